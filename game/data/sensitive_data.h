#pragma once
// Progress counters and flags that belong to no single feature: store level and decoration scores,
// guide steps, offline data, sign-in counters, payment and advertisement totals. Carried in the
// document as the JSON text `sensitiveDataStr`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/protected.h"
#include "game/data/proto_data_base.h"
#include "game/data/sensitive_data.pb.h"
#include "game/data/sensitive_data_fields.h"

namespace Tolmek_HotFix {

class SensitiveData : public ProtoDataBase {
public:
    using Message = pb::SensitiveData;

#define KITCHEN_P(T, name, def) Protected<T> name{def};
#define KITCHEN_S(T, name, def) T name{def};
    SENSITIVE_DATA_FIELDS(KITCHEN_P, KITCHEN_S)
#undef KITCHEN_P
#undef KITCHEN_S

    // One JSON object, one member per field in declaration order; protected fields as plain values.
    std::string ToJson() const;
    // Members it does not declare are ignored, missing ones keep their defaults; throws on a text
    // that is not a JSON object or a member of the wrong type.
    static std::unique_ptr<SensitiveData> FromJson(std::string_view text);

    pb::SensitiveData ToProto() const;
    static std::unique_ptr<SensitiveData> FromProto(const pb::SensitiveData& message);
};

// `newOfflineTime` of a JSON text, 0 when the text is empty or cannot be read.
int64_t NewOfflineTimeOf(std::string_view sensitiveDataJson);

}  // namespace Tolmek_HotFix
