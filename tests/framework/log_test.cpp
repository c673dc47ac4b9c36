/*
 * Checks the game's log wrapper by capturing what reaches the engine's log: the file and line
 * prefix on errors, and the narrowing of engine logging to errors and exceptions that the first
 * Error call brings about. Captured lines keep their order, so tests compare them by index.
 */
#include "framework/tools/log.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

struct Captured {
    engine::LogType type;
    std::string text;
};

class LogTest : public kitchen_test::Test {
protected:
    LogTest() {
        engine::Debug::SetStderr(false);
        // The sink receives a view, so the text is copied before it is kept.
        sink_ = engine::Debug::AddSink([this](engine::LogType t, std::string_view m) { lines.push_back({t, std::string(m)}); });
    }
    ~LogTest() override {
        // The sink captures this fixture and must be gone before the captured lines are destroyed.
        engine::Debug::RemoveSink(sink_);
        engine::Debug::SetStderr(true);
    }
    std::vector<Captured> lines;

private:
    int sink_ = 0;
};

// Slashes, backslashes and dots all separate pieces. "mixed\dir/Item.Manager.cs" splits into
// mixed, dir, Item, Manager and cs, which gives "Manager".
TEST(LogFileName, SecondToLastPieceOfThePath) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/src/game/configs/Configs.cs", "Configs"},
        {"C:\\work\\Scripts\\Configs.cs", "Configs"},
        {"game/configs/configs.cpp", "configs"},
        {"Configs.cs", "Configs"},
        {"a/b.c/file.cpp", "file"},
        {"mixed\\dir/Item.Manager.cs", "Manager"},
        // Fewer than two pieces: the path as it is.
        {"Configs", "Configs"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(NorraModules::Log::FileNameOf(c.path), c.expected) << c.path;
}

TEST_F(LogTest, ErrorLineCarriesFileLineAndNoBreakSpace) {
    // The call must stay on the very next line, or the expected number no longer matches.
    const unsigned line = __LINE__ + 1;
    NorraModules::Log::Error("Item_不存在_1001");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
    // The two escaped bytes are the no-break space in UTF-8. The "log_test" part comes from this
    // file's name, so renaming the file changes the expected text.
    EXPECT_EQ(lines[0].text, "[log_test:" + std::to_string(line) + "]\xC2\xA0Item_不存在_1001");
}

TEST_F(LogTest, ErrorWithoutMessageWritesOnlyThePrefix) {
    const unsigned line = __LINE__ + 1;
    NorraModules::Log::Error();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "[log_test:" + std::to_string(line) + "]\xC2\xA0");
}

TEST_F(LogTest, FirstUseNarrowsEngineLoggingToErrors) {
    engine::Debug::Log("before");
    engine::Debug::LogWarning("warn before");
    EXPECT_EQ(lines.size(), 2u);

    NorraModules::Log::Error("boom");
    engine::Debug::Log("after");
    engine::Debug::LogWarning("warn after");
    engine::Debug::LogAssertion("assert after");
    engine::Debug::LogError("error after");
    NorraModules::Log::Exception(std::runtime_error("bad"));

    std::vector<std::string> texts;
    for (auto& l : lines) texts.push_back(l.text);
    // The five are the two early lines, "boom", "error after" and the exception; the plain,
    // warning and assertion lines after "boom" are dropped.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "before");
    EXPECT_EQ(texts[3], "error after");
    EXPECT_EQ(lines[4].type, engine::LogType::Exception);
    EXPECT_EQ(texts[4], "bad");
}

TEST_F(LogTest, InfoAndWarnWriteNothingAndDoNotNarrow) {
    NorraModules::Log::Info("x");
    NorraModules::Log::Warn("y");
    engine::Debug::Log("still written");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "still written");
}

}  // namespace
