/*
 * Splits the card details screen into a view, which holds the widgets and the upgrade
 * presentation, and a mediator, which holds the shown card and the lobby's services. Clicks leave
 * the view as events carrying a CardInfoAction or a quest code, while its setters take the values
 * to show. UpdatePanel is the way in for a card, and EndUpgradeAnimation comes back through it
 * with the same card. The view is made to be cloned, so its raw widget pointers have to be aimed
 * at the clone's own objects, and its running animations stay behind with the original.
 */
#pragma once
// The card details screen: one card's name, cost, texts, nation, rarity, type, level, copies, experience,
// units, rating bars, perks and quests with its unit's 3D model or 2D picture; from it the player upgrades
// the card for copies and gold, opens the parameter and perk details, upgrades perks for experience and
// runes, and opens the shop or the quests screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CardEffectsUI.h"
#include "client/collection/CardInfoPorts.h"
#include "client/collection/CardKinds.h"
#include "client/collection/CardParametersUI.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Animation.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Cards {
class CardsDirector;
}

namespace Halvrek::Client::Collection {

// Parameter, effect and nation details each have one action to open them and another to close them
// (3 and 8, 4 and 9, 5 and 10), so a handler need not know what is open. The numbers are written
// out, so moving a line changes no value.
enum class CardInfoAction : int32_t {
    OnClickUpgrade = 0,
    OnClickBack = 1,
    OnClickHome = 2,
    OnClickShowParameterDetails = 3,
    OnClickShowEffectDetails = 4,
    OnClickShowNationDetails = 5,
    OnClickShowQuests = 6,
    OnClickCurrency = 7,
    OnClickHideParameterDetails = 8,
    OnClickHideEffectDetails = 9,
    OnClickHideNationDetails = 10,
    OnClickPreUpgrade = 11,
    OnClickGems = 12,
    OnClickPerkUpgrade = 13,
};

// An action button of the screen: a click raises its action.
class CardInfoPanelButton final : public Engine::Behaviour<CardInfoPanelButton> {
public:
    // Not owned, and it can be null: the copy constructor clears it when the source used the
    // button on its own object, and the copy then has to find its own.
    Halvrek::UI::Button* _button = nullptr;
    CardInfoAction _cardInfoAction = CardInfoAction::OnClickBack;
    // The copy constructor does not carry this over, so a cloned button starts with no subscribers
    // and whoever uses the clone must subscribe again.
    SharedLogic::Event<CardInfoAction> OnSquadInfoActions;
    CardInfoPanelButton() = default;
    // A copy takes its own object's button, not the original's.
    CardInfoPanelButton(const CardInfoPanelButton& other)
        : Behaviour(other), _button(other.OwnButton() ? nullptr : other._button), _cardInfoAction(other._cardInfoAction) {}
    void Awake() override;

private:
    // True only when _button is the very component on this object. A button placed elsewhere gives
    // false, and a copy then keeps pointing at that same button.
    [[nodiscard]] bool OwnButton() const { return _button && _button == gameObject().GetComponent<Halvrek::UI::Button>(); }
    // Left out of the copy as well, because a listener number means something only for the button
    // it was registered on.
    int listener_ = 0;
};

// Copying a view copies its raw pointers, which then still name the original's widgets. Awake
// replaces the single fields by name and RemapReferences translates the lists and the upgrade
// elements, so a new widget field needs a place in one of the two; otherwise the clone would
// change the original's widget.
class CardInfoLobbyPanelViewUI final : public Engine::Cloneable<CardInfoLobbyPanelViewUI, Client::UI::BaseViewUI>,
                                        public IInjectable {
public:
    // The upgrade animation's elements.
    struct UpgradeData {
        Engine::Animation* _mainUpgradeAnimation = nullptr;
        std::vector<std::string> _upgradeAnimationNames;  // by the card's stand index
        Engine::Animation* _levelAnimation = nullptr;
        Halvrek::UI::Text* _currentLevelText = nullptr;
        std::vector<Halvrek::UI::Text*> _nextLevelTexts;
        Halvrek::UI::Text* _experiencePopupText = nullptr;
        Engine::RectTransform* _experiencePopupTransform = nullptr;
        Halvrek::UI::CanvasGroup* _experiencePopupGroup = nullptr;
        std::vector<Halvrek::UI::Image*> _idleBgImages;
        std::vector<ParticleLook*> _idleBgParticles;
        Halvrek::UI::Image* _shieldFillImage = nullptr;
        Halvrek::UI::Image* _shieldInImage = nullptr;
        Halvrek::UI::Image* _shieldOutImage = nullptr;
        ParticleLook* _bgLight = nullptr;
    };

    Halvrek::UI::Image* _nationFlagImage = nullptr;
    Halvrek::UI::Text* _nationText = nullptr;
    Engine::GameObject* _formationRoot = nullptr;
    Halvrek::UI::Text* _formationText = nullptr;
    Halvrek::UI::Text* _unitsText = nullptr;
    Halvrek::UI::Text* _cardExperienceText = nullptr;
    Halvrek::UI::Text* _rarityHeaderText = nullptr;
    Halvrek::UI::Image* _rarityHeaderImage = nullptr;
    Halvrek::UI::Text* _rarityText = nullptr;
    Halvrek::UI::Text* _typeHeaderText = nullptr;
    Halvrek::UI::Image* _typeHeaderImage = nullptr;
    Halvrek::UI::Text* _typeText = nullptr;
    Halvrek::UI::Image* _cardTypeImage = nullptr;
    Engine::GameObject* _horseArcherTypeGO = nullptr;
    Halvrek::UI::Text* _manaText = nullptr;
    Halvrek::UI::Text* _nameText = nullptr;
    Halvrek::UI::Text* _descriptionText = nullptr;
    Engine::GameObject* _gradeRoot = nullptr;
    Engine::GameObject* _levelRoot = nullptr;
    Halvrek::UI::Text* _levelText = nullptr;
    Engine::GameObject* _gradeSpacer = nullptr;
    std::vector<Halvrek::UI::Image*> _avatarImages;
    Engine::RectTransform* _unitImageTransform = nullptr;
    Engine::GameObject* _unit2DRoot = nullptr;
    // Held as a name rather than as an object of the view, so a clone can use it as it is.
    std::string _grayscaleMaterial = "Grayscale";
    LobbyCardDefaultParametersUI* _defaultParameters = nullptr;
    LobbyCardEffectsUI* _effectsUI = nullptr;
    Halvrek::UI::LayoutGroup* _parametersLayout = nullptr;
    CardParametersDetails* _parametersDetails = nullptr;
    CardEffectsDetails* _effectsDetails = nullptr;
    std::vector<Halvrek::UI::Button*> _upgradeButtons;
    Engine::GameObject* _upgradeSpacer = nullptr;
    std::vector<Halvrek::UI::Image*> _upgradeButtonImages;
    std::vector<Halvrek::UI::Text*> _upgradeLabelTexts;
    std::vector<Halvrek::UI::Text*> _upgradeCostTexts;
    SliderBarStateHandlerUI* _sliderBar = nullptr;
    ICurrencyCountersView* _currencyDisplay = nullptr;
    ICardQuestsView* _questsView = nullptr;
    UpgradeData _upgradeData;
    std::vector<Engine::GameObject*> _hiddenGOs;
    Engine::GameObject* _notificationGO = nullptr;
    Halvrek::UI::Text* _notificationText = nullptr;
    Engine::Animation* _notificationAnimation = nullptr;
    std::vector<CardInfoPanelButton*> _cardInfoPanelButtons;
    std::vector<Engine::GameObject*> _softTipViews;
    float animationTime = 1;

    // ClickSquadInfoPanelButton raises this, so an action can also be sent from code without a
    // button being pressed.
    SharedLogic::Event<CardInfoAction> OnClickSquadInfoPanelButton;
    // Its type matches the mediator's endToken_, and EndUpgradeAnimation is the mediator's answer:
    // the panel is filled again only once the presentation is over.
    SharedLogic::Event<> OnEndUpgradeAnimation;
    SharedLogic::Event<std::string> OnClickQuestItem;

    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void InjectDependencies(DI::DiContainer& container) override;
    // Null until SetTweenManager or the injection has supplied one, so a caller has to test it
    // before starting a tween.
    [[nodiscard]] Engine::TweenManager* Tweens() const { return tweens_; }

    // Takes a reference, so a caller holding a Card pointer has to rule out null before calling.
    void SetupSquadInfo(Cards::Card& card);
    void SetAmountUnits(int32_t amount);
    void SetupNation(const Sprite& flag, Color nameColor);
    void SetupUpgradeButtonView(bool isEnoughCards, bool isEnoughGold, int32_t upgradePrice, bool isShowButton,
                                const UIData::UpgradeButtonData& data);
    void SetupParametersView(bool isShowUpgradeButton, bool isShowCardProgress);
    void SetupCardType(const Sprite& sprite, bool isHorseArcherType);
    void SetRarity(const Sprite& sprite, Color color);
    void SetActiveAvatar(bool active);
    void SetUpgradeRarity(const UIData::UpgradeRarityData& data);
    void SetupUnitScale(float scale);
    void SetElementsState(bool state);
    void Set2DCardIconState(bool state) {
        if (_unit2DRoot) _unit2DRoot->SetActive(state);
    }
    void ClickSquadInfoPanelButton(CardInfoAction action) { OnClickSquadInfoPanelButton.Invoke(action); }

    // The upgrade presentation.
    void SetUpgradeParameters(int32_t experience, int32_t level);
    void StartUpgradeAnimation(int32_t standIndex);
    void PlaySpendExperienceAnimation();
    void ShowNotification(const std::string& text);
    // True only between the start and the end of the routine: a task that was never started is not
    // valid, and a finished one is valid but completed. Both cases give false.
    [[nodiscard]] bool IsUpgradeRunning() const { return run_.upgrade.Valid() && !run_.upgrade.IsCompleted(); }
    [[nodiscard]] int32_t ShownExperience() const { return experience_; }
    [[nodiscard]] float UnitRootScale() const { return unitRootScale_; }

    // Connects the action buttons once (when the view starts, after its elements are assigned).
    void ListenToButtons();
    // A clone finds its own widgets: each field is the object below the view named like it, when there is
    // one; the action buttons are the ones below it.
    void Awake() override;
    void Start() override { ListenToButtons(); }
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void OnDestroy() override;
    // A copy points its lists of widgets and its upgrade elements at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ChangeOfPosition(bool isChange);
    Tasks::Task<void> UpgradeRoutine(int32_t standIndex);
    Tasks::Task<void> CopiesSpendRoutine();
    void PlayExperiencePopup();
    void SetExperienceText(int32_t value);

    Engine::TweenManager* tweens_ = nullptr;
    // Not owned; the card object must outlive its use here.
    Cards::Card* card_ = nullptr;
    int32_t experience_ = 0;
    Mathf::Vector2 startPosition_, endPosition_;
    float unitRootScale_ = 1;
    bool has3Dmodel_ = false;
    // What runs belongs to the instance: a clone starts without it.
    struct Running {
        Running() = default;
        // Ignores its source, so the copy starts with empty handles, no tasks and both flags
        // false. Declaring it also suppresses the implicit move, so moving a Running starts empty
        // too.
        Running(const Running&) {}
        // Assignment leaves the target as it was: its own handles, tasks and flags stay, neither
        // replaced nor cleared.
        Running& operator=(const Running&) { return *this; }
        Engine::TweenHandle positionSequence, popupSequence, countDownSequence;
        Tasks::Task<void> upgrade, copiesSpend;
        // Tells a repeated ListenToButtons from the first. As the flag is not copied, a clone
        // begins at false and can connect its own buttons.
        bool buttonsListened = false;
        bool questsListened = false;
    } run_;
};

class CardInfoLobbyPanelMediatorUI final : public Client::UI::BaseMediatorUI<CardInfoLobbyPanelViewUI>,
                                           public Lobby::ICardInfoLobbyPanel {
public:
    // Plain pointers that own nothing, so the services behind them must outlive the mediator. The
    // struct itself is copied into s_, and later changes to the caller's struct do not reach the
    // mediator.
    struct Services {
        RemoteAssetProvider* remoteAssetProvider = nullptr;
        Signals::SignalHub* signalBus = nullptr;
        ICardInfoAudio* audio = nullptr;
        ICardInfoConductor* conductor = nullptr;
        ICardInfoResources* resources = nullptr;
        ICardInfoData* uiData = nullptr;
        ICardInfoSoftTipsFactory* softTips = nullptr;
        ICurrencySpendAnimation* currencySpend = nullptr;
        const ICardKinds* kinds = nullptr;
        // The lobby names the card by its code.
        Cards::CardsDirector* cards = nullptr;
        // The player experience an upgrade to the given card level grants.
        std::function<int32_t(int32_t cardLevel)> experiencePerCardUpgradeLevel;
    };

    CardInfoLobbyPanelMediatorUI(CardInfoLobbyPanelViewUI& view, Services services);
    // The pointer is dereferenced at once and must not be null. Only the struct's contents are
    // copied; the mediator does not keep the shared pointer.
    CardInfoLobbyPanelMediatorUI(CardInfoLobbyPanelViewUI& view, const std::shared_ptr<Services>& services)
        : CardInfoLobbyPanelMediatorUI(view, *services) {}
    ~CardInfoLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    void UpdatePanel(Cards::Card* card);
    // The lobby's set-up: the player's card of that code; nothing for an unknown code.
    void UpdatePanel(const std::string& code) override;
    void ClickCardInfoButton(CardInfoAction action);
    // Any perk item opens the details on perk 0.
    void OnClickShowCardEffect(int32_t /*index*/) { SetupEffectsDetails(true, 0); }
    // The index is only a filler here, since isActive is false.
    void ClickHideEffectDetails() { SetupEffectsDetails(false, 0); }
    void ShowParametersDetails(bool isActive, bool showImprovement);
    void SetupEffectsDetails(bool isActive, int32_t effectIndex);
    void ClickShowQuests(const std::string& questCode);
    void Hide3DModel();
    void Reset3DModelPosition();

    // The upgrades.
    void OnClickUpgrade();
    void StartCardUpgrade();
    void OnClickPerkUpgrade(int32_t perkIndex);
    void SetNotificationMessage(bool isUpgrade, int32_t perkIndex);
    // Hands over the card already on show, so level, copies and prices are read again from the
    // same object after the upgrade. With no card shown yet it passes null on.
    void EndUpgradeAnimation() { UpdatePanel(card); }
    // Plays nothing itself: it only records the request for a later step. The flag is needed
    // beside the index because 0, the index's starting value, is also a real perk.
    void PlayPerkUnlockAnimation(int32_t effectIndex) {
        needShowPerkUnlockAnimation = true;
        unlockedPerkIndex = effectIndex;
    }

    // Null until a card has been set.
    [[nodiscard]] Cards::Card* ShownCard() const { return card; }
    [[nodiscard]] bool ModelIsSpawned() const { return modelIsSpawned; }
    // Screen width / height: 0.8 strictly between 1.7 and 1.8, else 0.9.
    [[nodiscard]] static float UnitScaleFor(float ratio) { return ratio > 1.7f && ratio < 1.8f ? 0.8f : 0.9f; }

private:
    void ShowModel();
    void ReadRunes();

    Services s_;
    // Owned by the mediator, unlike the factory in Services that makes it; null until one has been
    // created.
    std::unique_ptr<ICardInfoSoftTips> softTips_;
    Cards::Card* card = nullptr;
    bool has3DUnit = false;
    bool modelIsSpawned = false;
    UIData::CardRarityLobbyData cardRarityLobbyData;
    bool needShowPerkUnlockAnimation = false;
    int32_t unlockedPerkIndex = 0;
    int32_t rarityRunes = 0, nationRunes = 0, universalRunes = 0;
    bool disposed_ = false;
    // Kept apart from card because a token is of use only with the event that issued it, and card
    // may already be another one when the subscription has to be removed.
    Cards::Card* unlockCard_ = nullptr;
    SharedLogic::Event<int32_t>::Token unlockToken_ = 0;
    // The tokens start at 0, before any subscription exists. Each belongs to one event, so they
    // cannot be exchanged even where their types agree.
    SharedLogic::Event<CardInfoAction>::Token buttonToken_ = 0;
    SharedLogic::Event<>::Token endToken_ = 0;
    SharedLogic::Event<std::string>::Token questToken_ = 0;
    SharedLogic::Event<int32_t>::Token effectToken_ = 0, levelUpToken_ = 0;
    Signals::SignalSubscription startUpgrade_;
};

}  // namespace Halvrek::Client::Collection
