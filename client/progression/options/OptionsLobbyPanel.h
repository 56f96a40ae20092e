#pragma once
// The lobby's options screen (music and sound switches, graphics quality and language, account
// linking, the privacy and terms pages, the graphics-change compensation, the preferences reset and
// the version) and the privacy-policy popup that asks a new player to accept the terms of use.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/services/MetaServicePorts.h"
#include "client/services/PlayerDataLoader.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/audio/AudioDirector.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "client/web/AuthDirector.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Devices.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Progression {

using AuthTypes = Integrations::Auth::AuthTypes;

enum class OptionAction : int32_t {
    OnClickClose = 0,
    OnClickResetPlayerPrefs = 2,
    OnClickPrivacyPolicy = 3,
    OnClickTermsOfUse = 4,
    OnClickCollectCompensationChangingGraphics = 5,
    OnClickHome = 6,
};
enum class PrivacyPolicyAction : int32_t { OnClickAccept = 0, OnClickPrivacyPolicy = 1, OnClickTermOfUse = 2 };

// A copy keeps the action and its own button, not the original's listeners.
template <class Action>
class ActionButtonUI : public Engine::Component {
public:
    Action _action{};
    ::Halvrek::UI::Button* _button = nullptr;  // none: the button on the same object
    HandlerList<Action> OnAction;
    ActionButtonUI() = default;
    ActionButtonUI(const ActionButtonUI& other) : Engine::Component(other), _action(other._action), _button(other._button) {}
    void Awake() override {
        if (!_button) _button = gameObject().template GetComponent<::Halvrek::UI::Button>();
        if (_button) _button->onClick.AddListener([this] { OnAction.Invoke(_action); });
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_button); }
};
class OptionButton final : public Engine::Cloneable<OptionButton, ActionButtonUI<OptionAction>> {};
class PrivacyPolicyButton final : public Engine::Cloneable<PrivacyPolicyButton, ActionButtonUI<PrivacyPolicyAction>> {};

// A drop-down choice: options with a text and an image, the chosen index and the caption.
class Dropdown final : public Engine::Cloneable<Dropdown> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    struct Option {
        std::string text, image;
    };
    std::vector<Option> options;
    ::Halvrek::UI::Text* captionText = nullptr;
    bool expanded = false;
    HandlerList<int32_t> onValueChanged;
    Dropdown() = default;
    // A copy starts without the original's listeners.
    Dropdown(const Dropdown& other)
        : Cloneable(other), options(other.options), captionText(other.captionText), expanded(other.expanded), value_(other.value_) {}
    [[nodiscard]] int32_t value() const { return value_; }
    void SetValueWithoutNotify(int32_t v) { value_ = v; }
    // A choice of the player.
    void Choose(int32_t v) {
        value_ = v;
        onValueChanged.Invoke(v);
    }
    void RefreshShownValue() {
        if (captionText && value_ >= 0 && value_ < static_cast<int32_t>(options.size()))
            captionText->text = options[static_cast<size_t>(value_)].text;
    }

private:
    int32_t value_ = 0;
};

// One sign-in service's block.
struct ConnectAuthPlatformViewData {
    Engine::GameObject* panel = nullptr;
    ::Halvrek::UI::Text* headerText = nullptr;
    ::Halvrek::UI::Button* authButton = nullptr;
    ::Halvrek::UI::Text* buttonText = nullptr;
    ::Halvrek::UI::Image *iconImage = nullptr, *backgroundImage = nullptr;
    std::string bgConnect, bgDisconnect, iconConnect, iconDisconnect;
    bool isConnected = false;

    void SetButtonState(bool connected);
    void UpdateText();
};

// What the options use of the account: its link state and the sign-in steps (the auth director).
class IOptionsAuth {
public:
    virtual ~IOptionsAuth() = default;
    [[nodiscard]] virtual bool IsLinked(AuthTypes type) const = 0;
    [[nodiscard]] virtual bool IsPlatformLoggedIn(AuthTypes type) = 0;
    virtual Tasks::Task<bool> StartAuthServiceConnectProcess(AuthTypes type) = 0;
    virtual Tasks::Task<bool> UnlinkAuthPlatform(AuthTypes type) = 0;
};
// The graphics quality director's part the options use.
class IOptionsGraphics {
public:
    using Level = GraphicsQualityLevel;
    virtual ~IOptionsGraphics() = default;
    [[nodiscard]] virtual Level CurrentLevel() const = 0;
    [[nodiscard]] virtual std::vector<Level> GetAvailableLevelsForCurrentGraphicsDeviceType() const = 0;
    virtual void SetLevelFromOptions(Level level) = 0;
    [[nodiscard]] virtual bool NeedShowCompensationChangingGraphics() = 0;
};
class GraphicsQualityOptions final : public IOptionsGraphics {
public:
    explicit GraphicsQualityOptions(GraphicsQualityDirector& director) : director_(director) {}
    [[nodiscard]] Level CurrentLevel() const override { return director_.CurrentLevel(); }
    [[nodiscard]] std::vector<Level> GetAvailableLevelsForCurrentGraphicsDeviceType() const override {
        return director_.GetAvailableLevelsForCurrentGraphicsDeviceType();
    }
    void SetLevelFromOptions(Level level) override { director_.SetLevelFromOptions(level); }
    [[nodiscard]] bool NeedShowCompensationChangingGraphics() override { return director_.NeedShowCompensationChangingGraphics(); }

private:
    GraphicsQualityDirector& director_;
};
// The localization table's languages.
class IOptionsLanguages {
public:
    virtual ~IOptionsLanguages() = default;
    [[nodiscard]] virtual std::vector<std::string> Languages() const = 0;
    [[nodiscard]] virtual int32_t CurrentLanguageIndex() const = 0;
    // False without a localization table.
    virtual bool SetCurrentLanguage(int32_t index) = 0;
};

[[nodiscard]] std::string GraphicsLevelName(GraphicsQualityLevel level);

// The two web pages.
struct UsagePages {
    static constexpr const char* PrivacyPolicyPath = "/usage/privacypolicy.html";
    static constexpr const char* TermsPath = "/usage/terms.html";
    std::string webHost;  // e.g. "https://example.org", a build setting; none opens no page
    void OpenPrivacyPolicy(Engine::DeviceInfo& device) const { Open(device, PrivacyPolicyPath); }
    void OpenTermsOfUse(Engine::DeviceInfo& device) const { Open(device, TermsPath); }

private:
    void Open(Engine::DeviceInfo& device, const char* path) const {
        if (!webHost.empty()) device.OpenURL(webHost + path);
    }
};

class OptionsLobbyPanelViewUI final : public Engine::Cloneable<OptionsLobbyPanelViewUI, UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    struct Switch {
        ::Halvrek::UI::Slider* slider = nullptr;
        ::Halvrek::UI::Image* image = nullptr;
        std::vector<std::string> stateSprites;  // [0] off, [1] on
        ::Halvrek::UI::Text* text = nullptr;
        std::vector<Engine::GameObject*> stateTexts;  // [0] shown when on, [1] when off
    };

    HandlerList<OptionAction> OnClickButton;
    HandlerList<bool> OnValueChangedMusic, OnValueChangedSoundEffects;
    HandlerList<int32_t> OnValueChangedGraphicSettings, OnValueChangedLanguage;

    Switch _music, _soundEffects;
    Dropdown* _graphicsDropdown = nullptr;
    std::string _dropdownItemSprite;
    Engine::GameObject* _dropdownBackground = nullptr;
    Dropdown* _languageDropdown = nullptr;
    Engine::GameObject* _compensationMessage = nullptr;
    Engine::Transform* _compensationButton = nullptr;
    ::Halvrek::UI::Text* _versionText = nullptr;
    ICurrencyDisplayUI* _currencyDisplayUi = nullptr;
    ConnectAuthPlatformViewData _googlePlayGames, _appleSignIn;
    std::vector<OptionButton*> optionButtons;

    // The sign-in blocks for the device's platform.
    void Setup(bool isAndroid);
    // Wires the switches, dropdowns and option buttons to the view's events, once: when the view starts,
    // or earlier when its mediator initialises, so the panel's first redraw already reaches the mediator.
    void WireControls();
    void Start() override { WireControls(); }

    void SetAuthButtonState(AuthTypes type, bool isConnected);
    void UpdateAuthTextButtons();
    void UpdateLanguageButtons(const IOptionsLanguages& languages);
    void UpdateMusicSliderState(bool state) { UpdateSwitch(_music, state); }
    void UpdateSoundEffectsSliderState(bool state) { UpdateSwitch(_soundEffects, state); }
    [[nodiscard]] bool GetMusicSliderState() const { return SwitchState(_music); }
    [[nodiscard]] bool GetSoundEffectsSliderState() const { return SwitchState(_soundEffects); }
    void UpdateGraphicSettingsDropDown(GraphicsQualityLevel current, const std::vector<GraphicsQualityLevel>& levels);
    void SetActiveCompensationChangingGraphicsMessage(bool status);
    void SetAppVersion(const std::string& version);
    void OnPointerClicked();

private:
    static void UpdateSwitch(Switch& s, bool state);
    [[nodiscard]] static bool SwitchState(const Switch& s);
    UI::ViewOnce wired_;
};

class OptionsLobbyPanelMediatorUI final : public UI::BaseMediatorUI<OptionsLobbyPanelViewUI> {
public:
    struct Services {
        Client::Services::PlayerDataLoader& playerDataLoader;
        AudioDirector& audioDirector;
        ILobbyConductorUI& lobbyConductor;
        IOptionsGraphics& graphicsQualityDirector;
        IOptionsAuth& authDirector;
        Client::Services::IMetaSignalPort& metaSignals;
        IOptionsLanguages& languages;
        Client::Services::PlayerResourceDirector& playerResources;
        Engine::DeviceInfo& device;
        Tasks::StepRoutines& routines;
        UsagePages pages;
        std::string applicationVersion;
        std::string releaseVersion;
        int32_t compensationGems = 0;  // the lobby reward asset's compensation reward
        bool isAndroid = false;
    };

    OptionsLobbyPanelMediatorUI(OptionsLobbyPanelViewUI& view, Services services);
    ~OptionsLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;

    void UpdatePanel();
    void UpdateMusic();
    void UpdateGraphics();
    void ClickButton(OptionAction action);
    void ConnectAuth(AuthTypes type);
    void OnValueChangedMusic(bool isEnabled);
    void OnValueChangedSoundEffects(bool isEnabled);
    void OnValueChangedGraphicSettings(int32_t index);
    void OnValueChangedLanguage(int32_t index);
    [[nodiscard]] bool Connecting() const;

private:
    Tasks::Task<void> Connect(AuthTypes type);
    void OnClickCollectCompensationChangingGraphics();

    Services s_;
    bool ignoreClickMusic = false;
    bool ignoreClickSoundEffects = false;
    std::vector<Tasks::StepRoutines::RoutineId> connects_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class PrivacyPolicyPanelViewUI final : public Engine::Cloneable<PrivacyPolicyPanelViewUI, UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    std::vector<PrivacyPolicyButton*> privacyButtons;
    HandlerList<PrivacyPolicyAction> OnClickPrivacyPolicyButton;
    void Start() override;

private:
    UI::ViewOnce started_;
};

class PrivacyPolicyPanelMediatorUI : public UI::BaseMediatorUI<PrivacyPolicyPanelViewUI> {
public:
    PrivacyPolicyPanelMediatorUI(PrivacyPolicyPanelViewUI& view, ILobbyConductorUI& lobbyConductor,
                                 Client::Services::IMetaSignalPort& metaSignals, Engine::DeviceInfo& device, UsagePages pages)
        : BaseMediatorUI(view), lobbyConductor_(lobbyConductor), metaSignals_(metaSignals), device_(device), pages_(std::move(pages)) {}
    void Initialize() override;
    void OnAction(PrivacyPolicyAction action);
    // Run after acceptance.
    std::function<void()> acceptedAction;

private:
    ILobbyConductorUI& lobbyConductor_;
    Client::Services::IMetaSignalPort& metaSignals_;
    Engine::DeviceInfo& device_;
    UsagePages pages_;
};

}  // namespace Halvrek::Client::Progression
