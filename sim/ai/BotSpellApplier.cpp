/*
 * Picks a cast point for a spell card by reading the opponent's troops in the frame.
 * BotSpellApplier::CanApply finds the slot, maps the settings' concrete type to an applier, and
 * that applier decides which aims are tried. Group aim comes first where it is allowed, and a
 * single target is looked for only after it fails. The appliers keep no state of their own beyond
 * a reference to the settings. Random choices all draw from the RngSession in the frame's globals,
 * so adding or reordering draws changes what later draws yield.
 */
#include "sim/ai/BotSpellApplier.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/BerserkSpellCardSettings.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/ChainLightningSpellCardSettings.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/rules/settings/MeteorShowerSpellCardSettings.h"
#include "sim/rules/settings/PoisonSpellCardSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Null when the runtime config's asset isn't found; both users check for it.
const BotCardsSettings* CardsOf(const Frame& frame) { return frame.FindAsset<BotCardsSettings>(GetRuntimeConfig(frame).BotCardsSettings); }

// Without the cards asset the list is empty, so no troop gets excluded.
std::vector<std::string> DontUseCards(const Frame& frame, const std::string& code) {
    const BotCardsSettings* cards = CardsOf(frame);
    return cards != nullptr ? cards->GetDontUseCards(code) : std::vector<std::string>{};
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A troop whose card asset is missing gets an empty code instead of a null dereference.
std::string CodeOf(const Frame& frame, const Troop& troop) {
    const auto* card = frame.FindAsset<CardSettings>(troop.Settings.Id);
    return card != nullptr ? card->Code : std::string();
}

// Below this speed a squad counts as standing still.
constexpr FixedPoint StaticSpeed = FixedPoint::FromRaw(FixedPoint::OneRaw / 2);

}  // namespace

// Tries the midpoint of each pair of squads that one cast could cover and keeps the one with the
// most squads inside the area. Entities without a Squad component are skipped. Returns false with
// midPosition at zero when no pair is close enough. The cost grows with the cube of the squad
// count: 4 squads give up to 6 midpoints, each measured against all 4.
bool BaseBotSpellApplier::TryGetStaticGroupTarget(Frame& frame, int32_t allyIdTeam, bool onlyStaticTargets, FixedVector3& midPosition) const {
    midPosition = FixedVector3::Zero;
    std::vector<std::pair<EntityHandle, Troop>> squads;
    for (const auto& [e, troop] : TroopHelper::GetOpponentTroops(frame, allyIdTeam)) {
        const Squad* squad = frame.TryGetPointer<Squad>(e);
        if (squad == nullptr) continue;
        // Keeps only squads slower than StaticSpeed, so that the midpoint still holds when the
        // spell lands.
        if (onlyStaticTargets && !(squad->GetVelocityByUnit(frame).Magnitude() < StaticSpeed)) continue;
        squads.emplace_back(e, troop);
    }
    // An early exit before the card lookup. The exclusion below may still leave one squad or none;
    // the pair loop then yields no candidate and the method returns false further down.
    if (squads.size() <= 1) return false;
    const std::vector<std::string> dontUse = DontUseCards(frame, settings.Code);
    std::erase_if(squads, [&](const auto& s) { return Contains(dontUse, CodeOf(frame, s.second)); });
    // Twice the area, so the midpoint of an accepted pair lies less than one area from both
    // squads. With an area of 3, squads 5 apart pass (5 < 6) and each is 2.5 from the midpoint;
    // squads 6 apart fail because the comparison is strict.
    const FixedPoint pairDistance = settings.Area * 2;
    std::vector<FixedVector3> candidates;
    for (size_t i = 0; i < squads.size(); ++i) {
        for (size_t j = i + 1; j < squads.size(); ++j) {
            const FixedVector3 a = squads[i].second.Position;
            const FixedVector3 b = squads[j].second.Position;
            if (FixedVector3::Distance(a, b) < pairDistance) candidates.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2});
        }
    }
    if (candidates.empty()) return false;
    // Starts below any possible count so the first candidate is taken. On a tie the earlier pair
    // wins, which makes the result depend on the order of the troop list.
    int32_t bestCount = -1;
    for (const FixedVector3& c : candidates) {
        int32_t count = 0;
        for (const auto& s : squads) count += FixedVector3::Distance(s.second.Position, c) < settings.Area ? 1 : 0;
        if (count > bestCount) {
            bestCount = count;
            midPosition = c;
        }
    }
    return true;
}

// A counter target is preferred whether or not the cast is forced; a random one is the fallback
// for forced casts only.
bool BaseBotSpellApplier::TryGetSingleTarget(Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                                             EntityHandle& targetEntity) const {
    if (TryGetCounterTarget(frame, allyIdTeam, level, targetEntity)) return true;
    return isForceApply && TryGetRandomTarget(frame, allyIdTeam, targetEntity);
}

// Picks at random among the opponent troops whose card code is in this spell's counter list for
// the level. Neither the don't-use list nor the Commander check applies here, unlike in
// TryGetRandomTarget, so a troop named as a counter target stays eligible even if it is on both
// lists.
bool BaseBotSpellApplier::TryGetCounterTarget(Frame& frame, int32_t allyIdTeam, int32_t level, EntityHandle& targetEntity) const {
    targetEntity = EntityHandle{};
    const BotCardsSettings* cards = CardsOf(frame);
    std::vector<std::string> counterCodes;
    if (cards == nullptr || !cards->TryGetCounterCards(level, settings.Code, counterCodes)) return false;
    std::vector<EntityHandle> candidates;
    for (const auto& [e, troop] : TroopHelper::GetOpponentTroops(frame, allyIdTeam)) {
        if (Contains(counterCodes, CodeOf(frame, troop))) candidates.push_back(e);
    }
    // Must come before the draw, since an empty list has no valid index.
    if (candidates.empty()) return false;
    targetEntity = candidates[static_cast<size_t>(Globals(frame).RngSession.Next(0, static_cast<int32_t>(candidates.size())))];
    return true;
}

// Picks at random among the opponent troops that are neither commanders nor on this spell's
// don't-use list. On failure the handle stays empty and no random number is drawn.
bool BaseBotSpellApplier::TryGetRandomTarget(Frame& frame, int32_t allyIdTeam, EntityHandle& targetEntity) const {
    targetEntity = EntityHandle{};
    const std::vector<std::string> dontUse = DontUseCards(frame, settings.Code);
    std::vector<EntityHandle> candidates;
    for (const auto& [e, troop] : TroopHelper::GetOpponentTroops(frame, allyIdTeam)) {
        if (!frame.Has<Commander>(e) && !Contains(dontUse, CodeOf(frame, troop))) candidates.push_back(e);
    }
    if (candidates.empty()) return false;
    targetEntity = candidates[static_cast<size_t>(Globals(frame).RngSession.Next(0, static_cast<int32_t>(candidates.size())))];
    return true;
}

// For example, a range of 0.2 to 0.6 and an approximate time of 1 give a result between 1.2 and
// 1.6. When the bot settings or the level's difficulty are missing, the range keeps its default
// value and the draw is still made.
FixedPoint BaseBotSpellApplier::GetTimeApply(Frame& frame, int32_t level) const {
    SimKit::FixedVector2 range;
    if (const auto* bot = frame.FindAsset<BotBattleSettings>(GetRuntimeConfig(frame).BotBattleSettings)) {
        if (const auto* difficulty = bot->GetDifficulty(level)) range = difficulty->SpellAdjustmentTimeApply;
    }
    return Globals(frame).RngSession.Next(range.X, range.Y) + settings.ApproximateTimeApply();
}

// The group midpoint is used as it is, without any time estimate. The single target is instead
// placed where its troop is expected to be after GetTimeApply, whose draw happens only once a
// target is found. With singleAim off, level and isForceApply have no effect.
bool BaseBotSpellApplier::GroupThenEstimated(Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply, bool onlyStatic,
                                             bool singleAim, FixedVector3& targetPosition) const {
    if (TryGetStaticGroupTarget(frame, allyIdTeam, onlyStatic, targetPosition)) return true;
    if (!singleAim) return false;
    EntityHandle target;
    if (!TryGetSingleTarget(frame, allyIdTeam, level, isForceApply, target)) return false;
    targetPosition = TroopHelper::GetTroopEstimatedPosition(frame, target, GetTimeApply(frame, level));
    return true;
}

// Group only: a forced cast still fails when no two squads are close enough.
bool BerserkBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, false, position);
}
bool FearBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, false, position);
}
bool MeteorBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, false, position);
}
// The one applier that demands standing squads for the group aim. Moving troops can still be hit
// through the single aim, which estimates their position.
bool FireballBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, true, true, position);
}
// Squads on the move count for the group here, and a lone target will do as a fallback.
bool ChainLightningBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, true, position);
}
bool PoisonBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, true, position);
}
bool TrapBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, true, position);
}
// Fallback for spell settings that no cast in BotSpellApplier::CanApply recognises; it aims like
// chain lightning, poison and trap.
bool NotImplementedBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    return GroupThenEstimated(frame, ally, level, force, false, true, position);
}

// Skips the group aim and the GetTimeApply draw. The troop is chosen as for the other single aims,
// then one of its bodies is picked.
bool LightningBotSpellApplier::CanApply(Frame& frame, int32_t ally, int32_t level, bool force, FixedVector3& position) const {
    // Lightning strikes where one unit of the troop stands now.
    position = FixedVector3::Zero;
    EntityHandle target;
    if (!TryGetSingleTarget(frame, ally, level, force, target)) return false;
    EntityHandle body;
    // The chosen body must also still exist in the frame, otherwise the cast is refused.
    if (!TroopHelper::TryGetRandomBodyEntity(frame, target, body) || !frame.Exists(body)) return false;
    // The body's own transform is preferred; the Troop position is read only when there is none.
    if (const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(body)) {
        position = transform->Position;
    } else if (const Troop* troop = frame.TryGetPointer<Troop>(body)) {
        position = troop->Position;
    }
    return true;
}

// The outputs are reset first, so values from an earlier call can't leak through. When the slot is
// found but the aim fails, slotId keeps the found slot, so callers must go by the return value.
bool BotSpellApplier::CanApply(Frame& frame, int32_t allyTeamId, const BaseSpellCardSettings& settings, int32_t level, bool isForceApply,
                               int32_t& slotId, bool& hasTargetPosition, FixedVector3& targetPosition, EntityHandle& targetEntity) {
    hasTargetPosition = false;
    targetPosition = FixedVector3::Zero;
    targetEntity = EntityHandle{};
    slotId = -1;
    if (!ArmyHelper::TryGetFirstSlotIDByCardCode(frame, allyTeamId, settings.Code, slotId)) return false;
    std::unique_ptr<BaseBotSpellApplier> applier;
    // The first matching type wins. A settings class derived from another one in this chain would
    // have to be tested before its base, or the base's applier would take it. A new spell type
    // without a branch here ends up in the final fallback.
    if (dynamic_cast<const BerserkSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<BerserkBotSpellApplier>(settings);
    } else if (dynamic_cast<const ChainLightningSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<ChainLightningBotSpellApplier>(settings);
    } else if (dynamic_cast<const FearSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<FearBotSpellApplier>(settings);
    } else if (dynamic_cast<const FireballSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<FireballBotSpellApplier>(settings);
    } else if (dynamic_cast<const LightningSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<LightningBotSpellApplier>(settings);
    } else if (dynamic_cast<const MeteorShowerSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<MeteorBotSpellApplier>(settings);
    } else if (dynamic_cast<const PoisonSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<PoisonBotSpellApplier>(settings);
    } else if (dynamic_cast<const TrapDamageSpellCardSettings*>(&settings) != nullptr) {
        applier = std::make_unique<TrapBotSpellApplier>(settings);
    } else {
        applier = std::make_unique<NotImplementedBotSpellApplier>(settings);
    }
    // The applier holds only a reference to settings and dies at the end of this call, so the
    // caller's settings need to live no longer than that.
    return applier->CanApply(frame, allyTeamId, level, isForceApply, targetPosition);
}

}  // namespace Halvrek::Systems
