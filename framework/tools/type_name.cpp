/*
 * Turns a std::type_info into a readable, point-separated class name. Demangle gives the C++
 * spelling, FullTypeName swaps the outer "::" for points, and ShortTypeName keeps what follows the
 * last outer point of that result.
 */
#include "framework/tools/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace NorraModules {

namespace {
std::string Demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; on a nonzero
    // status the raw type.name() is used.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    return (status == 0 && out) ? std::string(out.get()) : std::string(type.name());
}
}  // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangle(type);
    std::string out;
    out.reserve(name.size());
    int depth = 0;  // inside template arguments the C++ spelling stays
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Outer level only: "A::B<C::D>" becomes "A.B<C::D>", which ShortTypeName cuts to
        // "B<C::D>".
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // The last point outside template arguments separates the namespaces from the name.
    int depth = 0;
    size_t cut = std::string::npos;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == '.') cut = i;
    }
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

}  // namespace NorraModules
