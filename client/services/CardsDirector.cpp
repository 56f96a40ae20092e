/*
 * Builds the player's card objects from three sources joined by card code: the collection of the
 * meta model, the authored settings groups and the catalogue. A model update stores the model,
 * fills the list, follows the collection's change event and then fires the state check. The fill
 * only adds missing codes, so it can run repeatedly, and a restart is what empties the list. The
 * queries below it scan that one list, partly narrowed by what the trophy road reports, and hand
 * out borrowed pointers.
 */
#include "client/services/CardsDirector.h"

#include <algorithm>

#include "client/services/MetaSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Cards {

CardsDirector::CardsDirector(CardsFactory& cardsFactory, ITrophyRoadCards& trophyRoadSystem, Signals::SignalHub& hub,
                             IMetaModelHolder& metaModelDirector, std::vector<CardSettingsGroup> cardSettingsGroups,
                             IsOnIntroduction isOnIntroduction, RandomRange random)
    : cardsFactory_(cardsFactory),
      trophyRoadSystem_(trophyRoadSystem),
      hub_(hub),
      cardSettingsGroups_(std::move(cardSettingsGroups)),
      isOnIntroduction_(std::move(isOnIntroduction)),
      random_(std::move(random)) {
    // Both handlers capture this, so the director has to stay at its address. They are subscribed
    // in the body, when the members they use are already initialised.
    restarted_ = hub_.Subscribe<GameRestartedSignal>(std::function<void()>([this] { OnGameRestarted(); }));
    modelUpdated_ = metaModelDirector.SubscribeMetaModelUpdated(
        [this](SharedLogic::MetaModels::MetaModel& m) { OnMetaModelUpdate(m); });
}

// alive_ is the last member and so is destroyed first; from then on the collection handlers left
// on models fail to lock it and do nothing.
CardsDirector::~CardsDirector() = default;

// The name must match exactly, case included; an empty or unlisted name gives nullopt. Eight
// different spell classes share the one Spell kind.
std::optional<CardPrototypeType> CardsDirector::PrototypeTypeOfHolder(std::string_view holderClass) {
    using P = CardPrototypeType;
    static constexpr std::pair<std::string_view, P> Kinds[] = {
        {"CommanderCardSettingsAsset", P::Commander},
        {"SquadCardSettingsAsset", P::Squad},
        {"FireballSpellCardSettingsAsset", P::Spell},
        {"MeteorShowerSpellCardSettingsAsset", P::Spell},
        {"LightningSpellCardSettingsAsset", P::Spell},
        {"BerserkSpellCardSettingsAsset", P::Spell},
        {"PoisonSpellCardSettingsAsset", P::Spell},
        {"FearSpellCardSettingsAsset", P::Spell},
        {"ChainLightningSpellCardSettingsAsset", P::Spell},
        {"TrapDamageSpellCardSettingsAsset", P::Spell},
        {"PortalCardSettingsAsset", P::Portal},
        {"TowerCardSettingsAsset", P::Tower},
    };
    for (const auto& [name, type] : Kinds)
        if (name == holderClass) return type;
    return std::nullopt;
}

// Two holders with the same code give two groups, of which TryGetCardSettingsGroup later finds the
// first.
std::vector<CardSettingsGroup> CardsDirector::GetCardSettingsGroups(const std::vector<CardViewSO>& cardViews,
                                                                    const std::vector<CardSettingsHolderEntry>& holders) {
    std::vector<CardSettingsGroup> groups;
    for (const auto& holder : holders) {
        const auto type = PrototypeTypeOfHolder(holder.holderClass);
        if (!type) {
            // The kind is checked before the view, so an unknown kind is logged even if its code
            // has no view. The line is the same for any unknown kind, not just spells.
            Logger::Log(UnknownCardKindLine);
            continue;
        }
        const auto view = std::find_if(cardViews.begin(), cardViews.end(), [&](const CardViewSO& v) { return v._code == holder.code; });
        if (view == cardViews.end()) continue;
        CardSettingsGroup group;
        group.View = *view;
        group.PrototypeType = *type;
        groups.push_back(std::move(group));
    }
    return groups;
}

// Keeps a pointer to the model, which must stay alive while it is the current one. The signal goes
// out last, so that its listeners find the card list already extended.
void CardsDirector::OnMetaModelUpdate(SharedLogic::MetaModels::MetaModel& model) {
    metaModel_ = &model;
    UpdateCards();
    if (metaModel_->collection) {
        std::weak_ptr<bool> alive = alive_;
        // The new token replaces the previous one without unsubscribing it. A handler left on an
        // earlier collection still runs UpdateCards, but that reads the current model and skips
        // codes it already has.
        cardsUpdated_ = metaModel_->collection->OnCardsUpdated.Subscribe([this, alive] {
            if (alive.lock()) UpdateCards();
        });
    }
    hub_.Fire(SharedMetaModel::Signals::CheckStateCardsSignal());
}

// Objects are neither replaced nor removed here, and growing the vector moves only the
// unique_ptrs, so Card pointers handed out earlier stay valid. The GetCard check also covers a
// code listed twice in the collection.
void CardsDirector::UpdateCards() {
    if (!metaModel_ || !metaModel_->collection || !metaModel_->collection->Cards) return;
    const auto& catalogue = cardsFactory_.Settings().CardsSettings;
    for (const auto& model : *metaModel_->collection->Cards) {
        if (!model || !model->Code) continue;
        const std::string& code = *model->Code;
        if (GetCard(code)) continue;
        const CardSettingsGroup* group = TryGetCardSettingsGroup(code);
        // Without a settings group no object is made; the code is tried again at the next update.
        if (!group) continue;
        // A card with a view but no catalogue entry keeps an empty entry of its code.
        CatalogueCard entry;
        entry.Code = code;
        if (catalogue && catalogue->Cards)
            for (const auto& c : *catalogue->Cards)
                if (c && c->Code == code) {
                    entry = *c;
                    break;
                }
        // The arena id is looked up once, when the object is created; later updates skip the
        // existing card and do not refresh it.
        cards_.push_back(cardsFactory_.InstantiateCard(entry, *group, trophyRoadSystem_.GetArenaIdForCard(code)));
    }
}

// Clearing the list destroys the cards, so pointers from any earlier query are invalid afterwards.
// The token belongs to the current model's collection, which is why it is released there before
// being reset.
void CardsDirector::OnGameRestarted() {
    if (metaModel_ && cardsUpdated_ && metaModel_->collection)
        metaModel_->collection->OnCardsUpdated.Unsubscribe(*cardsUpdated_);
    cardsUpdated_.reset();
    cards_.clear();
}

std::vector<Card*> CardsDirector::Cards() const {
    std::vector<Card*> out;
    for (const auto& c : cards_) out.push_back(c.get());
    return out;
}

std::vector<Card*> CardsDirector::VisibleCards() const {
    std::vector<Card*> out;
    for (const auto& c : cards_)
        if (!c->View()._isHidden) out.push_back(c.get());
    return out;
}

std::vector<Card*> CardsDirector::AvailableCards() const {
    std::vector<Card*> out;
    for (Card* c : VisibleCards())
        if (c->CanUse()) out.push_back(c);
    return out;
}

Card* CardsDirector::GetCard(const std::string& code) const {
    for (const auto& c : cards_)
        if (c->Code() == code) return c.get();
    return nullptr;
}

// The groups are set at construction and not changed afterwards, so the returned pointer lasts as
// long as the director.
const CardSettingsGroup* CardsDirector::TryGetCardSettingsGroup(const std::string& code) const {
    for (const auto& g : cardSettingsGroups_)
        if (g.Code() == code) return &g;
    return nullptr;
}

// The result follows the director's order, not that of codes, and a repeated code adds its card
// once: codes {b, a} over cards a, b, c give a, b.
std::vector<Card*> CardsDirector::GetCardsIntersection(const std::vector<std::string>& codes) const {
    std::vector<Card*> out;
    for (const auto& c : cards_)
        if (std::find(codes.begin(), codes.end(), c->Code()) != codes.end()) out.push_back(c.get());
    return out;
}

// Hidden cards count too; only the kind and the viewed state matter.
int32_t CardsDirector::GetAmountNotViewedCards() const {
    return static_cast<int32_t>(
        std::count_if(cards_.begin(), cards_.end(), [](const auto& c) { return c->IsSquadOrSpell() && c->NotViewed(); }));
}

int32_t CardsDirector::GetAmountUpgradableCards() const {
    return static_cast<int32_t>(std::count_if(cards_.begin(), cards_.end(),
                                              [](const auto& c) { return c->IsSquadOrSpell() && c->CanBuyGrade(); }));
}

// Unlike the first number of GetFoundedAndAllCardsCount, this includes usable cards that are
// hidden.
int32_t CardsDirector::GetObtainedCardsCount() const {
    return static_cast<int32_t>(std::count_if(cards_.begin(), cards_.end(), [](const auto& c) { return c->CanUse(); }));
}

std::pair<int32_t, int32_t> CardsDirector::GetFoundedAndAllCardsCount() const {
    return {static_cast<int32_t>(AvailableCards().size()), static_cast<int32_t>(VisibleCards().size())};
}

// The locked state comes from the given models, while the director's own cards decide visibility.
// Null models and codes without a card object are left out of both numbers: three known models,
// one hidden and one locked, give {1, 2}.
std::pair<int32_t, int32_t> CardsDirector::GetFoundedAndAllCardsCount(
    const std::vector<const CardModel*>& models) const {
    int32_t found = 0, all = 0;
    for (const CardModel* m : models) {
        if (!m || !m->Code) continue;
        const Card* card = GetCard(*m->Code);
        if (!card || card->View()._isHidden) continue;
        ++all;
        found += m->IsLocked() ? 0 : 1;
    }
    return {found, all};
}

// Follows the trophy road's order, and a code it lists twice would appear twice.
std::vector<Card*> CardsDirector::GetAvailableCardsWithRarity(Rarity rarity) const {
    std::vector<Card*> out;
    for (const auto& code : trophyRoadSystem_.GetAvailableCards())
        if (Card* c = GetCard(code); c && c->CardRarity() == rarity) out.push_back(c);
    return out;
}

// Walks the director's cards rather than the arena list, so a code repeated there does not raise
// that card's chance.
Card* CardsDirector::TryGetRandomCardFromCurrentArena(Rarity rarity) const {
    const auto arena = trophyRoadSystem_.GetAvailableCards();
    std::vector<Card*> candidates;
    for (const auto& c : cards_)
        if (c->CardRarity() == rarity && std::find(arena.begin(), arena.end(), c->Code()) != arena.end())
            candidates.push_back(c.get());
    if (candidates.empty()) return nullptr;
    // The upper bound is exclusive: three candidates ask for 0 to 2. The empty case has returned
    // above, so the range is not empty.
    return candidates[static_cast<size_t>(random_(0, static_cast<int32_t>(candidates.size())))];
}

// Starts from the player's own usable squads and spells, legendary ones included, then adds cards
// from somewhat beyond the reached arena.
std::vector<std::string> CardsDirector::GetAvailableForBotCards() const {
    std::vector<std::string> out;
    for (const auto& c : cards_)
        if (c->CanUse() && c->IsSquadOrSpell()) out.push_back(c->Code());
    // With a highest level of 3 the bot draws up to level 5, or 4 during the introduction. An
    // empty callback counts as not being on the introduction.
    const int32_t level = trophyRoadSystem_.GetMaximumAchievedArenaLevel() +
                          (isOnIntroduction_ && isOnIntroduction_() ? BotExceedingArenaIdOnIntroduction
                                                                    : BotExceedingArenaId);
    for (const auto& code : trophyRoadSystem_.GetAvailableCardsByArenaLevel(level)) {
        if (std::find(out.begin(), out.end(), code) != out.end()) continue;
        const Card* card = GetCard(code);
        // The legendary filter applies just to the added codes; those without a card object are
        // dropped as well.
        if (card && card->CardRarity() != Rarity::Legendary) out.push_back(code);
    }
    return out;
}

}  // namespace Halvrek::Client::Cards
