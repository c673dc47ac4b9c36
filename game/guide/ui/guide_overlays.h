#pragma once
// The overlays of the beginner line's opening: the full-screen black and blocking layers (BlackUI),
// the eye-opening animation (AwakeEffectUI) and the six starting dishes shown one by one
// (Show6DishesUI with its rows GuideDishesItem).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "engine/ui/ui.h"
#include "game/core/main_mono_base.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace engine {
class SkeletonGraphic;
}

namespace Tolmek_HotFix {

class BlackUI : public MainMonoBase {
public:
    static inline engine::Ref<BlackUI> Instance;
    static constexpr int kSortingOrder = 15000;  // above the screens, below the debug panels

    engine::Ref<engine::GameObject> black100percent;
    engine::Ref<engine::GameObject> black30percent;
    engine::Ref<engine::GameObject> blockAll;

    // Each does nothing while no BlackUI exists.
    static void Show100Black(bool on);
    static void Show30Black(bool on);
    static void BlockAll(bool on);
    // Makes the layers (all hidden) on a canvas of their own, once; kept across scene loads.
    static BlackUI* Create();

protected:
    void OnCreate() override;
    void OnTeardown() override;
};

class AwakeEffectUI : public UIBase {
public:
    static constexpr const char* kAnimation = "openEye";
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    // Plays the eye opening once; when it completes, calls back and closes.
    void RegisterCallback(std::function<void()> cb);
    void Update() override;
    static void RegisterTemplate();

private:
    std::function<void()> callback_;
    bool playing_ = false;
};

class GuideDishesItem : public MainMonoBase {
public:
    std::string recipeID;
    engine::Ref<engine::Image> icon;
    engine::Ref<TextExt> dishName;
    // The recipe's translated name; a row without one keeps its text.
    void OnEnable() override;
};

class Show6DishesUI : public UIBase {
public:
    static constexpr float kStep = 0.3f;
    engine::Ref<ButtonExt> buttonSkip;
    std::function<void()> callback;
    bool M_CanClose = false;
    std::vector<engine::Ref<GuideDishesItem>> guideDishes;

    // Stores the callback and reveals the dishes one by one.
    void SetData(std::function<void()> cb);
    void Update() override;
    static void RegisterTemplate();

protected:
    void OnCreate() override;
    void AddListners() override;

private:
    void Finish();
    static engine::Routine Reveal(engine::Ref<Show6DishesUI> self);
    bool closed_ = false;
};

}  // namespace Tolmek_HotFix
