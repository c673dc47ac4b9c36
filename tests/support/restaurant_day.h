#pragma once
// One game day of the whole game in this process: the local server (its clock standing still, so
// the game's clock is the frame clock alone), the shell and the game started as the executable
// starts them for a returning, certified player, then the restaurant made full as a player would
// make it (every open area bought, every table's decoration placed, every roster employee hired)
// and run on the manual clock. Used by the seeded-day test and the day benchmark.
//
//   kitchen_test::RestaurantDay day(folder, 7);
//   if (!day.Open(why) || !day.MakeFull(why)) ...
//   day.Run(600);                      // seconds of game clock at 60 frames a second
//   day.Gold(); day.visits; day.SaveText();
//
// Header-only: the benchmarks build one program per file.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/load_methods.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "engine/platform/ad_network.h"
#include "engine/services/web_request.h"
#include "game/configs/config_rows.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/floor2/floor2_data.h"
#include "game/guide/guide_manager.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/entry/install_game.h"
#include "game/restaurant/customer_group_controller.h"
#include "game/restaurant/customer_group_manager.h"
#include "game/restaurant/table.h"
#include "game/restaurant/table_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/main/main_ui.h"
#include "server/local_server.h"
#include "shell/shell_bootstrap.h"
#include "shell/ui/shell_screens.h"

namespace kitchen_test {

// One customer group from its arrival to its going.
struct Visit {
    std::string group;  // its object's name ("G401_3")
    std::string table;  // where it sat; empty when it never did
    int size = 0;
    double arrived = 0, gone = -1;  // game seconds; gone < 0: still in the restaurant
    Tolmek_HotFix::eGroupStatus last = Tolmek_HotFix::eGroupStatus::Birthing;
    bool paid = false;   // it reached the bill (paid at the table or at the bar)
    bool angry = false;  // it went without paying (out of patience)
    bool operator==(const Visit&) const = default;
};

class RestaurantDay {
public:
    static constexpr float kFrame = 1.0f / 60;
    // A fixed server time (2026-06-01 10:00 in UTC+8): daytime, far from a day change.
    static constexpr int64_t kServerTimeMs = 1780279200000;
    static constexpr int32_t kFullLevel = 6;

    // On the device store and the server store of a player that the built programs take over
    // afterwards (a returning player's device, and the server's folder): both are kept.
    struct Stores {
        std::string device, server;
    };
    // In a folder of its own, removed before and after.
    RestaurantDay(std::string folder, uint32_t seed) : RestaurantDay(Fresh(folder), seed) { folder_ = std::move(folder); }
    RestaurantDay(const Stores& stores, uint32_t seed) {
        engine::Resets::ResetAll();
        engine::Debug::SetStderr(false);
        std::filesystem::create_directories(stores.device);
        std::filesystem::create_directories(stores.server);
        engine::Application::persistentDataPath = stores.device;
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";
        engine::Application::version = "3.8.0";
        engine::PlayerPrefs::Open(stores.device);
        engine::PlayerPrefs::SetInt("certificated", 1);
        kitchen_server::ServerOptions options;
        options.dataDir = stores.server;
        options.productTables = std::string(KITCHEN_SOURCE_DIR) + "/content/Configs";
        options.log = [](std::string_view) {};
        server_ = std::make_unique<kitchen_server::LocalServer>(options);
        engine::RuntimeOptions ro;
        ro.seed = seed;
        rt_ = std::make_unique<engine::Runtime>(ro);
    }
    ~RestaurantDay() {
        rt_.reset();
        engine::Resets::ResetAll();
        if (server_) server_->Stop();
        engine::PlayerPrefs::Close();
        engine::Debug::SetStderr(true);
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    RestaurantDay(const RestaurantDay&) = delete;
    RestaurantDay& operator=(const RestaurantDay&) = delete;

    engine::Runtime& runtime() { return *rt_; }

    // A new player starts past the beginner line (as the debug build's --skip-guide does), unless guided:
    // then Open returns with the line waiting on the main screen.
    bool guided = false;

    // Starts the server and the game and waits (on the manual clock) for the main screen.
    bool Open(std::string& why) {
        if (!server_->Start(&why)) return false;
        server_->SetFixedTime(serverTimeMs);
        Tolmek_Main::InstallShellScreens();
        Tolmek_HotFix::InstallGame();
        Tolmek_HotFix::GuideManager::skipAtStart = !guided;
        engine::platform::AdNetwork::settings.eventsOnFlushOnly = true;  // raised between frames, as headless
        // As the executable starts: the modules that register themselves around the first scene.
        engine::LoadMethods::Run(engine::LoadMethods::When::BeforeSceneLoad);
        if (!Tolmek_Main::ShellBootstrap::Start({.serverUrl = server_->BaseUrl()})) {
            why = "the start-up shell did not start";
            return false;
        }
        engine::LoadMethods::Run(engine::LoadMethods::When::AfterSceneLoad);
        auto wallStart = std::chrono::steady_clock::now();
        while (!Tolmek_HotFix::MainUI::Instance) {
            if (std::chrono::steady_clock::now() - wallStart > std::chrono::seconds(60)) {
                why = "the main screen did not come within 60 s";
                return false;
            }
            Frame();
        }
        // The scene settles: the decorations load and the hired staff come in.
        for (int i = 0; i < 120; ++i) Frame();
        // A returning player has been through the staff, evaluation and second-floor tutorials (the
        // players' own runs play them); saved with the player's next save.
        Tolmek_HotFix::PlayerData::data().sensitiveData->employeeGuideStep = "407";
        Tolmek_HotFix::PlayerData::data().sensitiveData->evaluateGuideStep = "506";
        Tolmek_HotFix::Floor2Data::Current().guideStep = Tolmek_HotFix::Floor2Data::kGuideDone;
        Tolmek_HotFix::Floor2Data::Current().Save();
        return true;
    }

    // At the store level of a full restaurant: every open area bought from its sign, the tables without a placed decoration given the first
    // of their slot, every roster employee hired. False when a table still does not work.
    bool MakeFull(std::string& why) { return Furnish(1.0, why); }
    // The same for a share of it (0 to 1): that share of the open areas (in the order of their ids)
    // and of the roster, the tables there given their decoration. Only a full one checks its tables.
    bool Furnish(double share, std::string& why) {
        using namespace Tolmek_HotFix;
        // The store level at which the last room and every table can be placed.
        if (PlayerData::data().sceneLevel() < kFullLevel) PlayerData::instance().SetSceneLevel(kFullLevel);
        std::vector<engine::Ref<DecorationAreaAdapter>> signs;
        for (DecorationAreaAdapter* a : rt_->FindObjectsOfType<DecorationAreaAdapter>()) signs.emplace_back(a);
        std::sort(signs.begin(), signs.end(), [](const auto& a, const auto& b) { return Id(a.get()) < Id(b.get()); });
        signs.erase(std::remove_if(signs.begin(), signs.end(),
                                   [](const auto& a) { return !a.get() || !a->cfg || !a->cfg->isOpen; }),
                    signs.end());
        signs.resize(Share(signs.size(), share));
        for (auto& sign : signs)
            if (DecorationAreaAdapter* a = sign.get()) a->DoUnlock();
        Frames(30);
        DecorationManager* decorations = DecorationManager::instance();
        for (auto& ref : TableManager::instance->allTables) {
            Table* t = ref.get();
            if (!t || t->Unlock) continue;
            for (const auto& d : DecorationManager::decorationItems())
                if (d && d->cfg && d->cfg->decType == t->editorData.decType) {
                    decorations->UnlockDecorationData(d->id);
                    break;
                }
        }
        std::vector<std::string> hire;
        for (const auto& e : EmployeeManager::employees())
            if (e && !e->hired()) hire.push_back(e->id);
        hire.resize(Share(hire.size(), share));
        for (const std::string& id : hire) EmployeeManager::instance()->CreateNewEmployee(id);
        Frames(300);  // the new staff walk in
        if (share < 1) return true;
        for (auto& ref : TableManager::instance->allTables)
            if (Table* t = ref.get(); t && !t->Unlock) {
                why = t->gameObject()->name + " does not work after its decoration was placed";
                return false;
            }
        return true;
    }

    // One frame of 1/60 s; while a request is out the clock stands still until its reply is there
    // (as the headless executable does), so the game sees the same time line every run.
    void Frame() {
        // Held frames take every reply (and every ad event) at once, so how long a transfer takes on
        // this machine never changes how many frames the game sees.
        while (engine::WebRequest::InFlight() > 0 || Tolmek_Main::ShellBootstrap::NetworkBusy()) {
            if (engine::WebRequest::InFlight() > 0)
                while (!engine::WebRequest::WaitForAllReplies(0.05)) {
                }
            else if (engine::platform::AdNetwork::Busy())
                engine::platform::AdNetwork::Flush();
            rt_->Step(0);
        }
        rt_->Step(frameSeconds);
        if (track) Track();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    int64_t Gold() const { return Tolmek_HotFix::PlayerData::data().GetGold(); }
    // The save document as it would be written now.
    std::string SaveText() const {
        Tolmek_HotFix::PlayerData::data().Serialize();
        return Tolmek_HotFix::PlayerData::data().ToJson();
    }
    int Tables() const {
        int n = 0;
        for (auto& ref : Tolmek_HotFix::TableManager::instance->allTables) n += ref.get() != nullptr;
        return n;
    }
    // The tables that take customers.
    int WorkingTables() const {
        int n = 0;
        for (auto& ref : Tolmek_HotFix::TableManager::instance->allTables)
            if (auto* t = ref.get(); t && t->Unlock) ++n;
        return n;
    }
    // Follows the customer groups for one frame (as `track` does after each frame).
    void Observe() { Track(); }
    std::vector<std::string> HiredStaff() const {
        std::vector<std::string> ids;
        for (const auto& e : Tolmek_HotFix::EmployeeManager::employees())
            if (e && e->hired()) ids.push_back(e->id);
        return ids;
    }

    // The server's clock, which stands still: the game's real clock is this plus the frame clock.
    // Set before Open.
    int64_t serverTimeMs = kServerTimeMs;
    // Follows every customer group frame by frame (off for the benchmark's measured frames).
    bool track = true;
    // The clock step of one frame; a coarser one plays long stretches in fewer frames.
    float frameSeconds = kFrame;
    std::vector<Visit> visits;  // in order of arrival

private:
    static Stores Fresh(const std::string& folder) {
        std::filesystem::remove_all(folder);
        return {folder + "/player", folder + "/server"};
    }
    static size_t Share(size_t n, double share) {
        return std::min(n, static_cast<size_t>(static_cast<double>(n) * std::clamp(share, 0.0, 1.0) + 0.5));
    }
    static std::string Id(const Tolmek_HotFix::DecorationAreaAdapter* a) { return a && a->cfg ? a->cfg->id : std::string(); }

    void Track() {
        using namespace Tolmek_HotFix;
        const double now = rt_->time();
        std::set<std::string> present;
        CustomerGroupManager* m = CustomerGroupManager::HasInstance() ? CustomerGroupManager::instance() : nullptr;
        engine::GameObject* root = m ? m->groupRoot.get() : nullptr;
        if (root)
            for (int i = 0; i < root->transform()->childCount(); ++i) {
                engine::GameObject* go = root->transform()->GetChild(i)->gameObject();
                auto* g = go->GetComponent<CustomerGroupController>();
                if (!g) continue;
                present.insert(go->name);
                auto [it, added] = open_.try_emplace(go->name, visits.size());
                if (added) {
                    Visit v;
                    v.group = go->name;
                    v.arrived = now;
                    visits.push_back(v);
                }
                Visit& v = visits[it->second];
                v.size = static_cast<int>(g->customerControllers.size());
                if (Table* t = g->table.get(); t && v.table.empty()) v.table = t->gameObject()->name;
                if (g->status == eGroupStatus::WaitForPayment || g->status == eGroupStatus::DoCleaning) v.paid = true;
                v.last = g->status;
            }
        for (auto it = open_.begin(); it != open_.end();) {
            if (present.count(it->first)) {
                ++it;
                continue;
            }
            visits[it->second].gone = now;
            visits[it->second].angry = !visits[it->second].paid;
            it = open_.erase(it);
        }
    }

    std::string folder_;  // empty: the stores are kept
    std::unique_ptr<kitchen_server::LocalServer> server_;
    std::unique_ptr<engine::Runtime> rt_;
    std::map<std::string, size_t> open_;
};

}  // namespace kitchen_test
