#pragma once
// The component on the game root "Items/GameRoot": reads the login reply, offers an update when the
// remote configuration asks for one, runs the real-name form until it has passed once on this device,
// then starts the loading sequence.
#include <string>

#include "engine/core/object.h"

namespace Tolmek_HotFix {

class GameEntry : public engine::Component {
public:
    static inline GameEntry* Instance = nullptr;
    static constexpr const char* kCertificated = "certificated";
    static constexpr const char* kTemplate = "Items/GameRoot";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void CheckRunGame(bool skipUpdate);

    // A login reply that could not be read: the alert offers to log in again, which hands back to the
    // shell's login chain and removes this game root.
    void OfferLoginRetry(const std::string& why);

private:
    void OnCertificateEntered(const std::string& idNumber, const std::string& name);
};

}  // namespace Tolmek_HotFix
