// The utilities over the clock, sound, screens and waiting, the weighted id picks and the flights.
#include <gtest/gtest.h>

#include "support/scoped_time_zone.h"

#include <cstdlib>
#include <ctime>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/overlays.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/core/test_support.h"
#include "game/managers/extension_scene_manager.h"
#include "game/tools/utils.h"
#include "game/ui/fly/fly_anything.h"
#include "game/ui/fly/flying_icons.h"

namespace {

using namespace Tolmek_HotFix;
using engine::DateTime;
using engine::GameObject;

class UtilsRuntimeTest : public kitchen_test::FrameworkTest {};

// ---- weighted picks: the draw r is scripted; the table gives weights, r and the expected id ----
TEST_F(UtilsRuntimeTest, WeightRandomTakesTheFirstEntryWhoseRunningSumReachesTheDraw) {
    struct Case {
        std::vector<std::pair<std::string, int>> weights;
        int r;
        std::string expected;
    };
    // With {a 2, b 3} the running sums are 2 and 5: a draw of 2 stops at a, a draw of 3 passes it
    // and stops at b. An empty map, or one with only zero weights, has no sum that reaches 1, so
    // the fallback given to the constructor comes back.
    const Case cases[] = {
        {{{"a", 0}, {"b", 5}}, 1, "b"},  // weight 0 is never picked while another is positive
        {{{"a", 0}, {"b", 5}}, 5, "b"},
        {{{"a", 2}, {"b", 3}}, 2, "a"},
        {{{"a", 2}, {"b", 3}}, 3, "b"},
        {{}, 1, "dflt"},
        {{{"a", 0}}, 1, "dflt"},
    };
    for (const auto& c : cases) {
        NorraModules::OrderedMap<std::string, int32_t> map;
        int total = 0;
        for (auto& [k, w] : c.weights) {
            map[k] = w;
            total += w;
        }
        // Starts at a value that total + 1 cannot have, so a pick that never draws fails the last
        // check of the round.
        int seenMax = -1;
        // Replaces the random draw. It refers to this round's locals, so it is set anew for each
        // case.
        GameRandom::scriptedInt = [&](int32_t lo, int32_t hi) {
            EXPECT_EQ(lo, 1);
            seenMax = hi;
            return c.r;
        };
        EXPECT_EQ(WeightRandom(map, "dflt").GetRanId(), c.expected);
        // The upper bound is exclusive: weights 2 and 3 ask for a draw from 1 up to but not
        // including 6, which gives each unit of weight one number. The draw is made even when the
        // map is empty, with bounds 1 and 1.
        EXPECT_EQ(seenMax, total + 1);
    }
}

TEST_F(UtilsRuntimeTest, GetRanIdsDrawsDistinctIdsFromTheCallersMap) {
    NorraModules::OrderedMap<std::string, int32_t> map;
    map["a"] = 1;
    map["b"] = 4;
    WeightRandom picker(map, "");
    // Asks for more ids than the map holds. Each drawn id is taken out, which keeps the ids
    // distinct, and the third draw finds nothing left and yields the fallback instead of
    // shortening the list.
    auto ids = picker.GetRanIds(3);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE((ids[0] == "a" || ids[0] == "b") && (ids[1] == "a" || ids[1] == "b"));
    EXPECT_EQ(ids[2], "");
    // The picker works on the caller's own map and empties it, so a caller that needs the weights
    // afterwards has to pass a copy.
    EXPECT_EQ(map.size(), 0u);
}

TEST_F(UtilsRuntimeTest, RandomValueByWeightEdges) {
    NorraModules::OrderedMap<int, int32_t> map;
    // An empty map and a null map are told apart: the first throws, the second gives a zero value.
    EXPECT_THROW(Utils::GetRandomValueByWeight(&map), std::out_of_range);
    // The key type is spelled out because a bare nullptr gives the compiler nothing to deduce it
    // from.
    EXPECT_EQ(Utils::GetRandomValueByWeight<int>(nullptr), 0);
    map[7] = 0;
    map[9] = 0;
    EXPECT_EQ(Utils::GetRandomValueByWeight(&map), 7);  // all zero: the first key
    map[11] = 3;
    // The weights are now 0, 0 and 3, so a draw of 3 passes 7 and 9, whose running sums are 0, and
    // stops at 11.
    GameRandom::scriptedInt = [](int32_t, int32_t) { return 3; };
    EXPECT_EQ(Utils::GetRandomValueByWeight(&map), 11);
}

// ---- the real clock, in UTC+8 and in another zone ----
class ClockZoneTest : public UtilsRuntimeTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Holds the device zone of the parameter for as long as the fixture lives; the expected values
    // are the same in each zone.
    kitchen_test::ScopedTimeZone zone_{GetParam()};
};

TEST_P(ClockZoneTest, NowComesFromTheRealClockAndNextMidnightRoundTrips) {
    const double server = 1700000000123.0;  // 2023-11-15 06:13:20.123 at UTC+8
    Utils::SetRealTimeSource([&] { return server; });
    EXPECT_DOUBLE_EQ(Utils::GetCurTimestamp(), server);
    // Whole seconds: the 123 milliseconds of the source are cut off.
    EXPECT_EQ(Utils::GetTimeStamp(), 1700000000);
    DateTime now = Utils::ConvertTimeStamp(Utils::GetCurTimestamp());
    EXPECT_EQ(now.Hour(), 6);
    // Building the date from year, month and day alone drops the time of day, so adding one day
    // lands on the next midnight.
    DateTime midnight = DateTime(now.Year(), now.Month(), now.Day()).AddDays(1);
    double next = Utils::ConverDateTimeToTimeStamp(midnight);
    EXPECT_DOUBLE_EQ(next, 1700064000000.0);  // 2023-11-16 00:00 at UTC+8, on any device
    EXPECT_EQ(Utils::GetTimeStamp(midnight), 1700064000);
    // A date marked Utc is converted without the eight-hour shift: one full day is 86400. Read as
    // UTC+8 wall time it would be 57600.
    EXPECT_EQ(Utils::GetTimeStamp(DateTime(1970, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc)), 86400);
}

// Shanghai is at UTC+8 itself and would hide a use of the device zone; New York, 13 hours behind
// it in November, would show one.
INSTANTIATE_TEST_SUITE_P(Zones, ClockZoneTest, ::testing::Values("Asia/Shanghai", "America/New_York"));

TEST_F(UtilsRuntimeTest, NoRealClockYetIsAnErrorNotTheDeviceClock) {
    // No time source has been set in this test, so the answer is 0 with a log entry, and a caller
    // has to treat 0 as no time yet.
    EXPECT_EQ(Utils::GetCurTimestamp(), 0);
    EXPECT_TRUE(log.Contains("real clock has not started"));
}

// ---- waiting ----
TEST_F(UtilsRuntimeTest, DelayCompletesAfterItsRealTimeAndWaitsArePooledByLength) {
    // The delay is given in milliseconds: after 0.2 s of running it is still open, after 0.3 s in
    // all it is done.
    auto op = Utils::Delay(250);
    runtime->RunFor(0.2, 0.05f);
    EXPECT_FALSE(op->isDone());
    runtime->RunFor(0.1, 0.05f);
    EXPECT_TRUE(op->isDone());
    // Compares addresses, not values: equal lengths must share one pooled wait object.
    EXPECT_EQ(&Utils::GetWaitForSeconds(0.5f), &Utils::GetWaitForSeconds(0.5f));
    EXPECT_NE(&Utils::GetWaitForSeconds(0.5f), &Utils::GetWaitForSeconds(0.25f));
}

TEST_F(UtilsRuntimeTest, ClipLengthByNameElseZero) {
    engine::AnimatorController c;
    c.AddState({"PopUpIn", 0.25f});
    c.AddState({"PopUpOut", 0.4f});
    EXPECT_FLOAT_EQ(Utils::GetClipLength(&c, "PopUpOut"), 0.4f);
    EXPECT_FLOAT_EQ(Utils::GetClipLength(&c, "Missing"), 0);
    EXPECT_FLOAT_EQ(Utils::GetClipLength(nullptr, "PopUpOut"), 0);
}

// The permission answer is the platform's: asked once per request, remembered once given.
TEST_F(UtilsRuntimeTest, AndroidPermissionsAreWhatThePlayerAnswered) {
    using engine::platform::Overlays;
    const std::string camera = "android.permission.CAMERA";
    // The call answers at once with what is known and opens the sheet on the side; the player's
    // answer shows only in a later call.
    EXPECT_FALSE(Utils::HasAndroidPermision(camera));
    EXPECT_NE(Overlays::Find("PermissionRequest"), nullptr);
    EXPECT_FALSE(Utils::HasAndroidPermision(camera));  // still asking: no second sheet
    EXPECT_EQ(engine::Permissions::requests, 1);
    ASSERT_TRUE(Overlays::Press("Btn_Deny"));
    // This one call both reports the refusal and opens the second request, which is why the sheet
    // can be answered again below.
    EXPECT_FALSE(Utils::HasAndroidPermision(camera));  // refused: asked again
    EXPECT_EQ(engine::Permissions::requests, 2);
    ASSERT_TRUE(Overlays::Press("Btn_Allow"));
    EXPECT_TRUE(Utils::HasAndroidPermision(camera));
    EXPECT_EQ(engine::Permissions::requests, 2);
    EXPECT_EQ(Overlays::Find("PermissionRequest"), nullptr);
    engine::Permissions::Revoke(camera);  // taken back in the settings
    // The grant is not remembered past a revoke: the call answers false and starts the third
    // request.
    EXPECT_FALSE(Utils::HasAndroidPermision(camera));
    EXPECT_EQ(engine::Permissions::requests, 3);
}

// ---- flights ----
class FlightTest : public UtilsRuntimeTest {
protected:
    // Builds an inactive template with the child path that the flight test looks up in the copy. A
    // flight finds its template by the object's name, so the name here has to match the one the
    // money flight asks for.
    FlightTest() {
        auto* host = GameObject::Create("fly");
        fly = host->AddComponent<FlyAnything>();
        auto* proto = GameObject::Create("FlyCash");
        auto* fig = GameObject::Create("figure", proto->transform());
        GameObject::Create("qishi", fig->transform());
        GameObject::Create("moduan", fig->transform());
        proto->SetActive(false);
        fly->templates.push_back(proto);
    }
    // Gives -1 while no player exists for the cash sound, which keeps "never played" apart from a
    // player without sources.
    int CashPlayerSources() {
        AudioPlayer* p = AudioManager::soundPlayer(AudioNames::audio_common_get_cash);
        return p ? static_cast<int>(p->Sources().size()) : -1;
    }
    FlyAnything* fly = nullptr;
};

TEST_F(FlightTest, MoneyFlightPlacesTheTrailAndPlaysItsSoundAfterTheFirstInterval) {
    Utils::FlyMoney({10, 20, 0}, {300, 400, 0});
    ASSERT_EQ(fly->transform()->childCount(), 1);
    GameObject* trail = fly->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(trail->name, "FlyCash");
    // Without a figure the trail is over at once and waits in the cache for the next flight.
    EXPECT_EQ(fly->Caches["FlyCash"].size(), 1u);
    EXPECT_FLOAT_EQ(trail->transform()->Find("figure/moduan")->position().x, 300);
    EXPECT_EQ(CashPlayerSources(), -1);
    Frame(0.05f);
    EXPECT_EQ(CashPlayerSources(), -1);
    // The sound is still missing after one frame of 0.05 s and there by the second, at 0.1 s.
    Frame(0.05f);
    EXPECT_GE(CashPlayerSources(), 1);
    Utils::FlyMoney({0, 0, 0}, {1, 1, 0});  // reuses the parked trail
    EXPECT_EQ(fly->transform()->childCount(), 1);
    Utils::FlyDiamond({0, 0, 0}, {1, 1, 0});  // no template of that name: ignored
    EXPECT_EQ(fly->transform()->childCount(), 1);
}

TEST_F(FlightTest, NoMoneyFlightOnTheSecondFloor) {
    ExtensionSceneManager::Instance()->IsFloor2 = true;
    Utils::FlyMoney({10, 20, 0}, {300, 400, 0});
    // Runs well past the 0.1 s after which the other test hears the sound, so a silent result is
    // not merely an early one.
    runtime->RunFor(0.5, 0.05f);
    EXPECT_EQ(fly->transform()->childCount(), 0);
    EXPECT_EQ(CashPlayerSources(), -1);
}

TEST_F(FlightTest, StampSwarmIsCappedAt25AndLeavesNoIconWhenDestroyed) {
    auto* host = GameObject::Create("stamps");
    auto* swarm = host->AddComponent<FlyingStamp>();
    auto* icon = GameObject::Create("stamp");
    GameObject::Create("pic", icon->transform());
    icon->SetActive(false);
    swarm->iconTemplate = icon;
    // Asks for 40 so that the cap, and not the request, decides the count of 25.
    Utils::FlyStamp({0, 0, 0}, {100, 100, 0}, 40);
    runtime->RunFor(1.0, 0.02f);  // spawns over the first second
    EXPECT_EQ(host->transform()->childCount(), 25);
    runtime->RunFor(1.6, 0.02f);  // every icon has landed
    // Landed icons stay children of the host and wait as idle ones, which lets the next flight of
    // three start without creating any.
    EXPECT_EQ(swarm->IdleCount(), 25);
    Utils::FlyStamp({0, 0, 0}, {100, 100, 0}, 3);
    runtime->RunFor(0.7, 0.02f);
    EXPECT_EQ(host->transform()->childCount(), 25);  // reused, nothing new
    engine::Object::Destroy(host);
    Frame();
    EXPECT_EQ(FlyingStamp::instance(), nullptr);
    Utils::FlyStamp({0, 0, 0}, {1, 1, 0}, 3);  // no live swarm: nothing
    // Two more seconds give any spawn still scheduled for the destroyed swarm the time to show
    // itself.
    runtime->RunFor(2.0, 0.05f);
}

}  // namespace
