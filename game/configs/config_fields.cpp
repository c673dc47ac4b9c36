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

// Elements are cut at "^" in one pass and built in place; the count comes first so the list is
// allocated once.
template <typename T, typename Parse>
void StoreList(std::vector<T>& out, std::string_view cell, const ConfigCellContext& ctx, Parse parse) {
    out.clear();
    if (cell.empty()) return;
    out.reserve(static_cast<size_t>(std::count(cell.begin(), cell.end(), '^')) + 1);
    const char* p = cell.data();
    const char* const end = p + cell.size();
    for (;;) {
        const char* at = ConfigText::FindByte(p, end, '^');
        const char* stop = at != nullptr ? at : end;
        T& value = out.emplace_back();
        if (!parse(std::string_view(p, static_cast<size_t>(stop - p)), value)) {
            LogConversion(ctx, cell);
            value = T{};
        }
        if (at == nullptr) break;
        p = at + 1;
    }
}

void StoreStrings(std::vector<std::string>& out, std::string_view cell) {
    out.clear();
    if (cell.empty()) return;
    out.reserve(static_cast<size_t>(std::count(cell.begin(), cell.end(), '^')) + 1);
    const char* p = cell.data();
    const char* const end = p + cell.size();
    for (;;) {
        const char* at = ConfigText::FindByte(p, end, '^');
        const char* stop = at != nullptr ? at : end;
        out.emplace_back(p, static_cast<size_t>(stop - p));
        if (at == nullptr) break;
        p = at + 1;
    }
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

void StoreConfigValue(void* at, ColumnKind columnKind, std::string_view cell, const ConfigCellContext& ctx) {
    switch (columnKind) {
        case ColumnKind::Int: {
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
            static_cast<std::string*>(at)->assign(cell);
            break;
        case ColumnKind::IntArray:
            StoreList(*static_cast<std::vector<int32_t>*>(at), cell, ctx, ConfigText::ParseInt);
            break;
        case ColumnKind::FloatArray:
            StoreList(*static_cast<std::vector<float>*>(at), cell, ctx, ConfigText::ParseFloat);
            break;
        case ColumnKind::StringArray:
            StoreStrings(*static_cast<std::vector<std::string>*>(at), cell);
            break;
        case ColumnKind::Unsupported:
            break;
    }
}

}  // namespace Tolmek_HotFix
