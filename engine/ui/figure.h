#pragma once
// Skeletal figures have no art: each is drawn as a small figure in its look's colours, turned the way
// its skeleton faces (mirrored, front or back by the animation's name), sitting, walking, eating or
// standing as its clip says. The one drawer serves the figures walking a scene and those shown on
// screens (FigureGraphic), so a figure looks the same in both.
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonAnimation;
class SkeletonData;

// The colours a figure is drawn in: its body, and what marks a working figure apart from a guest's
// (a hat, with its crown's height in head sizes, and an apron).
struct FigureLook {
    Color body = Color::white();
    std::optional<Color> hat, apron;
    float hatHeight = 0.35f;

    static FigureLook Of(const SkeletonData& data);
    bool operator==(const FigureLook& o) const;
};

// Paints `sk` in `look` with its feet at (0, 0) of figure space (x right, y up), `w` by `h` figure
// units; `toScreen` maps figure space to the list's units and `tint` multiplies every colour. With
// `label` the clip's name (without its facing) is written under the feet.
void PaintFigure(const SkeletonAnimation& sk, const FigureLook& look, float w, float h,
                 const std::function<Vector2(Vector2)>& toScreen, Color tint, bool label, DrawList& list);

// How far above its feet a figure `w` by `h` in `look` reaches, in the same units: a hat rises above
// the figure's height.
float PaintedHeight(const FigureLook& look, float w, float h);

// A skeletal figure on a screen: draws the SkeletonAnimation (a SkeletonGraphic) on its own object,
// standing on the bottom centre of its rectangle and as large as it, in `look` when set and in the
// skeleton data's own colours otherwise. It takes no touches unless raycastTarget is turned on.
class FigureGraphic : public Cloneable<FigureGraphic, Graphic> {
public:
    FigureGraphic() { raycastTarget = false; }
    std::optional<FigureLook> look;

    // The look drawn: `look`, or the data's; none without a figure.
    std::optional<FigureLook> DrawnLook() const;
    // The rectangle the size of the figure's data, in local units.
    void SetNativeSize() override;
    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override;
    bool TraceDrawInputs(InputTrace& trace) const override;
};

}  // namespace engine
