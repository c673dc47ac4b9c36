// The pass screens' looks on the 1080 x 1920 canvas: a sheet with the pass's head (level, bar,
// countdown, unlock and headline reward), two tabs, the level column with its rope and the task
// list, and the headline-reward panel over them. The rows are made when their tab is first shown.
#include "engine/ui/builder.h"
#include "game/pass/ui/game_pass_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kCard = Color::FromBytes(240, 222, 190);
const Color kPremium = Color::FromBytes(255, 214, 140);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kTrack = Color::FromBytes(210, 190, 170);
const Color kFill = Color::FromBytes(120, 200, 90);
const Color kGo = Color::FromBytes(240, 150, 40);
// This colour and the two after it have an alpha below 1, so what lies beneath still shows
// through: 0.55 for the glow and the claimed veil, 0.6 for the lock veil.
const Color kGlow = Color{1, 0.92f, 0.45f, 0.55f};
const Color kDone = Color{0.25f, 0.2f, 0.18f, 0.55f};
const Color kLock = Color{0.2f, 0.2f, 0.25f, 0.6f};
const Color kSkin = Color::FromBytes(235, 220, 250);

// Distance from the top of one level row to the top of the next. The row itself is 13 less, so 220
// high, which leaves a gap between rows and still holds the 205-high reward cells.
constexpr float kRowHeight = 233;
// The same for task rows: 200 from top to top, with the row 184 high and a gap of 16.
constexpr float kTaskHeight = 200;

// Labels made here ignore taps, so text lying on a button or in a scrolling row doesn't take the
// touch meant for what is under it.
ui::W Text(ui::W& parent, const char* name, const std::string& s, int size,
           engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    return InkText(parent, name, s, size, kInk, align).RaycastTarget(false);
}

ui::W Button(ui::W& parent, const char* name, const std::string& label, Color c, int size = 34) {
    ui::W b = AddButton(parent, name, label, size);
    b.Color(c);
    // The label is reached by its child name, Txt; if there is no such child, the button is
    // returned without recolouring.
    if (ui::W t = b.Find("Txt"); t.go()) t.Get<TextExt>()->color = kInk;
    return b;
}

// One reward cell: the icon (a tap shows the item), its count, the marks and the claim button.
template <typename Cell>
Cell* BuildCell(ui::W& row, const char* name, float x, bool premium) {
    // Parts are added from back to front: glow, icon and count first, then the claimed and locked
    // veils, and the claim button last so that no veil lies over it.
    ui::W cell = row.Panel(name, premium ? kPremium : kCard).Anchor(ui::Center).Pos(x, 0).Size(300, 205);
    auto* c = cell.Add<Cell>();
    c->LightEffect = cell.Panel("LightEffect", kGlow).Stretch(-8, -8, -8, -8).RaycastTarget(false).go();
    c->NormalGo = cell.Node("NormalGo").Stretch().go();
    // One object is both picture and button: icon and ButtonSelf sit on the same node, so hiding
    // that node removes both. The image name is empty here and has to be filled in with the row's
    // data.
    ui::W self = cell.Image("ButtonSelf", "").Anchor(ui::Top).Pos(0, -10).Size(90, 90);
    self.Add<ButtonExt>()->targetGraphic = self.Get<engine::Image>();
    c->ButtonSelf = self.Get<ButtonExt>();
    c->icon = self.Get<engine::Image>();
    c->Text_Amount = Text(cell, "Text_Amount", "", 30).Anchor(ui::Top).Pos(0, -102).Size(280, 36).Get<TextExt>();
    // The veil lets taps through, so the icon of a claimed cell can still be tapped to show the
    // item.
    c->MaskBgGo = cell.Panel("MaskBgGo", kDone).Stretch().RaycastTarget(false).go();
    ui::W finished = Text(cell, "FinishedGo", "已领取", 36).Anchor(ui::Center).Pos(0, 0).Size(280, 60);
    finished.Get<TextExt>()->color = Color::white();
    c->FinishedGo = finished.go();
    // This is an ordinary runtime test, so the body is compiled for both cell types and each must
    // have a LockedGo field. For the normal cell the field is not assigned here, and code that
    // shares the two must allow for that.
    if (premium) {
        ui::W locked = cell.Panel("LockedGo", kLock).Stretch().RaycastTarget(false);
        AddText(locked, "Txt", "未解锁", 30).Anchor(ui::TopRight).Pos(-6, -6).Size(120, 40).Color(Color::white())
            .RaycastTarget(false);
        c->LockedGo = locked.go();
    }
    c->ButtonFetch = Button(cell, "ButtonFetch", "领取", kFill, 30).Anchor(ui::Bottom).Pos(0, 6).Size(170, 50).Get<ButtonExt>();
    return c;
}

}  // namespace

// Counts every direct child, not just rows. The level column's content also holds the rope, so its
// count is not the number of level rows.
int RowCount(engine::Transform* parent) { return parent ? parent->childCount() : 0; }

// index counts from 0 but the object's name from 1: index 2 makes GamePassItem_3 at y = -20 - 2 *
// 233 = -486. Unlike BuildTaskRow, this leaves the content's height alone, so the scroll length
// has to be set elsewhere.
GamePassItem* BuildLevelRow(engine::Transform* parent, int index) {
    GamePassItem* item = nullptr;
    BuildInactive("GamePassItem_" + std::to_string(index + 1), parent, [&](ui::W& row) {
        row.Anchor(ui::Top).Pos(0, -20 - kRowHeight * static_cast<float>(index)).Size(1000, kRowHeight - 13);
        item = row.Add<GamePassItem>();
        item->normalReward = BuildCell<GamePassNormalRewardItem>(row, "normalReward", -320, false);
        item->premiumReward = BuildCell<GamePassPremiumRewardItem>(row, "premiumReward", 170, true);
        // The reached and not-reached markers share one place and size, and each has its own level
        // label, so switching between them moves nothing. They span x from -120 to -30, between
        // the normal cell (-470 to -170) and the premium cell (20 to 320).
        ui::W reached = row.Panel("LevelReachedGo", kFill).Anchor(ui::Center).Pos(-75, 0).Size(90, 90).RaycastTarget(false);
        item->Text_Level1 = Text(reached, "Text_Level1", "", 40).Stretch().Get<TextExt>();
        item->LevelReachedGo = reached.go();
        ui::W notReached = row.Panel("LevelNotReachedGo", kTrack).Anchor(ui::Center).Pos(-75, 0).Size(90, 90)
                               .RaycastTarget(false);
        item->Text_Level2 = Text(notReached, "Text_Level2", "", 40).Stretch().Get<TextExt>();
        item->LevelNotReachedGo = notReached.go();
        // Placed just below the row's lower edge, in the 13-high gap, so it separates this level
        // from the next without covering either row.
        item->lineGo = row.Panel("lineGo", kGo).Anchor(ui::Bottom).Pos(0, -6).Size(1000, 6).RaycastTarget(false).go();
        ui::W up = Button(row, "UpgradeButton", "", kGo, 26).Anchor(ui::Right).Pos(-4, 0).Size(160, 120);
        // The label moves to the top to leave room for the cost: 6 + 50 above and 8 + 46 below
        // take 110 of the button's 120.
        up.Find("Txt").Anchor(ui::Top).Pos(0, -6).Size(150, 50);
        up.Find("Txt").Get<TextExt>()->text("升级");
        item->Text_UpgradeCost = Text(up, "Text_UpgradeCost", "", 28).Anchor(ui::Bottom).Pos(0, 8).Size(150, 46).Get<TextExt>();
        item->UpgradeButton = up.Get<ButtonExt>();
    });
    return item;
}

// skin chooses the component type and the name prefix; the layout is the same for both, and the
// result is handled through the base type GamePassTaskItem.
GamePassTaskItem* BuildTaskRow(engine::Transform* parent, bool skin, int index) {
    GamePassTaskItem* item = nullptr;
    BuildInactive((skin ? "GamePassSkinTaskItem_" : "GamePassTaskItem_") + std::to_string(index + 1), parent, [&](ui::W& row) {
        row.Anchor(ui::Top).Pos(0, -20 - kTaskHeight * static_cast<float>(index)).Size(1000, kTaskHeight - 16);
        item = skin ? row.Add<GamePassSkinTaskItem>() : row.Add<GamePassTaskItem>();
        item->normalBg = row.Panel("normalBg", kCard).Stretch().RaycastTarget(false).go();
        item->premiumBg = row.Panel("premiumBg", kPremium).Stretch().RaycastTarget(false).go();
        item->LightEffect = row.Panel("LightEffect", kGlow).Stretch(6, 6, 6, 6).RaycastTarget(false).go();
        item->ActiveGo = row.Node("ActiveGo").Stretch().go();
        ui::W exp = row.Panel("Exp", kPaper).Anchor(ui::Left).Pos(20, 0).Size(140, 140).RaycastTarget(false);
        Text(exp, "Txt", "经验", 26).Anchor(ui::Top).Pos(0, -10).Size(140, 40);
        item->Text_Count = Text(exp, "Text_Count", "", 40).Anchor(ui::Bottom).Pos(0, 16).Size(140, 60).Get<TextExt>();
        item->Text_Target = Text(row, "Text_Target", "", 34, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pos(185, -22)
                                .Size(560, 60).Get<TextExt>();
        ui::W slider = row.Slider("Slider", 0).Anchor(ui::BottomLeft).Pos(185, 36).Size(480, 36);
        // The slider only displays progress: input is switched off, and the handle, if there is
        // one, is hidden so that it doesn't look draggable.
        slider.Get<engine::Slider>()->SetInteractable(false);
        if (ui::W handle = slider.Find("Handle Slide Area"); handle.go()) handle.Active(false);
        item->Slider = slider.Get<engine::Slider>();
        item->Text_Progress = Text(row, "Text_Progress", "", 28).Anchor(ui::BottomLeft).Pos(675, 36).Size(120, 40).Get<TextExt>();
        // ButtonGo and ButtonFetch fill the same rectangle, so a row should show one of them at a
        // time; with both active, ButtonFetch covers ButtonGo.
        item->ButtonGo = Button(row, "ButtonGo", "前往", kGo).Anchor(ui::Right).Pos(-20, 0).Size(170, 90).Get<ButtonExt>();
        item->ButtonFetch = Button(row, "ButtonFetch", "领取", kFill).Anchor(ui::Right).Pos(-20, 0).Size(170, 90).Get<ButtonExt>();
        ui::W freeDone = row.Panel("freeFetchedGo", kDone).Stretch().RaycastTarget(false);
        AddText(freeDone, "Txt", "已领取", 40).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(Color::white());
        item->freeFetchedGo = freeDone.go();
        ui::W highDone = row.Panel("premiumFetchedGo", kDone).Stretch().RaycastTarget(false);
        AddText(highDone, "Txt", "已领取", 40).Stretch().Align(engine::TextAnchor::MiddleCenter).Color(Color::white());
        item->premiumFetchedGo = highDone.go();
        item->MaskLock = row.Panel("MaskLock", kLock).Stretch().RaycastTarget(false).go();
    });
    // Grows the content to fit this row. For index 2 the height is 40 + 200 * 3 = 640, while the
    // row ends at 20 + 400 + 184 = 604, leaving 36 free below. The height comes from this index
    // alone, so rows must be added in rising order: adding a lower index later would shrink the
    // list and cut off the last rows.
    if (parent)
        if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 40 + kTaskHeight * static_cast<float>(index + 1));
    return item;
}

namespace {

// The parts both screens share; `sheet` is the screen's sheet.
void BuildCommon(ui::W& sheet, GamePassScreen& s, Color head, bool secondClose) {
    // Both templates find this node again by the name Head to add their own pictures, so the name
    // must stay in step with those lookups.
    ui::W top = sheet.Panel("Head", head).Anchor(ui::Top).Pos(0, 0).Size(1040, 420);
    s.seriesText = Text(top, "seriesText", "", 48).Anchor(ui::Top).Pos(0, -24).Size(700, 70).Get<TextExt>();
    s.Text_Time = Text(top, "Text_Time", "", 30).Anchor(ui::Top).Pos(0, -96).Size(700, 46).Get<TextExt>();
    s.ButtonClose = Button(top, "ButtonClose", "关闭", kCard).Anchor(ui::TopRight).Pos(-20, -20).Size(150, 80).Get<ButtonExt>();
    ui::W lv = top.Panel("Level", kFill).Anchor(ui::TopLeft).Pos(30, -160).Size(130, 130).RaycastTarget(false);
    Text(lv, "Txt", "等级", 26).Anchor(ui::Top).Pos(0, -6).Size(130, 36);
    s.Text_Level = Text(lv, "Text_Level", "", 56).Anchor(ui::Bottom).Pos(0, 10).Size(130, 76).Get<TextExt>();
    ui::W bar = top.Slider("Slider_Exp", 0).Anchor(ui::TopLeft).Pos(190, -200).Size(520, 44);
    bar.Get<engine::Slider>()->SetInteractable(false);
    if (ui::W handle = bar.Find("Handle Slide Area"); handle.go()) handle.Active(false);
    s.Slider_Exp = bar.Get<engine::Slider>();
    s.Text_Exp = Text(top, "Text_Exp", "", 30).Anchor(ui::TopLeft).Pos(190, -250).Size(520, 44).Get<TextExt>();
    s.ButtonUnlock = Button(top, "ButtonUnlock", "解锁高级通行证", kGo, 32).Anchor(ui::TopRight).Pos(-20, -150).Size(280, 100)
                         .Get<ButtonExt>();
    s.ButtonFinalReward = Button(top, "ButtonFinalReward", "终极大奖", kPremium, 30).Anchor(ui::TopRight).Pos(-20, -264)
                              .Size(280, 80).Get<ButtonExt>();
    s.ButtonReward = Button(top, "ButtonReward", "奖励", kCard, 36).Anchor(ui::BottomLeft).Pos(30, 10).Size(230, 80)
                         .Get<ButtonExt>();
    s.ButtonTask = Button(top, "ButtonTask", "任务", kCard, 36).Anchor(ui::BottomLeft).Pos(280, 10).Size(230, 80)
                       .Get<ButtonExt>();

    // Lower inset of both tab panels. The second close button takes 20 + 90 = 110 from the sheet's
    // bottom, so 130 keeps 20 clear above it. With the top inset of 440, a sheet 1800 high leaves
    // 1230 for a list, or 1340 without that button.
    const float bottom = secondClose ? 130 : 20;
    ui::W rewards = sheet.Node("RewardPanelGo").Stretch(20, bottom, 20, 440);
    s.RewardPanelGo = rewards.go();
    ui::W scroll = rewards.ScrollView("ScrollView").Stretch();
    s.ScrollView = scroll.Get<engine::ScrollRect>();
    ui::W content = scroll.Content();
    s.ScrollContent = content.rect();
    // The pivot is at the top and the height starts at 0, so setting a height makes the rope grow
    // downwards. Its x of -75 matches the level markers, and as it is created before any row, the
    // markers lie over it.
    ui::W rope = content.Panel("ropeProgress", kFill).Anchor(ui::Top).Pivot(0.5f, 1).Pos(-75, 0).Size(12, 0).RaycastTarget(false);
    s.ropeProgress = rope.rect();

    ui::W tasks = sheet.Node("TaskPanelGo").Stretch(20, bottom, 20, 440);
    s.TaskPanelGo = tasks.go();
    ui::W taskScroll = tasks.ScrollView("TaskScrollView").Stretch();
    s.TaskScrollContent = taskScroll.Content().rect();
    // Both tab panels cover the same area, so one has to start hidden; the screen therefore begins
    // on the rewards.
    tasks.Active(false);

    // Without the second button this field is not assigned here, so shared screen code has to
    // check it before use.
    if (secondClose)
        s.ButtonClose2 = Button(sheet, "ButtonClose2", "返回", kCard).Anchor(ui::Bottom).Pos(0, 20).Size(300, 90).Get<ButtonExt>();

    // Added last, so it lies over the head and both tabs. The dark sheet keeps its raycast target,
    // unlike the decorative panels, so that taps don't reach the buttons behind it.
    ui::W final = sheet.Panel("FinalRewardPanelGo", Color{0, 0, 0, 0.7f}).Stretch();
    ui::W card = final.Panel("Card", kPaper).Anchor(ui::Center).Size(800, 500);
    Text(card, "Txt_Title", "终极大奖", 48).Anchor(ui::Top).Pos(0, -30).Size(700, 70);
    s.FinalRewardTips = Text(card, "FinalRewardTips", "", 34).Anchor(ui::Center).Pos(0, 20).Size(720, 160).Get<TextExt>();
    s.CloseFinalRewardButton = Button(card, "CloseFinalRewardButton", "知道了", kCard).Anchor(ui::Bottom).Pos(0, 30)
                                   .Size(260, 90).Get<ButtonExt>();
    final.Active(false);
    s.FinalRewardPanelGo = final.go();
}

}  // namespace

void GamePassUI::RegisterTemplate() {
    RegisterScreen<GamePassUI>(
        eUIType::GamePassUI,
        [](ui::W& root, GamePassUI& s) {
            ui::W sheet = root.Panel("Sheet", kPaper).Size(1040, 1800);
            // Created before the common parts so that it stays behind them. At 1 x 1 and with no
            // image name it takes up practically no room, but the field still gets a real image.
            s.mainPic = sheet.Image("mainPic", "").Anchor(ui::TopLeft).Pos(0, 0).Size(1, 1).RaycastTarget(false).Get<engine::Image>();
            BuildCommon(sheet, s, Color::FromBytes(250, 205, 150), true);
            // Valid only after BuildCommon has made the head. The pictures come after the head's
            // buttons and may lie over them, so their raycast targets are off.
            ui::W head = sheet.Find("Head");
            s.titleIcon = head.Image("titleIcon", "").Anchor(ui::TopLeft).Pos(20, -20).Size(80, 80).RaycastTarget(false)
                              .Get<engine::Image>();
            s.giftTitleIcon = head.Image("giftTitleIcon", "").Anchor(ui::TopRight).Pos(-180, -20).Size(80, 80)
                                  .RaycastTarget(false).Get<engine::Image>();
            s.buttonBg = head.Image("buttonBg", "").Anchor(ui::TopRight).Pos(-310, -150).Size(1, 1).RaycastTarget(false)
                             .Get<engine::Image>();
        },
        ScreenLook{true, true});
}

void GamePassSkinUI::RegisterTemplate() {
    RegisterScreen<GamePassSkinUI>(
        eUIType::GamePassSkinUI,
        [](ui::W& root, GamePassSkinUI& s) {
            ui::W sheet = root.Panel("Sheet", kSkin).Size(1040, 1800);
            BuildCommon(sheet, s, Color::FromBytes(215, 190, 245), false);
            ui::W head = sheet.Find("Head");
            s.LeftIcon = head.Image("LeftIcon", "").Anchor(ui::TopLeft).Pos(20, -20).Size(80, 80).RaycastTarget(false)
                             .Get<engine::Image>();
            s.ButtonBg = head.Image("ButtonBg", "").Anchor(ui::TopRight).Pos(-310, -150).Size(1, 1).RaycastTarget(false)
                             .Get<engine::Image>();
            s.giftTitleIcon1 = head.Image("giftTitleIcon1", "").Anchor(ui::TopRight).Pos(-180, -20).Size(80, 80)
                                   .RaycastTarget(false).Get<engine::Image>();
            // The gift icons line up to the left of the close button: that one takes 20 to 170
            // from the right edge, giftTitleIcon1 180 to 260 and giftTitleIcon2 270 to 350.
            s.giftTitleIcon2 = head.Image("giftTitleIcon2", "").Anchor(ui::TopRight).Pos(-270, -20).Size(80, 80)
                                   .RaycastTarget(false).Get<engine::Image>();
            // Looks up by path the card that BuildCommon made, so renaming either node there
            // breaks this. The panel is already inactive at this point, and the lookup has to find
            // it all the same. The preview icons start 140 above the card's bottom, 20 clear of
            // the close button's top at 30 + 90 = 120.
            ui::W card = sheet.Find("FinalRewardPanelGo/Card");
            s.previewIcon1 = card.Image("previewIcon1", "").Anchor(ui::Bottom).Pos(-250, 140).Size(120, 120)
                                 .RaycastTarget(false).Get<engine::Image>();
            s.previewIcon2 = card.Image("previewIcon2", "").Anchor(ui::Bottom).Pos(0, 140).Size(120, 120)
                                 .RaycastTarget(false).Get<engine::Image>();
            s.previewIcon3 = card.Image("previewIcon3", "").Anchor(ui::Bottom).Pos(250, 140).Size(120, 120)
                                 .RaycastTarget(false).Get<engine::Image>();
        },
        ScreenLook{true, true});
}

namespace {
// Initialising this constant registers both screens as a side effect; the comma operator discards
// the two calls' results and leaves true as the value.
[[maybe_unused]] const bool kInstalled = (GamePassUI::RegisterTemplate(), GamePassSkinUI::RegisterTemplate(), true);
}  // namespace

}  // namespace Tolmek_HotFix
