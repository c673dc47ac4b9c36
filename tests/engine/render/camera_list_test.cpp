#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace {

using engine::Camera;
using engine::GameObject;

Camera* MakeCamera(const char* name, float depth) {
    auto* c = GameObject::Create(name)->AddComponent<Camera>();
    c->depth = depth;
    return c;
}

TEST(CameraList, EnabledCamerasOnActiveObjectsByDepth) {
    engine::Runtime rt;
    rt.CreateScene("Cameras");
    Camera* ui = MakeCamera("UI", 10);
    Camera* world = MakeCamera("World", -1);
    Camera* mid = MakeCamera("Mid", 3);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, mid, ui}));

    mid->SetEnabled(false);
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world}));
    mid->SetEnabled(true);
    ui->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, mid, ui}));

    // A camera under an inactive parent counts once the parent is active.
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    Camera* child = GameObject::Create("Child")->AddComponent<Camera>();
    child->depth = 5;
    child->transform()->SetParent(holder->transform());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, mid, ui}));
    holder->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, mid, child, ui}));

    engine::Object::DestroyImmediate(mid->gameObject());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, child, ui}));
}

// Equal depths keep the hierarchy's order, whatever order the cameras were enabled in.
TEST(CameraList, EqualDepthsGoInHierarchyOrder) {
    engine::Runtime rt;
    rt.CreateScene("Cameras");
    Camera* first = MakeCamera("First", 0);
    Camera* second = MakeCamera("Second", 0);
    Camera* top = MakeCamera("Top", 1);
    first->SetEnabled(false);
    first->SetEnabled(true);  // now enabled after the second
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{first, second, top}));
}

// The main camera is the enabled one tagged so; of several, the first in the hierarchy.
TEST(CameraList, TheMainCameraIsTheEnabledTaggedOne) {
    engine::Runtime rt;
    rt.CreateScene("Cameras");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("Plain", 0);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    Camera* a = MakeCamera("A", 0);
    a->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), a);
    Camera* b = MakeCamera("B", 0);
    b->gameObject()->tag = "MainCamera";
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);  // enabled after b, still first in the hierarchy
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    plain->gameObject()->tag = "MainCamera";  // a tag set later counts at once
    EXPECT_EQ(Camera::main(), plain);
}

}  // namespace
