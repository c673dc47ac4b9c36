/*
 * Converts the sensitive record to and from JSON text and its protobuf message. All four
 * conversions expand one field list, SENSITIVE_DATA_FIELDS, with two local macros: KITCHEN_P for
 * values stored in an embedded message and KITCHEN_S for plain ones. JSON matches fields by name,
 * while protobuf matches them by position in the list, so reordering the list is harmless to JSON
 * but changes the meaning of stored messages. NewOfflineTimeOf reads a single counter from the
 * JSON without building a record.
 */
#include "game/data/sensitive_data.h"

#include <nlohmann/json.hpp>

#include "game/data/json_text.h"

namespace Tolmek_HotFix {

namespace {
template <typename T>
void Write(JsonText& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) w.Bool(v);
    else if constexpr (std::is_same_v<T, std::string>) w.String(v);
    else w.Number(v);
}

// Leaves `out` untouched when the member is absent or null, so the caller must put the default
// there first. A value of the wrong type throws.
template <typename T>
void ReadMember(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        out = it->template get<bool>();
    } else {
        // The library's own conversion accepts a boolean for some arithmetic types, so `true`
        // could load as 1 into an int32_t. This check refuses it.
        if (!it->is_number()) throw nlohmann::json::type_error::create(302, std::string(name) + " is not a number", &*it);
        out = it->template get<T>();
    }
}
}  // namespace

std::string SensitiveData::ToJson() const {
    JsonText w(1024);
    w.BeginObject();
// The cast makes Write deduce the plain type T, which its choice between Bool, String and Number
// depends on.
#define KITCHEN_P(T, name, def) \
    w.Key(#name);               \
    Write(w, static_cast<T>(name));
#define KITCHEN_S(T, name, def) \
    w.Key(#name);               \
    Write(w, name);
    SENSITIVE_DATA_FIELDS(KITCHEN_P, KITCHEN_S)
#undef KITCHEN_P
#undef KITCHEN_S
    w.EndObject();
    return w.Take();
}

std::unique_ptr<SensitiveData> SensitiveData::FromJson(std::string_view text) {
    nlohmann::json j = nlohmann::json::parse(text);
    // Text such as `null` or `[]` parses without error, so it has to be refused here, or it would
    // pass for a record.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "SensitiveData is not a JSON object", &j);
    auto d = std::make_unique<SensitiveData>();
// Reads into a plain local that starts at the default, because ReadMember needs a reference to a
// T. A missing member thus assigns `def`.
#define KITCHEN_P(T, name, def)  \
    {                            \
        T v = def;               \
        ReadMember(j, #name, v); \
        d->name = v;             \
    }
#define KITCHEN_S(T, name, def) ReadMember(j, #name, d->name);
    SENSITIVE_DATA_FIELDS(KITCHEN_P, KITCHEN_S)
#undef KITCHEN_P
#undef KITCHEN_S
    return d;
}

namespace {
// Field access by number: the fields' declaration order is their field number, and protoc's accessor
// names are lower-cased, so reflection keeps this next to the one field list.
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The overload follows the C++ type of the value. Protobuf reflection treats a setter that does
// not match the field's declared type as a fatal error, so a type in the field list and in the
// .proto must change together.
void SetPlain(Message& m, const FieldDescriptor* f, int32_t v) { m.GetReflection()->SetInt32(&m, f, v); }
void SetPlain(Message& m, const FieldDescriptor* f, int64_t v) { m.GetReflection()->SetInt64(&m, f, v); }
void SetPlain(Message& m, const FieldDescriptor* f, float v) { m.GetReflection()->SetFloat(&m, f, v); }
void SetPlain(Message& m, const FieldDescriptor* f, double v) { m.GetReflection()->SetDouble(&m, f, v); }
void SetPlain(Message& m, const FieldDescriptor* f, bool v) { m.GetReflection()->SetBool(&m, f, v); }
void SetPlain(Message& m, const FieldDescriptor* f, const std::string& v) { m.GetReflection()->SetString(&m, f, v); }

template <typename T>
T GetPlain(const Message& m, const FieldDescriptor* f) {
    const auto* r = m.GetReflection();
    if constexpr (std::is_same_v<T, int32_t>) return r->GetInt32(m, f);
    else if constexpr (std::is_same_v<T, int64_t>) return r->GetInt64(m, f);
    else if constexpr (std::is_same_v<T, float>) return r->GetFloat(m, f);
    else if constexpr (std::is_same_v<T, double>) return r->GetDouble(m, f);
    else if constexpr (std::is_same_v<T, bool>) return r->GetBool(m, f);
    else return r->GetString(m, f);
}

// Fields with presence (the texts) keep the record's default when absent.
template <typename T>
void ReadPlain(const Message& m, const FieldDescriptor* f, T& out) {
    // A field without presence cannot show that it was absent, so it is read anyway and gives the
    // protobuf default.
    if (f->has_presence() && !m.GetReflection()->HasField(m, f)) return;
    out = GetPlain<T>(m, f);
}

template <typename T>
void SetProtected(Message& m, int number, T v) {
    const FieldDescriptor* f = m.GetDescriptor()->FindFieldByNumber(number);
    // MutableMessage marks the embedded message as present even when the value is zero. With a
    // default of 5, a stored 0 therefore reads back as 0, and only a message that lacks the field
    // gives 5.
    Message* inner = m.GetReflection()->MutableMessage(&m, f);
    SetPlain(*inner, inner->GetDescriptor()->FindFieldByNumber(1), v);
}

template <typename T>
T GetProtected(const Message& m, int number, T fallback) {
    const FieldDescriptor* f = m.GetDescriptor()->FindFieldByNumber(number);
    if (!m.GetReflection()->HasField(m, f)) return fallback;
    const Message& inner = m.GetReflection()->GetMessage(m, f);
    return GetPlain<T>(inner, inner.GetDescriptor()->FindFieldByNumber(1));
}
}  // namespace

pb::SensitiveData SensitiveData::ToProto() const {
    pb::SensitiveData m;
    // Each row of the list raises the count by one, whichever macro it uses, so the third row is
    // field 3. A row inserted in the middle would shift every later number.
    int number = 0;
    const auto* desc = m.GetDescriptor();
#define KITCHEN_P(T, name, def) SetProtected<T>(m, ++number, name);
#define KITCHEN_S(T, name, def) SetPlain(m, desc->FindFieldByNumber(++number), name);
    SENSITIVE_DATA_FIELDS(KITCHEN_P, KITCHEN_S)
#undef KITCHEN_P
#undef KITCHEN_S
    return m;
}

std::unique_ptr<SensitiveData> SensitiveData::FromProto(const pb::SensitiveData& m) {
    auto d = std::make_unique<SensitiveData>();
    // Must count exactly as ToProto does, or values land in the wrong fields.
    int number = 0;
    const auto* desc = m.GetDescriptor();
#define KITCHEN_P(T, name, def) d->name = GetProtected<T>(m, ++number, def);
#define KITCHEN_S(T, name, def) ReadPlain<T>(m, desc->FindFieldByNumber(++number), d->name);
    SENSITIVE_DATA_FIELDS(KITCHEN_P, KITCHEN_S)
#undef KITCHEN_P
#undef KITCHEN_S
    return d;
}

// Returns 0 for anything it cannot use: empty or broken text, a non-object, or a missing or null
// counter. `{"newOfflineTime":"12"}` also gives 0, since ReadMember throws on the string and the
// catch absorbs it.
int64_t NewOfflineTimeOf(std::string_view text) {
    if (text.empty()) return 0;
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return 0;
        int64_t t = 0;
        ReadMember(j, "newOfflineTime", t);
        return t;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace Tolmek_HotFix
