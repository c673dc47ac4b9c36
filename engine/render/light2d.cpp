#include "engine/render/light2d.h"

#include <algorithm>
#include <vector>

#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// The enabled lights on active objects, kept as they turn on and off: the tint is asked every frame,
// and a search of the scenes for it cost more than drawing the hall.
std::vector<Ref<Light2D>>& EnabledLights() {
    static std::vector<Ref<Light2D>> v;
    return v;
}
[[maybe_unused]] const bool kLightsJoined = Resets::Join(Resets::Floor::Engine, [] { EnabledLights().clear(); });
}  // namespace

void Light2D::OnEnable() {
    auto& v = EnabledLights();
    std::erase_if(v, [&](const Ref<Light2D>& r) { return !r || r.get() == this; });
    v.emplace_back(this);
}

void Light2D::OnDisable() {
    std::erase_if(EnabledLights(), [&](const Ref<Light2D>& r) { return !r || r.get() == this; });
}

Color Light2D::SceneTint() {
    Color tint = Color::white();
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return tint;
    for (const Ref<Light2D>& r : EnabledLights()) {
        const Light2D* l = r.get();
        if (!l || !l->isActiveAndEnabled()) continue;
        float k = l->intensity;
        tint = {tint.r * l->color.r * k, tint.g * l->color.g * k, tint.b * l->color.b * k, tint.a};
    }
    return tint;
}

}  // namespace engine
