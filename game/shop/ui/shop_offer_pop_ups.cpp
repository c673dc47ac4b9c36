/*
 * Runs the special offers: a bundle whose packs sell singly or all together, a clothes offer, and
 * a countdown label for use on other screens. Each pop-up's SetData stores the config row and
 * fills the cells, then Refresh applies the changing state, such as purchases left, and runs again
 * on shop refresh events. Purchases are only started here, through PayForProduct; the buttons
 * change when a later refresh reads the shop records again. End times and the current time are
 * both millisecond timestamps, and one-second loops redraw the difference. Those loops capture the
 * object that owns them, so they are cleared when it is disabled or torn down.
 */
#include "game/shop/ui/shop_offer_pop_ups.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/builder.h"
#include "game/data/game_item_base.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_special_gift_manager.h"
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

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);

// In milliseconds, the unit of the endTime fields; the countdowns divide the difference by 1000.
double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

// For components, which are shown and hidden through their GameObject. A Ref to a GameObject
// itself goes to the non-template overload below, which overload resolution prefers. An empty ref
// is ignored in both.
template <typename T>
void Shown(const engine::Ref<T>& c, bool on) {
    if (T* t = c.get()) t->gameObject()->SetActive(on);
}
void Shown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->SetActive(on);
}

// "1001:5" gives {"1001", 5}. Without a colon, or with a count that std::stoi rejects, the id is
// kept and the count is 0.
std::pair<std::string, int32_t> Cell(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return {text, 0};
    int32_t n = 0;
    try {
        n = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        n = 0;
    }
    return {text.substr(0, colon), n};
}

// "0.#": one decimal at most, none when whole.
std::string OneDecimal(double v) {
    char t[32];
    // Rounds before testing for a whole number, so 29.96 becomes 30 and prints as "30" rather than
    // "30.0", while 12.34 prints as "12.3".
    const double r = std::round(v * 10) / 10;
    if (r == std::floor(r))
        std::snprintf(t, sizeof t, "%.0f", r);
    else
        std::snprintf(t, sizeof t, "%.1f", r);
    return t;
}

std::string PlainNumber(double v) {
    char t[32];
    // %g drops trailing zeros and keeps six significant digits: 6.0 prints as "6" and 29.9 as
    // "29.9".
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}

// Cells of `rewards` under `parent`: existing children reused, new ones made, surplus hidden.
void FillRewards(engine::GameObject* parent, const std::vector<std::string>& rewards) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    // Fixed before the loop because Instantiate adds children to the same parent. Two children and
    // five rewards make three new cells; five children and two rewards hide the last three.
    const size_t n = std::max(static_cast<size_t>(t->childCount()), rewards.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* cell = static_cast<int>(i) < t->childCount() ? t->GetChild(static_cast<int>(i))->gameObject()
                                                                         : engine::Templates::Instantiate("RewardItem", t);
        if (!cell) continue;
        cell->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        auto [id, count] = Cell(rewards[i]);
        if (auto* r = cell->GetComponent<RewardItem>()) r->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, count)));
    }
}

// One pack row of the bundle, as the row template reads.
ShopDailyGiftSpPopUI::ShopGift* BuildPackRow(engine::Transform* parent) {
    // Serves both the sample row of the template and the row of each pack, so the two cannot drift
    // apart. The component's refs are wired by hand here, and SetData fills them later.
    ui::W rows(parent->gameObject());
    ui::W row = rows.Panel("PackRow", kCard).LayoutSize(920, 300);
    auto* g = row.Add<ShopDailyGiftSpPopUI::ShopGift>();
    g->Trans_RewardContent = row.Row("RewardContent", 8).Anchor(ui::Left).Pos(20, 0).Size(560, 260).go();
    ui::W enter = AddButton(row, "Btn_Enter", "", 30).Anchor(ui::Right).Pos(-30, -30).Size(220, 90);
    g->Btn_Enter = enter.Get<ButtonExt>();
    g->Txt_Price = enter.Find("Txt").Get<TextExt>();
    g->Txt_Count = InkText(row, "Txt_Count", "", 28, kInk).Anchor(ui::Right).Pos(-30, 60).Size(220, 50).Get<TextExt>();
    // Lies exactly over the enter button, so only one of the two may be visible; ShopGift::Refresh
    // switches between them.
    g->Txt_SoldOut = InkText(row, "Txt_SoldOut", "已售罄", 32, Color::FromBytes(200, 60, 40)).Anchor(ui::Right)
                         .Pos(-30, -30).Size(220, 90).Get<TextExt>();
    return g;
}

}  // namespace

// A span already over is clamped to zero. 3,725,000 ms is 3725 s and reads "01时02分"; 125,000 ms is
// 125 s and reads "02:05".
std::string SpecialCountdown(double leftMs) {
    const int64_t s = std::max<int64_t>(0, static_cast<int64_t>(leftMs / 1000));
    char t[48];
    if (s > 3600)
        std::snprintf(t, sizeof t, "%02d时%02d分", static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60));
    else
        std::snprintf(t, sizeof t, "%02d:%02d", static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return t;
}

// ---- the countdown widget ----

void ShopSpecialGiftCutDown::SetData(const std::string& id) {
    dataId = id;
    Begin();
}

void ShopSpecialGiftCutDown::Begin() {
    // SetData, Start and OnEnable all lead here, so the previous loop is dropped before anything
    // else. A missing record or an end time of 0 then leaves a blank label and no loop running.
    secondCall_.Clear();
    ShopSpecialGiftPackData* r = nullptr;
    for (auto& s : ShopManager::instance()->shopData().shopSpecialGiftPackDatas)
        if (s.id == dataId) r = &s;
    if (!r || r->endTime == 0) {
        if (Txt_Time) Txt_Time->text("");
        return;
    }
    endTime = r->endTime;
    // Draws at once, as the loop's first call comes a second later.
    Tick();
    secondCall_.DoDelayCall(1.0f, [this] {
        Tick();
        return false;  // a loop call goes on until its callback says stop
    });
}

void ShopSpecialGiftCutDown::Tick() {
    if (Txt_Time) Txt_Time->text(SpecialCountdown(endTime - NowStamp()));
}

void ShopSpecialGiftCutDown::Start() {
    MainMonoBase::Start();
    SetData(dataId);
}

// Resumes the countdown that OnDisable stopped and reads the end time anew, so a change made while
// hidden is picked up. Without an id there is nothing to look up yet.
void ShopSpecialGiftCutDown::OnEnable() {
    MainMonoBase::OnEnable();
    if (!dataId.empty()) Begin();
}

void ShopSpecialGiftCutDown::OnDisable() {
    // The loop captures this and would go on redrawing a hidden label.
    secondCall_.Clear();
    MainMonoBase::OnDisable();
}

// ---- the bundle ----

void ShopDailyGiftSpPopUI::ShopGift::SetData(const ShopGiftPackData& data) {
    packId = data.id;
    const Configs::ShopGiftItem* row = ShopManager::GiftRow(data);
    if (!row) return;
    std::string currency;
    // Fills the price member along with the currency text; the bundle adds these members up for
    // its total.
    row->GetPrice(currency, price);
    if (Txt_Price) Txt_Price->text(currency + PlainNumber(price));
    std::vector<std::string> rewards;
    for (const auto& r : row->reward) rewards.push_back(r.str());
    FillRewards(Trans_RewardContent.get(), rewards);
    if (ButtonExt* b = Btn_Enter.get()) {
        // SetData can run again on the same row, and a handler left from before would start a
        // second payment on one press.
        b->RemoveClickListner();
        // Captures the id by value and looks the config row up at press time, so the handler holds
        // no pointer to this row object or to the config.
        b->AddClickListner([id = packId] {
            if (const auto* r = Configs::instance().ShopGift().Find(id)) r->PayForProduct(1);
        });
    }
}

// For packs buyCount is the number of purchases left, so one left of three reads "1/3". At 0 the
// sold-out text takes the button's place. Without a record or config row the last drawn state
// stays.
void ShopDailyGiftSpPopUI::ShopGift::Refresh() {
    ShopGiftPackData* p = ShopManager::instance()->GetGiftPack(packId);
    const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(packId);
    if (!p || !row) return;
    if (Txt_Count) Txt_Count->text(std::to_string(p->buyCount.Get()) + "/" + std::to_string(row->maxBuyTimes));
    Shown(Txt_SoldOut, p->buyCount.Get() <= 0);
    Shown(Btn_Enter, p->buyCount.Get() > 0);
}

// Rebuilds the rows from scratch: the old ones are destroyed and their refs dropped before new
// ones are made. The sample row is not in shopGifts, so it survives, and its parent receives the
// new rows. Packs without a record are left out of both the rows and the total.
void ShopDailyGiftSpPopUI::SetData(const Configs::ShopGiftSpItem& row) {
    cfg = &row;
    for (auto& g : shopGifts)
        if (ShopGift* s = g.get()) engine::Object::Destroy(s->gameObject());
    shopGifts.clear();
    double total = 0;
    if (packRow) {
        for (const auto& id : row.reward) {
            ShopGiftPackData* pack = ShopManager::instance()->GetGiftPack(id.str());
            if (!pack) continue;
            ShopGift* g = BuildPackRow(packRow->transform()->parent());
            g->SetData(*pack);
            total += g->price;
            shopGifts.emplace_back(g);
        }
        packRow->SetActive(false);
    }
    if (Txt_Price) Txt_Price->text(row.GetPrice());
    // The sum of the single prices, shown beside the bundle's own price: packs at 6, 12 and 30
    // give "￥48".
    if (Txt_OriginPrice) Txt_OriginPrice->text("￥" + OneDecimal(total));
    Refresh();
}

void ShopDailyGiftSpPopUI::Refresh() {
    // The bundle button needs a purchase left in every listed pack: with 2, 1 and 0 left it is
    // hidden, while the first two rows keep their own buttons. A listed pack whose record is gone
    // hides it too.
    bool all = true;
    for (auto& g : shopGifts)
        if (ShopGift* s = g.get()) {
            s->Refresh();
            ShopGiftPackData* p = ShopManager::instance()->GetGiftPack(s->packId);
            all = all && p && p->buyCount.Get() > 0;
        }
    Shown(Btn_Enter, all);
}

void ShopDailyGiftSpPopUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
    if (ButtonExt* b = Btn_Enter.get())
        b->AddClickListner([this] {
            if (!cfg) return;
            // Tests the stock again at press time for packs of type 2, whatever the button showed.
            // One such pack at 0 stops the whole bundle before payment.
            for (auto& g : shopGifts) {
                ShopGift* s = g.get();
                ShopGiftPackData* p = s ? ShopManager::instance()->GetGiftPack(s->packId) : nullptr;
                const Configs::ShopGiftItem* row = p ? Configs::instance().ShopGift().Find(p->id) : nullptr;
                if (row && row->type == 2 && p->buyCount.Get() == 0) return;
            }
            cfg->PayForProduct(1);
        });
    events_.Listen(this, &ShopDailyGiftSpPopUI::OnRefreshShopGift);
    events_.Listen(this, &ShopDailyGiftSpPopUI::OnRefreshSpecial);
}

void ShopDailyGiftSpPopUI::RegisterTemplate() {
    RegisterScreen<ShopDailyGiftSpPopUI>(
        kName,
        [](ui::W& root, ShopDailyGiftSpPopUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(960, 1200);
            TopText(panel, "Txt_Title", "进阶特惠", 54, kInk, 0, -40, 800, 80);
            ui::W rows = panel.Column("Rows", 16).Anchor(ui::Top).Pos(0, -140).Size(920, 700);
            // The sample row: SetData uses it to find the column for the real rows, then hides it.
            s.packRow = BuildPackRow(rows.go()->transform())->gameObject();
            s.Txt_OriginPrice = TopText(panel, "Txt_OriginPrice", "", 30, Color::FromBytes(150, 130, 120), -260, -900, 240, 60)
                                    .Get<TextExt>();
            ui::W buy = TopButton(panel, "Btn_Enter", "", 0, -890, 360, 120, 40);
            s.Btn_Enter = buy.Get<ButtonExt>();
            s.Txt_Price = buy.Find("Txt").Get<TextExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -1060, 240, 90, 30).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

// ---- the clothes gift ----

void ShopGiftClothesPopUI::SetData(const Configs::ShopGiftClothesItem& row) {
    cfg = &row;
    ShopSpecialGiftPackData* r = ShopSpecialGiftManager::Record(row.id.str(), "ShopGiftClothes");
    // Without a record the end time is 0, which lies before now, so Refresh hides the time line.
    endTime = r ? r->endTime : 0;
    std::string currency;
    double price = 0;
    row.GetPrice(currency, price);
    // This figure is calculated from the current price, not read from the config: 40 shows as 50
    // and 30 as 37.5.
    if (Txt_OrgPrice) Txt_OrgPrice->text(currency + OneDecimal(price * 1.25));
    if (Txt_Price) Txt_Price->text(currency + PlainNumber(price));
    if (Txt_TitlePrice) {
        // The label's own text is the format, so "仅需{0}元" with a price of 30 becomes "仅需30元". The
        // search result has to be tested, as replace throws std::out_of_range for npos.
        std::string format = Txt_TitlePrice->text();
        if (size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, PlainNumber(price));
        Txt_TitlePrice->text(format);
    }
    if (Txt_SkinName) Txt_SkinName->text(Configs::TranslateLanguage(row.text1.str()));
    if (Txt_SkinDesc) Txt_SkinDesc->text(Configs::TranslateLanguage(row.text2.str()));
    if (Txt_SkinTips) Txt_SkinTips->text(Configs::TranslateLanguage(row.text3.str()));
    std::vector<std::string> rewards;
    for (const auto& c : row.reward2) rewards.push_back(c.str());
    FillRewards(Trans_ItemContent.get(), rewards);
    // The skin preview is the figure stand-in of the outfit.
    if (Trans_RoleContent) {
        // The loop below relies on DestroyImmediate removing the child at once; with a deferred
        // destroy childCount would not fall and the loop would not end.
        engine::Transform* t = Trans_RoleContent->transform();
        while (t->childCount() > 0) engine::Object::DestroyImmediate(t->GetChild(0)->gameObject());
        ui::W role(Trans_RoleContent.get());
        InkText(role, row.reward1.str() + "_UI", row.reward1.str(), 30, kInk).Stretch();
    }
    // The content is built inactive, so the empty labels and the raw {0} stay unseen until the
    // texts are filled.
    Shown(Trans_Content, true);
    Refresh();
    // The close button ignores presses until the timer sets this flag, two seconds after drawing.
    isClick = false;
    closeCall_.DoDelayCall(2.0f, [this] { isClick = true; });
}

void ShopGiftClothesPopUI::Refresh() {
    if (!cfg) return;
    ShopSpecialGiftPackData* r = ShopSpecialGiftManager::Record(cfg->id.str(), "ShopGiftClothes");
    // Here any count other than 0 means bought, whereas a gift pack's buyCount runs down to 0.
    const bool bought = r && r->buyCount.Get() != 0;
    Shown(Txt_OrgPrice, !bought);
    Shown(Btn_Buy, !bought);
    // The parent also holds the caption, so hiding it removes caption and time together.
    engine::GameObject* line = Txt_Time ? Txt_Time->transform()->parent()->gameObject() : nullptr;
    if (bought) {
        // Once bought there is nothing left to count down, so the loop ends here rather than
        // ticking on a hidden line.
        secondCall_.Clear();
        if (line) line->SetActive(false);
        return;
    }
    Tick();
    if (line) line->SetActive(endTime >= NowStamp());
    secondCall_.DoDelayCall(1.0f, [this] {
        Tick();
        return false;  // a loop call goes on until its callback says stop
    });
}

void ShopGiftClothesPopUI::Tick() {
    // Clamped so that a passed end time reads as zeros and not as negative numbers. 3,725,000 ms
    // left gives "01时02分05秒".
    const int64_t s = std::max<int64_t>(0, static_cast<int64_t>((endTime - NowStamp()) / 1000));
    char t[48];
    std::snprintf(t, sizeof t, "%02d时%02d分%02d秒", static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    if (Txt_Time) Txt_Time->text(t);
}

void ShopGiftClothesPopUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Buy.get())
        b->AddClickListner([this] {
            if (cfg) cfg->PayForProduct(1);
        });
    if (ButtonExt* b = Btn_Close.get())
        b->AddClickListner([this] {
            if (isClick) Close();
        });
    events_.Listen(this, &ShopGiftClothesPopUI::OnRefreshSpecial);
}

void ShopGiftClothesPopUI::OnTeardown() {
    // The loop and the subscriptions both call into this object, so they end before the base class
    // is torn down.
    secondCall_.Clear();
    events_.Clear();
    UIBase::OnTeardown();
}

void ShopGiftClothesPopUI::RegisterTemplate() {
    RegisterScreen<ShopGiftClothesPopUI>(
        kName,
        [](ui::W& root, ShopGiftClothesPopUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(960, 1300);
            ui::W content = panel.Node("Trans_Content").Stretch();
            s.Trans_Content = content.go();
            s.Txt_SkinName = TopText(content, "Txt_SkinName", "", 50, kInk, 0, -40, 800, 80).Get<TextExt>();
            s.Trans_RoleContent = content.Panel("Trans_RoleContent", kCard).Anchor(ui::Top).Pos(0, -140).Size(360, 360)
                                      .RaycastTarget(false).go();
            s.Txt_SkinDesc = TopText(content, "Txt_SkinDesc", "", 30, kInk, 0, -530, 860, 60).Get<TextExt>();
            s.Txt_SkinTips = TopText(content, "Txt_SkinTips", "", 28, kInk, 0, -590, 860, 50).Get<TextExt>();
            ui::W line = content.Node("TimeLine").Anchor(ui::Top).Pos(0, -650).Size(600, 50);
            InkText(line, "Txt_TimeLabel", "剩余", 28, kInk).Anchor(ui::Left).Pos(0, 0).Size(120, 50);
            s.Txt_Time = InkText(line, "Txt_Time", "", 28, kInk).Anchor(ui::Left).Pos(130, 0).Size(360, 50).Get<TextExt>();
            s.Trans_ItemContent = content.Row("Trans_ItemContent", 10).Anchor(ui::Top).Pos(0, -710).Size(860, 250)
                                      .ChildAlign(engine::TextAnchor::MiddleCenter).go();
            // The {0} is filled in by SetData, which reads this text back from the label.
            s.Txt_TitlePrice = TopText(content, "Txt_TitlePrice", "仅需{0}元", 30, kInk, 260, -980, 280, 60).Get<TextExt>();
            s.Txt_OrgPrice = TopText(content, "Txt_OrgPrice", "", 30, Color::FromBytes(150, 130, 120), -260, -1000, 240, 60)
                                 .Get<TextExt>();
            ui::W buy = TopButton(content, "Btn_Buy", "", 0, -990, 360, 120, 40);
            s.Btn_Buy = buy.Get<ButtonExt>();
            s.Txt_Price = buy.Find("Txt").Get<TextExt>();
            // A child of the panel, not of the content, so it does not vanish with the content
            // while that is inactive.
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -1160, 240, 90, 30).Get<ButtonExt>();
            content.Active(false);
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
