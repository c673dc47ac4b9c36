/*
 * Exercises the restaurant camera from its map limits up to the manager calls that focus and reset
 * it. Each test builds an adapter from corner markers, drives it through queued input or direct
 * calls, then reads the camera or the adapter's target position. Queued input and eased focus take
 * effect when a frame runs, while forced moves and scaling show at once. Screen size, input and
 * the manager instances are shared state, and the expected numbers depend on the 1080 × 1920
 * screen set by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/decoration/decoration_manager.h"
#include "game/restaurant/camera_adapter.h"
#include "game/restaurant/camera_manager.h"
#include "game/core/test_support.h"

using namespace Tolmek_HotFix;

namespace {

class CameraTest : public kitchen_test::FrameworkTest {
protected:
    // The tagged main camera is in place before a test creates an adapter, because activating an
    // adapter already positions and sizes the camera.
    CameraTest() {
        runtime->CreateScene("Restaurant");
        engine::Screen::SetSize(1080, 1920);
        engine::Input::ResetForTests();
        auto* camObj = engine::GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        cam = camObj->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Screen and input settings outlive the fixture's objects, so they are put back here to keep
    // later tests independent.
    ~CameraTest() override {
        engine::Screen::ResetForTests();
        engine::Input::ResetForTests();
    }
    engine::GameObject* Marker(const char* name, engine::Vector3 at) {
        auto* g = engine::GameObject::Create(name);
        g->transform()->localPosition = at;
        return g;
    }
    // An adapter whose map runs from `lo` to `hi`, origin at `origin`.
    CameraAdapterBase* Adapter(engine::Vector3 lo, engine::Vector3 hi, engine::Vector3 origin = {}) {
        auto* g = engine::GameObject::Create("CameraAdapter");
        g->SetActive(false);  // the corners are scene settings, in place before the creation hook
        auto* a = g->AddComponent<CameraAdapterBase>();
        a->MinPos = Marker("min", lo);
        // The extended corner lies 5 units further out on x and y, which gives the decoration
        // editor test a measurable difference.
        a->MinExtPos = Marker("minExt", lo - engine::Vector3(5, 5, 0));
        a->MaxPos = Marker("max", hi);
        a->OriginPos = Marker("origin", origin);
        g->SetActive(true);
        return a;
    }
    engine::Vector3 CamPos() const { return cam->transform()->position(); }
    engine::Camera* cam = nullptr;
};

TEST_F(CameraTest, ClampRectangleTable) {
    struct Case {
        const char* name;
        engine::Vector3 lo, hi;
        float size;
        engine::Vector2 min, max;
    };
    // Screen 1080 × 1920: half width = size × 0.5625.
    const Case cases[] = {
        {"roomy map", {-20, -30, 0}, {20, 30, 0}, 10, {-14.375f, -20}, {14.375f, 20}},
        {"narrow map pins x", {-4, -30, 0}, {6, 30, 0}, 10, {1, -20}, {1, 20}},
        {"low map pins y", {-20, -5, 0}, {20, 3, 0}, 10, {-14.375f, -1}, {14.375f, -1}},
        {"both collapse", {-2, -2, 0}, {4, 6, 0}, 15, {1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = Adapter(c.lo, c.hi);
        a->UpdateCameraOrthographicSize(c.size);
        MapRect r = a->GetMapRect();
        EXPECT_NEAR(r.min.x, c.min.x, 1e-4);
        EXPECT_NEAR(r.min.y, c.min.y, 1e-4);
        EXPECT_NEAR(r.max.x, c.max.x, 1e-4);
        EXPECT_NEAR(r.max.y, c.max.y, 1e-4);
        // A point far outside lands on the nearest corner of the rectangle, and its z is replaced
        // by the camera's fixed -10.
        engine::Vector3 p = a->ReposByMapRect({100, -100, 3});
        EXPECT_NEAR(p.x, c.max.x, 1e-4);
        EXPECT_NEAR(p.y, c.min.y, 1e-4);
        EXPECT_EQ(p.z, -10);
        // Removed at once so that the next case does not build its adapter beside a live one.
        engine::Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(CameraTest, FirstResetGoesToTheOriginAtTheDefaultSize) {
    auto* a = Adapter({-20, -30, 0}, {20, 30, 0}, {2, 3, 0});
    // Activating the adapter is enough to register it with the manager and run the first reset; no
    // frame or further call is needed.
    EXPECT_EQ(CameraManager::instance()->CameraAdapter.get(), a);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);
    EXPECT_EQ(CamPos(), engine::Vector3(2, 3, -10));
}

TEST_F(CameraTest, FocusEasesNinetyPercentAFrame) {
    auto* a = Adapter({-50, -50, 0}, {50, 50, 0});
    CameraManager::instance()->Focus({10, 0, 0});
    Frame(1.0f / 60);
    // Each frame covers 90% of the remaining distance: 0 to 9, then 9 + 0.9 × 1 = 9.9.
    EXPECT_NEAR(CamPos().x, 9, 1e-4);
    Frame(1.0f / 60);
    EXPECT_NEAR(CamPos().x, 9.9f, 1e-4);
    CameraManager::instance()->Focus({0, 0, 0}, 0.1f);
    int frames = 0;
    // At a rate of 0.1 the remaining distance after n frames is 9.9 × 0.9^n, which first drops
    // below one hundredth at n = 44. The limit of 100 stops the loop if the camera never gets
    // there.
    while (CamPos().x > 9.9f * 0.01f && frames < 100) {
        Frame(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 44);
    CameraManager::instance()->ForceFocus({-3, 4, 0});
    // No frame runs in between, so the forced focus must skip the easing.
    EXPECT_EQ(CamPos(), engine::Vector3(-3, 4, -10));
    (void)a;
}

TEST_F(CameraTest, DragMovesAgainstTheFingerWithTheWholeHundredsRatio) {
    auto* a = Adapter({-50, -50, 0}, {50, 50, 0});
    engine::Input::QueueMouseButton(0, true, {500, 900});
    Frame(1.0f / 60);
    EXPECT_TRUE(a->_isDraging);
    engine::Input::QueueMouseMove({600, 900});
    Frame(1.0f / 60);
    // The divisor 19 is the 1920 px height in whole hundreds. Dividing by 19.2 instead would give
    // -1.5, which is outside the tolerance.
    EXPECT_NEAR(a->targetPos.x, -100 * 0.03f * 9.6f / 19, 1e-4);  // ≈ -1.516
    engine::Input::QueueMouseButton(0, false, {600, 900});
    Frame(1.0f / 60);
    EXPECT_FALSE(a->isClicking);
    EXPECT_FALSE(a->_isDraging);
    // Locked: nothing moves.
    a->EnableMove(false);
    // A 300 px drag follows while movement is locked, and the target must stay exactly here.
    float x = a->targetPos.x;
    engine::Input::QueueMouseButton(0, true, {500, 900});
    Frame(1.0f / 60);
    engine::Input::QueueMouseMove({800, 900});
    Frame(1.0f / 60);
    EXPECT_EQ(a->targetPos.x, x);
}

TEST_F(CameraTest, PinchAndWheelZoomWithinTheSizes) {
    auto* a = Adapter({-50, -50, 0}, {50, 50, 0});
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, {300, 900});
    engine::Input::QueueTouch(1, engine::TouchPhase::Began, {700, 900});
    Frame(1.0f / 60);
    engine::Input::QueueTouch(1, engine::TouchPhase::Moved, {600, 900});  // 100 px narrower
    Frame(1.0f / 60);
    // Narrowing the pinch by 100 px adds 3 to the size, 0.03 a pixel, so 9.6 becomes 12.6. The
    // next 200 px would reach 18.6 and is stopped at the upper limit of 15.
    EXPECT_NEAR(cam->orthographicSize, 12.6f, 1e-4);
    engine::Input::QueueTouch(1, engine::TouchPhase::Moved, {400, 900});
    Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15);
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, {300, 900});
    engine::Input::QueueTouch(1, engine::TouchPhase::Ended, {400, 900});
    Frame(1.0f / 60);
    Frame(1.0f / 60);
    engine::Input::QueueScroll({0, 4});  // four notches towards the screen: zoom in
    Frame(1.0f / 60);
    // Four notches take off 2, so each is worth 0.5, counted from the 15 left by the pinch.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 13);
    (void)a;
}

TEST_F(CameraTest, ZoomingOutAtTheEdgePullsTheTargetIn) {
    auto* a = Adapter({-10, -20, 0}, {10, 20, 0});
    a->ForceUpdateTargetPosition({100, 0, 0});
    EXPECT_NEAR(a->targetPos.x, 10 - 9.6f * 0.5625f, 1e-4);
    a->DoScale(3);
    // A larger view leaves less room inside the map, so the limit shrinks from 4.6 to 2.9125.
    // Scaling must clamp the target again, or the view would show past the edge.
    EXPECT_NEAR(a->targetPos.x, 10 - 12.6f * 0.5625f, 1e-4);
}

TEST_F(CameraTest, DecorationEditorReachesTheExtendedCorner) {
    auto* a = Adapter({-10, -20, 0}, {10, 20, 0});
    EXPECT_NEAR(a->ReposByMapRect({-100, -100, 0}).y, -20 + 9.6f, 1e-4);
    DecorationManager::instance()->IsEditorMode = true;
    // In editor mode the lower limit comes from the extended corner, so y goes from -10.4 to
    // -15.4.
    EXPECT_NEAR(a->ReposByMapRect({-100, -100, 0}).y, -25 + 9.6f, 1e-4);
    // The flag belongs to the manager instance and not to this adapter, so it is switched back
    // off.
    DecorationManager::instance()->IsEditorMode = false;
}

TEST_F(CameraTest, BackToTheRestaurantRestoresSizeAndOrigin) {
    auto* a = Adapter({-50, -50, 0}, {50, 50, 0}, {1, 1, 0});
    a->DoScale(4);
    CameraManager::instance()->Focus({20, 20, 0});
    Frame(1.0f / 60);
    CameraManager::instance()->isFocus2FLoor = true;
    // Size, position and the focus flag have all been changed by now, and this one call must
    // restore them without waiting for a frame.
    CameraManager::instance()->ActiveMainCamera();
    EXPECT_FALSE(CameraManager::instance()->isFocus2FLoor);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 9.6f);
    EXPECT_EQ(CamPos(), engine::Vector3(1, 1, -10));
    CameraManager::instance()->SetSceneDecorationCullingMask();
    // The whole mask is compared, so an extra layer fails the test just as a missing one does.
    EXPECT_EQ(cam->cullingMask, engine::LayerMask::GetMask({"Scene", "UI", "Default", "SceneDecorationUI"}));
}

}  // namespace
