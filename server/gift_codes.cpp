#include "server/gift_codes.h"

#include "server/function_service.h"

namespace kitchen_server {

namespace {

bool IsReward(const std::string& r) {
    size_t colon = r.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 >= r.size()) return false;
    for (size_t i = colon + 1; i < r.size(); ++i)
        if (r[i] < '0' || r[i] > '9') return false;
    return true;
}

}  // namespace

std::optional<std::vector<GiftCode>> GiftCodesFromJson(const nlohmann::json& j, std::string* error) {
    auto fail = [&](const std::string& text) -> std::optional<std::vector<GiftCode>> {
        if (error) *error = text;
        return std::nullopt;
    };
    std::vector<GiftCode> out;
    for (const auto& item : j.is_array() ? j : nlohmann::json::array({j})) {
        if (!item.is_object()) return fail("a gift code is a JSON object");
        GiftCode g;
        try {
            g.code = item.at("giftCode").get<std::string>();
            if (item.contains("codeType")) g.codeType = item.at("codeType").get<int>();
            if (item.contains("codeDes")) g.codeDes = item.at("codeDes").get<std::string>();
            if (item.contains("startTime"))
                g.startTime = item.at("startTime").get<std::vector<std::string>>();
            if (item.contains("endTime")) g.endTime = item.at("endTime").get<std::vector<std::string>>();
            if (item.contains("rewards")) g.rewards = item.at("rewards").get<std::vector<std::string>>();
            if (item.contains("maxUses")) g.maxUses = item.at("maxUses").get<int>();
        } catch (const nlohmann::json::exception& e) {
            return fail(std::string("bad gift code: ") + e.what());
        }
        if (g.code.empty() || g.code.size() > 64) return fail("\"giftCode\" must hold 1 to 64 bytes");
        for (const auto* list : {&g.startTime, &g.endTime})
            for (const auto& t : *list)
                if (!ParseChinaTime(t))
                    return fail("time \"" + t + "\" of " + g.code + " is not yyyy-MM-dd-HH:mm:ss");
        for (const auto& r : g.rewards)
            if (!IsReward(r)) return fail("reward \"" + r + "\" of " + g.code + " is not itemId:count");
        if (g.maxUses < 0) return fail("\"maxUses\" must not be negative");
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace kitchen_server
