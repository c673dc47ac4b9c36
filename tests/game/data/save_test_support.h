#pragma once
// A fresh save per test: a runtime, framework state, a temporary device store and the shell's
// settings; the base has reset the save root and every other class-wide value.
#include <gtest/gtest.h>
#include "support/test_base.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/analytics/analytics.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "game/core/test_support.h"
#include "game/data/player_data.h"
#include "shell/game_config.h"
#include "shell/login_rsp.h"
#include "shell/shell_settings.h"
#include "shell/shell_test_support.h"

namespace save_test {

class SaveTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderr(false);
        dir = shell_test::MakeTempDir();
        ASSERT_FALSE(dir.empty());
        engine::PlayerPrefs::Open(dir);
        Tolmek_Main::ShellSettings::Current().textCipherKey = "Kitchen#Key-2024";
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
        engine::Application::version = "3.8.0";
        runtime = std::make_unique<engine::Runtime>();
        log = std::make_unique<kitchen_test::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        Tolmek_HotFix::PlayerData::ResetForTests();
        runtime.reset();
        engine::PlayerPrefs::Close();
        engine::Debug::SetStderr(true);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Frames of `dt` until `seconds` of game time have passed.
    void Run(double seconds, float dt = 0.02f) { runtime->RunFor(seconds, dt); }

    std::string dir;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<kitchen_test::LogCapture> log;
};

}  // namespace save_test
