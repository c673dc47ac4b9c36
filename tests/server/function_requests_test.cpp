// The function requests over HTTP against a server on 127.0.0.1.
#include <future>

#include "server_test_util.h"

namespace kitchen_server::testing {
namespace {

using json = nlohmann::ordered_json;

// A save document as the game writes it: Base64 record texts with '+', '/' and '=', a shop name
// with '&', '=' and '%', and a nested JSON text.
std::string SaveDocument(const std::string& id, const std::string& openId,
                         const std::string& items = "CgQIARAB+/9=") {
    // ordered_json keeps members in insertion order, so equal arguments give equal text. The tests
    // rely on this when they compare a document byte for byte with a stored save or a raw reply.
    json d;
    d["_id"] = id;
    d["openId"] = openId;
    d["fakeId"] = "f";
    d["regTime"] = nullptr;
    d["userName"] = "小店&B=C 50%";
    // A JSON text held as a plain string: dump() escapes its quotes, so the document also carries
    // backslashes through the upload.
    d["sensitiveDataStr"] = R"({"newOfflineTime":1717200000000})";
    d["newArchive"] = true;
    d["PB_GameItems"] = items;
    return d.dump();
}

// The document goes in unescaped, so its own '&', '=', '+' and '%' look like form syntax. It must
// stay the last field, because the server can only recover it whole by reading everything after
// "data=" as one value. The sign-in open id and the document's open id are separate arguments so
// that a test can leave the first empty and still send the second.
std::string Upload(const std::string& id, const std::string& signInOpenId, const std::string& docOpenId,
                   const std::string& doc) {
    return Common(id, signInOpenId, "UploadData") + "&openId=" + docOpenId + "&data=" + doc;
}

class FunctionRequests : public ServerFixture {};

TEST_F(FunctionRequests, LoginOfANewPlayerGivesAFreshRecord) {
    auto reply = Login("", "");
    ASSERT_TRUE(reply.is_object());
    std::vector<std::string> top;
    // Parsing into ordered_json keeps the order in which the reply sent its members, so comparing
    // the collected keys fails on a reordered member as well as on a missing or extra one.
    for (auto it = reply.begin(); it != reply.end(); ++it) top.push_back(it.key());
    EXPECT_EQ(top, (std::vector<std::string>{"cloudConfig", "_data", "error"}));
    EXPECT_TRUE(reply["error"].is_null());

    const json& cfg = reply["cloudConfig"];
    std::vector<std::string> cfgKeys;
    for (auto it = cfg.begin(); it != cfg.end(); ++it) cfgKeys.push_back(it.key());
    EXPECT_EQ(cfgKeys, (std::vector<std::string>{"bulletinSwitch", "openPrivatePolicy", "bulletinContent",
                                                 "serverTime", "QQKey", "QQCode", "TCPAddress", "resVersion",
                                                 "CDNRoot", "updateType", "updateURL", "updateContent", "md5",
                                                 "url"}));
    EXPECT_EQ(cfg["serverTime"].get<int64_t>(), kFixedNow);
    EXPECT_EQ(cfg["updateType"], 0);
    EXPECT_EQ(cfg["resVersion"], "1.0.0");

    const json& doc = reply["_data"];
    // Fatal on purpose: the checks below take the first and the last member, which needs a
    // document that is not empty.
    ASSERT_EQ(doc.size(), 26u);
    EXPECT_EQ(doc.begin().key(), "_id");
    EXPECT_FALSE(doc["_id"].get<std::string>().empty());
    EXPECT_EQ(doc["newArchive"], false);
    EXPECT_EQ(doc["regTime"], "2024-06-01 08:00:00");
    EXPECT_EQ(doc["PB_GameItems"], "");
    EXPECT_EQ(doc["PB_DailyBlessData"], "");
    EXPECT_EQ((--doc.end()).key(), "PB_DailyBlessData");

    // Every login without an id or open id is a new player.
    EXPECT_NE(NewPlayer(), doc["_id"].get<std::string>());
    // One record comes from the Login at the top, the other from NewPlayer just above.
    EXPECT_EQ(server->GetStore().PlayerCount(), 2);
}

TEST_F(FunctionRequests, LoginFindsThePlayerByIdThenByOpenId) {
    std::string id = NewPlayer("wx-open-1");
    // This login and the two after it must all resolve to the one record made above. The count of
    // 1 then shows that no lookup quietly made a second player.
    EXPECT_EQ(Login(id, "")["_data"]["_id"], id);
    EXPECT_EQ(Login("", "wx-open-1")["_data"]["_id"], id);  // a reinstall that signs in again
    EXPECT_EQ(Login(id, "wx-open-1")["_data"]["openId"], "wx-open-1");
    EXPECT_EQ(server->GetStore().PlayerCount(), 1);

    // A device whose id the store does not know keeps it, so its progress is not replaced.
    auto known = Login("device-id_7", "");
    EXPECT_EQ(known["_data"]["_id"], "device-id_7");
    // The unknown id made a record of its own, so the count goes from 1 to 2.
    EXPECT_EQ(server->GetStore().PlayerCount(), 2);
    EXPECT_EQ(ErrorMsg(Login("bad%20id", "")), "用户编号无效");
}

TEST_F(FunctionRequests, LoginCarriesTheConfiguredUpdateType) {
    // The configuration is changed on the running server, and the next login must already show it.
    // The values set here hold no serverTime, yet the reply must still take that from the clock.
    server->Functions().SetCloudConfig({{"updateType", 1}, {"updateURL", "https://example.invalid/app"}});
    auto cfg = Login("", "")["cloudConfig"];
    EXPECT_EQ(cfg["updateType"], 1);
    EXPECT_EQ(cfg["updateURL"], "https://example.invalid/app");
    EXPECT_EQ(cfg["serverTime"].get<int64_t>(), kFixedNow);
}

TEST_F(FunctionRequests, UploadedSaveComesBackByteForByte) {
    std::string id = NewPlayer();
    std::string doc = SaveDocument(id, "wx-9");
    auto up = Game(Upload(id, "", "wx-9", doc));
    ASSERT_TRUE(up.ok());
    auto upReply = Json(up.body);
    EXPECT_TRUE(upReply["error"].is_null()) << up.body;

    // The login reply splices the stored text unchanged.
    auto login = Game(Common(id, "", "Login"));
    // The search runs on the raw body, not on parsed JSON, because parsing would hide a change in
    // escaping, spacing or member order. It also pins that "_data" comes directly before "error".
    EXPECT_NE(login.body.find("\"_data\":" + doc + ",\"error\":null"), std::string::npos) << login.body;

    // The look-up by open id puts the open id into _id and sends no openId.
    auto found = Game("_id=wx-9&release=1&platform=android&version=1.0.0&type=FindUser");
    // The player was made without an open id, so this lookup succeeds only if the upload recorded
    // "wx-9" for the player.
    EXPECT_EQ(found.body, "{\"error\":null,\"data\":" + doc + "}");
    // An open id that nobody has is not an error: both members are null, and the caller tells "not
    // found" from the null data alone.
    auto none = Json(Game("_id=nobody&release=1&platform=android&version=1.0.0&type=FindUser").body);
    EXPECT_TRUE(none["error"].is_null());
    EXPECT_TRUE(none["data"].is_null());

    // A client that escapes every value (the document too) stores the same text.
    std::string escaped = SaveDocument(id, "wx-9", "Esc+/=");
    // The body is written out by hand because Upload would leave the document unescaped. Together
    // with the upload above it shows that the server accepts both forms, and that the escaped one
    // is decoded exactly once before it is stored.
    auto escapedUp =
        Game("_id=" + FormEncode(id) + "&openId=&release=1&platform=android&version=1.0.0&type=UploadData" +
             "&openId=wx-9&data=" + FormEncode(escaped));
    EXPECT_TRUE(Json(escapedUp.body)["error"].is_null()) << escapedUp.body;
    // save is an optional, and comparing an empty optional with a string gives false, so a save
    // that was never stored fails here too.
    EXPECT_EQ(server->GetStore().FindPlayer(id)->save, escaped);

    // A later upload replaces the copy.
    std::string newer = SaveDocument(id, "wx-9", "ZZZ+");
    ASSERT_TRUE(Json(Game(Upload(id, "", "wx-9", newer)).body)["error"].is_null());
    EXPECT_EQ(server->GetStore().FindPlayer(id)->save, newer);
}

// One player starts with a good save and the other with none. After each refused upload both are
// checked again, so a write to the wrong record shows up under the name of the case that caused
// it.
TEST_F(FunctionRequests, RejectedUploadsChangeNothing) {
    std::string id = NewPlayer();
    std::string other = NewPlayer();
    std::string good = SaveDocument(id, "wx-1");
    ASSERT_TRUE(Json(Game(Upload(id, "", "wx-1", good)).body)["error"].is_null());

    struct Case {
        const char* what;
        std::string body;
        const char* message;
    } cases[] = {
        {"not JSON", Upload(id, "", "wx-1", "{not json"), "存档数据格式错误"},
        {"JSON but no object", Common(id, "", "UploadData") + "&openId=wx-1&data=[1,2]", "存档数据格式错误"},
        {"another player's document", Upload(id, "", "wx-1", SaveDocument(other, "wx-1")), "存档与用户不符"},
        {"unknown player", Upload("ghost", "", "wx-1", SaveDocument("ghost", "wx-1")), "用户不存在"},
        {"no data", Common(id, "", "UploadData") + "&openId=wx-1", "缺少参数：data"},
        {"no id anywhere", Upload("", "", "wx-1", R"({"openId":"wx-1"})"), "缺少参数：_id"},
        {"no platform", "_id=" + id + "&openId=&release=1&version=1&type=UploadData&data={}",
         "缺少参数：platform"},
    };
    // The error code is the same for every refusal here; the message alone tells them apart.
    for (const auto& c : cases) {
        auto reply = Json(Game(c.body).body);
        EXPECT_EQ(reply["error"]["mErrorCode"], 10002) << c.what;
        EXPECT_EQ(ErrorMsg(reply), c.message) << c.what;
        EXPECT_TRUE(reply["data"].is_null()) << c.what;
        EXPECT_EQ(server->GetStore().FindPlayer(id)->save, good) << c.what;
        EXPECT_FALSE(server->GetStore().FindPlayer(other)->save.has_value()) << c.what;
    }
    // Unlike a login, an upload for an unknown id makes no player: "ghost" must not have raised
    // the count.
    EXPECT_EQ(server->GetStore().PlayerCount(), 2);
}

// Only the document's own top-level "_id" and "openId" count, and only as strings; a member given
// twice counts as its last one. The document is stored as sent.
TEST_F(FunctionRequests, AnUploadReadsTheTopLevelMembersOfItsDocument) {
    struct Case {
        const char* what;
        std::string doc;         // "@" stands for the uploading player's id, "#" for another's
        const char* message;     // empty: stored
        const char* openId = "";  // the open id kept for the player
    } cases[] = {
        {"open id from the document", R"({"_id":"@","openId":"wx-doc"})", "", "wx-doc"},
        {"nested members are not the document's", R"({"x":{"_id":"#","openId":"wx-in"},"openId":null})", ""},
        {"an id that is no string is no id", R"({"_id":17,"openId":["wx-a"]})", ""},
        {"the last of two ids counts", R"({"_id":"#","_id":"@","openId":"wx-1","openId":{}})", ""},
        {"the last of two ids counts, another's", R"({"_id":"@","_id":"#"})", "存档与用户不符"},
        {"an id inside an array", R"({"a":[{"_id":"#"}],"_id":"@"})", ""},
        {"text after the object", R"({"_id":"@"} {})", "存档数据格式错误"},
        {"cut short", R"({"_id":"@","a":[1,2)", "存档数据格式错误"},
        {"a string, no object", R"("{}")", "存档数据格式错误"},
        {"empty", "", "存档数据格式错误"},
    };
    std::string other = NewPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player for each case, so that no save or open id left by an earlier case can
        // satisfy the checks.
        std::string id = NewPlayer();
        std::string doc = c.doc;
        // Puts the real ids into the template. Each loop searches again from the start and ends
        // when its mark is gone, so it relies on an id never containing '@' or '#'. For example,
        // {"_id":"#","_id":"@"} becomes a document that names the other player first and this
        // player last, and is accepted.
        for (size_t at; (at = doc.find('@')) != std::string::npos;) doc.replace(at, 1, id);
        for (size_t at; (at = doc.find('#')) != std::string::npos;) doc.replace(at, 1, other);
        // The request gives no open id of its own, so an open id found in the store afterwards can
        // only come from the document. With "openId":"wx-1" followed by "openId":{}, the last
        // member counts and is no string, so the stored value stays empty.
        auto reply = Json(Game(Common(id, "", "UploadData") + "&data=" + FormEncode(doc)).body);
        auto stored = server->GetStore().FindPlayer(id);
        ASSERT_TRUE(stored);
        // The first character decides: an empty message means that the upload is expected to be
        // stored.
        if (*c.message) {
            EXPECT_EQ(ErrorMsg(reply), c.message);
            EXPECT_FALSE(stored->save.has_value());
        } else {
            EXPECT_TRUE(reply["error"].is_null()) << reply.dump();
            EXPECT_EQ(stored->save, doc);
            EXPECT_EQ(stored->openId, c.openId);
        }
    }
    // Several documents above named this player, at the top level or nested, and none may have
    // written to its record.
    EXPECT_FALSE(server->GetStore().FindPlayer(other)->save.has_value());
}

TEST_F(FunctionRequests, GetTimeAnswersMillisecondsAsText) {
    auto r = Http(Url("/Tools"), Common("", "", "GetTime"));
    // Comparing the whole body pins the quotes around the number: the time is sent as a string,
    // unlike serverTime in the login reply, which is a number.
    EXPECT_EQ(r.body, "{\"error\":null,\"data\":\"" + std::to_string(kFixedNow) + "\"}");
    // The offset is in milliseconds and applies to the next request without a restart.
    server->SetTimeOffset(1500);
    EXPECT_EQ(Json(Http(Url("/Tools"), Common("", "", "GetTime")).body)["data"],
              std::to_string(kFixedNow + 1500));
}

// The last character of an id number is a check digit over the first 17. For 11010519491231002 the
// weighted sum is 167, and 167 % 11 = 2 stands for 'X', which is accepted in either letter case.
// The same 17 digits ending in '1' are refused.
TEST_F(FunctionRequests, CertificateChecksNameAndIdNumber) {
    std::string id = NewPlayer();
    struct Case {
        std::string name, idNumber;
        const char* message;  // empty: accepted
    } cases[] = {
        {"张三", "11010519491231002X", ""},
        {"张三", "11010519491231002x", ""},
        {"张三", "110105194912310021", "身份证号码无效"},  // wrong check digit
        {"张三", "110105194902300013", "身份证号码无效"},  // 30 February
        {"张三", "99010519491231002X", "身份证号码无效"},  // no such province
        {"张三", "1101051949123100", "身份证号码无效"},
        {"", "11010519491231002X", "无效姓名"},
    };
    for (const auto& c : cases) {
        // The player's "_id" is left empty here and the id number travels in "id". An accepted
        // check without a player must succeed but mark nobody, which is verified after the loop.
        auto reply = Json(Game(Common("", "", "Certificate") + "&name=" + c.name + "&id=" + c.idNumber).body);
        EXPECT_EQ(ErrorMsg(reply), c.message) << c.idNumber;
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(reply["error"].is_null());
        }
    }
    EXPECT_FALSE(server->GetStore().FindPlayer(id)->certified);
    // The same request with a player id is what sets certified on that player's record.
    auto reply = Json(Game(Common(id, "", "Certificate") + "&name=李四&id=440304199001011233").body);
    EXPECT_TRUE(reply["error"].is_null());
    EXPECT_TRUE(server->GetStore().FindPlayer(id)->certified);
}

TEST_F(FunctionRequests, GiftCodesAreRedeemedOncePerPlayerWithinTheirWindow) {
    std::string a = NewPlayer(), b = NewPlayer(), c = NewPlayer();
    // ASSERT_TRUE inside a lambda leaves only the lambda, so a failed insert is reported but the
    // test goes on.
    auto add = [&](GiftCode g) { ASSERT_TRUE(server->GetStore().UpsertGiftCode(g)); };
    // The last number caps redemptions over all players, and 0 means no cap. The two times bound
    // the window; the codes below with {} for both have no window. The server's clock stands at 1
    // June 2024, as the registration time of a new player shows, so WELCOME is open, LATER has not
    // begun and OLD has ended.
    add({"WELCOME",
         1,
         "新人礼包",
         {"2024-05-01-00:00:00"},
         {"2024-06-30-23:59:59"},
         {"1001:100", "1002:5"},
         0});
    add({"LATER", 1, "", {"2024-07-01-00:00:00"}, {"2024-07-30-00:00:00"}, {"1001:1"}, 0});
    add({"OLD", 1, "", {"2024-01-01-00:00:00"}, {"2024-01-30-00:00:00"}, {"1001:1"}, 0});
    add({"ONLY2", 2, "", {}, {}, {"1003:30"}, 2});
    add({"A&B=C", 1, "", {}, {}, {"1001:7"}, 0});
    auto exchange = [&](const std::string& player, const std::string& code) {
        // The code is form-encoded because "A&B=C" would otherwise break up into further fields.
        return Json(Http(Url("/GiftCode_Ondral"),
                         Common(player, "", "ExchangeGiftCode") + "&openId=doc-open&code=" + FormEncode(code))
                        .body);
    };

    auto ok = exchange(a, "WELCOME");
    EXPECT_TRUE(ok["error"].is_null());
    std::vector<std::string> keys;
    for (auto it = ok["data"].begin(); it != ok["data"].end(); ++it) keys.push_back(it.key());
    // The reply describes the gift but leaves out the redemption cap.
    EXPECT_EQ(keys, (std::vector<std::string>{"giftCode", "codeType", "codeDes", "startTime", "endTime",
                                              "rewards"}));
    EXPECT_EQ(ok["data"]["rewards"], json::array({"1001:100", "1002:5"}));
    EXPECT_EQ(ok["data"]["codeDes"], "新人礼包");

    // The order of the rows matters, since each builds on the redemptions before it. Player a
    // already used WELCOME above, so the first row is refused. Players a and b then take both uses
    // of ONLY2, which leaves none for c.
    struct Case {
        std::string player, code;
        const char* message;
    } cases[] = {
        {a, "WELCOME", "兑换码已使用"},
        {b, "WELCOME", ""},
        {a, "LATER", "兑换码尚未生效"},
        {a, "OLD", "兑换码已过期"},
        {a, "NOPE", "兑换码不存在"},
        {a, "", "请输入兑换码"},
        {a, "ONLY2", ""},
        {b, "ONLY2", ""},
        {c, "ONLY2", "兑换码已被领完"},
        {a, "A&B=C", ""},
        {"ghost", "WELCOME", "用户不存在"},
    };
    for (const auto& k : cases) EXPECT_EQ(ErrorMsg(exchange(k.player, k.code)), k.message) << k.code;
    // Only successful redemptions count: three players tried ONLY2 and two got it. WELCOME was
    // used by a and b, while the repeat by a and the try by "ghost" added nothing.
    EXPECT_EQ(server->GetStore().GiftCodeUses("ONLY2"), 2);
    EXPECT_EQ(server->GetStore().GiftCodeUses("WELCOME"), 2);
}

// The kind is checked against the path, so Login is unknown at /Tools although it exists
// elsewhere. The last two bodies are more than 5 MiB and exactly 17 MiB, and both must still get a
// readable reply instead of a dropped connection.
TEST_F(FunctionRequests, BadRequestsGetAnErrorEnvelopeAndStoreNothing) {
    struct Case {
        const char* what;
        const char* path;
        std::string body;
        const char* message;
    } cases[] = {
        {"unknown kind", "/Pimsel_Ondral", Common("", "", "Teleport"), "未知的请求类型 Teleport"},
        {"kind never served", "/Pimsel_Ondral", Common("", "", "DeleteUser"), "未知的请求类型 DeleteUser"},
        {"kind at the wrong function", "/Tools", Common("", "", "Login"), "未知的请求类型 Login"},
        {"no kind", "/Pimsel_Ondral", "_id=&openId=&release=1", "缺少参数：type"},
        {"empty body", "/Pimsel_Ondral", "", "缺少参数：type"},
        {"login without version", "/Pimsel_Ondral", "_id=&openId=&release=1&platform=android&type=Login",
         "缺少参数：version"},
        {"field too long", "/Pimsel_Ondral", Common(std::string(300, 'a'), "", "Login"), "参数过长：_id"},
        {"oversized body", "/Pimsel_Ondral", Common("", "", "Login") + "&pad=" + std::string(5 << 20, 'x'),
         "请求内容过大"},
        {"far oversized body", "/Pimsel_Ondral", std::string(17 << 20, 'x'), "请求内容过大"},
    };
    for (const auto& c : cases) {
        auto r = Http(Url(c.path), c.body);
        ASSERT_TRUE(r.ok()) << c.what;
        auto reply = Json(r.body);
        EXPECT_EQ(reply["error"]["mErrorCode"], 10002) << c.what << ": " << r.body;
        EXPECT_EQ(ErrorMsg(reply), c.message) << c.what;
    }
    // Three of the requests were logins, which would have made a player had they been accepted.
    EXPECT_EQ(server->GetStore().PlayerCount(), 0);
}

TEST_F(FunctionRequests, LoginErrorsKeepThePlayerRecordShape) {
    auto reply = Login("", std::string(300, 'o'));
    EXPECT_TRUE(reply.contains("cloudConfig"));
    // A failed login keeps the member names of a successful one: "_data" is null and cloudConfig
    // is still present, where other requests answer with "data".
    EXPECT_TRUE(reply["_data"].is_null());
    EXPECT_EQ(ErrorMsg(reply), "参数过长：openId");
}

TEST_F(FunctionRequests, EverythingSurvivesARestart) {
    std::string id = NewPlayer("wx-keep");
    std::string doc = SaveDocument(id, "wx-keep");
    ASSERT_TRUE(Json(Game(Upload(id, "", "wx-keep", doc)).body)["error"].is_null());
    ASSERT_TRUE(server->GetStore().UpsertGiftCode({"ONCE", 1, "", {}, {}, {"1001:1"}, 0}));
    // The URL is built on each call, so the same lambda reaches the server both before and after
    // the restart.
    auto exchange = [&] {
        return Json(
            Http(Url("/GiftCode_Ondral"), Common(id, "", "ExchangeGiftCode") + "&openId=wx-keep&code=ONCE")
                .body);
    };
    ASSERT_TRUE(exchange()["error"].is_null());

    RestartServer();
    EXPECT_NE(Game(Common(id, "", "Login")).body.find(doc), std::string::npos);
    EXPECT_EQ(Game("_id=wx-keep&release=1&platform=android&version=1&type=FindUser").body,
              "{\"error\":null,\"data\":" + doc + "}");
    // The redemption must be on disk as well as the code, otherwise a restart would let the player
    // redeem it again.
    EXPECT_EQ(ErrorMsg(exchange()), "兑换码已使用");
    EXPECT_EQ(server->GetStore().PlayerCount(), 1);
}

TEST_F(FunctionRequests, ConcurrentRequestsKeepOneRecordAndOneRedemption) {
    // Two first logins of one device at once make one record.
    std::vector<std::future<nlohmann::ordered_json>> logins;
    // launch::async forces a thread for each login. With the default policy the calls could be
    // deferred and run one after another inside get(), and nothing would compete.
    for (int i = 0; i < 8; ++i)
        logins.push_back(std::async(std::launch::async, [&] { return Login("dev-1", ""); }));
    for (auto& f : logins) EXPECT_EQ(f.get()["_data"]["_id"], "dev-1");
    EXPECT_EQ(server->GetStore().PlayerCount(), 1);

    // A code for one redemption in all goes to exactly one of eight players.
    ASSERT_TRUE(server->GetStore().UpsertGiftCode({"FIRST", 1, "", {}, {}, {"1002:1"}, 1}));
    std::vector<std::string> players;
    // The players are made one by one beforehand, so the threads below compete only for the code.
    for (int i = 0; i < 8; ++i) players.push_back(NewPlayer());
    std::vector<std::future<std::string>> tries;
    for (const auto& p : players) {
        // Each task returns its message and leaves the checking to the main thread. The id is
        // captured by value, so a task does not depend on the loop variable.
        tries.push_back(std::async(std::launch::async, [&, p] {
            return ErrorMsg(
                Json(Http(Url("/GiftCode_Ondral"), Common(p, "", "ExchangeGiftCode") + "&openId=&code=FIRST")
                         .body));
        }));
    }
    int won = 0;
    for (auto& t : tries) {
        // get() may be called only once on a future, so the message is kept for both uses.
        std::string msg = t.get();
        if (msg.empty())
            ++won;
        else
            EXPECT_EQ(msg, "兑换码已被领完");
    }
    EXPECT_EQ(won, 1);
    // The stored count must agree with the replies: one winner and one recorded use.
    EXPECT_EQ(server->GetStore().GiftCodeUses("FIRST"), 1);
}

}  // namespace
}  // namespace kitchen_server::testing
