// The utilities that need the clock, the screens, sound, the loader or the platform.
#include <cmath>
#include <map>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/services/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/event_system.h"
#include "framework/native/native_api.h"
#include "game/core/coroutine_mgr.h"
#include "game/core/singleton.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/tools/utils.h"
#include "shell/local_storage.h"
#include "shell/utils.h"

namespace Tolmek_HotFix {

namespace {

// Class-wide state, built at first use and dropped with every framework reset.
struct UtilsState {
    // Empty until SetRealTimeSource is called, and empty again after a reset, so the source has to
    // be installed anew.
    std::function<double()> realTime;
    LoaderBase loader;
    engine::Vector2 screenCenter;
    std::map<float, std::unique_ptr<engine::WaitForSeconds>> waitPool;
};

// The one way to the shared state. A reset destroys the object and the next call builds a new one,
// so references obtained through it, including those from Loader() and GetWaitForSeconds(), must
// not be kept across a reset.
UtilsState& S() {
    static std::unique_ptr<UtilsState> state;
    if (!state) {
        state = std::make_unique<UtilsState>();
        // Fixed by whichever utility touches the state first, not by the first ScreenCenter()
        // call; a later change of screen size is not followed until the state is rebuilt.
        state->screenCenter = {static_cast<float>(engine::Screen::width / 2),
                               static_cast<float>(engine::Screen::height / 2)};
        engine::Resets::JoinOnce(engine::Resets::Floor::Game, [] { state.reset(); });
    }
    return *state;
}

// Checks once per frame, so completion may come up to a frame late. Taking op by value keeps it
// alive in the coroutine even if the caller drops its own pointer.
engine::Routine DelayRoutine(std::shared_ptr<engine::AsyncOperation> op, double until) {
    // isPlaying is tested first, so the runtime is not asked for its time once play has stopped;
    // the wait then ends early and op still completes.
    while (engine::Application::isPlaying() && engine::Runtime::Current().realtimeSinceStartup() < until)
        co_await engine::NextFrame{};
    op->Complete();
}

}  // namespace

// ---- the real clock ----

double Utils::GetCurTimestamp() {
    UtilsState& s = S();
    if (s.realTime) return s.realTime();
    // Deadlines must never follow the device clock; before the real clock runs there is no "now".
    engine::Debug::LogError("Utils.GetCurTimestamp: the real clock has not started");
    // 0 also reads as the start of 1970, which makes a deadline look far away; callers that may
    // run early can ask HasRealTimeSource() first.
    return 0;
}

// Replaces any earlier source; passing an empty function takes the clock away again.
void Utils::SetRealTimeSource(std::function<double()> source) { S().realTime = std::move(source); }
bool Utils::HasRealTimeSource() { return static_cast<bool>(S().realTime); }

// Truncates, so 1999 ms is still second 1.
int64_t Utils::GetTimeStamp() { return static_cast<int64_t>(std::trunc(GetCurTimestamp() / 1000.0)); }

int64_t Utils::GetTimeStamp(const engine::DateTime& date) {
    // The kind of the date decides the zone. 1970-01-02 00:00 gives 86400 when marked UTC, but
    // 57600 as a wall time, because eight hours are taken off.
    double ms = date.Kind() == engine::DateTimeKind::Utc
                    ? (date - engine::DateTime(1970, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)).TotalMilliseconds()
                    : ConverDateTimeToTimeStamp(date);
    return static_cast<int64_t>(std::trunc(ms / 1000.0));
}

// ---- screens and platform ----

namespace {
// Stands in until a real handler is bound, so calling the hook early yields null and
// WorldToScreenPoint falls back to screen units.
engine::RectTransform* NoCanvasRect() { return nullptr; }
}  // namespace

// constinit makes the hook ready before any dynamic initialiser runs, so start-up code in other
// files can use it whatever the order.
constinit engine::Hook<engine::RectTransform*()> Utils::canvasRect{"UIManager.canvasRect", &NoCanvasRect};

engine::Vector3 Utils::WorldToScreenPoint(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    engine::Vector3 p = camera->WorldToScreenPoint(world);
    engine::Vector2 screen{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    engine::Vector2 canvas = screen;
    if (engine::RectTransform* rect = canvasRect()) canvas = rect->size();
    // Scales by canvas over screen: on a screen 960 wide with a canvas 1920 wide, x = 480 becomes
    // 960. Depth is dropped, so ScreenToWorldPoint cannot undo this result.
    return {p.x * canvas.x / screen.x, p.y * canvas.y / screen.y, 0};
}

engine::Vector3 Utils::ScreenToWorldPoint(engine::Vector3 screen) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the answer is the zero vector, which looks the same as a real point at
    // the origin.
    return camera ? camera->ScreenToWorldPoint(screen) : engine::Vector3{};
}

bool Utils::IsPointerOverUIObject(engine::Vector2 screenPosition) {
    engine::EventSystem* events = engine::EventSystem::current();
    // With no event system nothing counts as being over the UI.
    return events && events->IsPointerOverUI(screenPosition);
}

bool Utils::HasAndroidPermision(const std::string& permission) {
    if (engine::Permissions::IsGranted(permission)) return true;
    // Every call made before the grant sends another request, so this is not a check to poll each
    // frame.
    engine::Permissions::Request(permission);
    return false;
}

float Utils::GetClipLength(const engine::AnimatorController* controller, const std::string& clipName) {
    if (!controller) return 0;
    // The name must match exactly and the first match wins; 0 stands for no controller, no such
    // clip or a clip of length 0.
    for (const auto& clip : controller->animationClips())
        if (clip.clipName == clipName) return clip.length;
    return 0;
}

std::string Utils::platform() { return Tolmek_Main::Utils::platform(); }

void Utils::Copy(const std::string& text) {
    if (auto* native = NorraModules::NativeAPI::Inst()) native->Clipboard(text);
}

bool Utils::SaveTexture2D(const std::string& path, const engine::Texture2D& texture) {
    std::string error;
    if (texture.SaveToFile(path, &error)) return true;
    engine::Debug::LogError("SaveTexture2D " + path + ": " + error);
    return false;
}

std::shared_ptr<void> Utils::EditorLoad(const std::string&) { return nullptr; }

std::optional<std::string> Utils::Unicode() {
    // Keeps "never stored" apart from a stored text, which GetString alone might not show.
    if (!Tolmek_Main::LocalStorage::HasKey(unicode)) return std::nullopt;
    return Tolmek_Main::LocalStorage::GetString(unicode);
}

void Utils::SetUnicode(const std::optional<std::string>& value) {
    if (!value || value->empty()) return;
    Tolmek_Main::LocalStorage::Set(unicode, *value);
}

engine::Vector2 Utils::ScreenCenter() { return S().screenCenter; }

// ---- loading and waiting ----

LoaderBase& Utils::Loader() { return S().loader; }

std::shared_ptr<engine::AsyncOperation> Utils::Delay(int milliseconds) {
    auto op = std::make_shared<engine::AsyncOperation>();
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    // With no runtime there is nothing to run the wait on, so the operation is handed back already
    // complete.
    if (!rt) {
        op->Complete();
        return op;
    }
    // The deadline is set before the coroutine starts, on the clock DelayRoutine reads. Dividing
    // by 1000.0 keeps the fraction: 1500 is 1.5 s. Zero or a negative length is due at once.
    double until = rt->realtimeSinceStartup() + milliseconds / 1000.0;
    CoroutineMgr::Instance()->DoCoroutine(DelayRoutine(op, until));
    return op;
}

engine::WaitForSeconds& Utils::GetWaitForSeconds(float seconds) {
    auto& pool = S().waitPool;
    // Looks up or inserts in one step; a new slot is null and is filled below. Keys match only on
    // the exact float value, so lengths computed in different ways may get separate objects.
    auto& slot = pool[seconds];
    if (!slot) slot = std::make_unique<engine::WaitForSeconds>(seconds);
    return *slot;
}

// ---- weighted ids ----

std::string WeightRandom::GetRanId() const { return IEnumerableExtensions::mWeightRandom(weightDict, defaultValue); }

std::vector<std::string> WeightRandom::GetRanIds(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        std::string id = GetRanId();
        ids.push_back(id);
        // Taking the drawn id out is what prevents a repeat, and it changes the caller's own map;
        // pass a copy to keep the weights. With two ids of positive weight and a count of 3, both
        // come out and the default fills the third place, so the list still has count entries.
        weightDict.Remove(id);
    }
    return ids;
}

}  // namespace Tolmek_HotFix
