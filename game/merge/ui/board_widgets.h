#pragma once
// The parts both merge boards build their piece and energy templates from, in each board's look.
// There is no art: a piece is a coloured tile with its name and level, the energy a bar with its count.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "game/merge/ui/merge_piece_widget.h"
#include "game/merge/ui/strength_item.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"

namespace Tolmek_HotFix {

// A centred label in `ink` that lets the pointer through.
engine::ui::W BoardLabel(engine::ui::W& parent, const char* name, const std::string& text, int size, engine::Color ink);

// A skeleton figure on `at` starting with `start` (none when empty).
engine::SkeletonGraphic* BoardFigure(engine::ui::W& at, std::shared_ptr<const engine::SkeletonData> data, const char* start,
                                     bool loop);

struct PieceLook {
    float cell;                  // the tile's side; kept while it flies or is dragged
    float icon;                  // the icon's side
    int nameSize;                // the name's font size
    float nameWidth;
    engine::Color slot, ink;
    std::shared_ptr<const engine::SkeletonData> shiny, flash;  // the producer glow, the merge flash
    bool glowTile = false;       // the glow also shows a light tile behind its figure
};
// The parts of a piece on `root` (the template's root, sized and holding `item`).
void BuildPieceParts(engine::ui::W& root, MergePieceWidget& item, const PieceLook& look);

struct EnergyLook {
    const char* label;
    int labelSize;
    float labelHeight;
    engine::Color button, fill, ink;
};
// The parts of an energy widget on `root` (the template's root holding `item`).
void BuildEnergyParts(engine::ui::W& root, StrengthItem& item, const EnergyLook& look);

struct BoardTopLook {
    const char* title;
    engine::Color paper, bar;
    const char* energy;  // the energy widget's template
};
// A board screen's background and its top bar: the title, the back button and the energy widget at
// the right.
void BuildBoardTop(engine::ui::W& root, const BoardTopLook& look, engine::Ref<ButtonExt>& back);

struct SlotGridLook {
    int count, columns;
    float cell, gap;
    float top;  // the frame's top edge below the screen's top
    engine::Color frame, slot;
};
// The board's slots in rows under a frame; `addSlot` gives each its slot component. Returns
// Trans_Content, whose children are the slots in index order.
engine::ui::W BuildSlotGrid(engine::ui::W& root, const SlotGridLook& look, const std::function<void(engine::ui::W&)>& addSlot);

struct PieceInfoLook {
    float y, height;  // the panel's top below the screen's top, its height
    float priceTop;   // the price label's top in the panel
    float sellHeight;
    engine::Color paper, ink;
};
struct PieceInfoParts {
    engine::Ref<engine::RectTransform>& panel;
    engine::Ref<TextExt>&name, &desc, &price;
    engine::Ref<ButtonExt>& sell;
};
// The selected piece's panel: its name, description, price and the sell button.
void BuildPieceInfo(engine::ui::W& root, const PieceInfoLook& look, const PieceInfoParts& parts);

struct OfferParts {
    const char* name;  // the row's
    float y;
    const char* what;
    engine::Ref<TextExt>& amount;
    const char* buttonName;
    engine::Ref<ButtonExt>& button;
    const char* costName;  // the button's label
    engine::Ref<TextExt>& cost;
};
// One offer of an energy screen: what it is, the amount it gives and the button with its cost.
engine::ui::W BuildEnergyOffer(engine::ui::W& panel, engine::Color row, engine::Color ink, const OfferParts& parts);

}  // namespace Tolmek_HotFix
