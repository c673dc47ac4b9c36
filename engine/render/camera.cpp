/*
 * Keeps a list of enabled cameras, picks the main one and the drawing order from it, and converts
 * between world, screen and viewport coordinates for an orthographic view. The conversions share
 * one scale, pixels per world unit, and an origin that depends on whether the camera draws to a
 * texture or to part of the screen. Rendering itself is left to an installed hook.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
CameraRenderHook renderHook = nullptr;
}

void InstallCameraRenderHook(CameraRenderHook hook) { renderHook = hook; }

namespace {
// Enabled cameras on active objects, in enable order: finding them by walking every object of
// the scenes cost most of a pointer's raycast.
std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> v;
    return v;
}
}  // namespace

void Camera::OnEnable() {
    auto& v = EnabledCameras();
    // References to destroyed cameras test false and are dropped here, so the list does not keep
    // growing with them.
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Camera>& r) { return !r; }), v.end());
    v.emplace_back(this);
}

void Camera::OnDisable() {
    auto& v = EnabledCameras();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Ref<Camera>& r) { return !r || r.get() == this; }),
            v.end());
}

Camera* Camera::main() {
    auto* rt = Runtime::TryCurrent();
    if (!rt) return nullptr;
    // Asked many times a frame (world canvases, the pointer, the game's camera): the enabled
    // cameras answer; only several tagged ones need the hierarchy's order, which a walk knows.
    Camera* only = nullptr;
    int tagged = 0;
    for (const auto& r : EnabledCameras())
        if (Camera* c = r.get(); c && c->gameObject()->tag == "MainCamera" && c->isActiveAndEnabled()) {
            only = c;
            ++tagged;
        }
    // With no tagged camera this returns null; with one, the order does not matter and the walk is
    // spared.
    if (tagged <= 1) return only;
    Camera* found = nullptr;
    rt->ForEachObject(
        [&](GameObject* g) {
            // The walk goes on after a match, so this test keeps the first camera found from being
            // replaced.
            if (found || g->tag != "MainCamera") return;
            if (auto* c = g->GetComponent<Camera>())
                if (c->isActiveAndEnabled()) found = c;
        },
        false);
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    auto* rt = Runtime::TryCurrent();
    if (!rt) return out;
    for (const auto& r : EnabledCameras())
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    auto byDepth = [](Camera* a, Camera* b) { return a->depth < b->depth; };
    std::sort(out.begin(), out.end(), byDepth);
    // Cameras of equal depth go in the order of the scenes' hierarchy, which only a walk knows.
    if (std::adjacent_find(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth == b->depth; }) !=
        out.end()) {
        out = rt->FindObjectsOfType<Camera>();
        // The sort must be stable here, or the hierarchy order just fetched would be lost among
        // equal depths.
        std::stable_sort(out.begin(), out.end(), byDepth);
    }
    return out;
}

// A target texture overrides the viewport. Otherwise the fraction is cut to whole pixels: a width
// of 1125 at 0.5 gives 562.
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
// orthographicSize is half the visible height in world units: 1080 pixels at size 5 give 1080 / 10
// = 108 pixels per unit. A size of zero or less falls back to 1, which avoids a division by zero.
float Camera::PixelsPerUnit() const {
    return orthographicSize > 0 ? pixelHeight() / (2 * orthographicSize) : 1.0f;
}

ScreenProjection Camera::Projection() const {
    ScreenProjection p;
    p.toLocal = transform()->worldToLocalMatrix();
    p.ppu = PixelsPerUnit();
    // A texture has its own origin at 0, while on screen the viewport's corner shifts the image.
    p.ox = targetTexture ? 0 : viewport.x * Screen::width;
    p.oy = targetTexture ? 0 : viewport.y * Screen::height;
    p.width = pixelWidth();
    p.height = pixelHeight();
    return p;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return Projection()(world); }

// Takes the offset from the centre of the view, scales it to units and leaves z as the depth in
// camera space. On a full 1920 by 1080 screen at 108 pixels per unit, (1068, 540) becomes local
// (1, 0).
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float ppu = PixelsPerUnit();
    float ox = targetTexture ? 0 : viewport.x * Screen::width;
    float oy = targetTexture ? 0 : viewport.y * Screen::height;
    Vector3 local{(screen.x - ox - pixelWidth() * 0.5f) / ppu, (screen.y - oy - pixelHeight() * 0.5f) / ppu, screen.z};
    return transform()->TransformPoint(local);
}

// Removes the viewport's origin and divides by its size, so the view spans 0 to 1 on both axes; z
// passes through.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    float ox = targetTexture ? 0 : viewport.x * Screen::width;
    float oy = targetTexture ? 0 : viewport.y * Screen::height;
    return {(s.x - ox) / pixelWidth(), (s.y - oy) / pixelHeight(), s.z};
}

// Only cameras with a target texture render through here; false also covers a missing hook.
bool Camera::Render() {
    if (!targetTexture || !renderHook) return false;
    return renderHook(*this);
}

}  // namespace engine
