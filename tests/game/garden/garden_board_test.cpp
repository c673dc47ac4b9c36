// The garden board played through its screen: the colour choice, random and chosen dice, each kind
// of cell event at the landing, chains of walk events, the free rolls of a day, the round's end,
// a board closed in the middle of a roll, the dice offers, the coin counter and the guide's hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "game/garden/ui/garden_shop_ui.h"
#include "game/garden/ui/garden_ui.h"
#include "game/shop/shop_prop_item.h"
#include "game/shop/ui/shop_ui.h"
#include "game/ui/ui_type.h"
#include "game/tools/utils.h"
#include "tests/game/garden/garden_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Plays whole rolls through the GardenUI screen on manual frames and reads the results from the
// garden data, the item counts, the reports and the widgets. Board writes a known map into the
// shared data before it opens the screen, so that each coin and each step in a case can be worked
// out by hand. Chosen grants one chosen die, rolls it and runs frames until the move is over. Data
// changed while the screen is open is seen by the game logic, but the widgets need RenderContent
// to show it. The later cases step frame by frame to check the motion itself.
class GardenBoardTest : public GardenTest {
protected:
    void SetUp() override {
        GardenTest::SetUp();
        RegisterGardenScreens();
        Manager();
        Frames(20);
    }
    // Playing colour 0 on a board of colour 1 everywhere, no events, standing on `index`.
    GardenUI* Board(int32_t index = 0) {
        GardenData& d = Garden();
        d.map.role = 0;
        d.map.index = index;
        // With the player on colour 0 and each cell on colour 1, a landing pays the plain 10
        // coins; a case recolours one cell to 0 to get 20. The cells are 0 to 35, and index 36 is
        // the end.
        d.map.colors.assign(36, 1);
        d.map.events.clear();
        d.map.effect = {};
        // The random roll is drawn ahead of time, so it is drawn again for the position just set;
        // from cell 34, for instance, only 1 or 2 fits.
        d.RefreshNextDice();
        GardenUI* board = Open<GardenUI>("GardenUI");
        EXPECT_NE(board, nullptr);
        return board;
    }
    // A roll of the chosen die, played to its end.
    void Chosen(GardenUI* board, int steps) {
        // One die is added for the roll to spend, so repeated calls leave the stock where it was.
        SetCount("8002", Count("8002") + 1);
        board->ButtonSelectDiceIndexClicked(steps);
        // 480 frames of 1/60 s are 8 s, which leaves room after the longest chain.
        Frames(480);  // a chain of three walks lasts about 5 s
    }
    static nlohmann::json LastReport(const std::string& name) {
        nlohmann::json out;
        // Later reports overwrite earlier ones, so the last one of that name remains; with none
        // the result is a null value.
        for (const auto& [n, p] : Reports())
            if (n == name) out = p;
        return out;
    }
};

TEST_F(GardenBoardTest, EachEventKindActsAtTheLandingAndTheDieAndCoinsComeOnceAtTheFinalCell) {
    struct Case {
        const char* what;
        // The text is the kind, a colon and its argument: steps for E1 and E2, percent for E3 and
        // E4, an item and its count for E5 and E7, a sticker for E6.
        const char* event;  // on cell 3; empty for none
        int32_t matchCell;  // a cell of the chosen colour, -1 for none
        // The die shows 3 from cell 0, so cell 3 is reached first; back 2 then ends on 1 and
        // forward 3 on 6.
        int32_t finalIndex;
        // The plain landing pays 10 and a matching colour 20. The bonus makes 10 x 1.5 = 15, the
        // malus 10 x 0.7 = 7, and the bag adds its 20 to the 10.
        int64_t coins;
        // Walk events are not counted here: the rows with E1 and E2 expect 0, the other kinds 1.
        int32_t roundEvents;
    } cases[] = {
        {"no event, another colour", "", -1, 3, 10, 0},
        {"no event, the chosen colour", "", 3, 3, 20, 0},
        {"back 2: the landing is cell 1", "E1:2", -1, 1, 10, 0},
        {"back onto the chosen colour", "E1:2", 1, 1, 20, 0},
        {"forward 3", "E2:3", -1, 6, 10, 0},
        {"bonus 50% from this landing on", "E3:50", -1, 3, 15, 1},
        {"malus 30%", "E4:30", -1, 3, 7, 1},
        {"a bag of coins joins the colour coins", "E5:CL1001:20", -1, 3, 30, 1},
        {"a sticker", "E6:ST101", -1, 3, 10, 1},
        {"an item", "E7:1003:10", -1, 3, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GardenUI* board = Board(0);
        ASSERT_NE(board, nullptr);
        GardenData& d = Garden();
        if (*c.event) d.map.events[3] = c.event;
        if (c.matchCell >= 0) d.map.colors[static_cast<size_t>(c.matchCell)] = 0;
        // The garden data outlives the board, so the round's counters are reset for each case.
        d.track = {};
        // Balances carry over from case to case, so the checks use differences.
        const int64_t coins = Count("CL1001"), energy = Count("1003");
        Chosen(board, 3);
        EXPECT_FALSE(board->IsRolling());
        EXPECT_EQ(d.map.index, c.finalIndex);
        EXPECT_EQ(Count("CL1001") - coins, c.coins);
        EXPECT_EQ(Count("8002"), 0) << "one chosen die spent";
        EXPECT_EQ(d.FreeCount(), 3) << "the free rolls are for the random die";
        EXPECT_FALSE(d.map.events.count(3)) << "an event fires once";
        EXPECT_EQ(d.track.roundEvent, c.roundEvents);
        EXPECT_EQ(d.track.roundDice, 1);
        EXPECT_EQ(d.track.roundCoin, c.coins);
        // A chosen die is reported as type 2.
        EXPECT_EQ(LastReport("garden_dice")["dice_type"], 2);
        const std::string ev = c.event;
        // rfind with position 0 only matches at the start of the text, so this is a prefix test.
        if (ev.rfind("E1", 0) == 0) {
            // The roll's own 3 steps are not in the last report: it holds the -2 of the back event
            // that ended the move.
            EXPECT_EQ(LastReport("garden_dice")["dice_Distance"], -2) << "the last walk only";
        }
        if (ev.rfind("E3", 0) == 0 || ev.rfind("E4", 0) == 0) {
            // The number of landings the effect still covers after its own: a bonus has two more,
            // a malus one.
            EXPECT_EQ(d.map.effect.times, ev[1] == '3' ? 2 : 1);
        }
        if (ev.rfind("E6", 0) == 0) {
            EXPECT_TRUE(d.HasSticker("ST101"));
            EXPECT_EQ(d.stickerPages[1].count, 1);
            EXPECT_EQ(d.track.roundSticker, 1);
        }
        if (ev.rfind("E7", 0) == 0) {
            EXPECT_EQ(Count("1003") - energy, 10);
        }
        // The screen is closed and given time to go, so that the next case opens a board on its
        // own map.
        board->Close();
        Frames(30);
    }
}

TEST_F(GardenBoardTest, WalkEventsChainAndAnEffectCoversItsLandings) {
    GardenUI* board = Board(0);
    ASSERT_NE(board, nullptr);
    GardenData& d = Garden();
    // Forward 3 from cell 2 lands on 5, whose back 4 lands on 1, which holds a bonus.
    d.map.events = {{2, "E2:3"}, {5, "E1:4"}, {1, "E3:100"}};
    const int64_t coins = Count("CL1001");
    Chosen(board, 2);
    // The figure goes from 0 to 2, forward 3 to 5, then back 4 to 1.
    EXPECT_EQ(d.map.index, 1);
    EXPECT_TRUE(d.map.events.empty()) << "all three fired";
    // The landings on 2 and 5 pay nothing. Cell 1 pays 10, and its own bonus of 100% already
    // applies to that payment.
    EXPECT_EQ(Count("CL1001") - coins, 20) << "doubled once, at the final landing only";
    // Three walks still count as one roll.
    EXPECT_EQ(d.track.roundDice, 1);
    EXPECT_EQ(d.map.effect.times, 2);
    // The next two landings are doubled too, then the effect is spent.
    for (int64_t expected : {20, 20, 10}) {
        const int64_t before = Count("CL1001");
        Chosen(board, 1);
        EXPECT_EQ(Count("CL1001") - before, expected);
    }
    // A back event never goes below the start.
    d.map.events = {{6, "E1:9"}};
    // Two steps from cell 4 reach cell 6, where back 9 would lead to -3; the figure stops at 0.
    Chosen(board, 2);
    EXPECT_EQ(d.map.index, 0);
}

TEST_F(GardenBoardTest, TheFirstThreeRandomRollsOfADayAreFreeAndTheFourthTakesADie) {
    GardenUI* board = Board(0);
    ASSERT_NE(board, nullptr);
    SetCount("8001", 1);
    // Three free rolls and the one die in stock are shown as a single number.
    EXPECT_EQ(board->RandomDiceShown(), 4);
    for (int roll = 1; roll <= 4; ++roll) {
        // Each roll starts at cell 0 again, so the end of the track cannot shorten a roll or
        // finish the round.
        Garden().map.index = 0;
        board->ButtonRandomDiceClicked(GardenUI::kRandomType);
        EXPECT_TRUE(board->IsRolling());
        board->ButtonRandomDiceClicked(GardenUI::kRandomType);  // ignored while the roll runs
        Frames(300);
        // The die in stock stays at 1 through the three free rolls and is taken only by the
        // fourth.
        EXPECT_EQ(Count("8001"), roll <= 3 ? 1 : 0) << "roll " << roll;
        EXPECT_EQ(board->RandomDiceShown(), 4 - roll);
        EXPECT_EQ(board->Txt_RandomCount->text(), std::to_string(4 - roll));
    }
    Garden().map.index = 0;
    board->ButtonRandomDiceClicked(GardenUI::kRandomType);
    EXPECT_FALSE(board->IsRolling()) << "no die left";
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"骰子不足"}));
    Frames(3);
    EXPECT_NE(UIManager::GetShowInstance<GardenDicePopUI>("GardenDicePopUI"), nullptr) << "the dice offers open";
}

TEST_F(GardenBoardTest, TheStepButtonsFitTheTrackLeftAndTheRollNeverPassesTheEnd) {
    GardenUI* board = Board(34);
    ASSERT_NE(board, nullptr);
    SetCount("8002", 1);
    board->ButtonSelectDiceClicked();
    std::vector<bool> shown;
    // The buttons stand for 1 to 6 steps in order; with the end at 36, cell 34 leaves only the
    // first two.
    for (auto& b : board->Btn_Steps) shown.push_back(b->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false})) << "two cells left";
    EXPECT_LE(Garden().map.next, 2) << "the random roll drawn ahead fits too";
}

TEST_F(GardenBoardTest, LandingOnTheEndPaysByTheStartCellsColourAndBringsTheColourChoiceBack) {
    GardenUI* board = Board(33);
    ASSERT_NE(board, nullptr);
    GardenData& d = Garden();
    // One step from 33 lands on 34, and forward 5 would give 39, so the walk is cut at 36.
    d.map.events = {{34, "E2:5"}};  // forward, no further than the end
    // Index 36 has no entry of its own among the 36 colours, so the end is paid by cell 0, which
    // is set to the player's colour.
    d.map.colors[0] = 0;
    // The counters start with values so that the round's report has sums to show: 7 dice plus this
    // roll make 8, while the 2 events stay 2 because a walk adds none.
    d.track = {2, 50, 0, 7};
    const int64_t coins = Count("CL1001");
    SetCount("8002", 1);
    board->ButtonSelectDiceIndexClicked(1);
    Frames(210);  // the landing on the end, before the round's second has passed
    EXPECT_EQ(d.map.index, 36);
    EXPECT_EQ(Count("CL1001") - coins, 20) << "cell 0 has the chosen colour";
    nlohmann::json round = LastReport("garden_round");
    EXPECT_EQ(round["dice_count"], 8);
    EXPECT_EQ(round["event_count"], 2);
    // The round is still open at this moment: the reward and the report come first, the return to
    // the colour choice later.
    EXPECT_TRUE(d.IsPlay());
    // The round's second passes, then the bar slides out and the board fades out and back in.
    auto* panel = board->selectPanel->gameObject()->GetComponent<engine::RectTransform>();
    engine::CanvasGroup* group = board->centerCanvasGroup.get();
    ASSERT_TRUE(panel && group);
    float leastAlpha = 1, leastScale = 1;
    // -1 stands for "not seen yet"; each moment is recorded only the first time it occurs.
    int ended = -1, redrawn = -1, frame = 0;
    for (; frame < 120; ++frame) {
        Frames(1);
        // The lowest values are kept because the fade goes out and back in within the loop, and
        // the end state alone would not show it.
        leastAlpha = std::min(leastAlpha, group->alpha);
        leastScale = std::min(leastScale, board->Trans_Board->transform()->localScale.x);
        if (ended < 0 && !d.IsPlay()) ended = frame;
        // The panel's shown flag marks the frame in which the board is redrawn for the new round.
        if (redrawn < 0 && board->selectPanel->shown) redrawn = frame;
    }
    EXPECT_EQ(d.map.index, 0);
    EXPECT_FALSE(d.map.events.empty()) << "a new map";
    EXPECT_EQ(d.track.roundDice, 0);
    EXPECT_LT(leastAlpha, 0.05f) << "the board faded out";
    EXPECT_NEAR(leastScale, GardenUI::kBoardFadeScale, 0.02f);
    ASSERT_GE(ended, 0) << "a new round needs a colour";
    // 0.25 s is 15 frames at 1/60 s; the tolerance is two frames either way.
    EXPECT_NEAR(redrawn - ended, 15, 2) << "redrawn once faded out (0.25 s)";
    EXPECT_FALSE(board->IsFading());
    EXPECT_FLOAT_EQ(group->alpha, 1) << "and faded back in";
    EXPECT_FLOAT_EQ(board->Trans_Board->transform()->localScale.x, 1);
    // The slides work through the pivot. The colour panel is in view at 0 and hidden at 1; the
    // dice bar is in view at 0 and hidden at kBarHiddenPivot.
    EXPECT_FLOAT_EQ(panel->pivot().y, 0) << "the colour panel slid in";
    EXPECT_TRUE(board->selectPanel->backdrop->raycastTarget);
    EXPECT_FLOAT_EQ(board->Trans_Bottom->pivot().y, GardenUI::kBarHiddenPivot) << "the dice bar slid out";
    // Choosing a colour starts the next round: the panel and its backdrop go, the bar comes back.
    board->selectPanel->Tog_SelectColor[2]->OnClicked();
    Frames(20);
    board->selectPanel->Btn_SelectColorEnter->OnClicked();
    EXPECT_EQ(d.map.role, 2);
    // The backdrop must stop taking clicks at once, because a transparent image can still block
    // the board below it.
    EXPECT_FALSE(board->selectPanel->backdrop->raycastTarget);
    EXPECT_FLOAT_EQ(board->selectPanel->backdrop->color.a, 0) << "transparent at once";
    Frames(6);
    // Six frames are 0.1 s, so the bar is caught in the middle of its slide; a bar that jumped
    // would fail the next check.
    const float midway = board->Trans_Bottom->pivot().y;
    EXPECT_TRUE(midway > 0 && midway < GardenUI::kBarHiddenPivot) << midway;
    Frames(12);
    EXPECT_FLOAT_EQ(board->Trans_Bottom->pivot().y, 0);
    EXPECT_FLOAT_EQ(panel->pivot().y, 1);
    // The board plays again: a roll lands and pays.
    const int64_t before = Count("CL1001");
    Chosen(board, 2);
    EXPECT_EQ(d.map.index, 2);
    // Only a gain is checked, because the colours of the new map are not set by the test.
    EXPECT_GT(Count("CL1001"), before);
}

TEST_F(GardenBoardTest, ASlideTurnedBackHalfwayEndsWhereTheLastCallSent) {
    GardenUI* board = Board(0);
    ASSERT_NE(board, nullptr);
    Frames(30);
    ASSERT_FLOAT_EQ(board->Trans_Bottom->pivot().y, 0) << "playing: the bar is in";
    auto* panel = board->selectPanel->gameObject()->GetComponent<engine::RectTransform>();
    board->SwitchBottom(false);
    board->selectPanel->SwitchPanel(true);
    // Five frames are too few for a slide to end, so the calls below turn both back while they are
    // still moving.
    Frames(5);
    board->SwitchBottom(true);
    board->selectPanel->SwitchPanel(false);
    Frames(30);
    // If a first slide were left running beside the second, it could finish later and leave the
    // bar or the panel on the wrong side.
    EXPECT_FLOAT_EQ(board->Trans_Bottom->pivot().y, 0);
    EXPECT_FLOAT_EQ(panel->pivot().y, 1);
    EXPECT_FALSE(board->selectPanel->backdrop->raycastTarget) << "nothing is left blocking the board";
}

TEST_F(GardenBoardTest, ABoardClosedMidRollFinishesTheMoveAndPaysIt) {
    GardenUI* board = Board(0);
    ASSERT_NE(board, nullptr);
    GardenData& d = Garden();
    // The roll of 3 passes the coin bag on cell 1, lands on the forward event on cell 3 and should
    // end on cell 5.
    d.map.events = {{1, "E5:CL1001:20"}, {3, "E2:2"}};
    const int64_t coins = Count("CL1001");
    SetCount("8002", 1);
    board->ButtonSelectDiceIndexClicked(3);
    Frames(100);  // the die has spun; the walk is under way
    ASSERT_TRUE(board->IsRolling());
    // The screen's own button is refused during a roll. The direct Close further down is not, so
    // it must settle the rest of the move by itself.
    board->ButtonCloseClicked();
    Frames(2);
    EXPECT_TRUE(UIManager::IsActive("GardenUI")) << "the close button waits for the roll";
    // Counted just before the close, so that the check at the end shows a save made because of it.
    const int64_t saves = PlayerData::wholeSaveCount;
    UIManager::Close("GardenUI");  // as the task screen's go-to does
    Frames(30);
    EXPECT_EQ(d.map.index, 5) << "the walk and its forward event finished";
    EXPECT_TRUE(d.map.events.count(1)) << "cell 1 was passed, not landed on";
    EXPECT_FALSE(d.map.events.count(3));
    EXPECT_EQ(Count("8002"), 0) << "the die is spent";
    // The 10 is the plain landing on cell 5; the bag of 20 on the passed cell is not included.
    EXPECT_EQ(Count("CL1001") - coins, 10) << "the landing is paid";
    EXPECT_GT(PlayerData::wholeSaveCount, saves);
    EXPECT_EQ(LastReport("garden_leave")["dice_count"], 1);
}


// The dice offers' way to the shop opens the shop screen itself, on its limited packs.
TEST_F(GardenBoardTest, TheWayToTheShopOpensTheShopOnItsLimitedPacks) {
    // The shop screen and its item entries are registered here so that the button has a screen to
    // open.
    ShopPropItem::RegisterTemplate();
    ShopUI::RegisterTemplate();
    auto* pop = Open<GardenDicePopUI>("GardenDicePopUI");
    ASSERT_NE(pop, nullptr);
    pop->ButtonGotoClicked();
    Frames(10);
    auto* shop = UIManager::GetShowInstance<ShopUI>(eUIType::ShopUI);
    ASSERT_NE(shop, nullptr) << "the shop screen opened";
    EXPECT_EQ(shop->current, eShopPageType::Limit);
}

TEST_F(GardenBoardTest, DiamondDiceAreBoughtWithinTheDailyLimitAndRefusalsChangeNothing) {
    auto* pop = Open<GardenDicePopUI>("GardenDicePopUI");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->diamondValue, 20);
    EXPECT_EQ(pop->rewardCount, 5) << "the last part of G064";
    EXPECT_EQ(pop->Txt_AdButton->text(), "免费(3)");
    EXPECT_EQ(pop->Txt_DiamondTimes->text(), "今日次数: 5/5");
    // One diamond short of the price of 20: the refusal must leave the day's counter at 0.
    SetCount("1002", 19);
    pop->ButtonAddByDiamondClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"钻石不足"}));
    EXPECT_EQ(Garden().dailyDiamondDice, 0);
    // 200 diamonds would pay for ten purchases, so it is the daily limit that stops the sixth
    // click and not the balance.
    SetCount("1002", 200);
    const int64_t dice = Count("8001");
    for (int i = 0; i < 6; ++i) pop->ButtonAddByDiamondClicked();
    EXPECT_EQ(Count("8001") - dice, 25) << "five purchases of five dice";
    // Five purchases at 20 take 100 of the 200; the sixth click takes nothing.
    EXPECT_EQ(Count("1002"), 100);
    EXPECT_EQ(Garden().dailyDiamondDice, 5);
    EXPECT_EQ(pop->Txt_DiamondTimes->text(), "今日次数: 0/5");
    std::vector<std::string> toasts = TakeToasts();
    EXPECT_FALSE(toasts.empty());
    // Only the last toast is compared, since the purchases before it may leave toasts of their
    // own.
    EXPECT_EQ(toasts.back(), "今日次数已用完");
    // The day's three free offers are marked as used directly in the data, and the popup is drawn
    // again before its button is tried.
    Garden().dailyAdDice = 3;
    pop->RenderContent();
    pop->ButtonAddByADClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"今日广告次数已用完，请明日再来~"}));
    EXPECT_EQ(Count("8001") - dice, 25);
}

TEST_F(GardenBoardTest, TheCoinCounterFollowsTheBalanceAndTheGuideHearsEveryRoll) {
    int guideAsked = 0;
    // The hook is set before the board opens, because the board asks for its guide line while
    // opening. The callback it is handed is ignored, so no guide runs.
    GardenManager::tryGuide = [&](std::function<void()>) { ++guideAsked; };
    GardenUI* board = Board(0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(guideAsked, 1) << "the board asks the guide line on show";
    int rolls = 0;
    board->guideResult = [&] { ++rolls; };
    // From a balance of zero, one plain landing gives exactly 10, which the counter must show
    // through the shared number format.
    SetCount("CL1001", 0);
    Chosen(board, 2);
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(board->coinCounter->Txt_Count->text(), Utils::ConvertToThousand(10.0f, 1, true)) << "counted to the new balance";
}

// The board's motion on the manual clock: the figure swings in on the start cell and grows in; the
// die turns while it rolls; the figure walks each step linearly in its step time, with the passed
// and the landing cells punched back to rest; a used event icon flies up and fades, then rests again.
TEST_F(GardenBoardTest, TheFigureTheDieTheCellsAndTheEventIconMoveOverTime) {
    constexpr float dt = 1.0f / 60;
    // Distance between two points against a tolerance, since positions in motion are rounded.
    auto near = [](engine::Vector2 a, engine::Vector2 b, float tol) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; };
    {
        SCOPED_TRACE("the entry on the start cell");
        GardenUI* board = Board(0);
        ASSERT_NE(board, nullptr);
        // Back to the colour choice, then play: the figure enters on the start cell.
        board->data->map.role = GardenData::kNoRole;
        board->RenderContent();
        ASSERT_TRUE(board->selectPanel);
        board->selectPanel->ButtonSelectEnterClicked();
        ASSERT_TRUE(board->elf);
        const engine::Vector2 cell = board->CellPosition(0);
        // The entry starts 250 to the left of the cell and 250 above it, at scale zero.
        EXPECT_TRUE(near(board->elf->anchoredPosition(), cell + engine::Vector2{-250, 250}, 1));
        EXPECT_NEAR(board->elf->transform()->localScale.x, 0, 1e-3);
        float farthest = 1e9f;
        for (int f = 0; f < 20; ++f) {
            Frames(1);
            const engine::Vector2 p = board->elf->anchoredPosition();
            const float d = std::hypot(p.x - cell.x, p.y - cell.y);
            // The distance may only shrink from frame to frame; the small allowance covers
            // rounding.
            EXPECT_LE(d, farthest + 1e-3) << "frame " << f << ": the figure only closes in";
            farthest = d;
        }
        // 20 frames are 0.333 s, just short of the 0.35 s swing; three more make 0.383 s and are
        // past it.
        EXPECT_GT(farthest, 1) << "still on the way after a third of a second";
        Frames(3);
        EXPECT_TRUE(near(board->elf->anchoredPosition(), cell, 0.5f)) << "there after 0.35 s";
        EXPECT_GT(board->elf->transform()->localScale.x, 0.99f) << "grown in 0.25 s";
        Frames(10);
        EXPECT_NEAR(board->elf->transform()->localScale.x, 1, 1e-3) << "the landing punch is over";
        board->Close();
        Frames(30);
    }
    {
        SCOPED_TRACE("a two-step walk with an event at its end");
        GardenUI* board = Board(3);
        ASSERT_NE(board, nullptr);
        Garden().map.events[5] = "E5:CL1001:20";
        // The event was added after the board opened, so the cells are drawn again to give cell 5
        // its icon.
        board->RenderContent();
        Frames(20);
        const engine::Vector2 c3 = board->CellPosition(3), c4 = board->CellPosition(4), c5 = board->CellPosition(5);
        EXPECT_TRUE(near(board->elf->anchoredPosition(), c3, 0.5f)) << "off the start cell there is no swing";
        // The die's value text is a child of the turning object, so the rotation is read from the
        // parent.
        engine::Transform* die = board->Txt_Dice->transform()->parent();
        engine::Transform* passed = board->nodes[4].go->transform();
        engine::Transform* landed = board->nodes[5].go->transform();
        auto* icon = board->nodes[5].Img_EventIcon.get();
        auto* iconRect = icon->gameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(iconRect, nullptr);
        ASSERT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_NEAR(iconRect->anchoredPosition().y, GardenUI::kIconRestY, 1e-3);
        SetCount("8002", 1);
        board->ButtonSelectDiceIndexClicked(2);
        // The times use -1 for "not yet", and the scales start from the resting 1, so only a real
        // punch raises them.
        float t = 0, leftAt = -1, arrivedAt = -1, maxPassed = 1, maxLanded = 1, maxIconY = 0;
        std::vector<float> turns;
        bool fliesAsTold = true, halfwayChecked = false;
        std::string badFlight;
        while (t < 3) {
            Frames(1);
            t += dt;
            // Samples are taken only while the die spins, ending two frames early so that the
            // return to upright is not among them.
            if (t < GardenUI::kSpinSeconds - 2 * dt) turns.push_back(die->localEulerAngles.z);
            const engine::Vector2 p = board->elf->anchoredPosition();
            if (leftAt < 0 && !near(p, c3, 0.01f)) leftAt = t;
            if (arrivedAt < 0 && near(p, c5, 0.01f)) arrivedAt = t;
            // Halfway through the first step the figure is halfway between its cells.
            // Linear within a step: the figure left at its first frame's share of the 0.25 s step.
            if (leftAt > 0 && !halfwayChecked && t >= leftAt + 0.1f) {
                halfwayChecked = true;
                // The frame in which the move is first seen already holds one frame of walking, so
                // dt is added: 0.1 s later the share is about 0.1167 / 0.25 = 0.47 of the step.
                const float share = (t - leftAt + dt) / 0.25f, cellGap = std::hypot(c4.x - c3.x, c4.y - c3.y);
                // The tolerance is the distance covered in one frame, as the start is only known
                // to the frame.
                EXPECT_TRUE(near(p, c3 + (c4 - c3) * share, cellGap * dt / 0.25f)) << p.x << "," << p.y << " at " << share;
            }
            maxPassed = std::max(maxPassed, passed->localScale.x);
            maxLanded = std::max(maxLanded, landed->localScale.x);
            // The icon is judged only while it is visible and after the arrival, so its resting
            // state before the landing is left out.
            if (icon->gameObject()->activeSelf() && arrivedAt > 0) {
                const float y = iconRect->anchoredPosition().y;
                maxIconY = std::max(maxIconY, y);
                // Scale and alpha both depend on the height alone. At y = 140 the scale is 140 /
                // 70 = 2 and the alpha (150.5 - 140) / 25 = 0.42; up to y = 70 the scale stays 1,
                // and up to 125.5 the icon is opaque.
                const bool ok = std::abs(iconRect->transform()->localScale.x - std::max(y / 70, 1.0f)) < 1e-3f &&
                                std::abs(icon->color.a - std::clamp((150.5f - y) / 25, 0.0f, 1.0f)) < 1e-3f;
                if (!ok && fliesAsTold)
                    badFlight = "y " + std::to_string(y) + " scale " + std::to_string(iconRect->transform()->localScale.x) + " alpha " +
                                std::to_string(icon->color.a);
                // One wrong frame makes the whole flight fail, and the message keeps the values of
                // the first such frame.
                fliesAsTold &= ok;
            }
        }
        ASSERT_GE(turns.size(), 10u);
        EXPECT_NE(turns[2], turns[8]) << "the die turns while it rolls";
        EXPECT_NEAR(die->localEulerAngles.z, 0, 1e-3) << "and shows its value upright";
        // The walk waits until the spin and the showing of the value are both over.
        EXPECT_NEAR(leftAt, GardenUI::kSpinSeconds + GardenUI::kShowValueSeconds, 3 * dt) << "the walk starts after the die";
        EXPECT_NEAR(arrivedAt - leftAt, 0.5f, 3 * dt) << "two steps of 0.25 s";
        EXPECT_GT(maxPassed, 1.05f) << "the passed cell is punched";
        EXPECT_GT(maxLanded, maxPassed) << "the landing on an event punches harder";
        EXPECT_NEAR(passed->localScale.x, 1, 1e-3);
        EXPECT_NEAR(landed->localScale.x, 1, 1e-3);
        EXPECT_GT(maxIconY, 100) << "the icon flew up";
        EXPECT_TRUE(fliesAsTold) << "its scale and alpha follow its height " << badFlight;
        EXPECT_FALSE(icon->gameObject()->activeSelf()) << "then it is hidden";
        // The hidden icon is put back to its resting height, size and opacity, so that it is right
        // when it is shown again.
        EXPECT_NEAR(iconRect->anchoredPosition().y, GardenUI::kIconRestY, 1e-3);
        EXPECT_NEAR(iconRect->transform()->localScale.x, 1, 1e-3);
        EXPECT_NEAR(icon->color.a, 1, 1e-3);
        EXPECT_FALSE(board->IsRolling());
        EXPECT_EQ(Garden().map.index, 5);
        board->Close();
        Frames(30);
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
