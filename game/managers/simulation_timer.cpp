/*
 * Keeps the server's time running between synchronisations and drives what depends on it.
 * SyncGameTime sets the base from the login time, Run starts a one-second loop, and each
 * DoTimeLoop tick compares the current date and minute with the last ones seen, then stamps the
 * save. AsyncTime asks for a new base and holds the ticks back through IsAsyncing until
 * OnTimeReply or the failure callback releases them. The base is static, so the time can be read
 * without an instance.
 */
#include "game/managers/simulation_timer.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/tools/utils.h"
#include "shell/form_encoding.h"
#include "shell/game_config.h"
#include "shell/net_work_manager.h"
#include "shell/request_type.h"
#include "shell/server_response.h"

namespace Tolmek_HotFix {

// Hosts the clock routine and hears the application focus.
class SimulationTimer::Host : public engine::Component {
public:
    void OnApplicationFocus(bool focus) override {
        if (focus && SimulationTimer::HasInstance()) SimulationTimer::instance()->AsyncTime();
    }
};

namespace {
constexpr int kRetryTimes = 3;
}

// The host object is marked to survive scene changes, so it has to be destroyed along with the
// timer.
SimulationTimer::~SimulationTimer() {
    if (host_) engine::Object::Destroy(host_->gameObject());
}

double SimulationTimer::EngineNow() {
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    return rt ? rt->unscaledTime() : 0.0;
}

namespace {
void NoReceiver(const engine::DateTime&) {}
}  // namespace

constinit engine::Hook<void(const engine::DateTime&)> SimulationTimer::offlineTimeReceiver{"OfflineUI.offlineTime",
                                                                                         &NoReceiver};

engine::DateTime SimulationTimer::RealNow() { return ServerDate.AddSeconds(EngineNow() - startTime); }

int64_t SimulationTimer::RealTimeStamp() {
    // The fraction is cut off: with startTime 10.0 and an engine time of 12.7 this adds 2000 ms,
    // while RealNow adds the full 2.7 seconds.
    auto whole = static_cast<int64_t>(EngineNow() - startTime);
    return NowTimeStamp + whole * 1000;
}

void SimulationTimer::SyncGameTime() {
    GameDateManager::instance();
    // startTime is not set here; it must already hold the engine time that belongs to loginTime.
    ServerDate = Utils::ConvertTimeStamp(static_cast<double>(loginTime));
    NowTimeStamp = loginTime;
    engine::Debug::LogError("ServerDate = " + ServerDate.ToString());
    engine::Debug::LogError("RealNow = " + RealNow().ToString());
}

void SimulationTimer::Run() {
    // The utilities' current time stamp is this clock's.
    Utils::SetRealTimeSource([] { return static_cast<double>(RealTimeStamp()); });
    if (!host_) {
        auto* go = engine::GameObject::Create("SimulationTimer");
        go->DontDestroyOnLoad();
        host_ = go->AddComponent<Host>();
    }
    // Read before the first DoTimeLoop, which overwrites the stamp. Starting the comparison from
    // the last-seen date lets that first tick announce a day that changed while the game was
    // closed.
    engine::DateTime lastSeen = Utils::ConvertTimeStamp(static_cast<double>(PlayerData::data().offlineTime()));
    preDay = lastSeen.DayOfYear();
    preYear = lastSeen.Year();
    preMinute = lastSeen.Minute();
    // A save that was never stamped (a new player's) has no time away to count.
    if (PlayerData::data().offlineTime() > 0) offlineTimeReceiver(lastSeen);
    DoTimeLoop();
    // Calling Run again replaces the loop instead of adding a second one.
    if (loop_) host_->StopCoroutine(loop_);
    loop_ = host_->StartCoroutine(Loop());
}

engine::Routine SimulationTimer::Loop() {
    // Unscaled: a paused time scale must not stop the real clock.
    engine::WaitForSecondsRealtime _1seconds(1.0f);
    for (;;) {
        co_await _1seconds;
        DoTimeLoop();
    }
}

void SimulationTimer::DoTimeLoop() {
    // A day or minute change during a synchronisation is not lost: the remembered values stay as
    // they are, and the first tick afterwards notices the difference.
    if (IsAsyncing) return;
    engine::DateTime now = RealNow();
    // A change of the calendar date: the same day of another year is a new day too.
    if (now.DayOfYear() != preDay || now.Year() != preYear) {
        RealDateManager::instance()->DispatchEvents_Day();
        preDay = now.DayOfYear();
        preYear = now.Year();
    }
    now = RealNow();
    // Several minutes passed at once give a single event: going from 10:05 to 10:09 dispatches
    // once.
    if (now.Minute() != preMinute) {
        EventManager::Dispatch(EventActivityUpdate());
        preMinute = now.Minute();
    }
    PlayerData::instance().SetOfflineTime(RealTimeStamp());
}

std::string SimulationTimer::GetTimeBody() {
    Tolmek_Main::FormBody b;
    b.AddEncoded(Tolmek_Main::GameConfig::Common()).Add("type", Tolmek_Main::ToString(Tolmek_Main::RequestType::GetTime));
    return b.str();
}

void SimulationTimer::AsyncTime() {
    IsAsyncing = true;
    // A reply that never comes ends as a failure through the transfer's stall time-out, so the
    // clock loop is never held for good.
    Tolmek_Main::NetWorkManager::Put(
        Tolmek_Main::GameConfig::toolsUrl(), GetTimeBody(),
        [](const std::string& text) {
            // The reply may arrive after the timer is gone; the flag is static and still has to be
            // cleared, or a later timer's ticks would stay blocked.
            if (SimulationTimer::HasInstance()) SimulationTimer::instance()->OnTimeReply(text);
            else IsAsyncing = false;
        },
        [](const std::string&) { IsAsyncing = false; }, kRetryTimes);
}

// A reply that is empty, unreadable, marked as an error or not a plain number leaves the previous
// time base in force.
void SimulationTimer::OnTimeReply(const std::string& text) {
    IsAsyncing = false;
    if (text.empty()) return;
    std::string why;
    auto reply = Tolmek_Main::ServerResponse::FromJson(text, &why);
    if (!reply) {
        LogError("解析错误 " + why);
        return;
    }
    if (reply->error) return;
    const std::string& data = reply->data;
    int64_t ms = 0;
    auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), ms);
    // The whole text must be digits that fit 64 bits: "1500x" stops before the end and is
    // rejected, as is a leading space.
    if (ec != std::errc() || end != data.data() + data.size() || data.empty()) return;
    // These three form one base and change together; a new stamp with the old startTime would
    // count the elapsed seconds twice.
    startTime = EngineNow();
    NowTimeStamp = ms;
    ServerDate = Utils::ConvertTimeStamp(static_cast<double>(ms));
}

// The time base is static and outlives the singleton, so it needs its own reset.
void SimulationTimer::ResetForTests() {
    loginTime = 0;
    startTime = 0;
    NowTimeStamp = 0;
    ServerDate = engine::DateTime();
    IsAsyncing = false;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &SimulationTimer::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
