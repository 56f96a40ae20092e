#pragma once
// The reward map (reward type to the command that applies it) and the visual id counter that lets
// the client match an applied-reward notice with the animation it started.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "meta/model/rewards/RewardType.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class RewardUtils {
public:
    RewardUtils() = delete;

    static constexpr int32_t maxVisualRewardId = 256;
    // Process-wide, touched only from the thread that runs meta commands.
    static inline int32_t visualRewardId = 0;

    // The full class name of the command for `type`; an empty name for None (mapped to no class);
    // none for a type without an entry (Random, Arena).
    [[nodiscard]] static std::optional<std::string_view> ApplyRewardCommands(Source::RewardData::RewardType type);
    // Same, failing with MissingRewardCommandError for a type without an entry.
    [[nodiscard]] static std::string_view GetApplyRewardCommand(Source::RewardData::RewardType type);

    // 1, 2, ..., 256, 0, 1, ...
    static int32_t GetVisualRewardId();
};

// A reward type that no command applies.
class MissingRewardCommandError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
