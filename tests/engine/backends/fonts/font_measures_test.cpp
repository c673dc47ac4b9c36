// The FreeType measures a headless run lays its text out with must be the ones of the font the
// window draws with, or a screen would wrap and place its texts differently headless and in a window.
#include "engine/backends/fonts/font_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/text_metrics.h"
#include "support/test_base.h"
#if KITCHEN_HAS_SDL
#include "engine/backends/sdl/sdl_drawer.h"
#endif

namespace {

class FontMeasuresTest : public kitchen_test::Test {};

TEST_F(FontMeasuresTest, TheyAreTheDrawnFontsMeasuresAtEverySize) {
#if !KITCHEN_HAS_SDL
    GTEST_SKIP() << "the drawn font is the window backend's";
#else
    engine::FontMeasures measures;
    ASSERT_TRUE(measures.ok());
    engine::sdl::FontCache& drawn = engine::sdl::Fonts();
    ASSERT_TRUE(drawn.ok());
    // Latin, digits, punctuation of both widths, the game's Chinese texts, a code point the font
    // lacks and one past Unicode.
    std::vector<uint32_t> codepoints = engine::DecodeUtf8("Aa gjWM1 0.,!?%：，。（）—…Lv.路边小摊金钻心合成菜谱研发员工装修");
    codepoints.insert(codepoints.end(), {0x3000, 0xFEFF, 0xFFFD, 0x1F600, 0x10FFFF});
    // Sizes below and above the drawer's range, its first face (16) and common ones.
    for (int size : {0, 2, 4, 11, 15, 16, 17, 20, 24, 28, 32, 36, 48, 64, 100, 400, 500}) {
        EXPECT_EQ(measures.LineHeight(size), drawn.LineHeight(size)) << "size " << size;
        for (bool bold : {false, true})
            for (uint32_t cp : codepoints)
                EXPECT_EQ(measures.Advance(cp, size, bold), drawn.Advance(cp, size, bold))
                    << "U+" << std::hex << cp << std::dec << " size " << size << (bold ? " bold" : "");
    }
#endif
}

TEST_F(FontMeasuresTest, AMissingFontIsReportedAndLeavesTheEstimateInPlace) {
    engine::TextMetrics& before = engine::TextMetrics::Current();
    {
        engine::ScopedFontMeasures scoped("/nonexistent/font.ttc");
        EXPECT_FALSE(scoped.ok());
        EXPECT_EQ(&engine::TextMetrics::Current(), &before);
    }
    EXPECT_EQ(&engine::TextMetrics::Current(), &before);
    engine::FontMeasures missing("/nonexistent/font.ttc");
    EXPECT_FALSE(missing.ok());
    EXPECT_FLOAT_EQ(missing.Advance('A', 20, false), 10.0f);
    EXPECT_FLOAT_EQ(missing.LineHeight(20), 24.0f);
}

TEST_F(FontMeasuresTest, ReadableMeasuresAreInstalledForTheirLifetime) {
    engine::TextMetrics& before = engine::TextMetrics::Current();
    {
        engine::ScopedFontMeasures scoped;
        ASSERT_TRUE(scoped.ok());
        EXPECT_NE(&engine::TextMetrics::Current(), &before);
        // A wide character is wider than a narrow one, and lines grow with the size.
        engine::TextMetrics& m = engine::TextMetrics::Current();
        EXPECT_GT(m.Advance(0x4E2D, 24, false), m.Advance('i', 24, false));
        EXPECT_GT(m.LineHeight(32), m.LineHeight(16));
    }
    EXPECT_EQ(&engine::TextMetrics::Current(), &before);
}

}  // namespace
