// The start-up chain: sign-in wait, login request with retries, the stored reply and the hand-over.
#include "shell/start_up.h"

#include <atomic>
#include <fstream>

#include "engine/analytics/analytics.h"
#include "engine/ui/event_system.h"
#include "server/local_server.h"
#include "shell/login_rsp.h"
#include "shell/shell_bootstrap.h"
#include "shell_test_support.h"

using namespace Tolmek_Main;
using NorraModules::AuthManager;
using Answer = shell_test::RecordingServer::Answer;

namespace {

// Counts the game roots built from the registered template. It sits at namespace scope so that
// lambdas without captures can use it, and the tests that check it per case set it back to 0, so
// that 1 means one hand-over in that case.
int g_gameRoots = 0;

// A platform sign-in that answers only when the test says so.
class ManualSignIn : public NorraModules::ISignInService {
public:
    std::string Type() const override { return "Manual"; }
    // Keeps the success callback and drops the failure one, so a login stays in LoggingIn until a
    // test calls pending.
    void SignIn(std::function<void(const std::string&)> success, std::function<void(int, const std::string&)>) override {
        pending = std::move(success);
    }
    std::function<void(const std::string&)> pending;
};

class ManualVerify : public NorraModules::IVerifyService {
public:
    std::string Type() const override { return "Manual"; }
    std::vector<std::string> SupportType() const override { return {"Manual"}; }
    // Hands the token back as the verified id, so the string a test passes to pending is the open
    // id it then expects in the request.
    void ValidateToken(const std::string& token, const std::string&, std::function<void(const std::string&)> success,
                       std::function<void(int, const std::string&)>) override {
        success(token);
    }
    void IsValid(const std::string&, std::function<void(bool)> cb) override { cb(true); }
};

class StartUpTest : public shell_test::ShellTest {
protected:
    void SetUp() override {
        shell_test::ShellTest::SetUp();
        g_gameRoots = 0;
        // The hand-over builds one empty object here and is counted. The registration is made once
        // per test and still serves after a test has rebuilt its Runtime.
        engine::Templates::Register(StartUp::kGameRoot, [](engine::Transform* parent) {
            ++g_gameRoots;
            return engine::GameObject::Create("GameRoot", parent);
        });
    }

    StartUp* MakeStartUp() {
        auto* root = engine::GameObject::Create("LoadingRoot");
        auto* s = root->AddComponent<StartUp>();
        // The root is assigned after AddComponent, so whatever StartUp does while it is being
        // added runs before this field is set.
        s->startUpRoot = root;
        return s;
    }

    // True while a login request is out. PumpUntil then steps zero-length frames, which keeps
    // network delay out of the measured times. Instance is checked first because it is null before
    // a StartUp exists and after Unload.
    static bool Busy() { return StartUp::Instance && StartUp::Instance->isRequesting(); }

    // Runs frames for `seconds` of unscaled time (transfers take none) and notes the unscaled time
    // at which the request count first reached each value.
    template <typename Count>
    void RunNoting(double seconds, Count count, std::vector<double>& times, float dt = 0.02f) {
        double end = rt->unscaledTime() + seconds;
        // Starts from the times already in the vector, so a second call with the same vector
        // continues the numbering instead of noting old requests again.
        size_t seen = times.size();
        shell_test::PumpUntil(
            *rt,
            [&] {
                // A loop, not an if: when the count rises by two between two checks, both entries
                // get the same time and times.size() still equals the count.
                while (static_cast<size_t>(count()) > seen) {
                    times.push_back(rt->unscaledTime());
                    ++seen;
                }
                return rt->unscaledTime() >= end;
            },
            Busy, dt);
    }

    // Optional so that a test can destroy the Runtime and build a new one per case. It already
    // exists when SetUp runs.
    std::optional<engine::Runtime> rt{std::in_place};
};

TEST_F(StartUpTest, SignInWaitAndTheOpenIdSent) {
    enum class Sign { None, Stored, Prefilled, Never, AfterThree };
    struct Case {
        const char* name;
        Sign sign;
        double sentAt;  // unscaled seconds
        const char* openId;
    } cases[] = {
        {"no sign-in and no stored user", Sign::None, 0, ""},
        {"a stored user", Sign::Stored, 0, "stored-7"},
        {"open id already filled", Sign::Prefilled, 0, "pre-1"},
        {"a sign-in that never ends waits 10 s", Sign::Never, 10, ""},
        {"a sign-in that ends after 3 s", Sign::AfterThree, 3, "wx-3"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // StartUp and AuthManager keep their state in statics, and the device store outlives a
        // Runtime. Without these resets the stored user of the second case, for example, would
        // still be there for the cases after it.
        StartUp::ResetForTests();
        AuthManager::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        g_gameRoots = 0;
        rt.reset();
        engine::Runtime& local = rt.emplace();
        shell_test::RecordingServer server;
        server.Script({{200, "{}"}});
        ShellSettings::Current().functionHost = server.BaseUrl();

        auto manual = std::make_shared<ManualSignIn>();
        if (c.sign == Sign::Stored) engine::PlayerPrefs::SetString("auth.user.id", "stored-7");
        if (c.sign == Sign::Prefilled) BridgeData::loginRsp.open_id = "pre-1";
        // Prefilled also leaves a login in progress. That makes its case meaningful: an open id
        // that is already filled must send the request at 0 s although the state is LoggingIn.
        if (c.sign == Sign::Never || c.sign == Sign::AfterThree || c.sign == Sign::Prefilled) {
            NorraModules::ISignInService::Register(manual);
            NorraModules::IVerifyService::Register(std::make_shared<ManualVerify>());
            AuthManager::Inst()->Login([](const std::string&) {});
            ASSERT_EQ(AuthManager::Inst()->state, AuthManager::State::LoggingIn);
        }
        // Scaled time runs at half speed: the sign-in wait is on the unscaled clock.
        local.SetTimeScale(0.5f);
        auto* root = engine::GameObject::Create("LoadingRoot");
        root->AddComponent<StartUp>()->startUpRoot = root;

        std::vector<double> times;
        // 14 s covers the 10 s wait and the late answer at 12 s, with time left for a wrong second
        // request to show. A wait counted in scaled time would take 20 s at half speed, so no
        // request would arrive before the end and the count check would fail.
        double end = local.unscaledTime() + 14;
        ASSERT_TRUE(shell_test::PumpUntil(
            local,
            [&] {
                // The small slack absorbs rounding: the clock is a sum of 0.02 s frames and may
                // land just under 3.
                if (c.sign == Sign::AfterThree && manual->pending && local.unscaledTime() >= 3 - 1e-6) {
                    auto cb = std::move(manual->pending);
                    // A moved-from std::function is not guaranteed to be empty. Clearing it makes
                    // the test of pending false on later frames, so the answer is given once.
                    manual->pending = nullptr;
                    cb("wx-3");
                }
                // At 12 s the request has already gone out with an empty id. The checks below want
                // still one request and an open_id that is still empty, not "late-9".
                if (c.sign == Sign::Never && manual->pending && local.unscaledTime() >= 12) {
                    // Finishing late does not restart the chain.
                    auto cb = std::move(manual->pending);
                    manual->pending = nullptr;
                    cb("late-9");
                }
                while (server.Count() > times.size()) times.push_back(local.unscaledTime());
                return local.unscaledTime() >= end;
            },
            Busy));
        ASSERT_EQ(times.size(), 1u);
        // The arrival is noted at a frame check, so it can be a 0.02 s frame late; 0.03 allows
        // that and some rounding.
        EXPECT_NEAR(times[0], c.sentAt, 0.03);
        auto req = server.Requests()[0];
        EXPECT_EQ(req.method, "PUT");
        EXPECT_EQ(req.path, "/Pimsel_Ondral");
        EXPECT_EQ(req.contentType, "application/x-www-form-urlencoded");
        // The whole form body is compared, so field order counts, and empty values keep their key,
        // as in "_id=&openId=&release=1". The version is the one set by the base SetUp.
        EXPECT_EQ(req.body, std::string("_id=&openId=") + c.openId + "&release=1&platform=android&version=3.8.0&type=Login");
        EXPECT_EQ(g_gameRoots, 1);
        EXPECT_EQ(BridgeData::loginRsp.open_id, c.openId);
    }
}

TEST_F(StartUpTest, FailuresRetryEveryHalfSecondAndTheThirdAttemptHandsOverOnce) {
    // Declared before the server, whose log callback holds a reference to it, so it is destroyed
    // after the server.
    std::atomic<int> logins{0};
    kitchen_server::ServerOptions options;
    options.dataDir = dir + "/server";
    options.log = [&](std::string_view line) {
        if (line.find(" Login ") != std::string_view::npos) ++logins;
    };
    kitchen_server::LocalServer server(options);
    ASSERT_TRUE(server.Start());
    kitchen_server::FaultRule rule;
    rule.kind = "Login";
    // The rule uses itself up: logins one and two get a 503, the third gets the server's real
    // reply.
    rule.count = 2;
    rule.fault.type = kitchen_server::FaultType::HttpStatus;
    rule.fault.status = 503;
    server.Faults().Add(rule);
    ShellSettings::Current().functionHost = server.BaseUrl();

    MakeStartUp();
    std::vector<double> times;
    // The three attempts are due at about 0, 0.5 and 1 s. The rest of the 5 s would reveal a
    // fourth login or a second hand-over.
    RunNoting(5, [&] { return logins.load(); }, times);
    ASSERT_EQ(times.size(), 3u);
    // One 0.02 s frame of tolerance plus rounding, since both the wait and the noting happen on
    // frame boundaries.
    EXPECT_NEAR(times[1] - times[0], 0.5, 0.021);
    EXPECT_NEAR(times[2] - times[1], 0.5, 0.021);
    EXPECT_EQ(g_gameRoots, 1);
    auto errors = Logged(engine::LogType::Error);
    // One error per failed attempt, and none for the third, which succeeded.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("503"), std::string::npos);
    // The reply of the third attempt is kept, with its arrival time.
    auto reply = nlohmann::json::parse(StartUp::CloudResponse, nullptr, false);
    // With exceptions switched off, a body that does not parse gives a discarded value, which is
    // not an object, so bad text fails here instead of throwing.
    ASSERT_TRUE(reply.is_object());
    EXPECT_TRUE(reply.contains("cloudConfig"));
    EXPECT_NEAR(StartUp::startTime, times[2], 0.021);
}

TEST_F(StartUpTest, TheReplyIsStoredExactlyAsReceived) {
    // All four come with status 200. An error member, text that is not JSON and an empty body must
    // each hand over and not count as a failed attempt.
    const std::string bodies[] = {
        R"({"cloudConfig":null,"_data":null,"error":{"mErrorCode":10004,"mErrorMsg":"封号"}})",
        "<<not json>>",
        "",
        R"({"no":"error member"})",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body);
        StartUp::ResetForTests();
        g_gameRoots = 0;
        rt.reset();
        engine::Runtime& local = rt.emplace();
        shell_test::RecordingServer server;
        server.Script({{200, body}});
        ShellSettings::Current().functionHost = server.BaseUrl();
        auto* root = engine::GameObject::Create("LoadingRoot");
        root->AddComponent<StartUp>()->startUpRoot = root;
        ASSERT_TRUE(shell_test::PumpUntil(local, [] { return g_gameRoots > 0; }, Busy));
        // 100 frames of 0.02 s are 2 s, room for several half-second retries. The request count
        // must still be 1 afterwards.
        local.RunFrames(100, 0.02f);
        EXPECT_EQ(StartUp::CloudResponse, body);
        EXPECT_EQ(g_gameRoots, 1);
        EXPECT_EQ(server.Count(), 1u);
    }
}

TEST_F(StartUpTest, KeepsRetryingWhileTheServerIsDownAndStallsEndAsFailures) {
    // Nothing listens here at first. The server started below takes the same port, so the running
    // retries reach it without a new address.
    uint16_t port = shell_test::FreePort();
    ShellSettings::Current().functionHost = "http://127.0.0.1:" + std::to_string(port);
    MakeStartUp();
    std::vector<double> none;
    RunNoting(3.01, [] { return 0; }, none);
    EXPECT_EQ(g_gameRoots, 0);
    size_t failures = Logged(engine::LogType::Error).size();
    // A wait ends on a frame, so the gap can exceed 0.5 s. At 0.52 s, six attempts start within
    // 3.01 s: 0, 0.52 and so on up to 2.60.
    EXPECT_GE(failures, 5u);
    EXPECT_LE(failures, 6u);

    // The server comes up, but stalls its first login past the transfer time-out.
    engine::WebSettings::stallTimeoutSeconds = 1;
    kitchen_server::ServerOptions options;
    options.dataDir = dir + "/server";
    options.port = port;
    kitchen_server::LocalServer server(options);
    ASSERT_TRUE(server.Start());
    kitchen_server::FaultRule rule;
    rule.kind = "Login";
    rule.fault.type = kitchen_server::FaultType::Stall;
    // 3 s of silence against a time-out of 1 s: the transfer must end as a failure, and a later
    // retry brings the reply.
    rule.fault.stallMs = 3000;
    server.Faults().Add(rule);
    ASSERT_TRUE(shell_test::PumpUntil(*rt, [] { return g_gameRoots > 0; }, Busy));
    // The time-out is a static setting shared by the whole process, so it is put back before other
    // tests run.
    engine::WebSettings::stallTimeoutSeconds = 30;
    EXPECT_EQ(g_gameRoots, 1);
    EXPECT_GT(Logged(engine::LogType::Error).size(), failures);
    EXPECT_FALSE(StartUp::CloudResponse.empty());
}

TEST_F(StartUpTest, SettingsAnalyticsAndUnload) {
    ShellSettings::Current().analyticsAppKey = "app-key-from-settings";
    ShellSettings::Current().analyticsServerUrl = "https://collect.example";
    ShellSettings::Current().functionHost = "http://127.0.0.1:" + std::to_string(shell_test::FreePort());
    // These three start at values other than the expected ones, so the checks below prove that
    // StartUp wrote them.
    engine::Application::targetFrameRate = -1;
    engine::Application::sleepTimeout = 0;
    engine::Application::multiTouchEnabled = true;
    // Ten frames of 0.1 s put the clock at 1.0, the start time expected below.
    rt->RunFrames(10, 0.1f);
    StartUp* s = MakeStartUp();
    // No frame has run since MakeStartUp, so the checks from here to the first RunNoting cover
    // what happens while the component is being added.
    EXPECT_EQ(StartUp::Instance, s);
    EXPECT_NEAR(BridgeData::startTime, 1.0, 1e-4);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(engine::Application::sleepTimeout, -1);
    EXPECT_FALSE(engine::Application::multiTouchEnabled);
    EXPECT_TRUE(engine::Analytics::initialized());
    EXPECT_EQ(engine::Analytics::appKey(), "app-key-from-settings");
    EXPECT_EQ(engine::Analytics::serverUrl(), "https://collect.example");
    EXPECT_EQ(engine::Analytics::autoTrackTypes(), 0u);
    std::vector<double> unused;
    // 0.45 s stays inside the 0.5 s wait before automatic tracking; the further 0.1 s below passes
    // it.
    RunNoting(0.45, [] { return 0; }, unused);
    EXPECT_EQ(engine::Analytics::autoTrackTypes(), 0u);
    std::vector<double> none;
    RunNoting(0.1, [] { return 0; }, none);
    EXPECT_EQ(engine::Analytics::autoTrackTypes(),
              engine::Analytics::AppStart | engine::Analytics::AppEnd | engine::Analytics::AppInstall);

    // A Ref turns false when its object is destroyed, so it can be tested after the unload where a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> root = s->startUpRoot;
    StartUp::Unload();
    rt->Step(0.02f);
    EXPECT_FALSE(root);
    EXPECT_EQ(StartUp::Instance, nullptr);
}

// A returning player's start reaches the main screen (and the shell's unload) within a tenth of a
// second: the app start is still reported at every start and the install once per device.
TEST_F(StartUpTest, AQuickStartReportsTheStartEveryTimeAndTheInstallOnce) {
    ShellSettings::Current().functionHost = "http://127.0.0.1:" + std::to_string(shell_test::FreePort());
    auto names = [] {
        std::vector<std::string> out;
        for (auto& e : engine::Analytics::Events()) out.push_back(e.name);
        return out;
    };
    const std::vector<std::string> firstRun{"ta_app_install", "ta_app_start"};
    const std::vector<std::string> laterRun{"ta_app_start"};
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        StartUp::ResetForTests();
        engine::Analytics::ResetForTests();  // a new process; the device store stays
        rt.reset();
        rt.emplace();
        MakeStartUp();
        // Five frames are 0.1 s, so Unload arrives before the delayed switch and has to turn
        // tracking on itself.
        rt->RunFrames(5, 0.02f);
        EXPECT_EQ(engine::Analytics::autoTrackTypes(), 0u) << "still inside the 0.5 s wait";
        StartUp::Unload();
        EXPECT_EQ(engine::Analytics::autoTrackTypes(),
                  engine::Analytics::AppStart | engine::Analytics::AppEnd | engine::Analytics::AppInstall);
        rt->RunFrames(40, 0.02f);  // past the wait: nothing is reported twice
        // The order matters too: on the first run the install comes before the start. Later runs
        // find the device store kept from the first and report the start alone.
        EXPECT_EQ(names(), start == 0 ? firstRun : laterRun);
    }
    // A slow start switches tracking on once, by the routine, and the unload adds nothing.
    engine::Analytics::ResetForTests();
    rt.reset();
    rt.emplace();
    MakeStartUp();
    // 30 frames are 0.6 s, past the 0.5 s wait, so tracking is already on when Unload is called.
    rt->RunFrames(30, 0.02f);
    StartUp::Unload();
    rt->Step(0.02f);
    EXPECT_EQ(names(), laterRun);
}

TEST_F(StartUpTest, BootstrapReadsTheSettingsAndBuildsTheStartUpScene) {
    std::string file = dir + "/shell_settings.json";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Start reads it.
    std::ofstream(file) << R"({"functionHost":"http://configured:1","appVersion":"3.8.1","textCipherKey":"Kitchen#Key-2024",
                             "analyticsAppKey":"k","analyticsServerUrl":"u"})";
    // The serverUrl given here wins over functionHost in the file. Its trailing slash must not
    // lead to a double one before the path, which the "//Pimsel" check covers.
    StartUp* s = ShellBootstrap::Start({.serverUrl = "http://127.0.0.1:" + std::to_string(shell_test::FreePort()) + "/",
                                        .settingsFile = file});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name, "LoadingRoot");
    EXPECT_EQ(s->startUpRoot.get(), s->gameObject());
    EXPECT_EQ(rt->activeScene()->name(), "StartUp");
    // The file's version replaces the 3.8.0 set by the base SetUp.
    EXPECT_EQ(engine::Application::version, "3.8.1");
    EXPECT_EQ(GameConfig::serverUrl().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(GameConfig::serverUrl().find("//Pimsel"), std::string::npos);
    EXPECT_EQ(engine::LayerMask::NameToLayer("SceneDecorationUI"), 13);
    EXPECT_EQ(engine::SortingLayer::NameToID("SceneTips"), 4);
    // The event system is there from the first frame and outlives the shell and the scene switch.
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // Being in the persistent scene is what lets the event system survive the single-mode load
    // below.
    EXPECT_EQ(events->gameObject()->scene(), rt->persistentScene());
    engine::Ref<engine::GameObject> eventsObject(events->gameObject());
    engine::SceneManager::Register("AfterTheShell", [](engine::Scene&) {});
    auto op = engine::SceneManager::LoadSceneAsync("AfterTheShell");  // single mode: replaces the scenes
    StartUp::Unload();
    rt->RunFrames(3, 0.02f);
    ASSERT_TRUE(op->succeeded());
    EXPECT_EQ(rt->activeScene()->name(), "AfterTheShell");
    EXPECT_TRUE(eventsObject);
    EXPECT_EQ(engine::EventSystem::current(), events);

    EXPECT_EQ(ShellBootstrap::Start({.serverUrl = "", .settingsFile = dir + "/missing.json"}), nullptr);
    // Valid JSON with a number where a string belongs is refused like the absent file: Start
    // returns null and logs an error.
    std::ofstream(file) << R"({"textCipherKey": 5})";
    EXPECT_EQ(ShellBootstrap::Start({.serverUrl = "", .settingsFile = file}), nullptr);
    EXPECT_GE(Logged(engine::LogType::Error).size(), 2u);

    // A build without the device store's key stops here, before anything is stored.
    Tolmek_Main::ShellSettings::Current().deviceStoreKey.clear();
    // The file used for the successful start names no deviceStoreKey either; there the value from
    // the base SetUp was still in place.
    std::ofstream(file) << R"({"textCipherKey":"Kitchen#Key-2024"})";
    EXPECT_EQ(ShellBootstrap::Start({.serverUrl = "", .settingsFile = file}), nullptr);
    EXPECT_NE(Logged(engine::LogType::Error).back().find("no \"deviceStoreKey\""), std::string::npos);
}

}  // namespace
