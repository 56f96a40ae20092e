/*
 * Reads the player's currencies, runes and books from the current meta model and asks for changes
 * by firing named meta signals. Nothing here writes to the model: the getters read it afresh on
 * each call, and the Add and Set methods only send a request. In the other direction, the model's
 * accrual and payment events are passed on to the client's signal hub. Before the first model
 * arrives the amounts read as 0.
 */
#include "client/services/PlayerResourceDirector.h"

#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Services {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;

// Returns the first stack with that type id; a missing list or an absent type counts as 0, so
// callers need not tell "none" from "never owned".
template <class Stacks>
int32_t AmountOfId(const Stacks& stacks, int32_t type) {
    if (!stacks) return 0;
    for (const auto& s : *stacks)
        if (s->TypeId == type) return s->Amount;
    return 0;
}
}  // namespace

PlayerResourceDirector::PlayerResourceDirector(Signals::SignalHub& signalBus, IMetaModelFeed& models,
                                               IMetaSignalPort& metaSignals)
    : signalBus_(signalBus), metaSignals_(metaSignals) {
    // The pointer is stored by a subscription of its own, made ahead of the one that attaches the
    // event handlers.
    storeModel_ = models.SubscribeMetaModelUpdated([this](MetaModel& m) { metaModel_ = &m; });
    restarted_ = signalBus_.Subscribe<GameRestartedSignal>(std::function<void()>([] {}));
    attachHandlers_ = models.SubscribeMetaModelUpdated([this](MetaModel& m) { OnMetaModelUpdate(m); });
}

const SharedLogic::MetaModels::ResourceModel::GameResources* PlayerResourceDirector::Resources() const {
    // Checked like the model's own member access: a model without resources is a broken model.
    return metaModel_ ? &*metaModel_->gameResources : nullptr;
}

void PlayerResourceDirector::OnMetaModelUpdate(MetaModel& model) {
    // Each load brings a new model object; the old one goes with its handlers.
    auto& resources = *model.gameResources;
    // Subscribed anew for each model, since the events belong to its resources object.
    resources.OnCurrencyAccrual.Subscribe([this](SharedLogic::Shop::CurrencyType type, int32_t amount,
                                                 RewardSource source) {
        signalBus_.Fire(OnCurrencyAccrualSignal{type, amount, source});
    });
    resources.OnCurrencyPayment.Subscribe([this](const SharedLogic::Shop::PaymentData& payment) {
        signalBus_.Fire(OnVirtualCurrencyPaymentSignal{payment});
    });
}

int32_t PlayerResourceDirector::Gold() const { return metaModel_ ? metaModel_->gameResources->Gold->Value : 0; }
int32_t PlayerResourceDirector::Gems() const { return metaModel_ ? metaModel_->gameResources->Gems->Value : 0; }
int32_t PlayerResourceDirector::TokenDoublers() const {
    return metaModel_ ? metaModel_->gameResources->TokenDoublers->Value : 0;
}
int32_t PlayerResourceDirector::GetRunes(int32_t type) const {
    return metaModel_ ? AmountOfId(metaModel_->gameResources->Runes, type) : 0;
}
int32_t PlayerResourceDirector::GetBooks(int32_t type) const {
    return metaModel_ ? AmountOfId(metaModel_->gameResources->Books, type) : 0;
}

bool PlayerResourceDirector::CanSpendRunes(int32_t amount, Rarity rarity, Nation nation) const {
    // Three pools count together: runes of the rarity, of the nation and universal ones. With 3, 4
    // and 5 the sum is 12, enough for 10. It is taken in 64 bits because large int32 amounts, such
    // as 2000000000 twice, would overflow.
    const int64_t sum = int64_t{GetRunesOf(rarity)} + GetRunesOf(nation) + GetRunesOf(RuneType::Universal);
    return sum >= amount;
}
bool PlayerResourceDirector::CanSpendBooks(int32_t amount, Rarity rarity, Nation nation) const {
    using SharedLogic::MetaModels::ResourceModel::BookType;
    // The same rule as for runes, over the three book pools.
    const int64_t sum = int64_t{GetBooksOf(rarity)} + GetBooksOf(nation) + GetBooksOf(BookType::Universal);
    return sum >= amount;
}

void PlayerResourceDirector::AddGold(int32_t amount, RewardSource rewardSource) {
    metaSignals_.FireMetaSignal("AddGoldSignal", Args(amount, rewardSource));
}
void PlayerResourceDirector::AddGems(int32_t amount, RewardSource rewardSource) {
    metaSignals_.FireMetaSignal("AddGemsSignal", Args(amount, rewardSource));
}
void PlayerResourceDirector::AddTokenDoublers(int32_t amount) {
    metaSignals_.FireMetaSignal("AddTokenDoublersSignal", Args(amount));
}
void PlayerResourceDirector::AddRunes(RuneType type, int32_t amount) {
    // The type travels as its integer value, the same number GetRunes compares with a stack's
    // TypeId.
    metaSignals_.FireMetaSignal("AddRunesMetaSignal", Args(static_cast<int32_t>(type), amount));
}
// The rules add only positive amounts: a lower value is set by spending the difference.
void PlayerResourceDirector::SetGold(int32_t amount, RewardSource rewardSource) {
    // The target becomes a difference from the present amount, in 64 bits so that the subtraction
    // cannot overflow. With 800 gold, SetGold(500) gives -300 and spends 300; SetGold(1000) adds
    // 200. The reward source goes only with an addition.
    const int64_t change = int64_t{amount} - Gold();
    if (change >= 0) AddGold(static_cast<int32_t>(change), rewardSource);
    else metaSignals_.FireMetaSignal("SpendGoldSignal", Args(static_cast<int32_t>(-change)));
}
void PlayerResourceDirector::SetGems(int32_t amount, RewardSource rewardSource) {
    // Works as SetGold does, measured against the gems held now.
    const int64_t change = int64_t{amount} - Gems();
    if (change >= 0) AddGems(static_cast<int32_t>(change), rewardSource);
    else metaSignals_.FireMetaSignal("SpendGemsSignal", Args(static_cast<int32_t>(-change)));
}
void PlayerResourceDirector::SetRunes(RuneType type, int32_t amount) {
    // The difference is taken within this rune type alone; universal runes do not count towards
    // another type's amount, unlike in CanSpendRunes.
    const int64_t change = int64_t{amount} - GetRunes(static_cast<int32_t>(type));
    if (change >= 0) AddRunes(type, static_cast<int32_t>(change));
    else metaSignals_.FireMetaSignal("SpendRunesMetaSignal", Args(static_cast<int32_t>(type), static_cast<int32_t>(-change)));
}

}  // namespace Halvrek::Client::Services
