/*
 * Fills the item popup and drives its scroll buttons. ShowItemPopUp opens the screen and hands the
 * item to SetData, which sets the texts and icon, picks a layout by the number of ways and
 * requests a GainItem row for each way. Clicks slide the scroll area to one end through SlideTo,
 * while a listener on the scroll value shows or hides the two buttons. That listener is attached
 * by a delayed call, so teardown covers both a call still pending and a listener already added.
 */
#include "game/ui/popup/pop_up_ui.h"

#include "engine/tween/tween_ui.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/ui/button_ext.h"
#include "game/ui/rows/gain_item.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {
void SetActive(engine::RectTransform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void SetActive(ButtonExt* b, bool on) {
    if (b) b->SetActive(on);
}
}  // namespace

void PopUpUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Left.get()) b->AddClickListner([this] { OnLeftClicked(); }, 0.2f);
    if (ButtonExt* b = Btn_Right.get()) b->AddClickListner([this] { OnRightClicked(); }, 0.2f);
    // The buttons leave the first second alone: the area is still settling into its first position.
    follow_.DoDelayCall(kFollowDelay, [this] {
        if (engine::ScrollRect* s = scrollRect.get())
            valueListener_ = s->onValueChanged.AddListener([this](engine::Vector2 p) { OnScrollValueChanged(p); });
    });
}

// Clear comes first so that the delayed lambda, which captures this, cannot attach a listener
// afterwards. If it never ran, valueListener_ is still -1 and there is nothing to remove.
void PopUpUI::OnTeardown() {
    follow_.Clear();
    if (engine::ScrollRect* s = scrollRect.get(); s && valueListener_ >= 0) s->onValueChanged.RemoveListener(valueListener_);
    UIBase::OnTeardown();
}

void ShowItemPopUp(std::shared_ptr<GameItemBase> item) {
    UIManager::Show<PopUpUI>(eUIType::PopUpUI, [item](PopUpUI* ui) {
        if (ui) ui->SetData(item);
    });
}

void PopUpUI::SetData(std::shared_ptr<GameItemBase> item) {
    gameItem = std::move(item);
    if (!gameItem) return;
    const Configs::GameItemItem* cfg = gameItem->cfg;
    if (!cfg) return;  // the lookup logged the missing row
    if (TextExt* t = Txt_Name.get()) t->text(Configs::TranslateLanguage(cfg->name));
    if (TextExt* t = Txt_Description.get()) t->text(Configs::TranslateLanguage(cfg->desc));
    if (engine::Image* img = Img_Icon.get()) {
        if (cfg->atlas.empty())
            Loader().SetSpriteIcon(img, cfg->iconSmall, nullptr, true);
        else
            Loader().GetSpriteAtlas(img, cfg->atlas, cfg->iconSmall);
    }
    const auto& ways = cfg->getWay;
    engine::Transform* parent = nullptr;
    if (ways.empty()) {
        SetActive(Trans_Gain.get(), false);
        SetActive(Trans_NotGain.get(), true);
        SetActive(Btn_Left.get(), false);
        SetActive(Btn_Right.get(), false);
        return;
    }
    SetActive(Trans_NotGain.get(), false);
    // Three ways use the fixed area; a fourth switches to the scroll area.
    if (static_cast<int>(ways.size()) <= kFixedWays) {
        SetActive(Trans_LessContent.get(), true);
        parent = Trans_LessContent ? Trans_LessContent->transform() : nullptr;
    } else {
        SetActive(Trans_Gain.get(), true);
        SetActive(Btn_Right.get(), true);
        parent = Trans_Content ? Trans_Content->transform() : nullptr;
    }
    // The row callbacks hold the way and the item by value, not the popup, so the item lives until
    // they have run.
    std::shared_ptr<GameItemBase> shown = gameItem;
    for (const std::string way : ways)
        Loader().LoadSceneObject(kGainItem, parent, [way, shown](engine::GameObject* row) {
            if (GainItem* g = row ? row->GetComponent<GainItem>() : nullptr) g->SetData(way, shown);
        });
}

// isSlider drops clicks made while a slide is running; completion of the tween clears it.
void PopUpUI::SlideTo(engine::Vector2 to) {
    engine::ScrollRect* s = scrollRect.get();
    if (isSlider || !s) return;
    isSlider = true;
    engine::UITweens::ScrollNormalizedPos(s, to, kScrollSeconds).OnComplete([this] { isSlider = false; });
}

void PopUpUI::OnLeftClicked() { SlideTo({0, 1}); }
void PopUpUI::OnRightClicked() { SlideTo({1, 1}); }

// At 0.05 just the right button shows, at 0.5 both, at 0.95 just the left.
void PopUpUI::OnScrollValueChanged(engine::Vector2 position) {
    float p = position.x;
    SetActive(Btn_Left.get(), p > 0.1f);
    SetActive(Btn_Right.get(), p < 0.9f);
}

}  // namespace Tolmek_HotFix
