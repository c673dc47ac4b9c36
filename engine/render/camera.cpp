#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
CameraRenderHook renderHook = nullptr;
}

void InstallCameraRenderHook(CameraRenderHook hook) { renderHook = hook; }

void Camera::OnEnable() {}
void Camera::OnDisable() {}

Camera* Camera::main() {
    auto* rt = Runtime::TryCurrent();
    if (!rt) return nullptr;
    Camera* found = nullptr;
    rt->ForEachObject(
        [&](GameObject* g) {
            if (found || g->tag != "MainCamera") return;
            if (auto* c = g->GetComponent<Camera>())
                if (c->isActiveAndEnabled()) found = c;
        },
        false);
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (auto* rt = Runtime::TryCurrent()) out = rt->FindObjectsOfType<Camera>();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width : static_cast<int>(Screen::width * viewport.width);
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height : static_cast<int>(Screen::height * viewport.height);
}
float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / h : 1.0f;
}
float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? pixelHeight() / (2 * orthographicSize) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 local = transform()->InverseTransformPoint(world);
    float ppu = PixelsPerUnit();
    float ox = targetTexture ? 0 : viewport.x * Screen::width;
    float oy = targetTexture ? 0 : viewport.y * Screen::height;
    return {ox + pixelWidth() * 0.5f + local.x * ppu, oy + pixelHeight() * 0.5f + local.y * ppu, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = PixelsPerUnit();
    float ox = targetTexture ? 0 : viewport.x * Screen::width;
    float oy = targetTexture ? 0 : viewport.y * Screen::height;
    Vector3 local{(screen.x - ox - pixelWidth() * 0.5f) / ppu, (screen.y - oy - pixelHeight() * 0.5f) / ppu, screen.z};
    return transform()->TransformPoint(local);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    float ox = targetTexture ? 0 : viewport.x * Screen::width;
    float oy = targetTexture ? 0 : viewport.y * Screen::height;
    return {(s.x - ox) / pixelWidth(), (s.y - oy) / pixelHeight(), s.z};
}

bool Camera::Render() {
    if (!targetTexture || !renderHook) return false;
    return renderHook(*this);
}

}  // namespace engine
