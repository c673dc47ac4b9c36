/*
 * Builds the seven-day reward screen in code and keeps each day's row in step with the sign-in
 * state. RegisterTemplate lays out the panel, and Row creates a day's widgets and wires them into
 * a SevenSignItem. Render then reads that day's config and SevenSignManager's progress and decides
 * which badges and pictures are visible. A press goes through SevenSignManager::Claim, and on
 * success the pressed row is drawn again and the screen's tip refreshed.
 */
#include "game/liveops/ui/seven_sign_ui.h"

#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/liveops/seven_sign_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {

// An unset or dead reference is skipped, so a row may leave out pictures its day doesn't have.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

// ---- the screen ----

void SevenSignUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
}

void SevenSignUI::Show() {
    UIBase::Show();
    // The tip's text is fixed in the template, so opening the screen only has to decide its
    // visibility.
    RefreshReceiveTip();
}

void SevenSignUI::RefreshReceiveTip() {
    if (TextExt* t = Txt_ReceiveTip.get())
        t->gameObject()->SetActive(SevenSignManager::SignDay() == SevenSignManager::ReceiveDay());
}

// ---- one day's row ----

// After the children's own creation: the icon's button makes its picture touchable when it wakes.
void SevenSignItem::Start() { Render(); }

void SevenSignItem::AddListners() {
    MainMonoBase::AddListners();
    if (ButtonExt* b = Btn_Click.get()) b->AddClickListner([this] { OnClicked(); });
    if (ButtonExt* b = Btn_GetWay.get()) b->AddClickListner([this] { OnGetWayClicked(); });
}

// receiveDay is the value cached by the last Render, while SignDay() is read live. With 2 days
// received and SignDay() at 3, row 3 passes (2 == 3 - 1 and 2 < 3) and row 4 fails. Once day 3 is
// received, row 4 meets the first test but 3 < 3 fails, so it waits for the sign-in count to rise.
bool SevenSignItem::CanReceiveNow() const {
    return receiveDay == signDay - 1 && receiveDay < SevenSignManager::SignDay();
}

void SevenSignItem::Render() {
    // std::stoi throws on an empty string, so a row without a day is left as the template built
    // it.
    if (SignDay.empty()) return;
    cfg = Configs::Get_SignSevenReward(SignDay);
    // Both numbers are set before the config check, so OnClicked passes the real day to Claim even
    // when the day has no config row.
    signDay = std::stoi(SignDay);
    receiveDay = SevenSignManager::ReceiveDay();
    if (!cfg) return;
    std::string id;
    int count = 0;
    const std::string reward = cfg->reward.str();
    SevenSignManager::SplitReward(reward, id, count);
    if (TextExt* t = Txt_Title.get()) t->text("第" + cfg->id.str() + "天");
    const size_t colon = reward.find(':');
    // The shown amount is the raw text after the colon, not the parsed count: "5:20" gives "X20",
    // and a reward without a colon gives a bare "X".
    if (TextExt* t = Txt_Count.get()) t->text("X" + (colon == std::string::npos ? std::string() : reward.substr(colon + 1)));
    if (TextExt* t = Txt_Description.get()) t->text(Configs::TranslateLanguage(cfg->rewardText));

    const bool now = CanReceiveNow();
    // Rewards are collected in order, so one number covers all earlier days: with receiveDay at 3,
    // rows 1 to 3 count as collected.
    const bool collected = receiveDay >= signDay;
    SetShown(Trans_LightEffect, now);
    SetShown(Img_CanReceive, now);
    SetShown(Img_HasReceive, collected);
    // Days 2 and 7 show their own pictures and never create gameItem, so OnGetWayClicked has
    // nothing to open for them. On day 2 exactly one of the two pictures is visible:
    // Img_EmployeeHasReceive until the reward is collected, Img_Employee afterwards.
    if (SignDay == "2") {
        SetShown(Img_Employee, collected);
        SetShown(Img_EmployeeHasReceive, !collected);
    } else if (SignDay == "7") {
        SetShown(Img_Decoration, collected);
    } else if (engine::Image* icon = Img_Icon.get()) {
        gameItem = GameItemBase::CreateNew(id, count);
        // row points into the config held by gameItem; without it the icon keeps its current
        // sprite.
        const Configs::GameItemItem* row = gameItem ? gameItem->cfg : nullptr;
        if (row) Loader().GetSpriteAtlas(icon, row->atlas, gameItem->Icon());
    }
    // The row to collect now takes every touch on its icon as a claim.
    if (engine::Image* icon = Img_Icon.get()) icon->raycastTarget = !now;
}

void SevenSignItem::OnClicked() {
    // Any other result leaves the row and the tip untouched.
    if (SevenSignManager::Claim(signDay) != SevenSignManager::eClaim::Claimed) return;
    // Render reads ReceiveDay() again, which moves this row from claimable to collected.
    Render();
    if (UIManager::IsActive(SevenSignUI::kName))
        if (auto* ui = UIManager::GetShowInstance<SevenSignUI>(SevenSignUI::kName)) ui->RefreshReceiveTip();
}

void SevenSignItem::OnGetWayClicked() {
    // gameItem exists only after Render has run with a config row on an ordinary day.
    if (gameItem) ShowItemPopUp(gameItem);
}

// ---- the template ----

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kLight = Color{1, 0.92f, 0.45f, 0.55f};
const Color kDone = Color{0.25f, 0.2f, 0.18f, 0.55f};

// One day's row at (x, y) from the panel's top centre, w by h; the icon and the texts inside.
SevenSignItem* Row(ui::W& panel, int day, float x, float y, float w, float h) {
    const std::string name = "SevenSignItem_" + std::to_string(day);
    ui::W row = panel.Node(name).Anchor(ui::Top).Pos(x, y).Size(w, h);
    // The light ignores raycasts, so it can't take presses meant for the row.
    ui::W light = row.Panel("Trans_LightEffect", kLight).Stretch(-10, -10, -10, -10).RaycastTarget(false);
    ui::W click = AddButton(row, "Btn_Click", "", 30).Stretch();
    click.Color(kCard);
    TopText(click, "Txt_Title", "", 36, kInk, 0, -10, w - 20, 56);
    // Day 7 is one wide card with the picture on the left and the texts beside it from x 230; the
    // other days stack everything around the centre line.
    const bool wide = day == 7;
    ui::W icon = click.Image("Img_Icon", "").Anchor(wide ? ui::Left : ui::Center).Pos(wide ? 60 : 0, wide ? 0 : 10)
                     .Size(140, 140);
    // The icon gets a button of its own, separate from the card's, which becomes Btn_GetWay below.
    icon.Add<ButtonExt>()->targetGraphic = icon.Get<engine::Image>();
    ui::W special;
    if (day == 2) {
        ui::W waiting = click.Panel("Img_EmployeeHasReceive", Color::FromBytes(255, 190, 150)).Anchor(ui::Center).Pos(0, 10)
                            .Size(150, 150).RaycastTarget(false);
        AddText(waiting, "Txt", "新员工", 30).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(kInk);
        ui::W hired = click.Panel("Img_Employee", Color::FromBytes(200, 190, 180)).Anchor(ui::Center).Pos(0, 10)
                          .Size(150, 150).RaycastTarget(false);
        AddText(hired, "Txt", "已入职", 30).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(kInk);
    } else if (day == 7) {
        // This picture stays visible at all times; Render only toggles Img_Decoration, placed at
        // the same spot with the same size.
        ui::W vase = click.Panel("Img_DecorationPic", Color::FromBytes(120, 170, 230)).Anchor(ui::Left).Pos(60, 0)
                         .Size(150, 150).RaycastTarget(false);
        AddText(vase, "Txt", "装饰", 32).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(kInk);
        ui::W placed = click.Panel("Img_Decoration", Color::FromBytes(170, 200, 235)).Anchor(ui::Left).Pos(60, 0)
                           .Size(150, 150).RaycastTarget(false);
        AddText(placed, "Txt", "已摆放", 30).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(kInk);
    }
    ui::W count = AddText(click, "Txt_Count", "", 32).Anchor(wide ? ui::Left : ui::Bottom).Pos(wide ? 230 : 0, wide ? 30 : 70)
                      .Size(wide ? 300 : w - 20, 50).Align(wide ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter)
                      .Color(kInk);
    ui::W desc = AddText(click, "Txt_Description", "", 28).Anchor(wide ? ui::Left : ui::Bottom).Pos(wide ? 230 : 0, wide ? -30 : 20)
                     .Size(wide ? 500 : w - 20, 46).Align(wide ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter)
                     .Color(kInk);
    ui::W can = click.Panel("Img_CanReceive", Color::FromBytes(230, 60, 50)).Anchor(ui::TopRight).Pos(-6, -6).Size(110, 44)
                    .RaycastTarget(false);
    AddText(can, "Txt", "可领取", 26).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(Color::white());
    ui::W done = click.Panel("Img_HasReceive", kDone).Stretch().RaycastTarget(false);
    AddText(done, "Txt", "已领取", 44).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(Color::white());

    // The component's references are filled by hand from the widgets above, and Find matches by
    // name, so a renamed widget must be renamed here too. SignDay has to be set before Start runs,
    // because Render returns at once on an empty one.
    auto* item = row.Add<SevenSignItem>();
    item->SignDay = std::to_string(day);
    item->Txt_Title = click.Find("Txt_Title").Get<TextExt>();
    item->Txt_Count = count.Get<TextExt>();
    item->Txt_Description = desc.Get<TextExt>();
    item->Trans_LightEffect = light.go();
    item->Img_CanReceive = can.go();
    item->Img_HasReceive = done.go();
    if (day == 2) {
        item->Img_Employee = click.Find("Img_Employee").go();
        item->Img_EmployeeHasReceive = click.Find("Img_EmployeeHasReceive").go();
    }
    if (day == 7) item->Img_Decoration = click.Find("Img_Decoration").go();
    item->Img_Icon = icon.Get<engine::Image>();
    item->Btn_Click = click.Get<ButtonExt>();
    item->Btn_GetWay = icon.Get<ButtonExt>();
    // The special pictures take the icon's place on these days, which also hides the button on it.
    if (day == 2 || day == 7) icon.Active(false);
    return item;
}

}  // namespace

void SevenSignUI::RegisterTemplate() {
    RegisterScreen<SevenSignUI>(
        kName,
        [](ui::W& root, SevenSignUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(980, 1500);
            TopText(panel, "Txt_Title", "七日签到", 60, kInk, 0, -36, 700, 90);
            TopText(panel, "Txt_Hint", "每天登录领取一份奖励，连续签到七天", 32, kInk, 0, -130, 860, 56);
            constexpr float kW = 290, kH = 360;
            for (int day = 1; day <= 6; ++day) {
                const int col = (day - 1) % 3, line = (day - 1) / 3;
                Row(panel, day, (col - 1) * (kW + 24), -210 - line * (kH + 24), kW, kH);
            }
            // The last row spans the three columns and their two gaps: 3 * 290 + 48 = 918.
            Row(panel, 7, 0, -210 - 2 * (kH + 24), 3 * kW + 48, 260);
            s.Txt_ReceiveTip = TopText(panel, "Txt_ReceiveTip", kReceiveTip, 32, kInk, 0, -1290, 860, 56).Get<TextExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -1370, 260, 90, 34).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

namespace {
// Initialising this constant registers the template at program start, with no explicit call; the
// comma expression discards the call's result and yields true. The colours are defined earlier in
// this file, so they are initialised first.
[[maybe_unused]] const bool kInstalled = (SevenSignUI::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
