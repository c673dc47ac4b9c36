#pragma once
// The asset loader every object base owns. The bases only need its Clear; loading by address, the
// records of started loads and their release belong to the asset layer built on this class.
#include <functional>
#include <vector>

namespace Tolmek_HotFix {

class LoaderBase {
public:
    LoaderBase() = default;
    LoaderBase(const LoaderBase&) = delete;
    LoaderBase& operator=(const LoaderBase&) = delete;
    virtual ~LoaderBase() = default;

    // Hands back everything this loader holds, the last taken first.
    virtual void Clear() {
        while (!releases_.empty()) {
            auto release = std::move(releases_.back());
            releases_.pop_back();
            if (release) release();
        }
    }
    // Remembers how to hand one held asset back.
    void Hold(std::function<void()> release) { releases_.push_back(std::move(release)); }
    size_t HeldCount() const { return releases_.size(); }

private:
    std::vector<std::function<void()>> releases_;
};

}  // namespace Tolmek_HotFix
