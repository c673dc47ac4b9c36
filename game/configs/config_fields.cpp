/*
 * Turns the text of one table cell into a typed value inside a row. StoreConfigCell checks that
 * the column's kind is supported and equals the field's, then passes the field's address to
 * StoreConfigValue, which casts it by kind and parses. Faults are logged and not returned to the
 * caller: a rejected scalar keeps its old value, a rejected list element becomes a zero.
 */
#include "game/configs/config_fields.h"

#include <algorithm>
#include <cstring>

#include "game/configs/config_log.h"

namespace Tolmek_HotFix {

namespace {

void LogConversion(const ConfigCellContext& ctx, std::string_view cell) {
    std::string msg = "配置表";
    msg += ctx.table;
    msg += "字段";
    msg += ctx.column;
    msg += "类型转换失败";
    msg += cell;
    ConfigLog::Error(msg);
}

// Cuts a list cell at "^" in one pass, after sizing `out` once, and hands each element to `add`.
template <typename T, typename Add>
void ForEachElement(std::vector<T>& out, std::string_view cell, Add add) {
    // Old contents go first, so an empty cell gives an empty list rather than one blank element.
    out.clear();
    if (cell.empty()) return;
    // One more element than separators: "1^2^3" holds two, so room for three is reserved.
    out.reserve(static_cast<size_t>(std::count(cell.begin(), cell.end(), '^')) + 1);
    ConfigText::ForEachPiece(cell.data(), cell.data() + cell.size(), '^', add);
}

// A rejected element keeps its place so that later indexes don't shift: if parse refuses the
// middle of "1^x^3", the list is 1, 0, 3. The message carries the whole cell and is logged once
// per rejected element.
template <typename T, typename Parse>
void StoreList(std::vector<T>& out, std::string_view cell, const ConfigCellContext& ctx, Parse parse) {
    ForEachElement(out, cell, [&](std::string_view piece) {
        T& value = out.emplace_back();
        if (!parse(piece, value)) {
            LogConversion(ctx, cell);
            value = T{};
        }
    });
}

void StoreStrings(std::vector<ConfigString>& out, std::string_view cell) {
    ForEachElement(out, cell, [&](std::string_view piece) { out.emplace_back(piece); });
}

}  // namespace

void StoreConfigCell(void* row, const ConfigField& field, ColumnKind columnKind, std::string_view cell,
                     const ConfigCellContext& ctx) {
    if (columnKind == ColumnKind::Unsupported) {
        std::string msg = "配置表";
        msg += ctx.table;
        msg += "字段";
        msg += ctx.column;
        msg += "类型不支持";
        msg += ctx.correctedType;
        ConfigLog::Error(msg);
        return;
    }
    if (columnKind != field.kind) {
        // The table declares another type than the row holds: keep the default rather than guess.
        std::string msg = "配置表";
        msg += ctx.table;
        msg += "字段";
        msg += ctx.column;
        msg += "类型不匹配";
        msg += ctx.correctedType;
        msg += "/";
        msg += ColumnKindName(field.kind);
        ConfigLog::Error(msg);
        return;
    }
    StoreConfigValue(field.address(row), columnKind, cell, ctx);
}

// The casts from void* are unchecked, so `at` must point to a live object of exactly the type that
// columnKind stands for; StoreConfigCell ensures this by comparing the kinds first.
void StoreConfigValue(void* at, ColumnKind columnKind, std::string_view cell, const ConfigCellContext& ctx) {
    switch (columnKind) {
        case ColumnKind::Int: {
            // Parsing into a local leaves the field as it was when the text is rejected.
            int32_t v = 0;
            if (ConfigText::ParseInt(cell, v))
                *static_cast<int32_t*>(at) = v;
            else
                LogConversion(ctx, cell);
            break;
        }
        case ColumnKind::Float: {
            float v = 0;
            if (ConfigText::ParseFloat(cell, v))
                *static_cast<float*>(at) = v;
            else
                LogConversion(ctx, cell);
            break;
        }
        case ColumnKind::Bool: {
            bool v = false;
            if (ConfigText::ParseBool(cell, v))
                *static_cast<bool*>(at) = v;
            else
                LogConversion(ctx, cell);
            break;
        }
        case ColumnKind::String:
            *static_cast<ConfigString*>(at) = ConfigString(cell);
            break;
        case ColumnKind::IntArray:
            StoreList(*static_cast<std::vector<int32_t>*>(at), cell, ctx, ConfigText::ParseInt);
            break;
        case ColumnKind::FloatArray:
            StoreList(*static_cast<std::vector<float>*>(at), cell, ctx, ConfigText::ParseFloat);
            break;
        case ColumnKind::StringArray:
            StoreStrings(*static_cast<std::vector<ConfigString>*>(at), cell);
            break;
        // Silent, because StoreConfigCell reports this kind before it would get here.
        case ColumnKind::Unsupported:
            break;
    }
}

}  // namespace Tolmek_HotFix
