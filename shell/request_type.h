/*
 * Pairs each request kind with the text that names it to the server.
 */
#pragma once
// The function server's request kinds; the member's name is what goes on the wire.
#include <string_view>

namespace Tolmek_Main {

enum class RequestType {
    Login = 0,
    Regester = 1,
    Certificate = 2,
    BaseConfig = 3,
    UploadData = 4,
    AsyncData = 5,
    FindUser = 6,
    ExchangeGiftCode = 7,
    GetTime = 8,
    DeleteUser = 9,
};

// The texts are written out by hand, so renaming a member does not change what is sent; a new
// member needs its own case here. "Regester" is spelled alike in both places.
constexpr std::string_view ToString(RequestType t) {
    switch (t) {
        case RequestType::Login: return "Login";
        case RequestType::Regester: return "Regester";
        case RequestType::Certificate: return "Certificate";
        case RequestType::BaseConfig: return "BaseConfig";
        case RequestType::UploadData: return "UploadData";
        case RequestType::AsyncData: return "AsyncData";
        case RequestType::FindUser: return "FindUser";
        case RequestType::ExchangeGiftCode: return "ExchangeGiftCode";
        case RequestType::GetTime: return "GetTime";
        case RequestType::DeleteUser: return "DeleteUser";
    }
    // Reached only by a number cast to the enum that matches no member; the result is an empty
    // view.
    return {};
}

}  // namespace Tolmek_Main
