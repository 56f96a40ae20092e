// Any byte string as a battle's start data: the shared runtime configuration and one participant's
// runtime player. Read or refused, never a fault; what reads writes again and reads back equal.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "platform/simkit/SimLog.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "sim/schema/start/RuntimePlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Halvrek::Systems;
    static const bool quiet = (Halvrek::SimKit::SimLog::SetEnabled(false), true);
    (void)quiet;
    const std::vector<uint8_t> bytes(data, data + size);
    if (std::optional<RuntimeConfig> config = RuntimeConfig::FromByteArray(bytes)) {
        const std::optional<std::vector<uint8_t>> again = RuntimeConfig::ToByteArray(*config);
        FUZZ_CHECK(again.has_value());
        const std::optional<RuntimeConfig> back = RuntimeConfig::FromByteArray(*again);
        FUZZ_CHECK(back.has_value() && *back == *config);
        FUZZ_CHECK(RuntimeConfig::ToByteArray(*back) == again);
    }
    if (std::optional<RuntimePlayer> player = RuntimePlayer::FromByteArray(bytes)) {
        const std::optional<std::vector<uint8_t>> again = RuntimePlayer::ToByteArray(*player);
        // The deck is carried as text: a deck that reads may still be one the writer refuses
        // (for example an empty one); only what writes must read back.
        if (again) {
            std::optional<RuntimePlayer> back = RuntimePlayer::FromByteArray(*again);
            FUZZ_CHECK(back.has_value());
            FUZZ_CHECK(back->Name == player->Name && back->LevelIndex == player->LevelIndex &&
                       back->BotLevel == player->BotLevel);
            FUZZ_CHECK(RuntimePlayer::ToByteArray(*back) == again);
        }
    }
    return 0;
}
