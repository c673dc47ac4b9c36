#pragma once
// The block puzzle of an elf order, without its widgets: the shape table, the shape of a stone,
// the squares a dragged shape covers, the drop, the points and the commit.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <functional>

#include "engine/core/math.h"
#include "game/configs/configs.h"
#include "game/floor2/floor2_data.h"

namespace Tolmek_HotFix {

enum class eBlockColor { Green = 0, Blue = 1, Purple = 2, Yellow = 3, None = 4 };

// Rows of cells, 1 a block and 0 a gap.
using BlockGrid = std::vector<std::vector<int32_t>>;

struct BlockConfig {
    static const BlockGrid OBlock, OTBlock, ROTBlock, OCBlock, ODBlock, OEBlock, OEEBlock, ROEBlock, MTBlock, MTTBlock,
        MTTTBlock, ZLBlock, SBlock, ZBlock, RZBlock, TBlock, LTBlock, LBlock, RLBlock, DLBlock, DLRBlock;
    static const std::vector<const BlockGrid*> GreenBlock, BlueBlock, PurpleBlock, YellowBlock;
    // The colour's list, empty for a colour outside 0 to 3.
    static const std::vector<const BlockGrid*>& ListOf(int32_t color);
    // The list index of a stone key of that colour ("P02" -> 1); -1 for a key outside the colour's names.
    static int32_t IndexOf(int32_t color, const std::string& key);
    // The stone's shape, or null (no such stone, colour or key).
    static const BlockGrid* ShapeOf(const std::string& stoneId);
    static int32_t Blocks(const BlockGrid& g);
};

// One grid square in the grid area's units: centre and size.
struct PuzzleSquare {
    engine::Vector2 centre;
    float size = 125;
    bool isFill = false;
    eBlockColor color = eBlockColor::None;
    bool Contains(engine::Vector2 p) const;
};

class OrderPuzzle {
public:
    static constexpr int32_t kPointsPerSquare = 10;
    static constexpr float kSquareSpacing = 125;
    static constexpr float kTurnSeconds = 0.15f;

    // Where each block of a shape lies around the shape's centre, at a spacing and a turn angle in
    // degrees (clockwise negative). Rows run along x and columns along y.
    static std::vector<engine::Vector2> BlockOffsets(const BlockGrid& g, float spacing, float angleDegrees);
    // The angle after one tap: 90 degrees further clockwise, back to 0 at a full turn.
    static float NextAngle(float angle);
    // A layout of n x n squares 125 apart centred on the origin, row by row from the top left.
    static std::vector<PuzzleSquare> SquareLayout(int32_t n);

    std::vector<PuzzleSquare> squares;
    std::map<std::string, int32_t> shapeCountDic;  // stone id -> pieces laid

    // The squares containing at least one block centre, each once, in layout order.
    std::vector<int32_t> Targets(const std::vector<engine::Vector2>& blockCentres) const;
    // A drop is taken when no target is filled and there are as many targets as blocks.
    bool Accepts(const std::vector<int32_t>& targets, size_t blocks) const;
    bool Drop(const std::vector<int32_t>& targets, size_t blocks, eBlockColor color, const std::string& stoneId);
    int32_t FilledSquares() const;
    int32_t Points() const { return FilledSquares() * kPointsPerSquare; }
    void Clear();
    // The tutorial's squares 0 and 2, filled in blue.
    void PreFillGuide();

    enum class Outcome { Nothing, Partial, Perfect };
    Outcome OutcomeFor(const Configs::ElfOrderItem& row) const;
    // Pays the points (and the big reward when perfect), spends the stones laid and starts the
    // slot's wait for its next order. Nothing laid: nothing happens. `onClose` runs when the reward
    // screen closes. The tutorial's commit pays the big reward whatever the points.
    Outcome Commit(ElfOrderSlotData& slot, const Configs::ElfOrderItem& row, bool byGuide = false,
                   std::function<void()> onClose = {});
};

// "X" + count of an "id:count" reward; a count that is no number reads 0.
std::pair<std::string, int64_t> SplitReward(const std::string& reward);

}  // namespace Tolmek_HotFix
