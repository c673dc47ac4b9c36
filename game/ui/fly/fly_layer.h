#pragma once
// The layer of flying icons on the UI's effect layer: the skeletal trails by kind and the seven icon
// swarms, each with its stand-in picture.
#include "engine/core/object.h"

namespace Tolmek_HotFix {

// Builds the layer under `parent` (the screen manager's effect layer) once; a second call returns
// the live one.
engine::GameObject* EnsureFlyLayer(engine::Transform* parent);

// Moves a trail's spark from its start anchor to its end anchor as its "idle" animation plays.
class TrailSpark : public engine::Cloneable<TrailSpark> {
public:
    void LateUpdate() override;
};

}  // namespace Tolmek_HotFix
