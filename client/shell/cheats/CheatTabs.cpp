#include "client/shell/cheats/CheatTabs.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <span>
#include <algorithm>

#include "client/services/MetaSignals.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Cheats {
namespace {

std::vector<std::string> Names(std::span<const std::string_view> names) { return {names.begin(), names.end()}; }

void Fill(Dropdown* dropdown, std::vector<std::string> options, int selected) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->options = std::move(options);
    dropdown->SetValue(selected);
    dropdown->RefreshShownValue();
}

void Write(UI::InputField* input, int32_t value) {
    if (input) input->SetText(std::to_string(value));
}
void Write(UI::Text* text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

std::optional<int32_t> BotStrengthOf(const SharedLogic::MetaModels::MetaModel* model, int32_t battleModeId) {
    if (!model || !model->battleVariants || !model->battleVariants->Variants) return std::nullopt;
    for (const auto& variant : *model->battleVariants->Variants)
        if (variant && variant->BattleModeId == battleModeId) return variant->Statistics ? variant->Statistics->BotStrength : 0;
    return std::nullopt;
}

std::string WinRateText(int32_t victories, int32_t battles) {
    if (battles == 0) return "0%";
    const double rate = static_cast<double>(victories) / battles * 100.0;
    return std::to_string(static_cast<int64_t>(std::nearbyint(rate))) + "%"; // the default rounding goes to even
}

std::string DeltaText(int32_t delta) { return delta >= 1 ? "+" + std::to_string(delta) : std::to_string(delta); }

std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// ---- Common ----

void CommonCheatLobbyTabViewUI::ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatCommonServices> services,
                                                  ICheatTopUIConductor& topUIConductor, std::shared_ptr<CommonCheatsDirector> cheatsDirector) {
    hub_ = &hub;
    services_ = std::move(services);
    topUIConductor_ = &topUIConductor;
    cheatsDirector_ = std::move(cheatsDirector);
}

void CommonCheatLobbyTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    UpdateSettings();
}

void CommonCheatLobbyTabViewUI::UpdateSettings() {
    locationCodes_ = services_ ? services_->BattleLocationCodes() : std::vector<std::string>{};
    Fill(_locationDropdown.Get(), locationCodes_, 0);
    Fill(_battleModeDropdown.Get(), Names(BattleModeNames), 3);
    const int32_t mode = services_ ? services_->CurrentVariantBattleMode() : 0;
    Fill(_battleModeDynamicVictoriesDropdown.Get(), Names(BattleModeNames), mode);
    ShowDynamicVictories(mode);
}

void CommonCheatLobbyTabViewUI::ShowDynamicVictories(int32_t mode) {
    // A mode without a battle-variant state shows nothing new.
    if (auto strength = BotStrengthOf(services_ ? services_->CurrentMetaModel() : nullptr, mode)) Write(_dynamicVictoriesInput.Get(), *strength);
}

void CommonCheatLobbyTabViewUI::OnClickPlay() {
    auto* modes = _battleModeDropdown.Get();
    auto* locations = _locationDropdown.Get();
    if (!modes || !locations || !hub_) return;
    const int location = locations->value();
    const std::string code = location >= 0 && static_cast<size_t>(location) < locationCodes_.size() ? locationCodes_[location] : std::string();
    hub_->Fire(CheatStartBattleSignal{static_cast<Systems::BattleMode>(modes->value()), code});
    if (topUIConductor_) topUIConductor_->CloseTopPanel();
}

void CommonCheatLobbyTabViewUI::OnBattleModeChangedDynamicVictories(int index) { ShowDynamicVictories(index); }

void CommonCheatLobbyTabViewUI::OnClickSetOppositeNumberDynamicVictories() {
    auto* input = _dynamicVictoriesInput.Get();
    if (!input) return;
    if (auto value = ParseInt(input->text())) Write(input, -*value);
}

void CommonCheatLobbyTabViewUI::OnClickSetDynamicVictories() {
    auto* input = _dynamicVictoriesInput.Get();
    auto* modes = _battleModeDynamicVictoriesDropdown.Get();
    if (!input || !modes || !hub_) return;
    auto value = ParseInt(input->text());
    if (!value) return;
    hub_->Fire(SharedMetaModel::Signals::SetDynamicsVictoriesMetaSignal(modes->value(), *value));
    ShowDynamicVictories(modes->value());
}

void CommonCheatLobbyTabViewUI::SetLoadSettingOnStart(Prefs::PrefsStore& prefs, bool value) {
    prefs.SetInt(IsLoadSettingOnStartKey, value ? 1 : 0);
    prefs.Save();
}
bool CommonCheatLobbyTabViewUI::IsLoadSettingOnStart(Prefs::PrefsStore& prefs) {
    return prefs.HasKey(IsLoadSettingOnStartKey) && prefs.GetInt(IsLoadSettingOnStartKey) == 1;
}

// ---- Meta ----

void MetaCheatLobbyTabViewUI::ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatMetaServices> services,
                                                std::shared_ptr<CommonCheatsDirector> cheatsDirector) {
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
    Fill(_runeTypeDropdown.Get(), kinds, 0);
    Write(_runesInput.Get(), services_->GetRunes(0));
    Fill(_bookTypeDropdown.Get(), kinds, 0);
    Write(_booksInput.Get(), services_->GetBooks(0));
    cardCodes = services_->CardCodes();
    std::sort(cardCodes.begin(), cardCodes.end());
    Fill(_cardCodeDropdown.Get(), cardCodes, 0);
    OnCardCodeChanged(0);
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
    for (auto* label : {_trophyDeltaText.Get(), _goldDeltaText.Get(), _tokensDeltaText.Get()}) Write(label, "-");
    UpdateSettings();
}

void MetaSimulationCheatLobbyTabViewUI::UpdateSettings() {
    if (!services_) return;
    Write(_trophyText.Get(), std::to_string(services_->Trophies()));
    Write(_goldText.Get(), std::to_string(services_->Gold()));
    Write(_tokensText.Get(), std::to_string(services_->WarPassTokens()));
    const auto* model = services_->CurrentMetaModel();
    const auto* statistics = model && model->gameStatistics ? &*model->gameStatistics : nullptr;
    if (statistics) {
        Write(_battlesCountText.Get(), std::to_string(statistics->TotalBattles));
        Write(_victoryCountText.Get(), std::to_string(statistics->TotalVictories));
        Write(_loseCountText.Get(), std::to_string(statistics->TotalLoses()));
        Write(_drawCountText.Get(), std::to_string(statistics->TotalDraw));
        Write(_winRateText.Get(), WinRateText(statistics->TotalVictories, statistics->TotalBattles));
    }
    if (auto strength = BotStrengthOf(model, defaultBattleModeId)) {
        shownBotStrength_ = *strength;
        Write(_botStrengthText.Get(), std::to_string(*strength));
    }
}

void MetaSimulationCheatLobbyTabViewUI::OnClickSimulateBattleResult(LocalPlayerBattleResult result) {
    if (!services_ || !hub_) return;
    const int32_t trophies = services_->Trophies(), gold = services_->Gold(), tokens = services_->WarPassTokens();
    hub_->Fire(SharedMetaModel::Signals::BattleEndMetaSignal(static_cast<int32_t>(result), defaultBattleModeId));
    services_->AddTokensForBattle(result);
    // Without bot battle settings for the mode the trophy step has no opponent and is left out.
    if (auto rating = services_->GetBotRating(shownBotStrength_)) services_->IssueRewardForBattle(result, 1, *rating);
    hub_->Fire(SharedMetaModel::Signals::WarPassAddTokensSignal(services_->CurrentWarPassSeasonId(), 40));
    Write(_trophyDeltaText.Get(), DeltaText(services_->Trophies() - trophies));
    Write(_goldDeltaText.Get(), DeltaText(services_->Gold() - gold));
    Write(_tokensDeltaText.Get(), DeltaText(services_->WarPassTokens() - tokens));
    UpdateSettings();
}

// ---- Simulation, Ads, Audio ----

void SimulationCheatLobbyTabViewUI::ResolveDependency(Signals::SignalHub& hub, ICheatTopUIConductor& topUIConductor,
                                                      std::shared_ptr<CommonCheatsDirector> cheatsDirector) {
    hub_ = &hub;
    topUIConductor_ = &topUIConductor;
    cheatsDirector_ = std::move(cheatsDirector);
}

void SimulationCheatLobbyTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    InitButton("Start simulation", true, [this] {
        if (hub_) hub_->Fire(SharedMetaModel::Signals::ReceiveRewardConsolationPrizeMetaSignal{});
        if (topUIConductor_) topUIConductor_->CloseTopPanel();
    });
}

std::string AdsCheatLobbyTabViewUI::GetReadableTitle(std::string_view adsRewardTypeName) {
    static const std::regex words("([a-z](?=[A-Z])|[A-Z](?=[A-Z][a-z]))");
    return std::regex_replace(std::string(adsRewardTypeName), words, "$1 ");
}

void AudioCheatLobbyTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    if (!audioSettings) return;
    for (const auto& entry : audioSettings->_audioMixers) {
        const MixerGroup type = entry._type;
        auto settings = audioSettings;
        InitSlider(std::string(MixerGroupName(type)), entry._volume, 0, 1.25f, true, [settings, type](float value) {
            for (auto& mixer : settings->_audioMixers)
                if (mixer._type == type) {
                    mixer._volume = value;
                    return;
                }
        });
    }
}

} // namespace Halvrek::Client::Cheats
