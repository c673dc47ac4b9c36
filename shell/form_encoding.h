#pragma once
// Request bodies are pairs "name=value" joined by "&". Every value is percent-encoded (all bytes
// but A-Z a-z 0-9 "-" "." "_" "~", upper-case hex), so a value holding "&", "=", "+" or "%" can never
// add or change a field. Names are fixed texts of the protocol and go as they stand.
#include <string>
#include <string_view>

namespace Tolmek_Main {

std::string PercentEncode(std::string_view value);

class FormBody {
public:
    // Appends "name=" + the encoded value, with "&" before every pair but the first.
    FormBody& Add(std::string_view name, std::string_view value);
    // Appends a piece that is already a valid body (the common fields).
    FormBody& AddEncoded(std::string_view body);
    const std::string& str() const { return body_; }

private:
    std::string body_;
};

}  // namespace Tolmek_Main
