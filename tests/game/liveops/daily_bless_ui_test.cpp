// The daily buffs' screen as a player uses it: a video switches a buff on and counts down, the
// tiers light up with the day's videos and are collected once, a buff at its limit says so.
#include "game/liveops/daily_bless_data.h"
#include "game/liveops/ui/daily_bless_ui.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class DailyBlessScreen : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        DailyBlessData::DeSerialize("", false);
        // Videos end at once, watched to the end: the ad-free card is on.
        SDKManager::adFreeIsValid = [] { return true; };
        SDKManager::useAdFree = [] {};
    }
};

TEST_F(DailyBlessScreen, VideosSwitchBuffsOnReachTheTiersAndRunOutForTheDay) {
    DailyBlessUI* ui = Open<DailyBlessUI>(eUIType::DailyBlessUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->dailyBlessItems.size(), 4u);
    DailyBlessItem* row = ui->dailyBlessItems[0];
    const Configs::DailyBlessItem* cfg = DailyBlessData::Current().Find(row->id)->cfg_Bless;
    EXPECT_FALSE(Shown(row->effectiveGo));
    EXPECT_EQ(row->AdTimes->text(), "+" + std::to_string(cfg->time / 60) + "分钟(" + std::to_string(cfg->maxNum) + ")");
    DailyRewardItem* first = ui->DailyRewardItems[0];
    EXPECT_FALSE(Shown(first->FetchButton));

    Press(row->AdButton);
    EXPECT_TRUE(Shown(row->effectiveGo));
    EXPECT_EQ(row->txt_effective->text(), Utils::FormatSToHMS(cfg->time));
    EXPECT_EQ(ui->txt_adToday->text(), "1");
    Press(row->AdButton);
    EXPECT_EQ(row->AdTimes->text(), "+" + std::to_string(cfg->time / 60) + "分钟(" + std::to_string(cfg->maxNum - 2) + ")");
    EXPECT_TRUE(Shown(first->FetchButton)) << "the first tier wants " << first->data()->level() << " videos";
    Frames(30);
    EXPECT_NEAR(ui->slider->value(), DailyBlessData::Progress(2), 1e-4);

    const int64_t diamonds = Held("1002");
    Press(first->FetchButton);
    EXPECT_GT(Held("1002"), diamonds);
    EXPECT_TRUE(first->data()->fetched);
    EXPECT_FALSE(Shown(first->FetchButton));
    EXPECT_TRUE(Shown(first->FetchedGo));
    CloseReward();

    // A minute later the countdown has moved on by a minute (within its one-second tick).
    Frames(60);
    const std::string shown = row->txt_effective->text();
    Frames(60 * 60, 1.0f / 60);
    int left = -1;
    for (int s = 0; s <= 2 * cfg->time; ++s)
        if (Utils::FormatSToHMS(s) == shown) left = s;
    ASSERT_GT(left, 0) << shown;
    const std::string later = row->txt_effective->text();
    EXPECT_TRUE(later == Utils::FormatSToHMS(left - 60) || later == Utils::FormatSToHMS(left - 61)) << shown << " -> " << later;

    for (int i = 2; i < cfg->maxNum; ++i) Press(row->AdButton);
    EXPECT_FALSE(Shown(row->AdButton));
    EXPECT_TRUE(Shown(row->NoAdButton));
    SettleToasts();
    Press(row->NoAdButton);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{DailyBlessItem::kUsedUp});
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
