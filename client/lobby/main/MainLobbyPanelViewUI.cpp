/*
 * Fills the lobby screen's widgets and runs its timers and war-pass bounce. Bind looks the widgets
 * up under the view's transform and gathers the panel buttons, and Start then listens to those
 * buttons, so Bind has to come first. The Update methods write the values they are given straight
 * into the bound widgets and skip a label or object that is null. Countdown ends come back either
 * as an event for the listener or, for the ad chest, as a new run of the same update. The bounce
 * is held in one tween handle that is killed before another is started, and chest visuals are
 * borrowed from a scene object pool and given back before new ones are placed.
 */
#include "client/lobby/main/MainLobbyPanelViewUI.h"

#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/variants/BattleVariantButtonViewUI.h"
#include "client/lobby/variants/BattleVariantsNotifications.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/Buttons.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

// Looks for the button on its own object only if none was set before. The click listener is added
// on each call, so a second Awake would raise the action twice per click.
void LobbyMainPanelButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (_button) _button->onClick.AddListener([this] { ButtonClick(); });
}

namespace {
// Looks the component up anew at each call; the callers treat null as "no animation here" and do
// nothing.
Halvrek::UI::Common::Buttons::TweenedButton* TweenedOn(const Engine::GameObject& object) {
    return object.GetComponent<Halvrek::UI::Common::Buttons::TweenedButton>();
}
}  // namespace

void LobbyTweenedButtonUI::ButtonClick() {
    if (auto* button = TweenedOn(gameObject())) button->ButtonClick();
}
void LobbyTweenedButtonUI::ButtonDown() {
    if (auto* button = TweenedOn(gameObject())) button->ButtonDown();
}
void LobbyTweenedButtonUI::ButtonUp() {
    if (auto* button = TweenedOn(gameObject())) button->ButtonUp();
}

void MainLobbyPanelViewUI::InjectDependencies(DI::DiContainer& container) {
    // Only a bare pointer is kept, so the manager has to outlive this view. If none can be
    // resolved, tweens_ keeps its earlier value, and with null the bounce methods do no more than
    // drop the old sequence.
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void MainLobbyPanelViewUI::Bind() {
    // The quoted names are the names looked up in the template, and they have to match it exactly.
    // They usually equal the field's name but need not, so renaming a field does not call for a
    // new string.
    const Engine::Transform& r = transform();
    BindChild(r, "MenuLobbyView", MenuLobbyView);
    BindChild(r, "_warTokensRewardDisplayUI", _warTokensRewardDisplayUI);
    BindChild(r, "_currencyDisplayUi", _currencyDisplayUi);
    BindChild(r, "_trophyDisplayUi", _trophyDisplayUi);
    BindChild(r, "_battleVariantsNotification", _battleVariantsNotification);
    BindChild(r, "_battleVariantButtonViewUI", _battleVariantButtonViewUI);
    BindChild(r, "_avatarImage", _avatarImage);
    BindChild(r, "_nickNameText", _nickNameText);
    BindChild(r, "_rankValueText", _rankValueText);
    BindChild(r, "_valueExperienceText", _valueExperienceText);
    BindChild(r, "_experienceBarSlider", _experienceBarSlider);
    BindChild(r, "_amountUpgradebleCardsText", _amountUpgradebleCardsText);
    BindObject(r, "_rootNotificationGO", _rootNotificationGO);
    BindObject(r, "_labelUpgradesGO", _labelUpgradesGO);
    BindObject(r, "_labelNewGO", _labelNewGO);
    BindObject(r, "_shopNotificationGO", _shopNotificationGO);
    BindObject(r, "_labelShopDailyItemsGO", _labelShopDailyItemsGO);
    BindObject(r, "_labelNewOffersGO", _labelNewOffersGO);
    BindObject(r, "_shopLabelNewGO", _shopLabelNewGO);
    BindChild(r, "_trophyValueText", _trophyValueText);
    // Here the looked-up name and the field differ: the object is named after its rect transform,
    // while the field holds the layout group found on it. The same goes for
    // _horizontalLayoutGroupTransform below.
    BindChild(r, "_trophyRoadButtonRectTransform", _trophyRoadButtonLayout);
    BindChild(r, "_currentGameModeButton", _currentGameModeButton);
    BindChild(r, "_warPassImageBG", _warPassImageBG);
    BindObjects(r, "_activeWarPassBgGO", _activeWarPassBgGO);
    BindObject(r, "_freeBannerGO", _freeBannerGO);
    BindObject(r, "_activeWarPassBannerGO", _activeWarPassBannerGO);
    BindChild(r, "_warPassDisplay", _warPassDisplay);
    BindObject(r, "_warPassButtonGO", _warPassButtonGO);
    BindChild(r, "_warPassRewardText", _warPassRewardText);
    BindObject(r, "_warPassRewardGO", _warPassRewardGO);
    BindChild(r, "_warPassRewardImage", _warPassRewardImage);
    BindObject(r, "_newQuestAvailableGO", _newQuestAvailableGO);
    BindChild(r, "_tokenPoolProgressText", _tokenPoolProgressText);
    BindChild(r, "_poolMaxProgressText", _poolMaxProgressText);
    BindChild(r, "_tokenPoolRecoveryTimerText", _tokenPoolRecoveryTimerText);
    BindObject(r, "_tokenPoolRecoveryTimerObject", _tokenPoolRecoveryTimerObject);
    BindChild(r, "_tokenImage", _tokenImage);
    BindObject(r, "_tokenPoolAdsRoot", _tokenPoolAdsRoot);
    BindChild(r, "_tokenPoolAdsRecoveryTimerText", _tokenPoolAdsRecoveryTimerText);
    BindObject(r, "_tokenPoolAdsButtonRoot", _tokenPoolAdsButtonRoot);
    BindChild(r, "_playButtonAnimation", _playButtonAnimation);
    BindObject(r, "_playButtonNotificationGO", _playButtonNotificationGO);
    BindObject(r, "_tokenDoublersModalPanelGO", _tokenDoublersModalPanelGO);
    BindChild(r, "_amountTokenDoublersText", _amountTokenDoublersText);
    BindChild(r, "_horizontalLayoutGroupTransform", _horizontalLayoutGroup);
    BindObject(r, "_tutorialProgressGO", _tutorialProgressGO);
    BindChild(r, "_friendsDisplayUi", _friendsDisplayUi);
    BindObject(r, "_adsVictoryChestRoot", _adsVictoryChestRoot);
    BindTransform(r, "_adsChestRoot", _adsChestRoot);
    BindObject(r, "_recoveryTimeRoot", _recoveryTimeRoot);
    BindObject(r, "_selfDestructionRoot", _selfDestructionRoot);
    BindObject(r, "_readyToClaimTextRoot", _readyToClaimTextRoot);
    BindObject(r, "_readyToWatchRoot", _readyToWatchRoot);
    BindObject(r, "_victoryChestSoftTip", _victoryChestSoftTip);
    BindChild(r, "_recoveryTimer", _recoveryTimer);
    BindChild(r, "_selfDestructionTimer", _selfDestructionTimer);
    BindChild(r, "_countLeftWathcAdsText", _countLeftWathcAdsText);
    BindChild(r, "_buttonImage", _buttonImage);
    // The chest fields sit in a nested struct, and its _root is looked up under the longer name
    // "_battleRewardChestRoot".
    BindObject(r, "_battleRewardChestRoot", _battleRewardChestData._root);
    BindTransform(r, "_chestRoot", _battleRewardChestData._chestRoot);
    BindObject(r, "_runeIcon", _battleRewardChestData._runeIcon);
    BindObject(r, "_cardIcon", _battleRewardChestData._cardIcon);
    BindObject(r, "_autoBattleRoot", _autoBattleRoot);
    BindChild(r, "_autoBattleCounterText", _autoBattleCounterText);
    BindObject(r, "_autoBattleAdsImage", _autoBattleAdsImage);
    BindObject(r, "_autoBattleAdsSoftTip", _autoBattleAdsSoftTip);
    BindObject(r, "_autoBattleDescriptionSoftTip", _autoBattleDescriptionSoftTip);
    BindChild(r, "_autoBattleAdsDescriptionText", _autoBattleAdsDescriptionText);
    BindChild(r, "_autoBattleAdsCounterText", _autoBattleAdsCounterText);
    BindChild(r, "_autoBattleTitleText", _autoBattleTitleText);
    BindChild(r, "_autoBattleDescriptionText", _autoBattleDescriptionText);
    BindObject(r, "_arenaRoot", _arenaRoot);
    BindChild(r, "_arenaImage", _arenaImage);
    BindChild(r, "_arenaNameText", _arenaNameText);
    // Emptied first so that binding again does not list a button twice, which would make Start
    // subscribe to it twice.
    mainPanelButtons.clear();
    CollectComponents(r, mainPanelButtons);
}

void MainLobbyPanelViewUI::Start() {
    // Subscribes only to the buttons that Bind has collected by now; a button added later stays
    // silent. The listeners capture this, so the view has to live as long as the buttons can be
    // clicked.
    for (LobbyMainPanelButton* button : mainPanelButtons)
        if (button) button->MainPanelActions.AddListener([this](MainPanelAction action) { ClickMainPanelButton(action); });
}

void MainLobbyPanelViewUI::UpdatePlayerInfo(const std::string& avatarSprite, const std::string& nickName,
                                            const std::string& level, int32_t levelSpan, int32_t insideLevel) {
    if (_avatarImage) _avatarImage->sprite = avatarSprite;
    SetText(_nickNameText, nickName);
    SetText(_rankValueText, level);
    // The slider gets the share of the level already done: 30 of 120 gives 0.25. The casts keep
    // the division from being done in integers, which would give 0, and a span of zero or less
    // gives an empty bar instead of a division by zero.
    if (_experienceBarSlider)
        _experienceBarSlider->SetValue(levelSpan > 0 ? static_cast<float>(insideLevel) / static_cast<float>(levelSpan) : 0.0f);
    SetText(_valueExperienceText, std::to_string(insideLevel) + "/" + std::to_string(levelSpan));
}

void MainLobbyPanelViewUI::UpdateTrophy(int32_t trophies) {
    SetText(_trophyValueText, std::to_string(trophies));
    // Rebuilt after the text is set, because the number's width may have changed.
    if (_trophyRoadButtonLayout) _trophyRoadButtonLayout->Rebuild();
}

void MainLobbyPanelViewUI::UpdateArena(const std::string& picture, int32_t arena) {
    // Without a picture the arena leaves no empty frame behind.
    SetActive(_arenaRoot, !picture.empty());
    if (_arenaImage) _arenaImage->sprite = picture;
    // The key is built from the number, so arena 3 reads "Arena/arena3"; the fallback is an empty
    // text.
    SetText(_arenaNameText, Localize("Arena/arena" + std::to_string(arena), std::string()));
}

void MainLobbyPanelViewUI::UpdateWarPass(int32_t tokens, int32_t lastLevelMinTokens, int32_t currentLevel, int32_t nextLevel,
                                         int32_t repeatableTokens, int32_t repeatableMinTokens, int32_t claimableRewards,
                                         int32_t newQuests, int32_t completedQuests, bool premium) {
    for (Engine::GameObject* object : _activeWarPassBgGO) SetActive(object, premium);
    if (_warPassDisplay)
        _warPassDisplay->UpdateProgress(tokens, lastLevelMinTokens, currentLevel, nextLevel, repeatableTokens, repeatableMinTokens);
    if (_warPassImageBG) _warPassImageBG->sprite = premium ? _activeWarPassSprite : _inactiveWarPassSprite;
    _warPassButton._pressedSprite = premium ? _activeWarPassPressedSprite : _inactiveWarPassPressedSprite;
    // New quests take precedence over rewards: with newQuests at 2 and completedQuests at 1 only
    // the new-quest mark shows, though the button still bounces for the completed quest.
    SetActive(_newQuestAvailableGO, newQuests > 0);
    SetActive(_warPassRewardGO, newQuests == 0 && (completedQuests > 0 || claimableRewards > 0));
    if (_warPassRewardImage) _warPassRewardImage->sprite = completedQuests > 0 ? _newCardsSprite : _upgradebleCardsSprite;
    // The badge counts one kind of thing at a time. With no new quests, 2 completed quests and 3
    // claimable rewards give "2" and _newCardsSprite; with no completed quests the same 3 rewards
    // give "3" and _upgradebleCardsSprite. newQuests adds nothing while the badge is visible, as
    // the badge needs it to be 0.
    SetText(_warPassRewardText, std::to_string(completedQuests > 0 ? completedQuests : newQuests + claimableRewards));
    // The bounce depends on completed quests alone; rewards that are merely claimable do not start
    // it. Each update with completed quests starts the bounce afresh.
    if (completedQuests > 0)
        StartWarPassBounce();
    else
        StopWarPassBounce();
    SetActive(_freeBannerGO, !premium);
    SetActive(_activeWarPassBannerGO, premium);
}

void MainLobbyPanelViewUI::StartWarPassBounce() {
    // The old sequence is killed before the checks below, so calling this again never leaves two
    // bounces pulling at the same scale, and a missing manager or button leaves no sequence
    // behind.
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!tweens_ || !_warPassButtonGO) return;
    Engine::Transform& button = _warPassButtonGO->transform();
    sequence = tweens_->Sequence();
    // The button's resting scale is 0.5, not 1. It is brought there first so that the punch starts
    // from a known size wherever an earlier tween left it.
    sequence->Append(tweens_->DOScale(button, 0.5f, 0.25f));
    // The endless punch: a shrink by 0.05 and back over a second, repeated.
    auto punch = tweens_->Sequence();
    // Each round takes half a second down to 0.45 and half a second back to 0.5, so the 64 rounds
    // last 64 seconds and end at the resting scale.
    for (int i = 0; i < 64; ++i) {
        punch->Append(tweens_->DOScale(button, 0.45f, 0.5f));
        punch->Append(tweens_->DOScale(button, 0.5f, 0.5f));
    }
    sequence->Append(punch);
}

void MainLobbyPanelViewUI::StopWarPassBounce() {
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!tweens_ || !_warPassButtonGO) return;
    Engine::Transform& button = _warPassButtonGO->transform();
    // Clears whatever else still scales the button, so that the tween below is alone in taking it
    // back to 0.5. Without that last tween a bounce stopped halfway would leave the button
    // slightly shrunken.
    tweens_->KillTweensOf(&button);
    tweens_->DOScale(button, 0.5f, 0.25f);
}

// Unlike StopWarPassBounce, this starts no new tween and leaves the scale where it is, which suits
// a view that is being destroyed.
void MainLobbyPanelViewUI::KillAnimations() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void MainLobbyPanelViewUI::OnBattleVariantChanged() {
    if (_currentGameModeButton) _currentGameModeButton->ButtonClick();
}

void MainLobbyPanelViewUI::UpdateTokenPoolRecoveryDisplay(Wire::TimeSpan duration, int32_t pool, int32_t poolMax,
                                                          bool hasTokenDoublers) {
    SetText(_tokenPoolProgressText, std::to_string(pool));
    SetText(_poolMaxProgressText, "/" + std::to_string(poolMax));
    // Having token doublers changes only the icon; the pool's numbers are shown the same way.
    if (_tokenImage) _tokenImage->sprite = hasTokenDoublers ? _tokenDoublerIcon : _defaultTokenIcon;
    SetTokenPoolRecoveryTimer(duration);
    // The timer object is hidden when less than one full second remains, though the timer itself
    // was started just above and can still report its end.
    SetActive(_tokenPoolRecoveryTimerObject, duration.Ticks() >= Wire::TimeSpan::TicksPerSecond);
    // The ad button appears only when the pool is empty: at 0 it shows, at 1 it is gone.
    SetActive(_tokenPoolAdsButtonRoot, pool < 1);
}

void MainLobbyPanelViewUI::SetTokenPoolRecoveryTimer(Wire::TimeSpan duration) {
    if (!_tokenPoolRecoveryTimerText) return;
    // A key missing from the table gives an empty template, not an English fallback as the
    // auto-battle texts have.
    const std::string textTemplate = LocalizationTable::Current().Text(TimerEndTextLocalizeKey).value_or(std::string());
    _tokenPoolRecoveryTimerText->StartTimerEmbeddedInText(duration, textTemplate, [this] { OnTokenPoolRecoveryTimerEnd.Invoke(); });
}

void MainLobbyPanelViewUI::UpdateTokenPoolAdsDisplay(Wire::TimeSpan duration, bool show) {
    // Both conditions are needed: the caller's wish and at least one whole second left. Half a
    // second left hides the root even if show is true, and then no timer is started.
    const bool visible = show && duration.Ticks() >= Wire::TimeSpan::TicksPerSecond;
    SetActive(_tokenPoolAdsRoot, visible);
    // Raises the same event as the pool's own recovery timer, so one listener can refresh both
    // displays.
    if (visible && _tokenPoolAdsRecoveryTimerText)
        _tokenPoolAdsRecoveryTimerText->StartTimer(duration, [this] { OnTokenPoolRecoveryTimerEnd.Invoke(); });
}

void MainLobbyPanelViewUI::OpenTokenDoublersModalPanel(int32_t tokenDoublers) {
    SetActive(_tokenDoublersModalPanelGO, true);
    SetText(_amountTokenDoublersText, "<sprite=4> " + std::to_string(tokenDoublers));
    // The layout is rebuilt last, once the panel is active and the text has its new width.
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->Rebuild();
}

void MainLobbyPanelViewUI::SetTokenDoublersModalPanelState(bool flag) { SetActive(_tokenDoublersModalPanelGO, flag); }

void MainLobbyPanelViewUI::PlayButtonAnimation(bool status) {
    // Without a player nothing happens here, but HighlightPlayButton still switches the
    // notification mark.
    if (!_playButtonAnimation) return;
    if (status) {
        _playButtonAnimation->SetEnabled(true);
        _playButtonAnimation->Play();
    } else {
        // Stopping alone could freeze the button in mid-pulse. The clip is rewound, played and
        // sampled so that its starting pose is applied, and only then stopped and disabled; the
        // order matters.
        _playButtonAnimation->Rewind();
        _playButtonAnimation->Play();
        _playButtonAnimation->Sample();
        _playButtonAnimation->Stop();
        _playButtonAnimation->SetEnabled(false);
    }
}

void MainLobbyPanelViewUI::HighlightPlayButton(bool status) {
    PlayButtonAnimation(status);
    SetActive(_playButtonNotificationGO, status);
}

void MainLobbyPanelViewUI::SetPlayButtonNotificationState(bool flag) { SetActive(_playButtonNotificationGO, flag); }

void MainLobbyPanelViewUI::ShowMessageNotification(const std::string& text) {
    // An empty std::function would throw when called, so without a display the message is dropped.
    if (_messageDisplay) _messageDisplay(text);
}

void MainLobbyPanelViewUI::ShowMessageRewardNotLoaded() { ShowMessageNotification(Localize("Ads/AdNotLoaded", "Ad not loaded")); }

void MainLobbyPanelViewUI::SetCollectionButtonNotification(int32_t newCards, int32_t upgradableCards) {
    // New cards win over upgradable ones, so only one of the two labels is lit. With both counts
    // at 0 the labels are left alone, since their common root is hidden below.
    if (newCards > 0) {
        SetActive(_labelNewGO, true);
        SetActive(_labelUpgradesGO, false);
    } else if (upgradableCards > 0) {
        SetActive(_labelNewGO, false);
        SetActive(_labelUpgradesGO, true);
    }
    // The number is the count of upgradable cards even while the "new" label is the one showing.
    SetText(_amountUpgradebleCardsText, std::to_string(upgradableCards));
    SetActive(_rootNotificationGO, newCards > 0 || upgradableCards > 0);
}

void MainLobbyPanelViewUI::DisableShopNotificationStatus() { SetActive(_shopNotificationGO, false); }

void MainLobbyPanelViewUI::SetShopNotificationStatus(int32_t supplyPack, int32_t freeProducts, int32_t specialOffers) {
    Logger::Log("available supply pack " + std::to_string(supplyPack) + " freeProducts: " + std::to_string(freeProducts) +
                " specialOffer: " + std::to_string(specialOffers));
    // Picks one label by priority: free products, then special offers, then the supply pack. A
    // supply pack of 1 with 2 special offers and no free products shows the new-offers label.
    Engine::GameObject* chosen = nullptr;
    if (freeProducts > 0)
        chosen = _labelShopDailyItemsGO;
    else if (specialOffers > 0)
        chosen = _labelNewOffersGO;
    else if (supplyPack > 0)
        chosen = _shopLabelNewGO;
    // With nothing to announce, the labels keep their state and only the root is hidden. Otherwise
    // each label is compared with the chosen one, which switches the other two off in the same
    // pass.
    if (freeProducts > 0 || specialOffers > 0 || supplyPack > 0)
        for (Engine::GameObject* label : {_labelShopDailyItemsGO, _labelNewOffersGO, _shopLabelNewGO}) SetActive(label, label == chosen);
    SetActive(_shopNotificationGO, supplyPack + freeProducts + specialOffers > 0);
}

void MainLobbyPanelViewUI::SetupTutorialProgress(bool show) { SetActive(_tutorialProgressGO, show); }

void MainLobbyPanelViewUI::SetButtonState(const ButtonSpriteState& settings) {
    if (_buttonImage) _buttonImage->sprite = settings._defaultSprite;
    _buttonSpriteState._pressedSprite = settings._pressedSprite;
}

void MainLobbyPanelViewUI::ReturnPooledChildren(Engine::Transform* root) {
    if (!root) return;
    std::vector<IPoolableGO*> pooled;
    // The whole list is collected before the first Dispose, so the walk through the children is
    // over before any of them can be changed.
    CollectComponents(*root, pooled);
    for (IPoolableGO* object : pooled) object->Dispose();
}

void MainLobbyPanelViewUI::UpdateAdsVictoryChest(IAdsRewards& ads, BaseSceneObjectsPool& pool,
                                                 const std::vector<LobbyChestView>& chests, IPoolableGO& chestTemplate) {
    constexpr AdsRewardType type = AdsRewardType::VictoryChest;
    // Without an active reward the whole block is hidden, and the tip too, so it does not stay
    // open for a chest that is gone.
    const bool active = ads.HasActiveConstReward(type);
    SetActive(_adsVictoryChestRoot, active);
    if (!active) {
        SetActive(_victoryChestSoftTip, false);
        return;
    }
    const Wire::TimeSpan wait = ads.GetRemainingTimeToAccessAds(type);
    // Two times decide the state, each counting only from one full second. A wait of 30 seconds
    // gives the locked button and the recovery timer; no wait but 10 minutes of life gives the
    // active button and the self-destruction timer; neither gives the claim text.
    const bool waiting = wait.Ticks() >= Wire::TimeSpan::TicksPerSecond;
    SetButtonState(waiting ? _lockedButtonSettings : _activeButtonSettings);
    SetActive(_recoveryTimeRoot, waiting);
    // Both timers call this same update when they end, so the display moves on by itself. The
    // lambda holds references, so ads, pool, chests and chestTemplate must stay alive, at the same
    // address, for as long as a timer may fire.
    auto again = [this, &ads, &pool, &chests, &chestTemplate] { UpdateAdsVictoryChest(ads, pool, chests, chestTemplate); };
    if (waiting && _recoveryTimer) _recoveryTimer->StartTimer(wait, again);
    const Wire::TimeSpan life = ads.GetRemainingTimeToSelfDestroy(type);
    const bool living = life.Ticks() >= Wire::TimeSpan::TicksPerSecond;
    SetActive(_selfDestructionRoot, !waiting && living);
    // Started even while the recovery wait hides it, so the end of the reward's life still causes
    // a refresh.
    if (living && _selfDestructionTimer) _selfDestructionTimer->StartTimer(life, again);
    const int32_t maximum = ads.CountMaxViewedAdsRelativelyRewards(type);
    int32_t viewed = ads.CountViewedAdsRelativelyRewards(type);
    // A full count is shown as a fresh round: 3 of 3 reads "0/3", while 2 of 3 reads "2/3".
    if (viewed == maximum) viewed = 0;
    SetText(_countLeftWathcAdsText, std::to_string(viewed) + "/" + std::to_string(maximum));
    SetActive(_readyToWatchRoot, living || waiting);
    SetActive(_readyToClaimTextRoot, !(living || waiting));

    const std::string code = ads.GetActiveConstRewardCode(type);
    const LobbyChestView* chest = nullptr;
    for (const LobbyChestView& candidate : chests)
        if (candidate.code == code) {
            chest = &candidate;
            break;
        }
    // The button, timers and counter are already up to date at this point; an unknown code leaves
    // only the chest's picture as it was.
    if (!chest) {
        Logger::Log("empty chest data");
        return;
    }
    // The old visuals go back before new ones are taken; done later, the walk over the children
    // would also return the chest just placed.
    ReturnPooledChildren(_adsChestRoot);
    IPoolableGO* view = pool.GetSceneObject(chestTemplate, _adsChestRoot);
    if (!chest->effectTemplate) {
        Logger::Log("no chest effect on " + chest->ui_chestEffectGO);
        return;
    }
    pool.GetSceneObject(*chest->effectTemplate, _adsChestRoot);
    // A dynamic_cast of null gives null, so this check covers both a pool that returned nothing
    // and an object without the chest interface.
    if (auto* chestView = dynamic_cast<IChestUIWithEffect*>(view)) {
        chestView->UpdateView(chest->ui_chestIcon, chest->ui_chestEffectGO);
        chestView->SetScale(1);
    }
}

// Shows the chest only if the flag is set and all three pointers are given; otherwise it hides the
// root and returns false. True means that both the chest and its effect template were available
// and the root was switched on.
bool MainLobbyPanelViewUI::UpdateBattleRewardChest(bool flag, const LobbyChestView* chest, BaseSceneObjectsPool* pool,
                                                   IPoolableGO* chestTemplate) {
    if (flag && chest && pool && chestTemplate) {
        // Returns just the objects this method placed earlier, from its own list, where the ad
        // chest searches the children of its root instead. After a hide they stay in the list
        // until the next chest is shown.
        for (IPoolableGO* placed : placedRewardChests_) placed->Dispose();
        placedRewardChests_.clear();
        IPoolableGO* view = pool->GetSceneObject(*chestTemplate, _battleRewardChestData._chestRoot);
        if (view) placedRewardChests_.push_back(view);
        if (!chest->effectTemplate) {
            Logger::Log("no chest effect on " + chest->ui_chestEffectGO);
            return false;
        }
        if (IPoolableGO* effect = pool->GetSceneObject(*chest->effectTemplate, _battleRewardChestData._chestRoot))
            placedRewardChests_.push_back(effect);
        if (auto* chestView = dynamic_cast<IChestUIWithEffect*>(view)) {
            chestView->UpdateView(chest->ui_chestIcon, chest->ui_chestEffectGO);
            chestView->SetScale(1);
        }
        // The icons depend on the chest's code; a code other than these two shows neither.
        SetActive(_battleRewardChestData._runeIcon, chest->code == "runeChest");
        SetActive(_battleRewardChestData._cardIcon, chest->code == "cardChest");
        SetActive(_battleRewardChestData._root, true);
        return true;
    }
    SetActive(_battleRewardChestData._root, false);
    return false;
}

void MainLobbyPanelViewUI::UpdateAutoBattleView(int32_t tokens, int32_t countInDaily, int32_t countInWarPass) {
    SetText(_autoBattleCounterText, std::to_string(tokens));
    // The counter and the ad picture exclude each other: at 0 tokens the picture shows, and from 1
    // on the number does.
    if (_autoBattleCounterText) _autoBattleCounterText->gameObject().SetActive(tokens > 0);
    SetActive(_autoBattleAdsImage, tokens < 1);
    UpdateAutoBattleAdsSoftTip();
    UpdateAutoBattleDescriptionSoftTip(tokens, countInDaily, countInWarPass);
}

namespace {
// The table's text formatted with the arguments, else the fallback formatted with them.
std::string FormattedOr(std::string_view key, std::string_view fallback, const std::vector<std::string>& arguments) {
    // With no entry for the key the fallback is formatted in the same way, so "Auto battles left:
    // {0}" with "3" becomes "Auto battles left: 3".
    const auto text = LocalizationTable::Current().Text(key);
    return LocalizationTable::Format(text ? *text : std::string(fallback), arguments);
}
}  // namespace

void MainLobbyPanelViewUI::UpdateAutoBattleAdsSoftTip() {
    // The argument "1" matters only to a table text that has a place for it, as the English
    // fallback has none. It matches the "1" of the counter below, so change both together.
    SetText(_autoBattleAdsDescriptionText, FormattedOr(AutoBattleAdsLocalizationKey, "Watch Ads to claim auto battle", {"1"}));
    SetText(_autoBattleAdsCounterText, "1");
}

void MainLobbyPanelViewUI::UpdateAutoBattleDescriptionSoftTip(int32_t tokens, int32_t countInDaily, int32_t countInWarPass) {
    SetText(_autoBattleTitleText, FormattedOr(AutoBattleTitleLocalizationKey, "Auto battles left: {0}", {std::to_string(tokens)}));
    // The order of the arguments is fixed by the texts: {0} is the daily count and {1} the
    // war-pass one, so 2 and 3 read "You get 2 auto battles daily + 3 with Warpass".
    SetText(_autoBattleDescriptionText,
            FormattedOr(AutoBattleDescriptionLocalizationKey, "You get {0} auto battles daily + {1} with Warpass",
                        {std::to_string(countInDaily), std::to_string(countInWarPass)}));
}

}  // namespace Halvrek::Client::Lobby
