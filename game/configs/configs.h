#pragma once
// The registry of configuration tables: the raw texts stored by loading, one view per table built on
// its first use, the Get_ lookups and the translation of text keys.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/configs/config_columns.h"
#include "game/configs/config_fields.h"
#include "game/configs/config_log.h"
#include "game/configs/config_map.h"
#include "game/configs/config_struct.h"

#define KITCHEN_CONFIG_VIEW_One(T) ::Tolmek_HotFix::ConfigMap<T>
#define KITCHEN_CONFIG_VIEW_List(T) ::Tolmek_HotFix::ConfigMap<std::vector<T>>
#define KITCHEN_CONFIG_ROWREF_One(T) const T*
#define KITCHEN_CONFIG_ROWREF_List(T) const std::vector<T>*

namespace Tolmek_HotFix {

struct ConfigBuildPlan;

class Configs {
public:
    // Row types, one per table (defined in config_rows.h).
    struct ShopProductItem;
#define KITCHEN_CONFIG_DECLARE_ROW(N, F, B) struct N##Item;
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_DECLARE_ROW)
#undef KITCHEN_CONFIG_DECLARE_ROW

    Configs();
    ~Configs();
    Configs(const Configs&) = delete;
    Configs& operator=(const Configs&) = delete;

    // The 69 table names, in load order.
    static const std::vector<std::string>& ConfigFiles();
    // The raw text of every table whose text has arrived, by table name. Never cleared.
    static std::unordered_map<std::string, ConfigStruct>& ConfigCache();
    static Configs& instance();
    // Makes `data` the registry; its absent views are built again from ConfigCache on use.
    static void Set(std::unique_ptr<Configs> data);
    // Builds all 69 views at once, replacing any built earlier.
    static void Init();
    // Stores one table text (a second text for a table adds its rows after the first).
    static void InjectCacheData(const std::string& key, std::string_view data);
    // The same, keeping the text itself (no copy).
    static void InjectOwnedCacheData(const std::string& key, std::string data);

    // Fills `dic` with the rows of `tableName`: one row per key, or every row of a key in file order.
    template <typename T>
    static void Init(ConfigMap<T>& dic, const std::string& tableName);
    template <typename T>
    static void Init(ConfigMap<std::vector<T>>& dic, const std::string& tableName);

    // The display text of a text key; "MS" + the key when neither text table has it.
    static std::string TranslateLanguage(std::string_view key);
    // The same with "{0}", "{1}" ... filled from `args`.
    static std::string TranslateLanguage(std::string_view key, const std::vector<std::string>& args);

    // The named fields of a table's row type, in declared order; null for an unknown table.
    static const ConfigFieldTable* FieldsOf(std::string_view table);
    // True for the tables whose view holds every row of a key.
    static bool IsListTable(std::string_view table);

    // Whether the view of `table` has been built (views are built on first use).
    bool IsBuilt(std::string_view table) const;

    // Drops every stored text and starts a fresh registry.
    static void ResetForTests();

    // The views (built on first use) and the lookups, one pair per table.
#define KITCHEN_CONFIG_DECLARE_VIEW(N, F, B)                                          \
    const KITCHEN_CONFIG_VIEW_##F(N##Item) & N();                                     \
    static KITCHEN_CONFIG_ROWREF_##F(N##Item)                                         \
        Get_##N(std::string_view key, const SourceSite& where = SourceSite::current());
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_DECLARE_VIEW)
#undef KITCHEN_CONFIG_DECLARE_VIEW

private:
    // Builds the row of line `rowIndex` and hands out its key (a view into the kept text); false
    // for a blank line.
    template <typename T>
    static bool CreateInstance(const ConfigStruct& data, int rowIndex, const std::string& tableName,
                               std::string_view& keyValue, T& row, ConfigBuildPlan& plan);
    // Matches the table's columns to the row type's fields once per build; false when the table
    // is missing or has no columns (both logged).
    static bool PrepareBuild(const std::string& tableName, const ConfigFieldTable& fields, ConfigBuildPlan& plan);

#define KITCHEN_CONFIG_DECLARE_STORE(N, F, B) \
    void Init_##N();                          \
    std::shared_ptr<KITCHEN_CONFIG_VIEW_##F(N##Item)> N##_;
    KITCHEN_CONFIG_TABLES(KITCHEN_CONFIG_DECLARE_STORE)
#undef KITCHEN_CONFIG_DECLARE_STORE

    // Views replaced by Init stay alive, so rows handed out earlier never dangle.
    std::vector<std::shared_ptr<const void>> retired_;
};

}  // namespace Tolmek_HotFix

#include "game/configs/config_rows.h"
