#pragma once
// Row fields writable by their column name. A row type lists its columns once (config_columns.h);
// the same list declares its fields and builds its table of named setters.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/configs/config_string.h"
#include "game/configs/config_text.h"

namespace Tolmek_HotFix {

// The seven field types, by the short names the column lists use.
struct ConfigColumn_int {
    using type = int32_t;
    static constexpr ColumnKind kind = ColumnKind::Int;
};
struct ConfigColumn_float {
    using type = float;
    static constexpr ColumnKind kind = ColumnKind::Float;
};
struct ConfigColumn_bool {
    using type = bool;
    static constexpr ColumnKind kind = ColumnKind::Bool;
};
struct ConfigColumn_string {
    using type = ConfigString;
    static constexpr ColumnKind kind = ColumnKind::String;
};
struct ConfigColumn_ints {
    using type = std::vector<int32_t>;
    static constexpr ColumnKind kind = ColumnKind::IntArray;
};
struct ConfigColumn_floats {
    using type = std::vector<float>;
    static constexpr ColumnKind kind = ColumnKind::FloatArray;
};
struct ConfigColumn_strings {
    using type = std::vector<ConfigString>;
    static constexpr ColumnKind kind = ColumnKind::StringArray;
};

// The column name of a field: its identifier without the trailing "_" that keywords need.
constexpr std::string_view ConfigColumnName(std::string_view identifier) {
    return identifier.ends_with('_') ? identifier.substr(0, identifier.size() - 1) : identifier;
}

// One named field of a row type: its kind and where it lives in a row.
struct ConfigField {
    std::string_view name;
    ColumnKind kind;
    void* (*address)(void* row);
};

class ConfigFieldTable {
public:
    explicit ConfigFieldTable(std::vector<ConfigField> fields) : fields_(std::move(fields)) {}
    const ConfigField* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<ConfigField>& fields() const { return fields_; }

private:
    std::vector<ConfigField> fields_;
};

// What a cell's conversion needs for its messages.
struct ConfigCellContext {
    std::string_view table;
    std::string_view column;
    std::string_view correctedType;
};

// Converts `cell` by the column's kind and stores it in the field. Faults are logged with the
// table's messages; a field whose kind differs from the column's is left untouched.
void StoreConfigCell(void* row, const ConfigField& field, ColumnKind columnKind, std::string_view cell,
                     const ConfigCellContext& ctx);
// The same once the kinds are known to match: `at` is the field itself.
void StoreConfigValue(void* at, ColumnKind kind, std::string_view cell, const ConfigCellContext& ctx);

}  // namespace Tolmek_HotFix

// Declares one field: C(type, name) -> `type name{};`
#define KITCHEN_CONFIG_FIELD(t, n) ::Tolmek_HotFix::ConfigColumn_##t::type n{};
// One entry of a setter table, inside a function where `Row` names the row type.
#define KITCHEN_CONFIG_FIELD_INFO(t, n)                                                                 \
    ::Tolmek_HotFix::ConfigField{::Tolmek_HotFix::ConfigColumnName(#n), ::Tolmek_HotFix::ConfigColumn_##t::kind,                           \
                                 [](void* r) -> void* { return &static_cast<Row*>(r)->n; }},

// The members every row type gets from its column list.
#define KITCHEN_CONFIG_ROW(COLUMNS) \
    COLUMNS(KITCHEN_CONFIG_FIELD)   \
    static const ::Tolmek_HotFix::ConfigFieldTable& Fields();

// Defines RowType::Fields() from its column list; KITCHEN_CONFIG_FIELDS2 puts a base's columns first.
#define KITCHEN_CONFIG_FIELDS2(RowType, BASE_COLUMNS, COLUMNS)                                  \
    const ::Tolmek_HotFix::ConfigFieldTable& RowType::Fields() {                                 \
        using Row = RowType;                                                                     \
        static const ::Tolmek_HotFix::ConfigFieldTable table{std::vector<::Tolmek_HotFix::ConfigField>{ \
            BASE_COLUMNS(KITCHEN_CONFIG_FIELD_INFO) COLUMNS(KITCHEN_CONFIG_FIELD_INFO)}};        \
        return table;                                                                            \
    }
#define KITCHEN_CONFIG_NO_COLUMNS(C)
#define KITCHEN_CONFIG_FIELDS(RowType, COLUMNS) KITCHEN_CONFIG_FIELDS2(RowType, KITCHEN_CONFIG_NO_COLUMNS, COLUMNS)
