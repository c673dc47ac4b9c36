/*
 * Checks the list, map, colour, vector and number helpers against exact results. The random ones
 * draw through GameRandom, whose static hooks let a test dictate the draws and whose counter tells
 * how many were made. Script queues integer answers and checks each against the range the helper
 * asked for, so a wrong range fails as surely as a wrong pick. Where the order is left to chance,
 * the hook is cleared and the results are sorted before comparing.
 */
#include "game/extensions/list_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "game/core/test_support.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/extensions/value_extensions.h"

namespace Tolmek_HotFix {
namespace {

class ExtensionsTest : public kitchen_test::FrameworkTest {
protected:
    // Scripted integer draws, in order; each must fall in the asked range.
    void Script(std::deque<int32_t> answers) {
        answers_ = std::move(answers);
        // The hook reads the queue through this, so it may be called only while the fixture is
        // alive.
        GameRandom::scriptedInt = [this](int32_t lo, int32_t hi) {
            EXPECT_FALSE(answers_.empty()) << "an unexpected draw in [" << lo << ", " << hi << ")";
            // After reporting the failure it still has to return something, and front() on an
            // empty deque is undefined.
            if (answers_.empty()) return lo;
            int32_t v = answers_.front();
            answers_.pop_front();
            // The upper end is exclusive. When hi is not above lo the range is empty, and only the
            // lower bound is checked.
            EXPECT_TRUE(v >= lo && (v < hi || hi <= lo)) << v << " outside [" << lo << ", " << hi << ")";
            return v;
        };
    }
    std::deque<int32_t> answers_;
};

struct Dish {
    std::string id;
    int32_t weight;
    // Two dishes are equal when their ids match; the weight does not count.
    bool operator==(const Dish& o) const { return id == o.id; }
};

TEST_F(ExtensionsTest, WeightedPickBoundaries) {
    // The weightless dish stands first on purpose: a draw of 0 is used up there, while 1 to 5 fall
    // to the next one.
    const std::vector<Dish> dishes = {{"zero", 0}, {"five", 5}};
    auto weight = [](const Dish& d) { return d.weight; };
    struct Case {
        int32_t r;
        const char* expected;
    } cases[] = {{0, "zero"}, {1, "five"}, {3, "five"}, {5, "five"}};
    for (const auto& c : cases) {
        // A fresh queue with one answer per case, so a second draw would be reported as
        // unexpected.
        Script({c.r});
        EXPECT_EQ(ListExtension::mWeight(dishes, weight, 5).id, c.expected) << "r = " << c.r;
    }
    // Without a sum the same walk runs over the computed total.
    Script({5});
    EXPECT_EQ(ListExtension::mWeight(dishes, weight).id, "five");
    // A sum larger than the weights can leave nothing picked.
    Script({9});
    // The walk uses up 0 + 5 and 9 is still not reached, so a default Dish with an empty id comes
    // back.
    EXPECT_EQ(ListExtension::mWeight(dishes, weight, 9).id, "");
    // Together 4,000,000,000, above the int32_t limit of 2,147,483,647: the total must throw and
    // not wrap around.
    const std::vector<Dish> huge = {{"a", 2000000000}, {"b", 2000000000}};
    EXPECT_THROW(ListExtension::mWeight(huge, weight), std::overflow_error);
}

TEST_F(ExtensionsTest, MapWeightedPickDrawsOneToTotal) {
    // The total is 7: draws 1 to 5 belong to b, 6 and 7 to c. As the draw starts at 1, a with
    // weight 0 cannot be picked, unlike the first dish in the list version.
    StringMap<int32_t> weights{{"a", 0}, {"b", 5}, {"c", 2}};
    struct Case {
        int32_t r;
        const char* expected;
    } cases[] = {{1, "b"}, {5, "b"}, {6, "c"}, {7, "c"}};
    for (const auto& c : cases) {
        Script({c.r});
        EXPECT_EQ(IEnumerableExtensions::mWeightRandom(weights), c.expected) << "r = " << c.r;
    }
    EXPECT_EQ(weights.size(), 3u);  // the single pick leaves the map alone

    StringMap<int32_t> empty;
    Script({1});  // r is 1 when there is no weight at all
    EXPECT_EQ(IEnumerableExtensions::mWeightRandom(empty, "keep"), "keep");

    // Several picks: distinct ids, then empty texts; each drawn id leaves the caller's map.
    GameRandom::scriptedInt = nullptr;
    // Four picks from two ids that carry weight: x and y come in either order, then two empty
    // texts fill up the result. The weightless id is never drawn and so remains in the pool.
    StringMap<int32_t> pool{{"x", 3}, {"zero", 0}, {"y", 1}};
    auto ids = IEnumerableExtensions::mWeightRandom(pool, 4);
    ASSERT_EQ(ids.size(), 4u);
    // Sorted before comparing because the real draws decide which of the two comes first.
    std::vector<std::string> firstTwo(ids.begin(), ids.begin() + 2);
    std::sort(firstTwo.begin(), firstTwo.end());
    EXPECT_EQ(firstTwo, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(ids[2], "");
    EXPECT_EQ(ids[3], "");
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_TRUE(pool.ContainsKey("zero"));
}

TEST_F(ExtensionsTest, RandomPicksFollowTheGameRules) {
    // One item: returned without a draw.
    GameRandom::draws = 0;
    EXPECT_EQ(ListExtension::mRandom(std::vector<int>{7}), 7);
    EXPECT_EQ(GameRandom::draws, 0);

    // Empty: the error line and the default.
    EXPECT_EQ(ListExtension::mRandom(std::vector<int>{}), 0);
    EXPECT_TRUE(log.Contains("List needs at least one entry to call Random()"));

    // More asked than there are: the message, then every item once in random order.
    auto picked = ListExtension::mRandom(std::vector<int>{1, 2, 3}, 5);
    EXPECT_TRUE(log.Contains("随机数据5比基数值3大"));
    // The order is random here, so sorting leaves just the question of whether each item came
    // exactly once.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ListExtension::mRandom(std::vector<int>{1, 2}, 0).empty());
    EXPECT_TRUE(ListExtension::mRandom(std::vector<int>{}, 2).empty());
    EXPECT_TRUE(log.Contains("List needs at least one or More entry to call Random()"));

    // Shuffle: one draw per item, the last included; the input stays.
    std::vector<int> in = {1, 2, 3};
    // Each draw is an index into the items still left: 2 in {1, 2, 3} gives 3, 0 in {1, 2} gives
    // 1, 0 in {2} gives 2.
    Script({2, 0, 0});
    EXPECT_EQ(ListExtension::mShuffle(in), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(in, (std::vector<int>{1, 2, 3}));
    GameRandom::draws = 0;
    Script({0});
    EXPECT_EQ(ListExtension::mShuffle(std::vector<int>{9}), std::vector<int>{9});
    // Unlike mRandom, which skips the draw for a single item, the shuffle uses one. Dropping it
    // would shift every later answer of a scripted sequence.
    EXPECT_EQ(GameRandom::draws, 1);
    EXPECT_TRUE(ListExtension::mShuffle(std::vector<int>{}).empty());

    // A map's single random value is drawn even for one entry; an empty map throws.
    GameRandom::draws = 0;
    StringMap<int> one{{"k", 4}};
    Script({0});
    EXPECT_EQ(IEnumerableExtensions::mRandom(one), 4);
    EXPECT_EQ(GameRandom::draws, 1);
    GameRandom::scriptedInt = nullptr;
    StringMap<int> none;
    EXPECT_THROW(IEnumerableExtensions::mRandom(none), std::out_of_range);
}

TEST_F(ExtensionsTest, WalkersAndRemovals) {
    std::vector<int> list = {1, 2, 3, 4};
    std::vector<int> seen;
    // The callback may grow the list, but the push can move the storage, so v must not be used
    // after it.
    ListExtension::mEvery(list, [&](int& v) {
        seen.push_back(v);
        if (v == 1) list.push_back(99);  // not visited: the count was read first
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    // Takes the 99 off again so that the next walks start from 1 to 4.
    list.pop_back();

    seen.clear();
    // With a callback that returns bool, true ends the walk. The records are index * 10 + value: 0
    // * 10 + 1 = 1, then 1 * 10 + 2 = 12, and 3 and 4 are not visited.
    ListExtension::mEvery(list, [&](int32_t i, int& v) -> bool {
        seen.push_back(i * 10 + v);
        return v == 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 12}));

    seen.clear();
    // Going backwards, erasing index i moves only items already visited. The value is recorded
    // first because the erase ends the reference.
    ListExtension::mEveryRevert(list, [&](int32_t i, int& v) {
        seen.push_back(v);
        list.erase(list.begin() + i);
    });
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_TRUE(list.empty());

    // Neighbouring matches are the hard case: a forward loop that erases and then steps on would
    // skip the second 5.
    std::vector<int> all = {5, 5, 6};
    ListExtension::SafeRemove(all, [](int) { return true; });
    EXPECT_TRUE(all.empty());
    std::vector<int> some = {1, 2, 1, 3};
    ListExtension::SafeRemove(some, [](int v) { return v == 1; });
    EXPECT_EQ(some, (std::vector<int>{2, 3}));

    std::vector<std::string> unique = {"a"};
    ListExtension::mAddUnique(unique, std::string("a"));
    ListExtension::mAddUnique(unique, std::string("b"));
    EXPECT_EQ(unique, (std::vector<std::string>{"a", "b"}));

    std::vector<int> single = {8};
    EXPECT_EQ(ListExtension::mPopFirst(single), 8);
    EXPECT_TRUE(single.empty());
    single = {8};
    EXPECT_EQ(ListExtension::mPopLast(single), 8);
    EXPECT_TRUE(single.empty());
    // On an empty list the two differ: mPopFirst returns the default value, mPopLast throws.
    EXPECT_EQ(ListExtension::mPopFirst(single), 0);
    EXPECT_THROW(ListExtension::mPopLast(single), std::logic_error);

    StringMap<int> map{{"b", 2}, {"a", 1}, {"c", 3}};
    std::vector<int> order;
    IEnumerableExtensions::mEvery(map, [&](int32_t i, int v) { order.push_back(i * 10 + v); });
    EXPECT_EQ(order, (std::vector<int>{2, 11, 23}));  // insertion order
    // The first match in insertion order, so the 2 stored under b and not the 3 under c.
    EXPECT_EQ(IEnumerableExtensions::mFind(map, [](int v) { return v > 1; }), 2);
    StringMap<int> empty;
    bool called = false;
    EXPECT_EQ(IEnumerableExtensions::mFind(empty, [&](int) { return called = true; }), 0);
    EXPECT_FALSE(called);
}

TEST_F(ExtensionsTest, ValueHelpers) {
    engine::Color c(0.2f, 0.4f, 0.6f, 1.0f), to(0.4f, 0.6f, 0.8f, 0.0f);
    // A factor of 2 is not clamped: red becomes 0.2 + 2 * 0.2 = 0.6 and alpha 1 + 2 * (0 - 1) =
    // -1.
    engine::Color past = ColorExtension::mLerpTo(c, to, 2);
    EXPECT_NEAR(past.r, 0.6f, 1e-6);
    EXPECT_NEAR(past.a, -1.0f, 1e-6);
    engine::Color from = ColorExtension::mLerpFrom(c, to, 0.5f);
    EXPECT_NEAR(from.r, 0.3f, 1e-6);
    EXPECT_EQ(ColorExtension::mSetAlpha(c, 0.5f).a, 0.5f);

    std::deque<float> answers = {0.5f, -1.0f};
    GameRandom::scriptedFloat = [&](float lo, float hi) {
        EXPECT_EQ(lo, -2.0f);
        EXPECT_EQ(hi, 2.0f);
        float v = answers.front();
        answers.pop_front();
        return v;
    };
    // The draws are added to the position: x is 1 + 0.5, y is 1 - 1, and z stays at 7.
    engine::Vector3 moved = Vector3Extension::mRangeXY({1, 1, 7}, 2);
    EXPECT_EQ(moved.x, 1.5f);  // the x draw comes first
    EXPECT_EQ(moved.y, 0.0f);
    EXPECT_EQ(moved.z, 7.0f);

    // Halves round away from zero as the decimal number reads. The double nearest to 2.675 lies
    // slightly below it, so plain printf formatting would give 2.67 where 2.68 is expected. A
    // negative value that rounds to zero loses its sign: -0.001 gives 0.00.
    struct Case {
        std::string got;
        const char* expected;
    } cases[] = {
        {MathExtension::mToFixed2(5), "5.00"},
        {MathExtension::mToFixed2(int64_t{-12}), "-12.00"},
        {MathExtension::mToFixed2(3.14159), "3.14"},
        {MathExtension::mToFixed2(0.005), "0.01"},
        {MathExtension::mToFixed2(2.675), "2.68"},
        {MathExtension::mToFixed2(-1.005), "-1.01"},
        {MathExtension::mToFixed2(99.999), "100.00"},
        {MathExtension::mToFixed2(1234567.891), "1234567.89"},
        {MathExtension::mToFixed2(0.1f), "0.10"},
        {MathExtension::mToFixed2(-0.001), "0.00"},
    };
    for (const auto& t : cases) EXPECT_EQ(t.got, t.expected);
}

}  // namespace
}  // namespace Tolmek_HotFix
