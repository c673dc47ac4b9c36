#pragma once
// The one way to the scene camera: whichever adapter is active (the second floor's while it is shown,
// else the restaurant's) takes Focus and ForceFocus; the manager also sets the layers the camera draws.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/singleton.h"

namespace engine {
class Camera;
}

namespace Tolmek_HotFix {

class CameraAdapterBase;

class CameraManager : public Singleton<CameraManager> {
public:
    static constexpr const char* kFloor2Camera = "Floor2Camera";

    CameraManager() { _tag = "CameraManager"; }

    engine::Ref<CameraAdapterBase> CameraAdapter;
    engine::Ref<CameraAdapterBase> Floor2Camera;
    bool isFocus2FLoor = false;

    CameraAdapterBase* active() const;
    void Focus(engine::Vector3 target, float moveSpeed = 0.9f);
    void ForceFocus(engine::Vector3 target);
    // SceneUI, Scene, UI, Player, Default and Message.
    void SetSceneCullingMask();
    // Scene, UI, Default and SceneDecorationUI: characters and bubbles hide while decorating.
    void SetSceneDecorationCullingMask();
    void ActiveFloor2Camera();
    void ActiveMainCamera();

    engine::Camera* MainCamera();
};

}  // namespace Tolmek_HotFix
