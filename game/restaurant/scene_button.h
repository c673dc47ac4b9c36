/*
 * Declares the button that scene objects carry and the times it works with. Owners register
 * actions, one per event type, and can switch the button off through SetAvailable. The fields
 * below hold the state of a single press and are rewritten by the next one.
 */
#pragma once
// A tappable object of the restaurant scene: press, drag, release and click handlers on its collider,
// with a hold after 0.2 s, a long click after 0.5 s, a small press-down scale and the click sound.
#include <cstdint>
#include <functional>

#include "engine/physics/colliders.h"
#include "engine/tween/tween.h"
#include "game/core/delay_calls.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

enum class eMouseActionType : int32_t {
    Enter = 0,
    Down = 1,
    Exit = 2,
    Drag = 3,
    Over = 4,
    Up = 5,
    UpAsButton = 6,
    LongClick = 7,
    HoldPress = 8,
};

class SceneButton : public MainMonoBase, public engine::IMouseHandler {
public:
    // Seconds from press to the hold action, which fires while the pointer is still down;
    // kLongClickTime is compared on release instead.
    static constexpr float kHoldTime = 0.2f;
    static constexpr float kLongClickTime = 0.5f;
    static constexpr float kPressScale = 0.95f;
    static constexpr float kScaleTime = 0.1f;

    using Action = std::function<void()>;
    Action _mouseEnterEvent, _mouseDownEvent, _mouseExitEvent, _mouseDragEvent, _mouseOverEvent, _mouseUpEvent,
        _mouseUpAsButtonEvent, _mouseOnLongClick, _mouseHoldPress;
    engine::Tween _tweener;
    engine::Vector3 _orgScale{1, 1, 1};
    // Read by canDetect, which guards press, drag, release and click; hold and long click do not
    // ask it.
    bool _isAvailable = true;
    bool _isNotContainsLimitObj = false;
    float clickTime = 0;
    Tools::DelayCallOnce _delayCallOnce;
    // True only while the hold is still pending; it turns false as the hold action runs.
    bool isHolding = false;
    // The selection right after the press handler ran; a handled drag clears it.
    engine::Ref<engine::GameObject> target;

    void AddListner(eMouseActionType type, Action action);
    void AddClickListner(Action action) { AddListner(eMouseActionType::UpAsButton, std::move(action)); }
    void AddMouseUpListner(Action action) { AddListner(eMouseActionType::Up, std::move(action)); }
    void AddLongClickListner(Action action) { AddListner(eMouseActionType::LongClick, std::move(action)); }
    void AddHoldPressListner(Action action) { AddListner(eMouseActionType::HoldPress, std::move(action)); }
    void SetAvailable(bool on) { _isAvailable = on; }
    bool canDetect() const;
    void ResetScale();
    void ClearHolding();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;

protected:
    void OnCreate() override;
    void OnTeardown() override;

private:
    void StopTween();
    // The selection at the start of the press, compared on release.
    engine::Ref<engine::GameObject> pressSelection_;
    bool pressed_ = false;
};

}  // namespace Tolmek_HotFix
