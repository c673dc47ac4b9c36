// fuzz-layer: game
// The rich-text parser on hostile text: every parse ends (with or without an error line), and every
// prefix of the set renders with as many closing tags as opening ones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "game/ui/text/rich_text_grammar.h"

namespace {
size_t Count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++n;
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetStderr(false);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto set = Tolmek_HotFix::RichTextGrammar::Parser(text);
    if (!set) return 0;
    std::string out;
    for (int n = 0; n <= set->textLength + 1; n += 1 + set->textLength / 16) {
        set->GetRichText(n, out);
        if (Count(out, "<size=") != Count(out, "</size>") || Count(out, "<color=") != Count(out, "</color>"))
            __builtin_trap();
    }
    return 0;
}
