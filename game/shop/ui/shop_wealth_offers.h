#pragma once
// The wealth tab's standing offers below its currencies: the three ad-free offers (hidden while the
// permanent one is in force) and the two elf baskets (shown while the basket offer is open and until
// the high basket is owned).
#include <array>
#include <string>
#include <vector>

#include "engine/ui/builder.h"
#include "game/core/main_mono_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"

namespace Tolmek_HotFix {

class ButtonExt;
class TextExt;
class RewardItem;

class ShopWealthOffers : public MainMonoBase {
public:
    static constexpr const char* kTooMany = "超过最大购买次数";

    struct GiftItem {
        engine::Ref<engine::GameObject> content;
        engine::Ref<TextExt> desc, buyPrice;
        std::vector<engine::Ref<RewardItem>> reward;
        engine::Ref<ButtonExt> buyButton;
    };
    GiftItem Gift_ad101, Gift_ad102, Gift_ad103;
    engine::Ref<engine::GameObject> Trans_NormalBasketful, Trans_HightBasketful, basketHead;
    engine::Ref<ButtonExt> Btn_BuyNormalBasketful, Btn_BuyHightBasketful;
    engine::Ref<TextExt> Txt_BasketTime, Txt_NormalBasketPrice, Txt_HightBasketPrice;
    engine::Ref<RewardItem> NormalBasketReward, HighBasketReward1, HighBasketReward2;

    // The refusal of buying an offer now ("" when it may be bought; "-" for a tap that does nothing).
    static std::string AdFreeRefusal(const std::string& id);
    static std::string BasketRefusal(bool high);

    void RenderAdCardTime();
    void RenderAdCard();
    void RefreshBasket();
    void OnBuy(const std::string& table, const std::string& id);
    void OnRefreshAdCard(EventRefreshAdCard&) { RenderAdCardTime(); }
    void OnRefreshBasket(EventRefreshBasket&) { RefreshBasket(); }

    // The blocks at `y` (from the top of `content`); returns their height.
    static float Build(engine::ui::W& content, float y);

protected:
    void OnEnable() override;
    void AddListners() override;

private:
    EventSubscriptions events_;
    bool drawn_ = false;
};

}  // namespace Tolmek_HotFix
