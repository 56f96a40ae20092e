/*
 * Works out what a card's next grade or perk grade costs and whether the player can pay, by
 * joining the player's record with the rarity tables found once at construction. The record is
 * looked up again by code on each model update, so the getters follow the current model and cache
 * no grades or copies. Purchases repeat the checks the getters expose and then leave as signals. A
 * new grade therefore shows only after the model itself has changed.
 */
#include "client/services/Card.h"

#include <algorithm>
#include <limits>

#include "client/services/MetaSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Cards {

namespace S = SharedMetaModel::Signals;

namespace {

constexpr int32_t Unreachable = std::numeric_limits<int32_t>::max();

// A table entry by grade; a grade outside the table can never be paid for.
int32_t At(const std::optional<std::vector<int32_t>>& table, int64_t index) {
    // The 64-bit index lets the perk methods add one to a grade without overflow. With a table of
    // 3 entries, index 2 is the last that reads a value; 3, -1 or an absent table give
    // Unreachable.
    if (!table || index < 0 || index >= static_cast<int64_t>(table->size())) return Unreachable;
    return (*table)[static_cast<size_t>(index)];
}

// The result points into the settings list, so that list must stay in place for as long as a card
// holds the pointer. Null entries are skipped, and the first match wins if a rarity is repeated.
template <class Settings>
const Settings* FirstOfRarity(const std::optional<std::vector<SharedLogic::Box<Settings>>>& list, Rarity rarity) {
    if (!list) return nullptr;
    for (const auto& s : *list)
        if (s && s->Rarity == rarity) return &*s;
    return nullptr;
}

}  // namespace

// The names are part of the localisation key prefix, so renaming one changes the keys of that
// whole kind. A value outside the enum gives an empty name.
std::string_view CardPrototypeTypeName(CardPrototypeType type) {
    switch (type) {
        case CardPrototypeType::Commander: return "Commander";
        case CardPrototypeType::Squad: return "Squad";
        case CardPrototypeType::Spell: return "Spell";
        case CardPrototypeType::Portal: return "Portal";
        case CardPrototypeType::Tower: return "Tower";
    }
    return "";
}

std::string CardPrototype::LocalizationKeyPrefix() const {
    return std::string(CardPrototypeTypeName(PrototypeType())) + "/" + Code() + "/";
}

Card::Card(CatalogueCard sharedCardSettings, CardSettingsGroup group, int32_t arenaId, Signals::SignalHub& hub,
           IPlayerResourceChecks& resources, IMetaModelHolder& metaModelDirector, const GameSettings& settings)
    : CardPrototype(std::move(sharedCardSettings), std::move(group)),
      ArenaId(arenaId),
      hub_(hub),
      resources_(resources),
      metaModelDirector_(metaModelDirector) {
    FindCardModel();
    if (settings.CardsMetaSettings)
        raritySettings_ = FirstOfRarity(settings.CardsMetaSettings->CardRarities, CardRarity());
    if (settings.PerksMetaSettings)
        perkRaritySettings_ = FirstOfRarity(settings.PerksMetaSettings->PerkRarities, CardRarity());
    if (model_) {
        std::weak_ptr<bool> alive = alive_;
        model_->OnUnlocked.Subscribe([this, alive](const SharedLogic::NullableString& code) {
            // The alive test must stay first: once the card is destroyed, View() can't be reached
            // through the captured pointer.
            if (alive.lock() && code == View()._code) NeedShowNewAnimation = true;
        });
        model_->OnPerkSlotUnlocked.Subscribe([this, alive](const SharedLogic::NullableString& code, int32_t slot) {
            if (alive.lock() && code == View()._code) OnUnlockPerkSlot.Invoke(slot);
        });
    }
    modelUpdated_ = metaModelDirector_.SubscribeMetaModelUpdated([this](auto&) { FindCardModel(); });
}

void Card::FindCardModel() {
    // Cleared first, so that a card absent from the new collection reads as locked with no copies
    // instead of keeping a pointer into the old model.
    model_ = nullptr;
    auto* meta = metaModelDirector_.CurrentMetaModel();
    if (!meta || !meta->collection || !meta->collection->Cards) return;
    for (auto& c : *meta->collection->Cards)
        if (c && c->Code == View()._code) {
            model_ = &*c;
            return;
        }
}

bool Card::IsEffectNotUpgradable(int32_t perkIndex) const {
    if (!IsSquad()) return true;
    // The live source wins over the fixed flags when both are present.
    if (group_.EffectSlotNotUpgradable) return group_.EffectSlotNotUpgradable(perkIndex);
    const auto& flags = group_.EffectSlotsNotUpgradable;
    if (perkIndex < 0 || perkIndex >= static_cast<int32_t>(flags.size())) return true;
    return flags[static_cast<size_t>(perkIndex)];
}

std::vector<int32_t> Card::PerkGrades() const {
    if (!model_ || !model_->PerkSlots) return {};
    return *model_->PerkSlots;
}

int32_t Card::StartIdGrade() const { return raritySettings_ ? raritySettings_->StartGrade : 0; }
int32_t Card::MaxIdGrade() const { return raritySettings_ ? raritySettings_->MaxGrade : 0; }
// std::clamp requires an upper bound no lower than the lower one, and the inner max guarantees it
// even when the settings give a maximum below the start.
int32_t Card::ClampedIdGrade() const { return std::clamp(Grade(), StartIdGrade(), std::max(StartIdGrade(), MaxIdGrade())); }
int32_t Card::ClampedNextIdGrade() const {
    return std::clamp(Grade() + 1, StartIdGrade(), std::max(StartIdGrade(), MaxIdGrade()));
}

// This is the index into the price tables. With a start of 0 and a maximum of 5, a locked card
// gives 1, grade 3 gives 4, and grade 5 stays at 5.
int32_t Card::IdNextGrade() const {
    if (!CanUse()) return StartIdGrade() + 1;
    if (IsLastGrade()) return MaxIdGrade();
    return Grade() + 1;
}

int32_t Card::NextGradeCards() const {
    return raritySettings_ ? At(raritySettings_->CopiesForUpgrade, IdNextGrade()) : Unreachable;
}
int32_t Card::NextGradePrice() const {
    return raritySettings_ ? At(raritySettings_->GoldForUpgrade, IdNextGrade()) : Unreachable;
}

bool Card::CanBuyGrade() const {
    // The grade test can't be left to the prices: on the last grade IdNextGrade stays at the
    // maximum, so the tables would answer with that grade's own entry.
    return Grade() < MaxIdGrade() && Copies() >= NextGradeCards() && resources_.CanSpendGold(NextGradePrice());
}

int32_t Card::GetPerkGrade(int32_t slot) const {
    if (slot < 0 || !model_ || !model_->PerkSlots || slot >= static_cast<int32_t>(model_->PerkSlots->size()))
        return -1;
    return (*model_->PerkSlots)[static_cast<size_t>(slot)];
}

// The shorter table decides. With 5 experience entries and 4 rune entries, grade 2 can still go to
// 3, but grade 3 is the last because there is no rune entry 4. Missing settings also count as
// last, which lets the methods below dereference perkRaritySettings_ after this check.
bool Card::IsLastPerkGrade(int32_t slot) const {
    if (!perkRaritySettings_) return true;
    const int64_t next = int64_t{GetPerkGrade(slot)} + 1;
    const auto size = [](const auto& t) { return t ? static_cast<int64_t>(t->size()) : 0; };
    return next >= size(perkRaritySettings_->ExperienceForUpgrade) || next >= size(perkRaritySettings_->RunesForUpgrade);
}

int32_t Card::GetRunesForPerkUpgrade(int32_t slot) const {
    // Zero means that no upgrade is left, not that it is free.
    if (IsLastPerkGrade(slot)) return 0;
    return At(perkRaritySettings_->RunesForUpgrade, int64_t{GetPerkGrade(slot)} + 1);
}

int32_t Card::GetExperienceForPerkUpgrade(int32_t slot) const {
    if (IsLastPerkGrade(slot)) return 0;
    return At(perkRaritySettings_->ExperienceForUpgrade, int64_t{GetPerkGrade(slot)} + 1);
}

bool Card::CanBuyPerkGrade(int32_t slot) const {
    const int32_t grade = GetPerkGrade(slot);
    // A slot without a perk has grade -1 and would otherwise be priced at entry 0.
    if (IsEffectNotUpgradable(slot) || IsLastPerkGrade(slot) || grade == -1) return false;
    if (Experience() < At(perkRaritySettings_->ExperienceForUpgrade, int64_t{grade} + 1)) return false;
    return resources_.CanSpendRunes(At(perkRaritySettings_->RunesForUpgrade, int64_t{grade} + 1), CardRarity(),
                                    CardNation());
}

int32_t Card::GetCardGradeForPerkAvailability(int32_t slot) const {
    if (!perkRaritySettings_ || !perkRaritySettings_->UnlockSlotAtCardGrade) return -1;
    const auto& unlock = *perkRaritySettings_->UnlockSlotAtCardGrade;
    // Once the record holds as many perk slots as the table, no slot is waiting for a card grade.
    if (PerkGrades().size() >= unlock.size()) return -1;
    if (slot < 0 || slot >= static_cast<int32_t>(unlock.size())) return -1;
    return unlock[static_cast<size_t>(slot)];
}

void Card::SetViewed() {
    if (model_ && model_->IsNew) hub_.Fire(S::SetViewedCardSignal(Code()));
}

void Card::SetRecentlyReceived() {
    if (model_ && model_->RecentlyReceived) hub_.Fire(S::SetRecentlyReceivedCardSignal(Code()));
}

void Card::AddCopies(int32_t delta) {
    hub_.Fire(S::AddCopiesCardSignal(Code(), delta));
    hub_.Fire(CardAddCopiesSignal{Code(), delta});
}

void Card::BuyGrade() {
    if (!CanBuyGrade()) return;
    // Sent ahead of the purchase request, so the reported grade is the one being upgraded from.
    hub_.Fire(CardUpgradeAnalyticSignal(Code(), Grade()));
    CardUpgradeSignal upgrade;
    upgrade.CardCode = Code();
    hub_.Fire(upgrade);
    hub_.Fire(S::BuyGradeCardSignal(Code()));
}

void Card::BuyPerkGrade(int32_t slot) {
    if (CanBuyPerkGrade(slot) && !IsLastPerkGrade(slot)) hub_.Fire(S::BuyGradePerkCardMetaSignal(Code(), slot));
}

}  // namespace Halvrek::Client::Cards
