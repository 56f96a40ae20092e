/*
 * Connects the lobby's main panel to events of the installed meta model and to the ads directors.
 * The Subscribe methods wrap a pair of attach and detach functions in a FollowedModelEvent and
 * hand it out as an opaque handle. While the caller holds that handle, the handler moves along
 * with each model update; dropping it ends the subscription. The ads methods keep no state of
 * their own and forward to the rewards director or the ads director.
 */
#include "client/app/composition/MainLobbyRewardAdapters.h"

#include "client/integrations/ads/AdsRewardsDirector.h"
#include "meta/model/MetaModel.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::MetaModels::MetaModel;

// One handler on one event of the installed model, moved to each model that replaces it.
class FollowedModelEvent {
public:
    using Attach = std::function<uint64_t(MetaModel&)>;
    using Detach = std::function<void(MetaModel&, uint64_t)>;

    // Attaches to the model already installed, if there is one, and then listens for replacements.
    // With no model yet, the handler waits for the first update.
    FollowedModelEvent(std::shared_ptr<IMetaModelHolder> models, Attach attach, Detach detach)
        : models_(std::move(models)), attach_(std::move(attach)), detach_(std::move(detach)) {
        Follow(models_->CurrentMetaModel());
        updated_ = models_->SubscribeMetaModelUpdated([this](MetaModel& model) { Follow(&model); });
    }
    // The update subscription goes first, so that no later update can call Follow on an object
    // being destroyed. Follow(nullptr) then detaches from the installed model and attaches to
    // nothing.
    ~FollowedModelEvent() {
        updated_ = {};
        Follow(nullptr);
    }
    // The update lambda holds this, and the destructor removes the token, so a copy would share a
    // token it does not own.
    FollowedModelEvent(const FollowedModelEvent&) = delete;
    FollowedModelEvent& operator=(const FollowedModelEvent&) = delete;

private:
    void Follow(MetaModel* model) {
        // A replaced model may already be gone: only the installed model's handler is removed.
        if (model_ && model_ == models_->CurrentMetaModel()) detach_(*model_, token_);
        // If the same model is announced again, the check above has already detached the old
        // handler, so the handler is not attached twice.
        model_ = model;
        token_ = model ? attach_(*model) : 0;
    }

    std::shared_ptr<IMetaModelHolder> models_;
    Attach attach_;
    Detach detach_;
    // Not owned, and possibly dangling after a replacement: compare it with the holder's current
    // model before dereferencing it.
    MetaModel* model_ = nullptr;
    // Zero when there is no model, or when the attach function found no part of the model to
    // subscribe to.
    uint64_t token_ = 0;
    Signals::SignalSubscription updated_;
};

} // namespace

std::shared_ptr<void> MainLobbyModelEvents::SubscribeRewardGroupApplied(
    std::function<void(const std::vector<Lobby::RewardGroupData>&, int32_t visualId)> handler) {
    return std::make_shared<FollowedModelEvent>(
        models_,
        [handler](MetaModel& model) -> uint64_t {
            // The handler is copied rather than moved, because this lambda runs again for each
            // model that follows.
            return model.rewardsModel ? model.rewardsModel->OnRewardGroupApplied.Subscribe(handler) : 0;
        },
        [](MetaModel& model, uint64_t token) {
            if (model.rewardsModel) model.rewardsModel->OnRewardGroupApplied.Unsubscribe(token);
        });
}

std::shared_ptr<void> MainLobbyModelEvents::SubscribeBuyProduct(
    std::function<void(const SharedLogic::Shop::PurchasableProduct&, int32_t visualId)> handler) {
    return std::make_shared<FollowedModelEvent>(
        models_,
        [handler](MetaModel& model) -> uint64_t {
            if (!model.shop) return 0;
            // The event also carries the reward, which the panel's handler does not take, so this
            // lambda drops it.
            return model.shop->OnBuyProductEvent.Subscribe(
                [handler](const SharedLogic::Source::RewardData::BaseReward*, const SharedLogic::Shop::PurchasableProduct* product,
                          int32_t visualId) {
                    // The handler takes a reference, so a purchase reported without a product is
                    // not passed on.
                    if (product) handler(*product, visualId);
                });
        },
        [](MetaModel& model, uint64_t token) {
            if (model.shop) model.shop->OnBuyProductEvent.Unsubscribe(token);
        });
}

std::shared_ptr<void> MainLobbyModelEvents::SubscribeAutoBattleTokensUpdated(std::function<void()> handler) {
    return std::make_shared<FollowedModelEvent>(
        models_,
        [handler](MetaModel& model) -> uint64_t { return model.autoBattle ? model.autoBattle->OnUpdatedTokens.Subscribe(handler) : 0; },
        [](MetaModel& model, uint64_t token) {
            if (model.autoBattle) model.autoBattle->OnUpdatedTokens.Unsubscribe(token);
        });
}

bool MainLobbyAds::ReadyToWatchRewarded() const { return ads_->ReadyToWatchRewarded(); }
bool MainLobbyAds::HasActiveConstReward(AdsRewardType type) const { return rewards_->HasActiveConstReward(type); }
// An empty string means either that no constant reward is active or that the active one has no
// code; HasActiveConstReward answers the first question.
std::string MainLobbyAds::GetActiveConstRewardCode(AdsRewardType type) const {
    const auto reward = rewards_->GetActiveConstReward(type);
    return reward && reward->Code ? *reward->Code : std::string();
}
Wire::TimeSpan MainLobbyAds::GetRemainingTimeToAccessAds(AdsRewardType type) const { return rewards_->GetRemainingTimeToAccessAds(type); }
Wire::TimeSpan MainLobbyAds::GetRemainingTimeToSelfDestroy(AdsRewardType type) const {
    return rewards_->GetRemainingTimeToSelfDestroy(type);
}
int32_t MainLobbyAds::CountViewedAdsRelativelyRewards(AdsRewardType type) const { return rewards_->CountViewedAdsRelativelyRewards(type); }
int32_t MainLobbyAds::CountMaxViewedAdsRelativelyRewards(AdsRewardType type) const {
    return rewards_->CountMaxViewedAdsRelativelyRewards(type);
}
Tasks::Task<void> MainLobbyAds::ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) {
    return rewards_->ClaimAdsReward(type, std::move(onClaim));
}
void MainLobbyAds::ClaimConstReward() { rewards_->ClaimConstReward(); }

} // namespace Halvrek::Client
