/*
 * Drives the TopOn ad helper through AdManager and checks what the game's handler and its answer
 * callbacks receive. The fixture registers the helper, starts the manager with a recording
 * handler, and leaves one rewarded video loading. Tests then show a video, close it through an
 * overlay button or through AdNetwork, and call Deliver before looking at the outcome. The network
 * raises its events on a thread of its own, so a queued event becomes visible only after a flush
 * followed by a fixed step; a refused show is the exception and answers inside the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "adapters/topon/ad_topon_helper.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/overlays.h"
#include "platform_test_support.h"

namespace NorraModules {
namespace {

using engine::platform::AdEvent;
using engine::platform::AdNetwork;
using engine::platform::Overlays;

// Records every handler call with the thread it came on, keeping the base behaviour.
class Recorder : public IAdEventHandler {
public:
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    // The two lists grow together, so entry i of one belongs to entry i of the other; clear both
    // or neither.
    void Note(std::string s) {
        calls.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
    void OnAdLoad(AdType t) override { Note("load " + std::to_string(static_cast<int>(t))); }
    // The failures and the close are noted first and then passed to the base class, so recording
    // does not replace what the base does with them.
    void OnAdLoadFailed(AdType t, const std::string& c, const std::string& m) override {
        Note("loadFailed " + c + " " + m);
        IAdEventHandler::OnAdLoadFailed(t, c, m);
    }
    void OnAdShow(AdType) override { Note("show"); }
    void OnAdShowFailed(AdType t, const std::string& c, const std::string& m) override {
        Note("showFailed " + c + " " + m);
        IAdEventHandler::OnAdShowFailed(t, c, m);
    }
    void OnAdClick(AdType) override { Note("click"); }
    void OnAdClose(AdType t, bool ok) override {
        Note(std::string("close ") + (ok ? "true" : "false"));
        IAdEventHandler::OnAdClose(t, ok);
    }
    // The amount is reduced to ">0" or "0", so expected lists do not depend on the exact price.
    void OnAdRevenue(AdType, double price, const std::string& currency) override {
        Note("revenue " + currency + (price > 0 ? " >0" : " 0"));
    }
};

class TopOnTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Five seconds sets the scale for the tests: running 5.1 s watches a video to its end, 2.0
        // s leaves it unfinished.
        AdNetwork::settings.videoSeconds = 5;
        handler = std::make_shared<Recorder>();
        IAdHelper::Register(std::make_unique<AdTopOnHelper>());
        AdManager::Inst()->Initialize(handler);
    }
    // Lets the network's thread raise what it has, then runs the next fixed step.
    void Deliver() {
        // The flush has to come first: it makes sure the raised events are waiting when the fixed
        // step hands them out. In the other order they would stay queued until some later step.
        AdNetwork::Flush();
        runtime->Step(0.02f);
    }
    std::shared_ptr<Recorder> handler;
};

TEST_F(TopOnTest, StartsTheNetworkAndLoadsOneRewardedVideo) {
    EXPECT_TRUE(AdNetwork::IsStarted());
    EXPECT_EQ(AdNetwork::Channel(), "RELEASE");
    EXPECT_EQ(AdManager::Inst()->GetAdHelper()->GetName(), "TopOn");
    EXPECT_EQ(AdManager::Inst()->GetAdHelper()->GetAppId(), "a-test");
    // The request is counted as soon as the manager is initialized, while its "load 1" reaches the
    // handler only after Deliver.
    EXPECT_EQ(AdNetwork::LoadCount("reward-unit"), 1);
    EXPECT_EQ(AdNetwork::LoadCount(""), 0);  // no interstitial placement
    Deliver();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"load 1"}));
    EXPECT_TRUE(AdManager::Inst()->IsReadyReward());
}

TEST_F(TopOnTest, AVideoWatchedToTheEndRewardsAndTheNextOneLoadsThreeSecondsLater) {
    Deliver();
    std::vector<bool> answers;
    AdManager::Inst()->ShowReward("FreeGold", [&](bool ok) { answers.push_back(ok); });
    ASSERT_NE(Overlays::Find("RewardedVideo"), nullptr);
    EXPECT_FALSE(AdManager::Inst()->IsReadyReward());
    runtime->SetTimeScale(0);  // the game pauses during a video; the video plays on the real clock
    runtime->RunFor(5.1, 0.05f);
    // Reaching the end of the video gives no answer by itself; the reward is answered after the
    // close.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Overlays::Press("Btn_Close"));
    EXPECT_EQ(Overlays::Find("RewardedVideo"), nullptr);
    runtime->SetTimeScale(1);
    Deliver();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"load 1", "show", "revenue CNY >0", "close true"}));
    // 2.9 s after the delivered close is still inside the three-second wait, and 0.2 s more makes
    // 3.1 s, just past it.
    runtime->RunFor(2.9, 0.02f);
    EXPECT_EQ(AdNetwork::LoadCount("reward-unit"), 1);
    runtime->RunFor(0.2, 0.02f);
    EXPECT_EQ(AdNetwork::LoadCount("reward-unit"), 2);
}

TEST_F(TopOnTest, AVideoClosedEarlyAnswersFalse) {
    Deliver();
    std::vector<bool> answers;
    AdManager::Inst()->ShowReward("DoubleIncome", [&](bool ok) { answers.push_back(ok); });
    runtime->RunFor(2.0, 0.05f);
    // About 3 of the 5 seconds remain here; the limit of 2.5 leaves room for step rounding.
    EXPECT_GT(AdNetwork::SecondsLeft(), 2.5f);
    ASSERT_TRUE(Overlays::Press("Btn_Ad"));  // a tap on the ad is its click
    ASSERT_TRUE(Overlays::Press("Btn_Close"));
    Deliver();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"load 1", "show", "click", "close false"}));
}

TEST_F(TopOnTest, NotReadyAnswersFalseAtOnceAndAnEmptyInterstitialPlacementIsNeverReady) {
    std::vector<std::string> answers;
    AdManager::Inst()->ShowInterstitial("Pass", [&](bool ok) { answers.push_back(ok ? "Pass 1" : "Pass 0"); });
    // Nothing has been delivered yet, so the refusal is the first entry; the "load 1" of the start
    // is still queued behind it.
    ASSERT_FALSE(handler->calls.empty());
    EXPECT_EQ(handler->calls[0], "showFailed 0 广告未准备好");
    Deliver();
    // Fill is switched off after the first video has loaded, so that video can still be shown and
    // the failures begin with its reload.
    AdNetwork::settings.fill = false;
    AdManager::Inst()->ShowReward("A", [&](bool ok) { answers.push_back(ok ? "A 1" : "A 0"); });
    // The one loaded video is on screen: nothing is ready for a second request.
    AdManager::Inst()->ShowReward("B", [&](bool ok) { answers.push_back(ok ? "B 1" : "B 0"); });
    AdNetwork::Close();
    Deliver();
    // B is refused inside its own call, while A waits for its close, hence B before A. A gets 0
    // because its video was closed straight away.
    EXPECT_EQ(answers, (std::vector<std::string>{"Pass 0", "B 0", "A 0"}));
    answers.clear();
    // Without fill each reload fails and asks again 3 s later.
    runtime->RunFor(3.1, 0.02f);
    Deliver();
    runtime->RunFor(3.1, 0.02f);
    Deliver();
    EXPECT_GE(std::count(handler->calls.begin(), handler->calls.end(), "loadFailed 4001 no fill"), 2);
    EXPECT_FALSE(AdManager::Inst()->IsReadyReward());
}

TEST_F(TopOnTest, ARefusedSecondRequestLeavesTheVideoOnScreenItsReward) {
    Deliver();
    std::vector<std::string> answers;
    AdManager::Inst()->ShowReward("A", [&](bool ok) { answers.push_back(ok ? "A 1" : "A 0"); });
    AdManager::Inst()->ShowReward("B", [&](bool ok) { answers.push_back(ok ? "B 1" : "B 0"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"B 0"}));
    // The refused request must not overwrite the source of the video on screen, or A's reward
    // would be booked under B.
    EXPECT_EQ(handler->GetAdInfo(AdType::Reward).sourceType, "A");
    runtime->RunFor(5.1, 0.05f);
    AdNetwork::Close();
    Deliver();
    EXPECT_EQ(answers, (std::vector<std::string>{"B 0", "A 1"}));
}

TEST_F(TopOnTest, EventsFromTheNetworkThreadArriveInOrderOnLaterFixedSteps) {
    Deliver();
    handler->calls.clear();
    handler->threads.clear();
    std::vector<bool> answers;
    AdManager::Inst()->ShowReward("Box", [&](bool ok) { answers.push_back(ok); });
    // Five equal clicks between one show and one close reveal a lost or merged event as well as a
    // reordered one.
    for (int i = 0; i < 5; ++i) AdNetwork::Click();
    AdNetwork::Close();
    AdNetwork::Flush();
    EXPECT_TRUE(handler->calls.empty());  // nothing runs on the network's thread
    runtime->Step(0.005f);                // a frame without a fixed step
    EXPECT_TRUE(handler->calls.empty());
    runtime->Step(0.02f);
    EXPECT_EQ(handler->calls,
              (std::vector<std::string>{"show", "click", "click", "click", "click", "click", "close false"}));
    // The test's own thread steps the runtime, so equal ids mean the handler ran inside the step.
    for (auto id : handler->threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(answers, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace NorraModules
