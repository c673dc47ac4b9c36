/*
 * Splits raw table text into body lines and column headers. Each injected text is first stored in
 * `texts`, because the body lines are only views into it; then its lines are sorted into header,
 * type and body. Body lines add up over several calls, while the column headers are set once, by
 * the first text with a matching pair.
 */
#include "game/configs/config_struct.h"

#include <algorithm>

#include "game/configs/config_log.h"
#include "game/configs/config_text.h"

namespace Tolmek_HotFix {

namespace {

constexpr std::string_view kHeaderMark = "##Header##";
constexpr std::string_view kTypeMark = "##Type##";

// Makes one pass and does not look again at text joined by a removal. `what` must not be empty, or
// the loop would never advance.
std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, start)) {
        out.append(text.substr(start, at - start));
        start = at + what.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

// Only a type that starts with "mul_" is changed, but then every "mul_" in it goes: "mul_int"
// becomes "int".
std::string ConfigHeader::CorrectType() const {
    constexpr std::string_view mul = "mul_";
    if (Type.compare(0, mul.size(), mul) != 0) return Type;
    return RemoveAll(Type, mul);
}

void ConfigStruct::Inject(std::string_view text) {
    InjectOwned(std::string(text));
}

void ConfigStruct::InjectOwned(std::string text) {
    auto kept = std::make_shared<const std::string>(std::move(text));
    // Views point into the shared string itself, so they hold even when `texts` grows and moves
    // its pointers.
    texts.push_back(kept);
    const std::string_view data = *kept;
    std::string_view header, type;
    bool hasHeader = false, hasType = false;
    CacheBody.reserve(CacheBody.size() + static_cast<size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
    ConfigText::ForEachLine(data, [&](std::string_view line) {
        if (ConfigText::IsBlank(line)) return;
        if (line.starts_with(kHeaderMark)) {
            header = line;
            hasHeader = true;
        } else if (line.starts_with(kTypeMark)) {
            type = line;
            hasType = true;
        } else {
            CacheBody.emplace_back(line);
        }
    });
    // Neither mark is normal: the text just adds rows. Having one without the other is an error,
    // though its body lines stay added.
    if (!hasHeader && !hasType) return;
    if (!hasHeader || !hasType) {
        std::string msg = "错误!";
        msg += tableName;
        msg += " header=";
        msg += header;
        msg += " type=";
        msg += type;
        ConfigLog::Error(msg);
        return;
    }
    if (!CacheHeaders.empty()) return;

    std::string names = RemoveAll(header, "##Header##|");
    std::string types = RemoveAll(type, "##Type##|");
    std::vector<std::string_view> nameCells, typeCells;
    ConfigText::Split(names, '|', nameCells);
    ConfigText::Split(types, '|', typeCells);
    if (nameCells.size() != typeCells.size()) {
        ConfigLog::Error(tableName + "字段与类型个数不匹配");
        return;
    }
    CacheHeaders.reserve(nameCells.size());
    // The name and type cells view local strings, so they are copied; the first column alone gets
    // the true flag.
    for (size_t i = 0; i < nameCells.size(); ++i)
        CacheHeaders.push_back(ConfigHeader{i == 0, std::string(nameCells[i]), std::string(typeCells[i])});
}

}  // namespace Tolmek_HotFix
