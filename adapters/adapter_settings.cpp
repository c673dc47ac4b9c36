#include "adapters/adapter_settings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace NorraModules {

namespace {
std::unique_ptr<AdapterSettings>& Slot() {
    static std::unique_ptr<AdapterSettings> s;
    return s;
}
}  // namespace

AdapterSettings& AdapterSettings::Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AdapterSettings>();
        std::string file = engine::Application::streamingAssetsPath + "/config/adapter_settings.json";
        std::error_code ec;
        if (!engine::Application::streamingAssetsPath.empty() && std::filesystem::exists(file, ec)) {
            std::string why;
            if (!LoadFromFile(file, *slot, &why)) engine::Debug::LogError(why);
        }
    }
    return *slot;
}

void AdapterSettings::ResetForTests() { Slot().reset(); }

bool AdapterSettings::LoadFromJson(std::string_view text, AdapterSettings& out, std::string* error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "the adapter settings are not a JSON object";
        return false;
    }
    AdapterSettings next = out;
    struct Member {
        const char* name;
        std::string* field;
    } members[] = {
        {"topOnAppId", &next.topOnAppId},       {"topOnAppKey", &next.topOnAppKey},
        {"topOnInterstitialUnit", &next.topOnInterstitialUnit}, {"topOnRewardUnit", &next.topOnRewardUnit},
        {"weChatAppId", &next.weChatAppId},     {"paymentServer", &next.paymentServer},
        {"keyOpenId", &next.keyOpenId},         {"keyUId", &next.keyUId},
        {"keyToken", &next.keyToken},           {"appVersion", &next.appVersion},
    };
    for (auto& m : members) {
        auto it = j.find(m.name);
        if (it == j.end() || it->is_null()) continue;
        if (!it->is_string()) {
            if (error) *error = std::string("the adapter setting \"") + m.name + "\" is not a text";
            return false;
        }
        *m.field = it->get<std::string>();
    }
    while (!next.paymentServer.empty() && next.paymentServer.back() == '/') next.paymentServer.pop_back();
    out = std::move(next);
    return true;
}

bool AdapterSettings::LoadFromFile(const std::string& path, AdapterSettings& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the adapter settings file " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    if (!LoadFromJson(ss.str(), out, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace NorraModules
