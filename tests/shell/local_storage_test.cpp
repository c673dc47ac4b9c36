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

std::string Hex(std::string_view bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

TEST_F(LocalStorageTest, DeviceHoldsOnlyTheProtectedForm) {
    LocalStorage::Set("_unicode", "player-42");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("_unicode"));
    // The stored key is what every earlier build wrote.
    const std::string sk = ProtectedPrefs::StoredKey("_unicode");
    EXPECT_EQ(sk, "pp.0f89dc2f1080cbfba8741024820eb384");
    const std::string first = engine::PlayerPrefs::GetString(sk);
    ASSERT_EQ(first.size(), 1 + 12 + 1 + std::string("player-42").size() + 16);
    EXPECT_EQ(first[0], '2');
    EXPECT_EQ(first.find("player"), std::string::npos);
    // Each write draws a fresh nonce: the same value never shows the same bytes twice.
    LocalStorage::Set("_unicode", "player-42");
    const std::string second = engine::PlayerPrefs::GetString(sk);
    EXPECT_NE(Hex(first), Hex(second));
    EXPECT_EQ(LocalStorage::Get("_unicode", ""), "player-42");
}

// Values written by earlier builds, byte for byte: every form stays readable.
TEST_F(LocalStorageTest, EveryWrittenFormStillReads) {
    struct Case {
        const char* form;
        const char* key;
        std::string stored;
        std::string text;  // expected string value, or empty for the int case
        int32_t number;
    };
    const Case cases[] = {
        {"1", "_unicode", "1VCbeB8ESqF/IVniXVw4=", "player-42", 0},
        {"1", "coins", "1eReVxLJtplO3", "", -7},
        {"2", "_unicode", FromHex("328ce5bae4c5049736fbdb079d941e79b9db28729c2e59b924d35bf03b23f97d3a57d262a94c36"), "player-42", 0},
        {"2", "coins", FromHex("32fc278baaa3d9d736f883d411d04a86d4b3332499bc911106432e59a79d6e2ec9b7"), "", -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("form ") + c.form + ", " + c.key);
        engine::PlayerPrefs::SetString(ProtectedPrefs::StoredKey(c.key), c.stored);
        if (c.text.empty()) EXPECT_EQ(LocalStorage::Get(c.key, 0), c.number);
        else EXPECT_EQ(LocalStorage::Get(c.key, ""), c.text);
        EXPECT_TRUE(LocalStorage::HasKey(c.key));
    }
    // An old-form value rewritten comes back in the current form.
    LocalStorage::Set("coins", LocalStorage::Get("coins", 0));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ProtectedPrefs::StoredKey("coins"))[0], '2');
    EXPECT_EQ(LocalStorage::Get("coins", 0), -7);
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

    // Every part of the current form is checked: nonce, type byte, payload and tag, and its length.
    for (size_t at : {size_t{1}, size_t{13}, size_t{14}, sealed.size() - 1}) {
        std::string flipped = sealed;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        engine::PlayerPrefs::SetString(gold, flipped);
        EXPECT_EQ(LocalStorage::Get("gold", -1), -1) << "byte " << at;
    }
    for (const std::string& bad : {sealed.substr(0, sealed.size() - 1), sealed + "x", "1" + sealed.substr(1),
                                   sealed.substr(0, 29)}) {
        engine::PlayerPrefs::SetString(gold, bad);
        EXPECT_EQ(LocalStorage::Get("gold", -1), -1) << bad.size();
    }
    // An old-form value copied under another key is refused too.
    engine::PlayerPrefs::SetString(gold,
                                   ProtectedPrefs::SealV1(gold, ProtectedPrefs::Type::Int, std::string("\x64\0\0\0", 4)));
    EXPECT_EQ(LocalStorage::Get("gold", -1), 100);
    engine::PlayerPrefs::SetString(diamond, engine::PlayerPrefs::GetString(gold));
    EXPECT_EQ(LocalStorage::Get("diamond", -1), -1);
    // The untouched value still reads.
    engine::PlayerPrefs::SetString(gold, sealed);
    EXPECT_EQ(LocalStorage::Get("gold", -1), 100);
}

// The device store's key is a setting: the shipped value reads everything earlier builds wrote,
// and without one nothing is read or written rather than kept where no configured build finds it.
TEST_F(LocalStorageTest, TheStoreKeyIsTheShippedSetting) {
    Tolmek_Main::ShellSettings shipped;
    std::string why;
    ASSERT_TRUE(Tolmek_Main::ShellSettings::LoadFromFile(std::string(KITCHEN_SOURCE_DIR) + "/content/config/shell_settings.json",
                                                         shipped, &why))
        << why;
    Tolmek_Main::ShellSettings::Current().deviceStoreKey = shipped.deviceStoreKey;
    EXPECT_EQ(ProtectedPrefs::StoredKey("_unicode"), "pp.0f89dc2f1080cbfba8741024820eb384");
    const std::string earlier =
        FromHex("328ce5bae4c5049736fbdb079d941e79b9db28729c2e59b924d35bf03b23f97d3a57d262a94c36");
    engine::PlayerPrefs::SetString("pp.0f89dc2f1080cbfba8741024820eb384", earlier);
    EXPECT_EQ(LocalStorage::Get("_unicode", ""), "player-42");

    // Another key finds nothing of it.
    Tolmek_Main::ShellSettings::Current().deviceStoreKey = "Another.Store";
    EXPECT_FALSE(LocalStorage::HasKey("_unicode"));

    // No key: nothing read, nothing written, one error line.
    Tolmek_Main::ShellSettings::Current().deviceStoreKey.clear();
    int before = engine::PlayerPrefs::Store().Count();
    LocalStorage::Set("gold", 5);
    EXPECT_EQ(LocalStorage::Get("gold", -1), -1);
    EXPECT_EQ(LocalStorage::Get("_unicode", "none"), "none");
    EXPECT_EQ(engine::PlayerPrefs::Store().Count(), before);
    size_t errors = 0;
    for (const auto& line : Logged(engine::LogType::Error)) errors += line.find("device store key is not configured") != std::string::npos;
    EXPECT_EQ(errors, 1u);  // once per process
}

// What the device holds under a key that cannot be read: the state, the stored bytes and the reason.
TEST_F(LocalStorageTest, InspectionNamesWhatFailed) {
    LocalStorage::Set("gold", 100);
    LocalStorage::Set("name", std::string("shop"));
    const std::string gold = ProtectedPrefs::StoredKey("gold");
    const std::string sealed = engine::PlayerPrefs::GetString(gold);
    std::string flipped = sealed;
    flipped[20] = static_cast<char>(flipped[20] ^ 0x01);
    using State = ProtectedPrefs::State;
    using Type = ProtectedPrefs::Type;
    struct Case {
        const char* fault;
        std::string stored;  // written under "gold" first; empty: leave as it is
        Type type;
        State state;
        const char* why;
    } cases[] = {
        {"a readable value", "", Type::Int, State::Readable, ""},
        {"read as another type", "", Type::String, State::Unreadable, "the stored value is a int, not a text"},
        {"one bit flipped", flipped, Type::Int, State::Unreadable, "the stored value fails its authentication tag"},
        {"cut short", sealed.substr(0, 10), Type::Int, State::Unreadable, "the stored value is too short (10 bytes)"},
        {"a form never written", "9abc", Type::Int, State::Unreadable, "the stored value has an unknown form"},
        {"an old-form value edited", "1AAAAAAAAAA=", Type::Int, State::Unreadable, "the stored value fails its check"},
    };
    for (const auto& c : cases) {
        if (!c.stored.empty()) engine::PlayerPrefs::SetString(gold, c.stored);
        auto seen = LocalStorage::Inspect("gold", c.type);
        EXPECT_EQ(seen.state, c.state) << c.fault;
        EXPECT_EQ(seen.why, c.why) << c.fault;
        if (c.state == State::Unreadable) {
            EXPECT_EQ(seen.stored, engine::PlayerPrefs::GetString(gold)) << c.fault;
        }
    }
    EXPECT_EQ(LocalStorage::Inspect("absent", Type::Int).state, State::Absent);
    auto name = LocalStorage::Inspect("name", Type::String);
    EXPECT_EQ(name.state, State::Readable);
    EXPECT_EQ(name.payload, "shop");
}

}  // namespace
