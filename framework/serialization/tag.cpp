#include "framework/serialization/tag.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <tuple>
#include <unordered_set>

#include "engine/core/log.h"

namespace NorraModules {

// ---------------------------------------------------------------------------------------------
// Writer and reader helpers

void TagWriter::WriteVarUInt(uint64_t v) {
    while (v >= 0x80) {
        WriteByte(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    WriteByte(static_cast<uint8_t>(v));
}

uint64_t TagReader::ReadVarUInt() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t b = ReadByte();
        v |= static_cast<uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
    }
    throw TagError("Tag: malformed length");
}

namespace detail {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsDefaultPayload(const Value& v) {
    return std::visit(
        [](const auto& x) -> bool {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_arithmetic_v<X>) return x == X{};
            else if constexpr (std::is_same_v<X, Decimal>) return x.IsZero();
            else if constexpr (std::is_same_v<X, Char>) return x.unit == 0;
            else if constexpr (std::is_same_v<X, TimeSpan>) return x.ticks == 0;
            else if constexpr (std::is_same_v<X, DateTime>) return x.Ticks() == 0;
            else return false;  // text, containers and records: only none is their default
        },
        v.storage);
}

}  // namespace detail

namespace {

// Rounds ticks to whole seconds, ties to even.
int64_t TicksToSecondsHalfEven(int64_t ticks) {
    constexpr int64_t T = TimeSpan::kTicksPerSecond;
    int64_t q = ticks / T, r = ticks % T;
    if (r < 0) {
        r += T;
        --q;
    }
    if (r * 2 > T || (r * 2 == T && (q & 1))) ++q;
    return q;
}

int64_t SecondsToTicks(int64_t seconds) {
    constexpr int64_t T = TimeSpan::kTicksPerSecond;
    if (seconds > std::numeric_limits<int64_t>::max() / T || seconds < std::numeric_limits<int64_t>::min() / T)
        throw TagError("Tag: time value out of range");
    return seconds * T;
}

template <typename N>
void AppendNumber(std::string& out, N n) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

std::string DecimalText(const Decimal& d) {
    // The 96-bit integer in decimal, by repeated division of the three words.
    uint32_t w[3] = {d.hi, d.mid, d.lo};
    std::string digits;
    while (w[0] || w[1] || w[2]) {
        uint64_t rem = 0;
        for (uint32_t& x : w) {
            uint64_t cur = (rem << 32) | x;
            x = static_cast<uint32_t>(cur / 10);
            rem = cur % 10;
        }
        digits.insert(digits.begin(), static_cast<char>('0' + rem));
    }
    if (digits.empty()) digits = "0";
    int scale = std::min(d.Scale(), 28);
    if (scale > 0) {
        if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale - digits.size() + 1, '0');
        digits.insert(digits.size() - scale, ".");
    }
    if (d.Negative() && !d.IsZero()) digits.insert(0, "-");
    return digits;
}

char16_t ReadCharUnit(TagReader& r) {
    uint8_t b0 = r.ReadByte();
    if (b0 < 0x80) return b0;
    if ((b0 & 0xE0) == 0xC0) {
        uint8_t b1 = r.ReadByte();
        if ((b1 & 0xC0) != 0x80) throw TagError("Tag: malformed character");
        return static_cast<char16_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F));
    }
    if ((b0 & 0xF0) == 0xE0) {
        uint8_t b1 = r.ReadByte(), b2 = r.ReadByte();
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) throw TagError("Tag: malformed character");
        return static_cast<char16_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
    }
    throw TagError("Tag: malformed character");
}

std::string ReadText(TagReader& r) {
    uint64_t n = r.ReadVarUInt();
    if (n > r.remaining()) throw TagError("Tag: unexpected end of data");
    std::string s(static_cast<size_t>(n), '\0');
    r.ReadBytes(s.data(), s.size());
    return s;
}

// ---------------------------------------------------------------------------------------------
// The kinds

class TagEnd final : public Tag<std::monostate> {
public:
    std::string_view TypeName() const override { return "TagEnd"; }

protected:
    Value FromBinaryTag(TagReader&, const TypeInfo*) const override { return {}; }
    void ToStringTag(TagReader&, std::string& out) const override { out += '|'; }
};

class TagEmpty final : public Tag<std::monostate> {
public:
    std::string_view TypeName() const override { return "TagEmpty"; }

protected:
    Value FromBinaryTag(TagReader&, const TypeInfo*) const override { return {}; }
    void ToStringTag(TagReader&, std::string& out) const override { out += '?'; }
};

// Fixed-width scalars: payload is the value's little-endian bytes.
template <typename T, TypeKind K>
class ScalarTag : public Tag<T> {
public:
    explicit ScalarTag(std::string_view name) : name_(name) {}
    std::string_view TypeName() const override { return name_; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == K; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag<T>::ToBinaryTag(w, v);
        if constexpr (std::is_same_v<T, bool>) w.WriteByte(v.As<bool>() ? 1 : 0);
        else w.WriteLE<T>(v.As<T>());
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo*) const override { return Value(Read(r)); }
    void ToStringTag(TagReader& r, std::string& out) const override {
        T x = Read(r);
        if constexpr (std::is_same_v<T, bool>) out += x ? '1' : '0';
        else if constexpr (K == TypeKind::Byte) detail::AppendUtf8(out, static_cast<char32_t>(x) + 65);
        else AppendNumber(out, x);
    }
    static T Read(TagReader& r) {
        if constexpr (std::is_same_v<T, bool>) return r.ReadByte() != 0;
        else return r.ReadLE<T>();
    }

private:
    std::string_view name_;
};

class TagDecimal final : public Tag<Decimal> {
public:
    std::string_view TypeName() const override { return "TagDecimal"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::Decimal; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        const auto& d = v.As<Decimal>();
        w.WriteLE(d.lo);
        w.WriteLE(d.mid);
        w.WriteLE(d.hi);
        w.WriteLE(d.flags);
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo*) const override { return Value(Read(r)); }
    void ToStringTag(TagReader& r, std::string& out) const override { out += DecimalText(Read(r)); }
    static Decimal Read(TagReader& r) {
        Decimal d;
        d.lo = r.ReadLE<uint32_t>();
        d.mid = r.ReadLE<uint32_t>();
        d.hi = r.ReadLE<uint32_t>();
        d.flags = r.ReadLE<uint32_t>();
        return d;
    }
};

class TagChar final : public Tag<Char> {
public:
    std::string_view TypeName() const override { return "TagChar"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::Char; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        char16_t c = v.As<Char>().unit;
        if (c >= 0xD800 && c <= 0xDFFF) throw TagError("Tag: a lone surrogate cannot be written");
        Tag::ToBinaryTag(w, v);
        std::string s;
        detail::AppendUtf8(s, c);
        w.WriteBytes(s.data(), s.size());
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo*) const override { return Value(Char{ReadCharUnit(r)}); }
    void ToStringTag(TagReader& r, std::string& out) const override { detail::AppendUtf8(out, ReadCharUnit(r)); }
};

class TagString final : public Tag<std::string> {
public:
    std::string_view TypeName() const override { return "TagString"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::String; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        const auto& s = v.As<std::string>();
        w.WriteVarUInt(s.size());
        w.WriteBytes(s.data(), s.size());
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo*) const override { return Value(ReadText(r)); }
    void ToStringTag(TagReader& r, std::string& out) const override { out += ReadText(r); }
};

class TagTimeSpan final : public Tag<TimeSpan> {
public:
    std::string_view TypeName() const override { return "TagTimeSpan"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::TimeSpan; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        w.WriteLE<int64_t>(TicksToSecondsHalfEven(v.As<TimeSpan>().ticks));
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo*) const override {
        return Value(TimeSpan{SecondsToTicks(r.ReadLE<int64_t>())});
    }
    void ToStringTag(TagReader& r, std::string& out) const override { AppendNumber(out, r.ReadLE<int64_t>()); }
};

class TagDateTime final : public Tag<DateTime> {
public:
    // 1970-01-01 00:00:00 as a local clock reading.
    static constexpr DateTime StartTime{DateTime::kUnixEpochTicks, engine::DateTimeKind::Local};
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::string_view TypeName() const override { return "TagDateTime"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::DateTime; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        w.WriteLE<int64_t>(TicksToSecondsHalfEven(v.As<DateTime>().Ticks() - StartTime.Ticks()));
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo*) const override {
        int64_t s = r.ReadLE<int64_t>();
        constexpr int64_t T = TimeSpan::kTicksPerSecond;
        if (s < -StartTime.Ticks() / T || s > (MaxTicks - StartTime.Ticks()) / T)
            throw TagError("Tag: date-time out of range");
        return Value(DateTime{StartTime.Ticks() + s * T, engine::DateTimeKind::Local});
    }
    void ToStringTag(TagReader& r, std::string& out) const override { AppendNumber(out, r.ReadLE<int64_t>()); }
};

// Reads values until an end tag, handing each tag byte to `each`; appends the closing bar for
// debug forms.
template <typename Fn>
void ForEachUntilEnd(TagReader& r, Fn&& each) {
    TagReader::Depth guard(r);
    for (;;) {
        uint8_t b = r.ReadByte();
        if (b == detail::TagEndInst().TagId()) return;
        each(b);
    }
}

void ContainerDebug(TagReader& r, std::string& out) {
    ForEachUntilEnd(r, [&](uint8_t b) { Tag<>::Find(b)->ToString(r, out); });
    out += '|';
}

Value ReadFull(TagReader& r, uint8_t tagByte, const TypeInfo* expected) {
    return Tag<>::Find(tagByte)->Deserialization(r, expected);
}

void WriteEnd(TagWriter& w) { w.WriteByte(detail::TagEndInst().TagId()); }

class TagTuple final : public Tag<Value::Tuple> {
public:
    std::string_view TypeName() const override { return "TagTuple"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::Tuple; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        for (const Value& item : v.As<Value::Tuple>().items) Tag<>::ToBinaryTag(w, item);
        WriteEnd(w);
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo* expected) const override {
        const bool build = expected && expected->kind == TypeKind::Tuple && !expected->args.empty();
        Value::Tuple t;
        if (build) t.items.resize(expected->args.size());
        size_t i = 0;
        ForEachUntilEnd(r, [&](uint8_t b) {
            if (!build) {
                ReadFull(r, b, nullptr);
                return;
            }
            if (i >= t.items.size()) throw TagError("Tag: more tuple items than the tuple type has");
            t.items[i] = ReadFull(r, b, expected->args[i]);
            ++i;
        });
        if (!build) return {};
        return Value(std::move(t));
    }
    void ToStringTag(TagReader& r, std::string& out) const override { ContainerDebug(r, out); }
};

class TagList final : public Tag<Value::ListValue> {
public:
    std::string_view TypeName() const override { return "TagList"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::List; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        for (const Value& item : v.As<Value::ListValue>().items) Tag<>::ToBinaryTag(w, item);
        WriteEnd(w);
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo* expected) const override {
        const bool build = expected && expected->kind == TypeKind::List;
        const TypeInfo* elem = build && !expected->args.empty() ? expected->args[0] : nullptr;
        Value::ListValue list{expected, {}};
        ForEachUntilEnd(r, [&](uint8_t b) {
            Value item = ReadFull(r, b, elem);
            if (build) list.items.push_back(std::move(item));
        });
        if (!build) return {};
        return Value(std::move(list));
    }
    void ToStringTag(TagReader& r, std::string& out) const override { ContainerDebug(r, out); }
};

class TagDictionary final : public Tag<Value::Dict> {
public:
    std::string_view TypeName() const override { return "TagDictionary"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::Map; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        for (const auto& [k, val] : v.As<Value::Dict>().entries) {
            Tag<>::ToBinaryTag(w, k);
            Tag<>::ToBinaryTag(w, val);
        }
        WriteEnd(w);
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo* expected) const override {
        const bool build = expected && expected->kind == TypeKind::Map && expected->args.size() == 2;
        const TypeInfo* kt = build ? expected->args[0] : nullptr;
        const TypeInfo* vt = build ? expected->args[1] : nullptr;
        Value::Dict dict{expected, {}};
        std::unordered_set<std::string> seen;  // keys in their canonical encoding
        ForEachUntilEnd(r, [&](uint8_t b) {
            Value key = ReadFull(r, b, kt);
            Value val = ReadFull(r, r.ReadByte(), vt);
            if (!build) return;
            TagWriter canon;
            Tag<>::ToBinaryTag(canon, key);
            if (!seen.emplace(canon.bytes.begin(), canon.bytes.end()).second)
                throw TagError("Tag: a map repeats a key");
            dict.entries.emplace_back(std::move(key), std::move(val));
        });
        if (!build) return {};
        return Value(std::move(dict));
    }
    void ToStringTag(TagReader& r, std::string& out) const override { ContainerDebug(r, out); }
};

class TagObject final : public Tag<Value::Object> {
public:
    uint8_t TagId() const override { return 255; }
    std::string_view TypeName() const override { return "TagObject"; }
    bool IsTarget(const TypeInfo* t) const override { return t && t->kind == TypeKind::Object; }

protected:
    void ToBinaryTag(TagWriter& w, const Value& v) const override {
        Tag::ToBinaryTag(w, v);
        for (const Value& f : v.As<Value::Object>().fields) Tag<>::ToBinaryTag(w, f);
        WriteEnd(w);
    }
    Value FromBinaryTag(TagReader& r, const TypeInfo* expected) const override {
        const bool build = expected && expected->kind == TypeKind::Object;
        Value::Object obj{expected, {}};
        if (build) obj.fields.resize(expected->args.size());
        size_t i = 0;
        ForEachUntilEnd(r, [&](uint8_t b) {
            if (build && i < obj.fields.size()) {
                obj.fields[i] = ReadFull(r, b, expected->args[i]);
            } else {
                ReadFull(r, b, nullptr);  // values beyond the last field are dropped
            }
            ++i;
        });
        if (!build) return {};
        return Value(std::move(obj));
    }
    void ToStringTag(TagReader& r, std::string& out) const override { ContainerDebug(r, out); }
};

// ---------------------------------------------------------------------------------------------
// The registry

struct Registry {
    std::vector<std::unique_ptr<ITag>> owned;
    std::vector<const ITag*> order;
    std::array<const ITag*, 256> byId{};
};

Registry& RawRegistry() {
    static Registry r;
    return r;
}

void RegisterRaw(std::unique_ptr<ITag> kind) {
    Registry& r = RawRegistry();
    uint8_t id = kind->TagId();
    if (r.byId[id]) {
        engine::Debug::LogError("已存在对应序列化类型: " + std::to_string(id) + " > " + std::string(kind->TypeName()));
        return;
    }
    r.byId[id] = kind.get();
    r.order.push_back(kind.get());
    r.owned.push_back(std::move(kind));
}

const ITag* g_end = nullptr;
const ITag* g_empty = nullptr;

Registry& BuiltRegistry() {
    static const bool built = [] {
        auto end = std::make_unique<TagEnd>();
        g_end = end.get();
        RegisterRaw(std::move(end));
        auto empty = std::make_unique<TagEmpty>();
        g_empty = empty.get();
        RegisterRaw(std::move(empty));
        RegisterRaw(std::make_unique<ScalarTag<uint8_t, TypeKind::Byte>>("TagByte"));
        RegisterRaw(std::make_unique<ScalarTag<bool, TypeKind::Boolean>>("TagBoolean"));
        RegisterRaw(std::make_unique<ScalarTag<int16_t, TypeKind::Short>>("TagShort"));
        RegisterRaw(std::make_unique<ScalarTag<int32_t, TypeKind::Int>>("TagInt"));
        RegisterRaw(std::make_unique<ScalarTag<float, TypeKind::Float>>("TagFloat"));
        RegisterRaw(std::make_unique<ScalarTag<int64_t, TypeKind::Long>>("TagLong"));
        RegisterRaw(std::make_unique<ScalarTag<double, TypeKind::Double>>("TagDouble"));
        RegisterRaw(std::make_unique<ScalarTag<int8_t, TypeKind::SByte>>("TagSbyte"));
        RegisterRaw(std::make_unique<ScalarTag<uint16_t, TypeKind::UShort>>("TagUShort"));
        RegisterRaw(std::make_unique<ScalarTag<uint32_t, TypeKind::UInt>>("TagUInt"));
        RegisterRaw(std::make_unique<ScalarTag<uint64_t, TypeKind::ULong>>("TagULong"));
        RegisterRaw(std::make_unique<TagDecimal>());
        RegisterRaw(std::make_unique<TagChar>());
        RegisterRaw(std::make_unique<TagString>());
        RegisterRaw(std::make_unique<TagTimeSpan>());
        RegisterRaw(std::make_unique<TagDateTime>());
        RegisterRaw(std::make_unique<TagTuple>());
        RegisterRaw(std::make_unique<TagList>());
        RegisterRaw(std::make_unique<TagDictionary>());
        RegisterRaw(std::make_unique<TagObject>());
        return true;
    }();
    (void)built;
    return RawRegistry();
}

}  // namespace

namespace detail {
int RegisteredTagCount() { return static_cast<int>(RawRegistry().order.size()); }
const ITag& TagEndInst() {
    BuiltRegistry();
    return *g_end;
}
const ITag& TagEmptyInst() {
    BuiltRegistry();
    return *g_empty;
}
}  // namespace detail

void Tag<void>::Register(std::unique_ptr<ITag> kind) {
    BuiltRegistry();
    RegisterRaw(std::move(kind));
}

const std::vector<const ITag*>& Tag<void>::Kinds() { return BuiltRegistry().order; }

const ITag* Tag<void>::Find(const TypeInfo* type) {
    Registry& r = BuiltRegistry();
    if (type)
        for (const ITag* k : r.order)
            if (k->IsTarget(type)) return k;
    return g_empty;
}

const ITag* Tag<void>::Find(uint8_t tagId) {
    Registry& r = BuiltRegistry();
    return r.byId[tagId] ? r.byId[tagId] : g_empty;
}

uint8_t Tag<void>::MaskKey(size_t length) { return static_cast<uint8_t>((length % 251) ^ 0xA7); }

void Tag<void>::Mask(std::vector<uint8_t>& bytes) {
    uint8_t key = MaskKey(bytes.size());
    for (uint8_t& b : bytes) b ^= key;
}

void Tag<void>::ToBinaryTag(TagWriter& writer, const Value& value) {
    Find(TagTypes::Of(value))->Serialization(writer, value);
}

Value Tag<void>::FromBinaryTag(TagReader& reader, const TypeInfo* expected) {
    return Find(reader.ReadByte())->Deserialization(reader, expected);
}

void Tag<void>::ToStringTag(TagReader& reader, std::string& out) { Find(reader.ReadByte())->ToString(reader, out); }

std::vector<uint8_t> Tag<void>::ToBinary(const Value& value) {
    TagWriter w;
    ToBinaryTag(w, value);
    Mask(w.bytes);
    return std::move(w.bytes);
}

Value Tag<void>::FromBinary(std::span<const uint8_t> bytes, const TypeInfo* expected) {
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    Mask(plain);
    TagReader r(plain);
    return FromBinaryTag(r, expected);
}

std::string Tag<void>::ToString(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    Mask(plain);
    TagReader r(plain);
    std::string out;
    ToStringTag(r, out);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Type descriptions

namespace TagTypes {

const TypeInfo* Scalar(TypeKind kind) {
    static const auto table = [] {
        std::array<TypeInfo, static_cast<size_t>(TypeKind::DateTime) + 1> t{};
        const char* names[] = {"byte",    "bool",   "short", "int",    "float",  "long",
                               "double",  "sbyte",  "ushort", "uint",  "ulong",  "decimal",
                               "char",    "string", "TimeSpan", "DateTime"};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].kind = static_cast<TypeKind>(i);
            t[i].name = names[i];
            t[i].valueType = t[i].kind != TypeKind::String;
        }
        return t;
    }();
    auto i = static_cast<size_t>(kind);
    return i < table.size() ? &table[i] : nullptr;
}

const TypeInfo* Make(TypeKind kind, std::string name, std::vector<const TypeInfo*> args) {
    if (kind <= TypeKind::DateTime) return Scalar(kind);
    static std::mutex mu;
    static std::map<std::tuple<TypeKind, std::string, std::vector<const TypeInfo*>>, std::unique_ptr<TypeInfo>> interned;
    std::lock_guard lock(mu);
    auto key = std::make_tuple(kind, name, args);
    auto it = interned.find(key);
    if (it != interned.end()) return it->second.get();
    auto info = std::make_unique<TypeInfo>(TypeInfo{kind, std::move(name), std::move(args), false});
    const TypeInfo* p = info.get();
    interned.emplace(std::move(key), std::move(info));
    return p;
}

const TypeInfo* UntypedList() {
    static const TypeInfo* t = Make(TypeKind::List, "ArrayList", {});
    return t;
}
const TypeInfo* UntypedMap() {
    static const TypeInfo* t = Make(TypeKind::Map, "Hashtable", {});
    return t;
}

const TypeInfo* Of(const Value& v) {
    static const TypeInfo* tuple = Make(TypeKind::Tuple, "Tuple", {});
    static const TypeInfo* object = Make(TypeKind::Object, "object", {});
    switch (v.storage.index()) {
        case 0: return nullptr;
        case 1: return Scalar(TypeKind::Byte);
        case 2: return Scalar(TypeKind::Boolean);
        case 3: return Scalar(TypeKind::Short);
        case 4: return Scalar(TypeKind::Int);
        case 5: return Scalar(TypeKind::Float);
        case 6: return Scalar(TypeKind::Long);
        case 7: return Scalar(TypeKind::Double);
        case 8: return Scalar(TypeKind::SByte);
        case 9: return Scalar(TypeKind::UShort);
        case 10: return Scalar(TypeKind::UInt);
        case 11: return Scalar(TypeKind::ULong);
        case 12: return Scalar(TypeKind::Decimal);
        case 13: return Scalar(TypeKind::Char);
        case 14: return Scalar(TypeKind::String);
        case 15: return Scalar(TypeKind::TimeSpan);
        case 16: return Scalar(TypeKind::DateTime);
        case 17: return tuple;
        case 18: {
            auto* t = v.As<Value::ListValue>().type;
            return t ? t : UntypedList();
        }
        case 19: {
            auto* t = v.As<Value::Dict>().type;
            return t ? t : UntypedMap();
        }
        default: {
            auto* t = v.As<Value::Object>().type;
            return t ? t : object;
        }
    }
}

}  // namespace TagTypes

}  // namespace NorraModules
