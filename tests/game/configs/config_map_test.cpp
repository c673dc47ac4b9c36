// The table view's own index: every way of adding a key, across the growth of the index, keeps
// every key found, in first-appearance order, and never takes a key twice.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "game/configs/config_map.h"

namespace {

using Tolmek_HotFix::ConfigMap;

enum class Add { Reserved, Staged, FindOrAdd, TryAdd };

class ConfigMapAdds : public kitchen_test::TestWithParam<Add> {};

TEST_P(ConfigMapAdds, KeysStayFoundAsTheIndexGrows) {
    const Add how = GetParam();
    ConfigMap<int> map;
    if (how == Add::Reserved) map.Reserve(3);  // far too few: the index must still grow
    // Long and short keys, and keys that differ only at the end.
    auto key = [](int i) { return (i % 3 == 0 ? std::string(20, 'k') : std::string("k")) + std::to_string(i); };
    const int n = 1000;
    for (int i = 0; i < n; ++i) {
        bool added = false;
        switch (how) {
            case Add::Reserved:
            case Add::Staged:
                map.Stage() = i;
                added = map.CommitStaged(key(i));
                break;
            case Add::FindOrAdd: {
                const size_t before = map.size();
                map.FindOrAdd(key(i)) = i;
                added = map.size() == before + 1;
                break;
            }
            case Add::TryAdd:
                added = map.TryAdd(key(i), int{i});
                break;
        }
        ASSERT_TRUE(added) << i;
    }
    ASSERT_EQ(map.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int* v = map.Find(key(i));
        ASSERT_NE(v, nullptr) << key(i);
        EXPECT_EQ(*v, i);
        EXPECT_EQ(map.at(static_cast<size_t>(i)).first, key(i));
    }
    EXPECT_EQ(map.Find("k"), nullptr);
    EXPECT_EQ(map.Find(""), nullptr);
    EXPECT_FALSE(map.Contains(key(n)));

    // A key already present is refused and changes nothing.
    map.Stage() = -1;
    EXPECT_FALSE(map.CommitStaged(key(7)));
    EXPECT_FALSE(map.TryAdd(key(9), -1));
    EXPECT_EQ(map.FindOrAdd(key(11)), 11);
    EXPECT_EQ(map.size(), static_cast<size_t>(n));
    EXPECT_EQ(*map.Find(key(7)), 7);
    EXPECT_EQ(*map.Find(key(9)), 9);
    EXPECT_EQ(map.back().first, key(n - 1));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ConfigMapAdds, ::testing::Values(Add::Reserved, Add::Staged, Add::FindOrAdd, Add::TryAdd));

class ConfigMapStaging : public kitchen_test::Test {};

TEST_F(ConfigMapStaging, ADroppedRowLeavesNoTrace) {
    ConfigMap<std::string> map;
    map.Stage() = "first";
    ASSERT_TRUE(map.CommitStaged("a"));
    map.Stage() = "dropped";
    map.DropStaged();
    map.Stage() = "second";
    ASSERT_TRUE(map.CommitStaged("b"));
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(*map.Find("a"), "first");
    EXPECT_EQ(*map.Find("b"), "second");
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
