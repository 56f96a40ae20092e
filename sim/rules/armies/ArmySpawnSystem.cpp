/*
 * Answers three spawn signals. SpawnArmy builds one army entity from dealt slots and stores the
 * win-point coefficient that later squad spawns read back. Both squad signals end in SpawnSquad,
 * which creates the squad entity, then its units, then raises the starting order and applies the
 * card's effects. Components are added first and pointers fetched afterwards, and they are fetched
 * again after calls that may add more. No state is kept between calls outside the frame.
 */
#include "sim/rules/armies/ArmySpawnSystem.h"

#include "platform/botai/AgentBlackboard.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/SquadEffects.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/common/FrameListExtensions.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/PathFindingHelper.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalSquadSetCancelOrderIsHasMeleeTarget.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedQuaternion;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Capacity for lists that start empty and get their entries later; lists whose size is known are
// allocated with their count instead.
constexpr int32_t NewListCapacity = Common::FrameListExtensions::EmptyListCapacity;

// Gives the list pointer in the form components store, so each new component gets a list of its
// own instead of an unset pointer.
template <class T>
SimKit::FrameListPtr<T> NewList(Frame& frame) {
    return frame.AllocateList<T>(NewListCapacity).Ptr();
}

// Adds only what is missing, so values that came with the entity template are kept.
template <class T>
void EnsureComponent(Frame& frame, EntityHandle entity) {
    if (!frame.Has<T>(entity)) frame.Add(entity, T{});
}

// Adds each listed component the entity lacks, with its default values.
template <class... Ts>
void EnsureComponents(Frame& frame, EntityHandle entity) {
    (EnsureComponent<Ts>(frame, entity), ...);
}

// An entity from the named template of the battle's PrototypeAssetRefs; a bare entity when the
// battle names no such template (the caller then adds the components it needs).
EntityHandle CreateFromTemplate(Frame& frame, AssetRefEntityTemplate PrototypeAssetRefs::*which) {
    const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
    // The member pointer picks the template field, which lets one function serve armies, squads
    // and units.
    const SimKit::EntityTemplate* entityTemplate =
        refs != nullptr ? frame.FindAsset<SimKit::EntityTemplate>((refs->*which).Id) : nullptr;
    // The result can still be none, so callers test it before they add components.
    return entityTemplate != nullptr ? frame.Create(*entityTemplate) : frame.Create();
}

}  // namespace

const BaseSquadSpawnController& ArmySpawnSystem::GetSpawnController(SquadSpawnType type) const {
    switch (type) {
        case SquadSpawnType::SinglePoint: return singlePoint_;
        case SquadSpawnType::NearBuilding: return nearBuilding_;
        case SquadSpawnType::AtPointBuildingZone: return atPointBuildingZone_;
    }
    // Reached only when the stored value matches none of the cases above.
    return singlePoint_;
}

// The order matters here: the slots are settled first, then copied as the starting deck, then used
// for the coefficient, and shuffled last.
void ArmySpawnSystem::SpawnArmy(Frame& frame, int32_t teamIndex, ArmySlotContainer container, FixedPoint manaMultiplier) {
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    const BattleSettings& settings = GetBattleSettings(frame);
    const EntityHandle entity = CreateFromTemplate(frame, &PrototypeAssetRefs::Army);
    if (entity.IsNone()) return;
    EnsureComponents<Army, Team, SpawnHolder>(frame, entity);

    SimKit::FrameList<ArmySlot> slots = frame.ResolveList(container.slots());
    // A container without a valid list is treated as an empty deck, so the code below can count
    // and iterate without further checks.
    if (!slots.IsValid()) slots = frame.AllocateList<ArmySlot>(0);
    // Builds new slots instead of editing the dealt ones. ID and card are kept, the grade is
    // replaced and the three perk grades become zero: with GradeAllCards at 9, a slot dealt at
    // grade 3 enters the battle at grade 9.
    if (config.UseSameGradeAllCards) {
        SimKit::FrameList<ArmySlot> graded = frame.AllocateList<ArmySlot>(slots.Count());
        for (const ArmySlot& slot : slots) {
            ArmySlot copy;
            copy.ID = slot.ID;
            copy.Card = slot.Card;
            copy.CardGrade = config.GradeAllCards;
            SimKit::FrameList<int32_t> perks = frame.AllocateList<int32_t>(3);
            for (int32_t i = 0; i < 3; ++i) perks.Add(0);
            copy.PerkGrades(perks.Ptr());
            graded.Add(copy);
        }
        slots = graded;
    }
    // An empty deck is only logged. The army is still created, with 0 starting cards and a
    // coefficient of 1.
    if (slots.Count() == 0) {
        SimKit::SimLog::Warning("Battle", "the army of team {} has no cards: its deck names no known card, or only zero amounts",
                                teamIndex);
    }
    // A separate list, so that shuffling or changing the current slots leaves the record of the
    // starting deck in its dealt order.
    SimKit::FrameList<ArmySlot> startSlots = frame.AllocateList<ArmySlot>(slots.Count());
    for (const ArmySlot& slot : slots) startSlots.Add(slot);

    Army* army = frame.GetPointer<Army>(entity);
    army->Mana = FixedPoint::FromInt(settings.Container.Hand.ManaOnStart);
    army->MultiplierAccumulationMana = manaMultiplier;
    army->MaxMana = settings.Container.Hand.MaxMana;
    army->StartSlots(startSlots.Ptr());
    army->Slots(slots.Ptr());
    army->TargetWinPoints = settings.Container.WinPoints.TargetWinPoints;
    // Must follow the slot assignments above, because the sum runs over the army's slots. With
    // DeckWinPoints of 100 and two grade 0 cards of mana 4 and 6, the coefficient is 100 / 10 =
    // 10.
    army->CardWinPointsCoefficient = ArmyHelper::GetArmyCardWinPointsCoefficient(frame, *army);
    army->CardEfficiencies(NewList<CardEfficiency>(frame));
    // The total against which ArmyHelper::GetArmyCardsLeft reports, so it is taken once here and
    // counts slots, not distinct cards.
    army->StartAmountCards = slots.Count();
    // A tutorial may keep the dealt order so its steps find the cards where the script expects them.
    const TutorialSettings* tutorial = FindTutorialSettings(frame);
    const bool keepOrder = tutorial != nullptr && tutorial->DisableShuffleHand;
    // Shuffles only when the battle settings ask for it and no tutorial forbids it.
    if (!keepOrder && settings.Container.Hand.ShuffleOnStart) HandHelper::ShuffleSlots(frame, *army);

    Team* team = frame.GetPointer<Team>(entity);
    team->ID = teamIndex;
    // An army, like a squad, refers to itself here; units carry the index of their squad instead.
    team->TroopIndex = entity.Index;

    // Without map settings the holder gets no points here, and a holder without points makes the
    // single-point strategy answer with all zeros.
    if (const MapSettings* map = FindMapSettings(frame)) {
        BattleHelper::SetupSpawnHolderPoints(frame, entity, LaneType::None, map->GetTeamData(teamIndex).StaticSpawnPoints);
    }
}

PointWithRotation ArmySpawnSystem::GetSquadSpawnPoint(Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                                      FixedVector3 targetPosition, EntityHandle targetSquadEntity) const {
    bool hasTarget = hasTargetPosition;
    FixedVector3 target = targetPosition;
    // An explicit target position wins over the target squad. The squad may be gone by the time
    // the card is played, so its existence is tested before its transform is read; if either is
    // missing, the strategy is told that there is no target.
    if (!hasTarget && frame.Exists(targetSquadEntity)) {
        if (const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(targetSquadEntity)) {
            hasTarget = true;
            target = transform->Position;
        }
    }
    // The spawn type is read from the frame's globals on each call, so a change there applies from
    // the next squad on.
    return GetSpawnController(Globals(frame).BattleController.SquadSpawnType).GetPoint(frame, playerIndex, hasTarget, target);
}

void ArmySpawnSystem::SpawnSquadFromHand(Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FrameBool hasTargetPosition,
                                         FixedVector3 targetPosition, EntityHandle targetSquadEntity) {
    // The target squad's position can steer the choice of spawn point, while SpawnSquad below
    // receives the caller's own flag and position.
    const PointWithRotation point = GetSquadSpawnPoint(frame, playerIndex, hasTargetPosition, targetPosition, targetSquadEntity);
    SpawnSquad(frame, playerIndex, handCard, point.Position, FixedQuaternion::Euler(point.Rotation), hasTargetPosition,
               targetPosition, targetSquadEntity);
}

void ArmySpawnSystem::SpawnSquadAtPoint(Frame& frame, int32_t playerIndex, HandCard handCard, FixedVector3 position,
                                        FixedQuaternion rotation) {
    // With no target the squad gets no starting order and stays where it was placed until
    // something else orders it.
    SpawnSquad(frame, playerIndex, handCard, position, rotation, false, FixedVector3{}, EntityHandle{});
}

EntityHandle ArmySpawnSystem::SpawnSquad(Frame& frame, int32_t playerIndex, const HandCard& handCard, FixedVector3 position,
                                         FixedQuaternion rotation, bool hasTargetPosition, FixedVector3 targetPosition,
                                         EntityHandle targetSquadEntity) {
    const SquadCardSettings* card = frame.FindAsset<SquadCardSettings>(handCard.Card.Id);
    // Tested before any entity is created, so an unknown card leaves nothing behind in the frame.
    if (card == nullptr) return {};
    const EntityHandle squadEntity = CreateFromTemplate(frame, &PrototypeAssetRefs::Squad);
    if (squadEntity.IsNone()) return {};
    if (!frame.Has<Troop>(squadEntity)) {
        // Without a template the squad is what a squad template would make it: a troop that fights
        // through its units.
        Troop troop;
        troop.Type = TroopType::Group;
        frame.Add(squadEntity, troop);
    }
    // All of these are added before the first pointer is taken, since adding a component can make
    // earlier pointers stale.
    EnsureComponents<Squad, SquadMotor, SquadAttack, Troop, TroopMemory, Team, SimKit::EntityTransform, SimKit::SimPathAgent,
                     SimKit::SimSteering, SimKit::SimAvoidance>(frame, squadEntity);

    SimKit::EntityHandle armyEntity;
    Army army;
    // The reward is fixed at spawn from the owner's army. A grade 2 card of mana 4 with a
    // coefficient of 10 gives 4 x 10 x 1.21 = 48.4; a player without an army gives a coefficient
    // of zero and so a reward of zero.
    const FixedPoint coefficient =
        ArmyHelper::TryGetArmy(frame, playerIndex, armyEntity, army) ? army.CardWinPointsCoefficient : FixedPoint::Zero;
    const FixedPoint reward =
        ArmyHelper::CalculateCardWinPointsReward(FixedPoint::FromInt(card->Mana), handCard.CardGrade, coefficient);

    Squad* squad = frame.GetPointer<Squad>(squadEntity);
    squad->UnitRadius = card->UnitNavAgentRadius;
    squad->WinPointsReward = reward;
    squad->OpponentMeleeTargetsOnStartOrder(NewList<EntityHandle>(frame));
    // The squad gets its own copy of the perk grades, so it does not share a list with the hand
    // card.
    squad->PerkGrades(Common::FrameListExtensions::Copy(handCard.PerkGrades(), frame));

    SquadMotor* motor = frame.GetPointer<SquadMotor>(squadEntity);
    motor->DefaultMaxSpeed = card->MoveSpeed;
    motor->RotationSpeed = card->RotationSpeed;
    motor->ResetRotationAngle = card->ResetRotationAngle;

    // Team-specific avoidance needs the map; without one the squad keeps the template's or default
    // mask and layer.
    if (const MapSettings* map = FindMapSettings(frame)) {
        const MapSettings::TeamData teamData = map->GetTeamData(playerIndex);
        SimKit::SimAvoidance* avoidance = frame.GetPointer<SimKit::SimAvoidance>(squadEntity);
        avoidance->Mask = teamData.AvoidanceLayerMask;
        avoidance->Layer = teamData.layer;
    }
    frame.GetPointer<SimKit::SimSteering>(squadEntity)->MaxSpeed = card->MoveSpeed;

    motor->SpeedMultipliers(NewList<FixedPoint>(frame));
    HeightControl height;
    height.isOnce = true;
    frame.Set(squadEntity, height);
    frame.GetPointer<SquadAttack>(squadEntity)->ViewDistanceMultipliersPtr = NewList<FixedPoint>(frame);
    frame.GetPointer<TroopMemory>(squadEntity)->AttackersPtr = NewList<Attacker>(frame);

    Team* team = frame.GetPointer<Team>(squadEntity);
    team->ID = playerIndex;
    team->TroopIndex = squadEntity.Index;

    SimKit::EntityTransform* transform = frame.GetPointer<SimKit::EntityTransform>(squadEntity);
    transform->Position = position;
    transform->Rotation = rotation;
    // The motor's last-tick pose starts at the spawn pose, so the first tick measures no jump from the origin.
    motor = frame.GetPointer<SquadMotor>(squadEntity);
    // The pointer was fetched again just above because the HeightControl was set in between.
    motor->LastFramePosition = position;
    motor->LastFrameRotation = rotation;

    // SpawnUnits reads the squad's transform and UnitRadius back from the frame, so both must be
    // written before this call.
    SpawnUnits(frame, playerIndex, squadEntity, *card, handCard);

    Troop* troop = frame.GetPointer<Troop>(squadEntity);
    troop->IdGrade = handCard.CardGrade;
    troop->Settings = AssetRefCardSettings{card->Id};
    troop->Position = position;
    // Calculated after SpawnUnits, when the squad's Units and Formations lists are in place.
    troop->Radius = PathFindingHelper::CalculateSquadRadius(frame, squadEntity);
    troop->IsVisible = true;
    // Makes the squad count in ArmyHelper::GetTeamCombatTroopsOnMap.
    troop->IsCombat = true;
    PathFindingHelper::SetNavMeshSettingsToSquad(frame, squadEntity);

    // Raised once the units exist, so handlers meet a complete squad. A target 0.1 away raises
    // nothing; one 3 away raises Attack if the target squad still exists and Movement otherwise.
    if (hasTargetPosition && FixedVector3::GroundDistance(position, targetPosition) > MinOrderDistance) {
        const OrderType order = frame.Exists(targetSquadEntity) ? OrderType::Attack : OrderType::Movement;
        frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, playerIndex, squadEntity, static_cast<int32_t>(order),
                              targetPosition, targetSquadEntity);
    }

    SquadEffects::ApplyEffectsToSquad(frame, squadEntity, *card, handCard);

    // The handlers and effects above may have changed the squad, so it is looked up again and may
    // be absent. Health is updated after the effects so that their changes are taken into account.
    if (Squad* s = frame.TryGetPointer<Squad>(squadEntity)) {
        s->UpdateCurrentHealth(frame, squadEntity);
        s->UpdateMaxHealth(frame, squadEntity);
    }
    // Raised for every spawned squad, also when the card's flag is false, so the receiver gets the
    // value either way.
    frame.Signals().Raise(&ISignalSquadSetCancelOrderIsHasMeleeTarget::SquadSetCancelOrderIsHasMeleeTarget, squadEntity,
                          SimKit::FrameBool(card->CancelOrderIsHasMeleeTarget));
    return squadEntity;
}

void ArmySpawnSystem::SpawnUnits(Frame& frame, int32_t playerIndex, EntityHandle squadEntity, const SquadCardSettings& card,
                                 const HandCard& handCard) {
    // The card's formation defines the squad size: one unit for each position.
    const int32_t count = static_cast<int32_t>(card.FormationPositions.size());
    SimKit::FrameList<SimKit::FixedVector2> formations = frame.AllocateList<SimKit::FixedVector2>(count);
    SimKit::FrameList<EntityHandle> units = frame.AllocateList<EntityHandle>(count);
    // The grade multiplier scales health and damage, while armor and speed come from the card
    // unchanged by grade. With a multiplier of 1.5, a card health of 200 gives each unit 300.
    const FixedPoint m = GradeHelper::GetGradeMultiplier(handCard.CardGrade);
    const FixedPoint health = card.Health * m;
    // Copied by value, because the loop adds an EntityTransform for each unit and a pointer to the
    // squad's could go stale.
    const SimKit::EntityTransform squadTransform = frame.Get<SimKit::EntityTransform>(squadEntity);
    const FixedPoint unitRadius = frame.Get<Squad>(squadEntity).UnitRadius;

    for (int32_t i = 0; i < count; ++i) {
        const SimKit::FixedVector2 slot = card.FormationPositions[static_cast<size_t>(i)];
        const EntityHandle unit = CreateFromTemplate(frame, &PrototypeAssetRefs::Unit);
        // Running out of entities ends the loop but keeps the squad, with the units made so far.
        if (unit.IsNone()) break;
        EnsureComponents<Unit, Body, UnitMotor, UnitAttack, Team, SimKit::EntityTransform, SimKit::SimPathAgent,
                         SimKit::SimSteering, SimKit::SimAvoidance, BotAI::AgentBlackboard>(frame, unit);

        // Each unit starts one step behind its slot, so that it walks into formation.
        const FixedVector3 position = PathFindingHelper::CalculateUnitPosition(squadTransform, slot) - squadTransform.Rotation.Forward();
        SimKit::EntityTransform* transform = frame.GetPointer<SimKit::EntityTransform>(unit);
        transform->Position = position;
        transform->Rotation = squadTransform.Rotation;

        HeightControl height;
        height.isOnce = true;
        frame.Set(unit, height);

        Unit* u = frame.GetPointer<Unit>(unit);
        u->SquadOwner = squadEntity;
        u->Settings = AssetRefSquadCardSettings{card.Id};
        u->AuraEffectType = AuraEffectType::Empty;

        Body* body = frame.GetPointer<Body>(unit);
        // Every unit gets the full card health; it is not divided among the squad.
        body->CurrentHealth = health;
        body->MaxHealth = health;
        body->Armor = card.Armor;

        UnitMotor* motor = frame.GetPointer<UnitMotor>(unit);
        // Formations and units grow together and no index is skipped, so this index finds both the
        // unit and its slot in the squad's lists.
        motor->FormationIndex = i;
        motor->SpeedMultiplier = FixedPoint::One;
        motor->FormationSpeedMultiplier = FixedPoint::One;
        motor->LastFramePosition = position;
        // With a card speed of 5 the squad moves at 5 and its units may reach about 5.5.
        motor->DefaultMaxSpeed = card.MoveSpeed * UnitSpeedFactor;
        motor->Radius = unitRadius;
        motor->RotationSpeed = card.RotationSpeed;
        // CurrentMaxSpeed works from the motor's own fields, so they have to be filled in first.
        frame.GetPointer<SimKit::SimSteering>(unit)->MaxSpeed = motor->CurrentMaxSpeed();

        // May add components, so the pointers taken above are not used after this call.
        SetupUnitAttack(frame, unit, card, m);
        formations.Add(slot);

        Team* team = frame.GetPointer<Team>(unit);
        team->ID = playerIndex;
        // Ties the unit to its squad, so hits on or by any unit can be traced to one troop.
        team->TroopIndex = squadEntity.Index;

        units.Add(unit);
        PathFindingHelper::SetNavMeshSettingsToUnit(frame, unit);
        // Set after the navigation settings so that this value is the one that stays; an empty
        // mask selects no avoidance layer.
        if (card.DisableUnitsAvoidance) frame.GetPointer<SimKit::SimAvoidance>(unit)->Mask = 0;
    }
    // The lists are stored once the loop is over, through a pointer fetched after all the units
    // were created.
    Squad* squad = frame.GetPointer<Squad>(squadEntity);
    squad->Formations(formations.Ptr());
    squad->Units(units.Ptr());
}

void ArmySpawnSystem::SetupUnitAttack(Frame& frame, EntityHandle unit, const SquadCardSettings& card, FixedPoint gradeMultiplier) {
    UnitAttack* attack = frame.GetPointer<UnitAttack>(unit);
    attack->AttackId = -1;
    SimKit::FrameList<Attack> attacks = frame.AllocateList<Attack>(static_cast<int32_t>(card.Attacks.size()));
    for (const AssetRefAttackSettings& ref : card.Attacks) {
        // References without settings are skipped, which closes the gap: if the second of three is
        // missing, the third ends up at index 1.
        if (const AttackSettings* settings = frame.FindAsset<AttackSettings>(ref.Id)) attacks.Add(settings->GetAttack(frame, ref));
    }
    // GetAttack may add components or lists; the attack component is found again before writing.
    attack = frame.GetPointer<UnitAttack>(unit);
    attack->Attacks(attacks.Ptr());
    SimKit::FrameList<FixedPoint> damage = frame.AllocateList<FixedPoint>(1);
    // The grade is the first damage multiplier, while the range list below starts empty.
    damage.Add(gradeMultiplier);
    attack->DamageMultipliers(damage.Ptr());
    attack->RangeMaxDistanceMultipliers(NewList<FixedPoint>(frame));
}

}  // namespace Halvrek::Systems
