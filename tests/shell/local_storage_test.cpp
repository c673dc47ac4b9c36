#include "shell/local_storage.h"

#include "shell/protected_prefs.h"
#include "shell_test_support.h"

using Tolmek_Main::LocalStorage;
using Tolmek_Main::ProtectedPrefs;

namespace {

class LocalStorageTest : public shell_test::ShellTest {};

TEST_F(LocalStorageTest, TypedValuesRoundTripAndAbsentKeysGiveTheDefault) {
    EXPECT_EQ(LocalStorage::Get("i", 7), 7);
    EXPECT_EQ(LocalStorage::Get("f", 1.5f), 1.5f);
    EXPECT_EQ(LocalStorage::Get("d", 2.25), 2.25);
    EXPECT_EQ(LocalStorage::Get("s", std::string("def")), "def");
    EXPECT_EQ(LocalStorage::Get("b", true), true);

    LocalStorage::Set("i", -123456);
    LocalStorage::Set("f", 3.5f);
    LocalStorage::Set("d", 1e300);
    LocalStorage::Set("s", "中文 & = + %");
    LocalStorage::Set("b", false);
    EXPECT_EQ(LocalStorage::Get("i", 0), -123456);
    EXPECT_EQ(LocalStorage::Get("f", 0.f), 3.5f);
    EXPECT_EQ(LocalStorage::Get("d", 0.0), 1e300);
    EXPECT_EQ(LocalStorage::Get("s", ""), "中文 & = + %");
    EXPECT_EQ(LocalStorage::Get("b", true), false);
    for (const char* k : {"i", "f", "d", "s", "b"}) EXPECT_TRUE(LocalStorage::HasKey(k)) << k;

    // A key read as another type gives the caller's default.
    EXPECT_EQ(LocalStorage::Get("i", std::string("x")), "x");
    EXPECT_EQ(LocalStorage::Get("s", 9), 9);
    EXPECT_EQ(LocalStorage::Get("b", 4), 4);

    // Values survive a reopen of the device store.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(dir);
    EXPECT_EQ(LocalStorage::Get("s", ""), "中文 & = + %");
    EXPECT_EQ(LocalStorage::Get("d", 0.0), 1e300);
}

TEST_F(LocalStorageTest, EmptyTextIsWrittenAndDeleteIgnoresEmptyKeys) {
    LocalStorage::Set("name", "old");
    LocalStorage::Set("name", "");
    EXPECT_TRUE(LocalStorage::HasKey("name"));
    EXPECT_EQ(LocalStorage::Get("name", "default"), "");

    LocalStorage::Set("", 5);  // an empty key is a key like any other for writing
    LocalStorage::DeleteKey("");
    EXPECT_EQ(LocalStorage::Get("", 0), 5);

    LocalStorage::DeleteKey("name");
    EXPECT_FALSE(LocalStorage::HasKey("name"));
    EXPECT_EQ(LocalStorage::Get("name", "default"), "default");
}

TEST_F(LocalStorageTest, DeviceHoldsOnlyTheProtectedForm) {
    LocalStorage::Set("_unicode", "player-42");
    LocalStorage::Set("coins", -7);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("_unicode"));
    // The form is stable: these are what every earlier build wrote.
    EXPECT_EQ(ProtectedPrefs::StoredKey("_unicode"), "pp.0f89dc2f1080cbfba8741024820eb384");
    EXPECT_EQ(engine::PlayerPrefs::GetString("pp.0f89dc2f1080cbfba8741024820eb384"), "1VCbeB8ESqF/IVniXVw4=");
    EXPECT_EQ(engine::PlayerPrefs::GetString("pp.8751cecf01db18b82faeb136a2baa31d"), "1eReVxLJtplO3");
    EXPECT_EQ(engine::PlayerPrefs::GetString(ProtectedPrefs::StoredKey("_unicode")).find("player"), std::string::npos);
}

TEST_F(LocalStorageTest, TamperedOrMovedValuesReadAsAbsent) {
    LocalStorage::Set("gold", 100);
    LocalStorage::Set("diamond", 5);
    std::string gold = ProtectedPrefs::StoredKey("gold");
    std::string diamond = ProtectedPrefs::StoredKey("diamond");
    std::string sealed = engine::PlayerPrefs::GetString(gold);

    // Copied under another key.
    engine::PlayerPrefs::SetString(diamond, sealed);
    EXPECT_EQ(LocalStorage::Get("diamond", -1), -1);
    // One character changed, or not our form at all.
    std::string edited = sealed;
    edited[2] = edited[2] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {edited, std::string("100"), std::string(""), std::string("1@@@")}) {
        engine::PlayerPrefs::SetString(gold, bad);
        EXPECT_EQ(LocalStorage::Get("gold", -1), -1) << bad;
    }
    engine::PlayerPrefs::SetInt(gold, 100);
    EXPECT_EQ(LocalStorage::Get("gold", -1), -1);
}

}  // namespace
