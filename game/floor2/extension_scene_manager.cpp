// Going up to the second floor and back down, behind the curtain.
#include "game/managers/extension_scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/decoration/decoration_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

constinit engine::Hook<void()> ExtensionSceneManager::hideSides{"MainUI.HideSides", [] {}};
constinit engine::Hook<void()> ExtensionSceneManager::showSides{"MainUI.ShowSides", [] {}};
constinit engine::Hook<void()> ExtensionSceneManager::showFloor1UI{"MainUI.ShowFloor1UI", [] {}};
constinit engine::Hook<void()> ExtensionSceneManager::showFloor2UI{"MainUI.ShowFloor2UI", [] {}};
constinit engine::Hook<void(bool)> ExtensionSceneManager::showMainUI{"MainUI.ShowMainUI", [](bool) {}};

namespace {

// This is compared with guideStep as text, character by character. Four-digit steps keep their
// numeric order that way, and the starting "0" sorts before them: "0" and "1009" come below
// "1010", "1024" above. A three-digit "999" would wrongly sort above it.
constexpr const char* kTutorialHudStep = "1010";

// Takes the root that MapManager holds and searches by name only when that is empty. The result
// can be null, and both callers check: the load logs the key as failed, the release stops early.
engine::Transform* Floor2Root() {
    engine::GameObject* root = MapManager::instance()->floor2Root.get();
    if (!root) root = engine::GameObject::Find(MapManager::kFloor2Root);
    return root ? root->transform() : nullptr;
}

// Shows the curtain and runs `covered` once it hides the whole screen.
void UnderCurtain(std::function<void()> covered) {
    UIManager::Show<CrossLoadingUI>(
        [covered = std::move(covered)](CrossLoadingUI* ui) {
            if (ui)
                ui->WholeOverlay(covered);
            else if (covered)
                covered();  // no curtain to wait for
        },
        false);
}

void LiftCurtain() {
    CrossLoadingUI::waitClose = true;
    if (auto* ui = UIManager::GetShowInstance<CrossLoadingUI>(CrossLoadingUI::kName)) ui->FadeOut();
}

// The second floor's camera takes the pointer and the picture while the player is upstairs.
void UseFloor2Camera(bool on) {
    engine::GameObject* f2 = engine::GameObject::Find(CameraManager::kFloor2Camera);
    if (on) {
        if (f2) {
            f2->tag = "MainCamera";
            if (auto* c = f2->GetComponent<engine::Camera>()) {
                c->orthographicSize = 6.4f;
                c->SetEnabled(true);
            }
        }
        // The floor 2 camera has just been given the tag and may be what MainCamera now returns.
        // The comparison keeps this branch from switching off the camera it enabled a moment ago.
        if (engine::Camera* main = CameraManager::instance()->MainCamera(); main && main->gameObject() != f2)
            main->SetEnabled(false);
        CameraManager::instance()->ActiveFloor2Camera();
        return;
    }
    if (f2) f2->tag = "Untagged";
    CameraManager::instance()->ActiveMainCamera();
}

}  // namespace

bool ExtensionSceneManager::Load(std::function<void()> callback) {
    // A trip in either direction blocks another. On refusal the callback is dropped, not queued,
    // so the caller has to look at the returned false.
    if (IsLoadingFloor2 || goingDown_) {
        UIManager::ShowMessage(kBusy);
        return false;
    }
    hideSides();
    IsFloor2 = true;
    if (Floor2Data::Current().guideStep < kTutorialHudStep && Floor2Data::guideAvailable())
        showMainUI(false);
    else
        showFloor2UI();
    IsLoadingFloor2 = true;
    ExtensionFloorLoaded = false;
    CrossLoadingUI::waitClose = false;
    engine::Ref<ExtensionSceneManager> self(this);
    UnderCurtain([self, callback = std::move(callback)] {
        // The curtain may answer after the manager is gone. The Ref then yields null and the work
        // is skipped, where a captured raw pointer would dangle.
        ExtensionSceneManager* m = self.get();
        if (!m) return;
        if (DecorationManager::HasInstance()) DecorationManager::instance()->ReleaseMainDecraotions();
        m->StartLoad2Floor(callback);
    });
    return true;
}

void ExtensionSceneManager::StartLoad2Floor(std::function<void()> callback) {
    // Ends an earlier load first, so two routines cannot fill the same root and both report
    // arrival.
    StopLoad2Floor();
    loadRoutine_ = StartCoroutine(LoadRoutine(std::move(callback)));
}

void ExtensionSceneManager::StopLoad2Floor() {
    if (loadRoutine_) StopCoroutine(loadRoutine_);
    loadRoutine_ = {};
}

engine::Routine ExtensionSceneManager::LoadRoutine(std::function<void()> callback) {
    size_t done = 0;
    // A copy, because the routine sleeps between keys: a change to assetKeys in a later frame
    // could otherwise invalidate the loop's iterators.
    const std::vector<std::string> keys = assetKeys;
    for (const std::string& key : keys) {
        engine::Transform* root = Floor2Root();
        // A template that fails still counts: the floor opens without it.
        if (!root || !engine::Templates::Has(key) || !engine::Templates::Instantiate(key, root))
            engine::Debug::LogError("二楼资源加载失败: " + key);
        ++done;
        // One template per frame spreads the cost, so five keys take five frames. An empty list
        // skips the loop and arrives without waiting.
        co_await engine::NextFrame{};
    }
    loadRoutine_ = {};
    if (done == keys.size()) Floor2Arrived(std::move(callback));
}

// Both flags settle before the callback, which therefore sees a finished load and no longer meets
// the busy refusal. The camera changes before the curtain is told to fade, so the switch stays
// hidden.
void ExtensionSceneManager::Floor2Arrived(std::function<void()> callback) {
    showSides();
    ExtensionFloorLoaded = true;
    IsLoadingFloor2 = false;
    UseFloor2Camera(true);
    LiftCurtain();
    if (callback) callback();
    LoadActiveElves();
}

bool ExtensionSceneManager::ExitFloor2() {
    // Going down while the floor is still coming up would release a half-built floor and leave the
    // load routine placing it over the restaurant.
    if (IsLoadingFloor2 || goingDown_) {
        UIManager::ShowMessage(kBusy);
        return false;
    }
    if (!IsFloor2) return false;  // already on the ground floor: nothing to leave
    hideSides();
    showFloor1UI();
    IsFloor2 = false;
    goingDown_ = true;
    CrossLoadingUI::waitClose = false;
    engine::Ref<ExtensionSceneManager> self(this);
    UnderCurtain([self] {
        ExtensionSceneManager* m = self.get();
        if (!m) return;
        m->ReleaseDecorations();
        // Captures self again, not m, since the decorations may finish loading after the outer
        // lambda has returned. goingDown_ falls last, so Load and ExitFloor2 stay refused until
        // the main camera is back.
        auto arrived = [self] {
            showSides();
            LiftCurtain();
            UseFloor2Camera(false);
            if (ExtensionSceneManager* m2 = self.get()) m2->goingDown_ = false;
        };
        if (DecorationManager::HasInstance())
            DecorationManager::instance()->LoadMainDecorations(true, arrived);
        else
            arrived();
    });
    return true;
}

void ExtensionSceneManager::LoadActiveElves() {
    for (auto& slot : Floor2Data::Current().elfHouse.elfHouseSlots)
        if (slot->elf) slot->elf->Load();
}

void ExtensionSceneManager::ReleaseDecorations() {
    for (auto& slot : Floor2Data::Current().elfHouse.elfHouseSlots)
        if (slot->elf) slot->elf->Release();
    engine::Transform* root = Floor2Root();
    if (!root) return;
    // Counts down because detaching shortens the child list: with three children the indexes 2, 1,
    // 0 stay valid, whereas counting up would skip one. Detaching first empties the root at once,
    // whenever the destroy takes effect.
    for (int i = static_cast<int>(root->childCount()) - 1; i >= 0; --i) {
        engine::Transform* child = root->GetChild(i);
        child->SetParent(nullptr);
        engine::Object::Destroy(child->gameObject());
    }
}

}  // namespace Tolmek_HotFix
