#pragma once
// The small shared screens other features fill and drive: the confirmation dialog, the explanation
// sheet, the blocking mask of a purchase, the cover of the floor switch, and the tap effect.
//
//   UIManager::Show<ConfirmUI>(eUIType::ConfirmUI, [](ConfirmUI* ui) {
//       if (ui) ui->SetData("提示", "需要登录后才能购买", [] { Login(); }, [] { UIManager::Close(eUIType::ConfirmUI); });
//   });
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

// A title, a text and up to two buttons with the caller's actions; the dialog does not close itself.
class ConfirmUI : public UIBase {
public:
    static constexpr const char* kName = "ConfirmUI";
    engine::Ref<ButtonExt> btn_confirm, btn_cancel;
    engine::Ref<TextExt> txt_title, txt_desc;
    std::function<void()> confirm_callback, cancel_callback;

    // A button shows exactly when its action is given.
    void SetData(const std::string& titleText, const std::string& descText, std::function<void()> confirm,
                 std::function<void()> cancel);

protected:
    void AddListners() override;
};

// A rules sheet: a title, a heading and a body.
class ExplainUI : public UIBase {
public:
    static constexpr const char* kName = "ExplainUI";
    engine::Ref<ButtonExt> Btn_Close;
    engine::Ref<TextExt> Txt_Title, Txt_DescriptionTitle, Txt_Description;

    void SetData(const std::string& title, const std::string& descTitle, const std::string& desc);

protected:
    void AddListners() override;
};

// A blocking mask with a short description while a purchase is under way. A close asked for before
// the mask was shown takes effect when it is shown.
class LoadingMaskUI : public UIBase {
public:
    static constexpr const char* kName = "LoadingMaskUI";
    engine::Ref<engine::Text> Txt_Desc;
    static inline bool isClose = false;

    void SetLoadingDes(const std::string& str);
    static void SetIsClose(bool value) { isClose = value; }
    void Show() override;
    void Close() override;
};

// The cover that slides over the screen while the game switches floors.
class CrossLoadingUI : public UIBase {
public:
    static constexpr const char* kName = "CrossLoadingUI";
    engine::Ref<engine::RectTransform> Content;
    bool overlayAll = false;
    std::function<void()> callback;
    // The switch has finished: the cover should leave.
    static inline bool waitClose = false;

    // Runs `then` once the cover is complete (at once when it is already).
    void WholeOverlay(std::function<void()> then);
    // Slides the cover away and closes it.
    void FadeOut();
    void Show() override;

protected:
    void OnTeardown() override;

private:
    engine::Tween slide_;
    bool fading_ = false;
};

// The tap effect wherever the player touches the screen: its skeletal effect replays "idle" at the
// pointer, and its ring shows while the effect plays.
class ClickUI : public engine::Cloneable<ClickUI> {
public:
    engine::Ref<engine::GameObject> ClickEffect;
    engine::Ref<engine::GameObject> ring;
    static ClickUI* instance() { return instance_.get(); }
    void Awake() override { instance_ = this; }
    void Update() override;
    int plays() const { return plays_; }

private:
    int plays_ = 0;
    static inline engine::Ref<ClickUI> instance_;
};

// The templates of ConfirmUI, ExplainUI, LoadingMaskUI and CrossLoadingUI.
void RegisterDialogTemplates();
// Puts the tap effect under `parent` (the screen manager's effect layer) once.
engine::GameObject* EnsureClickUI(engine::Transform* parent);

}  // namespace Tolmek_HotFix
