/*
 * Declares the screen's set of actions, the small components on its buttons, and the view that
 * ties them to the template. A click runs from the button widget through LobbyMainPanelButton's
 * event to the view, which raises it again as OnClickMainPanelButton, so a listener needs to
 * subscribe only once. Values travel the other way, through the public Update and Set methods.
 * Awake fills the widget pointers and Start wires the buttons, so updates made before Awake find
 * null pointers and have no visible effect on those widgets.
 */
#pragma once
// The main lobby screen's view: sets the texts, sprites, active flags, timers and small animations
// its mediator hands it, and forwards every button press as one MainPanelAction event.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

// The numbers are written out and jump from 9 to 14, so lines can be reordered without changing a
// value. A new action needs a number that is not taken yet.
enum class MainPanelAction : int32_t {
    OnClickGold = 0,
    OnClickGem = 1,
    OnClickTrophy = 2,
    OnClickProfile = 3,
    OnClickCollection = 4,
    OnClickShop = 5,
    OnClickBattlePass = 6,
    OnClickChest = 7,
    OnClickPlay = 8,
    OnClickBattleVariants = 9,
    OnClickCheats = 14,
    OnClickOpenTokenDoublersModalPanel = 15,
    OnClickCloseTokenDoublersModalPanel = 16,
    OnClickBuyTokenDoublers = 17,
    OnClickPlayerLevel = 18,
    OnClickTraining = 19,
    OnClickLeaderboard = 20,
    OnClickFriends = 21,
    OnclickBattleLog = 22,
    OnClickAdsTokenPool = 23,
    OnClickAdsVictoryChest = 24,
    OnClickAutoBattle = 25,
    OnClickAutoBattleViewAd = 26,
    OnClickSkipSoftTip = 27,
    OnClickAdsVictoryChestSoftTip = 28,
    OnClickDailyLoginRewards = 29,
    OnClickBattleRewardChest = 30,
};

// A button of the main screen: raises its action when its button is clicked.
class LobbyMainPanelButton final : public Engine::Cloneable<LobbyMainPanelButton> {
public:
    void Awake() override;
    // A copy listens to its own object's button, not to the one of the object it was copied from.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_button); }
    // Public, so code can raise the action without a real click; listeners cannot tell the
    // difference.
    void ButtonClick() { MainPanelActions.Invoke(_action); }

    Halvrek::UI::UIEvent<MainPanelAction> MainPanelActions;
    // Not owned. Null until Awake finds the button, unless it was set beforehand.
    Halvrek::UI::Button* _button = nullptr;
    // A button whose action was never set acts as the play button.
    MainPanelAction _action = MainPanelAction::OnClickPlay;
};

// The screen's ask for a button's press animation, played by the tweened button on the same object.
class LobbyTweenedButtonUI final : public Engine::Cloneable<LobbyTweenedButtonUI>, public ITweenedButton {
public:
    // These three keep no pointer to the tweened button and look it up on each call, so a copy has
    // no reference to remap. Without such a button on the object they do nothing.
    void ButtonClick() override;
    void ButtonDown() override;
    void ButtonUp() override;
};

// A button's default sprite and its pressed sprite (the other transition sprites stay).
struct ButtonSpriteState {
    std::string _defaultSprite;
    std::string _pressedSprite;
};

// The parts of the battle reward chest, filled by Bind and not owned. _root switches the whole
// block on and off, while _chestRoot is the parent under which the pooled chest and its effect are
// placed.
struct BattleRewardChestData {
    Engine::GameObject* _root = nullptr;
    Engine::Transform* _chestRoot = nullptr;
    Engine::GameObject* _runeIcon = nullptr;
    Engine::GameObject* _cardIcon = nullptr;
};

// Holds plain pointers to widgets that belong to the template, so it frees none of them. Most
// decisions arrive as ready numbers and flags; the ad chest is the exception, where the view
// questions IAdsRewards itself.
class MainLobbyPanelViewUI : public Engine::Cloneable<MainLobbyPanelViewUI, UI::BaseViewUI>, public IInjectable {
public:
    // Keys into the localization table. The three auto-battle keys have English fallbacks where
    // they are used; the timer key has none and falls back to an empty text.
    static constexpr const char* TimerEndTextLocalizeKey = "PlayButton/TokenTimer";
    static constexpr const char* AutoBattleAdsLocalizationKey = "Notification/AutoBattleAds";
    static constexpr const char* AutoBattleTitleLocalizationKey = "Notification/AutoBattleLeftTitle";
    static constexpr const char* AutoBattleDescriptionLocalizationKey = "Notification/AutoBattleLeftDescription";

    void InjectDependencies(DI::DiContainer& container) override;
    // Finds the template's widgets by their field names.
    void Awake() override { Bind(); }
    void Bind();
    // Wires the buttons.
    void Start() override;
    // Sets the manager directly, without a container. Null is allowed and means that no new bounce
    // is started.
    void SetTweens(Engine::TweenManager* tweens) { tweens_ = tweens; }
    // Drops the bounce so that it does not go on scaling a button that is being destroyed.
    void OnDestroy() override { KillAnimations(); }

    void UpdatePlayerInfo(const std::string& avatarSprite, const std::string& nickName, const std::string& level,
                          int32_t levelSpan, int32_t insideLevel);
    void UpdateTrophy(int32_t trophies);
    // The arena the player fights in (its number from 1), pictured in the screen's middle with its name.
    void UpdateArena(const std::string& picture, int32_t arena);
    // The badge, the bounce and the premium look are all decided here from one call, so pass a
    // complete set of current values; nothing is remembered from the call before.
    void UpdateWarPass(int32_t tokens, int32_t lastLevelMinTokens, int32_t currentLevel, int32_t nextLevel,
                       int32_t repeatableTokens, int32_t repeatableMinTokens, int32_t claimableRewards, int32_t newQuests,
                       int32_t completedQuests, bool premium);
    void StartWarPassBounce();
    void StopWarPassBounce();
    void KillAnimations();
    void OnBattleVariantChanged();
    // A duration under one second hides the timer, and a pool below 1 brings up the ad button.
    void UpdateTokenPoolRecoveryDisplay(Wire::TimeSpan duration, int32_t pool, int32_t poolMax, bool hasTokenDoublers);
    void SetTokenPoolRecoveryTimer(Wire::TimeSpan duration);
    void UpdateTokenPoolAdsDisplay(Wire::TimeSpan duration, bool show);
    void OpenTokenDoublersModalPanel(int32_t tokenDoublers);
    void SetTokenDoublersModalPanelState(bool flag);
    void PlayButtonAnimation(bool status);
    // Switches the animation and the notification mark together; SetPlayButtonNotificationState
    // changes the mark alone.
    void HighlightPlayButton(bool status);
    void SetPlayButtonNotificationState(bool flag);
    void ShowMessageNotification(const std::string& text);
    void ShowMessageRewardNotLoaded();
    void SetCollectionButtonNotification(int32_t newCards, int32_t upgradableCards);
    void DisableShopNotificationStatus();
    void SetShopNotificationStatus(int32_t supplyPack, int32_t freeProducts, int32_t specialOffers);
    void SetupTutorialProgress(bool show);
    // The arguments are kept by reference in the timers' callbacks, so do not pass temporaries or
    // a list that is soon destroyed.
    void UpdateAdsVictoryChest(IAdsRewards& ads, BaseSceneObjectsPool& pool, const std::vector<LobbyChestView>& chests,
                               IPoolableGO& chestTemplate);
    // Returns whether the chest was fully shown. The pointers may be null, which hides the block.
    bool UpdateBattleRewardChest(bool flag, const LobbyChestView* chest, BaseSceneObjectsPool* pool, IPoolableGO* chestTemplate);
    // Also refreshes the texts of both tips, whether or not they are open, so opening one later
    // needs no further update.
    void UpdateAutoBattleView(int32_t tokens, int32_t countInDaily, int32_t countInWarPass);
    void UpdateAutoBattleAdsSoftTip();
    void UpdateAutoBattleDescriptionSoftTip(int32_t tokens, int32_t countInDaily, int32_t countInWarPass);
    void SetActiveAtoBattle(bool flag) { SetActive(_autoBattleRoot, flag); }
    void SetActiveAutoBattleAdsSoftTip(bool flag) { SetActive(_autoBattleAdsSoftTip, flag); }
    void SetActiveAutoBattleDescriptionSoftTip(bool flag) { SetActive(_autoBattleDescriptionSoftTip, flag); }
    void SetActiveVictoryChestSoftTip(bool flag) { SetActive(_victoryChestSoftTip, flag); }

    Halvrek::UI::UIEvent<MainPanelAction> OnClickMainPanelButton;
    // Raised by both the pool's recovery timer and the ad timer, without saying which one ended,
    // so a listener should refresh both.
    Halvrek::UI::UIEvent<> OnTokenPoolRecoveryTimerEnd;

    // ---- template fields ----
    class MenuLobbyPanelViewUI* MenuLobbyView = nullptr;
    IWarTokensRewardDisplay* _warTokensRewardDisplayUI = nullptr;
    ICurrencyDisplay* _currencyDisplayUi = nullptr;
    ITrophyDisplay* _trophyDisplayUi = nullptr;
    class BattleVariantsNotificationViewUI* _battleVariantsNotification = nullptr;  // the banner by the battle-mode button
    class BattleVariantButtonViewUI* _battleVariantButtonViewUI = nullptr;          // the battle-mode button's variant
    Halvrek::UI::Image* _avatarImage = nullptr;
    Halvrek::UI::Text *_nickNameText = nullptr, *_rankValueText = nullptr, *_valueExperienceText = nullptr;
    Halvrek::UI::Slider* _experienceBarSlider = nullptr;
    Halvrek::UI::Text* _amountUpgradebleCardsText = nullptr;
    // Despite the names, these sprites go to the war-pass reward badge: the first for completed
    // quests, the second for claimable rewards. The collection button uses labels instead.
    std::string _newCardsSprite = "newCards", _upgradebleCardsSprite = "upgradableCards";
    Engine::GameObject *_rootNotificationGO = nullptr, *_labelUpgradesGO = nullptr, *_labelNewGO = nullptr;
    Engine::GameObject *_shopNotificationGO = nullptr, *_labelShopDailyItemsGO = nullptr, *_labelNewOffersGO = nullptr,
                       *_shopLabelNewGO = nullptr;
    Halvrek::UI::Text* _trophyValueText = nullptr;
    Halvrek::UI::LayoutGroup* _trophyRoadButtonLayout = nullptr;
    ITweenedButton* _currentGameModeButton = nullptr;
    Halvrek::UI::Image* _warPassImageBG = nullptr;
    // More than one object can make up the premium background, and they are switched together.
    std::vector<Engine::GameObject*> _activeWarPassBgGO;
    Engine::GameObject *_freeBannerGO = nullptr, *_activeWarPassBannerGO = nullptr;
    IProgressLevel* _warPassDisplay = nullptr;
    Engine::GameObject* _warPassButtonGO = nullptr;
    ButtonSpriteState _warPassButton;  // the button's current sprites
    std::string _activeWarPassSprite = "warPassActive", _activeWarPassPressedSprite = "warPassActivePressed",
                _inactiveWarPassSprite = "warPassInactive", _inactiveWarPassPressedSprite = "warPassInactivePressed";
    Halvrek::UI::Text* _warPassRewardText = nullptr;
    Engine::GameObject* _warPassRewardGO = nullptr;
    Halvrek::UI::Image* _warPassRewardImage = nullptr;
    Engine::GameObject* _newQuestAvailableGO = nullptr;
    Halvrek::UI::Text *_tokenPoolProgressText = nullptr, *_poolMaxProgressText = nullptr;
    IRichTextTimer* _tokenPoolRecoveryTimerText = nullptr;
    Engine::GameObject* _tokenPoolRecoveryTimerObject = nullptr;
    Halvrek::UI::Image* _tokenImage = nullptr;
    std::string _defaultTokenIcon = "token", _tokenDoublerIcon = "tokenDoubler";
    Engine::GameObject* _tokenPoolAdsRoot = nullptr;
    IRichTextTimer* _tokenPoolAdsRecoveryTimerText = nullptr;
    Engine::GameObject* _tokenPoolAdsButtonRoot = nullptr;
    IAnimationPlayer* _playButtonAnimation = nullptr;
    Engine::GameObject* _playButtonNotificationGO = nullptr;
    Engine::GameObject* _tokenDoublersModalPanelGO = nullptr;
    Halvrek::UI::Text* _amountTokenDoublersText = nullptr;
    Halvrek::UI::LayoutGroup* _horizontalLayoutGroup = nullptr;
    // May be left empty, in which case messages are dropped.
    std::function<void(const std::string&)> _messageDisplay;  // the floating message widget's ShowMessage
    Engine::GameObject* _tutorialProgressGO = nullptr;
    IFriendsDisplay* _friendsDisplayUi = nullptr;
    Engine::GameObject *_adsVictoryChestRoot = nullptr, *_recoveryTimeRoot = nullptr, *_selfDestructionRoot = nullptr,
                       *_readyToClaimTextRoot = nullptr, *_readyToWatchRoot = nullptr, *_victoryChestSoftTip = nullptr;
    Engine::Transform* _adsChestRoot = nullptr;
    IRichTextTimer *_recoveryTimer = nullptr, *_selfDestructionTimer = nullptr;
    Halvrek::UI::Text* _countLeftWathcAdsText = nullptr;
    Halvrek::UI::Image* _buttonImage = nullptr;
    ButtonSpriteState _buttonSpriteState;
    // The two looks that SetButtonState copies onto the ad chest's button: this one when an ad can
    // be watched or the reward claimed, the one below while the recovery wait runs.
    ButtonSpriteState _activeButtonSettings{"chestButtonActive", "chestButtonActivePressed"};
    ButtonSpriteState _lockedButtonSettings{"chestButtonLocked", "chestButtonLockedPressed"};
    BattleRewardChestData _battleRewardChestData;
    Engine::GameObject* _autoBattleRoot = nullptr;
    Halvrek::UI::Text* _autoBattleCounterText = nullptr;
    Engine::GameObject *_autoBattleAdsImage = nullptr, *_autoBattleAdsSoftTip = nullptr, *_autoBattleDescriptionSoftTip = nullptr;
    Halvrek::UI::Text *_autoBattleAdsDescriptionText = nullptr, *_autoBattleAdsCounterText = nullptr,
                      *_autoBattleTitleText = nullptr, *_autoBattleDescriptionText = nullptr;
    Engine::GameObject* _arenaRoot = nullptr;
    Halvrek::UI::Image* _arenaImage = nullptr;
    Halvrek::UI::Text* _arenaNameText = nullptr;
    // Rebuilt by each Bind and read by Start; the buttons belong to their own objects.
    std::vector<LobbyMainPanelButton*> mainPanelButtons;

    // The running war-pass bounce.
    [[nodiscard]] const Engine::TweenHandle& Sequence() const { return sequence; }

private:
    // The null check lives here so that a template may lack an object without each caller testing
    // for it.
    static void SetActive(Engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
    // Takes the text by value and moves it into the label, so a freshly built string is not copied
    // again.
    static void SetText(Halvrek::UI::Text* label, std::string text) {
        if (label) label->text = std::move(text);
    }
    void ClickMainPanelButton(MainPanelAction action) { OnClickMainPanelButton.Invoke(action); }
    void SetButtonState(const ButtonSpriteState& settings);
    static void ReturnPooledChildren(Engine::Transform* root);

    // Not owned, and null until InjectDependencies or SetTweens provides it.
    Engine::TweenManager* tweens_ = nullptr;
    // Killed and reset together, so a set handle stands for the latest bounce started and not for
    // one already stopped.
    Engine::TweenHandle sequence;
    // Borrowed from the pool, not owned: the chest and its effect placed by
    // UpdateBattleRewardChest, at most two entries. They are disposed and the list is cleared
    // before the next pair goes in.
    std::vector<IPoolableGO*> placedRewardChests_;
};

}  // namespace Halvrek::Client::Lobby
