#pragma once
// What the elf world's screens offer the floor-2 tutorial: a screen found shown or opened and set up
// as the tutorial needs it, the widgets it points at, and the presses it makes itself. The guide
// reaches the screens only through these.
//
//   ElfGuideScreens::Show(eUIType::ElfFruitUI, 1, [](UIBase* ui, bool opened) {
//       auto* row = ElfGuideScreens::Target(ui, ElfGuideTarget::SpiritRow);
//       ...
//       ElfGuideScreens::Press(ui, ElfGuideTarget::SpiritRow);   // plants
//   });
#include <functional>
#include <string>

namespace engine {
class RectTransform;
}

namespace Tolmek_HotFix {

class UIBase;

enum class ElfGuideTarget {
    FruitRow,          // ElfFruitUI: ButtonSelf of the first fruit row; pressed: that row selected
    SpiritRow,         // ElfFruitUI: ButtonSelf of the first plant button; pressed: it plants
    FruitRipeNow,      // ElfFruitUI: the growth panel's RipeNowButton; pressed: ripe now
    HarvestRole,       // ElfFriutHarvestUI: roleRoot
    HarvestSkills,     // ElfFriutHarvestUI: SkillContent
    StoneGuideContent, // ElfStoneSpeedUpUI: GuideContent
    StoneRipeNow,      // ElfStoneSpeedUpUI: RipeNowButton; pressed: the stone finishes now
    OrderRow,          // ElfOrderListUI: the first order tile
    OrderRowWork,      // ElfOrderListUI: that tile's Btn_Work; pressed: its puzzle opens
    OrderRowReplace,   // ElfOrderListUI: that tile's Btn_Replace
    PuzzleProgress,    // ElfOrderPuzzleUI: Trans_Progress
    PuzzleReward,      // ElfOrderPuzzleUI: Img_RewardIcon
    PuzzleGrid,        // ElfOrderPuzzleUI: Trans_OrederContent
    PuzzleShape,       // ElfOrderPuzzleUI: the bag's first shape (first child of Trans_BagContent)
    PuzzleShapeButton, // ElfOrderPuzzleUI: that shape's own button
    PuzzleCommit,      // ElfOrderPuzzleUI: Btn_Commit
};

struct ElfGuideScreens {
    // `type` found shown: `ready(ui, false)` at once, nothing set up. Otherwise it opens, is set up
    // (the fruit screen: SetData, then `fruitPresses` presses of the first fruit row and the first
    // plant button in that order; the harvest screen: the first fruit position; the stone speed-up: the
    // house slot of the first elf; the puzzle: the first order slot), then `ready(ui, true)`.
    static void Show(const std::string& type, int fruitPresses, std::function<void(UIBase*, bool opened)> ready);
    // The widget, null when the screen has none (yet).
    static engine::RectTransform* Target(UIBase* ui, ElfGuideTarget which);
    // The press the widget's button makes (only the targets named "pressed" above).
    static void Press(UIBase* ui, ElfGuideTarget which);
    // The item the first plant button spends.
    static std::string FirstPlantItem();
};

}  // namespace Tolmek_HotFix
