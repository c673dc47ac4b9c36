/*
 * Walks the player through the elf world one control at a time. A typical Run finds its target,
 * makes the control non-interactable with Hold, and opens DigHoleUI over it through FocusOn or
 * FocusOnWorld. The tap callback then gives the control back, performs the action itself and
 * finishes through CloseMaskAndEnd or HiddenWait. Callbacks capture the step as a raw pointer, so
 * a step must outlive its mask and timers, while widgets and screens are kept as engine::Ref and
 * tested before use. The steps become available by name through the registration at the end.
 */
#include "game/guide/floor2_guide_steps.h"

#include <memory>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/floor2/elf_guide_screens.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_scene.h"
#include "game/floor2/order_puzzle_guide_hooks.h"
#include "game/guide/focus_main_button.h"
#include "game/managers/item_manager.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/managers/extension_scene_manager.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/scene_button.h"
#include "game/ui/button_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// Ends the run once: a later tap through the hole (the mask is still up while the step finishes)
// does nothing.
std::function<void()> Once(std::function<void()> action) {
    // The flag is shared because std::function copies its callable: with a plain bool inside the
    // lambda, each copy handed to the mask would count its own first tap. It is set before the
    // action runs, so a call made from within the action is ignored too.
    auto done = std::make_shared<bool>(false);
    return [done, action = std::move(action)] {
        if (std::exchange(*done, true)) return;
        action();
    };
}

}  // namespace

void FocusStairButtonStep::Run() {
    SubStep::Run();
    StairButton* stair = StairButton::Instance();
    SceneButton* target = stair ? stair->TargetButton.get() : nullptr;
    if (!target) return engine::Debug::LogError("引导: 楼梯不在场景中");
    engine::Vector3 at = target->transform()->position();
    // The camera and the hole both use this point, one world unit below the button's position, so
    // they stay lined up with each other.
    at.y -= 1;
    CameraManager::instance()->Focus(at, kCameraSpeed);
    auto tapped = Once([this] {
        // The tap through the hole may already have pressed the stair itself.
        ExtensionSceneManager* m = ExtensionSceneManager::Instance();
        if (!m->IsFloor2 && !m->IsLoadingFloor2) StairButton::LoadFloor2(nullptr);
        UIManager::Close(eUIType::DigHoleUI);
        // The mask closes at the tap, but the step ends 1.5 seconds later. This is a fixed delay
        // and does not wait for the floor to report that it has loaded.
        Tools::DelayCallOnce::Do(kEndDelay, [this] { End(); });
    });
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [at, tapped](DigHoleUI* mask) {
        if (!mask) return;
        mask->SetWorldData(at, kWidth, kHeight, tapped);
        // The stair is a scene button, out of the UI raycast's reach.
        if (PassEvent* p = mask->passEvent.get()) p->sceneTarget = true;
    });
}

void FocusEltreeStep::Run() {
    SubStep::Run();
    ElfTree* tree = ElfTree::Instance();
    ButtonExt* button = tree ? tree->TreeButton.get() : nullptr;
    if (!button) return engine::Debug::LogError("引导: 精灵树不在场景中");
    engine::Vector3 at = button->transform()->position();
    // The tree waits non-interactable: the tap through the hole reaches it, and the step opens the
    // screen once, itself.
    engine::Ref<ButtonExt> treeButton(button);
    button->SetInteractable(false);
    auto tapped = Once([this, treeButton] {
        // The tree is given back before its screen opens. The Ref covers a tree that was destroyed
        // while the hint was up; the screen is opened in that case as well, because
        // OpenFruitScreen needs no button.
        if (ButtonExt* b = treeButton.get()) b->SetInteractable(true);
        // The mask stays up until the fruit screen calls back, so closing it and ending the step
        // wait for that screen.
        ElfTree::OpenFruitScreen([this] {
            UIManager::Close(eUIType::DigHoleUI);
            End();
        });
    });
    std::string text = Configs::TranslateLanguage("Guide_1004");
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [at, text, tapped](DigHoleUI* mask) {
        if (!mask) return;
        // The tap action travels with the hint, and the hole below gets no callback of its own, so
        // there is one path by which a tap can finish the step.
        mask->ShowText(text, tapped);
        // The width follows the screen: at 1080 pixels the hole is 1.2 * 1080 = 1296 wide, which
        // is more than the screen, so only its height limits what is uncovered.
        mask->SetWorldData(at, kWidthScreens * static_cast<float>(engine::Screen::width), kHeight, nullptr);
    });
}

// ---- the elf world's steps ----

namespace {

// Upper limit on the wait for a widget to stand still, about one second at 60 frames per second.
constexpr int kSettleFrames = 60;

bool HoldsNone(const char* itemId) {
    GameItemBase* item = ItemManager::instance()->GetItemData(itemId, false);
    // A missing record and a record with a count of zero or less both mean that the player holds
    // none.
    return !item || item->count.Get() <= 0;
}

// The item, when the player holds none: replaying or repeating a step never grants twice.
void GrantWhenNone(const std::string& itemId) {
    if (HoldsNone(itemId.c_str())) ItemManager::instance()->AddItem(eOtherSource::None, itemId, 1);
}

// The widget's button waits non-interactable while its step runs: the tap through the hole reaches
// it but presses nothing, and the step presses it once, itself. The returned call gives it back.
std::function<void()> Hold(engine::RectTransform* widget) {
    engine::Selectable* b = widget ? widget->gameObject()->GetComponent<engine::Selectable>() : nullptr;
    // A null widget, or one without a Selectable, yields a call that does nothing, so callers can
    // run the result without testing it.
    if (!b) return [] {};
    engine::Ref<engine::Selectable> ref(b);
    b->SetInteractable(false);
    return [ref] {
        // The Ref is tested because the screen may be destroyed between the hold and the tap.
        if (engine::Selectable* s = ref.get()) s->SetInteractable(true);
    };
}

engine::Vector3 Centre(engine::RectTransform* r) {
    engine::Vector3 c[4];
    r->GetWorldCorners(c);
    // Corners 0 and 2 are opposite each other, so their mean is the middle wherever the pivot
    // sits: (100, 200) and (300, 260) give (200, 230). The caller must pass a widget that is not
    // null.
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
}

// The widget's own rectangle in the mask's canvas units.
engine::Vector2 RectSize(DigHoleUI* mask, engine::RectTransform* r) {
    engine::Vector3 c[4];
    r->GetWorldCorners(c);
    engine::RectTransform* hole = mask->MaskHole.get();
    // World size divided by the scale of the hole's parent gives the size to set on the hole: 300
    // world units at scale 1.5 become 200. A missing hole or parent counts as scale 1, and so does
    // a zero scale, which would otherwise divide by zero.
    engine::Vector3 scale = hole && hole->transform()->parent() ? hole->transform()->parent()->lossyScale() : engine::Vector3{1, 1, 1};
    return {(c[2].x - c[0].x) / (scale.x != 0 ? scale.x : 1), (c[2].y - c[0].y) / (scale.y != 0 ? scale.y : 1)};
}

float ScreenWidth() { return static_cast<float>(engine::Screen::width); }

// How the hole sits: a size (0 for the widget's own), the finger, the hint panel moved down.
struct Hole {
    float width = 0, height = 0;  // 0: the widget's own width or height
    bool finger = true;
    float textDown = 0;
};

void MoveTextDown(DigHoleUI* mask, float by) {
    if (by == 0 || !mask->Content) return;
    engine::Transform* t = mask->Content->transform();
    // The panel around the text is moved when there is one, so that the frame and its text go
    // together; without a parent the text moves alone.
    engine::Transform* panel = t->parent() ? t->parent() : t;
    if (auto* r = panel->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vector2 at = r->anchoredPosition();
        // Y grows upwards, so moving down subtracts: -40 with a shift of 100 becomes -140. The
        // shift is relative to where the panel stands now, so two calls add up.
        r->SetAnchoredPosition({at.x, at.y - by});
    }
}

// A screen that has just opened may still be moving in: the hole goes on once the widget stands still.
engine::Routine PlaceOnWidget(engine::Ref<DigHoleUI> mask, engine::Ref<engine::RectTransform> widget, Hole hole,
                              std::function<void(DigHoleUI*)> placed) {
    engine::NextFrame next;
    // A start value far outside any screen keeps the first sample from matching, so at least one
    // frame passes before the widget counts as still.
    engine::Vector3 last{1e9f, 1e9f, 0};
    for (int i = 0; i < kSettleFrames; ++i) {
        engine::RectTransform* w = widget.get();
        if (!w || !mask) co_return;
        engine::Vector3 at = Centre(w);
        // Samples at x = 500, 520, 530, 530 stop at the fourth, after three waited frames. A
        // widget that is still moving after 60 samples gets its hole at the last sampled position.
        if (at.x == last.x && at.y == last.y) break;
        last = at;
        co_await next;
    }
    DigHoleUI* m = mask.get();
    // Looked up again because the loop can run out right after a wait, and the mask or the widget
    // may have gone during that frame.
    engine::RectTransform* w = widget.get();
    if (!m || !w) co_return;
    engine::Vector2 own = RectSize(m, w);
    // Width and height fall back separately: Hole{ScreenWidth(), 0} spans the screen but keeps the
    // widget's own height.
    m->SetData(last.x, last.y, hole.width > 0 ? hole.width : own.x, hole.height > 0 ? hole.height : own.y, nullptr, hole.finger);
    MoveTextDown(m, hole.textDown);
    // Runs after SetData, which was given no tap callback, so whatever `placed` attaches to the
    // mask or changes on its finger is written last.
    if (placed) placed(m);
}

// Opens the mask with its hole over the widget (no callback of its own); then `placed`.
void FocusOn(engine::RectTransform* target, Hole hole, std::function<void(DigHoleUI*)> placed) {
    if (!target) {
        engine::Debug::LogError("引导: 没有聚焦目标");
        return;
    }
    // The mask's callback may run after the widget's screen has closed; a plain pointer would
    // dangle there.
    engine::Ref<engine::RectTransform> widget(target);
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [widget, hole, placed](DigHoleUI* mask) {
        if (!mask || !widget) return;
        mask->StartCoroutine(PlaceOnWidget(engine::Ref<DigHoleUI>(mask), widget, hole, placed));
    });
}

// Opens the mask with its hole on a scene point (the camera jumps there); a tap in the hole counts
// whether or not the scene's widget took it.
void FocusOnWorld(engine::Vector3 at, float width, float height, float textDown, std::function<void(DigHoleUI*)> placed) {
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [at, width, height, textDown, placed](DigHoleUI* mask) {
        if (!mask) return;
        // The point is a copy taken by the caller and there is no wait for it to settle as in
        // FocusOn, so the target has to stand still before its position is read.
        mask->SetWorldData(at, width, height, nullptr);
        if (PassEvent* p = mask->passEvent.get()) p->sceneTarget = true;
        MoveTextDown(mask, textDown);
        if (placed) placed(mask);
    });
}

// The hint typed; after it, a tap in the hole runs `action`.
void ReadThenTapHole(DigHoleUI* mask, const char* key, std::function<void()> action) {
    mask->ShowText(Configs::TranslateLanguage(key), std::move(action));
}

// The hint typed; after it, the next release anywhere runs `action`.
void ReadThenTapAnywhere(DigHoleUI* mask, const char* key, std::function<void()> action) {
    engine::Ref<DigHoleUI> ref(mask);
    mask->ShowText(
        Configs::TranslateLanguage(key),
        [ref, action] {
            // Arming the any-key callback only here means that a tap made while the hint is still
            // being typed cannot finish the step.
            if (DigHoleUI* m = ref.get()) m->SetAnyKeyCallBack(action);
        },
        false);
}

void CloseMaskAndEnd(SubStep* step) {
    // The mask closes before End: if End leads straight to a step that shows the same DigHoleUI,
    // closing afterwards would take down that step's mask.
    UIManager::Close(eUIType::DigHoleUI);
    step->End();
}

// After the guided action the mask goes invisible; it closes and the step ends after `seconds`.
void HiddenWait(SubStep* step, float seconds) {
    // Only the alpha changes, so the mask remains an open screen until the timer closes it. When
    // no mask is showing, the timer still runs and the step still ends.
    if (DigHoleUI* m = UIManager::GetShowInstance<DigHoleUI>(eUIType::DigHoleUI))
        if (engine::CanvasGroup* g = m->canvasGroup.get()) g->alpha = 0;
    Tools::DelayCallOnce::Do(seconds, [step] { CloseMaskAndEnd(step); });
}

ElfPanel* FirstElfPanel() {
    auto& elves = Floor2Data::Current().elves;
    // An empty floor, an elf without a controller and a controller without a panel all end in the
    // same logged error and a null result, which callers must test.
    ElfController* c = elves.empty() ? nullptr : elves.front()->controller.get();
    ElfPanel* p = c ? c->panel.get() : nullptr;
    if (!p) engine::Debug::LogError("引导: 第一个精灵不在二楼");
    return p;
}

// A step over a widget of one of the elf world's screens.
void OnScreen(const char* type, int fruitPresses, std::function<void(UIBase*, bool opened)> ready) {
    // The press count is handed on unchanged; the fruit screen steps ask for 0, 1 and 2 as the
    // line advances. `opened` tells the callback whether the screen was opened for this step or
    // was already there.
    ElfGuideScreens::Show(type, fruitPresses, std::move(ready));
}

// The three puzzle steps that are read, then a tap anywhere.
void ReadOnPuzzle(SubStep* step, ElfGuideTarget target, const char* key) {
    // Nothing is held or pressed here because the player only reads. The key is captured as a bare
    // pointer, so it must outlive the callbacks; the callers pass string literals.
    OnScreen(eUIType::ElfOrderPuzzleUI, 0, [step, target, key](UIBase* ui, bool) {
        FocusOn(ElfGuideScreens::Target(ui, target), Hole{0, 0, false}, [step, key](DigHoleUI* mask) {
            ReadThenTapAnywhere(mask, key, Once([step] { CloseMaskAndEnd(step); }));
        });
    });
}

}  // namespace

void FocusElfFruitBtnStep::Run() {
    SubStep::Run();
    GrantWhenNone(kGrant);
    // The first plant button's spirit, or the guided planting would be refused.
    GrantWhenNone(ElfGuideScreens::FirstPlantItem());
    // Both grants come before the screen is requested, so the items are already in the player's
    // hands when it is shown.
    OnScreen(eUIType::ElfFruitUI, 0, [this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        engine::RectTransform* row = ElfGuideScreens::Target(ui, ElfGuideTarget::FruitRow);
        // Held before the mask is requested, so the row is already inert during the frames in
        // which the hole waits for it to settle.
        auto release = Hold(row);
        FocusOn(row, Hole{kSize, kSize}, [this, screen, release](DigHoleUI* mask) {
            // This step types no hint, so the tap goes straight onto the pass event and counts as
            // soon as the hole is placed.
            mask->passEvent->SetClicked(Once([this, screen, release] {
                release();
                // If the screen has gone, the press is skipped but the mask still closes and the
                // step still ends, so the line can go on.
                if (UIBase* s = screen.get()) ElfGuideScreens::Press(s, ElfGuideTarget::FruitRow);
                CloseMaskAndEnd(this);
            }));
        });
    });
}

void FocusElfFruitListStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfFruitUI, 1, [this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        engine::RectTransform* plant = ElfGuideScreens::Target(ui, ElfGuideTarget::SpiritRow);
        auto release = Hold(plant);
        FocusOn(plant, Hole{kSize, kSize}, [this, screen, release](DigHoleUI* mask) {
            // Same order as in FocusElfFruitBtnStep: release, press, close. The difference is the
            // hint, which has to be typed out before a tap counts.
            ReadThenTapHole(mask, "Guide_1006", Once([this, screen, release] {
                release();
                if (UIBase* s = screen.get()) ElfGuideScreens::Press(s, ElfGuideTarget::SpiritRow);
                CloseMaskAndEnd(this);
            }));
        });
    });
}

void FocusSpeedBtnStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfFruitUI, 2, [this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        engine::RectTransform* ripe = ElfGuideScreens::Target(ui, ElfGuideTarget::FruitRipeNow);
        auto release = Hold(ripe);
        // Twice the screen's width, so 2160 on a 1080 wide screen: the hole covers the full row at
        // this height, and the hint panel moves down 100 to leave it free.
        FocusOn(ripe, Hole{kWidthScreens * ScreenWidth(), kHeight, true, kTextDown}, [this, screen, release](DigHoleUI* mask) {
            ReadThenTapHole(mask, "Guide_1007", Once([this, screen, release] {
                release();
                if (UIBase* s = screen.get()) ElfGuideScreens::Press(s, ElfGuideTarget::FruitRipeNow);
                // The mask turns invisible instead of closing, which leaves 3 seconds to see the
                // result before the step ends.
                HiddenWait(this, kWait);
            }));
        });
    });
}

void FocusInfoTitleStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfFriutHarvestUI, 0, [this](UIBase* ui, bool) {
        // A hole of full width without a finger, since there is nothing to press: the figure is
        // shown and any tap after the hint moves on.
        FocusOn(ElfGuideScreens::Target(ui, ElfGuideTarget::HarvestRole), Hole{ScreenWidth(), kHeight, false},
                [this](DigHoleUI* mask) { ReadThenTapAnywhere(mask, "Guide_1008", Once([this] { CloseMaskAndEnd(this); })); });
    });
}

void FocusInfoSkillStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfFriutHarvestUI, 0, [this](UIBase* ui, bool) {
        // Height 0 selects the cards' own height, while the width is that of the screen.
        FocusOn(ElfGuideScreens::Target(ui, ElfGuideTarget::HarvestSkills), Hole{ScreenWidth(), 0, false, kTextDown},
                [this](DigHoleUI* mask) {
                    ReadThenTapAnywhere(mask, "Guide_1009", Once([this] {
                        UIManager::Close(eUIType::ElfFriutHarvestUI);
                        // The harvest screen can be up without the fruit screen behind it, hence
                        // the test before closing.
                        if (UIManager::IsActive(eUIType::ElfFruitUI)) UIManager::Close(eUIType::ElfFruitUI);
                        // The floor was entered with the main screen hidden; now it shows with the floor's bar.
                        ExtensionSceneManager::showMainUI(true);
                        ExtensionSceneManager::showFloor2UI();
                        // Last, so that both screens are closed and the bars are back before
                        // anything that follows the step begins.
                        CloseMaskAndEnd(this);
                    }));
                });
    });
}

void FocusJingLingStep::Run() {
    SubStep::Run();
    // Sent before the point is read: the hole is given one fixed position and would not follow an
    // elf that walks on.
    EventManager::Dispatch(EventEnableElfMove(false));
    FocusOnWorld(ElfController::GuidePoint(), kSize, kSize, kTextDown, [this](DigHoleUI* mask) {
        ReadThenTapHole(mask, "Guide_1011", Once([this] {
            // The panel is looked up at the tap, not when the step starts, so it belongs to
            // whichever elf is first by then. With no panel the step still ends.
            if (ElfPanel* p = FirstElfPanel()) p->ButtonSelfClicked();
            CloseMaskAndEnd(this);
        }));
    });
}

void FocusJingLingBtnStep::Run() {
    SubStep::Run();
    EventManager::Dispatch(EventEnableElfMove(false));
    ElfPanel* panel = FirstElfPanel();
    if (!panel || !panel->ButtonSpeedUp) return;
    engine::Ref<ElfPanel> ref(panel);
    // Hold works on a RectTransform. If the button had none, the null would give an empty release
    // and the rest would run unchanged.
    auto release = Hold(panel->ButtonSpeedUp->gameObject()->GetComponent<engine::RectTransform>());
    FocusOnWorld(panel->ButtonSpeedUp->transform()->position(), kWidth, kHeight, kTextDown, [this, ref, release](DigHoleUI* mask) {
        ReadThenTapHole(mask, "Guide_1012", Once([this, ref, release] {
            // The button is released before its handler is called directly. The handler runs only
            // if the panel still exists, but the wait and the end of the step follow in both
            // cases.
            release();
            if (ElfPanel* p = ref.get()) p->ButtonSpeedUpClicked();
            HiddenWait(this, kWait);
        }));
    });
}

void FocusSpeedBtn2Step::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfStoneSpeedUpUI, 0, [this](UIBase* ui, bool opened) {
        engine::Ref<UIBase> screen(ui);
        engine::RectTransform* now = ElfGuideScreens::Target(ui, ElfGuideTarget::StoneRipeNow);
        auto release = Hold(now);
        engine::Ref<engine::RectTransform> nowRef(now);
        // The hole spans the whole guide content, not just the button, so a tap beside the button
        // counts too. Only the finger points at the button itself.
        FocusOn(ElfGuideScreens::Target(ui, ElfGuideTarget::StoneGuideContent), Hole{0, 0, true},
                [this, screen, opened, release, nowRef](DigHoleUI* mask) {
                    // Moved in the `placed` callback because the hole's data has been set by then;
                    // moving the finger earlier would leave SetData with the last word.
                    if (engine::RectTransform* f = mask->Finger.get(); f && nowRef) f->transform()->SetPosition(Centre(nowRef.get()));
                    ReadThenTapHole(mask, "Guide_1013", Once([this, screen, opened, release] {
                        release();
                        // A screen the player had open goes once it has done its part; one the
                        // step opened stays.
                        if (UIBase* s = screen.get()) {
                            ElfGuideScreens::Press(s, ElfGuideTarget::StoneRipeNow);
                            if (!opened) UIManager::Close(eUIType::ElfStoneSpeedUpUI);
                        }
                        CloseMaskAndEnd(this);
                    }));
                });
    });
}

void FocusReceiveBtnStep::Run() {
    SubStep::Run();
    ElfPanel* panel = FirstElfPanel();
    if (!panel || !panel->ButtonLingShiFinished) return;
    engine::Ref<ElfPanel> ref(panel);
    // The held control is the collect button inside the elf's panel; the release is kept in the
    // tap callback, which calls the panel's handler itself.
    auto release = Hold(panel->ButtonLingShiFinished->gameObject()->GetComponent<engine::RectTransform>());
    FocusOnWorld(panel->ButtonLingShiFinished->transform()->position(), kWidth, kHeight, kTextDown,
                 [this, ref, release](DigHoleUI* mask) {
                     ReadThenTapHole(mask, "Guide_1014", Once([this, ref, release] {
                         release();
                         if (ElfPanel* p = ref.get()) p->ButtonLingShiFinishedClicked();
                         HiddenWait(this, kWait);
                     }));
                 });
}

void FocusOrderBtnStep::Run() {
    SubStep::Run();
    // FocusMainButton closes the mask and ends this step on the tap. The sizes passed are only a
    // fallback for when the button's own rectangle cannot be used.
    FocusMainButton(*this, "Btn_Order", kWidth, kHeight);
}

void FocusOrderListStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfOrderListUI, 0, [this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        engine::RectTransform* work = ElfGuideScreens::Target(ui, ElfGuideTarget::OrderRowWork);
        auto releaseWork = Hold(work);
        // The hole covers the whole tile, which holds both buttons. If only the work button were
        // held, a tap landing on the replace button would press it in the middle of the guide.
        auto releaseReplace = Hold(ElfGuideScreens::Target(ui, ElfGuideTarget::OrderRowReplace));
        engine::Ref<engine::RectTransform> workRef(work);
        FocusOn(ElfGuideScreens::Target(ui, ElfGuideTarget::OrderRow), Hole{0, 0, true},
                [this, screen, workRef, releaseWork, releaseReplace](DigHoleUI* mask) {
                    if (engine::RectTransform* f = mask->Finger.get(); f && workRef) f->transform()->SetPosition(Centre(workRef.get()));
                    ReadThenTapHole(mask, "Guide_1017", Once([this, screen, releaseWork, releaseReplace] {
                        releaseWork();
                        releaseReplace();
                        // Granted before the press that opens the puzzle, so the stone is already
                        // held when the puzzle's bag is first drawn.
                        GrantWhenNone(kGrant);
                        if (UIBase* s = screen.get()) ElfGuideScreens::Press(s, ElfGuideTarget::OrderRowWork);
                        HiddenWait(this, kWait);
                    }));
                });
    });
}

void FocusPuzzleProgressStep::Run() {
    SubStep::Run();
    ReadOnPuzzle(this, ElfGuideTarget::PuzzleProgress, "Guide_1018");
}

void FocusBigRewardStep::Run() {
    SubStep::Run();
    ReadOnPuzzle(this, ElfGuideTarget::PuzzleReward, "Guide_1019");
}

void FocusOrderContentStep::Run() {
    SubStep::Run();
    ReadOnPuzzle(this, ElfGuideTarget::PuzzleGrid, "Guide_1020");
}

namespace {

// The bag is drawn again after a grant and makes its shapes a frame or more later.
engine::Routine WaitForShape(engine::Ref<UIBase> screen, std::function<void(UIBase*)> found) {
    engine::NextFrame next;
    for (int i = 0; i < FocusOrderShapeStep::kShapeFrames; ++i) {
        UIBase* s = screen.get();
        if (!s) co_return;
        // Looked for before the first wait, so a shape that is already there is used without
        // losing a frame. `found` runs at most once; if the screen closes meanwhile, the routine
        // stops quietly.
        if (ElfGuideScreens::Target(s, ElfGuideTarget::PuzzleShape)) {
            found(s);
            co_return;
        }
        co_await next;
    }
    engine::Debug::LogError("引导: 灵石袋里没有灵石");
}

}  // namespace

void FocusOrderShapeStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfOrderPuzzleUI, 0, [this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        auto place = [this, screen](UIBase* s) {
            // Held here and not at the start of Run, because the shape's button may not exist
            // until the bag has been drawn again.
            auto release = Hold(ElfGuideScreens::Target(s, ElfGuideTarget::PuzzleShapeButton));
            FocusOn(ElfGuideScreens::Target(s, ElfGuideTarget::PuzzleShape), Hole{0, 0, true, kTextDown},
                    [this, screen, release](DigHoleUI* mask) {
                        ReadThenTapHole(mask, "Guide_1021", Once([this, screen, release] {
                            release();
                            UIBase* s = screen.get();
                            if (!s) return;
                            // The turn reports back when it is done, and only then does the mask
                            // close, so the player cannot reach the puzzle halfway through.
                            OrderPuzzleGuideHooks::turnGuideShape(s, [this] { CloseMaskAndEnd(this); });
                        }));
                    });
        };
        if (!ElfGuideScreens::Target(ui, ElfGuideTarget::PuzzleShape)) {
            GrantWhenNone(kGrant);
            // Drawn again even when nothing was granted: a player who holds the stone but sees no
            // shape needs the redraw just as much.
            OrderPuzzleGuideHooks::renderShapes(ui);
        }
        // Both cases go through the wait: an existing shape is found on the first pass, a new one
        // some frames later.
        ui->StartCoroutine(WaitForShape(screen, place));
    });
}

void FocusPuzzleStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfOrderPuzzleUI, 0, [this](UIBase* ui, bool) {
        // The puzzle shows its own hint, so no DigHoleUI is opened and End is called without
        // closing one. Once keeps a repeated report from ending the step twice.
        OrderPuzzleGuideHooks::showPuzzleGuide(ui, Once([this] { End(); }));
    });
}

void FocusCommitBtnStep::Run() {
    SubStep::Run();
    OnScreen(eUIType::ElfOrderPuzzleUI, 0, [this](UIBase* ui, bool) {
        engine::Ref<UIBase> screen(ui);
        engine::RectTransform* commit = ElfGuideScreens::Target(ui, ElfGuideTarget::PuzzleCommit);
        auto release = Hold(commit);
        FocusOn(commit, Hole{0, 0, true}, [this, screen, release](DigHoleUI* mask) {
            ReadThenTapHole(mask, "Guide_1023", Once([this, screen, release] {
                release();
                UIBase* s = screen.get();
                if (!s) return;
                // The mask remains until the commit calls back. Then the order list is closed if
                // it is open, and after it the mask, before the step ends.
                OrderPuzzleGuideHooks::commitByGuide(s, [this] {
                    if (UIManager::IsActive(eUIType::ElfOrderListUI)) UIManager::Close(eUIType::ElfOrderListUI);
                    CloseMaskAndEnd(this);
                });
            }));
        });
    });
}

namespace {
// The && chain runs from top to bottom and stops at the first registration that returns false,
// leaving the ones after it out. A new step class needs its own entry here to be found by name.
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusStairButtonStep>("FocusStairButtonStep") &&
                                     RegisterSubStep<FocusEltreeStep>("FocusEltreeStep") &&
                                     RegisterSubStep<FocusElfFruitBtnStep>("FocusElfFruitBtnStep") &&
                                     RegisterSubStep<FocusElfFruitListStep>("FocusElfFruitListStep") &&
                                     RegisterSubStep<FocusSpeedBtnStep>("FocusSpeedBtnStep") &&
                                     RegisterSubStep<FocusInfoTitleStep>("FocusInfoTitleStep") &&
                                     RegisterSubStep<FocusInfoSkillStep>("FocusInfoSkillStep") &&
                                     RegisterSubStep<FocusJingLingStep>("FocusJingLingStep") &&
                                     RegisterSubStep<FocusJingLingBtnStep>("FocusJingLingBtnStep") &&
                                     RegisterSubStep<FocusSpeedBtn2Step>("FocusSpeedBtn2Step") &&
                                     RegisterSubStep<FocusReceiveBtnStep>("FocusReceiveBtnStep") &&
                                     RegisterSubStep<FocusOrderBtnStep>("FocusOrderBtnStep") &&
                                     RegisterSubStep<FocusOrderListStep>("FocusOrderListStep") &&
                                     RegisterSubStep<FocusPuzzleProgressStep>("FocusPuzzleProgressStep") &&
                                     RegisterSubStep<FocusBigRewardStep>("FocusBigRewardStep") &&
                                     RegisterSubStep<FocusOrderContentStep>("FocusOrderContentStep") &&
                                     RegisterSubStep<FocusOrderShapeStep>("FocusOrderShapeStep") &&
                                     RegisterSubStep<FocusPuzzleStep>("FocusPuzzleStep") &&
                                     RegisterSubStep<FocusCommitBtnStep>("FocusCommitBtnStep");
}  // namespace

}  // namespace Tolmek_HotFix
