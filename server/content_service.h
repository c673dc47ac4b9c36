#pragma once
// The content server: catalogues and asset files by app version, read from a folder laid out as
// <root>/<appVersion>/catalog.json and <root>/<appVersion>/<file>, served under
// /Pimsel/Domestic/Android/<appVersion>/<file>. A version without a catalogue gets an empty one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kitchen_server {

inline constexpr const char* kContentPrefix = "/Pimsel/Domestic/Android/";
inline constexpr const char* kCatalogName = "catalog.json";
// Served for a version that has no folder or no catalogue.
inline constexpr const char* kEmptyCatalog = R"({"id":"main","version":"0","files":{},"entries":[]})";

struct ContentFile {
    std::filesystem::path path;
    std::string kind;  // request kind for fault rules: "catalog" or "file"
};

// Maps a decoded URL path to a file below root. Only segments of [A-Za-z0-9._-] are accepted, never
// "." or "..", and the resolved file must lie inside root/<version> (symbolic links included).
// Returns nothing when the path is malformed, outside the folder or not a regular file.
std::optional<ContentFile> ResolveContent(const std::filesystem::path& root, std::string_view urlPath);

// The request kind of a content path, for fault rules ("catalog", "file"), or empty.
std::string ContentKindOf(std::string_view urlPath);

}  // namespace kitchen_server
