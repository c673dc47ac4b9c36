#include "game/data/proto_buf_extension.h"

#include <cstdio>
#include <limits>
#include <memory>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "framework/serialization/base64.h"

namespace Tolmek_HotFix {

namespace {
// The message's bytes into `out` (resized to fit). The size is computed once: the write below reuses
// the sizes it cached instead of walking the whole message a second time.
void WriteBytes(const google::protobuf::MessageLite& message, std::vector<uint8_t>& out) {
    size_t n = message.ByteSizeLong();
    if (n > static_cast<size_t>(std::numeric_limits<int>::max())) throw ProtoError("protobuf: message too large");
    out.resize(n);
    // Map fields are hash maps: written as they iterate, an unchanged record would give a different
    // text on each save. Deterministic output writes map entries in key order.
    google::protobuf::io::ArrayOutputStream array(out.data(), static_cast<int>(n));
    google::protobuf::io::CodedOutputStream coded(&array);
    coded.SetSerializationDeterministic(true);
    message.SerializeWithCachedSizes(&coded);
    coded.Trim();
    if (coded.HadError() || static_cast<size_t>(coded.ByteCount()) != n)
        throw ProtoError("protobuf: cannot write message");
}
}  // namespace

std::vector<uint8_t> ProtoBufExtension::PB_SerializeToByteAry(const google::protobuf::MessageLite& message) {
    std::vector<uint8_t> out;
    WriteBytes(message, out);
    return out;
}

std::string ProtoBufExtension::PB_SerializeToString(const google::protobuf::MessageLite& message) {
    // A save encodes every record in turn: one buffer per thread serves them all.
    thread_local std::vector<uint8_t> bytes;
    WriteBytes(message, bytes);
    std::string text = NorraModules::Base64::Encode(bytes);
    if (bytes.capacity() > (size_t{4} << 20)) std::vector<uint8_t>().swap(bytes);
    return text;
}

void ProtoBufExtension::PB_SerializeToFile(const google::protobuf::MessageLite& message, const std::string& path) {
    std::vector<uint8_t> bytes = PB_SerializeToByteAry(message);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) throw ProtoError("protobuf: cannot open " + path);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        throw ProtoError("protobuf: cannot write " + path);
}

void ProtoBufExtension::ParseBase64(google::protobuf::MessageLite& message, std::string_view text) {
    thread_local std::vector<uint8_t> bytes;
    try {
        NorraModules::Base64::DecodeInto(text, bytes);
    } catch (const NorraModules::Base64Error& e) {
        throw ProtoError(e.what());
    }
    Parse(message, bytes);
    // A one-off huge record should not pin its buffer for the life of the thread.
    if (bytes.capacity() > (size_t{4} << 20)) std::vector<uint8_t>().swap(bytes);
}

void ProtoBufExtension::Parse(google::protobuf::MessageLite& message, std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw ProtoError("protobuf: not a valid " + message.GetTypeName());
}

std::vector<uint8_t> ProtoBufExtension::ReadFile(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) throw ProtoError("protobuf: cannot open " + path);
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) bytes.insert(bytes.end(), buf, buf + n);
    if (std::ferror(f.get())) throw ProtoError("protobuf: cannot read " + path);
    return bytes;
}

}  // namespace Tolmek_HotFix
