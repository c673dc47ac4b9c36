#pragma once
// Helpers over string-keyed maps, walked in their enumeration order (insertion order for OrderedMap).
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tools/ordered_map.h"
#include "game/extensions/game_random.h"
#include "game/extensions/list_extension.h"

namespace Tolmek_HotFix {

template <typename V>
using StringMap = NorraModules::OrderedMap<std::string, V>;

class IEnumerableExtensions {
public:
    template <typename M, typename F>
    static void mEvery(M& map, F&& action) {
        const int32_t count = static_cast<int32_t>(map.size());
        int32_t i = 0;
        for (auto& kv : map) {
            if (i >= count) break;
            action(i, kv.second);
            ++i;
        }
    }

    // The first value that matches; the default when none does.
    template <typename M, typename P>
    static auto mFind(const M& map, P&& predicate) -> typename M::value_type::second_type {
        for (const auto& kv : map)
            if (predicate(kv.second)) return kv.second;
        return {};
    }

    // The value at a random position (drawn even for one entry); an empty map has none and throws.
    template <typename M>
    static auto mRandom(const M& map) -> typename M::value_type::second_type {
        int32_t i = GameRandom::Range(0, static_cast<int32_t>(map.size()));
        if (map.empty()) throw std::out_of_range("mRandom: the map is empty");
        for (const auto& kv : map)
            if (i-- == 0) return kv.second;
        throw std::out_of_range("mRandom: position out of range");
    }

    // The values in enumeration order, drawn like ListExtension::mRandom with a count.
    template <typename M>
    static auto mRandom(const M& map, int32_t count) -> std::vector<typename M::value_type::second_type> {
        std::vector<typename M::value_type::second_type> values;
        values.reserve(map.size());
        for (const auto& kv : map) values.push_back(kv.second);
        return ListExtension::mRandom(values, count);
    }

    // One id by weight: r in [1, total], the first entry whose running sum reaches r; the default when none.
    template <typename M>
    static std::string mWeightRandom(const M& map, const std::string& defalutValue = "") {
        int64_t total = 0;
        for (const auto& kv : map) total += static_cast<int64_t>(kv.second);
        if (total >= std::numeric_limits<int32_t>::max()) throw std::overflow_error("weights overflow 32 bits");
        int32_t r = GameRandom::Range(1, static_cast<int32_t>(total) + 1);
        int64_t running = 0;
        for (const auto& kv : map) {
            running += static_cast<int64_t>(kv.second);
            if (running >= r) return kv.first;
        }
        return defalutValue;
    }

    // `count` distinct ids by weight; each drawn id leaves the caller's map; empty texts once exhausted.
    template <typename M>
    static std::vector<std::string> mWeightRandom(M& map, int32_t count) {
        std::vector<std::string> ids;
        for (int32_t i = 0; i < count; ++i) {
            std::string id = mWeightRandom(map, std::string());
            ids.push_back(id);
            map.Remove(id);
        }
        return ids;
    }
};

}  // namespace Tolmek_HotFix
