#pragma once
// One shape of operations over four encodings: the object-graph binary formatter (Binary), JSON
// (Json), the Tag format (Tag) and protocol buffers (Proto). Each has ToBinary (bytes), ToString
// (text), FromBinary<T> and FromString<T>. Errors of the underlying encoding reach the caller.
#include <google/protobuf/message_lite.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialization/base64.h"
#include "framework/serialization/tag_traits.h"

namespace NorraModules {

namespace detail {
// "List<int>", "Dictionary<string,Shop>": the full shape of a type, which the binary formatter
// stores so that a read into another type gives none.
std::string TypeSignature(const TypeInfo* t);
std::vector<uint8_t> GraphWrite(const TypeInfo* type, const Value& v);
// None when the stream holds another type.
std::optional<Value> GraphRead(std::span<const uint8_t> bytes, const TypeInfo* type);
inline std::vector<uint8_t> ToBytes(std::string_view s) { return {s.begin(), s.end()}; }
inline std::string ToText(std::span<const uint8_t> b) { return {b.begin(), b.end()}; }
}  // namespace detail

struct Serialization {
    // Object-graph binary: a header naming the value's type, then its unmasked Tag stream.
    struct Binary {
        template <typename T>
        static std::vector<uint8_t> ToBinary(const T& value) {
            return detail::GraphWrite(TagTraits<T>::Type(), TagTraits<T>::ToValue(value));
        }
        template <typename T>
        static std::string ToString(const T& value) {
            return Base64::Encode(ToBinary(value));
        }
        // None when the stored value is not a T.
        template <typename T>
        static std::optional<T> FromBinary(std::span<const uint8_t> bytes) {
            auto v = detail::GraphRead(bytes, TagTraits<T>::Type());
            if (!v) return std::nullopt;
            return TagTraits<T>::FromValue(*v);
        }
        template <typename T>
        static std::optional<T> FromString(std::string_view text) {
            return FromBinary<T>(Base64::Decode(text));
        }
    };

    struct Json {
        template <typename T>
        static std::vector<uint8_t> ToBinary(const T& value) {
            return detail::ToBytes(ToString(value));
        }
        template <typename T>
        static std::string ToString(const T& value) {
            return nlohmann::json(value).dump();
        }
        template <typename T>
        static T FromBinary(std::span<const uint8_t> bytes) {
            return FromString<T>(detail::ToText(bytes));
        }
        template <typename T>
        static T FromString(std::string_view text) {
            return nlohmann::json::parse(text).get<T>();
        }
    };

    struct Tag {
        template <typename T>
        static std::vector<uint8_t> ToBinary(const T& value) {
            return ::NorraModules::Tag<>::ToBinary(value);
        }
        template <typename T>
        static std::string ToString(const T& value) {
            return Base64::Encode(ToBinary(value));
        }
        template <typename T>
        static T FromBinary(std::span<const uint8_t> bytes) {
            return ::NorraModules::Tag<>::FromBinary<T>(bytes);
        }
        template <typename T>
        static T FromString(std::string_view text) {
            return FromBinary<T>(Base64::Decode(text));
        }
    };

    struct Proto {
        template <typename T>
        static std::vector<uint8_t> ToBinary(const T& message) {
            static_assert(std::is_base_of_v<google::protobuf::MessageLite, T>, "Proto takes protocol-buffers messages");
            std::vector<uint8_t> out(message.ByteSizeLong());
            if (!message.SerializeToArray(out.data(), static_cast<int>(out.size())))
                throw std::runtime_error("Proto: the message cannot be written");
            return out;
        }
        template <typename T>
        static std::string ToString(const T& message) {
            return Base64::Encode(ToBinary(message));
        }
        template <typename T>
        static T FromBinary(std::span<const uint8_t> bytes) {
            T message;
            if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
                throw std::runtime_error("Proto: not a valid message");
            return message;
        }
        template <typename T>
        static T FromString(std::string_view text) {
            return FromBinary<T>(Base64::Decode(text));
        }
    };
};

}  // namespace NorraModules
