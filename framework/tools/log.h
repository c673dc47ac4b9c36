#pragma once
// The framework's error logger. Each line carries the caller's file name and line:
//   "[Configs:4323]\u00A0<message>"
// Its first use narrows the engine logger to errors and exceptions for the rest of the run.
#include <exception>
#include <string>
#include <string_view>

#include "framework/tools/source_site.h"

namespace NorraModules {

class Log {
public:
    enum Level { INFO = 1, WARN = 2, ERROR = 4 };

    static void Error(std::string_view message = {}, SourceSite location = SourceSite::current());
    static void Exception(const std::exception& e);
    // Kept for callers; compiled out of the build.
    static void Info(std::string_view) {}
    static void Warn(std::string_view) {}

    // "[" + file name + ":" + line + "]" + U+00A0 + message.
    static std::string Format(std::string_view message, std::string_view path, unsigned line);
    // The second-to-last piece of the path split at "/", "\" and "." (the file name without extension).
    static std::string FileNameOf(std::string_view path);

    // Tests start each run with the filter not yet narrowed.
    static void ResetForTests();

private:
    static void EnsureInitialised();
};

}  // namespace NorraModules
