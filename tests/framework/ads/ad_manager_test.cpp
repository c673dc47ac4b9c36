/*
 * Drives the ad manager through a show request, the helper's report to the event handler and the
 * answer to the caller's callback, then through the reload due three seconds later. The fixture
 * owns a runtime that each test moves forward by hand, so these waits run on simulated time. The
 * helper and the manager share one event handler, which holds the pending callback and gives it up
 * with the first answer. Tests with a scripted helper register it before Initialize, which hands
 * it that handler.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"
#include "support/scripted_ad_helper.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "framework/ads/ad_manager.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {
namespace {

// Records what the service tells the game, with the base behaviour kept.
class RecordingHandler : public IAdEventHandler {
public:
    // Events in arrival order. The ad type is written as its enum number, so a loaded reward ad
    // reads "load 1".
    std::vector<std::string> seen;
    void OnAdLoad(AdType t) override { seen.push_back("load " + std::to_string(static_cast<int>(t))); }
    void OnAdShowFailed(AdType t, const std::string& code, const std::string& msg) override {
        seen.push_back("showFailed " + code + " " + msg);
        IAdEventHandler::OnAdShowFailed(t, code, msg);
    }
    void OnAdClose(AdType t, bool ok) override {
        seen.push_back(std::string("close ") + (ok ? "true" : "false"));
        // The base call is what answers the waiting callback; with the recording alone ShowReward
        // would never report back.
        IAdEventHandler::OnAdClose(t, ok);
    }
};

// A helper whose readiness and show the test decides.
using ScriptedHelper = kitchen_test::ScriptedAdHelper;

class AdManagerTest : public kitchen_test::Test {
protected:
    // DelayGame is made after the runtime, because its delayed reloads advance with the runtime's
    // frames.
    AdManagerTest() {
        engine::Debug::SetStderr(false);
        runtime = std::make_unique<engine::Runtime>();
        DelayGame::Inst();
    }
    ~AdManagerTest() override {
        // The runtime goes first, while stderr is still off, so whatever it logs on the way out
        // stays quiet.
        runtime.reset();
        engine::Debug::SetStderr(true);
    }
    std::unique_ptr<engine::Runtime> runtime;
};

// No helper is registered, so the manager falls back on the one named "Empty". Its show succeeds
// inside ShowReward, which is why the answer can be checked on the next line.
TEST_F(AdManagerTest, TheEmptyHelperRewardsAtOnceAndReloadsThreeSecondsLater) {
    auto handler = std::make_shared<RecordingHandler>();
    AdManager::Inst()->Initialize(handler);
    EXPECT_EQ(AdManager::Inst()->GetAdHelper()->GetName(), "Empty");
    ASSERT_TRUE(AdManager::Inst()->IsReadyReward());
    std::vector<bool> answers;
    AdManager::Inst()->ShowReward("FreeGold", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // The source name outlives the request: the callback is dropped once answered, but the ad info
    // keeps "FreeGold".
    EXPECT_EQ(handler->GetAdInfo(AdType::Reward).sourceType, "FreeGold");
    EXPECT_FALSE(handler->GetAdInfo(AdType::Reward).HasCallback());
    // 2.9 s is just short of the reload and the further 0.2 s makes 3.1 s, so the two checks
    // bracket the three-second delay.
    runtime->RunFor(2.9, 0.02f);
    EXPECT_EQ(handler->seen, (std::vector<std::string>{"close true"}));
    runtime->RunFor(0.2, 0.02f);
    EXPECT_EQ(handler->seen, (std::vector<std::string>{"close true", "load 1"}));
}

TEST_F(AdManagerTest, ASecondRequestReplacesTheFirstAndEachIsAnsweredAtMostOnce) {
    auto handler = std::make_shared<RecordingHandler>();
    auto helper = std::make_unique<ScriptedHelper>();
    // The manager takes ownership on registration. The raw pointer stays usable as long as the
    // manager keeps this helper.
    ScriptedHelper* h = helper.get();
    AdManager::Inst()->RegisterAdHelper(std::move(helper));
    AdManager::Inst()->Initialize(handler);
    std::vector<std::string> answers;
    AdManager::Inst()->ShowReward("A", [&](bool ok) { answers.push_back(std::string("A ") + (ok ? "1" : "0")); });
    // Both requests reach the helper, but B overwrites A's callback before any answer comes, so A
    // is never called.
    AdManager::Inst()->ShowReward("B", [&](bool ok) { answers.push_back(std::string("B ") + (ok ? "1" : "0")); });
    EXPECT_EQ(h->shows, 2);
    h->handler->OnAdClose(AdType::Reward, true);
    h->handler->OnAdClose(AdType::Reward, true);  // a late second close finds no callback
    EXPECT_EQ(answers, (std::vector<std::string>{"B 1"}));
}

TEST_F(AdManagerTest, NotReadyFailsAtOnceWithTheTextAndReloadsTheHelperCurrentThen) {
    auto handler = std::make_shared<RecordingHandler>();
    auto first = std::make_unique<ScriptedHelper>();
    first->ready = false;
    AdManager::Inst()->RegisterAdHelper(std::move(first));
    AdManager::Inst()->Initialize(handler);
    std::vector<bool> answers;
    AdManager::Inst()->ShowReward("Shop", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(handler->seen, (std::vector<std::string>{"showFailed 0 广告未准备好"}));
    // A helper registered in the meantime gets the reload.
    auto second = std::make_unique<ScriptedHelper>();
    ScriptedHelper* s = second.get();
    // Replaced inside the three-second wait: the reload looks up the helper when it falls due, not
    // when it was scheduled.
    AdManager::Inst()->RegisterAdHelper(std::move(second));
    runtime->RunFor(3.1, 0.02f);
    EXPECT_EQ(s->rewardLoads, 1);
}

TEST_F(AdManagerTest, LoadFailuresRetryEveryThreeSecondsWithoutLimit) {
    auto helper = std::make_unique<ScriptedHelper>();
    ScriptedHelper* h = helper.get();
    AdManager::Inst()->RegisterAdHelper(std::move(helper));
    AdManager::Inst()->Initialize();
    ASSERT_NE(h->handler, nullptr);  // the new empty handler
    EXPECT_EQ(AdManager::Inst()->GetEventHandler(), h->handler);
    // Each round reports one failure and runs 3.05 s, just past the delay. Three rounds give
    // exactly three loads.
    for (int i = 0; i < 3; ++i) {
        h->handler->OnAdLoadFailed(AdType::Reward, "4001", "no fill");
        runtime->RunFor(3.05, 0.02f);
    }
    EXPECT_EQ(h->rewardLoads, 3);
}

TEST_F(AdManagerTest, NothingIsReadyBeforeInitialize) {
    EXPECT_FALSE(AdManager::Inst()->IsReadyReward());
    EXPECT_FALSE(AdManager::Inst()->IsReadyInterstitial());
    // Both flags start at the opposite of what is expected, so the checks pass only if the
    // callback ran and carried false.
    bool answered = false, result = true;
    AdManager::Inst()->ShowInterstitial("X", [&](bool ok) {
        answered = true;
        result = ok;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result);
}

}  // namespace
}  // namespace NorraModules
