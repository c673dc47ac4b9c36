/*
 * Regeneration rests on a saved pair: the time of the last stamp and the seconds then left on the
 * countdown. When created, the widget turns the time since that stamp into points through Compute,
 * then counts down frame by frame in CalcTimer and grants a point when the countdown runs out. A
 * change of the energy arrives as an event, which rolls the number and the bar to the new value
 * and asks for a fresh stamp. The shop screen further down adds energy through the item manager
 * and redraws itself after a purchase.
 */
#include "game/merge/ui/strength_item.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/merge/ui/click_binder.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

// A missing row reads as 0, so a caller that needs a positive value sets its own floor, as
// OnCreate does for the interval.
int32_t GlobalConst(const char* id) {
    const Configs::GlobalItem* g = Configs::Get_Global(id);
    return g ? g->const1 : 0;
}

// Dereferences the save without a check; OnTeardown, which can run after the save is gone, asks
// HasState first.
SensitiveData& Progress() { return *PlayerData::data().sensitiveData; }

// SetActive is called on a change only, so callers may repeat the same state on each step of a
// tween.
void SetShown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}

}  // namespace

// ---- the energy widget ----

StrengthItem::CatchUp StrengthItem::Compute(int64_t count, int64_t limit, int64_t elapsed, int32_t L, int32_t E) {
    // An interval of 0 would divide by zero below.
    L = std::max(L, 1);
    elapsed = std::max<int64_t>(elapsed, 0);  // a clock moved back earns nothing and takes nothing
    CatchUp out;
    out.surPlusTime = L;
    // Energy bought or given above the limit does not regenerate further.
    if (count >= limit) return out;
    // Points fall due at E, E + L, E + 2L and so on. So n whole intervals hold n points, and one
    // more is due once the remainder reaches E.
    const int64_t n = elapsed / L, rem = elapsed % L;
    // With count 8, limit 10 and n = 5 the gain is cut to 2, and the countdown stays off.
    if (count + n >= limit) {
        out.added = limit - count;
        return out;
    }
    out.added = n;
    out.countdown = true;
    // Take L = 60 and E = 20. At 130 s rem is 10: points came at 20 and 80, and the next, at 140,
    // is 10 s away. At 150 s rem is 30: the point of 140 is in too, and the next, at 200, is 60 -
    // 30 + 20 = 50 s away.
    if (rem < E) {
        out.surPlusTime = static_cast<int32_t>(E - rem);
    } else {
        out.added += 1;
        out.surPlusTime = static_cast<int32_t>(L - rem + E);
        // The extra point may be the one that fills the energy, so the limit is tested again.
        out.countdown = count + out.added < limit;
    }
    return out;
}

int64_t StrengthItem::Count() { return PlayerData::data().GetStrength(); }

int64_t StrengthItem::Current() const { return Count(); }
void StrengthItem::Grant(int32_t points) { ItemManager::instance()->AddStrength(eStrengthSource::Merge, points); }
void StrengthItem::OpenShop() const { UIManager::Show(eUIType::AddStrengthUI); }
double StrengthItem::EndStamp() const { return Progress().EndGameTime.Get(); }
bool StrengthItem::HasState() const {
    const auto& doc = PlayerData::instance()._data;
    return doc && doc->sensitiveData;
}

// True while the energy stands at or above the limit and false while it counts down; CalcTimer
// sets it that way.
bool StrengthItem::IsRecover() const { return Progress().StrengthRecover.Get(); }

void StrengthItem::SetRecover(bool on) {
    // CalcTimer calls this every frame, so an unchanged flag must not cause a save.
    if (Progress().StrengthRecover.Get() == on) return;
    Progress().StrengthRecover = on;
    Progress().Save();
}

int32_t StrengthItem::GetGameOverTime() const { return Progress().ExitGameEnergyTime.Get(); }

std::string StrengthItem::GetEndGameTime() const {
    double stamp = EndStamp();
    if (stamp == 0) stamp = Utils::GetCurTimestamp();
    char buf[32];
    // The stamp is a count of milliseconds held in a double; this format writes it without
    // exponent or fraction.
    std::snprintf(buf, sizeof buf, "%.0f", stamp);
    return buf;
}

void StrengthItem::SetEndGameTime(double stamp) {
    Progress().EndGameTime = stamp;
    Progress().Save();
}

void StrengthItem::SetGameOverTime(int32_t seconds) {
    Progress().ExitGameEnergyTime = seconds;
    Progress().Save();
}

std::string StrengthItem::FormatLongToTimeStr(int64_t seconds) {
    // Minutes do not turn into hours: 3725 s reads 62:05. A negative time reads 00:00.
    seconds = std::max<int64_t>(seconds, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    return buf;
}

void StrengthItem::OnCreate() {
    MainMonoBase::OnCreate();
    // The interval and the limit come first, because ShowCount, RenderContent and the bar read
    // them.
    recoverTimeLength = std::max(1, GlobalConst(SecondsRow()));
    strengthLimit = GlobalConst(LimitRow());
    surPlusTime = recoverTimeLength;
    const int64_t count = Current();
    ShowCount(count);
    // This is the count before the catch-up, so a Refresh that follows points granted by
    // RenderContent rolls from the old number.
    preStrength = count;
    RenderContent();
    // Current is read again because RenderContent may have granted points. A limit of 0 shows a
    // full bar instead of dividing by zero.
    ShowBar(strengthLimit > 0 ? static_cast<float>(Current()) / static_cast<float>(strengthLimit) : 1.0f);
    StartUpdate();
}

void StrengthItem::AddListners() {
    events.Listen(this, &StrengthItem::OnStrength);
    events.Listen(this, &StrengthItem::OnStrengthTime);
    engine::Ref<StrengthItem> self(this);
    if (ButtonExt* b = Btn_Click.get()) b->AddClickListner([self] {
            if (StrengthItem* s = self.get()) s->OpenShop();
        });
}

void StrengthItem::OnTeardown() {
    // The pending stamp is dropped, and one is taken below while the countdown can still be read.
    stampCall_.Clear();
    events.Clear();
    // At the very end of a run the save may be gone already.
    if (HasState()) Stamp();
    MainMonoBase::OnTeardown();
}

void StrengthItem::RenderContent() {
    const double now = Utils::GetCurTimestamp();
    double stamp = EndStamp();
    if (stamp == 0) stamp = now;
    // Floor keeps a negative difference negative; Compute then treats it as 0.
    const int64_t elapsed = static_cast<int64_t>(std::floor((now - stamp) / 1000.0));
    timeSpan = elapsed;
    const int64_t count = Current();
    if (count >= strengthLimit) SetRecover(true);
    CatchUp c = Compute(count, strengthLimit, elapsed, recoverTimeLength, GetGameOverTime());
    // Must be set before Stamp below, which saves it as the seconds left.
    surPlusTime = c.surPlusTime;
    timer = 0;
    // With nothing earned the old stamp stays, since the saved seconds belong to that moment: 40 s
    // saved show 25 after 15 s, and 15 after 10 s more.
    if (c.added > 0) {
        Grant(static_cast<int32_t>(c.added));
        // Stamped at once: a run that ends within the delayed stamp must not count these again.
        Stamp();
    }
    strTime = FormatLongToTimeStr(surPlusTime);
    if (Txt_Time) Txt_Time->text(strTime);
    ShowCountdown(c.countdown);
}

void StrengthItem::CalcTimer(float dt) {
    // At the limit the countdown is held at a full interval, so the first point after energy is
    // spent takes the whole recoverTimeLength.
    if (Current() >= strengthLimit) {
        timer = 0;
        surPlusTime = recoverTimeLength;
        strTime = FormatLongToTimeStr(surPlusTime);
        if (Txt_Time) Txt_Time->text(strTime);
        SetRecover(true);
        return;
    }
    if (Txt_Time) Txt_Time->text(strTime);
    SetRecover(false);
    timer += dt;
    if (timer < 1) return;
    timer = 0;  // the fraction beyond the second is dropped
    surPlusTime -= 1;
    if (surPlusTime <= 0) {
        surPlusTime = recoverTimeLength;
        // The pair is saved before the point is granted, with a full interval, so that a later
        // catch-up starts from here and does not count this point twice.
        SetEndGameTime(Utils::GetCurTimestamp());
        SetGameOverTime(recoverTimeLength);
        Grant(1);
    }
    strTime = FormatLongToTimeStr(surPlusTime);
    if (Txt_Time) Txt_Time->text(strTime);
}

// Both values describe one moment and must change together. With 20 s left at the stamp and an
// interval of 60, a catch-up 30 s later yields 1 point and shows 50 s.
void StrengthItem::Stamp() {
    SetEndGameTime(Utils::GetCurTimestamp());
    SetGameOverTime(surPlusTime);
}

void StrengthItem::ShowCount(int64_t value) {
    if (Txt_Num) Txt_Num->text(std::to_string(value) + "/" + std::to_string(strengthLimit));
}

void StrengthItem::ShowBar(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Kept so that the next roll starts where the bar stands.
    shownValue_ = value;
    if (Img_Bar) Img_Bar->SetValueWithoutNotify(value);
    SetShown(Img_BarHead.get(), value > 0.27f && value < 0.95f);
}

void StrengthItem::ShowCountdown(bool on) { SetShown(Txt_Time.get(), on); }

void StrengthItem::Refresh() {
    const int64_t count = Current();
    engine::Ref<StrengthItem> self(this);
    // A negative preStrength means that no count was shown yet; the number then stays at count
    // instead of rolling up from -1.
    const double from = static_cast<double>(preStrength < 0 ? count : preStrength);
    engine::Tweens::Value(0, 1, 0.5f, [self, from, count](float t) {
        if (StrengthItem* s = self.get()) {
            double v = from + (static_cast<double>(count) - from) * static_cast<double>(t);
            s->ShowCount(static_cast<int64_t>(std::nearbyint(v)));
        }
    }).SetLink(gameObject());
    const float target = strengthLimit > 0 ? static_cast<float>(count) / static_cast<float>(strengthLimit) : 1.0f;
    // The bar starts from what it shows, even in the middle of a roll. The number starts from the
    // previous target, because preStrength is set below before the roll ends.
    const float start = shownValue_;
    engine::Tweens::Value(start, target, 0.5f, [self](float v) {
        if (StrengthItem* s = self.get()) s->ShowBar(v);
    }).SetLink(gameObject());
    preStrength = count;
    ShowCountdown(count < strengthLimit);
    stampCall_.DoDelayCall(kStampDelay, [self] {
        if (StrengthItem* s = self.get()) s->Stamp();
    });
}

// ---- the energy shop ----

void AddStrengthUI::AddListners() {
    UIBase::AddListners();
    const ClickBinder<AddStrengthUI> on(this);
    on(Btn_AddStrengthByAD.get(), &AddStrengthUI::OnAdClicked);
    on(Btn_AddStrengthByDiamond.get(), &AddStrengthUI::OnDiamondClicked);
    on(Btn_AddStrengthByWalnut.get(), &AddStrengthUI::OnWalnutClicked);
    on(Btn_Close.get(), &AddStrengthUI::Close);
}

void AddStrengthUI::OnTeardown() {
    loopCall.Clear();
    UIBase::OnTeardown();
}

void AddStrengthUI::Show() {
    UIBase::Show();
    RenderContent();
}

void AddStrengthUI::RenderContent() {
    const Configs::GlobalItem* diamond = Configs::Get_Global("G003");
    // The first value is the price and the second the energy bought; a missing row or a short list
    // gives 0.
    _DiamondCost = diamond && diamond->param1.size() > 0 ? diamond->param1[0] : 0;
    _AddStrengthByDiamond = diamond && diamond->param1.size() > 1 ? diamond->param1[1] : 0;
    _AddStrengthByAD = GlobalConst("G006");
    _AddStrengthByWalnut = GlobalConst("G004");
    if (Txt_DiamondCost) Txt_DiamondCost->text(std::to_string(_DiamondCost));
    if (Txt_AddStrengthByAD) Txt_AddStrengthByAD->text("x" + std::to_string(_AddStrengthByAD));
    if (Txt_AddStrengthByDiamond) Txt_AddStrengthByDiamond->text("x" + std::to_string(_AddStrengthByDiamond));
    if (Txt_AddStrengthByWalnut) Txt_AddStrengthByWalnut->text("x" + std::to_string(_AddStrengthByWalnut));
    if (GameItemBase* walnut = ItemManager::instance()->GetItemData(kWalnut, true)) {
        const int64_t n = walnut->count.Get();
        if (Txt_WalnutCost)
            Txt_WalnutCost->text(std::string(n <= 0 ? "<color=red>" : "<color=#FCF4C9>") + std::to_string(n) + "/1</color>");
    }
    // RenderContent runs again after a purchase, so the old poll ends before a new one starts. The
    // callback returns true to stop, once the screen is gone or the cooldown is over.
    loopCall.Clear();
    if (RenderAdTime()) {
        engine::Ref<AddStrengthUI> self(this);
        loopCall.DoDelayCall(0.2f, [self] {
            AddStrengthUI* s = self.get();
            return !s || !s->RenderAdTime();
        });
    }
}

bool AddStrengthUI::RenderAdTime() {
    std::optional<std::string> left;
    const bool cooling = SDKManager::HasInstance() && SDKManager::instance()->IsVideoCooldown(eVideoType::AddStrength, left);
    if (Txt_AdTime) Txt_AdTime->text(cooling && left ? *left : std::string("免费"));
    return cooling;
}

void AddStrengthUI::OnAdClicked() {
    engine::Ref<AddStrengthUI> self(this);
    // The amount is fixed at the click. The reward is given even if the screen is gone when the
    // video ends; only the redraw needs the screen.
    const int32_t amount = _AddStrengthByAD;
    SDKManager::instance()->WatchVideo(eVideoType::AddStrength, [self, amount](bool done) {
        if (!done) return;
        ItemManager::instance()->GetRewards(eOtherSource::AD, "1003", amount, true);
        if (AddStrengthUI* s = self.get()) s->RenderContent();
    });
}

void AddStrengthUI::OnDiamondClicked() {
    if (PlayerData::data().GetDiamond() < _DiamondCost) {
        UIManager::ShowMessage("钻石不足");
        return;
    }
    ItemManager::instance()->AddDiamond(eDiamondSource::AddStrength, -_DiamondCost);
    ItemManager::instance()->GetRewards(eOtherSource::Diamond, "1003", _AddStrengthByDiamond, true);
    RenderContent();
}

void AddStrengthUI::OnWalnutClicked() {
    GameItemBase* walnut = ItemManager::instance()->GetItemData(kWalnut, true);
    if (!walnut) return;
    if (walnut->count.Get() <= 0) {
        UIManager::ShowMessage("能量核桃不足");
        // The shared_ptr deletes what it holds, so it gets a clone and not the item the manager
        // returned.
        ShowItemPopUp(std::shared_ptr<GameItemBase>(walnut->Clone()));
        return;
    }
    ItemManager::instance()->AddItem(eOtherSource::Strength, kWalnut, -1);
    ItemManager::instance()->GetRewards(eOtherSource::HeTao, "1003", _AddStrengthByWalnut, true);
    RenderContent();
}

}  // namespace Tolmek_HotFix
