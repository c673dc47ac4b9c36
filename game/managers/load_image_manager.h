#pragma once
// Pictures by URL, kept in memory for the run and as "pics/<md5 of the URL>.png" under the user data
// folder for later runs. One load runs at a time: a new request cancels the previous one without
// calling its callbacks. Every finished load reports to its completion, a failure with null.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/services/texture.h"

namespace Tolmek_HotFix {

class LoadImageManager {
public:
    using Progress = std::function<void(float)>;
    using Completion = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    using Downloaded = std::function<void(bool, std::shared_ptr<engine::Texture2D>)>;

    static LoadImageManager& instance();

    void LoadImageCo(const std::string& url, Progress progress, Completion completion);
    void StopDownload();
    bool IsLoading() const { return static_cast<bool>(loading_); }

    engine::Routine LoadImage(std::string url, Progress progress, Completion completion);
    engine::Routine DownloadImage(std::string url, Downloaded completion, Progress progress);

    // Writes the PNG of the texture to the URL's file; a failure is logged and otherwise ignored.
    void Save2LocalPath(const std::string& url, const engine::Texture2D& texture);
    std::string GetMD5Url(const std::string& url);
    std::string GetLocalPath();
    bool HasCache(const std::string& url);

private:
    // Ends the load that `generation` started, unless a newer one has replaced it.
    void Finished(uint64_t generation);

    engine::CoroutineRef loading_;
    uint64_t generation_ = 0;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> imageDic;
    engine::WaitForSeconds miniSec{0.2f};
};

}  // namespace Tolmek_HotFix
