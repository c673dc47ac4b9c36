#pragma once
// The gift-code screen: a code typed in, exchanged on the server; the exchange button stays locked
// until the reply.
#include "engine/ui/input_field.h"
#include "game/ui/ui_base.h"

namespace Tolmek_HotFix {

class ButtonExt;

class GiftCodeUI : public UIBase {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<ButtonExt> ExchangeButton, CloseButton;

    void OnExchangeClicked();
    void UnLockButton();
    static void RegisterTemplate();

protected:
    void AddListners() override;
};

}  // namespace Tolmek_HotFix
