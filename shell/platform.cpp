/*
 * Copies each engine folder path on the first call and returns that same string afterwards, so a
 * later change to the engine's value has no effect here.
 */
#include "shell/platform.h"

#include "engine/core/runtime.h"

namespace Tolmek_Main {

const std::string& Platform::STREAMING_ASSETS_PATH() {
    static const std::string path = engine::Application::streamingAssetsPath;
    return path;
}
const std::string& Platform::PERSISTENT_DATA_PATH() {
    static const std::string path = engine::Application::persistentDataPath;
    return path;
}
const std::string& Platform::CACHE_ASSETS_PATH() { return PERSISTENT_DATA_PATH(); }

}  // namespace Tolmek_Main
