// The kinds counted from flags, defeats and lobby actions, the squad-type table and the processor set.
#include "client/quests/QuestKinds.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Quests {

bool ClientQuestUtils::IsAnQuestSquadType(QuestSquadType squadType, CardType cardType) {
    switch (squadType) {
        case QuestSquadType::Swordsman: return cardType == CardType::Swordsman || cardType == CardType::HorseSwordsman;
        case QuestSquadType::Spearman: return cardType == CardType::Spearman || cardType == CardType::HorseSpearman;
        case QuestSquadType::Archer: return cardType == CardType::Archer || cardType == CardType::HorseArcher;
        case QuestSquadType::Horse:
            return cardType == CardType::HorseSpearman || cardType == CardType::HorseArcher ||
                   cardType == CardType::HorseSwordsman;
        case QuestSquadType::Special: return cardType == CardType::Special;
        case QuestSquadType::Spell: return cardType == CardType::Spell;
        case QuestSquadType::WarMachine: return cardType == CardType::WarMachine;
    }
    return false;
}

FlagCaptureQuestProcessor::FlagCaptureQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    Subscribe<OnFlagCapturedSignal>([this](const OnFlagCapturedSignal& s) { ProceedQuestStates(std::any(s)); });
}

CaptureOpponentsFlagQuestProcessor::CaptureOpponentsFlagQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    Subscribe<StartBattleSignal>([this](const StartBattleSignal&) { flags_.clear(); });
    Subscribe<OnFlagCapturedSignal>([this](const OnFlagCapturedSignal& s) { ProceedQuestStates(std::any(s)); });
}

QuestEventContext CaptureOpponentsFlagQuestProcessor::MakeContext(const std::any& event) {
    QuestEventContext context;
    const auto* flag = std::any_cast<OnFlagCapturedSignal>(&event);
    if (!flag) return context;
    auto [it, created] = flags_.try_emplace(flag->flagId, FlagData{flag->flagId, -1, false});
    FlagData& record = it->second;
    record.ownerId = flag->ownerId;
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

DefeatUnitsWhitCardTypeQuestProcessor::DefeatUnitsWhitCardTypeQuestProcessor(const QuestProcessorServices& services,
                                                                             const IQuestCardTypes& cardsDirector)
    : CountingQuestProcessor(services), cardsDirector_(cardsDirector) {
    Subscribe<OnUnitDefeatSignal>([this](const OnUnitDefeatSignal& s) { ProceedQuestStates(std::any(s)); });
}

QuestEventContext DefeatUnitsWhitCardTypeQuestProcessor::MakeContext(const std::any& event) {
    QuestEventContext context;
    CardType type{};
    if (const auto* unit = std::any_cast<OnUnitDefeatSignal>(&event); unit && cardsDirector_.TryGetCardType(unit->Code, type))
        context.cardType = type;
    return context;
}

OpenChestQuestProcessor::OpenChestQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    modelUpdated_ = metaModelDirector.SubscribeMetaModelUpdated([this](Services::MetaModel& model) {
        if (!model.rewardsModel.HasValue()) return;
        model.rewardsModel->OnRewardGroupApplied.Subscribe(
            [this](const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups, int32_t) {
                OnRewardGroupApplied(groups);
            });
    });
}

void OpenChestQuestProcessor::OnRewardGroupApplied(const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups) {
    for (const auto& group : groups)
        if (group.rewardType == SharedLogic::Source::RewardData::RewardType::Chest) ProceedQuestStates(std::any());
}

MakeCardUpgradeQuestProcessor::MakeCardUpgradeQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    Subscribe<CardUpgradeSignal>([this](const CardUpgradeSignal& s) { ProceedQuestStates(std::any(s)); });
}

AddFriendQuestProcessor::AddFriendQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    Subscribe<FriendsCountChangedSignal>([this](const FriendsCountChangedSignal& s) { ProceedQuestStates(std::any(s)); });
}

WatchAdsQuestProcessor::WatchAdsQuestProcessor(const QuestProcessorServices& services, const Services::IMetaClock& timeDirector)
    : CountingQuestProcessor(services), timeDirector_(timeDirector) {
    Subscribe<WatchAdsSignal>([this](const WatchAdsSignal& s) { ProceedQuestStates(std::any(s)); });
}

SpendGoldQuestProcessor::SpendGoldQuestProcessor(const QuestProcessorServices& services) : SpendQuestProcessor(services) {
    Subscribe<GoldSpendedSignal>([this](const GoldSpendedSignal& s) { ProceedQuestStates(std::any(s)); });
}

SpendGemsQuestProcessor::SpendGemsQuestProcessor(const QuestProcessorServices& services) : SpendQuestProcessor(services) {
    Subscribe<GemsSpendedSignal>([this](const GemsSpendedSignal& s) { ProceedQuestStates(std::any(s)); });
}

std::vector<IQuestProcessor*> QuestProcessorSet::InOrder() const {
    std::vector<IQuestProcessor*> out;
    for (const auto& p : processors) out.push_back(p.get());
    return out;
}

QuestProcessorSet CreateQuestProcessors(const QuestProcessorServices& services, const IQuestCardTypes& cardsDirector,
                                        const Services::IMetaClock& timeDirector) {
    QuestProcessorSet set;
    auto& p = set.processors;
    p.push_back(std::make_unique<FlagCaptureQuestProcessor>(services));
    p.push_back(std::make_unique<MakeCardUpgradeQuestProcessor>(services));
    p.push_back(std::make_unique<DefeatAnyUnitsQuestProcessor>(services));
    p.push_back(std::make_unique<DefeatUnitsWhitCardTypeQuestProcessor>(services, cardsDirector));
    p.push_back(std::make_unique<WinInBattleLocationQuestProcessor>(services));
    p.push_back(std::make_unique<PlayCardWithCardTypeQuestProcessor>(services, cardsDirector));
    p.push_back(std::make_unique<WinByEarningPointsQuestProcessor>(services));
    p.push_back(std::make_unique<DefeatSquadQuestProcessor>(services));
    p.push_back(std::make_unique<WinByCapturingAllFlagsQuestProcessor>(services));
    p.push_back(std::make_unique<CaptureOpponentsFlagQuestProcessor>(services));
    p.push_back(std::make_unique<WinByDefeatingAllEnemySquadsQuestProcessor>(services));
    p.push_back(std::make_unique<WinBeforeTimeRunsOutQuestProcessor>(services));
    p.push_back(std::make_unique<WinBattleWithCardQuestProcessor>(services));
    p.push_back(std::make_unique<PlaySquadQuestProcessor>(services));
    p.push_back(std::make_unique<PlayInBattleModeQuestProcessor>(services));
    p.push_back(std::make_unique<WinInBattleModeQuestProcessor>(services));
    p.push_back(std::make_unique<WatchAdsQuestProcessor>(services, timeDirector));
    p.push_back(std::make_unique<AddFriendQuestProcessor>(services));
    p.push_back(std::make_unique<WinBattleQuestProcessor>(services));
    p.push_back(std::make_unique<PlayBattleQuestProcessor>(services));
    p.push_back(std::make_unique<SpendGoldQuestProcessor>(services));
    p.push_back(std::make_unique<SpendGemsQuestProcessor>(services));
    p.push_back(std::make_unique<OpenChestQuestProcessor>(services));
    return set;
}

}  // namespace Halvrek::Client::Quests
