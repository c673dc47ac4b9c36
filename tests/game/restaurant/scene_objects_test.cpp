/*
 * Drives small scene components and the walk grid's obstacles through simulated frames and checks
 * what they leave behind. One fixture adds a camera, an event system and queued mouse input, so
 * that a press travels from the input queue to a collider at the origin and on to its listeners.
 * The other fixture puts colliders on a layer the grid scans and counts the pending grid updates
 * before a frame applies them. Input, tweens and the template registry are shared between tests,
 * so the first fixture resets the input at both ends and clears the tweens when it goes.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/events/event_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/restaurant/camera_adapter.h"
#include "game/restaurant/day_night.h"
#include "game/restaurant/dynamic_grid_obstacle.h"
#include "game/restaurant/map_manager.h"
#include "game/restaurant/player_panel.h"
#include "game/restaurant/scene_button.h"
#include "game/restaurant/sorting_zones.h"
#include "game/ui/text_ext.h"
#include "restaurant_test_support.h"

using namespace Tolmek_HotFix;
using restaurant_test::RestaurantTest;

namespace {

// Runs scene components under a camera that looks at the origin, with an event system to carry
// pointer input to them.
class SceneObjectsTest : public RestaurantTest {
protected:
    // The input is reset before anything is built, so a press queued by an earlier test cannot
    // land on this test's objects. The camera sits at x 0, y 0, which puts the world origin at the
    // screen centre that Tap presses.
    SceneObjectsTest() {
        engine::Input::ResetForTests();
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        camObj->transform()->localPosition = {0, 0, -10};
        camObj->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Tweens are kept outside the fixture: one still running here would go on into the next test
    // unless cleared.
    ~SceneObjectsTest() override {
        engine::Input::ResetForTests();
        engine::Tweens::Clear();
    }
    // The button stays at the origin with a collider of 2 by 2 units, so it covers the screen
    // centre. The collider is added before the SceneButton.
    SceneButton* Button() {
        auto* g = engine::GameObject::Create("SceneButton");
        g->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        return g->AddComponent<SceneButton>();
    }
    // Press at the screen centre (over the button), hold for `held` seconds in frames of 0.05 s, release.
    void Tap(float held, engine::Vector2 releaseAt = {360, 640}) {
        engine::Input::QueueMouseButton(0, true, {360, 640});
        Frame(0.05f);
        // The press frame already counts as 0.05 s, so the loop starts there: held 0.3 gives five
        // more frames, 0.3 s in all. The 1e-4 keeps float rounding in t from adding a sixth.
        for (float t = 0.05f; t < held - 1e-4f; t += 0.05f) Frame(0.05f);
        engine::Input::QueueMouseButton(0, false, releaseAt);
        Frame(0.05f);
    }
};

// One press ends in either a click or a long click, depending on how long it was held: 0.3 s gives
// the click and 0.6 s the long click.
TEST_F(SceneObjectsTest, SceneButtonClickLongClickAndHold) {
    SceneButton* b = Button();
    std::vector<std::string> log;
    b->AddListner(eMouseActionType::Down, [&] { log.push_back("down"); });
    b->AddClickListner([&] { log.push_back("click"); });
    b->AddLongClickListner([&] { log.push_back("long"); });
    Frame(0.05f);
    Tap(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click"}));
    EXPECT_EQ(b->transform()->localScale.x, 0.95f) << "the press-down scale is set at once; the release tween takes 0.1 s";
    // Three frames make 0.15 s, enough for the 0.1 s tween back to full size.
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(b->transform()->localScale.x, 1);
    log.clear();
    Tap(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "long"}));
    EXPECT_FLOAT_EQ(b->transform()->localScale.x, 0.95f);  // a long press keeps the smaller scale
    // Released away from the object: no click.
    log.clear();
    // The press still starts on the button, so "down" is logged; the release at {10, 10} is far
    // from its collider and ends the press without a click.
    Tap(0.1f, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

// The pointer never moves here, so the drags counted come from holding the button down, not from
// motion.
TEST_F(SceneObjectsTest, SceneButtonHoldBlocksDraggingForTheFirstFifthOfASecond) {
    SceneButton* b = Button();
    int holds = 0, drags = 0;
    b->AddHoldPressListner([&] { ++holds; });
    b->AddListner(eMouseActionType::Drag, [&] { ++drags; });
    Frame(0.05f);
    engine::Input::QueueMouseButton(0, true, {360, 640});
    Frame(0.05f);
    Frames(2, 0.05f);  // 0.15 s held: the hold has not fired, drags do nothing
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(drags, 0);
    // Three more frames bring the hold to 0.3 s, past the 0.2 s limit. The hold fires once
    // although the button stays down for further frames, while the number of drags is left open.
    Frames(3, 0.05f);
    EXPECT_EQ(holds, 1);
    EXPECT_GT(drags, 0);
    engine::Input::QueueMouseButton(0, false, {360, 640});
    Frame(0.05f);
}

TEST_F(SceneObjectsTest, UnavailableOrCoveredSceneButtonDoesNotClick) {
    SceneButton* b = Button();
    int clicks = 0, longs = 0;
    b->AddClickListner([&] { ++clicks; });
    b->AddLongClickListner([&] { ++longs; });
    // Unavailable stops the click only. The two taps are 0.1 s and 0.7 s, one for each kind of
    // listener.
    b->SetAvailable(false);
    Frame(0.05f);
    Tap(0.1f);
    Tap(0.7f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(longs, 1);  // the long click does not ask canDetect
    // The button is made available again first, so that the missing click below can come only from
    // the panel in front of it.
    b->SetAvailable(true);
    // A screen over the button takes the pointer.
    auto root = engine::ui::RootCanvas("Screen", 5);
    root.Panel("Cover", engine::Color{0, 0, 0, 0.5f}).Stretch();
    Frame(0.05f);
    Tap(0.1f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SceneObjectsTest, SpeechBubbleShowsTheLatestLineOnly) {
    auto* g = engine::GameObject::Create("Dialog");
    auto* item = g->AddComponent<PlayerDialogItem>();
    int first = 0, second = 0;
    item->SpeakWords("欢迎光临", 3, [&] { ++first; });
    // Default frames are 0.1 s, so the second line starts at 1.0 s and is due to end at 4.0 s.
    Frames(10);
    item->SpeakWords("好饿啊", 3, [&] { ++second; });
    // At 3.5 s the first line's 3 s are over. The bubble must still show, which fails if the first
    // line's timer was left running.
    Frames(25);
    EXPECT_TRUE(g->activeSelf());
    Frames(6);
    EXPECT_FALSE(g->activeSelf());
    // A line that is replaced never gets its callback; only the line that ran to its end does.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Looks a decoration group up by its object's name. Both parents stay at the origin, so the
// child's local position {1, 2, 0} is also its world position.
TEST_F(SceneObjectsTest, DecorationGroupPositionOrTheMissingAnswer) {
    auto* root = engine::GameObject::Create("mapRoot");
    engine::GameObject::Create("Floor2Root");
    auto* points = engine::GameObject::Create("MapPoints", root->transform())->AddComponent<MapPoints>();
    points->DecorationGroup = engine::GameObject::Create("DecorationGroup", points->transform());
    auto* hall = engine::GameObject::Create("hall_floor", points->DecorationGroup->transform());
    hall->transform()->localPosition = {1, 2, 0};
    MapManager::instance()->LoadShop(nullptr);
    EXPECT_EQ(MapManager::instance()->mapPoints.get(), points);
    EXPECT_EQ(MapManager::instance()->GetDecrationGroupPosition("hall_floor"), engine::Vector3(1, 2, 0));
    // An unknown name gives this fixed position and a log entry with the name instead of a
    // failure.
    EXPECT_EQ(MapManager::instance()->GetDecrationGroupPosition("room9"), engine::Vector3(-100, 100, 0));
    EXPECT_TRUE(log.Contains("组件丢失room9"));
}

TEST_F(SceneObjectsTest, SortingZoneSetsTheReceiversAndRestoresThem) {
    auto* zone = engine::GameObject::Create("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 2};
    auto* changer = zone->AddComponent<SortingLayerChanger>();
    changer->SortingLayer = 50;
    // Additive: the 50 is added to each receiver's own order, so 3 becomes 53 and 4 becomes 54.
    changer->addtive = true;
    auto* walker = engine::GameObject::Create("Walker");
    walker->transform()->localPosition = {5, 0, 0};
    walker->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* body = engine::GameObject::Create("body", walker->transform());
    auto* sr = body->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = 3;
    auto* inner = engine::GameObject::Create("hand", body->transform());
    auto* handSr = inner->AddComponent<engine::SpriteRenderer>();
    // The walker is switched off while its receivers are added, so their items are filled in
    // before they come alive.
    walker->SetActive(false);
    auto* r = walker->AddComponent<SortingLayerReceiver>();
    r->items.push_back({sr, nullptr, 3});
    auto* r2 = inner->AddComponent<SortingLayerReceiver>();
    // The renderer's own order is never set to 4. The 54 expected below shows that the sum starts
    // from the order stored in the item.
    r2->items.push_back({handSr, nullptr, 4});
    walker->SetActive(true);
    Frame();
    // The zone reaches from -1 to 1 and the walker now covers 0.25 to 0.75, so it is inside. At x
    // = 5 it covers 4.75 to 5.25 and is outside.
    walker->transform()->localPosition = {0.5f, 0, 0};
    Frame();
    EXPECT_EQ(sr->sortingOrder, 53);
    EXPECT_EQ(handSr->sortingOrder, 54);
    walker->transform()->localPosition = {5, 0, 0};
    Frame();
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(handSr->sortingOrder, 4);
}

TEST_F(SceneObjectsTest, DayAndNightSwitchObjectsAndFadeTheLight) {
    auto* date = GameDateManager::instance();
    // Set before the components are added, because they take their first state from it at
    // creation.
    date->IsDayTime = true;
    auto* lamp = engine::GameObject::Create("lamp");
    lamp->AddComponent<ActiveOnNight>();
    auto* sun = engine::GameObject::Create("sun");
    sun->AddComponent<ActiveOnDay>();
    auto* lightObj = engine::GameObject::Create("light");
    auto* light = lightObj->AddComponent<engine::Light2D>();
    light->color = {0.2f, 0.2f, 0.2f, 1};
    lightObj->AddComponent<LightOnNight>();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(sun->activeSelf());
    Frames(16);  // 1.6 s: faded to white, then off
    EXPECT_EQ(light->color, engine::Color::white());
    EXPECT_FALSE(light->enabled());
    // Nightfall: the lamp shows again although its own component hid it.
    date->IsDayTime = false;
    EventManager::Dispatch(EventDayNightChanged());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FALSE(sun->activeSelf());
    EXPECT_TRUE(light->enabled());
    Frames(5);  // 0.5 s into the night fade
    engine::Color mid = light->color;
    EXPECT_LT(mid.r, 1);
    EXPECT_GT(mid.r, LightOnNight::kNightColor.r);
    // Day returns in the middle of the night fade. The new fade starts from the colour reached and
    // again takes the full 1.5 s: still on after 1.4 s, off after 1.6 s.
    date->IsDayTime = true;
    EventManager::Dispatch(EventDayNightChanged());
    Frames(14);  // a full 1.5 s from the colour reached
    EXPECT_TRUE(light->enabled());
    EXPECT_LT(light->color.r, 1);
    Frames(2);
    EXPECT_FALSE(light->enabled());
    // No light: logged.
    engine::GameObject::Create("dark")->AddComponent<LightOnNight>();
    EXPECT_TRUE(log.Contains("Light2D组件丢失"));
}

TEST_F(SceneObjectsTest, CloudPassTakesDistanceOverSpeed) {
    auto* cloud = engine::GameObject::Create("cloud");
    // Kept inactive until From and To are set, since the pass time is worked out from them: 20
    // units in 200 s is 0.1 units a second.
    cloud->SetActive(false);
    auto* c = cloud->AddComponent<CloudMoving>();
    c->From = {-10, 5, 0};
    c->To = {10, 5, 0};
    cloud->transform()->localPosition = {-10, 5, 0};
    cloud->SetActive(true);
    EXPECT_FLOAT_EQ(c->passTime(), 200);
    Frames(1990, 0.1f);  // 199 s: nearly there (the default easing slows towards the end)
    // A steady pace would be at exactly 9.9 after 199 s; easing that slows towards the end is
    // already beyond it.
    EXPECT_GT(cloud->transform()->position().x, 9.9f);
    EXPECT_LT(cloud->transform()->position().x, 10);
    Frames(15, 0.1f);  // past the end: a new pass from From
    EXPECT_LT(cloud->transform()->position().x, -8);
}

// Works on the walk grid with a single obstacle at a time and reads the result cell by cell.
class ObstacleTest : public RestaurantTest {
protected:
    ObstacleTest() {
        engine::LayerMask::SetLayerName(9, "Obstacle");
        // The mask names layer 9 alone and is set before the scan, so the grid starts with the
        // rule the obstacles below rely on.
        service->obstacleMask = 1 << 9;
        service->Scan();
    }
    // Position and collider come before the obstacle component, because that component requests
    // its grid update as soon as it is created.
    engine::GameObject* Obstacle(engine::Vector3 at, engine::Vector2 size) {
        auto* g = engine::GameObject::Create("obstacle");
        g->layer = 9;
        g->transform()->localPosition = at;
        g->AddComponent<engine::BoxCollider2D>()->size = size;
        obstacle = g->AddComponent<BetterDynamicGridObstacle>();
        return g;
    }
    bool WalkableAt(engine::Vector3 p) {
        int x, y;
        service->graph().CellOf(p, x, y);
        return service->graph().Walkable(x, y);
    }
    // Points at the obstacle made last; each call of Obstacle replaces it.
    BetterDynamicGridObstacle* obstacle = nullptr;
};

TEST_F(ObstacleTest, CreationDisableAndEnableUpdateTheGridOnce) {
    engine::GameObject* g = Obstacle({1, 1, 0}, {1, 1});
    EXPECT_EQ(service->pendingUpdates(), 1u);  // one request at creation, none from the enable
    // The request is only queued so far: the cell changes when the next frame applies it.
    EXPECT_TRUE(WalkableAt({1, 1, 0}));
    obstacle->UpdateBounds();  // a check while the request is pending does nothing
    EXPECT_EQ(service->pendingUpdates(), 1u);
    Frame();
    EXPECT_FALSE(WalkableAt({1, 1, 0}));
    g->SetActive(false);
    EXPECT_EQ(service->pendingUpdates(), 1u);
    Frame();
    EXPECT_TRUE(WalkableAt({1, 1, 0}));
    g->SetActive(true);
    EXPECT_EQ(service->pendingUpdates(), 1u);
    Frame();
    EXPECT_FALSE(WalkableAt({1, 1, 0}));
}

TEST_F(ObstacleTest, MovedObstacleUpdatesOldAndNewBoundsMergedOrApart) {
    struct Case {
        engine::Vector3 to;
        size_t requests;
    };
    // The obstacle is 1 unit wide. Moved by 0.2 it covers 0.7 to 1.7, which overlaps the old 0.5
    // to 1.5, so one request does for both. At -3 the bounds are apart and need two.
    const Case cases[] = {{{1.2f, 1, 0}, 1}, {{-3, -3, 0}, 2}};
    for (const auto& c : cases) {
        engine::GameObject* g = Obstacle({1, 1, 0}, {1, 1});
        Frame();
        g->transform()->localPosition = c.to;  // moved while enabled: the grid stays as it was
        EXPECT_EQ(service->pendingUpdates(), 0u);
        EXPECT_FALSE(WalkableAt({1, 1, 0}));
        obstacle->updateError = 0.1f;
        g->SetActive(false);
        Frame();
        g->SetActive(true);
        EXPECT_EQ(service->pendingUpdates(), c.requests) << c.to.x;
        Frame();
        // After the small move the obstacle still covers {1, 1}, so the old cell is checked only
        // when two requests were made.
        EXPECT_TRUE(WalkableAt({1, 1, 0}) || c.requests == 1);
        EXPECT_FALSE(WalkableAt(c.to));
        engine::Object::DestroyImmediate(g);
        // This frame clears the destroyed obstacle from the grid before the next case builds at
        // {1, 1} again.
        Frame();
    }
}

TEST_F(ObstacleTest, WithoutAColliderItComplains) {
    auto* g = engine::GameObject::Create("bare");
    g->AddComponent<BetterDynamicGridObstacle>();
    EXPECT_TRUE(log.Contains("must be attached to the GameObject(bare)"));
}

}  // namespace

namespace {

TEST_F(SceneObjectsTest, FollowerCopiesItsTargetAfterTheFrame) {
    auto* target = engine::GameObject::Create("bone");
    auto* follower = engine::GameObject::Create("sign")->AddComponent<TransformFollower>();
    follower->SetTarget(target->transform());
    target->transform()->localPosition = {3, 4, 0};
    Frame();
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(3, 4, 0));
    engine::Object::Destroy(target);
    Frame();
    // Destroy takes effect at the end of a frame, so this second frame is the one that surely runs
    // without the target. The follower keeps its last position.
    Frame();
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(3, 4, 0));
}

TEST_F(SceneObjectsTest, StreetLoadsBothPartsAndReleasesThem) {
    engine::Templates::Register(LoadStreet::kStreet, [](engine::Transform* p) { return engine::GameObject::Create("street", p); });
    engine::Templates::Register(LoadStreet::kStreetDecs,
                                [](engine::Transform* p) { return engine::GameObject::Create("street_decs", p); });
    auto* street = engine::GameObject::Create("Street")->AddComponent<LoadStreet>();
    EXPECT_EQ(LoadStreet::Instance.get(), street);
    street->Load();
    Frames(3);
    EXPECT_EQ(street->loadedCount(), 2u);
    EXPECT_EQ(street->transform()->childCount(), 2);
    street->Release();
    // Release drops the count at once, but the children are still attached until the next frame
    // has run.
    EXPECT_EQ(street->loadedCount(), 0u);
    Frame();
    EXPECT_EQ(street->transform()->childCount(), 0);
}

}  // namespace
