#pragma once
// An image that fills horizontally or vertically while keeping a nine-slice sprite's borders intact:
// a bar drawn from a sliced sprite shortens without stretching its end pieces.
#include <array>

#include "engine/ui/mesh.h"

namespace Tolmek_Main {

class ExtendImage : public engine::Cloneable<ExtendImage, engine::MeshImage> {
public:
    bool m_SlicedClipMode = false;

    // Borders as left, bottom, right, top.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    // The sliced fill applies to a filled image, horizontal or vertical, with a bordered sprite.
    bool UsesSlicedFill() const;
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    void Draw(engine::DrawList& list, const engine::ScreenMapper& map, float alpha) override;

    Border GetAdjustedBorders(Border border, engine::Rect adjustedRect) const;
    static void AddQuad(engine::VertexHelper& vh, engine::Vector2 posMin, engine::Vector2 posMax,
                        engine::Color32 color, engine::Vector2 uvMin, engine::Vector2 uvMax);

private:
    void GenerateSlicedSprite(engine::VertexHelper& vh);
    // Working points of one rebuild: the vertex columns/rows and the texture columns/rows.
    std::array<engine::Vector2, 4> s_VertScratch{};
    std::array<engine::Vector2, 4> s_UVScratch{};
};

}  // namespace Tolmek_Main
