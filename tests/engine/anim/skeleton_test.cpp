/*
 * Checks skeleton figures from their JSON to their playback: parsing, bones as child objects,
 * animation tracks with their events, skins and loading by name. Most tests share a fixture that
 * parses one small figure and spawns it, then step the Runtime so that the figure's state advances
 * and calls the handlers. Handlers are attached right after an animation is set and before the
 * next step, so they miss nothing. The later tests work on SkeletonData alone or on the sample
 * content, where a static path and cache have to be put back afterwards.
 */
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"

using namespace engine;

namespace {

// The sink points at this object, so it is removed when the scope ends. Where a test opens the
// scope decides which messages it counts.
struct LogCapture {
    std::vector<std::string> lines;
    int id;
    LogCapture() { id = Debug::AddSink([this](LogType, std::string_view m) { lines.emplace_back(m); }); }
    ~LogCapture() { Debug::RemoveSink(id); }
};

const char* kFigure = R"({
  "name": "tester",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10},
            {"name": "qishi", "parent": "body", "x": 5}],
  "skins": ["default", "red"],
  "animations": [
    {"name": "idle", "duration": 1.0, "events": [{"name": "tick", "time": 0.5, "int": 7}]},
    {"name": "open", "duration": 0.5},
    {"name": "close", "duration": 0.25}
  ]
})";

class SkeletonTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        std::string error;
        data = SkeletonData::Parse(kFigure, &error);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // fig.
        ASSERT_TRUE(data) << error;
        fig = SkeletonAnimation::NewSkeletonAnimationGameObject(data);
    }
    Runtime rt;
    std::shared_ptr<SkeletonData> data;
    SkeletonAnimation* fig = nullptr;
};

TEST_F(SkeletonTest, BonesAreNamedChildObjectsInTheirHierarchy) {
    Transform* body = fig->transform()->Find("root/body");
    ASSERT_NE(body, nullptr);
    Transform* qishi = fig->transform()->Find("root/body/qishi");
    ASSERT_NE(qishi, nullptr);
    EXPECT_EQ(fig->skeleton.FindBone("qishi")->node, qishi);
    // The bone has no y of its own; the 10 comes from its parent "body".
    EXPECT_NEAR(qishi->position().y, 10, 1e-5);
    qishi->SetPosition({100, 200, 0});  // placed by its user
    fig->skeleton.SetToSetupPose();
    // The setup pose takes back the user's placement: the local x is again the 5 from the JSON.
    EXPECT_NEAR(qishi->localPosition.x, 5, 1e-5);
    EXPECT_EQ(fig->skeleton.FindBone("nope"), nullptr);

    // A copy of the figure binds to its own copied bones instead of making more.
    GameObject* copy = GameObject::Instantiate(fig->gameObject());
    auto* c = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->valid());
    // One child, the copied "root". A copy that built its own bones as well would have two.
    EXPECT_EQ(copy->transform()->childCount(), 1);
    // The copy's bone has to point into the copy. Pointing at the original's node would make one
    // figure move the other.
    EXPECT_EQ(c->skeleton.FindBone("qishi")->node, copy->transform()->Find("root/body/qishi"));
}

TEST_F(SkeletonTest, LoopingAnimationCompletesEveryCycleWithEvents) {
    std::vector<std::string> log;
    auto e = fig->state.SetAnimation(0, "idle", true);
    ASSERT_TRUE(e);
    // Writes the track time in hundredths, with 0.5 added so that the cast rounds. A cycle that
    // ends at 1.0 s gives "complete@100".
    e->Complete += [&](TrackEntry& t) { log.push_back("complete@" + std::to_string(static_cast<int>(t.trackTime * 100 + 0.5f))); };
    e->Event += [&](TrackEntry&, const EventData& ev) { log.push_back(ev.name + std::to_string(ev.intValue)); };
    // Ten steps of 0.25 s. The event falls at 0.5, 1.5 and 2.5 s and the cycles end at 1.0 and 2.0
    // s, so the run stops exactly on the third event, which still fires.
    rt.RunFor(2.5, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"tick7", "complete@100", "tick7", "complete@200", "tick7"}));
    // The track has run 2.5 s; within the 1 s loop that is 0.5.
    EXPECT_NEAR(e->AnimationTime(), 0.5f, 1e-4);
    EXPECT_EQ(fig->CurrentAnimationName(), "idle");
}

TEST_F(SkeletonTest, OnceCompletesOnceAndHoldsItsEnd) {
    int completes = 0, ends = 0;
    auto e = fig->state.SetAnimation(0, "open", false);
    e->Complete += [&](TrackEntry&) { ++completes; };
    e->End += [&](TrackEntry&) { ++ends; };
    // Four times the clip's length, so a completion that repeated would show up in the count.
    rt.RunFor(2.0, 0.25f);
    EXPECT_EQ(completes, 1);
    // Complete and End differ: a finished animation stays on its track and ends only when
    // something takes its place.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_EQ(fig->CurrentAnimationName(), "open");
    fig->state.SetAnimation(0, "idle", true);  // replacing ends it
    // End has fired by the time SetAnimation returns, with no frame in between.
    EXPECT_EQ(ends, 1);
}

TEST_F(SkeletonTest, TimeScaleQueueAndCompletionHandlerThatPlaysAgain) {
    fig->timeScale = 2;
    std::vector<std::string> played;
    // Attached to the whole state before anything plays, so it hears the start on both tracks,
    // "open" included.
    fig->state.Start += [&](TrackEntry& t) { played.push_back(t.animationName()); };
    auto open = fig->state.SetAnimation(0, "open", false);
    fig->state.AddAnimation(0, "idle", true, 0);  // after "open" ends
    // Starts another animation from inside a completion handler, so the state must cope with its
    // tracks changing while it is updating them.
    open->Complete += [&](TrackEntry&) { fig->state.SetAnimation(1, "close", false); };
    rt.RunFor(0.25, 0.25f);  // 0.5 s of animation at time scale 2
    // Both follow from "open" reaching its end in the same step. Its handler runs first and starts
    // "close", and then the queued "idle" takes over.
    EXPECT_EQ(played, (std::vector<std::string>{"open", "close", "idle"}));  // completion comes first
    EXPECT_EQ(fig->CurrentAnimationName(0), "idle");
    EXPECT_EQ(fig->CurrentAnimationName(1), "close");
    fig->state.ClearTracks();
    // An empty track gives an empty name.
    EXPECT_EQ(fig->CurrentAnimationName(0), "");
}

TEST_F(SkeletonTest, MissingAnimationAndSkinAreReportedAndChangeNothing) {
    fig->state.SetAnimation(0, "idle", true);
    LogCapture log;
    // The result is null and "idle" plays on, so a caller has to check the result before attaching
    // handlers.
    EXPECT_EQ(fig->state.SetAnimation(0, "front_walk", true), nullptr);
    EXPECT_EQ(fig->CurrentAnimationName(), "idle");
    EXPECT_EQ(fig->skeleton.Skin(), "default");
    EXPECT_TRUE(fig->skeleton.SetSkin("red"));
    EXPECT_FALSE(fig->skeleton.SetSkin("blue"));
    EXPECT_EQ(fig->skeleton.Skin(), "red");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "Animation not found: front_walk");
    EXPECT_EQ(log.lines[1], "Skin not found: blue");
    EXPECT_EQ(data->FindAnimation("front_walk"), nullptr);
    EXPECT_NE(data->FindAnimation("open"), nullptr);
}

TEST_F(SkeletonTest, HandlersDieWithTheFigure) {
    int completes = 0;
    auto e = fig->state.SetAnimation(0, "open", false);
    e->Complete += [&](TrackEntry&) { ++completes; };
    // Destroyed before the first step, while "open" has yet to run. The second that follows would
    // have completed the 0.5 s clip, and the entry is still held here, but its handler must stay
    // silent.
    Object::Destroy(fig->gameObject());
    rt.RunFor(1.0, 0.25f);
    EXPECT_EQ(completes, 0);
}

// Each case pairs a file with a fragment that its error must contain, so a file refused for
// another reason fails the test too.
TEST(SkeletonData, BadFilesAreRejectedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {"not json", "parse"},
        {R"({"bones": []})", "name"},
        {R"({"name": "x", "bones": [{"name": "a", "parent": "b"}]})", "parent"},
        {R"({"name": "x", "animations": [{"name": "a", "duration": -1}]})", "negative"},
        {R"({"name": "x", "animations": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"name": "x", "skins": [3]})", "skin"},
        {R"({"name": "x", "hat": "white"})", "\"hat\" is not #rrggbb"},
        {R"({"name": "x", "apron": "#12345"})", "\"apron\" is not #rrggbb"},
    };
    for (auto& c : cases) {
        // Fresh for each case, so an earlier message can't satisfy a later one.
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(c.json, &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SkeletonData, AWorkingFiguresHatAndApronAreReadAndAGuestHasNone) {
    auto staff = SkeletonData::Parse(R"({"name": "s", "color": "#102030", "hat": "#ffffff", "hatHeight": 0.7, "apron": "#2a2a2a"})");
    ASSERT_TRUE(staff);
    // Both are optional values, so this asks whether they are there, not what colour they have.
    ASSERT_TRUE(staff->hat && staff->apron);
    EXPECT_FLOAT_EQ(staff->hat->r, 1.0f);
    // Hex 2a is 42, and 42 / 255 is about 0.165.
    EXPECT_NEAR(staff->apron->g, 0x2a / 255.0f, 1e-6);
    EXPECT_NEAR(staff->hatHeight, 0.7f, 1e-6);
    auto guest = SkeletonData::Parse(R"({"name": "g", "color": "#4a7bd0", "hatHeight": 50})");
    ASSERT_TRUE(guest);
    // A height alone doesn't make a hat.
    EXPECT_FALSE(guest->hat || guest->apron);
    // The 50 in the file is cut down on reading, not refused.
    EXPECT_LE(guest->hatHeight, 2.0f) << "a hat is never taller than two heads";
}

TEST(SkeletonData, ContentSamplesLoadByNameOrAddress) {
    Runtime rt;
    // The path and the cache are static and shared with other tests. The cache is cleared before
    // and after, so no figure loaded from one folder is handed out for another.
    std::string saved = Application::streamingAssetsPath;
    Application::streamingAssetsPath = KITCHEN_SOURCE_DIR "/content";
    SkeletonData::ClearCache();
    auto elf = SkeletonData::Load("elf01_SkeletonData");
    ASSERT_TRUE(elf);
    // Both spellings give the very same object, so the suffix is dropped before the cache is
    // searched.
    EXPECT_EQ(elf, SkeletonData::Load("elf01"));
    EXPECT_TRUE(elf->HasSkin("elf01_red"));
    auto fly = SkeletonData::Load("FlyGold");
    ASSERT_TRUE(fly);
    EXPECT_TRUE(fly->FindBone("qishi") && fly->FindBone("moduan"));
    auto chef = SkeletonData::Load("YG001");
    ASSERT_TRUE(chef);
    EXPECT_NEAR(chef->defaultMix, 0.1f, 1e-6);
    {
        LogCapture log;
        // A name that climbs out of the folder gives null and one log line, just like an unknown
        // name.
        EXPECT_EQ(SkeletonData::Load("../secrets"), nullptr);
        EXPECT_EQ(SkeletonData::Load("nobody"), nullptr);
        EXPECT_EQ(log.lines.size(), 2u);
    }
    auto* g = SkeletonGraphic::NewSkeletonGraphicGameObject(fly, nullptr);
    EXPECT_EQ(g->material, "SkeletonGraphicDefault");
    bool done = false;
    // The handler is attached to the returned entry before any frame runs. The sample's "idle" has
    // to finish within the 0.6 s below.
    g->state.SetAnimation(0, "idle", false)->Complete += [&](TrackEntry&) { done = true; };
    rt.RunFor(0.6, 0.1f);
    EXPECT_TRUE(done);
    Application::streamingAssetsPath = saved;
    SkeletonData::ClearCache();
}

}  // namespace
