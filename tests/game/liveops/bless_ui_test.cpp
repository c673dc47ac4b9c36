// The blessing screen as a player uses it: the ring's opening animation holds the prayers back,
// the tutorial's free prayer, a collected cell's tint, the preview's bounds, and the hall's button.
#include "game/liveops/bless_data.h"
#include "game/liveops/ui/bless_ui.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Drives the blessing screen through its buttons and reads the result from the labels, the live
// pool and the balances. SetUp loads a new pool after the base class has prepared the tables. A
// test that is not about the tutorial sets hasGuideBless before OpenPool, because the screen
// decides on opening whether to show its mask. Prayers are ignored while the ring animates, so
// tests run frames between opening and praying.
class BlessScreen : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        BlessData::DeSerialize("", false);
    }
    BlessUI* OpenPool() { return Open<BlessUI>(eUIType::BlessUI); }
    static BlessData& Pool() { return *BlessData::Live(); }
    static int Collected() {
        int n = 0;
        for (const BlessReward& c : Pool().rewards) n += c.hasFetched;
        return n;
    }
};

// Walks the three steps in order: the mask leads to the second text, the prayer hides the mask,
// and closing the reward screen brings it back for the third. No table has been served, so the
// tutorial's prayer cannot be an ordinary free one.
TEST_F(BlessScreen, TheFirstOpeningTeachesTheFreePrayerWhichCostsNothing) {
    BlessUI* ui = OpenPool();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(PlayerData::data().sensitiveData->hasGuideBless) << "set before the first step shows";
    EXPECT_TRUE(Shown(ui->GuideMask));
    EXPECT_TRUE(Shown(ui->FreeGuideButton));
    EXPECT_EQ(ui->Text_Guide->text(), Configs::TranslateLanguage("Guide_901"));
    // Prayers are refused during the opening animation, so the prayer step has to come after it.
    Frames(90);  // the ring's animation is over
    Press(ui->GuideMask);
    EXPECT_EQ(ui->Text_Guide->text(), Configs::TranslateLanguage("Guide_902"));
    Press(ui->FreeGuideButton);
    EXPECT_FALSE(Shown(ui->GuideMask)) << "the mask closes for the prayer";
    Frames(60);  // the cell's flight
    EXPECT_EQ(Collected(), 1);
    EXPECT_EQ(Pool().exp, 1);
    EXPECT_EQ(Pool().freePrayTimes, 0) << "no daily count";
    EXPECT_EQ(Pool().serverTable, 0);
    CloseReward();
    EXPECT_TRUE(Shown(ui->GuideMask)) << "the third step when the reward screen closes";
    EXPECT_EQ(ui->Text_Guide->text(), Configs::TranslateLanguage("Guide_903"));
    Press(ui->GuideMask);
    EXPECT_FALSE(Shown(ui->GuideMask));
    ui->Close();
    // Lets the closing finish, so that the next call opens the screen anew instead of finding the
    // old one.
    Frames(60);
    ui = OpenPool();
    EXPECT_FALSE(Shown(ui->GuideMask)) << "once per save";
    EXPECT_FALSE(Shown(ui->FreeGuideButton));
}

TEST_F(BlessScreen, PrayersWaitForTheRingAndACollectedCellStaysTintedUntilTheNextRing) {
    PlayerData::data().sensitiveData->hasGuideBless = true;
    // Marks the cells without praying, so refreshTimes and exp stay as the load left them and the
    // extra ring can only come from opening the screen.
    for (BlessReward& c : Pool().rewards) c.hasFetched = true;
    const int rings = Pool().refreshTimes;
    Give("1001", 100000);
    BlessUI* ui = OpenPool();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Pool().refreshTimes, rings + 1) << "a fully collected ring is drawn again on opening";
    EXPECT_EQ(Collected(), 0);
    EXPECT_TRUE(ui->isAnimating);
    ui->OnMoney();
    EXPECT_EQ(Collected(), 0) << "ignored during the opening animation";
    // The refused press must not charge either; gold taken before the animation check would be
    // lost without a prayer.
    EXPECT_EQ(Held("1001"), 100000);
    // That is 1.2 s, or 72 frames at 60 a second; the rest is margin.
    Frames(80);  // 6 x 0.2 s
    ASSERT_FALSE(ui->isAnimating);
    ui->OnMoney();
    EXPECT_EQ(Collected(), 1);
    EXPECT_EQ(Held("1001"), 100000 - Pool().cfg->cashCost);
    EXPECT_TRUE(Shown(ui->mask)) << "input held for a second";
    Frames(70);
    EXPECT_FALSE(Shown(ui->mask));
    // The loop needs no bound because the check above found exactly one collected cell.
    size_t taken = 0;
    while (!Pool().rewards[taken].hasFetched) ++taken;
    const engine::Color tinted = ui->blessRewardItems[taken]->bgIcon->color;
    // The draw is random, so the collected cell can have any rarity. Comparing the sum of the
    // channels with that rarity's own colour shows that it was darkened without fixing a shade.
    EXPECT_LT(tinted.r + tinted.g + tinted.b,
              BlessRewardItem::RareColor(Pool().rewards[taken].rare()).r + BlessRewardItem::RareColor(Pool().rewards[taken].rare()).g +
                  BlessRewardItem::RareColor(Pool().rewards[taken].rare()).b);
    CloseReward();
    // Granting the reward and closing its screen must not paint the cell in its plain colour
    // again.
    EXPECT_EQ(ui->blessRewardItems[taken]->bgIcon->color, tinted);
    // The button shows the prayers left, not those used: one was spent, so cashTimes - 1.
    EXPECT_EQ(ui->Text_MoneyBless->text(), "钞票祈福(" + std::to_string(Pool().cfg->cashTimes - 1) + ")");
    EXPECT_EQ(ui->Text_Progress->text(), "祈福次数:1/" + std::to_string(Pool().cfg->exp));
}

// With the pool at level 1 the view may move between levels 1 and 2. The first "left" tests the
// lower bound and "right" reaches the upper one, where its own button disappears.
TEST_F(BlessScreen, ThePreviewLooksOneLevelAheadAndNeverBelowTheFirst) {
    PlayerData::data().sensitiveData->hasGuideBless = true;
    BlessUI* ui = OpenPool();
    ASSERT_NE(ui, nullptr);
    struct Step {
        const char* press;
        int level;
        bool right, left;
    } steps[] = {{"", 1, true, false}, {"left", 1, true, false}, {"right", 2, false, true}, {"left", 1, true, false}};
    // The steps share one screen, so their order matters: each starts from the level the one
    // before it left.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        if (std::string(s.press) == "left") ui->OnLeft();
        if (std::string(s.press) == "right") ui->OnRight();
        EXPECT_EQ(ui->curLevel, s.level);
        EXPECT_EQ(ui->Text_LevelDesc->text(), std::to_string(s.level) + "级祝福预览");
        EXPECT_EQ(Shown(ui->RightButton), s.right);
        EXPECT_EQ(Shown(ui->LeftButton), s.left);
        // Each rarity has its own list, at index rarity - 1, which must show as many cells as the
        // level's table has rows of that rarity.
        for (int r = 1; r <= 4; ++r) {
            int rows = 0;
            for (const auto& row : *Configs::Get_BlessReward(std::to_string(s.level))) rows += row.rare == r;
            EXPECT_EQ(ui->previews[static_cast<size_t>(r - 1)]->ShownCount(), rows) << "rarity " << r;
        }
    }
    // At the top level there is nothing further to look at.
    Pool().Level = Pool().MaxLevel;
    Pool().RefreshConfig();
    // Level was changed without the screen being told, so it is drawn again by hand before the
    // press.
    ui->RenderLevel();
    ui->OnRight();
    EXPECT_EQ(ui->curLevel, Pool().MaxLevel);
    EXPECT_FALSE(Shown(ui->RightButton));
}

// Builds the button from bare objects, with effect1 assigned by hand because no prefab does it
// here.
TEST_F(BlessScreen, TheHallsButtonOpensThePoolFromLevelTwoAndGlowsWithAnEarnedPrayer) {
    engine::GameObject* g = engine::GameObject::Create("SceneBlessButton");
    engine::GameObject* glow = engine::GameObject::Create("effect1", g->transform());
    auto* button = g->AddComponent<SceneBlessButton>();
    button->effect1 = glow;
    PlayerData::data().sensitiveData->sceneLevel = 1;
    button->OnClick();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{SceneBlessButton::kLevelTip});
    // Opening may take some frames, so the absence of the screen only means something after
    // waiting as long as the successful click below does.
    Frames(5);
    EXPECT_EQ(UIManager::GetShowInstance(eUIType::BlessUI), nullptr);
    PlayerData::data().sensitiveData->sceneLevel = 2;
    button->OnClick();
    Frames(5);
    EXPECT_NE(UIManager::GetShowInstance(eUIType::BlessUI), nullptr);

    // AddServerProgress counts nothing until this flag is set. It is set directly, as the
    // decoration's hook has its own test.
    BlessManager::instance()->UnlockChuLing = true;
    // Stops one table short, so the glow must come on with exactly the next one.
    for (int i = 0; i < Pool().cfg->freeCost - 1; ++i) BlessManager::instance()->AddServerProgress();
    EXPECT_FALSE(glow->activeSelf());
    BlessManager::instance()->AddServerProgress();
    EXPECT_TRUE(glow->activeSelf()) << "a free prayer is earned";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
