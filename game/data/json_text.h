#pragma once
// A compact JSON writer for the save's own texts, which fix their member order. Strings are escaped
// as standard JSON; bytes that are not UTF-8 become U+FFFD, so a stray byte in a player's text
// cannot make the whole document unreadable. Non-finite numbers are written as 0 for the same reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolmek_HotFix {

class JsonText {
public:
    explicit JsonText(size_t reserve = 0) { out_.reserve(reserve); }
    void BeginObject() {
        out_ += '{';
        first_ = true;
    }
    void EndObject() {
        out_ += '}';
        first_ = false;
    }
    void Key(std::string_view name);
    void String(std::string_view s);
    void String(const std::string& s) { String(std::string_view(s)); }
    void String(const char* s) { String(std::string_view(s)); }
    void NullableString(const std::optional<std::string>& s) {
        if (s) String(std::string_view(*s));
        else Null();
    }
    void Bool(bool b) { out_ += b ? "true" : "false"; }
    void Null() { out_ += "null"; }
    void Number(int64_t v);
    void Number(int32_t v) { Number(static_cast<int64_t>(v)); }
    void Number(double v);
    void Number(float v);
    std::string Take() { return std::move(out_); }
    const std::string& str() const { return out_; }

private:
    std::string out_;
    bool first_ = true;
};

}  // namespace Tolmek_HotFix
