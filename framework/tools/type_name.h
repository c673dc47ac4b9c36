#pragma once
// Readable class names for tags, log lines and singleton object names.
#include <string>
#include <typeinfo>

namespace NorraModules {

// "Tolmek_HotFix.CoroutineMgr": namespaces joined by points, template arguments kept as written.
std::string FullTypeName(const std::type_info& type);
// "CoroutineMgr": the last name, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

template <typename T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}
template <typename T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace NorraModules
