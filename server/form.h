#pragma once
// Request bodies of the function server: pairs "name=value" joined by "&".
//
// Names and values are decoded as standard form encoding (percent escapes, '+' as space). The game
// sends most values as they stand, which standard decoding reads back unchanged as long as they hold
// no '%', '+' or '&'. The save upload is the exception: its last pair "data" carries the whole save
// document as raw JSON, whose Base64 record texts are full of '+' and whose strings may hold '&' or
// '%'. Decoding it would corrupt the save, so a raw-JSON field (one whose undecoded value starts with
// '{') takes the rest of the body byte for byte and ends the pair list. A value that was escaped
// (starting "%7B") is decoded as usual.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitchen_server {

// Standard form decoding of one name or value. A '%' that is not followed by two hex digits is
// kept as it stands, so a stray '%' never loses bytes.
std::string FormDecode(std::string_view text);
// The reverse, for tests and clients: every byte but unreserved ones is escaped, space as '+'.
std::string FormEncode(std::string_view text);

class FormBody {
public:
    // jsonTailFields: names whose raw-JSON value runs to the end of the body.
    static FormBody Parse(std::string_view body, std::initializer_list<std::string_view> jsonTailFields = {});

    bool Has(std::string_view name) const { return Count(name) > 0; }
    size_t Count(std::string_view name) const;
    // First and last value of a field; a field may stand twice ("openId" does in some kinds).
    std::optional<std::string> First(std::string_view name) const;
    std::optional<std::string> Last(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs_; }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace kitchen_server
