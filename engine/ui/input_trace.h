#pragma once
// What a UI pass read the last time it ran. Widgets are changed through public fields as well as
// setters, so instead of dirty flags a pass walks what it depends on, feeds each value here and
// learns whether any of them differs from the last run; when none does, its last result stands.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

class InputTrace {
public:
    void Begin() { next_.clear(); }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        constexpr size_t n = (sizeof(T) + 7) / 8;
        size_t at = next_.size();
        next_.resize(at + n);
        if constexpr (sizeof(T) % 8 != 0) next_[at + n - 1] = 0;
        std::memcpy(next_.data() + at, &value, sizeof(T));
    }
    // An object and whether it is on, in one word.
    void AddOn(const void* p, bool on) { Add(reinterpret_cast<uintptr_t>(p) | (on ? 1u : 0u)); }
    // Ends a run; true when it fed exactly what the last one did.
    bool End() {
        bool same = !last_.empty() && next_ == last_;
        last_.swap(next_);
        return same;
    }
    void Clear() {
        last_.clear();
        next_.clear();
    }

private:
    std::vector<uint64_t> last_, next_;
};

}  // namespace engine
