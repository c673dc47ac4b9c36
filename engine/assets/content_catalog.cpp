/*
 * Turns catalogue JSON into a checked ContentCatalog, writes one back as JSON, and answers lookups
 * by address. Parse reads the file table before the entries, because an entry's file is checked
 * against that table, and it gives up at the first violation, so a caller gets a whole catalogue
 * or none. Dependencies are not resolved while parsing: FilesFor follows them when asked, looking
 * up one address at a time through Find. IsSafeContentPath is the gate that file names pass before
 * they become keys of the file table.
 */
#include "engine/assets/content_catalog.h"

#include <openssl/evp.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

using nlohmann::json;

// A linear scan that returns a pointer into `entries`. The pointer is good only while the
// catalogue lives and its entry list is unchanged.
const CatalogEntry* ContentCatalog::Find(const std::string& address) const {
    for (auto& e : entries)
        if (e.address == address) return &e;
    return nullptr;
}

std::vector<std::string> ContentCatalog::Addresses() const {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.address);
    return out;
}

// Walks the dependencies depth first with an explicit stack, so a long chain costs no call depth.
// An entry's own file is listed before those of its dependencies. `files` is appended to, not
// cleared, and on failure it keeps what was gathered before the missing address.
bool ContentCatalog::FilesFor(const std::vector<std::string>& addresses, std::vector<std::string>& files,
                              std::string* missing) const {
    std::set<std::string> seenAddresses, seenFiles;
    // The stack pops from the back, so the list goes in reversed to come out in the caller's
    // order: for {a, b} it holds [b, a] and a is handled first, with all its dependencies, then b.
    std::vector<std::string> todo(addresses.rbegin(), addresses.rend());
    while (!todo.empty()) {
        std::string a = todo.back();
        todo.pop_back();
        // Skipping an address already visited also ends dependency cycles: with a -> b -> a, the
        // second a is dropped here.
        if (!seenAddresses.insert(a).second) continue;
        const CatalogEntry* e = Find(a);
        if (!e) {
            if (missing) *missing = a;
            return false;
        }
        // Two entries may share one file, so files need their own duplicate check besides the one
        // for addresses.
        if (!e->file.empty() && seenFiles.insert(e->file).second) files.push_back(e->file);
        for (auto it = e->deps.rbegin(); it != e->deps.rend(); ++it) todo.push_back(*it);
    }
    return true;
}

bool IsSafeContentPath(const std::string& path) {
    // The end checks refuse absolute paths and names ending in a slash; the length is capped at
    // 512 characters.
    if (path.empty() || path.size() > 512 || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string seg = path.substr(start, end - start);
        // An empty segment comes from a doubled slash: in "a//b" the second segment starts and
        // ends at 2.
        if (seg.empty() || seg == "." || seg == "..") return false;
        // The loop variable is unsigned because isalnum is undefined for negative values, which a
        // plain char can hold for bytes above 127.
        for (unsigned char c : seg)
            if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-')) return false;
        // After the last segment `end` is the path's size, so `start` becomes size + 1 and the
        // loop ends.
        start = end + 1;
    }
    return true;
}

namespace {
// Upper-case digits are refused, so a hash has a single spelling and can be compared as plain
// text.
bool IsSha256(const std::string& s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

std::optional<ContentCatalog> ContentCatalog::Parse(const std::string& text, bool requireHashes, std::string& error) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "catalogue is not a JSON object";
        return std::nullopt;
    }
    ContentCatalog c;
    // A missing member and one of the wrong type both read as an empty string, so the checks below
    // need to test only for empty.
    auto str = [](const json& o, const char* k) -> std::string {
        auto it = o.find(k);
        return (it != o.end() && it->is_string()) ? it->get<std::string>() : std::string();
    };
    c.id = str(j, "id");
    c.version = str(j, "version");
    if (c.id.empty()) c.id = "main";
    if (requireHashes && c.version.empty()) {
        error = "catalogue has no version";
        return std::nullopt;
    }
    if (auto f = j.find("files"); f != j.end()) {
        if (!f->is_object()) {
            error = "catalogue \"files\" is not an object";
            return std::nullopt;
        }
        for (auto& [path, info] : f->items()) {
            if (!IsSafeContentPath(path)) {
                error = "unsafe file path \"" + path + "\" in catalogue";
                return std::nullopt;
            }
            CatalogFile cf;
            if (info.is_object()) {
                if (auto s = info.find("size"); s != info.end() && s->is_number_unsigned()) cf.size = s->get<uint64_t>();
                cf.sha256 = str(info, "sha256");
            }
            if (requireHashes && (!IsSha256(cf.sha256) || !info.contains("size"))) {
                error = "file \"" + path + "\" has no valid size and sha256";
                return std::nullopt;
            }
            // Reached with a bad hash only when hashes are optional: leaving one out is allowed,
            // but one that is given must be well formed.
            if (!cf.sha256.empty() && !IsSha256(cf.sha256)) {
                error = "file \"" + path + "\" has a malformed sha256";
                return std::nullopt;
            }
            c.files[path] = cf;
        }
    }
    if (auto es = j.find("entries"); es != j.end()) {
        if (!es->is_array()) {
            error = "catalogue \"entries\" is not a list";
            return std::nullopt;
        }
        std::set<std::string> seen;
        for (auto& e : *es) {
            // List items that are not objects are skipped, while an object lacking an address or
            // kind fails the whole catalogue.
            if (!e.is_object()) continue;
            CatalogEntry ce;
            ce.address = str(e, "address");
            ce.kind = str(e, "kind");
            ce.file = str(e, "file");
            if (ce.address.empty() || ce.kind.empty()) {
                error = "catalogue entry without address or kind";
                return std::nullopt;
            }
            // When hashes are optional, a file named only by an entry is added with size 0 and no
            // hash, after the same path check as listed files. This keeps the rule that an entry's
            // non-empty file is a key of `files`.
            if (!ce.file.empty() && !c.files.count(ce.file)) {
                if (requireHashes || !IsSafeContentPath(ce.file)) {
                    error = "entry \"" + ce.address + "\" names an unknown file \"" + ce.file + "\"";
                    return std::nullopt;
                }
                c.files[ce.file] = {};
            }
            // Dependency names are taken as they are; one that matches no entry shows up later,
            // when FilesFor reports it as missing.
            if (auto d = e.find("deps"); d != e.end() && d->is_array())
                for (auto& x : *d)
                    if (x.is_string()) ce.deps.push_back(x.get<std::string>());
            // Find returns the first match, so a second entry with the same address could never be
            // reached.
            if (!seen.insert(ce.address).second) {
                error = "address \"" + ce.address + "\" is listed twice";
                return std::nullopt;
            }
            c.entries.push_back(std::move(ce));
        }
    }
    return c;
}

// Empty `file` and `deps` are left out, which Parse reads back as empty. A file without a hash is
// written with an empty sha256, which Parse accepts only when hashes are not required.
std::string ContentCatalog::ToJson() const {
    json j = json::object();
    j["id"] = id;
    j["version"] = version;
    json fs = json::object();
    for (auto& [path, f] : files) fs[path] = {{"size", f.size}, {"sha256", f.sha256}};
    j["files"] = fs;
    json es = json::array();
    for (auto& e : entries) {
        json o = {{"address", e.address}, {"kind", e.kind}};
        if (!e.file.empty()) o["file"] = e.file;
        if (!e.deps.empty()) o["deps"] = e.deps;
        es.push_back(o);
    }
    j["entries"] = es;
    return j.dump();
}

}  // namespace engine
