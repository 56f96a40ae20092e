/*
 * Checks which display an aura effect takes and how it follows its carrier and is given back. The
 * fixture makes a carrier entity whose AuraHolder points at an aura asset; the view finds the
 * client data by that asset's code and gets its effect from the provider. Tests change the frame's
 * components, the carrier's troop view or the warm flag, then call UpdateFromFrame so that the
 * view picks the change up. Auras plays lookup, warm state and troop registry at once.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/AuraView.h"
#include "client/shell/settings/SquadEffects.h"
#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Team.h"
#include "tests/client/battlefield/effects/ViewsRig.h"

namespace Halvrek::Client::Battle {
namespace {

using namespace Halvrek::Systems;
using Display = AuraEffect::DisplayType;

// A carrier's troop view as the aura reads it.
struct CarrierTroop final : Engine::Cloneable<CarrierTroop>, Troops::ITroopView {
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return Troops::TroopType::Squad; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position; }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] bool IsBerserk() const override { return false; }
    [[nodiscard]] bool Exists() const override { return true; }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return {}; }
    [[nodiscard]] bool HasEntityBinding() const override { return true; }
    // Position and visibility are set directly by the tests; the other answers of this troop view
    // are fixed.
    Mathf::Vector3 position;
    bool visible = true;
};

struct Auras final : IAuraLookup, IBattleWarmState, Troops::ITroopRegistry {
    std::map<std::string, std::shared_ptr<const AuraData>> byCode;
    bool warmed = true;
    // A code without an entry sets the output to null and returns false, so a pointer left over
    // from an earlier call cannot survive.
    bool TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const override {
        auto it = byCode.find(std::string(code));
        aura = it == byCode.end() ? nullptr : it->second;
        return aura != nullptr;
    }
    [[nodiscard]] bool IsWarmed() const override { return warmed; }
    std::shared_ptr<Troops::TroopData> AddTroop(Troops::ITroopView&, const std::string&, int32_t, int32_t) override { return nullptr; }
    void RemoveTroop(const Troops::ITroopView&) override {}
    // The local player is team 0 while the carrier starts in team 1, so the carrier counts as an
    // opponent until a test changes its team.
    [[nodiscard]] int32_t GetLocalPlayerIdTeam() const override { return 0; }
};

// The code is fixed to "heal", the same as the asset's. Each perKey entry holds a key, its own
// effect key and its own hide flag, which take the place of the two defaults.
std::shared_ptr<const AuraData> Aura(std::string defaultKey, bool hide, std::vector<AuraViewSO::EffectPerKey> perKey = {}) {
    auto view = std::make_shared<AuraViewSO>();
    view->_code = "heal";
    view->_effectKey = std::move(defaultKey);
    view->_hideIfNoTargets = hide;
    view->_specificEffectsPerKeys = std::move(perKey);
    return std::make_shared<AuraData>(view, nullptr, nullptr);
}

struct AuraViews : Effects::Testing::ViewsRig {
    std::shared_ptr<Auras> auras = std::make_shared<Auras>();
    void BindServices() override {
        container.BindInstance<IAuraLookup>(auras);
        container.BindInstance<IBattleWarmState>(auras);
        container.BindInstance<Troops::ITroopRegistry>(auras);
        container.BindInstance<IBattleAuraProvider>(std::make_shared<Effects::Testing::ProviderAs<IBattleAuraProvider>>(provider));
    }
    SimKit::EntityHandle carrier;

    void SetUp() override {
        ViewsRig::SetUp();
        // Id 30 ties the pieces together: the carrier's holder refers to it, and the asset's code
        // "heal" is the key the tests use in byCode.
        auto* heal = AddAsset<HealAuraSettings>(30);
        heal->Code = "heal";
        MakeFrame();
        carrier = frame->Create();
        AuraHolder holder;
        holder.Settings.Id = SimKit::SimAssetId{30};
        frame->Add<AuraHolder>(carrier, holder);
        Team team;
        team.ID = 1;
        frame->Add<Team>(carrier, team);
        // Both templates have the same build: one plain particle system and one for the radius.
        for (const char* key : {"Aura/Heal", "Aura/HealSpecial"})
            templates.Add(key, UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
                auto& effect = root.AddComponent<AuraEffect>();
                effect._particles.push_back(ChildRef<Engine::ParticleSystem>::To(root, AddParticles(root, 1, 1)));
                auto& radius = AddParticles(root, 1, 1);
                // RadiusPlays finds the system by this name and uses the result without a null
                // check, so the two must agree.
                radius.gameObject().SetName("radius");
                effect._particles.push_back(ChildRef<Engine::ParticleSystem>::To(root, radius));
                // The radius system is in both lists. It goes dark with the rest when the effect
                // is invisible, and it is also switched by itself between the Holder and Radius
                // displays.
                effect._radiusParticles.push_back(ChildRef<Engine::ParticleSystem>::To(root, radius));
            }, false);
        // Reads the templates back from the store, so it has to follow the loop that adds them.
        provider.templates = {{"Aura/Heal", templates.Get("Aura/Heal")}, {"Aura/HealSpecial", templates.Get("Aura/HealSpecial")}};
        templates.Add("Views/Squad", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            root.AddComponent<CarrierTroop>();
            root.AddComponent<AuraView>();
        }, false);
    }
    static bool RadiusPlays(AuraEffect& effect) {
        return effect.transform().Find("radius")->gameObject().GetComponent<Engine::ParticleSystem>()->isPlaying();
    }
};

// With hiding on by default, "heal_big" still reports false, so an entry's own flag wins over the
// default. "heal_other" has no entry and gets both defaults.
TEST_F(AuraViews, EffectKeysAndHidingFollowTheAurasOwnEntryElseTheDefaults) {
    const auto aura = Aura("fx-default", true, {{"heal_big", "fx-big", false}, {"heal_blank", "", true}});
    EXPECT_EQ(aura->GetEffectKey("heal_big"), "fx-big");
    EXPECT_EQ(aura->GetEffectKey("heal_blank"), "fx-default");
    EXPECT_EQ(aura->GetEffectKey("heal_other"), "fx-default");
    EXPECT_FALSE(aura->IsHideIfNoTargets("heal_big"));
    EXPECT_TRUE(aura->IsHideIfNoTargets("heal_other"));
    EXPECT_EQ(Aura("fx", false)->GetEffectKey("anything"), "fx");

    // Perk icons follow the same pattern: a listed variant gives its own icon, any other key the
    // default one.
    PerkViewSO perk;
    perk._defaultIconSprite = "default";
    perk._iconVariants = {{"fast", "fast-icon"}};
    EXPECT_EQ(perk.GetIcon("fast"), "fast-icon");
    EXPECT_EQ(perk.GetIcon("slow"), "default");
}

// While the battle is not warmed an update leaves the view uninitialised, and the next update
// tries again. With hiding off, neither a potential target nor an unseen carrier moves the effect
// away from Holder.
TEST_F(AuraViews, AnAuraThatNeverHidesShowsItsHolderFromTheStart) {
    auras->byCode["heal"] = Aura("Aura/Heal", false);
    auras->warmed = false;
    auto& object = Spawn("Views/Squad", carrier);
    auto* view = object.GetComponent<AuraView>();
    view->UpdateFromFrame(*frame);
    EXPECT_FALSE(view->IsInitialized());
    auras->warmed = true;
    view->UpdateFromFrame(*frame);
    ASSERT_TRUE(view->IsInitialized());
    ASSERT_NE(view->Effect(), nullptr);
    EXPECT_EQ(view->Effect()->CurrentDisplayType(), Display::Holder);
    frame->TryGetPointer<AuraHolder>(carrier)->HasPotentialTargets = true;
    object.GetComponent<CarrierTroop>()->visible = false;
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(view->Effect()->CurrentDisplayType(), Display::Holder);
}

// Walks one effect through its displays with hiding on: Holder without targets, Radius with them,
// Invisible when an opponent's carrier is out of sight, and back again.
TEST_F(AuraViews, AnInvisibleOpponentCarrierHidesTheAuraUntilItIsSeenAgain) {
    auras->byCode["heal"] = Aura("Aura/Heal", true);
    auto& object = Spawn("Views/Squad", carrier);
    auto* troop = object.GetComponent<CarrierTroop>();
    auto* view = object.GetComponent<AuraView>();
    view->UpdateFromFrame(*frame);
    AuraEffect* effect = view->Effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->CurrentDisplayType(), Display::Holder);
    EXPECT_FALSE(RadiusPlays(*effect));

    frame->TryGetPointer<AuraHolder>(carrier)->HasPotentialTargets = true;
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(effect->CurrentDisplayType(), Display::Radius);
    EXPECT_TRUE(RadiusPlays(*effect));

    troop->visible = false;
    auto* particles = effect->gameObject().GetComponentInChildren<Engine::ParticleSystem>();
    // Puts a live particle out first. Without it the hasParticles check could pass even if the
    // effect merely stopped emitting and did not clear what was there.
    particles->Emit();
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(effect->CurrentDisplayType(), Display::Invisible);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_FALSE(particles->hasParticles());

    frame->TryGetPointer<Team>(carrier)->ID = 0;  // the local team always sees its own aura
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(effect->CurrentDisplayType(), Display::Radius);
    // Team 1 is an opponent again, so the carrier has to be visible for the aura to show; with the
    // targets gone it falls back to Holder and not to Radius.
    troop->visible = true;
    frame->TryGetPointer<Team>(carrier)->ID = 1;
    frame->TryGetPointer<AuraHolder>(carrier)->HasPotentialTargets = false;
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(effect->CurrentDisplayType(), Display::Holder);
}

TEST_F(AuraViews, TheEffectFollowsItsCarrierAndFadesOutWhenTheViewGoes) {
    auras->byCode["heal"] = Aura("Aura/Heal", false);
    auto& object = Spawn("Views/Squad", carrier);
    auto* troop = object.GetComponent<CarrierTroop>();
    // Set before the first update, because the effect is placed at the carrier at once when it is
    // made and glides only on later moves.
    troop->position = {1, 0, 1};
    auto* view = object.GetComponent<AuraView>();
    view->UpdateFromFrame(*frame);
    AuraEffect* effect = view->Effect();
    EXPECT_EQ(effect->transform().position(), (Engine::Vector3{1, 0, 1}));
    troop->position = {5, 0, 1};
    view->UpdateFromFrame(*frame);
    // After 0.05 s the effect must be on its way, strictly between 1 and 5, so a jump to the
    // target fails as surely as standing still. One more second brings it within 0.01 of 5.
    Frame(0.05);
    const float early = effect->transform().position().x;
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(early, 5.0f);
    Run(1.0);
    EXPECT_NEAR(effect->transform().position().x, 5.0f, 0.01f);

    // Switching the object off starts the fade but does not return the effect in the same call.
    // The provider gets it back, under its template key, during the next frame.
    object.SetActive(false);
    EXPECT_TRUE(effect->IsDeactivating());
    EXPECT_TRUE(provider.returned.empty());
    Frame();
    ASSERT_EQ(provider.returned.size(), 1u);
    EXPECT_EQ(provider.returned.front().first, "Aura/Heal");
}

// byCode is left empty, so the lookup fails. The view still counts as initialised, and its
// Effect() is null, which callers have to expect.
TEST_F(AuraViews, AnAuraWithoutClientViewShowsNothing) {
    auto& object = Spawn("Views/Squad", carrier);
    auto* view = object.GetComponent<AuraView>();
    view->UpdateFromFrame(*frame);
    EXPECT_TRUE(view->IsInitialized());
    EXPECT_EQ(view->Effect(), nullptr);
}

}  // namespace
}  // namespace Halvrek::Client::Battle
