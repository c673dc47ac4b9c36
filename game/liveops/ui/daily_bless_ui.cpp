/*
 * Draws the daily buffs and the video reward tiers, and builds both from code. Rows keep a string
 * id and look up their state in DailyBlessData at each redraw, so that object is the shared source
 * of truth. A click on a buff's video button goes to WatchVideo; its callback redraws the row and
 * then calls adFunc, through which the screen updates the day's count, the bar and the tiers. Show
 * has to assign adFunc before a video can reach the screen this way. A day change redraws
 * everything.
 */
#include "game/liveops/ui/daily_bless_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/managers/real_date_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/liveops/ui/evaluate_screen_frame.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;
using liveops_ui::Frame;

const Color kPaper = Color::FromBytes(252, 244, 222);
const Color kInk = Color::FromBytes(94, 58, 40);

// SetActive is called just when the state really changes, so the once-a-second redraws cost
// nothing while a row stays as it is.
void Shown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
// A GameObject is not a Component, so it needs its own overload; being a plain function, it is
// preferred over the template below for such a Ref.
void Shown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
template <typename T>
void Shown(const engine::Ref<T>& c, bool on) {
    Shown(c.get(), on);
}
// Writes the text when it differs from what is shown, and skips a label that was not built.
void Set(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* text = t.get(); text && text->text() != s) text->text(s);
}
DailyBlessData& Data() { return DailyBlessData::Current(); }

}  // namespace

// ---- a buff row ----

SingleBlessData* DailyBlessItem::data() const { return Data().Find(id); }

// Wires both buttons and starts the countdown loop. The row passes its id to WatchVideo at click
// time, so it uses whatever buff SetData gave it last.
void DailyBlessItem::AddListners() {
    if (AdButton)
        AdButton->AddClickListner([this] {
            // The video's callback can come long after the click, when the screen may be closed.
            // The Ref lets it find out that the row is gone, which a captured this could not.
            engine::Ref<DailyBlessItem> self(this);
            Data().WatchVideo(id, [self] {
                DailyBlessItem* row = self.get();
                if (!row) return;
                row->Render();
                row->Tick();
                // Called last, after the row shows its own new state; the screen's handler then
                // leaves the buff rows alone.
                if (row->adFunc) row->adFunc();
            });
        });
    if (NoAdButton) NoAdButton->AddClickListner([] { UIManager::ShowMessage(kUsedUp); });
    engine::Ref<DailyBlessItem> self(this);
    // The loop runs once a second. Returning true ends it, which happens when the row no longer
    // exists; false keeps it going.
    loop_.DoDelayCall(1.0f, [self] {
        if (!self) return true;
        self->Tick();
        return false;
    });
}

// Stops the loop before the base class tears the row down.
void DailyBlessItem::OnTeardown() {
    loop_.Clear();
    MainMonoBase::OnTeardown();
}

// Keeps the id instead of the reference, so later redraws do not depend on where the list holds
// its buffs. Tick follows Render to fill the countdown at once instead of a second later.
void DailyBlessItem::SetData(const SingleBlessData& buff) {
    id = buff.id;
    videoType = DailyBlessData::VideoType(id);
    Render();
    Tick();
}

// Draws everything but the remaining time, which Tick writes. A row whose id finds no buff keeps
// what it showed before.
void DailyBlessItem::Render() {
    const SingleBlessData* b = data();
    if (!b) return;
    Shown(effectiveGo, b->valid());
    if (const Configs::DailyBlessItem* row = b->cfg_Bless) {
        Set(title, Configs::TranslateLanguage(row->name));
        Set(desc, Configs::TranslateLanguage(row->desc));
        // Whole minutes per video, then the videos left. With time 1800, maxNum 5 and count 2 this
        // reads "+30分钟(3)"; the integer division drops odd seconds, so 90 gives 1.
        Set(AdTimes, "+" + std::to_string(row->time / 60) + "分钟(" + std::to_string(row->maxNum - b->count) + ")");
    }
    // The two buttons sit in the same place and have opposite conditions, so one of them shows at
    // a time.
    Shown(AdButton, !b->isMax());
    Shown(NoAdButton, b->isMax());
    // With a valid ad-free card the button's caption changes from AdImg to AdCardImg; the button
    // itself works the same way.
    const bool card = SDKManager::adFreeIsValid();
    Shown(AdCardImg, card);
    Shown(AdImg, !card);
}

// Runs each second and after each SetData or video. It also hides the badge when the buff runs
// out, so no other event is needed for that.
void DailyBlessItem::Tick() {
    const SingleBlessData* b = data();
    if (!b) return;
    const bool on = b->valid();
    Shown(effectiveGo, on);
    // endTime and the clock are in milliseconds: 65500 left becomes 65 seconds before formatting.
    if (on) Set(txt_effective, Utils::FormatSToHMS(static_cast<int>((b->endTime - SimulationTimer::RealTimeStamp()) / 1000)));
}

// ---- a tier row ----

BlessRewardSingleData* DailyRewardItem::data() const { return Data().FindTier(id); }

// The condition is checked again at the click, because the button's visibility dates from the last
// Refresh and the tier or the day's count may have changed since.
void DailyRewardItem::AddListners() {
    if (FetchButton)
        FetchButton->AddClickListner([this] {
            BlessRewardSingleData* t = data();
            if (!t || !DailyBlessData::CanCollect(*t, Data().todayAd())) return;
            t->FetchReward();
            Refresh();
        });
}

// Fills the parts that come from the tier's config, the item and the number of videos needed, then
// leaves the changing parts to Refresh.
void DailyRewardItem::Start() {
    const BlessRewardSingleData* t = data();
    if (t && t->cfg_blessReward) {
        // If the reward gives no item, the name, count and icon stay empty, but the needed number
        // is still written.
        if (auto item = GameItemBase::CreateNewStr(t->cfg_blessReward->reward)) {
            const std::string count = Utils::ConvertToThousand(static_cast<float>(item->count.Get()), 2);
            Set(Txt_Count, count);
            Set(Txt_CountGray, count);
            Set(Txt_ItemName, item->LocalName());
            if (Img_Icon && item->cfg) Loader().SetSpriteIcon(Img_Icon.get(), item->cfg->iconSmall, nullptr, true);
        }
        Set(Txt_Need, std::to_string(t->level()));
        Set(Txt_NeedByComplete, std::to_string(t->level()));
    }
    Refresh();
}

// Redraws what depends on the fetched flag and on today's count. It runs after a claim, after a
// video, on opening and on a day change.
void DailyRewardItem::Refresh() {
    const BlessRewardSingleData* t = data();
    if (!t) return;
    Shown(GrayImg, !t->fetched);
    Shown(YellowImg, t->fetched);
    Shown(Complete, t->fetched);
    Shown(FetchedGo, t->fetched);
    // Both outcomes are written each time, so a tier whose flag is cleared gets its full colour
    // and opacity back.
    if (Img_Icon) Img_Icon->color = t->fetched ? Color{0.55f, 0.55f, 0.55f, 1} : Color::white();
    if (TextExt* need = Txt_Need.get()) need->color.a = t->fetched ? 0.5f : 1.0f;
    // The button and the glow use the same test as the click handler, so the offer and the claim
    // follow one rule.
    const bool collectable = DailyBlessData::CanCollect(*t, Data().todayAd());
    Shown(FetchButton, collectable);
    Shown(LightGo, collectable);
}

// ---- the screen ----

void DailyBlessUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Close.get(), &DailyBlessUI::Close);
    // The flag keeps the day callback from being registered twice, and tells OnTeardown whether
    // there is something to remove.
    if (!dayListening_) {
        dayListening_ = true;
        RealDateManager::instance()->RegisterEvents_Day(RealDateManager::DayCallback::Bind(this, &DailyBlessUI::DayPassed));
    }
}

// Removes the day callback by binding the same object and method again. HasInstance is asked first
// because teardown may come when the manager no longer exists.
void DailyBlessUI::OnTeardown() {
    if (dayListening_ && RealDateManager::HasInstance())
        RealDateManager::instance()->RemoveEvents_Day(RealDateManager::DayCallback::Bind(this, &DailyBlessUI::DayPassed));
    dayListening_ = false;
    UIBase::OnTeardown();
}

void DailyBlessUI::Show() {
    UIBase::Show();
    engine::Ref<DailyBlessUI> self(this);
    // Each row gets a way back to the screen. It is held by Ref, since a video may end after the
    // screen has gone.
    for (DailyBlessItem* row : dailyBlessItems)
        row->adFunc = [self] {
            if (self) self->AdWathced();
        };
    Render();
    for (DailyRewardItem* tier : DailyRewardItems) tier->Refresh();
}

// Pairs rows with buffs by position. With three buffs and four rows, the first three are filled
// and the fourth is hidden; buffs beyond the number of rows are not shown.
void DailyBlessUI::Render() {
    RefreshProgress();
    const auto& buffs = Data().buffs;
    for (size_t i = 0; i < dailyBlessItems.size(); ++i) {
        dailyBlessItems[i]->gameObject()->SetActive(i < buffs.size());
        if (i < buffs.size()) dailyBlessItems[i]->SetData(buffs[i]);
    }
}

void DailyBlessUI::RefreshProgress() {
    const int32_t today = Data().todayAd();
    Set(txt_adToday, std::to_string(today));
    if (engine::Slider* s = slider.get())
        engine::Tweens::SliderValue(
            s, [s] { return s->value(); }, [s](float v) { s->SetValueWithoutNotify(v); }, DailyBlessData::Progress(today), 0.2f);
}

// Leaves the buff rows out, because the row that played the video has redrawn itself already.
void DailyBlessUI::AdWathced() {
    RefreshProgress();
    for (DailyRewardItem* tier : DailyRewardItems) tier->Refresh();
}

// Both the tiers and the buff rows depend on the day, so both are drawn again while the screen
// stays open.
void DailyBlessUI::DayPassed() {
    for (DailyRewardItem* tier : DailyRewardItems) tier->Refresh();
    Render();
}

// ---- the template ----

namespace {

// Rows are 180 apart and 165 high, leaving 15 between them: row 0 starts at -20, row 1 at -200.
// The fourth ends at -725, just inside the 740 of the list.
DailyBlessItem* BuffRow(ui::W& list, int i) {
    ui::W row = list.Panel("DailyBlessItem" + std::to_string(i), Color::FromBytes(255, 250, 238)).Anchor(ui::Top).Pos(0, -20 - i * 180.0f).Size(660, 165);
    auto* item = row.Add<DailyBlessItem>();
    item->title = InkText(row, "title", "", 34, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pos(24, -14).Size(380, 50).Get<TextExt>();
    item->desc = InkText(row, "desc", "", 24, kInk, engine::TextAnchor::UpperLeft).Anchor(ui::TopLeft).Pos(24, -70).Size(390, 80).Get<TextExt>();
    ui::W on = row.Panel("effectiveGo", Color::FromBytes(110, 190, 110)).Anchor(ui::TopRight).Pos(-220, -14).Size(180, 44);
    item->txt_effective = InkText(on, "txt_effective", "", 24, Color::white()).Stretch().Get<TextExt>();
    on.RaycastTarget(false).Active(false);
    item->effectiveGo = on.go();
    ui::W ad = AddButton(row, "AdButton", "", 26).Anchor(ui::Right).Pos(-20, -10).Size(190, 96);
    item->AdButton = ad.Get<ButtonExt>();
    // The button's own caption becomes the minutes and videos-left label, moved to the bottom to
    // make room for AdImg or AdCardImg above it.
    item->AdTimes = ad.Find("Txt").Get<TextExt>();
    ad.Find("Txt").Anchor(ui::Bottom).Pos(0, 6).Size(190, 44);
    ui::W adImg = InkText(ad, "AdImg", "看视频", 24, Color::white()).Anchor(ui::Top).Pos(0, -6).Size(190, 40);
    item->AdImg = adImg.go();
    ui::W card = InkText(ad, "AdCardImg", "免广告", 24, Color::white()).Anchor(ui::Top).Pos(0, -6).Size(190, 40);
    card.Active(false);
    item->AdCardImg = card.go();
    // Same position and size as AdButton, which it replaces once the buff's videos are used up.
    ui::W none = AddButton(row, "NoAdButton", "已用完", 26).Anchor(ui::Right).Pos(-20, -10).Size(190, 96);
    none.Color(Color::FromBytes(170, 170, 170));
    none.Active(false);
    item->NoAdButton = none.Get<ButtonExt>();
    return item;
}

// Tiers are 160 apart starting from -240, so four of them stand at -240, -80, 80 and 240, centred
// in the bar.
DailyRewardItem* TierRow(ui::W& bar, int i, const std::string& id) {
    ui::W t = bar.Node("DailyRewardItem" + std::to_string(i)).Anchor(ui::Top).Pos(-240 + i * 160.0f, -80).Size(140, 170);
    auto* item = t.Add<DailyRewardItem>();
    // Start, Refresh and the claim button all find their tier by this id, so it must be set before
    // any of them runs.
    item->id = id;
    ui::W gray = t.Panel("GrayImg", Color::FromBytes(220, 214, 200)).Stretch().RaycastTarget(false);
    item->GrayImg = gray.go();
    ui::W yellow = t.Panel("YellowImg", Color::FromBytes(250, 220, 120)).Stretch().RaycastTarget(false);
    yellow.Active(false);
    item->YellowImg = yellow.go();
    ui::W light = t.Panel("LightGo", Color{1, 0.9f, 0.3f, 0.5f}).Stretch(-8, -8, -8, -8).RaycastTarget(false);
    light.Active(false);
    item->LightGo = light.go();
    item->Img_Icon = t.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -10).Size(70, 70).RaycastTarget(false).Get<engine::Image>();
    item->Txt_ItemName = InkText(t, "Txt_ItemName", "", 24, kInk).Anchor(ui::Top).Pos(0, -26).Size(140, 36).RaycastTarget(false).Get<TextExt>();
    item->Txt_Count = InkText(t, "Txt_Count", "", 24, kInk).Anchor(ui::Top).Pos(0, -84).Size(140, 30).Get<TextExt>();
    item->Txt_CountGray = InkText(t, "Txt_CountGray", "", 24, kInk).Anchor(ui::Top).Pos(0, -84).Size(140, 30).Active(false).Get<TextExt>();
    item->Txt_Need = InkText(t, "Txt_Need", "", 24, kInk).Anchor(ui::Bottom).Pos(0, 8).Size(140, 30).Get<TextExt>();
    item->Txt_NeedByComplete = InkText(t, "Txt_NeedByComplete", "", 24, kInk).Anchor(ui::Bottom).Pos(0, 8).Size(140, 30).Active(false).Get<TextExt>();
    ui::W done = t.Panel("FetchedGo", Color{0, 0, 0, 0.35f}).Stretch().RaycastTarget(false);
    InkText(done, "Txt", "已领取", 26, Color::white()).Stretch();
    done.Active(false);
    item->FetchedGo = done.go();
    ui::W complete = t.Node("Complete").Stretch();
    complete.Active(false);
    item->Complete = complete.go();
    ui::W fetch = AddButton(t, "FetchButton", "领取", 26).Anchor(ui::Bottom).Pos(0, -50).Size(130, 56);
    fetch.Active(false);
    item->FetchButton = fetch.Get<ButtonExt>();
    return item;
}

void BuildDailyBless(ui::W& root, DailyBlessUI& s) {
    ui::W frame = Frame(root);
    ui::W panel = frame.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 1160);
    TopText(panel, "Txt_Title", "每日增益", 44, kInk, 0, -24, 400, 70);
    s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 270, -24, 130, 64, 28).Get<ButtonExt>();
    ui::W list = panel.Node("Buffs").Anchor(ui::Top).Pos(0, -100).Size(680, 740);
    for (int i = 0; i < 4; ++i) s.dailyBlessItems.push_back(BuffRow(list, i));
    ui::W bar = panel.Panel("Rewards", Color::FromBytes(255, 240, 214)).Anchor(ui::Bottom).Pos(0, 30).Size(680, 300);
    TopText(bar, "Lbl", "今日观看", 28, kInk, -240, -14, 160, 44);
    s.txt_adToday = TopText(bar, "txt_adToday", "0", 32, Color::FromBytes(230, 90, 60), -140, -14, 60, 44).Get<TextExt>();
    ui::W slider = bar.Slider("slider", 0).Anchor(ui::Top).Pos(110, -36).Size(400, 30);
    // The slider is a display of progress, so the player cannot drag it.
    slider.Interactable(false);
    s.slider = slider.Get<engine::Slider>();
    int i = 0;
    // Tiers follow the order of the config table. The panel has room for four, so further rows of
    // the table are left out.
    for (const auto& [key, row] : Configs::instance().DailyBlessReward()) {
        if (i >= 4) break;
        s.DailyRewardItems.push_back(TierRow(bar, i++, std::string(key)));
    }
}

}  // namespace

void DailyBlessUI::RegisterTemplate() {
    RegisterScreen<DailyBlessUI>(eUIType::DailyBlessUI, BuildDailyBless, ScreenLook{true, true});
}

namespace {
// Initialising this constant registers the screen at program start; the comma expression runs the
// call and then yields true. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kInstalled = (DailyBlessUI::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
