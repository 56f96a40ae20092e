/*
 * Decides about once per second which squads a computer army sends to which goal. Adding BotArmy
 * turns a preset into a list of BotAction entries; each pass first scores these entries, then
 * assigns at most one more squad and sends the orders through signals. The list and the squads
 * assigned to each entry live in frame storage reached through BotArmy, so they carry over from
 * pass to pass. Scoring must come before assignment, which sorts by the scores and uses the
 * targets picked there. Removing BotArmy withdraws the orders and empties the list.
 */
#include "sim/ai/BotUtilityAISystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/simkit/SimLog.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/BaseBotActionSettings.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/BotMapSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/ControlPointBotActionSettings.h"
#include "sim/rules/settings/SquadDestructionBotActionSettings.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

constexpr FixedPoint UtilityPeriod = FixedPoint::One;
// Starting capacity of the action list and of each action's assigner list; a preset with more
// actions gets a larger action list.
constexpr int32_t ListCapacity = 8;

bool LogUtility(const Frame& frame) {
    const auto* bot = frame.FindAsset<BotBattleSettings>(GetRuntimeConfig(frame).BotBattleSettings);
    return bot != nullptr && bot->LogUtility;
}

BotPointSymmetryType SymmetryOf(const Frame& frame) {
    const auto* map = frame.FindAsset<BotMapSettings>(GetRuntimeConfig(frame).BotMapSettings);
    return map != nullptr ? map->PointSymmetryType : BotPointSymmetryType::Diagonal;
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int32_t OpponentOf(int32_t team) { return team == 0 ? 1 : 0; }

// The squad-destruction condition on one troop, with the activation or the deactivation bounds.
bool DestructionConditionHolds(Frame& frame, const SquadDestructionBotActionSettings& settings, const BotAction& action, EntityHandle target,
                               bool useActivationBounds) {
    Troop troop;
    // A target without a Troop component fails under any condition, even Always, so a squad that
    // is gone cannot stay a target.
    if (!frame.TryGet(target, troop)) return false;
    switch (settings.ConditionActivation) {
        case BotSquadDestructionConditionActivation::Always: return true;
        case BotSquadDestructionConditionActivation::AtArea: return settings.IsPointAtArea(action.Position, troop.Position, useActivationBounds);
        case BotSquadDestructionConditionActivation::Attacks: return SquadHelper::IsSquadHasTargetAttackInViewRadius(frame, target);
        case BotSquadDestructionConditionActivation::TargetPointOrPositionAtArea: {
            FixedVector3 orderPosition;
            // Either place is enough: a troop still outside the area counts once its order leads
            // into it, and a troop inside counts wherever its order leads.
            if (SquadHelper::IsSquadHasOrderPosition(frame, target, orderPosition) &&
                settings.IsPointAtArea(action.Position, orderPosition, useActivationBounds)) {
                return true;
            }
            return settings.IsPointAtArea(action.Position, troop.Position, useActivationBounds);
        }
    }
    return false;
}

SimKit::FrameList<BotAction> ActionsOf(Frame& frame, EntityHandle entity) {
    const BotArmy* bot = frame.TryGetPointer<BotArmy>(entity);
    return bot != nullptr ? frame.ResolveList(bot->Actions()) : SimKit::FrameList<BotAction>{};
}

}  // namespace

bool TroopWithCode::TryCreate(Frame& frame, EntityHandle entity, TroopWithCode& troop) {
    Troop t;
    if (!frame.TryGet(entity, t)) return false;
    const auto* card = frame.FindAsset<CardSettings>(t.Settings.Id);
    troop.Entity = entity;
    troop.Code = card != nullptr ? card->Code : std::string();
    troop.Position = t.Position;
    return true;
}

// ---- BotHelper ------------------------------------------------------------------------------

std::vector<EntityHandle> BotHelper::GetSquads(Frame& frame, int32_t team) {
    return SquadHelper::GetSquadEntities(frame, team, true, true, false);
}

std::vector<TroopWithCode> BotHelper::ConvertTroopEntitiesToTroopWithCode(Frame& frame, const std::vector<EntityHandle>& entities) {
    std::vector<TroopWithCode> troops;
    for (const EntityHandle e : entities) {
        TroopWithCode t;
        // Entities without a Troop are dropped, so the result can be shorter than the input and
        // its indexes need not match.
        if (TroopWithCode::TryCreate(frame, e, t)) troops.push_back(t);
    }
    return troops;
}

bool BotHelper::IsFlagAssignToLink(FlagPositionType type, BotControlPointLink link, int32_t team) {
    // Flag positions are named from side 1's point of view.
    switch (link) {
        case BotControlPointLink::NearFlag: return type == (team == 0 ? FlagPositionType::Far : FlagPositionType::Near);
        case BotControlPointLink::MidFlag: return type == FlagPositionType::Mid;
        case BotControlPointLink::FarFlag: return type == (team == 0 ? FlagPositionType::Near : FlagPositionType::Far);
        default: return false;
    }
}

// The first fitting flag in filter order wins. The Simple link gives no entity, and neither does a
// flag link while no fitting flag exists; UpdateTargetEntities repeats the look-up later.
EntityHandle BotHelper::GetTargetByControlPointLink(Frame& frame, BotControlPointLink link, int32_t team) {
    if (link == BotControlPointLink::Simple) return {};
    for (auto& f : frame.Filter<Flag>()) {
        if (IsFlagAssignToLink(f.Get<Flag>()->Type, link, team)) return f.Entity;
    }
    return {};
}

bool BotHelper::CheckControlPointConditionActivation(Frame& frame, const ControlPointBotActionSettings& settings, const BotAction& action,
                                                     int32_t team) {
    switch (settings.ConditionActivation) {
        case BotControlPointConditionActivation::Always: return true;
        case BotControlPointConditionActivation::NoEnemySquads: return SquadHelper::IsNoEnemySquads(frame, team);
        case BotControlPointConditionActivation::NoEnemySquadsAtArea:
            return CheckControlPointNoEnemySquadsAtAreaConditionActivation(frame, settings, action, team);
        default: return false;  // the flag conditions hold no test of ownership: never active
    }
}

bool BotHelper::CheckControlPointNoEnemySquadsAtAreaConditionActivation(Frame& frame, const ControlPointBotActionSettings& settings,
                                                                        const BotAction& action, int32_t team) {
    for (const EntityHandle e : SquadHelper::GetSquadEntities(frame, team, false, true, true)) {
        Troop troop;
        // The area is taken with multiplier one here, while SetOrder tests arrival with
        // AreaMultiplierForCancelHardOrder. One listed troop inside is enough to fail.
        if (frame.TryGet(e, troop) && settings.IsPointAtArea(action.Position, troop.Position, FixedPoint::One)) return false;
    }
    return true;
}

// ---- BotActionsConstructor -------------------------------------------------------------------

void BotActionsConstructor::Initialize(Frame& frame, EntityHandle entity, int32_t level) {
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    const Team* team = frame.TryGetPointer<Team>(entity);
    Army* army = frame.TryGetPointer<Army>(entity);
    if (team == nullptr || army == nullptr) return;
    // The id is copied out, and army and bot are looked up again further down, because work on the
    // frame in between may move component storage.
    const int32_t teamId = team->ID;
    const BotActionsPreset* preset = nullptr;
    int32_t idPreset = -1;
    bool isRandom = false;
    // The order of choice is the tutorial's preset, the preset the army remembers, then one from
    // the map. A tutorial has no fallback: without its preset the army gets no actions. A
    // remembered id whose asset is not found goes on to the map.
    if (config.IsTutorial) {
        if (const TutorialSettings* tutorial = FindTutorialSettings(frame)) preset = frame.FindAsset<BotActionsPreset>(tutorial->BotActionsPreset.Id);
    } else if (!army->AutoBattleBotActionsPreset.Id.IsNone() &&
               (preset = frame.FindAsset<BotActionsPreset>(army->AutoBattleBotActionsPreset.Id)) != nullptr) {
        // The preset this army used before.
    } else if (const auto* map = frame.FindAsset<BotMapSettings>(config.BotMapSettings)) {
        preset = map->GetActionsPreset(frame, level, isRandom, idPreset);
        army = frame.TryGetPointer<Army>(entity);
        // Army outlasts BotArmy, so switching the computer player off and on again finds the same
        // preset.
        if (preset != nullptr) army->AutoBattleBotActionsPreset = AssetRefBotActionsPreset{preset->Id};
    }
    const std::vector<BotAction> actions = GetActions(frame, teamId, preset);
    // An empty list is stored too when there is no preset; the passes then find nothing to do.
    SimKit::FrameList<BotAction> list = frame.AllocateList<BotAction>(std::max(ListCapacity, static_cast<int32_t>(actions.size())));
    for (const BotAction& a : actions) list.Add(a);
    if (BotArmy* bot = frame.TryGetPointer<BotArmy>(entity)) {
        bot->IdPreset = idPreset;
        bot->Actions(list.Ptr());
    }
    army = frame.TryGetPointer<Army>(entity);
    // The factor is taken over only while it still stands at one or more, and is held between 0.5
    // and 1. A preset value of 0.3 gives 0.5, and the next initialization sees 0.5 and leaves it
    // alone.
    if (preset != nullptr && army->MultiplierAccumulationMana >= FixedPoint::One) {
        army->MultiplierAccumulationMana = std::clamp(preset->MultiplierAccumulationMana, FixedPoint::FromRaw(FixedPoint::OneRaw / 2), FixedPoint::One);
    }
    if (LogUtility(frame)) {
        if (preset == nullptr) {
            SimKit::SimLog::Info("Bot", "No bot presets for init!");
        } else {
            SimKit::SimLog::Info("Bot", "Bot init preset {0}, by random = {1}", preset->Name, isRandom);
        }
    }
}

// Control point actions come first, then destruction actions. The order matters because the
// assignment sorts stably: at equal scores the earlier entry is served first. Settings that are
// not found are skipped, and destruction actions start without a target, which the scoring picks.
std::vector<BotAction> BotActionsConstructor::GetActions(Frame& frame, int32_t idTeam, const BotActionsPreset* preset) {
    std::vector<BotAction> actions;
    if (preset == nullptr) return actions;
    const BotPointSymmetryType symmetry = SymmetryOf(frame);
    for (const auto& ref : preset->ControlPointActions) {
        const auto* s = frame.FindAsset<ControlPointBotActionSettings>(ref.Id);
        if (s != nullptr) actions.push_back(GetAction(frame, *s, BotHelper::GetTargetByControlPointLink(frame, s->Link, idTeam), s->GetPosition(symmetry, idTeam)));
    }
    for (const auto& ref : preset->DestructionActions) {
        const auto* s = frame.FindAsset<SquadDestructionBotActionSettings>(ref.Id);
        if (s != nullptr) actions.push_back(GetAction(frame, *s, {}, s->GetPosition(symmetry, idTeam)));
    }
    return actions;
}

BotAction BotActionsConstructor::GetAction(Frame& frame, const BaseBotActionSettings& settings, EntityHandle targetEntity, FixedVector3 position) {
    BotAction a;
    a.Type = settings.Type();
    a.OrderType = settings.OrderType;
    a.ScoreOverTimeType = settings.ScoreOverTimeType;
    a.DefenseModeAtEndPoint = SimKit::FrameBool(settings.DefenseModeAtEndPoint);
    a.ScoreOverTimeTargetValue = settings.ScoreOverTimeTargetValue;
    a.ScoreOverTimeVelocity = settings.ScoreOverTimeVelocity;
    a.MaxAssigners = std::max(settings.MaxAssigners, 0);
    // The wanted number never exceeds the maximum and neither is negative: wanted 5 with maximum 3
    // gives 3, and a maximum of -1 gives 0 for both.
    a.TargetAssigners = std::max(0, std::min(settings.TargetAssigners, settings.MaxAssigners));
    a.Assigners(frame.AllocateList<EntityHandle>(ListCapacity).Ptr());
    a.Settings = AssetRefBaseBotActionSettings{settings.Id};
    a.TargetEntity = targetEntity;
    a.Position = position;
    return a;
}

void BotActionsConstructor::UpdateTargetEntities(Frame& frame, EntityHandle entity, int32_t team) {
    SimKit::FrameList<BotAction> actions = ActionsOf(frame, entity);
    for (int32_t i = 0; i < actions.Count(); ++i) {
        BotAction* a = actions.GetPointer(i);
        if (const auto* s = dynamic_cast<const ControlPointBotActionSettings*>(frame.Context().Assets()->FindAny(a->Settings.Id))) {
            a->TargetEntity = BotHelper::GetTargetByControlPointLink(frame, s->Link, team);
        }
    }
}

// ---- scores ----------------------------------------------------------------------------------

void BotActionScoreManager::Update(Frame& frame, EntityHandle entity, int32_t team) {
    const BotArmy* bot = frame.TryGetPointer<BotArmy>(entity);
    if (bot == nullptr) return;
    const FixedPoint elapsed = Time::GetCurrentTime(frame) - bot->TimeLastUpdateUtility;
    SimKit::FrameList<BotAction> actions = frame.ResolveList(bot->Actions());
    for (int32_t i = 0; i < actions.Count(); ++i) {
        BotAction action = actions.Get(i);
        const auto* any = frame.Context().Assets()->FindAny(action.Settings.Id);
        bool active = false;
        if (const auto* destruction = dynamic_cast<const SquadDestructionBotActionSettings*>(any)) {
            active = UpdateSquadDestructionAction(frame, team, action, *destruction);
        } else if (const auto* point = dynamic_cast<const ControlPointBotActionSettings*>(any)) {
            active = UpdateControlPointAction(frame, team, action, *point);
        } else {
            continue;
        }
        // The time value moves only while the action is active. An inactive action keeps the value
        // it had reached, and its score is used without the deduction.
        if (active) UpdateScoreOverTimeAction(action, elapsed);
        // The draws above may have moved the list's storage: write through a fresh look-up.
        SimKit::FrameList<BotAction> current = ActionsOf(frame, entity);
        if (BotAction* slot = current.GetPointer(i)) *slot = action;
    }
}

// The result says whether the action is active, and the score is set on every path. A flag link is
// active only while its target entity carries a Flag; otherwise it ends at ScoreNotActive, like an
// action whose conditions fail.
bool BotActionScoreManager::UpdateControlPointAction(Frame& frame, int32_t team, BotAction& action, const ControlPointBotActionSettings& settings) {
    if (settings.IsSatisfyCommonConditionActivation(frame, OpponentOf(team)) &&
        BotHelper::CheckControlPointConditionActivation(frame, settings, action, team)) {
        if (settings.Link == BotControlPointLink::Simple) {
            action.Score = FixedPoint::FromInt(settings.SimpleScoreActive);
            return true;
        }
        if (const Flag* flag = frame.TryGetPointer<Flag>(action.TargetEntity)) {
            // An owner that is neither of the two teams counts as neutral. The struggle score
            // applies only to a flag the team itself owns; an opponent's flag gets FlagScoreOther
            // whatever IsStruggle says.
            int32_t score = settings.FlagScoreNeutral;
            if (flag->IdOwner == team) {
                score = static_cast<bool>(flag->IsStruggle) ? settings.FlagScoreStruggle : settings.FlagScoreOur;
            } else if (flag->IdOwner == OpponentOf(team)) {
                score = settings.FlagScoreOther;
            }
            action.Score = FixedPoint::FromInt(score);
            return true;
        }
    }
    action.Score = FixedPoint::FromInt(settings.ScoreNotActive);
    return false;
}

// Holds on to a target from pass to pass instead of drawing anew. A kept target must be visible
// and is tested with the deactivation bounds, a new one with the activation bounds, so the two
// limits can differ. A dropped target is replaced in the same pass when a candidate exists.
bool BotActionScoreManager::UpdateSquadDestructionAction(Frame& frame, int32_t team, BotAction& action,
                                                         const SquadDestructionBotActionSettings& settings) {
    if (!settings.IsSatisfyCommonConditionActivation(frame, OpponentOf(team))) {
        action.TargetEntity = {};
    } else {
        if (frame.Exists(action.TargetEntity)) {
            const Troop* troop = frame.TryGetPointer<Troop>(action.TargetEntity);
            const bool keep = troop != nullptr && troop->IsVisible &&
                              DestructionConditionHolds(frame, settings, action, action.TargetEntity, false);
            if (!keep) action.TargetEntity = {};
        }
        if (action.TargetEntity.IsNone() || !frame.Exists(action.TargetEntity)) {
            std::vector<EntityHandle> candidates;
            for (const TroopWithCode& t : BotHelper::ConvertTroopEntitiesToTroopWithCode(frame, TroopHelper::GetEntities(frame, team, false, false, true))) {
                if (!settings.Targets.empty() && !Contains(settings.Targets, t.Code)) continue;
                if (DestructionConditionHolds(frame, settings, action, t.Entity, true)) candidates.push_back(t.Entity);
            }
            if (!candidates.empty()) {
                // The upper bound is exclusive: with 3 candidates the draw gives 0, 1 or 2. With
                // no candidates no number is drawn.
                action.TargetEntity = candidates[static_cast<size_t>(Globals(frame).RngSession.Next(0, static_cast<int32_t>(candidates.size())))];
            }
        }
    }
    const bool has = !action.TargetEntity.IsNone() && frame.Exists(action.TargetEntity);
    action.Score = FixedPoint::FromInt(has ? settings.ScoreHasTarget : settings.ScoreNoTarget);
    return has;
}

// Lowers the score by a value that grows with active time. With target 10, velocity 4 and one
// second per pass, the value runs 4, 8, 10 and stays there for Once; for Loop it runs 4, 8 and
// drops back to 0 on reaching 10. The deductions do not pile up in the score, because the scoring
// sets it anew before each one.
void BotActionScoreManager::UpdateScoreOverTimeAction(BotAction& action, FixedPoint elapsed) {
    const bool grows = action.ScoreOverTimeType == BotScoreOverTimeType::Loop ||
                       (action.ScoreOverTimeType == BotScoreOverTimeType::Once && action.ScoreOverTimeValue < action.ScoreOverTimeTargetValue);
    if (grows) {
        // The upper bound is raised to zero for a negative target, since std::clamp needs its
        // bounds in order.
        FixedPoint value = std::clamp(action.ScoreOverTimeValue + action.ScoreOverTimeVelocity * elapsed, FixedPoint::Zero,
                                      std::max(action.ScoreOverTimeTargetValue, FixedPoint::Zero));
        if (action.ScoreOverTimeType == BotScoreOverTimeType::Loop && value >= action.ScoreOverTimeTargetValue) value = FixedPoint::Zero;
        action.ScoreOverTimeValue = value;
    }
    action.Score -= action.ScoreOverTimeValue;
}

// ---- assignment ------------------------------------------------------------------------------

void BotActionAssignersManager::Update(Frame& frame, EntityHandle entity, int32_t team) {
    const std::vector<TroopWithCode> squads = BotHelper::ConvertTroopEntitiesToTroopWithCode(frame, BotHelper::GetSquads(frame, team));
    std::vector<ActionWithSettings> actions;
    {
        SimKit::FrameList<BotAction> list = ActionsOf(frame, entity);
        for (int32_t i = 0; i < list.Count(); ++i) {
            ActionWithSettings a;
            a.Index = i;
            a.TeamId = team;
            a.Action = list.Get(i);
            if (const auto* s = frame.FindAsset<BaseBotActionSettings>(a.Action.Settings.Id)) {
                a.OnlyTheseAssigners = s->OnlyTheseAssigners;
                a.ExcludedAssigners = s->ExcludedAssigners;
            }
            // An action with a score of zero or less lets go of its squads here. Squads that no
            // longer exist or are no longer among the team's squads drop out as well, so the
            // rewritten lists do not carry stale entities.
            if (a.Action.Score > FixedPoint::Zero) {
                for (const EntityHandle e : frame.ResolveList(a.Action.Assigners())) {
                    const auto it = std::find_if(squads.begin(), squads.end(), [&](const TroopWithCode& t) { return t.Entity == e; });
                    if (frame.Exists(e) && it != squads.end()) a.Assigners.push_back(*it);
                }
            }
            actions.push_back(std::move(a));
        }
    }
    if (actions.empty()) return;
    std::vector<TroopWithCode> free;
    for (const TroopWithCode& s : squads) {
        const bool held = std::any_of(actions.begin(), actions.end(), [&](const ActionWithSettings& a) {
            return std::any_of(a.Assigners.begin(), a.Assigners.end(), [&](const TroopWithCode& t) { return t.Entity == s.Entity; });
        });
        if (!held) free.push_back(s);
    }
    // Indexes are sorted, not the actions, so the vector keeps the order of the stored list that
    // Index refers to.
    std::vector<size_t> byScore(actions.size());
    for (size_t i = 0; i < byScore.size(); ++i) byScore[i] = i;
    std::stable_sort(byScore.begin(), byScore.end(), [&](size_t a, size_t b) { return actions[a].Score() > actions[b].Score(); });
    // At most one squad is newly assigned per pass: the even spread runs only when FillAction
    // could place none. Five free squads therefore need at least five passes, about one second
    // apart.
    if (!FillAction(actions, byScore, free)) EvenlyFillAction(actions, byScore, free);

    // Every assigned squad is ordered anew; the lists are rewritten in place.
    for (const ActionWithSettings& a : actions) {
        SimKit::FrameList<EntityHandle> assigners = frame.ResolveList(a.Action.Assigners());
        assigners.Clear();
        for (const TroopWithCode& t : a.Assigners) assigners.Add(t.Entity);
        for (const TroopWithCode& t : a.Assigners) a.SetOrder(frame, t);
    }
    // Squads still free lose any order they have, including those just released by an action whose
    // score fell to zero or below.
    for (const TroopWithCode& t : free) CancelOrder(frame, t.Entity);
    if (LogUtility(frame)) {
        for (const size_t i : byScore) {
            const ActionWithSettings& a = actions[i];
            const auto* s = frame.FindAsset<BaseBotActionSettings>(a.Action.Settings.Id);
            std::string codes;
            for (const TroopWithCode& t : a.Assigners) codes += (codes.empty() ? "" : ";") + t.Code;
            SimKit::SimLog::Info("Bot", "{0} ({1}) score {2} {3} / {4} (max {5}) ({6})",
                                 a.Action.Type == BotActionType::SquadDestruction ? "SquadDestruction" : "ControlPoint",
                                 s != nullptr ? s->Name : std::string(), static_cast<double>(a.Score().RawValue) / 65536.0, a.AssignersCount(),
                                 a.Action.TargetAssigners, a.Action.MaxAssigners, codes);
        }
        SimKit::SimLog::Info("Bot", "---------------");
    }
}

// Gives one squad to the best-scored action that is short of its TargetAssigners and can get one,
// and returns true as soon as it has. Free squads are tried before squads of other actions.
// Actions with a score of zero or less take none.
bool BotActionAssignersManager::FillAction(std::vector<ActionWithSettings>& actions, const std::vector<size_t>& byScore,
                                           std::vector<TroopWithCode>& free) {
    for (size_t i = 0; i < byScore.size(); ++i) {
        ActionWithSettings& action = actions[byScore[i]];
        if (action.Score() <= FixedPoint::Zero || action.AssignersCount() >= action.Action.TargetAssigners) continue;
        for (int32_t n = action.AssignersCount(); n < action.Action.TargetAssigners; ++n) {
            size_t index = 0;
            if (TryGetSquadForAction(action, free, false, index)) {
                action.Assigners.push_back(free[index]);
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
                return true;
            }
            // Take one from a lower-scored action, its latest squad first.
            for (size_t j = byScore.size() - 1; j > i; --j) {
                // The search runs from the lowest score up to just below this action. With scores
                // 30, 20 and 10 and no free squad, the first action tries the third, then the
                // second. Nothing is taken from a higher entry, so a squad is not pulled back
                // while the ranking stays the same.
                ActionWithSettings& other = actions[byScore[j]];
                if (TryGetSquadForAction(action, other.Assigners, true, index)) {
                    action.Assigners.push_back(other.Assigners[index]);
                    other.Assigners.erase(other.Assigners.begin() + static_cast<std::ptrdiff_t>(index));
                    return true;
                }
            }
        }
    }
    return false;
}

// Hands out one spare squad, level by level. Round k passes over actions with k or more squads
// above their target. With A one above target and B at target, round 1 skips A and tries B even if
// A scores higher; only if B cannot take one does round 2 offer it to A. MaxAssigners caps both.
bool BotActionAssignersManager::EvenlyFillAction(std::vector<ActionWithSettings>& actions, const std::vector<size_t>& byScore,
                                                 std::vector<TroopWithCode>& free) {
    for (int32_t k = 1; !free.empty(); ++k) {
        bool anyPassed = false;
        for (const size_t i : byScore) {
            ActionWithSettings& action = actions[i];
            if (action.AssignersCount() - action.Action.TargetAssigners >= k) {
                anyPassed = true;
                continue;
            }
            size_t index = 0;
            if (action.Score() > FixedPoint::Zero && action.AssignersCount() != action.Action.MaxAssigners &&
                TryGetSquadForAction(action, free, false, index)) {
                action.Assigners.push_back(free[index]);
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
                return true;
            }
        }
        // No action was passed over, so a higher round would test the same actions again with the
        // same result. This ends the loop when the remaining squads suit nobody.
        if (!anyPassed) return false;
    }
    return false;
}

// A list of allowed codes outweighs the list of excluded ones, and with both empty any squad
// suits. With searchFromLast the vector itself is reversed, so index is valid only for the
// reversed vector and the caller must erase from that same one.
bool BotActionAssignersManager::TryGetSquadForAction(const ActionWithSettings& action, std::vector<TroopWithCode>& squads, bool searchFromLast,
                                                     size_t& index) {
    if (squads.empty()) return false;
    if (searchFromLast) std::reverse(squads.begin(), squads.end());
    for (size_t i = 0; i < squads.size(); ++i) {
        const std::string& code = squads[i].Code;
        const bool suits = !action.OnlyTheseAssigners.empty() ? Contains(action.OnlyTheseAssigners, code)
                           : !action.ExcludedAssigners.empty() ? !Contains(action.ExcludedAssigners, code)
                                                               : true;
        if (suits) {
            index = i;
            return true;
        }
    }
    return false;
}

void BotActionAssignersManager::CancelOrder(Frame& frame, EntityHandle squad) {
    // Only an order that is there is withdrawn: a cancellation writes "no target" too, so cancelling
    // a free squad every pass would wipe the target its own graph chose, and it would never strike.
    if (SquadBlackboardSetterSystem::SquadSoftHasOrder(frame, squad))
        frame.Signals().Raise(&ISignalSquadCancelSoftOrder::SquadCancelSoftOrder, squad);
    if (SquadBlackboardSetterSystem::SquadHasOrder(frame, squad))
        frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad);
}

// BotArmy must still be readable on the entity for the list to be emptied, as the list is reached
// through it. Orders are withdrawn from the squads GetSquads returns, whether or not an action
// holds them.
void BotActionAssignersManager::ResetOnDisable(Frame& frame, EntityHandle entity) {
    const Team* team = frame.TryGetPointer<Team>(entity);
    if (team == nullptr) return;
    const int32_t teamId = team->ID;
    for (const EntityHandle squad : BotHelper::GetSquads(frame, teamId)) CancelOrder(frame, squad);
    SimKit::FrameList<BotAction> actions = ActionsOf(frame, entity);
    if (actions.IsValid()) actions.Clear();
}

void ActionWithSettings::SetOrder(Frame& frame, const TroopWithCode& squad) const {
    // A squad that still has an order of the other kind gives it up first: a soft action withdraws
    // a hard order and a hard action a soft one.
    if (Action.OrderType == BotOrderType::Soft && SquadBlackboardSetterSystem::SquadHasOrder(frame, squad.Entity)) {
        frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad.Entity);
    } else if (Action.OrderType == BotOrderType::Hard && SquadBlackboardSetterSystem::SquadSoftHasOrder(frame, squad.Entity)) {
        frame.Signals().Raise(&ISignalSquadCancelSoftOrder::SquadCancelSoftOrder, squad.Entity);
    }
    if (Action.Type == BotActionType::SquadDestruction) {
        Troop target;
        // Without a Troop on the target no new order goes out, though an order of the other kind
        // is already withdrawn by then.
        if (!frame.TryGet(Action.TargetEntity, target)) return;
        if (Action.OrderType == BotOrderType::Hard) {
            frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, TeamId, squad.Entity, static_cast<int32_t>(OrderType::Attack),
                                  FixedVector3::Zero, Action.TargetEntity);
        } else {
            // A soft order carries only the target's position at this moment, a hard one the
            // target entity. The order is sent again each pass, so the soft one follows a moving
            // target in steps of about a second.
            frame.Signals().Raise(&ISignalSquadSetSoftOrder::SquadSetSoftOrder, squad.Entity, target.Position);
        }
        return;
    }
    const auto* settings = dynamic_cast<const ControlPointBotActionSettings*>(frame.Context().Assets()->FindAny(Action.Settings.Id));
    if (settings == nullptr) return;
    Troop troop;
    const FixedVector3 position = frame.TryGet(squad.Entity, troop) ? troop.Position : squad.Position;
    if (settings->IsPointAtArea(Action.Position, position, AreaMultiplierForCancelHardOrder)) {
        // Inside the area a hard order is withdrawn instead of renewed, and a soft one is not sent
        // again. Defense follows only if the mode is set and the area check finds no enemy squad;
        // otherwise the squad gets no new order here.
        if (Action.OrderType == BotOrderType::Hard && SquadBlackboardSetterSystem::SquadHasOrder(frame, squad.Entity)) {
            frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad.Entity);
        }
        if (static_cast<bool>(Action.DefenseModeAtEndPoint) &&
            BotHelper::CheckControlPointNoEnemySquadsAtAreaConditionActivation(frame, *settings, Action, TeamId)) {
            frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, TeamId, squad.Entity, static_cast<int32_t>(OrderType::Defense),
                                  FixedVector3::Zero, EntityHandle{});
        }
    } else if (Action.OrderType == BotOrderType::Hard) {
        frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, TeamId, squad.Entity, static_cast<int32_t>(OrderType::Movement),
                              Action.Position, EntityHandle{});
    } else {
        frame.Signals().Raise(&ISignalSquadSetSoftOrder::SquadSetSoftOrder, squad.Entity, Action.Position);
    }
}

// ---- the system ------------------------------------------------------------------------------

void BotUtilityAISystem::Update(Frame& frame, BotUtilityFilter& filter) {
    const EntityHandle entity = filter.Entity;
    const int32_t team = filter.Get<Team>()->ID;
    const FixedPoint now = Time::GetCurrentTime(frame);
    // The stamp starts at zero, so the first pass runs once the clock reads one second, or without
    // waiting when the computer player joins later than that.
    if (now - filter.Get<BotArmy>()->TimeLastUpdateUtility < UtilityPeriod) return;
    BotActionScoreManager::Update(frame, entity, team);
    BotActionAssignersManager::Update(frame, entity, team);
    // BotArmy is looked up afresh because the two steps draw numbers and raise signals. The stamp
    // comes last, as the scoring measures its elapsed time from the old one.
    if (BotArmy* bot = frame.TryGetPointer<BotArmy>(entity)) bot->TimeLastUpdateUtility = now;
}

void BotUtilityAISystem::OnAdded(Frame& frame, EntityHandle entity, BotArmy* component) {
    // The actions are built from the level the component holds at this moment; a later change of
    // Level does not rebuild them.
    BotActionsConstructor::Initialize(frame, entity, component->Level);
}

void BotUtilityAISystem::OnRemoved(Frame& frame, EntityHandle entity, BotArmy* /*component*/) {
    BotActionAssignersManager::ResetOnDisable(frame, entity);
}

void BotUtilityAISystem::OnFlagsSpawned(Frame& frame) {
    // Flags that appear after the computer player was added are linked here. Until then the
    // flag-linked actions have no target and stay inactive.
    for (auto& f : frame.Filter<Army, Team, BotArmy>()) BotActionsConstructor::UpdateTargetEntities(frame, f.Entity, f.Get<Team>()->ID);
}

}  // namespace Halvrek::Systems
