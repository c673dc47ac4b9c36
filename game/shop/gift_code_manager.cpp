/*
 * Sends a typed gift code to the server and turns the answer into either a message or granted
 * rewards. ExchangeCode builds the form body and issues the request; its two callbacks lead back
 * to OnReply and OnFailed through the singleton. OnReply checks the reply's shape step by step and
 * grants only at its last line.
 */
#include "game/shop/gift_code_manager.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/ui/ui_manager.h"
#include "shell/form_encoding.h"
#include "shell/game_config.h"
#include "shell/net_work_manager.h"
#include "shell/request_type.h"

namespace Tolmek_HotFix {

std::string GiftCodeManager::ExchangeBody(const std::string& code) {
    Tolmek_Main::FormBody b;
    b.AddEncoded(Tolmek_Main::GameConfig::Common())
        .Add("type", Tolmek_Main::ToString(Tolmek_Main::RequestType::ExchangeGiftCode))
        .Add("openId", PlayerData::data().openId.value_or(""))
        .Add("code", code);
    return b.str();
}

void GiftCodeManager::ExchangeCode(const std::string& code) {
    Tolmek_Main::NetWorkManager::Put(
        Tolmek_Main::GameConfig::giftCodeUrl(), ExchangeBody(code),
        [](const std::string& text) { GiftCodeManager::instance()->OnReply(text); },
        [](const std::string& error) { GiftCodeManager::instance()->OnFailed(error); }, kRetryTimes);
}

void GiftCodeManager::OnReply(const std::string& text) {
    // Unlocking comes before the checks, so each early return below leaves the button usable
    // again.
    if (unlockButton) unlockButton();
    if (text.empty()) return;
    engine::Debug::Log("【GiftCodeManager】:" + text);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in parseError.
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    const auto parseError = [] {
        engine::Debug::LogError("兑换码json解析错误");
        UIManager::ShowMessage(kParseError);
    };
    if (!reply.is_object()) return parseError();
    // An "error" key holding null counts as no error, and the reply goes on to its data.
    if (auto e = reply.find("error"); e != reply.end() && !e->is_null()) {
        if (!e->is_object() || !e->contains("mErrorMsg") || !(*e)["mErrorMsg"].is_string()) return parseError();
        UIManager::ShowMessage((*e)["mErrorMsg"].get<std::string>());
        return;
    }
    // A success without its data or rewards is refused as unreadable, not granted as nothing.
    auto data = reply.find("data");
    if (data == reply.end() || !data->is_object() || !data->contains("rewards") || !(*data)["rewards"].is_array())
        return parseError();
    // The list is read completely before anything is granted: ["1002:60", 5] ends in parseError
    // and the 60 are not given.
    std::vector<std::string> rewards;
    for (const auto& r : (*data)["rewards"]) {
        if (!r.is_string()) return parseError();
        rewards.push_back(r.get<std::string>());
    }
    ItemManager::instance()->GetRewards(eOtherSource::GiftCode, rewards);
}

void GiftCodeManager::OnFailed(const std::string& error) {
    if (unlockButton) unlockButton();
    engine::Debug::LogWarning("【GiftCodeManager】:兑换失败 " + error);
}

}  // namespace Tolmek_HotFix
