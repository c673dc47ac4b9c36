#pragma once
// What a UI pass read the last time it ran. Widgets are changed through public fields as well as
// setters, so instead of dirty flags a pass walks what it depends on, feeds each value here and
// learns whether any of them differs from the last run; when none does, its last result stands.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

class InputTrace {
public:
    void Begin() { used_ = 0; }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        constexpr size_t n = (sizeof(T) + 7) / 8;
        if (used_ + n > next_.size()) next_.resize(std::max(next_.size() * 2, used_ + n + 256));
        uint64_t* at = next_.data() + used_;
        if constexpr (sizeof(T) % 8 != 0) at[n - 1] = 0;
        std::memcpy(at, &value, sizeof(T));
        used_ += n;
    }
    // An object and whether it is on, in one word.
    void AddOn(const void* p, bool on) { Add(reinterpret_cast<uintptr_t>(p) | (on ? 1u : 0u)); }
    // Ends a run; true when it fed exactly what the last one did.
    bool End() {
        bool same = lastUsed_ != 0 && used_ == lastUsed_ &&
                    std::memcmp(next_.data(), last_.data(), used_ * sizeof(uint64_t)) == 0;
        last_.swap(next_);
        lastUsed_ = used_;
        used_ = 0;
        return same;
    }
    void Clear() {
        last_.clear();
        next_.clear();
        used_ = lastUsed_ = 0;
    }

private:
    // The words of the last run and of this one (buffers reused; only the used part counts).
    std::vector<uint64_t> last_, next_;
    size_t used_ = 0, lastUsed_ = 0;
};

// Feeds the shape of a UI subtree: each component with whether it is on and, for rectangles, their
// anchors, pivot and size; each child with whether it is on (walking into those that are). Lists every
// object walked and every enabled component of one of `keepKinds`, for the field checks that follow.
void TraceUiShape(const GameObject* g, InputTrace& trace, uint32_t keepKinds, std::vector<const Transform*>& objects,
                  std::vector<const Component*>& kept);

}  // namespace engine
