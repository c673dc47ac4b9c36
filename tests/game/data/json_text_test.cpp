// The save's JSON writer: every string reads back as written (bad bytes as U+FFFD), wherever an
// escaped or multi-byte character falls against the writer's eight-byte runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/json_text.h"
#include "support/test_base.h"

using Tolmek_HotFix::JsonText;

namespace {

class JsonTextStrings : public kitchen_test::Test {};

// Uses a new writer for each call, so nothing carries over, and returns the text with its
// surrounding quotes.
std::string Written(std::string_view s) {
    JsonText w;
    w.String(s);
    return w.Take();
}

TEST_F(JsonTextStrings, EveryCharacterAtEveryOffsetReadsBack) {
    struct Case {
        std::string inserted, readBack;
    };
    // Bad bytes are replaced one by one: a lone FF gives one U+FFFD, and a three-byte character
    // cut after E4 B8 gives two.
    const Case cases[] = {
        {"\"", "\""},           {"\\", "\\"},           {"\n", "\n"},
        {"\r", "\r"},           {"\t", "\t"},           {std::string(1, '\0'), std::string(1, '\0')},
        {"\x1f", "\x1f"},       {"\x7f", "\x7f"},       {" ", " "},
        {"\xe4\xb8\xad", "\xe4\xb8\xad"},               {"\xf0\x9f\x8d\x9c", "\xf0\x9f\x8d\x9c"},
        {"\xff", "\xef\xbf\xbd"},                       {"\xe4\xb8", "\xef\xbf\xbd\xef\xbf\xbd"},
    };
    // Longer than the largest offset, 20, so plain characters follow the inserted one in every
    // case.
    const std::string base64 = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo+/=";
    for (const Case& c : cases) {
        // Offsets 0 to 20 span more than two runs of eight, so the character meets every position
        // within a run.
        for (size_t at = 0; at <= 20; ++at) {
            std::string text = base64.substr(0, at) + c.inserted + base64.substr(at);
            std::string want = base64.substr(0, at) + c.readBack + base64.substr(at);
            // With exceptions off, malformed text gives a discarded value, so the assertion can
            // still report the offset and the text.
            auto parsed = nlohmann::json::parse(Written(text), nullptr, false);
            ASSERT_TRUE(parsed.is_string()) << "at " << at << ": " << Written(text);
            EXPECT_EQ(parsed.get<std::string>(), want) << "at " << at;
        }
    }
}

TEST_F(JsonTextStrings, PlainTextsOfEveryLengthAreCopiedAsTheyAre) {
    std::string text;
    // The letter is added after the check, so n is the length being tested, from empty through
    // exact multiples of eight to 40.
    for (size_t n = 0; n <= 40; ++n) {
        EXPECT_EQ(Written(text), "\"" + text + "\"");
        text += static_cast<char>('A' + n % 26);
    }
}

}  // namespace
