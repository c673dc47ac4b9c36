// The templates of the activity's screens. Figures have no art here: pieces, the customer and the
// bottle's layers are coloured panels with their names.
#include <string>

#include "engine/ui/builder.h"
#include "game/activity/ui/activity_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

// These colours and the sizes below stand above kInstalled, and variables in one source file are
// set up in order, so they already hold their values when the registration at the end runs.
const Color kPaper = Color::FromBytes(236, 248, 240);
const Color kBoard = Color::FromBytes(150, 196, 176);
const Color kInk = Color::FromBytes(40, 70, 60);
const Color kBar = Color::FromBytes(40, 110, 90, 240);

// One cell plus one gap gives a pitch of 158, and a row of six is 6 * 150 + 5 * 8 = 940 wide.
// Pieces use kCell too, so they match their slots. The tutorial's highlights are typed in as plain
// numbers, so a change here has to be carried over to them by hand.
constexpr int kColumns = 6;
constexpr float kCell = 150, kGap = 8;

// Every label gives up raycasts, so a tap on the text goes to the button or panel behind it. The
// wrapper is returned unplaced, and the caller chains the anchor, position and size onto it.
ui::W Label(ui::W& parent, const char* name, const std::string& text, int size, Color ink = kInk) {
    ui::W w = AddText(parent, name, text, size);
    w.Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
    w.Get<TextExt>()->color = ink;
    return w;
}

engine::GameObject* BuildPiece(engine::Transform* parent) {
    // The template stays inactive and serves as the source for copies. The component's fields are
    // filled here, so a child that is renamed or moved needs its assignment changed as well.
    return BuildInactive(ActivityOrderMergeItem::kTemplate, parent, [](ui::W& root) {
        root.Anchor(ui::Center).Size(kCell, kCell);
        auto* item = root.Add<ActivityOrderMergeItem>();
        item->canvasGroup = root.Add<engine::CanvasGroup>();
        // The selection frame reaches 8 beyond the piece on each side while Img_Bg is inset by 6,
        // which leaves a rim 14 wide around the background. It has to be added first, because
        // later siblings draw over earlier ones.
        item->Trans_Select = root.Panel("Trans_Select", Color::FromBytes(255, 214, 60)).Stretch(-8, -8, -8, -8).RaycastTarget(false)
                                 .Active(false).go();
        // The frame, the labels and the lightning mark all switch raycasts off, so this background
        // is the graphic that catches taps and drags for the whole piece. Turning its raycasts off
        // would leave the piece untouchable.
        item->Img_Bg = root.Panel("Img_Bg", kPaper).Stretch(6, 6, 6, 6).Get<engine::Image>();
        item->Txt_Name = Label(root, "Txt_Name", "", 24).Anchor(ui::Center).Size(140, 80).Get<TextExt>();
        item->Txt_Level = Label(root, "Txt_Level", "", 22).Anchor(ui::TopLeft).Pos(10, -8).Size(40, 30).Get<TextExt>();
        item->Spine_lightning = root.Panel("Spine_lightning", Color::FromBytes(255, 255, 255, 120)).Anchor(ui::TopRight).Pos(-6, -6)
                                    .Size(30, 30).RaycastTarget(false).Active(false).go();
        auto* button = root.Add<ButtonExt>();
        button->enableAnim = false;
        item->Btn_Select = button;
    });
}

engine::GameObject* BuildStrength(engine::Transform* parent) {
    return BuildInactive(ActivityStrengthItem::kTemplate, parent, [](ui::W& root) {
        root.Size(380, 100);
        auto* item = root.Add<ActivityStrengthItem>();
        // The button fills the whole root and gets an empty caption, since its visible texts are
        // separate labels added below. A tap anywhere on the 380 by 100 bar therefore counts as a
        // click.
        ui::W button = AddButton(root, "Btn_Click", "", 28).Stretch();
        button.Color(Color::FromBytes(30, 80, 70, 230));
        button.Get<ButtonExt>()->enableAnim = false;
        item->Btn_Click = button.Get<ButtonExt>();
        Label(button, "Txt_Icon", "体力", 28, kPaper).Anchor(ui::Left).Pos(6, 0).Size(70, 60);
        ui::W bar = button.Slider("Img_Bar", 0).Anchor(ui::Left).Pos(80, 12).Size(240, 36);
        // The slider is used as a plain gauge: its handle is hidden and it is made
        // non-interactable, so a finger can't drag the energy value. The child paths here must
        // match the names that the slider builder gives its parts.
        bar.Find("Handle Slide Area").Active(false);
        item->Img_Bar = bar.Get<engine::Slider>();
        item->Img_Bar->SetInteractable(false);
        bar.Find("Fill Area/Fill").Color(Color::FromBytes(120, 220, 190));
        // Same anchor, position and size as the bar, and added after it, so the number is drawn on
        // top of the gauge. Move the two together.
        item->Txt_Num = Label(button, "Txt_Num", "", 26, kPaper).Anchor(ui::Left).Pos(80, 12).Size(240, 36).Get<TextExt>();
        item->Txt_Time = Label(button, "Txt_Time", "", 22, kPaper).Anchor(ui::Left).Pos(80, -28).Size(240, 30).Get<TextExt>();
        Label(button, "Txt_Add", "+", 44, kPaper).Anchor(ui::Right).Pos(-6, 0).Size(50, 80);
    });
}

engine::GameObject* BuildCustomer(engine::Transform* parent) {
    return BuildInactive("ActivityCustomer", parent, [](ui::W& root) {
        // No component is attached and no field points at the parts, so the child name Txt_Role is
        // the only handle this template offers for setting the customer's name.
        root.Anchor(ui::Center).Size(220, 300);
        root.Panel("Body", Color::FromBytes(250, 230, 200)).Stretch(20, 0, 20, 60).RaycastTarget(false);
        root.Panel("Head", Color::FromBytes(255, 220, 190)).Anchor(ui::Top).Pos(0, 0).Size(120, 100).RaycastTarget(false);
        Label(root, "Txt_Role", "", 26).Anchor(ui::Bottom).Pos(0, 10).Size(220, 40);
    });
}

// The bottle: four layers, the sticker page and four markers.
void BuildBottle(ui::W& at, eBottleType type) {
    // The component goes on the passed object itself, not on a new child, so the caller's panel
    // becomes the bottle. The layout wants a panel 360 wide: the drink spans -110 to 110 and the
    // marker column, centred at -150, spans -180 to -120, just touching the left edge.
    auto* bottle = at.Add<ActivityBottleItem>();
    bottle->type = type;
    ui::W drink = at.Node("Trans_Drink").Anchor(ui::Bottom).Pos(0, 20).Size(220, 240);
    bottle->Trans_Drink = drink.rect();
    ui::W line = at.Node("Trans_Line").Anchor(ui::Bottom).Pos(-150, 20).Size(60, 240);
    bottle->Trans_Line = line.rect();
    for (int j = 0; j < 4; ++j) {
        // Layer 0 is the bottom one. Layers are 56 high at a pitch of 60, so the fourth ends at 3
        // * 60 + 56 = 236, inside the 240 of Trans_Drink. They start inactive, so a new bottle
        // looks empty.
        ui::W layer = drink.Panel("Layer_" + std::to_string(j), Color::FromBytes(250, 200, 90)).Anchor(ui::Bottom)
                          .Pos(0, static_cast<float>(j) * 60).Size(220, 56).RaycastTarget(false).Active(false);
        Label(layer, "Txt", "", 22).Stretch();
        // The marker takes the same height and offset as layer j, which keeps it level with that
        // layer. Changing the pitch of one means changing the other.
        ui::W marker = line.Node("Line_" + std::to_string(j)).Anchor(ui::Bottom).Pos(0, static_cast<float>(j) * 60).Size(60, 56);
        Label(marker, "Plain", "-", 30).Stretch();
        Label(marker, "Next", "▶", 30, Color::FromBytes(220, 80, 60)).Stretch();
    }
    ui::W page = at.Panel("Trans_FuPage", Color::FromBytes(255, 255, 255, 160)).Anchor(ui::Top).Pos(0, -10).Size(200, 60)
                     .RaycastTarget(false).Active(false);
    Label(page, "Txt", "", 22).Stretch();
    bottle->Trans_FuPage = page.rect();
}

// The tutorial's ten panels over the board: a dimming button with, in this order, the highlight
// "maskhole", the speech box, the typed "guideContent", a hint, and on four of them the "Finger".
// A step lifts what is to be touched in at child 4, so the finger stays on top.
void BuildGuidePanels(ui::W& root, ActivityMergeOrderUI& s) {
    // Positions are centres, with y negative going down, which is why the panels below set a
    // centre pivot. Each rectangle is its target plus a margin: the bottle region is 360 by 380
    // with its top at -260, so its centre is -260 - 190 = -450 and the hole is 390 by 410. The
    // pair hole covers the first two board rows, centred at (-945 - 1103) / 2 = -1024.
    struct Hole {
        float x, y, w, h;  // centre from the screen's top centre
    };
    // Slot i's centre: 6 a row, 158 apart, the first at (-395, -945).
    const Hole top{0, -450, 1040, 420}, ice{-395, -945, 180, 180}, paper{-237, -945, 180, 180}, bottle{250, -450, 390, 410},
        pair{0, -1024, 1000, 340}, receive{440, -605, 200, 130};
    // One entry per step, in step order. More entries than kGuideSteps won't compile, but fewer
    // would silently leave the last holes at zero size, so the list and the constant must change
    // together.
    const Hole holes[ActivityMergeOrderUI::kGuideSteps] = {top, top, ice, bottle, pair, bottle, paper, bottle, receive, top};
    for (int i = 0; i < ActivityMergeOrderUI::kGuideSteps; ++i) {
        // The panel number is used in the object's name and in the tests below, while guidePanels
        // is indexed from zero. The number minus kFirstGuidePanel gives the index.
        const int panelNo = ActivityMergeOrderUI::kFirstGuidePanel + i;
        ui::W panel = root.Panel("Guide_MA10" + std::to_string(panelNo), Color{0, 0, 0, 0.55f}).Stretch();
        auto* button = panel.Add<ButtonExt>();
        button->enableAnim = false;
        s.guidePanels[static_cast<size_t>(i)] = button;
        const Hole& h = holes[i];
        // This is not a real opening but a faint white pane over the dimming. It ignores raycasts,
        // so a tap on it still lands on the panel's button.
        panel.Panel("maskhole", Color{1, 1, 1, 0.18f}).Anchor(ui::Top).Pivot(0.5f, 0.5f).Pos(h.x, h.y).Size(h.w, h.h).RaycastTarget(false);
        panel.Panel("Say", kPaper).Anchor(ui::Top).Pivot(0.5f, 0.5f).Pos(0, -710).Size(1000, 110).RaycastTarget(false);
        Label(panel, "guideContent", "", 34).Anchor(ui::Top).Pivot(0.5f, 0.5f).Pos(0, -710).Size(960, 100);
        const bool tapToGo = panelNo == 201 || panelNo == 202 || panelNo == 210;
        // The hint is added even when its text is empty, so each panel has exactly four children
        // before the finger: maskhole 0, Say 1, guideContent 2 and Tip 3. Skipping it on some
        // panels would shift the child index that the steps rely on.
        Label(panel, "Tip", tapToGo ? "点击任意处继续" : "", 26, kPaper).Anchor(ui::Top).Pivot(0.5f, 0.5f).Pos(0, -790).Size(600, 40);
        if (panelNo == 204 || panelNo == 205 || panelNo == 206 || panelNo == 208) {
            // The finger gets a size but no position here, so the step that shows it has to place
            // it.
            ui::W finger = panel.Node("Finger").Anchor(ui::Top).Pivot(0.5f, 0.5f).Size(64, 64);
            AddGuideFinger(finger);
        }
        panel.Active(false);
    }
}

void BuildOrderBoard(ui::W& root, ActivityMergeOrderUI& s) {
    // Later children draw over earlier ones and are hit first, so the order of the calls in this
    // function is also the screen's stacking order.
    root.Panel("Bg", kPaper).Stretch();
    ui::W top = root.Node("Trans_Top").Anchor(ui::StretchTop).Size(0, 150);
    top.Panel("Bar", kBar).Stretch();
    Label(top, "Txt_Title", "春日茶会", 44, kPaper).Anchor(ui::Center).Size(300, 80);
    s.Btn_Back = TopButton(root, "Btn_Back", "返回", -420, -27, 180, 96).Get<ButtonExt>();
    // If the template can't be instantiated, the board is still built, only without its energy
    // bar. The bar is anchored to the middle of the right edge. With a centred pivot, -210 puts
    // its 380 width between -400 and -20, which leaves a margin of 20.
    if (engine::GameObject* energy = engine::Templates::Instantiate(ActivityStrengthItem::kTemplate, top.transform()))
        if (auto* rt = energy->GetComponent<engine::RectTransform>()) {
            rt->SetAnchors({1, 0.5f}, {1, 0.5f});
            rt->SetAnchoredPosition({-210, 0});
        }
    ui::W coin = root.Panel("Coin", Color::FromBytes(255, 240, 200)).Anchor(ui::Top).Pos(-300, -180).Size(240, 70);
    Label(coin, "Lbl", "茶会币", 26).Anchor(ui::Left).Pos(0, 0).Size(100, 60);
    s.Txt_ActivityCoin = Label(coin, "Txt_ActivityCoin", "0", 30).Anchor(ui::Right).Pos(-10, 0).Size(130, 60).Get<TextExt>();

    // The customer comes in from the left and stands left of the bottle.
    ui::W mask = root.Node("Trans_Mask").Anchor(ui::StretchTop).Pos(0, -260).Size(0, 380);
    mask.Add<engine::RectMask2D>();  // the customer walks in from beyond the screen's edge
    s.Trans_Mask = mask.rect();
    // A small marker for where the customer stops. It belongs to the root and not to the mask, so
    // its local position is not directly usable for a child of Trans_Mask.
    s.Trans_PersonPos = root.Node("Trans_PersonPos").Anchor(ui::Top).Pos(-250, -450).Size(10, 10).rect();
    ui::W bubble = root.Panel("Trans_Bubble", Color::FromBytes(255, 255, 255)).Anchor(ui::Top).Pos(-250, -250).Size(200, 70);
    Label(bubble, "Txt", "谢谢！", 28);
    s.Trans_Bubble = bubble.rect();

    // This panel is both Trans_Region and the bottle, since BuildBottle puts its component on it.
    // The glass, receive and light overlays come after the bottle and so draw over it, with
    // raycasts off so that they don't cover the region from touches.
    ui::W region = root.Panel("Trans_Region", Color::FromBytes(200, 230, 240)).Anchor(ui::Top).Pos(250, -260).Size(360, 380);
    s.Trans_Region = region.rect();
    BuildBottle(region, eBottleType::Use);
    s.Img_Glass = region.Panel("Img_Glass", Color::FromBytes(255, 255, 255, 40)).Stretch().RaycastTarget(false).go();
    s.Img_Receive = region.Panel("Img_Receive", Color::FromBytes(255, 230, 120, 90)).Stretch().RaycastTarget(false).go();
    s.Spine_Light = region.Panel("Spine_Light", Color::FromBytes(255, 255, 160, 60)).Stretch(-10, -10, -10, -10).RaycastTarget(false).go();
    // Both progress texts sit at the same spot above the region, so showing them together would
    // print one over the other.
    s.Txt_BottleProgress = Label(region, "Txt_BottleProgress", "", 28).Anchor(ui::Top).Pos(0, 30).Size(200, 40).Get<TextExt>();
    s.Txt_CanBottleProgress = Label(region, "Txt_CanBottleProgress", "可以交付啦", 28).Anchor(ui::Top).Pos(0, 30).Size(240, 40).Get<TextExt>();
    ui::W reward = root.Panel("Reward", Color::FromBytes(255, 240, 200)).Anchor(ui::Top).Pos(250, -680).Size(200, 60);
    Label(reward, "Lbl", "奖励", 24).Anchor(ui::Left).Size(80, 60);
    s.Txt_RewardCount = Label(reward, "Txt_RewardCount", "", 28).Anchor(ui::Right).Size(110, 60).Get<TextExt>();
    s.Btn_Receive = TopButton(root, "Btn_Receive", "交付", 440, -560, 160, 90).Get<ButtonExt>();

    s.Btn_Explain = TopButton(root, "Btn_Explain", "说明", -440, -770, 170, 80, 30).Get<ButtonExt>();
    s.Btn_MergeExplain = TopButton(root, "Btn_MergeExplain", "图鉴", -260, -770, 170, 80, 30).Get<ButtonExt>();
    s.Btn_Preview = TopButton(root, "Btn_Preview", "配方", -80, -770, 170, 80, 30).Get<ButtonExt>();
    s.Btn_Delete = TopButton(root, "Btn_Delete", "倒掉", 100, -770, 170, 80, 30).Get<ButtonExt>();
    s.Btn_Sort = TopButton(root, "Btn_Sort", "整理", 280, -770, 170, 80, 30).Get<ButtonExt>();

    // The board is square because six columns and six rows are assumed. If kSlotCount grew past
    // 36, the extra rows would run below the content and its background. The background is 28
    // larger and starts 14 higher, which gives an even border of 14.
    const float width = kColumns * kCell + (kColumns - 1) * kGap;
    const float height = width;
    root.Panel("BoardBg", kBoard).Anchor(ui::Top).Pos(0, -856).Size(width + 28, height + 28).RaycastTarget(false);
    ui::W content = root.Node("Trans_Content").Anchor(ui::Top).Pos(0, -870).Size(width, height);
    s.Trans_Content = content.rect();
    for (int i = 0; i < ActivityRecordBase::kSlotCount; ++i) {
        // Slots fill row by row from the top left, and their pivot is the centre. For i = 7 the
        // column and row are both 1, so x = y = 158 and the slot's centre lies at (233, -233).
        const float x = static_cast<float>(i % kColumns) * (kCell + kGap), y = static_cast<float>(i / kColumns) * (kCell + kGap);
        ui::W slot = content.Panel("Slot_" + std::to_string(i), Color::FromBytes(120, 170, 150)).Anchor(ui::TopLeft).Pivot(0.5f, 0.5f)
                         .Pos(x + kCell / 2, -y - kCell / 2).Size(kCell, kCell);
        slot.Add<ActivityOrderSlot>();
    }
    // Added after the loop, so child i of Trans_Content is slot i for every i below kSlotCount,
    // and this node comes last. Inserting anything before the slots would shift those indices.
    content.Node("Trans_Last").Size(1, 1);

    ui::W msg = root.Panel("Trans_Msg", Color::FromBytes(255, 250, 236)).Anchor(ui::Top).Pos(0, -1830).Size(1000, 80);
    s.Trans_Msg = msg.rect();
    s.Txt_MergeName = Label(msg, "Txt_MergeName", "", 30).Anchor(ui::Left).Pos(10, 0).Size(240, 70).Get<TextExt>();
    s.Txt_MergeDesc = Label(msg, "Txt_MergeDesc", "", 22).Anchor(ui::Left).Pos(250, 0).Size(450, 70).Get<TextExt>();
    s.Txt_SellPrice = Label(msg, "Txt_SellPrice", "", 26).Anchor(ui::Right).Pos(-190, 0).Size(80, 70).Get<TextExt>();
    s.Btn_Sell = AddButton(msg, "Btn_Sell", "出售", 28).Anchor(ui::Right).Pos(-10, 0).Size(160, 70).Get<ButtonExt>();
    // Takes the same place and size as Trans_Msg and draws over it, so the two are alternatives:
    // the tip while nothing is selected, the piece's details otherwise.
    s.Txt_NoneTips = Label(root, "Txt_NoneTips", "点击冰箱和彩纸制作材料，合成后拖进瓶子", 28).Anchor(ui::Top).Pos(0, -1830).Size(1000, 80)
                         .Get<TextExt>();
    // Placed after the board, so a piece moved under this node draws over the slots and the
    // message bar instead of sliding beneath them.
    s.Trans_DragParent = root.Node("Trans_DragParent").Stretch().rect();
    // An almost invisible full-screen panel that keeps its raycasts, so while active it swallows
    // touches meant for the board. The tutorial panels are added after it and therefore still
    // receive theirs.
    s.Trans_Enable = root.Panel("Trans_Enable", Color{1, 1, 1, 0.01f}).Stretch().Active(false).rect();
    BuildGuidePanels(root, s);
}

void BuildDel(ui::W& root, ActivityOrderMergeDelUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(800, 500);
    TopText(panel, "Txt_Title", "倒掉瓶中材料", 44, kInk, 0, -40, 600, 80);
    // This is fixed text that describes what emptying the bottle does, including the coins given
    // when the board is full. If that behaviour changes, the wording must follow.
    TopText(panel, "Txt_Desc", "倒掉后材料会放回面板，面板已满时换成茶会币。", 30, kInk, 0, -150, 700, 120);
    s.Btn_Cancel = TopButton(panel, "Btn_Cancel", "取消", -180, -360, 240, 96).Get<ButtonExt>();
    s.Btn_Clear = TopButton(panel, "Btn_Clear", "倒掉", 180, -360, 240, 96).Get<ButtonExt>();
    s.Btn_Close = TopButton(panel, "Btn_Close", "×", 350, -10, 80, 80).Get<ButtonExt>();
}

void BuildSupply(ui::W& root, ActivitySupplyUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(860, 760);
    TopText(panel, "Txt_Title", "补充体力", 46, kInk, 0, -40, 600, 80);
    ui::W ad = panel.Panel("Row_AD", Color::FromBytes(210, 236, 224)).Anchor(ui::Top).Pos(0, -150).Size(780, 200);
    s.Txt_AddStuffByAD = TopText(ad, "Txt_AddStuffByAD", "", 40, kInk, -220, -60, 300, 80).Get<TextExt>();
    // The button's own caption is left empty because Txt_AdTime is laid over it and held in a
    // field, which lets the text change without searching the button's children. The diamond
    // button below works the same way.
    ui::W adButton = TopButton(ad, "Btn_AddStuffByAD", "", 200, -50, 300, 100);
    s.Btn_AddStuffByAD = adButton.Get<ButtonExt>();
    s.Txt_AdTime = Label(adButton, "Txt_AdTime", "", 32).Stretch().Get<TextExt>();
    ui::W dia = panel.Panel("Row_Diamond", Color::FromBytes(210, 236, 224)).Anchor(ui::Top).Pos(0, -380).Size(780, 200);
    s.Txt_AddStuffByDiamond = TopText(dia, "Txt_AddStuffByDiamond", "", 40, kInk, -220, -40, 300, 70).Get<TextExt>();
    s.Txt_DiamondBuyCount = TopText(dia, "Txt_DiamondBuyCount", "", 26, kInk, -220, -120, 300, 50).Get<TextExt>();
    ui::W diaButton = TopButton(dia, "Btn_AddStuffByDiamond", "", 200, -50, 300, 100);
    s.Btn_AddStuffByDiamond = diaButton.Get<ButtonExt>();
    s.Txt_DiamondCost = Label(diaButton, "Txt_DiamondCost", "", 32).Stretch().Get<TextExt>();
    s.Btn_Shop = AddButton(panel, "Btn_Shop", "商城", 32).Anchor(ui::Bottom).Pos(-160, 30).Size(240, 96).Get<ButtonExt>();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 32).Anchor(ui::Bottom).Pos(160, 30).Size(240, 96).Get<ButtonExt>();
}

engine::GameObject* BuildShopRow(engine::Transform* parent) {
    return BuildInactive("ActivityShopItem", parent, [](ui::W& root) {
        // Must equal the cell size of the grid in BuildHome, which is also 300 by 300.
        root.Size(300, 300);
        auto* row = root.Add<ActivityShopItem>();
        root.Panel("Bg", Color::FromBytes(255, 248, 230)).Stretch();
        row->Txt_Name = TopText(root, "Txt_Name", "", 30, kInk, 0, -20, 280, 50).Get<TextExt>();
        row->Txt_SellCount = TopText(root, "Txt_SellCount", "", 30, kInk, 0, -80, 280, 50).Get<TextExt>();
        row->Txt_BuyCount = TopText(root, "Txt_BuyCount", "", 24, kInk, 0, -140, 280, 40).Get<TextExt>();
        ui::W buy = TopButton(root, "Btn_Buy", "", 0, -200, 240, 80);
        row->Btn_Buy = buy.Get<ButtonExt>();
        row->Txt_ConsumeCount = Label(buy, "Txt_ConsumeCount", "", 30).Stretch().Get<TextExt>();
        // Both covers only display a state. With raycasts off, a tap passes through them to
        // Btn_Buy, so refusing a locked or sold-out purchase is up to the button's handler.
        ui::W cond = root.Panel("Img_Condition", Color{0, 0, 0, 0.6f}).Stretch().RaycastTarget(false).Active(false);
        row->Img_Condition = cond.go();
        row->Txt_Condition = Label(cond, "Txt_Condition", "", 24, kPaper).Stretch(10, 10, 10, 10).Get<TextExt>();
        ui::W out = root.Panel("Img_SellOut", Color{0, 0, 0, 0.5f}).Stretch().RaycastTarget(false).Active(false);
        Label(out, "Txt", "已售罄", 36, kPaper).Stretch();
        row->Img_SellOut = out.go();
    });
}

engine::GameObject* BuildTaskRow(engine::Transform* parent, int i) {
    ui::W root = ui::Wrap(BuildInactive("ActivityTaskItem_" + std::to_string(i), parent, [i](ui::W& r) {
        // Rows are 140 high at a pitch of 150, so row 5 starts at -750 and ends at -890. With the
        // list itself 80 down, that is -970 in the task panel, just 30 above Btn_Merge.
        r.Anchor(ui::Top).Pos(0, -static_cast<float>(i) * 150).Size(940, 140);
        auto* row = r.Add<ActivityTaskItem>();
        r.Panel("Bg", Color::FromBytes(255, 248, 230)).Stretch();
        row->Txt_TaskDesc = InkText(r, "Txt_TaskDesc", "", 30, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::Left).Pos(20, 20)
                                .Size(520, 60).Get<TextExt>();
        row->Txt_Progress = Label(r, "Txt_Progress", "", 26).Anchor(ui::Left).Pos(20, -35).Size(200, 50).Get<TextExt>();
        row->Txt_RewardCount = Label(r, "Txt_RewardCount", "", 28).Anchor(ui::Left).Pos(540, 0).Size(140, 60).Get<TextExt>();
        row->Glow = r.Panel("Glow", Color::FromBytes(255, 240, 120, 80)).Stretch().RaycastTarget(false).Active(false).go();
        // Go, receive and finished share one rectangle, and only the first starts active. Whoever
        // changes the row's state has to hide the old one when showing the next.
        row->Btn_Goto = AddButton(r, "Btn_Goto", "前往", 30).Anchor(ui::Right).Pos(-20, 0).Size(200, 90).Get<ButtonExt>();
        row->Btn_Receive = AddButton(r, "Btn_Receive", "领取", 30).Anchor(ui::Right).Pos(-20, 0).Size(200, 90).Active(false).Get<ButtonExt>();
        row->Img_Finished = Label(r, "Img_Finished", "已领取", 30).Anchor(ui::Right).Pos(-20, 0).Size(200, 90).Active(false).go();
    }));
    // Unlike the templates meant for copying, this row is itself part of the screen, so it is
    // switched on once its fields are filled.
    root.Active(true);
    return root.go();
}

void BuildHome(ui::W& root, ActivityMergeMainUI& s) {
    root.Panel("Bg", kPaper).Stretch();
    ui::W top = root.Node("Trans_Top").Anchor(ui::StretchTop).Size(0, 150);
    top.Panel("Bar", kBar).Stretch();
    Label(top, "Txt_Title", "春日茶会", 44, kPaper).Anchor(ui::Center).Size(300, 80);
    s.Btn_Close = TopButton(root, "Btn_Close", "返回", -420, -27, 180, 96).Get<ButtonExt>();
    s.Txt_FinishedTime = TopText(root, "Txt_FinishedTime", "", 32, kInk, 0, -180, 600, 60).Get<TextExt>();
    ui::W coin = root.Panel("Coin", Color::FromBytes(255, 240, 200)).Anchor(ui::Top).Pos(330, -180).Size(280, 70);
    Label(coin, "Lbl", "茶会币", 26).Anchor(ui::Left).Size(110, 60);
    s.Txt_CoinCount = Label(coin, "Txt_CoinCount", "0", 30).Anchor(ui::Right).Pos(-10, 0).Size(150, 60).Get<TextExt>();
    s.Btn_Preview = TopButton(root, "Btn_Preview", "奖励预览", -330, -180, 260, 80, 30).Get<ButtonExt>();
    s.Btn_Task = TopButton(root, "Btn_Task", "任务", -160, -290, 300, 96).Get<ButtonExt>();
    s.Btn_Shop = TopButton(root, "Btn_Shop", "商店", 160, -290, 300, 96).Get<ButtonExt>();
    // The bars mark the open tab. The tab buttons run from -290 to -386, so a bar at -390 sits 4
    // below its button.
    s.ButtonTaskSwitch = root.Panel("ButtonTaskSwitch", Color::FromBytes(255, 200, 60)).Anchor(ui::Top).Pos(-160, -390).Size(300, 8)
                             .RaycastTarget(false).go();
    s.ButtonShopSwitch = root.Panel("ButtonShopSwitch", Color::FromBytes(255, 200, 60)).Anchor(ui::Top).Pos(160, -390).Size(300, 8)
                             .RaycastTarget(false).go();

    // The panel is switched off before its component is added, so all the fields below are filled
    // by the time it is first shown. The shop panel takes the same area and is built the same way;
    // only one of them should be open at a time.
    ui::W tasks = root.Node("ActivityTaskPanel").Anchor(ui::StretchTop).Pos(0, -420).Size(0, 1400).Active(false);
    auto* taskPanel = tasks.Add<ActivityTaskPanel>();
    ui::W list = tasks.Node("Trans_TaskItems").Anchor(ui::Top).Pos(0, -80).Size(940, 800);
    taskPanel->Trans_TaskItems = list.rect();
    for (int i = 0; i < 6; ++i) BuildTaskRow(list.transform(), i);
    taskPanel->Txt_RefreshTime = TopText(tasks, "Txt_RefreshTime", "", 28, kInk, 0, -20, 500, 50).Get<TextExt>();
    taskPanel->Btn_Merge = TopButton(tasks, "Btn_Merge", "去合成", 0, -1000, 400, 120, 40).Get<ButtonExt>();
    taskPanel->Btn_Explain = TopButton(tasks, "Btn_Explain", "玩法", 380, -1000, 180, 100).Get<ButtonExt>();
    s.taskPanel = taskPanel;

    ui::W shop = root.Node("ActivityShopPanel").Anchor(ui::StretchTop).Pos(0, -420).Size(0, 1400).Active(false);
    auto* shopPanel = shop.Add<ActivityShopPanel>();
    shopPanel->Txt_RefreshTime = TopText(shop, "Txt_RefreshTime", "", 28, kInk, 0, -20, 500, 50).Get<TextExt>();
    ui::W box = shop.Panel("Box", Color::FromBytes(255, 236, 210)).Anchor(ui::Top).Pos(0, -80).Size(940, 300);
    shopPanel->Txt_DecorationName = TopText(box, "Txt_DecorationName", "", 36, kInk, -200, -30, 500, 60).Get<TextExt>();
    shopPanel->Txt_DecorationProgress = TopText(box, "Txt_DecorationProgress", "", 28, kInk, -200, -110, 500, 50).Get<TextExt>();
    ui::W buy = TopButton(box, "Btn_Buy", "", 280, -100, 260, 100);
    shopPanel->Btn_Buy = buy.Get<ButtonExt>();
    shopPanel->Txt_Price = Label(buy, "Txt_Price", "", 32).Stretch().Get<TextExt>();
    // Lies exactly over Btn_Buy and starts hidden, so swapping the two changes the box between on
    // sale and sold out without moving anything.
    shopPanel->Btn_SellOut = TopButton(box, "Btn_SellOut", "已售罄", 280, -100, 260, 100).Active(false).Get<ButtonExt>();
    ui::W rows = shop.Node("Trans_ShopItems").Anchor(ui::Top).Pos(0, -420).Size(940, 640);
    // No rows are created here; the grid lays out whatever is put under Trans_ShopItems. Three
    // cells fill the width exactly, 3 * 300 + 2 * 20 = 940, and two rows need 620 of the 640
    // height.
    auto* grid = rows.Add<engine::GridLayoutGroup>();
    grid->cellSize = {300, 300};
    grid->spacing = {20, 20};
    shopPanel->Trans_ShopItems = rows.rect();
    s.shopPanel = shopPanel;

    // Added last so that it covers the tabs and both panels. It keeps its raycasts, so nothing
    // behind it can be tapped while it is open.
    ui::W reward = root.Panel("Trans_RewardPanel", Color{0, 0, 0, 0.7f}).Stretch().Active(false);
    s.Trans_RewardPanel = reward.go();
    TopText(reward, "Txt", "完成订单获得茶会币，在商店兑换限定装饰礼盒", 34, kPaper, 0, -700, 900, 200);
    s.Txt_OverviewTip = TopText(reward, "Txt_OverviewTip", "", 30, kPaper, 0, -900, 900, 240).Get<TextExt>();
    s.Btn_CloseRewarPanel = TopButton(reward, "Btn_CloseRewarPanel", "关闭", 0, -1200, 260, 96).Get<ButtonExt>();
}

void BuildExplain(ui::W& root, ActivityExplainUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(900, 900);
    TopText(panel, "Txt_Title", "茶会玩法", 48, kInk, 0, -40, 600, 80);
    const char* texts[] = {"点击冰箱制作饮料，点击彩纸制作贴纸，每次消耗1点体力。", "两个相同的材料拖到一起可以合成更高级的材料。",
                           "按顾客的配方把材料拖进瓶子，装满正确的材料即可交付。", "交付订单获得茶会币，在活动商店兑换奖励。"};
    // The count must match the texts array. Pages are stored in reading order and only the first
    // is active, which fits Btn_Prev starting hidden below. Building twice on the same screen
    // object would append the pages again.
    for (int i = 0; i < 4; ++i) {
        ui::W page = panel.Node("Trans_Page" + std::to_string(i + 1)).Anchor(ui::Top).Pos(0, -160).Size(800, 500).Active(i == 0);
        TopText(page, "Txt", texts[i], 34, kInk, 0, 0, 780, 400);
        s.pages.emplace_back(page.go());
    }
    s.Btn_Prev = AddButton(panel, "Btn_Prev", "上一页", 32).Anchor(ui::Bottom).Pos(-280, 40).Size(220, 96).Active(false).Get<ButtonExt>();
    s.Btn_Next = AddButton(panel, "Btn_Next", "下一页", 32).Anchor(ui::Bottom).Pos(280, 40).Size(220, 96).Get<ButtonExt>();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 32).Anchor(ui::Bottom).Pos(0, 40).Size(220, 96).Get<ButtonExt>();
}

void BuildMergeExplain(ui::W& root, ActivityMergeExplainUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(860, 700);
    s.Txt_Title = TopText(panel, "Txt_Title", "", 46, kInk, 0, -40, 600, 80).Get<TextExt>();
    ui::W drink = panel.Node("Trans_Drink").Anchor(ui::Top).Pos(0, -160).Size(800, 400);
    // The merge chains are typed in by hand and nothing is read from the configuration, so a
    // renamed or added piece must be changed here too. The drink and sticker chains occupy the
    // same area and are meant to be shown one at a time.
    TopText(drink, "Txt", "柠檬片 → 柠檬水 → 蜂蜜柠檬 → 柠檬气泡水\n冰块 → 冰格 → 小冰箱 → 冰鲜柜", 32, kInk, 0, 0, 780, 300);
    s.Trans_Drink = drink.go();
    ui::W paster = panel.Node("Trans_Paster").Anchor(ui::Top).Pos(0, -160).Size(800, 400);
    TopText(paster, "Txt", "小贴纸 → 花朵贴纸 → 樱花贴纸 → 限定贴纸", 32, kInk, 0, 0, 780, 300);
    s.Trans_Paster = paster.go();
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 32).Anchor(ui::Bottom).Pos(0, 30).Size(240, 96).Get<ButtonExt>();
}

void BuildPreview(ui::W& root, ActivityBottlePreviewUI& s) {
    ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 700);
    TopText(panel, "Txt_Title", "本单配方", 44, kInk, 0, -40, 500, 80);
    // Same 360 by 380 size as the region on the order board, so the shared bottle layout fits
    // unchanged. The screen object keeps no reference to the bottle; the Show type is what sets it
    // apart from the one in play.
    ui::W bottle = panel.Panel("Bottle", Color::FromBytes(200, 230, 240)).Anchor(ui::Center).Size(360, 380);
    BuildBottle(bottle, eBottleType::Show);
    s.Btn_Close = AddButton(panel, "Btn_Close", "关闭", 32).Anchor(ui::Bottom).Pos(0, 30).Size(240, 96).Get<ButtonExt>();
}

// The lambda runs while the program's static variables are being set up, so the template and
// screen registries must be usable that early. Nothing reads the flag, hence maybe_unused, and a
// linker may drop this object from a static library if nothing else refers to it.
[[maybe_unused]] const bool kInstalled = [] {
    engine::Templates::Register(ActivityOrderMergeItem::kTemplate, BuildPiece);
    engine::Templates::Register(ActivityStrengthItem::kTemplate, BuildStrength);
    // This name and the shop row's are plain strings, not constants of a class, so a typing slip
    // in either place would show up only at run time, as a template that isn't found.
    engine::Templates::Register("ActivityCustomer", BuildCustomer);
    engine::Templates::Register("ActivityShopItem", BuildShopRow);
    // The two full screens, which paint their own background, pass false for both look flags. The
    // five dialogs, each a centred panel, pass true for both. A new screen should follow the group
    // it belongs to.
    RegisterScreen<ActivityMergeMainUI>(eUIType::ActivityMergeMainUI, BuildHome, ScreenLook{false, false});
    RegisterScreen<ActivityMergeOrderUI>(eUIType::ActivityMergeOrderUI, BuildOrderBoard, ScreenLook{false, false});
    RegisterScreen<ActivityOrderMergeDelUI>(eUIType::ActivityOrderMergeDelUI, BuildDel, ScreenLook{true, true});
    RegisterScreen<ActivitySupplyUI>(eUIType::ActivitySupplyUI, BuildSupply, ScreenLook{true, true});
    RegisterScreen<ActivityExplainUI>(eUIType::ActivityExplainUI, BuildExplain, ScreenLook{true, true});
    RegisterScreen<ActivityMergeExplainUI>(eUIType::ActivityMergeExplainUI, BuildMergeExplain, ScreenLook{true, true});
    RegisterScreen<ActivityBottlePreviewUI>(eUIType::ActivityBottlePreviewUI, BuildPreview, ScreenLook{true, true});
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
