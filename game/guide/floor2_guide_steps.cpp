#include "game/guide/floor2_guide_steps.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/floor2/floor2_scene.h"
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
    at.y -= 1;
    CameraManager::instance()->Focus(at, kCameraSpeed);
    auto tapped = Once([this] {
        // The tap through the hole may already have pressed the stair itself.
        ExtensionSceneManager* m = ExtensionSceneManager::Instance();
        if (!m->IsFloor2 && !m->IsLoadingFloor2) StairButton::LoadFloor2(nullptr);
        UIManager::Close(eUIType::DigHoleUI);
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
        if (ButtonExt* b = treeButton.get()) b->SetInteractable(true);
        ElfTree::OpenFruitScreen([this] {
            UIManager::Close(eUIType::DigHoleUI);
            End();
        });
    });
    std::string text = Configs::TranslateLanguage("Guide_1004");
    UIManager::Show<DigHoleUI>(eUIType::DigHoleUI, [at, text, tapped](DigHoleUI* mask) {
        if (!mask) return;
        mask->ShowText(text, tapped);
        mask->SetWorldData(at, kWidthScreens * static_cast<float>(engine::Screen::width), kHeight, nullptr);
    });
}

namespace {
[[maybe_unused]] const bool kSteps = RegisterSubStep<FocusStairButtonStep>("FocusStairButtonStep") &&
                                     RegisterSubStep<FocusEltreeStep>("FocusEltreeStep");
}  // namespace

}  // namespace Tolmek_HotFix
