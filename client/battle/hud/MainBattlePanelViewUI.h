/*
 * Declares the panel's widget links, its setters and the state that lasts between frames. Callers
 * push values in through the setters, and Update works off what was left pending: point targets,
 * the overlay countdown, the card reveal and the end of a clip. News goes out the other way
 * through two events, one for cards to show and one for button presses. The accessors hand out
 * hosted widgets, and their result can be null when a link is not set.
 */
#pragma once
// The view of the battle's main screen: timer, win-points bars, concede button and popup, name plates,
// emoji anchors, battle-over overlay, bad-connection mark, the area of the off-screen troop indicators,
// and the widgets it hosts (hand strip, flag statuses, cards left, building marks, side highlight,
// auto-battle control, tutorial advices). Its buttons' presses reach the mediator as one event.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/hud/AutoBattleControlViewUI.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/HudWidgets.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/common/Buttons.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"

namespace Halvrek::UI {
class PlayerDataUI;
}

namespace Halvrek::Client::Battle::Hud {

using BattleMainPanelButtonAction = Halvrek::UI::Common::Buttons::BattleMainPanelButtonAction;

// A player's name plate record.
struct BattlePlayerInfo {
    // An absent name stays distinct from an empty one and is passed to the plate as it is.
    std::optional<std::string> NickName;
    int32_t AvatarId = 0;
    int32_t Rating = 0;
    int32_t Level = 0;
    std::string RankKey;
};

// Links are resolved through Get(*this) at each use and can give null, so the methods check before
// touching a widget. A new use needs the same check.
class MainBattlePanelViewUI final : public Engine::Cloneable<MainBattlePanelViewUI, UI::BaseViewUI>, public IInjectable {
public:
    // Without this the countdown, the card reveal, the clip's end and the points easing would
    // stand still, since Update drives them.
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    static constexpr float PointsSmoothTime = 0.1f;
    // About 0.00099. Easing toward 50 only creeps closer and could leave the truncated text at 49;
    // aiming at 50.00099 carries it past 50.
    static constexpr float PointsNudge = 65.0f / 65536.0f;  // keeps the bar creeping onto a whole value
    // Degrees around Z with no time left; a full timer stands at 0.
    static constexpr float TimerHandEmpty = -174.0f;

    struct TimerData {
        Link<Engine::Transform> _rootTransform, _progressTransform;
        Link<Halvrek::UI::Text> _minutesText, _secondsText, _dividerText;
        // In seconds, like the timer passed to SetupTimer, and inclusive.
        int32_t _timeLeftStartAnimate = 10;
        Mathf::Color _onEndBattleColor{1, 0, 0, 1};
    };
    struct PointsPart {
        Link<Engine::GameObject> _valueRoot;
        Link<Halvrek::UI::Slider> _pointsSlider;
        Link<Halvrek::UI::Image> _barImage, _backgroundImage;
        Link<Halvrek::UI::Text> _valueText, _dividerText, _maxValueText;
        Link<Engine::Transform> _centerTransform;
    };
    struct PointsTeam {
        std::string _backgroundSprite;
        Mathf::Color _textColor{1, 1, 1, 1}, _barColor{1, 1, 1, 1};
    };
    struct PointsPanel {
        Link<Engine::GameObject> _root;
        float _barLength = 0;
        PointsPart _leftPart, _rightPart;
        std::array<PointsTeam, 2> _team;  // 0: the local player's look, 1: the opponent's
        // Indexed by side, 0 for left and 1 for right, unlike the looks above, which go by
        // ownership.
        std::array<Link<Engine::Animation>, 2> _teamAnimations;
    };
    // SetupPoints fills this by position, so the order of the fields matters. Current is the value
    // being drawn, target is what SetTargetPoints writes, and velocity is carried by the easing
    // from frame to frame.
    struct PointsPartState {
        int32_t max = 0;
        float current = 0, target = 0, velocity = 0;
    };

    TimerData _timerData;
    Link<HandViewUI> handViewUI;
    Link<FlagStatusesViewUI> _flagStatusesViewUI;
    // Indexed by player id.
    std::vector<Link<CardsLeftControllerUI>> _cardsLeftControllersUI;
    Link<Engine::GameObject> _concedePopupGO;
    // Used only to rebuild the popup's layout; the object above is the one switched on and off.
    Link<Engine::RectTransform> _concedePopupRectTransform;
    // Serves two purposes: its alpha shows the highlight, and its game object is switched to show
    // or hide the button.
    Link<Halvrek::UI::CanvasGroup> _concedeButtonCanvasGroup;
    Link<Engine::Transform> _indicatorArea;
    PointsPanel _pointsPanel;
    Link<Engine::RectTransform> _pointsProgressPanel;
    Link<BattlePortalDisplayUI> _portalDisplayUI;
    Link<PopupBattlePortalDisplayUI> _popupBattlePortalDisplayUI;
    Link<Halvrek::UI::PlayerDataUI> _leftPlayerInfoUI, _rightPlayerInfoUI;
    Link<LocalPlayerSideUI> _localPlayerSideUI;
    Link<Halvrek::UI::CanvasGroup> _battleOverCanvasGroup;
    Link<Engine::Animation> _battleUIAnimation;
    std::string _showAnimationName, _hideAnimationName;
    Link<Halvrek::UI::Image> _badConnection;
    Link<Halvrek::UI::Text> _botDeckGenerationText, _decksSetupText;
    // A filled list is used as it stands; an empty one is filled from the panel's hierarchy in
    // Start.
    std::vector<Link<Halvrek::UI::Common::Buttons::BattleMainPanelButton>> _battleMainPanelButtons;
    Link<Engine::Transform> leftPlayerEmoji, RightPlayerEmoji;
    Link<AutoBattleControlViewUI> _autoBattleUI;
    Link<Engine::GameObject> _advicesCarousel;

    // Carries a card's index, counted from 0, and is raised for each card of the hand when a show
    // request is carried out.
    UI::ViewEvent<int32_t> OnShowCardAnimation;
    UI::ViewEvent<BattleMainPanelButtonAction> OnClickBattleMainPanelAction;

    void InjectDependencies(DI::DiContainer& container) override;
    // Replaces whatever InjectDependencies found. Null is accepted and leaves the panel without
    // tweens.
    void CustomInject(Engine::TweenManager* tweenManager) { tweens = tweenManager; }

    [[nodiscard]] HandViewUI* HandView() const { return handViewUI.Get(*this); }
    [[nodiscard]] FlagStatusesViewUI* FlagStatusesView() const { return _flagStatusesViewUI.Get(*this); }
    [[nodiscard]] BattlePortalDisplayUI* PortalDisplayUI() const { return _portalDisplayUI.Get(*this); }
    [[nodiscard]] PopupBattlePortalDisplayUI* PopupPortalDisplayUI() const { return _popupBattlePortalDisplayUI.Get(*this); }
    [[nodiscard]] AutoBattleControlViewUI* AutoBattleUI() const { return _autoBattleUI.Get(*this); }
    [[nodiscard]] Engine::Transform* LeftBarTransform() const { return _pointsPanel._leftPart._centerTransform.Get(*this); }
    [[nodiscard]] Engine::Transform* RightBarTransform() const { return _pointsPanel._rightPart._centerTransform.Get(*this); }
    [[nodiscard]] Engine::Transform* EmojiAnchor(int32_t playerIndex) const {
        // Any index other than 0 gives the right anchor.
        return (playerIndex == 0 ? leftPlayerEmoji : RightPlayerEmoji).Get(*this);
    }

    void SetupTimer(int32_t timer, float percentLeft);
    void SetupPoints(float leftCurrentPoints, int32_t leftMaxPoints, float rightCurrentPoints, int32_t rightMaxPoints,
                     bool isLocalPlayerLeft);
    void SetTargetPoints(int32_t idTeam, float value);
    void BouncePointsBar(bool isLeftTeam);
    void HideWinPointsProgressTutorial();
    void ShowAndHighlightWinPointsProgressTutorial();
    void ToNormalWinPointsProgressTutorial();
    void ShowBattleOverStatus();
    void OpenConcedePopup(bool status);
    void HighlightConcedeButtonAlpha(bool status);
    void SetConcedeButtonStatus(bool status);
    void SetBadConnection(bool isGood);
    void SetupNumberOfRemainingCards(int32_t idPlayer, int32_t cardsLeft);
    void HideNumberOfRemainingCards();
    void SetIndicatorParent(Engine::Transform& indicator);
    [[nodiscard]] Mathf::Vector3 GetScreenPosition(Mathf::Vector3 worldPosition) const;
    void SetLeftPlayerInfo(const BattlePlayerInfo& info, int32_t idLocalTeam);
    void SetRightPlayerInfo(const BattlePlayerInfo& info, int32_t idLocalTeam);
    void ShowHighlightLocalPlayerSide(int32_t localPlayerIdTeam);
    void HideHighlightLocalPlayerSide();
    void ShowAdvices(bool status);
    void ShowBattleUIAnimation(bool isShow);
    // Only raises the event; the card's animation is left to the listeners.
    void ShowAppearCardAnimation(int32_t index) { OnShowCardAnimation.Invoke(index); }
    void SetBotDeckGenerationLog(const std::string& log);
    void SetDecksSetupLog(const std::string& log);
    void CollectButtonsOnPanel();

    [[nodiscard]] const PointsPartState& LeftPoints() const { return leftPointsPartState; }
    [[nodiscard]] const PointsPartState& RightPoints() const { return rightPointsPartState; }
    [[nodiscard]] bool IsAnimatingTimer() const { return isAnimateTimer; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawBar(const PointsPart& part, float value, int32_t max);
    void ColourPart(const PointsPart& part, const PointsTeam& team);
    void MoveProgressPanel(Mathf::Vector2 position, float scale, float duration, Engine::Ease ease);

    // Not owned and possibly null, so it must outlive the tweens started through it.
    Engine::TweenManager* tweens = nullptr;
    // SetupTimer is called again as time runs down, and this keeps it from starting a second pair
    // of loops. Nothing in the class lowers it, so the alarm starts at most once per panel.
    bool isAnimateTimer = false;
    Engine::Camera* cachedMainCamera = nullptr;
    bool showRoutineRunning = false;
    bool cardsToReveal = false;  // the show animation reveals the hand once it has its first layout
    PointsPartState leftPointsPartState, rightPointsPartState;
    // Raised by SetupPoints; until then Update does not draw the bars.
    bool pointsActive = false;
    Engine::TweenHandle pointsProgressSequence, concedeFade, battleOverFade;
    LoopHandle timerPulse, timerColour;
    // Empty means that no overlay is pending.
    std::optional<float> battleOverIn;  // real seconds until the overlay fades in
    std::vector<int> buttonListeners;
};

}  // namespace Halvrek::Client::Battle::Hud
