#include "game/merge/ui/board_widgets.h"

#include "engine/ui/selectable.h"
#include "game/ui/screen_kit.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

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
    item.Trans_Select = root.Panel("Trans_Select", Color::FromBytes(255, 214, 60)).Stretch(-8, -8, -8, -8)
                            .RaycastTarget(false).Active(false).go();
    item.Img_Bg = root.Panel("Img_Bg", look.slot).Stretch(6, 6, 6, 6).Get<engine::Image>();
    item.Img_Icon = root.Image("Img_Icon", "").Anchor(ui::Top).Pos(0, -14).Size(look.icon, look.icon).Alpha(0.35f)
                        .RaycastTarget(false).Get<engine::Image>();
    item.Txt_Name = BoardLabel(root, "Txt_Name", "", look.nameSize, look.ink).Anchor(ui::Bottom).Pos(0, 10)
                        .Size(look.nameWidth, 56).Get<TextExt>();
    item.Txt_Level = BoardLabel(root, "Txt_Level", "", 22, look.ink).Anchor(ui::TopLeft).Pos(10, -8).Size(40, 30).Get<TextExt>();
    ui::W shiny = root.Node("Spine_Shiny").Anchor(ui::TopRight).Pos(-4, -4).Size(36, 36);
    if (look.glowTile) shiny.Panel("Glow", Color::FromBytes(255, 250, 170)).Stretch().RaycastTarget(false);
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
    bar.Find("Handle Slide Area").Active(false);
    item.Img_Bar = bar.Get<engine::Slider>();
    item.Img_Bar->SetInteractable(false);
    bar.Find("Fill Area/Fill").Color(look.fill);
    item.Img_BarHead = bar.Panel("Img_BarHead", Color::FromBytes(255, 255, 200)).Anchor(ui::Right).Size(8, 40)
                           .RaycastTarget(false).rect();
    item.Txt_Num = BoardLabel(button, "Txt_Num", "", 28, look.ink).Anchor(ui::Left).Pos(96, 12).Size(250, 40).Get<TextExt>();
    item.Txt_Time = BoardLabel(button, "Txt_Time", "", 24, look.ink).Anchor(ui::Left).Pos(96, -30).Size(250, 34).Get<TextExt>();
    BoardLabel(button, "Txt_Add", "+", 48, look.ink).Anchor(ui::Right).Pos(-8, 0).Size(60, 80);
}

}  // namespace Tolmek_HotFix
