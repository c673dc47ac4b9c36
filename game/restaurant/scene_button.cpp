/*
 * Turns collider mouse events into the handlers registered through AddListner. A press records its
 * time and the current UI selection, may start the hold timer and shrinks the object; drag,
 * release and click then judge themselves against what the press recorded. The hold runs from a
 * timer while the pointer is down, whereas the long click is decided on release from the elapsed
 * time. Press, drag, release and click handlers also need canDetect.
 */
#include "game/restaurant/scene_button.h"

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {
engine::GameObject* Selected() {
    engine::EventSystem* es = engine::EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
}
}  // namespace

// The scale found here is the rest scale that presses and clicks return to, so a size set later is
// overwritten by the next handled press.
void SceneButton::OnCreate() {
    MainMonoBase::OnCreate();
    _orgScale = transform()->localScale;
    engine::Physics2D::EnsureHooked();
}

// The hold timer's callback captures `this`, so it is cancelled before the object goes away.
void SceneButton::OnTeardown() {
    _delayCallOnce.Clear();
    StopTween();
    MainMonoBase::OnTeardown();
}

// There is one slot per event type: a second listener replaces the first, and an empty action
// removes it.
void SceneButton::AddListner(eMouseActionType type, Action action) {
    switch (type) {
        case eMouseActionType::Enter: _mouseEnterEvent = std::move(action); break;
        case eMouseActionType::Down: _mouseDownEvent = std::move(action); break;
        case eMouseActionType::Exit: _mouseExitEvent = std::move(action); break;
        case eMouseActionType::Drag: _mouseDragEvent = std::move(action); break;
        case eMouseActionType::Over: _mouseOverEvent = std::move(action); break;
        case eMouseActionType::Up: _mouseUpEvent = std::move(action); break;
        case eMouseActionType::UpAsButton: _mouseUpAsButtonEvent = std::move(action); break;
        case eMouseActionType::LongClick: _mouseOnLongClick = std::move(action); break;
        case eMouseActionType::HoldPress: _mouseHoldPress = std::move(action); break;
    }
}

bool SceneButton::canDetect() const {
    return _isAvailable && !Utils::IsPointerOverUIObject(engine::Input::PrimaryPosition());
}

void SceneButton::ResetScale() { transform()->localScale = _orgScale; }

// Drops a hold that has not fired yet. The press time stays, so the release can still count as a
// click.
void SceneButton::ClearHolding() {
    isHolding = false;
    _delayCallOnce.Clear();
}

void SceneButton::StopTween() {
    if (_tweener.IsActive()) _tweener.Kill();
}

void SceneButton::OnMouseDown() {
    clickTime = engine::Time::time();
    pressSelection_ = Selected();
    pressed_ = true;
    // Until the timer fires, isHolding makes OnMouseDrag return early, so small movements in the
    // first 0.2 s do not cancel the hold.
    if (_mouseHoldPress) {
        isHolding = true;
        _delayCallOnce.DoDelayCall(kHoldTime, [this] {
            isHolding = false;
            if (_mouseHoldPress) _mouseHoldPress();
        });
    }
    if (_mouseDownEvent && canDetect()) {
        StopTween();
        // A tween stopped halfway leaves an in-between scale; starting from the rest scale keeps
        // the shrink the same on each press.
        ResetScale();
        _tweener = engine::Tweens::Scale(transform(), {_orgScale.x * kPressScale, _orgScale.y * kPressScale, 1}, kScaleTime);
        _mouseDownEvent();
        // Read after the handler, since the handler itself may change the selection.
        target = Selected();
    }
}

void SceneButton::OnMouseDrag() {
    if (isHolding) return;
    _delayCallOnce.Clear();
    if (_mouseDragEvent && canDetect()) {
        target = nullptr;
        _mouseDragEvent();
    }
}

void SceneButton::OnMouseUp() {
    _delayCallOnce.Clear();
    isHolding = false;
    // A release after 0.6 s is a long click and skips the Up handler; one after 0.3 s goes on to
    // the selection check below.
    if (engine::Time::time() - clickTime > kLongClickTime) {
        target = nullptr;
        if (_mouseOnLongClick) _mouseOnLongClick();
        return;
    }
    // The release is ours when nothing took the selection since the press.
    bool sameSelection = pressed_ && Selected() == pressSelection_.get() && (!target || target.get() == Selected());
    pressed_ = false;
    if (_mouseUpEvent && canDetect() && sameSelection) {
        target = nullptr;
        _mouseUpEvent();
    }
}

void SceneButton::OnMouseUpAsButton() {
    _delayCallOnce.Clear();
    isHolding = false;
    if (!_mouseUpAsButtonEvent || !canDetect()) return;
    // Keeps a long press from also counting as a click; exactly 0.5 s still clicks.
    if (engine::Time::time() - clickTime > kLongClickTime) return;
    if (Utils::IsPointerOverUIObject(engine::Input::PrimaryPosition())) return;
    AudioManager::PlaySound(AudioNames::audio_common_click);
    StopTween();
    _tweener = engine::Tweens::Scale(transform(), _orgScale, kScaleTime);
    target = nullptr;
    _mouseUpAsButtonEvent();
}

}  // namespace Tolmek_HotFix
