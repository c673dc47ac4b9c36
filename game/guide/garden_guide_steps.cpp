#include "game/guide/garden_guide_steps.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/configs/configs.h"
#include "game/garden/garden_guide_hooks.h"
#include "game/guide/focus_main_button.h"
#include "game/guide/ui/dig_hole_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

constexpr const char* kGardenScreen = "GardenUI";

UIBase* Board() {
    UIBase* b = UIManager::GetShowInstance(kGardenScreen);
    if (!b) engine::Debug::LogError("引导: 花园界面未显示");
    return b;
}

void SetInteractable(engine::RectTransform* widget, bool on) {
    if (!widget) return;
    if (auto* sel = widget->gameObject()->GetComponent<engine::Selectable>()) sel->SetInteractable(on);
}

// The mask's hole (no callback of its own) over a widget, and the hint typed; after the typing, a tap
// in the hole runs `tapped`.
void ReadThenTap(engine::RectTransform* widget, float width, float height, const std::string& key,
                 std::function<void()> tapped) {
    std::string text = Configs::TranslateLanguage(key);
    FocusWidget(widget, width, height, nullptr, [text, tapped](DigHoleUI* mask) { mask->ShowText(text, tapped); });
}

}  // namespace

void FocusGardenSelectStep::Run() {
    SubStep::Run();
    UIBase* board = Board();
    if (!board) return;
    engine::Ref<UIBase> screen(board);
    GardenGuideHooks::showGuideMask(board, Configs::TranslateLanguage("Guide_1102"), kPerChar, [this, screen] {
        UIBase* b = screen.get();
        if (!b) return;
        GardenGuideHooks::onColorChosen(b, [this, screen] {
            if (UIBase* s = screen.get()) GardenGuideHooks::hideGuideMask(s);
            End();
        });
    });
}

void FocusGardenEnterStep::Run() {
    SubStep::Run();
    UIBase* board = Board();
    if (!board) return;
    engine::Ref<UIBase> screen(board);
    engine::Ref<engine::RectTransform> enter(GardenGuideHooks::enterButton(board));
    engine::RectTransform* e = enter.get();
    if (!e) return;
    // The confirm button waits non-interactable: the step presses it once, itself.
    SetInteractable(e, false);
    engine::Vector2 size = e->size();
    ReadThenTap(e, size.x * kScale, size.y * kScale, "Guide_1103", [this, screen, enter] {
        SetInteractable(enter.get(), true);
        if (UIBase* s = screen.get()) GardenGuideHooks::enterClicked(s);
        UIManager::Close(eUIType::DigHoleUI);
        End();
    });
}

void FocusGardenDiceStep::Run() {
    SubStep::Run();
    UIBase* board = Board();
    if (!board) return;
    engine::RectTransform* dice = GardenGuideHooks::randomDiceButton(board);
    if (!dice) return;
    engine::Vector2 size = dice->size();
    // The hole on the button itself; the tap reaches it, which rolls. The step ends before the mask goes.
    ReadThenTap(dice, size.x, size.y, "Guide_1105", [this] {
        End();
        UIManager::Close(eUIType::DigHoleUI);
    });
}

void FocusWaitDiceStep::Run() {
    SubStep::Run();
    UIBase* board = Board();
    if (!board) return;
    engine::Ref<UIBase> screen(board);
    // A roll already running (the tap of the dice step) keeps going; this only waits for its end.
    GardenGuideHooks::rollDice(board, kRandomDice);
    GardenGuideHooks::setGuideResult(board, [this, screen] {
        if (UIBase* s = screen.get()) GardenGuideHooks::setGuideResult(s, nullptr);
        End();
    });
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusGardenSelectStep>("FocusGardenSelectStep") &&
                                     RegisterSubStep<FocusGardenEnterStep>("FocusGardenEnterStep") &&
                                     RegisterSubStep<FocusGardenDiceStep>("FocusGardenDiceStep") &&
                                     RegisterSubStep<FocusWaitDiceStep>("FocusWaitDiceStep");
}  // namespace

}  // namespace Tolmek_HotFix
