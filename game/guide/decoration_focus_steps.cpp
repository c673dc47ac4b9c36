/*
 * Guides the player through unlocking a decoration by cutting a tappable hole in a mask, either
 * over an object in the scene or over a widget of the decoration screen. Each step reads its
 * target from its graph node, finds the area or group locator in DecorationManager, opens the
 * decoration screen and then the mask, and ends from the tap. The screens open through callbacks,
 * so targets are held in Refs and checked again before use. The widget step does its lasting
 * unlock in OnEnd, apart from the tap.
 */
#include "game/guide/decoration_focus_steps.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/core/delay_calls.h"
#include "game/decoration/decoration_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/decoration/decoration_ui.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Reads a [width, height] array: [120, 80] gives (120, 80) and entries past the second are
// ignored. A missing field, a short array or a non-number gives a default vector instead of an
// error.
engine::Vector2 SizeOf(const engine::GraphNode& node, const char* field) {
    auto it = node.fields.find(field);
    if (it == node.fields.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return {};
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Opens the decoration screen, then the mask, then runs `place` with both.
void WithScreenAndMask(std::function<void(DecorationUI*, DigHoleUI*)> place) {
    // The mask is requested only once the screen exists, and the Ref notices if the screen is
    // destroyed while the mask is opening. `place` therefore runs with both present or not at all.
    UIManager::Show<DecorationUI>(eUIType::DecorationUI, [place](DecorationUI* dec) {
        if (!dec) return;
        engine::Ref<DecorationUI> screen(dec);
        UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [place, screen](DigHoleUI* mask) {
            if (mask && screen) place(screen.get(), mask);
        });
    });
}

// Averages two opposite corners, so the result is the visual centre wherever the pivot sits:
// corners (10, 20) and (110, 60) give (60, 40). Without a RectTransform the plain position is
// used.
engine::Vector3 CentreOf(engine::Transform* t) {
    engine::Vector3 at = t->position();
    if (auto* rect = t->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vector3 k[4];
        rect->GetWorldCorners(k);
        at = {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2, 0};
    }
    return at;
}

}  // namespace

// ---- shared ----

void DecorationFocusStep::Init(const engine::GraphNode& node) {
    SubStep::Init(node);
    areaId = node.Text("areaId");
    groupType = node.Text("groupType");
    closeDig = node.Bool("closeDig");
    closeDec = node.Bool("closeDec");
}

// Dead refs and areas without a config are skipped. The pointer is borrowed from the manager, so
// callers wrap it in a Ref before waiting on a screen.
DecorationAreaAdapter* DecorationFocusStep::LockedArea() const {
    for (const auto& a : DecorationManager::instance()->lockedAreas)
        if (DecorationAreaAdapter* area = a.get(); area && area->cfg && area->cfg->id == areaId) return area;
    return nullptr;
}

DecorationGroupLocator* DecorationFocusStep::Locator() const {
    for (const auto& l : DecorationManager::instance()->decorationGroupLocators)
        if (DecorationGroupLocator* locator = l.get(); locator && locator->groupType == groupType) return locator;
    return nullptr;
}

// The two flags are independent; with both false the mask and the screen stay up after the tap.
void DecorationFocusStep::CloseScreens() const {
    if (closeDig) UIManager::Close(eUIType::DigHoleUI);
    if (closeDec) UIManager::Close(eUIType::DecorationUI);
}

// ---- the hole in the scene ----

void SceneDecDigHoleStep::Init(const engine::GraphNode& node) {
    DecorationFocusStep::Init(node);
    size = SizeOf(node, "size");
}

void SceneDecDigHoleStep::Run() {
    SubStep::Run();
    // Holds the step by plain pointer, so the step has to stay alive until the tap. The screens
    // are closed before End, ahead of whatever the end sets off.
    auto tapped = [this] {
        CloseScreens();
        End();
    };
    if (!areaId.empty()) {
        // The target is looked up before anything opens, so an unknown id logs an error and shows
        // no screen.
        engine::Ref<DecorationAreaAdapter> area(LockedArea());
        if (!area) return engine::Debug::LogError("引导: 没有未解锁区域 " + areaId);
        WithScreenAndMask([this, area, tapped](DecorationUI* dec, DigHoleUI* mask) {
            DecorationAreaAdapter* a = area.get();
            if (!a) return;
            dec->FocusDecorationAreaAdapter(a, nullptr);
            // The hole goes over the area's first child, or over the area itself when it has no
            // children.
            engine::Transform* sign = a->transform()->childCount() > 0 ? a->transform()->GetChild(0) : a->transform();
            mask->SetWorldData(sign->position(), size.x, size.y, tapped);
            // The sign is a scene object, which the UI pass-through cannot reach: the tap in the hole ends the step.
            if (PassEvent* p = mask->passEvent.get()) p->sceneTarget = true;
        });
        return;
    }
    engine::Ref<DecorationGroupLocator> locator(Locator());
    if (!locator) return engine::Debug::LogError("引导: 没有装饰组 " + groupType);
    WithScreenAndMask([this, locator, tapped](DecorationUI* dec, DigHoleUI* mask) {
        DecorationGroupLocator* l = locator.get();
        if (!l) return;
        dec->FocusLocator(l);
        mask->SetWorldData(l->transform()->position(), size.x, size.y, tapped);
        if (PassEvent* p = mask->passEvent.get()) p->sceneTarget = true;
    });
}

// ---- the hole on the decoration screen ----

void UIDigHoleStep::Init(const engine::GraphNode& node) {
    DecorationFocusStep::Init(node);
    compName = node.Text("compName");
}

void UIDigHoleStep::Run() {
    SubStep::Run();
    // At most one of the two is set: a non-empty areaId leaves the locator null even when the node
    // also names a group.
    engine::Ref<DecorationAreaAdapter> area(areaId.empty() ? nullptr : LockedArea());
    engine::Ref<DecorationGroupLocator> locator(areaId.empty() ? Locator() : nullptr);
    if (!area && !locator) return engine::Debug::LogError("引导: 没有聚焦目标 " + name);
    UIManager::Show<DecorationUI>(eUIType::DecorationUI, [this, area, locator](DecorationUI* dec) {
        if (!dec) return;
        if (DecorationAreaAdapter* a = area.get())
            dec->FocusDecorationAreaAdapter(a, nullptr);
        else if (DecorationGroupLocator* l = locator.get())
            dec->FocusLocator(l);
        engine::Transform* widget = dec->GetTransformByName(compName);
        if (!widget) return;
        engine::Ref<engine::GameObject> target(widget->gameObject());
        UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [this, area, target](DigHoleUI* mask) {
            engine::Transform* w = target ? target->transform() : nullptr;
            if (!mask || !w) return;
            engine::Vector2 wh;
            if (auto* rect = w->gameObject()->GetComponent<engine::RectTransform>()) wh = rect->size();
            // SetData gets the widget's centre, not its pivot, to match the full width and height
            // passed with it.
            engine::Vector3 at = CentreOf(w);
            // Only an area gets UnlockClicked here; a group's unlock waits for OnEnd. End follows
            // after kEndDelay, once the screens have been told to close.
            mask->SetData(at.x, at.y, wh.x, wh.y, [this, area] {
                if (DecorationAreaAdapter* a = area.get()) a->UnlockClicked();
                CloseScreens();
                Tools::DelayCallOnce::Do(kEndDelay, [this] { End(); });
            });
        });
    });
}

void UIDigHoleStep::OnEnd() {
    if (!areaId.empty()) {
        // The lookup covers locked areas only, so an area already unlocked by the tap is not found
        // and DoUnlock is not repeated.
        if (DecorationAreaAdapter* a = LockedArea()) a->DoUnlock();
        return;
    }
    // Of the groups, only kDiningGroup unlocks something at the end; an already unlocked table is
    // left alone.
    if (groupType != kDiningGroup) return;
    DecorationItemData* table = DecorationManager::GetDecorationItemData(kFirstDiningTable);
    if (!table || table->isUnlock) return;
    table->Unlock();
    // The animation waits for the load callback, because it plays on the placed map item.
    table->Load([](DecorationItemData* placed) {
        if (placed && placed->mapItem) placed->mapItem->PlayAnim();
    });
}

namespace {
// Runs during static initialisation; the flag exists only to trigger the registrations.
[[maybe_unused]] const bool kSteps = RegisterSubStep<SceneDecDigHoleStep>("SceneDecDigHoleStep") &&
                                     RegisterSubStep<UIDigHoleStep>("UIDigHoleStep");
}  // namespace

}  // namespace Tolmek_HotFix
