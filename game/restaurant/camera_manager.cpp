#include "game/restaurant/camera_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace Tolmek_HotFix {

engine::Camera* CameraManager::MainCamera() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        // A disabled main camera is still ours to switch on.
        for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag("MainCamera"))
            if ((cam = g->GetComponent<engine::Camera>())) break;
    }
    if (cam && !homeKnown_) {
        homeKnown_ = true;
        defaultPosition = cam->transform()->position();
        defaultSize = cam->orthographicSize;
    }
    return cam;
}

void CameraManager::SetSceneCullingMask() {
    engine::Camera* cam = MainCamera();
    if (!cam) {
        LogError("没有主相机");
        return;
    }
    cam->cullingMask = engine::LayerMask::GetMask({"SceneUI", "Scene", "UI", "Player", "Default", "Message"});
}

void CameraManager::ActiveMainCamera() {
    if (engine::GameObject* f2 = engine::GameObject::Find(kFloor2Camera))
        if (auto* c = f2->GetComponent<engine::Camera>()) c->SetEnabled(false);
    engine::Camera* cam = MainCamera();
    if (!cam) {
        LogError("没有主相机");
        return;
    }
    cam->SetEnabled(true);
    cam->transform()->SetPosition(defaultPosition);
    cam->orthographicSize = defaultSize;
}

}  // namespace Tolmek_HotFix
