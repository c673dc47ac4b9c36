#pragma once
// The star badge of employees, recipes and clothes: each child of Trans_Stars is a slot holding a
// lower and an upper star, and every star is named after the level from which it is lit. The newest
// star can pop above its screen.
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/main_mono_base.h"

namespace Tolmek_HotFix {

class StarLevel : public MainMonoBase {
public:
    engine::Ref<engine::RectTransform> Trans_Stars;

    // Five-slot badges (levels 0 to 10).
    void SetData(int level, bool isAnim);
    // Three-star badges.
    void SetData3(int level, bool isAnim);

    // Pops one star: it grows to three times its size and settles, drawn above its screen meanwhile.
    // A star whose pop still runs is left alone.
    static void Pop(engine::Transform* star);

private:
    void Light(int level);
};

}  // namespace Tolmek_HotFix
