/*
 * Exercises picture loading through the real request path, with a small PNG on disk standing in
 * for a web address. The fixture points the persistent data path at a temporary directory, so the
 * cached pictures land there and not in the user's data. Load starts a request and gathers its
 * callbacks in a Result, and StepUntil then runs frames until the wanted callback has arrived.
 */
#include "engine/core/resets.h"
#include "game/managers/load_image_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/services/temp_dir.h"
#include "game/core/test_support.h"
#include "shell/utils.h"

namespace {

using namespace Tolmek_HotFix;

// Pictures are fetched from file:/// URLs (the request path is the same as for the web).
class LoadImageTest : public kitchen_test::FrameworkTest {
protected:
    LoadImageTest() {
        saved = engine::Application::persistentDataPath;
        engine::Application::persistentDataPath = dir / "data";
        engine::Texture2D pic(3, 2);
        pic.Fill({10, 20, 30, 255});
        pic.SaveToFile(dir / "pic.png");
        url = "file://" + (dir / "pic.png");
    }
    ~LoadImageTest() override { engine::Application::persistentDataPath = saved; }

    // Frames until `done` holds; the transfer worker runs on its own thread.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is ten seconds of real time, not of game time: the worker thread needs real
        // time to finish, however many 0.05 s frames have been run.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    struct Result {
        bool done = false;
        std::shared_ptr<engine::Texture2D> tex;
        std::vector<float> progress;
    };
    // The callbacks hold a reference to the Result, so it must outlive the request.
    void Load(const std::string& u, Result& r) {
        LoadImageManager::instance().LoadImageCo(
            u, [&r](float p) { r.progress.push_back(p); },
            [&r](std::shared_ptr<engine::Texture2D> t) {
                r.done = true;
                r.tex = std::move(t);
            });
    }

    kitchen_test::TempDir dir;
    std::string saved, url;
};

TEST_F(LoadImageTest, FetchedOnceThenFromMemoryThenFromTheDiskCacheInALaterRun) {
    Result first;
    Load(url, first);
    ASSERT_TRUE(StepUntil([&] { return first.done; }));
    ASSERT_NE(first.tex, nullptr);
    EXPECT_EQ(first.tex->width(), 3);
    EXPECT_EQ(first.progress.back(), 1);
    std::string file = dir / ("data/pics/" + Tolmek_Main::Utils::MD5Encrypt(url) + ".png");
    EXPECT_EQ(LoadImageManager::instance().GetMD5Url(url), file);
    EXPECT_TRUE(std::filesystem::exists(file));

    Result again;
    Load(url, again);
    EXPECT_TRUE(again.done);  // from memory, at once
    EXPECT_EQ(again.tex, first.tex);

    // A later run: memory is empty, the picture comes from its file even when the source is gone.
    engine::Resets::ResetAll();
    // With the source deleted and memory reset, only the file under data/pics can still supply the
    // pixels checked below.
    std::filesystem::remove(dir / "pic.png");
    EXPECT_TRUE(LoadImageManager::instance().HasCache(url));
    Result later;
    Load(url, later);
    ASSERT_TRUE(StepUntil([&] { return later.done; }));
    ASSERT_NE(later.tex, nullptr);
    EXPECT_EQ(later.tex->GetPixel(0, 0), (engine::Color32{10, 20, 30, 255}));
}

TEST_F(LoadImageTest, BlankAndFailedLoadsReportTheirEnd) {
    Result blank;
    Load("   ", blank);
    EXPECT_TRUE(blank.done);
    EXPECT_EQ(blank.tex, nullptr);
    // A blank address ends inside the call itself: one progress report of 0, then a null picture,
    // with no frame run.
    EXPECT_EQ(blank.progress, std::vector<float>{0});

    Result failed;
    Load("file://" + (dir / "missing.png"), failed);
    ASSERT_TRUE(StepUntil([&] { return failed.done; }));
    EXPECT_EQ(failed.tex, nullptr);
    EXPECT_EQ(failed.progress.back(), 0);
    EXPECT_FALSE(LoadImageManager::instance().IsLoading());
}

TEST_F(LoadImageTest, NewRequestCancelsTheRunningOneSilently) {
    Result first, second;
    Load(url, first);
    Load(url, second);
    ASSERT_TRUE(StepUntil([&] { return second.done; }));
    // Five more frames give a late callback of the cancelled request the chance to show itself.
    runtime->RunFrames(5, 0.05f);
    EXPECT_FALSE(first.done);
    EXPECT_NE(second.tex, nullptr);
}

}  // namespace
