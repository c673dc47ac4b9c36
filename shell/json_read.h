#pragma once
// Reading reply records: members matched by name, unknown members ignored, missing or null members
// keep their defaults. A member of the wrong type makes the whole read fail (the reply is not trusted).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Tolmek_Main::json_read {

class Reader {
public:
    explicit Reader(const nlohmann::json& j) : j_(j) {}
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    template <typename T>
    Reader& operator()(const char* name, T& field) {
        if (!ok()) return *this;
        auto it = j_.find(name);
        if (it == j_.end() || it->is_null()) return *this;
        if (!Read(*it, field)) error_ = std::string("member \"") + name + "\" has the wrong type";
        return *this;
    }

private:
    static bool Read(const nlohmann::json& v, std::string& out) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    }
    static bool Read(const nlohmann::json& v, std::optional<std::string>& out) {
        std::string s;
        if (!Read(v, s)) return false;
        out = std::move(s);
        return true;
    }
    static bool Read(const nlohmann::json& v, bool& out) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    }
    static bool Read(const nlohmann::json& v, int32_t& out) {
        if (!v.is_number_integer()) return false;
        auto n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int32_t>(n);
        return true;
    }
    static bool Read(const nlohmann::json& v, int64_t& out) {
        if (!v.is_number_integer()) return false;
        out = v.get<int64_t>();
        return true;
    }
    static bool Read(const nlohmann::json& v, std::vector<std::string>& out) {
        if (!v.is_array()) return false;
        std::vector<std::string> items;
        for (auto& e : v) {
            if (!e.is_string()) return false;
            items.push_back(e.get<std::string>());
        }
        out = std::move(items);
        return true;
    }

    const nlohmann::json& j_;
    std::string error_;
};

}  // namespace Tolmek_Main::json_read
