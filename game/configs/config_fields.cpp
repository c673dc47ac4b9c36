#include "game/configs/config_fields.h"

#include <algorithm>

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

template <typename T, typename Parse>
void StoreList(std::vector<T>& out, std::string_view cell, const ConfigCellContext& ctx, Parse parse) {
    out.clear();
    if (cell.empty()) return;
    out.reserve(static_cast<size_t>(std::count(cell.begin(), cell.end(), '^')) + 1);
    size_t start = 0;
    for (;;) {
        size_t at = cell.find('^', start);
        std::string_view piece = cell.substr(start, at == std::string_view::npos ? cell.size() - start : at - start);
        T value{};
        if (!parse(piece, value)) {
            LogConversion(ctx, cell);
            value = T{};
        }
        out.push_back(std::move(value));
        if (at == std::string_view::npos) break;
        start = at + 1;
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
    void* at = field.address(row);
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
            StoreList(*static_cast<std::vector<std::string>*>(at), cell, ctx,
                      [](std::string_view piece, std::string& out) {
                          out.assign(piece);
                          return true;
                      });
            break;
        case ColumnKind::Unsupported:
            break;
    }
}

}  // namespace Tolmek_HotFix
