#pragma once
// Graphics: the drawable, hittable parts of a UI. A Graphic draws into its rectangle, is tinted by its
// colour and the alpha of the canvas groups above it, and takes pointer hits when raycastTarget is on.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/input_trace.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Camera;

// A material is a name and the few values the screens set. "grey" draws desaturated.
struct Material {
    std::string name;
    bool grey = false;
    Vector2 mainTextureOffset;
    std::map<std::string, float> floats;
    std::map<std::string, Vector2> vectors;
    // The outline material: draws the margin that a mesh effect widened (the texture rectangles
    // in uv1 and uv2, when the canvas passes those channels) in outlineColor.
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
    static std::shared_ptr<Material> Grey();
    static std::shared_ptr<Material> Outline(Color color);
};
using MaterialPtr = std::shared_ptr<Material>;

// Maps a world point of a canvas to logical screen units (through the camera for world-space canvases).
struct ScreenMapper {
    const Camera* camera = nullptr;
    Vector2 operator()(Vector3 world) const;
    float Scale(const Transform* t) const;  // screen units per local unit (uniform estimate)
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color;
    bool raycastTarget = true;
    MaterialPtr material;  // null: the default
    Color transitionTint;  // set by a selectable's colour transition; multiplies color

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    void SetColorAlpha(float a) { color.a = a; }
    void CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { color.a = alpha; }

    // Draws into `list`; `tint` carries the canvas groups' alpha.
    virtual void Draw(DrawList& list, const ScreenMapper& map, float alpha);
    // `local` is the hit point in this object's local space.
    virtual bool Raycast(Vector2 local) const;
    virtual void SetNativeSize() {}
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    // Feeds what its drawing reads beyond its rectangle, transforms, canvas and groups (the batches
    // follow those), so an unchanged screen can reuse its last drawing. False when that cannot be
    // told (mesh effects rewrite the mesh freely): it is then drawn anew every frame. A graphic
    // that draws otherwise says so in its own override: the engine's feed only for objects of
    // exactly their class.
    virtual bool TraceDrawInputs(InputTrace& trace) const;

    void Awake() override;

protected:
    // What this class's own drawing reads, for the overrides of subclasses that draw through it.
    bool TraceGraphicInputs(InputTrace& trace) const;
    bool isGrey() const { return material && material->grey; }
    Color FinalColor(float alpha) const {
        return {color.r * transitionTint.r, color.g * transitionTint.g, color.b * transitionTint.b,
                color.a * transitionTint.a * alpha};
    }
};

// Draws nothing but takes touches (an invisible hit area).
class EmptyGraphic : public Cloneable<EmptyGraphic, Graphic> {
public:
    void Draw(DrawList&, const ScreenMapper&, float) override {}
    bool TraceDrawInputs(InputTrace&) const override { return typeid(*this) == typeid(EmptyGraphic); }
};

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial90: BottomLeft, TopLeft, TopRight, BottomRight.
    // Radial180 and Radial360: Bottom, Left, Top, Right.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

    SpritePtr sprite;
    SpritePtr overrideSprite;  // drawn instead of sprite while set
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetFillAmount(float v) { fillAmount = Clamp01(v); }
    float pixelsPerUnit() const;
    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    bool hasBorder() const { return activeSprite() && activeSprite()->border.any(); }

    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override;
    bool TraceDrawInputs(InputTrace& trace) const override;

protected:
    bool TraceImageInputs(InputTrace& trace) const;

private:
    void DrawSimple(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r, Color c);
    void DrawSliced(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r, Color c);
    void DrawTiled(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r, Color c);
    void DrawFilled(DrawList& list, DrawCommand& cmd, const Matrix4x4& m, const ScreenMapper& map, Rect r, Color c);
};

// Shows a texture, such as a camera's render target.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    std::shared_ptr<RenderTexture> texture;
    Rect uvRect{0, 0, 1, 1};
    void Draw(DrawList& list, const ScreenMapper& map, float alpha) override;
    bool TraceDrawInputs(InputTrace& trace) const override;
    void SetNativeSize() override;
};

}  // namespace engine
