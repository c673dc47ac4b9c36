/*
 * Pins the stored forms of the save: the JSON text of the sensitive record and of the whole
 * document, the protocol buffer form with its Base64 text, and the choice between the device's and
 * the server's copy. Values are mostly sent through a writer and back through its reader, then
 * compared as ToJson text, so one comparison covers all the written fields. Expected texts are
 * exact: a changed member order, number format or default fails here even when the values survive.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/serialization/base64.h"
#include "game/data/cloud_player_data.h"
#include "game/data/game_items.pb.h"
#include "game/data/proto_buf_extension.h"
#include "game/data/save_choice.h"
#include "game/data/sensitive_data.h"
#include "game/merge/merge_data.h"

using namespace Tolmek_HotFix;

namespace {

// The text of a default record, compared byte for byte. It is also the reference for field
// numbers: the protocol buffer test pairs its 30 keys in order with fields 1 to 30, so a key
// inserted in the middle shifts every number after it.
const char* kFreshSensitive =
    R"({"offlineTime":0,"runTime":0,"sceneLevel":1,"envScore":0,"maxOfflineTime":0,"queueTime":0,)"
    R"("guideStep":"0","onlineTime":0,"enableOffline":false,"employeeGuideStep":"0","employeeHasGuide":false,)"
    R"("evaluateGuideStep":"0","isFirstPay":true,"totalAD":0,"totalPay":0,"StrengthRecover":true,)"
    R"("ExitGameEnergyTime":0,"EndGameTime":0,"SevenSignDay":1,"SevenSignReceive":0,"offlineAD":2,)"
    R"("newOfflineTime":0,"hasGuideBless":false,"newEmployeeHasGuide":false,"recipeHasGuide":false,)"
    R"("evaluateTaskGuide":false,"joinGameClub":false,"gameClubRewardToday":false,"addMiniProgram":false,)"
    R"("miniPRewardToday":false})";

TEST(SensitiveData, FreshRecordAndItsJsonInFieldOrder) {
    SensitiveData d;
    EXPECT_EQ(d.sceneLevel, 1);
    EXPECT_EQ(d.guideStep, "0");
    EXPECT_TRUE(d.isFirstPay);
    EXPECT_TRUE(d.StrengthRecover);
    EXPECT_EQ(d.SevenSignDay, 1);
    EXPECT_EQ(d.offlineAD, 2);
    EXPECT_EQ(d.ToJson(), kFreshSensitive);
}

TEST(SensitiveData, JsonRoundTripAndTolerantReading) {
    SensitiveData d;
    d.runTime = 1234.5;
    d.sceneLevel = 7;
    d.maxOfflineTime = 7199.5f;
    // 0.1f has no exact binary form, so getting the same float back shows that the text carries
    // enough digits to restore it.
    d.totalPay = 0.1f;
    d.guideStep = "引导\"3\"";
    // This value does not fit in 32 bits, so the test fails if the writer or the reader narrows
    // it.
    d.newOfflineTime = 1'700'000'000'123;
    d.enableOffline = true;
    d.miniPRewardToday = true;
    auto back = SensitiveData::FromJson(d.ToJson());
    EXPECT_EQ(back->ToJson(), d.ToJson());
    EXPECT_EQ(back->totalPay, 0.1f);
    EXPECT_EQ(back->newOfflineTime, 1'700'000'000'123);
    EXPECT_EQ(back->guideStep, "引导\"3\"");

    // Unknown members are ignored and missing ones keep their defaults.
    auto partial = SensitiveData::FromJson(R"({"sceneLevel":4,"unknown":[1,{"x":2}],"guideStep":null})");
    // guideStep is present but null here, and it reads as the default "0" just like an absent
    // member.
    EXPECT_EQ(partial->sceneLevel, 4);
    EXPECT_EQ(partial->guideStep, "0");
    EXPECT_EQ(partial->offlineAD, 2);

    // These are refused with an exception: empty or cut-off text, a root that is not an object,
    // and members of the wrong type. A null member is tolerated above, but a 1 is not accepted for
    // a bool, and null is not accepted as the whole record.
    for (const char* bad : {"", "[]", "{", R"({"sceneLevel":"x"})", R"({"isFirstPay":1})", "null"})
        EXPECT_ANY_THROW(SensitiveData::FromJson(bad)) << bad;
}

TEST(SensitiveData, ServerTimeOfACopy) {
    // Unlike FromJson, this reader answers bad text with 0 instead of an exception, so the caller
    // cannot tell an unreadable copy from one that has no time yet.
    EXPECT_EQ(NewOfflineTimeOf(""), 0);
    EXPECT_EQ(NewOfflineTimeOf("not json"), 0);
    EXPECT_EQ(NewOfflineTimeOf(R"({"newOfflineTime":"soon"})"), 0);
    EXPECT_EQ(NewOfflineTimeOf(R"({"newOfflineTime":1700000000000})"), 1700000000000);
}

TEST(SensitiveData, ProtocolBuffersFormKeepsFieldNumbersAndProtectedForm) {
    // The message's fields are the record's fields, by number and name.
    const auto* desc = pb::SensitiveData::descriptor();
    ASSERT_EQ(desc->field_count(), 30);
    // ordered_json keeps members in the order of the text, while plain nlohmann::json would sort
    // them by key. The loop depends on that to pair offlineTime with field 1, runTime with field 2
    // and so on.
    nlohmann::ordered_json order = nlohmann::ordered_json::parse(kFreshSensitive);
    int n = 1;
    for (auto it = order.begin(); it != order.end(); ++it, ++n) {
        ASSERT_NE(desc->FindFieldByNumber(n), nullptr);
        EXPECT_EQ(desc->FindFieldByNumber(n)->name(), it.key());
    }

    SensitiveData d;
    d.sceneLevel = 0;  // an explicit 0 must not read back as the default 1
    d.runTime = 99.25;
    d.guideStep = "12";
    d.joinGameClub = true;
    // A negative value checks that the sign survives the binary form.
    d.newOfflineTime = -5;
    std::string text = ProtoBufExtension::PB_SerializeToString(d);
    auto back = SensitiveData::FromProto(ProtoBufExtension::PB_DeserializeFromString<pb::SensitiveData>(text));
    EXPECT_EQ(back->ToJson(), d.ToJson());
    EXPECT_EQ(back->sceneLevel, 0);

    // A protected int is an embedded message holding the plain value in field 1: 0x1A len 0x08 value.
    pb::SensitiveData one;
    SensitiveData level;
    level.sceneLevel = 5;
    one.mutable_scenelevel()->set_value(5);
    // sceneLevel is field 3, so its tag is 3 << 3 | 2 = 0x1A, followed by the length 2. Inside,
    // field 1 as a varint has the tag 1 << 3 | 0 = 0x08, and then comes the value 5.
    std::vector<uint8_t> bytes = ProtoBufExtension::PB_SerializeToByteAry(one);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x1A, 0x02, 0x08, 0x05}));
    // An empty message reads as the record's defaults.
    EXPECT_EQ(SensitiveData::FromProto(pb::SensitiveData())->ToJson(), SensitiveData().ToJson());
}

TEST(ProtoBufExtension, ListRecordsUseRepeatedFieldOneAndFailuresReachTheCaller) {
    pb::GameItemList list;
    auto* a = list.add_items();
    a->set_id("1001");
    a->mutable_count()->set_value(250);
    list.add_items()->set_id("1002");
    std::string text = ProtoBufExtension::PB_SerializeToString(list);
    // The string form is Base64 around the encoded message, so it has to be decoded before the
    // first tag, 1 << 3 | 2, can be checked.
    auto bytes = NorraModules::Base64::Decode(text);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x0A);  // field 1, length-delimited
    auto back = ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>(text);
    ASSERT_EQ(back.items_size(), 2);
    EXPECT_EQ(back.items(0).count().value(), 250);
    // The second item never had a count, and the trip keeps it absent instead of turning it into a
    // stored 0. Readers can therefore tell "not set" from zero.
    EXPECT_FALSE(back.items(1).has_count());

    // Three different failures reach the caller as the same ProtoError: text with a character
    // outside the Base64 alphabet, valid Base64 whose bytes are not a message, and a file that
    // does not exist.
    EXPECT_THROW(ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>("AB$C"), ProtoError);
    EXPECT_THROW(ProtoBufExtension::PB_DeserializeFromString<pb::GameItemList>("/////w=="), ProtoError);
    EXPECT_THROW(ProtoBufExtension::PB_DeserializeFromFile<pb::GameItemList>("/nonexistent/x.pb"), ProtoError);

    std::string path = ::testing::TempDir() + "/items.pb";
    ProtoBufExtension::PB_SerializeToFile(list, path);
    EXPECT_EQ(ProtoBufExtension::PB_DeserializeFromFile<pb::GameItemList>(path).items(0).id(), "1001");
}

// Builds the expected text of a default document: seven plain members, then nineteen PB_ members,
// 7 + 19 = 26 in all. The first six are null while the PB_ members are empty strings, and that
// difference is part of the format. The order of the names in the loop is the order required of
// the writer.
std::string FreshDocumentJson() {
    std::string s = R"({"_id":null,"openId":null,"fakeId":null,"regTime":null,"userName":null,)"
                    R"("sensitiveDataStr":null,"newArchive":false)";
    for (const char* m : {"PB_GameItems", "PB_MergeData", "PB_Employees", "PB_RecipeData", "PB_DecorationItems",
                          "PB_DecorationAreaData", "PB_EvaluateData", "PB_ShopData", "PB_TaskData",
                          "PB_RandomEventData", "PB_ScratchData", "PB_MergeActivityData",
                          "PB_MergeOrderActivityData", "PB_GamePassContainers", "PB_BlessData", "PB_Floor2Data",
                          "PB_SimulateDecorationData", "PB_GardenData", "PB_DailyBlessData"})
        s += std::string(",\"") + m + "\":\"\"";
    return s + "}";
}

// An unchanged board gives the same text at every save: map entries go out in key order, however
// the map inside the message happens to be laid out.
TEST(ProtoBufExtension, RecordsWithMapsSerialiseTheSameWayEveryTime) {
    MergeData board;
    // 7919 and 1000 share no factor, so the 200 keys are all different, and they are not inserted
    // in sorted order: i = 1 gives piece919 and i = 2 gives piece838.
    for (int i = 0; i < 200; ++i) board.maxMergeItemDatas["piece" + std::to_string(i * 7919 % 1000)] = i;
    const std::string first = ProtoBufExtension::PB_SerializeToString(board.ToProto());
    // Repeated because the layout of a protocol buffer map may differ between messages, so a
    // single match could be luck.
    for (int round = 0; round < 20; ++round) {
        // A record read back from its own text, and a message whose map was filled in another order.
        auto reread = MergeData::FromProto(ProtoBufExtension::PB_DeserializeFromString<MergeData::Message>(first));
        EXPECT_EQ(ProtoBufExtension::PB_SerializeToString(reread->ToProto()), first) << round;
        MergeData::Message reversed = board.ToProto();
        // Emptied and refilled from the last key to the first: the same entries with another
        // insertion history must still give the same text.
        reversed.mutable_maxmergeitemdatas()->clear();
        for (auto it = board.maxMergeItemDatas.rbegin(); it != board.maxMergeItemDatas.rend(); ++it)
            (*reversed.mutable_maxmergeitemdatas())[it->first].set_value(it->second.Get());
        EXPECT_EQ(ProtoBufExtension::PB_SerializeToString(reversed), first) << round;
    }
}

TEST(CloudPlayerData, JsonHasTheTwentySixMembersInOrderByteForByte) {
    CloudPlayerData fresh;
    EXPECT_EQ(fresh.ToJson(), FreshDocumentJson());

    CloudPlayerData d;
    d._id = "p1";
    d.openId = "o\\1";
    d.userName = "小\"馆\"\n";
    // This member holds JSON as text, so its quotes are escaped once more when the document is
    // written.
    d.sensitiveDataStr = R"({"a":1})";
    d.newArchive = true;
    d.PB_RecipeData = "CgQ=";
    std::string json = d.ToJson();
    // The first 130 bytes pin the escaping and the order of the leading members, with Chinese
    // characters written as plain UTF-8. The dump comparison below covers the rest of the text.
    EXPECT_EQ(json.substr(0, 130),
              std::string(R"({"_id":"p1","openId":"o\\1","fakeId":null,"regTime":null,"userName":"小\"馆\"\n",)"
                          R"("sensitiveDataStr":"{\"a\":1}","newArchive":true,"PB_GameItems":"")")
                  .substr(0, 130));
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(parsed.size(), 26u);
    EXPECT_EQ(parsed.dump(), json);  // compact and in declared order
    EXPECT_EQ(parsed["PB_RecipeData"], "CgQ=");
    EXPECT_EQ(parsed["userName"], "小\"馆\"\n");
}

TEST(CloudPlayerData, ReadingIgnoresUnknownKeepsDefaultsAndTreatsNullTextAsEmpty) {
    auto d = CloudPlayerData::Parse(
        R"({"_id":123,"extra":{"deep":[1,2]},"PB_ShopData":"null","PB_TaskData":null,"PB_BlessData":"QQ==",)"
        R"("newArchive":true,"userName":"面馆","regTime":"2024-01-01"})");
    // A number given for a text member is kept as its digits. For PB_ members, both a real null
    // and the four letters "null" become empty text, while openId, which is absent here, stays
    // without a value.
    EXPECT_EQ(d->_id, "123");
    EXPECT_EQ(d->PB_ShopData, "");
    EXPECT_EQ(d->PB_TaskData, "");
    EXPECT_EQ(d->PB_BlessData, "QQ==");
    EXPECT_TRUE(d->newArchive);
    EXPECT_EQ(d->userName, "面馆");
    EXPECT_EQ(d->openId, std::nullopt);
    // The text has no sensitiveDataStr, yet the record exists with its defaults, so level 1 can be
    // read without a null check.
    EXPECT_EQ(d->sensitiveData->sceneLevel, 1);
    // A document written and read again is the same text.
    EXPECT_EQ(CloudPlayerData::Parse(d->ToJson())->ToJson(), d->ToJson());
    // A number is accepted for _id above, but an array is not, and newArchive does not accept
    // text.
    for (const char* bad : {"", "[]", "null", "{\"_id\":", R"({"_id":[1]})", R"({"newArchive":"yes"})"})
        EXPECT_ANY_THROW(CloudPlayerData::Parse(bad)) << bad;
}

TEST(CloudPlayerData, StrayBytesInPlayerTextCannotBreakTheDocument) {
    CloudPlayerData d;
    // The literal is split because a c straight after \xC0 would be read as part of the hex
    // escape. The length 6 counts a, b, two bad bytes, c and the control byte.
    d.userName = std::string("ab\xFF\xC0" "c\x01", 6);
    auto back = CloudPlayerData::Parse(d.ToJson());
    // Each bad byte becomes its own U+FFFD, which is EF BF BD in UTF-8. The control character 0x01
    // is valid text and comes back unchanged.
    EXPECT_EQ(back->userName, "ab\xEF\xBF\xBD\xEF\xBF\xBD" "c\x01");
}

// The table fixes the order of the rules. Two different non-empty ids give the server copy
// whatever the times are; an empty id on either side does not count as another player. Then the
// device must be strictly newer: 900 against 500 wins, 500 against 500 goes to the server. Last,
// the device text must be a readable document, or the server copy is used after all.
TEST(SaveChoice, Table) {
    CloudPlayerData deviceDoc;
    deviceDoc._id = "p1";
    deviceDoc.userName = "device";
    const std::string good = deviceDoc.ToJson();
    struct Case {
        const char* what;
        const char* replyId;
        const char* deviceId;
        int64_t deviceTime, serverTime;
        std::string deviceText;
        SaveSource source;
        SaveReason reason;
        // The device text is handed over as a function, so that it is fetched only when the ids
        // and times already favour the device. This column states whether that call is expected.
        bool readsDevice;
    };
    const Case cases[] = {
        {"fresh device, fresh server: tie to server", "", "", 0, 0, good, SaveSource::Server,
         SaveReason::ServerNotOlder, false},
        {"equal times: server", "p1", "p1", 500, 500, good, SaveSource::Server, SaveReason::ServerNotOlder, false},
        {"server newer", "p1", "p1", 500, 900, good, SaveSource::Server, SaveReason::ServerNotOlder, false},
        {"device newer", "p1", "p1", 900, 500, good, SaveSource::Device, SaveReason::DeviceNewer, true},
        {"another player, device newer", "p2", "p1", 900, 500, good, SaveSource::Server, SaveReason::AnotherPlayer,
         false},
        {"reply without id, device newer", "", "p1", 900, 0, good, SaveSource::Device, SaveReason::DeviceNewer, true},
        {"device never stored an id", "p1", "", 900, 0, good, SaveSource::Device, SaveReason::DeviceNewer, true},
        {"device newer but empty", "p1", "p1", 900, 500, "", SaveSource::Server, SaveReason::DeviceUnreadable, true},
        {"device newer but damaged", "p1", "p1", 900, 500, good.substr(0, good.size() / 2), SaveSource::Server,
         SaveReason::DeviceUnreadable, true},
        {"device newer but not an object", "p1", "p1", 900, 500, "[1,2]", SaveSource::Server,
         SaveReason::DeviceUnreadable, true},
    };
    for (const Case& c : cases) {
        bool read = false;
        SaveChoice r = ChooseSave({c.replyId, c.deviceId, c.deviceTime, c.serverTime, [&] {
                                       read = true;
                                       return c.deviceText;
                                   }});
        EXPECT_EQ(r.source, c.source) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_EQ(read, c.readsDevice) << c.what;
        if (c.source == SaveSource::Device) {
            ASSERT_NE(r.deviceDocument, nullptr) << c.what;
            EXPECT_EQ(r.deviceDocument->userName, "device") << c.what;
        }
        // When the device copy was preferred but could not be read, its raw text comes back with
        // the choice, so the caller still has it.
        if (c.reason == SaveReason::DeviceUnreadable) {
            EXPECT_EQ(r.deviceText, c.deviceText) << c.what;
        }
    }
}

}  // namespace

// The device documents take a fast reader; it must agree with the general JSON reader on every
// text, accepted or refused.
TEST(CloudPlayerData, FastReadingAgreesWithTheGeneralReader) {
    // No expected values are listed, because the general reader's result is the reference.
    // Accepted texts cover escapes, surrogate pairs, repeated members, null after a value and
    // members of other types. Refused ones cover lone surrogates, malformed UTF-8, raw control
    // characters and broken syntax. A new shortcut in the fast reader needs its own texts here.
    const std::string cases[] = {
        R"({})",
        " \t\r\n{ \"_id\" : \"p1\" , \"newArchive\" : false }\n ",
        R"({"userName":"a\"b\\c\/d\b\f\n\r\t","openId":"\u00e9\u4e2d\ud83d\ude00\u0000x"})",
        R"({"userName":"面馆 😀","PB_GameItems":"Q0RF","PB_ShopData":"null","PB_TaskData":null})",
        R"({"_id":"a","_id":"b","PB_GameItems":"x","PB_GameItems":null,"newArchive":true,"newArchive":null})",
        R"({"regTime":true,"PB_MergeData":false,"fakeId":null,"unknown":"z","also":null,"flag":true})",
        R"({"sensitiveDataStr":"{\"sceneLevel\":3,\"a\":[1,2]}"})",
        R"({"_id":12,"regTime":1.50,"extra":{"deep":[1,{"x":null}]}})",
        // refused by both
        R"({"userName":"\ud83d"})", R"({"userName":"\ude00"})", R"({"userName":"\x"})",
        R"({"userName":"\u12G4"})", "{\"userName\":\"a\x01\"}", "{\"userName\":\"\xC0\xAF\"}",
        "{\"userName\":\"\xED\xA0\x80\"}", "{\"userName\":\"\xF4\x90\x80\x80\"}", "{\"userName\":\"\xE4\xB8\"}",
        R"({"_id":"a",})", R"({"_id":"a"} x)", R"({"_id":"a")", R"({"_id" "a"})", R"({"newArchive":"yes"})",
        R"({"newArchive":tru})", R"({"_id":nul})", R"({_id:"a"})", R"({"_id":"a"}})", R"("text")",
    };
    for (const std::string& text : cases) {
        std::string general, fast;
        try {
            // Both results are written out again with ToJson, so the readers are compared by the
            // document they produce.
            general = CloudPlayerData::FromJson(nlohmann::json::parse(text))->ToJson();
        } catch (const std::exception&) {
            // A document starts with a brace, so this word cannot be mistaken for one. Neither the
            // exception's type nor its message is compared, only the fact of refusal.
            general = "refused";
        }
        try {
            fast = CloudPlayerData::Parse(text)->ToJson();
        } catch (const std::exception&) {
            fast = "refused";
        }
        EXPECT_EQ(fast, general) << text;
    }
}
