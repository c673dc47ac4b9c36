#pragma once
// Downloads the content a list of keys needs, in the background, for the silent update. A failure
// shows the start-up alert "下载失败"; its confirm reports false to the caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/core/object.h"

namespace Tolmek_HotFix {

class SilenceLoader : public engine::Component {
public:
    // Added on first use to the game root (the object that carries the game entry), else to an
    // object of its own that survives scene loads.
    static SilenceLoader* Instance();
    // Drops the callback, so a running download reports to nobody.
    static void Unload();

    // `size` is not used. A download already running keeps going and reports to this callback.
    void DownloadResources(const std::vector<std::string>& keys, int64_t size, std::function<void(bool)> callback);

    bool isLoading = false;
    bool hasFinished = false;
    std::function<void(bool)> cb;
    std::shared_ptr<engine::DownloadOperation> handler;

    void OnDestroy() override;

private:
    void Completed();
    static inline engine::Ref<SilenceLoader> _Instance;
};

}  // namespace Tolmek_HotFix
