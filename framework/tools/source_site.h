#pragma once
// Where a call was written. std::source_location is missing from the fuzz build's clang, so the
// builtins behind it are used directly; both compilers fill them in at the caller.
namespace NorraModules {

struct SourceSite {
    const char* file = "";
    unsigned line = 0;
    static constexpr SourceSite current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return SourceSite{file, line};
    }
    const char* file_name() const { return file; }
};

}  // namespace NorraModules
