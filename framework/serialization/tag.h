#pragma once
// The Tag format: a compact, self-describing binary form for arbitrary values. Each value is one
// tag byte naming its kind, then the kind's payload; containers nest values and close with an end
// tag. The finished stream is masked byte by byte with a key derived from its length.
//
// `Tag<T>` is the base of every kind; the registry and entry points are `Tag<>` (the same name
// without a type argument), e.g. `Tag<>::ToBinary(value)`.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialization/tag_value.h"

namespace NorraModules {

// A read that cannot complete: data ends early, too many tuple items, a repeated map key, ...
class TagError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TagWriter {
public:
    void WriteByte(uint8_t b) { bytes.push_back(b); }
    void WriteBytes(const void* p, size_t n) {
        auto* c = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), c, c + n);
    }
    template <typename T>
    void WriteLE(T v) {
        uint8_t buf[sizeof(T)];
        std::memcpy(buf, &v, sizeof(T));  // the build targets little-endian machines only
        WriteBytes(buf, sizeof(T));
    }
    void WriteVarUInt(uint64_t v);
    std::vector<uint8_t> bytes;
};

class TagReader {
public:
    explicit TagReader(std::span<const uint8_t> data) : data_(data) {}
    uint8_t ReadByte() {
        Need(1);
        return data_[pos_++];
    }
    void ReadBytes(void* out, size_t n) {
        Need(n);
        std::memcpy(out, data_.data() + pos_, n);
        pos_ += n;
    }
    template <typename T>
    T ReadLE() {
        T v;
        ReadBytes(&v, sizeof(T));
        return v;
    }
    uint64_t ReadVarUInt();
    size_t remaining() const { return data_.size() - pos_; }
    size_t position() const { return pos_; }

    // Nesting guard: hostile streams must not exhaust the stack.
    struct Depth {
        explicit Depth(TagReader& r) : r_(r) {
            if (++r_.depth_ > kMaxDepth) throw TagError("Tag: nesting too deep");
        }
        ~Depth() { --r_.depth_; }
        TagReader& r_;
    };
    static constexpr int kMaxDepth = 200;

private:
    void Need(size_t n) const {
        if (n > data_.size() - pos_) throw TagError("Tag: unexpected end of data");
    }
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    int depth_ = 0;
};

// One kind of value.
class ITag {
public:
    virtual ~ITag() = default;
    virtual uint8_t TagId() const = 0;
    virtual bool IsTarget(const TypeInfo* type) const = 0;
    // Writes one value of this kind, tag byte included.
    virtual void Serialization(TagWriter& writer, const Value& value) const = 0;
    // Reads the payload (the tag byte has been read already); none when there is nothing to give.
    virtual Value Deserialization(TagReader& reader, const TypeInfo* expected) const = 0;
    // Appends the debug form of the value whose payload follows.
    virtual void ToString(TagReader& reader, std::string& out) const = 0;
    virtual std::string_view TypeName() const = 0;
};

template <typename T = void>
class Tag;

namespace detail {
int RegisteredTagCount();
bool IsDefaultPayload(const Value& v);
void AppendUtf8(std::string& out, char32_t c);
}  // namespace detail

// Base of every kind, for values of type T.
template <typename T>
class Tag : public ITag {
public:
    Tag() : tagId_(static_cast<uint8_t>(detail::RegisteredTagCount())) {}

    uint8_t TagId() const override { return tagId_; }
    char32_t CharId() const { return static_cast<char32_t>(TagId()) + 65; }
    bool IsTarget(const TypeInfo*) const override { return false; }

    void Serialization(TagWriter& writer, const Value& value) const final;
    Value Deserialization(TagReader& reader, const TypeInfo* expected) const final {
        return FromBinaryTag(reader, expected);
    }
    void ToString(TagReader& reader, std::string& out) const final {
        detail::AppendUtf8(out, CharId());
        ToStringTag(reader, out);
    }

protected:
    // The base writes the tag byte; each kind writes its payload after calling it.
    virtual void ToBinaryTag(TagWriter& writer, const Value& value) const { writer.WriteByte(TagId()); (void)value; }
    virtual Value FromBinaryTag(TagReader& reader, const TypeInfo* expected) const = 0;
    virtual void ToStringTag(TagReader& reader, std::string& out) const = 0;

private:
    uint8_t tagId_;
};

// The registry and the entry points.
template <>
class Tag<void> {
public:
    // Adds a kind under its TagId; a taken byte keeps its first kind and logs an error.
    static void Register(std::unique_ptr<ITag> kind);
    // The first kind, in registration order, that accepts the type; TagEmpty for none or no taker.
    static const ITag* Find(const TypeInfo* type);
    // The kind registered under the byte; TagEmpty for an unregistered byte.
    static const ITag* Find(uint8_t tagId);
    static const std::vector<const ITag*>& Kinds();

    // Masked bytes of one full value.
    static std::vector<uint8_t> ToBinary(const Value& value);
    // Typed forms (defined in tag_traits.h): a value of T written, and read back as a T.
    template <typename T>
    static std::vector<uint8_t> ToBinary(const T& value);
    template <typename T>
    static T FromBinary(std::span<const uint8_t> bytes);
    // The value read with the expected type, or none. Throws TagError on a stream that cannot be read.
    static Value FromBinary(std::span<const uint8_t> bytes, const TypeInfo* expected);
    // Debug form of the value.
    static std::string ToString(std::span<const uint8_t> bytes);

    // The mask: key = (length mod 251) xor 0xA7; applying it twice gives the stream back.
    static uint8_t MaskKey(size_t length);
    static void Mask(std::vector<uint8_t>& bytes);

    // One full value, unmasked.
    static void ToBinaryTag(TagWriter& writer, const Value& value);
    static Value FromBinaryTag(TagReader& reader, const TypeInfo* expected);
    static void ToStringTag(TagReader& reader, std::string& out);
};

namespace detail {
// The end and empty kinds, shared by everything that closes a container or writes nothing.
const ITag& TagEndInst();
const ITag& TagEmptyInst();
}  // namespace detail

template <typename T>
void Tag<T>::Serialization(TagWriter& writer, const Value& value) const {
    if (value.IsNone() || detail::IsDefaultPayload(value)) {
        writer.WriteByte(detail::TagEmptyInst().TagId());  // TagEmpty is its tag byte alone
        return;
    }
    ToBinaryTag(writer, value);
}

}  // namespace NorraModules
