#include "game/data/player_data.h"
#include "game/data/start_window.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "game/consts/const.h"
#include "game/core/core.h"
#include "game/core/http_adapter.h"
#include "game/data/save_choice.h"
#include "game/data/save_records.h"
#include "game/events/event_manager.h"
#include "shell/local_storage.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

using Tolmek_Main::LocalStorage;

std::unique_ptr<PlayerData> PlayerData::cachedPlayerData;

constinit engine::Hook<void(int64_t)> PlayerData::grantStrength{"ItemManager.AddStrength"};
constinit engine::Hook<void(const std::string&)> PlayerData::report{
    "SDKManager.Report", [](const std::string& name) { engine::Analytics::Track(name); }};
constinit engine::Hook<void(const std::string&)> PlayerData::showToast{"UIManager.ShowMessage"};
constinit engine::Hook<void()> PlayerData::closeLoadingMask{"UIManager.Close(LoadingMaskUI)"};

namespace {
std::unique_ptr<PlayerData>& Root() {
    static std::unique_ptr<PlayerData> root;
    return root;
}
void Info(const std::string& line) { engine::Debug::Log(line); }
bool& LoadedFlag() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

PlayerData::PlayerData() : _data(std::make_unique<CloudPlayerData>()) {}
PlayerData::~PlayerData() = default;

PlayerData& PlayerData::instance() {
    auto& root = Root();
    if (!root) {
        root = std::make_unique<PlayerData>();
        HttpAdapter::documentOpenId = [] { return data().openId.value_or(std::string()); };
    }
    return *root;
}

std::unique_ptr<Tools::DelayCallOnce>& PlayerData::callOnce() {
    static std::unique_ptr<Tools::DelayCallOnce> call;
    return call;
}

std::unique_ptr<PlayerData> PlayerData::FromReply(std::string_view replyText) {
    nlohmann::json j = nlohmann::json::parse(replyText);
    if (!j.is_object()) throw std::invalid_argument("the login reply is not a JSON object");
    auto reply = std::make_unique<PlayerData>();
    std::string why;
    bool hasConfig = false;
    if (auto it = j.find("cloudConfig"); it != j.end() && it->is_object()) {
        if (auto cfg = Tolmek_Main::CloudConfigData::FromJson(*it, &why)) {
            reply->cloudConfig = std::move(*cfg);
            hasConfig = true;
        } else {
            engine::Debug::LogError("cloudConfig: " + why);
        }
    }
    if (auto it = j.find("_data"); it != j.end() && !it->is_null()) {
        try {
            reply->_data = CloudPlayerData::FromJson(*it);
        } catch (const std::exception& e) {
            // An unreadable server copy counts as empty: its time is 0, so a newer device copy wins.
            engine::Debug::LogError(std::string("the server copy cannot be read: ") + e.what());
        }
    }
    if (!Tolmek_Main::ReadResponseMsg(j, reply->error, &why)) engine::Debug::LogError("error: " + why);
    // Without its remote configuration a reply is no login: accepted, the game would run on a
    // server time of 0 (1970 dates) with an empty player id and upload under it. An error reply
    // without one still shows its message.
    if (!hasConfig && (!reply->error || reply->error->mErrorMsg.empty()))
        throw std::invalid_argument("the login reply has no readable cloudConfig");
    return reply;
}

void PlayerData::Init() {
    Core::runTimeChanged = [](double t) { instance().UpdateRunTime(t); };
    try {
        if (!cachedPlayerData) throw std::runtime_error("no login reply to load");
        // The adoption's device writes (records re-saving themselves, old keys going, the whole save)
        // are committed together before Init returns: one disk sync instead of one per write.
        {
            engine::PreferenceStore::Batch batch(engine::PlayerPrefs::Store());
            SetData(*cachedPlayerData);
        }
        // The adopted save is durable now: what the start writes until the main screen is made
        // again from it.
        SetStartWindow(true);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
    }
}

namespace {

using Seen = Tolmek_Main::ProtectedPrefs::Inspection;
using SeenState = Tolmek_Main::ProtectedPrefs::State;

// The per-player "offlineTime" as the device holds it: a whole number, absent, or unreadable (a
// stored value that fails its check, or a text that is no number), with the bytes to keep aside.
struct DeviceTime {
    SeenState state = SeenState::Absent;
    int64_t value = 0;
    std::string stored, why;
};

DeviceTime ReadDeviceTime(const Seen& seen) {
    DeviceTime t;
    t.state = seen.state;
    if (seen.state == SeenState::Unreadable) {
        t.stored = seen.stored;
        t.why = seen.why;
    } else if (seen.state == SeenState::Readable) {
        const std::string& text = seen.payload;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t.value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
            t.state = SeenState::Unreadable;
            t.value = 0;
            t.stored = text;
            t.why = "the stored time \"" + text.substr(0, 40) + "\" is not a whole number";
        }
    }
    return t;
}

}  // namespace

void PlayerData::SetData(PlayerData& reply) {
    // Read and not used; written only when it changed.
    if (LocalStorage::Get("version", std::string()) != Tolmek_Main::Utils::version())
        LocalStorage::Set("version", Tolmek_Main::Utils::version());
    // The device's two values as they are stored, so an unreadable one is told from an absent one
    // and kept aside whichever copy wins (the adopted copy's save writes over both).
    DeviceTime time = ReadDeviceTime(LocalStorage::Inspect(StoredKey(Const::offlineTime), Tolmek_Main::ProtectedPrefs::Type::String));
    Seen deviceData = LocalStorage::Inspect(StoredKey("_data"), Tolmek_Main::ProtectedPrefs::Type::String);
    if (time.state == SeenState::Unreadable) KeepUnreadable(Const::offlineTime, time.stored, time.why);
    if (deviceData.state == SeenState::Unreadable) KeepUnreadable("_data", deviceData.stored, deviceData.why);
    int64_t deviceTime = time.value;
    if (time.state != SeenState::Readable && deviceData.state == SeenState::Readable) {
        // Without its time the device copy would lose every tie to the server copy; its own
        // document says when it was written.
        try {
            deviceTime = NewOfflineTimeOf(
                CloudPlayerData::Parse(deviceData.payload)->sensitiveDataStr.value_or(std::string()));
            engine::Debug::LogWarning(std::string("the device time is ") +
                                      (time.state == SeenState::Absent ? "missing" : "unreadable") +
                                      "; the device save's own time is " + std::to_string(deviceTime));
        } catch (const std::exception&) {
            // Unparsable: the choice below finds it so, and keeps it aside, if it would win.
        }
    }
    SyncCloudConfig(reply.cloudConfig);
    CloudPlayerData& server = *reply._data;
    int64_t serverTime = NewOfflineTimeOf(server.sensitiveDataStr.value_or(std::string()));
    Info("localTime=" + std::to_string(deviceTime));
    Info("offlineTime " + std::to_string(serverTime));

    std::string replyId = server._id.value_or(std::string());
    std::string deviceId = Unicode().value_or(std::string());
    SaveChoice choice = ChooseSave({replyId, deviceId, deviceTime, serverTime,
                                    [&deviceData] { return deviceData.payload; }, deviceData.why});
    if (choice.source == SaveSource::Device) {
        Info("使用本地数据222");
        SetNewLocalData(*choice.deviceDocument);
    } else {
        if (choice.reason == SaveReason::DeviceUnreadable) {
            // The device copy was newer but cannot be used; the server copy is intact, a fresh
            // document would overwrite both at the next save and upload.
            engine::Debug::LogError("the device save is newer but unreadable (" + choice.deviceError +
                                    "); adopting the server copy");
            if (!choice.deviceText.empty()) KeepUnreadable("_data", choice.deviceText, choice.deviceError);
        }
        Info("使用服务器数据");
        SetCloudData(server);
        if (data().sensitiveData->guideStep == "0") grantStrength(30);
    }
    LoadedFlag() = true;
    StartHost();
    if (!server.newArchive) UploadBasePlayerData();
}

void PlayerData::SyncCloudConfig(const Tolmek_Main::CloudConfigData& config) { instance().cloudConfig = config; }

void PlayerData::SetCloudData(const CloudPlayerData& cloud) { Adopt(cloud, true); }
void PlayerData::SetNewLocalData(const CloudPlayerData& local) { Adopt(local, false); }

void PlayerData::Adopt(const CloudPlayerData& doc, bool isServer) {
    PlayerData& root = instance();
    for (const AdoptStep& step : AdoptionOrder()) {
        bool flag = step.flag == CloudFlag::Server && isServer;
        // One failing step must not leave the later records at their defaults: the next whole
        // save would write those defaults over the player's progress.
        try {
            RunAdoptStep(step, root, doc, flag);
        } catch (const std::exception& e) {
            engine::Debug::LogException(std::string(step.call) + ": " + e.what());
        }
    }
}

void PlayerData::Save() {
    if (!engine::Runtime::TryCurrent()) {
        data().Save();
        return;
    }
    auto& call = callOnce();
    if (!call) call = std::make_unique<Tools::DelayCallOnce>();
    call->DoDelayCall(0.1f, [] { data().Save(); });
}

void PlayerData::SaveNow() {
    if (!LoadedFlag()) return;
    if (auto& call = callOnce()) call->Clear();
    data().Save();
}

bool PlayerData::Loaded() { return LoadedFlag(); }

// The continuously changing values (the play clock, the last server time seen) reach the device
// only with a whole save; without these, a session that asked for none would leave the device copy
// with old contents and a fresh "offlineTime", and that copy would win the next start's choice.
class PlayerData::Host : public engine::Component {
public:
    void OnApplicationFocus(bool focus) override {
        if (!focus) Leave();
    }
    void OnApplicationPause(bool paused) override {
        if (paused) Leave();
    }
    void OnApplicationQuit() override { Leave(); }

private:
    static void Leave() {
        engine::PreferenceStore::Batch batch(engine::PlayerPrefs::Store());
        PlayerData::FlushOfflineTime();
        PlayerData::SaveNow();
    }
};

namespace {
engine::Ref<engine::GameObject>& HostObject() {
    static engine::Ref<engine::GameObject> host;
    return host;
}
}  // namespace

void PlayerData::StartHost() {
    if (!engine::Runtime::TryCurrent() || HostObject()) return;
    auto* go = engine::GameObject::Create("PlayerDataHost");
    go->DontDestroyOnLoad();
    go->AddComponent<Host>();
    HostObject() = engine::Ref<engine::GameObject>(go);
}

void PlayerData::SetID(const std::string& id) {
    Info("ID数据：" + id);
    data()._id = id;
    if (Unicode() != id) SetUnicode(id);  // an unchanged id costs no durable write
}

void PlayerData::SetOpenID(const std::string& id) {
    // The open id identifies the player's sign-in account: the log says whether one is set, never which.
    Info(std::string("OpenID数据：") + (id.empty() ? "(空)" : "(已设置)"));
    data().openId = id;
    data().fakeId = Tolmek_Main::Utils::AesEncrypt(id);
    if (!LocalStorage::HasKey(Const::openId) || LocalStorage::GetString(Const::openId) != id)
        LocalStorage::Set(Const::openId, id);
}

void PlayerData::SetUserName(const std::optional<std::string>& name) {
    Info("SetUserName：" + name.value_or(std::string()));
    data().userName = name;
    if (name && GetString(Const::userName) != name) SetString(Const::userName, *name);
    EventManager::Dispatch(EventShopNameChanged{});
}

void PlayerData::SetFloor2Data(const std::string& text) {
    // The elf world's record joins here with its feature; until then its text is carried.
    if (&text != &data().PB_Floor2Data) data().PB_Floor2Data = text;
}

void PlayerData::DeSerializeCloudSensitiveData(const std::string& content) {
    CloudPlayerData& d = data();
    if (content.empty()) {
        d.sensitiveData = std::make_unique<SensitiveData>();
        return;
    }
    try {
        d.sensitiveData = SensitiveData::FromJson(content);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
        engine::Debug::LogError(std::string("SensitiveData Cloud数据转化失败 ") + e.what());
        KeepUnreadable("sensitiveDataStr", content, e.what());
        d.sensitiveData = std::make_unique<SensitiveData>();
    }
}

void PlayerData::SetOfflineTime(int64_t value) {
    data().sensitiveData->newOfflineTime = value;
    OfflineClock& clock = Offline();
    clock.latest = value;
    // The device's "offlineTime" only decides the next start's choice between the device and the
    // server copy, so it may lag the clock by a few seconds: every whole save, a pause, a focus loss
    // and a quit write it at once (a device copy newer than the server's always carries a newer
    // time). It goes durable at once when it moved back or is not known on the device yet.
    if (!clock.durable || value < *clock.durable || value - *clock.durable >= kOfflineTimeLagMs) FlushOfflineTime();
}

void PlayerData::FlushOfflineTime() {
    OfflineClock& clock = Offline();
    if (!clock.latest || clock.durable == clock.latest) return;
    SetLong(Const::offlineTime, *clock.latest);
    clock.durable = clock.latest;
}

PlayerData::OfflineClock& PlayerData::Offline() {
    static OfflineClock clock;
    return clock;
}

void PlayerData::SetRunTime() { Core::runTime = data().sensitiveData->runTime; }

void PlayerData::UpdateRunTime(double time) { data().sensitiveData->runTime = time; }

void PlayerData::SetOnlineTime(float value) {
    data().sensitiveData->onlineTime = value;
    SetFloat(Const::onlineTime, value);
}

void PlayerData::SetEnableOffline(bool value) {
    data().sensitiveData->enableOffline = value;
    data().sensitiveData->Save();
    SetBool(Const::enableOffline, value);
}

void PlayerData::SetIsFirstPay(bool value) {
    data().sensitiveData->isFirstPay = value;
    data().sensitiveData->Save();
    SetBool(Const::isFirstPay, value);
}

void PlayerData::SetSceneLevel(int32_t value) {
    data().sensitiveData->sceneLevel = value;
    data().sensitiveData->Save();
}

void PlayerData::UploadBasePlayerData(bool /*silence*/, Callback success, Callback failed) {
    CloudPlayerData& d = data();
    // The device copy first: it must never be older than what the server receives, or a later
    // start would prefer the device's older contents and upload them over the newer server copy.
    if (LoadedFlag()) SaveNow();
    if (d.openId.value_or(std::string()).empty()) return;
    d.newArchive = true;
    if (!LoadedFlag()) d.Serialize();
    HttpAdapter::instance()->UpLoadPlayerData(
        d.ToJson(),
        [success, failed](const std::string& reply) {
            auto r = Tolmek_Main::ServerData::FromJson(reply);
            if (r && !r->error) {
                if (success) success(reply);
                report("saveup");
            } else if (failed) {
                failed(reply);
            }
        },
        [failed](const std::string& why) {
            if (failed) failed(why);
        });
}

void PlayerData::FindUser(const std::string& openId, std::function<void(CloudPlayerData&)> success, Callback failed) {
    HttpAdapter::instance()->DownloadPlayerData(
        openId,
        [success, failed](const std::string& reply) {
            // The reply carries a whole save; the head of it is enough to see what came back.
            engine::Debug::LogError(reply.size() > 512 ? reply.substr(0, 512) + "..." : reply);
            std::string why;
            auto r = Tolmek_Main::ServerData::FromJson(reply, &why);
            if (r && !r->error) {
                std::unique_ptr<CloudPlayerData> doc;
                try {
                    // No save on the server: an empty document, which has no ids of its own.
                    doc = r->data.is_null() ? std::make_unique<CloudPlayerData>() : CloudPlayerData::FromJson(r->data);
                } catch (const std::exception& e) {
                    if (failed) failed(e.what());
                    return;
                }
                if (success) success(*doc);
                closeLoadingMask();
                return;
            }
            std::string msg = r ? r->error->mErrorMsg : why;
            showToast(msg);
            if (failed) failed(msg);
        },
        [failed](const std::string& why) {
            engine::Debug::Log("UploadBasePlayerData failedCb= " + why);
            if (failed) failed(why);
        });
}

void PlayerData::KeepUnreadable(const std::string& member, const std::string& text, const std::string& why) {
    std::string key = SideKey(member);
    SetString(key, text);
    engine::Debug::LogError("unreadable " + member + " (" + why + ") kept under \"" + key + "\", " +
                            std::to_string(text.size()) + " bytes: " + text.substr(0, 120));
}

void PlayerData::ResetForTests() {
    callOnce().reset();
    LoadedFlag() = false;
    if (auto* host = HostObject().get(); host && engine::Runtime::TryCurrent()) engine::Object::Destroy(host);
    HostObject() = {};
    Root().reset();
    wholeSaveCount = 0;
    Offline() = OfflineClock{};
    cachedPlayerData.reset();
    HttpAdapter::documentOpenId = nullptr;
    PlayerDataKeys::ResetForTests();
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &PlayerData::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
