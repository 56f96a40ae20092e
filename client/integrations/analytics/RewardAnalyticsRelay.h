#pragma once
// Raises the reward-claim and card-unlock analytics signals from the installed model's own notices: every
// applied reward group reports each of its rewards, and a locked card that is unlocked reports its code,
// its copies and its rarity. Handlers of a replaced model stay in that model's lists (it may be gone, so
// they are never removed) and act only until the next model is announced.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "client/services/MetaServicePorts.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel {
class CardModel;
}

namespace Halvrek::Client::Integrations::Analytics {

class RewardAnalyticsRelay {
public:
    RewardAnalyticsRelay(Signals::SignalHub& hub, Services::IMetaModelFeed& models, const Services::IGameSettingsSource& settings);
    ~RewardAnalyticsRelay();
    RewardAnalyticsRelay(const RewardAnalyticsRelay&) = delete;
    RewardAnalyticsRelay& operator=(const RewardAnalyticsRelay&) = delete;

private:
    void Attach(Services::MetaModel& model);
    void WatchCards(Services::MetaModel& model, uint64_t generation);
    // Whether the handlers of that generation may still act.
    [[nodiscard]] std::function<bool()> Live(uint64_t generation) const;

    Signals::SignalHub& hub_;
    Services::IMetaModelFeed& models_;
    const Services::IGameSettingsSource& settings_;
    Signals::SignalSubscription modelUpdated_;
    uint64_t generation_ = 0;
    // The installed model's cards already watched (a card list that grows is watched again).
    std::set<const SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel*> watched_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Integrations::Analytics
