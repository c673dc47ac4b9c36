/*
 * Queues key presses and checks the pictures that TakePhoto leaves on disk. A render hook paints
 * the camera's target in one colour, so pixels can be compared exactly and renders counted. P is
 * expected to picture the first active child of the root, O every child, the inactive one
 * included. The hook, the input state and the data path are shared by the process, so the test
 * puts them back at the end.
 */
#include "shell/take_photo.h"

#include "engine/render/camera.h"
#include "engine/services/texture.h"
#include "engine/ui/input.h"
#include "shell_test_support.h"

namespace {

int g_renders = 0;
bool PaintRed(engine::Camera& cam) {
    ++g_renders;
    for (auto& p : cam.targetTexture->pixels) p = 0xFF0000FFu;  // R=255, A=255
    cam.targetTexture->rendered = true;
    return true;
}

class TakePhotoTest : public shell_test::ShellTest {};

TEST_F(TakePhotoTest, KeysPAndOWritePictures) {
    engine::Runtime rt;
    engine::Input::ResetForTests();
    rt.AddPhaseHook(engine::Phase::Input, [] { engine::Input::BeginFrame(); });  // as the event system does
    std::string savedData = engine::Application::persistentDataPath;
    // Sends the pictures to the test's own folder, which TearDown deletes.
    engine::Application::persistentDataPath = dir;
    engine::InstallCameraRenderHook(&PaintRed);
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->targetTexture = std::make_shared<engine::RenderTexture>(8, 4);
    auto* root = engine::GameObject::Create("root");
    for (const char* n : {"cake", "tea", "soup"}) engine::GameObject::Create(n, root->transform());
    root->transform()->GetChild(0)->gameObject()->SetActive(false);
    auto* tool = engine::GameObject::Create("tool")->AddComponent<TakePhoto>();
    // No frame has run yet, so the tool gets its root while it is being added; the object must
    // exist before that.
    ASSERT_EQ(tool->root.get(), root);

    engine::Input::QueueKey(engine::KeyCode::P, true);
    rt.Step(0.02f);
    engine::Input::QueueKey(engine::KeyCode::P, false);
    rt.RunFrames(3, 0.02f);
    engine::Texture2D pic;
    ASSERT_TRUE(pic.LoadFromFile(TakePhoto::PicturePath("tea")));
    EXPECT_EQ(pic.width(), 8);
    EXPECT_EQ(pic.height(), 4);
    EXPECT_EQ(pic.GetPixel(1, 1), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(cam->targetTexture->width, 8);  // the camera's own target is given back

    engine::Input::QueueKey(engine::KeyCode::O, true);
    rt.Step(0.02f);
    engine::Input::QueueKey(engine::KeyCode::O, false);
    rt.RunFrames(6, 0.02f);
    for (const char* n : {"cake", "tea", "soup"})
        EXPECT_TRUE(std::filesystem::exists(TakePhoto::PicturePath(n))) << n;
    // One render for P and three for O.
    EXPECT_EQ(g_renders, 4);
    // O has to switch children on and off to picture them singly, and must leave each as it was.
    EXPECT_TRUE(root->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(root->transform()->GetChild(0)->gameObject()->activeSelf());
    engine::InstallCameraRenderHook(nullptr);
    engine::Input::ResetForTests();
    engine::Application::persistentDataPath = savedData;
}

}  // namespace
