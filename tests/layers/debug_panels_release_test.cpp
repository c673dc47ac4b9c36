// The debug panels (console, test pages, administrator tool) are a library of their own that only
// debug builds link. The game library every program links, the release one included, carries none of
// their code: no key, tap or flag can reach what is not there. A built release program is checked too.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Defined symbols of an archive or program (demangled) that name one of the panels' classes.
int PanelSymbols(const std::string& file, std::string& error) {
    const std::string command = "nm -C --defined-only '" + file + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        error = "nm did not start";
        return -1;
    }
    int found = 0, lines = 0;
    char line[4096];
    while (fgets(line, sizeof line, pipe)) {
        ++lines;
        const std::string s(line);
        for (const char* name : {"DebugUIBase", "AdminTool", "TextExpend", "DebugLogQueue", "DesotryLog"})
            if (s.find(std::string("Tolmek_HotFix::") + name) != std::string::npos) ++found;
    }
    const int status = pclose(pipe);
    if (status != 0 || lines == 0) {
        error = "nm could not read " + file;
        return -1;
    }
    return found;
}

TEST(DebugPanels, TheGameLibraryOfEveryBuildHasNoneOfTheirCode) {
    const std::string game = std::string(KITCHEN_BINARY_DIR) + "/libgame_code.a";
    ASSERT_TRUE(fs::exists(game)) << game;
    std::string error;
    EXPECT_EQ(PanelSymbols(game, error), 0) << error;
    // The check itself sees them where they are.
    const std::string panels = std::string(KITCHEN_BINARY_DIR) + "/libgame_debug_panels.a";
    if (fs::exists(panels)) {
        EXPECT_GT(PanelSymbols(panels, error), 0) << error;
    }
}

TEST(DebugPanels, ABuiltReleaseProgramHasNoneOfTheirCode) {
    const std::string release = std::string(KITCHEN_SOURCE_DIR) + "/build/release/kitchen";
    if (!fs::exists(release)) GTEST_SKIP() << "no release build at " << release;
    std::string error;
    EXPECT_EQ(PanelSymbols(release, error), 0) << error;
}

}  // namespace
