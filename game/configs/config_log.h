#pragma once
// Where the table code reports faults. Table faults go to the engine's error log; the lookups'
// empty-key message goes through the framework log's Error with the caller's source location.
#include <string_view>

namespace Tolmek_HotFix {

// Where a call was written. std::source_location is not available to every compiler we build
// with (the fuzz build's clang), so the builtins behind it are used directly.
struct SourceSite {
    const char* file = "";
    int line = 0;
    static constexpr SourceSite current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return SourceSite{file, line};
    }
};

}  // namespace Tolmek_HotFix

namespace Tolmek_HotFix::ConfigLog {

// The engine's error log.
void Error(std::string_view message);

// The framework log's line ("[" file ":" line "]", a no-break space, the message) for a call site
// that the lookup's caller hands down.
void FrameworkError(std::string_view message, const SourceSite& where);

}  // namespace Tolmek_HotFix::ConfigLog
