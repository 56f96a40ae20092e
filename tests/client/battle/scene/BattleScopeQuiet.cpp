// The battle scope's quiet application services in a test: cards, sounds, settings, statistics and
// rewards that know nothing.
#include "BattleScopeKit.h"

#include <algorithm>

#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battle/assets/ProviderSettings.h"
#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/battle/hud/FPSCounter.h"
#include "client/battlefield/effects/AmbientEffects.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/room/RoomServices.h"
#include "client/services/Card.h"
#include "client/services/MetaModelHolder.h"
#include "client/ui/UIServices.h"

namespace Halvrek::Client::Battle::Testing {

struct NoStatistics final : Statistics::IStatisticsServices {
    // The keys in the order they were sent; the battle info that comes with them is dropped.
    std::vector<Statistics::AnalyticEvents> events;
    void SendEvent(Statistics::AnalyticEvents key, const Statistics::BattleInfo&) override { events.push_back(key); }
    // One fixed id, the same on each call, and clearing it has no effect.
    [[nodiscard]] std::string BattleRequestId() const override { return "00000000-0000-0000-0000-000000000007"; }
    void ClearBattleRequestGuid() override {}
    [[nodiscard]] std::optional<Statistics::CurrentTutorial> Tutorial() const override { return std::nullopt; }
    [[nodiscard]] std::string CurrentBattleModeName() const override { return "WinPoints"; }
    [[nodiscard]] int32_t CurrentBattleMode() const override { return 0; }
    [[nodiscard]] int32_t CurrentBotStrength() const override { return 0; }
    [[nodiscard]] std::string CurrentBattleLocationCode() const override { return "meadow"; }
    [[nodiscard]] std::string CurrentSimulationBattleModeName() const override { return "WinPoints"; }
    [[nodiscard]] Statistics::BattleDeckFacts CurrentBattleDeck() const override { return {}; }
    [[nodiscard]] int32_t PlayerTrophies() const override { return 0; }
    [[nodiscard]] int32_t CalculateTrophyRoadStepReached() const override { return 0; }
    // Stays false even after StartBattle, which does nothing here, so code that asks for the
    // battle's progress sees none.
    [[nodiscard]] bool IsBattleInProgress() const override { return false; }
    [[nodiscard]] bool IsCurrentBattleCompleted() const override { return false; }
    void CompleteBattle() override {}
    [[nodiscard]] int32_t BattlesCount() const override { return 0; }
    void StartBattle() override {}
    void FinishBattle() override {}
    void AddWinBattle() override {}
    void AddLoseBattle() override {}
    void AddDrawBattle() override {}
    void UpdateFPSInfo(const Statistics::FPSCounter&) override {}
    [[nodiscard]] int32_t GraphicQuality() const override { return 2; }
    [[nodiscard]] float BatteryLevel() const override { return 1; }
    // The handler is dropped, but the caller gets a function that does nothing. An empty
    // std::function would throw when called to unsubscribe.
    std::function<void()> AddQualityChangedInBattle(std::function<void(int32_t, int32_t)>) override {
        return [] {};
    }
    void FireBattleEndMeta(int32_t, int32_t) override {}
};

// There is no model, and a subscriber gets a default subscription: its handler is not kept, so it
// is not called.
struct NoModel final : IMetaModelHolder {
    [[nodiscard]] SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return nullptr; }
    [[nodiscard]] Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override {
        return {};
    }
};

// Tokens and trophies read 0 before and after a battle, as what is added or issued is ignored.
struct NoRewardSystems final : IBattleRewardSystems {
    [[nodiscard]] int32_t WarPassTokens() const override { return 0; }
    void AddTokensForBattle(LocalPlayerBattleResult) override {}
    [[nodiscard]] int32_t Trophies() const override { return 0; }
    void IssueRewardForBattle(LocalPlayerBattleResult, RewardBattleMode, GameType, int32_t) override {}
};

// Cards, sounds and the engine's random as the battlefield's views ask them: no card is known.
struct NoCards final : ICardPrototypes, IBattleCardLookup, IBannerIcons, UI::ICardsLookup {
    // The out value is set even though nothing is found, so a caller that reads it gets false and
    // not what it held before.
    [[nodiscard]] const Cards::CardViewSO* TryGetCardPrototype(const std::string&, bool& isSpell) const override {
        isSpell = false;
        return nullptr;
    }
    [[nodiscard]] bool IsSquadCard(const std::string&) const override { return false; }
    [[nodiscard]] bool IsSpellCard(const std::string&) const override { return false; }
    [[nodiscard]] std::vector<std::string> GetDependentSquads(const std::string&) const override { return {}; }
    [[nodiscard]] std::optional<std::string> SquadTypeBannerIcon(const std::string&) const override { return std::nullopt; }
    // The owned card stays unknown also for codes given to KnowCards; only the prototype lookup
    // below reads that list.
    bool TryGetCard(const std::string&, Cards::Card*& card) override {
        card = nullptr;
        return false;
    }
    // A search through `known` by code, where the first match wins if a code was added twice. A
    // miss sets the pointer to null and gives false. The pointer leads into the vector, so it
    // holds only until another card is added.
    bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& prototype) override {
        const auto it = std::find_if(known.begin(), known.end(), [&](const Cards::CardPrototype& p) { return p.Code() == code; });
        prototype = it == known.end() ? nullptr : &*it;
        return prototype != nullptr;
    }
    // Empty until KnowCards fills it. Growing the vector may move its elements, which ends the
    // pointers handed out earlier.
    std::vector<Cards::CardPrototype> known;
};

// Two kinds of nothing: optional results are nullopt, while lists, strings and the spell's
// projectile codes are present but empty. Callers meet both cases.
struct NoProviderSettings final : IProviderSettings {
    [[nodiscard]] std::optional<ProviderCardKind> CardKind(const std::string&) const override { return std::nullopt; }
    [[nodiscard]] int32_t FormationPositionsCount(const std::string&) const override { return 0; }
    [[nodiscard]] std::vector<std::string> AllUnitCodes(const std::string&) const override { return {}; }
    [[nodiscard]] std::optional<std::string> StaticEffect(const std::string&) const override { return std::nullopt; }
    [[nodiscard]] std::vector<std::string> EffectSlots(const std::string&) const override { return {}; }
    [[nodiscard]] std::optional<RangedAttackCodes> RangedAttack(const std::string&) const override { return std::nullopt; }
    [[nodiscard]] RangedAttackCodes SpellProjectile(const std::string&) const override { return {}; }
    [[nodiscard]] bool IsTrapDamageSpell(const std::string&) const override { return false; }
    [[nodiscard]] std::string SpellViewCode(const std::string&) const override { return {}; }
    [[nodiscard]] std::string SpellApplyEffect(const std::string&) const override { return {}; }
    [[nodiscard]] std::vector<std::string> SpellAdditionalEffects(const std::string&) const override { return {}; }
    [[nodiscard]] std::optional<std::string> SpellAura(const std::string&) const override { return std::nullopt; }
    [[nodiscard]] std::vector<std::string> UnitEffectKeys(const std::string&) const override { return {}; }
    [[nodiscard]] std::vector<std::string> GroundFootprints(const std::string&) const override { return {}; }
    [[nodiscard]] std::optional<SquadEffectInfo> SquadEffect(const std::string&) const override { return std::nullopt; }
    [[nodiscard]] std::optional<SquadAuraView> SquadAura(const std::string&) const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::vector<std::string>> CurrentMapNeutralAuras() const override { return std::nullopt; }
};

// Plays nothing and takes the chance out of random choices, so runs repeat.
struct QuietSounds final : IEffectSounds, IClientRandom {
    void PlayEffectSoundByKey(std::string_view, Engine::Vector3) override {}
    void PlayAttachedSoundByKey(std::string_view, Engine::Transform*, bool) override {}
    // The lower bound whatever the upper one is: Range(2, 5) gives 2, and so does Range(2, 2).
    [[nodiscard]] int32_t Range(int32_t minInclusive, int32_t) override { return minInclusive; }
    [[nodiscard]] float Value() override { return 0; }
};

// Defined only in this source file; the header just names it, which keeps the headers of these
// services out of the tests.
struct BattleScopeRig::Quiet {
    NoStatistics statistics;
    NoModel model;
    NoRewardSystems rewards;
    NoCards cards;
    NoProviderSettings providerSettings;
    QuietSounds sounds;
};

// Made here because `new` needs the full type, which the other sources do not see.
BattleScopeRig::QuietPtr BattleScopeRig::MakeQuiet() { return QuietPtr(new Quiet); }

// The deleter's body is here for the same reason: a default deleter would need the complete type
// wherever the rig's pointer is destroyed.
void BattleScopeRig::QuietDelete::operator()(Quiet* quiet) const { delete quiet; }

// Needs the hub installed on `app` and `quiet` already made, and must run before `app` starts. The
// rig declares `quiet` ahead of `app`, so the lent objects outlast the container.
void BattleScopeRig::BindQuietServices() {
    app.BindInstance<Statistics::IStatisticsServices>(Held<Statistics::IStatisticsServices>(quiet->statistics));
    // Unlike its neighbours this is a real object, shared with the container, and it takes the hub
    // and the loop at once.
    app.BindInstance(std::make_shared<Statistics::FPSCounter>(*app.Hub(), rig.loop));
    app.BindInstance<IMetaModelHolder>(Held<IMetaModelHolder>(quiet->model));
    app.BindInstance<IBattleRewardSystems>(Held<IBattleRewardSystems>(quiet->rewards));
    app.BindInstance(std::make_shared<BattleRewardManager::Services>());
    // The same card object under four interfaces, so a code added by KnowCards is seen whichever
    // way the prototype lookup is reached.
    app.BindInstance<ICardPrototypes>(Held<ICardPrototypes>(quiet->cards));
    app.BindInstance<IBattleCardLookup>(Held<IBattleCardLookup>(quiet->cards));
    app.BindInstance<IBannerIcons>(Held<IBannerIcons>(quiet->cards));
    app.BindInstance<UI::ICardsLookup>(Held<UI::ICardsLookup>(quiet->cards));
    app.BindInstance<IProviderSettings>(Held<IProviderSettings>(quiet->providerSettings));
    app.BindInstance<IEffectSounds>(Held<IEffectSounds>(quiet->sounds));
    // Sounds and random come from one object too, bound once for each role.
    app.BindInstance<IClientRandom>(Held<IClientRandom>(quiet->sounds));
}

// Adds to what is known and removes nothing, so calls build up; an empty list changes nothing. It
// works before or after the battle starts, since the container holds the very object changed here.
void BattleScopeRig::KnowCards(const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        Cards::CatalogueCard card;
        card.Code = code;
        Cards::CardSettingsGroup group;
        // The code is set on the view settings as well as on the card, so both halves of the
        // prototype name the same card.
        group.View._code = code;
        quiet->cards.known.emplace_back(card, group);
    }
}

}  // namespace Halvrek::Client::Battle::Testing
