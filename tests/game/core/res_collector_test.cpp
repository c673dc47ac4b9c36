// The preload-list collector: keys gathered once each, in order, written into the source template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/services/texture.h"
#include "game/core/res_collector.h"
#include "game/core/test_support.h"

namespace {

using Tolmek_HotFix::ResCollector;

class ResCollectorTest : public kitchen_test::FrameworkTest {};

TEST_F(ResCollectorTest, WritesEachCollectedKeyOnceAsALiteralOfTheGeneratedList) {
    auto* c = ResCollector::instance();
    for (const char* key : {"bgm", "Activity", "bgm", "", "say \"hi\"\\now", "two\nlines"}) c->Collcct(key);
    EXPECT_EQ(c->keysCollect.size(), 4u);
    EXPECT_EQ(c->KeyListText(),
              "    \"Activity\",\n"
              "    \"bgm\",\n"
              "    \"say \\\"hi\\\"\\\\now\",\n"
              "    \"two\\x0a\"\"lines\",\n");

    const auto dir = std::filesystem::temp_directory_path() / ("rescollect-" + std::to_string(::getpid()));
    const std::string path = (dir / "generated" / "preload_list.h").string();
    ASSERT_TRUE(c->CreateScriptFile(c->KeyListText(), path));
    std::string written;
    ASSERT_TRUE(engine::ReadFileBytes(path, written));
    EXPECT_EQ(written.find("resTBD"), std::string::npos);
    EXPECT_NE(written.find("inline constexpr std::string_view kKeys[] = {\n    \"Activity\",\n"), std::string::npos);
    const std::string last = "    \"two\\x0a\"\"lines\",\n";
    EXPECT_EQ(written.rfind("};\n"), written.find(last) + last.size());  // the list closes after the last key

    // A folder where the file should go is an error, not a silent success.
    std::filesystem::create_directories(dir / "taken.h");
    std::string error;
    EXPECT_FALSE(c->CreateScriptFile("", (dir / "taken.h").string(), &error));
    EXPECT_NE(error.find("taken.h"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
