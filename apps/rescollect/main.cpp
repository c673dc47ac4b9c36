// A development tool: collects every address of a content catalogue and writes the preload list
// as a generated source file.
//   kitchen-rescollect [--content DIR] --out FILE
#include <cstdio>
#include <string>

#include "engine/assets/content_catalog.h"
#include "engine/core/runtime.h"
#include "engine/services/texture.h"
#include "game/core/res_collector.h"

int main(int argc, char** argv) {
    std::string content = "content", out;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The conditional yields one of the two strings itself, not a copy, so a single assignment
        // serves both options. Either one without a value falls through to the usage message.
        if ((a == "--content" || a == "--out") && i + 1 < argc) {
            (a == "--content" ? content : out) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: kitchen-rescollect [--content DIR] --out FILE\n");
            return 2;
        }
    }
    // --content has a default but --out has none. Mistakes on the command line end with 2;
    // failures to read, parse or write end with 1.
    if (out.empty()) {
        std::fprintf(stderr, "kitchen-rescollect: --out FILE is required\n");
        return 2;
    }
    std::string json, error;
    if (!engine::ReadFileBytes(content + "/catalog.json", json)) {
        std::fprintf(stderr, "kitchen-rescollect: cannot read %s/catalog.json\n", content.c_str());
        return 1;
    }
    auto catalog = engine::ContentCatalog::Parse(json, false, error);
    if (!catalog) {
        std::fprintf(stderr, "kitchen-rescollect: %s/catalog.json: %s\n", content.c_str(), error.c_str());
        return 1;
    }
    // Built before the collector is first asked for, and alive until main returns.
    engine::Runtime runtime;
    auto* collector = Tolmek_HotFix::ResCollector::instance();
    for (const std::string& address : catalog->Addresses()) collector->Collcct(address);
    // KeyListText is taken only after the loop has handed over every address, since the list is
    // written in one go.
    if (!collector->CreateScriptFile(collector->KeyListText(), out, &error)) {
        std::fprintf(stderr, "kitchen-rescollect: %s\n", error.c_str());
        return 1;
    }
    // Counts what the collector holds, not the addresses passed to it.
    std::printf("wrote %zu keys to %s\n", collector->keysCollect.size(), out.c_str());
    return 0;
}
