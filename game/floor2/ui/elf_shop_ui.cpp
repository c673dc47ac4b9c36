/*
 * Builds the elf shop screen and keeps its two tabs current. BuildShop lays out the widgets and
 * wires the clicks, Show then opens both panels once, and each panel hands list positions to its
 * offer cards, which read the shared elfOrderData afresh whenever they draw. A repeating timer in
 * each panel compares the stored finish time with the clock, asks ElfOrderManager for a reset once
 * it has passed, and redraws. Purchases go through ElfShop, whose returned text is shown as a
 * message when it is not empty.
 */
#include "game/floor2/ui/elf_shop_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/floor2/elf_order_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
const Color kInk = Color::FromBytes(80, 60, 40);
const Color kPaper = Color::FromBytes(250, 246, 236);

// Stamps are held as doubles in milliseconds, on the same clock as NowStamp. Zero or less means
// the period is over, the test both panels use before a reset.
int64_t MsLeft(double stamp) { return static_cast<int64_t>(stamp) - ElfOrderManager::NowStamp(); }

std::string ItemName(const std::string& id) {
    const Configs::GameItemItem* row = Configs::instance().GameItem().Find(id);
    return row ? Configs::TranslateLanguage(row->name) : id;
}

// Reads two hex digits per channel, so "#CB9E5B" gives 203, 158, 91. A channel that sscanf cannot
// read keeps its starting 0.
Color Hex(const char* hex) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
    return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// An empty text stands for success, so callers can pass a result straight in and nothing pops up
// when the deal went through.
void Toast(const std::string& refusal) {
    if (!refusal.empty()) UIManager::ShowMessage(refusal);
}
}  // namespace

// Cuts to whole seconds and treats a passed time as zero, so 3,725,999 ms becomes 3725 s and reads
// 01:02:05. Hours wrap at 24, so 90,000 s shows as 01:00:00.
std::string ElfShopUI::Countdown(int64_t msLeft, bool chinese) {
    const int64_t s = std::max<int64_t>(0, msLeft) / 1000;
    char buf[48];
    const long long h = (s / 3600) % 24, m = (s / 60) % 60, sec = s % 60;
    if (chinese)
        std::snprintf(buf, sizeof buf, "%02lld时%02lld分%02lld秒", h, m, sec);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, sec);
    return buf;
}

// ---- offer ----

ElfOrderShopItemData* ElfOrderShopItem::Entry() const {
    auto& list = isGoods ? Floor2Data::Current().elfOrderData.goodsDatas : Floor2Data::Current().elfOrderData.ganLuDatas;
    return index < list.size() ? &list[index] : nullptr;
}

void ElfOrderShopItem::SetData(size_t entryIndex, bool goods) {
    index = entryIndex;
    isGoods = goods;
    Render();
}

void ElfOrderShopItem::Render() {
    ElfOrderShopItemData* e = Entry();
    // A slot the list has no entry for stays empty.
    gameObject()->SetActive(e != nullptr);
    if (!e) return;
    const auto [itemId, count] = ElfShop::GoodsOf(*e, isGoods);
    const ElfShop::Price price = ElfShop::PriceOf(*e, isGoods);
    if (TextExt* t = Txt_Name.get()) t->SetText(ItemName(itemId));
    if (TextExt* t = Txt_Amount.get()) t->SetText("x" + std::to_string(count));
    if (TextExt* t = Txt_Price.get()) t->SetText(std::to_string(price.amount));
    if (TextExt* t = Txt_Currency.get()) t->SetText(price.itemId == ElfShop::kLingQi ? "灵力" : "钻石");
    if (TextExt* t = Txt_Times.get()) {
        // Goods hide this line. buyTime is what is still left: with 2 left of a row's 3 the text
        // ends in 2/3 in the active ink, and at 0 the ink turns grey. A missing config row prints
        // 0 as the total.
        t->gameObject()->SetActive(!isGoods);
        if (!isGoods) {
            const Configs::ElfShopMannaItem* row = Configs::Get_ElfShopManna(e->id);
            t->SetText("次数：" + std::to_string(e->buyTime) + "/" + std::to_string(row ? row->times : 0));
            t->color = Hex(e->buyTime != 0 ? kActiveInk : kSoldOutInk);
        }
    }
    // The flag is applied on each draw in both directions, so a sold-out card regains its colours
    // once its entry has purchases left again.
    const bool soldOut = e->buyTime == 0;
    for (engine::GameObject* g : {Icon.get(), Background.get()})
        if (g) ui::W(g).Grey(soldOut);
    if (ButtonExt* b = Btn_Buy.get()) ui::W(b->gameObject()).Grey(soldOut);
    if (SoldOut) SoldOut->SetActive(soldOut);
}

void ElfOrderShopItem::OnBuyClicked() {
    ElfOrderShopItemData* e = Entry();
    if (!e) return;
    // Sold-out cards are not filtered here: Buy decides, and its text tells the player why. Render
    // follows in either case, so the card shows whatever buyTime is now.
    Toast(ElfShop::Buy(*e, isGoods));
    Render();
}

// ---- manna panel ----

void ElfShopGanLuPanel::Open() {
    // An expired list is replaced before anything is drawn, so the cards start from the new
    // offers. The direct Tick then fills in the clock without waiting for the timer.
    if (MsLeft(Floor2Data::Current().elfOrderData.ganLuFinishTime.Get()) <= 0) ElfOrderManager::instance()->ResetGanLuShop();
    Tick();
    timer_.DoDelayCall(0.2f, [this] { return Tick(); });
    RenderPrice();
    RenderOffers();
}

bool ElfShopGanLuPanel::Tick() {
    const int64_t left = MsLeft(Floor2Data::Current().elfOrderData.ganLuFinishTime.Get());
    if (left <= 0) {
        ElfOrderManager::instance()->ResetGanLuShop();
        RenderPrice();
        RenderOffers();
    }
    // The finish time is read again instead of reusing left, because the reset above may have
    // moved it; the old value would show zero until the next tick.
    if (TextExt* t = Txt_Time.get())
        t->SetText(ElfShopUI::Countdown(MsLeft(Floor2Data::Current().elfOrderData.ganLuFinishTime.Get()), true));
    return false;  // runs until the panel is torn down
}

void ElfShopGanLuPanel::RenderPrice() {
    LingQiCost = ElfShop::MainExchangePrice();
    if (TextExt* t = Txt_Price.get()) t->SetText(std::to_string(LingQiCost));
}

void ElfShopGanLuPanel::RenderOffers() {
    // Card i shows list entry i + 1, so three cards take entries 1, 2 and 3 and entry 0 gets no
    // card here. The goods panel has no such shift.
    for (size_t i = 0; i < offers.size(); ++i)
        if (ElfOrderShopItem* o = offers[i].get()) o->SetData(i + 1, false);
}

void ElfShopGanLuPanel::OnExchangeClicked() {
    Toast(ElfShop::BuyMainExchange());
    RenderPrice();
}

void ElfShopGanLuPanel::OnDestroy() {
    // The timer's callback captures this, so it has to be cleared before the panel is gone; a
    // later tick would touch freed memory.
    timer_.Clear();
    MainMonoBase::OnDestroy();
}

// ---- goods panel ----

void ElfShopGoodsPanel::Open() {
    if (MsLeft(Floor2Data::Current().elfOrderData.goodsFinishTime.Get()) <= 0) ElfOrderManager::instance()->ResetGoodsShop(true);
    Tick();
    timer_.DoDelayCall(0.2f, [this] { return Tick(); });
    RenderPrice();
    RenderOffers();
}

bool ElfShopGoodsPanel::Tick() {
    if (MsLeft(Floor2Data::Current().elfOrderData.goodsFinishTime.Get()) <= 0) {
        ElfOrderManager::instance()->ResetGoodsShop(true);
        RenderPrice();
        RenderOffers();
    }
    if (TextExt* t = Txt_Time.get())
        t->SetText(ElfShopUI::Countdown(MsLeft(Floor2Data::Current().elfOrderData.goodsFinishTime.Get()), false));
    return false;  // runs until the panel is torn down
}

void ElfShopGoodsPanel::RenderPrice() {
    DiamondCost = ElfShop::RefreshPrice();
    if (TextExt* t = Txt_Price.get()) t->SetText(std::to_string(DiamondCost));
    if (TextExt* t = Txt_Left.get()) t->SetText("剩余:" + std::to_string(Floor2Data::Current().elfOrderData.refreshTime.Get()) + "次");
}

void ElfShopGoodsPanel::RenderOffers() {
    for (size_t i = 0; i < offers.size(); ++i)
        if (ElfOrderShopItem* o = offers[i].get()) o->SetData(i, true);
}

void ElfShopGoodsPanel::OnRefreshClicked() {
    // A refused refresh leaves the price and the cards as they were. Only an accepted one redraws
    // them, along with the number of refreshes left.
    const std::string refusal = ElfShop::PaidRefresh();
    Toast(refusal);
    if (!refusal.empty()) return;
    RenderPrice();
    RenderOffers();
}

void ElfShopGoodsPanel::OnDestroy() {
    timer_.Clear();
    MainMonoBase::OnDestroy();
}

// ---- screen ----

void ElfShopUI::Show() {
    UIBase::Show();
    // The base Show runs on each call, but the panels open only once: a second pass would start
    // their timers again and jump back to the manna tab.
    if (opened) return;
    opened = true;
    if (ElfShopGanLuPanel* p = ganLuPanel.get()) p->Open();
    if (ElfShopGoodsPanel* p = goodsPanel.get()) p->Open();
    OnGanLuPanelClicked();
}

// Both panels stay in existence and only their active flags change, so switching tabs loses no
// state. The button colours have to be swapped along with them.
void ElfShopUI::OnGanLuPanelClicked() {
    if (ganLuPanel) ganLuPanel->gameObject()->SetActive(true);
    if (goodsPanel) goodsPanel->gameObject()->SetActive(false);
    if (Btn_GanLu) ui::W(Btn_GanLu->gameObject()).Color(Color::FromBytes(250, 200, 90));
    if (Btn_Goods) ui::W(Btn_Goods->gameObject()).Color(Color::FromBytes(220, 210, 190));
}

void ElfShopUI::OnGoodsPanelClicked() {
    if (ganLuPanel) ganLuPanel->gameObject()->SetActive(false);
    if (goodsPanel) goodsPanel->gameObject()->SetActive(true);
    if (Btn_GanLu) ui::W(Btn_GanLu->gameObject()).Color(Color::FromBytes(220, 210, 190));
    if (Btn_Goods) ui::W(Btn_Goods->gameObject()).Color(Color::FromBytes(250, 200, 90));
}

namespace {

ElfOrderShopItem* BuildOffer(ui::W& parent, int i) {
    ui::W cell = parent.Panel("ElfOrderShopItem" + std::to_string(i), Color::FromBytes(240, 230, 210))
                     .Anchor(ui::Top).Pos(-320.0f + 320.0f * static_cast<float>(i), -10).Pivot(0.5f, 1).Size(300, 440);
    auto* o = cell.Add<ElfOrderShopItem>();
    o->Background = cell.go();
    o->Icon = cell.Panel("Icon", Color::FromBytes(150, 200, 170)).Anchor(ui::Top).Pos(0, -80).Size(130, 130).go();
    o->Txt_Name = TopText(cell, "Txt_Name", "", 34, kInk, 0, -180, 290, 50).Get<TextExt>();
    o->Txt_Amount = TopText(cell, "Txt_Amount", "", 32, kInk, 0, -230, 290, 44).Get<TextExt>();
    o->Txt_Times = TopText(cell, "Txt_Times", "", 30, kInk, 0, -280, 290, 44).Get<TextExt>();
    ui::W buy = TopButton(cell, "Btn_Buy", "", 0, -370, 250, 90, 36);
    o->Btn_Buy = buy.Get<ButtonExt>();
    o->Txt_Price = buy.Find("Txt").Get<TextExt>();
    o->Txt_Currency = AddText(buy, "Txt_Currency", "", 26).Anchor(ui::Left).Pos(40, 0).Size(80, 40).Color(kInk).Get<TextExt>();
    o->Btn_Other = o->Icon->AddComponent<ButtonExt>();
    o->Btn_Other->AddClickListner([] {}, 0.2f);
    // The veil covers the whole cell; with raycasts off, a tap passes through it to the buy
    // button.
    o->SoldOut = cell.Panel("SoldOut", Color{0.3f, 0.3f, 0.3f, 0.45f}).Stretch().RaycastTarget(false).go();
    ui::W soldOut(o->SoldOut.get());
    AddText(soldOut, "Txt", "已售罄", 44).Anchor(ui::Top).Pos(0, -20).Size(280, 60).Align(engine::TextAnchor::MiddleCenter);
    engine::Ref<ElfOrderShopItem> ref(o);
    // The click holds a Ref, not the bare pointer, so a click that arrives after the card is
    // destroyed finds it empty and does nothing.
    o->Btn_Buy->AddClickListner([ref] {
        if (ref) ref->OnBuyClicked();
    }, 0.2f);
    return o;
}

void BuildShop(ui::W& root, ElfShopUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(1000, 1500);
    TopText(panel, "Title", "精灵杂货铺", 52, kInk, 0, -50, 500, 80);
    s.Btn_Back = TopButton(panel, "Btn_Back", "返回", 400, -50, 170, 90, 36).Get<ButtonExt>();
    s.Btn_GanLu = TopButton(panel, "Btn_GanLu", "灵气兑换", -200, -160, 340, 100).Get<ButtonExt>();
    s.Btn_Goods = TopButton(panel, "Btn_Goods", "杂货", 200, -160, 340, 100).Get<ButtonExt>();

    ui::W ganLu = panel.Node("ElfShopGanLuPanel").Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -260).Size(980, 1200);
    auto* g = ganLu.Add<ElfShopGanLuPanel>();
    s.ganLuPanel = g;
    TopText(ganLu, "Txt_Main", "用灵力兑换一枚随机灵石", 38, kInk, 0, -780, 800, 60);
    ui::W exchange = TopButton(ganLu, "Btn_Exchange", "兑换", 0, -860, 340, 110);
    g->Btn_Exchange = exchange.Get<ButtonExt>();
    g->Txt_Price = TopText(ganLu, "Txt_Price", "", 38, Color::FromBytes(160, 100, 40), 0, -980, 400, 56).Get<TextExt>();
    g->Txt_Time = TopText(ganLu, "Txt_Time", "", 34, kInk, 0, -90, 600, 50).Get<TextExt>();
    ui::W gOffers = ganLu.Node("Trans_Content").Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -160).Size(980, 460);
    for (int i = 0; i < 3; ++i) g->offers.emplace_back(BuildOffer(gOffers, i));

    ui::W goods = panel.Node("ElfShopGoodsPanel").Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -260).Size(980, 1200);
    auto* d = goods.Add<ElfShopGoodsPanel>();
    s.goodsPanel = d;
    d->Txt_Time = TopText(goods, "Txt_Time", "", 38, kInk, 0, -20, 600, 60).Get<TextExt>();
    ui::W gOffers2 = goods.Node("Trans_Content").Anchor(ui::Top).Pivot(0.5f, 1).Pos(0, -100).Size(980, 460);
    for (int i = 0; i < 3; ++i) d->offers.emplace_back(BuildOffer(gOffers2, i));
    ui::W refresh = TopButton(goods, "Btn_Refresh", "刷新", 0, -640, 340, 110);
    d->Btn_Refresh = refresh.Get<ButtonExt>();
    d->Txt_Price = TopText(goods, "Txt_Price", "", 36, Color::FromBytes(160, 100, 40), 0, -760, 400, 56).Get<TextExt>();
    d->Txt_Left = TopText(goods, "Txt_Left", "", 36, kInk, 0, -820, 400, 56).Get<TextExt>();

    engine::Ref<ElfShopGanLuPanel> gRef(g);
    engine::Ref<ElfShopGoodsPanel> dRef(d);
    g->Btn_Exchange->AddClickListner([gRef] {
        if (gRef) gRef->OnExchangeClicked();
    }, 0.2f);
    d->Btn_Refresh->AddClickListner([dRef] {
        if (dRef) dRef->OnRefreshClicked();
    }, 0.2f);
    s.Btn_GanLu->AddClickListner([&s] { s.OnGanLuPanelClicked(); }, 0.2f);
    s.Btn_Goods->AddClickListner([&s] { s.OnGoodsPanelClicked(); }, 0.2f);
    s.Btn_Back->AddClickListner([&s] { s.Close(); }, 0.2f);
}

// Runs at static initialisation: the comma expression registers the screen, installs both hooks
// and ends in true to give the constant a value. The hooks receive a UIBase, and the cast ignores
// other screens as well as null.
[[maybe_unused]] const bool kInstalled =
    (RegisterScreen<ElfShopUI>(eUIType::ElfShopUI, BuildShop, ScreenLook{true, true}),
     ApproachHooks::elfShopGanLuPanel.Install([](UIBase* ui) {
         if (auto* shop = dynamic_cast<ElfShopUI*>(ui)) shop->OnGanLuPanelClicked();
     }),
     ApproachHooks::elfShopGoodsPanel.Install([](UIBase* ui) {
         if (auto* shop = dynamic_cast<ElfShopUI*>(ui)) shop->OnGoodsPanelClicked();
     }),
     true);

}  // namespace

}  // namespace Tolmek_HotFix
