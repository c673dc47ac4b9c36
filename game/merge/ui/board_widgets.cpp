/*
 * Assembles the common parts of the merge board screens in code, with sizes and colours taken from
 * a look struct. Each builder hangs child nodes under the node it is given; those that make parts
 * a screen or widget updates later store the component references in the caller's fields. Texts
 * mostly start empty and state-dependent parts start hidden, for the owning widget to fill and
 * switch. Positions under a top anchor count downwards as negative y.
 */
#include "game/merge/ui/board_widgets.h"

#include "engine/ui/selectable.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

// Labels lie on buttons and tiles; with their raycast target on they would take the pointer from
// the part beneath.
ui::W BoardLabel(ui::W& parent, const char* name, const std::string& text, int size, Color ink) {
    ui::W w = AddText(parent, name, text, size);
    w.Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false);
    w.Get<TextExt>()->color = ink;
    return w;
}

engine::SkeletonGraphic* BoardFigure(ui::W& at, std::shared_ptr<const engine::SkeletonData> data, const char* start, bool loop) {
    auto* figure = at.Add<engine::SkeletonGraphic>();
    figure->skeletonDataAsset = std::move(data);
    figure->startingAnimation = start;
    figure->startingLoop = loop;
    return figure;
}

void BuildPieceParts(ui::W& root, MergePieceWidget& item, const PieceLook& look) {
    item.canvasGroup = root.Add<engine::CanvasGroup>();
    // The highlight reaches 8 units past the tile while Img_Bg is inset by 6, leaving a 14-unit
    // band between their edges on each side.
    item.Trans_Select = root.Panel("Trans_Select", Color::FromBytes(255, 214, 60)).Stretch(-8, -8, -8, -8)
                            .RaycastTarget(false).Active(false).go();
    // Img_Bg keeps its raycast setting, whereas the highlight, icon and labels turn theirs off, so
    // the tile itself is what the pointer meets.
    item.Img_Bg = root.Panel("Img_Bg", look.slot).Stretch(6, 6, 6, 6).Get<engine::Image>();
    item.Img_Icon = root.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -14).Size(look.icon, look.icon).Alpha(0.35f)
                        .RaycastTarget(false).Get<engine::Image>();
    item.Txt_Name = BoardLabel(root, "Txt_Name", "", look.nameSize, look.ink).Anchor(ui::Bottom).Pos(0, 10)
                        .Size(look.nameWidth, 56).Get<TextExt>();
    item.Txt_Level = BoardLabel(root, "Txt_Level", "", 22, look.ink).Anchor(ui::TopLeft).Pos(10, -8).Size(40, 30).Get<TextExt>();
    ui::W shiny = root.Node("Spine_Shiny").Anchor(ui::TopRight).Pos(-4, -4).Size(36, 36);
    if (look.glowTile) shiny.Panel("Glow", Color::FromBytes(255, 250, 170)).Stretch().RaycastTarget(false);
    // The glow loops "idle", so the skeleton passed as look.shiny needs a clip of that name. The
    // flash below has no starting clip and does not loop: showing its node is not enough, a clip
    // has to be started on it.
    item.Spine_Shiny = BoardFigure(shiny, look.shiny, "idle", true);
    shiny.Active(false);
    ui::W flash = root.Node("Spine_Merge").Stretch();
    item.Spine_Merge = BoardFigure(flash, look.flash, "", false);
    flash.Active(false);
    auto* button = root.Add<ButtonExt>();
    button->enableAnim = false;
    item.Btn_Select = button;
}

void BuildEnergyParts(ui::W& root, StrengthItem& item, const EnergyLook& look) {
    ui::W button = AddButton(root, "Btn_Click", "", 28).Stretch();
    button.Color(look.button);
    button.Get<ButtonExt>()->enableAnim = false;
    item.Btn_Click = button.Get<ButtonExt>();
    BoardLabel(button, "Txt_Icon", look.label, look.labelSize, look.ink).Anchor(ui::Left).Pos(10, 0).Size(80, look.labelHeight);
    ui::W bar = button.Slider("Img_Bar", 0).Anchor(ui::Left).Pos(96, 12).Size(250, 40);
    // The bar only displays a value: its handle is hidden and interaction is switched off further
    // down, so it cannot be dragged. "Handle Slide Area" and "Fill Area/Fill" are the child paths
    // that Slider creates and must match them exactly.
    bar.Find("Handle Slide Area").Active(false);
    item.Img_Bar = bar.Get<engine::Slider>();
    item.Img_Bar->SetInteractable(false);
    bar.Find("Fill Area/Fill").Color(look.fill);
    item.Img_BarHead = bar.Panel("Img_BarHead", Color::FromBytes(255, 255, 200)).Anchor(ui::Right).Size(8, 40)
                           .RaycastTarget(false).rect();
    // Same position and size as Img_Bar, which centres the count over the bar; move or resize the
    // two together.
    item.Txt_Num = BoardLabel(button, "Txt_Num", "", 28, look.ink).Anchor(ui::Left).Pos(96, 12).Size(250, 40).Get<TextExt>();
    item.Txt_Time = BoardLabel(button, "Txt_Time", "", 24, look.ink).Anchor(ui::Left).Pos(96, -30).Size(250, 34).Get<TextExt>();
    BoardLabel(button, "Txt_Add", "+", 48, look.ink).Anchor(ui::Right).Pos(-8, 0).Size(60, 80);
}

void BuildBoardTop(ui::W& root, const BoardTopLook& look, engine::Ref<ButtonExt>& back) {
    root.Panel("Bg", look.paper).Stretch();
    ui::W top = root.Node("Trans_Top").Anchor(ui::StretchTop).Size(0, 150);
    top.Panel("Bar", look.bar).Stretch();
    BoardLabel(top, "Txt_Title", look.title, 46, look.paper).Anchor(ui::Center).Size(300, 80);
    back = TopButton(root, "Btn_Back", "返回", -420, -27, 180, 96).Get<ButtonExt>();
    // When the template cannot be instantiated, the bar is built without an energy widget and the
    // rest of the screen still works.
    if (engine::GameObject* energy = engine::Templates::Instantiate(look.energy, top.transform())) {
        if (auto* rt = energy->GetComponent<engine::RectTransform>()) {
            rt->SetAnchors({1, 0.5f}, {1, 0.5f});
            rt->SetAnchoredPosition({-230, 0});
        }
    }
}

ui::W BuildSlotGrid(ui::W& root, const SlotGridLook& look, const std::function<void(ui::W&)>& addSlot) {
    // There is one gap fewer than there are columns: 6 columns of 150 with gaps of 8 give 6 * 150
    // + 5 * 8 = 940. look.columns must not be 0, as it divides below.
    const float width = static_cast<float>(look.columns) * look.cell + static_cast<float>(look.columns - 1) * look.gap;
    // Rounds up, so a partly filled last row counts: with 6 columns, 36 slots need 41 / 6 = 6 rows
    // and 37 need 42 / 6 = 7.
    const int rows = (look.count + look.columns - 1) / look.columns;
    const float height = static_cast<float>(rows) * look.cell + static_cast<float>(rows - 1) * look.gap;
    // The 28 extra units are a margin of 14 on each side, which is why the content starts 14 lower
    // than the frame.
    root.Panel("BoardBg", look.frame).Anchor(ui::Top).Pos(0, -look.top).Size(width + 28, height + 28).RaycastTarget(false);
    ui::W content = root.Node("Trans_Content").Anchor(ui::Top).Pos(0, -look.top - 14).Size(width, height);
    for (int i = 0; i < look.count; ++i) {
        // With cells of 150 and gaps of 8, slot 7 of a 6-column grid is in column 1, row 1: its
        // corner is at 158, 158 and its centre at 233, -233.
        const float x = static_cast<float>(i % look.columns) * (look.cell + look.gap);
        const float y = static_cast<float>(i / look.columns) * (look.cell + look.gap);
        // Pivoted at the centre: a slot's position is where its piece sits.
        ui::W slot = content.Panel("Slot_" + std::to_string(i), look.slot).Anchor(ui::TopLeft).Pivot(0.5f, 0.5f)
                         .Pos(x + look.cell / 2, -y - look.cell / 2).Size(look.cell, look.cell);
        addSlot(slot);
    }
    return content;
}

void BuildPieceInfo(ui::W& root, const PieceInfoLook& look, const PieceInfoParts& parts) {
    ui::W msg = root.Panel("Trans_Msg", look.paper).Anchor(ui::Top).Pos(0, -look.y).Size(1000, look.height);
    // parts is const, but its members are references, so these assignments fill the screen's own
    // fields.
    parts.panel = msg.rect();
    parts.name = TopText(msg, "Txt_MergeName", "", 40, look.ink, -150, -20, 600, 60).Get<TextExt>();
    parts.desc = TopText(msg, "Txt_MergeDesc", "", 28, look.ink, -150, -90, 640, 120).Get<TextExt>();
    // The column runs downwards from priceTop: with 30 and a sell height of 90, the label takes 30
    // to 80, the price 80 to 130 and the button 160 to 250, so the panel must be taller than 250.
    TopText(msg, "Lbl_Price", "售价", 28, look.ink, 330, -look.priceTop, 200, 50);
    parts.price = TopText(msg, "Txt_SellPrice", "", 34, look.ink, 330, -look.priceTop - 50, 200, 50).Get<TextExt>();
    parts.sell = TopButton(msg, "Btn_Sell", "出售", 330, -look.priceTop - 130, 200, look.sellHeight).Get<ButtonExt>();
}

ui::W BuildEnergyOffer(ui::W& panel, Color row, Color ink, const OfferParts& parts) {
    ui::W w = panel.Panel(parts.name, row).Anchor(ui::Top).Pos(0, parts.y).Size(820, 220);
    TopText(w, "Lbl", parts.what, 34, ink, -230, -30, 320, 60);
    parts.amount = TopText(w, "Txt_Amount", "", 40, ink, -230, -110, 320, 70).Get<TextExt>();
    ui::W b = TopButton(w, parts.buttonName, "", 200, -60, 300, 110);
    parts.button = b.Get<ButtonExt>();
    // The button's own caption is left empty; this label covers the whole button and carries the
    // cost, which the screen can then update.
    parts.cost = BoardLabel(b, parts.costName, "", 34, ink).Stretch().Get<TextExt>();
    return w;
}

}  // namespace Tolmek_HotFix
