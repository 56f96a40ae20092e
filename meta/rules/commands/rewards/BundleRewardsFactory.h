#pragma once
// Reads a bundle text: a JSON object of string members, optionally wrapped in double quotes, e.g.
//     {"gold":"500","runes":"Common-20,Rome-5","chest_small":"2"}
// into reward groups, always in the order: one group of all chests, one group of war passes, then
// one group per single reward (gold, gems, token doublers, each rune) in text order.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "meta/model/rewards/RewardGroup.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}
namespace Halvrek::SharedLogic {
class MetaRandom;
}

namespace Halvrek::SharedLogic::MetaModels {
class MetaModel;
}

namespace Halvrek::SharedLogic::MetaModels::Commands {

// An integer text or rune item of a bundle that cannot be read.
class BundleFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class BundleRewardsFactory {
public:
    BundleRewardsFactory(GameSettingsModels::GameSettings* gameSettings, MetaModel* metaModel, MetaRandom* random)
        : gameSettings(gameSettings), metaModel(metaModel), random(random) {}

    // False and no list when the text is not a JSON object whose values are all strings (a null
    // text, malformed JSON, a value of another kind). Otherwise the list is set, possibly empty, and
    // the result says whether it holds a group. An integer text that is not a 32-bit integer, or a
    // rune item without an amount, throws BundleFormatError. A member name given twice counts once,
    // at its first place, with its last value.
    bool TryParseBundleRewards(const std::optional<std::string>& rewardsText,
                               std::optional<std::vector<Source::RewardData::RewardGroup>>& parsedRewardGroups) const;

    GameSettingsModels::GameSettings* gameSettings;
    MetaModel* metaModel;
    MetaRandom* random;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
