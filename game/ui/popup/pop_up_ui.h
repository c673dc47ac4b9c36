#pragma once
// The item information popup: icon, name and description of one item, and its ways to get more, each
// a row whose button jumps to the feature yielding it. One to three ways sit in a fixed area; more go
// into a horizontal scroll area with buttons to its two ends.
//
//   ShowItemPopUp(item);  // UIManager::Show<PopUpUI> with SetData(item) once it is up
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/delay_calls.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class GameItemBase;
class TextExt;

// Opens the popup on `item`: the one way the screens offer an item and where to get more of it.
void ShowItemPopUp(std::shared_ptr<GameItemBase> item);

class PopUpUI : public UIBase {
public:
    static constexpr const char* kGainItem = "GainItem";
    static constexpr int kFixedWays = 3;       // more than this scroll
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr float kFollowDelay = 1.0f;  // the buttons follow the scroll after this

    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<TextExt> Txt_Name, Txt_Description;
    engine::Ref<engine::RectTransform> Trans_Gain, Trans_Content, Trans_LessContent, Trans_NotGain;
    engine::Ref<ButtonExt> Btn_Left, Btn_Right;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::shared_ptr<GameItemBase> gameItem;
    bool isSlider = false;

    void SetData(std::shared_ptr<GameItemBase> item);
    void OnLeftClicked();
    void OnRightClicked();
    void OnScrollValueChanged(engine::Vector2 position);

protected:
    void AddListners() override;
    void OnTeardown() override;

private:
    void SlideTo(engine::Vector2 to);

    Tools::DelayCallOnce follow_;
    int valueListener_ = -1;
};

}  // namespace Tolmek_HotFix
