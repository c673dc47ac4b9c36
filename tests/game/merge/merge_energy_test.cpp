// Merge energy: the catch-up over time away (from the stamp the last widget left), the limit that
// stops regeneration, a clock moved back that takes nothing, the per-second countdown of a live
// widget with its stamps, and the energy shop's three offers.
#include <gtest/gtest.h>

#include "engine/ui/builder.h"
#include "framework/ads/ad_manager.h"
#include "game/sdk/sdk_manager.h"
#include "support/scripted_ad_helper.h"
#include "game/merge/ui/merge_ui.h"
#include "game/merge/ui/strength_item.h"
#include "game/tools/utils.h"
#include "tests/game/merge/merge_test_support.h"

namespace merge_test {
namespace {

// These two mirror the Global table of the fixture, and the expected values below are worked out
// from them.
constexpr int32_t L = 60;       // G002: seconds a point
constexpr int64_t kLimit = 20;  // G001
constexpr double kBase = 1.8e12;  // the real clock's stamp at the start of the test

// Runs the energy widget on a clock the test controls. A test writes the stamp an earlier widget
// would have left, creates a widget and reads the energy it credited.
class MergeEnergy : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        MergeUI::RegisterTemplates();
        // The real clock follows the manual game clock.
        Utils::SetRealTimeSource([this] { return kBase + rt.time() * 1000.0; });
        canvas = engine::ui::RootCanvas("EnergyCanvas").go();
    }
    static double Now() { return Utils::GetCurTimestamp(); }
    static SensitiveData& Progress() { return *PlayerData::data().sensitiveData; }
    // The stamp the last widget left: `ago` seconds back, with `e` seconds then left to the next point.
    static void Stamped(double ago, int32_t e) {
        // The stamp is in milliseconds and the time left in whole seconds. A negative `ago` puts
        // the stamp in the future, as after a clock that was moved back.
        Progress().EndGameTime = Now() - ago * 1000.0;
        Progress().ExitGameEnergyTime = e;
    }
    StrengthItem* Widget() {
        engine::GameObject* g = engine::Templates::Instantiate(StrengthItem::kTemplate, canvas->transform());
        return g ? g->GetComponent<StrengthItem>() : nullptr;
    }
    static int64_t Energy() { return PlayerData::data().GetStrength(); }
    engine::GameObject* canvas = nullptr;
};

// Checks the arithmetic without a widget. The first point comes after the e seconds that were
// left, the others L apart: with 210 s elapsed and 30 left they fall at 30, 90, 150 and 210, which
// makes 4 with a full interval to go. A negative elapsed time counts as none, so with nothing left
// the point already due is still given.
TEST_F(MergeEnergy, TheCatchUpCountsAPointEveryIntervalFromTheStampUpToTheLimit) {
    struct Case {
        const char* what;
        int64_t count, elapsed;
        int32_t e;
        int64_t added;
        int32_t countdown;  // 0: hidden
    } cases[] = {
        {"a new save: nothing elapsed, nothing left", 10, 0, 0, 1, L},
        {"3.5 intervals away, half an interval left then", 15, 3 * L + L / 2, L / 2, 4, L},
        {"not yet at the point that was due", 10, 10, 30, 0, 20},
        {"ten intervals with two to go: exactly two", 18, 10 * L, 5, 2, 0},
        {"the last point lands on the limit", 19, 40, 30, 1, 0},
        {"at the limit nothing regenerates", 20, 5 * L, 0, 0, 0},
        {"above the limit (a purchase) neither", 25, 3 * L, 50, 0, 0},
        {"a clock moved back takes nothing", 10, -5 * L, 30, 0, 30},
        {"... even far back with nothing left", 10, -3 * L - 7, 0, 1, L},
    };
    for (const Case& c : cases) {
        StrengthItem::CatchUp r = StrengthItem::Compute(c.count, kLimit, c.elapsed, L, c.e);
        EXPECT_EQ(r.added, c.added) << c.what;
        // surPlusTime is compared just when a countdown runs; 0 in the table stands for a hidden
        // one.
        EXPECT_EQ(r.countdown ? r.surPlusTime : 0, c.countdown) << c.what;
        // Catching up may fill to the limit but not beyond it, and a count already above the limit
        // stays as it is.
        EXPECT_LE(c.count + r.added, std::max(c.count, kLimit)) << c.what;
    }
}

TEST_F(MergeEnergy, AWidgetCreditsTheTimeAwayAndThenCountsDownOnItsOwn) {
    Frames(10);
    SetCount("1003", 5);
    Stamped(150, 30);  // points came at 30 s, 90 s and 150 s
    StrengthItem* w = Widget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Energy(), 8);
    EXPECT_EQ(w->Txt_Time->text(), "01:00");
    EXPECT_TRUE(w->Txt_Time->gameObject()->activeSelf());
    EXPECT_NEAR(Progress().EndGameTime.Get(), Now(), 1) << "the credited points are stamped at once";
    EXPECT_EQ(Progress().ExitGameEnergyTime.Get(), L);
    // 30 frames of 0.1 s take three seconds off the minute; the 570 after them complete it and
    // bring the ninth point.
    Frames(30, 0.1f);
    EXPECT_EQ(w->Txt_Time->text(), "00:57");
    EXPECT_FALSE(Progress().StrengthRecover.Get());
    Frames(570, 0.1f);  // the rest of the minute
    EXPECT_EQ(Energy(), 9);
    EXPECT_EQ(w->Txt_Time->text(), "01:00");
    EXPECT_EQ(Progress().ExitGameEnergyTime.Get(), L);
    // The number rolls to the new count.
    Frames(40, 0.02f);
    EXPECT_EQ(w->Txt_Num->text(), "9/20");

    // A widget torn down stamps where its countdown stood; the next one goes on from there.
    Frames(200, 0.1f);
    engine::Object::Destroy(w->gameObject());
    Frames(1);
    // 20.8 s have passed since the last point, 0.8 from the rolling number and 20 from the frames
    // above. The countdown works in whole seconds, so 40 are left.
    EXPECT_EQ(Progress().ExitGameEnergyTime.Get(), L - 20);
    Frames(100, 0.1f);  // ten seconds without a widget
    StrengthItem* next = Widget();
    EXPECT_EQ(Energy(), 9);
    // Ten of the 40 seconds passed without a widget, which leaves 30 and is too short for a point.
    EXPECT_EQ(next->Txt_Time->text(), "00:30");
}

TEST_F(MergeEnergy, AboveTheLimitOrWithTheClockMovedBackNothingIsAdded) {
    Frames(10);
    SetCount("1003", 25);
    // Cleared beforehand, so that the true expected below must come from the widget.
    Progress().StrengthRecover = false;
    Stamped(3 * L, 50);
    StrengthItem* w = Widget();
    EXPECT_EQ(Energy(), 25) << "a purchase above the limit does not regenerate further";
    EXPECT_FALSE(w->Txt_Time->gameObject()->activeSelf());
    EXPECT_TRUE(Progress().StrengthRecover.Get());
    // 130 s cover two whole intervals, so a countdown that was hidden but still running would show
    // up in the energy.
    Frames(1300, 0.1f);
    EXPECT_EQ(Energy(), 25);
    // A widget writes its own stamp when it is torn down. It has to be gone before the next stamp
    // is set, or it would overwrite it.
    engine::Object::Destroy(w->gameObject());
    Frames(1);

    SetCount("1003", 10);
    Stamped(-3600, 30);  // the stamp lies an hour ahead: the server clock went back
    Widget();
    EXPECT_EQ(Energy(), 10) << "nothing is taken";
}

// Starts at the limit, where no countdown runs, and spends one point. The countdown appears within
// the same call, while the stamp follows later.
TEST_F(MergeEnergy, SpendingAtTheLimitStartsTheCountdownAndStampsHalfASecondLater) {
    Frames(10);
    SetCount("1003", kLimit);
    Progress().EndGameTime = 0;
    StrengthItem* w = Widget();
    EXPECT_EQ(Energy(), kLimit);
    EXPECT_FALSE(w->Txt_Time->gameObject()->activeSelf());
    ItemManager::instance()->AddStrength(eStrengthSource::Merge, -1);
    EXPECT_TRUE(w->Txt_Time->gameObject()->activeSelf());
    Frames(2, 0.1f);
    EXPECT_EQ(w->Txt_Time->text(), "01:00");
    // Read 0.2 s after the change, ahead of the delayed stamp. Four more frames bring the total to
    // 0.6 s, just past the half second.
    const double before = Progress().EndGameTime.Get();
    Frames(4, 0.1f);
    EXPECT_GT(Progress().EndGameTime.Get(), before) << "stamped 0.5 s after the change";
    EXPECT_EQ(Progress().ExitGameEnergyTime.Get(), L);
}

// Goes through the two paid offers, with a refusal before each purchase that must leave the energy
// alone. Diamonds take it from 3 to 53 and a walnut from 53 to 73.
TEST_F(MergeEnergy, TheShopSellsEnergyForAVideoDiamondsOrAWalnut) {
    Frames(10);
    SetCount("1003", 3);
    AddStrengthUI* ui = Open<AddStrengthUI>(eUIType::AddStrengthUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_DiamondCost->text(), "10");
    EXPECT_EQ(ui->Txt_AddStrengthByDiamond->text(), "x50");
    EXPECT_EQ(ui->Txt_AddStrengthByAD->text(), "x30");
    // The text shows owned against needed and is red while there are too few. With two walnuts and
    // one spent, it reads 1/1 in the normal colour.
    EXPECT_EQ(ui->Txt_WalnutCost->text(), "<color=red>0/1</color>");

    SetCount("1002", 9);
    ui->OnDiamondClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"钻石不足"}));
    EXPECT_EQ(Energy(), 3);
    SetCount("1002", 10);
    ui->OnDiamondClicked();
    EXPECT_EQ(Count("1002"), 0);
    EXPECT_EQ(Energy(), 53);

    ui->OnWalnutClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"能量核桃不足"}));
    EXPECT_EQ(Energy(), 53);
    SetCount("6001", 2);
    ui->OnWalnutClicked();
    EXPECT_EQ(Count("6001"), 1);
    EXPECT_EQ(Energy(), 73);
    EXPECT_EQ(ui->Txt_WalnutCost->text(), "<color=#FCF4C9>1/1</color>");
}

// Closes one video early and finishes a second one, which adds 30 to the 3 energy. The ad clock is
// a local variable, so the frames do not shorten a cooldown.
TEST_F(MergeEnergy, AWatchedVideoGivesEnergyAndTheOfferShowsItsCooldown) {
    auto helper = std::make_unique<kitchen_test::ScriptedAdHelper>();
    kitchen_test::ScriptedAdHelper* ads = helper.get();
    NorraModules::IAdHelper::Register(std::move(helper));
    int64_t wall = 1'800'000'000'000;
    SDKManager::nowMs = [&wall] { return wall; };
    SDKManager::instance()->InitSdk();
    Frames(10);
    SetCount("1003", 3);
    AddStrengthUI* ui = Open<AddStrengthUI>(eUIType::AddStrengthUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_AdTime->text(), "免费");
    auto* handler = NorraModules::AdManager::Inst()->GetEventHandler();
    ASSERT_NE(handler, nullptr);

    ui->OnAdClicked();
    ASSERT_EQ(ads->shows, 1);
    handler->OnAdClose(NorraModules::AdType::Reward, false);  // closed before the end
    Frames(3);
    EXPECT_EQ(Energy(), 3) << "an unfinished video gives nothing";
    // The unfinished video has started a cooldown too; it is cleared and the clock moved on so
    // that the next tap shows a video.
    SDKManager::instance()->adCooldownList.clear();
    wall += 60'000;

    ui->OnAdClicked();
    ASSERT_EQ(ads->shows, 2);
    handler->OnAdClose(NorraModules::AdType::Reward, true);
    Frames(3);
    EXPECT_EQ(Energy(), 33);
    EXPECT_NE(ui->Txt_AdTime->text(), "免费") << "the time left of the cooldown";
}

}  // namespace
}  // namespace merge_test
