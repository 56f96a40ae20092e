// The template components of the lobby's frame: the loading, main and popup panels and their parts.
#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/variants/BattleVariantButtonViewUI.h"
#include "client/lobby/variants/BattleVariantsNotifications.h"
#include "client/progression/trophy_road/TrophyDisplayUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/social/friends/FriendsDisplayUI.h"
#include "client/ui/common/Buttons.h"
#include "client/ui/common/InputTextUI.h"
#include "client/ui/common/SliderFillUI.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;

// An action button: its action by integer value (the button is the Button on its own object).
template <class TButton>
void AddActionButton(UI::TemplateComponents& components, const std::string& name) {
    components.Add<TButton>(name).Setter("_action", UI::FieldForm::Integer, [](TButton& button, const UI::FieldValue& v) {
        button._action = static_cast<decltype(button._action)>(static_cast<long long>(v.number));
    });
}
} // namespace

void AddLobbyTemplateComponents(UI::TemplateComponents& components) {
    using namespace Lobby;
    components.Add<LoadingLobbyPanelViewUI>("LoadingLobbyPanelViewUI");
    components.Add<PopupLobbyPanelViewUI>("PopupLobbyPanelViewUI")
        .Named<Engine::RectTransform>("_popupRectTransform", "RectTransform")
        .Named<W::CanvasGroup>("_popupCanvasGroup", "CanvasGroup");
    AddActionButton<PopupButton>(components, "PopupButton");
    AddActionButton<MenuButton>(components, "MenuButton");
    AddActionButton<LobbyMainPanelButton>(components, "LobbyMainPanelButton");
    // A soft tip's hint root: the screen shows and hides it, and finds its tip by the code.
    components.Add<UI::Common::SoftTipViewUI>("SoftTipViewUI").Field("_code", &UI::Common::SoftTipViewUI::_code);
    components.Add<MenuPanelAnimationUI>("MenuPanelAnimationUI");
    // A bar's filled picture follows its slider.
    components.Add<UI::Common::SliderFillUI>("SliderFillUI");
    // An input field's label shows its text, or its hint while it is empty.
    components.Add<UI::Common::InputTextUI>("InputTextUI").Field("hintKey", &UI::Common::InputTextUI::hintKey);
    components.Add<MenuLobbyPanelViewUI>("MenuLobbyPanelViewUI")
        .Named<MenuPanelAnimationUI>("_animation", "MenuPanelAnimationUI")
        .Named<W::Text>("_versionText", "Text")
        .Named<W::CanvasGroup>("_blurCanvasGroup", "CanvasGroup");

    auto main = components.Add<MainLobbyPanelViewUI>("MainLobbyPanelViewUI");
    components.Add<BattleVariantsNotificationViewUI>("BattleVariantsNotificationViewUI");
    main.Named<MenuLobbyPanelViewUI>("MenuLobbyView", "MenuLobbyPanelViewUI");
    main.Named<BattleVariantsNotificationViewUI>("_battleVariantsNotification", "BattleVariantsNotificationViewUI");
    // The battle-mode button's two halves (the current variant and the one it turns into), the special
    // event's frame, and the change animation that slides one half out and the other in.
    using ModeButton = BattleVariantButtonViewUI;
    components.Add<ModeButton>("BattleVariantButtonViewUI")
        .Reference("_currentBattleVariantNameText", &ModeButton::_currentBattleVariantNameText)
        .Reference("_nextBattleVariantNameText", &ModeButton::_nextBattleVariantNameText)
        .Reference("_currentBattleVariantIcon", &ModeButton::_currentBattleVariantIcon)
        .Reference("_nextBattleVariantIcon", &ModeButton::_nextBattleVariantIcon)
        .Reference("_frameGO", &ModeButton::_frameGO)
        .ReferenceList("_frameImages", &ModeButton::_frameImages);
    components.Add<BattleVariantChangeAnimationUI>("BattleVariantChangeAnimationUI")
        .Reference("_currentHalf", &BattleVariantChangeAnimationUI::_currentHalf)
        .Reference("_nextHalf", &BattleVariantChangeAnimationUI::_nextHalf);
    main.Named<ModeButton>("_battleVariantButtonViewUI", "BattleVariantButtonViewUI");
    // A button's press animation by scale, and the main screen's ask for it on the same object.
    using Tweened = ::Halvrek::UI::Common::Buttons::TweenedButton;
    components.Add<Tweened>("TweenedButton")
        .Field("buttonDownScale", &Tweened::buttonDownScale)
        .Field("buttonUpScale_1", &Tweened::buttonUpScale_1)
        .Field("buttonUpScale_2", &Tweened::buttonUpScale_2);
    components.Add<LobbyTweenedButtonUI>("LobbyTweenedButtonUI");
    main.Named<ITweenedButton>("_currentGameModeButton", "LobbyTweenedButtonUI");
    for (const char* text : {"_nickNameText", "_rankValueText", "_valueExperienceText", "_amountUpgradebleCardsText", "_trophyValueText",
                             "_warPassRewardText", "_tokenPoolProgressText", "_poolMaxProgressText", "_amountTokenDoublersText",
                             "_countLeftWathcAdsText", "_autoBattleCounterText", "_autoBattleAdsDescriptionText", "_autoBattleAdsCounterText",
                             "_autoBattleTitleText", "_autoBattleDescriptionText", "_arenaNameText"})
        main.Named<W::Text>(text, "Text");
    for (const char* image : {"_avatarImage", "_warPassImageBG", "_warPassRewardImage", "_tokenImage", "_buttonImage", "_arenaImage"})
        main.Named<W::Image>(image, "Image");
    main.Named<W::Slider>("_experienceBarSlider", "Slider");
    main.Named<W::LayoutGroup>("_trophyRoadButtonRectTransform", "LayoutGroup");
    main.Named<W::LayoutGroup>("_horizontalLayoutGroupTransform", "LayoutGroup");
    for (const char* object :
         {"_rootNotificationGO", "_labelUpgradesGO", "_labelNewGO", "_shopNotificationGO", "_labelShopDailyItemsGO", "_labelNewOffersGO",
          "_shopLabelNewGO", "_activeWarPassBgGO", "_freeBannerGO", "_activeWarPassBannerGO", "_warPassButtonGO", "_warPassRewardGO",
          "_newQuestAvailableGO", "_tokenPoolRecoveryTimerObject", "_tokenPoolAdsRoot", "_tokenPoolAdsButtonRoot", "_playButtonNotificationGO",
          "_tokenDoublersModalPanelGO", "_tutorialProgressGO", "_adsVictoryChestRoot", "_adsChestRoot", "_recoveryTimeRoot",
          "_selfDestructionRoot", "_readyToClaimTextRoot", "_readyToWatchRoot", "_victoryChestSoftTip", "_battleRewardChestRoot", "_chestRoot",
          "_runeIcon", "_cardIcon", "_autoBattleRoot", "_autoBattleAdsImage", "_autoBattleAdsSoftTip", "_autoBattleDescriptionSoftTip",
          "_arenaRoot"})
        main.Named(object);
    // The friends button: its two looks, the request badge and the avatar countdown.
    using Friends = Social::FriendsDisplayUI;
    components.Add<Friends>("FriendsDisplayUI")
        .Reference("_rootTrophyAndFriends", &Friends::_rootTrophyAndFriends)
        .Reference("_normalStateRoot", &Friends::_normalStateRoot)
        .Reference("_inviteReceivedStateRoot", &Friends::_inviteReceivedStateRoot)
        .Reference("_backgroundImage", &Friends::_backgroundImage)
        .Reference("_profileAvatarImage", &Friends::_profileAvatarImage)
        .Reference("_countOnlineText", &Friends::_countOnlineText)
        .Reference("_friendsMainButton", &Friends::_friendsMainButton)
        .Reference("_profileAvatarTimer", &Friends::_profileAvatarTimer)
        .Reference("_counterRoot", &Friends::_counterRoot)
        .Reference("_counterText", &Friends::_counterText)
        .Reference("_friendsHeaderText", &Friends::_friendsHeaderText)
        .Reference("_friendsOnlineText", &Friends::_friendsOnlineText)
        .Field("_normalStateBackground", &Friends::_normalStateBackground)
        .Field("_normalStateBackgroundPressed", &Friends::_normalStateBackgroundPressed)
        .Field("_inviteReceivedStateBackground", &Friends::_inviteReceivedStateBackground)
        .Field("_inviteReceivedStateBackgroundPressed", &Friends::_inviteReceivedStateBackgroundPressed);
    main.Named<Friends>("_friendsDisplayUi", "FriendsDisplayUI");
    main.Named<Progression::TrophyDisplayUI>("_trophyDisplayUi", "TrophyDisplayUI");
    // The places of the currency, war-pass and timer widgets and of the play and mode buttons'
    // animations: the view finds the objects; of their widgets only the friends button and the war-token
    // display have components the view binds.
    for (const char* place : {"_warTokensRewardDisplayUI", "_currencyDisplayUi",
                              "_currentGameModeButton", "_warPassDisplay", "_tokenPoolRecoveryTimerText", "_tokenPoolAdsRecoveryTimerText",
                              "_playButtonAnimation", "_recoveryTimer", "_selfDestructionTimer"})
        main.Named(place);
}

} // namespace Halvrek::Client
