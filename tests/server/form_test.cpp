/*
 * Checks how form bodies are decoded, first single texts with FormDecode and then whole bodies
 * with FormBody::Parse. Parse's second argument names the fields that may hold raw JSON, and the
 * last two tests send such a field unescaped and escaped.
 */
#include "server/form.h"

#include <gtest/gtest.h>

namespace kitchen_server {
namespace {

TEST(FormDecode, StandardFormEncoding) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc", "abc"},     {"a+b", "a b"}, {"%41%62%2B", "Ab+"}, {"%e4%bd%a0%E5%A5%BD", "你好"},
        {"你好", "你好"},    // raw UTF-8 passes through
        {"50%", "50%"},      // a stray '%' is kept
        {"%zz%4", "%zz%4"},  // so are incomplete escapes
        {"%26%3D", "&="},   {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormDecode(c.in), c.out) << c.in;
}

TEST(FormDecode, EncodeRoundTrips) {
    // The explicit length 3 keeps the leading zero byte, which would otherwise end the text.
    const std::string samples[] = {"a b&c=d+e%f", "你好 /?#", std::string("\0\x01\xff", 3)};
    for (const auto& s : samples) EXPECT_EQ(FormDecode(FormEncode(s)), s);
}

TEST(FormBody, EmptyValuesAndRepeatedFields) {
    auto form = FormBody::Parse("_id=&openId=first&release=1&type=UploadData&openId=second&flag");
    // A field with an empty value is present, unlike a missing one, which gives nullopt below.
    EXPECT_EQ(form.First("_id"), "");
    EXPECT_EQ(form.First("openId"), "first");
    EXPECT_EQ(form.Last("openId"), "second");
    EXPECT_EQ(form.Count("openId"), 2u);
    EXPECT_TRUE(form.Has("flag"));
    EXPECT_FALSE(form.Has("data"));
    EXPECT_EQ(form.First("missing"), std::nullopt);
}

TEST(FormBody, RawJsonTailIsKeptByteForByte) {
    // Base64 texts hold '+', '/' and '='; names may hold '&' and '%'. None of it may change.
    const std::string doc = R"({"_id":"p1","userName":"A&B=C 50%","PB_GameItems":"ab+/cd==","x":"%41"})";
    // The raw document comes last and runs to the end of the body, so its '&' and "%41" stay as
    // they are.
    auto form = FormBody::Parse("_id=p1&openId=o&type=UploadData&openId=o2&data=" + doc, {"data"});
    EXPECT_EQ(form.First("data"), doc);
    EXPECT_EQ(form.Last("openId"), "o2");
    EXPECT_FALSE(form.Has("B"));  // the '&' inside the document starts no pair
    EXPECT_EQ(form.Count("type"), 1u);
}

TEST(FormBody, EscapedJsonIsDecoded) {
    const std::string doc = R"({"a":"x+y&z"})";
    // Here the '&' inside the document is escaped, so the next plain one ends the field and
    // "after" is read separately.
    auto form = FormBody::Parse("type=UploadData&data=" + FormEncode(doc) + "&after=1", {"data"});
    EXPECT_EQ(form.First("data"), doc);
    EXPECT_EQ(form.First("after"), "1");
}

}  // namespace
}  // namespace kitchen_server
