#pragma once
// The spirit-stone basket of the second floor, as far as the start of the game uses it: the stones
// the house elves made while the game was closed. The elf house and its elves are not built
// yet; until then no elf lives in the house and the basket stays as it is.
#include <cstdint>
#include <vector>

#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class BasketManager : public Singleton<BasketManager> {
public:
    // Stones per minute of each elf living in the house.
    std::vector<double> houseElfRates;
    int64_t stones = 0;
    int64_t capacity = 0;

    // Fills the basket, up to its capacity, with what the house elves made between the last-seen
    // time of the save and the real clock's now; returns the stones added.
    int64_t CaculateOfflineLingShi();
};

}  // namespace Tolmek_HotFix
