/*
 * Turns pointer events into the state and look of buttons, toggles and sliders. Selectable holds
 * the pressed and hovered flags, asks the canvas groups above it whether input is allowed, and
 * writes the result as a tint on its graphic. Button and Toggle act on a click, while Slider maps
 * the pointer to a value on press and drag. Toggles in a group report to it when they turn on, and
 * the group switches the others off by writing their state directly.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/order_version.h"
#include "engine/ui/canvas.h"

namespace engine {

// ---- Selectable ---------------------------------------------------------------------------------

void Selectable::Awake() {
    gameObject()->GetOrAddComponent<RectTransform>();
    // A graphic assigned beforehand wins over the one on this object.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Dropped so the control does not come back looking pressed when it is enabled again; hover is
    // kept.
    if (!on) pressed_ = false;
    UpdateTint();
}

// Lists the canvas groups from this object up to the root, nearest first, and caches them until
// either version counter changes. The reference points at the cache, which a later call may
// rebuild.
const std::vector<Ref<CanvasGroup>>& Selectable::GroupsAbove() const {
    if (groupsOrderAt_ == OrderVersion::Current() && groupsAttachAt_ == AttachVersion::Current()) return groups_;
    groups_.clear();
    for (GameObject* g = gameObject(); g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        for (auto& c : g->Components())
            if (auto* cg = c->IsAlive() ? ComponentAs<CanvasGroup>(c.get()) : nullptr) groups_.emplace_back(cg);
    groupsOrderAt_ = OrderVersion::Current();
    groupsAttachAt_ = AttachVersion::Current();
    return groups_;
}

// The nearest group decides first. A blocking group ends the walk with false; one that allows
// input and ignores its parents ends it with true, so a blocking group further up is not asked.
// Disabled and destroyed groups are passed over. Group settings are read on each call because the
// cache holds only the list.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const Ref<CanvasGroup>& r : GroupsAbove()) {
        CanvasGroup* cg = r.get();  // null once destroyed
        if (!cg || !cg->enabled()) continue;
        if (!cg->interactable) return false;
        if (cg->ignoreParentGroups) return true;
    }
    return true;
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        g->transitionTint = Color::white();
        return;
    }
    // Order is priority: disabled hides pressed, and pressed hides hovered.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_         ? colors.pressedColor
              : hovered_         ? colors.highlightedColor
                                 : colors.normalColor;
    float m = colors.colorMultiplier;
    // Only the upper end is capped: a channel of 0.6 with a multiplier of 2 gives 1.2 and is
    // stored as 1.
    g->transitionTint = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
                         std::min(1.0f, c.a * m)};
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}
// Clears the press for any button and even when not interactable, so a control disabled during a
// press does not stay pressed.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateTint();
}
void Selectable::OnDisable() {
    // The flags are reset so that a control enabled again starts from its normal state.
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get()) g->transitionTint = Color::white();
}

// ---- Button -------------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    // Checked here rather than in OnPointerClick, so a press from code obeys the same conditions
    // as a click.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle -------------------------------------------------------------------------------------

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    // Leaves the old group before joining the new one, so that only one group can switch this
    // toggle off.
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on wins, and the others in the group go off.
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.get()) {
        // Registering again is harmless, since the group ignores a toggle it already holds.
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // In a group that must keep one on, the last one on stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool otherOn = false;
        for (auto& t : g->toggles())
            if (t && t.get() != this && t->isOn()) otherOn = true;
        // Refused without an event: clicking the only lit toggle of such a group changes nothing.
        if (!otherOn) return;
    }
    // State and graphic are updated before any listener runs. The others in the group then go off
    // and send their events before this toggle sends its own.
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also sweeps out entries whose toggle has been destroyed.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Walks a copy because a listener may add or remove toggles, which would invalidate iteration
    // over toggles_.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        // Written directly rather than through Set, whose keep-one-on rule is meant for a toggle
        // being switched off on its own.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

// Turns the group off even when allowSwitchOff is false, since it bypasses Toggle::Set.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

// ---- Slider -------------------------------------------------------------------------------------

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed range works: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so with whole numbers a drag from 3 to 3.2 sends no
    // event.
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, as its place on the track also depends on the range and
    // direction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // The fill grows from the end where the value starts: right to left at 0.25, it spans the
        // anchors 0.75 to 1.
        if (reverse) (axis == 0 ? mn.x : mn.y) = 1 - n;
        else (axis == 0 ? mx.x : mx.y) = n;
        // A filled image shows the amount itself, so its rectangle is left alone.
        if (Image* img = fill->GetComponent<Image>(); img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
        } else {
            fill->SetAnchors(mn, mx);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        // Both anchors get the same place along the axis, which pins the handle to that point,
        // while across the axis it spans its parent.
        Vector2 mn{0, 0}, mx{1, 1};
        float p = reverse ? 1 - n : n;
        (axis == 0 ? mn.x : mn.y) = p;
        (axis == 0 ? mx.x : mx.y) = p;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's parent is preferred because the handle's anchors are fractions of that
    // rectangle, so the handle lands under the pointer.
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area) if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
    Rect r = area->rect();
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    float len = axis == 0 ? r.width : r.height;
    if (len <= 0) return;
    // With r.x at -100 and a width of 200, a pointer at -50 gives 50 / 200 = 0.25, or 0.75 when
    // running right to left. Beyond the ends it stays at 0 or 1.
    float n = Clamp01(axis == 0 ? (local.x - r.x) / len : (local.y - r.y) / len);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call sets the pressed tint first; the value then jumps to the pointer without
    // waiting for a drag.
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    SetFromPointer(e);
}

}  // namespace engine
