/*
 * Writes values with Tag<> and the Serialization facades, reads them back and compares both the
 * exact bytes and the resulting values. ToBinary gives masked bytes, and a second Mask of the same
 * length undoes the first. Plain uses that to expose the bytes before masking, while Masked turns
 * hand-written plain bytes into a stream FromBinary can read. The TagRecord specializations list
 * the record fields in stream order, which lets one Shop stream be read as a shorter or a longer
 * record. The last tests cover bad streams, the shared registry and Base64.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "framework/serialization/serialization.h"

using namespace NorraModules;
using Bytes = std::vector<uint8_t>;

namespace {

// Equality is defaulted member by member, so a single EXPECT_EQ on a whole record proves that
// level, name and sales all came back.
struct Shop {
    int32_t level = 0;
    std::string name;
    std::vector<int64_t> sales;
    bool operator==(const Shop&) const = default;
};
struct ShopShort {  // the first field of Shop only
    int32_t level = 0;
};
struct ShopLong {  // Shop with one more field
    int32_t level = 0;
    std::string name;
    std::vector<int64_t> sales;
    double rating = 0;
};
// The underlying type decides the payload: with int16_t, Blue is written as the short tag 0x04
// followed by 07 00, as the enum case below spells out.
enum class Color : int16_t { Red = 0, Blue = 7 };

}  // namespace

// The order of the member pointers in fields is the order of the values in the stream, so
// reordering them changes the format. A specialization has to stand in a namespace that encloses
// NorraModules, which is why the unnamed namespace is closed before this point and opened again
// afterwards.
template <>
struct NorraModules::TagRecord<Shop> {
    static constexpr const char* name = "Shop";
    static constexpr auto fields = std::make_tuple(&Shop::level, &Shop::name, &Shop::sales);
};
template <>
struct NorraModules::TagRecord<ShopShort> {
    static constexpr const char* name = "ShopShort";
    static constexpr auto fields = std::make_tuple(&ShopShort::level);
};
// The first three fields repeat those of Shop in the same order. A Shop stream therefore fills
// them and ends before rating is reached.
template <>
struct NorraModules::TagRecord<ShopLong> {
    static constexpr const char* name = "ShopLong";
    static constexpr auto fields = std::make_tuple(&ShopLong::level, &ShopLong::name, &ShopLong::sales, &ShopLong::rating);
};

namespace {

// ToBinary returns masked bytes. The length has not changed since, so this Mask call uses the same
// key and restores the plain form.
template <typename T>
Bytes Plain(const T& v) {
    Bytes b = Tag<>::ToBinary(v);
    Tag<>::Mask(b);
    return b;
}
// The caller must keep n within b.size(), because the end iterator is computed without a check.
Bytes Head(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(n)); }
// Takes its argument by value, so the plain bytes kept in a test table stay unmasked while the
// copy is changed and returned.
Bytes Masked(Bytes plain) {
    Tag<>::Mask(plain);
    return plain;
}

// The position in names is the tag byte itself: index 5 is TagInt and index 19, or 0x13, is
// TagList. Inserting a kind in the middle would shift the bytes after it and make stored data
// unreadable.
TEST(Tag, RegistryOrderGivesTheTagBytes) {
    const char* names[] = {"TagEnd",  "TagEmpty", "TagByte",  "TagBoolean", "TagShort", "TagInt",     "TagFloat",
                           "TagLong", "TagDouble", "TagSbyte", "TagUShort",  "TagUInt",  "TagULong",   "TagDecimal",
                           "TagChar", "TagString", "TagTimeSpan", "TagDateTime", "TagTuple", "TagList", "TagDictionary"};
    for (int i = 0; i < 21; ++i) {
        const ITag* k = Tag<>::Find(static_cast<uint8_t>(i));
        EXPECT_EQ(k->TagId(), i);
        EXPECT_EQ(k->TypeName(), names[i]);
    }
    EXPECT_EQ(Tag<>::Find(uint8_t{255})->TypeName(), "TagObject");
    EXPECT_EQ(Tag<>::Find(uint8_t{77})->TypeName(), "TagEmpty");  // unregistered byte
    // The 21 kinds numbered 0 to 20 plus TagObject at 255 make 22.
    EXPECT_EQ(Tag<>::Kinds().size(), 22u);
}

// Pins the stored format byte by byte. A value starts with its tag byte, numbers follow with the
// low byte first, and containers close with 0x00. Zero, false, none and the minimum date shrink to
// the single byte 0x01, whereas empty text keeps its tag and a zero length.
TEST(Tag, EncodingsBeforeMasking) {
    struct Case {
        const char* what;
        Bytes got, want;
    };
    // Some traces: -2 is 0xFFFE in 16 bits, hence FE FF. Text length is stored seven bits at a
    // time, so 200 = 72 + 1 * 128 becomes 0xC8 (72 with the high bit set) and 0x01. Half seconds
    // round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. UTC and local dates produce equal
    // bytes, so the kind of a date is not stored. A set has no tag of its own and is written as
    // the empty value.
    Case cases[] = {
        {"int 5", Plain(int32_t{5}), {0x05, 0x05, 0, 0, 0}},
        {"int 0", Plain(int32_t{0}), {0x01}},
        {"false", Plain(false), {0x01}},
        {"none", Plain(std::optional<std::string>{}), {0x01}},
        {"empty text", Plain(std::string()), {0x0F, 0x00}},
        {"list 1 2", Plain(std::vector<int32_t>{1, 2}), {0x13, 0x05, 1, 0, 0, 0, 0x05, 2, 0, 0, 0, 0x00}},
        {"map abc 1", Plain(std::map<std::string, int32_t>{{"abc", 1}}),
         {0x14, 0x0F, 0x03, 0x61, 0x62, 0x63, 0x05, 0x01, 0, 0, 0, 0x00}},
        {"short -2", Plain(int16_t{-2}), {0x04, 0xFE, 0xFF}},
        {"double 1", Plain(1.0), {0x08, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"char A", Plain(Char{u'A'}), {0x0E, 0x41}},
        {"char 中", Plain(Char{u'中'}), {0x0E, 0xE4, 0xB8, 0xAD}},
        {"timespan 2.5 s", Plain(TimeSpan::FromSeconds(2.5)), {0x10, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"timespan 3.5 s", Plain(TimeSpan::FromSeconds(3.5)), {0x10, 4, 0, 0, 0, 0, 0, 0, 0}},
        {"date 30 s utc", Plain(DateTime::FromUnixMilliseconds(30'000, engine::DateTimeKind::Utc)), {0x11, 30, 0, 0, 0, 0, 0, 0, 0}},
        {"date 30 s local", Plain(DateTime::FromUnixMilliseconds(30'000, engine::DateTimeKind::Local)), {0x11, 30, 0, 0, 0, 0, 0, 0, 0}},
        {"minimum date", Plain(DateTime{}), {0x01}},
        {"enum Blue", Plain(Color::Blue), {0xFF, 0x04, 0x07, 0x00, 0x00}},
        {"tuple", Plain(std::make_tuple(int32_t{1}, std::string("a"))), {0x12, 0x05, 1, 0, 0, 0, 0x0F, 1, 'a', 0x00}},
        {"set", Plain(std::set<int32_t>{1, 2}), {0x01}},
        {"long text length", Head(Plain(std::string(200, 'x')), 3), {0x0F, 0xC8, 0x01}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Two arrays with different contents but five bytes each must share a key, since a reader knows
// nothing but the length when it unmasks. Applying Mask twice has to return the original.
TEST(Tag, MaskUsesTheLengthAlone) {
    Bytes a = {1, 2, 3, 4, 5}, b = {9, 9, 9, 9, 9};
    EXPECT_EQ(Tag<>::MaskKey(a.size()), Tag<>::MaskKey(b.size()));
    Bytes once = a;
    Tag<>::Mask(once);
    EXPECT_NE(once, a);
    Tag<>::Mask(once);
    EXPECT_EQ(once, a);
    // The key differs from one length to the next, so the masked form of int 5 is not its plain form.
    EXPECT_NE(Tag<>::ToBinary(int32_t{5}), Plain(int32_t{5}));
}

// The template argument of FromBinary is the expected type. Many values sit where a wrong width or
// sign would show: 4000000000 does not fit a signed 32-bit integer, -30000 needs both bytes, and
// -1 << 60 needs more than 32 bits.
TEST(Tag, EveryKindRoundTrips) {
    EXPECT_EQ(Tag<>::FromBinary<uint8_t>(Tag<>::ToBinary(uint8_t{200})), 200);
    EXPECT_EQ(Tag<>::FromBinary<bool>(Tag<>::ToBinary(true)), true);
    EXPECT_EQ(Tag<>::FromBinary<int16_t>(Tag<>::ToBinary(int16_t{-30000})), -30000);
    EXPECT_EQ(Tag<>::FromBinary<int32_t>(Tag<>::ToBinary(int32_t{-123456789})), -123456789);
    EXPECT_EQ(Tag<>::FromBinary<float>(Tag<>::ToBinary(1.25f)), 1.25f);
    EXPECT_EQ(Tag<>::FromBinary<int64_t>(Tag<>::ToBinary(int64_t{-1} << 60)), int64_t{-1} << 60);
    EXPECT_EQ(Tag<>::FromBinary<double>(Tag<>::ToBinary(-2.5e300)), -2.5e300);
    EXPECT_EQ(Tag<>::FromBinary<int8_t>(Tag<>::ToBinary(int8_t{-7})), -7);
    EXPECT_EQ(Tag<>::FromBinary<uint16_t>(Tag<>::ToBinary(uint16_t{65535})), 65535);
    EXPECT_EQ(Tag<>::FromBinary<uint32_t>(Tag<>::ToBinary(uint32_t{4000000000u})), 4000000000u);
    EXPECT_EQ(Tag<>::FromBinary<uint64_t>(Tag<>::ToBinary(~uint64_t{0})), ~uint64_t{0});
    // The last word carries the scale in bits 16 and up and the sign in the top bit: 12345 with
    // scale 2 is 123.45, negated.
    Decimal d{12345, 0, 0, (2u << 16) | 0x80000000u};  // -123.45
    EXPECT_EQ(Tag<>::FromBinary<Decimal>(Tag<>::ToBinary(d)), d);
    EXPECT_EQ(Tag<>::FromBinary<Char>(Tag<>::ToBinary(Char{u'é'})), Char{u'é'});
    EXPECT_EQ(Tag<>::FromBinary<std::string>(Tag<>::ToBinary(std::string("厨房 kitchen"))), "厨房 kitchen");
    EXPECT_EQ(Tag<>::FromBinary<TimeSpan>(Tag<>::ToBinary(TimeSpan::FromSeconds(90))).TotalSeconds(), 90);
    // A whole number of seconds is used because the stored date counts seconds: 30,000 ms is
    // written as 30 in the table above.
    auto dt = Tag<>::FromBinary<DateTime>(Tag<>::ToBinary(DateTime::FromUnixMilliseconds(1700000000'000, engine::DateTimeKind::Utc)));
    EXPECT_EQ(dt, DateTime::FromUnixMilliseconds(1700000000'000));
    EXPECT_EQ(dt.Kind(), engine::DateTimeKind::Local);  // read back as a local time
    auto tup = std::make_tuple(int32_t{3}, std::string("x"), 2.0);
    EXPECT_EQ(Tag<>::FromBinary<decltype(tup)>(Tag<>::ToBinary(tup)), tup);
    // The empty text in the middle is stored as 0F 00. Its 00 must be read as a length and not as
    // the end of the list, or "c" would be lost.
    std::vector<std::string> list = {"a", "", "c"};
    EXPECT_EQ(Tag<>::FromBinary<std::vector<std::string>>(Tag<>::ToBinary(list)), list);
    // The 0 between 1 and 3 is stored as an empty value and must still hold its place. The empty
    // list under "b" must come back as an entry, not vanish.
    std::map<std::string, std::vector<int32_t>> m = {{"a", {1, 0, 3}}, {"b", {}}};
    auto mm = Tag<>::FromBinary<decltype(m)>(Tag<>::ToBinary(m));
    EXPECT_EQ(mm, m);
    Shop s{4, "面馆", {10, 0, -5}};
    EXPECT_EQ(Tag<>::FromBinary<Shop>(Tag<>::ToBinary(s)), s);
    EXPECT_EQ(Tag<>::FromBinary<Color>(Tag<>::ToBinary(Color::Blue)), Color::Blue);
    std::vector<Shop> shops = {s, Shop{}, Shop{1, "", {}}};
    EXPECT_EQ(Tag<>::FromBinary<std::vector<Shop>>(Tag<>::ToBinary(shops)), shops);
}

TEST(Tag, NoneAndDefaultsReadBackAsDefaults) {
    // A list holding 0 stores an empty value and reads back as one 0.
    Bytes b = Tag<>::ToBinary(std::vector<int32_t>{0});
    // Reads as T for the list, B? for the empty value and | for the end of the list.
    EXPECT_EQ(Tag<>::ToString(b), "TB?|");
    EXPECT_EQ(Tag<>::FromBinary<std::vector<int32_t>>(b), (std::vector<int32_t>{0}));
    // None read as a value type gives its default, as a nullable type gives none.
    Bytes none = Tag<>::ToBinary(std::optional<int32_t>{});
    EXPECT_EQ(Tag<>::FromBinary<int32_t>(none), 0);
    EXPECT_EQ(Tag<>::FromBinary<std::optional<int32_t>>(none), std::nullopt);
    EXPECT_EQ(Tag<>::FromBinary<std::optional<int32_t>>(Tag<>::ToBinary(std::optional<int32_t>{9})), 9);
}

// The leading letter is 'A' plus the tag byte: 5 gives F, 19 gives T, and 255 gives code point
// 320, which is ŀ.
TEST(Tag, DebugForms) {
    struct Case {
        Bytes bytes;
        std::string want;
    };
    // Containers end with a bar instead of the letter A, so Shop{2, "s", {}} prints ŀ, F2, Ps, T|
    // for the empty list and a last | for the record. An end byte standing alone prints as A|.
    Case cases[] = {
        {Tag<>::ToBinary(std::vector<int32_t>{1, 2}), "TF1F2|"},
        {Tag<>::ToBinary(uint8_t{1}), "CB"},
        {Tag<>::ToBinary(true), "D1"},
        {Tag<>::ToBinary(int64_t{-42}), "H-42"},
        {Tag<>::ToBinary(1.5), "I1.5"},
        {Tag<>::ToBinary(Decimal{12345, 0, 0, 2u << 16}), "N123.45"},
        {Tag<>::ToBinary(Char{u'中'}), "O中"},
        {Tag<>::ToBinary(std::string("abc")), "Pabc"},
        {Tag<>::ToBinary(TimeSpan::FromSeconds(61)), "Q61"},
        {Tag<>::ToBinary(std::map<std::string, int32_t>{{"k", 3}}), "UPkF3|"},
        {Tag<>::ToBinary(Shop{2, "s", {}}), "ŀF2PsT||"},
        {Tag<>::ToBinary(std::make_tuple(int32_t{1})), "SF1|"},
        {Masked({0x00}), "A|"},
        {Masked({0x01}), "B?"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tag<>::ToString(c.bytes), c.want);
}

TEST(Tag, ReadsIntoOtherShapes) {
    // A map read into a map type without type arguments consumes its entries and gives none.
    Bytes map = Tag<>::ToBinary(std::map<std::string, int32_t>{{"abc", 1}, {"d", 2}});
    EXPECT_TRUE(Tag<>::FromBinary(map, TagTypes::UntypedMap()).IsNone());
    // A list inside a tuple read as an untyped tuple is consumed too, so the next item still reads.
    auto tup = std::make_tuple(std::map<std::string, int32_t>{{"a", 1}}, int32_t{8});
    // The 8 comes out right only if reading the map stops exactly behind its own end byte, leaving
    // the reader at the next tag.
    auto back = Tag<>::FromBinary<std::tuple<std::map<std::string, int32_t>, int32_t>>(Tag<>::ToBinary(tup));
    EXPECT_EQ(std::get<1>(back), 8);
    // Extra values of a record are dropped; missing ones keep their defaults.
    Shop s{5, "name", {1}};
    EXPECT_EQ(Tag<>::FromBinary<ShopShort>(Tag<>::ToBinary(s)).level, 5);
    ShopLong l = Tag<>::FromBinary<ShopLong>(Tag<>::ToBinary(s));
    EXPECT_EQ(l.level, 5);
    EXPECT_EQ(l.name, "name");
    EXPECT_EQ(l.sales, std::vector<int64_t>{1});
    EXPECT_EQ(l.rating, 0);
    // A scalar kind gives its own value whatever was expected; numbers convert into number fields.
    EXPECT_TRUE(Tag<>::FromBinary(Tag<>::ToBinary(int32_t{5}), TagTypes::Scalar(TypeKind::String)).Is<int32_t>());
    // The kind in the stream decides which value is read. The typed call then converts it: an int
    // 5 widens to int64_t, while a string target gets empty text rather than "5".
    EXPECT_EQ(Tag<>::FromBinary<int64_t>(Tag<>::ToBinary(int32_t{5})), 5);
    EXPECT_EQ(Tag<>::FromBinary<std::string>(Tag<>::ToBinary(int32_t{5})), "");
    // A list with no expected type is consumed and gives none.
    EXPECT_TRUE(Tag<>::FromBinary(Tag<>::ToBinary(std::vector<int32_t>{1}), nullptr).IsNone());
}

TEST(Tag, MalformedStreamsFailOrReadAsEmpty) {
    // Unregistered tag byte: TagEmpty, no payload consumed.
    EXPECT_TRUE(Tag<>::FromBinary(Masked({0x40, 0x05}), TagTypes::Scalar(TypeKind::Int)).IsNone());
    // Inside a list the unknown byte 0x40 counts as one empty item, and the following 0x00 still
    // closes the list.
    EXPECT_EQ(Tag<>::ToString(Masked({0x13, 0x40, 0x00})), "TB?|");
    struct Case {
        const char* what;
        Bytes plain;
        const TypeInfo* type;
    };
    const TypeInfo* pairT = TagTraits<std::tuple<int32_t>>::Type();
    const TypeInfo* mapT = TagTraits<std::map<std::string, int32_t>>::Type();
    // Each row breaks one rule. The text claims 9 bytes and has 1; every byte of the endless
    // length has its continuation bit set; the repeated key carries legal empty values, so the
    // repetition alone must fail; the date holds the largest int64_t as its seconds.
    Case bad[] = {
        {"empty stream", {}, nullptr},
        {"int cut short", {0x05, 0x01, 0x00}, TagTypes::Scalar(TypeKind::Int)},
        {"list without end", {0x13, 0x05, 1, 0, 0, 0}, TagTraits<std::vector<int32_t>>::Type()},
        {"text longer than data", {0x0F, 0x09, 'a'}, nullptr},
        {"tuple with extra item", {0x12, 0x05, 1, 0, 0, 0, 0x05, 2, 0, 0, 0, 0x00}, pairT},
        {"map repeating a key", {0x14, 0x0F, 1, 'a', 0x01, 0x0F, 1, 'a', 0x01, 0x00}, mapT},
        {"bad character", {0x0E, 0xFF}, nullptr},
        {"endless length", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, nullptr},
        {"date out of range", {0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, nullptr},
    };
    // Masking happens on the finished row, because the key depends on the final length of the
    // broken stream.
    for (const auto& c : bad) EXPECT_THROW(Tag<>::FromBinary(Masked(c.plain), c.type), TagError) << c.what;
    // Deep nesting is refused instead of exhausting the stack.
    Bytes deep(100000, 0x13);
    // Every byte opens another list inside the previous one. Reading and printing both descend
    // into lists, so both must refuse this depth.
    EXPECT_THROW(Tag<>::FromBinary(Masked(deep), TagTypes::UntypedList()), TagError);
    EXPECT_THROW(Tag<>::ToString(Masked(deep)), TagError);
    // A lone surrogate cannot be written.
    EXPECT_THROW(Tag<>::ToBinary(Char{0xD800}), TagError);
}

TEST(Tag, RegisteringATakenByteKeepsTheFirstKind) {
    // Claims byte 5, which TagInt already holds. The overrides do nothing, as the object should
    // never be asked to read.
    class Intruder final : public Tag<int32_t> {
    public:
        uint8_t TagId() const override { return 5; }
        std::string_view TypeName() const override { return "Intruder"; }

    protected:
        Value FromBinaryTag(TagReader&, const TypeInfo*) const override { return {}; }
        void ToStringTag(TagReader&, std::string&) const override {}
    };
    std::vector<std::string> errors;
    // The sink sees messages of all levels and keeps the errors. It refers to the local vector, so
    // it must be removed before this test returns.
    int sink = engine::Debug::AddSink([&](engine::LogType t, std::string_view m) {
        if (t == engine::LogType::Error) errors.emplace_back(m);
    });
    Tag<>::Register(std::make_unique<Intruder>());
    engine::Debug::RemoveSink(sink);
    // Stops the test here if nothing was logged, because errors[0] on an empty vector is
    // undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "已存在对应序列化类型: 5 > Intruder");
    // The registry is shared by the whole process, so the other tests also depend on byte 5
    // remaining TagInt.
    EXPECT_EQ(Tag<>::Find(uint8_t{5})->TypeName(), "TagInt");
}

TEST(Serialization, FourFacadesRoundTrip) {
    Shop s{3, "小馆", {7}};
    // Tag: the text is the Base64 of the bytes.
    EXPECT_EQ(Serialization::Tag::ToString(s), Base64::Encode(Tag<>::ToBinary(s)));
    EXPECT_EQ(Serialization::Tag::FromString<Shop>(Serialization::Tag::ToString(s)), s);
    EXPECT_EQ(Serialization::Tag::FromBinary<Shop>(Serialization::Tag::ToBinary(s)), s);
    // Binary: a read into another type gives none.
    EXPECT_EQ(Serialization::Binary::FromString<Shop>(Serialization::Binary::ToString(s)), s);
    // Unlike Tag, which reads a Shop into ShopShort by position, Binary compares the type and
    // answers with nullopt.
    EXPECT_EQ(Serialization::Binary::FromBinary<ShopShort>(Serialization::Binary::ToBinary(s)), std::nullopt);
    EXPECT_EQ(Serialization::Binary::FromBinary<std::vector<int32_t>>(
                  Serialization::Binary::ToBinary(std::vector<std::string>{"a"})),
              std::nullopt);
    // Json.
    std::map<std::string, int> m = {{"a", 1}, {"b", 2}};
    // The map keeps its keys sorted, which makes the expected text independent of insertion order.
    EXPECT_EQ(Serialization::Json::ToString(m), R"({"a":1,"b":2})");
    EXPECT_EQ(Serialization::Json::FromBinary<decltype(m)>(Serialization::Json::ToBinary(m)), m);
    EXPECT_THROW(Serialization::Json::FromString<int>("{"), nlohmann::json::exception);
    // Errors of the encoding reach the caller.
    EXPECT_THROW(Serialization::Tag::FromString<Shop>("***"), Base64Error);
}

TEST(Base64, StrictStandardAlphabet) {
    EXPECT_EQ(Base64::Encode(std::string_view("")), "");
    EXPECT_EQ(Base64::Encode(std::string_view("f")), "Zg==");
    EXPECT_EQ(Base64::Encode(std::string_view("fo")), "Zm8=");
    EXPECT_EQ(Base64::Encode(std::string_view("foo")), "Zm9v");
    // The bytes FB FF split into the six-bit groups 62, 63 and 60, which are +, / and 8. This
    // covers the two characters in which the standard alphabet differs from the URL one.
    EXPECT_EQ(Base64::Encode(std::string_view("\xfb\xff")), "+/8=");
    EXPECT_EQ(Base64::DecodeToString("Zm9vYg=="), "foob");
    EXPECT_EQ(Base64::DecodeToString("Zm9vYmE="), "fooba");
    EXPECT_EQ(Base64::DecodeToString(""), "");
    // Covers a length that is no multiple of four, white space, a lone character with only six
    // bits, padding before data, a URL character, padding alone, and padding inside the text.
    for (const char* bad : {"Zm9", "Zm9v\n", "Zm 9v", "Z===", "Zm=v", "Zm9-", "====", "Zg==Zg=="})
        EXPECT_THROW(Base64::Decode(bad), Base64Error) << bad;
}

}  // namespace
