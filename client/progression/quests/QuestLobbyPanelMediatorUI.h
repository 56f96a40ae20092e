#pragma once
// The quests screen: refreshes the header, the badge, the tiles and the countdowns, claims a complete
// quest (its tokens fly into the progress bar), otherwise takes the player to where the quest can be
// advanced, and regenerates the daily quests for a rewarded ad.
#include <optional>
#include <string>

#include "client/progression/quests/QuestLobbyPanelViewUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Progression {

class QuestLobbyPanelMediatorUI : public UI::BaseMediatorUI<QuestLobbyPanelViewUI> {
public:
    struct Services {
        IQuestPanelConductor& lobbyConductor;
        IQuestDirector& questDirector;
        IWarPassSystem& warPassSystem;
        IBackgroundAudio& backgroundAudio;
        Client::Services::PlayerResourceDirector& playerResources;
        IQuestTileFactory& uiQuestFactory;
        Cards::CardsDirector& cardsDirector;
        Signals::SignalHub& signalBus;
        IQuestGoToState& decksAndVariants;
        IDailyQuestsAds& adsRewardsDirector;
        Tasks::FrameLoop& loop;
        Engine::TweenManager& tweens;
    };

    QuestLobbyPanelMediatorUI(QuestLobbyPanelViewUI& view, Services services);

    void SetTargetQuestCode(std::optional<std::string> questCode);
    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    void OnClickQuestItem(QuestItemUI& tile);
    void ProceedNavigationAction(UINavigationAction action);
    void OnClickOpenWarPass();
    void UpdateQuestView();

private:
    void UpdateCommonView();
    void UpdateSeasonTimerView();
    void UpdateSpecialTimerView();
    void UpdateEventTimerView();
    void GoTo(ClickQuestType type, const std::string& code);
    void HighlightPlay();

    Services s_;
    Tasks::Task<void> initTask;
    std::optional<Tasks::CancellationTokenSource> cts;
    Signals::SignalSubscription proceed_;
};

}  // namespace Halvrek::Client::Progression
