/*
 * Filters messages by severity, writes those that pass to stderr and hands them to the registered
 * sinks. The sink list and the stderr switch are shared state behind one mutex, while logEnabled
 * and filterLogType are read without it.
 */
#include "engine/core/log.h"

#include "engine/core/resets.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Debug::Sink fn;
};
// Built on first use, so static initialisers in other files can log or add sinks in any order.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> s;
    return s;
}
int& NextId() {
    static int n = 1;
    return n;
}
bool& StderrOn() {
    static bool on = true;
    return on;
}
// Lower is more severe. With the filter at Warning (2), Error (0) and Assert (1) pass and Log (3)
// is dropped.
int Severity(LogType t) {
    switch (t) {
        case LogType::Error:
        case LogType::Exception: return 0;
        case LogType::Assert: return 1;
        case LogType::Warning: return 2;
        case LogType::Log: return 3;
    }
    return 3;
}
}  // namespace

bool Debug::logEnabled = true;
LogType Debug::filterLogType = LogType::Log;

const char* LogTypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

bool Debug::Passes(LogType type) { return logEnabled && Severity(type) <= Severity(filterLogType); }

void Debug::Write(LogType type, std::string_view msg) {
    if (!Passes(type)) return;
    std::vector<SinkEntry> copy;
    bool toStderr;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        // Sinks are called from a copy after the lock is released, so a sink may itself log or add
        // and remove sinks without deadlocking. One removed meanwhile can still receive this
        // message.
        copy = Sinks();
        toStderr = StderrOn();
    }
    if (toStderr) {
        std::string line = std::string("[") + LogTypeName(type) + "] " + std::string(msg) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (auto& s : copy) s.fn(type, msg);
}

void Debug::LogCurrentException(std::string_view where) {
    std::string text(where);
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; with no active exception the program terminates.
        throw;
    } catch (const std::exception& e) {
        text += ": ";
        text += e.what();
    } catch (...) {
        text += ": unknown exception";
    }
    LogException(text);
}

int Debug::AddSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    // The counter only goes up, so a removed sink's id is not handed out again.
    int id = NextId()++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    auto& s = Sinks();
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it->id == id) {
            s.erase(it);
            return;
        }
}

void Debug::SetStderr(bool on) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    StderrOn() = on;
}

// Sinks and the stderr switch survive a reset.
void Debug::ResetForTests() {
    logEnabled = true;
    filterLogType = LogType::Log;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &Debug::ResetForTests);
}  // namespace

}  // namespace engine
