// The order block puzzle: the shapes of the stones, placements on a grid as a table (shape, turn,
// where it is dropped, what is already filled -> covered squares, taken or not, points), and the
// commit's outcomes with the real item grants.
#include <gtest/gtest.h>

#include "game/floor2/elf_order_manager.h"
#include "game/floor2/order_puzzle.h"
#include "game/managers/item_manager.h"
#include "tests/game/floor2/floor2_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using OrderShapes = Floor2Test;

// Checks the puzzle in layers: the shape tables, the geometry of a drop, and the payment at the
// commit. A placement turns a shape into block offsets, adds the drop point, finds the squares
// below with Targets and hands them to Drop, which fills all of them or none. Points and
// shapeCountDic are then read from the puzzle, and Commit turns them into rewards and spent
// stones. The geometry needs no game state and runs as plain tests; the commit cases use the floor
// fixture because they count real items.
TEST_F(OrderShapes, EachStoneHasTheShapeOfItsColourAndKey) {
    struct Case {
        const char* stone;
        const BlockGrid* shape;
        int32_t blocks;
    };
    // Shapes are compared by address, since ShapeOf hands out pointers to the shared tables; an
    // item that is no stone, such as 1002, gives null.
    for (const Case& c : {Case{"18013", &BlockConfig::OBlock, 1}, Case{"18012", &BlockConfig::OTBlock, 2},
                          Case{"18014", &BlockConfig::OCBlock, 3}, Case{"18015", &BlockConfig::ZLBlock, 3},
                          Case{"18016", &BlockConfig::OEEBlock, 4}, Case{"18019", &BlockConfig::LBlock, 4},
                          Case{"18022", &BlockConfig::ZBlock, 4}, Case{"1002", nullptr, 0}}) {
        EXPECT_EQ(BlockConfig::ShapeOf(c.stone), c.shape) << c.stone;
        if (c.shape) {
            EXPECT_EQ(BlockConfig::Blocks(*c.shape), c.blocks) << c.stone;
        }
    }
    // The index is zero-based, so "Y06" is found at position 5.
    EXPECT_EQ(BlockConfig::IndexOf(3, "Y06"), 5);
    EXPECT_EQ(BlockConfig::IndexOf(2, "Y01"), -1) << "a key of another colour draws no shape";
    EXPECT_TRUE(BlockConfig::ListOf(5).empty());
}

TEST(OrderPuzzleShapes, FourTurnsComeBackToZero) {
    float a = 0;
    std::vector<float> seen;
    // The fourth turn goes from -270 to 0 and not to -360. Multiples of 90 are exact as floats, so
    // the list can be compared directly.
    for (int i = 0; i < 4; ++i) seen.push_back(a = OrderPuzzle::NextAngle(a));
    EXPECT_EQ(seen, (std::vector<float>{-90, -180, -270, 0}));
}

TEST(OrderPuzzleShapes, PlacementsOnAThreeByThreeGrid) {
    // Squares 125 apart centred on the origin, row by row from the top left:
    //   0 1 2 / 3 4 5 / 6 7 8 ; centre square 4 at (0, 0), square 5 at (125, 0), square 1 at (0, 125).
    struct Case {
        const char* what;
        const BlockGrid* shape;
        float angle;
        engine::Vector2 at;
        // Squares filled before the drop; they count for points and block any piece that covers
        // them.
        std::vector<int32_t> filled;
        // What Targets finds, whether or not the drop is then taken: filled squares are still
        // listed.
        std::vector<int32_t> targets;
        bool taken;
        // The total of the whole grid after the drop, ten for each filled square. The refused L
        // therefore still shows the 10 of the square filled beforehand, and the Z makes 10 + 40 =
        // 50.
        int32_t points;
    };
    // Two blocks dropped at (62.5, 0) have centres at (0, 0) and (125, 0), hence squares 4 and 5.
    // The line of four at (10, 0) has centres at x = -177.5, -52.5, 72.5 and 197.5; the last lies
    // outside the grid, so three squares are found for four blocks.
    const std::vector<Case> cases{
        {"a single block on the centre", &BlockConfig::OBlock, 0, {10, -20}, {}, {4}, true, 10},
        {"two blocks side by side", &BlockConfig::OTBlock, 0, {62.5f, 0}, {}, {4, 5}, true, 20},
        {"two blocks turned upright", &BlockConfig::OTBlock, -90, {0, 62.5f}, {}, {1, 4}, true, 20},
        {"half outside the grid", &BlockConfig::OTBlock, 0, {187.5f, 0}, {}, {5}, false, 0},
        {"an L on four free squares", &BlockConfig::LBlock, 0, {0, 62.5f}, {}, {0, 3, 4, 5}, true, 40},
        {"an L over a filled square", &BlockConfig::LBlock, 0, {0, 62.5f}, {4}, {0, 3, 4, 5}, false, 10},
        {"an L turned half round", &BlockConfig::LBlock, -180, {0, -62.5f}, {}, {3, 4, 5, 8}, true, 40},
        {"a Z beside a filled corner", &BlockConfig::ZBlock, 0, {62.5f, 0}, {0}, {2, 4, 5, 7}, true, 50},
        {"a line of four on three squares", &BlockConfig::OEEBlock, 0, {10, 0}, {}, {3, 4, 5}, false, 0},
    };
    for (const Case& c : cases) {
        OrderPuzzle p;
        p.squares = OrderPuzzle::SquareLayout(3);
        for (int32_t i : c.filled) p.squares[static_cast<size_t>(i)].isFill = true;
        std::vector<engine::Vector2> centres;
        for (engine::Vector2 o : OrderPuzzle::BlockOffsets(*c.shape, OrderPuzzle::kSquareSpacing, c.angle)) centres.push_back(c.at + o);
        const std::vector<int32_t> targets = p.Targets(centres);
        EXPECT_EQ(targets, c.targets) << c.what;
        EXPECT_EQ(p.Drop(targets, centres.size(), eBlockColor::Yellow, "18019"), c.taken) << c.what;
        // The number of blocks goes along with the targets so that a piece hanging over the edge
        // is noticed: one target for two blocks is refused.
        EXPECT_EQ(p.Points(), c.points) << c.what;
        // A refused piece leaves no entry behind, so it could not be charged at a commit.
        EXPECT_EQ(p.shapeCountDic.count("18019"), c.taken ? 1u : 0u) << c.what;
    }
}

class OrderCommit : public Floor2Test {
protected:
    static int64_t Owned(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    static ElfOrderSlotData& Slot0() { return Data().elfOrderData.elfOrderSlot.at(0); }
    // A 3 x 3 order (102: 90 points, 10 diamonds) with `squares` filled by single green stones.
    OrderPuzzle Laid(int32_t squares) {
        OrderPuzzle p;
        p.squares = OrderPuzzle::SquareLayout(3);
        // Each single stone covers exactly one square; the expectation stops a bad set-up from
        // passing as a smaller order.
        for (int32_t i = 0; i < squares; ++i) EXPECT_TRUE(p.Drop({i}, 1, eBlockColor::Green, "18013"));
        return p;
    }
};

TEST_F(OrderCommit, APerfectFillPaysTheBigRewardAndAPartialOneOnlyThePoints) {
    const Configs::ElfOrderItem& row = *Configs::Get_ElfOrder("102");
    ASSERT_EQ(row.soulReward, 90);
    struct Case {
        int32_t squares;
        OrderPuzzle::Outcome outcome;
        int64_t energy, diamonds;
    };
    // Nine squares at ten points reach the order's 90 and add the 10 diamonds. Eight squares pay
    // their 80 points and no diamonds.
    for (const Case& c : {Case{9, OrderPuzzle::Outcome::Perfect, 90, 10}, Case{8, OrderPuzzle::Outcome::Partial, 80, 0},
                          Case{1, OrderPuzzle::Outcome::Partial, 10, 0}}) {
        // Brings the stock back to 20 whatever the previous case spent: after nine stones 11 are
        // left, so 9 are added.
        ItemManager::instance()->AddItem(eOtherSource::None, "18013", 20 - Owned("18013"));
        // Clears the waiting time that the previous case's commit left on the same slot.
        Slot0().finishTime = 0.0;
        const int64_t energy = Owned(ElfShop::kLingQi), diamonds = Owned(ElfShop::kDiamond);
        OrderPuzzle p = Laid(c.squares);
        EXPECT_EQ(p.Commit(Slot0(), row), c.outcome) << c.squares;
        EXPECT_EQ(Owned(ElfShop::kLingQi) - energy, c.energy) << c.squares;
        EXPECT_EQ(Owned(ElfShop::kDiamond) - diamonds, c.diamonds) << c.squares;
        EXPECT_EQ(Owned("18013"), 20 - c.squares) << "the stones laid are spent";
        // 1800 x 1000 ms is a wait of 30 minutes. The stored time is a floating-point number,
        // hence the cast before the exact comparison.
        EXPECT_EQ(static_cast<int64_t>(Slot0().finishTime.Get()), Now() + 1800 * 1000) << "the slot waits for its next order";
    }
}

TEST_F(OrderCommit, NothingLaidChangesNothingAndAClearGivesTheStonesBack) {
    const Configs::ElfOrderItem& row = *Configs::Get_ElfOrder("102");
    ItemManager::instance()->AddItem(eOtherSource::None, "18013", 5);
    const std::string order = Slot0().orderId;
    // Laying stones only counts them in the puzzle; the stock is untouched until the commit, which
    // is why a clear has nothing to refund.
    OrderPuzzle p = Laid(2);
    p.Clear();
    EXPECT_EQ(p.Points(), 0);
    EXPECT_TRUE(p.shapeCountDic.empty());
    EXPECT_EQ(p.Commit(Slot0(), row), OrderPuzzle::Outcome::Nothing);
    EXPECT_EQ(Owned("18013"), 5);
    EXPECT_EQ(Owned(ElfShop::kLingQi), 0);
    EXPECT_EQ(Slot0().finishTime.Get(), 0.0);
    EXPECT_EQ(Slot0().orderId, order);
    // After the clear, only what is laid again is spent.
    EXPECT_TRUE(p.Drop({4}, 1, eBlockColor::Green, "18013"));
    EXPECT_EQ(p.Commit(Slot0(), row), OrderPuzzle::Outcome::Partial);
    EXPECT_EQ(Owned("18013"), 4);
}

TEST_F(OrderCommit, TheTutorialsGridStartsWithTwoBlueSquaresAndItsCommitPaysTheBigReward) {
    const Configs::ElfOrderItem& row = *Configs::Get_ElfOrder("101");
    OrderPuzzle p;
    p.squares = OrderPuzzle::SquareLayout(2);
    // On the two by two grid, squares 0 and 2 are the left column, worth 20 points before the
    // player lays anything.
    p.PreFillGuide();
    EXPECT_TRUE(p.squares[0].isFill);
    EXPECT_TRUE(p.squares[2].isFill);
    EXPECT_EQ(p.squares[2].color, eBlockColor::Blue);
    EXPECT_EQ(p.Points(), 20);
    const auto [bigId, bigCount] = SplitReward(row.bigReward);
    const int64_t before = Owned(bigId);
    // The last argument marks the tutorial: only two of the four squares are filled, yet the
    // outcome is Perfect and the big reward is paid.
    EXPECT_EQ(p.Commit(Slot0(), row, true), OrderPuzzle::Outcome::Perfect);
    EXPECT_EQ(Owned(ElfShop::kLingQi), 20);
    EXPECT_EQ(Owned(bigId) - before, bigCount);
}

TEST(OrderPuzzleRewards, TheCountOfARewardTextIsZeroWhenItIsNoNumber) {
    EXPECT_EQ(SplitReward("1002:10"), (std::pair<std::string, int64_t>{"1002", 10}));
    // The id survives when the count cannot be read or the colon is missing; only the count falls
    // back to zero.
    EXPECT_EQ(SplitReward("1002:x"), (std::pair<std::string, int64_t>{"1002", 0}));
    EXPECT_EQ(SplitReward("1002"), (std::pair<std::string, int64_t>{"1002", 0}));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
