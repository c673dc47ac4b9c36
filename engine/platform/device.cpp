/*
 * Device features are kept here as plain static values that game code, tools and tests read and
 * set directly. Helper calls that would leave the game turn into a log line, an overlay or both,
 * and answers come back through callbacks run by the overlay's buttons. Permissions add a small
 * flow on top: a name moves from being asked to granted, or back to unknown when denied. One hook
 * at the end puts the values back to their defaults, all but the capture writer.
 */
#include "engine/platform/device.h"

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/overlays.h"

namespace engine {

// These starting values are repeated in ResetForTests; a changed default has to be changed in both
// places, here and for the other types below.
bool Gyroscope::supported = false;
bool Gyroscope::enabled = false;
float Gyroscope::updateInterval = 0.1f;
Vector3 Gyroscope::userAcceleration{};
Vector3 Gyroscope::gravity{0, -1, 0};

void Gyroscope::ResetForTests() {
    supported = false;
    enabled = false;
    updateInterval = 0.1f;
    userAcceleration = {};
    gravity = {0, -1, 0};
}

int NativeHelper::versionCode = 380;
std::function<void()> NativeHelper::onRestart;
int NativeHelper::vibrations = 0;

// Cancel is added first and therefore stands on the left, as ShowSheet lays buttons out from left
// to right. An empty confirm text falls back to "OK", so there is always a button to close the
// dialog. Each action keeps its own copy of invoke, which may be empty.
void NativeHelper::dialog(const std::string& title, const std::string& message, std::function<void(bool)> invoke,
                          const std::string& confirm, const std::string& cancel) {
    std::vector<platform::OverlayButton> buttons;
    if (!cancel.empty())
        buttons.push_back({"Btn_Cancel", cancel, [invoke] {
                               if (invoke) invoke(false);
                           }});
    buttons.push_back({"Btn_Confirm", confirm.empty() ? std::string("OK") : confirm, [invoke] {
                           if (invoke) invoke(true);
                       }});
    platform::Overlays::ShowSheet("NativeDialog", title, message, std::move(buttons));
}

void NativeHelper::message(const std::string& text) { platform::Overlays::ShowToast(text); }

void NativeHelper::shareImage(const std::string& pngPath) {
    Debug::Log("share image " + pngPath);
    platform::Overlays::ShowToast("分享图片: " + pngPath);
}

void NativeHelper::openAppStore(const std::string& packageId, const std::string& storePackage) {
    Debug::Log("open app store " + storePackage + " for " + packageId);
    platform::Overlays::ShowToast("应用商店: " + packageId);
}

void NativeHelper::vibrate(bool isLong) {
    ++vibrations;
    Debug::Log(isLong ? "vibrate (long)" : "vibrate");
}

// An installed onRestart replaces the toast entirely; without one the game keeps running and the
// player is told to restart it.
void NativeHelper::restart() {
    Debug::Log("restart requested");
    if (onRestart) {
        onRestart();
        return;
    }
    platform::Overlays::ShowToast("需要重新启动游戏", 3.0f);
}

void NativeHelper::exit() {
    Debug::Log("exit requested");
    Application::Quit();
}

int NativeHelper::getVersionCode() { return versionCode; }

void NativeHelper::ResetForTests() {
    versionCode = 380;
    onRestart = nullptr;
    vibrations = 0;
}

int Permissions::requests = 0;
std::set<std::string> Permissions::granted_;
std::set<std::string> Permissions::asking_;

bool Permissions::IsGranted(const std::string& name) { return granted_.count(name) > 0; }

// A name already granted is answered before this returns, with no sheet and no count; otherwise
// the answer comes from a button press. Two requests for one name while its sheet is open give one
// sheet and raise requests by 1, and the callback of the second is not kept.
void Permissions::Request(const std::string& name, std::function<void(bool)> answered) {
    if (IsGranted(name)) {
        if (answered) answered(true);
        return;
    }
    if (!asking_.insert(name).second) return;  // the sheet for it is already up
    ++requests;
    Debug::Log("permission requested: " + name);
    auto answer = [name, answered](bool granted) {
        // Both sets are updated before the callback runs, so it sees the new IsGranted and may
        // request again. A denial stores nothing, so the next request for the name shows the sheet
        // anew.
        asking_.erase(name);
        if (granted) granted_.insert(name);
        if (answered) answered(granted);
    };
    platform::Overlays::ShowSheet("PermissionRequest", "权限申请", "允许使用 " + name + " ?",
                                  {{"Btn_Deny", "拒绝", [answer] { answer(false); }},
                                   {"Btn_Allow", "允许", [answer] { answer(true); }}});
}

void Permissions::Grant(const std::string& name) { granted_.insert(name); }
// Takes back a grant only; a sheet already open for the name stays and can still grant it.
void Permissions::Revoke(const std::string& name) { granted_.erase(name); }

void Permissions::ResetForTests() {
    requests = 0;
    granted_.clear();
    asking_.clear();
}

namespace {
// Installed once for the life of the process: resets keep it.
ScreenCapture::Writer& CaptureWriter() {
    // Built on the first call, so Install also works from another file's static initialisation.
    static ScreenCapture::Writer writer;
    return writer;
}
}  // namespace

void ScreenCapture::Install(Writer writer) { CaptureWriter() = std::move(writer); }
bool ScreenCapture::Available() { return static_cast<bool>(CaptureWriter()); }

bool ScreenCapture::Capture(const std::string& pngPath) {
    // Tested first because calling an empty std::function throws.
    if (!CaptureWriter()) {
        Debug::LogError("screen capture: nothing draws the screen in this program");
        return false;
    }
    if (!CaptureWriter()(pngPath)) {
        Debug::LogError("screen capture: could not write " + pngPath);
        return false;
    }
    return true;
}

ScreenOrientation Orientation::orientation = ScreenOrientation::Portrait;
bool Orientation::autorotateToPortrait = true;
bool Orientation::autorotateToPortraitUpsideDown = false;
bool Orientation::autorotateToLandscapeLeft = false;
bool Orientation::autorotateToLandscapeRight = false;

void Orientation::ResetForTests() {
    orientation = ScreenOrientation::Portrait;
    autorotateToPortrait = true;
    autorotateToPortraitUpsideDown = false;
    autorotateToLandscapeLeft = false;
    autorotateToLandscapeRight = false;
}

namespace {
// A single hook resets these types together; a new type with static state here needs its own line
// in it.
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, [] {
    Orientation::ResetForTests();
    Gyroscope::ResetForTests();
    NativeHelper::ResetForTests();
    Permissions::ResetForTests();
});
}  // namespace

}  // namespace engine
