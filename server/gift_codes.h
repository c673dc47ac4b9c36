#pragma once
// Gift-code definitions as JSON, for the admin endpoint and the --gift-codes file:
// one object or an array of objects with the members of the game's gift-code item
// ("giftCode", "codeType", "codeDes", "startTime", "endTime", "rewards") and "maxUses"
// (redemptions over all players, 0 or absent: no limit; each player can redeem a code once).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/store.h"

namespace kitchen_server {

std::optional<std::vector<GiftCode>> GiftCodesFromJson(const nlohmann::json& j, std::string* error);

}  // namespace kitchen_server
