/*
 * Ties one troop entity to its scene object, from its first readable frame to its death. Each view
 * update reads the frame, registers the troop once through TryInitialize, then copies simulation
 * state into members that the getters, the banner and the selection rings work from. Dispatched
 * events run beside this: damage becomes floating numbers, a banner request just raises a flag for
 * the next update, and a death takes the troop out of the registry and gives up its banner. Death
 * and disabling share RunDeathActions, so those steps can run twice for one troop.
 */
#include "client/battlefield/views/TroopView.h"

#include <algorithm>

#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/BannerPlacements.h"
#include "client/battlefield/ui/TroopIndicators.h"
#include "client/battlefield/units/SquadView.h"
#include "platform/mathf/Damping.h"
#include "client/battlefield/views/BattleTemplates.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/audio/AudioControllers.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/Troop.h"
#include "client/battlefield/views/FrameValues.h"
#include "sim/schema/components/TroopHiding.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/events/EventTroopChangeIdGrade.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

namespace {

// One attack with time left on its cassette is enough. The raw fixed-point value is compared, so
// even a remainder far below one second counts. An entity without UnitAttack does not reload.
bool AttackReloads(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (attack == nullptr) return false;
    for (const Attack& a : ReadFrameList(frame, attack->AttacksPtr))
        if (a.Cassette.ReloadTime.RawValue > 0) return true;
    return false;
}

}  // namespace

// The first matching condition decides. A squad's units are asked before the entity itself, and a
// squad whose units are all ready still goes through the later tests.
bool TroopReloadStatus::IsReload(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    if (const auto* squad = frame.TryGetPointer<Squad>(entity)) {
        for (const SimKit::EntityHandle unit : ReadFrameList(frame, squad->UnitsPtr))
            if (AttackReloads(frame, unit)) return true;
    }
    if (AttackReloads(frame, entity)) return true;
    const auto* troop = frame.TryGetPointer<Troop>(entity);
    // The perk counts while its timer is short of the delay and the troop can be seen: a timer of
    // 2 against a delay of 5 shows the mark, a timer of 5 does not.
    if (const auto* invisibility = frame.TryGetPointer<InvisibilityPerk>(entity);
        troop != nullptr && invisibility != nullptr && invisibility->TimerInvisibility < invisibility->Delay && static_cast<bool>(troop->IsVisible))
        return true;
    if (const auto* trap = frame.TryGetPointer<Trap>(entity); trap != nullptr && trap->Status == TrapStatus::Reloading) return true;
    if (const auto* hiding = frame.TryGetPointer<TroopHiding>(entity);
        troop != nullptr && hiding != nullptr && static_cast<bool>(troop->IsVisible) && static_cast<bool>(hiding->CanHide))
        return true;
    return false;
}

// The registry is resolved as required, since TryInitialize cannot finish without it. The services
// fetched with TryResolve may be null, and the features built on them are then left out.
void TroopView::ResolveDependency(DI::DiContainer& container) {
    registry_ = container.Resolve<Troops::ITroopRegistry>();
    healthChanges_ = container.TryResolve<ITroopHealthChanges>();
    trajectories_ = container.TryResolve<IOrderTrajectories>();
    // The banner's services; a scope without them shows no banner.
    pool_ = container.TryResolve<BaseSceneObjectsPool>();
    templates_ = container.TryResolve<IBattleTemplates>();
    icons_ = container.TryResolve<IBannerIcons>();
    indicators_ = container.TryResolve<ITroopIndicationProvider>();
    rings_ = container.TryResolve<ISelectionRings>();
    placements_ = container.TryResolve<IBannerPlacements>();
    sounds_ = container.TryResolve<EffectsAudioController>();
}

// The side is read anew on each call. Before registration there is no record, so the troop counts
// as an opponent's and gets no attack ring. A ring still in its slot from an unfinished hide is
// shown again instead of a second one being taken.
void TroopView::Select(bool status, bool playTargetEffect) {
    selected_ = status;
    local_ = troopData_ && troopData_->isLocalTeam;
    if (status) {
        TakeRing(radiusRing_, local_ ? ISelectionRings::Kind::AllyRadius : ISelectionRings::Kind::OpponentRadius);
        if (radiusRing_) radiusRing_->Show(radius_, local_);
        // The ring's size is the attack range less the troop's radius: a range of 10 and a radius
        // of 2 give 8. A squad without a ranged attack has range 0, so the result is negative and
        // no ring is taken.
        if (local_ && AttackTrueRange() > 0) {
            TakeRing(attackRing_, ISelectionRings::Kind::AttackRange);
            if (attackRing_) attackRing_->Show(AttackTrueRange(), true);
            lastAttackRingSize_ = AttackTrueRange();
        }
    } else {
        if (radiusRing_) radiusRing_->Hide(local_, playTargetEffect);
        if (local_ && attackRing_) attackRing_->Hide(true, playTargetEffect);
    }
    if (auto* squad = gameObject().GetComponent<SquadView>()) squad->OnSelect(status);
}

void TroopView::SelectBanner(bool status, bool isTarget) {
    if (TroopBanner* banner = banner_.Get()) banner->Select(status, isTarget);
}

void TroopView::ShowEfficiencyOrder(bool status, int32_t efficiencyType) {
    if (TroopBanner* banner = banner_.Get()) banner->ShowEfficiencyOrder(status, efficiencyType);
}

bool TroopView::IsBannerSelected() const {
    const TroopBanner* banner = banner_.Get();
    return banner != nullptr && banner->IsSelected;
}

void TroopView::FadeBanner(bool status) {
    if (TroopBanner* banner = banner_.Get()) banner->SetFade(status);
}

// The slot must be one of the view's members, because the hide callback keeps a reference to it
// after this call returns.
void TroopView::TakeRing(std::unique_ptr<ISelectionRing>& slot, ISelectionRings::Kind kind) {
    if (slot || !rings_) return;
    slot = rings_->Take(kind, position_);
    if (!slot) return;
    ISelectionRing* taken = slot.get();
    slot->OnHided([&slot, taken] {
        // A late callback from an earlier ring must not give back the ring that has since taken
        // its place.
        if (slot.get() != taken) return;
        // The slot is emptied before Dispose, so a callback raised from within it finds another
        // value there and returns. The local pointer keeps the ring alive until the call is over.
        std::unique_ptr<ISelectionRing> ring = std::move(slot);
        ring->Dispose();
    });
}

// Each ring has its own velocity member, since SmoothDamp carries its speed from one frame to the
// next; sharing one would mix the two movements.
void TroopView::EaseRings() {
    const float dt = world().loop().DeltaTime();
    if (radiusRing_) radiusRing_->SetPosition(Mathf::SmoothDamp(radiusRing_->Position(), position_, radiusVelocity_, 0.15f, dt));
    if (!local_ || !attackRing_) return;
    attackRing_->SetPosition(Mathf::SmoothDamp(attackRing_->Position(), position_, attackVelocity_, 0.15f, dt));
    // The attack range can change while the squad stays selected (a perk, a position): the ring follows.
    const float size = AttackTrueRange();
    // Show runs again just when the size differs from the last one shown, not on each frame. If
    // the range falls to zero or below, the ring stays at its last size.
    if (selected_ && size > 0 && size != lastAttackRingSize_) {
        attackRing_->Show(size, false);
        lastAttackRingSize_ = size;
    }
}

// Gives the rings back at once, without waiting for a hide to finish. Moving each out of its slot
// first makes a hide callback during Dispose do nothing.
void TroopView::ReturnRings() {
    for (auto* slot : {&radiusRing_, &attackRing_})
        if (std::unique_ptr<ISelectionRing> ring = std::move(*slot)) ring->Dispose();
}

TroopBanner* TroopView::Banner() const { return banner_.Get(); }

void TroopView::Start() {
    // Subscriptions already held mean Start has run before; subscribing again would show each hit
    // twice.
    if (Dispatcher() == nullptr || events_.Count() != 0) return;
    // The dispatcher delivers by event kind, not by entity, so each handler compares the entity
    // itself. The returned subscription has to be kept in events_, as dropping it ends the
    // delivery.
    events_.Add(Dispatcher()->Subscribe<EventTroopTakeDamage>([this](const EventTroopTakeDamage& e, const SimKit::SessionEvent&) {
        if (e.EntityRef != Entity() || !troopData_) return;
        const auto value = static_cast<int32_t>(ToFloat(e.View.Value));  // truncated towards zero
        // Shield is tested before critical, so a critical hit on a shield is shown as shield
        // damage.
        const HealthChangeViewType type = static_cast<bool>(e.View.IsShield)     ? HealthChangeViewType::ShieldDamage
                                          : static_cast<bool>(e.View.IsCritical) ? HealthChangeViewType::CriticalDamage
                                                                                 : HealthChangeViewType::SimpleDamage;
        if (healthChanges_)
            healthChanges_->AddHealthChange(static_cast<float>(value), *this, troopData_->isLocalTeam, type, static_cast<bool>(e.View.IsOverTime));
        if (TroopBanner* banner = Banner()) banner->PlayTakeDamageAnimation();
    }));
    // Raising a flag lets several requests between two updates cost one banner refresh, and leaves
    // the reading of components to UpdateFromFrame, which has the frame.
    events_.Add(Dispatcher()->Subscribe<EventTroopBannerNeedUpdate>([this](const EventTroopBannerNeedUpdate& e, const SimKit::SessionEvent&) {
        if (e.EntityRef == Entity()) bannerNeedsUpdate_ = true;
    }));
    // The banner's grade follows the troop's (a perk or an upgrade during the battle).
    events_.Add(Dispatcher()->Subscribe<EventTroopChangeIdGrade>([this](const EventTroopChangeIdGrade& e, const SimKit::SessionEvent&) {
        if (e.EntityRef != Entity() || Entity().IsNone()) return;
        if (TroopBanner* banner = Banner()) banner->UpdateIdGrade(e.IdGrade);
    }));
    events_.Add(Dispatcher()->Subscribe<EventBodyDead>([this](const EventBodyDead& e, const SimKit::SessionEvent&) {
        // The test for none keeps a view with no entity from taking an event with an empty handle
        // as its own death.
        if (e.EntityRef != Entity() || Entity().IsNone()) return;
        // From here on UpdateFromFrame returns before Synchronize, so position and state stay as
        // they were at death.
        dead_ = true;
        RunDeathActions();
    }));
}

// Also reached after a death, or before the troop was ever registered, so the registry can be
// asked to remove a troop it does not hold. The rings are returned here and not at death.
void TroopView::OnDisable() {
    RunDeathActions();
    ReturnRings();
}

void TroopView::RunDeathActions() {
    if (registry_) registry_->RemoveTroop(*this);
    if (trajectories_ && troopData_) trajectories_->HideOrderTrajectory(*troopData_);
    if (TroopBanner* banner = banner_.Get()) {
        // Has to be read before the banner is given up; afterwards this view can no longer reach
        // it.
        lastBannerShieldPosition_ = banner->ShieldPosition();
        // Back in the pool the banner reports itself visible once, which ends its indicator.
        banner->Dispose();
        // The sight callbacks must outlast Dispose, because its last report travels through them.
        // Cleared earlier, the off-screen indicator would stay.
        banner->ClearSight();
    }
    // The pool may hand the same banner to another troop, which this view must not touch. It also
    // makes a second run skip the banner.
    banner_ = nullptr;
}

void TroopView::OnUpdateView(SimKit::SimulationSession& game) { UpdateFromFrame(game.VerifiedFrame()); }

// Initialisation is tried again on each update until it succeeds, and the same update then carries
// on. Synchronize comes before EaseRings, which needs the new position and range multiplier.
void TroopView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    if (!initialized_ && !TryInitialize(frame, entity)) return;
    if (dead_) return;
    Synchronize(frame, entity);
    if (bannerNeedsUpdate_) UpdateBanner(frame, entity);
    EaseRings();
}

// Returns false before changing anything while the team, the troop or the registry is missing, so
// a later frame can start afresh. A missing card does not stop it: the troop is registered with an
// empty code.
bool TroopView::TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* team = frame.TryGetPointer<Team>(entity);
    const auto* troop = frame.TryGetPointer<Troop>(entity);
    if (team == nullptr || troop == nullptr || !registry_) return false;
    const auto* card = frame.FindAsset<CardSettings>(troop->Settings.Id);
    // The first matching component decides the type. An entity with none of them keeps the
    // defaults, type Squad and radius 0; a commander keeps radius 0 too.
    if (frame.Has<Squad>(entity)) {
        troopType_ = Troops::TroopType::Squad;
        // A squad's radius is at least 1, so 0.4 becomes 1 while 2.5 stays.
        radius_ = std::max(1.0f, ToFloat(troop->Radius));
        if (const auto* squadCard = dynamic_cast<const SquadCardSettings*>(card)) {
            // The first ranged attack in the card's order sets the range, even if a later one
            // reaches further.
            for (const auto& ref : squadCard->Attacks) {
                const auto* attack = frame.FindAsset<AttackSettings>(ref.Id);
                if (attack != nullptr && attack->IsRanged()) {
                    attackRange_ = ToFloat(attack->GetSettings().MaxDistance);
                    break;
                }
            }
        }
    } else if (frame.Has<Commander>(entity)) {
        troopType_ = Troops::TroopType::Commander;
    } else if (frame.Has<Trap>(entity)) {
        troopType_ = Troops::TroopType::Trap;
        if (const auto* trapCard = dynamic_cast<const TrapDamageSpellCardSettings*>(card)) radius_ = ToFloat(trapCard->Area);
    } else if (frame.Has<Portal>(entity)) {
        troopType_ = Troops::TroopType::Portal;
        radius_ = PortalRadius;
    } else if (frame.Has<Tower>(entity)) {
        troopType_ = Troops::TroopType::Tower;
        radius_ = TowerRadius;
    }
    position_ = ToVector(troop->Position);
    // Type, radius and position are set by now, so whoever gets this view through the registry can
    // already read them.
    troopData_ = registry_->AddTroop(*this, card != nullptr ? card->Code : std::string(), team->ID, troop->IdGrade);
    // The shift drops the 16 fraction bits: a raw 98304, which is 1.5, gives 1. Squad health is
    // preferred to body health, and with neither the value stays 0.
    if (const auto* squad = frame.TryGetPointer<Squad>(entity))
        startHealth_ = static_cast<int32_t>(squad->CurrentHealth.RawValue >> 16);
    else if (const auto* body = frame.TryGetPointer<Body>(entity))
        startHealth_ = static_cast<int32_t>(body->CurrentHealth.RawValue >> 16);
    // Needs the record, the type and the start health from the steps above. The banner is then
    // filled at once, without waiting for an update event.
    SpawnBanner();
    if (TroopBanner* banner = banner_.Get()) {
        UpdateBanner(frame, entity);
        banner->SetTargetPosition(position_);
    }
    if (sounds_ && !_spawnSoundKey.empty()) sounds_->PlayEffectSoundByKey(_spawnSoundKey, position_);
    initialized_ = true;
    return true;
}

// Leaves the troop without a banner if the template key, a service, the record or the template's
// TroopBanner is missing. The rest of the view works without one.
void TroopView::SpawnBanner() {
    if (_bannerTemplateRef.empty() || !pool_ || !templates_ || !troopData_) return;
    const Engine::GameObject* loaded = templates_->LoadTemplate(_bannerTemplateRef);
    TroopBanner* prototype = loaded != nullptr ? loaded->GetComponent<TroopBanner>() : nullptr;
    TroopBanner* banner = prototype != nullptr ? pool_->GetSceneObject(*prototype, nullptr) : nullptr;
    if (banner == nullptr) return;
    // Portals and towers stand where the location puts them: they get no off-screen indicator.
    if (troopType_ != Troops::TroopType::Portal && troopType_ != Troops::TroopType::Tower && indicators_) {
        // Held weakly, so callbacks stored in a banner do not keep the indicator provider alive.
        // Once it is gone, lock gives null and the report is dropped.
        std::weak_ptr<ITroopIndicationProvider> indicators = indicators_;
        banner->SubscribeSight(
            [indicators](TroopBanner& b, const Troops::TroopData& t) {
                if (auto provider = indicators.lock()) provider->OutOfSight(&b, &t);
            },
            [indicators](TroopBanner& b, const Troops::TroopData& t) {
                if (auto provider = indicators.lock()) provider->IntoSight(&b, &t);
            });
    }
    const int side = troopData_->isLocalTeam ? 0 : 1;
    bannerOffset_ = {};
    if (placements_)
        if (const auto offset = placements_->TeamBannerOffset(troopData_->code, side)) bannerOffset_ = *offset;
    std::optional<BuildingBannerPlacement> building;
    if (placements_ && (troopType_ == Troops::TroopType::Portal || troopType_ == Troops::TroopType::Tower))
        building = placements_->BuildingBanner(troopType_, side);
    // The location's offset is added to the card's: (0, 2, 0) and (0, 1, 0) give (0, 3, 0). Setup
    // takes the sum, so both parts must be in before it.
    if (building) bannerOffset_ = bannerOffset_ + building->offset;
    if (building) banner->SetPositionAndRotationForPortal(building->position, building->rotation);
    banner->Setup(*troopData_, icons_.get(), bannerOffset_, startHealth_);
    banner_ = banner;
}

// Without a banner or a team it returns with the flag still raised, so the next update tries
// again. Health is cut to whole points just as the start health is, which keeps the two
// comparable.
void TroopView::UpdateBanner(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    TroopBanner* banner = banner_.Get();
    const auto* team = frame.TryGetPointer<Team>(entity);
    if (banner == nullptr || team == nullptr) return;
    banner->SetBerserk(static_cast<bool>(team->IsBerserk));  // refreshes the mark when it changes
    float percent = 0;
    int32_t health = 0;
    if (const auto* squad = frame.TryGetPointer<Squad>(entity)) {
        percent = ToFloat(squad->HealthPercent());
        health = static_cast<int32_t>(squad->CurrentHealth.RawValue >> 16);
        banner->SetOrder(squad->LastIdOrder);  // refreshes the mark when it changes
    } else if (const auto* body = frame.TryGetPointer<Body>(entity)) {
        percent = ToFloat(body->HealthPercent());
        health = static_cast<int32_t>(body->CurrentHealth.RawValue >> 16);
    }
    banner->UpdateHealth(percent, health);
    bannerNeedsUpdate_ = false;
}

// If either component is missing, the last known state stays in place.
void TroopView::Synchronize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* troop = frame.TryGetPointer<Troop>(entity);
    const auto* team = frame.TryGetPointer<Team>(entity);
    if (troop == nullptr || team == nullptr) return;
    // The squad's reach as its view-distance multipliers stretch it (a perk or an aura): the attack ring follows.
    attackRangeMultiplier_ = 1;
    if (const auto* attack = frame.TryGetPointer<SquadAttack>(entity)) {
        // Starts at one, so an empty list leaves the range as it is. Factors of 1.5 and 0.8 give
        // 1.2, which turns a range of 10 with radius 2 into 10 * 1.2 - 2 = 10.
        SimKit::FixedPoint product = SimKit::FixedPoint::One;
        for (const SimKit::FixedPoint& factor : ReadFrameList(frame, attack->ViewDistanceMultipliers())) product = product * factor;
        attackRangeMultiplier_ = ToFloat(product);
    }
    position_ = ToVector(troop->Position);
    isVisible_ = static_cast<bool>(troop->IsVisible);
    isBerserk_ = static_cast<bool>(team->IsBerserk);
    isReloadStatus_ = TroopReloadStatus::IsReload(frame, entity);
    gameObject().transform().SetPosition(position_);
    if (TroopBanner* banner = banner_.Get()) {
        // An opponent's hidden troop hides its banner; the player's own keep theirs.
        const bool shown = isVisible_ || (troopData_ && troopData_->isLocalTeam);
        // Compared with the object's real state, so SetActive runs on a change and not on each
        // frame.
        if (shown != banner->gameObject().activeSelf()) {
            banner->gameObject().SetActive(shown);
            if (shown) banner->SetPosition(position_);
        }
        banner->SetTargetPosition(position_);
    }
}

}  // namespace Halvrek::Client::Battle
