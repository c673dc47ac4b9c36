// fuzz-layer: game
// Feeds arbitrary table texts to the table reader and the row builder: nothing may crash, hang or
// read out of bounds, whatever the markers, counts, cells and keys.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/configs/config_build.h"
#include "game/configs/configs.h"

using Tolmek_HotFix::ConfigMap;
using Tolmek_HotFix::Configs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Configs::ResetForTests();

    // The first table text as given; a second text for the same table appends to it.
    size_t cut = text.find('\0');
    Configs::InjectCacheData("Global", text.substr(0, cut));
    if (cut != std::string_view::npos) Configs::InjectCacheData("Global", text.substr(cut + 1));

    // Every column type through real row types, in both view forms.
    const auto& global = Configs::instance().Global();
    for (const auto& [key, row] : global) {
        if (Configs::Get_Global(key) != &row) __builtin_trap();
        Configs::TranslateLanguage(row.const2, std::vector<std::string>(row.param2.begin(), row.param2.end()));
        Tolmek_HotFix::ConfigRules::FindMergeResult(row.param2, row.desc);
        Tolmek_HotFix::ConfigRules::StepValue(row.param2, row.const1 & 15, row.const1 >> 28);
    }
    ConfigMap<Configs::DecorationAreaItem> areas;
    Configs::Init<Configs::DecorationAreaItem>(areas, "Global");
    ConfigMap<std::vector<Configs::EmployeeSkillItem>> skills;
    Configs::Init<Configs::EmployeeSkillItem>(skills, "Global");
    ConfigMap<Configs::ShopGiftItem> gifts;
    Configs::Init<Configs::ShopGiftItem>(gifts, "Global");

    // The same text as the text table: translation with placeholders.
    Configs::InjectCacheData("Language", text);
    for (const auto& [key, row] : Configs::instance().Language())
        Configs::TranslateLanguage(key, {row.Chinese, std::string(text.substr(0, 8))});
    return 0;
}
