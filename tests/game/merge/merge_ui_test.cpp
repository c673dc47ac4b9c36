// The board screen played through the event system: drops onto an empty slot, a matching piece, a
// piece that does not match and nowhere; the role's production with its energy, pacing, full board
// and task reports (a delayed tap that finds the board full counts nothing); producers, selling,
// the match hint, the closing report and the merge tutorial's two steps reached through the manager.
#include <gtest/gtest.h>

#include "support/pointer_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/merge/ui/merge_ui.h"
#include "game/merge/ui/strength_item.h"
#include "tests/game/merge/merge_test_support.h"

namespace merge_test {
namespace {

using engine::Vector2;

// Each test opens the real board screen over the fixture's record and plays it with pointer drags,
// taps or direct calls of the button handlers. The outcome is read from three places: the record
// through Layout, the widgets through their parents, and the session counters, task reports and
// toasts. Animations and delayed production need time, so Frames runs the loop between an action
// and the checks that depend on it. A test that changes the record behind an open screen calls
// RenderMergeItems before it drags pieces.
class MergeScreen : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        MergeUI::RegisterTemplates();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input::ResetForTests();
        SetCount("1003", 50);
        Frames(70);  // past the first second: the role's pacing counts from the start
    }
    MergeUI* OpenBoard(bool guideDone = true) {
        // The flag is set before the screen opens, because an open board behaves differently while
        // the tutorial is unfinished.
        Record().hasGuide = guideDone;
        MergeUI* ui = Open<MergeUI>(eUIType::MergeUI);
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    static Vector2 ScreenOf(engine::Component* c) { return kitchen_test::ScreenPoint(c); }
    Vector2 SlotPoint(MergeUI* ui, int i) { return ScreenOf(ui->SlotObject(i)); }
    // A mouse drag from one point to another, through the event system.
    void Drag(Vector2 from, Vector2 to) { kitchen_test::DragPointer(from, to, [this](int n) { Frames(n); }); }
    void Tap(Vector2 at) { kitchen_test::TapPointer(at, [this](int n) { Frames(n); }, 1); }
    // Every live widget sits in the slot object of its record.
    static bool WidgetsInTheirSlots(MergeUI* ui) {
        for (const auto& ref : ui->_MergeItems) {
            MergeItem* item = ref.get();
            // A widget without a record is skipped here but still counts in the size comparison
            // below, so a leftover widget or a piece without one fails the check.
            if (!item || !item->mergeItemData) continue;
            if (item->transform()->parent() != ui->SlotObject(item->mergeItemData->index.Get())->transform()) return false;
        }
        return ui->_MergeItems.size() == Record().mergeItemDatas.size();
    }
    int Merges() const {
        int n = 0;
        // Reports of other kinds, such as kTaskMaxMerge, add nothing to the sum.
        for (auto& t : tasks) n += t.first == MergeManager::kTaskMerge ? t.second : 0;
        return n;
    }
};

TEST_F(MergeScreen, ADroppedPieceMovesMergesSwapsOrGoesBack) {
    struct Case {
        const char* what;
        int from;
        int to;  // a slot, or -1 for the top bar
        std::vector<std::string> after;
    } cases[] = {
        {"onto an empty slot", 3, 10, {"0:2001", "1:2001", "2:2101", "10:2102"}},
        {"onto a matching piece", 1, 0, {"0:2002", "2:2101", "3:2102"}},
        {"onto a piece it does not merge with", 2, 3, {"0:2001", "1:2001", "2:2102", "3:2101"}},
        {"dragged the other way the rule is missing: a swap", 0, 2, {"0:2101", "1:2001", "2:2001", "3:2102"}},
        {"outside the board", 0, -1, {"0:2001", "1:2001", "2:2101", "3:2102"}},
        {"onto itself", 0, 0, {"0:2001", "1:2001", "2:2101", "3:2102"}},
    };
    MergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay({"2001", "2001", "2101", "2102"});
        // Lay changes the record alone. Without this call the widgets would still show the
        // previous case's board and the drag would pick up the wrong piece.
        ui->RenderMergeItems();
        Frames(1);
        // The back button lies in the top bar, away from the slots, so it serves as a drop point
        // that hits none of them.
        Vector2 to = c.to >= 0 ? SlotPoint(ui, c.to) : ScreenOf(ui->Btn_Back.get());
        if (c.to == c.from) to = {to.x + 30, to.y + 30};  // still over its own place
        Drag(SlotPoint(ui, c.from), to);
        EXPECT_EQ(Layout(), c.after);
        EXPECT_TRUE(Invariants());
        EXPECT_TRUE(WidgetsInTheirSlots(ui));
        for (const auto& ref : ui->_MergeItems) EXPECT_FALSE(ref->lifted()) << "the raise is removed";
    }
    // The counter runs over all six cases. One of them merges, and the moves, swaps and returns
    // leave it alone.
    EXPECT_EQ(ui->mergeTime, 1);
    // The dropped piece is the selected one, and its panel shows.
    ASSERT_NE(ui->curSelectMerge, nullptr);
    // The last case drops the piece of slot 0 onto itself, so that piece stays selected, and 5 is
    // the table price of 2001.
    EXPECT_EQ(ui->curSelectMerge->index.Get(), 0);
    EXPECT_TRUE(ui->Trans_Msg->gameObject()->activeSelf());
    EXPECT_EQ(ui->Txt_SellPrice->text(), "5");
}

TEST_F(MergeScreen, AMergeIntoATopPieceEmptiesBothPlacesAndLeavesNothingToSell) {
    Lay({"2002", "2002", "2001"});
    MergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    const int32_t stored = Board().GetMaxMergeItemCount("2006");
    Drag(SlotPoint(ui, 1), SlotPoint(ui, 0));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"2:2001"}));
    EXPECT_EQ(Board().GetMaxMergeItemCount("2006"), stored + 1);
    // A merge into a top piece counts in both counters, as a merge and as a top piece.
    EXPECT_EQ(ui->mergeTime, 1);
    EXPECT_EQ(ui->maxMergeTime, 1);
    Frames(40);
    EXPECT_EQ(ui->_MergeItems.size(), 1u) << "both widgets are gone";
    EXPECT_NE(UIManager::GetShowInstance(eUIType::RewardUI), nullptr);
    const int64_t gold = Count("1001");
    // The merged piece has left the board, so the selection must be gone too. Selling now must
    // neither pay gold nor remove the 2001 still lying in slot 2.
    ui->OnSellClicked();
    EXPECT_EQ(Count("1001"), gold);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"2:2001"}));
}

TEST_F(MergeScreen, TheRoleProducesWithEnergyAtItsPaceAndCountsOnlyWhatItPlaced) {
    MergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    // The play count keeps running across sounds, so the test compares the difference.
    const int knocks = AudioManager::playCount(AudioNames::audio_merge_knock);
    // Two taps 0.3 s apart: the first lands after 0.25 s, the second at once at double speed.
    ui->OnProductClicked();
    // The one piece is the new board's own. The first tap's piece is still waiting for its 0.25 s.
    EXPECT_EQ(Record().mergeItemDatas.size(), 1u);
    // 15 frames of 0.02 s make 0.3 s, just past the delay of the first piece.
    Frames(15, 0.02f);
    EXPECT_EQ(Record().mergeItemDatas.size(), 2u);
    EXPECT_EQ(ui->Spine_Role->CurrentAnimationName(), "hit_normal");
    ui->OnProductClicked();
    EXPECT_EQ(Record().mergeItemDatas.size(), 3u);
    EXPECT_EQ(ui->Spine_Role->timeScale, 2.0f);
    EXPECT_EQ(PlayerData::data().GetStrength(), 48);
    // The role's productions are reported as kTaskMerge, one per piece placed. No two pieces were
    // merged here.
    EXPECT_EQ(Merges(), 2);
    EXPECT_EQ(AudioManager::playCount(AudioNames::audio_merge_knock), knocks + 2);
    Frames(60);
    EXPECT_EQ(ui->Spine_Role->timeScale, 1.0f);
    EXPECT_EQ(ui->Spine_Role->CurrentAnimationName(), "idle_normal");
    EXPECT_TRUE(WidgetsInTheirSlots(ui)) << "the new pieces flew home";

    // A delayed tap that finds the board full places nothing, spends nothing and counts nothing.
    Frames(60);
    ui->OnProductClicked();
    // The tap was accepted while slots were free. Filling the board before the delay runs out
    // makes the room check at landing time decide, which is why energy stays at 48 and the reports
    // at 2.
    Fill();
    Frames(30);
    EXPECT_EQ(PlayerData::data().GetStrength(), 48);
    EXPECT_EQ(Merges(), 2);
    Frames(60);
    // This tap meets a board that is full from the start and is answered with a toast.
    ui->OnProductClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"面板容量不足~"}));

    // Without energy: the toast and the energy shop, nothing produced.
    SettleToasts();
    Lay({"2001"});
    // 48 points are left after the two productions, so this brings the energy to exactly 0.
    ItemManager::instance()->AddStrength(eStrengthSource::None, -48);
    ui->OnProductClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"体力不足，请补充体力"}));
    Frames(3);
    EXPECT_NE(UIManager::GetShowInstance(eUIType::AddStrengthUI), nullptr);
    EXPECT_EQ(Record().mergeItemDatas.size(), 1u);
    EXPECT_EQ(ui->Spine_Role->CurrentAnimationName(), "idle_tired") << "ten or less: tired";
}

TEST_F(MergeScreen, DuringTheTutorialTheRoleGivesTheFirstPieceAtMostOnceASecond) {
    MergeUI* ui = OpenBoard(false);
    ASSERT_NE(ui, nullptr);
    ui->OnProductClicked();
    EXPECT_TRUE(ui->Trans_Unenable->gameObject()->activeSelf()) << "blocked while the piece flies";
    // 25 frames of 0.02 s are 0.5 s, inside the one-second limit. The next 40 add 0.8 s, so the
    // third tap comes 1.3 s after the first and counts.
    Frames(25, 0.02f);
    ui->OnProductClicked();  // 0.5 s later: ignored
    Frames(40, 0.02f);
    ui->OnProductClicked();
    // The starting piece and two produced ones: the ignored tap added neither a piece nor a
    // report.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001", "1:2001", "2:2001"}));
    EXPECT_EQ(Merges(), 2);
    Frames(30);
    EXPECT_FALSE(ui->Trans_Unenable->gameObject()->activeSelf());
    // A drop that neither merges, swaps nor lands says how to merge.
    Drag(SlotPoint(ui, 2), ScreenOf(ui->Btn_Back.get()));
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"请拖拽至另一个记忆处哦"}));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001", "1:2001", "2:2001"}));
}

TEST_F(MergeScreen, AProducerServesItsTapsFreeOfEnergyAndThenShrinksAway) {
    Lay({"2601"});
    // One tap is left, so a single production uses the producer up.
    Record().mergeItemDatas[0]->clickTime = 1;
    MergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    MergeItem* producer = ui->ItemOf(Board().PieceAt(0));
    ASSERT_NE(producer, nullptr);
    SetCount("1003", 1);  // below its Cost of 2
    producer->OnSelectClicked();
    EXPECT_EQ(ui->curSelectMerge, Board().PieceAt(0)) << "the first tap selects";
    // The producer is selected by now, so this tap asks for a piece. It is refused because 1
    // energy is below the Cost of 2, and the tap stays unspent, as the later production shows.
    producer->OnSelectClicked();
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"体力不足"}));
    // Energy equal to the Cost is enough. It is a threshold and not a price, since the amount is
    // still 2 afterwards.
    SetCount("1003", 2);
    producer->OnSelectClicked();
    // The new piece went to slot 1 because the producer still held slot 0 when it was placed.
    // Removing the producer does not move the piece.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1:2001"})) << "one piece made; the producer is used up";
    EXPECT_EQ(PlayerData::data().GetStrength(), 2) << "a producer spends no energy";
    EXPECT_EQ(ui->productTime, 1);
    EXPECT_EQ(ui->consumeStrength, 1);
    // Unlike the role's pieces, those of a producer report no task progress.
    EXPECT_TRUE(tasks.empty());
    Frames(60);
    EXPECT_EQ(ui->_MergeItems.size(), 1u);
    EXPECT_TRUE(WidgetsInTheirSlots(ui));
}

TEST_F(MergeScreen, TheSelectedPieceSellsForItsPriceAndTheHintPulsesEqualPieces) {
    Lay({"2001", "2601", "2102", "2601", "2102"});
    MergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    auto [a, b] = ui->FindMatchPair();
    ASSERT_NE(a, nullptr);
    // The 2601 pieces in slots 1 and 3 are equal and come first, yet the pair found is 2102 in
    // slots 2 and 4. That id has no merge rule, so the hint goes by equal ids.
    EXPECT_EQ(a->mergeItemData->index.Get(), 2) << "producers are never paired";
    EXPECT_EQ(b->mergeItemData->index.Get(), 4);
    Frames(200);  // past the first 3 s and the pulse's wait
    EXPECT_NE(a->transform()->localScale.x, 1.0f) << "pulsing";

    const int64_t gold = Count("1001");
    ui->OnSellClicked();
    EXPECT_EQ(Count("1001"), gold) << "nothing selected";
    // A tap through the event system selects the piece, which the sale below needs.
    Tap(SlotPoint(ui, 0));
    Frames(20);
    ui->OnSellClicked();
    EXPECT_EQ(Count("1001"), gold + 5);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"1:2601", "2:2102", "3:2601", "4:2102"}));
    EXPECT_FALSE(ui->Trans_Msg->gameObject()->activeSelf());
    // The first sale cleared the selection, so a second click pays nothing more.
    ui->OnSellClicked();
    EXPECT_EQ(Count("1001"), gold + 5);

    ui->OnSortClicked();
    // Sorting orders by id and closes the gap at slot 0 that the sale left.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2102", "1:2102", "2:2601", "3:2601"}));
    EXPECT_TRUE(WidgetsInTheirSlots(ui));
}

TEST_F(MergeScreen, ClosingReportsTheSession) {
    MergeUI* ui = OpenBoard();
    ASSERT_NE(ui, nullptr);
    for (int i = 0; i < 3; ++i) {
        ui->OnProductClicked();
        // Waiting after each tap lets the piece land and keeps the taps clear of the role's
        // pacing, so all three count.
        Frames(60);
    }
    Lay({"2001", "2001"});
    ui->RenderMergeItems();
    Drag(SlotPoint(ui, 0), SlotPoint(ui, 1));
    ui->Close();
    Frames(60);
    nlohmann::json report;
    int sent = 0;
    for (auto& [name, props] : Reports())
        if (name == "merge_complete") report = props, ++sent;
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(report["memory_count"], 3);
    EXPECT_EQ(report["merge_count"], 1);
    EXPECT_EQ(report["maxmemory_count"], 0);
    // Each production costs one energy: three taken from 50 leave 47. The merge costs none.
    EXPECT_EQ(report["total_strength"], 3);
    EXPECT_EQ(report["left_strength"], 47);
    EXPECT_TRUE(engine::Input::multiTouchEnabled()) << "restored";
}

TEST_F(MergeScreen, TheTutorialStepsReachTheBoardThroughItsManager) {
    Record().hasGuide = false;
    int landed = 0;
    // The step is started through the manager's hook with no board open, so the hook itself has to
    // bring the screen up.
    MergeManager::focusMergeRole("点击厨师", [&] { ++landed; });
    Frames(3);
    auto* ui = static_cast<MergeUI*>(UIManager::GetShowInstance(eUIType::MergeUI));
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_TRUE(ui->Trans_Guide->gameObject()->activeSelf());
    Frames(60);  // the text types out
    // A real tap is used instead of calling the handler, because the dimmer could swallow the
    // pointer and a direct call would not notice.
    Tap(ScreenOf(ui->Btn_Product.get()));  // through the dimmer
    Frames(60);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2001", "1:2001"}));
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(ui->Trans_Guide->gameObject()->activeSelf());
    ui->OnProductClicked();
    Frames(60);
    EXPECT_EQ(landed, 1) << "the step ends once, not with every later piece";
    // The extra piece in slot 2 is taken off so that exactly the pair in slots 0 and 1 remains for
    // the merging step.
    Board().RemoveMergeItem(Board().PieceAt(2));
    ui->RenderMergeItems();

    int merged = 0;
    MergeManager::focusMergePieces("拖到一起", [&] { ++merged; });
    Frames(90);
    EXPECT_TRUE(ui->Trans_Guide->gameObject()->activeSelf());
    MergeItem* first = ui->ItemOf(Board().PieceAt(0));
    ASSERT_NE(first, nullptr);
    // While the step runs, the widget's parent is the guide and not its slot, so
    // WidgetsInTheirSlots holds again after the step has ended.
    EXPECT_EQ(first->transform()->parent(), ui->Trans_Guide->transform()) << "lifted above the dimmer";
    Drag(SlotPoint(ui, 1), SlotPoint(ui, 0));
    EXPECT_EQ(Layout(), (std::vector<std::string>{"0:2002"}));
    // The first merge marks the tutorial as done in the record itself, so the flag is saved with
    // the board.
    EXPECT_TRUE(Record().hasGuide);
    EXPECT_EQ(merged, 1);
    EXPECT_FALSE(ui->Trans_Guide->gameObject()->activeSelf());
    EXPECT_TRUE(WidgetsInTheirSlots(ui));
    Frames(40);
    EXPECT_NE(UIManager::GetShowInstance(eUIType::MergeExplainUI), nullptr) << "the help opens after the first merge";
}

}  // namespace
}  // namespace merge_test
