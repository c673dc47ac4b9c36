#pragma once
// Brings the downloadable content up to date before the tables load: initialise the asset system,
// look for changed catalogues, take them into use, measure what their content still needs and have
// the loading screen download it. One result goes to the caller, after at most three attempts one
// second apart (in silent mode attempts are not counted and the update retries every second).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"

namespace Tolmek_HotFix {

class RemoteResourcesManager {
public:
    using Callback = std::function<void(bool)>;

    static inline bool isOK = false;
    static inline Callback cb;
    static inline int retryTimes = 3;
    static inline bool silence = false;
    static inline bool allAssetLoaded = false;

    // The kept handles of one attempt, released together.
    static inline std::shared_ptr<engine::ContentOperation> initHandle;
    static inline std::shared_ptr<engine::ContentResult<std::vector<std::string>>> checkHandle;
    static inline std::shared_ptr<engine::ContentResult<std::vector<engine::ResourceLocator>>> updateHandle;
    static inline std::shared_ptr<engine::ContentResult<int64_t>> sizeHandle;

    static void CheckUpdate(Callback callback, bool silence);
    static void UpdateCallBack(bool success);
    static void DownloadFinished(bool success);
    static bool isHandleOK(const std::shared_ptr<engine::ContentOperation>& handle);
    static void ReleaseHandles();

    static void ResetForTests();

private:
    static void DoUpdate();
    static void StartAttempt();
    static void AfterInit();
    static void AfterCheck();
    static void AfterCatalogUpdate(std::vector<std::string> keys);
    static void AfterSize(std::vector<std::string> keys);
    static void Download(const std::vector<std::string>& keys, int64_t size);
    static void RetryLater();
    // Each attempt gets a number so that a stale completion of an abandoned attempt is ignored.
    static inline int attempt_ = 0;
};

// The generated list of asset keys worth loading early (written by the resource collector).
class PreloadManager {
public:
    static const std::vector<std::string>& preloadRes();
};

}  // namespace Tolmek_HotFix
