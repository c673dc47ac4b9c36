#pragma once
// The debug console's log intake: every engine log line, from any thread, becomes a (level, text)
// entry of a locked queue that the console's frame empties on the main thread. A level filtered
// out when the line comes is dropped for good.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Tolmek_HotFix {

// Log levels as flags.
enum eLogLevel : int { INFO = 1, WARN = 2, ERROR = 4 };

class DebugLogQueue {
public:
    struct Entry {
        int level = INFO;
        std::string text;
    };

    static int LevelOf(engine::LogType type);
    // "[hh:mm:ss]" on a 12-hour clock of local time `when`, a no-break space, and the message with
    // every space made a no-break space.
    static std::string Format(std::string_view message, std::time_t when);

    // The levels let in (all three at first); read by any thread.
    std::atomic<int> levels{INFO | WARN | ERROR};

    // The engine's sink: drops a level not let in now, else queues the formatted line.
    void Intake(engine::LogType type, std::string_view message);
    void Push(int level, std::string text);
    // Every waiting entry, oldest first; the queue is empty afterwards.
    std::vector<Entry> TakeAll();
    size_t Waiting() const;

private:
    mutable std::mutex lock_;
    std::deque<Entry> queue_;
};

}  // namespace Tolmek_HotFix
