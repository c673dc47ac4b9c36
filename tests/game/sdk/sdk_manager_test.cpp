// The platform facade: rewarded videos (their refusals, cooldowns, the paused game and every way a
// video ends), the placements' cooldown rule, the analytics wrapper's user properties, and the
// WeChat sign-in with the cloud-save choice.
#include "game/sdk/sdk_manager.h"

#include <gtest/gtest.h>
#include "support/test_base.h"
#include "support/scripted_ad_helper.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "adapters/adapter_settings.h"
#include "engine/analytics/analytics.h"
#include "engine/platform/device.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "framework/tools/delay_game.h"
#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "game/data/sensitive_data.h"
#include "game/sdk/ta_manager.h"
#include "shell/net_work_manager.h"
#include "tests/game/data/save_test_support.h"

namespace Tolmek_HotFix {
namespace {

using NorraModules::AdType;

using FakeAdHelper = kitchen_test::ScriptedAdHelper;

// Runs the facade on the real configs and a new save, with the ad platform, the wall clock and the
// toasts replaced. A test starts a video through Sdk() and then plays the platform's part by
// calling Handler(). Two clocks matter: Run moves the runtime's, while wallMs stands still until a
// test changes it.
class SdkTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        runtime->CreateScene("Test");
        ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
        bool loaded = false;
        ConfigManager::LoadAllConfigs([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        Configs::Init();
        CloudPlayerData fresh;
        PlayerData::SetNewLocalData(fresh);
        engine::Analytics::Init("sdk-test", "");
        engine::Analytics::SetEventFile(dir + "/analytics.jsonl");
        PlayerData::showToast = [this](const std::string& t) { toasts.push_back(t); };
        SDKManager::nowMs = [this] { return wallMs; };
        auto helper = std::make_unique<FakeAdHelper>();
        ads = helper.get();
        NorraModules::IAdHelper::Register(std::move(helper));
        // InitSdk comes last so that it meets the scripted helper, the fake clock and the event
        // file already in place.
        SDKManager::instance()->InitSdk();
    }
    void TearDown() override {
        engine::Resets::ResetAll();  // the routines stop while the runtime still runs
        save_test::SaveTest::TearDown();
    }
    SDKManager& Sdk() { return *SDKManager::instance(); }
    NorraModules::IAdEventHandler& Handler() { return *NorraModules::AdManager::Inst()->GetEventHandler(); }
    float TimeScale() const { return runtime->timeScale(); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (auto& e : engine::Analytics::Events()) out.push_back(e.name);
        return out;
    }
    // Searches from the newest event back, so a repeated name gives the latest report, and nullptr
    // means there is none. The result points into the analytics' own list, so read it before
    // anything more is reported.
    const engine::Analytics::Event* Last(const std::string& name) const {
        const auto& all = engine::Analytics::Events();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Watches a video and answers where `close` ended up.
    struct Watch {
        std::vector<bool> closes;
    };
    // Writes the deadline directly, in unscaled runtime seconds and under the placement's name,
    // which is the form IsVideoCooldown reads. Zero puts the deadline at this very moment.
    void CoolDown(eVideoType type, double seconds) {
        Sdk().adCooldownList[std::string(ToString(type))] = runtime->unscaledTime() + seconds;
    }

    FakeAdHelper* ads = nullptr;
    // Milliseconds returned by SDKManager::nowMs. The start gap and ad_duration come from this
    // clock, the cooldowns from the runtime's unscaled one.
    int64_t wallMs = 1'800'000'000'000;
    std::vector<std::string> toasts;
};

TEST_F(SdkTest, InitSdkSetsTheIdentityUserPropertiesAndEveryEventCarriesThePlayersState) {
    PlayerData::data().openId = "oW1";
    PlayerData::data().sensitiveData->totalAD = 4;
    TAManager::instance()->DoUserSet();
    const auto& user = engine::Analytics::UserProperties();
    for (const char* key : {"device_id", "channel", "dbID", "openID", "fakeId"}) EXPECT_TRUE(user.contains(key)) << key;
    EXPECT_EQ(user["channel"], "android");
    EXPECT_EQ(user["openID"], "oW1");
    EXPECT_TRUE(log->Contains("InitCallBack"));

    Sdk().Report(eEventName::login);
    const auto* login = Last("login");
    ASSERT_NE(login, nullptr);
    const char* keys[] = {"tmp_money", "tmp_diamond", "tmp_strength", "tmp_recipe", "tmp_scenelevel",
                          "tmp_decorationscore", "tmp_recipescore", "tmp_empscore", "tmp_heart", "tmp_greatHeart",
                          "tmp_book", "tmp_advanceBook", "total_ad", "total_pay"};
    // The exact count catches an extra property as well as a missing one, so a new super property
    // needs its key added to the list above.
    EXPECT_EQ(login->properties.size(), std::size(keys)) << "no properties of its own, only the super properties";
    for (const char* key : keys) EXPECT_TRUE(login->properties.contains(key)) << key;
    EXPECT_EQ(login->properties["total_ad"], 4);

    // While the save is being replaced the event still goes, with no super properties.
    auto doc = std::move(PlayerData::instance()._data);
    Sdk().Report(eEventName::saveup);
    PlayerData::instance()._data = std::move(doc);
    ASSERT_NE(Last("saveup"), nullptr);
    EXPECT_TRUE(Last("saveup")->properties.empty());

    // The same reports, readable as JSON lines.
    std::ifstream in(dir + "/analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back()["type"], "track");
    EXPECT_EQ(lines.back()["event"], "saveup");
    EXPECT_EQ(lines[lines.size() - 2]["event"], "login");
    EXPECT_EQ(lines[lines.size() - 2]["properties"]["total_ad"], 4);
    bool userSet = false;
    for (auto& l : lines) userSet = userSet || (l["type"] == "user_set" && l["properties"].contains("device_id"));
    EXPECT_TRUE(userSet);
}

TEST_F(SdkTest, TheFullUserSetRunsOnlyAfterAPaidDeliveryThenEverySixtySeconds) {
    // Counts the full sets written to the event file so far. tmp_money tells a full set from the
    // identity set of DoUserSet, which is a user_set line too. The file is read from its start on
    // each call, so the counts are totals.
    auto fullSets = [] {
        int n = 0;
        std::ifstream in(engine::Analytics::eventFile());
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["type"] == "user_set" && j["properties"].contains("tmp_money")) ++n;
        }
        return n;
    };
    Run(300);
    EXPECT_EQ(fullSets(), 0) << "no loop before the first delivery";
    EXPECT_FALSE(TAManager::instance()->LoopArmed());
    TAManager::instance()->DoFullUserSet();  // the shop's first delivery
    EXPECT_EQ(fullSets(), 1);
    Run(59.5);
    EXPECT_EQ(fullSets(), 1);
    Run(1);
    EXPECT_EQ(fullSets(), 2);
    // The sets fall 60, 120 and 180 s after the delivery. The run stands at 60.5 s with two
    // counted, and 120 s more reaches 180.5 s, which gives four.
    Run(120);
    EXPECT_EQ(fullSets(), 4);
    // A second delivery restarts the loop: the next set is 60 s after it.
    Run(30);
    TAManager::instance()->DoFullUserSet();
    EXPECT_EQ(fullSets(), 5);
    // The second delivery came at 210.5 s. The old loop would have fired at 240 s, inside these 59
    // s, so an unchanged count shows that it was stopped. The new loop's first set is due at 270.5
    // s.
    Run(59);
    EXPECT_EQ(fullSets(), 5);
    Run(2);
    EXPECT_EQ(fullSets(), 6);
}

TEST_F(SdkTest, WatchVideoRefusesOrGrantsByItsTable) {
    // The rows pin the order of the checks. A cooldown refusal comes first and reports no click.
    // After it the click is reported, then the ad-free right is tried, and last come the ready ad
    // and the gap since the previous start. That is why an ad-free player is granted the reward
    // even with no ad ready.
    struct Case {
        const char* what;
        bool cooling, skipCooldown, adFree, ready, tooSoon;
        std::optional<std::string> toast;
        bool shown;
        std::vector<bool> closes;
        bool clickReported;
    };
    const Case cases[] = {
        {"cooling", true, false, false, true, false, SDKManager::kCoolingDown, false, {}, false},
        {"cooling, asked with it ignored", true, true, false, true, false, std::nullopt, true, {}, true},
        {"ad-free right", false, false, true, true, false, std::nullopt, false, {true}, true},
        {"ad-free beats loading", false, false, true, false, true, std::nullopt, false, {true}, true},
        {"no ad ready", false, false, false, false, false, SDKManager::kLoading, false, {}, true},
        {"2 s after the last start", false, false, false, true, true, SDKManager::kLoading, false, {}, true},
        {"ready", false, false, false, true, false, std::nullopt, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sdk().adCooldownList.clear();
        // A start exactly kMinStartGapMs ago is still too soon, so the limit itself is refused.
        // INT64_MIN stands for no earlier start.
        Sdk().lastTime = c.tooSoon ? wallMs - SDKManager::kMinStartGapMs : INT64_MIN;
        if (c.cooling) CoolDown(eVideoType::AddGold, 10);
        SDKManager::adFreeIsValid = [&c] { return c.adFree; };
        int adFreeUsed = 0;
        SDKManager::useAdFree = [&adFreeUsed] { ++adFreeUsed; };
        ads->ready = c.ready;
        ads->shows = 0;
        toasts.clear();
        size_t events = engine::Analytics::Events().size();
        std::vector<bool> closes;
        Sdk().WatchVideo(eVideoType::AddGold, [&closes](bool ok) { closes.push_back(ok); }, c.skipCooldown);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{*c.toast} : std::vector<std::string>{});
        EXPECT_EQ(ads->shows, c.shown ? 1 : 0);
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(adFreeUsed, c.adFree && !c.cooling ? 1 : 0);
        bool clicked = engine::Analytics::Events().size() > events &&
                       engine::Analytics::Events().back().name == "ad_buttonclick" &&
                       engine::Analytics::Events().back().properties["ad_name"] == "AddGold";
        EXPECT_EQ(clicked, c.clickReported);
        EXPECT_EQ(TimeScale(), c.shown ? 0.0f : 1.0f) << "the game pauses under a video only";
        if (!c.shown) {
            EXPECT_FALSE(Sdk().IsVideoCooldown(eVideoType::AddGold) && !c.cooling) << "no cooldown started";
        }
        // Ending the video restores the time scale for the next row. The cooldown this close
        // starts is wiped by the clear at the top of the loop.
        if (c.shown) Handler().OnAdClose(AdType::Reward, true);
        EXPECT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(SdkTest, EveryEndingOfAVideoUnpausesStartsTheCooldownAndIsReported) {
    int bgm = 0;
    SDKManager::playBgm = [&bgm] { ++bgm; };
    // Closed early after a click: the cooldown starts anyway, the ad is counted.
    std::vector<bool> closes;
    Sdk().WatchVideo(eVideoType::AddStrength, [&closes](bool ok) { closes.push_back(ok); });
    ASSERT_EQ(ads->shows, 1);
    EXPECT_EQ(TimeScale(), 0.0f);
    Handler().OnAdShow(AdType::Reward);
    EXPECT_EQ(Last("ad_show")->properties["ad_name"], "AddStrength");
    Handler().OnAdClick(AdType::Reward);
    // ad_duration is taken from the wall clock: 7'500 ms give the 7.5 checked below, although the
    // runtime moves by just 1 s.
    wallMs += 7'500;
    Run(1);  // the game clock stands still; the unscaled one does not
    Handler().OnAdClose(AdType::Reward, false);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(closes, std::vector<bool>{false});
    const auto* done = Last("ad_complete");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->properties["ad_name"], "AddStrength");
    EXPECT_EQ(done->properties["is_click"], true);
    EXPECT_EQ(done->properties["view_complete"], false);
    EXPECT_EQ(done->properties["level"], 1);
    EXPECT_DOUBLE_EQ(done->properties["ad_duration"].get<double>(), 7.5);
    // The ad counts towards totalAD although it was not watched to the end, so the count and the
    // reward follow different rules.
    EXPECT_EQ(PlayerData::data().sensitiveData->totalAD.Get(), 1);
    EXPECT_EQ(bgm, 1);
    std::optional<std::string> left;
    EXPECT_TRUE(Sdk().IsVideoCooldown(eVideoType::AddStrength, left));
    EXPECT_EQ(left, "00:30") << "Global G022: 30 s";
    EXPECT_FALSE(Sdk().IsVideoCooldown(eVideoType::AddGold)) << "each placement has its own deadline";
    // The first ending used up the callback, so a late close that claims completion cannot turn
    // the false into a reward.
    Handler().OnAdClose(AdType::Reward, true);
    EXPECT_EQ(closes, std::vector<bool>{false}) << "one answer per video";

    // A failed show answers false and unpauses.
    Sdk().lastTime = INT64_MIN;
    closes.clear();
    Sdk().WatchVideo(eVideoType::Garden, [&closes](bool ok) { closes.push_back(ok); });
    EXPECT_EQ(TimeScale(), 0.0f);
    Handler().OnAdShowFailed(AdType::Reward, "3", "play error");
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Sdk().WatchdogRunning());
}

TEST_F(SdkTest, AVideoWhoseEndIsNeverReportedIsEndedAsFailedAfterTheBound) {
    // The bound is a text setting. It is counted on a clock that runs while the game is paused: at
    // 19.5 s nothing has happened, and at 20.5 s the video has been ended with false.
    NorraModules::AdapterSettings::Current().rewardedEndBoundSeconds = "20";
    std::vector<bool> closes;
    Sdk().WatchVideo(eVideoType::Offline, [&closes](bool ok) { closes.push_back(ok); });
    EXPECT_TRUE(Sdk().WatchdogRunning());
    Run(19.5);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(closes.empty());
    Run(1);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains("no ending reported within 20 s"));
    // An ending that arrives after all changes nothing for the caller.
    Handler().OnAdClose(AdType::Reward, true);
    EXPECT_EQ(closes, std::vector<bool>{false});

    // A video that ends in time stops its watch.
    Sdk().lastTime = INT64_MIN;
    // wallMs has not moved since the first video, so without the reset of lastTime the start gap
    // would refuse this one.
    Sdk().WatchVideo(eVideoType::Bless, [&closes](bool ok) { closes.push_back(ok); });
    Run(5);
    Handler().OnAdClose(AdType::Reward, true);
    EXPECT_FALSE(Sdk().WatchdogRunning());
    // This reaches 35 s after the start, past the 20 s bound, so a watch left running would have
    // had time to fire. The list still holds one answer for each video.
    Run(30);
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(SdkTest, CooldownTextAndItsEnd) {
    std::optional<std::string> left;
    CoolDown(eVideoType::AddDiamond, 125.4);
    EXPECT_TRUE(Sdk().IsVideoCooldown(eVideoType::AddDiamond, left));
    // 125.4 s are two minutes and 5.4 s, and the fraction is cut off.
    EXPECT_EQ(left, "02:05");
    CoolDown(eVideoType::AddDiamond, 0);  // exactly at the deadline
    EXPECT_FALSE(Sdk().IsVideoCooldown(eVideoType::AddDiamond, left));
    EXPECT_FALSE(left.has_value());
    EXPECT_FALSE(Sdk().IsVideoCooldown(eVideoType::AddDiamond));
}

TEST_F(SdkTest, TheSeventeenPlacementsAndWhichOffersWaitForTheCooldown) {
    const std::map<std::string, int> expected = {
        {"AddStrength", 0}, {"AddGold", 1},        {"AddDiamond", 2},      {"Offline", 3},         {"AddScratch", 4},
        {"Activity", 5},    {"Bless", 6},          {"EvaluateTask", 7},    {"FruitSpeedUp", 8},    {"ElfOrder", 9},
        {"Decoration", 10}, {"Garden", 11},        {"Daily_Employee", 12}, {"Daily_Customer", 13}, {"Daily_Heart", 14},
        {"Daily_RecipeShiny", 15}, {"AddHeart", 16}};
    // The numbers are pinned with the names, so a placement put in the middle of the enum fails
    // here. at() throws on a name missing from the map, which fails the test too.
    for (int i = 0; i < kVideoTypeCount; ++i) EXPECT_EQ(expected.at(std::string(ToString(static_cast<eVideoType>(i)))), i);
    // Keyed by screen, not placement, because one placement can follow both rules: AddHeart waits
    // for the cooldown from AddHeartUI and ignores it from EventRewardUI.
    const std::map<std::string, bool> honoured = {
        {"AddStrengthUI", true},  {"ShopMoneyItem", true},    {"ShopWealthPanel", true},   {"OfflineUI", false},
        {"ScratchPopUI", true},   {"ActivitySupplyUI", true}, {"BlessUI", false},          {"RefreshConfirmUI", false},
        {"FruitGrowthingInfoPanel", false}, {"ElfStoneSpeedUpUI", false}, {"ElfOrderConfirmUI", false},
        {"DecorationSupplyUI", true}, {"GardenDicePopUI", true}, {"DailyBlessItem", false}, {"AddHeartUI", true},
        {"EventRewardUI", false}};
    std::set<int> covered;
    for (const VideoOffer& offer : kVideoOffers) {
        std::string name(ToString(offer.type));
        SCOPED_TRACE(name + " from " + std::string(offer.screen));
        covered.insert(static_cast<int>(offer.type));
        EXPECT_EQ(offer.honoursCooldown, honoured.at(std::string(offer.screen)));
        // Every placement cooling down: an honouring offer is refused, an ignoring one plays.
        for (int i = 0; i < kVideoTypeCount; ++i) CoolDown(static_cast<eVideoType>(i), 60);
        Sdk().lastTime = INT64_MIN;
        ads->shows = 0;
        toasts.clear();
        Sdk().WatchVideo(offer.type, [](bool) {}, SkipsCooldown(offer.type, offer.screen));
        EXPECT_EQ(ads->shows, offer.honoursCooldown ? 0 : 1);
        EXPECT_EQ(toasts.size(), offer.honoursCooldown ? 1u : 0u);
        if (ads->shows) {
            Handler().OnAdClose(AdType::Reward, true);
            std::optional<std::string> left;
            // The deadline was 60 s ahead, so 00:30 proves that the close replaced it. Keeping the
            // later of the two would read 01:00.
            EXPECT_TRUE(Sdk().IsVideoCooldown(offer.type, left));
            EXPECT_EQ(left, "00:30") << "its close set a new deadline";
        }
    }
    EXPECT_EQ(covered.size(), static_cast<size_t>(kVideoTypeCount));
    EXPECT_TRUE(SkipsCooldown(eVideoType::AddHeart, "EventRewardUI"));
    EXPECT_FALSE(SkipsCooldown(eVideoType::AddHeart, "AddHeartUI"));
    EXPECT_FALSE(SkipsCooldown(eVideoType::Offline, "SomeOtherScreen")) << "an unknown offer honours it";
}

// ---- sign-in ----

class FakeSignIn : public NorraModules::ISignInService {
public:
    std::string answer;  // empty: the player cancels
    int asked = 0;
    std::string Type() const override { return "Fake"; }
    void SignIn(std::function<void(const std::string&)> success,
                std::function<void(int, const std::string&)> failed) override {
        ++asked;
        if (answer.empty()) failed(-2, "cancel");
        else success(answer);
    }
};

class FakeVerify : public NorraModules::IVerifyService {
public:
    std::string Type() const override { return "Fake"; }
    std::vector<std::string> SupportType() const override { return {"Fake"}; }
    // Hands the token back unchanged, so the text in FakeSignIn::answer ends up as the player's
    // open id: oNew goes in and oNew is adopted.
    void ValidateToken(const std::string& token, const std::string&, std::function<void(const std::string&)> success,
                       std::function<void(int, const std::string&)>) override {
        success(token);
    }
    void IsValid(const std::string&, std::function<void(bool)> cb) override { cb(true); }
};

// An answer that came, saying the sign-in did not happen.
const std::optional<std::optional<std::string>> kNotDone{std::in_place, std::nullopt};

// Adds a sign-in that answers at once, a local server for the cloud-save request and a recorder
// for native calls, so a restart is just a name in a list. The device save gets an _id that
// differs from those in the server's replies.
class SdkLoginTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        signIn = std::make_shared<FakeSignIn>();
        NorraModules::ISignInService::Register(signIn);
        NorraModules::IVerifyService::Register(std::make_shared<FakeVerify>());
        NorraModules::AuthManager::Inst()->SetDefaultSignIn("Fake");
        Tolmek_Main::ShellSettings::Current().functionHost = server.BaseUrl();
        NorraModules::BaseNativeAPI::androidCall = [this](const std::string& m, const std::vector<std::string>&) {
            native.push_back(m);
        };
        PlayerData::data()._id = "local-7";
    }
    // Runs a whole sign-in and gives the answer in two layers: the outer optional is empty if the
    // callback never came, the inner one if it came without an id. kNotDone is the second case, so
    // comparing with it also proves that the caller was answered.
    std::optional<std::optional<std::string>> Login() {
        std::optional<std::optional<std::string>> got;
        // Assigning id fills the outer optional even when id is empty, which also ends the pump
        // below.
        SDKManager::Login([&got](const std::optional<std::string>& id) { got = id; });
        shell_test::PumpUntil(*runtime, [&] { return got.has_value(); },
                              [] { return Tolmek_Main::NetWorkManager::Instance()->pendingCount() > 0; });
        return got;
    }
    std::shared_ptr<FakeSignIn> signIn;
    shell_test::RecordingServer server;
    std::vector<std::string> native;
};

TEST_F(SdkLoginTest, EverySignInThatDoesNotHappenStillAnswers) {
    // Already signed in at start-up.
    Tolmek_Main::BridgeData::loginRsp.open_id = "oKnown";
    EXPECT_EQ(Login(), kNotDone);
    EXPECT_EQ(signIn->asked, 0);
    Tolmek_Main::BridgeData::loginRsp.open_id.clear();

    // Cancelled.
    EXPECT_EQ(Login(), kNotDone);
    EXPECT_EQ(toasts, std::vector<std::string>{"登錄已被取消"});

    // Signed in, but the cloud save cannot be asked for: the device save keeps its identity.
    signIn->answer = "oNew";
    // The HTTP status is 200 and the failure sits in the body, so a good status alone does not
    // mean that the cloud save was reached.
    server.Script({{200, R"({"error":{"mErrorCode":1,"mErrorMsg":"服务器忙"},"data":null})"}});
    EXPECT_EQ(Login(), kNotDone);
    EXPECT_TRUE(log->Contains("the cloud save was not reached"));
    EXPECT_EQ(PlayerData::data().openId.value_or(""), "");
    // Neither place that holds the id has been filled, so a later attempt can start afresh.
    EXPECT_TRUE(Tolmek_Main::BridgeData::loginRsp.open_id.empty());
    EXPECT_EQ(Last("login")->name, "login");
}

TEST_F(SdkLoginTest, TheCloudSaveDecidesWhetherTheIdIsAdoptedOrAsked) {
    struct Case {
        const char* what;
        std::string reply;
        bool asks;
    };
    // What decides is the reply's _id against the signed-in id. An empty data object means no
    // save, and oNew equals the id, so both rows adopt it without asking. p-9 differs, though its
    // openId is oNew, so the player is asked.
    const Case cases[] = {
        {"no save", R"({"error":null,"data":{}})", false},
        {"a save of this player", R"({"error":null,"data":{"_id":"oNew","openId":"oNew"}})", false},
        {"another save", R"({"error":null,"data":{"_id":"p-9","openId":"oNew","userName":"云端"}})", true},
    };
    std::vector<std::string> asked;
    // These keep the asking row's two choices for the steps after the loop. That row must stay
    // last, as a later one would sign in anew and change the state those steps check.
    std::function<void()> confirm, cancel;
    SDKManager::confirmDialog = [&](const std::string& title, const std::string& text, std::function<void()> yes,
                                    std::function<void()> no) {
        asked.push_back(title + "|" + text);
        confirm = yes;
        cancel = no;
    };
    signIn->answer = "oNew";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts signed out. An open_id left from the row before would end Login with
        // kNotDone, and a leftover openId would meet the check below without being adopted.
        NorraModules::AuthManager::Inst()->Logout();
        Tolmek_Main::BridgeData::loginRsp.open_id.clear();
        PlayerData::data().openId.reset();
        toasts.clear();
        asked.clear();
        server.Script({{200, c.reply}, {200, R"({"error":null,"data":{}})"}});
        // Login answers with the id in the asking row too, while the dialog is still open, so an
        // answer does not mean that the id has been adopted.
        EXPECT_EQ(Login(), std::optional<std::optional<std::string>>(std::string("oNew")));
        if (!c.asks) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(Tolmek_Main::BridgeData::loginRsp.open_id, "oNew");
            EXPECT_EQ(PlayerData::data().openId, "oNew");
            EXPECT_EQ(toasts, std::vector<std::string>{"登陆成功"});
        } else {
            EXPECT_EQ(asked, std::vector<std::string>{"云端已有存档啦|检测到已有云端存档，是否覆盖本地存档?"});
            EXPECT_TRUE(Tolmek_Main::BridgeData::loginRsp.open_id.empty()) << "nothing adopted before the answer";
        }
    }
    // Keeping the device save adopts the id.
    cancel();
    EXPECT_EQ(PlayerData::data().openId, "oNew");
    EXPECT_EQ(toasts, std::vector<std::string>{"使用本地存档"});
    EXPECT_TRUE(log->Contains("使用本地存档"));
    // Taking the cloud save replaces the live one and restarts 1 s later.
    toasts.clear();
    confirm();
    EXPECT_EQ(PlayerData::data().userName, "云端");
    EXPECT_EQ(toasts, std::vector<std::string>{"使用云端存档"});
    // Checked at 0.9 s and 1.1 s, either side of the 1 s delay. Entries are counted by name, as
    // other native calls may be in the list.
    Run(0.9);
    EXPECT_EQ(std::count(native.begin(), native.end(), "restart"), 0);
    Run(0.2);
    EXPECT_EQ(std::count(native.begin(), native.end(), "restart"), 1);
}

}  // namespace
}  // namespace Tolmek_HotFix
