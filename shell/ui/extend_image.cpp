/*
 * Draws a filled image with sprite borders as a sliced mesh that is cut at the fill amount.
 * UsesSlicedFill decides for both OnPopulateMesh and Draw, so the mesh built and the way it is
 * drawn stay matched. GenerateSlicedSprite takes border sizes from GetAdjustedBorders, sets four
 * points per axis with their texture coordinates, moves the point at the fill edge, and emits up
 * to nine quads through AddQuad.
 */
#include "shell/ui/extend_image.h"

#include "engine/ui/rect_transform.h"

namespace Tolmek_Main {

using engine::Vector2;

bool ExtendImage::UsesSlicedFill() const {
    return type == Type::Filled && m_SlicedClipMode &&
           (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) && hasBorder();
}

void ExtendImage::OnPopulateMesh(engine::VertexHelper& vh) {
    if (UsesSlicedFill()) {
        GenerateSlicedSprite(vh);
        return;
    }
    MeshImage::OnPopulateMesh(vh);
}

void ExtendImage::Draw(engine::DrawList& list, const engine::ScreenMapper& map, float alpha) {
    // Everything but the sliced fill is the plain image's drawing.
    if (UsesSlicedFill())
        MeshImage::Draw(list, map, alpha);
    else
        Image::Draw(list, map, alpha);
}

ExtendImage::Border ExtendImage::GetAdjustedBorders(Border border, engine::Rect adjustedRect) const {
    engine::RectTransform* rt = rectTransform();
    engine::Rect own = rt ? rt->rect() : adjustedRect;
    float* lo[2] = {&border.left, &border.bottom};
    float* hi[2] = {&border.right, &border.top};
    float ownSize[2] = {own.width, own.height};
    float adjusted[2] = {adjustedRect.width, adjustedRect.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (ownSize[axis] != 0) {
            // The caller below passes the image's own rectangle, which makes this factor 1.
            float f = adjusted[axis] / ownSize[axis];
            *lo[axis] *= f;
            *hi[axis] *= f;
        }
        float sum = *lo[axis] + *hi[axis];
        if (sum != 0 && sum > adjusted[axis]) {
            // Borders that do not fit shrink in proportion, or the inner points would cross: 30
            // and 50 on a length of 40 get the factor 0.5 and become 15 and 25. A length of zero
            // brings both to 0.
            float f = adjusted[axis] / sum;
            *lo[axis] *= f;
            *hi[axis] *= f;
        }
    }
    return border;
}

void ExtendImage::AddQuad(engine::VertexHelper& vh, Vector2 posMin, Vector2 posMax, engine::Color32 color,
                          Vector2 uvMin, Vector2 uvMax) {
    // Taken before the vertices are added, since the triangle indices count from those already in
    // the helper. The two triangles share the diagonal from the lower left to the upper right
    // corner.
    int start = vh.currentVertCount();
    vh.AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y, 0, 0});
    vh.AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y, 0, 0});
    vh.AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y, 0, 0});
    vh.AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void ExtendImage::GenerateSlicedSprite(engine::VertexHelper& vh) {
    const engine::SpritePtr& sprite = activeSprite();
    // Texture rectangles are normalised in the sprite; our sprites carry no padding.
    float outer[4] = {0, 0, 0, 0}, inner[4] = {0, 0, 0, 0}, padding[4] = {0, 0, 0, 0};
    Border border;
    if (sprite) {
        float w = sprite->rect.width, h = sprite->rect.height;
        outer[2] = outer[3] = 1;
        border = {sprite->border.left, sprite->border.bottom, sprite->border.right, sprite->border.top};
        // Borders become shares of the sprite: on a width of 100, a left border of 10 gives 0.1
        // and a right border of 20 gives 0.8.
        inner[0] = w > 0 ? border.left / w : 0;
        inner[1] = h > 0 ? border.bottom / h : 0;
        inner[2] = w > 0 ? 1 - border.right / w : 1;
        inner[3] = h > 0 ? 1 - border.top / h : 1;
    }
    engine::RectTransform* rt = rectTransform();
    engine::Rect rect = rt ? rt->rect() : engine::Rect{};
    float ppu = pixelsPerUnit();
    if (ppu <= 0) ppu = 1;
    Border b = GetAdjustedBorders({border.left / ppu, border.bottom / ppu, border.right / ppu, border.top / ppu}, rect);

    // Entries of P and U with the same index belong together: 0 and 3 are the outer edges, 1 and 2
    // the border lines.
    auto& P = s_VertScratch;
    auto& U = s_UVScratch;
    P[0] = {padding[0] / ppu, padding[1] / ppu};
    P[1] = {b.left, b.bottom};
    P[2] = {rect.width - b.right, rect.height - b.top};
    P[3] = {rect.width - padding[2] / ppu, rect.height - padding[3] / ppu};
    // Up to here the points count from the rectangle's corner; this moves them to its position.
    for (auto& p : P) p = {p.x + rect.x, p.y + rect.y};
    U[0] = {outer[0], outer[1]};
    U[1] = {inner[0], inner[1]};
    U[2] = {inner[2], inner[3]};
    U[3] = {outer[2], outer[3]};

    // Clip along the fill axis; the fill grows from the left or the bottom whatever the origin.
    auto comp = [](Vector2& v, int axis) -> float& { return axis == 0 ? v.x : v.y; };
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    float f = fillAmount;
    float total = comp(P[3], axis) - comp(P[0], axis);
    // The axis that is not filled keeps all three cells; on the fill axis, cells beyond the edge
    // are dropped.
    int cells[2] = {3, 3};
    if (total > 0) {
        // The shares of first border, middle and second border add up to 1. A width of 100 with
        // borders of 20 gives 0.2, 0.6 and 0.2, the numbers used in the examples below.
        float a = (comp(P[1], axis) - comp(P[0], axis)) / total;
        float bShare = (comp(P[2], axis) - comp(P[1], axis)) / total;
        float c = (comp(P[3], axis) - comp(P[2], axis)) / total;
        if (f >= a + bShare) {
            // A second border of no width has nothing to cut.
            float g = c > 0 ? 1 - (f - a - bShare) / c : 0;
            // A fill of 0.9 gives g = 0.5, so the end moves from 100 to 90 and half of the
            // border's texture is cut with it.
            comp(P[3], axis) -= (comp(P[3], axis) - comp(P[2], axis)) * g;
            comp(U[3], axis) -= (comp(U[3], axis) - comp(U[2], axis)) * g;
        } else if (f >= a) {
            cells[axis] = 2;
            // bShare is above zero here, since f lies between a and a + bShare. A fill of 0.5
            // moves the point from 80 to 50; U[2] stays, so the middle texture is fitted into the
            // shorter cell.
            comp(P[2], axis) -= (comp(P[2], axis) - comp(P[1], axis)) * (1 - (f - a) / bShare);
        } else {
            cells[axis] = 1;
            // A fill of 0.1 gives g = 0.5, so the first border ends at 10 instead of 20, and its
            // texture is cut by half as well.
            float g = 1 - f / a;
            comp(P[1], axis) -= (comp(P[1], axis) - comp(P[0], axis)) * g;
            comp(U[1], axis) -= (comp(U[1], axis) - comp(U[0], axis)) * g;
        }
    }

    vh.Clear();
    engine::Color32 c32 = engine::Color32::From(color);
    for (int i = 0; i < cells[0]; ++i)
        for (int j = 0; j < cells[1]; ++j) {
            if (!fillCenter && i == 1 && j == 1) continue;
            AddQuad(vh, {P[i].x, P[j].y}, {P[i + 1].x, P[j + 1].y}, c32, {U[i].x, U[j].y}, {U[i + 1].x, U[j + 1].y});
        }
}

}  // namespace Tolmek_Main
