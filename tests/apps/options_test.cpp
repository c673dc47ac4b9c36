/*
 * Checks how the kitchen program reads its command line and how it rebuilds the arguments for a
 * restart. ParseOptions returns the options together with an error text, and an empty text means
 * success. The restart test feeds the rebuilt arguments through the same parser, so the two
 * functions have to agree on the format.
 */
#include <gtest/gtest.h>

#include "apps/kitchen/options.h"

using kitchen::Options;
using kitchen::ParseOptions;

TEST(KitchenOptions, GoodFlags) {
    auto r = ParseOptions({"--headless", "--seconds", "2.5", "--time-speed", "4", "--userdata", "/tmp/u", "--server",
                           "https://example.test/", "--seed", "42", "--screenshot", "a.png", "--screenshot-at", "1", "--input", "play.txt", "--log"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.keepLog);
    // A switch that is not given stays off, so its presence above is what turned it on.
    EXPECT_FALSE(ParseOptions({"--headless"}).options.keepLog);
    EXPECT_FALSE(r.options.untilMainScreen);
    EXPECT_TRUE(ParseOptions({"--until-main-screen"}).options.untilMainScreen);
    EXPECT_NE(kitchen::Usage().find("--until-main-screen"), std::string::npos);
    EXPECT_EQ(r.options.mode, Options::Mode::Headless);
    // seconds and seed are dereferenced because they may be absent; the ASSERT on the error above
    // ends the test before an empty one is read.
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_DOUBLE_EQ(r.options.timeSpeed, 4);
    EXPECT_EQ(r.options.userData, "/tmp/u");
    // The slash at the end of the address is cut off, so a path can be appended without doubling
    // it.
    EXPECT_EQ(r.options.server, "https://example.test");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.input, "play.txt");
    EXPECT_TRUE(ParseOptions({}).error.empty());
}

// The developer's skip of the beginner line exists only where the debug panels are built.
TEST(KitchenOptions, SkipGuideIsADebugBuildOption) {
    auto r = ParseOptions({"--skip-guide"});
#if KITCHEN_DEBUG_PANELS
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.skipGuide);
    EXPECT_FALSE(ParseOptions({}).options.skipGuide);
    EXPECT_NE(kitchen::Usage().find("--skip-guide"), std::string::npos);
#else
    // Without the panels the flag is refused like any unknown word, and the help text must not
    // mention it either.
    EXPECT_NE(r.error.find("unknown option '--skip-guide'"), std::string::npos);
    EXPECT_EQ(kitchen::Usage().find("--skip-guide"), std::string::npos);
#endif
}

// Errors are matched by a fragment, so the wording around it may change. "0:1" is refused because
// script lines count from 1, and "inf" because it lies outside the range although it reads as a
// number.
TEST(KitchenOptions, BadFlagsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--input", "a.txt", "--input-from", "3"}, "'3' is not LINE:SECONDS"},
        {{"--input", "a.txt", "--input-from", "0:1"}, "'0:1' is not LINE:SECONDS"},
        {{"--input-from", "3:1.5"}, "--input-from needs --input"},
        {{"--seconds", "abc"}, "'abc' is not a positive number"},
        {{"--seconds", "-1"}, "not a positive number"},
        {{"--seconds", "1", "--frames", "3"}, "exclude each other"},
        {{"--frames", "2.5"}, "not a positive whole number"},
        {{"--time-speed", "0"}, "(0, 100]"},
        {{"--time-speed", "inf"}, "(0, 100]"},
        {{"--fps", "0"}, "1..1000"},
        {{"--headless", "--window"}, "exclude each other"},
        {{"--server", "ftp://x"}, "must start with http"},
        {{"--seed", "-3"}, "whole number"},
        {{"--userdata", ""}, "needs a value"},
        {{"--input"}, "--input needs a value"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << "args[0]=" << c.args[0] << " error=" << r.error;
    }
}

// A restart runs the same arguments again; its script goes on where it was, or is left out once played.
TEST(KitchenOptions, ARestartGoesOnWithTheScriptWhereItWas) {
    const std::vector<std::string> args{"--headless", "--input", "play.txt", "--input-from", "2:1.000", "--seconds", "9"};
    EXPECT_EQ(kitchen::RestartArgs(args, 7, 3.25),
              (std::vector<std::string>{"--headless", "--input", "play.txt", "--seconds", "9", "--input-from", "7:3.250"}));
    EXPECT_EQ(kitchen::RestartArgs(args, 0, 3.25), (std::vector<std::string>{"--headless", "--seconds", "9"}));
    auto again = ParseOptions(kitchen::RestartArgs(args, 7, 3.25));
    ASSERT_EQ(again.error, "");
    EXPECT_EQ(again.options.inputFromLine, 7);
    EXPECT_DOUBLE_EQ(again.options.inputFromSeconds, 3.25);
}
