#pragma once
// The 2D orthographic camera. Screen points are logical screen units, origin bottom-left, y up;
// z of a screen point is the distance in front of the camera, as callers expect it back.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {

// A camera's world-to-screen mapping taken at one moment, for mapping many points: the camera's
// inverse matrix is made once instead of per point. Maps exactly as WorldToScreenPoint.
struct ScreenProjection {
    Matrix4x4 toLocal;
    float ppu = 1, ox = 0, oy = 0;
    int width = 0, height = 0;
    Vector3 operator()(Vector3 world) const {
        Vector3 local = toLocal.MultiplyPoint(world);
        return {ox + width * 0.5f + local.x * ppu, oy + height * 0.5f + local.y * ppu, local.z};
    }
};

class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 5;  // half the view height in world units
    int32_t cullingMask = -1;    // layer bits drawn and hit
    float depth = 0;             // cameras draw in ascending depth
    bool clearColor = true;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    Rect viewport{0, 0, 1, 1};  // normalised part of the screen
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // The main camera: the first enabled camera on an active object tagged "MainCamera".
    static Camera* main();
    static std::vector<Camera*> allCameras();  // enabled and active, by depth

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    ScreenProjection Projection() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    // Draws this camera's view into targetTexture now (through the installed off-screen renderer).
    // False when there is no target or no renderer (a build without the SDL backend).
    bool Render();

    void OnEnable() override;
    void OnDisable() override;
};

// Installed by a backend that can draw off-screen; renders one camera into its target texture.
using CameraRenderHook = bool (*)(Camera& camera);
void InstallCameraRenderHook(CameraRenderHook hook);

}  // namespace engine
