#pragma once
// Base of the ad-view commands: counts one view on a counter and in the player's ad statistics.
// The per-day limits are the client's to check.
#include "meta/model/ads/AdsModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class BaseAddViewAdCommand : public BaseMetaCommand {
public:
    const Wire::DateTime viewingDate;

protected:
    explicit BaseAddViewAdCommand(Wire::DateTime viewingDate_) : viewingDate(viewingDate_) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(viewingDate); }

    void AddViewTo(MetaModels::Ads::BaseAdsRewardState& rewardState);
    // Counts the view on the counter that `member` names, creating it when the model lacks it.
    void CountView(Box<MetaModels::Ads::BaseAdsRewardState> MetaModels::Ads::AdsModel::*member);
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
