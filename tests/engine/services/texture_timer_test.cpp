/*
 * Checks PNG encoding, decoding and saving of small textures, and a repeating timer that calls
 * back on another thread. The texture tests compare raw pixels after a trip through memory or a
 * file. The timer test collects thread ids in a concurrent queue, which is what the two threads
 * share.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/concurrent_queue.h"
#include "engine/services/system_timer.h"
#include "engine/services/temp_dir.h"
#include "engine/services/texture.h"

using engine::Color32;
using engine::Texture2D;

TEST(Texture, PngEncodeDecodeKeepsSizeAndEveryPixel) {
    // Unequal sides expose swapped axes. The largest channel values, 16 * 15 = 240 and 4 * 50 =
    // 200, fit a byte, and fully transparent pixels must keep their colour.
    Texture2D tex(17, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x)
            tex.SetPixel(x, y, {static_cast<uint8_t>(x * 15), static_cast<uint8_t>(y * 50), 7,
                                static_cast<uint8_t>((x + y) % 2 ? 0 : 255)});
    std::string png = tex.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 17);
    EXPECT_EQ(back.height(), 5);
    EXPECT_EQ(back.rawData(), tex.rawData());

    kitchen_test::TempDir dir;
    // The subfolder does not exist yet, so saving has to create it.
    ASSERT_TRUE(tex.SaveToFile(dir / "GuaGuaLeTemp/guaguale_temp.png"));
    Texture2D fromFile;
    ASSERT_TRUE(fromFile.LoadFromFile(dir / "GuaGuaLeTemp/guaguale_temp.png"));
    EXPECT_EQ(fromFile.rawData(), tex.rawData());
    EXPECT_FALSE(std::filesystem::exists(dir / "GuaGuaLeTemp/guaguale_temp.png.part"));
}

TEST(Texture, BadBytesLeaveTheTextureUnchanged) {
    Texture2D tex(2, 2);
    tex.Fill({1, 2, 3, 4});
    std::string good = tex.EncodeToPNG();
    // The halved PNG still has a valid signature, so it fails later in decoding than the other
    // two.
    for (const std::string& bad : {std::string(), std::string("not a png"), good.substr(0, good.size() / 2)}) {
        std::string why;
        EXPECT_FALSE(tex.LoadImage(bad, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(tex.width(), 2);
        EXPECT_EQ(tex.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
    }
    // Reading outside the 2 by 2 image gives the default colour.
    EXPECT_EQ(tex.GetPixel(5, 5), Color32{});
    EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
}

TEST(SystemTimer, CallsBackOnAWorkerUntilStopped) {
    engine::ConcurrentQueue<std::thread::id> ticks;
    engine::SystemTimer timer;
    timer.Start(std::chrono::milliseconds(5), [&] { ticks.Enqueue(std::this_thread::get_id()); });
    EXPECT_TRUE(timer.running());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ticks.Count() < 3 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    timer.Stop();
    EXPECT_FALSE(timer.running());
    size_t n = ticks.Count();
    ASSERT_GE(n, 3u);
    // Draining also empties the queue, so the count below sees new ticks alone.
    for (auto& id : ticks.DrainAll()) EXPECT_NE(id, std::this_thread::get_id());
    // Nothing arrives after Stop returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ticks.Count(), 0u);
}
