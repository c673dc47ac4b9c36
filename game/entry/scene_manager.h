#pragma once
// The game's scene loads by address key: single mode (the new scene replaces the loaded ones),
// activated on load, reported to a callback with whether it worked.
#include <functional>
#include <string>

namespace Tolmek_HotFix {

class SceneManager {
public:
    static constexpr const char* kMainScene = "MainScene";
    static constexpr int kLoadPriority = 100;

    static void LoadMainScene(std::function<void(bool)> callback);
    static void LoadScene(const std::string& key, std::function<void(bool)> callback);
    // The message of the last failed load (empty after a good one).
    static inline std::string lastError;
};

}  // namespace Tolmek_HotFix
