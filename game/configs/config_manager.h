#pragma once
// Loads the text of every configuration table at start-up. Loading only stores the texts; rows are
// built when a table is first looked up.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/loader_base.h"

namespace Tolmek_HotFix {

class ConfigManager {
public:
    // Hands the text of the asset at `address` to `done`, now or later on the main thread;
    // nullopt when the asset cannot be had.
    using TextDone = std::function<void(std::optional<std::string> text)>;
    using TextLoader = std::function<void(const std::string& address, TextDone done)>;

    // Requests every table of Configs::ConfigFiles at once. `callBack` runs exactly once, after the
    // last table's text has been stored. If any table could not be loaded, each missing one is
    // logged by name, `callBack` never runs, and `onFailed` gets the missing names instead.
    static void LoadAllConfigs(std::function<void()> callBack = {},
                               std::function<void(const std::vector<std::string>& missing)> onFailed = {});

    // The source of table texts (tests and tools plug in their own; the game uses the asset loader).
    static void SetTextLoader(TextLoader loader);
    // Reads "<folder>/<address>.txt" as UTF-8 (a leading byte-order mark is dropped).
    static TextLoader FileTextLoader(std::string folder);
    // The default: each table is a text asset loaded through `Loader` at the address `prefix` +
    // table name, so a content update that ships a table is the one used. Every loaded table stays
    // held for the whole run.
    static TextLoader AddressableTextLoader(std::string prefix = {});
    // The folder of the shipped tables: Configs under the engine's content folder.
    static std::string DefaultFolder();

    // The class-wide asset loader of the tables; made on first use, never emptied during a run.
    static LoaderBase& Loader();

    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
