#pragma once
// The employee's figure on the staff screens, drawn as the employee looks at work: the colour of the
// clothes it is shown in, with the hat and apron of its body in the restaurant (a cook's tall hat, a
// waiter's cap), standing and playing its clip in a loop.
#include <optional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/figure.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

// Employee `id` in `clothes` (the figure of the clothes row; the employee's own "<id>_UI" figure
// without clothes): that figure's colour, and the hat and apron of the body it works in.
engine::FigureLook EmployeeLook(const std::string& id, const Configs::EmployeeClothesItem* clothes);
// The clothes a hired employee wears (the worn entry's current level), none before the hire.
const Configs::EmployeeClothesItem* WornClothes(const std::string& id);

// What to show and where: the skeleton asset, its skin ("" keeps the data's first), the looping clip,
// the feet's place in the parent's rectangle (from its centre) and the scale.
struct EmployeeFigurePose {
    std::string asset, skin, clip;
    engine::Vector2 feet{0, 0};
    float scale = 1;
};
// The figure under `parent`, drawn in `look`; null (and nothing made) when the asset does not exist.
engine::SkeletonGraphic* ShowEmployeeFigure(const EmployeeFigurePose& pose, const engine::FigureLook& look,
                                            engine::Transform* parent);
// Keeps `figure` showing employee `id` in what it wears, standing on the bottom edge of `slot` and
// playing `clip`, at `scale` or less where the slot is too low: made anew for another employee, only
// dressed again for the same one.
void StandEmployeeIn(engine::Ref<engine::SkeletonGraphic>& figure, engine::RectTransform* slot, const std::string& id,
                     const std::string& clip, float scale);

}  // namespace Tolmek_HotFix
