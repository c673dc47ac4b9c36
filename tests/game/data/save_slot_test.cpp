// The save slot keeps a record's last text and gives it back only while the stamp and the member
// both say nothing changed; anything else encodes again.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "game/data/save_slot.h"

namespace Tolmek_HotFix {
namespace {

// Both tests hand the slot an encoder that counts its own runs and puts the count in its text, so
// the member's content tells which run produced it. The first gives a fresh slot two writes per
// row and varies only what happens at the second. The other takes one slot through a throw, an
// unstamped write and Forget, so each count builds on the steps before it.
TEST(SaveSlot, KeepsTheTextOnlyWhileStampAndMemberAreUnchanged) {
    const ChangeStamp a{1, 2, 3, 4};
    struct Case {
        const char* name;
        std::optional<ChangeStamp> second;  // the stamp of the second write
        bool memberOverwritten;             // something else wrote the member in between
        bool encodesAgain;
    } cases[] = {
        {"same stamp, member untouched", a, false, false},
        {"one part of the stamp moved", ChangeStamp{1, 2, 3, 5}, false, true},
        {"another part moved", ChangeStamp{9, 2, 3, 4}, false, true},
        {"no stamp: not sure", std::nullopt, false, true},
        {"member written by someone else", a, true, true},
    };
    for (const Case& c : cases) {
        SaveSlot slot;
        std::string member;
        int runs = 0;
        auto encode = [&] { return "text" + std::to_string(++runs); };
        slot.Write(member, a, encode);
        ASSERT_EQ(member, "text1") << c.name;
        // The stamp stays a in this row, so only a comparison with the member itself can reveal
        // the change.
        if (c.memberOverwritten) member = "adopted";
        slot.Write(member, c.second, encode);
        EXPECT_EQ(runs, c.encodesAgain ? 2 : 1) << c.name;
        EXPECT_EQ(member, c.encodesAgain ? "text2" : "text1") << c.name;
        // The two counters share out the two writes: 2 and 0 when the second encoded again, 1 and
        // 1 when it reused.
        EXPECT_EQ(slot.encoded(), c.encodesAgain ? 2u : 1u) << c.name;
        EXPECT_EQ(slot.reused(), c.encodesAgain ? 0u : 1u) << c.name;
    }
}

TEST(SaveSlot, AFailedOrUnstampedEncodingIsNeverTrustedLater) {
    const ChangeStamp a{7, 0, 0, 0};
    SaveSlot slot;
    std::string member = "old";
    // The return type is spelled out because a lambda that only throws would be deduced as void.
    EXPECT_THROW(slot.Write(member, a, []() -> std::string { throw std::runtime_error("bad record"); }),
                 std::runtime_error);
    EXPECT_EQ(member, "old") << "a failed encoding leaves the member as it was";
    int runs = 0;
    slot.Write(member, a, [&] { return "new" + std::to_string(++runs); });
    EXPECT_EQ(runs, 1) << "the stamp of the failed try is not kept";

    slot.Write(member, std::nullopt, [&] { return "new" + std::to_string(++runs); });
    slot.Write(member, a, [&] { return "new" + std::to_string(++runs); });
    EXPECT_EQ(runs, 3) << "an unstamped text is not given back under a stamp";
    EXPECT_EQ(member, "new3");

    // Member and stamp both match the last write here, so without Forget the next Write would
    // reuse "new3" and runs would stay at 3.
    slot.Forget();
    slot.Write(member, a, [&] { return "new" + std::to_string(++runs); });
    EXPECT_EQ(runs, 4);
}

}  // namespace
}  // namespace Tolmek_HotFix
