#pragma once
// The player's currencies as the client reads them from the installed model, and the requests that
// add to them. Never writes the model: every change is a bound meta signal.
#include <cstdint>

#include "client/services/MetaServicePorts.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/resources/GameResources.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"

namespace Halvrek::Client::Services {

class PlayerResourceDirector {
public:
    using RewardSource = SharedLogic::MetaModels::Commands::RewardSource;
    using RuneType = SharedLogic::MetaModels::ResourceModel::RuneType;
    using Rarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;
    using Nation = SharedLogic::Source::GameSettings::CardsSettings::Nation;

    // Subscribes to the model updates of `models` and to GameRestartedSignal of `signalBus`.
    PlayerResourceDirector(Signals::SignalHub& signalBus, IMetaModelFeed& models, IMetaSignalPort& metaSignals);

    [[nodiscard]] int32_t Gold() const;
    [[nodiscard]] int32_t Gems() const;
    [[nodiscard]] int32_t TokenDoublers() const;
    // By type id: the first stack of that id; 0 without one or without a list.
    [[nodiscard]] int32_t GetRunes(int32_t type) const;
    [[nodiscard]] int32_t GetBooks(int32_t type) const;
    // By a kind of the same member name (rune type, rarity, nation); 0 without a list, where the
    // model's own lookup would fail.
    template <class E>
    [[nodiscard]] int32_t GetRunesOf(E type) const {
        const auto* resources = Resources();
        return resources && resources->Runes ? resources->GetRunes(type) : 0;
    }
    template <class E>
    [[nodiscard]] int32_t GetBooksOf(E type) const {
        const auto* resources = Resources();
        return resources && resources->Books ? resources->GetBooks(type) : 0;
    }

    [[nodiscard]] bool CanSpendGold(int32_t amount) const { return Gold() >= amount; }
    [[nodiscard]] bool CanSpendGems(int32_t amount) const { return Gems() >= amount; }
    [[nodiscard]] bool CanSpendTokenDoublers(int32_t amount) const { return TokenDoublers() >= amount; }
    [[nodiscard]] bool HaveTokenDoublers() const { return TokenDoublers() > 0; }
    // Runes (books) of the rarity's kind, of the nation's kind and universal ones together.
    [[nodiscard]] bool CanSpendRunes(int32_t amount, Rarity rarity, Nation nation) const;
    [[nodiscard]] bool CanSpendBooks(int32_t amount, Rarity rarity, Nation nation) const;

    void AddGold(int32_t amount, RewardSource rewardSource);
    void AddGems(int32_t amount, RewardSource rewardSource);
    void AddTokenDoublers(int32_t amount);
    void AddRunes(RuneType type, int32_t amount);
    // Developer tools: add the difference to the wanted amount.
    void SetGold(int32_t amount, RewardSource rewardSource);
    void SetGems(int32_t amount, RewardSource rewardSource);
    void SetRunes(RuneType type, int32_t amount);

private:
    void OnMetaModelUpdate(MetaModel& model);
    // The model's resources; none before the first model.
    [[nodiscard]] const SharedLogic::MetaModels::ResourceModel::GameResources* Resources() const;

    Signals::SignalHub& signalBus_;
    IMetaSignalPort& metaSignals_;
    MetaModel* metaModel_ = nullptr;
    Signals::SignalSubscription storeModel_;
    Signals::SignalSubscription restarted_;
    Signals::SignalSubscription attachHandlers_;
};

}  // namespace Halvrek::Client::Services
