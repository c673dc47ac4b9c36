/*
 * Runs one content update as a chain of asynchronous steps, from initialising through the
 * catalogues and the size to the download. A failed step goes to UpdateCallBack, which releases
 * the handles and either reports the final result or schedules another attempt. All state is
 * static, so one update exists at a time. Each completion compares the attempt number it captured
 * with attempt_ and drops out when a newer attempt has taken over.
 */
#include "game/entry/remote_resources_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "game/core/silence_loader.h"
#include "game/tools/utils.h"
#include "shell/ui/loading_ui.h"

namespace Tolmek_HotFix {

namespace {
constexpr int kAttempts = 3;
constexpr int kRetryWaitMs = 1000;
}  // namespace

// Calling this during a running update takes it over: the new callback replaces the old one, which
// then gets no result, and the next attempt's number makes pending completions stale.
void RemoteResourcesManager::CheckUpdate(Callback callback, bool silent) {
    silence = silent;
    cb = std::move(callback);
    retryTimes = kAttempts;
    StartAttempt();
}

// Catches what starting an attempt throws. DoUpdate has already counted the attempt by then, so
// after the third throw retryTimes is 0 and the caller gets false, once the wait is over.
void RemoteResourcesManager::StartAttempt() {
    try {
        DoUpdate();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("更新失败=") + e.what());
        int mine = ++attempt_;  // whatever the broken attempt left behind no longer counts
        Utils::Delay(kRetryWaitMs)->OnCompleted([mine](engine::AsyncOperation&) {
            if (mine != attempt_) return;
            if (retryTimes >= 1) {
                StartAttempt();
            } else if (cb) {
                // Marks that a final result was reached, even a failed one.
                allAssetLoaded = true;
                cb(false);
            }
        });
    }
}

// A null, invalid or unfinished handle counts as a failure, just like one that ended with an
// error.
bool RemoteResourcesManager::isHandleOK(const std::shared_ptr<engine::ContentOperation>& handle) {
    return handle && handle->IsValid() && handle->status() == engine::AsyncStatus::Succeeded;
}

void RemoteResourcesManager::ReleaseHandles() {
    // Generic because the four handles have different types. Each pointer is cleared after
    // release, so calling this again finds nothing to release.
    auto release = [](auto& h) {
        if (h && h->IsValid()) engine::Addressables::Release(h);
        h.reset();
    };
    release(initHandle);
    release(checkHandle);
    release(updateHandle);
    release(sizeHandle);
}

void RemoteResourcesManager::DoUpdate() {
    // Counts down before any work, 3 to 2 to 1 to 0, so the third failure finds 0 left. In silent
    // mode it stays at 3, which is why only success ends a silent update.
    if (!silence) --retryTimes;
    int mine = ++attempt_;
    initHandle = engine::Addressables::InitializeAsync();
    initHandle->OnCompleted([mine](engine::AsyncOperation&) {
        if (mine == attempt_) AfterInit();
    });
}

void RemoteResourcesManager::AfterInit() {
    if (!isHandleOK(initHandle)) {
        engine::Debug::Log("InitializeAsync Failed");
        return UpdateCallBack(false);
    }
    // Reads the number without raising it, since all steps of one attempt share it.
    int mine = attempt_;
    checkHandle = engine::Addressables::CheckForCatalogUpdates();
    checkHandle->OnCompleted([mine](engine::AsyncOperation&) {
        if (mine == attempt_) AfterCheck();
    });
}

void RemoteResourcesManager::AfterCheck() {
    if (!isHandleOK(checkHandle)) {
        engine::Debug::Log("CheckForCatalogUpdates Failed");
        return UpdateCallBack(false);
    }
    std::vector<std::string> changed = checkHandle->result;
    // With no changed catalogue the update step is skipped and the size is asked for with an empty
    // key list.
    if (changed.empty()) return AfterSize({});
    int mine = attempt_;
    updateHandle = engine::Addressables::UpdateCatalogs(changed);
    updateHandle->OnCompleted([mine](engine::AsyncOperation&) {
        if (mine != attempt_) return;
        if (!isHandleOK(updateHandle)) {
            engine::Debug::Log("UpdateCatalogs Failed");
            return UpdateCallBack(false);
        }
        std::vector<std::string> keys;
        for (const auto& locator : updateHandle->result)
            keys.insert(keys.end(), locator.keys.begin(), locator.keys.end());
        AfterCatalogUpdate(std::move(keys));
    });
}

void RemoteResourcesManager::AfterCatalogUpdate(std::vector<std::string> keys) { AfterSize(std::move(keys)); }

void RemoteResourcesManager::AfterSize(std::vector<std::string> keys) {
    int mine = attempt_;
    sizeHandle = engine::Addressables::GetDownloadSizeAsync(keys);
    // The keys are captured by value, because the parameter is gone when the size arrives and
    // Download still needs them.
    sizeHandle->OnCompleted([mine, keys](engine::AsyncOperation&) {
        if (mine != attempt_) return;
        if (!isHandleOK(sizeHandle)) {
            engine::Debug::Log("GetDownloadSizeAsync Failed");
            return UpdateCallBack(false);
        }
        int64_t size = sizeHandle->result;
        engine::Debug::Log("size=== " + std::to_string(size));
        // Nothing left to fetch counts as success, without starting a download.
        if (size <= 0) return UpdateCallBack(true);
        Download(keys, size);
    });
}

void RemoteResourcesManager::Download(const std::vector<std::string>& keys, int64_t size) {
    if (silence) {
        SilenceLoader::Instance()->DownloadResources(keys, size, DownloadFinished);
    } else {
        Tolmek_Main::LoadingUI::DownloadResources(keys, static_cast<float>(size), DownloadFinished);
    }
}

void RemoteResourcesManager::DownloadFinished(bool success) {
    UpdateCallBack(success);
    if (!silence) Tolmek_Main::LoadingUI::SetStatus("场景加载中");
}

void RemoteResourcesManager::UpdateCallBack(bool success) {
    // Released before the callback runs, so that an update started from there cannot have its new
    // handles released here.
    ReleaseHandles();
    isOK = success;
    // A failure with retryTimes at 2 logs and tries again; at 0 it is reported to the caller as
    // false.
    if (success || retryTimes <= 0) {
        allAssetLoaded = true;
        if (cb) cb(success);
        return;
    }
    engine::Debug::LogError("下载更新失败");
    RetryLater();
}

void RemoteResourcesManager::RetryLater() {
    int mine = attempt_;
    Utils::Delay(kRetryWaitMs)->OnCompleted([mine](engine::AsyncOperation&) {
        // If another attempt starts during the wait, the numbers differ and this retry is dropped.
        if (mine == attempt_) StartAttempt();
    });
}

void RemoteResourcesManager::ResetForTests() {
    ReleaseHandles();
    isOK = false;
    cb = nullptr;
    retryTimes = kAttempts;
    silence = false;
    allAssetLoaded = false;
    // Raised rather than set to 0, because a reused number could let a completion from before the
    // reset pass as current.
    ++attempt_;
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& PreloadManager::preloadRes() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k{"outside_lock",   "hall_lock",         "kitchen_lock",     "room1_lock",
                                   "room2_lock",     "room3_lock",        "audio_common_pop_open",
                                   "audio_common_click", "Show6DishesUI", "AwakeEffectUI",   "bgm_day",
                                   "NormalController", "YG101",           "DecorationUI",    "outside_floor_1",
                                   "outside_door_1", "outside_seat_1",    "cash_table_1",    "hall_floor_1",
                                   "hall_wall_1",    "kitchen_table_1",   "kitchen_cook1_1", "kitchen_cook2_1",
                                   "kitchen_cook3_1", "kitchen_cook6_1"};
        // Adds hallDining_carpet_1_pic to hallDining_carpet_7_pic; the entry after the loop has no
        // _pic ending.
        for (int i = 1; i <= 7; ++i) k.push_back("hallDining_carpet_" + std::to_string(i) + "_pic");
        k.push_back("hallDining_carpet_1");
        for (int i = 1; i <= 7; ++i) k.push_back("hallDining_table1_" + std::to_string(i) + "_pic");
        k.push_back("hallDining_table1_1");
        k.push_back("CustomerController");
        k.push_back("EmployeeController");
        k.push_back("GK10001");
        return k;
    }();
    return keys;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &RemoteResourcesManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
