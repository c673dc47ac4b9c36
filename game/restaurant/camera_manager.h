#pragma once
// The restaurant's cameras, as far as the start of the game uses them: which layers the main camera
// draws, and switching back to the main camera at its home position.
#include "engine/core/math.h"
#include "game/core/singleton.h"

namespace engine {
class Camera;
}

namespace Tolmek_HotFix {

class CameraManager : public Singleton<CameraManager> {
public:
    static constexpr const char* kFloor2Camera = "Floor2Camera";
    // The main camera's home: where the scene put it when first seen.
    engine::Vector3 defaultPosition;
    float defaultSize = 5;

    // The main camera draws SceneUI, Scene, UI, Player, Default and Message.
    void SetSceneCullingMask();
    // Second-floor camera off, main camera on, back at its home position and size.
    void ActiveMainCamera();

    engine::Camera* MainCamera();

private:
    bool homeKnown_ = false;
};

}  // namespace Tolmek_HotFix
