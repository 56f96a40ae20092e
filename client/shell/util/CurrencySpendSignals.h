#pragma once
// The signals of gold and gems the player spent: the user info fires them as the balance falls, the
// spending quests read them.
#include <cstdint>

namespace Halvrek::Client {

struct GoldSpendedSignal {
    int32_t count = 0;
};
struct GemsSpendedSignal {
    int32_t count = 0;
};

} // namespace Halvrek::Client
