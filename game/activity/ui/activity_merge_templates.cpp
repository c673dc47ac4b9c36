// The templates of the older merge activity's board and its pieces: coloured panels with names
// until there is art.
#include <string>

#include "engine/ui/builder.h"
#include "game/activity/ui/activity_merge_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

// Shared colours of the board and its pieces; kInk is the default text colour of Label.
const Color kPaper = Color::FromBytes(252, 240, 244);
const Color kBoard = Color::FromBytes(214, 170, 186);
const Color kInk = Color::FromBytes(80, 50, 60);
const Color kBar = Color::FromBytes(150, 70, 100, 240);

// The grid below is computed from these three values; BuildPiece uses kCell too, so a piece is as
// large as its slot.
constexpr int kColumns = 6;
constexpr float kCell = 150, kGap = 8;

// Labels take no raycasts, so a tap or a drop on the text reaches the panel beneath.
// ActivityMergeItem::OnEndDrag depends on this, because it judges a drop by the object that was
// hit.
ui::W Label(ui::W& parent, const char* name, const std::string& text, int size, Color ink = kInk) {
    ui::W w = AddText(parent, name, text, size);
    w.Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
    w.Get<TextExt>()->color = ink;
    return w;
}

// Builds the inactive template that ActivityMergeUI::NewItem instantiates for each shown record,
// and wires the widget's fields to the children made here.
engine::GameObject* BuildPiece(engine::Transform* parent) {
    return BuildInactive(ActivityMergeItem::kTemplate, parent, [](ui::W& root) {
        root.Anchor(ui::Center).Size(kCell, kCell);
        auto* item = root.Add<ActivityMergeItem>();
        // The widget switches blocksRaycasts on this group while it is dragged or flying, which
        // takes the whole piece out of hit tests at once.
        item->canvasGroup = root.Add<engine::CanvasGroup>();
        item->Trans_Select = root.Panel("Trans_Select", Color::FromBytes(255, 214, 60)).Stretch(-8, -8, -8, -8).RaycastTarget(false)
                                 .Active(false).go();
        // This is the one panel of the piece that keeps its raycasts, so it is what a pointer
        // hits. It must remain a direct child of the root: the drop code looks for the
        // ActivityMergeItem on the parent of the hit object.
        item->Img_Bg = root.Panel("Img_Bg", kPaper).Stretch(6, 6, 6, 6).Get<engine::Image>();
        item->Txt_Name = Label(root, "Txt_Name", "", 24).Anchor(ui::Center).Size(140, 80).Get<TextExt>();
        item->Txt_Level = Label(root, "Txt_Level", "", 22).Anchor(ui::TopLeft).Pos(10, -8).Size(40, 30).Get<TextExt>();
        item->Spine_Shiny = root.Panel("Spine_Shiny", Color::FromBytes(255, 255, 255, 110)).Anchor(ui::TopRight).Pos(-6, -6)
                                .Size(30, 30).RaycastTarget(false).Active(false).go();
        item->Spine_Lights = root.Panel("Spine_Lights", Color::FromBytes(255, 240, 150, 90)).Stretch(2, 2, 2, 2).RaycastTarget(false)
                                 .Active(false).go();
        auto* button = root.Add<ButtonExt>();
        button->enableAnim = false;
        item->Btn_Select = button;
    });
}

void BuildBoard(ui::W& root, ActivityMergeUI& s) {
    root.Panel("Bg", kPaper).Stretch();
    ui::W top = root.Node("Trans_Top").Anchor(ui::StretchTop).Size(0, 150);
    top.Panel("Bar", kBar).Stretch();
    Label(top, "Txt_Title", "春日合成", 44, kPaper).Anchor(ui::Center).Size(300, 80);
    s.Btn_Back = TopButton(root, "Btn_Back", "返回", -420, -27, 180, 96).Get<ButtonExt>();
    s.Btn_Shop = TopButton(root, "Btn_Shop", "商店", 420, -27, 180, 96).Get<ButtonExt>();

    ui::W coin = root.Panel("Coin", Color::FromBytes(255, 240, 200)).Anchor(ui::Top).Pos(-300, -180).Size(260, 70);
    Label(coin, "Lbl", "花瓣", 26).Anchor(ui::Left).Pos(0, 0).Size(100, 60);
    // Besides showing the amount, this label is the target that flying coins head for in
    // OnFlyCoin.
    s.Txt_ActivityCoin = Label(coin, "Txt_ActivityCoin", "0", 30).Anchor(ui::Right).Pos(-10, 0).Size(140, 60).Get<TextExt>();
    ui::W stuff = root.Panel("Stuff", Color::FromBytes(255, 240, 200)).Anchor(ui::Top).Pos(60, -180).Size(300, 70);
    Label(stuff, "Lbl", "材料包", 26).Anchor(ui::Left).Pos(0, 0).Size(110, 60);
    s.Txt_MergeStuff = Label(stuff, "Txt_MergeStuff", "0", 30).Anchor(ui::Right).Pos(-10, 0).Size(160, 60).Get<TextExt>();
    s.Btn_Add = TopButton(root, "Btn_Add", "+", 260, -145, 80, 70).Get<ButtonExt>();

    // The role beside the product button; its squeeze is the mix animation.
    ui::W stage = root.Node("Trans_Stage").Anchor(ui::Top).Pos(0, -260).Size(1000, 380);
    ui::W role = stage.Panel("Spine_Anim", Color::FromBytes(250, 220, 200)).Anchor(ui::Center).Pos(-250, 0).Size(220, 300)
                     .RaycastTarget(false);
    Label(role, "Txt", "糕点师", 28).Stretch();
    // OnProductClicked punches the scale of this object on each accepted tap.
    s.Spine_Anim = role.go();
    s.Btn_Product = AddButton(stage, "Btn_Product", "打蛋器", 34).Anchor(ui::Center).Pos(30, -60).Size(260, 120).Get<ButtonExt>();
    // The drag code finds this region by its object name, walking up from the hit object, so
    // renaming the panel would stop exchanges from being recognised.
    ui::W change = stage.Panel("Trans_ChangeRegion", Color::FromBytes(255, 230, 160)).Anchor(ui::Center).Pos(330, 0).Size(280, 300);
    s.Trans_ChangeRegion = change.rect();
    Label(change, "Txt", "6级物品\n拖到这里兑换", 26).Stretch().RaycastTarget(false);
    // A small marker in the middle of the region; its position is where the coins start to fly
    // after an exchange.
    s.Trans_Change = change.Node("Trans_Change").Anchor(ui::Center).Size(10, 10).rect();
    s.Spine_Light = change.Panel("Spine_Light", Color::FromBytes(255, 255, 160, 120)).Stretch(-10, -10, -10, -10).RaycastTarget(false)
                        .Active(false).go();

    s.Btn_Explain = TopButton(root, "Btn_Explain", "说明", -260, -680, 200, 80, 30).Get<ButtonExt>();
    s.Btn_Sort = TopButton(root, "Btn_Sort", "整理", 260, -680, 200, 80, 30).Get<ButtonExt>();

    // Six cells and five gaps make 6 * 150 + 5 * 8 = 940, and the equal height leaves room for six
    // rows.
    const float width = kColumns * kCell + (kColumns - 1) * kGap;
    const float height = width;
    // The backing is 28 larger than the grid and starts 14 higher, which gives a margin of 14 on
    // every side.
    root.Panel("BoardBg", kBoard).Anchor(ui::Top).Pos(0, -786).Size(width + 28, height + 28).RaycastTarget(false);
    ui::W content = root.Node("Trans_Content").Anchor(ui::Top).Pos(0, -800).Size(width, height);
    s.Trans_Content = content.rect();
    for (int i = 0; i < ActivityRecordBase::kSlotCount; ++i) {
        // Slots fill row by row. Slot 7 is column 1 of row 1: x and y are both 158, and with the
        // pivot in the middle its centre lands at (233, -233).
        const float x = static_cast<float>(i % kColumns) * (kCell + kGap), y = static_cast<float>(i / kColumns) * (kCell + kGap);
        ui::W slot = content.Panel("Slot_" + std::to_string(i), Color::FromBytes(232, 196, 208)).Anchor(ui::TopLeft).Pivot(0.5f, 0.5f)
                         .Pos(x + kCell / 2, -y - kCell / 2).Size(kCell, kCell);
        // The slot's number is not set here; BindSlots assigns it from the child's position, so
        // the slots must be created in index order.
        slot.Add<ActivityMergeSlot>();
    }
    // A closing child that is no slot. BindSlots and SlotObject stop at childCount() - 1, so
    // without it, or with another child added behind it, they would count the slots wrongly.
    content.Node("Trans_Last").Size(1, 1);

    // This bar and Txt_NoneTips occupy the same place; SetMergeItemDesc and HideMergeItemDesc show
    // one and hide the other.
    ui::W msg = root.Panel("Trans_Msg", Color::FromBytes(255, 250, 236)).Anchor(ui::Top).Pos(0, -1760).Size(1000, 80);
    s.Trans_Msg = msg.rect();
    s.Txt_MergeName = Label(msg, "Txt_MergeName", "", 30).Anchor(ui::Left).Pos(10, 0).Size(240, 70).Get<TextExt>();
    s.Txt_MergeDesc = Label(msg, "Txt_MergeDesc", "", 22).Anchor(ui::Left).Pos(250, 0).Size(450, 70).Get<TextExt>();
    s.Txt_SellPrice = Label(msg, "Txt_SellPrice", "", 26).Anchor(ui::Right).Pos(-190, 0).Size(80, 70).Get<TextExt>();
    s.Btn_Sell = AddButton(msg, "Btn_Sell", "出售", 28).Anchor(ui::Right).Pos(-10, 0).Size(160, 70).Get<ButtonExt>();
    s.Txt_NoneTips = Label(root, "Txt_NoneTips", "点击打蛋器制作材料，相同的两个可以合成", 28).Anchor(ui::Top).Pos(0, -1760)
                         .Size(1000, 80).Get<TextExt>();
    // New pieces are moved under this node for their flight, so they no longer depend on the
    // object they came from.
    s.Trans_DragParent = root.Node("Trans_DragParent").Stretch().rect();

    // The introduction: a dark layer with a hole over the product button and the typed hint.
    ui::W guide = root.Node("Trans_Guide").Stretch().Active(false);
    // The children's order matters: two masks, two holes, then the tip. StartGuide inserts the
    // product button at sibling index 4, which puts it after the holes and before the tip.
    s.Trans_Guide = guide.rect();
    guide.Panel("Mask_Top", Color{0, 0, 0, 0.55f}).Anchor(ui::StretchTop).Size(0, 320);
    guide.Panel("Mask_Bottom", Color{0, 0, 0, 0.55f}).Stretch(0, 0, 0, 520);
    s.Rect_MaskHole = guide.Node("Rect_MaskHole").Anchor(ui::Top).Pos(30, -500).Size(280, 140).rect();
    s.Rect_RealHole = guide.Node("Rect_RealHole").Anchor(ui::Top).Pos(0, -500).Size(1080, 120).rect();
    ui::W tip = guide.Panel("Tip", Color::FromBytes(255, 250, 236)).Anchor(ui::Top).Pos(0, -700).Size(800, 120);
    s.Txt_GuideContent = Label(tip, "Txt_GuideContent", "", 32).Stretch().Get<TextExt>();
}

// The initialiser runs during static initialisation and registers the piece template and the
// screen, so nothing has to call into this file. The value itself carries no meaning.
[[maybe_unused]] const bool kInstalled = [] {
    engine::Templates::Register(ActivityMergeItem::kTemplate, BuildPiece);
    RegisterScreen<ActivityMergeUI>(eUIType::ActivityMergeUI, BuildBoard, ScreenLook{false, false});
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
