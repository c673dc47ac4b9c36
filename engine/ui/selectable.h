/*
 * Declares the pointer-driven widgets on top of one base that keeps press, hover and interactable
 * state. The pointer handlers sit on that base, while OnEnable and LateUpdate both lead to
 * UpdateTint, so the tint is worked out again each frame instead of being pushed by every setter.
 * Toggle and Slider send their public setters through a private Set whose second argument decides
 * whether listeners hear of the change. Toggle and ToggleGroup hold references to each other, so
 * joining or leaving a group concerns both sides.
 */
#pragma once
// Interactive widgets: the selectable base (interactable flag, colour tint), button, toggle and toggle
// group, slider.
#include <vector>

#include "engine/ui/events.h"
#include "engine/ui/graphic.h"

namespace engine {

class CanvasGroup;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    Selectable() = default;
    // Copies settings only. The target graphic, the press and hover flags and the group cache keep
    // their initial values, so a copy made in mid-press starts unpressed. A new setting has to be
    // added to this list by hand or copies will lose it.
    Selectable(const Selectable& o)
        : Component(o), transition(o.transition), colors(o.colors), interactable_(o.interactable_) {}

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // This widget's own flag alone; use IsInteractable() when the canvas groups above should count
    // too.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable and not switched off by a canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override { UpdateTint(); }
    void OnDisable() override;
    // Runs every frame because a canvas group above can change its settings without telling this
    // widget.
    void LateUpdate() override { UpdateTint(); }

protected:
    void UpdateTint();
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;

private:
    // The canvas groups on this object and its parents, nearest first; the tint reads them every
    // frame, their settings live, and finds them again only when a component joined or a parent moved.
    const std::vector<Ref<CanvasGroup>>& GroupsAbove() const;
    // Mutable because GroupsAbove() is const and still has to refresh the cached list.
    mutable std::vector<Ref<CanvasGroup>> groups_;
    mutable uint64_t groupsOrderAt_ = 0, groupsAttachAt_ = 0;
};

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Clicks the button as a pointer would (nothing happens when it is not interactable).
    void Press();
};

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Lets the group reach the private Set and group_ of its toggles.
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    // The member list is not copied, so a copied group starts empty instead of listing the
    // original's toggles.
    ToggleGroup(const ToggleGroup& o) : Cloneable(o), allowSwitchOff(o.allowSwitchOff) {}
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Cloneable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    UIEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    // Same path as SetValue with the notify flag off, for code that mirrors a value and must not
    // trigger its own listener.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Turns the threshold off for this event, so a slider drag does not ask for the usual minimum
    // travel first.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnEnable() override;
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0;
};

}  // namespace engine
