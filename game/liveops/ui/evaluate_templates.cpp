// The templates of the evaluation screen and the heart popup. Portraits and icons have no art here:
// the row's parts are coloured panels and short labels.
#include "engine/ui/builder.h"
#include "game/liveops/ui/evaluate_ui.h"
#include "game/liveops/ui/evaluate_screen_frame.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/screen_kit.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/red_dot_item.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;
using liveops_ui::Frame;

// The palette shared by the builders below. These constants stand above kInstalled, so they are
// initialised before it registers the screens; keep that order, as the builders read them.
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kInk = Color::FromBytes(94, 58, 40);
const Color kWall = Color::FromBytes(246, 226, 190);
const Color kTab = Color::FromBytes(214, 160, 104);
const Color kTabOn = Color::FromBytes(232, 96, 70);

// Hangs a red dot on the top right corner of a widget, 14 points in from both edges. If the
// template can't be instantiated the widget simply stays without a dot.
void RedDot(ui::W on, eRedDotDefine key) {
    engine::GameObject* dot = engine::Templates::Instantiate("RedDotItem", on.go()->transform());
    if (!dot) return;
    // The key is assigned after Instantiate returns, so code that runs during instantiation can't
    // see it yet.
    if (auto* item = dot->GetComponent<RedDotItem>()) item->redKey = key;
    if (auto* rt = dot->GetComponent<engine::RectTransform>()) {
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetAnchoredPosition({-14, -14});
    }
}

// A coloured part of a row, off until its look asks for it.
engine::Ref<engine::Image> Part(ui::W& row, const char* name, Color c, ui::AnchorPreset at, float x, float w, float h,
                                const char* label = nullptr) {
    // Raycasts are off for the part and its label, so a click on them falls through to whatever
    // lies behind, such as the gift row's button.
    ui::W p = row.Panel(name, c).Anchor(at).Pos(x, 0).Size(w, h).RaycastTarget(false);
    if (label) InkText(p, "Txt", label, 24, Color::white()).Stretch().RaycastTarget(false);
    // The label is added before the part is switched off, so turning on this one object later
    // shows both.
    p.Active(false);
    return p.Get<engine::Image>();
}

// Builds one row with the parts for all its looks, each switched off. y is measured from the
// middle of the page, because the row is anchored and pivoted at the left centre.
BarrageItem* Row(ui::W& page, const char* name, float y, bool gift) {
    ui::W row = page.Node(name).Anchor(ui::Left).Pivot(0, 0.5f).Pos(BarrageItem::kRestX, y).Size(BarrageItem::kWidth, 84);
    auto* item = row.Add<BarrageItem>();
    // The three backgrounds pass a zero size because the Stretch after each one fits it to the
    // row. They are created before the other parts so that they lie beneath them.
    item->Img_NormalBg = Part(row, "Img_NormalBg", Color::FromBytes(255, 250, 236), ui::StretchAll, 0, 0, 0);
    row.Find("Img_NormalBg").Stretch();
    item->Img_GiftBg = Part(row, "Img_GiftBg", Color::FromBytes(232, 120, 90), ui::StretchAll, 0, 0, 0);
    row.Find("Img_GiftBg").Stretch();
    item->Img_EmployeeBg = Part(row, "Img_EmployeeBg", Color::FromBytes(120, 150, 210), ui::StretchAll, 0, 0, 0);
    row.Find("Img_EmployeeBg").Stretch();
    item->Img_SkillFrame = Part(row, "Img_SkillFrame", Color::FromBytes(250, 210, 90), ui::Left, 4, 8, 76);
    // Both heads take the same place, and so do the three icons at the right end, so a look should
    // turn on just one from each group or they overlap.
    item->Img_CustomerHead = Part(row, "Img_CustomerHead", Color::FromBytes(240, 190, 130), ui::Left, 14, 64, 64);
    item->Img_EmployeeHead = Part(row, "Img_EmployeeHead", Color::FromBytes(180, 200, 240), ui::Left, 14, 64, 64);
    item->Img_Like = Part(row, "Img_Like", Color::FromBytes(240, 90, 110), ui::Right, -10, 44, 44, "赞");
    item->Img_Bad = Part(row, "Img_Bad", Color::FromBytes(110, 110, 120), ui::Right, -10, 44, 44, "差");
    item->Img_Gift = Part(row, "Img_Gift", Color::FromBytes(250, 200, 60), ui::Right, -10, 44, 44, "礼");
    // The insets keep the text clear of its neighbours: a head ends at 14 + 64 = 78, before the
    // left inset of 90, and an icon takes 10 + 44 = 54 of the 60 on the right.
    ui::W text = InkText(row, "Txt_Content", "", 28, kInk, engine::TextAnchor::MiddleLeft).Stretch(90, 0, 60, 0);
    text.RaycastTarget(false);
    item->Txt_Content = text.Get<TextExt>();
    if (gift) {
        // The button needs a graphic that can be hit, and the row's parts ignore raycasts, so a
        // nearly transparent image covers the row. Rows built without gift leave Btn_Self unset.
        row.Add<engine::Image>()->color = Color{1, 1, 1, 0.01f};
        item->Btn_Self = row.Add<ButtonExt>();
    }
    return item;
}

// Builds one day's page. The gift row is pushed first, so rows[0] is the clickable one and rows[1]
// to rows[5] run from top to bottom.
BarrageContent* Page(ui::W& slide, const char* name, float x) {
    ui::W page = slide.Node(name).Anchor(ui::Left).Pivot(0, 0.5f).Pos(x, 0).Size(720, 640);
    auto* content = page.Add<BarrageContent>();
    content->rows.push_back(Row(page, "GiftRow", 250, true));
    // A step of 100 leaves 16 points between rows 84 high. The lowest row ends at -260 - 42 =
    // -302, inside the page's bottom edge at -320.
    const float ys[] = {140, 40, -60, -160, -260};
    for (int i = 0; i < 5; ++i) content->rows.push_back(Row(page, ("Row" + std::to_string(i + 1)).c_str(), ys[i], false));
    return content;
}

MessageWallPanel* BuildWall(ui::W& parent) {
    ui::W wall = parent.Node("MessageWallPanel").Stretch();
    auto* panel = wall.Add<MessageWallPanel>();
    panel->Txt_Date = TopText(wall, "Txt_Date", "", 34, kInk, 0, -10, 500, 60).Get<TextExt>();
    panel->Btn_PreDay = TopButton(wall, "Btn_PreDay", "前一天", -260, -10, 150, 64, 28).Get<ButtonExt>();
    panel->Btn_NextDay = TopButton(wall, "Btn_NextDay", "后一天", 260, -10, 150, 64, 28).Get<ButtonExt>();
    ui::W view = wall.Panel("Viewport", kWall).Anchor(ui::Top).Pos(0, -90).Size(720, 660).Clip();
    // The slide starts one page gap to the left, so Content0, placed at +kPageGap, lands at 0 in
    // the viewport. Changing either offset alone would open the wall off centre.
    ui::W slide = view.Node("Trans_Slide").Anchor(ui::Left).Pivot(0, 0.5f).Pos(-MessageWallPanel::kPageGap, 0).Size(720, 640);
    panel->Trans_Slide = slide.rect();
    // Ring positions 0, 1, 2: the centre (today) in view, the day after to its right, the day before to its left.
    panel->contents = {Page(slide, "Content0", MessageWallPanel::kPageGap), Page(slide, "Content1", 2 * MessageWallPanel::kPageGap),
                       Page(slide, "Content2", 0)};
    ui::W hearts = wall.Panel("Hearts", Color::FromBytes(255, 246, 226)).Anchor(ui::Top).Pos(0, -770).Size(680, 170);
    TopText(hearts, "Lbl", "美味心", 30, kInk, -240, -14, 160, 50);
    panel->Txt_OwnHeart = TopText(hearts, "Txt_OwnHeart", "0", 40, Color::FromBytes(230, 70, 90), -90, -10, 120, 56).Get<TextExt>();
    panel->Txt_MaxHeart = TopText(hearts, "Txt_MaxHeart", "/0", 30, kInk, 20, -14, 120, 50).Get<TextExt>();
    ui::W slider = hearts.Slider("Slider_Heart", 0).Anchor(ui::Top).Pos(-90, -90).Size(420, 36);
    // The bar only displays progress; the player can't drag it.
    slider.Interactable(false);
    panel->Slider_Heart = slider.Get<engine::Slider>();
    ui::W collect = TopButton(hearts, "Btn_Collect", "领取", 230, -40, 180, 90);
    panel->Btn_Collect = collect.Get<ButtonExt>();
    panel->Btn_Help = TopButton(hearts, "Btn_Help", "?", 300, -130, 60, 50, 30).Get<ButtonExt>();
    return panel;
}

// A guide overlay: a dim full-screen button, the hole that shrinks onto its place and the text.
engine::Ref<ButtonExt> Overlay(ui::W& root, const char* name, const char* textPath) {
    // The whole dimmed panel is the button. The hole and the text ignore raycasts, so a tap on
    // them still reaches it.
    ui::W o = root.Panel(name, Color{0, 0, 0, 0.55f}).Stretch();
    o.Add<ButtonExt>();
    o.Panel("maskhole", Color{1, 1, 1, 0.25f}).Anchor(ui::Center).Pos(0, 120).Size(600, 300).RaycastTarget(false);
    // textPath selects where the text lives: directly under the overlay as guideContent, or as Txt
    // inside a realhole node. Wrapping it in std::string compares characters instead of pointers.
    if (std::string(textPath) == "guideContent") {
        InkText(o, "guideContent", "", 32, Color::white()).Anchor(ui::Bottom).Pos(0, 260).Size(640, 200).RaycastTarget(false);
    } else {
        ui::W real = o.Node("realhole").Anchor(ui::Bottom).Pos(0, 260).Size(640, 200);
        InkText(real, "Txt", "", 32, Color::white()).Stretch().RaycastTarget(false);
    }
    o.Active(false);
    return o.Get<ButtonExt>();
}

// Fills the evaluation screen and stores each widget in the screen's fields. Creation order
// matters: the mask and guide overlays come after the page content so that they lie over it.
void BuildEvaluate(ui::W& root, EvaluateUI& s) {
    // Sizes and positions below are in the frame's own points. Frame scales them by 1080 / 720 =
    // 1.5, so a tab 210 wide covers 315 reference units.
    ui::W frame = Frame(root);
    ui::W bg = frame.Panel("Bg", kPaper).Stretch();
    TopText(bg, "Txt_Title", "评价", 44, kInk, 0, -30, 300, 70);
    s.Btn_Close = TopButton(bg, "Btn_Close", "关闭", 270, -30, 140, 70, 30).Get<ButtonExt>();
    // Each entry carries pointers to the screen's fields, so the loop can fill them even though it
    // takes the entry by const reference. A dot of None means the tab gets no red dot.
    struct TabDef {
        const char* name;
        const char* label;
        float x;
        engine::Ref<ButtonExt>* button;
        engine::Ref<engine::GameObject>* select;
        eRedDotDefine dot;
    } tabs[] = {{"Btn_Statistic", "统计", -230, &s.Btn_Statistic, &s.Select_Statistic, eRedDotDefine::None},
                {"Btn_MessageWall", "留言墙", 0, &s.Btn_MessageWall, &s.Select_MessageWall, eRedDotDefine::Evaluate_Message},
                {"Btn_DailyTask", "私信", 230, &s.Btn_DailyTask, &s.Select_DailyTask, eRedDotDefine::Evaluate_Task}};
    for (const TabDef& t : tabs) {
        // The button's own label stays empty. The visible one is added after Select, so the
        // highlight can't cover it.
        ui::W b = TopButton(bg, t.name, "", t.x, -120, 210, 76, 32);
        b.Color(kTab);
        ui::W on = b.Panel("Select", kTabOn).Stretch().RaycastTarget(false);
        *t.select = on.go();
        InkText(b, "Label", t.label, 32, Color::white()).Stretch().RaycastTarget(false);
        *t.button = b.Get<ButtonExt>();
        if (t.dot != eRedDotDefine::None) RedDot(b, t.dot);
    }
    // The top inset of 220 clears the tabs, which end at 120 + 76 = 196.
    ui::W body = bg.Node("Body").Stretch(20, 40, 20, 220);
    ui::W stats = body.Node("Statistic").Stretch();
    StatisticPanel::Build(stats);
    s.StatisticPanelGo = stats.go();
    ui::W wallHolder = body.Node("MessageWall").Stretch();
    s.wall = BuildWall(wallHolder);
    s.MessageWallGo = wallHolder.go();
    ui::W tasks = body.Node("DailyTask").Stretch();
    // When buildDailyTaskPanel returns false, a plain notice fills the tab instead of leaving it
    // blank.
    if (!EvaluateUI::buildDailyTaskPanel(tasks.go())) InkText(tasks, "Txt_Empty", "暂无私信", 34, kInk).Stretch();
    s.DailyTaskGo = tasks.go();
    // All three pages are built up front and two are switched off, which leaves the message wall
    // showing until a tab is chosen.
    stats.Active(false);
    tasks.Active(false);

    // Almost invisible, but while active it catches the taps meant for the page beneath. The guide
    // overlays are created later and so stay above it.
    ui::W mask = frame.Panel("Img_Mask", Color{0, 0, 0, 0.01f}).Stretch();
    mask.Add<ButtonExt>();
    mask.Active(false);
    s.Img_Mask = mask.go();
    s.Btn_GuideStep1 = Overlay(frame, "Btn_GuideStep1", "realhole");
    s.Btn_GuideStep2 = Overlay(frame, "Btn_GuideStep2", "realhole");
    ui::W enable = frame.Panel("Img_Enable", Color{0, 0, 0, 0.01f}).Stretch();
    enable.Active(false);
    s.Img_Enable = enable.go();
    s.Btn_TaskGuideStep1 = Overlay(frame, "Btn_TaskGuideStep1", "guideContent");
    s.Btn_TaskGuideStep2 = Overlay(frame, "Btn_TaskGuideStep2", "guideContent");
    s.Btn_TaskGuideStep3 = Overlay(frame, "Btn_TaskGuideStep3", "guideContent");
}

// Fills the heart popup with two offers side by side, a plain claim and a doubled one by video,
// each with its own count and button.
void BuildAddHeart(ui::W& root, AddHeartUI& s) {
    ui::W frame = Frame(root);
    ui::W panel = frame.Panel("Panel", kPaper).Anchor(ui::Center).Size(620, 560);
    TopText(panel, "Txt_Title", "领取美味心", 42, kInk, 0, -30, 400, 70);
    ui::W plain = panel.Panel("Plain", Color::FromBytes(255, 246, 226)).Anchor(ui::Top).Pos(-150, -130).Size(260, 300);
    s.Txt_Count = TopText(plain, "Txt_Count", "x0", 48, Color::FromBytes(230, 70, 90), 0, -60, 220, 80).Get<TextExt>();
    s.Btn_Receive = TopButton(plain, "Btn_Receive", "领取", 0, -190, 200, 84).Get<ButtonExt>();
    ui::W video = panel.Panel("Video", Color::FromBytes(255, 236, 200)).Anchor(ui::Top).Pos(150, -130).Size(260, 300);
    TopText(video, "Lbl", "双倍", 28, kInk, 0, -14, 200, 40);
    s.Txt_CountByAD = TopText(video, "Txt_CountByAD", "x0", 48, Color::FromBytes(230, 70, 90), 0, -60, 220, 80).Get<TextExt>();
    ui::W ad = TopButton(video, "Btn_ReceiveByAD", "免费", 0, -190, 200, 84);
    s.Btn_ReceiveByAD = ad.Get<ButtonExt>();
    // This is the label TopButton made inside the button, kept so that the screen can change the
    // button's wording.
    s.Txt_Video = ad.Find("Txt").Get<TextExt>();
    s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -460, 200, 76).Get<ButtonExt>();
}

}  // namespace

void EvaluateUI::RegisterTemplates() {
    RegisterScreen<EvaluateUI>(eUIType::EvaluateUI, BuildEvaluate, ScreenLook{false, false});
    RegisterScreen<AddHeartUI>(eUIType::AddHeartUI, BuildAddHeart, ScreenLook{true, true});
}

namespace {
// The lambda runs during static initialisation, so linking this file in is enough to register the
// screens. What it calls must therefore already work before main, whatever order other files
// initialise in.
[[maybe_unused]] const bool kInstalled = [] {
    EvaluateUI::RegisterTemplates();
    // A feature jump to the message wall.
    ApproachHooks::evaluateMessageWall.Install([](UIBase* ui) {
        // The cast gives null for another kind of screen or a null pointer, and the jump then does
        // nothing.
        if (auto* screen = dynamic_cast<EvaluateUI*>(ui)) screen->OnTab(EvaluateUI::eTab::MessageWall);
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
