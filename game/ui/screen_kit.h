#pragma once
// Writing a screen: a class derived from UIBase, its template built in code from named parts and
// registered under the screen's name, and a SetData the opener calls from the show callback.
//
//   class TipUI : public UIBase {
//   public:
//       engine::Ref<TextExt> txt;
//       void SetData(const std::string& s) { txt->text(s); }
//   };
//   RegisterScreen<TipUI>("TipUI", [](engine::ui::W& root, TipUI& ui) {
//       auto panel = root.Panel("Bg", {0, 0, 0, 0.8f}).Size(600, 300);
//       ui.txt = AddText(panel, "Txt_Tip", "", 36).Stretch().get<TextExt>();
//       AddButton(panel, "Btn_Close", "关闭").Anchor(engine::ui::Bottom).Pos(0, 20)
//           .Get<ButtonExt>()->AddClickListner([&ui] { ui.Close(); });
//   });
//   UIManager::Show<TipUI>([](TipUI* ui) { if (ui) ui->SetData("你好"); });
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

struct ScreenLook {
    bool popUp = true;      // the screen animator: "PopUpIn", "PopUpOut" -> "Finished"
    bool backdrop = false;  // a full-screen dimmer "closeBg" whose tap closes the screen
    engine::Color backdropColor{0, 0, 0, 0.6f};
};

// A child label with the game's text widget.
engine::ui::W AddText(engine::ui::W& parent, std::string name, std::string text, int fontSize = 32);
// A child button with the game's button behaviour and a label "Txt".
engine::ui::W AddButton(engine::ui::W& parent, std::string name, std::string label, int fontSize = 32);
// A label in `ink`, its text aligned by `align`.
engine::ui::W InkText(engine::ui::W& parent, std::string name, std::string text, int fontSize, engine::Color ink,
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A centred label in `ink` placed from the parent's top centre: at (x, y), w by h.
engine::ui::W TopText(engine::ui::W& parent, std::string name, std::string text, int fontSize, engine::Color ink, float x,
                      float y, float w, float h);
// A button placed from the parent's top centre: at (x, y), w by h.
engine::ui::W TopButton(engine::ui::W& parent, std::string name, std::string label, float x, float y, float w, float h,
                        int fontSize = 34);

// The guides' pointing hand under `parent`, its fingertip on the parent's centre.
void AddGuideFinger(engine::ui::W& parent);

// Makes a template root under `parent`: inactive while `build` runs, so that the components' creation
// hooks see the finished tree and the fields the builder set.
engine::GameObject* BuildInactive(const std::string& name, engine::Transform* parent,
                                  const std::function<void(engine::ui::W&)>& build);

// Registers the template of screen T under `name` (and under "UI/<name>" for the packed screens).
template <typename T>
void RegisterScreen(const std::string& name, std::function<void(engine::ui::W&, T&)> build, ScreenLook look = {}) {
    engine::Templates::Builder builder = [name, build, look](engine::Transform* parent) {
        return BuildInactive(name, parent, [&](engine::ui::W& root) {
            root.Stretch();
            root.Add<engine::CanvasGroup>();
            engine::GameObject* bg = nullptr;
            if (look.backdrop) bg = root.Panel("closeBg", look.backdropColor).Stretch().go();
            T* screen = root.Add<T>();
            if (look.popUp) {
                auto* a = root.Add<engine::Animator>();
                a->runtimeAnimatorController = engine::AnimatorController::ScreenPopUp();
                screen->animator = a;
            }
            if (bg) screen->closeBg = bg;
            if (build) build(root, *screen);
        });
    };
    engine::Templates::Register(name, builder);
    if (UIManager::ResourcesUI().count(name)) engine::Templates::Register("UI/" + name, builder);
}

}  // namespace Tolmek_HotFix
