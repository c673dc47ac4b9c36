#pragma once
// The engine's logger. Sinks receive every line that passes the global switch and the type filter;
// the default sink writes to standard error. Tests add a sink to read what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType t);

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view msg) { Write(LogType::Log, msg); }
    static void LogWarning(std::string_view msg) { Write(LogType::Warning, msg); }
    static void LogError(std::string_view msg) { Write(LogType::Error, msg); }
    static void LogAssertion(std::string_view msg) { Write(LogType::Assert, msg); }
    static void LogException(std::string_view msg) { Write(LogType::Exception, msg); }
    // Logs the exception currently being handled (call from a catch block).
    static void LogCurrentException(std::string_view where);

    static void Write(LogType type, std::string_view msg);

    // The global switch and the type filter: a line passes when logging is on and its type is at
    // least as severe as the filter (Error and Exception are the most severe; Log the least).
    static bool logEnabled;
    static LogType filterLogType;
    static bool Passes(LogType type);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStderr(bool on);
    static void ResetForTests();
};

}  // namespace engine
