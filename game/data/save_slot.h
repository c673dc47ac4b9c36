#pragma once
// The text a record was last encoded to, kept with the change stamp it was encoded at, so a whole
// save encodes again only the records that changed. A record's stamp is whatever its owner can
// compute cheaply and is sure moves with every change of what the encoding reads; an owner that is
// not sure passes no stamp, and the record is encoded every time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Tolmek_HotFix {

// Parts compared one by one (never mixed into one number, so two different stamps never look alike).
using ChangeStamp = std::array<uint64_t, 4>;

class SaveSlot {
public:
    // Puts the record's text into `member`: the kept text when `stamp` is the one it was encoded at
    // and the member still holds that text (nothing else wrote it since), else `encode()` anew.
    template <typename Encode>
    void Write(std::string& member, const std::optional<ChangeStamp>& stamp, Encode&& encode) {
        if (stamp && stamp_ && *stamp == *stamp_ && member == text_) {
            ++reused_;
            return;
        }
        stamp_.reset();  // an encoding that throws leaves nothing to trust
        text_ = std::forward<Encode>(encode)();
        member = text_;
        stamp_ = stamp;
        ++encoded_;
    }
    void Forget() {
        stamp_.reset();
        text_.clear();
    }

    // How often Write encoded and how often it kept the text (for tests and benchmarks).
    uint64_t encoded() const { return encoded_; }
    uint64_t reused() const { return reused_; }

private:
    std::optional<ChangeStamp> stamp_;
    std::string text_;
    uint64_t encoded_ = 0, reused_ = 0;
};

}  // namespace Tolmek_HotFix
