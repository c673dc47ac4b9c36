#pragma once
// What a screenshot (a PNG the game wrote) or a window capture shows: one pixel, and the pixels of a
// block of the canvas, so a test can tell whether a number on the main screen (the gold, the
// diamonds, the store level's name) changed without reading its digits.
//
//   engine::Color32 c = kitchen_test::PixelAt(run.folder + "/menu.png", 360, 1100);
//   EXPECT_NE(kitchen_test::GoldCounter(before), kitchen_test::GoldCounter(after));
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/texture.h"
#include "support/game_process.h"

namespace kitchen_test {

// A block of the 720x1280 canvas, both corners inside.
struct CanvasBlock {
    CanvasPoint from, to;
};
// The main screen's top bar: the digits of the gold and of the diamonds, and the store level's
// "Lv.N" and name under its sign.
inline constexpr CanvasBlock kGoldCounter{{332, 28}, {396, 62}}, kDiamondCounter{{472, 28}, {536, 62}},
    kStoreLevelChip{{30, 100}, {200, 140}};

// The pixel of a screenshot; transparent black when the file is unreadable or the point outside.
inline engine::Color32 PixelAt(const std::string& png, int x, int y) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png)) return {};
    return t.GetPixel(x, y);
}

// The RGB of every `step`-th pixel of a block of a 720-wide screenshot; empty when unreadable.
inline std::vector<uint8_t> BlockOf(const std::string& png, CanvasBlock b, int step = 1) {
    engine::Texture2D t;
    if (!t.LoadFromFile(png) || t.width() != 720) return {};
    std::vector<uint8_t> out;
    for (int y = static_cast<int>(b.from.y); y <= static_cast<int>(b.to.y); y += step)
        for (int x = static_cast<int>(b.from.x); x <= static_cast<int>(b.to.x); x += step) {
            engine::Color32 c = t.GetPixel(x, y);
            out.insert(out.end(), {c.r, c.g, c.b});
        }
    return out;
}

// The same block of a capture of the game's window (black where the capture has no pixel).
inline std::vector<uint8_t> BlockOf(const VirtualDisplay& display, const VirtualDisplay::Shot& shot, CanvasBlock b,
                                    int step = 3) {
    std::vector<uint8_t> out;
    for (float y = b.from.y; y <= b.to.y; y += static_cast<float>(step))
        for (float x = b.from.x; x <= b.to.x; x += static_cast<float>(step)) {
            int c[3] = {0, 0, 0};
            display.ColourAt(shot, x, y, c);
            out.insert(out.end(), {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])});
        }
    return out;
}

inline std::vector<uint8_t> GoldCounter(const std::string& png) { return BlockOf(png, kGoldCounter); }

}  // namespace kitchen_test
