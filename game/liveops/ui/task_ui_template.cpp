// The task screen's look on the 1080 x 1920 canvas: a sheet at the bottom with the chapter's title,
// its progress bar and reward box, and three task rows.
#include "engine/ui/builder.h"
#include "game/liveops/ui/task_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

// Some colours serve several parts: kFill is both the progress fill and the face of Btn_Receive,
// and kTipEdge frames the preview and colours Img_Angel next to it, so one edit here recolours
// them together.
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kCard = Color::FromBytes(240, 222, 190);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kTrack = Color::FromBytes(210, 190, 170);
const Color kFill = Color::FromBytes(120, 200, 90);
const Color kGo = Color::FromBytes(240, 150, 40);
const Color kGlow = Color::FromBytes(255, 236, 150);
const Color kDone = Color::FromBytes(60, 150, 60);
const Color kTip = Color::FromBytes(255, 250, 238);
const Color kTipEdge = Color::FromBytes(190, 140, 100);

// Build uses it twice, as the sheet's height and, negated, as its starting offset; the two must
// stay equal for the sheet to start exactly one height below its target.
constexpr float kSheetHeight = 1150;
// With the gap of 20 the rows repeat every 230: they start at -330, -560 and -790, and the last
// ends at -1000, inside the 1150 sheet.
constexpr float kRowHeight = 210;

// Labels take no raycasts, so a press on the words reaches the button or panel under them.
ui::W Text(ui::W& parent, const char* name, const std::string& s, int size, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    ui::W t = AddText(parent, name, s, size).Align(align).RaycastTarget(false);
    t.Get<TextExt>()->color = kInk;
    return t;
}

ui::W Button(ui::W& parent, const char* name, const std::string& label, Color c) {
    ui::W b = AddButton(parent, name, label, 36);
    b.Color(c);
    // The label is looked up by its node name "Txt"; when there is none the button is returned
    // with only its face coloured.
    if (ui::W t = b.Find("Txt"); t.go()) t.Get<TextExt>()->color = kInk;
    return b;
}

// The index counts from 0 but the node name from 1: index 2 gives "TaskItem3". The returned
// component already holds pointers to the parts the screen updates later.
TaskItem* BuildRow(ui::W& body, int index) {
    ui::W row = body.Panel("TaskItem" + std::to_string(index + 1), kCard).Anchor(ui::Top).Pos(0, -330 - index * (kRowHeight + 20))
                    .Size(1000, kRowHeight);
    auto* r = row.Add<TaskItem>();
    // Created first so that it lies behind the row's other parts, since later siblings are drawn
    // on top.
    ui::W light = row.Panel("Img_Light", kGlow).Stretch(6, 6, 6, 6).RaycastTarget(false);
    light.Active(false);
    r->Img_Light = light.go();
    ui::W reward = row.Panel("Trans_Reward", kPaper).Anchor(ui::Left).Pos(20, 0).Size(150, 170).RaycastTarget(false);
    r->Img_Icon = reward.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -12).Size(100, 100).RaycastTarget(false).Get<engine::Image>();
    r->Txt_RewardCount = Text(reward, "Txt_RewardCount", "", 30).Anchor(ui::Bottom).Pos(0, 6).Size(150, 48).Get<TextExt>();
    r->Txt_TaskDesc = Text(row, "Txt_TaskDesc", "", 36, engine::TextAnchor::MiddleLeft).Anchor(ui::TopLeft).Pos(195, -24)
                          .Size(560, 70).Get<TextExt>();
    // The fill starts at 0 and the text is added after it, which keeps the numbers readable over
    // the coloured part.
    ui::W track = row.Panel("Trans_Progress", kTrack).Anchor(ui::BottomLeft).Pos(195, 30).Size(560, 50).RaycastTarget(false);
    r->Img_Progress = track.Panel("Img_Progress", kFill).Stretch().RaycastTarget(false)
                          .Filled(engine::Image::FillMethod::Horizontal, 0).Get<engine::Image>();
    r->Txt_Progress = Text(track, "Txt_Progress", "", 30).Stretch().Get<TextExt>();
    r->Btn_Goto = Button(row, "Btn_Goto", "前往", kGo).Anchor(ui::Right).Pos(-25, 0).Size(190, 96).Get<ButtonExt>();
    // Shares its place and size with Btn_Goto and starts hidden; whoever shows one has to hide the
    // other, or they overlap.
    ui::W receive = Button(row, "Btn_Receive", "领取", kFill).Anchor(ui::Right).Pos(-25, 0).Size(190, 96);
    receive.Active(false);
    r->Btn_Receive = receive.Get<ButtonExt>();
    return r;
}

void Build(ui::W& root, TaskUI& s) {
    // The target marks the sheet's resting place at y 0, while the content starts at -1150; the
    // distance between the two is the slide.
    s.Trans_MoveTarget = root.Node("Trans_MoveTarget").Anchor(ui::Bottom).Pos(0, 0).Size(1080, kSheetHeight).rect();
    ui::W body = root.Panel("Trans_Content", kPaper).Anchor(ui::Bottom).Pos(0, -kSheetHeight).Size(1080, kSheetHeight);
    s.Trans_Content = body.rect();
    s.Txt_ChapterDesc = Text(body, "Txt_ChapterDesc", "", 52).Anchor(ui::Top).Pos(0, -40).Size(700, 90).Get<TextExt>();
    s.Btn_Close = Button(body, "Btn_Close", "关闭", kCard).Anchor(ui::TopRight).Pos(-30, -40).Size(160, 90).Get<ButtonExt>();

    ui::W bar = body.Panel("Trans_Bar", kTrack).Anchor(ui::TopLeft).Pos(40, -170).Size(720, 56).RaycastTarget(false);
    s.Img_ProgressBar = bar.Panel("Img_ProgressBar", kFill).Stretch().RaycastTarget(false)
                            .Filled(engine::Image::FillMethod::Horizontal, 0).Get<engine::Image>();
    s.Txt_ProgressText = Text(bar, "Txt_ProgressText", "", 34).Stretch().Get<TextExt>();
    // Sits on a line of its own: the bar covers 170 to 226 below the sheet's top and this starts
    // at 236, so both can show at once.
    ui::W complete = AddText(body, "Txt_Complete", "本章已完成", 34).Anchor(ui::TopLeft).Pos(40, -236).Size(720, 56)
                         .Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
    complete.Get<TextExt>()->color = kDone;
    complete.Active(false);
    s.Txt_Complete = complete.Get<TextExt>();

    // Leaves a rim of 20 on every side of the 200 x 150 reward button below: 50 against 70 from
    // the right edge, 100 against 120 from the top.
    ui::W light = body.Panel("Img_Light", kGlow).Anchor(ui::TopRight).Pos(-50, -100).Size(240, 190).RaycastTarget(false);
    light.Active(false);
    s.Img_Light = light.go();
    ui::W reward = Button(body, "Btn_Rewawrd", "", kGo).Anchor(ui::TopRight).Pos(-70, -120).Size(200, 150);
    // The button's own label is only switched off; the box and the caption added next take its
    // place.
    reward.Find("Txt").Active(false);
    // The box itself: a press on it leaves the preview open.
    ui::W box = reward.Panel("Btn_ChapterReward", Color::FromBytes(230, 110, 60)).Anchor(ui::Top).Pos(0, -12).Size(110, 80);
    Text(box, "Txt", "宝箱", 30).Stretch();
    Text(reward, "Txt_Reward", "章节奖励", 28).Anchor(ui::Bottom).Pos(0, 6).Size(200, 44);
    s.Btn_Rewawrd = reward.Get<ButtonExt>();

    // Reaches from 262 to 292 below the top, 2 past the tip's upper edge at 290, which joins the
    // two. They are siblings, so each has to be shown and hidden separately.
    ui::W angel = body.Panel("Img_Angel", kTipEdge).Anchor(ui::TopRight).Pos(-150, -262).Size(40, 30).RaycastTarget(false);
    angel.Active(false);
    s.Img_Angel = angel.go();
    ui::W tip = body.Panel("Trans_RewardTip", kTipEdge).Anchor(ui::TopRight).Pos(-40, -290).Size(640, 330);
    // The inset of 4 leaves the panel behind it visible as a thin frame.
    tip.Panel("Img_TipBg", kTip).Stretch(4, 4, 4, 4).RaycastTarget(false);
    Text(tip, "Txt_Tip", "完成本章全部任务可领取", 30).Anchor(ui::Top).Pos(0, -8).Size(620, 44);
    ui::W cells = tip.Row("Trans_RewardItems", 20).Anchor(ui::Top).Pos(0, -60).Size(620, 256)
                      .ChildAlign(engine::TextAnchor::MiddleCenter);
    s.Trans_RewardItems = cells.rect();
    tip.Active(false);
    s.Trans_RewardTip = tip.go();

    // Rows are appended in screen order, so _taskItems[0] is the topmost one.
    for (int i = 0; i < 3; ++i) s._taskItems.emplace_back(BuildRow(body, i));
    // The preview is drawn over the rows.
    tip.transform()->SetAsLastSibling();
    // Moved after the tip so that it ends above it and covers the joint between them.
    angel.transform()->SetAsLastSibling();
}

}  // namespace

void TaskUI::RegisterTemplates() { RegisterScreen<TaskUI>(eUIType::TaskUI, &Build, ScreenLook{false, true}); }

namespace {
// Initialising this constant performs the registration at program start; the value itself is not
// used here.
[[maybe_unused]] const bool kInstalled = (TaskUI::RegisterTemplates(), true);
}  // namespace

}  // namespace Tolmek_HotFix
