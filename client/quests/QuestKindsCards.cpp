// The kinds counted from cards: played cards, the played-card marks, defeats by card type, and the
// squad-type table.
#include "client/quests/QuestKinds.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Quests {

namespace {
// The card-code queries of the two kinds whose quests each name one card.
template <class DataRef>
bool CardCodeOf(const DataRef& data, std::string& cardCode) {
    // An unknown quest, a quest without a card code and one with an empty code all end the same
    // way: cardCode is cleared and the result is false. No old value is left in the caller's
    // string.
    cardCode = data && data->Settings.CardCode ? *data->Settings.CardCode : std::string();
    return !cardCode.empty();
}

// The quests of the card, without the war pass's while its premium pass is not active.
template <class Datas, class WarPass>
std::vector<std::string> QuestsOfCard(const Datas& questDatas, const WarPass& warPassSystem, const std::string& cardCode) {
    std::vector<std::string> out;
    for (const auto& [code, data] : questDatas) {
        const auto* state = data->State();
        // With the premium pass inactive, a war pass quest is left out even if its card matches. A
        // quest without a state cannot be recognised as a war pass one, so it stays in and is
        // judged by its card alone.
        if (state && state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
        if (data->Settings.CardCode && *data->Settings.CardCode == cardCode) out.push_back(code);
    }
    return out;
}
}  // namespace

bool ClientQuestUtils::IsAnQuestSquadType(QuestSquadType squadType, CardType cardType) {
    // The squad types overlap: HorseArcher belongs to both Archer and Horse, so playing one such
    // card can advance a quest of each. Leaving out a default lets the compiler warn when a new
    // squad type has no case; a value outside the enum ends in the false below.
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

WinBattleWithCardQuestProcessor::WinBattleWithCardQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    Subscribe<FinishBattleSignal>([this](const FinishBattleSignal& s) { ProceedQuestStates(std::any(s)); });
    // Sent at every battle start with no arguments, so unlike the applied signal it names no
    // single quest.
    Subscribe<StartBattleSignal>(
        [this](const StartBattleSignal&) { metaSignals.FireMetaSignal("WinBattleWithCardDenyAllCardsSignal", {}); });
    Subscribe<OnApplyCardLocalPlayerSignal>([this](const OnApplyCardLocalPlayerSignal& s) { OnApplyCard(s); });
}

void WinBattleWithCardQuestProcessor::OnApplyCard(const OnApplyCardLocalPlayerSignal& signal) {
    // Straight to the model, not through the evaluation, and not held back during the battle.
    for (const auto& [code, data] : questDatas) {
        // Quests that name no card or another card are skipped, but the loop goes on, as several
        // quests may name the same card.
        if (!data->Settings.CardCode || *data->Settings.CardCode != signal.Code) continue;
        const auto* state = data->State();
        // Once the mark shows in the state, playing the card again sends nothing more. A quest
        // without a state is skipped too.
        if (state && !state->isCardHasBeenApplied)
            metaSignals.FireMetaSignal("WinBattleWithCardAppliedMetaSignal", Args(code));
    }
}

bool WinBattleWithCardQuestProcessor::TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const {
    return CardCodeOf(Find(questCode), cardCode);
}

std::optional<std::vector<std::string>> WinBattleWithCardQuestProcessor::GetRequiredQuestsByCardCode(
    const std::string& cardCode) const {
    // The optional is set even if no quest matches, so callers must check for an empty list as
    // well.
    return QuestsOfCard(questDatas, warPassSystem, cardCode);
}

PlaySquadQuestProcessor::PlaySquadQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    // Each played card is evaluated at once, with no need to wait for the battle's end as
    // WinBattleWithCard does.
    Subscribe<OnApplyCardLocalPlayerSignal>(
        [this](const OnApplyCardLocalPlayerSignal& s) { ProceedQuestStates(std::any(s)); });
}

bool PlaySquadQuestProcessor::TryGetRequiredCardCode(const std::string& questCode, std::string& cardCode) const {
    return CardCodeOf(Find(questCode), cardCode);
}

std::optional<std::vector<std::string>> PlaySquadQuestProcessor::GetRequiredQuestsByCardCode(const std::string& cardCode) const {
    return QuestsOfCard(questDatas, warPassSystem, cardCode);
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
    // The type is passed on only when the lookup succeeds. Otherwise cardType stays unset and
    // Accepts rejects the card; passing on the zero-initialised type could match a quest by
    // accident.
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
    // WarMachine is also a type that quests can ask for, so only the false result marks it as a
    // filler.
    squadType = QuestSquadType::WarMachine;
    return false;
}

std::optional<std::vector<std::string>> PlayCardWithCardTypeQuestProcessor::GetRequiredQuestsByCardType(CardType cardType) const {
    std::vector<std::string> out;
    for (const auto& [code, data] : questDatas) {
        const auto* state = data->State();
        if (state && state->IsWarpass && !warPassSystem.PremiumPassIsActive()) continue;
        // A HorseSpearman card returns the quests that ask for Spearman and those that ask for
        // Horse. The same table decides in Accepts, so the quests listed for a card type are those
        // its cards can advance.
        if (ClientQuestUtils::IsAnQuestSquadType(data->Settings.cardType, cardType)) out.push_back(code);
    }
    return out;
}


DefeatUnitsWhitCardTypeQuestProcessor::DefeatUnitsWhitCardTypeQuestProcessor(const QuestProcessorServices& services,
                                                                             const IQuestCardTypes& cardsDirector)
    : CountingQuestProcessor(services), cardsDirector_(cardsDirector) {
    Subscribe<OnUnitDefeatSignal>([this](const OnUnitDefeatSignal& s) { ProceedQuestStates(std::any(s)); });
}

QuestEventContext DefeatUnitsWhitCardTypeQuestProcessor::MakeContext(const std::any& event) {
    QuestEventContext context;
    CardType type{};
    // The type is looked up for the local player's units as well; Accepts turns those away
    // afterwards. A failed lookup leaves cardType unset, and the defeat then counts for no quest
    // of this kind.
    if (const auto* unit = std::any_cast<OnUnitDefeatSignal>(&event); unit && cardsDirector_.TryGetCardType(unit->Code, type))
        context.cardType = type;
    return context;
}

}  // namespace Halvrek::Client::Quests
