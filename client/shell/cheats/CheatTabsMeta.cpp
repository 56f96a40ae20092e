// The meta and meta-simulation tabs: apart from the other tabs in CheatTabs.cpp so that no one file
// compiles every tab.
#include <string>
#include <vector>

#include "client/services/MetaSignals.h"
#include "client/shell/cheats/CheatTabRows.h"
#include "client/shell/cheats/CheatTabs.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Cheats {

// ---- Meta ----

void MetaCheatLobbyTabViewUI::ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatMetaServices> services,
                                                std::shared_ptr<CommonCheatsDirector> cheatsDirector) {
    // The hub is kept as a plain pointer, so it must outlive the tab; the services and the
    // director are held by shared ownership.
    hub_ = &hub;
    services_ = std::move(services);
    cheatsDirector_ = std::move(cheatsDirector);
}

void MetaCheatLobbyTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    UpdateSettings();
}

void MetaCheatLobbyTabViewUI::UpdateSettings() {
    if (!services_) return;
    const Wire::TimeSpan shift = services_->TimeShift();
    Write(_timeShiftInputs._dInput.Get(), shift.Days());
    Write(_timeShiftInputs._hInput.Get(), shift.Hours());
    Write(_timeShiftInputs._mInput.Get(), shift.Minutes());
    Write(_timeShiftInputs._sInput.Get(), shift.Seconds());
    const std::vector<std::string> kinds(SharedLogic::MetaModels::ResourceModel::RuneKindNames.begin(),
                                         SharedLogic::MetaModels::ResourceModel::RuneKindNames.end());
    // The position in RuneKindNames doubles as the rune and book kind: the dropdown index goes
    // unchanged to GetRunes and GetBooks, and OnClickSetRunes casts it to RuneType. Reordering the
    // names would therefore show and set the wrong kind.
    Fill(_runeTypeDropdown.Get(), kinds, 0);
    Write(_runesInput.Get(), services_->GetRunes(0));
    Fill(_bookTypeDropdown.Get(), kinds, 0);
    Write(_booksInput.Get(), services_->GetBooks(0));
    cardCodes = services_->CardCodes();
    // Sorted before the dropdown is filled, because OnCardCodeChanged uses the dropdown's index
    // directly on this vector; sorting afterwards would pair a shown code with another card's
    // values.
    std::sort(cardCodes.begin(), cardCodes.end());
    Fill(_cardCodeDropdown.Get(), cardCodes, 0);
    // Fills the experience and grade for the first card by hand. With no cards the range check
    // there returns at once and both fields keep their text.
    OnCardCodeChanged(0);
    // The callbacks capture this copy of the shared pointer and not the tab, so they keep the
    // director alive by themselves. They call it unchecked, so ResolveDependency must have been
    // given a director.
    auto director = cheatsDirector_;
    InitInput("Trophy", services_->Trophies(), true, [director](int32_t v) { director->SetTrophyRoadTrophies(v); });
    InitInput("WP tokens", services_->WarPassTokens(), true, [director](int32_t v) { director->SetWarPassTokens(v); });
    InitInput("Experience", services_->ExperiencePoints(), true, [director](int32_t v) { director->SetPlayerExperience(v); });
    InitInput("Gold", services_->Gold(), false, [director](int32_t v) { director->SetGold(v); });
    InitInput("AB tokens", services_->AutoBattleTokens(), false, [director](int32_t v) { director->SetAutoBattleTokens(v); });
}

void MetaCheatLobbyTabViewUI::OnClickSetTimeShift() {
    const auto read = [](const Engine::Ref<UI::InputField>& input) { return input ? ParseInt(input->text()) : std::nullopt; };
    const auto d = read(_timeShiftInputs._dInput), h = read(_timeShiftInputs._hInput), m = read(_timeShiftInputs._mInput),
               s = read(_timeShiftInputs._sInput);
    // All four optionals must hold a number, and a typed 0 counts as one. With 1, 2, 3 and 4 in
    // the fields the signal carries TimeSpan(1, 2, 3, 4, 0); a single missing or unparsable field
    // stops it.
    if (!d || !h || !m || !s || !hub_) return;
    hub_->Fire(SetTimeShiftCheatSignal{Wire::TimeSpan(*d, *h, *m, *s, 0)});
}

void MetaCheatLobbyTabViewUI::OnRuneTypeChanged(int index) {
    if (services_) Write(_runesInput.Get(), services_->GetRunes(index));
}
void MetaCheatLobbyTabViewUI::OnBookTypeChanged(int index) {
    if (services_) Write(_booksInput.Get(), services_->GetBooks(index));
}

void MetaCheatLobbyTabViewUI::OnClickSetRunes() {
    auto* types = _runeTypeDropdown.Get();
    auto* input = _runesInput.Get();
    if (!types || !input || !hub_) return;
    auto amount = ParseInt(input->text());
    if (!amount) return;
    hub_->Fire(CheatSetRunesSignal{static_cast<RuneType>(types->value()), *amount});
    OnRuneTypeChanged(types->value());
}

void MetaCheatLobbyTabViewUI::OnCardCodeChanged(int index) {
    if (!services_ || index < 0 || static_cast<size_t>(index) >= cardCodes.size()) return;
    const std::string& code = cardCodes[static_cast<size_t>(index)];
    Write(_cardExperienceInput.Get(), services_->CardExperience(code));
    // Grades count from 0 in the services and from 1 on screen: a stored 0 is written as 1.
    Write(_cardGradeInput.Get(), services_->CardGrade(code) + 1);
}

// ---- MetaSimulation ----

void MetaSimulationCheatLobbyTabViewUI::ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatMetaSimulationServices> services,
                                                          std::shared_ptr<CommonCheatsDirector> cheatsDirector) {
    hub_ = &hub;
    services_ = std::move(services);
    cheatsDirector_ = std::move(cheatsDirector);
}

void MetaSimulationCheatLobbyTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    // Deltas belong to the last simulated battle, so each opening of the tab blanks them.
    // UpdateSettings leaves them alone, or the refresh at the end of a simulation would wipe its
    // own result.
    for (auto* label : {_trophyDeltaText.Get(), _goldDeltaText.Get(), _tokensDeltaText.Get()}) Write(label, "-");
    UpdateSettings();
}

void MetaSimulationCheatLobbyTabViewUI::UpdateSettings() {
    if (!services_) return;
    Write(_trophyText.Get(), std::to_string(services_->Trophies()));
    Write(_goldText.Get(), std::to_string(services_->Gold()));
    Write(_tokensText.Get(), std::to_string(services_->WarPassTokens()));
    const auto* model = services_->CurrentMetaModel();
    // Null when either the model or its statistics are absent; the five statistics texts then keep
    // what they showed before.
    const auto* statistics = model && model->gameStatistics ? &*model->gameStatistics : nullptr;
    if (statistics) {
        Write(_battlesCountText.Get(), std::to_string(statistics->TotalBattles));
        Write(_victoryCountText.Get(), std::to_string(statistics->TotalVictories));
        Write(_loseCountText.Get(), std::to_string(statistics->TotalLoses()));
        Write(_drawCountText.Get(), std::to_string(statistics->TotalDraw));
        Write(_winRateText.Get(), WinRateText(statistics->TotalVictories, statistics->TotalBattles));
    }
    // The strength is remembered as well as shown, since OnClickSimulateBattleResult looks up the
    // bot's rating by it. When the model gives none, the earlier value stays.
    if (auto strength = BotStrengthOf(model, defaultBattleModeId)) {
        shownBotStrength_ = *strength;
        Write(_botStrengthText.Get(), std::to_string(*strength));
    }
}

void MetaSimulationCheatLobbyTabViewUI::OnClickSimulateBattleResult(LocalPlayerBattleResult result) {
    if (!services_ || !hub_) return;
    // Totals taken before any reward step, so the deltas cover everything in between: trophies
    // going from 100 to 130 hand 30 to DeltaText. The token delta spans both the
    // AddTokensForBattle call and the signal carrying 40.
    const int32_t trophies = services_->Trophies(), gold = services_->Gold(), tokens = services_->WarPassTokens();
    hub_->Fire(SharedMetaModel::Signals::BattleEndMetaSignal(static_cast<int32_t>(result), defaultBattleModeId));
    services_->AddTokensForBattle(result);
    // Without bot battle settings for the mode the trophy step has no opponent and is left out.
    if (auto rating = services_->GetBotRating(shownBotStrength_)) services_->IssueRewardForBattle(result, 1, *rating);
    hub_->Fire(SharedMetaModel::Signals::WarPassAddTokensSignal(services_->CurrentWarPassSeasonId(), 40));
    Write(_trophyDeltaText.Get(), DeltaText(services_->Trophies() - trophies));
    Write(_goldDeltaText.Get(), DeltaText(services_->Gold() - gold));
    Write(_tokensDeltaText.Get(), DeltaText(services_->WarPassTokens() - tokens));
    // Comes last so that the texts are read after the reward steps; a changed bot strength found
    // here counts from the next simulation on.
    UpdateSettings();
}

} // namespace Halvrek::Client::Cheats
