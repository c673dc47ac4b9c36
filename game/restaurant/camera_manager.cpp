/*
 * Sends focus requests to one of two camera adapters, picked by the isFocus2FLoor flag, and
 * switches that flag, the adapters and the engine camera when the shown floor changes. Focus and
 * ForceFocus do nothing while the picked adapter is unset. The engine camera is looked up anew for
 * each use, so no pointer to it is kept between calls.
 */
#include "game/restaurant/camera_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/restaurant/camera_adapter.h"

namespace Tolmek_HotFix {

// Returns null when neither the engine's lookup nor the tag search finds a camera, so callers
// check the result before using it.
engine::Camera* CameraManager::MainCamera() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        // A disabled main camera is still ours to switch on.
        for (engine::GameObject* g : engine::GameObject::FindGameObjectsWithTag("MainCamera"))
            if ((cam = g->GetComponent<engine::Camera>())) break;
    }
    return cam;
}

CameraAdapterBase* CameraManager::active() const {
    return isFocus2FLoor ? Floor2Camera.get() : CameraAdapter.get();
}

void CameraManager::Focus(engine::Vector3 target, float moveSpeed) {
    if (CameraAdapterBase* a = active()) a->UpdateTargetPosition(target, moveSpeed);
}

void CameraManager::ForceFocus(engine::Vector3 target) {
    if (CameraAdapterBase* a = active()) a->ForceUpdateTargetPosition(target);
}

void CameraManager::SetSceneCullingMask() {
    engine::Camera* cam = MainCamera();
    if (!cam) {
        LogError("没有主相机");
        return;
    }
    // The mask is replaced as a whole: a layer missing from this list stops being drawn, whatever
    // was set before.
    cam->cullingMask = engine::LayerMask::GetMask({"SceneUI", "Scene", "UI", "Player", "Default", "Message"});
}

void CameraManager::SetSceneDecorationCullingMask() {
    engine::Camera* cam = MainCamera();
    if (!cam) {
        LogError("没有主相机");
        return;
    }
    cam->cullingMask = engine::LayerMask::GetMask({"Scene", "UI", "Default", "SceneDecorationUI"});
}

// The flag is set first, so active() already answers with the second floor's adapter while the two
// are being switched.
void CameraManager::ActiveFloor2Camera() {
    isFocus2FLoor = true;
    if (Floor2Camera) Floor2Camera->EnableCamera();
    if (CameraAdapter) CameraAdapter->DisableCamera();
    if (Floor2Camera) Floor2Camera->ResetOrthographicSize();
}

void CameraManager::ActiveMainCamera() {
    isFocus2FLoor = false;
    // The second floor's own camera object, when the scene has one, goes dark too.
    if (engine::GameObject* f2 = engine::GameObject::Find(kFloor2Camera))
        if (auto* c = f2->GetComponent<engine::Camera>()) c->SetEnabled(false);
    engine::Camera* cam = MainCamera();
    if (!cam) {
        LogError("没有主相机");
        return;
    }
    // MainCamera may have found this camera by its tag while it was disabled, so it is switched on
    // here before the adapter takes over.
    cam->SetEnabled(true);
    if (Floor2Camera) Floor2Camera->DisableCamera();
    if (CameraAdapterBase* a = CameraAdapter.get()) {
        a->EnableCamera();
        a->SetDefalut();
        a->ResetOrthographicSize();
    }
}

}  // namespace Tolmek_HotFix
