#pragma once
// The war pass screen's view: the season header and time left, the level widget and the season
// switch, the currency counters, the quest-reward badge, the scrolling row of level cells with the
// decorative background that follows the level being played, and the panel's buttons.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/quests/ui/ProgressLevelUI.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::WarPass {

enum class WarPassPanelAction : uint8_t {
    OnClickBack = 0,
    OnClickHome = 1,
    OnClickGold = 2,
    OnClickGems = 3,
    OnClickTopRewardsButton = 4,
    OnClickTopQuestButton = 5,
    OnClickPreviousSeason = 6,
};

// A button that raises its configured panel action.
class WarPassButton final : public Engine::Cloneable<WarPassButton> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    WarPassPanelAction _action = WarPassPanelAction::OnClickBack;
    ::Halvrek::UI::Button* _button = nullptr;  // none: the button on the same object
    Progression::HandlerList<WarPassPanelAction> OnWarPassPanelActions;
    void Awake() override;
};

class WarPassLobbyPanelViewUI final : public Engine::Cloneable<WarPassLobbyPanelViewUI, UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    struct SeasonHeader {
        ::Halvrek::UI::Text* SeasonNumber = nullptr;
        ::Halvrek::UI::Text* SeasonNamePart_1 = nullptr;
        ::Halvrek::UI::Text* SeasonNamePart_2 = nullptr;
    };

    SeasonHeader _seasonHeader;
    ::Halvrek::UI::Text* _seasonTimeLeftText = nullptr;
    ProgressLevelUI* _progressLevelUI = nullptr;
    SeasonsNavigationButtonUI* _seasonsNavigationButton = nullptr;
    Progression::ICurrencyDisplayUI* _currencyDisplayUi = nullptr;
    Progression::ITokenDoublersAnimationUI* _tokenDoublersAnimationUI = nullptr;
    Engine::GameObject* _newRewardBadge = nullptr;
    ::Halvrek::UI::Text* _newRewardCountText = nullptr;
    Progression::RecycledCellList* _scroller = nullptr;
    ::Halvrek::UI::ScrollRect* _scrollRect = nullptr;  // the scroller's area; its content is the row
    float _scrollerLeftPadding = 0;
    Progression::IMessageDisplayUI* _messageDisplayUi = nullptr;
    Engine::GameObject* _currentSeasonPromo = nullptr;
    Engine::GameObject* _previousSeasonPromo = nullptr;
    Progression::AnimationClipPlayer* _backgroundAnimation = nullptr;
    Engine::Transform* _backgroundRoot = nullptr;
    Engine::RectTransform* _firstContentProgress = nullptr;
    std::vector<WarPassButton*> _buttons;

    Progression::HandlerList<WarPassPanelAction> OnClickWarPassPanelActions;
    float widthFactor = 1;

    void Inject(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    // Wires the panel buttons and the scroll movement (once).
    void Start() override;
    void OnDestroy() override;

    void UpdateSeasonInfo(int32_t seasonIndex, const std::string& firstPartOfSeasonName, const std::string& secondPartOfSeasonName);
    void SetSeasonTimeLeft(Wire::TimeSpan timeLeft);
    // No season running: when the next starts, or that none is announced.
    void SetNextSeasonStart(std::optional<Wire::TimeSpan> startsIn);
    // The time-left text of a span (days and hours, hours and minutes, or minutes and seconds); a span
    // already past reads as zero, never as a negative time.
    [[nodiscard]] static std::string FormatTimeLeft(Wire::TimeSpan timeLeft);
    [[nodiscard]] static std::string FormatSpan(const std::string& lead, Wire::TimeSpan span);
    void UpdateCompletedQuestRewardCount(int32_t rewardCount);
    void GoToDefaultPosition(int32_t itemDataIndex, std::function<void()> completeAction);
    void GoToPosition(float position, bool animated, bool centred, std::function<void()> done);
    void SetBackgroundTarget(Engine::Transform* target);
    void SetBackgroundPositionX(float posX);
    void SetBackgroundWidth(float width);
    void UpdateDynamicProgress();
    void PlayBattlePassActivationAnimation();
    // The transform of the scroller's cell at that data index; none when it has none.
    [[nodiscard]] Engine::Transform* GetRewardTransform(int32_t levelId) const;
    [[nodiscard]] Engine::Transform* BackgroundTarget() const { return backgroundTarget_.Get(); }
    [[nodiscard]] Engine::RectTransform* ContentRect() const { return _scrollRect ? _scrollRect->content : nullptr; }
    [[nodiscard]] float ScreenWidth() const { return static_cast<float>(world().screen.width); }

private:
    Engine::TweenManager* tweens_ = nullptr;
    Engine::Ref<Engine::Transform> backgroundTarget_;
    Engine::TweenHandle scrollTween_;
    bool started_ = false;
};

}  // namespace Halvrek::Client::WarPass
