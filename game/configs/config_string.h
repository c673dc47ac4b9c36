#pragma once
// The text cells of a table row: views into the table's kept text, so building a row allocates
// nothing per text cell. A built view keeps the texts its rows point into (ConfigMap::KeepTexts);
// whoever keeps a cell beyond its row takes a std::string copy (the conversion is implicit).
#include <cstring>
#include <string>
#include <string_view>

namespace Tolmek_HotFix {

class ConfigString : public std::string_view {
public:
    constexpr ConfigString() noexcept = default;
    // A view of text that outlives the row (a table's kept text).
    constexpr explicit ConfigString(std::string_view text) noexcept : std::string_view(text) {}
    // String literals (defaults, hand-made rows). A std::string does not convert: its buffer may
    // go before the row does.
    template <size_t N>
    constexpr ConfigString(const char (&literal)[N]) noexcept : std::string_view(literal, std::char_traits<char>::length(literal)) {}

    // A piece of the same text (and so as long-lived).
    constexpr ConfigString substr(size_type pos = 0, size_type n = npos) const {
        return ConfigString(std::string_view::substr(pos, n));
    }

    std::string str() const { return std::string(data(), size()); }
    operator std::string() const { return str(); }

    // std::string has no + for views.
    friend std::string operator+(const std::string& a, ConfigString b) { return Join(a, b); }
    friend std::string operator+(std::string&& a, ConfigString b) { return std::move(a.append(b)); }
    friend std::string operator+(ConfigString a, const std::string& b) { return Join(a, b); }
    friend std::string operator+(ConfigString a, ConfigString b) { return Join(a, b); }
    friend std::string operator+(const char* a, ConfigString b) { return Join(a, b); }
    friend std::string operator+(ConfigString a, const char* b) { return Join(a, b); }
    friend std::string operator+(char a, ConfigString b) { return Join(std::string_view(&a, 1), b); }
    friend std::string operator+(ConfigString a, char b) { return Join(a, std::string_view(&b, 1)); }

private:
    static std::string Join(std::string_view a, std::string_view b) {
        std::string out;
        out.reserve(a.size() + b.size());
        out.append(a);
        out.append(b);
        return out;
    }
};

}  // namespace Tolmek_HotFix

template <>
struct std::hash<Tolmek_HotFix::ConfigString> : std::hash<std::string_view> {};
