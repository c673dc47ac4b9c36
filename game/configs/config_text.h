#pragma once
// The text rules of the table format: lines end only at CR LF, "|" always separates cells, "^"
// separates array elements, and numbers are read the same way whatever the device's region.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tolmek_HotFix {

// The column types a table may declare (after "mul_" is removed).
enum class ColumnKind : uint8_t { Int, Float, Bool, String, IntArray, FloatArray, StringArray, Unsupported };

ColumnKind ColumnKindOf(std::string_view correctedType);
std::string_view ColumnKindName(ColumnKind kind);

namespace ConfigText {

// Bit i set where p[i] == c, over the 16 readable bytes at p.
inline uint32_t MatchMask16(const char* p, char c) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
#else
    uint32_t m = 0;
    for (int i = 0; i < 16; ++i) m |= static_cast<uint32_t>(p[i] == c) << i;
    return m;
#endif
}

// Calls fn(piece) for every piece of [p, end) between bytes `sep`; an empty piece is a piece too.
// Sixteen bytes are looked at together: cells and elements are short and many.
template <typename Fn>
void ForEachPiece(const char* p, const char* const end, char sep, Fn&& fn) {
    const char* start = p;
    for (; end - p >= 16; p += 16) {
        for (uint32_t m = MatchMask16(p, sep); m != 0; m &= m - 1) {
            const char* const at = p + std::countr_zero(m);
            fn(std::string_view(start, static_cast<size_t>(at - start)));
            start = at + 1;
        }
    }
    for (; p < end; ++p) {
        if (*p != sep) continue;
        fn(std::string_view(start, static_cast<size_t>(p - start)));
        start = p + 1;
    }
    fn(std::string_view(start, static_cast<size_t>(end - start)));
}

// Calls fn(line) for every piece of `text` between CR LF pairs; a lone CR or LF stays in its line.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    for (const char* p = begin;;) {
        const char* cr = p < end ? static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p))) : nullptr;
        if (cr == nullptr || cr + 1 == end) break;
        if (cr[1] != '\n') {
            p = cr + 1;
            continue;
        }
        fn(std::string_view(start, static_cast<size_t>(cr - start)));
        start = p = cr + 2;
    }
    fn(std::string_view(start, static_cast<size_t>(end - start)));
}

// Cuts at every occurrence of `sep`; an empty piece is a piece too.
void Split(std::string_view text, char sep, std::vector<std::string_view>& out);

// True when the line holds nothing but white space (any Unicode white space, as a text trim sees it).
bool IsBlank(std::string_view line);
std::string_view TrimUnicodeWhite(std::string_view s);

// "int": optional white space, optional sign, decimal digits, optional white space; 32-bit range.
bool ParseInt(std::string_view cell, int32_t& out);
// "float": optional white space and sign, digits with an optional "." (digits on at least one side),
// "," group separators before the ".", an optional exponent, optional white space. Values too
// large for a float do not convert; values too small become 0.
bool ParseFloat(std::string_view cell, float& out);
// "bool": "true" or "false" in any letter case, with surrounding white space.
bool ParseBool(std::string_view cell, bool& out);

}  // namespace ConfigText
}  // namespace Tolmek_HotFix
