// fuzz-layer: framework
// The Tag reader on hostile bytes: every read either gives a value or fails with TagError.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/serialization/tag_traits.h"

using namespace NorraModules;

namespace {
struct Row {
    int32_t id = 0;
    std::string name;
    std::vector<double> values;
    std::map<std::string, int64_t> extra;
};
}  // namespace

template <>
struct NorraModules::TagRecord<Row> {
    static constexpr const char* name = "Row";
    static constexpr auto fields = std::make_tuple(&Row::id, &Row::name, &Row::values, &Row::extra);
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    auto attempt = [&](auto fn) {
        try {
            fn();
        } catch (const TagError&) {
        }
    };
    attempt([&] { (void)Tag<>::ToString(bytes); });
    attempt([&] { (void)Tag<>::FromBinary(bytes, nullptr); });
    attempt([&] { (void)Tag<>::FromBinary<Row>(bytes); });
    attempt([&] { (void)Tag<>::FromBinary<std::vector<Row>>(bytes); });
    attempt([&] { (void)Tag<>::FromBinary<std::tuple<int32_t, std::string, Char>>(bytes); });
    attempt([&] { (void)Tag<>::FromBinary<std::map<int32_t, std::vector<std::string>>>(bytes); });
    attempt([&] {
        // What reads must write again, and read back the same.
        Row r = Tag<>::FromBinary<Row>(bytes);
        auto again = Tag<>::ToBinary(r);
        Row r2 = Tag<>::FromBinary<Row>(again);
        if (Tag<>::ToBinary(r2) != again) __builtin_trap();
    });
    return 0;
}
