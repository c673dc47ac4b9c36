// Request bodies, addresses and reply records of the function-server protocol.
#include "game/core/http_adapter.h"
#include "shell/form_encoding.h"
#include "shell/game_config.h"
#include "shell/local_storage.h"
#include "shell/login_rsp.h"
#include "shell/request_type.h"
#include "shell/server_response.h"
#include "shell_test_support.h"

using namespace Tolmek_Main;
using Tolmek_HotFix::HttpAdapter;

namespace {

class ProtocolTest : public shell_test::ShellTest {
protected:
    void TearDown() override {
        // The hook is static and would carry over into the next test, which expects bodies without
        // the id it supplies.
        HttpAdapter::documentOpenId = nullptr;
        shell_test::ShellTest::TearDown();
    }
};

TEST_F(ProtocolTest, PercentEncodingKeepsOnlyUnreservedBytes) {
    // Encoding works on bytes: "中" is three bytes in UTF-8 and becomes three escapes, with
    // upper-case hex digits. A space becomes %20, and a literal plus becomes %2B so that a form
    // reader does not take it for a space.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"x&type=Login", "x%26type%3DLogin"},
        {"1+1%", "1%2B1%25"},
        {"中", "%E4%B8%AD"},
        {"{\"a\":[1]}", "%7B%22a%22%3A%5B1%5D%7D"},
        {"/?#\n", "%2F%3F%23%0A"},
    };
    for (auto& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

TEST_F(ProtocolTest, CommonFieldsByteForByte) {
    // With no player or login yet, _id and openId are still sent, as empty fields.
    EXPECT_EQ(GameConfig::Common(), "_id=&openId=&release=1&platform=android&version=3.8.0");
    // Unescaped, this id would add a type field of its own to the form. Escaped, the "&" and "="
    // stay inside the value as %26 and %3D.
    LocalStorage::Set("_unicode", "u 1&type=Hack");
    BridgeData::loginRsp.open_id = "oX+9/=";
    EXPECT_EQ(GameConfig::Common(), "_id=u%201%26type%3DHack&openId=oX%2B9%2F%3D&release=1&platform=android&version=3.8.0");
}

TEST_F(ProtocolTest, FormBodiesByteForByte) {
    LocalStorage::Set("_unicode", "P1");
    BridgeData::loginRsp.open_id = "W1";
    // Differs from the login's W1 so that the expected bodies show which source each openId came
    // from.
    HttpAdapter::documentOpenId = [] { return std::string("D1"); };
    const std::string common = "_id=P1&openId=W1&release=1&platform=android&version=3.8.0";
    // The upload and sync bodies carry openId twice: W1 among the common fields, then D1 from the
    // hook after the type. The FindUser body has no openId at all and puts the requested id in _id
    // instead of the caller's P1.
    struct Case {
        std::string body, expected;
    } cases[] = {
        {HttpAdapter::UpLoadPlayerDataBody("{\"a\":\"x&y+z\"}"),
         common + "&type=UploadData&openId=D1&data=%7B%22a%22%3A%22x%26y%2Bz%22%7D"},
        {HttpAdapter::DownloadPlayerDataBody("其他&openId=x"),
         "_id=%E5%85%B6%E4%BB%96%26openId%3Dx&release=1&platform=android&version=3.8.0&type=FindUser"},
        {HttpAdapter::AsyncPlayerCloudDataBody(), common + "&type=AsyncData&openId=D1"},
        {HttpAdapter::ReqDoCertificateBody("张三", "11010519491231002X"),
         common + "&type=Certificate&name=%E5%BC%A0%E4%B8%89&id=11010519491231002X"},
    };
    for (auto& c : cases) EXPECT_EQ(c.body, c.expected);
    EXPECT_EQ(HttpAdapter::DownloadPlayerDataBody("abc").find("openId"), std::string::npos);
}

TEST_F(ProtocolTest, AddressesAndRequestKinds) {
    ShellSettings::Current().functionHost = "https://fn.example";
    ShellSettings::Current().contentHost = "https://cdn.example";
    // The addresses are computed once and kept, so the hosts set above take effect only if the
    // kept ones are dropped after setting them.
    GameConfig::Reset();
    EXPECT_EQ(GameConfig::serverUrl(), "https://fn.example/Pimsel_Ondral");
    EXPECT_EQ(GameConfig::basePostUrl(), GameConfig::serverUrl());
    EXPECT_EQ(GameConfig::giftCodeUrl(), "https://fn.example/GiftCode_Ondral");
    EXPECT_EQ(GameConfig::toolsUrl(), "https://fn.example/Tools");
    EXPECT_EQ(GameConfig::resourceUrl(), "https://cdn.example/Pimsel/Domestic/Android/3.8.0/");
    EXPECT_EQ(Tolmek_Main::Const::RemoteLoadPath(), GameConfig::resourceUrl());
    // Computed once.
    engine::Application::version = "9.9.9";
    EXPECT_EQ(GameConfig::resourceUrl(), "https://cdn.example/Pimsel/Domestic/Android/3.8.0/");

    const char* names[] = {"Login",    "Regester",         "Certificate", "BaseConfig", "UploadData",
                           "AsyncData", "FindUser",        "ExchangeGiftCode", "GetTime", "DeleteUser"};
    // The position in the list is the enum's numeric value, so reordering RequestType fails here
    // as surely as renaming does. "Regester" is the exact spelling ToString must return.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ToString(static_cast<RequestType>(i)), names[i]);
}

TEST_F(ProtocolTest, ServerResponseReading) {
    // A missing error counts the same as a null one, and missing fields take defaults. A field of
    // the wrong type, such as a code sent as "10002" or a numeric data, rejects the whole reply.
    struct Case {
        const char* text;
        bool parses;
        bool isError;
        int code;
        std::string data;
    } cases[] = {
        {R"({"error":null,"data":"1700000000000"})", true, false, 0, "1700000000000"},
        {R"({"data":"x","extra":[1,2]})", true, false, 0, "x"},
        {R"({"error":{"mErrorCode":10002,"mErrorMsg":"坏了"},"data":""})", true, true, 10002, ""},
        {R"({"error":{"mErrorMsg":"no code"}})", true, true, 0, ""},
        {R"({})", true, false, 0, ""},
        {"not json", false, false, 0, ""},
        {"[1,2]", false, false, 0, ""},
        {R"({"error":"oops"})", false, false, 0, ""},
        {R"({"error":{"mErrorCode":"10002"}})", false, false, 0, ""},
        {R"({"data":5})", false, false, 0, ""},
    };
    for (auto& c : cases) {
        std::string why;
        auto r = ServerResponse::FromJson(c.text, &why);
        ASSERT_EQ(r.has_value(), c.parses) << c.text;
        if (!r) {
            // A rejected reply must say why; the row's remaining columns have no meaning then.
            EXPECT_FALSE(why.empty());
            continue;
        }
        // An error is known by its presence and not by its code: {"mErrorMsg":"no code"} is an
        // error whose code is 0, the same number as ServerCode::Success.
        EXPECT_EQ(r->error.has_value(), c.isError) << c.text;
        if (r->error) {
            EXPECT_EQ(r->error->mErrorCode, c.code);
        }
        EXPECT_EQ(r->data, c.data);
    }
    // ServerData expects an object under data where ServerResponse expects text, so the text reply
    // below is refused here.
    auto sd = ServerData::FromJson(R"({"error":null,"data":{"_id":"P1","openId":null}})");
    ASSERT_TRUE(sd);
    EXPECT_FALSE(sd->error);
    EXPECT_EQ(sd->data["_id"], "P1");
    EXPECT_FALSE(ServerData::FromJson(R"({"data":"text"})"));
    EXPECT_EQ(ServerCode::Success, 0);
    EXPECT_EQ(ServerCode::OverTime, 10000);
    EXPECT_EQ(ServerCode::NotInitialized, 10001);
    EXPECT_EQ(ServerCode::Error, 10002);
}

TEST_F(ProtocolTest, CloudConfigDefaultsReadingAndOrder) {
    CloudConfigData fresh;
    // Comparing the dumped text pins the order of the keys as well as the defaults. It also
    // separates fields that start as null, such as md5, from those that start as an empty string,
    // such as updateURL.
    EXPECT_EQ(fresh.ToJson().dump(),
              R"({"bulletinSwitch":false,"openPrivatePolicy":false,"bulletinContent":null,"serverTime":0,)"
              R"("QQKey":null,"QQCode":null,"TCPAddress":null,"resVersion":"1.0.0","CDNRoot":null,"updateType":0,)"
              R"("updateURL":"","updateContent":"","md5":null,"url":null})");
    // Fields that are absent keep their defaults, unknown ones are ignored, and a null leaves the
    // optional empty. The time is in milliseconds and too large for 32 bits.
    auto c = CloudConfigData::FromJson(nlohmann::json::parse(
        R"({"serverTime":1712345678901,"updateType":2,"bulletinContent":"公告","unknown":true,"md5":null})"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->serverTime, 1712345678901);
    EXPECT_EQ(c->updateType, 2);
    EXPECT_EQ(c->bulletinContent, std::optional<std::string>("公告"));
    EXPECT_EQ(c->resVersion, "1.0.0");
    EXPECT_FALSE(c->md5);
    EXPECT_FALSE(CloudConfigData::FromJson(nlohmann::json::parse(R"({"serverTime":"soon"})")));
}

TEST_F(ProtocolTest, LoginRspReading) {
    EXPECT_EQ(BridgeData::loginRsp.open_id, "");
    auto r = LoginRsp::FromJson(
        R"({"code":0,"msg":"ok","open_id":"oW","uid":9007199254740993,"need_close_ios_pay":true,"s_order_ids":["a","b"]})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->open_id, "oW");
    // This is 2^53 + 1, which a double cannot hold and would round to 9007199254740992; equality
    // shows the uid is read as an integer throughout.
    EXPECT_EQ(r->uid, 9007199254740993);
    EXPECT_TRUE(r->need_close_ios_pay);
    EXPECT_EQ(r->s_order_ids, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r->access_token, "");
    // One element that is not a string rejects the whole record; it is not skipped or converted.
    EXPECT_FALSE(LoginRsp::FromJson(R"({"s_order_ids":[1]})"));
}

}  // namespace
