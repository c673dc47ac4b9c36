#pragma once
// Typed C++ values over the Tag value model.
//
// Scalars, std::string, Decimal, Char, TimeSpan, DateTime, std::optional, std::vector (a list),
// std::map / std::unordered_map (a map), std::tuple / std::pair (a tuple), enumerations (a record of
// one field, the underlying number) and records that describe their own fields:
//
//   struct Shop { int32_t level; std::string name; };
//   template <> struct NorraModules::TagRecord<Shop> {
//       static constexpr const char* name = "Shop";
//       static constexpr auto fields = std::make_tuple(&Shop::level, &Shop::name);
//   };
//
// Other generic types (std::set, std::deque ...) are written as TagEmpty.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/serialization/tag.h"

namespace NorraModules {

template <typename T>
struct TagRecord;  // specialise for a record: name and fields (pointers to members, declaration order)

template <typename T, typename = void>
struct TagTraits;

namespace detail {
template <typename T, typename = void>
struct IsRecord : std::false_type {};
template <typename T>
struct IsRecord<T, std::void_t<decltype(TagRecord<T>::fields)>> : std::true_type {};

template <typename T>
constexpr TypeKind ScalarKind() {
    if constexpr (std::is_same_v<T, uint8_t>) return TypeKind::Byte;
    else if constexpr (std::is_same_v<T, bool>) return TypeKind::Boolean;
    else if constexpr (std::is_same_v<T, int16_t>) return TypeKind::Short;
    else if constexpr (std::is_same_v<T, int32_t>) return TypeKind::Int;
    else if constexpr (std::is_same_v<T, float>) return TypeKind::Float;
    else if constexpr (std::is_same_v<T, int64_t>) return TypeKind::Long;
    else if constexpr (std::is_same_v<T, double>) return TypeKind::Double;
    else if constexpr (std::is_same_v<T, int8_t>) return TypeKind::SByte;
    else if constexpr (std::is_same_v<T, uint16_t>) return TypeKind::UShort;
    else if constexpr (std::is_same_v<T, uint32_t>) return TypeKind::UInt;
    else if constexpr (std::is_same_v<T, uint64_t>) return TypeKind::ULong;
    else if constexpr (std::is_same_v<T, Decimal>) return TypeKind::Decimal;
    else if constexpr (std::is_same_v<T, Char>) return TypeKind::Char;
    else if constexpr (std::is_same_v<T, std::string>) return TypeKind::String;
    else if constexpr (std::is_same_v<T, TimeSpan>) return TypeKind::TimeSpan;
    else return TypeKind::DateTime;
}

template <typename T>
constexpr bool IsScalar =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, bool> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, double> || std::is_same_v<T, int8_t> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, Decimal> ||
    std::is_same_v<T, Char> || std::is_same_v<T, std::string> || std::is_same_v<T, TimeSpan> ||
    std::is_same_v<T, DateTime>;

// A stored kind read into a field of another type: numbers convert by value, anything else gives
// the field's default.
template <typename T>
T ScalarFrom(const Value& v) {
    if (const T* p = std::get_if<T>(&v.storage)) return *p;
    if constexpr (std::is_arithmetic_v<T>) {
        return std::visit(
            [](const auto& x) -> T {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_arithmetic_v<X>) return static_cast<T>(x);
                else return T{};
            },
            v.storage);
    } else {
        return T{};
    }
}
}  // namespace detail

template <typename T>
struct TagTraits<T, std::enable_if_t<detail::IsScalar<T>>> {
    static const TypeInfo* Type() { return TagTypes::Scalar(detail::ScalarKind<T>()); }
    static Value ToValue(const T& v) { return Value(v); }
    static T FromValue(const Value& v) { return detail::ScalarFrom<T>(v); }
};

// Enumerations: a record whose one field is its underlying number.
template <typename T>
struct TagTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static const TypeInfo* Type() {
        static const TypeInfo* t = TagTypes::Make(TypeKind::Object, typeid(T).name(), {TagTraits<U>::Type()});
        return t;
    }
    static Value ToValue(const T& v) { return Value(Value::Object{Type(), {Value(static_cast<U>(v))}}); }
    static T FromValue(const Value& v) {
        if (const auto* o = std::get_if<Value::Object>(&v.storage); o && !o->fields.empty())
            return static_cast<T>(TagTraits<U>::FromValue(o->fields[0]));
        return T{};
    }
};

template <typename T>
struct TagTraits<std::optional<T>> {
    static const TypeInfo* Type() { return TagTraits<T>::Type(); }
    static Value ToValue(const std::optional<T>& v) { return v ? TagTraits<T>::ToValue(*v) : Value{}; }
    static std::optional<T> FromValue(const Value& v) {
        if (v.IsNone()) return std::nullopt;
        return TagTraits<T>::FromValue(v);
    }
};

template <typename T>
struct TagTraits<std::vector<T>> {
    static const TypeInfo* Type() {
        static const TypeInfo* t = TagTypes::Make(TypeKind::List, "List", {TagTraits<T>::Type()});
        return t;
    }
    static Value ToValue(const std::vector<T>& v) {
        Value::ListValue l{Type(), {}};
        l.items.reserve(v.size());
        for (const auto& x : v) l.items.push_back(TagTraits<T>::ToValue(x));
        return Value(std::move(l));
    }
    static std::vector<T> FromValue(const Value& v) {
        std::vector<T> out;
        if (const auto* l = std::get_if<Value::ListValue>(&v.storage))
            for (const Value& x : l->items) out.push_back(TagTraits<T>::FromValue(x));
        return out;
    }
};

template <typename M>
struct TagMapTraits {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static const TypeInfo* Type() {
        static const TypeInfo* t =
            TagTypes::Make(TypeKind::Map, "Dictionary", {TagTraits<K>::Type(), TagTraits<V>::Type()});
        return t;
    }
    static Value ToValue(const M& m) {
        Value::Dict d{Type(), {}};
        for (const auto& [k, v] : m) d.entries.emplace_back(TagTraits<K>::ToValue(k), TagTraits<V>::ToValue(v));
        return Value(std::move(d));
    }
    static M FromValue(const Value& v) {
        M out;
        if (const auto* d = std::get_if<Value::Dict>(&v.storage))
            for (const auto& [k, x] : d->entries)
                if (!out.emplace(TagTraits<K>::FromValue(k), TagTraits<V>::FromValue(x)).second)
                    throw TagError("Tag: a map repeats a key");
        return out;
    }
};
template <typename K, typename V>
struct TagTraits<std::map<K, V>> : TagMapTraits<std::map<K, V>> {};
template <typename K, typename V>
struct TagTraits<std::unordered_map<K, V>> : TagMapTraits<std::unordered_map<K, V>> {};

template <typename... Ts>
struct TagTraits<std::tuple<Ts...>> {
    static const TypeInfo* Type() {
        static const TypeInfo* t = TagTypes::Make(TypeKind::Tuple, "Tuple", {TagTraits<Ts>::Type()...});
        return t;
    }
    static Value ToValue(const std::tuple<Ts...>& v) {
        Value::Tuple t;
        std::apply([&](const auto&... x) { (t.items.push_back(TagTraits<std::decay_t<decltype(x)>>::ToValue(x)), ...); },
                   v);
        return Value(std::move(t));
    }
    static std::tuple<Ts...> FromValue(const Value& v) {
        std::tuple<Ts...> out{};
        if (const auto* t = std::get_if<Value::Tuple>(&v.storage)) {
            size_t i = 0;
            std::apply(
                [&](auto&... x) {
                    ((x = i < t->items.size() ? TagTraits<std::decay_t<decltype(x)>>::FromValue(t->items[i])
                                              : std::decay_t<decltype(x)>{},
                      ++i),
                     ...);
                },
                out);
        }
        return out;
    }
};
template <typename A, typename B>
struct TagTraits<std::pair<A, B>> {
    using Tup = TagTraits<std::tuple<A, B>>;
    static const TypeInfo* Type() { return Tup::Type(); }
    static Value ToValue(const std::pair<A, B>& p) { return Tup::ToValue(std::make_tuple(p.first, p.second)); }
    static std::pair<A, B> FromValue(const Value& v) {
        auto [a, b] = Tup::FromValue(v);
        return {a, b};
    }
};

// Sets and other generic types that are no list, map or tuple: written as TagEmpty, read as empty.
template <typename T>
struct TagTraits<std::set<T>> {
    static const TypeInfo* Type() {
        static const TypeInfo* t = TagTypes::Make(TypeKind::Unsupported, "Set", {});
        return t;
    }
    static Value ToValue(const std::set<T>&) { return {}; }
    static std::set<T> FromValue(const Value&) { return {}; }
};

template <typename T>
struct TagTraits<T, std::enable_if_t<detail::IsRecord<T>::value>> {
    static const TypeInfo* Type() {
        static const TypeInfo* t = std::apply(
            [](auto... m) {
                return TagTypes::Make(TypeKind::Object, TagRecord<T>::name,
                                      {TagTraits<std::decay_t<decltype(std::declval<T&>().*m)>>::Type()...});
            },
            TagRecord<T>::fields);
        return t;
    }
    static Value ToValue(const T& v) {
        Value::Object o{Type(), {}};
        std::apply(
            [&](auto... m) {
                (o.fields.push_back(TagTraits<std::decay_t<decltype(v.*m)>>::ToValue(v.*m)), ...);
            },
            TagRecord<T>::fields);
        return Value(std::move(o));
    }
    static T FromValue(const Value& v) {
        T out{};
        const auto* o = std::get_if<Value::Object>(&v.storage);
        if (!o) return out;
        size_t i = 0;
        std::apply(
            [&](auto... m) {
                ((i < o->fields.size() ? (void)(out.*m = TagTraits<std::decay_t<decltype(out.*m)>>::FromValue(o->fields[i]))
                                       : (void)0,
                  ++i),
                 ...);
            },
            TagRecord<T>::fields);
        return out;
    }
};

template <typename T>
std::vector<uint8_t> Tag<void>::ToBinary(const T& value) {
    return ToBinary(TagTraits<T>::ToValue(value));
}
// A stored none read as a value type gives the type's default (TagTraits do that).
template <typename T>
T Tag<void>::FromBinary(std::span<const uint8_t> bytes) {
    return TagTraits<T>::FromValue(FromBinary(bytes, TagTraits<T>::Type()));
}

}  // namespace NorraModules
