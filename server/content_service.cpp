/*
 * Maps a content URL to a file on disk in two stages. The text is first split into checked
 * segments, then the path built from them is resolved with its links and compared with the folder
 * it must stay in. The request kind depends on the segments alone, so it can be told without
 * touching the disk.
 */
#include "server/content_service.h"

#include <system_error>
#include <vector>

namespace kitchen_server {

namespace {

bool IsSegmentChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

// Splits the part after the prefix into checked segments; the first is the app version.
std::optional<std::vector<std::string>> Segments(std::string_view urlPath) {
    std::string_view prefix = kContentPrefix;
    if (urlPath.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view rest = urlPath.substr(prefix.size());
    std::vector<std::string> out;
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "1.0/a/" start reaches 6, the size, and the empty
    // last segment is refused.
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view seg = rest.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return std::nullopt;
        for (char c : seg)
            if (!IsSegmentChar(c)) return std::nullopt;
        out.emplace_back(seg);
        if (end == rest.size()) break;
        start = end + 1;
    }
    if (out.size() < 2) return std::nullopt;  // a version and at least one file segment
    return out;
}

// Compares whole components, so "/srv/10" is not inside "/srv/1" as a text prefix test would say.
// Both paths must already be canonical.
bool IsInside(const std::filesystem::path& base, const std::filesystem::path& p) {
    auto b = base.begin(), pe = p.begin();
    for (; b != base.end(); ++b, ++pe)
        if (pe == p.end() || *b != *pe) return false;
    return true;
}

}  // namespace

std::string ContentKindOf(std::string_view urlPath) {
    auto segs = Segments(urlPath);
    if (!segs) return "";
    return segs->size() == 2 && (*segs)[1] == kCatalogName ? "catalog" : "file";
}

std::optional<ContentFile> ResolveContent(const std::filesystem::path& root, std::string_view urlPath) {
    auto segs = Segments(urlPath);
    if (!segs || root.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::path realRoot = std::filesystem::canonical(root, ec);
    if (ec) return std::nullopt;
    std::filesystem::path versionDir = std::filesystem::canonical(realRoot / (*segs)[0], ec);
    if (ec || !IsInside(realRoot, versionDir)) return std::nullopt;
    std::filesystem::path file = versionDir;
    for (size_t i = 1; i < segs->size(); ++i) file /= (*segs)[i];
    std::filesystem::path real = std::filesystem::canonical(file, ec);
    // canonical also fails for a missing file. Checking against versionDir refuses a link that
    // leads into another version's folder.
    if (ec || !IsInside(versionDir, real) || !std::filesystem::is_regular_file(real, ec)) return std::nullopt;
    return ContentFile{real, segs->size() == 2 && (*segs)[1] == kCatalogName ? "catalog" : "file"};
}

}  // namespace kitchen_server
