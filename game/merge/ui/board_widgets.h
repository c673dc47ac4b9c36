#pragma once
// The parts both merge boards build their piece and energy templates from, in each board's look.
// There is no art: a piece is a coloured tile with its name and level, the energy a bar with its count.
#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/ui/builder.h"
#include "game/merge/ui/merge_piece_widget.h"
#include "game/merge/ui/strength_item.h"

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

}  // namespace Tolmek_HotFix
