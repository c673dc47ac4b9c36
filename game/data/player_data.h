#pragma once
// The save root: the live document, the start-up choice between the server and the device copy,
// the debounced whole save, the identity setters, the progress setters and the upload.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/hook.h"
#include "game/core/delay_calls.h"
#include "game/data/cloud_player_data.h"
#include "game/data/local_storage_player_keys.h"
#include "shell/server_response.h"

namespace Tolmek_HotFix {

class PlayerData : public PlayerDataKeys {
public:
    using Callback = std::function<void(const std::string&)>;

    // Members of the login reply.
    Tolmek_Main::CloudConfigData cloudConfig;
    std::unique_ptr<CloudPlayerData> _data;
    std::optional<Tolmek_Main::ResponseMsg> error;

    PlayerData();
    ~PlayerData();

    static PlayerData& instance();
    static CloudPlayerData& data() { return *instance()._data; }
    // The login reply read as a PlayerData (stored by the loading sequence before Init).
    static std::unique_ptr<PlayerData> cachedPlayerData;
    // Throws on a text that is not a reply.
    static std::unique_ptr<PlayerData> FromReply(std::string_view replyText);

    // Start-up load of the cached reply; a failure inside is logged and the start goes on.
    void Init();
    void SetData(PlayerData& reply);
    static void SyncCloudConfig(const Tolmek_Main::CloudConfigData& config);
    // Adopt a document as the server copy (records re-save themselves) or as the device copy.
    static void SetCloudData(const CloudPlayerData& cloud);
    static void SetNewLocalData(const CloudPlayerData& local);

    // Requests a whole save: 0.1 s after the last request.
    static void Save();
    // Writes the whole save at once (a pending one is folded in). Does nothing before a copy has
    // been adopted: the fresh document would overwrite the device copy.
    static void SaveNow();
    // Whether Init has adopted a copy of the save.
    static bool Loaded();

    void SetID(const std::string& id);
    void SetOpenID(const std::string& id);
    void SetUserName(const std::optional<std::string>& name);
    void SetFloor2Data(const std::string& text);

    // Progress counters.
    void DeSerializeCloudSensitiveData(const std::string& content);
    // Sets the last-seen server time (ms) in the live document at once; the device copy follows at
    // most kOfflineTimeLagMs behind, and exactly after FlushOfflineTime or a whole save.
    void SetOfflineTime(int64_t value);
    static constexpr int64_t kOfflineTimeLagMs = 10'000;
    // Writes the last-seen time to the device now if it is not there yet.
    static void FlushOfflineTime();
    void SetRunTime();
    void UpdateRunTime(double time);
    void SetOnlineTime(float value);
    void SetEnableOffline(bool value);
    void SetIsFirstPay(bool value);
    void SetSceneLevel(int32_t value);

    // Uploads the live document (skipped without an open id); `silence` has no effect.
    static void UploadBasePlayerData(bool silence = false, Callback success = {}, Callback failed = {});
    static void FindUser(const std::string& openId, std::function<void(CloudPlayerData&)> success = {},
                         Callback failed = {});

    // An unreadable text of `member` kept under its side key (one per member, the newest kept).
    static void KeepUnreadable(const std::string& member, const std::string& text, const std::string& why);
    static std::string SideKey(const std::string& member) { return "unreadable." + member; }

    // Whole saves written in this run (the debug console shows it; tests count writes with it).
    static inline int64_t wholeSaveCount = 0;

    // Calls of the save into owners above it, each bound by its owner.
    // ItemManager.AddStrength(count, eStrengthSource.None): a new player's starting strength.
    static engine::Hook<void(int64_t)> grantStrength;
    // SDKManager.Report(name) without properties; unbound: the engine's analytics directly.
    static engine::Hook<void(const std::string&)> report;
    // A toast of the message screen, and closing the loading mask screen.
    static engine::Hook<void(const std::string&)> showToast;
    static engine::Hook<void()> closeLoadingMask;

    static void ResetForTests();

private:
    static void Adopt(const CloudPlayerData& doc, bool isServer);
    static std::unique_ptr<Tools::DelayCallOnce>& callOnce();
    // Hears the application losing focus, pausing and quitting.
    class Host;
    static void StartHost();
    struct OfflineClock {
        std::optional<int64_t> latest;   // the last time set
        std::optional<int64_t> durable;  // the last time written to the device in this run
    };
    static OfflineClock& Offline();
};

}  // namespace Tolmek_HotFix
