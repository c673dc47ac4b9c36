/*
 * Checks the shell's utility functions against fixed answers and by round trips: saving textures,
 * MD5, AES with Base64 text, strict Base64 decoding, the string scramble, and the platform and
 * player values. Bad input is reported in two ways, by an exception when saving a texture and by
 * an empty optional from the decoding and cipher functions. The cipher reads its key from the
 * shared ShellSettings, and the player id goes through LocalStorage, so those tests depend on the
 * state the fixture provides.
 */
#include "shell/utils.h"

#include <filesystem>
#include <stdexcept>

#include "engine/services/texture.h"
#include "shell/local_storage.h"
#include "shell_test_support.h"

using Tolmek_Main::Utils;

namespace {

class ShellUtilsTest : public shell_test::ShellTest {};

TEST_F(ShellUtilsTest, SaveTexture2DWritesAPngOrThrows) {
    engine::Texture2D tex(3, 2);
    tex.Fill({10, 20, 30, 255});
    // One pixel differs in colour and alpha from the rest, so a flipped image, swapped channels or
    // lost alpha would show in the raw comparison below.
    tex.SetPixel(2, 1, {200, 100, 0, 128});
    const std::string path = dir + "/shots/photo.png";
    Utils::SaveTexture2D(path, tex);
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.rawData(), tex.rawData());
    // A folder where the file should go, or a texture with no pixels, is an error the caller sees.
    std::filesystem::create_directories(dir + "/taken.png");
    EXPECT_THROW(Utils::SaveTexture2D(dir + "/taken.png", tex), std::runtime_error);
    EXPECT_THROW(Utils::SaveTexture2D(dir + "/empty.png", engine::Texture2D()), std::runtime_error);
    // The refusal of an empty texture must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "/empty.png"));
}

// Both overloads must give the same lowercase hex digest, as text is hashed by its bytes. Empty
// text has a digest too and is not an error.
TEST_F(ShellUtilsTest, Md5KnownAnswers) {
    struct Case {
        const char* text;
        const char* md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"中文玩家", "e6f9a142965f8f574238835d32cdb9d6"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Utils::MD5Encrypt(std::string_view(c.text)), c.md5) << c.text;
        std::string s(c.text);
        EXPECT_EQ(Utils::MD5Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size())),
                  c.md5);
    }
}

// The padding always adds at least one byte. One letter fills a single 16-byte block, 24 Base64
// characters, while exactly 16 bytes need a second block and give 44.
TEST_F(ShellUtilsTest, AesKnownAnswersAndRoundTrips) {
    struct Case {
        const char* plain;
        const char* sealed;
    } cases[] = {
        {"oX9a_openid_1234", "9s1jtC13wQfeoKdoE4fMPzTwtVpZk/dc8+9IIvdoH/E="},
        {"a", "gJetfqojqkpoPuPbijRtbA=="},
        {"厨房", "pFdqtPZc1L8AsdNHuymu/Q=="},
        {"exactly16bytes!!", "bBQCipitufNb/RJpjMmH8DTwtVpZk/dc8+9IIvdoH/E="},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Utils::AesEncrypt(c.plain), std::optional<std::string>(c.sealed)) << c.plain;
        EXPECT_EQ(Utils::AesDecrypt(c.sealed), std::optional<std::string>(c.plain)) << c.plain;
    }
    // The same open id always gives the same display id.
    EXPECT_EQ(Utils::AesEncrypt("same"), Utils::AesEncrypt("same"));
}

TEST_F(ShellUtilsTest, AesGivesNoneForBadInput) {
    EXPECT_EQ(Utils::AesEncrypt(""), std::nullopt);
    EXPECT_EQ(Utils::AesDecrypt(""), std::nullopt);
    // These fail at different stages: characters outside the alphabet, padding one sign short, and
    // decoded lengths of 9 and 3 bytes that are no whole block. Even a full 16-byte block can be
    // refused.
    for (const char* bad : {"not base64!", "gJetfqojqkpoPuPbijRtbA=", "gJetfqojqkpo", "dDcoSDiz1goM7B0QYjR+bg==",
                            "YWJj"}) {
        EXPECT_EQ(Utils::AesDecrypt(bad), std::nullopt) << bad;
    }
    // Without a usable key nothing is enciphered, and the reason is logged.
    for (const char* key : {"", "short", "seventeen chars!!"}) {
        Tolmek_Main::ShellSettings::Current().textCipherKey = key;
        EXPECT_EQ(Utils::AesEncrypt("a"), std::nullopt) << key;
        // This text deciphers to "a" under the fixture's key, as the test above shows, so the key
        // alone causes the failure here.
        EXPECT_EQ(Utils::AesDecrypt("gJetfqojqkpoPuPbijRtbA=="), std::nullopt) << key;
    }
    EXPECT_FALSE(Logged(engine::LogType::Error).empty());
}

// Padding must be complete and come last, and neither spaces nor the URL alphabet's minus sign are
// taken. Empty text decodes to an empty string, not to none, unlike AesDecrypt.
TEST_F(ShellUtilsTest, Base64IsStrict) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"", std::string()},     {"YQ==", std::string("a")}, {"YWI=", std::string("ab")},
        {"YWJj", std::string("abc")}, {"YQ=", std::nullopt},     {"Y===", std::nullopt},
        {"YQ==YWJj", std::nullopt},   {"YW J", std::nullopt},    {"YWJ-", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(Utils::Base64Decode(c.text), c.bytes) << c.text;
    std::string all;
    // Covers every byte value, zero included. 256 bytes are 85 groups of three plus one, so the
    // final padded group is exercised too.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    auto enc = Utils::Base64Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(all.data()), all.size()));
    EXPECT_EQ(Utils::Base64Decode(enc), all);
}

TEST_F(ShellUtilsTest, ScrambleMovesTheLastUnitFirstAndRoundTrips) {
    EXPECT_EQ(Utils::EncryptString(u""), u"");
    EXPECT_EQ(Utils::DecryptString(u""), u"");
    std::u16string s = u"ab厨z";
    std::u16string e = Utils::EncryptString(s);
    ASSERT_EQ(e.size(), s.size());
    EXPECT_EQ(e[0], u'z');
    // The remaining three units must differ from "ab厨": they are changed as well, not just shifted
    // by one place.
    EXPECT_NE(e.substr(1), s.substr(0, 3));
    EXPECT_EQ(Utils::DecryptString(e), s);
}

TEST_F(ShellUtilsTest, PlatformVersionAndPlayerId) {
    EXPECT_EQ(Utils::platform(), "android");
    EXPECT_EQ(Utils::os(), "android");
    EXPECT_EQ(Utils::version(), "3.8.0");
    // The number follows the text, 3.8.0 becoming 380, so a version bump has to change both
    // checks.
    EXPECT_EQ(Utils::versionNum(), 380);
    EXPECT_TRUE(Utils::isRelease());
    // Before an id is set the answer is none rather than empty text, which needs storage without
    // an earlier id.
    EXPECT_EQ(Utils::Unicode(), std::nullopt);
    Utils::SetUnicode("player-42");
    EXPECT_EQ(Utils::Unicode(), std::optional<std::string>("player-42"));
    EXPECT_EQ(Tolmek_Main::LocalStorage::GetString("_unicode"), "player-42");
    int64_t now = Utils::GetTimeStamp();
    EXPECT_GT(now, 1700000000);
}

}  // namespace
