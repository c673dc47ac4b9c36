/*
 * Saves children of the scene object "root" as PNG files through the main camera. Key releases
 * seen in Update start one of two coroutines, for a single child or for the series. Both wait for
 * the end of the frame and then share Capture, which renders off-screen, copies the pixels and
 * writes the file. Each coroutine has its own handle, so starting one does not stop the other.
 */
#include "shell/take_photo.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/services/texture.h"
#include "engine/ui/input.h"

void TakePhoto::Awake() { root = engine::GameObject::Find("root"); }

void TakePhoto::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::P)) TakePhotoClicked();
    if (engine::Input::GetKeyUp(engine::KeyCode::O)) TakeMulPhotoClicked();
}

std::string TakePhoto::PicturePath(const std::string& name) {
    return engine::Application::persistentDataPath + "/Res/Pics/" + name + "_pic.png";
}

void TakePhoto::TakePhotoClicked() {
    if (PhotoCo) StopCoroutine(PhotoCo);
    PhotoCo = StartCoroutine(SingleShot());
}

void TakePhoto::TakeMulPhotoClicked() {
    index = 0;
    // The series counts in the member index, so two running at once would move each other's
    // position.
    if (MulPhotoCo) StopCoroutine(MulPhotoCo);
    MulPhotoCo = StartCoroutine(SeriesShot());
}

engine::Routine TakePhoto::SingleShot() {
    if (!root) co_return;
    std::string name;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) {
            name = t->GetChild(i)->gameObject()->name;
            break;
        }
    // Also reached when no child is active; there is then nothing to name the picture after.
    if (name.empty()) co_return;
    engine::Debug::Log("开始拍照");
    co_await engine::WaitForEndOfFrame();
    std::string path;
    if (Capture(name, path)) engine::Debug::Log("拍照完毕" + path);
}

engine::Routine TakePhoto::SeriesShot() {
    if (!root) co_return;
    // The list is taken before the first wait, so order and count stay fixed while frames pass;
    // references that have gone empty are skipped.
    std::vector<engine::Ref<engine::GameObject>> children;
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) children.emplace_back(t->GetChild(i)->gameObject());
    for (auto& c : children)
        if (c) c->SetActive(false);
    for (index = 0; index < static_cast<int>(children.size()); ++index) {
        auto& child = children[index];
        if (!child) continue;
        for (auto& c : children)
            if (c) c->SetActive(c == child);
        engine::Debug::Log("开始拍照");
        co_await engine::WaitForEndOfFrame();
        std::string path;
        // The child is tested again because frames may have passed in the wait.
        if (child && Capture(child->name, path)) engine::Debug::Log("拍照完毕" + path);
    }
}

bool TakePhoto::Capture(const std::string& name, std::string& path) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Debug::LogError("TakePhoto: no main camera");
        return false;
    }
    cam->gameObject()->SetActive(true);
    auto previous = cam->targetTexture;
    int w = previous ? previous->width : cam->pixelWidth();
    int h = previous ? previous->height : cam->pixelHeight();
    auto target = std::make_shared<engine::RenderTexture>(w, h);
    cam->targetTexture = target;
    bool drawn = cam->Render() && target->rendered;
    // Restored before the result is tested, so a failed draw also leaves the camera with its
    // former target.
    cam->targetTexture = previous;
    if (!drawn) {
        engine::Debug::LogError("TakePhoto: the camera cannot be drawn off-screen in this build");
        return false;
    }
    engine::Texture2D picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Bytes are unpacked lowest first: 0x44332211 gives 0x11, 0x22, 0x33, 0x44. The cast
            // makes the row offset a size_t before it is multiplied.
            uint32_t p = target->pixels[static_cast<size_t>(y) * w + x];
            picture.SetPixel(x, y, {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16),
                                    static_cast<uint8_t>(p >> 24)});
        }
    path = PicturePath(name);
    std::string error;
    if (!picture.SaveToFile(path, &error)) {
        engine::Debug::LogError("TakePhoto: " + error);
        return false;
    }
    return true;
}
