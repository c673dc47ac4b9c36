/*
 * Intake filters and formats a line on the logging thread, and Push stores it under the lock.
 * TakeAll hands the whole batch to the reader, which then works without the lock.
 */
#include "game/debug/panels/debug_log_queue.h"

namespace Tolmek_HotFix {

namespace {
constexpr const char* kNoBreakSpace = "\u00A0";
}  // namespace

int DebugLogQueue::LevelOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Warning: return WARN;
        case engine::LogType::Log: return INFO;
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception: return ERROR;
    }
    return ERROR;
}

std::string DebugLogQueue::Format(std::string_view message, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[16];
    // The 12-hour clock has no hour 0: 0 and 12 both give 12, and 13 gives 1.
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d]", hour, local.tm_min, local.tm_sec);
    std::string text = std::string(stamp) + kNoBreakSpace;
    // A no-break space takes two bytes in UTF-8, so a message of nothing but spaces exactly
    // doubles.
    text.reserve(text.size() + message.size() * 2);
    for (char c : message) {
        if (c == ' ') text += kNoBreakSpace;
        else text += c;
    }
    return text;
}

void DebugLogQueue::Intake(engine::LogType type, std::string_view message) {
    const int level = LevelOf(type);
    // Checked before formatting, so a dropped line costs neither a string nor the lock.
    if ((levels.load() & level) != level) return;
    Push(level, Format(message, std::time(nullptr)));
}

void DebugLogQueue::Push(int level, std::string text) {
    std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back({level, std::move(text)});
}

std::vector<DebugLogQueue::Entry> DebugLogQueue::TakeAll() {
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<Entry> out(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    // The entries left here are moved-from shells; clearing them under the same lock keeps another
    // reader from taking them.
    queue_.clear();
    return out;
}

size_t DebugLogQueue::Waiting() const {
    std::lock_guard<std::mutex> hold(lock_);
    return queue_.size();
}

}  // namespace Tolmek_HotFix
