#pragma once
// A stand-in advertising mediation network. Interstitial events are raised on the calling (main)
// thread; rewarded-video events are raised on the network's own thread, in order, as a real SDK
// does. A rewarded video plays as a full-screen overlay ("RewardedVideo") that counts down on the
// real clock; the player may close it early ("Btn_Close", no reward) or watch it to the end (the
// reward is granted, then the close reports it).
#include <functional>
#include <map>
#include <string>

namespace engine::platform {

struct AdEvent {
    enum class Kind {
        InterstitialLoaded, InterstitialLoadFailed, InterstitialShown, InterstitialShowFailed,
        InterstitialClicked, InterstitialClosed,
        RewardedLoaded, RewardedLoadFailed, RewardedStarted, RewardedFailed, RewardedClicked,
        RewardGranted, RewardedEnded, RewardedClosed,
    };
    Kind kind;
    std::string placement;
    std::string code, message;  // failures
    bool rewarded = false;      // RewardedClosed: the video was watched to the end
    double price = 0;           // the ad source's price (closed interstitial, granted reward)
    std::string currency;
};

struct AdNetworkSettings {
    float videoSeconds = 15;  // length of a rewarded video on the real clock
    bool fill = true;         // false: every load fails with "no fill"
    bool silent = false;      // true: a closed video reports nothing (a network that loses its ending)
    // true: rewarded events wait on the network's thread until Flush (a manual clock flushes between
    // frames, so a seeded run sees them in the same frame every time); false: raised at once.
    bool eventsOnFlushOnly = false;
    double price = 0.012;
    std::string currency = "CNY";
};

class AdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;
    using Extra = std::map<std::string, std::string>;

    static AdNetworkSettings settings;

    static void SetChannel(const std::string& channel);
    static void Init(const std::string& appId, const std::string& appKey);
    static bool IsStarted();
    static const std::string& Channel();
    static void SetListener(Listener listener);

    static void LoadInterstitial(const std::string& placement, const Extra& extra);
    static bool InterstitialReady(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);
    static void LoadRewarded(const std::string& placement, const Extra& extra);
    static bool RewardedReady(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    static void ShowDebugger();

    // The video on screen: seconds left, and the player's choices (the overlay's button calls Close).
    static bool IsPlaying();
    static float SecondsLeft();
    static void Click();
    static void Close();

    // Blocks until the network thread has raised every event queued so far (tests and tools).
    static void Flush();
    // Whether the network's thread still has events to raise (headless runs hold their clock).
    static bool Busy();
    static int LoadCount(const std::string& placement);
    static void ResetForTests();
};

}  // namespace engine::platform
