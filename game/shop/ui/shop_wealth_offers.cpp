/*
 * Draws the ad-free and elf-basket offer cards of the wealth tab and turns a tap on a buy button
 * into a payment request. Build lays out the nodes and hands their references to the component,
 * the first enable fills them from the config rows, and the two refresh events redraw them later.
 * A tap goes through OnBuy, which asks the matching refusal rule before it calls PayForProduct.
 * Rendering and refusals both read ShopManager's subscription and shop data, and the component
 * itself remembers only that it has drawn once.
 */
#include "game/shop/ui/shop_wealth_offers.h"

#include <cmath>

#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kGreen = Color::FromBytes(120, 200, 110);

// Must stay in the same unit as the stored end stamps: milliseconds, as the division in DaysLeft
// implies.
double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

// Whole days, cut toward zero: 36 hours left gives 1, 12 hours left gives 0, and 36 hours past the
// end gives -1. A stamp of zero or less counts as no running period and gives 0.
int DaysLeft(double endStamp) {
    if (endStamp <= 0) return 0;
    return static_cast<int>(std::trunc((endStamp - NowStamp()) / 86'400'000.0));
}

// An index at or past the end hides the cell, and RenderAdCard passes cells.size() on purpose to
// do that. If no item can be created from the string, the cell stays visible with whatever it held
// before.
void SetCell(const engine::Ref<RewardItem>& cell, const std::vector<ConfigString>& cells, size_t i) {
    RewardItem* r = cell.get();
    if (!r) return;
    r->gameObject()->SetActive(i < cells.size());
    if (i >= cells.size()) return;
    std::shared_ptr<GameItemBase> item(GameItemBase::CreateNewStr(cells[i].str()));
    if (item) r->SetData(item);
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, because an empty one matches at every position
// and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

// Gives an empty reference when the template yields no object; SetCell and the scaling code in
// Build both check for that.
engine::Ref<RewardItem> Cell(ui::W& parent) {
    engine::GameObject* cell = engine::Templates::Instantiate("RewardItem", parent.go()->transform());
    return cell ? engine::Ref<RewardItem>(cell->GetComponent<RewardItem>()) : engine::Ref<RewardItem>();
}

}  // namespace

std::string ShopWealthOffers::AdFreeRefusal(const std::string& id) {
    SubscriptionManager& s = ShopManager::instance()->Subscription();
    if (id == "ad103") return s.IsValid("ad103") ? "-" : "";
    // A purchase adds 7 days up to 14 for ad101, and 30 days up to 90 for the other id. With 7
    // days left, ad101 reaches exactly 14 and may be bought; with 8 it would reach 15 and is
    // refused.
    const int limit = id == "ad101" ? 14 : 90, add = id == "ad101" ? 7 : 30;
    if (s.GetRemainingDay(id) + add > limit) return Configs::TranslateLanguage("LimitBuyTimes");
    return "";
}

std::string ShopWealthOffers::BasketRefusal(bool high) {
    ShopData& d = ShopManager::instance()->shopData();
    // Owning the high basket silences the buttons of both baskets, since this test comes before
    // the look at which one was tapped.
    if (d.isHighBasketfulUnlock) return "-";
    // The normal basket may be extended while the total stays within 90 days: 60 left plus 30 is
    // accepted, 61 is refused. Because DaysLeft cuts fractions, 60 days and 23 hours still count
    // as 60.
    if (!high && d.basketfulTime.Get() > 0 && DaysLeft(d.basketfulTime.Get()) + 30 > 90) return kTooMany;
    return "";
}

// Redraws just the parts that change with time or ownership: card visibility and the two countdown
// lines. Prices and rewards are left to RenderAdCard, so the refresh event can call this alone.
void ShopWealthOffers::RenderAdCardTime() {
    SubscriptionManager& s = ShopManager::instance()->Subscription();
    const bool permanent = s.IsValid("ad103");
    for (GiftItem* g : {&Gift_ad103, &Gift_ad102, &Gift_ad101})
        if (g->content) g->content->SetActive(!permanent);
    if (permanent) return;
    const int d2 = s.GetRemainingDay("ad102");
    // The day count is passed to the translation and also put in place of a literal {Num1} that is
    // still in the result.
    if (Gift_ad102.desc)
        Gift_ad102.desc->text(d2 <= 0 ? Configs::TranslateLanguage("Ad102_Desc")
                                      : Replace(Configs::TranslateLanguage("VipTime", {std::to_string(d2)}), "{Num1}",
                                                std::to_string(d2)));
    const int d1 = s.GetRemainingDay("ad101");
    std::string line = d1 <= 0 ? Configs::TranslateLanguage("Ad101_Desc")
                               : Configs::TranslateLanguage("AdTicket_Time", {std::to_string(d1)});
    GameItemBase* cards = ItemManager::instance()->adCard();
    const int64_t n = cards ? cards->count.Get() : 0;
    // The ticket count is appended while days are running even if it is 0, and also when tickets
    // remain after the days ran out. Its spaces become non-breaking so that the count is not split
    // across two lines.
    if (n > 0 || d1 > 0)
        line += " " + Replace(Configs::TranslateLanguage("AdTicket_Count", {std::to_string(n)}), " ", "\u00A0");
    if (Gift_ad101.desc) Gift_ad101.desc->text(line);
}

void ShopWealthOffers::RenderAdCard() {
    RenderAdCardTime();
    // With the permanent offer in force the cards were just hidden, so filling them would be
    // wasted work.
    if (ShopManager::instance()->Subscription().IsValid("ad103")) return;
    // Here daily picks the daily rewards instead of the one-time ones, and all decides whether
    // cells after the first are used. The condition groups as (all or i == 0), so without all,
    // cell 1 receives cells.size() as its index and SetCell hides it.
    auto fill = [](GiftItem& g, const char* id, bool daily, bool all) {
        const Configs::ShopMonthlyItem* row = Configs::Get_ShopMonthly(id);
        if (!row) return;
        if (g.buyPrice) g.buyPrice->text(row->GetPrice());
        const auto& cells = daily ? row->dailyReward : row->getReward;
        for (size_t i = 0; i < g.reward.size(); ++i) SetCell(g.reward[i], cells, all || i == 0 ? i : cells.size());
    };
    fill(Gift_ad103, "ad103", false, true);
    fill(Gift_ad102, "ad102", false, false);
    fill(Gift_ad101, "ad101", true, false);
}

void ShopWealthOffers::RefreshBasket() {
    ShopData& d = ShopManager::instance()->shopData();
    const auto* normal = Configs::instance().ShopElfBasket().Find("elfBasket101");
    const auto* high = Configs::instance().ShopElfBasket().Find("elfBasket102");
    if (normal) {
        SetCell(NormalBasketReward, normal->getReward, 0);
        if (Txt_NormalBasketPrice) Txt_NormalBasketPrice->text(normal->GetPrice());
    }
    if (high) {
        SetCell(HighBasketReward1, high->getReward, 0);
        SetCell(HighBasketReward2, high->getReward, 1);
        if (Txt_HightBasketPrice) Txt_HightBasketPrice->text(high->GetPrice());
    }
    // The heading and both cards appear and vanish together, so no heading is left standing above
    // an empty space.
    const bool shown = ShopManager::instance()->CheckBasketIsOpen() && !d.isHighBasketfulUnlock;
    for (auto* t : {Trans_NormalBasketful.get(), Trans_HightBasketful.get(), basketHead.get()})
        if (t) t->SetActive(shown);
    // Without a stored end time the text set in Build stays, which describes the basket instead of
    // a countdown.
    if (!d.isHighBasketfulUnlock && d.basketfulTime.Get() != 0 && Txt_BasketTime)
        Txt_BasketTime->text("<color=#FFF95D>生效中(剩余" + std::to_string(DaysLeft(d.basketfulTime.Get())) + "天)</color>");
}

void ShopWealthOffers::OnBuy(const std::string& table, const std::string& id) {
    // The refusal is worked out at the moment of the tap, so a card drawn earlier cannot let
    // through a purchase that has since reached its limit. A table name other than "basket" is
    // handled as a monthly offer.
    const std::string refusal = table == "basket" ? BasketRefusal(id == "elfBasket102") : AdFreeRefusal(id);
    if (refusal == "-") return;
    if (!refusal.empty()) {
        UIManager::ShowMessage(refusal);
        return;
    }
    if (table == "basket") {
        if (const auto* row = Configs::instance().ShopElfBasket().Find(id)) row->PayForProduct(1);
    } else if (const auto* row = Configs::Get_ShopMonthly(id)) {
        row->PayForProduct(1);
    }
}

void ShopWealthOffers::OnEnable() {
    MainMonoBase::OnEnable();
    // Prices and rewards are drawn on the first enable only; reopening the tab relies on the
    // refresh events for changes.
    if (drawn_) return;
    drawn_ = true;
    RenderAdCard();
    RefreshBasket();
}

void ShopWealthOffers::AddListners() {
    MainMonoBase::AddListners();
    // The handler keeps the two character pointers, not copies, so table and id must outlive the
    // button; string literals do.
    auto bind = [this](const engine::Ref<ButtonExt>& b, const char* table, const char* id) {
        if (ButtonExt* x = b.get()) x->AddClickListner([this, table, id] { OnBuy(table, id); });
    };
    bind(Gift_ad101.buyButton, "monthly", "ad101");
    bind(Gift_ad102.buyButton, "monthly", "ad102");
    bind(Gift_ad103.buyButton, "monthly", "ad103");
    bind(Btn_BuyNormalBasketful, "basket", "elfBasket101");
    bind(Btn_BuyHightBasketful, "basket", "elfBasket102");
    events_.Listen(this, &ShopWealthOffers::OnRefreshAdCard);
    events_.Listen(this, &ShopWealthOffers::OnRefreshBasket);
}

// Here y counts downward from the top of the content, while positions count upward, hence the
// negated offsets.
float ShopWealthOffers::Build(ui::W& content, float y) {
    ui::W node = content.Node("WealthOffers").Anchor(ui::Top).Pos(0, -y).Size(1000, 1000);
    auto* o = node.Add<ShopWealthOffers>();
    InkText(node, "Txt_AdHead", "免广告特权", 40, kInk).Anchor(ui::Top).Pos(0, 0).Size(600, 60);
    const char* ids[3] = {"ad101", "ad102", "ad103"};
    GiftItem* items[3] = {&o->Gift_ad101, &o->Gift_ad102, &o->Gift_ad103};
    for (int i = 0; i < 3; ++i) {
        // Cards are 230 high at a pitch of 250, so their tops lie at 70, 320 and 570 with gaps of
        // 20.
        ui::W block = node.Panel(std::string("Gift_") + ids[i], kCard).Anchor(ui::Top).Pos(0, -70 - 250.0f * i).Size(1000, 230);
        const Configs::ShopMonthlyItem* row = Configs::Get_ShopMonthly(ids[i]);
        InkText(block, "Txt_Name", row ? Configs::TranslateLanguage(row->name.str()) : ids[i], 32, kInk, engine::TextAnchor::MiddleLeft)
            .Anchor(ui::TopLeft).Pos(30, -14).Size(500, 50);
        items[i]->desc = InkText(block, "desc", "", 24, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pos(30, -64)
                             .Size(560, 44).Get<TextExt>();
        ui::W cells = block.Row("reward", 6).Anchor(ui::BottomLeft).Pos(30, 8).Size(560, 120).ChildAlign(engine::TextAnchor::MiddleLeft);
        // The third card, ad103, gets two reward cells because RenderAdCard shows all of its
        // rewards; the others show one.
        for (int c = 0; c < (i == 2 ? 2 : 1); ++c) {
            engine::Ref<RewardItem> cell = Cell(cells);
            if (cell) cell->transform()->localScale = {0.5f, 0.5f, 1};
            items[i]->reward.push_back(cell);
        }
        ui::W buy = AddButton(block, "buyButton", "", 30).Anchor(ui::Right).Pos(-30, 0).Size(240, 90).Color(kGreen);
        items[i]->buyButton = buy.Get<ButtonExt>();
        items[i]->buyPrice = buy.Find("Txt").Get<TextExt>();
        items[i]->content = block.go();
    }
    const float basketY = 70 + 250.0f * 3 + 10;
    o->basketHead = InkText(node, "Txt_BasketHead", "精灵篮子", 40, kInk).Anchor(ui::Top).Pos(0, -basketY).Size(600, 60).go();
    // Gives both baskets the same card and button, and stores the references through its last
    // three parameters for RefreshBasket and AddListners.
    auto basket = [&](const char* name, float top, engine::Ref<engine::GameObject>& trans, engine::Ref<ButtonExt>& btn,
                      engine::Ref<TextExt>& price) {
        ui::W block = node.Panel(name, kCard).Anchor(ui::Top).Pos(0, -top).Size(1000, 200);
        trans = block.go();
        ui::W buy = AddButton(block, name[7] == 'N' ? "Btn_BuyNormalBasketful" : "Btn_BuyHightBasketful", "", 30)
                        .Anchor(ui::Right).Pos(-30, 0).Size(240, 90).Color(kGreen);
        btn = buy.Get<ButtonExt>();
        price = buy.Find("Txt").Get<TextExt>();
        return block;
    };
    ui::W normal = basket("Trans_NormalBasketful", basketY + 70, o->Trans_NormalBasketful, o->Btn_BuyNormalBasketful,
                          o->Txt_NormalBasketPrice);
    InkText(normal, "Txt_Name", "灵石小篮（30天）", 30, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pos(30, -14).Size(400, 50);
    o->Txt_BasketTime = InkText(normal, "Txt_BasketTime", "自动收取灵石", 24, kInk, engine::TextAnchor::MiddleLeft)
                            .Anchor(ui::TopLeft).Pos(30, -64).Size(420, 44).Get<TextExt>();
    ui::W nc = normal.Row("Rewards", 6).Anchor(ui::Right).Pos(-300, -20).Size(200, 150);
    o->NormalBasketReward = Cell(nc);
    ui::W high = basket("Trans_HightBasketful", basketY + 290, o->Trans_HightBasketful, o->Btn_BuyHightBasketful,
                        o->Txt_HightBasketPrice);
    InkText(high, "Txt_Name", "灵石大篮（永久）", 30, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pos(30, -14).Size(400, 50);
    ui::W hc = high.Row("Rewards", 6).Anchor(ui::Right).Pos(-300, -20).Size(420, 150);
    o->HighBasketReward1 = Cell(hc);
    o->HighBasketReward2 = Cell(hc);
    for (auto* c : {o->NormalBasketReward.get(), o->HighBasketReward1.get(), o->HighBasketReward2.get()})
        if (c) c->transform()->localScale = {0.6f, 0.6f, 1};
    // With basketY at 830 the high basket spans 1120 to 1320, so the returned 1340 leaves 20 of
    // space below it.
    return basketY + 510;
}

}  // namespace Tolmek_HotFix
