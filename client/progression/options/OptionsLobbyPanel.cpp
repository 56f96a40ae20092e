/*
 * Draws the options panel from its services and turns the player's input into service calls, and
 * handles the popup that asks for the terms to be accepted. Widgets raise events on the view; the
 * mediator subscribes to them in Initialize, calls the service concerned and then redraws from
 * what the service reports, not from what the widget shows. Redrawing moves the sliders, which
 * raise the same events again, so two ignore flags tell a redraw from a choice. Linking an account
 * runs as a routine across several frames, and the mediator may be destroyed before it ends.
 */
#include "client/progression/options/OptionsLobbyPanel.h"

#include <algorithm>
#include <cmath>

#include "client/meta/NotApprovedTransactionStore.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/commands/CommandArguments.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;

// The key is its own fallback, so a switch or button still reads "On" or "Connect" when the table
// has no entry for it.
std::string WithFallback(const std::string& key) { return Localize(key, key); }

// What a reset keeps: the commands the server has not approved yet and the stored sign-in. Losing the
// first would drop progress the server never saw; losing the second, the account.
constexpr std::string_view KeptOnReset[] = {
    Meta::NotApprovedTransactionStore::NotApprovedTransactionsSaveKey,
    Meta::NotApprovedTransactionStore::NotApprovedTransactionsTimeSaveKey,
    Meta::NotApprovedTransactionStore::NotApprovedTransactionsVersionSaveKey,
    Meta::NotApprovedTransactionStore::RejectedBatchSaveKey,
    Integrations::Auth::AuthDirector::LastAuthServiceKey,
};

void SetActive(Engine::GameObject* o, bool v) {
    if (o) o->SetActive(v);
}

// Used for the log line in Connect; a value without a name here prints as its number.
std::string AuthTypeName(AuthTypes type) {
    switch (type) {
        case AuthTypes::Guest: return "Guest";
        case AuthTypes::GooglePlayGames: return "GooglePlayGames";
        case AuthTypes::SignInWithApple: return "SignInWithApple";
        case AuthTypes::AppleGameCenter: return "AppleGameCenter";
        case AuthTypes::Facebook: return "Facebook";
        case AuthTypes::VKontakte: return "VKontakte";
        default: return std::to_string(static_cast<int32_t>(type));
    }
}
}  // namespace

// The names are also the tail of the "Graphics/" localization keys, so renaming one here breaks
// the lookup of its label.
std::string GraphicsLevelName(GraphicsQualityLevel level) {
    switch (level) {
        case GraphicsQualityLevel::Fantastic: return "Fantastic";
        case GraphicsQualityLevel::High: return "High";
        case GraphicsQualityLevel::Medium: return "Medium";
        case GraphicsQualityLevel::Low: return "Low";
        case GraphicsQualityLevel::Lowest: return "Lowest";
    }
    // Reached only by a value outside the enumerators above, such as one cast from a stored
    // number.
    return std::to_string(static_cast<int32_t>(level));
}

// The pictures show what a tap will do, not the present state: a connected block gets the
// disconnect sprites and the "Disconnect" text. isConnected has to be set before UpdateText, which
// reads it.
void ConnectAuthPlatformViewData::SetButtonState(bool connected) {
    isConnected = connected;
    if (iconImage) iconImage->sprite = connected ? iconDisconnect : iconConnect;
    if (backgroundImage) backgroundImage->sprite = connected ? bgDisconnect : bgConnect;
    UpdateText();
}

// Works from the remembered isConnected, so a language change can redo the text without asking for
// the link state again.
void ConnectAuthPlatformViewData::UpdateText() {
    if (buttonText) buttonText->text = WithFallback(isConnected ? "Disconnect" : "Connect");
}

// --- view ---

void OptionsLobbyPanelViewUI::Setup(bool isAndroid) {
    SetActive(_googlePlayGames.panel, isAndroid);
    SetActive(_appleSignIn.panel, false);
}

void OptionsLobbyPanelViewUI::WireControls() {
    // Both Start and the mediator's Initialize come through here. A second pass would add every
    // listener twice, and one tap would then be reported twice.
    if (!wired_.Mark()) return;
    // The cast truncates, so only a slider at its full 1.0 counts as on; 0.99 becomes 0 and reads
    // as off.
    if (_music.slider) _music.slider->onValueChanged.AddListener([this](float v) { OnValueChangedMusic.Invoke(static_cast<int>(v) == 1); });
    if (_soundEffects.slider)
        _soundEffects.slider->onValueChanged.AddListener([this](float v) { OnValueChangedSoundEffects.Invoke(static_cast<int>(v) == 1); });
    if (_graphicsDropdown) _graphicsDropdown->onValueChanged.Subscribe([this](int32_t i) { OnValueChangedGraphicSettings.Invoke(i); });
    if (_languageDropdown) _languageDropdown->onValueChanged.Subscribe([this](int32_t i) { OnValueChangedLanguage.Invoke(i); });
    for (auto* b : optionButtons)
        if (b) b->OnAction.Subscribe([this](OptionAction a) { OnClickButton.Invoke(a); });
}

// Only these two services have a block on the panel; any other type changes nothing.
void OptionsLobbyPanelViewUI::SetAuthButtonState(AuthTypes type, bool isConnected) {
    if (type == AuthTypes::SignInWithApple) _appleSignIn.SetButtonState(isConnected);
    if (type == AuthTypes::GooglePlayGames) _googlePlayGames.SetButtonState(isConnected);
}

void OptionsLobbyPanelViewUI::UpdateAuthTextButtons() {
    _googlePlayGames.UpdateText();
    _appleSignIn.UpdateText();
}

void OptionsLobbyPanelViewUI::UpdateLanguageButtons(const IOptionsLanguages& languages) {
    if (!_languageDropdown) return;
    const auto names = languages.Languages();
    const int32_t current = languages.CurrentLanguageIndex();
    // Set without notifying, because this also runs inside the language handler, and a
    // notification would call that handler again.
    _languageDropdown->SetValueWithoutNotify(current);
    // An index outside the list, say -1 or 3 with three languages, leaves the old caption in
    // place.
    if (_languageDropdown->captionText && current >= 0 && current < static_cast<int32_t>(names.size()))
        _languageDropdown->captionText->text = Localize(names[static_cast<size_t>(current)]);
}

void OptionsLobbyPanelViewUI::UpdateSwitch(Switch& s, bool state) {
    // Unlike the dropdowns, this can raise the slider's change event and so re-enter the
    // mediator's handler; UpdateMusic prepares for that.
    if (s.slider) s.slider->SetValue(state ? 1.0f : 0.0f);
    if (s.image && s.stateSprites.size() >= 2) s.image->sprite = s.stateSprites[state ? 1 : 0];
    if (s.text) s.text->text = WithFallback(state ? "On" : "Off");
    // The texts are ordered the other way round from the sprites: the "on" object comes first
    // here, while the "on" sprite is second.
    if (s.stateTexts.size() >= 2) {
        SetActive(s.stateTexts[0], state);
        SetActive(s.stateTexts[1], !state);
    }
}

// Truncates exactly as the listeners in WireControls do, so the state read here and the state
// reported by an event agree.
bool OptionsLobbyPanelViewUI::SwitchState(const Switch& s) { return s.slider && static_cast<int>(s.slider->value()) == 1; }

// Options are added in the order of levels, because the chosen index is later used as a position
// in that same list. With High, Medium, Low and Medium current, the value becomes 1. A current
// level that is not in the list selects entry 0.
void OptionsLobbyPanelViewUI::UpdateGraphicSettingsDropDown(GraphicsQualityLevel current, const std::vector<GraphicsQualityLevel>& levels) {
    if (!_graphicsDropdown) return;
    auto& d = *_graphicsDropdown;
    d.options.clear();
    for (auto level : levels) d.options.push_back({Localize("Graphics/" + GraphicsLevelName(level)), _dropdownItemSprite});
    const auto it = std::find(levels.begin(), levels.end(), current);
    d.SetValueWithoutNotify(it == levels.end() ? 0 : static_cast<int32_t>(it - levels.begin()));
    if (d.captionText) d.captionText->text = Localize("Graphics/" + GraphicsLevelName(current));
    // Replaces the caption with the selected option's text, so the caption set just above stays
    // only when levels is empty.
    d.RefreshShownValue();
}

void OptionsLobbyPanelViewUI::SetActiveCompensationChangingGraphicsMessage(bool status) { SetActive(_compensationMessage, status); }

void OptionsLobbyPanelViewUI::SetAppVersion(const std::string& version) {
    if (_versionText) _versionText->text = version;
}

void OptionsLobbyPanelViewUI::OnPointerClicked() {
    if (_graphicsDropdown) SetActive(_dropdownBackground, _graphicsDropdown->expanded);
}

// --- mediator ---

OptionsLobbyPanelMediatorUI::OptionsLobbyPanelMediatorUI(OptionsLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(std::move(services)) {
    // Read from s_, since the services parameter has already been moved from.
    view.Setup(s_.isAndroid);
}

OptionsLobbyPanelMediatorUI::~OptionsLobbyPanelMediatorUI() {
    *alive_ = false;
    // A connect still waiting would resume into a destroyed mediator. The list may also hold ids
    // of routines that have already finished.
    for (auto id : connects_) s_.routines.Stop(id);
}

// Finished ids stay in the list until the next ConnectAuth, so a non-empty list alone doesn't mean
// that a connect is running.
bool OptionsLobbyPanelMediatorUI::Connecting() const {
    return std::any_of(connects_.begin(), connects_.end(), [this](auto id) { return s_.routines.IsRunning(id); });
}

// Needs a live view: unlike the later handlers, it dereferences the view without a check.
void OptionsLobbyPanelMediatorUI::Initialize() {
    auto& view = *View.Get();
    view.WireControls();
    view.OnClickButton.Subscribe([this](OptionAction a) { ClickButton(a); });
    view.OnValueChangedMusic.Subscribe([this](bool v) { OnValueChangedMusic(v); });
    view.OnValueChangedSoundEffects.Subscribe([this](bool v) { OnValueChangedSoundEffects(v); });
    view.OnValueChangedGraphicSettings.Subscribe([this](int32_t i) { OnValueChangedGraphicSettings(i); });
    view.OnValueChangedLanguage.Subscribe([this](int32_t i) { OnValueChangedLanguage(i); });
    view._googlePlayGames.SetButtonState(s_.authDirector.IsLinked(AuthTypes::GooglePlayGames));
    view._appleSignIn.SetButtonState(s_.authDirector.IsLinked(AuthTypes::SignInWithApple));
    if (view._googlePlayGames.authButton)
        view._googlePlayGames.authButton->onClick.AddListener([this] { ConnectAuth(AuthTypes::GooglePlayGames); });
    if (view._appleSignIn.authButton) view._appleSignIn.authButton->onClick.AddListener([this] { ConnectAuth(AuthTypes::SignInWithApple); });
    if (view._currencyDisplayUi) view._currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
    view.UpdateLanguageButtons(s_.languages);
}

void OptionsLobbyPanelMediatorUI::Show() {
    UpdatePanel();
    // UpdatePanel leaves the language dropdown out, so it is refreshed separately here.
    if (auto* view = View.Get()) view->UpdateLanguageButtons(s_.languages);
}

void OptionsLobbyPanelMediatorUI::UpdatePanel() {
    UpdateMusic();
    UpdateGraphics();
    if (auto* view = View.Get()) view->SetAppVersion(Localize("Version") + " " + s_.applicationVersion + "-" + s_.releaseVersion);
}

void OptionsLobbyPanelMediatorUI::UpdateMusic() {
    auto* view = View.Get();
    if (!view) return;
    auto& audio = s_.audioDirector;
    // The slider's own change event of this redraw is not the player's choice. A switch the view lacks
    // raises no event and reads as off: it neither swallows a choice nor switches the sound off.
    const bool music = view->_music.slider != nullptr, effects = view->_soundEffects.slider != nullptr;
    // The flag is raised only when the redraw will really move the slider. With sound on and the
    // slider at 0, setting it to 1 raises one event, which the handler ignores and which clears
    // the flag. Raised while both already agree, the flag would find no event to absorb and would
    // swallow the player's next tap.
    if (music && view->GetMusicSliderState() != audio.BackgroundSoundEnabled()) ignoreClickMusic = true;
    view->UpdateMusicSliderState(audio.BackgroundSoundEnabled());
    if (effects && view->GetSoundEffectsSliderState() != audio.EffectsSoundEnabled()) ignoreClickSoundEffects = true;
    view->UpdateSoundEffectsSliderState(audio.EffectsSoundEnabled());
    // Has to follow the redraw: the slider now holds the director's own state, whereas before it a
    // stale slider position would have overwritten the setting.
    if (music) audio.UpdateBackgroundSound(view->GetMusicSliderState());
    if (effects) audio.UpdateEffectsSound(view->GetSoundEffectsSliderState());
}

void OptionsLobbyPanelMediatorUI::OnValueChangedMusic(bool isEnabled) {
    if (!ignoreClickMusic) s_.audioDirector.UpdateBackgroundSound(isEnabled);
    // Cleared after every event, so one redraw absorbs at most one change.
    ignoreClickMusic = false;
    // Redraws the picture and texts too, which the player's move of the slider alone doesn't
    // change.
    if (auto* view = View.Get()) view->UpdateMusicSliderState(s_.audioDirector.BackgroundSoundEnabled());
}

void OptionsLobbyPanelMediatorUI::OnValueChangedSoundEffects(bool isEnabled) {
    if (!ignoreClickSoundEffects) s_.audioDirector.UpdateEffectsSound(isEnabled);
    ignoreClickSoundEffects = false;
    if (auto* view = View.Get()) view->UpdateSoundEffectsSliderState(s_.audioDirector.EffectsSoundEnabled());
}

void OptionsLobbyPanelMediatorUI::UpdateGraphics() {
    auto* view = View.Get();
    if (!view) return;
    auto& g = s_.graphicsQualityDirector;
    view->UpdateGraphicSettingsDropDown(g.CurrentLevel(), g.GetAvailableLevelsForCurrentGraphicsDeviceType());
    view->SetActiveCompensationChangingGraphicsMessage(g.NeedShowCompensationChangingGraphics());
}

void OptionsLobbyPanelMediatorUI::OnValueChangedGraphicSettings(int32_t index) {
    const auto levels = s_.graphicsQualityDirector.GetAvailableLevelsForCurrentGraphicsDeviceType();
    // The index refers to the list the dropdown was filled from. The list is fetched anew, so an
    // index that no longer fits is dropped.
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) return;
    s_.graphicsQualityDirector.SetLevelFromOptions(levels[static_cast<size_t>(index)]);
}

void OptionsLobbyPanelMediatorUI::OnValueChangedLanguage(int32_t index) {
    // The result is ignored on purpose of the redraw below: it shows whichever language is in
    // force, so a refused choice puts the dropdown back.
    if (index != s_.languages.CurrentLanguageIndex()) (void)s_.languages.SetCurrentLanguage(index);
    auto* view = View.Get();
    if (!view) return;
    view->UpdateLanguageButtons(s_.languages);
    // Labels hold plain strings translated when they were set, so each has to be written again in
    // the new language.
    view->UpdateAuthTextButtons();
    UpdatePanel();
}

void OptionsLobbyPanelMediatorUI::ClickButton(OptionAction action) {
    switch (action) {
        case OptionAction::OnClickClose:
        case OptionAction::OnClickHome: s_.lobbyConductor.ClosePanel(); break;
        case OptionAction::OnClickResetPlayerPrefs:
            s_.playerDataLoader.Clear(KeptOnReset);
            // Comes after the wipe, so that the version is written into the store that remains.
            s_.playerDataLoader.SetCurrentVersion();
            UpdatePanel();
            break;
        case OptionAction::OnClickPrivacyPolicy: s_.pages.OpenPrivacyPolicy(s_.device); break;
        case OptionAction::OnClickTermsOfUse: s_.pages.OpenTermsOfUse(s_.device); break;
        case OptionAction::OnClickCollectCompensationChangingGraphics: OnClickCollectCompensationChangingGraphics(); break;
    }
}

void OptionsLobbyPanelMediatorUI::OnClickCollectCompensationChangingGraphics() {
    // A tap that arrives when no compensation is due fires no signal and plays no animation.
    if (!s_.graphicsQualityDirector.NeedShowCompensationChangingGraphics()) return;
    // The gems are added before they fly in: the counter counts up from the gems before the reward to the
    // gems after it (flown in first, it counted up from below the gems held, into negative numbers).
    s_.metaSignals.FireMetaSignal("ClaimedCompensationChangingGraphicsMetaSignal", SharedLogic::MetaModels::CommandArguments::Args(true));
    auto* view = View.Get();
    if (view && view->_currencyDisplayUi) {
        const Mathf::Vector3 from = view->_compensationButton ? view->_compensationButton->position() : Mathf::Vector3{};
        view->_currencyDisplayUi->PlayGemRewardAnimation(s_.compensationGems, from, 0);
    }
    // Asks the director again whether the compensation message is still due, and hides it if not.
    UpdatePanel();
}

void OptionsLobbyPanelMediatorUI::ConnectAuth(AuthTypes type) {
    // Drops finished connects so the list doesn't grow with each tap; the running ones stay, for
    // the destructor to stop.
    std::erase_if(connects_, [this](auto id) { return !s_.routines.IsRunning(id); });
    connects_.push_back(s_.routines.Start(Connect(type)));
}

Tasks::Task<void> OptionsLobbyPanelMediatorUI::Connect(AuthTypes type) {
    // Held in the coroutine's own frame, so it can still be asked after the mediator is gone. It
    // expires with alive_, the only shared owner, and must be checked before any member is used
    // after a wait.
    std::weak_ptr<bool> alive = alive_;
    auto& auth = s_.authDirector;
    Log::EngineLog::Info("Platform " + AuthTypeName(type) + " is loggedIn: " + (auth.IsPlatformLoggedIn(type) ? "True" : "False"));
    // Read once before the wait, as it picks the step and also gives the result: a linked account
    // that unlinks successfully ends as !linked, false, and its button offers "Connect" again.
    const bool linked = auth.IsLinked(type);
    bool done = false;
    if (linked) {
        done = co_await auth.UnlinkAuthPlatform(type);
    } else {
        done = co_await auth.StartAuthServiceConnectProcess(type);
    }
    if (alive.expired() || !done) co_return;  // a failed step leaves the block as it was
    if (auto* view = View.Get()) view->SetAuthButtonState(type, !linked);
}

// --- privacy policy ---

void PrivacyPolicyPanelViewUI::Start() {
    if (!started_.Mark()) return;
    // Null entries in the list are skipped, and all the buttons feed the view's single event.
    for (auto* b : privacyButtons)
        if (b) b->OnAction.Subscribe([this](PrivacyPolicyAction a) { OnClickPrivacyPolicyButton.Invoke(a); });
}

void PrivacyPolicyPanelMediatorUI::Initialize() {
    View.Get()->OnClickPrivacyPolicyButton.Subscribe([this](PrivacyPolicyAction a) { OnAction(a); });
}

void PrivacyPolicyPanelMediatorUI::OnAction(PrivacyPolicyAction action) {
    switch (action) {
        case PrivacyPolicyAction::OnClickAccept: {
            // Closing may dispose this mediator: nothing of it is touched afterwards.
            auto accepted = acceptedAction;
            auto& signals = metaSignals_;
            lobbyConductor_.ClosePanel();
            signals.FireMetaSignal("NoticeTermsOfUseViewedMetaSignal", {});
            // The callback is optional, and calling an empty std::function would throw. It runs
            // last, once the popup is closed and the signal sent.
            if (accepted) accepted();
            break;
        }
        // Opening either page leaves the popup up, so the player can still accept after reading.
        case PrivacyPolicyAction::OnClickPrivacyPolicy: pages_.OpenPrivacyPolicy(device_); break;
        case PrivacyPolicyAction::OnClickTermOfUse: pages_.OpenTermsOfUse(device_); break;
    }
}

// The copy constructor takes over the original's caption pointer; without this step a copy would
// write its choice into the original's text.
void Dropdown::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(captionText);
}

// Every widget pointer of the view belongs in this function, those nested in the switches and
// sign-in blocks included. One left out keeps pointing at the original panel's widget. Sprite
// names are plain strings and need no remapping.
void OptionsLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_graphicsDropdown, _dropdownBackground, _languageDropdown, _compensationMessage, _compensationButton,
              _versionText, _currencyDisplayUi, optionButtons);
    for (Switch* s : {&_music, &_soundEffects}) map.Remap(s->slider, s->image, s->text, s->stateTexts);
    for (ConnectAuthPlatformViewData* b : {&_googlePlayGames, &_appleSignIn})
        map.Remap(b->panel, b->headerText, b->authButton, b->buttonText, b->iconImage, b->backgroundImage);
}

// Remaps the buttons inside the list, so that Start subscribes the copy to its own buttons.
void PrivacyPolicyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(privacyButtons);
}

}  // namespace Halvrek::Client::Progression
