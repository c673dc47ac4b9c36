// The flight shortcuts: the flying-icon effect of a reward and its sound.
#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/managers/extension_scene_manager.h"
#include "game/tools/utils.h"
#include "game/ui/fly/fly_anything.h"
#include "game/ui/fly/fly_type.h"
#include "game/ui/fly/flying_icons.h"

namespace Tolmek_HotFix {

namespace {
// Five plays, each 0.075 s after the one before.
void PlayFiveTimes(const char* sound) {
    auto seq = engine::Tweens::Sequence();
    // The name is copied into a string that the callbacks capture by value, so the later plays
    // don't depend on the caller's pointer.
    std::string key = sound;
    // An interval comes before each callback, so the first play is at 0.075 s and the fifth at
    // 0.375 s.
    for (int i = 0; i < 5; ++i) seq.AppendInterval(0.075f).AppendCallback([key] { AudioManager::PlaySound(key); });
}

// While the scene manager doesn't exist, the answer is no.
bool OnSecondFloor() {
    return ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->IsFloor2;
}
}  // namespace

void Utils::FlyMoney(engine::Vector3 from, engine::Vector3 to, int) {
    // On the second floor both the flight and the sound are dropped, also for SceneFlyMoney, which
    // ends here.
    if (OnSecondFloor()) return;
    FlyAnything::Fly(ToString(eFlyType::FlyCash), from, to);
    PlayFiveTimes(AudioNames::audio_common_get_cash);
}

void Utils::SceneFlyMoney(engine::Vector3 sceneFrom, engine::Vector3 to, int count) {
    engine::Vector3 from = WorldToScreenPoint(sceneFrom);
    engine::Vector2 centre = ScreenCenter();
    float dx = from.x - centre.x, dy = from.y - centre.y;
    // A start more than 2000 from the screen centre is replaced by the centre. An offset of (1600,
    // 1300) is about 2062 long and is replaced; exactly 2000 is kept.
    if (std::sqrt(dx * dx + dy * dy) > 2000) from = {centre.x, centre.y, 0};
    FlyMoney(from, to, count);
}

void Utils::FlyDiamond(engine::Vector3 from, engine::Vector3 to, int) {
    FlyAnything::Fly(ToString(eFlyType::FlyDiamond), from, to);
    PlayFiveTimes(AudioNames::audio_common_get_diamond);
}

void Utils::FlyPurpleHeart(engine::Vector3 from, engine::Vector3 to, int) {
    FlyAnything::Fly(ToString(eFlyType::FlyPurpleHeart), from, to);
    PlayFiveTimes(AudioNames::audio_common_get_heart);
}

void Utils::FlyActivityCoin(engine::Vector3 from, engine::Vector3 to, int count) {
    // At most 25 icons fly: a count of 40 gives 25, a count of 8 stays 8. The sound plays even if
    // no live component takes the flight.
    FlyingActivityCoin::Fly(from, to, std::min(count, 25));
    PlayFiveTimes(AudioNames::audio_ma102_coin);
}

void Utils::FlyStamp(engine::Vector3 from, engine::Vector3 to, int count) {
    FlyingStamp::Fly(from, to, std::min(count, 25));
}

void Utils::FlyExp(engine::Vector3 from, engine::Vector3 to, int) {
    FlyAnything::Fly(ToString(eFlyType::FlyGamePassExp), from, to);
}

void Utils::FlyDecExp(engine::Vector3 from, engine::Vector3 to, int) {
    FlyAnything::Fly(ToString(eFlyType::FlyGamePassDecExp), from, to);
}

void Utils::FlyStrength(engine::Vector3, engine::Vector3, int) {}

}  // namespace Tolmek_HotFix
