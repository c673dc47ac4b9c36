#pragma once
// The generic row builder behind every table view (Init<T> and CreateInstance<T>).
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/config_log.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

// The columns of one table matched to the fields of one row type, made once per build.
struct ConfigBuildPlan {
    const ConfigStruct* data = nullptr;
    std::vector<const ConfigField*> fields;  // null: the row type has no field of that name
    std::vector<ColumnKind> kinds;
    std::vector<std::string> types;  // the corrected column types
    // Per column, where its field sits in a row when the kinds match (-1 otherwise): cells then go
    // straight to the field.
    std::vector<std::ptrdiff_t> offsets;
};

// Where each matched field sits in a row of T, measured on one row.
template <typename T>
void PlaceFields(ConfigBuildPlan& plan) {
    T probe{};
    auto* base = reinterpret_cast<char*>(&probe);
    plan.offsets.assign(plan.fields.size(), -1);
    for (size_t i = 0; i < plan.fields.size(); ++i) {
        const ConfigField* f = plan.fields[i];
        if (f == nullptr || plan.kinds[i] != f->kind || f->kind == ColumnKind::Unsupported) continue;
        plan.offsets[i] = static_cast<char*>(f->address(&probe)) - base;
    }
}

// How many lines from `from` on start with the cell `key` (a key's rows usually stand together;
// counting them lets its list be allocated once).
inline size_t RunOfKey(const ConfigStruct& data, size_t from, std::string_view key) {
    size_t n = 0;
    for (size_t i = from; i < data.CacheBody.size(); ++i, ++n) {
        const std::string_view line = data.CacheBody[i];
        if (line.size() <= key.size() || line[key.size()] != '|' || !line.starts_with(key)) break;
    }
    return n;
}

template <typename T>
bool Configs::CreateInstance(const ConfigStruct& data, int rowIndex, const std::string& tableName,
                             std::string_view& keyValue, T& row, ConfigBuildPlan& plan) {
    keyValue = {};
    const std::string_view line = data.CacheBody[static_cast<size_t>(rowIndex)];
    if (ConfigText::IsBlank(line)) return false;
    const size_t columns = data.CacheHeaders.size();
    // Cells are cut and stored in one pass: no list of cells is made.
    size_t i = 0;
    ConfigText::ForEachPiece(line.data(), line.data() + line.size(), '|', [&](std::string_view cell) {
        if (i > columns) return;
        if (i == columns) {
            // The format has no place for these cells; say so rather than drop them unseen.
            ConfigLog::Error("配置表" + tableName + "单元格多于字段" + std::string(keyValue));
            ++i;
            return;
        }
        const ConfigHeader& header = data.CacheHeaders[i];
        if (header.isKey) keyValue = cell;
        if (plan.offsets[i] >= 0) {
            StoreConfigValue(reinterpret_cast<char*>(&row) + plan.offsets[i], plan.kinds[i], cell,
                             ConfigCellContext{tableName, header.Property, plan.types[i]});
        } else if (const ConfigField* field = plan.fields[i]) {
            StoreConfigCell(static_cast<void*>(&row), *field, plan.kinds[i], cell,
                            ConfigCellContext{tableName, header.Property, plan.types[i]});
        } else {
            ConfigLog::Error("配置表" + tableName + "字段" + header.Property + "丢失");
        }
        ++i;
    });
    return true;
}

template <typename T>
void Configs::Init(ConfigMap<T>& dic, const std::string& tableName) {
    ConfigBuildPlan plan;
    if (!PrepareBuild(tableName, T::Fields(), plan)) return;
    PlaceFields<T>(plan);
    const ConfigStruct& data = *plan.data;
    dic.KeepTexts(data.texts);
    dic.Reserve(dic.size() + data.CacheBody.size());
    std::string_view key;
    for (size_t i = 0; i < data.CacheBody.size(); ++i) {
        // Filled where it will stay: no row is built twice.
        T& row = dic.Stage();
        if (!CreateInstance(data, static_cast<int>(i), tableName, key, row, plan)) {
            dic.DropStaged();
            continue;
        }
        if (key.empty()) {
            dic.DropStaged();
            ConfigLog::Error(tableName + " keyValue丢失");
            continue;
        }
        if (!dic.CommitStaged(key))
            ConfigLog::Error(tableName + " 转化错误" + "An item with the same key has already been added. Key: " +
                             std::string(key));
    }
}

template <typename T>
void Configs::Init(ConfigMap<std::vector<T>>& dic, const std::string& tableName) {
    ConfigBuildPlan plan;
    if (!PrepareBuild(tableName, T::Fields(), plan)) return;
    PlaceFields<T>(plan);
    const ConfigStruct& data = *plan.data;
    dic.KeepTexts(data.texts);
    std::string_view key;
    for (size_t i = 0; i < data.CacheBody.size(); ++i) {
        T row{};
        if (!CreateInstance(data, static_cast<int>(i), tableName, key, row, plan)) continue;
        if (key.empty()) {
            ConfigLog::Error(tableName + " keyValue丢失");
            continue;
        }
        std::vector<T>& rows = dic.FindOrAdd(key);
        if (rows.empty()) rows.reserve(1 + RunOfKey(data, i + 1, key));
        rows.push_back(std::move(row));
    }
}

}  // namespace Tolmek_HotFix
