#pragma once
// Records to Base64 protocol-buffers text and back. A record class offers `ToProto()` (its message)
// and `static ... FromProto(const Message&)`; plain messages work directly. Failures (text that is
// not Base64, bytes that are not a message, file errors) are thrown to the caller as ProtoError.
#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tolmek_HotFix {

class ProtoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
concept ProtoMessage = std::is_base_of_v<google::protobuf::MessageLite, T>;
template <typename T>
concept ProtoRecord = requires(const T& r) {
    { r.ToProto() } -> ProtoMessage;
};

struct ProtoBufExtension {
    static std::string PB_SerializeToString(const google::protobuf::MessageLite& message);
    static std::vector<uint8_t> PB_SerializeToByteAry(const google::protobuf::MessageLite& message);
    static void PB_SerializeToFile(const google::protobuf::MessageLite& message, const std::string& path);

    template <ProtoRecord R>
    static std::string PB_SerializeToString(const R& record) {
        return PB_SerializeToString(record.ToProto());
    }

    template <ProtoMessage T>
    static T PB_DeserializeFromString(std::string_view text) {
        T message;
        ParseBase64(message, text);
        return message;
    }
    template <ProtoMessage T>
    static T PB_DeserializeFromByteAry(std::span<const uint8_t> bytes) {
        T message;
        Parse(message, bytes);
        return message;
    }
    template <ProtoMessage T>
    static T PB_DeserializeFromFile(const std::string& path) {
        std::vector<uint8_t> bytes = ReadFile(path);
        return PB_DeserializeFromByteAry<T>(bytes);
    }

private:
    // Decodes through a per-thread buffer: a whole save decodes many records back to back, and a
    // fresh buffer for each costs more than the decoding.
    static void ParseBase64(google::protobuf::MessageLite& message, std::string_view text);
    static void Parse(google::protobuf::MessageLite& message, std::span<const uint8_t> bytes);
    static std::vector<uint8_t> ReadFile(const std::string& path);
};

}  // namespace Tolmek_HotFix
