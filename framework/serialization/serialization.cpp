#include "framework/serialization/serialization.h"

#include <iterator>

namespace NorraModules::detail {

namespace {
constexpr uint8_t kMagic[4] = {'N', 'B', 'F', '1'};
}

std::string TypeSignature(const TypeInfo* t) {
    if (!t) return "object";
    std::string s = t->name;
    if (!t->args.empty() && t->kind != TypeKind::Object) {
        s += '<';
        for (size_t i = 0; i < t->args.size(); ++i) {
            if (i) s += ',';
            s += TypeSignature(t->args[i]);
        }
        s += '>';
    }
    return s;
}

std::vector<uint8_t> GraphWrite(const TypeInfo* type, const Value& v) {
    TagWriter w;
    w.bytes.assign(std::begin(kMagic), std::end(kMagic));
    std::string sig = TypeSignature(type);
    w.WriteVarUInt(sig.size());
    w.WriteBytes(sig.data(), sig.size());
    Tag<>::ToBinaryTag(w, v);
    return std::move(w.bytes);
}

std::optional<Value> GraphRead(std::span<const uint8_t> bytes, const TypeInfo* type) {
    TagReader r(bytes);
    uint8_t magic[4];
    r.ReadBytes(magic, sizeof magic);
    if (!std::equal(magic, magic + 4, kMagic)) throw TagError("Binary: not a stream of this formatter");
    uint64_t n = r.ReadVarUInt();
    if (n > r.remaining()) throw TagError("Binary: unexpected end of data");
    std::string sig(static_cast<size_t>(n), '\0');
    r.ReadBytes(sig.data(), sig.size());
    if (sig != TypeSignature(type)) return std::nullopt;
    return Tag<>::FromBinaryTag(r, type);
}

}  // namespace NorraModules::detail
