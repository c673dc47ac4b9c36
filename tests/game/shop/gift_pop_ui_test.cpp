// The gift-pack pop-up's queue and close delay, its small and large layouts, the sign-in pop-up's
// day cards, the toasts of a gift-code reply, and the payment guide's walk-through.
#include "game/shop/ui/shop_gift_pop_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shop/gift_code_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui/shop_sign_gift_ui.h"
#include "game/tools/utils.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

class GiftPopUp : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        RegisterItemRowTemplates();
        ShopGiftPopUI::RegisterTemplate();
        ShopSignGiftPopUI::RegisterTemplate();
    }
    ShopGiftPopUI* Shown() { return dynamic_cast<ShopGiftPopUI*>(UIManager::GetShowInstance(eUIType::ShopGiftPopUI)); }
    static ShopGiftPackData& P(const std::string& id) { return *ShopManager::instance()->GetGiftPack(id); }
};

TEST_F(GiftPopUp, AQueueOfThreeIsOfferedInTurnAndEarlyClosesAreIgnored) {
    UIManager::Show<ShopGiftPopUI>(eUIType::ShopGiftPopUI, [](ShopGiftPopUI* ui) {
        ui->SetData({"clgPropPack_1", "growPack_1", "weekPack_1"});
    });
    Frames(5);
    std::vector<std::string> offered;
    for (int round = 0; round < 3; ++round) {
        ShopGiftPopUI* ui = Shown();
        ASSERT_NE(ui, nullptr) << round;
        ASSERT_NE(ui->cfg, nullptr);
        offered.push_back(ui->cfg->id.str());
        EXPECT_TRUE(P(ui->cfg->id.str()).isPopUp.Get());
        ui->OnCloseClicked();  // within 1.5 s: ignored
        Frames(5);
        EXPECT_EQ(Shown(), ui);
        Frames(100);  // past the delay
        ui->OnCloseClicked();
        Frames(60);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"clgPropPack_1", "growPack_1", "weekPack_1"}));
    EXPECT_EQ(Shown(), nullptr) << "the third closes for good";
    EXPECT_FALSE(P("dailyPack_1").isPopUp.Get());
}

TEST_F(GiftPopUp, FewerThanFourRewardsUseTheSmallLayout) {
    ShopGiftPopUI* ui = nullptr;
    UIManager::Show<ShopGiftPopUI>(eUIType::ShopGiftPopUI, [&](ShopGiftPopUI* s) {
        ui = s;
        s->SetData({"clgPropPack_1"});  // three rewards
    });
    Frames(5);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(LiveopsScreenTest::Shown(ui->Trans_LessRewardItems));
    EXPECT_FALSE(LiveopsScreenTest::Shown(ui->Trans_MuchRewardItems));
    EXPECT_EQ(ui->Txt_Count->text(), "X120");
    EXPECT_EQ(ui->Txt_Discount->text(), "300%\r\n奖励");
    EXPECT_EQ(ui->items.size(), 3u);
}

TEST_F(GiftPopUp, SignInCardsLightTheDayToClaimOnlyOnceBought) {
    P("signPack_1").limitFinishTime = 1;
    ShopSignGiftPopUI* ui = nullptr;
    UIManager::Show<ShopSignGiftPopUI>(eUIType::ShopSignGiftPopUI, [&](ShopSignGiftPopUI* s) {
        ui = s;
        s->SetData(P("signPack_1"));
    });
    Frames(5);
    ASSERT_NE(ui, nullptr);
    auto card = [&](int i) { return ui->Trans_Content->transform()->GetChild(i)->gameObject()->GetComponent<ShopSignGiftItem>(); };
    EXPECT_EQ(card(0)->Txt_Title->text(), "第1天");
    EXPECT_FALSE(LiveopsScreenTest::Shown(card(0)->Light)) << "not bought";
    EXPECT_TRUE(LiveopsScreenTest::Shown(ui->Btn_Buy));
    ShopManager::instance()->SetShopGiftPackBuyCount("signPack_1");
    EventManager::Dispatch(EventRefreshShopGift("signPack_1"));
    Frames(2);
    EXPECT_TRUE(LiveopsScreenTest::Shown(card(0)->Light));
    EXPECT_FALSE(LiveopsScreenTest::Shown(card(1)->Light));
    EXPECT_FALSE(LiveopsScreenTest::Shown(ui->Btn_Buy));
    EXPECT_EQ(ui->Txt_Dialog->text(), "记得每天登录领取礼包哦");
}

// An unbought sign-in offer left open runs its countdown down on the game's clock: the pop-up shows
// the time going, closes when it runs out and withdraws the offer without touching its purchases.
TEST_F(GiftPopUp, AnOpenSignInOfferCountsDownAndLapsesOnceWithoutLoweringItsPurchases) {
    const double now = Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow());
    P("signPack_1").limitFinishTime = now + 2500;
    ShopSignGiftPopUI* ui = nullptr;
    UIManager::Show<ShopSignGiftPopUI>(eUIType::ShopSignGiftPopUI, [&](ShopSignGiftPopUI* s) {
        ui = s;
        s->SetData(P("signPack_1"));
    });
    Frames(2);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Txt_Time->text(), "00时00分02秒");
    Frames(60);
    EXPECT_EQ(ui->Txt_Time->text(), "00时00分01秒") << "the countdown goes on";
    Frames(120);
    EXPECT_FALSE(UIManager::IsActive(eUIType::ShopSignGiftPopUI));
    EXPECT_EQ(P("signPack_1").limitFinishTime.Get(), 0);
    EXPECT_EQ(P("signPack_1").buyCount.Get(), 1);
    EXPECT_FALSE(ShopManager::instance()->LapseSignGift("signPack_1")) << "lapsed once";
}

// What the player reads of a gift-code reply: the server's refusal as it words it; a reply that
// cannot be read, or a success without its data or rewards, the parse-error toast and no grant.
class GiftCodeReply : public LiveopsScreenTest {};

TEST_F(GiftCodeReply, AReplyWithoutItsDataIsRefusedWithTheParseErrorToast) {
    GiftCodeManager& g = *GiftCodeManager::instance();
    const int64_t diamonds = Held("1002");
    for (const char* bad : {"not json", R"({"error":null})", R"({"error":null,"data":null})",
                            R"({"error":null,"data":{"giftCode":"A"}})", R"({"error":{"mErrorCode":1}})"}) {
        SCOPED_TRACE(bad);
        g.OnReply(bad);
        EXPECT_EQ(TakeToasts(), std::vector<std::string>{GiftCodeManager::kParseError});
        SettleToasts();
    }
    g.OnReply(R"({"error":{"mErrorCode":10002,"mErrorMsg":"兑换码已使用"},"data":null})");
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"兑换码已使用"});
    EXPECT_EQ(Held("1002"), diamonds);
}

class PaymentGuide : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        PaymentGuideUI::RegisterTemplate();
    }
    PaymentGuideUI* Open(int& actions) {
        PaymentGuideUI* shown = nullptr;
        UIManager::Show<PaymentGuideUI>(eUIType::PaymentGuideUI, [&](PaymentGuideUI* ui) {
            shown = ui;
            if (ui) ui->SetData([&actions] { ++actions; });
        });
        Frames(1);
        return shown;
    }
};

TEST_F(PaymentGuide, ThePicturesFollowEachOtherAndTheButtonLeavesForThePaymentOnce) {
    int actions = 0;
    PaymentGuideUI* ui = Open(actions);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->Image1));
    EXPECT_TRUE(Shown(ui->redCircle));
    EXPECT_FALSE(Shown(ui->Image2));
    Frames(60);  // 1 s: the second picture, no marker
    EXPECT_FALSE(Shown(ui->Image1));
    EXPECT_TRUE(Shown(ui->Image2));
    EXPECT_FALSE(Shown(ui->redCircle));
    Frames(60);  // 2 s: the third joins the second, the marker on it
    EXPECT_TRUE(Shown(ui->Image2));
    EXPECT_TRUE(Shown(ui->Image3));
    EXPECT_TRUE(Shown(ui->redCircle));
    EXPECT_EQ(ui->redCircle->transform()->position().x, ui->Image3->transform()->position().x);
    EXPECT_EQ(ui->redCircle->transform()->position().y, ui->Image3->transform()->position().y);
    Press(ui->GoChargeButton);
    Frames(40);
    EXPECT_FALSE(UIManager::IsActive(eUIType::PaymentGuideUI));
    EXPECT_EQ(actions, 1);

    // Left before its last step: closed all the same, the action run once, the walk ended with it.
    ui = Open(actions);
    ASSERT_NE(ui, nullptr);
    Press(ui->GoChargeButton);
    Frames(200);
    EXPECT_FALSE(UIManager::IsActive(eUIType::PaymentGuideUI));
    EXPECT_EQ(actions, 2);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
