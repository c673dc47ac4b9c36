// The pacing tool's play: a new player's restaurant, played by taps and the cheapest score steps
// through the real managers, reaches store level 3 by the store's own rule within one game day, the
// same seed plays the same way again, and hour-long days of play reach every released store level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/configs/config_manager.h"
#include "game/configs/configs.h"
#include "support/pacing_play.h"
#include "support/test_base.h"

namespace {

class PacingTest : public kitchen_test::Test {};

TEST_F(PacingTest, ANewPlayerReachesStoreLevelThreeByPlayAndTheSameSeedPlaysTheSameWay) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kitchen-pacing-test-" + std::to_string(getpid()))).string();
    kitchen_test::PacingOptions o;
    o.days = 1;
    o.daySeconds = 1800;
    o.untilLevel = 3;
    const kitchen_test::Pacing p = kitchen_test::PlayPacing(folder, 7, o);
    ASSERT_EQ(p.why, "");
    EXPECT_EQ(p.errors, std::vector<std::string>{});
    ASSERT_EQ(p.reached.size(), 3u);
    for (size_t i = 0; i < p.reached.size(); ++i) {
        EXPECT_EQ(p.reached[i].level, static_cast<int>(i) + 1);
        if (i) {
            EXPECT_GE(p.reached[i].seconds, p.reached[i - 1].seconds);
        }
    }
    // Level 3 came from gold the restaurant earned: the second room's price was paid from it.
    const auto& third = p.reached[2];
    EXPECT_GT(third.seconds, 60);
    EXPECT_GE(third.environment, 40);
    EXPECT_GE(third.employee, 10);
    auto did = [&p](const std::string& what) {
        for (const auto& b : p.bought)
            if (b.rfind(what, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(did("area 102"));
    EXPECT_TRUE(did("hire "));
    EXPECT_TRUE(did("recipe "));

    const kitchen_test::Pacing again = kitchen_test::PlayPacing(folder, 7, o);
    EXPECT_EQ(again.bought, p.bought);
    ASSERT_EQ(again.reached.size(), p.reached.size());
    EXPECT_EQ(again.reached[2].seconds, third.seconds);
    EXPECT_EQ(again.reached[2].gold, third.gold);
}

// The highest released store level of the shipped content, its tables loaded as the game loads them
// (the play's own are gone with it).
[[maybe_unused]] int TopReleasedLevel() {
    using Tolmek_HotFix::ConfigManager;
    ConfigManager::SetTextLoader(ConfigManager::FileTextLoader(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs"));
    bool loaded = false;
    ConfigManager::LoadAllConfigs([&] { loaded = true; });
    if (!loaded) return 0;
    Tolmek_HotFix::Configs::Init();
    int top = 0;
    for (const auto& [id, row] : Tolmek_HotFix::Configs::instance().SceneLevel())
        if (row.isOpen) top = std::max(top, std::stoi(std::string(id)));
    return top;
}

// Hour-long game days, played until the top level: each level comes by its marks, on the manual clock
// stepped at 20 frames a second (three times fewer frames than the window, the same play), within the
// week of the pacing table, and most customer groups of each level are served.
#if defined(__SANITIZE_ADDRESS__)
TEST_F(PacingTest, DISABLED_HourLongDaysReachEveryReleasedStoreLevel) {}
#else
TEST_F(PacingTest, HourLongDaysReachEveryReleasedStoreLevel) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kitchen-pacing-levels-" + std::to_string(getpid()))).string();
    const int top = TopReleasedLevel();
    ASSERT_GE(top, 9);
    kitchen_test::PacingOptions o;
    o.days = 7;
    o.daySeconds = 3600;
    o.framesPerSecond = 20;
    o.untilLevel = top;
    const kitchen_test::Pacing p = kitchen_test::PlayPacing(folder, 7, o);
    ASSERT_EQ(p.why, "");
    EXPECT_EQ(p.errors, std::vector<std::string>{});
    ASSERT_EQ(TopReleasedLevel(), top);  // the tables again, for the marks
    ASSERT_EQ(p.reached.size(), static_cast<size_t>(top)) << "stopped at store level " << p.end.level;
    for (size_t i = 0; i < p.reached.size(); ++i) {
        const auto& r = p.reached[i];
        EXPECT_EQ(r.level, static_cast<int>(i) + 1);
        if (i == 0) continue;
        EXPECT_GE(r.seconds, p.reached[i - 1].seconds);
        // The level came by its own marks, met by what the player owned then.
        const auto* row = Tolmek_HotFix::Configs::instance().SceneLevel().Find(std::to_string(r.level));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->mark.size(), 3u);
        EXPECT_GE(r.environment, row->mark[0]) << "level " << r.level;
        EXPECT_GE(r.recipe, row->mark[1]) << "level " << r.level;
        EXPECT_GE(r.employee, row->mark[2]) << "level " << r.level;
    }
    // The store levels past 3 came from ink and training manuals bought in the prop shop.
    auto count = [&p](const std::string& what) {
        int n = 0;
        for (const auto& b : p.bought) n += b.rfind(what, 0) == 0;
        return n;
    };
    EXPECT_GT(count("shop 1004x"), 0);
    EXPECT_GT(count("shop 5001x"), 0);
    EXPECT_GT(count("ink shop recipe"), 0);
    // Customer pacing: the groups of a level the player stayed at for a while were mostly served;
    // the queue's patience sent some away.
    int gone = 0, angry = 0;
    for (const auto& r : p.reached) {
        gone += r.groups;
        angry += r.angry;
        if (r.groups >= 40) {
            EXPECT_LT(r.angry * 100, r.groups * 40) << "level " << r.level << ": " << r.angry << " of " << r.groups;
        }
    }
    EXPECT_GT(angry, 0) << "no group ever left out of patience";
    EXPECT_LT(angry * 100, gone * 30) << angry << " of " << gone << " groups left angry";
}
#endif

}  // namespace
