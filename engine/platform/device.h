#pragma once
// The device's sensors and its own helper calls (dialogs, toasts, vibration, store pages, restart).
// On a desktop there is no gyroscope unless a test or tool says so; the helper calls show as
// overlays in the window and are logged.
#include <functional>
#include <set>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct Gyroscope {
    static bool supported;
    static bool enabled;
    static float updateInterval;  // seconds
    static Vector3 userAcceleration;
    static Vector3 gravity;  // (0, -1, 0) upright
    static void ResetForTests();
};

// The phone's native helper: static calls answered on the main thread.
class NativeHelper {
public:
    // Buttons "Btn_Confirm" and "Btn_Cancel" (the latter only with a cancel text); the answer is
    // true for confirm.
    static void dialog(const std::string& title, const std::string& message, std::function<void(bool)> invoke,
                       const std::string& confirm, const std::string& cancel);
    static void message(const std::string& text);
    static void shareImage(const std::string& pngPath);
    static void openAppStore(const std::string& packageId, const std::string& storePackage);
    static void vibrate(bool isLong);
    static void restart();
    static void exit();
    static int getVersionCode();

    static int versionCode;
    // What restart does on this machine; by default it is only logged and shown.
    static std::function<void()> onRestart;
    static int vibrations;  // count, for tools and tests
    static void ResetForTests();
};

// The phone's run-time permissions. Nothing is granted until the player allows it: a request shows
// a sheet ("PermissionRequest", buttons "Btn_Allow" and "Btn_Deny") and the answer is remembered for
// the run. A second request of a name already asked for shows nothing new.
// The picture of the screen as the phone's capture call gives it: the current frame written as a
// PNG. The drawing backend installs the writer when the program starts (it draws off-screen, so a
// headless run captures too); without one a capture fails.
class ScreenCapture {
public:
    using Writer = std::function<bool(const std::string& pngPath)>;
    static void Install(Writer writer);
    static bool Available();
    // False, with an error line, when nothing can draw here or the file cannot be written.
    static bool Capture(const std::string& pngPath);
};

// The orientations the phone may turn the screen to. A desktop window stays as it is and keeps
// what was asked, so tools and tests can read it.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Orientation {
    static ScreenOrientation orientation;
    static bool autorotateToPortrait;
    static bool autorotateToPortraitUpsideDown;
    static bool autorotateToLandscapeLeft;
    static bool autorotateToLandscapeRight;
    static void ResetForTests();
};

class Permissions {
public:
    static bool IsGranted(const std::string& name);
    // Starts the request and returns at once; `answered` (optional) gets the player's choice.
    static void Request(const std::string& name, std::function<void(bool granted)> answered = nullptr);
    // For tools and tests: what a player has already allowed or taken back in the settings.
    static void Grant(const std::string& name);
    static void Revoke(const std::string& name);
    static int requests;  // requests shown, for tools and tests
    static void ResetForTests();

private:
    static std::set<std::string> granted_;
    static std::set<std::string> asking_;
};

}  // namespace engine
