/*
 * Passes notices from the current meta model on to the signal hub as analytics signals. Each
 * announced model goes through Attach, which subscribes to its rewards and its collection and
 * hands its cards to WatchCards. Every handler carries a check made by Live and does nothing once
 * a newer model is announced or the relay is gone.
 */
#include "client/integrations/analytics/RewardAnalyticsRelay.h"

#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Integrations::Analytics {

using SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel;
using SharedLogic::Source::RewardData::RewardGroup;

RewardAnalyticsRelay::RewardAnalyticsRelay(Signals::SignalHub& hub, Services::IMetaModelFeed& models,
                                           const Services::IGameSettingsSource& settings)
    : hub_(hub), models_(models), settings_(settings) {
    modelUpdated_ = models_.SubscribeMetaModelUpdated([this](Services::MetaModel& m) { Attach(m); });
    // A model installed before the relay was built is picked up here rather than at the next
    // announcement.
    if (auto* current = models_.CurrentMetaModel()) Attach(*current);
}

RewardAnalyticsRelay::~RewardAnalyticsRelay() { *alive_ = false; }

void RewardAnalyticsRelay::Attach(Services::MetaModel& model) {
    // Every announcement starts a new generation, even for a model at the same address: a replaced model
    // may be gone and a new one built in its place, so identity by address proves nothing.
    const uint64_t generation = ++generation_;
    // Cards are remembered by address, and a card of the new model may sit where an old one did.
    // Without the clear it would be taken for watched and get no handler.
    watched_.clear();
    if (model.rewardsModel)
        model.rewardsModel->OnRewardGroupApplied.Subscribe([this, live = Live(generation)](const std::vector<RewardGroup>& groups, int32_t) {
            if (!live()) return;
            for (const RewardGroup& group : groups)
                if (group.Rewards)
                    for (const auto& reward : *group.Rewards)
                        if (reward) hub_.Fire(ClaimRewardAnalyticSignal{*reward});
        });
    if (model.collection)
        model.collection->OnCardsUpdated.Subscribe([this, live = Live(generation), m = &model, generation] {
            if (live()) WatchCards(*m, generation);
        });
    WatchCards(model, generation);
}

std::function<bool()> RewardAnalyticsRelay::Live(uint64_t generation) const {
    // The weak pointer expires together with alive_, which only the relay owns. It has to be
    // tested before generation_, because that read goes through this. For example, handlers made
    // for generation 1 stop acting as soon as Attach sets generation_ to 2.
    std::weak_ptr<bool> alive = alive_;
    return [this, alive, generation] { return !alive.expired() && generation_ == generation; };
}

void RewardAnalyticsRelay::WatchCards(Services::MetaModel& model, uint64_t generation) {
    if (!model.collection || !model.collection->Cards) return;
    for (auto& box : *model.collection->Cards) {
        CardModel* card = box.Get();
        // The insert fails for a card that is already watched, so a repeated OnCardsUpdated
        // subscribes only the cards new to the list and one unlock is not reported twice.
        if (!card || !watched_.insert(card).second) continue;
        card->OnUnlocked.Subscribe([this, live = Live(generation), card](const SharedLogic::NullableString& code) {
            if (!live()) return;
            using SharedLogic::Source::GameSettings::CardsSettings::Rarity;
            // Common is only a starting value for the lookup. When the settings are absent or the
            // lookup fails, known is false and the signal carries an empty rarity, not Common.
            Rarity rarity = Rarity::Common;
            const auto* settings = settings_.CurrentGameSettings();
            const bool known = settings && settings->CardsSettings &&
                               settings->CardsSettings->TryGetCardRarity(code ? std::optional<std::string_view>(*code) : std::nullopt, rarity);
            hub_.Fire(CardUnlockAnalyticSignal{code.value_or(std::string()), card->Copies,
                                               known ? SharedLogic::Source::GameSettings::CardsSettings::ToString(rarity) : std::string()});
        });
    }
}

}  // namespace Halvrek::Client::Integrations::Analytics
