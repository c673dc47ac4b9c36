#pragma once
// The generic row builder behind every table view (Init<T> and CreateInstance<T>).
#include <algorithm>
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
    std::vector<std::string_view> cells;
};

template <typename T>
bool Configs::CreateInstance(const ConfigStruct& data, int rowIndex, const std::string& tableName,
                             std::string_view& keyValue, T& row, ConfigBuildPlan& plan) {
    keyValue = {};
    const std::string_view line = data.CacheBody[static_cast<size_t>(rowIndex)];
    if (ConfigText::IsBlank(line)) return false;
    ConfigText::Split(line, '|', plan.cells);
    const size_t columns = data.CacheHeaders.size();
    const size_t used = std::min(plan.cells.size(), columns);
    for (size_t i = 0; i < used; ++i) {
        const ConfigHeader& header = data.CacheHeaders[i];
        const std::string_view cell = plan.cells[i];
        if (header.isKey) keyValue = cell;
        const ConfigField* field = plan.fields[i];
        if (field == nullptr) {
            ConfigLog::Error("配置表" + tableName + "字段" + header.Property + "丢失");
            continue;
        }
        StoreConfigCell(static_cast<void*>(&row), *field, plan.kinds[i], cell,
                        ConfigCellContext{tableName, header.Property, plan.types[i]});
    }
    if (plan.cells.size() > columns) {
        // The format has no place for these cells; say so rather than drop them unseen.
        ConfigLog::Error("配置表" + tableName + "单元格多于字段" + std::string(keyValue));
    }
    return true;
}

template <typename T>
void Configs::Init(ConfigMap<T>& dic, const std::string& tableName) {
    ConfigBuildPlan plan;
    if (!PrepareBuild(tableName, T::Fields(), plan)) return;
    const ConfigStruct& data = *plan.data;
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
    const ConfigStruct& data = *plan.data;
    std::string_view key;
    for (size_t i = 0; i < data.CacheBody.size(); ++i) {
        T row{};
        if (!CreateInstance(data, static_cast<int>(i), tableName, key, row, plan)) continue;
        if (key.empty()) {
            ConfigLog::Error(tableName + " keyValue丢失");
            continue;
        }
        dic.FindOrAdd(key).push_back(std::move(row));
    }
}

}  // namespace Tolmek_HotFix
