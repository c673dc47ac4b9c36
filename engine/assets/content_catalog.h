#pragma once
// The content catalogue and the content server's wire format (the local server serves the same).
//
// The content base URL ends in "/" (the game's is "<host>/Pimsel/Domestic/Android/<appVersion>/").
//   GET <base>catalog.json  -> the catalogue below
//   GET <base><file>        -> one file's bytes, with Content-Length; 404 when absent
// catalog.json:
//   { "id": "main", "version": "7",
//     "files":   { "bundles/a.png": { "size": 1234, "sha256": "<64 lower-case hex>" } },
//     "entries": [ { "address": "hall_floor_1", "kind": "texture", "file": "bundles/a.png",
//                    "deps": ["other_address"] } ] }
// A changed `version` means the catalogue changed. Files are verified by size and SHA-256 and cached
// by hash. File paths are segments of [A-Za-z0-9._-] joined by "/" (no "..", nothing absolute).
// Unknown members are ignored. The content folder shipped with the app may hold a catalogue of the
// same form (file paths relative to that folder; sizes and hashes optional there).
#include "engine/services/digest.h"  // Sha256Hex of downloaded files

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CatalogFile {
    uint64_t size = 0;
    std::string sha256;  // empty in a packed catalogue that gives none
};

struct CatalogEntry {
    std::string address;
    std::string kind;
    std::string file;  // a key of files; empty when the entry has none
    std::vector<std::string> deps;
};

struct ContentCatalog {
    std::string id;
    std::string version;
    std::map<std::string, CatalogFile> files;
    std::vector<CatalogEntry> entries;

    const CatalogEntry* Find(const std::string& address) const;
    std::vector<std::string> Addresses() const;
    // The files that `addresses` need, dependencies followed (each once). False, with `missing`
    // naming it, when an address is not in the catalogue.
    bool FilesFor(const std::vector<std::string>& addresses, std::vector<std::string>& files,
                  std::string* missing = nullptr) const;

    // Parses and checks a catalogue; nullopt with `error` set when it is malformed or unsafe.
    // `requireHashes` for a downloaded catalogue (sizes and hashes must be present).
    static std::optional<ContentCatalog> Parse(const std::string& json, bool requireHashes, std::string& error);
    std::string ToJson() const;
};

bool IsSafeContentPath(const std::string& path);

}  // namespace engine
