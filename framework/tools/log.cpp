/*
 * Builds error lines with their call site and passes them to the engine's logger. Error and
 * Exception first go through EnsureInitialised, which sets the engine filter once, guarded by an
 * atomic flag that the registered reset clears.
 */
#include "framework/tools/log.h"

#include <atomic>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resets.h"

namespace NorraModules {

namespace {
std::atomic<bool> g_initialised{false};
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
}  // namespace

void Log::EnsureInitialised() {
    // The exchange returns the old value, so of several threads arriving together just one sets
    // the filter, and a filter changed later is left alone.
    if (g_initialised.exchange(true)) return;
    engine::Debug::filterLogType = engine::LogType::Error;
}

void Log::ResetForTests() { g_initialised = false; }

std::string Log::FileNameOf(std::string_view path) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Runs one step past the end so the last piece is closed too: "src/Configs.cpp" splits into
    // src, Configs and cpp, and the result is Configs.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\' || path[i] == '.') {
            pieces.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    // A path without folder or extension has no second-to-last piece: keep what there is.
    if (pieces.size() < 2) return std::string(path);
    return std::string(pieces[pieces.size() - 2]);
}

std::string Log::Format(std::string_view message, std::string_view path, unsigned line) {
    std::string out = "[";
    out += FileNameOf(path);
    out += ':';
    out += std::to_string(line);
    out += ']';
    out += kNoBreakSpace;
    out += message;
    return out;
}

void Log::Error(std::string_view message, SourceSite location) {
    EnsureInitialised();
    engine::Debug::LogError(Format(message, location.file, location.line));
}

void Log::Exception(const std::exception& e) {
    EnsureInitialised();
    engine::Debug::LogException(e.what());
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Framework, &Log::ResetForTests);
}  // namespace

}  // namespace NorraModules
