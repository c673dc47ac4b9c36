#pragma once
// Path constants of the shell, taken from the engine's folders when first used.
#include <string>

namespace Tolmek_Main {

struct Platform {
    static const std::string& STREAMING_ASSETS_PATH();  // read-only files packed with the app
    static const std::string& PERSISTENT_DATA_PATH();   // the writable data folder
    static const std::string& CACHE_ASSETS_PATH();      // the same writable folder
};

}  // namespace Tolmek_Main
