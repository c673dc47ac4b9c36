#pragma once
// The gift-pack pop-up that offers the packs whose pop-up conditions were just met, one at a time:
// closing it (accepted 1.5 s after drawing) offers the next pack of its queue.
#include <memory>
#include <string>
#include <vector>

#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;

class ShopGiftPopUI : public UIBase {
public:
    static constexpr float kCloseDelay = 1.5f;
    static constexpr const char* kBoardFull = "合成面板已满";

    engine::Ref<ButtonExt> Btn_Close, Btn_Buy, Btn_Preview;
    engine::Ref<TextExt> Txt_Name, Txt_Discount, Txt_Price, Txt_Count, Txt_MainName;
    engine::Ref<engine::GameObject> Img_Icon, Img_LessAddIcon, Trans_LessRewardItems, Img_MuchAddIcon, Trans_MuchRewardItems;
    const Configs::ShopGiftItem* cfg = nullptr;
    std::shared_ptr<GameItemBase> _gameItem;
    std::vector<std::string> items;  // the reward strings, for the board test
    bool isClicked = false;
    std::vector<std::string> shopGiftPackDatas;  // the ids still queued after this one

    // Offers the first pack of `ids` and keeps the rest.
    void SetData(std::vector<std::string> ids);
    void OnCloseClicked();
    void OnBuyClicked();
    void OnRefreshShopGift(EventRefreshShopGift&) { OnCloseClicked(); }

    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    EventSubscriptions events_;
    Tools::DelayCallOnce closeCall_;
};

// The help screen that walks through paying in three pictures; its button closes it and runs the
// caller's action.
class PaymentGuideUI : public UIBase {
public:
    engine::Ref<ButtonExt> GoChargeButton;
    engine::Ref<engine::GameObject> redCircle, Image1, Image2, Image3;
    std::function<void()> callback;

    void SetData(std::function<void()> action);
    void StartGuide();
    void GoChargeButtonClicked();
    static void RegisterTemplate();

protected:
    void AddListners() override;

private:
    engine::Routine Walk();
};

}  // namespace Tolmek_HotFix
