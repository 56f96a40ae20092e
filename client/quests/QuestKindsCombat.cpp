// The kinds counted from flags and defeats in battle.
#include "client/quests/QuestKinds.h"

namespace Halvrek::Client::Quests {

// Turns battle signals into quest events: the constructors subscribe and pass the signal, wrapped
// in std::any, to ProceedQuestStates, which starts an evaluation of the held quests. The
// opponent-flag kind also keeps a per-flag record in flags_, which MakeContext updates on the main
// thread so that the evaluation off it never touches the map.
FlagCaptureQuestProcessor::FlagCaptureQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    Subscribe<OnFlagCapturedSignal>([this](const OnFlagCapturedSignal& s) { ProceedQuestStates(std::any(s)); });
}

CaptureOpponentsFlagQuestProcessor::CaptureOpponentsFlagQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    // Flag records last for one battle; without this, an id used again in the next battle would
    // inherit the old isOpponentFlag.
    Subscribe<StartBattleSignal>([this](const StartBattleSignal&) { flags_.clear(); });
    Subscribe<OnFlagCapturedSignal>([this](const OnFlagCapturedSignal& s) { ProceedQuestStates(std::any(s)); });
}

QuestEventContext CaptureOpponentsFlagQuestProcessor::MakeContext(const std::any& event) {
    QuestEventContext context;
    const auto* flag = std::any_cast<OnFlagCapturedSignal>(&event);
    if (!flag) return context;
    // A flag seen before keeps its record, since try_emplace leaves an existing entry alone.
    auto [it, created] = flags_.try_emplace(flag->flagId, FlagData{flag->flagId, -1, false});
    FlagData& record = it->second;
    record.ownerId = flag->ownerId;
    // Once true, the mark stays until the next battle: with localPlayerId 1, captures with ownerId
    // -1, 2 and 1 give false, true and true.
    if (!record.isOpponentFlag) record.isOpponentFlag = flag->ownerId != -1 && flag->ownerId != flag->localPlayerId;
    context.isOpponentFlag = record.isOpponentFlag;
    return context;
}

DefeatSquadQuestProcessor::DefeatSquadQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    Subscribe<OnSquadDefeatSignal>([this](const OnSquadDefeatSignal& s) { ProceedQuestStates(std::any(s)); });
}

DefeatAnyUnitsQuestProcessor::DefeatAnyUnitsQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    Subscribe<OnUnitDefeatSignal>([this](const OnUnitDefeatSignal& s) { ProceedQuestStates(std::any(s)); });
}

}  // namespace Halvrek::Client::Quests
