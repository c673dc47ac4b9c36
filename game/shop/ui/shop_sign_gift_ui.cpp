/*
 * Shows one sign-in pack in a pop-up with day cards and in an entry on the main screen. These
 * objects keep the pack's id and look the pack up in ShopManager again whenever they draw, tick or
 * claim. A granted claim raises signReceive, saves, hands out the rewards, refreshes the cards of
 * the open pop-up and dispatches EventRefreshShopGift, on which pop-up and entry redraw
 * themselves. An unbought pack with a finish time ahead runs a 0.2 second loop in both places, and
 * whichever loop first sees the time used up withdraws the offer through LapseSignGift.
 */
#include "game/shop/ui/shop_sign_gift_ui.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"
#include "game/ui/button_ext.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kLight = Color::FromBytes(255, 214, 90);

double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
template <typename T>
void Shown(const engine::Ref<T>& c, bool on) {
    if (T* t = c.get()) t->gameObject()->SetActive(on);
}

// Hours, minutes and seconds of the span left (whole days not shown).
std::string Hms(double leftMs, const char* format) {
    // leftMs is in milliseconds and a span already past counts as zero. 90061000 ms gives 90061 s,
    // which is 25 h 1 min 1 s, and prints as 01, 01, 01 because the hours wrap at 24.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(leftMs / 1000));
    char text[64];
    // format must hold exactly three %d conversions. The casts matter: an int64_t passed through
    // the variable arguments would not match %02d.
    std::snprintf(text, sizeof text, format, static_cast<int>(left / 3600 % 24), static_cast<int>(left / 60 % 60),
                  static_cast<int>(left % 60));
    return text;
}

std::pair<std::string, int32_t> Cell(const std::string& text) {
    // "1002:50" gives ("1002", 50). The split is at the first colon, and text without a colon is
    // taken as an id with count 0.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return {text, 0};
    int32_t n = 0;
    try {
        // stoi throws both for text that is no number and for one too large for int; either way
        // the count becomes 0. Trailing characters after digits are ignored.
        n = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        n = 0;
    }
    return {text.substr(0, colon), n};
}

ShopGiftPackData* Pack(const std::string& id) { return ShopManager::instance()->GetGiftPack(id); }

}  // namespace

// ---- day card ----

void ShopSignGiftItem::SetData(const std::string& id, int day, const std::vector<std::string>& rewards) {
    packId_ = id;
    _signDay = day;
    ShopGiftPackData* p = Pack(id);
    if (!p) return;
    if (Txt_Title) Txt_Title->text("第" + std::to_string(day) + "天");
    // Kept for the tap: OnReciveClicked hands this whole list to Claim, including rewards for
    // which the card has no cell.
    gameItems = rewards;
    // Claimable is the first day not yet taken, provided the player has signed in beyond the days
    // taken. With signReceive 1 and signDay 2 that is day 2; with signDay still 1 no day
    // qualifies.
    const bool claimable = day == p->signReceive.Get() + 1 && p->signReceive.Get() < p->signDay.Get();
    // The cells are built once with the card, so spare ones are hidden here and come back when a
    // later SetData brings more rewards.
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        RewardItem* cell = rewardItems[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        auto [itemId, count] = Cell(rewards[i]);
        cell->SetData(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(itemId, count)));
        cell->EnableButton(!claimable);
    }
    const bool bought = SignGiftBought(*p);
    // Both marks need the purchase. Before it the cards are a preview of the rewards, whatever the
    // sign-in counters say.
    Shown(Light, bought && claimable);
    Shown(Img_Recived, bought && p->signReceive.Get() >= day);
}

// Works on the stored pack alone, without any card, so the caller has to redraw. The order of the
// checks picks the answer: with signReceive 1 and signDay 1, day 1 gets kTaken and day 2 gets
// kLater; once signDay is 2, day 2 passes.
std::string ShopSignGiftItem::Claim(const std::string& id, int day, const std::vector<std::string>& rewards) {
    ShopGiftPackData* p = Pack(id);
    if (!p || !SignGiftBought(*p)) return "-";
    if (p->signReceive.Get() >= day) return kTaken;
    if (day != p->signDay.Get()) return kLater;
    if (p->isAllReceive) return "-";
    // Raised before anything is granted, so a second tap on the same day meets kTaken instead of
    // another grant.
    p->signReceive = p->signReceive.Get() + 1;
    // The third claim completes the pack: signReceive goes from 2 to 3, and 3 > 2 sets the flag.
    p->isAllReceive = p->signReceive.Get() > 2;
    ShopManager::instance()->Save();
    ItemManager::instance()->GetRewards(eOtherSource::ShopSignGift, rewards);
    return "";
}

void ShopSignGiftItem::OnReciveClicked() {
    const std::string answer = Claim(packId_, _signDay, gameItems);
    if (answer == "-") return;
    if (!answer.empty()) {
        UIManager::ShowMessage(answer);
        return;
    }
    // The cast gives null when the pop-up is not the instance shown, and then only the event below
    // is left to bring other views up to date.
    if (auto* pop = dynamic_cast<ShopSignGiftPopUI*>(UIManager::GetShowInstance(eUIType::ShopSignGiftPopUI)))
        pop->RefreshSignItem();
    EventManager::Dispatch(EventRefreshShopGift(packId_));
}

void ShopSignGiftItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = Btn_Recive.get()) b->AddClickListner([this] { OnReciveClicked(); });
}

// ---- pop-up ----

void ShopSignGiftPopUI::SetData(const ShopGiftPackData& pack) {
    packId = pack.id;
    ShopManager::instance()->SetPopUpGiftSatus(packId);
    Redraw();
}

void ShopSignGiftPopUI::Redraw() {
    ShopGiftPackData* p = Pack(packId);
    if (!p) return;
    // cfg is also what the buy button pays with. When the row is missing it becomes null, the
    // widgets keep their last look and a tap on buy does nothing.
    cfg = ShopManager::GiftRow(*p);
    if (!cfg) return;
    const bool bought = SignGiftBought(*p);
    char org[32];
    // %g drops trailing zeros, so 30 prints as 30 and 4.5 as 4.5.
    std::snprintf(org, sizeof org, "%g", static_cast<double>(cfg->orgPrice));
    if (Txt_OrgPriec) Txt_OrgPriec->text(std::string("￥") + org);
    if (Txt_Priec) Txt_Priec->text(cfg->GetPrice());
    if (Txt_Dialog) Txt_Dialog->text(bought ? "记得每天登录领取礼包哦" : "我可以帮你<color=#B7451D>自动结账</color>哟~");
    Shown(Txt_OrgPriec, !bought);
    Shown(Btn_Buy, !bought);
    RefreshSignItem();
    // A finish time of 0 means there is no deadline to show; a bought pack hides the countdown as
    // well.
    const bool counting = p->limitFinishTime.Get() != 0 && !bought;
    Shown(Txt_TimeLabel, counting);
    Shown(Txt_Time, counting);
    if (!bought) {
        // Redraw runs again on each refresh event, so the earlier loop is dropped before a new one
        // starts.
        _SecondsLoopCall.Clear();
        if (p->limitFinishTime.Get() > NowStamp()) {
            // Fills the label at once instead of leaving it stale until the loop's first call.
            Tick();
            _SecondsLoopCall.DoDelayCall(0.2f, [this] {
                Tick();
                return false;  // a loop call goes on until its callback says stop
            });
        }
    }
    // The close button is deaf for kCloseDelay seconds after each full redraw, including one set
    // off by a claim or another refresh event.
    isClick = false;
    closeCall_.DoDelayCall(kCloseDelay, [this] { isClick = true; });
}

void ShopSignGiftPopUI::Tick() {
    ShopGiftPackData* p = Pack(packId);
    if (!p) return;
    const double left = p->limitFinishTime.Get() - NowStamp();
    if (Txt_Time) Txt_Time->text(Hms(left, "%02d时%02d分%02d秒"));
    // isClosing keeps a late tick from withdrawing the offer and closing a second time while the
    // pop-up is already on its way out.
    if (left <= 0 && !isClosing()) {
        _SecondsLoopCall.Clear();
        ShopManager::instance()->LapseSignGift(packId);
        Close();
    }
}

// Reward row i of the pack fills child i of the content, and the row's level serves as the day
// number. The shorter of the two lists ends the loop, so cards without a row stay as they were.
void ShopSignGiftPopUI::RefreshSignItem() {
    const auto* rows = Configs::instance().ShopGiftLevelReward().Find(packId);
    if (!rows || !Trans_Content) return;
    engine::Transform* t = Trans_Content->transform();
    for (size_t i = 0; i < rows->size() && static_cast<int>(i) < t->childCount(); ++i)
        if (auto* card = t->GetChild(static_cast<int>(i))->gameObject()->GetComponent<ShopSignGiftItem>()) {
            std::vector<std::string> rewards;
            for (const auto& r : (*rows)[i].reward) rewards.push_back(r.str());
            card->SetData(packId, (*rows)[i].level, rewards);
        }
}

void ShopSignGiftPopUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Buy.get())
        b->AddClickListner([this] {
            if (cfg) cfg->PayForProduct(1);
        });
    if (ButtonExt* b = Btn_Close.get())
        b->AddClickListner([this] {
            if (isClick) Close();
        });
    events_.Listen(this, &ShopSignGiftPopUI::OnRefreshShopGift);
}

void ShopSignGiftPopUI::OnTeardown() {
    // The loop's callback uses this object, so it is stopped before the base class takes the
    // screen down.
    _SecondsLoopCall.Clear();
    events_.Clear();
    UIBase::OnTeardown();
}

void ShopSignGiftPopUI::RegisterTemplate() {
    RegisterScreen<ShopSignGiftPopUI>(
        eUIType::ShopSignGiftPopUI,
        [](ui::W& root, ShopSignGiftPopUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(980, 1400);
            TopText(panel, "Txt_Title", "签到礼包", 54, kInk, 0, -40, 800, 80);
            s.Txt_Dialog = TopText(panel, "Txt_Dialog", "", 32, kInk, 0, -130, 860, 60).Get<TextExt>();
            s.Txt_TimeLabel = TopText(panel, "Txt_TimeLabel", "限时优惠剩余", 28, kInk, -200, -200, 300, 50).Get<TextExt>();
            s.Txt_Time = TopText(panel, "Txt_Time", "", 30, kInk, 150, -200, 360, 50).Get<TextExt>();
            ui::W content = panel.Node("Trans_Content").Anchor(ui::Top).Pos(0, -270).Size(940, 780);
            for (int d = 0; d < 3; ++d) {
                // Cards are 240 high and start every 260 units, at 0, -260 and -520, so three fill
                // 760 of the 780 units of the content.
                ui::W card = content.Panel("Day" + std::to_string(d + 1), kCard).Anchor(ui::Top).Pos(0, -260.0f * d).Size(920, 240);
                auto* item = card.Add<ShopSignGiftItem>();
                // Light reaches 6 units beyond the card on each side and Inner is added after it
                // at card size, so what shows of it is a thin frame.
                ui::W light = card.Panel("Light", kLight).Stretch(-6, -6, -6, -6).RaycastTarget(false);
                light.Active(false);
                item->Light = light.go();
                card.Panel("Inner", kCard).Stretch(0, 0, 0, 0).RaycastTarget(false);
                item->Txt_Title = InkText(card, "Txt_Title", "", 34, kInk).Anchor(ui::Left).Pos(20, 0).Size(140, 60).Get<TextExt>();
                ui::W cells = card.Row("Rewards", 10).Anchor(ui::Left).Pos(170, 0).Size(440, 220);
                // A card has room for two rewards. A cell that cannot be instantiated is left out
                // of rewardItems, which SetData copes with by going over the cells that exist.
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject* cell = engine::Templates::Instantiate("RewardItem", cells.go()->transform());
                    if (cell) {
                        cell->transform()->localScale = {0.85f, 0.85f, 1};
                        item->rewardItems.push_back(cell->GetComponent<RewardItem>());
                    }
                }
                item->Btn_Recive = AddButton(card, "Btn_Recive", "领取", 30).Anchor(ui::Right).Pos(-30, 0).Size(220, 90)
                                       .Get<ButtonExt>();
                ui::W got = InkText(card, "Img_Recived", "已领取", 30, Color::FromBytes(200, 60, 40)).Anchor(ui::Right)
                                .Pos(-30, 70).Size(220, 50);
                got.Active(false);
                item->Img_Recived = got.go();
            }
            s.Trans_Content = content.go();
            s.Txt_OrgPriec = TopText(panel, "Txt_OrgPriec", "", 30, Color::FromBytes(150, 130, 120), -260, -1100, 240, 60)
                                 .Get<TextExt>();
            ui::W buy = TopButton(panel, "Btn_Buy", "", 0, -1090, 360, 120, 40);
            s.Btn_Buy = buy.Get<ButtonExt>();
            s.Txt_Priec = buy.Find("Txt").Get<TextExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -1260, 240, 90, 30).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

// ---- main-screen entry ----

void ShopGiftEnter::SetData(const std::string& id) {
    packId = id;
    Redraw();
}

void ShopGiftEnter::Redraw() {
    ShopGiftPackData* p = Pack(packId);
    if (!p) return;
    const bool bought = SignGiftBought(*p);
    // The dot asks for a bought pack with a signed-in day not yet taken, for example signReceive 1
    // with signDay 2.
    Shown(RedDotObj, bought && p->signReceive.Get() < p->signDay.Get());
    Shown(Txt_Time, p->limitFinishTime.Get() != 0 && !bought);
    // Cleared before the early returns, so a pack that was just bought stops counting down.
    _SecondsLoopCall.Clear();
    if (bought) return;
    // A finish time of 0 is also in the past by this test, so an unbought pack needs a real
    // deadline to keep its entry.
    if (p->limitFinishTime.Get() <= NowStamp()) {
        Lapse();
        return;
    }
    // Returning true ends the loop and false keeps it going. The pack is looked up anew on each
    // call, and the loop ends by itself once the pack is gone.
    auto tick = [this] {
        ShopGiftPackData* q = Pack(packId);
        if (!q) return true;
        const double left = q->limitFinishTime.Get() - NowStamp();
        if (Txt_Time) Txt_Time->text(Hms(left, "%02d:%02d:%02d"));
        if (left <= 0) {
            Lapse();
            return true;
        }
        return false;  // counting on
    };
    tick();
    _SecondsLoopCall.DoDelayCall(0.2f, tick);
}

// The offer ran out unbought: it is withdrawn once and the main screen drops its entry.
void ShopGiftEnter::Lapse() {
    _SecondsLoopCall.Clear();
    ShopManager::instance()->LapseSignGift(packId);
}

void ShopGiftEnter::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = Btn_Enter.get())
        b->AddClickListner([this] {
            // Copied so that the callback that fills the pop-up does not depend on this entry
            // still existing.
            const std::string id = packId;
            UIManager::Show<ShopSignGiftPopUI>(eUIType::ShopSignGiftPopUI, [id](ShopSignGiftPopUI* ui) {
                if (ShopGiftPackData* p = Pack(id); ui && p) ui->SetData(*p);
            });
        });
    events_.Listen(this, &ShopGiftEnter::OnRefreshShopGift);
}

void ShopGiftEnter::OnTeardown() {
    _SecondsLoopCall.Clear();
    events_.Clear();
    MainMonoBase::OnTeardown();
}

void ShopGiftEnter::RegisterTemplate() {
    engine::Templates::Register("ShopGiftEnter", [](engine::Transform* parent) {
        return BuildInactive("ShopGiftEnter", parent, [](ui::W& root) {
            root.Size(150, 170);
            auto* e = root.Add<ShopGiftEnter>();
            ui::W b = AddButton(root, "Btn_Enter", "签到礼包", 24).Stretch().Color(kLight);
            e->Btn_Enter = b.Get<ButtonExt>();
            e->Txt_Desc = b.Find("Txt").Get<TextExt>();
            e->Txt_Time = InkText(root, "Txt_Time", "", 22, kInk).Anchor(ui::Bottom).Pos(0, -26).Size(150, 36).Get<TextExt>();
            ui::W dot = root.Panel("RedDotObj", Color::FromBytes(230, 40, 30)).Anchor(ui::TopRight).Pos(-6, -6).Size(28, 28)
                            .RaycastTarget(false);
            dot.Active(false);
            e->RedDotObj = dot.go();
        });
    });
}

}  // namespace Tolmek_HotFix
