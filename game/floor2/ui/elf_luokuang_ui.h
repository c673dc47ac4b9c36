#pragma once
// The spirit-stone basket screen and the main screen's basket button.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ElfLuoKuangUI : public UIBase {
public:
    static constexpr const char* kNoBasket = "No Basket Actived";
    engine::Ref<engine::GameObject> Image_normal, Image_premium, Txt_NotYet, scrollRect;
    engine::Ref<TextExt> Txt_Time, Txt_Progress;
    engine::Ref<engine::Slider> Progress;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<ButtonExt> ButtonFetch, ButtonBack, ButtonCantFetch;
    std::vector<std::pair<std::string, int64_t>> counts;  // per stone id, in order of first arrival

    void Show() override;
    void Render();
    // Grants exactly what leaves the basket now, even if it filled while the screen was open.
    void Fetch();
    static std::string RemainText(int64_t msLeft);
};

// The main screen's basket button (on the second-floor layout).
class ButtonBasketAdapter : public engine::Component {
public:
    static constexpr const char* kAutoCollect = "自动收集";
    static constexpr const char* kBuyTip = "购买灵石箩筐即可激活自动收集功能";
    static ButtonBasketAdapter* instance() { return instance_.get(); }
    engine::Ref<TextExt> BasketCount;
    engine::Ref<engine::GameObject> redDot, root;
    engine::Ref<ButtonExt> ButtonSelf;

    // Puts the adapter on the button (once) and wires its tap.
    static ButtonBasketAdapter* Attach(ButtonExt* button);
    static void ShowButton();
    static void Refresh();
    void RefreshBasketCount();
    void OnClicked();
    void OnDestroy() override;

private:
    static inline engine::Ref<ButtonBasketAdapter> instance_;
};

}  // namespace Tolmek_HotFix
