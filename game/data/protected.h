#pragma once
// Protected numbers: values a memory scanner should not find by their plain bits. The value is kept
// xor-masked with a per-instance key and read and written as a plain value. Saved records carry the
// plain value: an embedded message with the value in field 1 (protected.proto), and a plain JSON
// value in JSON texts.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/data/protected.pb.h"

namespace Tolmek_HotFix {

namespace detail {
inline uint64_t NextProtectKey() {
    static std::atomic<uint64_t> counter{0x9E3779B97F4A7C15ull};
    uint64_t z = counter.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Every write of any protected value counts here: a record whose saved fields are all protected
// values (or fixed when it is made) is unchanged while this stays put.
inline std::atomic<uint64_t> protectedWrites{0};
}  // namespace detail

// The count above, as a change stamp part.
inline uint64_t ProtectedWrites() { return detail::protectedWrites.load(std::memory_order_relaxed); }

template <typename T>
class Protected {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 8, "protected values are numbers and flags");

public:
    using value_type = T;
    Protected(T v = T{}) : key_(detail::NextProtectKey()) { Set(v); }  // NOLINT: plain values convert
    Protected(const Protected& o) : key_(detail::NextProtectKey()) { Set(o.Get()); }
    Protected& operator=(const Protected& o) {
        Set(o.Get());
        return *this;
    }
    Protected& operator=(T v) {
        Set(v);
        return *this;
    }
    operator T() const { return Get(); }  // NOLINT
    T Get() const {
        uint64_t bits = hidden_ ^ key_;
        T v;
        std::memcpy(&v, &bits, sizeof(T));
        return v;
    }
    void Set(T v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof(T));
        hidden_ = bits ^ key_;
        detail::protectedWrites.fetch_add(1, std::memory_order_relaxed);
    }
    template <typename U = T, typename = std::enable_if_t<!std::is_same_v<U, bool>>>
    Protected& operator+=(T d) {
        Set(static_cast<T>(Get() + d));
        return *this;
    }
    template <typename U = T, typename = std::enable_if_t<!std::is_same_v<U, bool>>>
    Protected& operator-=(T d) {
        Set(static_cast<T>(Get() - d));
        return *this;
    }

private:
    uint64_t key_;
    uint64_t hidden_ = 0;
};

using ProtectedInt = Protected<int32_t>;
using ProtectedLong = Protected<int64_t>;
using ProtectedFloat = Protected<float>;
using ProtectedDouble = Protected<double>;
using ProtectedBool = Protected<bool>;

// The protocol-buffers form.
template <typename T>
struct ProtectedMessage;
template <>
struct ProtectedMessage<int32_t> {
    using type = pb::ProtectedInt;
};
template <>
struct ProtectedMessage<int64_t> {
    using type = pb::ProtectedLong;
};
template <>
struct ProtectedMessage<float> {
    using type = pb::ProtectedFloat;
};
template <>
struct ProtectedMessage<double> {
    using type = pb::ProtectedDouble;
};
template <>
struct ProtectedMessage<bool> {
    using type = pb::ProtectedBool;
};

// Writes `v` into an embedded message field (`record.mutable_count()`).
template <typename T>
void WriteProtected(const Protected<T>& v, typename ProtectedMessage<T>::type* msg) {
    msg->set_value(v.Get());
}
// A missing embedded message reads as the field's default.
template <typename T>
void ReadProtected(Protected<T>& v, bool present, const typename ProtectedMessage<T>::type& msg, T fallback) {
    v = present ? static_cast<T>(msg.value()) : fallback;
}

}  // namespace Tolmek_HotFix

// The JSON form: the plain value.
template <typename T>
struct nlohmann::adl_serializer<Tolmek_HotFix::Protected<T>> {
    static void to_json(json& j, const Tolmek_HotFix::Protected<T>& v) { j = v.Get(); }
    static void from_json(const json& j, Tolmek_HotFix::Protected<T>& v) { v = j.get<T>(); }
};
