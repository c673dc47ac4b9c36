#pragma once
// The platform services on one panel of the screens demo: sign in with the stand-in app, watch a
// rewarded video, buy a product through the payment server.
#include <string>

namespace screensdemo {
void BuildPlatformPanel(const std::string& paymentServer);
}
