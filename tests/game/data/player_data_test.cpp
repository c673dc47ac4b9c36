#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/serialization/base64.h"
#include "game/data/player_data.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_records.h"
#include "game/data/save_test_support.h"
#include "game/events/event_manager.h"
#include "shell/net_work_manager.h"
#include "shell/protected_prefs.h"
#include "shell/utils.h"

using namespace Tolmek_HotFix;
using save_test::SaveTest;

namespace {

bool Busy() {
    return Tolmek_Main::NetWorkManager::Instance()->pendingCount() > 0;
}

std::string DeviceText() { return PlayerData::GetString("_data").value_or(std::string()); }

TEST_F(SaveTest, ThirtySavesInOneFrameMakeOneWriteAfterTheLastRequest) {
    std::vector<std::unique_ptr<SensitiveData>> records;
    for (int i = 0; i < 10; ++i) records.push_back(std::make_unique<SensitiveData>());
    for (int i = 0; i < 30; ++i) records[i % 10]->Save();
    PlayerData::data().sensitiveData->totalAD = 77;

    runtime->Step(0.02f);  // the records' next frame: one whole-save request each, all within this frame
    Run(0.07);             // 0.09 s in: still waiting
    EXPECT_EQ(PlayerData::wholeSaveCount, 0);
    Run(0.06);  // 0.15 s in
    EXPECT_EQ(PlayerData::wholeSaveCount, 1);
    Run(1.0);
    EXPECT_EQ(PlayerData::wholeSaveCount, 1);
    auto doc = CloudPlayerData::Parse(DeviceText());
    EXPECT_TRUE(doc->newArchive);
    EXPECT_EQ(SensitiveData::FromJson(*doc->sensitiveDataStr)->totalAD, 77);

    // Requests closer than 0.1 s apart keep postponing the write.
    for (int i = 0; i < 5; ++i) {
        PlayerData::Save();
        Run(0.06);
        EXPECT_EQ(PlayerData::wholeSaveCount, 1) << i;
    }
    Run(0.1);
    EXPECT_EQ(PlayerData::wholeSaveCount, 2);
}

TEST_F(SaveTest, ARecordDestroyedWithASavePendingIsNotCalled) {
    auto r = std::make_unique<SensitiveData>();
    r->Save();
    r.reset();
    Run(0.5);
    EXPECT_EQ(PlayerData::wholeSaveCount, 0);
}

TEST_F(SaveTest, FreshRecordRuleKeepsTheUnreadableTextAside) {
    PlayerData::SetUnicode("p1");
    SensitiveData sample;
    sample.sceneLevel = 9;
    std::string good = ProtoBufExtension::PB_SerializeToString(sample);
    const std::string broken = good.substr(0, good.size() - 2) + "$=";

    // Unreadable: a fresh record, the error line, and the text under the record's side key.
    auto r = LoadRecord<SensitiveData>("PB_Test", "test 反序列化错误", broken, false);
    EXPECT_EQ(r->sceneLevel, 1);
    EXPECT_TRUE(log->Contains("test 反序列化错误"));
    EXPECT_GE(log->Count(engine::LogType::Error), 2u);
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_Test")), broken);
    Run(0.3);
    EXPECT_EQ(PlayerData::wholeSaveCount, 1);  // the fresh record saves itself

    // The newest unreadable text is kept.
    LoadRecord<SensitiveData>("PB_Test", "test 反序列化错误", "@@@@", false, false);
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("PB_Test")), "@@@@");

    // Empty and "null": fresh, nothing kept; readable: decoded, saving itself only from a server copy.
    log->lines.clear();
    EXPECT_EQ(LoadRecord<SensitiveData>("PB_Other", "other 反序列化错误", "", false, false)->sceneLevel, 1);
    EXPECT_EQ(LoadRecord<SensitiveData>("PB_Other", "other 反序列化错误", "null", false, false)->sceneLevel, 1);
    EXPECT_FALSE(PlayerData::HasKey(PlayerData::SideKey("PB_Other")));
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    EXPECT_EQ(LoadRecord<SensitiveData>("PB_Other", "x", good, false)->sceneLevel, 9);
    Run(0.3);
    EXPECT_EQ(PlayerData::wholeSaveCount, 1);
    auto cloud = LoadRecord<SensitiveData>("PB_Other", "x", good, true);
    Run(0.3);
    EXPECT_EQ(PlayerData::wholeSaveCount, 2);

    // The progress counters' JSON follows the same rule.
    PlayerData::instance().DeSerializeCloudSensitiveData("{\"sceneLevel\":");
    EXPECT_TRUE(log->Contains("SensitiveData Cloud数据转化失败 "));
    EXPECT_EQ(PlayerData::data().sensitiveData->sceneLevel, 1);
    EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("sensitiveDataStr")), "{\"sceneLevel\":");
}

// A device copy and a login reply, as a previous run and the server left them.
struct Copies {
    std::string deviceId = "p1";
    int64_t deviceTime = 900;
    std::string deviceText;
    std::string reply;
};

std::string Reply(const std::string& id, int64_t serverTime, bool newArchive) {
    SensitiveData s;
    s.newOfflineTime = serverTime;
    s.sceneLevel = 3;
    s.guideStep = "5";
    nlohmann::json doc = {{"_id", id}, {"openId", "o-" + id}, {"userName", "server"},
                          {"sensitiveDataStr", s.ToJson()}, {"newArchive", newArchive}};
    return nlohmann::json({{"cloudConfig", {{"serverTime", 1700000000000}, {"updateType", 0}}},
                           {"_data", doc},
                           {"error", nullptr}})
        .dump();
}

std::string DeviceDoc(int32_t level) {
    CloudPlayerData d;
    d._id = "p1";
    d.openId = "o-p1";
    d.userName = "device";
    d.sensitiveData->sceneLevel = level;
    d.sensitiveData->guideStep = "8";
    d.sensitiveDataStr = d.sensitiveData->ToJson();
    return d.ToJson();
}

void Prepare(const Copies& c) {
    PlayerData::SetUnicode(c.deviceId);
    PlayerData::SetLong("offlineTime", c.deviceTime);
    if (!c.deviceText.empty()) PlayerData::SetString("_data", c.deviceText);
    PlayerData::ResetForTests();  // a new process: nothing cached
    PlayerData::cachedPlayerData = PlayerData::FromReply(c.reply);
}

TEST_F(SaveTest, StartUpAdoptsTheChosenCopy) {
    int64_t strength = 0;
    PlayerData::grantStrength = [&](int64_t n) { strength += n; };
    struct Case {
        const char* what;
        Copies copies;
        const char* userName;
        int32_t level;
        const char* guideStep;  // the chosen copy's own
        bool sideCopy;
    };
    const Case cases[] = {
        {"device newer", {"p1", 900, DeviceDoc(7), Reply("p1", 500, true)}, "device", 7, "8", false},
        {"server newer", {"p1", 400, DeviceDoc(7), Reply("p1", 500, true)}, "server", 3, "5", false},
        {"another player", {"p1", 900, DeviceDoc(7), Reply("p2", 500, true)}, "server", 3, "5", false},
        {"device newer but damaged", {"p1", 900, DeviceDoc(7).substr(0, 200), Reply("p1", 500, true)}, "server", 3,
         "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::ResetForTests();
        Prepare(c.copies);
        log->lines.clear();
        PlayerData::instance().Init();
        CloudPlayerData& d = PlayerData::data();
        EXPECT_EQ(d.userName, c.userName);
        EXPECT_EQ(d.sensitiveData->sceneLevel, c.level);
        EXPECT_EQ(d.sensitiveData->guideStep, c.guideStep);
        EXPECT_EQ(d.regTime, std::nullopt);
        EXPECT_FALSE(d.newArchive);  // adopting does not copy it
        EXPECT_EQ(PlayerData::HasKey(PlayerData::SideKey("_data")), c.sideCopy);
        if (c.sideCopy) {
            EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey("_data")), c.copies.deviceText);
            EXPECT_TRUE(log->Contains("adopting the server copy"));
        }
        EXPECT_TRUE(log->Contains(std::string(c.userName) == "device" ? "使用本地数据222" : "使用服务器数据"));
        // One whole save rewrites the device copy (asked for by a server copy, and by the records made
        // fresh while loading either copy); a carried record survives it.
        Run(0.3);
        EXPECT_EQ(PlayerData::wholeSaveCount, 1);
        auto written = CloudPlayerData::Parse(DeviceText());
        EXPECT_NE(written->sensitiveDataStr.value_or("").find(std::string("\"guideStep\":\"") + c.guideStep + "\""),
                  std::string::npos);
        EXPECT_TRUE(written->newArchive);
    }
    EXPECT_EQ(strength, 0);  // every copy had started the guide
}

TEST_F(SaveTest, NewPlayerOnANewDeviceGetsStrengthAndUploadsAtOnce) {
    shell_test::RecordingServer server;
    server.Script({{200, R"({"error":null,"data":{}})"}});
    Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
    Tolmek_Main::BridgeData::loginRsp.open_id = "wx-open-1";
    int64_t strength = 0;
    PlayerData::grantStrength = [&](int64_t n) { strength += n; };
    std::vector<std::string> reports;
    PlayerData::report = [&](const std::string& n) { reports.push_back(n); };
    int shopNameEvents = 0;
    auto listener = EventManager::Listener<EventShopNameChanged>([&](EventShopNameChanged&) { ++shopNameEvents; });
    EventManager::AddListener<EventShopNameChanged>(listener);

    PlayerData::cachedPlayerData = PlayerData::FromReply(R"({"cloudConfig":{},"_data":{"_id":"p9"},"error":null})");
    PlayerData::instance().Init();

    CloudPlayerData& d = PlayerData::data();
    EXPECT_EQ(d._id, "p9");
    EXPECT_EQ(PlayerData::Unicode(), "p9");
    EXPECT_EQ(d.openId, "wx-open-1");  // the document had none: the shell's sign-in id
    EXPECT_EQ(d.fakeId, Tolmek_Main::Utils::AesEncrypt("wx-open-1"));
    EXPECT_EQ(Tolmek_Main::LocalStorage::GetString("openId"), "wx-open-1");
    EXPECT_EQ(d.sensitiveData->guideStep, "0");
    EXPECT_EQ(strength, 30);
    EXPECT_EQ(shopNameEvents, 1);

    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [&] { return !reports.empty(); }, Busy));
    ASSERT_EQ(server.Count(), 1u);
    std::string body = server.Requests()[0].body;
    EXPECT_NE(body.find("&type=UploadData&openId=wx-open-1&data="), std::string::npos);
    std::string json = httplib::detail::decode_url(body.substr(body.find("&data=") + 6), false);
    auto sent = CloudPlayerData::Parse(json);
    EXPECT_TRUE(sent->newArchive);
    EXPECT_EQ(sent->_id, "p9");
    EXPECT_EQ(reports, std::vector<std::string>{"saveup"});
}

TEST_F(SaveTest, UploadRepliesAndTheSkipWithoutOpenId) {
    shell_test::RecordingServer server;
    Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
    std::vector<std::string> reports;
    PlayerData::report = [&](const std::string& n) { reports.push_back(n); };
    std::string ok, failed;

    PlayerData::UploadBasePlayerData(false, [&](const std::string& r) { ok = r; },
                                     [&](const std::string& r) { failed = r; });
    Run(1);
    EXPECT_EQ(server.Count(), 0u);  // no open id: nothing sent, no callback
    EXPECT_TRUE(ok.empty() && failed.empty());

    PlayerData::data().openId = "o1";
    server.Script({{200, R"({"error":{"mErrorCode":10002,"mErrorMsg":"bad"},"data":null})"}});
    PlayerData::UploadBasePlayerData(false, [&](const std::string& r) { ok = r; },
                                     [&](const std::string& r) { failed = r; });
    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [&] { return !failed.empty(); }, Busy));
    EXPECT_TRUE(ok.empty());
    EXPECT_NE(failed.find("10002"), std::string::npos);
    EXPECT_TRUE(reports.empty());
    // The upload marks the live document; before a copy has been adopted it writes nothing to the
    // device (the fresh document would replace the device copy).
    EXPECT_TRUE(PlayerData::data().newArchive);
    EXPECT_EQ(PlayerData::wholeSaveCount, 0);
}

TEST_F(SaveTest, FindUserGivesTheDocumentOrTheServersMessage) {
    shell_test::RecordingServer server;
    Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
    std::vector<std::string> toasts;
    PlayerData::showToast = [&](const std::string& t) { toasts.push_back(t); };
    int masksClosed = 0;
    PlayerData::closeLoadingMask = [&] { ++masksClosed; };

    server.Script({{200, R"({"error":null,"data":{"_id":"p5","userName":"找到了","PB_ShopData":"QUE="}})"},
                   {200, R"({"error":{"mErrorCode":1,"mErrorMsg":"没有这个玩家"},"data":null})"},
                   {200, R"({"error":null,"data":null})"}});
    std::string name, failed;
    PlayerData::FindUser("wx-5", [&](CloudPlayerData& d) { name = d.userName.value_or(""); },
                         [&](const std::string& f) { failed = f; });
    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [&] { return !name.empty(); }, Busy));
    EXPECT_EQ(name, "找到了");
    EXPECT_EQ(masksClosed, 1);
    EXPECT_NE(server.Requests()[0].body.find("_id=wx-5&release=1"), std::string::npos);

    PlayerData::FindUser("wx-6", {}, [&](const std::string& f) { failed = f; });
    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [&] { return !failed.empty(); }, Busy));
    EXPECT_EQ(failed, "没有这个玩家");
    EXPECT_EQ(toasts, std::vector<std::string>{"没有这个玩家"});

    // No save on the server (what it answers for an account that never uploaded): an empty document.
    bool found = false;
    failed.clear();
    PlayerData::FindUser("wx-7", [&](CloudPlayerData& d) { found = !d._id && !d.openId; },
                         [&](const std::string& f) { failed = f; });
    ASSERT_TRUE(shell_test::PumpUntil(*runtime, [&] { return found || !failed.empty(); }, Busy));
    EXPECT_TRUE(found) << failed;
    EXPECT_EQ(masksClosed, 2);
}

TEST_F(SaveTest, ProgressSettersAndScoreEvents) {
    PlayerData::SetUnicode("p1");
    PlayerData& p = PlayerData::instance();
    p.SetOfflineTime(1234);
    EXPECT_EQ(PlayerData::data().offlineTime(), 1234);
    EXPECT_EQ(PlayerData::GetLong("offlineTime"), 1234);
    p.SetOnlineTime(2.5f);
    EXPECT_EQ(PlayerData::GetFloat("onlineTime"), 2.5f);
    p.SetIsFirstPay(false);
    EXPECT_FALSE(PlayerData::GetBool("isFirstPay", true));
    p.SetEnableOffline(true);
    EXPECT_TRUE(PlayerData::data().enableOffline());
    p.UpdateRunTime(42.5);
    EXPECT_EQ(PlayerData::data().runTime(), 42.5);
    EXPECT_EQ(PlayerData::wholeSaveCount, 0);
    Run(0.3);
    EXPECT_EQ(PlayerData::wholeSaveCount, 1);  // two save requests in one frame: one write

    std::vector<std::string> seen;
    EventManager::AddListener<EventRefreshStoreLight>(
        EventManager::Listener<EventRefreshStoreLight>([&](EventRefreshStoreLight&) { seen.push_back("light"); }));
    EventManager::AddListener<EventEnvScoreChanged>(EventManager::Listener<EventEnvScoreChanged>(
        [&](EventEnvScoreChanged& e) { seen.push_back("env " + std::to_string(e.offset)); }));
    EventManager::AddListener<EventMaxOfflineTimeChanged>(EventManager::Listener<EventMaxOfflineTimeChanged>(
        [&](EventMaxOfflineTimeChanged& e) { seen.push_back("offline " + std::to_string(e.offset)); }));
    EventManager::AddListener<EventQueueTimeChanged>(EventManager::Listener<EventQueueTimeChanged>(
        [&](EventQueueTimeChanged& e) { seen.push_back("queue " + std::to_string(e.offset)); }));
    int tasks = 0;
    CloudPlayerData::updateEnvScoreTask = [&] { ++tasks; };
    CloudPlayerData& d = PlayerData::data();
    d.UpdateEnvScore(10);  // a rise: nothing
    d.UpdateEnvScore(10);  // unchanged: nothing
    d.UpdateEnvScore(7);   // a drop of 3
    d.UpdateEnvScore(1, false);
    d.UpdateMaxOfflineTime(7200);
    d.UpdateMaxOfflineTime(7199.5f);
    d.UpdateQueueTime(5);
    d.UpdateQueueTime(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"light", "env 3", "offline 0.500000", "queue 3"}));
    EXPECT_EQ(d.envScore(), 1);
    EXPECT_EQ(tasks, 4);
    Run(0.3);
    EXPECT_EQ(PlayerData::wholeSaveCount, 2);
}

// The environment-score task hook is bound by the tasks: no missing wire is named, and the score,
// its save and its events go on.
TEST_F(SaveTest, TheEnvironmentScoreTaskHookIsBoundAndNothingElseStops) {
    PlayerData::SetUnicode("p1");
    ASSERT_TRUE(CloudPlayerData::updateEnvScoreTask.IsBound());
    int drops = 0;
    EventManager::AddListener<EventEnvScoreChanged>(
        EventManager::Listener<EventEnvScoreChanged>([&](EventEnvScoreChanged&) { ++drops; }));
    CloudPlayerData& d = PlayerData::data();
    d.UpdateEnvScore(12);
    d.UpdateEnvScore(8);
    EXPECT_EQ(d.envScore(), 8);
    EXPECT_EQ(drops, 1);
    size_t named = 0;
    for (const auto& l : log->lines) named += l.text == "not built yet: TaskManager.UpdateEnvScoreTask" ? 1 : 0;
    EXPECT_EQ(named, 0u);
    Run(0.3);
    EXPECT_EQ(PlayerData::wholeSaveCount, 1);
}

TEST_F(SaveTest, AdoptionOrderIsTheOneList) {
    std::vector<std::string> members;
    for (const AdoptStep& s : AdoptionOrder()) members.push_back(s.member);
    EXPECT_EQ(AdoptionOrder().size(), 23u);
    EXPECT_EQ(members.front(), "_id");
    EXPECT_EQ(members[8], "PB_RecipeData");
    EXPECT_EQ(members[18], "PB_MergeData");
    EXPECT_EQ(members.back(), "PB_DailyBlessData");
    EXPECT_EQ(AdoptionOrder()[20].flag, CloudFlag::False);  // the decoration board loads as a device copy
    EXPECT_EQ(SerializeOrder().size(), 19u);

    // Every member of the document survives an adoption and a whole save: a carried one as it was,
    // an unreadable one of a built record under its side key.
    CloudPlayerData doc;
    doc._id = "p1";
    doc.sensitiveDataStr = doc.sensitiveData->ToJson();
    std::string all = doc.ToJson();
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(all);
    for (auto& [k, v] : j.items())
        if (k.rfind("PB_", 0) == 0) v = NorraModules::Base64::Encode(std::string_view(k));
    auto filled = CloudPlayerData::Parse(j.dump());
    PlayerData::SetNewLocalData(*filled);
    PlayerData::Save();
    Run(0.3);
    nlohmann::ordered_json written = nlohmann::ordered_json::parse(DeviceText());
    for (auto& [k, v] : written.items()) {
        if (k.rfind("PB_", 0) != 0) continue;
        std::string sent = NorraModules::Base64::Encode(std::string_view(k));
        if (v != sent) {
            EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey(k)), sent) << k;
        }
    }
}

}  // namespace

namespace {

// A reply without its remote configuration is no login reply: the game would run on a server time
// of 0 with an empty player id. It is refused like text that is not JSON (the loading sequence then
// offers a new login); an error reply keeps its message.
TEST_F(SaveTest, LoginRepliesWithoutARemoteConfigurationAreRefused) {
    struct Case {
        const char* reply;
        bool accepted;
        const char* errorMessage;
    } cases[] = {
        {R"({})", false, ""},
        {R"({"error":null})", false, ""},
        {R"({"_data":{"_id":"p1"},"error":null})", false, ""},
        {R"({"cloudConfig":5,"_data":{},"error":null})", false, ""},
        {R"({"cloudConfig":{"serverTime":"soon"},"_data":{},"error":null})", false, ""},
        {R"({"cloudConfig":null,"error":{"mErrorCode":10002,"mErrorMsg":""}})", false, ""},
        {R"({"error":{"mErrorCode":10002,"mErrorMsg":"服务器错误"},"data":null})", true, "服务器错误"},
        {R"({"cloudConfig":{"serverTime":1700000000000},"_data":{},"error":null})", true, ""},
    };
    for (const auto& c : cases) {
        std::unique_ptr<PlayerData> reply;
        std::string why;
        try {
            reply = PlayerData::FromReply(c.reply);
        } catch (const std::exception& e) {
            why = e.what();
        }
        EXPECT_EQ(reply != nullptr, c.accepted) << c.reply << " " << why;
        if (!c.accepted) {
            EXPECT_NE(why.find("cloudConfig"), std::string::npos) << c.reply;
        } else if (*c.errorMessage) {
            ASSERT_TRUE(reply->error) << c.reply;
            EXPECT_EQ(reply->error->mErrorMsg, c.errorMessage);
        }
    }
}

}  // namespace

namespace {

// Flips one bit inside a stored value so it fails its authentication tag, as a damaged device
// store would leave it. Returns the stored bytes as they now are.
std::string Damage(const std::string& deviceKey) {
    std::string sk = Tolmek_Main::ProtectedPrefs::StoredKey(deviceKey);
    std::string sealed = engine::PlayerPrefs::GetString(sk);
    sealed[sealed.size() / 2] = static_cast<char>(sealed[sealed.size() / 2] ^ 0x04);
    engine::PlayerPrefs::SetString(sk, sealed);
    return sealed;
}

std::string DeviceDocAt(int64_t ownTime) {
    CloudPlayerData d;
    d._id = "p1";
    d.openId = "o-p1";
    d.userName = "device";
    d.sensitiveData->sceneLevel = 7;
    d.sensitiveData->guideStep = "8";
    d.sensitiveData->newOfflineTime = ownTime;
    d.sensitiveDataStr = d.sensitiveData->ToJson();
    return d.ToJson();
}

bool LoggedAtError(kitchen_test::LogCapture& log, const std::string& part) {
    for (const auto& l : log.lines)
        if (l.type == engine::LogType::Error && l.text.find(part) != std::string::npos) return true;
    return false;
}

// Unreadable or missing device values: each row is the fault, which copy the player keeps, what is
// kept aside, and what is logged.
TEST_F(SaveTest, UnreadableDeviceValuesAreKeptAsideAndNamedWhicheverCopyWins) {
    enum class Fault { TimeDamaged, TimeMissing, TimeNotANumber, DataDamaged };
    struct Case {
        const char* what;
        Fault fault;
        int64_t deviceTime;    // stored "offlineTime" (before the fault)
        int64_t docOwnTime;    // newOfflineTime inside the device's "_data"
        int64_t serverTime;    // newOfflineTime of the server copy
        const char* keeps;     // userName of the adopted copy
        const char* sideKey;   // member kept aside, or empty
        const char* logged;    // part of a line logged (error level unless marked "warn:")
    } cases[] = {
        {"damaged time, device copy newer by its own time", Fault::TimeDamaged, 900, 900, 500, "device",
         "offlineTime", "unreadable offlineTime (the stored value fails its authentication tag)"},
        {"damaged time, server copy newer", Fault::TimeDamaged, 900, 400, 500, "server", "offlineTime",
         "unreadable offlineTime (the stored value fails its authentication tag)"},
        {"missing time, device copy newer by its own time", Fault::TimeMissing, 900, 900, 500, "device", "",
         "warn:the device time is missing; the device save's own time is 900"},
        {"a time that is no number", Fault::TimeNotANumber, 900, 900, 500, "device", "offlineTime",
         "unreadable offlineTime (the stored time \"12x\" is not a whole number)"},
        {"damaged save, device time newer", Fault::DataDamaged, 900, 900, 500, "server", "_data",
         "the device save is newer but unreadable (the stored value fails its authentication tag)"},
        {"damaged save, server copy newer", Fault::DataDamaged, 400, 400, 500, "server", "_data",
         "unreadable _data (the stored value fails its authentication tag)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        Prepare({"p1", c.deviceTime, DeviceDocAt(c.docOwnTime), Reply("p1", c.serverTime, true)});
        std::string kept;
        switch (c.fault) {
            case Fault::TimeDamaged: kept = Damage("p1offlineTime"); break;
            case Fault::TimeMissing: Tolmek_Main::LocalStorage::DeleteKey("p1offlineTime"); break;
            case Fault::TimeNotANumber:
                Tolmek_Main::LocalStorage::Set("p1offlineTime", std::string("12x"));
                kept = "12x";
                break;
            case Fault::DataDamaged: kept = Damage("p1_data"); break;
        }
        PlayerData::ResetForTests();  // a new process: nothing cached
        PlayerData::cachedPlayerData = PlayerData::FromReply(Reply("p1", c.serverTime, true));
        log->lines.clear();
        PlayerData::instance().Init();
        EXPECT_EQ(PlayerData::data().userName, c.keeps);
        if (*c.sideKey) {
            EXPECT_EQ(PlayerData::GetString(PlayerData::SideKey(c.sideKey)), kept);
        } else {
            EXPECT_FALSE(PlayerData::HasKey(PlayerData::SideKey("offlineTime")));
        }
        std::string line = c.logged;
        if (line.rfind("warn:", 0) == 0) {
            EXPECT_TRUE(log->Contains(line.substr(5)));
        } else {
            EXPECT_TRUE(LoggedAtError(*log, line)) << line;
        }
        EXPECT_FALSE(log->Contains("unreadable (empty)"));
        // The adopted copy is written back whole, and the device time is a number again.
        Run(1.2);
        EXPECT_EQ(CloudPlayerData::Parse(DeviceText())->userName, c.keeps);
    }
}

// A stored player id that cannot be read goes out as an empty id (the server then makes a new
// player), but never silently: its bytes are kept and the replacement is logged.
TEST_F(SaveTest, AnUnreadablePlayerIdIsKeptAsideAndItsReplacementLogged) {
    PlayerData::SetUnicode("p-old");
    PlayerData::SetString("_data", DeviceDocAt(900));
    std::string stored = Damage("_unicode");
    PlayerData::ResetForTests();
    log->lines.clear();

    EXPECT_EQ(PlayerData::Unicode().value_or("?"), "");
    std::string common = Tolmek_Main::GameConfig::Common();
    EXPECT_EQ(common.rfind("_id=&", 0), 0u) << common;
    EXPECT_EQ(Tolmek_Main::LocalStorage::GetString(Tolmek_Main::Utils::unreadableUnicode), stored);
    EXPECT_TRUE(LoggedAtError(*log, "the stored player id cannot be read (the stored value fails its authentication tag)"));

    PlayerData::instance().SetID("p-new");
    EXPECT_TRUE(LoggedAtError(*log, "the unreadable player id is replaced by \"p-new\""));
    EXPECT_EQ(PlayerData::Unicode(), "p-new");
    EXPECT_EQ(Tolmek_Main::LocalStorage::GetString("_unicode"), "p-new");
    // The old bytes stay, and so does every key under the old id.
    EXPECT_EQ(Tolmek_Main::LocalStorage::GetString(Tolmek_Main::Utils::unreadableUnicode), stored);
    EXPECT_TRUE(Tolmek_Main::LocalStorage::HasKey("p-old_data"));
}

TEST_F(SaveTest, TheOpenIdIsStoredButNeverWrittenToTheLog) {
    log->lines.clear();
    PlayerData::instance().SetOpenID("oQx-secret-open-id");
    EXPECT_EQ(PlayerData::instance().data().openId, "oQx-secret-open-id");
    EXPECT_EQ(Tolmek_Main::LocalStorage::GetString("openId"), "oQx-secret-open-id");
    bool announced = false;
    for (const auto& l : log->lines) {
        EXPECT_EQ(l.text.find("oQx-secret-open-id"), std::string::npos) << l.text;
        announced = announced || l.text.find("OpenID数据：(已设置)") != std::string::npos;
    }
    EXPECT_TRUE(announced);
}

}  // namespace
