/*
 * Checks how a player's settings and save values reach the device store: keys carry the current
 * player's id in front, values are cached, and unchanged values cause no commit. The fixture opens
 * PlayerPrefs on a temporary folder of its own. Tests write through PlayerDataKeys and look
 * through LocalStorage under the full key, or the other way round, so that the cache cannot hide
 * what is really stored. SetUnicode picks the prefix for the calls after it, so it comes first
 * wherever a prefixed key is expected.
 */
#include "game/data/local_storage_player_keys.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include "shell/shell_settings.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "framework/native/native_api.h"

using Tolmek_HotFix::PlayerDataKeys;
using Tolmek_Main::LocalStorage;

namespace {

enum class Flag { Bulletin };
// Supplies the key text for the enum: for player A the value is stored under ABulletin.
std::string_view ToString(Flag) { return "Bulletin"; }

// An iOS bridge, for the power-saving default.
class IosBridge : public NorraModules::BaseNativeAPI {
public:
    std::string Platform() override { return "ios"; }
};

class PlayerKeysTest : public kitchen_test::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "player-keys-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs the writable buffer of tmpl, and it
        // makes a new folder for each test.
        dir = mkdtemp(tmpl.data());
        engine::PlayerPrefs::Open(dir);
        // Nothing can be written while this key is empty, a fact the failed-write case below uses
        // on purpose.
        Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
    }
    void TearDown() override {
        // Closed first, so that the store is not open on files that are being removed.
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    engine::Runtime rt;
};

TEST_F(PlayerKeysTest, KeysArePrefixedWithThePlayerIdAndPlayersKeepApart) {
    // No player id yet: the bare key.
    EXPECT_EQ(PlayerDataKeys::GetLong("offlineTime"), 0);
    PlayerDataKeys::SetLong("offlineTime", 11);
    EXPECT_EQ(LocalStorage::Get("offlineTime", std::string()), "11");

    PlayerDataKeys::SetUnicode("A");
    // The id itself is stored without a prefix, because it has to be found before any id is known.
    // The reset further down relies on this to get A back.
    EXPECT_EQ(LocalStorage::GetString("_unicode"), "A");
    PlayerDataKeys::SetString("_data", "{\"a\":1}");
    PlayerDataKeys::SetLong("offlineTime", 1700000000123);
    PlayerDataKeys::SetInt("Music", 0);
    PlayerDataKeys::SetBool(Flag::Bulletin, false);
    EXPECT_EQ(LocalStorage::Get("A_data", std::string()), "{\"a\":1}");
    // A long is stored as decimal text and a bool as an int, so the two are read back here with
    // different types.
    EXPECT_EQ(LocalStorage::Get("AofflineTime", std::string()), "1700000000123");
    EXPECT_EQ(LocalStorage::Get("ABulletin", -1), 0);

    // B has stored nothing and gets defaults: offlineTime is 0, neither A's value nor the 11 under
    // the bare key. The change of id must therefore keep A's cached values away from B as well.
    PlayerDataKeys::SetUnicode("B");
    EXPECT_EQ(PlayerDataKeys::GetString("_data"), std::nullopt);
    EXPECT_EQ(PlayerDataKeys::GetLong("offlineTime"), 0);
    EXPECT_TRUE(PlayerDataKeys::Music());
    EXPECT_TRUE(PlayerDataKeys::GetBool(Flag::Bulletin, true));

    PlayerDataKeys::SetUnicode("A");
    EXPECT_EQ(PlayerDataKeys::GetString("_data"), std::optional<std::string>("{\"a\":1}"));
    EXPECT_EQ(PlayerDataKeys::GetLong("offlineTime"), 1700000000123);
    EXPECT_FALSE(PlayerDataKeys::Music());

    // A new run reads the player id back from the device.
    PlayerDataKeys::ResetForTests();
    EXPECT_EQ(PlayerDataKeys::Unicode(), std::optional<std::string>("A"));
    // A numeric key is turned into text behind the prefix, so 7 becomes A7 on the device.
    EXPECT_EQ(PlayerDataKeys::GetInt(7, 5), 5);
    PlayerDataKeys::SetInt(7, 9);
    EXPECT_EQ(LocalStorage::Get("A7", 0), 9);
}

TEST_F(PlayerKeysTest, TypedReadRules) {
    PlayerDataKeys::SetUnicode("P");
    struct IntCase {
        int stored;
        bool asBool;
    } ints[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    // Only a stored 1 reads as true. 2 and -1 give false even though the default passed in is
    // true, so the default plays no part once the key exists.
    for (auto& c : ints) {
        LocalStorage::Set("Pflag" + std::to_string(c.stored), c.stored);
        EXPECT_EQ(PlayerDataKeys::GetBool("flag" + std::to_string(c.stored), true), c.asBool) << c.stored;
    }
    struct LongCase {
        const char* stored;
        int64_t read;
    } longs[] = {{"42", 42}, {"-9", -9}, {"abc", 0}, {"12x", 0}, {"", 0}, {"99999999999999999999", 0}};
    // The default 77 is for an absent key only. Text that is present but is not entirely a number
    // reads as 0, and so does a number too large for 64 bits: "12x" gives 0, not 12.
    for (auto& c : longs) {
        LocalStorage::Set(std::string("Plong_") + c.stored, c.stored);
        EXPECT_EQ(PlayerDataKeys::GetLong(std::string("long_") + c.stored, 77), c.read) << c.stored;
    }
    EXPECT_EQ(PlayerDataKeys::GetLong("absent", 77), 77);
    EXPECT_EQ(PlayerDataKeys::GetFloat("f", 2.5f), 2.5f);
    PlayerDataKeys::SetFloat("f", 0.25f);
    EXPECT_EQ(PlayerDataKeys::GetFloat("f"), 0.25f);
    EXPECT_TRUE(PlayerDataKeys::HasKey("f"));
    EXPECT_EQ(PlayerDataKeys::GetString("s", std::string("d")), std::optional<std::string>("d"));
}

TEST_F(PlayerKeysTest, CachesServeLaterReadsAndEmptyTextIsWritten) {
    PlayerDataKeys::SetUnicode("P");
    // The first read finds nothing and caches the default 3, so the 8 put straight into the store
    // is not seen afterwards. Code that writes a player's key around this class must expect such
    // stale reads.
    EXPECT_EQ(PlayerDataKeys::GetInt("n", 3), 3);
    LocalStorage::Set("Pn", 8);  // behind the cache's back
    EXPECT_EQ(PlayerDataKeys::GetInt("n", 3), 3);

    PlayerDataKeys::SetString("userName", "厨神");
    // Empty text is a value like any other: it replaces the old name and does not remove the key.
    PlayerDataKeys::SetString("userName", "");
    EXPECT_EQ(PlayerDataKeys::GetString("userName"), std::optional<std::string>(""));
    EXPECT_EQ(LocalStorage::Get("PuserName", std::string("x")), "");

    // Delete takes the device key as given, without the player prefix.
    LocalStorage::Set("GameItem_1001", 1);
    PlayerDataKeys::SetInt("GameItem_1001", 5);
    // The player's own 5 is stored under PGameItem_1001 and survives. To remove it, the caller
    // would pass the name with its prefix, as a case in the last test does with Pe.
    PlayerDataKeys::Delete("GameItem_1001");
    EXPECT_FALSE(LocalStorage::HasKey("GameItem_1001"));
    EXPECT_EQ(LocalStorage::Get("PGameItem_1001", 0), 5);
}

TEST_F(PlayerKeysTest, SettingsDefaultsAndSideEffects) {
    PlayerDataKeys::SetUnicode("P");
    EXPECT_TRUE(PlayerDataKeys::Haptic());
    EXPECT_TRUE(PlayerDataKeys::Music());
    EXPECT_TRUE(PlayerDataKeys::Sound());
    EXPECT_FALSE(PlayerDataKeys::Eco());
    std::vector<std::string> effects;
    PlayerDataKeys::onMusicSwitched = [&](bool on) { effects.push_back(on ? "music on" : "music off"); };
    PlayerDataKeys::onSoundSwitched = [&](bool on) { effects.push_back(on ? "sound on" : "sound off"); };
    PlayerDataKeys::SetMusic(false);
    // Sound already reads as true by default, yet the hook still runs: it follows each of these
    // setter calls, not a change of value.
    PlayerDataKeys::SetSound(true);
    PlayerDataKeys::SetHaptic(false);
    EXPECT_EQ(effects, (std::vector<std::string>{"music off", "sound on"}));
    EXPECT_FALSE(PlayerDataKeys::Music());
    EXPECT_FALSE(PlayerDataKeys::Haptic());
    EXPECT_EQ(LocalStorage::Get("PMusic", -1), 0);
    // The setter applies the frame rate at once, 30 with power saving on and 60 with it off.
    PlayerDataKeys::SetEco(true);
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    PlayerDataKeys::SetEco(false);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);

    // P now has a stored Eco value, which would hide the default. A new player on an iOS bridge
    // shows that the default there is true, where it was false before the bridge was registered.
    PlayerDataKeys::ResetForTests();
    PlayerDataKeys::SetUnicode("Q");
    NorraModules::INativeAPI::Register(std::make_unique<IosBridge>());
    EXPECT_TRUE(PlayerDataKeys::Eco());
}

// A write may be skipped only when the device itself holds the value, not merely the cache. A
// default of 4 read for an absent key, a value deleted from the device and a write that failed
// must each still commit once. So must 7 over the stored text "007", which reads as the same
// number but is a different text.
TEST_F(PlayerKeysTest, AValueTheDeviceAlreadyHoldsIsNotWrittenAgain) {
    PlayerDataKeys::SetUnicode("P");
    auto& store = engine::PlayerPrefs::Store();
    // before prepares the state outside the measured span, and commits is how far the store's
    // counter rises during write alone. kept then looks at the device, so a skipped write cannot
    // pass unless the value is really there.
    struct Case {
        const char* what;
        std::function<void()> before, write;
        int64_t commits;
        std::function<bool()> kept;
    } cases[] = {
        {"the same int twice", [] {}, [] { PlayerDataKeys::SetInt("a", 5); PlayerDataKeys::SetInt("a", 5); }, 1,
         [] { return LocalStorage::Get("Pa", 0) == 5; }},
        {"an int read from the device, written unchanged", [] { LocalStorage::Set("Pb", 7); (void)PlayerDataKeys::GetInt("b"); },
         [] { PlayerDataKeys::SetInt("b", 7); }, 0, [] { return LocalStorage::Get("Pb", 0) == 7; }},
        {"an absent key's default, written", [] { (void)PlayerDataKeys::GetInt("c", 4); },
         [] { PlayerDataKeys::SetInt("c", 4); }, 1, [] { return LocalStorage::Get("Pc", 0) == 4; }},
        {"every kind unchanged",
         [] {
             PlayerDataKeys::SetString("s", "x");
             PlayerDataKeys::SetLong("l", 9);
             PlayerDataKeys::SetFloat("f", 0.5f);
             PlayerDataKeys::SetBool("g", true);
         },
         [] {
             // The same four values as in the preparation, one for each kind of setter, so the
             // counter must not move.
             PlayerDataKeys::SetString("s", "x");
             PlayerDataKeys::SetLong("l", 9);
             PlayerDataKeys::SetFloat("f", 0.5f);
             PlayerDataKeys::SetBool("g", true);
         },
         0, [] { return LocalStorage::GetString("Ps") == "x" && LocalStorage::Get("Pf", 0.0f) == 0.5f; }},
        {"a changed value", [] { PlayerDataKeys::SetInt("d", 1); }, [] { PlayerDataKeys::SetInt("d", 2); }, 1,
         [] { return LocalStorage::Get("Pd", 0) == 2; }},
        {"the cached value after a delete", [] { PlayerDataKeys::SetInt("e", 3); PlayerDataKeys::Delete("Pe"); },
         [] { PlayerDataKeys::SetInt("e", 3); }, 1, [] { return LocalStorage::Get("Pe", 0) == 3; }},
        {"a value whose write failed",
         [] {
             Tolmek_Main::ShellSettings::Current().deviceStoreKey.clear();  // nothing can be written
             // This write fails, and the 6 must not be remembered as stored, or the repeated
             // SetInt would be skipped and the value lost.
             PlayerDataKeys::SetInt("h", 6);
             Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Tolmek.LocalStorage";
         },
         [] { PlayerDataKeys::SetInt("h", 6); }, 1, [] { return LocalStorage::Get("Ph", 0) == 6; }},
        {"a number stored in another form", [] { LocalStorage::Set("Pm", std::string("007")); (void)PlayerDataKeys::GetLong("m"); },
         [] { PlayerDataKeys::SetLong("m", 7); }, 1, [] { return LocalStorage::GetString("Pm") == "7"; }},
    };
    for (const Case& c : cases) {
        c.before();
        // Taken after the preparation, whose own commits would otherwise be counted.
        int64_t commits = store.commits();
        c.write();
        EXPECT_EQ(store.commits() - commits, c.commits) << c.what;
        EXPECT_TRUE(c.kept()) << c.what;
    }
}

}  // namespace
