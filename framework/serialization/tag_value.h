#pragma once
// The value model of the Tag format: a run-time description of the expected type (TypeInfo) and a
// dynamic value (Value) that each tag kind writes from and reads into. Typed C++ values map onto
// these through TagTraits (tag_traits.h).
#include <compare>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/datetime.h"

namespace NorraModules {

// 128-bit decimal: a 96-bit integer (lo, mid, hi) and a flags word (scale in bits 16-23, sign in bit 31).
struct Decimal {
    uint32_t lo = 0, mid = 0, hi = 0, flags = 0;
    bool IsZero() const { return lo == 0 && mid == 0 && hi == 0; }
    int Scale() const { return static_cast<int>((flags >> 16) & 0xFF); }
    bool Negative() const { return (flags & 0x80000000u) != 0; }
    // Zero is zero whatever its scale or sign.
    bool operator==(const Decimal& o) const {
        if (IsZero() || o.IsZero()) return IsZero() && o.IsZero();
        return lo == o.lo && mid == o.mid && hi == o.hi && flags == o.flags;
    }
};

// One UTF-16 code unit.
struct Char {
    char16_t unit = 0;
    bool operator==(const Char&) const = default;
};

// Time spans and date-times are the engine's own (100 ns ticks; a date-time's zone marking is not part
// of its value, and its default is the minimum date-time).
using TimeSpan = engine::TimeSpan;
using DateTime = engine::DateTime;

enum class TypeKind : uint8_t {
    Byte, Boolean, Short, Int, Float, Long, Double, SByte, UShort, UInt, ULong, Decimal, Char, String,
    TimeSpan, DateTime,
    Tuple,        // args: the item types
    List,         // args: the element type (none: untyped list)
    Map,          // args: key and value types (none: a map without type arguments)
    Object,       // args: the record's own fields in declaration order; also enumerations
    Unsupported,  // sets, queues and other generic types that are no list, map or tuple
};

struct TypeInfo {
    TypeKind kind;
    std::string name;
    std::vector<const TypeInfo*> args;
    bool valueType = false;  // numbers, booleans, characters, decimals, time spans, date-times
};

class Value;

// The dynamic value a tag kind writes and reads. "none" is the empty alternative.
class Value {
public:
    using List = std::vector<Value>;
    struct Tuple {
        std::vector<Value> items;
        bool operator==(const Tuple&) const;
    };
    struct ListValue {
        const TypeInfo* type = nullptr;
        std::vector<Value> items;
        bool operator==(const ListValue&) const;
    };
    struct Dict {
        const TypeInfo* type = nullptr;
        std::vector<std::pair<Value, Value>> entries;
        bool operator==(const Dict&) const;
    };
    struct Object {
        const TypeInfo* type = nullptr;
        std::vector<Value> fields;
        bool operator==(const Object&) const;
    };
    using Storage = std::variant<std::monostate, uint8_t, bool, int16_t, int32_t, float, int64_t, double, int8_t,
                                 uint16_t, uint32_t, uint64_t, Decimal, Char, std::string, TimeSpan, DateTime, Tuple,
                                 ListValue, Dict, Object>;

    Value() = default;
    template <typename T, typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Value> &&
                                                      std::is_constructible_v<Storage, T>>>
    Value(T&& v) : storage(std::forward<T>(v)) {}  // NOLINT: values convert implicitly

    bool IsNone() const { return std::holds_alternative<std::monostate>(storage); }
    template <typename T>
    bool Is() const { return std::holds_alternative<T>(storage); }
    template <typename T>
    const T& As() const { return std::get<T>(storage); }
    template <typename T>
    T& As() { return std::get<T>(storage); }
    bool operator==(const Value& o) const { return storage == o.storage; }

    Storage storage;
};

inline bool Value::Tuple::operator==(const Tuple& o) const { return items == o.items; }
inline bool Value::ListValue::operator==(const ListValue& o) const { return items == o.items; }
inline bool Value::Dict::operator==(const Dict& o) const { return entries == o.entries; }
inline bool Value::Object::operator==(const Object& o) const { return type == o.type && fields == o.fields; }

// The built-in type descriptions.
namespace TagTypes {
const TypeInfo* Scalar(TypeKind kind);
const TypeInfo* UntypedList();
const TypeInfo* UntypedMap();
// Interned descriptions for composite types, built once per distinct shape.
const TypeInfo* Make(TypeKind kind, std::string name, std::vector<const TypeInfo*> args);
// The type a value carries, from which its kind is chosen when it is written.
const TypeInfo* Of(const Value& v);
}  // namespace TagTypes

}  // namespace NorraModules
