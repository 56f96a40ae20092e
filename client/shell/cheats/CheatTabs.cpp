/*
 * Holds the logic behind the cheat tabs: filling their controls when shown, reading them on a
 * click and firing signals on the hub. ResolveDependency hands a tab its hub and services, which
 * are tested for null where they are used. Show first runs the base version, then fills fixed
 * controls or builds rows. The helper functions at the top turn model values into text and text
 * back into numbers.
 */
#include "client/shell/cheats/CheatTabs.h"

#include <charconv>
#include <cmath>
#include <span>
#include <algorithm>

#include "client/services/MetaSignals.h"
#include "client/shell/cheats/CheatTabRows.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Cheats {
namespace {

std::vector<std::string> Names(std::span<const std::string_view> names) { return {names.begin(), names.end()}; }

} // namespace

// No value means there is no model or no state for the mode; a state without statistics counts as
// strength 0. The first matching variant decides.
std::optional<int32_t> BotStrengthOf(const SharedLogic::MetaModels::MetaModel* model, int32_t battleModeId) {
    if (!model || !model->battleVariants || !model->battleVariants->Variants) return std::nullopt;
    for (const auto& variant : *model->battleVariants->Variants)
        if (variant && variant->BattleModeId == battleModeId) return variant->Statistics ? variant->Statistics->BotStrength : 0;
    return std::nullopt;
}

std::string WinRateText(int32_t victories, int32_t battles) {
    if (battles == 0) return "0%";
    // Converted to double first, as whole-number division would give 0 for nearly every rate. 1 of
    // 8 is 12.5 and shows "12%"; 3 of 8 is 37.5 and shows "38%".
    const double rate = static_cast<double>(victories) / battles * 100.0;
    return std::to_string(static_cast<int64_t>(std::nearbyint(rate))) + "%"; // the default rounding goes to even
}

// Negative numbers bring their own sign, and 0 stays "0".
std::string DeltaText(int32_t delta) { return delta >= 1 ? "+" + std::to_string(delta) : std::to_string(delta); }

// The whole text must be the number: "7 ", "+7" and "2147483648", one above the largest value, all
// give none.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// ---- Common ----

void CommonCheatLobbyTabViewUI::ResolveDependency(Signals::SignalHub& hub, std::shared_ptr<ICheatCommonServices> services,
                                                  ICheatTopUIConductor& topUIConductor, std::shared_ptr<CommonCheatsDirector> cheatsDirector) {
    // The hub and conductor are kept as plain pointers and must outlive their use by this tab; the
    // services and director are shared.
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
    // Kept beside the dropdown because OnClickPlay turns the selected index back into a code
    // through this list.
    locationCodes_ = services_ ? services_->BattleLocationCodes() : std::vector<std::string>{};
    Fill(_locationDropdown.Get(), locationCodes_, 0);
    // Index 3 preselects "EndlessDeck".
    Fill(_battleModeDropdown.Get(), Names(BattleModeNames), 3);
    const int32_t mode = services_ ? services_->CurrentVariantBattleMode() : 0;
    Fill(_battleModeDynamicVictoriesDropdown.Get(), Names(BattleModeNames), mode);
    // Called directly because filling the dropdown notifies listeners only when its index changes.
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
    // With no valid selection, for instance an empty location list, the code is empty and the
    // signal is still fired.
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
    // Rewrites the field from the model's bot strength for the mode, not from the typed number.
    ShowDynamicVictories(modes->value());
}

void CommonCheatLobbyTabViewUI::SetLoadSettingOnStart(Prefs::PrefsStore& prefs, bool value) {
    prefs.SetInt(IsLoadSettingOnStartKey, value ? 1 : 0);
    prefs.Save();
}
// A missing key or a stored number other than 1 reads as false.
bool CommonCheatLobbyTabViewUI::IsLoadSettingOnStart(Prefs::PrefsStore& prefs) {
    return prefs.HasKey(IsLoadSettingOnStartKey) && prefs.GetInt(IsLoadSettingOnStartKey) == 1;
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
    // Built after the base Show and destroyed by Hide, so each showing makes its own button. Hub
    // and conductor are tested at the click.
    InitButton("Start simulation", true, [this] {
        if (hub_) hub_->Fire(SharedMetaModel::Signals::ReceiveRewardConsolationPrizeMetaSignal{});
        if (topUIConductor_) topUIConductor_->CloseTopPanel();
    });
}

// A space after a lower-case letter followed by a capital ("DailyDeals"), and after the last capital
// of a run followed by a capitalised word ("RVSpeed"): one pass over the name, no regular expression.
std::string AdsCheatLobbyTabViewUI::GetReadableTitle(std::string_view adsRewardTypeName) {
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const std::string_view name = adsRewardTypeName;
    std::string title;
    title.reserve(name.size() + name.size() / 2);
    for (size_t i = 0; i < name.size(); ++i) {
        title += name[i];
        // The length is tested before the next letter is read. Digits are neither lower nor upper,
        // so "Top10Deals" gets no space.
        const bool wordEnds = lower(name[i]) && i + 1 < name.size() && upper(name[i + 1]);
        // In "RVSpeed" the R fails because S is not lower-case, while the V is followed by "Sp"
        // and gets the space: "RV Speed".
        const bool runEnds = upper(name[i]) && i + 2 < name.size() && upper(name[i + 1]) && lower(name[i + 2]);
        if (wordEnds || runEnds) title += ' ';
    }
    return title;
}

void AudioCheatLobbyTabViewUI::Show() {
    BaseCheatTabViewUI::Show();
    if (!audioSettings) return;
    for (const auto& entry : audioSettings->_audioMixers) {
        const MixerGroup type = entry._type;
        auto settings = audioSettings;
        // The listener holds its own share of the settings and finds the mixer by type at each
        // change, so it keeps no reference into the list. Building the slider may already call it,
        // but the entry's volume was passed by value and is still what InitSlider sets last.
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
