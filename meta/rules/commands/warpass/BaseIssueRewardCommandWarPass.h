#pragma once
// Base of the war-pass level rewards: the season and level claimed, and the payment of a level
// reward once the season's tokens reach the level's threshold.
#include <cstdint>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class BaseIssueRewardCommandWarPass : public BaseMetaCommand {
public:
    const int32_t SeasonId;
    const int32_t Level;

protected:
    BaseIssueRewardCommandWarPass(int32_t seasonId, int32_t level) : SeasonId(seasonId), Level(level) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(SeasonId, Level); }
    // Pays the free or the premium reward of the level when the season's tokens reach its threshold.
    void IssueReward(bool premium);
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
