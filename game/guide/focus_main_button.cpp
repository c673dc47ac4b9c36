/*
 * Places the guide mask over a control, through two entry points that share the measuring helpers.
 * FocusWidget takes any widget, waits until it stands still and leaves the tap entirely to the
 * caller, including closing the mask. FocusMainButton finds a button of the main screen by name,
 * blocks it while the mask is up, and on the tap closes the mask and ends the step itself.
 */
#include "game/guide/focus_main_button.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/ui/button_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

engine::Transform* FindNamed(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    // Depth first, with a parent tested before its children: when several objects share the name,
    // the first one in child order wins.
    if (t->gameObject()->name == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}

ButtonExt* MainButton(const char* name) {
    UIBase* main = UIManager::GetShowInstance(eUIType::MainUI);
    engine::Transform* t = main ? FindNamed(main->transform(), name) : nullptr;
    // Null when the main screen is not showing, the name is not found, or the first match has no
    // ButtonExt; the search does not go on to a later match.
    return t ? t->gameObject()->GetComponent<ButtonExt>() : nullptr;
}

void SetInteractable(ButtonExt* b, bool on) {
    // Null is accepted so that a Ref whose button has gone can be passed straight in.
    if (!b) return;
    if (auto* sel = b->gameObject()->GetComponent<engine::Selectable>()) sel->SetInteractable(on);
}

engine::Vector3 Centre(engine::Transform* t) {
    engine::Vector3 at = t->position();
    if (auto* rect = t->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // For a button from y = 0 to 170 with its pivot on the lower edge, position() gives 0 and
        // this gives 85.
        at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
    }
    return at;
}

// The hole's size in the mask's canvas units: the target's own rectangle, so the hole and the target
// agree whatever the layout made of the button; the given size only for a target without a rectangle.
engine::Vector2 HoleSize(DigHoleUI* mask, engine::Transform* t, float width, float height) {
    auto* rect = t->gameObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* hole = mask->MaskHole.get();
    if (!rect || !hole) return {width, height};
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    engine::Vector3 scale = hole->transform()->parent() ? hole->transform()->parent()->lossyScale() : engine::Vector3{1, 1, 1};
    float w = (corners[2].x - corners[0].x) / (scale.x != 0 ? scale.x : 1);
    float h = (corners[2].y - corners[0].y) / (scale.y != 0 ? scale.y : 1);
    // A rectangle without area, such as one not laid out yet, would make a hole that cannot be
    // tapped, so the given size is used here as well.
    if (w <= 0 || h <= 0) return {width, height};
    return {w, h};
}

}  // namespace

namespace {

constexpr int kSettleFrames = 60;

engine::Routine PlaceWhenSettled(engine::Ref<DigHoleUI> mask, engine::Ref<engine::RectTransform> widget, float width,
                                 float height, std::function<void()> tapped, std::function<void(DigHoleUI*)> placed,
                                 engine::Vector2 offset) {
    engine::NextFrame next;
    engine::Vector3 last{1e9f, 1e9f, 0};
    for (int i = 0; i < kSettleFrames; ++i) {
        engine::RectTransform* w = widget.get();
        if (!w || !mask) co_return;
        engine::Vector3 at = Centre(w->transform());
        // Two equal samples in a row end the wait. The start value of 1e9 cannot match, so this
        // takes at least one frame.
        if (at.x == last.x && at.y == last.y) break;
        last = at;
        co_await next;
    }
    DigHoleUI* m = mask.get();
    if (!m || !widget) co_return;
    engine::Vector2 size = HoleSize(m, widget->transform(), width, height);
    // The offset is added after settling: it shifts the hole only and plays no part in the
    // comparison.
    m->SetData(last.x + offset.x, last.y + offset.y, size.x, size.y, tapped);
    if (placed) placed(m);
}

}  // namespace

void FocusWidget(engine::RectTransform* target, float width, float height, std::function<void()> tapped,
                 std::function<void(DigHoleUI*)> placed, engine::Vector2 offset) {
    if (!target) {
        engine::Debug::LogError("引导: 没有聚焦目标");
        return;
    }
    engine::Ref<engine::RectTransform> widget(target);
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [widget, width, height, tapped, placed, offset](DigHoleUI* mask) {
        if (!mask || !widget) return;
        mask->StartCoroutine(PlaceWhenSettled(engine::Ref<DigHoleUI>(mask), widget, width, height, tapped, placed, offset));
    });
}

void FocusMainButton(SubStep& step, const char* name, float width, float height, std::function<void()> after) {
    ButtonExt* button = MainButton(name);
    if (!button) {
        engine::Debug::LogError(std::string("引导: 主界面没有按钮 ") + name);
        return;
    }
    // Blocked before the mask is requested, so a tap through the hole cannot press the button by
    // itself.
    SetInteractable(button, false);
    engine::Ref<ButtonExt> target(button);
    SubStep* s = &step;
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [s, target, width, height, after](DigHoleUI* mask) {
        ButtonExt* b = target.get();
        if (!mask || !b) return;
        // The button's centre (the dock buttons' pivot sits on an edge).
        engine::Vector3 at = Centre(b->transform());
        engine::Vector2 size = HoleSize(mask, b->transform(), width, height);
        // The mask closes before End so that a mask opened by a following step is not the one
        // closed. The button is not pressed here; anything more the tap should do belongs in
        // `after`, which runs last, with the button usable again.
        mask->SetData(at.x, at.y, size.x, size.y, [s, target, after] {
            UIManager::Close(eUIType::DigHoleUI);
            s->End();
            SetInteractable(target.get(), true);
            if (after) after();
        });
    });
}

}  // namespace Tolmek_HotFix
