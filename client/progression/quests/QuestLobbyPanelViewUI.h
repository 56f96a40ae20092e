/*
 * Declares the view that a mediator drives: authored widget pointers, handler lists for what the
 * player does, and update methods that push data in. Data flows one way, from the caller into the
 * widgets, while clicks and ended tile timers come back through the handler lists. The tile maps
 * are the shared state: InitView fills them, and GoToQuestPosition reads the four active ones to
 * find its target.
 */
#pragma once
// The quests screen's view: the season header, the war-pass progress bar, the four sections of quest
// tiles (daily, special, season, event; with planned tiles), the countdowns, the reward badge and the
// rewarded-ad button that regenerates the daily quests.
#include <map>
#include <string>

#include "client/progression/quests/QuestPanelServices.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Progression {

class QuestLobbyPanelViewUI final : public Engine::Cloneable<QuestLobbyPanelViewUI, ::Halvrek::Client::UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    // Values for one refresh: UpdateCommonView hands the points and levels to the progress bar and
    // turns SeasonTimeLeft into the label text.
    struct QuestPanelViewInfo {
        int32_t CurrentPoints = 0;
        int32_t LastLevelMinPoints = 0;
        int32_t RepeatableRewardPoints = 0;
        int32_t RepeatableRewardMinPoints = 0;
        WarPassLevelModelAndSettings CurrentLevel, NextLevel;
        Wire::TimeSpan SeasonTimeLeft;
    };
    // SetupAdsButtons puts the default sprite on the image at once and stores the pressed one in
    // adsButtonPressedSprite.
    struct ButtonSpriteState {
        std::string _defaultSprite;
        std::string _pressedSprite;
    };
    struct SeasonHeader {
        ::Halvrek::UI::Text* SeasonNumber = nullptr;
        ::Halvrek::UI::Text* SeasonNamePart_1 = nullptr;
        ::Halvrek::UI::Text* SeasonNamePart_2 = nullptr;
    };
    using Tiles = std::map<std::string, QuestItemUI*>;

    // Has to be spelled out, because declaring a copy constructor removes the implicit default
    // one.
    QuestLobbyPanelViewUI() = default;
    // A copy takes the authored parts (remapped to its own objects), not the tiles or the running state.
    QuestLobbyPanelViewUI(const QuestLobbyPanelViewUI& other);

    // Authored.
    SeasonHeader _seasonHeader;
    // This and the other widget pointers are not owned and may be null; the methods check before
    // use.
    IProgressLevelUI* _currentProgressLevelUi = nullptr;
    ::Halvrek::UI::Text* _seasonTimeLeftText = nullptr;
    RichTextTimer* _seasonQuestsGenerateTimer = nullptr;
    RichTextTimer* _specialQuestsTimer = nullptr;
    RichTextTimer* _eventQuestsTimer = nullptr;
    ICurrencyDisplayUI* _currencyDisplayUi = nullptr;
    std::vector<NavigationButton*> _navigationButtons;
    // Besides holding tiles, the daily, special and season roots supply the widths from which
    // GoToQuestPosition works out its offsets.
    Engine::RectTransform* _dailyQuestsRoot = nullptr;
    Engine::RectTransform* _specialQuestsRoot = nullptr;
    Engine::RectTransform* _seasonQuestsRoot = nullptr;
    Engine::RectTransform* _specialEventQuestsRoot = nullptr;
    IWarTokensRewardDisplayUI* _tokensRewardDisplayUi = nullptr;
    Engine::GameObject* _newRewardGO = nullptr;
    ::Halvrek::UI::Text* _newRewardText = nullptr;
    ::Halvrek::UI::ScrollRect* _questsScrollRect = nullptr;
    Engine::GameObject* _currentSeasonPromoGO = nullptr;
    ::Halvrek::UI::Button* _adsButton = nullptr;
    ::Halvrek::UI::Image* _adsButtonImage = nullptr;
    RichTextTimer* _adsTimer = nullptr;
    // The locked set applies while GetRemainingTimeToAccessAds is above zero, the active set
    // otherwise.
    ButtonSpriteState _activeButtonSettings, _lockedButtonSettings;
    std::string adsButtonPressedSprite;  // the button's pressed state

    HandlerList<UINavigationAction> OnClickNavigationButton;
    HandlerList<QuestItemUI&> OnClickQuestButton;
    // OnTimerEnd fires for the countdowns of the tiles; the section countdowns run the callback
    // given to their update method instead.
    HandlerList<> OnClickOpenWarPassPanelButton, OnTimerEnd, OnClickAdsButton;

    void Inject(IQuestTileFactory& uiQuestFactory, Tasks::FrameLoop& loop, Engine::TweenManager& tweens);
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void OnDisable() override;

    // Can be called repeatedly: tiles whose quest is still listed are kept and refreshed. The
    // scroll happens about 100 ms later, so it is not done when the call returns.
    Tasks::Task<void> InitView(const ActiveQuests quests, bool passIsActive, Tasks::CancellationToken token);
    void UpdateCommonView(const QuestPanelViewInfo& info);
    void UpdateSeasonInfo(int32_t seasonIndex, const std::string& firstPart, const std::string& secondPart);
    void UpdateSeasonQuestTimer(bool haveTimer, Wire::TimeSpan timeSpan, std::function<void()> timerEndCallback);
    void UpdateSpecialQuestTimer(Wire::TimeSpan timeSpan, std::function<void()> timerEndCallback);
    void UpdateEventQuestTimer(Wire::TimeSpan timeSpan, std::function<void()> timerEndCallback);
    void UpdateRewardCount(int32_t rewardCount);
    void SetupAdsButtons(IDailyQuestsAds& ads);
    void StopBounceQuestItem(QuestItemUI& quest) { quest.StopBounce(); }
    void GoToQuestPosition(const std::optional<std::string>& code);
    // Only stores the code; the scroll comes at the end of the next InitView, or of one still
    // waiting. The code is not cleared afterwards, so later InitView calls scroll to it again
    // until another value or nullopt is set.
    void SetTargetQuestCode(std::optional<std::string> questCode) { targetQuestCode = std::move(questCode); }
    void OpenWarPassPanelClick() { OnClickOpenWarPassPanelButton.Invoke(); }

    [[nodiscard]] const std::optional<std::string>& TargetQuestCode() const { return targetQuestCode; }
    // Keyed by quest code. The maps hold plain pointers, so a tile's object has to be destroyed
    // through the world before its entry is erased, as UpdateQuests does.
    Tiles dailyQuestItems, seasonQuestItems, specialQuestItems, eventQuestItems;
    // Special quests have no map here, as ActiveQuests carries no planned list for them.
    Tiles plannedDailyQuestItems, plannedSeasonQuestItems, plannedEventQuestItems;

private:
    void UpdateQuests(const std::vector<std::string>& codes, Tiles& tiles, Engine::RectTransform* container, bool passIsActive,
                      bool planned);

    IQuestTileFactory* uiQuestFactory = nullptr;
    Tasks::FrameLoop* loop_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    std::optional<std::string> targetQuestCode;
    // Kept so that a new scroll can stop the one still running.
    Engine::TweenHandle scrollTween_;
    bool started_ = false;
};

// "EndsIn" and the two largest units of the time left.
[[nodiscard]] std::string SeasonTimeLeftText(Wire::TimeSpan time);

}  // namespace Halvrek::Client::Progression
