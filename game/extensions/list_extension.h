#pragma once
// The game's list helpers and its rules for random picks.
//
// Walkers read the count once before the first call: items the callback adds are not visited, and a
// forward walk must not remove items (the backward walkers exist for that). A callback that returns
// bool stops the walk after the first true; one that takes (index, item) gets the index too.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

template <typename T>
using BoolCallBack1 = std::function<bool(T&)>;
template <typename T>
using BoolCallBack2 = std::function<bool(int32_t, T&)>;

class ListExtension {
public:
    static constexpr const char* kEmptyRandom = "List needs at least one entry to call Random()";
    static constexpr const char* kEmptyRandomMany = "List needs at least one or More entry to call Random()";

    // Forward walk: action(item), action(index, item), or the bool forms that stop on true.
    template <typename T, typename F>
    static void mEvery(std::vector<T>& list, F&& action) {
        const int32_t count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i)
            if (Call(action, i, list[static_cast<size_t>(i)])) return;
    }

    // Backward walk from the last index; the action may remove the current item.
    template <typename T, typename F>
    static void mEveryRevert(std::vector<T>& list, F&& action) {
        for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
            if (static_cast<size_t>(i) >= list.size()) continue;  // the action removed more than itself
            if (Call(action, i, list[static_cast<size_t>(i)])) return;
        }
    }

    // From the last item to the first, removes each match by value (the first equal item of the list).
    template <typename T, typename P>
    static void SafeRemove(std::vector<T>& list, P&& predicate) {
        for (int32_t i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
            if (static_cast<size_t>(i) >= list.size()) continue;
            if (!predicate(list[static_cast<size_t>(i)])) continue;
            T value = list[static_cast<size_t>(i)];
            RemoveFirst(list, value);
        }
    }

    template <typename T>
    static void mAddUnique(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }

    // One random item; a single item is returned without a draw.
    template <typename T>
    static T mRandom(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Debug::LogError(kEmptyRandom);
            return T{};
        }
        if (list.size() == 1) return list[0];
        return list[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(list.size())))];
    }

    // `count` items drawn without replacement (an item listed twice can come twice).
    template <typename T>
    static std::vector<T> mRandom(const std::vector<T>& list, int32_t count) {
        std::vector<T> result;
        if (list.empty()) {
            engine::Debug::LogError(kEmptyRandomMany);
            return result;
        }
        std::vector<T> pool = list;
        if (static_cast<int64_t>(list.size()) < count) {
            engine::Debug::LogError("随机数据" + std::to_string(count) + "比基数值" + std::to_string(list.size()) + "大");
            count = static_cast<int32_t>(list.size());
        }
        for (int32_t i = 0; i < count; ++i) {
            T item = mRandom(pool);
            result.push_back(item);
            RemoveFirst(pool, item);
        }
        return result;
    }

    // A new list with the same items in random order; one draw per item, the last included.
    template <typename T>
    static std::vector<T> mShuffle(const std::vector<T>& list) {
        std::vector<T> result;
        std::vector<T> pool = list;
        result.reserve(pool.size());
        while (!pool.empty()) {
            auto i = static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(pool.size())));
            result.push_back(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return result;
    }
    template <typename T, size_t N>
    static std::vector<T> mShuffle(const T (&array)[N]) {
        return mShuffle(std::vector<T>(array, array + N));
    }

    // r in [0, weightSum]; the first item after whose weight r drops below 1. r = 0 takes the first.
    template <typename T, typename W>
    static T mWeight(const std::vector<T>& list, W&& weight, int32_t weightSum) {
        int64_t r = GameRandom::Range(0, weightSum == std::numeric_limits<int32_t>::max() ? weightSum : weightSum + 1);
        for (const T& item : list) {
            r -= static_cast<int64_t>(weight(item));
            if (r < 1) return item;
        }
        return T{};
    }
    template <typename T, typename W>
    static T mWeight(const std::vector<T>& list, W&& weight) {
        int64_t sum = 0;
        for (const T& item : list) {
            sum += static_cast<int64_t>(weight(item));
            if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
                throw std::overflow_error("weights overflow 32 bits");
        }
        return mWeight(list, weight, static_cast<int32_t>(sum));
    }

    template <typename T>
    static T mPopFirst(std::vector<T>& list) {
        if (list.empty()) {
            engine::Debug::LogError(kEmptyRandomMany);
            return T{};
        }
        T item = std::move(list.front());
        list.erase(list.begin());
        return item;
    }

    template <typename T>
    static T mPopLast(std::vector<T>& list) {
        if (list.empty()) throw std::logic_error("mPopLast: the list is empty");
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }

    // A new list keeping the first of each run of equal items, in order.
    template <typename T>
    static std::vector<T> mRemoveDuplicate(const std::vector<T>& list) {
        std::vector<T> result;
        for (const T& item : list) mAddUnique(result, item);
        return result;
    }
    // The list itself, without the items the target contains.
    template <typename T>
    static std::vector<T>& mRemoveDuplicate(std::vector<T>& list, const std::vector<T>& target) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const T& item) { return std::find(target.begin(), target.end(), item) != target.end(); }),
                   list.end());
        return list;
    }

private:
    template <typename T>
    static void RemoveFirst(std::vector<T>& list, const T& value) {
        auto it = std::find(list.begin(), list.end(), value);
        if (it != list.end()) list.erase(it);
    }

    // True when the walk must stop.
    template <typename F, typename T>
    static bool Call(F& action, int32_t index, T& item) {
        if constexpr (std::is_invocable_v<F&, int32_t, T&>) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, int32_t, T&>, bool>)
                return action(index, item);
            else
                return action(index, item), false;
        } else {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, T&>, bool>)
                return action(item);
            else
                return action(item), false;
        }
    }
};

}  // namespace Tolmek_HotFix
