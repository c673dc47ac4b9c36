/*
 * Runs a button's click actions behind one gate. The engine's click event holds a single listener,
 * OnClicked, which vibrates, applies the debounce and the lock, plays the sound and then runs the
 * stored actions in the order they were added.
 */
#include "game/ui/button_ext.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "game/audio/audio_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/ui_manager.h"
#include "game/audio/audio_names.h"
#include "game/ui/widgets/button_click_anim.h"
#include "game/ui/widgets/button_select_switch.h"

namespace Tolmek_HotFix {

void ButtonExt::AddClickListner(std::function<void()> action, float delta) {
    delta_ = delta;
    _OnClicked.push_back(std::move(action));
    // Cleared first so that OnClicked is attached once however many actions there are; twice would
    // pass each click through the gate twice.
    onClick.RemoveAllListeners();
    onClick.AddListener([this] { OnClicked(); });
}

void ButtonExt::RemoveClickListner() {
    _OnClicked.clear();
    onClick.RemoveAllListeners();
}

// A locked button stays interactable by default, since a tap must still reach OnClicked to get its
// toast.
void ButtonExt::LockButton(bool locked, bool interactable) {
    locked_ = locked;
    SetInteractable(interactable);
    RefreshSelectSwitch();
}

void ButtonExt::SetActive(bool active) {
    if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

void ButtonExt::OnClicked() {
    // Every click vibrates, also one the debounce drops.
    if (vibrate) SDKManager::Vibrate();
    float now = engine::Time::time();
    // A dropped click does not restart the wait. With a delta of 0.2, clicks at 1.0, 1.1 and 1.25
    // run the first and the third.
    if (now - lastTime_ < delta_) return;
    lastTime_ = now;
    if (locked_) {
        UIManager::ShowMessage("请稍后尝试");
        return;
    }
    if (enableSound) AudioManager::PlaySound(AudioNames::audio_common_click, false);
    // A copy: an action may add or remove actions of this button.
    auto actions = _OnClicked;
    for (auto& action : actions) {
        // Caught per action, so one that throws does not keep the rest from running.
        try {
            if (action) action();
        } catch (...) {
            engine::Debug::LogCurrentException("button " + gameObject()->name);
        }
    }
}

void ButtonExt::Awake() {
    engine::Button::Awake();
    if (forceColor && transition != Transition::ColorTint) {
        transition = Transition::ColorTint;
        colors.pressedColor = engine::Color{1, 1, 1, 1};
    }
    if (engine::Graphic* g = targetGraphic.get()) g->raycastTarget = true;
    if (enableAnim) gameObject()->GetOrAddComponent<ButtonClickAnim>();
    RefreshSelectSwitch();
}

void ButtonExt::OnDestroy() {
    engine::Button::OnDestroy();
    RemoveClickListner();
}

void ButtonExt::RefreshSelectSwitch() {
    if (auto* s = ButtonSelectSwitch.get()) s->selected(locked_);
}

}  // namespace Tolmek_HotFix
