/*
 * Drives the computer player through a BotArmy component on the army entity. The two initialize
 * signals end in InitializeBotAgent, which fills and adds it, and the remove signal deletes it.
 * Update lets BotArmySelectCard work on a copy, stores that copy and then runs BotArmyApplyCard,
 * while the ApplyCard signal clears the choice in the stored component. The auto-battle level
 * lives in Army and so outlasts BotArmy.
 */
#include "sim/ai/BotSystem.h"

#include <algorithm>

#include "platform/simkit/PlayerData.h"
#include "platform/simkit/SimLog.h"
#include "sim/ai/BotArmyApplyCard.h"
#include "sim/ai/BotArmySelectCard.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The card step runs once per second of battle clock.
constexpr FixedPoint CardStepPeriod = FixedPoint::One;

const BotBattleSettings* BotSettingsOf(const Frame& frame) {
    return frame.FindAsset<BotBattleSettings>(GetRuntimeConfig(frame).BotBattleSettings);
}

}  // namespace

void BotSystem::Update(Frame& frame, BotFilter& filter) {
    if (GetRuntimeConfig(frame).DisableBotActions) return;
    const EntityHandle entity = filter.Entity;
    const FixedPoint now = Time::GetCurrentTime(frame);
    BotArmy* bot = filter.Get<BotArmy>();
    if (Globals(frame).BattleController.State != BattleState::Running) {
        // Outside the running state the stamp is kept one period ahead of the clock. If the last
        // such update was at 10 s, the stamp is 11 s and the first card step passes the check at
        // 12 s.
        bot->TimeLastUpdateCardApply = now + CardStepPeriod;
        return;
    }
    if (now - bot->TimeLastUpdateCardApply < CardStepPeriod) return;
    const Army army = *filter.Get<Army>();
    BotArmy botArmy = *bot;
    BotArmySelectCard::Update(frame, entity, army, botArmy);
    frame.Set(entity, botArmy);
    BotArmyApplyCard::Update(frame, entity, army, botArmy);
    // Only the time is written, through a fresh look-up. Storing the whole local copy here would
    // bring back a choice that ApplyCard had cleared in the component meanwhile.
    if (BotArmy* current = frame.TryGetPointer<BotArmy>(entity)) current->TimeLastUpdateCardApply = now;
}

void BotSystem::ApplyCard(Frame& frame, int32_t playerIndex, int32_t /*slotID*/, SimKit::FrameBool /*hasTargetPosition*/,
                          SimKit::FixedVector3 /*targetPosition*/, EntityHandle /*targetSquadEntity*/) {
    EntityHandle army;
    if (!FrameHelper::TryFindArmyOfPlayer(frame, playerIndex, army)) return;
    if (BotArmy* bot = frame.TryGetPointer<BotArmy>(army)) bot->NextApplyCardSlotNumber = -1;
}

void BotSystem::InitializeBotAgentWithMaxLevel(Frame& frame, int32_t playerIndex) {
    EntityHandle entity;
    Army army;
    if (!ArmyHelper::TryGetArmy(frame, playerIndex, entity, army)) return;
    const int32_t level = GetRandomLevelForPlayerAutoBattle(frame, army);
    // The army is a copy, so the drawn level has to be stored. This comes before
    // InitializeBotAgent because setting up the actions can write the chosen preset into the same
    // Army component, and a later store would overwrite it.
    frame.Set(entity, army);
    InitializeBotAgent(frame, playerIndex, level, false);
}

void BotSystem::InitializeBotAgentAdjustPlayerLevel(Frame& frame, int32_t playerIndex) {
    const RuntimePlayer* player = SimKit::GetPlayerData<RuntimePlayer>(frame, 0);
    const int32_t requested = player != nullptr ? player->BotLevel : 0;
    InitializeBotAgent(frame, playerIndex, std::clamp(requested, BotBattleSettings::MinBotLevel, BotBattleSettings::MaxBotLevel), true);
}

void BotSystem::RemoveBotAgent(Frame& frame, int32_t playerIndex) {
    EntityHandle army;
    if (!FrameHelper::TryFindArmyOfPlayer(frame, playerIndex, army)) return;
    frame.Remove<BotArmy>(army);
    frame.Remove<BotArmyEmoji>(army);
}

void BotSystem::InitializeBotAgent(Frame& frame, int32_t playerIndex, int32_t level, bool useEmoji) {
    EntityHandle army;
    // An army that already has a BotArmy is left as it is, so a repeated signal changes neither
    // level nor timers.
    if (!FrameHelper::TryFindArmyOfPlayer(frame, playerIndex, army) || frame.Has<BotArmy>(army)) return;
    const BotBattleSettings* settings = BotSettingsOf(frame);
    const BotBattleSettings::DifficultySettings* difficulty = settings != nullptr ? settings->GetDifficulty(level) : nullptr;
    BotArmy bot;
    bot.IdPreset = 0;
    bot.Level = level;
    bot.NextApplyCardSlotNumber = -1;
    bot.NumberOfApplyCardCancellation = 0;
    if (difficulty != nullptr) {
        bot.ProbabilityAccumulateMana = difficulty->ProbabilityAccumulateMana;
        bot.TargetAccumulationMana = FixedPoint::FromInt(difficulty->TargetAccumulationMana);
    }
    bot.TimeLastUpdateCardApply = Time::GetCurrentTime(frame) + CardStepPeriod;
    bot.TimeLastUpdateUtility = FixedPoint::Zero;
    // Level must be set before the add, because BotUtilityAISystem reads it from the added
    // component to choose the actions preset.
    frame.Add(army, bot);
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    if (useEmoji && frame.FindAsset<BotEmojiReactionSettings>(config.BotEmojiReactionSettings) != nullptr && !config.BotControlsPlayer) {
        SystemEnable(frame, SystemId::BotEmojiSystem);
        frame.Add(army, BotArmyEmoji{});
    }
    if (settings != nullptr && settings->LogUtility) SimKit::SimLog::Info("Bot", "Bot level = {}", level);
}

// The caller must store the army afterwards, or the draw is forgotten. Once the flag is set, no
// further number is taken from the session's generator.
int32_t BotSystem::GetRandomLevelForPlayerAutoBattle(Frame& frame, Army& army) {
    if (static_cast<bool>(army.AutoBattleBotLevelSeted)) return army.AutoBattleBotLevel;
    army.AutoBattleBotLevel = Globals(frame).RngSession.Next(0, MaxAutoBattleLevel + 1);
    army.AutoBattleBotLevelSeted = SimKit::FrameBool(true);
    return army.AutoBattleBotLevel;
}

}  // namespace Halvrek::Systems
