// The staff screens' templates, built in code on the 1080 x 1920 canvas: the staff screen with its
// tabs and four card slots, the hire popup, the details screen with its attribute and clothes tabs,
// the clothes panel and cards, and the two result popups.
#include "engine/ui/builder.h"
#include "game/staff/ui/employee_cloth_panel.h"
#include "game/staff/ui/employee_info_ui.h"
#include "game/staff/ui/employee_ui.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

// The panels and full-screen grounds use kPaper and the cards on them kCard, so text in kInk has
// to stay readable on both.
const Color kPaper = Color::FromBytes(252, 240, 214);
const Color kCard = Color::FromBytes(240, 222, 190);
const Color kInk = Color::FromBytes(94, 58, 40);
// kOn marks the chosen tab, the filled part of a bar and the main action button. kOff is its
// counterpart for unchosen tabs and bar backs.
const Color kOn = Color::FromBytes(240, 150, 40);
const Color kOff = Color::FromBytes(200, 180, 150);
const Color kRed = Color::FromBytes(230, 50, 50);
const Color kGreen = Color::FromBytes(94, 170, 60);
// Written as fractions from 0 to 1, where FromBytes takes 0 to 255. The fourth number is the
// opacity, so this is black at 60 percent.
const Color kDim = Color{0, 0, 0, 0.6f};

// A label in ink placed from the parent's top centre.
ui::W Label(ui::W& parent, const char* name, const std::string& s, int size, float x, float y, float w, float h) {
    // The ink colour is fixed here. A caller that needs another one overwrites color on the
    // TextExt afterwards, as the card does for its green hint.
    return TopText(parent, name, s, size, kInk, x, y, w, h);
}
ui::W Button(ui::W& parent, const char* name, const std::string& label, float x, float y, float w, float h, int size = 34) {
    // The kit's button carries its own label in a child named "Txt". Callers reach it with
    // Find("Txt") to hide it or keep a reference, so they depend on that name.
    return TopButton(parent, name, label, x, y, w, h, size);
}
// A coloured area that takes no touches, so a box laid over a button doesn't swallow its clicks.
// Like Label, it is measured from the parent's top centre, with y going negative downwards.
ui::W Box(ui::W& parent, const char* name, Color c, float x, float y, float w, float h) {
    return parent.Panel(name, c).Anchor(ui::Top).Pos(x, y).Size(w, h).RaycastTarget(false);
}
// Builds the dot hidden and returns its object, so nothing shows until the owner switches it on.
// It sits at the parent's top right corner and lets touches through to the button under it.
engine::GameObject* Dot(ui::W& parent, const char* name) {
    ui::W d = parent.Panel(name, kRed).Anchor(ui::TopRight).Pos(-8, -8).Size(36, 36).RaycastTarget(false);
    d.Active(false);
    return d.go();
}
// Places a copy of a registered star template by its top edge: anchors and pivot are both at the
// top centre, so y = -455 puts the top of the stars 455 below the parent's top. The result is null
// when the template can't be instantiated or has no StarLevel, and callers store it unchecked.
StarLevel* Stars(ui::W& parent, const char* templ, float y) {
    engine::GameObject* go = engine::Templates::Instantiate(templ, parent.transform());
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, y});
    }
    go->SetActive(true);
    return go->GetComponent<StarLevel>();
}
// A price: an icon and an amount.
ConsumeItem* Price(ui::W& parent, const char* name, float x, float y, float w = 220, float h = 60) {
    // The icon takes 56 units and the amount starts at 64, leaving a gap of 8. The amount gets the
    // rest of the width: 220 - 64 = 156 by default, and 160 - 64 = 96 on the clothes card's
    // button.
    ui::W p = parent.Node(name).Anchor(ui::Top).Pos(x, y).Size(w, h);
    auto* c = p.Add<ConsumeItem>();
    c->icon = p.Image("icon", "").Anchor(ui::Left).Pos(0, 0).Size(56, 56).RaycastTarget(false).Get<engine::Image>();
    ui::W n = AddText(p, "count", "", 32).Anchor(ui::Left).Pos(64, 0).Size(w - 64, h).Align(engine::TextAnchor::MiddleLeft);
    n.RaycastTarget(false);
    // AddText is called without a colour, unlike Label, so the ink is set by hand.
    n.Get<TextExt>()->color = kInk;
    c->count = n.Get<TextExt>();
    return c;
}
// The guide layer: a dimmer, the focus hole, the text and its next button.
void GuideLayer(ui::W& root, engine::Ref<engine::GameObject>& layer, engine::Ref<engine::GameObject>* blocker,
                engine::Ref<engine::RectTransform>& hole, engine::Ref<TextExt>& text, engine::Ref<ButtonExt>& next) {
    // The references are handed back through the parameters because the layer ends up inactive and
    // its owner needs them to fill and show it. Call this after the rest of the screen is built,
    // so that the layer comes last among its siblings and lies over them.
    ui::W g = root.Node("Trans_Guide").Stretch();
    layer = g.go();
    ui::W dim = g.Panel("Img_GuideBlocker", Color{0, 0, 0, 0.45f}).Stretch();
    // The blocker is optional: the staff screen passes nullptr, while the details screen keeps the
    // dimmer so it can be switched apart from the rest of the layer.
    if (blocker) *blocker = dim.go();
    // The hole is only a tinted marker that takes no touches itself. The size given here is a
    // starting value, and the rect is handed out so the owner can move and resize it.
    ui::W h = g.Panel("Img_GuideHole", Color{1, 1, 0.6f, 0.35f}).Anchor(ui::Center).Size(360, 260).RaycastTarget(false);
    hole = h.rect();
    ui::W box = g.Panel("Trans_GuideText", kPaper).Anchor(ui::Top).Pos(0, -300).Size(960, 300);
    ui::W t = AddText(box, "Txt_Guide", "", 36).Anchor(ui::Top).Pos(0, -20).Size(900, 180).Align(engine::TextAnchor::UpperLeft);
    t.Get<TextExt>()->color = kInk;
    text = t.Get<TextExt>();
    next = AddButton(box, "Btn_GuideNext", "继续", 32).Anchor(ui::BottomRight).Pos(-30, 20).Size(200, 80).Get<ButtonExt>();
    // Hidden last, once all five parts exist and are referenced. The owner shows the guide by
    // switching on this one object.
    layer->SetActive(false);
}

// Builds one tab with two full-size faces, off and on, each with its own label, so switching tabs
// is a matter of showing a face and not of recolouring. The tab comes back inactive and the caller
// switches it on.
engine::GameObject* BuildPageButton(const char* pageId, engine::Transform* parent) {
    return BuildInactive(std::string("Tab") + pageId, parent, [pageId](ui::W& root) {
        // LayoutSize repeats the size for the row the tab stands in, which places its children by
        // their layout size. Change both together.
        root.Size(240, 100).LayoutSize(240, 100);
        auto* tab = root.Add<EmployeePageButton>();
        tab->EmployeePageID = pageId;
        ui::W off = root.Panel("unselect", kOff).Stretch();
        ui::W on = root.Panel("select", kOn).Stretch().RaycastTarget(false);
        tab->unselect = off.go();
        tab->select = on.go();
        // Both labels start empty and sit centred in the 100 high tab: 15 above, 70 of text, 15
        // below. The tab fills them itself, so a new title must reach both faces.
        tab->Txt_Unselect = Label(off, "Txt_Title", "", 34, 0, -15, 230, 70).Get<TextExt>();
        tab->Txt_Select = Label(on, "Txt_Title", "", 36, 0, -15, 230, 70).Get<TextExt>();
        on.Active(false);
        tab->redDot = Dot(root, "Img_RedDot");
        tab->button = root.Add<ButtonExt>();
        // The button sits on the root but reacts through the off face. The on face takes no
        // touches, so it can't get between the player and the button.
        tab->button->targetGraphic = off.Get<engine::Image>();
    });
}

// Builds one employee card with the parts of every state at once: hired, empty, locked and open
// for hiring. Several parts share a place, so the card's own code must show one and hide the
// others. The slot number goes only into the object name, such as "EmployeeItem0"; nothing else
// here ties a card to its slot.
engine::GameObject* BuildCard(int slot, engine::Transform* parent) {
    return BuildInactive("EmployeeItem" + std::to_string(slot), parent, [](ui::W& root) {
        root.Size(500, 740).LayoutSize(500, 740);
        auto* card = root.Add<EmployeeItem>();
        ui::W bg = root.Panel("Bg", kCard).Stretch();
        // The background is the button for the whole card. The icon and tags over it let touches
        // through, so a tap on them still counts as a tap on the card, while Btn_Interview takes
        // its own.
        card->Btn_Check = bg.Add<ButtonExt>();
        card->Btn_Check->targetGraphic = bg.Get<engine::Image>();
        card->Img_Icon = root.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -70).Size(300, 300).RaycastTarget(false)
                             .Get<engine::Image>();
        // Same place and size as Img_Icon: the flat picture and the figure are alternatives for
        // one spot. Move one and the other has to follow.
        card->Trans_Figure = root.Node("Trans_Figure").Anchor(ui::Top).Pos(0, -70).Size(300, 300).rect();
        ui::W type = Box(root, "Img_TypeTag", Color::FromBytes(120, 72, 40), -130, -12, 220, 54);
        ui::W tt = AddText(type, "Txt_Type", "", 28).Stretch().Align(engine::TextAnchor::MiddleCenter);
        tt.RaycastTarget(false);
        card->Txt_Type = tt.Get<TextExt>();
        ui::W score = Box(root, "Img_ScoreTag", kGreen, 170, -12, 140, 100);
        card->Img_ScoreTag = score.go();
        ui::W st = AddText(score, "Txt_Score", "", 28).Stretch().Align(engine::TextAnchor::MiddleCenter);
        st.RaycastTarget(false);
        card->Txt_Score = st.Get<TextExt>();
        // Shares the corner of the score tag, 170 right and 12 down, so the two overlap if both
        // are shown.
        ui::W empty = Box(root, "Img_EmptyTag", kOff, 170, -12, 140, 60);
        card->Img_EmptyTag = empty.go();
        Label(empty, "Txt", "未招募", 28, 0, 0, 140, 60);
        card->Txt_Name = Label(root, "Txt_Name", "", 40, 0, -385, 460, 60).Get<TextExt>();
        card->starLevel = Stars(root, "StarLevel", -455);
        // The condition text starts 15 below the top of the stars and overlaps them, so it belongs
        // to a card that shows no stars.
        card->Txt_Condition = Label(root, "Txt_Condition", "", 28, 0, -470, 460, 110).Get<TextExt>();
        ui::W lock = root.Image("Trans_LockTip", "icon_lock").Anchor(ui::Top).Pos(0, -200).Size(120, 120).RaycastTarget(false);
        card->Trans_LockTip = lock.go();
        ui::W can = Label(root, "Trans_CanInterview", "可招聘", 30, 0, -585, 300, 44);
        can.Get<TextExt>()->color = kGreen;
        card->Trans_CanInterview = can.go();
        // This hint runs from 600 to 660 below the top, across the hire button that starts at 632.
        // It has to be hidden while the button shows, whereas Trans_CanInterview ends at 629, just
        // above the button, and can stand with it.
        ui::W cannot = Label(root, "Trans_CannotInterview", "未满足条件", 30, 0, -600, 300, 60);
        cannot.Get<TextExt>()->color = Color::FromBytes(150, 130, 110);
        card->Trans_CannotInterview = cannot.go();
        ui::W hire = Button(root, "Btn_Interview", "", 0, -632, 320, 96);
        hire.Color(kOn);
        // The button's own label is replaced by three parts: the word, the currency icon and the
        // price. Hiding it, even though it is empty, keeps it out of the way of those.
        hire.Find("Txt").Active(false);
        Label(hire, "Txt_Hire", "招聘", 34, -80, -18, 120, 60);
        hire.Image("Img_Cost", "item_1001").Anchor(ui::Top).Pos(20, -20).Size(52, 52).RaycastTarget(false);
        card->Txt_Price = Label(hire, "Txt_Price", "", 32, 100, -18, 140, 60).Get<TextExt>();
        card->Btn_Interview = hire.Get<ButtonExt>();
        card->Img_RedDot = Dot(root, "Img_RedDot");
    });
}

void RegisterEmployeeUI() {
    // RegisterScreen gets a builder that lays out the parts and stores a reference to each one the
    // screen needs in its members. The parts are wired to members only; no click handler is bound
    // here.
    RegisterScreen<EmployeeUI>(
        eUIType::EmployeeUI,
        [](ui::W& root, EmployeeUI& s) {
            root.Panel("Bg", kPaper).Stretch();
            Label(root, "Txt_Title", "员工", 52, 0, -60, 400, 90);
            s.Btn_Back = Button(root, "Btn_Back", "返回", -420, -60, 180, 90).Get<ButtonExt>();
            ui::W box = Button(root, "Btn_ItemBox", "", 400, -60, 220, 90);
            box.Find("Txt").Active(false);
            box.Image("Img_Item", "item_4001").Anchor(ui::Left).Pos(10, 0).Size(64, 64).RaycastTarget(false);
            s.Txt_ItemCount = Label(box, "Txt_ItemCount", "0", 32, 40, -15, 120, 60).Get<TextExt>();
            s.Btn_ItemBox = box.Get<ButtonExt>();
            // Four tabs of 240 with three gaps of 16 take 4 x 240 + 3 x 16 = 1008, which just fits
            // the 1010 given. A fifth tab needs narrower tabs or a smaller gap.
            ui::W nav = root.Row("Trans_Nav", 16).Anchor(ui::Top).Pos(0, -190).Size(1010, 100)
                            .ChildAlign(engine::TextAnchor::MiddleCenter);
            s.Trans_Nav = nav.rect();
            // The strings are the page ids kept by the tabs. The order of the list is the order on
            // screen and among the children of Trans_Nav.
            for (const char* id : {"1", "2", "3", "4"}) BuildPageButton(id, nav.transform())->SetActive(true);
            // The grid is sized for exactly two by two cards: 500 + 30 + 500 = 1030 wide and 740 +
            // 30 + 740 = 1510 high. Its cell size must match the size BuildCard gives the card.
            ui::W content = root.Grid("Trans_Content", {500, 740}, {30, 30}, 2).Anchor(ui::Top).Pos(0, -330).Size(1030, 1510)
                                .ChildAlign(engine::TextAnchor::UpperCenter);
            s.Trans_Content = content.rect();
            // Cards are built inactive, so each is switched on here. Their order in the grid
            // follows the slot number, from left to right and then down.
            for (int i = 0; i < 4; ++i) BuildCard(i, content.transform())->SetActive(true);
            engine::Ref<engine::GameObject> layer;
            // The layer goes through a local reference because GuideLayer fills a Ref to a game
            // object, and is then assigned to the screen's member.
            GuideLayer(root, layer, nullptr, s.Img_GuideHole, s.Txt_Guide, s.Btn_GuideNext);
            s.Trans_Guide = layer;
        },
        ScreenLook{true, false});
}

void RegisterEmployeeGainUI() {
    RegisterScreen<EmployeeGainUI>(
        eUIType::EmployeeGainUI,
        [](ui::W& root, EmployeeGainUI& s) {
            // The popups use a centred panel of fixed size and ScreenLook{true, true}. The
            // full-screen layouts stretch their panel and use ScreenLook{true, false}.
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(900, 1200);
            Label(panel, "Txt_Title", "招募成功！", 56, 0, -40, 700, 90);
            // Kept as a rect and not as an image, so the screen can use the area as a parent or
            // move it. It ends at 160 + 560 = 720, leaving 20 above the type label.
            s.Img_Light = Box(panel, "Img_Light", Color::FromBytes(255, 236, 170), 0, -160, 600, 560).rect();
            s.Txt_Type = Label(panel, "Txt_Type", "", 34, 0, -740, 600, 60).Get<TextExt>();
            s.Txt_Name = Label(panel, "Txt_Name", "", 48, 0, -810, 600, 80).Get<TextExt>();
            s.Txt_Desc = Label(panel, "Txt_Desc", "", 32, 0, -900, 800, 120).Get<TextExt>();
            s.Btn_Close = Button(panel, "Btn_Close", "好的", 0, -1060, 320, 100).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

// ---- details ----

void RegisterEmployeeInfoUI() {
    // The details screen has two bodies of the same size under one header, one for each tab, then
    // a popup with its mask, then the guide. The order of creation is the order of layers, so a
    // new part belongs before the mask unless it should lie over the popup.
    RegisterScreen<EmployeeInfoUI>(
        eUIType::EmployeeInfoUI,
        [](ui::W& root, EmployeeInfoUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Stretch();
            s.Btn_Close = Button(panel, "Btn_Close", "返回", -420, -60, 180, 90).Get<ButtonExt>();
            s.Txt_Name = Label(panel, "Txt_Name", "", 52, 0, -60, 500, 90).Get<TextExt>();
            s.Btn_AttrTab = Button(panel, "Btn_AttrTab", "属性", -130, -170, 240, 90).Get<ButtonExt>();
            ui::W cloth = Button(panel, "Btn_ClothTab", "服装", 130, -170, 240, 90);
            s.Btn_ClothTab = cloth.Get<ButtonExt>();
            s.Img_ClothRed = Dot(cloth, "Img_RedDot");

            // The header takes the first 280 units and the body the other 1640, which together
            // fill the 1920 of the canvas. Positions of the children below count from the body's
            // top and not from the screen's.
            ui::W attr = panel.Node("Trans_AttrPanel").Anchor(ui::Top).Pos(0, -280).Size(1080, 1640);
            s.Trans_AttrPanel = attr.go();
            s.Img_Icon = attr.Image("Img_Icon", "").Anchor(ui::Top).Pos(-280, -20).Size(380, 380).RaycastTarget(false)
                             .Get<engine::Image>();
            s.Trans_Figure = attr.Node("Trans_Figure").Anchor(ui::Top).Pos(-280, -20).Size(380, 380).rect();
            s.Txt_Type = Label(attr, "Txt_Type", "", 34, 220, -30, 440, 60).Get<TextExt>();
            s.Txt_Desc = Label(attr, "Txt_Desc", "", 28, 220, -100, 500, 160).Get<TextExt>();
            s.Txt_Work = Label(attr, "Txt_Work", "", 28, 220, -270, 500, 60).Get<TextExt>();
            s.starLevel = Stars(attr, "StarLevel", -420);
            s.Txt_StarProgress = Label(attr, "Txt_StarProgress", "", 32, 0, -500, 500, 50).Get<TextExt>();
            ui::W bar = Box(attr, "Img_StarBack", kOff, 0, -560, 700, 36);
            // Progress is shown by the horizontal fill of an image that spans the whole bar. The
            // screen changes the fill and leaves the size alone, so the bar keeps its shape at
            // every value.
            s.Img_StarProgress = bar.Panel("Img_StarProgress", kOn).Stretch().RaycastTarget(false)
                                     .Filled(engine::Image::FillMethod::Horizontal, 0).Get<engine::Image>();

            // The rows share columns: name, current value, next value. A value and its next value
            // sit at the same height, so moving a row means changing y on each of its parts.
            ui::W rows = Box(attr, "Trans_Values", kCard, 0, -620, 1000, 480);
            Label(rows, "Txt_ScoreLabel", "评分", 34, -360, -30, 200, 60);
            s.Txt_Score = Label(rows, "Txt_Score", "", 38, -120, -30, 240, 60).Get<TextExt>();
            s.Txt_NextScore = Label(rows, "Txt_NextScore", "", 30, 250, -30, 440, 60).Get<TextExt>();
            s.Img_AttrIcon = rows.Image("Img_AttrIcon", "").Anchor(ui::Top).Pos(-440, -130).Size(60, 60).RaycastTarget(false)
                                 .Get<engine::Image>();
            s.Txt_AttrName = Label(rows, "Txt_AttrName", "", 32, -320, -130, 200, 60).Get<TextExt>();
            s.Txt_Attr = Label(rows, "Txt_Attr", "", 38, -120, -130, 240, 60).Get<TextExt>();
            s.Txt_NextAttr = Label(rows, "Txt_NextAttr", "", 30, 250, -130, 440, 60).Get<TextExt>();
            ui::W skill = rows.Node("Trans_Skill").Anchor(ui::Top).Pos(0, -230).Size(1000, 220);
            s.Img_SkillIcon = skill.Image("Img_SkillIcon", "").Anchor(ui::Top).Pos(-440, 0).Size(60, 60).RaycastTarget(false)
                                  .Get<engine::Image>();
            s.Txt_SkillName = Label(skill, "Txt_SkillName", "", 32, -320, 0, 200, 60).Get<TextExt>();
            s.Txt_Skill = Label(skill, "Txt_Skill", "", 34, -80, 0, 280, 60).Get<TextExt>();
            s.Txt_NextSkill = Label(skill, "Txt_NextSkill", "", 30, 250, 0, 440, 60).Get<TextExt>();
            s.Btn_Explain = Button(skill, "Btn_Explain", "技能说明", 0, -100, 260, 80, 30).Get<ButtonExt>();

            // The lock and the green mark stand at nearly the same spot left of the upgrade
            // button, as two answers to the same question. Both start active, so the screen must
            // set both.
            s.Img_Lock = attr.Image("Img_Lock", "icon_lock").Anchor(ui::Top).Pos(-250, -1190).Size(70, 70)
                             .RaycastTarget(false).go();
            s.Img_Unlock = Box(attr, "Img_Unlock", kGreen, -250, -1200, 50, 50).go();
            ui::W costs = attr.Row("Trans_Costs", 40).Anchor(ui::Top).Pos(0, -1100).Size(900, 70)
                              .ChildAlign(engine::TextAnchor::MiddleCenter);
            // Three slots of 220 with two gaps of 40 take 740 of the row's 900. Slot order matters
            // where the list goes to FillCostSlots: price i goes to slot i, and a fourth price
            // would have no slot to show in.
            for (int i = 0; i < 3; ++i) {
                std::string name = "Cost" + std::to_string(i);
                ConsumeItem* c = Price(costs, name.c_str(), 0, 0);
                // The row arranges its children, so the position passed to Price has no say here
                // and the layout size is what counts.
                ui::Wrap(c->gameObject()).LayoutSize(220, 60);
                s.costs.emplace_back(c);
            }
            ui::W up = Button(attr, "Btn_Upgrade", "", 0, -1260, 360, 120);
            up.Color(kOn);
            // This button keeps its own label, as the screen writes the wording into it through
            // Txt_Upgrade.
            s.Txt_Upgrade = up.Find("Txt").Get<TextExt>();
            s.Btn_Upgrade = up.Get<ButtonExt>();
            // Lies exactly over the upgrade button and starts hidden. Show one and hide the other,
            // or the later one covers the first.
            ui::W max = Button(attr, "Btn_Max", "已满级", 0, -1260, 360, 120);
            max.Active(false);
            s.Btn_Max = max.Get<ButtonExt>();

            // Left empty here, with the same box as the attribute body. The clothes panel is a
            // template of its own that stretches to fill whatever parent it gets.
            s.Trans_ClothRoot = panel.Node("Trans_ClothRoot").Anchor(ui::Top).Pos(0, -280).Size(1080, 1640).go();

            // The mask spans the panel and is itself a button, so a tap beside the popup lands on
            // it and not on the screen below. It comes before the popup so that the popup stays
            // above it. Both start hidden and must be switched together.
            ui::W mask = panel.Panel("Img_Mask", kDim).Stretch();
            s.Btn_MaskClose = mask.Add<ButtonExt>();
            s.Btn_MaskClose->targetGraphic = mask.Get<engine::Image>();
            s.Img_Mask = mask.go();
            mask.Active(false);
            ui::W explain = panel.Panel("Trans_EmployeeSkillExplain", kPaper).Anchor(ui::Center).Size(860, 420);
            s.Txt_SkillName2 = Label(explain, "Txt_SkillName2", "", 38, 0, -30, 700, 60).Get<TextExt>();
            ui::W body = Label(explain, "Txt_SkillExplain", "", 30, 0, -110, 780, 280);
            // Labels are aligned for short lines; a longer explanation reads from the upper left,
            // so the alignment is changed for this one.
            body.Align(engine::TextAnchor::UpperLeft);
            s.Txt_SkillExplain = body.Get<TextExt>();
            s.Trans_EmployeeSkillExplain = explain.go();
            explain.Active(false);

            GuideLayer(panel, s.Trans_Guide, &s.Img_GuideBlocker, s.Img_GuideHole, s.Txt_Guide, s.Btn_GuideNext);
        },
        ScreenLook{true, false});
}

void RegisterEmployeeUpgradeUI() {
    // One popup serves two results, a level gained and a star gained. It holds the parts of both,
    // so the screen must choose between the two title strips and between the stars and the
    // progress bar.
    RegisterScreen<EmployeeUpgradeUI>(
        eUIType::EmployeeUpgradeUI,
        [](ui::W& root, EmployeeUpgradeUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(920, 1400);
            s.Img_LevelUpBg = Box(panel, "Img_LevelUpBg", Color::FromBytes(255, 226, 150), 0, 0, 920, 140).go();
            // Covers the level strip completely, as both are 920 x 140 at the top. Both start
            // active, so leaving the choice out would always show this one. The title comes after
            // them and stays on top.
            s.Img_StarUpBg = Box(panel, "Img_StarUpBg", Color::FromBytes(255, 190, 120), 0, 0, 920, 140).go();
            s.Txt_Title = Label(panel, "Txt_Title", "", 56, 0, -30, 700, 90).Get<TextExt>();
            s.Img_Light = Box(panel, "Img_Light", Color::FromBytes(255, 236, 170), 0, -160, 560, 480).rect();
            s.starLevel = Stars(panel, "StarLevel", -660);
            // Starts at the same height as the stars, 660 below the top, and therefore can't be
            // shown along with them. The node groups the text and the bar so one switch hides
            // both.
            ui::W progress = panel.Node("Trans_Progress").Anchor(ui::Top).Pos(0, -660).Size(700, 100);
            s.Trans_Progress = progress.go();
            s.Txt_Progress = Label(progress, "Txt_Progress", "", 32, 0, 0, 500, 50).Get<TextExt>();
            ui::W bar = Box(progress, "Img_Back", kOff, 0, -60, 700, 34);
            s.Img_Progress = bar.Panel("Img_Progress", kOn).Stretch().RaycastTarget(false)
                                 .Filled(engine::Image::FillMethod::Horizontal, 0).Get<engine::Image>();
            ui::W values = Box(panel, "Trans_Values", kCard, 0, -790, 860, 400);
            Label(values, "Txt_ScoreLabel", "评分", 32, -320, -20, 180, 60);
            s.Txt_OldScore = Label(values, "Txt_OldScore", "", 34, -60, -20, 260, 60).Get<TextExt>();
            s.Txt_ScoreGain = Label(values, "Txt_ScoreGain", "", 34, 250, -20, 260, 60).Get<TextExt>();
            s.Img_AttrIcon = values.Image("Img_AttrIcon", "").Anchor(ui::Top).Pos(-390, -120).Size(56, 56)
                                 .RaycastTarget(false).Get<engine::Image>();
            s.Txt_AttrName = Label(values, "Txt_AttrName", "", 30, -280, -120, 180, 60).Get<TextExt>();
            s.Txt_OldAttr = Label(values, "Txt_OldAttr", "", 34, -60, -120, 260, 60).Get<TextExt>();
            s.Txt_AttrGain = Label(values, "Txt_AttrGain", "", 34, 250, -120, 260, 60).Get<TextExt>();
            // The skill row has its own node so it can be hidden as a whole for an upgrade that
            // shows no skill. It is the last row, so hiding it leaves no hole between others.
            ui::W skill = values.Node("Trans_Skill").Anchor(ui::Top).Pos(0, -220).Size(860, 100);
            s.Trans_Skill = skill.go();
            s.Img_SkillIcon = skill.Image("Img_SkillIcon", "").Anchor(ui::Top).Pos(-390, 0).Size(56, 56)
                                  .RaycastTarget(false).Get<engine::Image>();
            s.Txt_SkillName = Label(skill, "Txt_SkillName", "", 30, -280, 0, 180, 60).Get<TextExt>();
            s.Txt_OldSkill = Label(skill, "Txt_OldSkill", "", 32, -40, 0, 300, 60).Get<TextExt>();
            s.Txt_SkillGain = Label(skill, "Txt_SkillGain", "", 32, 250, 0, 260, 60).Get<TextExt>();
            s.Btn_Close = Button(panel, "Btn_Close", "好的", 0, -1240, 320, 110).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

// ---- clothes ----

engine::GameObject* BuildWearItem(engine::Transform* parent) {
    // The template is built under the same kTemplate name it is registered with below, which is
    // the name to instantiate it by.
    return BuildInactive(EmployeeWearItem::kTemplate, parent, [](ui::W& root) {
        root.Size(190, 260).LayoutSize(190, 260);
        auto* card = root.Add<EmployeeWearItem>();
        // Stretches 6 units past each edge, giving 202 x 272 behind a card of 190 x 260. Being
        // created before the background, it shows only as a 6 wide frame. Created later, it would
        // cover the card.
        ui::W sel = root.Panel("Img_Selected", kOn).Stretch(-6, -6, -6, -6).RaycastTarget(false);
        card->Img_Selected = sel.go();
        sel.Active(false);
        ui::W bg = root.Panel("Bg", kCard).Stretch();
        card->Btn_Preview = bg.Add<ButtonExt>();
        card->Btn_Preview->targetGraphic = bg.Get<engine::Image>();
        card->Img_Pic = root.Image("Img_Pic", "").Anchor(ui::Top).Pos(0, -10).Size(150, 150).RaycastTarget(false)
                            .Get<engine::Image>();
        ui::W empty = Label(root, "Trans_Empty", "敬请期待", 26, 0, -100, 180, 60);
        card->Trans_Empty = empty.go();
        // The three buttons of the card, change, in use and get, share one place and all start
        // active. The card must show at most one of them, and none over the empty slot's hint if
        // that is to stay plain.
        card->Btn_Change = Button(root, "Btn_Change", "更换", 0, -180, 170, 70, 28).Get<ButtonExt>();
        ui::W worn = Button(root, "Btn_Selected", "使用中", 0, -180, 170, 70, 28);
        worn.Color(kGreen);
        card->Btn_Selected = worn.Get<ButtonExt>();
        ui::W get = Button(root, "Btn_Unlocked", "", 0, -180, 170, 70, 26);
        get.Color(kOn);
        // The get button can hold either a text or a price, as its own label and the Price slot
        // occupy the same area. The card has to clear or hide the one it doesn't use.
        card->Txt_GetHint = get.Find("Txt").Get<TextExt>();
        card->price = Price(get, "Price", 0, -5, 160, 60);
        card->Btn_Unlocked = get.Get<ButtonExt>();
        card->Img_RedDot = Dot(root, "Img_RedDot");
    });
}

// Builds the clothes tab from top to bottom: preview, three level tiles, bonus, card row and the
// action button. It fills its parent, so the positions assume the 1080 x 1640 of Trans_ClothRoot.
engine::GameObject* BuildClothPanel(engine::Transform* parent) {
    return BuildInactive(EmployeeClothPanel::kTemplate, parent, [](ui::W& root) {
        root.Stretch();
        auto* p = root.Add<EmployeeClothPanel>();
        p->Txt_Title = Label(root, "Txt_Title", "", 44, 0, -10, 700, 70).Get<TextExt>();
        p->Trans_Preview = Box(root, "Trans_Preview", Color::FromBytes(255, 236, 170), 0, -90, 560, 480).rect();
        p->Txt_Desc = Label(root, "Txt_Desc", "", 28, 0, -580, 900, 60).Get<TextExt>();
        p->Btn_Explain = Button(root, "Btn_Explain", "?", 420, -100, 90, 90).Get<ButtonExt>();
        for (int n = 0; n < 3; ++n) {
            // Gives x = -300, 0 and 300 for n = 0, 1 and 2. With tiles 240 wide that leaves gaps
            // of 60.
            const float x = -300 + static_cast<float>(n) * 300;
            std::string name = "Btn_Level" + std::to_string(n + 1);
            ui::W b = Button(root, name.c_str(), "", x, -650, 240, 240);
            b.Find("Txt").Active(false);
            b.Color(kCard);
            ui::W selected = b.Panel("Img_LevelSelected", kOn).Anchor(ui::StretchBottom).Size(0, 12).RaycastTarget(false);
            // The arrays count from 0 while names and marks count from 1: index 0 is "Btn_Level1"
            // with the mark "1星". Keep the index the same in every array, since the panel matches
            // the parts of a tile by it alone.
            p->Img_LevelSelected[static_cast<size_t>(n)] = selected.go();
            p->Img_LevelPics[static_cast<size_t>(n)] =
                b.Image("Img_Pic", "").Anchor(ui::Center).Size(160, 160).RaycastTarget(false).Get<engine::Image>();
            // The picture, its grey version and the lock are stacked in the centre of the tile.
            // All start active, so the panel must set each one for every level.
            p->Img_LevelGreys[static_cast<size_t>(n)] =
                b.Image("Img_Grey", "").Anchor(ui::Center).Size(160, 160).RaycastTarget(false).Get<engine::Image>();
            p->Img_LevelLocks[static_cast<size_t>(n)] =
                b.Image("Img_Lock", "icon_lock").Anchor(ui::Center).Size(70, 70).RaycastTarget(false).go();
            ui::W star = b.Panel("Img_Star", Color::FromBytes(255, 200, 40)).Anchor(ui::TopLeft).Pos(10, -10).Size(40, 40)
                             .RaycastTarget(false);
            p->Img_Stars[static_cast<size_t>(n)] = star.go();
            ui::W mark = Label(b, "Img_LevelMark", std::to_string(n + 1) + "星", 26, 70, -10, 80, 40);
            p->Img_LevelMarks[static_cast<size_t>(n)] = mark.go();
            p->Btn_Levels[static_cast<size_t>(n)] = b.Get<ButtonExt>();
        }
        // Sits between the tiles, which end at 890, and the bonus row at 980, and starts hidden.
        // The text is a child, so switching the box is enough.
        ui::W tip = Box(root, "Trans_LevelTip", Color::FromBytes(255, 250, 235), 0, -900, 600, 60);
        p->Trans_LevelTip = tip.go();
        p->Txt_LevelTip = Label(tip, "Txt_LevelTip", "", 30, 0, 0, 600, 60).Get<TextExt>();
        tip.Active(false);
        p->Img_BonusIcon = root.Image("Img_BonusIcon", "").Anchor(ui::Top).Pos(-400, -980).Size(60, 60).RaycastTarget(false)
                               .Get<engine::Image>();
        p->Txt_BonusName = Label(root, "Txt_BonusName", "", 32, -260, -980, 200, 60).Get<TextExt>();
        p->Txt_Bonus = Label(root, "Txt_Bonus", "", 36, -60, -980, 200, 60).Get<TextExt>();
        // Groups both lines about the next level so they vanish together when there is no next
        // level to show.
        ui::W next = root.Node("Trans_Next").Anchor(ui::Top).Pos(260, -960).Size(440, 110);
        p->Trans_Next = next.go();
        p->Txt_NextBonus = Label(next, "Txt_NextBonus", "", 28, 0, 0, 440, 50).Get<TextExt>();
        p->Txt_NextLook = Label(next, "Txt_NextLook", "", 28, 0, -50, 440, 50).Get<TextExt>();
        // Room for five cards: 5 x 190 + 4 x 14 = 1006 of 1040. Six would need 1210. The row
        // starts empty and is handed out as a rect for the cards to be placed in.
        ui::W cards = root.Row("Trans_Cards", 14).Anchor(ui::Top).Pos(0, -1090).Size(1040, 270)
                          .ChildAlign(engine::TextAnchor::MiddleCenter);
        p->Trans_Cards = cards.rect();
        ui::W up = Button(root, "Btn_Upgrade", "改良", 0, -1400, 360, 110);
        up.Color(kOn);
        p->Txt_Price = Label(up, "Txt_Price", "", 28, 120, -30, 100, 50).Get<TextExt>();
        p->Btn_Upgrade = up.Get<ButtonExt>();
        p->Btn_Max = Button(root, "Btn_Max", "已满星", 0, -1400, 360, 110).Get<ButtonExt>();
        p->Btn_ComingSoon = Button(root, "Btn_ComingSoon", "改良即将开放", 0, -1400, 360, 110).Get<ButtonExt>();
        p->Btn_Go = Button(root, "Btn_Go", "前往获取", 0, -1400, 360, 110).Get<ButtonExt>();
        // These four buttons lie on the same spot, so all start hidden and the panel switches on
        // the one that fits. A new button for this spot must join the list, or it will show over
        // the others.
        for (ButtonExt* b : {p->Btn_Upgrade.get(), p->Btn_Max.get(), p->Btn_ComingSoon.get(), p->Btn_Go.get()})
            b->gameObject()->SetActive(false);
    });
}

void RegisterEmployeeSkinUpgradeUI() {
    RegisterScreen<EmployeeSkinUpgradeUI>(
        eUIType::EmployeeSkinUpgradeUI,
        [](ui::W& root, EmployeeSkinUpgradeUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(920, 1300);
            Label(panel, "Txt_Title", "服装改良成功！", 52, 0, -30, 700, 90);
            s.Btn_Explain = Button(panel, "Btn_Explain", "?", 390, -30, 90, 90).Get<ButtonExt>();
            ui::W light = Box(panel, "Img_Light", Color::FromBytes(255, 236, 170), 0, -140, 520, 440);
            s.Img_Light = light.rect();
            // Uses the template "StarLevel3" where the other screens use "StarLevel". Both names
            // must be registered by the time their screen is built, or Stars returns null.
            s.starLevel = Stars(panel, "StarLevel3", -600);
            s.Img_BonusIcon = panel.Image("Img_BonusIcon", "").Anchor(ui::Top).Pos(-380, -700).Size(56, 56)
                                  .RaycastTarget(false).Get<engine::Image>();
            s.Txt_BonusName = Label(panel, "Txt_BonusName", "", 30, -250, -700, 180, 60).Get<TextExt>();
            s.Txt_OldBonus = Label(panel, "Txt_OldBonus", "", 34, -20, -700, 200, 60).Get<TextExt>();
            s.Txt_Gain = Label(panel, "Txt_Gain", "", 34, 220, -700, 200, 60).Get<TextExt>();
            s.Txt_Look = Label(panel, "Txt_Look", "", 34, 0, -780, 500, 60).Get<TextExt>();
            for (int n = 0; n < 3; ++n) {
                // Gives x = -280, 0 and 280, with gaps of 60 between tiles 220 wide.
                const float x = -280 + static_cast<float>(n) * 280;
                std::string name = "Level" + std::to_string(n + 1);
                ui::W b = Box(panel, name.c_str(), kCard, x, -870, 220, 220);
                const size_t i = static_cast<size_t>(n);
                s.Img_LevelPics[i] = b.Image("Img_Pic", "").Anchor(ui::Center).Size(150, 150).RaycastTarget(false).Get<engine::Image>();
                s.Img_LevelGreys[i] = b.Image("Img_Grey", "").Anchor(ui::Center).Size(150, 150).RaycastTarget(false).Get<engine::Image>();
                s.Img_LevelLocks[i] = b.Image("Img_Lock", "icon_lock").Anchor(ui::Center).Size(60, 60).RaycastTarget(false).go();
                s.Img_LevelMarks[i] = Label(b, "Img_LevelMark", std::to_string(n + 1) + "星", 26, 60, -8, 80, 40).go();
                // Placed 225 below the tile's top, so 5 below its lower edge, yet still a child of
                // the tile. On the panel it ends at 870 + 225 + 50 = 1145, just above the close
                // button at 1160.
                ui::W arrow = Label(b, "Img_Arrow", "▲", 40, 0, -225, 60, 50);
                arrow.Get<TextExt>()->color = kOn;
                s.Img_Arrows[i] = arrow.go();
            }
            s.Btn_Close = Button(panel, "Btn_Close", "好的", 0, -1160, 320, 100).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace

// Has external linkage, unlike the builders above, and is the single place where they are
// registered. A new screen or template of the staff has to be added here, or it can't be found by
// its type or name.
void RegisterStaffScreens() {
    RegisterEmployeeUI();
    RegisterEmployeeGainUI();
    RegisterEmployeeInfoUI();
    RegisterEmployeeUpgradeUI();
    engine::Templates::Register(EmployeeWearItem::kTemplate, BuildWearItem);
    engine::Templates::Register(EmployeeClothPanel::kTemplate, BuildClothPanel);
    RegisterEmployeeSkinUpgradeUI();
}

namespace {
// Runs the registration while this file's globals are initialised; the comma expression drops the
// call's result and yields true. Globals in one file are initialised from top to bottom, so this
// has to stay below the colours the builders use.
[[maybe_unused]] const bool kInstalled = (RegisterStaffScreens(), true);
}  // namespace

}  // namespace Tolmek_HotFix
