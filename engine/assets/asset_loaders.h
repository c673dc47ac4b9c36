#pragma once
// Loaders of asset kinds, by kind name ("text", "texture", "sprite"...). A module that defines a
// kind registers one loader; the packed-resource and address loaders then hand it the entry's file.
//
//   engine::AssetLoaders::Register("sprite", {".png"}, [](const engine::AssetSource& src, std::string& error)
//       -> std::shared_ptr<engine::Asset> { ... });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct AssetSource {
    std::string address;
    std::string kind;
    std::string bytes;     // the entry's file; empty when the entry has none
    std::string filePath;  // where those bytes were read from (empty when none)
    std::string extra;     // for packed files probed by path: the extension found (".png")
    // Loads another address of the same source synchronously (its files are already on disk):
    // an atlas reads its page texture this way. Null result and `error` set on failure.
    std::function<std::shared_ptr<Asset>(const std::string& address, const std::string& kind, std::string& error)>
        loadOther;
};

class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const AssetSource&, std::string& error)>;
    // `extensions` are tried in order when a packed resource is looked up by path without a catalogue.
    static void Register(const std::string& kind, std::vector<std::string> extensions, Loader loader);
    static bool Has(const std::string& kind);
    static const Loader* Find(const std::string& kind);
    static std::vector<std::string> Extensions(const std::string& kind);
};

}  // namespace engine
