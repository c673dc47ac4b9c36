/*
 * Interstitial calls hand their event to the listener before they return, while rewarded calls
 * queue theirs for a worker thread that calls the same listener. A load marks a placement ready
 * and a show uses that mark up; a rewarded show opens an overlay whose component counts down and
 * queues the reward. A mutex guards the queue and the listener only. The rest of the shared state
 * has no lock, so the public functions that touch it belong on the main thread, and the listener
 * must cope with being called from two threads.
 */
#include "engine/platform/ad_network.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/overlays.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui.h"

namespace engine::platform {

// Read at the moment of use, so a change counts from the next load or close; a running video keeps
// the length it was opened with.
AdNetworkSettings AdNetwork::settings;

namespace {

// The network's own thread: raises queued rewarded events one after another.
class EventThread {
public:
    ~EventThread() { Stop(); }
    // Starts the worker on the first event, and again on the first one after Stop, which leaves
    // thread_ not joinable. The new thread blocks in Run until this lock is released.
    void Post(AdEvent e) {
        std::unique_lock lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        queue_.push_back(std::move(e));
        cv_.notify_all();
    }
    // Opens the gate that eventsOnFlushOnly keeps shut, then sleeps until the queue is empty and
    // the last listener call has returned. With nothing queued it returns at once, even if no
    // thread was started. It must not be called from the listener on the worker: busy_ stays true
    // there, so the wait would not end.
    void Flush() {
        std::unique_lock lock(mutex_);
        ++pumping_;
        cv_.notify_all();
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        --pumping_;
    }
    bool Busy() {
        std::unique_lock lock(mutex_);
        return !queue_.empty() || busy_;
    }
    // Lets a listener call in progress finish, then drops what is still queued. stop_ is cleared
    // only after the join, so the old worker is sure to see it and a later Post can start a new
    // one.
    void Stop() {
        {
            std::unique_lock lock(mutex_);
            stop_ = true;
            cv_.notify_all();
        }
        // The lock is released by now, because the worker needs the mutex to wake up and leave
        // Run.
        if (thread_.joinable()) thread_.join();
        std::unique_lock lock(mutex_);
        stop_ = false;
        queue_.clear();
    }
    void SetListener(AdNetwork::Listener l) {
        std::unique_lock lock(mutex_);
        listener_ = std::move(l);
    }
    AdNetwork::Listener Listener() {
        std::unique_lock lock(mutex_);
        return listener_;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Between frames only, when the settings ask for it: the events then land at the same
            // point of a manual clock's run every time.
            cv_.wait(lock, [this] {
                return stop_ || (!queue_.empty() && (!AdNetwork::settings.eventsOnFlushOnly || pumping_ > 0));
            });
            // Tested before the queue is read, so events still waiting at a stop are not
            // delivered.
            if (stop_) return;
            AdEvent e = std::move(queue_.front());
            queue_.pop_front();
            // Covers the time from the pop to the end of the listener call, when the queue can be
            // empty although an event is still being delivered.
            busy_ = true;
            // Copied under the lock and called without it, so the listener may queue further
            // events or be replaced during its own call.
            auto listener = listener_;
            lock.unlock();
            if (listener) listener(e);
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_, idle_;
    std::deque<AdEvent> queue_;
    AdNetwork::Listener listener_;
    bool busy_ = false, stop_ = false;
    // A count instead of a flag, so one Flush that ends does not shut the gate on another still
    // waiting.
    int pumping_ = 0;
    std::thread thread_;
};

EventThread& Events() {
    static EventThread t;
    return t;
}

struct State {
    bool started = false;
    std::string channel, appId;
    // Sets, so loading a placement twice before a show still leaves one ad to show.
    std::set<std::string> readyInterstitial, readyRewarded;
    std::map<std::string, int> loads;
    std::string playing;  // placement of the video on screen
    bool watched = false;
    float left = 0;
    Ref<GameObject> overlay;
};

State& S() {
    static State s;
    return s;
}

// Runs the listener on the caller's thread, outside the queue's lock; without a listener the event
// is dropped.
void RaiseDirect(AdEvent e) {
    if (auto l = Events().Listener()) l(e);
}

// The initialiser is positional and has to follow the field order of AdEvent.
AdEvent Event(AdEvent::Kind k, const std::string& placement) {
    AdEvent e{k, placement, "", "", false, 0, ""};
    return e;
}

// Counts the video down on the real clock: a paused game still plays its ads.
class VideoPlayer : public Component {
public:
    Ref<Text> label;
    Ref<Text> closeLabel;
    void Update() override {
        State& s = S();
        // Once watched is set the countdown is over, so the two events below are queued once per
        // video.
        if (s.playing.empty() || s.watched) return;
        s.left -= Time::unscaledDeltaTime();
        if (s.left <= 0) {
            s.left = 0;
            s.watched = true;
            // The queue keeps this order: the end first, then the reward with its price. Close
            // adds RewardedClosed later, unless settings.silent is set.
            Events().Post(Event(AdEvent::Kind::RewardedEnded, s.playing));
            AdEvent granted = Event(AdEvent::Kind::RewardGranted, s.playing);
            granted.price = AdNetwork::settings.price;
            granted.currency = AdNetwork::settings.currency;
            Events().Post(granted);
        }
        Refresh();
    }
    void Refresh() {
        State& s = S();
        // Adding 0.999 before the cut to an integer rounds up: 14.2 becomes 15.199 and shows 15,
        // and 0.3 becomes 1.299 and shows 1 instead of 0.
        if (auto* t = label.get())
            t->SetText(s.watched ? std::string("奖励已获得")
                                 : "广告播放中 " + std::to_string(static_cast<int>(s.left + 0.999f)) + " 秒");
        if (auto* c = closeLabel.get()) c->SetText(s.watched ? "关闭" : "跳过");
    }
};

void OpenPlayer(const std::string& placement) {
    State& s = S();
    s.playing = placement;
    s.watched = false;
    s.left = AdNetwork::settings.videoSeconds;
    ui::W root(Overlays::Root());
    ui::W sheet = root.Panel("RewardedVideo", Color::FromBytes(16, 18, 28)).Anchor(ui::StretchAll).Stretch();
    sheet.RaycastTarget(true);
    // Tapping the picture is the ad's click.
    sheet.Button("Btn_Ad", "广告", 48).Anchor(ui::Center).Size(640, 360).Pos(0, 120)
        .Color(Color::FromBytes(60, 90, 150)).OnClick([] { AdNetwork::Click(); });
    auto label = sheet.Label("Txt_Time", "", 40).Anchor(ui::Center).Pos(0, -160).Size(640, 80)
                     .Align(TextAnchor::MiddleCenter).Color(Color::white());
    auto close = sheet.Button("Btn_Close", "跳过", 32).Anchor(ui::TopRight).Pos(-30, -40).Size(160, 80)
                     .OnClick([] { AdNetwork::Close(); });
    auto* player = sheet.Add<VideoPlayer>();
    player->label = label.Get<Text>();
    player->closeLabel = close.Find("Text").Get<Text>();
    // The time label was created empty; this fills it without waiting for the first Update.
    player->Refresh();
    s.overlay = sheet.go();
}

}  // namespace

void AdNetwork::SetChannel(const std::string& channel) { S().channel = channel; }

void AdNetwork::Init(const std::string& appId, const std::string& appKey) {
    S().started = true;
    S().appId = appId;
    // Only the length of the key goes to the log, not the key.
    Debug::Log("ad network started for " + appId + " (key of " + std::to_string(appKey.size()) + " characters)");
}

bool AdNetwork::IsStarted() { return S().started; }
const std::string& AdNetwork::Channel() { return S().channel; }
void AdNetwork::SetListener(Listener listener) { Events().SetListener(std::move(listener)); }

void AdNetwork::LoadInterstitial(const std::string& placement, const Extra&) {
    // Counted before the outcome is known, so LoadCount includes loads that fail.
    ++S().loads[placement];
    if (settings.fill) {
        S().readyInterstitial.insert(placement);
        RaiseDirect(Event(AdEvent::Kind::InterstitialLoaded, placement));
    } else {
        AdEvent e = Event(AdEvent::Kind::InterstitialLoadFailed, placement);
        e.code = "4001";
        e.message = "no fill";
        RaiseDirect(e);
    }
}

bool AdNetwork::InterstitialReady(const std::string& placement) { return S().readyInterstitial.count(placement) > 0; }

void AdNetwork::ShowInterstitial(const std::string& placement) {
    // erase both tests for the ad and uses it up, so each show needs a load before it.
    if (!S().readyInterstitial.erase(placement)) {
        AdEvent e = Event(AdEvent::Kind::InterstitialShowFailed, placement);
        e.code = "4002";
        e.message = "no ad ready";
        RaiseDirect(e);
        return;
    }
    RaiseDirect(Event(AdEvent::Kind::InterstitialShown, placement));
    // The button's action holds its own copy of the placement because it runs after this call has
    // returned. ShowSheet closes the sheet first, so the listener may open another overlay from
    // InterstitialClosed.
    Overlays::ShowSheet("InterstitialAd", "广告", placement,
                        {{"Btn_Close", "关闭", [placement] {
                              AdEvent e = Event(AdEvent::Kind::InterstitialClosed, placement);
                              e.price = settings.price;
                              e.currency = settings.currency;
                              RaiseDirect(e);
                          }}});
}

void AdNetwork::LoadRewarded(const std::string& placement, const Extra&) {
    ++S().loads[placement];
    if (settings.fill) {
        S().readyRewarded.insert(placement);
        Events().Post(Event(AdEvent::Kind::RewardedLoaded, placement));
    } else {
        AdEvent e = Event(AdEvent::Kind::RewardedLoadFailed, placement);
        e.code = "4001";
        e.message = "no fill";
        Events().Post(e);
    }
}

bool AdNetwork::RewardedReady(const std::string& placement) { return S().readyRewarded.count(placement) > 0; }

void AdNetwork::ShowRewarded(const std::string& placement) {
    // The order of the two tests matters: while another video plays, erase is not reached and the
    // ready ad is kept for a later show.
    if (!IsPlaying() && S().readyRewarded.erase(placement)) {
        OpenPlayer(placement);
        Events().Post(Event(AdEvent::Kind::RewardedStarted, placement));
        return;
    }
    AdEvent e = Event(AdEvent::Kind::RewardedFailed, placement);
    e.code = "4002";
    e.message = IsPlaying() ? "a video is playing" : "no ad ready";
    Events().Post(e);
}

void AdNetwork::ShowDebugger() {
    State& s = S();
    std::string text = "app " + s.appId + ", channel " + s.channel + ", fill " + (settings.fill ? "on" : "off");
    Overlays::ShowSheet("AdDebugger", "Ad network", text, {{"Btn_Close", "OK", nullptr}});
}

// An empty playing string means no video, so a rewarded placement needs a name that is not empty.
bool AdNetwork::IsPlaying() { return !S().playing.empty(); }
// Meaningful while IsPlaying; closing early leaves the last value here until the next video opens.
float AdNetwork::SecondsLeft() { return S().left; }

void AdNetwork::Click() {
    if (IsPlaying()) Events().Post(Event(AdEvent::Kind::RewardedClicked, S().playing));
}

void AdNetwork::Close() {
    State& s = S();
    if (s.playing.empty()) return;
    // Built before the state is cleared, since it takes its placement and the watched flag from
    // there.
    AdEvent e = Event(AdEvent::Kind::RewardedClosed, s.playing);
    e.rewarded = s.watched;
    s.playing.clear();
    s.watched = false;
    if (auto* go = s.overlay.get()) Overlays::Close(go);
    s.overlay.reset();
    // Only the closing event is held back; the overlay and the playing state are already cleared,
    // so another video can be shown.
    if (settings.silent) {
        Debug::LogWarning("ad network: the end of the video on " + e.placement + " is not reported");
        return;
    }
    Events().Post(e);
}

void AdNetwork::Flush() { Events().Flush(); }
bool AdNetwork::Busy() { return Events().Busy(); }
int AdNetwork::LoadCount(const std::string& placement) {
    // Uses find because operator[] would add an entry for a placement that was merely asked about.
    auto it = S().loads.find(placement);
    return it == S().loads.end() ? 0 : it->second;
}

void AdNetwork::ResetForTests() {
    // The worker is joined first, so no queued event reaches a listener while the state and
    // settings are being replaced.
    Events().Stop();
    Events().SetListener(nullptr);
    S() = State{};
    settings = AdNetworkSettings{};
}

namespace {
// Exists for its initialiser, which hands the reset over during static initialisation; nothing
// reads the value.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &AdNetwork::ResetForTests);
}  // namespace

}  // namespace engine::platform
