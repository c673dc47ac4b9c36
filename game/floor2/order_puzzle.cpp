/*
 * Turns a stone id into a block shape, finds the grid squares that a dragged shape covers, and
 * converts the filled squares into points and rewards. BlockOffsets places the blocks around the
 * shape's centre, Targets turns block centres into square indexes, and Drop fills those squares
 * and counts the stone in shapeCountDic. Commit then uses both records: the squares give the
 * points, and shapeCountDic says which stones to spend. The indexes given to Accepts and Drop are
 * not range-checked, so they have to come from Targets on the same layout.
 */
#include "game/floor2/order_puzzle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "game/floor2/elf_order_manager.h"
#include "game/managers/item_manager.h"

namespace Tolmek_HotFix {

// The inner lists are rows, and BlockOffsets runs rows along x. A grid with one cell per row, such
// as OTBlock, therefore lies as a horizontal bar at angle 0.
const BlockGrid BlockConfig::OBlock{{1}};
const BlockGrid BlockConfig::OTBlock{{1}, {1}};
const BlockGrid BlockConfig::ROTBlock{{1, 1}};
const BlockGrid BlockConfig::OCBlock{{1}, {1}, {1}};
const BlockGrid BlockConfig::ODBlock{{1, 1, 1}};
const BlockGrid BlockConfig::OEBlock{{1}, {1}, {1}, {1}, {1}};
const BlockGrid BlockConfig::OEEBlock{{1}, {1}, {1}, {1}};
const BlockGrid BlockConfig::ROEBlock{{1, 1, 1, 1, 1}};
const BlockGrid BlockConfig::MTBlock{{1, 0}, {1, 1}};
const BlockGrid BlockConfig::MTTBlock{{1, 1, 1}, {1, 1, 1}};
const BlockGrid BlockConfig::MTTTBlock{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
const BlockGrid BlockConfig::ZLBlock{{1, 1}, {1, 0}};
const BlockGrid BlockConfig::SBlock{{1, 1}, {1, 1}};
const BlockGrid BlockConfig::ZBlock{{1, 1, 0}, {0, 1, 1}};
const BlockGrid BlockConfig::RZBlock{{0, 1, 1}, {1, 1, 0}};
const BlockGrid BlockConfig::TBlock{{1, 1, 1}, {0, 1, 0}};
const BlockGrid BlockConfig::LTBlock{{0, 1}, {1, 1}, {0, 1}};
const BlockGrid BlockConfig::LBlock{{1, 1}, {1, 0}, {1, 0}};
const BlockGrid BlockConfig::RLBlock{{1, 0}, {1, 0}, {1, 1}};
const BlockGrid BlockConfig::DLBlock{{1, 1}, {1, 0}, {1, 0}};
const BlockGrid BlockConfig::DLRBlock{{1, 1}, {0, 1}, {0, 1}};

// The position in a list is what ties a shape to a stone key: IndexOf returns the place of the
// key's name, and ShapeOf uses it here. Reordering a list gives existing stones other shapes.
const std::vector<const BlockGrid*> BlockConfig::GreenBlock{&OBlock};
const std::vector<const BlockGrid*> BlockConfig::BlueBlock{&OTBlock};
const std::vector<const BlockGrid*> BlockConfig::PurpleBlock{&OCBlock, &ZLBlock};
const std::vector<const BlockGrid*> BlockConfig::YellowBlock{&OEEBlock, &SBlock, &LTBlock, &LBlock, &RLBlock, &RZBlock, &ZBlock};

const std::vector<const BlockGrid*>& BlockConfig::ListOf(int32_t color) {
    // Static because the method returns a reference, which a local list would leave dangling.
    static const std::vector<const BlockGrid*> none;
    switch (color) {
        case 0: return GreenBlock;
        case 1: return BlueBlock;
        case 2: return PurpleBlock;
        case 3: return YellowBlock;
        default: return none;
    }
}

int32_t BlockConfig::IndexOf(int32_t color, const std::string& key) {
    // The member names of each colour's enumeration, in value order.
    static const std::vector<std::vector<std::string>> names{
        {"G01"}, {"B01"}, {"P01", "P02"}, {"Y01", "Y02", "Y03", "Y04", "Y05", "Y06", "Y07"}};
    if (color < 0 || color > 3) return 0;
    const auto& list = names[static_cast<size_t>(color)];
    auto it = std::find(list.begin(), list.end(), key);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

const BlockGrid* BlockConfig::ShapeOf(const std::string& stoneId) {
    const Configs::ElfStoneItem* row = Configs::instance().ElfStone().Find(stoneId);
    if (!row) return nullptr;
    const auto& list = ListOf(row->color);
    const int32_t i = IndexOf(row->color, row->key);
    // Covers an unknown key (-1) and also a colour outside 0 to 3, where IndexOf gives 0 but
    // ListOf gives an empty list. Key "Y06" with colour 3 gives index 5, which is RZBlock.
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<size_t>(i)];
}

int32_t BlockConfig::Blocks(const BlockGrid& g) {
    int32_t n = 0;
    for (const auto& row : g) n += static_cast<int32_t>(std::count(row.begin(), row.end(), 1));
    return n;
}

bool PuzzleSquare::Contains(engine::Vector2 p) const {
    const float h = size / 2;
    // The left and lower edges belong to the square, the right and upper ones do not, so a point
    // on the border between two neighbours counts for one of them. A square of 125 around 0 covers
    // -62.5 up to just below 62.5.
    return p.x >= centre.x - h && p.x < centre.x + h && p.y >= centre.y - h && p.y < centre.y + h;
}

std::vector<engine::Vector2> OrderPuzzle::BlockOffsets(const BlockGrid& g, float spacing, float angleDegrees) {
    std::vector<engine::Vector2> out;
    const float rows = static_cast<float>(g.size());
    const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    for (size_t r = 0; r < g.size(); ++r) {
        const float cols = static_cast<float>(g[r].size());
        for (size_t col = 0; col < g[r].size(); ++col) {
            if (g[r][col] != 1) continue;
            // Centres the shape on the origin: at spacing 125, two rows lie at -62.5 and 62.5,
            // three at -125, 0 and 125.
            const float x = spacing * (static_cast<float>(r) - (rows - 1) / 2);
            const float y = spacing * (static_cast<float>(col) - (cols - 1) / 2);
            // Plain rotation about the origin: at -90 degrees a block at (62.5, 0) moves to about
            // (0, -62.5).
            out.push_back({x * c - y * s, x * s + y * c});
        }
    }
    return out;
}

float OrderPuzzle::NextAngle(float angle) {
    const float next = angle - 90;
    // The angles run 0, -90, -180, -270 and then 0 again.
    return next <= -360 ? 0 : next;
}

std::vector<PuzzleSquare> OrderPuzzle::SquareLayout(int32_t n) {
    std::vector<PuzzleSquare> out;
    const float half = static_cast<float>(n - 1) / 2;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) {
            PuzzleSquare sq;
            // The minus sign on r puts later rows lower. For n = 3, half is 1, so the first centre
            // is (-125, 125) and the last is (125, -125).
            sq.centre = {(static_cast<float>(c) - half) * kSquareSpacing, (half - static_cast<float>(r)) * kSquareSpacing};
            sq.size = kSquareSpacing;
            out.push_back(sq);
        }
    return out;
}

std::vector<int32_t> OrderPuzzle::Targets(const std::vector<engine::Vector2>& blockCentres) const {
    std::vector<int32_t> out;
    // Looping over squares and not over blocks lists a square once even when two block centres
    // fall into it.
    for (size_t i = 0; i < squares.size(); ++i)
        if (std::any_of(blockCentres.begin(), blockCentres.end(), [&](engine::Vector2 p) { return squares[i].Contains(p); }))
            out.push_back(static_cast<int32_t>(i));
    return out;
}

bool OrderPuzzle::Accepts(const std::vector<int32_t>& targets, size_t blocks) const {
    if (std::any_of(targets.begin(), targets.end(), [&](int32_t i) { return squares[static_cast<size_t>(i)].isFill; })) return false;
    // A block off the grid, or two blocks in one square, leaves fewer targets than blocks, and the
    // drop is refused.
    return targets.size() == blocks;
}

bool OrderPuzzle::Drop(const std::vector<int32_t>& targets, size_t blocks, eBlockColor color, const std::string& stoneId) {
    if (!Accepts(targets, blocks)) return false;
    for (int32_t i : targets) {
        squares[static_cast<size_t>(i)].isFill = true;
        squares[static_cast<size_t>(i)].color = color;
    }
    // Counts one piece per drop, however many squares it filled, because Commit spends stones and
    // not squares.
    ++shapeCountDic[stoneId];
    return true;
}

int32_t OrderPuzzle::FilledSquares() const {
    return static_cast<int32_t>(std::count_if(squares.begin(), squares.end(), [](const PuzzleSquare& s) { return s.isFill; }));
}

void OrderPuzzle::Clear() {
    for (auto& s : squares) {
        s.isFill = false;
        s.color = eBlockColor::None;
    }
    shapeCountDic.clear();
}

void OrderPuzzle::PreFillGuide() {
    // These squares add 20 points but no entry in shapeCountDic, so a commit spends no stone for
    // them. The size check covers layouts with fewer than three squares.
    for (size_t i : {size_t{0}, size_t{2}})
        if (i < squares.size()) {
            squares[i].isFill = true;
            squares[i].color = eBlockColor::Blue;
        }
}

OrderPuzzle::Outcome OrderPuzzle::OutcomeFor(const Configs::ElfOrderItem& row) const {
    const int32_t p = Points();
    // Perfect needs the exact number: with a soulReward of 90, nine filled squares are perfect,
    // while eight or ten are partial.
    if (p == row.soulReward) return Outcome::Perfect;
    return p <= 0 ? Outcome::Nothing : Outcome::Partial;
}

OrderPuzzle::Outcome OrderPuzzle::Commit(ElfOrderSlotData& slot, const Configs::ElfOrderItem& row, bool byGuide,
                                         std::function<void()> onClose) {
    const int32_t p = Points();
    Outcome outcome = OutcomeFor(row);
    // Set before the test for Nothing, so the tutorial's commit goes through even at 0 points.
    if (byGuide) outcome = Outcome::Perfect;
    if (outcome == Outcome::Nothing) return outcome;
    std::vector<std::string> rewards{std::string(ElfShop::kLingQi) + ":" + std::to_string(p)};
    if (outcome == Outcome::Perfect) rewards.push_back(row.bigReward);
    // The stones are spent and the next order drawn before the grant is shown.
    for (const auto& [id, n] : shapeCountDic) ItemManager::instance()->AddItem(eOtherSource::None, id, -n);
    // Only the piece counts are reset here; the squares keep their fill until Clear.
    shapeCountDic.clear();
    engine::Debug::Log("提交精灵订单 " + row.id + " " + std::to_string(p) + "分" + (outcome == Outcome::Perfect ? " 完美" : ""));
    ElfOrderManager::instance()->RefreshElfOrder(slot, false);
    ItemManager::instance()->GetRewards(eOtherSource::None, rewards, true, std::move(onClose));
    return outcome;
}

std::pair<std::string, int64_t> SplitReward(const std::string& reward) {
    const size_t colon = reward.find(':');
    if (colon == std::string::npos) return {reward, 0};
    std::string id = reward.substr(0, colon);
    int64_t n = 0;
    try {
        size_t used = 0;
        n = std::stoll(reward.substr(colon + 1), &used);
        // stoll stops at the first character that is no digit, so "12x" would read as 12;
        // comparing the used length turns it into 0. An empty or overflowing count throws and also
        // ends as 0.
        if (used != reward.size() - colon - 1) n = 0;
    } catch (const std::exception&) {
        n = 0;
    }
    return {id, n};
}

}  // namespace Tolmek_HotFix
