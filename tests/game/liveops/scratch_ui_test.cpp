// The scratch surface and screen: strokes clear the cover and the cleared share finishes the card
// at 0.8; the cover goes through its PNG file, so a card scratched half-way looks the same after
// the screen (or the program) closes; the screen's start, finish and collect.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/runtime.h"
#include "game/managers/simulation_timer.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/scratch_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Adds to the record fixture what the screen tests need: a data path for the cover's file, opening
// and closing with the frames they take, and a quick way to clear a share of the cover without
// drawing strokes.
class ScratchScreen : public ScratchTest {
protected:
    void SetUp() override {
        ScratchTest::SetUp();
        engine::Application::persistentDataPath = dir;
    }
    ScratchUI* OpenCard() {
        ScratchUI* ui = Open<ScratchUI>(eUIType::ScratchUI);
        Frames(2);
        return ui;
    }
    // A saved cover is expected on disk once the frames after Close have run, so tests that read
    // the file go through here.
    void CloseCard(ScratchUI* ui) {
        ui->Close();
        Frames(5);
    }
    static ScratchPanel& Surface(ScratchUI* ui) { return *ui->scratchPanel.get(); }
    // Clears the first `share` of the buffer's pixels (row by row) and ends a drag.
    static void ClearShareAndLift(ScratchPanel& p, float share) {
        auto& px = p.m_paintBuffer->pixels;
        // Counting starts at the first pixel on every call, so shares do not add up: 0.79 followed
        // by 0.80 leaves 0.80 cleared, which is 648,000 of 810,000 pixels.
        const size_t n = static_cast<size_t>(share * static_cast<float>(px.size()));
        // Alpha is the top byte of the packed pixel; the mask makes it transparent and keeps the
        // colour.
        for (size_t i = 0; i < n; ++i) px[i] &= 0x00ffffffu;
        engine::PointerEventData e;
        // Writing pixels directly bypasses the stroke code, so the end of a drag is what makes the
        // panel judge the cleared share.
        p.OnEndDrag(e);
    }
    static std::string ImagePath() { return ScratchUI::pngTempPath() + "/" + ScratchUI::pngName; }
};

TEST_F(ScratchScreen, StrokesClearARoundBrushAndAccumulate) {
    ScratchUI* ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    ScratchPanel& p = Surface(ui);
    ASSERT_EQ(p.m_textureSize[0], 900);
    ASSERT_EQ(p.m_textureSize[1], 900);
    EXPECT_EQ(p.ClearedRatio(), 0.0f);
    const engine::Rect r = p.gameObject()->GetComponent<engine::RectTransform>()->rect();
    p.StrokeAtLocal(r.center());
    // A disc of diameter 0.2 of the width: 90 px radius, about 2.8 % of the surface.
    const float one = p.ClearedRatio();
    // The disc covers about 25,447 of 810,000 pixels, a ratio of 0.0314. The tolerance of 0.002,
    // or 1,620 pixels, absorbs the stepped edge of a disc made of whole pixels.
    EXPECT_NEAR(one, 3.14159f * 90 * 90 / (900.0f * 900.0f), 0.002f);
    p.StrokeAtLocal(r.center());
    EXPECT_EQ(p.ClearedRatio(), one) << "the same place twice clears nothing more";
    p.StrokeAtLocal({r.x + 10, r.y + r.height - 10});  // the top-left corner: a quarter disc at most
    const float two = p.ClearedRatio();
    EXPECT_GT(two, one);
    // The part of the brush beyond the edges must be dropped; wrapping round to the far side would
    // clear more. The bound is a third rather than a quarter because the centre lies 10 units
    // inside both edges.
    EXPECT_LT(two - one, one / 3);
    engine::Texture2D t = p.ReadBuffer();
    EXPECT_EQ(t.GetPixel(450, 450).a, 0);
    EXPECT_EQ(t.GetPixel(5, 5).a, 0) << "the buffer's first rows are the top of the surface";
    // Row 894 mirrors row 5 in a 900-row buffer (899 - 5). Local y grows upwards while buffer rows
    // run down, so a missing flip would clear this pixel instead.
    EXPECT_NE(t.GetPixel(5, 894).a, 0);
    EXPECT_TRUE(p.dirty());
}

TEST_F(ScratchScreen, SeventyNinePercentDoesNotFinishTheCardAndEightyDoes) {
    Give("7001", 1);
    ScratchUI* ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Surface(ui).scratchable()) << "a covered card is not scratched before it is paid";
    EXPECT_TRUE(Shown(ui->Img_Mask));
    // Goes through the button, which pays the shovel, lifts the mask and unlocks the surface
    // together.
    ui->OnStartClicked();
    ASSERT_TRUE(Record().isStarted);
    EXPECT_TRUE(Surface(ui).scratchable());
    EXPECT_FALSE(Shown(ui->Img_Mask));
    ClearShareAndLift(Surface(ui), 0.79f);
    EXPECT_FALSE(Record().isFinished);
    EXPECT_FALSE(Shown(ui->Btn_Receive.get()));
    // The limit is inclusive: exactly 0.8 finishes the card, while the 639,900 pixels cleared
    // before did not.
    ClearShareAndLift(Surface(ui), 0.80f);
    EXPECT_TRUE(Record().isFinished);
    EXPECT_TRUE(Shown(ui->Btn_Receive.get()));
    // A finished card is locked again, so nothing more can be scratched while it waits to be
    // collected.
    EXPECT_FALSE(Surface(ui).scratchable());
    // Collect: every cell paid, a covered new card.
    const int64_t stamps = Held("7002");
    int64_t stampCells = 0;
    // Summed before the collect button is pressed, because collecting puts a new card in the
    // record. Stamps take no bonus, so the plain sum is the expected payment.
    for (const ScratchItemData& c : Record().scratchItemData)
        if (Configs::Get_GuaReward(c.rewardId)->item == "7002") stampCells += c.count;
    ui->OnReceiveClicked();
    Frames(5);
    EXPECT_EQ(Held("7002") - stamps, stampCells);
    EXPECT_FALSE(Record().isFinished);
    EXPECT_FALSE(Record().isStarted);
    EXPECT_FALSE(Shown(ui->Btn_Receive.get()));
    EXPECT_TRUE(Shown(ui->Img_Mask));
    EXPECT_EQ(Surface(ui).ClearedRatio(), 0.0f) << "the cover is back";
    // The only shovel went on starting the card, and the label has to follow.
    EXPECT_EQ(ui->Txt_ScratchShovel->text(), "0");
}

TEST_F(ScratchScreen, StartingWithoutAShovelOpensTheShovelPopUp) {
    ScratchUI* ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_Cost->text(), "<color=#992e27>X1</color>");
    ui->OnStartClicked();
    Frames(3);
    EXPECT_NE(UIManager::GetShowInstance(eUIType::ScratchPopUI), nullptr);
    auto* pop = UIManager::GetShowInstance<ScratchPopUI>(eUIType::ScratchPopUI);
    ASSERT_NE(pop, nullptr);
    // The 3 is the number of videos a new record has left for the day.
    EXPECT_EQ(pop->Txt_AdTime->text(), "免费(3)");
    EXPECT_FALSE(Record().isStarted);
}

TEST_F(ScratchScreen, TheCoverGoesThroughItsPngFileAcrossClosingAndRestarting) {
    Give("7001", 1);
    ScratchUI* ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    ui->OnStartClicked();
    const engine::Rect r = Surface(ui).gameObject()->GetComponent<engine::RectTransform>()->rect();
    Surface(ui).StrokeAtLocal(r.center());
    // This stroke is off centre, near the bottom left, so a picture saved or loaded upside down or
    // mirrored would not compare equal.
    Surface(ui).StrokeAtLocal({r.x + 100, r.y + 100});
    // Copied while the screen is open, to be compared with the file and with the reopened surface.
    const engine::Texture2D scratched = Surface(ui).ReadBuffer();
    CloseCard(ui);
    EXPECT_TRUE(Logged(engine::LogType::Log, "SavePNG: Save success!"));
    ASSERT_TRUE(std::filesystem::exists(ImagePath()));
    engine::Texture2D file;
    ASSERT_TRUE(file.LoadFromFile(ImagePath()));
    EXPECT_EQ(file.rawData(), scratched.rawData()) << "8-bit RGBA of the buffer as displayed";

    // A restart mid-card: the record from the save, the picture from the file.
    Record().Serialize();
    const std::string saved = PlayerData::data().PB_ScratchData;
    // With the live record gone, the started flag can only come back from the saved text.
    PlayerData::data().Live<ScratchData>().reset();
    ScratchData::DeSerialize(saved, false);
    ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Log, "RecoverPNG: Recover success!"));
    EXPECT_EQ(Surface(ui).ReadBuffer().rawData(), scratched.rawData());
    EXPECT_TRUE(Surface(ui).scratchable());
    EXPECT_FALSE(Shown(ui->Img_Mask));

    // Finished and closed: stored fully covered, reopened with the collect button.
    ClearShareAndLift(Surface(ui), 0.9f);
    ASSERT_TRUE(Record().isFinished);
    CloseCard(ui);
    ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    // The cover is whole although the card is finished, so after reopening it is the record's
    // flag, not the picture, that brings up the collect button and keeps the surface locked.
    EXPECT_EQ(Surface(ui).ClearedRatio(), 0.0f);
    EXPECT_TRUE(Shown(ui->Btn_Receive.get()));
    EXPECT_FALSE(Shown(ui->Btn_Start.get()));
    EXPECT_FALSE(Surface(ui).scratchable());
}

TEST_F(ScratchScreen, AMissingImageLeavesTheFullCoverAndTheCardsFlags) {
    Give("7001", 1);
    Scratch()->RandomScratchReward();
    // Set by hand, so the record says the card is under way although no cover was ever saved for
    // it.
    Record().isStarted = true;
    std::filesystem::remove_all(ScratchUI::pngTempPath());
    ScratchUI* ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    // The text is matched exactly, spelling included, so a change to the log message has to be
    // made here as well.
    EXPECT_TRUE(Logged(engine::LogType::Error, "RecoverPNG: PNG not found!! paht: " + ImagePath()));
    EXPECT_EQ(Surface(ui).ClearedRatio(), 0.0f);
    EXPECT_TRUE(Record().isStarted);
    // The started card stays playable: the player scratches again from a full cover without paying
    // a second shovel.
    EXPECT_TRUE(Surface(ui).scratchable());
}

TEST_F(ScratchScreen, CellsShowStampCountsOrTheItemOnItsRarity) {
    // Cell 0 holds stamps, cells 1 and 2 hold gold and diamonds, and the fill row takes cells 3 to
    // 24.
    UseCard({{"803", 2, false}, {"801", 300, false}, {"805", 6, false}}, {"807", 30, false});
    ScratchUI* ui = OpenCard();
    ASSERT_NE(ui, nullptr);
    ScratchItem* stamp = ui->m_scratchItems[0].get();
    EXPECT_TRUE(Shown(stamp->Img_Stamp));
    EXPECT_EQ(stamp->Txt_Count->text(), "2");
    EXPECT_FALSE(Shown(stamp->light));
    // Pairs a cell with the name of the background it should show. Backgrounds are named after
    // rarities, so cell 2, with a row of rarity 3, shows only the one called "3".
    for (auto [index, rare] : {std::pair{1, "1"}, {2, "3"}, {3, "4"}}) {
        ScratchItem* cell = ui->m_scratchItems[index].get();
        EXPECT_FALSE(Shown(cell->Img_Stamp));
        EXPECT_FALSE(Shown(cell->Txt_Count.get())) << "other cells show no count";
        for (auto& bg : cell->rewardBg) EXPECT_EQ(Shown(bg), bg->name == rare) << index << " " << bg->name;
    }
}

TEST_F(ScratchScreen, ThePreviewListsRaritiesOneToThreeWithoutStampsAndWithGoldTimesTheBonus) {
    auto* preview = Open<ScratchRewardUI>(eUIType::ScratchRewardUI);
    ASSERT_NE(preview, nullptr);
    using Shown = std::vector<std::pair<std::string, int64_t>>;
    // shown is indexed by rarity minus one. Only gold takes the level 3 bonus; the 5 of item 1003
    // stays as it is.
    EXPECT_EQ(preview->shown[0], (Shown{{"1001", 400}, {"1003", 5}})) << "gold 200 x 2";
    EXPECT_EQ(preview->shown[1], (Shown{{"5001", 1}}));
    EXPECT_EQ(preview->shown[2], (Shown{{"1002", 5}, {"5002", 1}}));
    // One child for each of the two entries of rarity 1.
    EXPECT_EQ(preview->Trans_Gold->transform()->childCount(), 2);
}

TEST_F(ScratchScreen, TheShopScreenRenewsItsStockWhenThePeriodEndsWhileItIsOpen) {
    // Two seconds before midnight, and set before the renewal time is worked out from it.
    SimulationTimer::ServerDate = engine::DateTime(2026, 3, 10, 23, 59, 58);
    Scratch()->SetStampRefreshTime();
    Record().scratchShopItemDatas[0].count = 0;
    auto* shop = Open<ScratchShopUI>(eUIType::ScratchShopUI);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->rows[0]->Txt_BuyCount->text(), "次数：0/3");
    EXPECT_TRUE(Shown(shop->rows[0]->Img_SellOut));
    EXPECT_TRUE(Shown(shop->rows[3]->Img_Condition)) << "704 needs store level 4";
    // 180 frames are three seconds, which takes the clock to 00:00:01 with the screen still open.
    // The screen has to notice the renewal itself, as nothing here calls RenewShopIfDue.
    Frames(60 * 3);
    EXPECT_EQ(shop->rows[0]->Txt_BuyCount->text(), "次数：3/3");
    EXPECT_FALSE(Shown(shop->rows[0]->Img_SellOut));
    // One second after midnight 23:59:59 remain, so the countdown has already moved on to the next
    // period.
    EXPECT_EQ(shop->Txt_RefreshTime->text().substr(0, 3), "23:");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
