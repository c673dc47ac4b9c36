#include "game/entry/scene_manager.h"

#include "engine/core/resets.h"
#include "engine/assets/addressables.h"
#include "engine/core/log.h"

namespace Tolmek_HotFix {

void SceneManager::LoadMainScene(std::function<void(bool)> callback) { LoadScene(kMainScene, std::move(callback)); }

void SceneManager::LoadScene(const std::string& key, std::function<void(bool)> callback) {
    // Loads run one at a time here, so the priority has nothing to order against.
    auto handle = engine::Addressables::LoadSceneAsync(key, false);
    handle->OnCompleted([key, callback](engine::AsyncOperation& op) {
        bool ok = op.succeeded();
        lastError = ok ? std::string() : op.error();
        if (!ok) engine::Debug::LogError("场景" + key + "加载失败" + op.error());
        if (callback) callback(ok);
    });
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, [] { SceneManager::lastError.clear(); });
}  // namespace

}  // namespace Tolmek_HotFix
