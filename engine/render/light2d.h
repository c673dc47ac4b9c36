#pragma once
// A global 2D light: while enabled, the scene's sprites and figures are drawn multiplied by its
// colour (scaled by its intensity). The camera's background is left alone.
#include "engine/core/object.h"

namespace engine {

class Light2D : public Cloneable<Light2D> {
public:
    Color color = Color::white();
    float intensity = 1;

    void OnEnable() override;
    void OnDisable() override;

    // The tint of the enabled lights on active objects multiplied together (white when none).
    static Color SceneTint();
};

}  // namespace engine
