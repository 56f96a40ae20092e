// The kinds counted from battles: battle ends, played cards and the played-card marks.
#include "client/quests/QuestKinds.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Quests {


#define HALVREK_FINISH_SUBSCRIBER(Name)                                                                  \
    Name##QuestProcessor::Name##QuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) { \
        Subscribe<FinishBattleSignal>([this](const FinishBattleSignal& s) { ProceedQuestStates(std::any(s)); }); \
    }
HALVREK_FINISH_SUBSCRIBER(PlayBattle)
HALVREK_FINISH_SUBSCRIBER(WinBattle)
HALVREK_FINISH_SUBSCRIBER(PlayInBattleMode)
HALVREK_FINISH_SUBSCRIBER(WinInBattleMode)
HALVREK_FINISH_SUBSCRIBER(WinInBattleLocation)
HALVREK_FINISH_SUBSCRIBER(WinByEarningPoints)
HALVREK_FINISH_SUBSCRIBER(WinByCapturingAllFlags)
HALVREK_FINISH_SUBSCRIBER(WinByDefeatingAllEnemySquads)
HALVREK_FINISH_SUBSCRIBER(WinBeforeTimeRunsOut)
#undef HALVREK_FINISH_SUBSCRIBER

bool PlayInBattleModeQuestProcessor::TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const {
    if (auto data = Find(questCode)) {
        battleMode = data->Settings.BattleMode;
        return true;
    }
    battleMode = BattleMode::KingOfTheHill;
    return false;
}

bool WinInBattleModeQuestProcessor::TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const {
    if (auto data = Find(questCode)) {
        battleMode = data->Settings.BattleMode;
        return true;
    }
    battleMode = BattleMode::KingOfTheHill;
    return false;
}

QuestEventContext WinInBattleLocationQuestProcessor::MakeContext(const std::any&) {
    QuestEventContext context;
    context.battleLocation = gameDirector.CurrentBattleLocationCode();
    return context;
}

WinBattleWithCardQuestProcessor::WinBattleWithCardQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    Subscribe<FinishBattleSignal>([this](const FinishBattleSignal& s) { ProceedQuestStates(std::any(s)); });
    Subscribe<StartBattleSignal>(
        [this](const StartBattleSignal&) { metaSignals.FireMetaSignal("WinBattleWithCardDenyAllCardsSignal", {}); });
    Subscribe<OnApplyCardLocalPlayerSignal>([this](const OnApplyCardLocalPlayerSignal& s) { OnApplyCard(s); });
}

void WinBattleWithCardQuestProcessor::OnApplyCard(const OnApplyCardLocalPlayerSignal& signal) {
    // Straight to the model, not through the evaluation, and not held back during the battle.
    for (const auto& [code, data] : questDatas) {
        if (!data->Settings.CardCode || *data->Settings.CardCode != signal.Code) continue;
        const auto* state = data->State();
        if (state && !state->isCardHasBeenApplied)
            metaSignals.FireMetaSignal("WinBattleWithCardAppliedMetaSignal", Args(code));
    }
}

bool WinBattleWithCardQuestProcessor::TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const {
    auto data = Find(questCode);
    cardCode = data && data->Settings.CardCode ? *data->Settings.CardCode : std::string();
    return !cardCode.empty();
}

std::optional<std::vector<std::string>> WinBattleWithCardQuestProcessor::GetRequiredQuestsByCardCode(
    const std::string& cardCode) const {
    std::vector<std::string> out;
    for (const auto& [code, data] : questDatas) {
        const auto* state = data->State();
        if (state && state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
        if (data->Settings.CardCode && *data->Settings.CardCode == cardCode) out.push_back(code);
    }
    return out;
}

PlaySquadQuestProcessor::PlaySquadQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    Subscribe<OnApplyCardLocalPlayerSignal>(
        [this](const OnApplyCardLocalPlayerSignal& s) { ProceedQuestStates(std::any(s)); });
}

bool PlaySquadQuestProcessor::TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const {
    auto data = Find(questCode);
    cardCode = data && data->Settings.CardCode ? *data->Settings.CardCode : std::string();
    return !cardCode.empty();
}

std::optional<std::vector<std::string>> PlaySquadQuestProcessor::GetRequiredQuestsByCardCode(const std::string& cardCode) const {
    std::vector<std::string> out;
    for (const auto& [code, data] : questDatas) {
        const auto* state = data->State();
        if (state && state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
        if (data->Settings.CardCode && *data->Settings.CardCode == cardCode) out.push_back(code);
    }
    return out;
}

PlayCardWithCardTypeQuestProcessor::PlayCardWithCardTypeQuestProcessor(const QuestProcessorServices& services,
                                                                       const IQuestCardTypes& cardsDirector)
    : CountingQuestProcessor(services), cardsDirector_(cardsDirector) {
    Subscribe<OnApplyCardLocalPlayerSignal>(
        [this](const OnApplyCardLocalPlayerSignal& s) { ProceedQuestStates(std::any(s)); });
}

QuestEventContext PlayCardWithCardTypeQuestProcessor::MakeContext(const std::any& event) {
    QuestEventContext context;
    CardType type{};
    if (const auto* applied = std::any_cast<OnApplyCardLocalPlayerSignal>(&event);
        applied && cardsDirector_.TryGetCardType(applied->Code, type))
        context.cardType = type;
    return context;
}

bool PlayCardWithCardTypeQuestProcessor::TryGetRequiredQuestSquadType(const std::string& questCode,
                                                                      QuestSquadType& squadType) const {
    if (auto data = Find(questCode)) {
        squadType = data->Settings.cardType;
        return true;
    }
    squadType = QuestSquadType::WarMachine;
    return false;
}

std::optional<std::vector<std::string>> PlayCardWithCardTypeQuestProcessor::GetRequiredQuestsByCardType(CardType cardType) const {
    std::vector<std::string> out;
    for (const auto& [code, data] : questDatas) {
        const auto* state = data->State();
        if (state && state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
        if (ClientQuestUtils::IsAnQuestSquadType(data->Settings.cardType, cardType)) out.push_back(code);
    }
    return out;
}

}  // namespace Halvrek::Client::Quests
