#include "engine/render/light2d.h"

#include "engine/core/runtime.h"

namespace engine {

Color Light2D::SceneTint() {
    Color tint = Color::white();
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return tint;
    for (Light2D* l : rt->FindObjectsOfType<Light2D>()) {
        float k = l->intensity;
        tint = {tint.r * l->color.r * k, tint.g * l->color.g * k, tint.b * l->color.b * k, tint.a};
    }
    return tint;
}

}  // namespace engine
