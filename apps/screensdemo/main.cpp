// The screen framework on its own: the screen manager with a toast, corner tips and a small screen,
// the page of shared rows and services on the sample tables, or a page of the platform services (sign
// in with the stand-in app, watch a rewarded video, buy through the payment server), or the main screen
// with a reward that flies to its counters, in a window by default or headless with a screenshot.
//   kitchen-screens [--headless] [--screenshot FILE] [--frames N]
//                   [--page notice|services|popup|platform|rewards]
//                   [--content DIR] [--input FILE] [--server URL] [--userdata DIR] [--video-seconds S]
// The platform page starts a payment server in-process on a free loopback port unless --server is given.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backends/headless/headless.h"
#include "engine/backends/sdl/screenshot.h"
#include "engine/backends/sdl/sdl_drawer.h"
#include "engine/backends/sdl/window.h"
#include "engine/assets/addressables.h"
#include "engine/engine.h"
#include "apps/screensdemo/platform_panel.h"
#include "apps/screensdemo/rewards_page.h"
#include "apps/screensdemo/services_page.h"
#include "engine/platform/ad_network.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_script.h"
#include "server/local_server.h"
#include "game/core/core.h"
#include "game/ui/screen_kit.h"
#include "game/data/player_data.h"
#include "game/ui/ui_manager.h"

namespace {

using namespace Tolmek_HotFix;

// A small real screen: a title, a line of text with a link, and a close button.
class NoticeUI : public UIBase {
public:
    engine::Ref<TextExt> title, body;
    engine::Ref<ButtonExt> close;

    void SetData(const std::string& t, const std::string& b) {
        title->text(t);
        body->text(b);
    }

protected:
    void AddListners() override {
        if (auto* b = close.get()) b->AddClickListner([this] { Close(); });
        if (auto* t = body.get()) t->AddHyperlinkClickListner([](const std::string&) { UIManager::ShowMessage("打开商店"); });
    }
};

void RegisterNoticeUI() {
    RegisterScreen<NoticeUI>(
        "NoticeUI",
        [](engine::ui::W& root, NoticeUI& ui) {
            auto panel = root.Panel("Panel", engine::Color::FromBytes(255, 246, 228)).Size(760, 420).Pos(0, -160);
            ui.title = AddText(panel, "Txt_Title", "", 48).Anchor(engine::ui::Top).Pos(0, -30).Size(700, 70)
                           .Align(engine::TextAnchor::MiddleCenter).Get<TextExt>();
            auto body = AddText(panel, "Txt_Body", "", 36).Anchor(engine::ui::Center).Pos(0, 10).Size(680, 120);
            body.Align(engine::TextAnchor::MiddleCenter);
            ui.body = body.Get<TextExt>();
            ui.body->enableClick = true;
            ui.body->raycastTarget = true;
            ui.body->underLineColor = engine::Color::FromBytes(200, 90, 40);
            ui.body->innerTextColor = engine::Color::FromBytes(200, 90, 40);
            ui.close = AddButton(panel, "Btn_Close", "知道了", 36).Anchor(engine::ui::Bottom).Pos(0, 40).Size(260, 90)
                           .Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string shot, input, content = "content";
    long frames = 0;
    std::string page = "notice";
    std::string serverUrl, userdata = "/tmp/kitchen-screens-userdata";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--page" && i + 1 < argc) {
            page = argv[++i];
            if (page != "notice" && page != "services" && page != "popup" && page != "platform" && page != "rewards") {
                std::fprintf(stderr, "--page wants notice, services, popup, platform or rewards\n");
                return 2;
            }
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--screenshot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (a == "--input" && i + 1 < argc) {
            input = argv[++i];
        } else if (a == "--server" && i + 1 < argc) {
            serverUrl = argv[++i];
        } else if (a == "--userdata" && i + 1 < argc) {
            userdata = argv[++i];
        } else if (a == "--video-seconds" && i + 1 < argc) {
            engine::platform::AdNetwork::settings.videoSeconds = std::strtof(argv[++i], nullptr);
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (!end || *end || frames < 0) {
                std::fprintf(stderr, "--frames wants a whole number\n");
                return 2;
            }
        } else {
            std::fprintf(stderr,
                         "usage: kitchen-screens [--headless] [--screenshot FILE] [--frames N] "
                         "[--page notice|services|popup|platform|rewards] [--content DIR] [--input FILE] [--server URL] "
                         "[--userdata DIR] [--video-seconds S]\n");
            return 2;
        }
    }
    engine::InputScript script;
    if (!input.empty()) {
        std::string why;
        if (!engine::InputScript::Load(input, script, why)) {
            std::fprintf(stderr, "kitchen-screens: --input %s: %s\n", input.c_str(), why.c_str());
            return 2;
        }
    }
    // Text is laid out with the font that draws it.
    engine::sdl::ScopedFontMetrics fonts;
    engine::RuntimeOptions opts;
    opts.manualClock = headless || !engine::sdl::HasDisplay();
    engine::Runtime rt(opts);
    // The packed content (its catalogue names the placeholder sounds); nothing is downloaded.
    engine::Addressables::Configure({"", content, "/tmp/kitchen-screens-cache"});
    engine::Addressables::InitializeAsync();
    rt.CreateScene("Screens");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("Core")->AddComponent<Core>();
    Core::GameLoaded = true;
    // No save is loaded here; an empty document past the beginner guide lets the corner tips show.
    PlayerData::instance()._data = std::make_unique<CloudPlayerData>();
    PlayerData::data().sensitiveData->guideStep = "200";

    RegisterUIManagerTemplate();
    RegisterNoticeUI();
    if ((page == "services" || page == "popup") && !screensdemo::PrepareServicesPage(content.c_str())) {
        std::fprintf(stderr, "the sample tables in %s/Configs did not load\n", content.c_str());
        return 1;
    }
    if (page == "rewards" && !screensdemo::PrepareRewardsPage(content.c_str())) {
        std::fprintf(stderr, "the sample tables in %s/Configs did not load\n", content.c_str());
        return 1;
    }
    engine::Templates::Instantiate("UIManager");
    if (page == "rewards") {
        screensdemo::ShowRewardsPage();
    } else if (page == "notice") {
        UIManager::Show<NoticeUI>([](NoticeUI* ui) {
            if (ui) ui->SetData("今日提示", "点击<u=shop>商店</u>购买新菜谱");
        });
        UIManager::ShowLeftTopMessage(eLeftTopMsg::Gold, "+120");
        UIManager::ShowLeftTopMessage(eLeftTopMsg::EnvScore, "环境评分+5");
        UIManager::ShowMessage("金币不足，完成订单可获得金币");
    } else if (page != "platform") {
        screensdemo::ShowServicesPage();
        if (page == "popup") screensdemo::ShowGoldPopup();
    }

    std::unique_ptr<kitchen_server::LocalServer> payments;
    if (page == "platform") {
        engine::PlayerPrefs::Open(userdata);
        engine::Application::streamingAssetsPath = content;  // the adapters' settings are read from there
        if (serverUrl.empty()) {
            kitchen_server::ServerOptions so;
            so.dataDir = userdata + "/server";
            so.productTables = content + "/Configs";
            so.log = [](std::string_view) {};
            payments = std::make_unique<kitchen_server::LocalServer>(so);
            std::string error;
            if (!payments->Start(&error)) {
                std::fprintf(stderr, "kitchen-screens: payment server: %s\n", error.c_str());
                return 1;
            }
            serverUrl = payments->BaseUrl();
        }
        screensdemo::BuildPlatformPanel(serverUrl);
    }

    auto shoot = [](const std::string& p) { return engine::sdl::SaveScreenshot(p); };
    // With a script the program ends when the script does; the screenshot is of the end.
    std::unique_ptr<engine::InputScriptPlayer> player;
    if (!input.empty()) {
        player = std::make_unique<engine::InputScriptPlayer>(std::move(script), shoot);
        player->set_quitWhenDone(true);
        player->Start(rt);
    }
    int rc = 0;
    if (opts.manualClock && page == "platform") {
        // Frames take no time while a request to the payment server is out or the ad network's thread
        // has events to raise, so replies and ad events are instant on the game clock.
        engine::HeadlessRun h;
        h.frames = frames > 0 ? frames : player ? engine::kScriptedFrameLimit : 30;
        h.holdWhile = [] { return engine::WebRequest::InFlight() > 0 || engine::platform::AdNetwork::Busy(); };
        h.waitWhileHeld = [] {
            if (engine::WebRequest::InFlight() > 0)
                engine::WebRequest::WaitForReply(0.05);
            else
                engine::platform::AdNetwork::Flush();
        };
        engine::RunHeadless(rt, h);
        if (!shot.empty() && !shoot(shot)) rc = 1;
    } else if (opts.manualClock) {
        engine::headless::HeadlessOptions h;
        h.frames = frames > 0 ? frames : player ? engine::kScriptedFrameLimit : 30;
        h.screenshotPath = shot;
        rc = engine::headless::RunHeadless(rt, h, shoot);
    } else {
        engine::sdl::WindowOptions w;
        w.title = "Screens";
        w.screenshotPath = shot;
        w.screenshotTime = 0.8;  // the notices have stacked and the screen has popped in
        w.maxFrames = frames;
        w.quitAfterScreenshot = !shot.empty() && !player;
        rc = engine::sdl::RunWindowed(rt, w);
    }
    return engine::ScriptExitCode(player.get(), input, rc, "kitchen-screens");
}
