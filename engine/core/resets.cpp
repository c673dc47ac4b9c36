#include "engine/core/resets.h"

#include <array>
#include <vector>

namespace engine {

namespace {

constexpr int kFloors = 4;

struct Lists {
    std::array<std::vector<std::function<void()>>, kFloors> values;
    std::array<std::vector<std::function<void()>>, kFloors> once;
};

// Built on first use: joins run during static initialisation of other files.
Lists& State() {
    static Lists lists;
    return lists;
}

}  // namespace

bool Resets::Join(Floor floor, std::function<void()> reset) {
    State().values[static_cast<size_t>(floor)].push_back(std::move(reset));
    return true;
}

void Resets::JoinOnce(Floor floor, std::function<void()> reset) {
    State().once[static_cast<size_t>(floor)].push_back(std::move(reset));
}

void Resets::ResetAll() {
    Lists& s = State();
    for (int f = kFloors - 1; f >= 0; --f) {
        // A reset may make a new instance (which joins again): it belongs to the next round.
        auto once = std::move(s.once[static_cast<size_t>(f)]);
        s.once[static_cast<size_t>(f)].clear();
        for (auto it = once.rbegin(); it != once.rend(); ++it) (*it)();
        const auto& values = s.values[static_cast<size_t>(f)];
        for (size_t i = values.size(); i-- > 0;) {
            auto reset = values[i];  // a reset that joins a value must not move the one running
            reset();
        }
    }
}

int Resets::JoinedCount() {
    int n = 0;
    for (const auto& v : State().values) n += static_cast<int>(v.size());
    return n;
}

}  // namespace engine
