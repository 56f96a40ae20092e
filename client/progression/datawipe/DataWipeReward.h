#pragma once
// The one-time compensation of a device that still held local data from before the server wiped
// the player's data: the flags that say whether it is due and taken (in the preferences store), and
// the popup that grants 5000 gems and the trophies the player had before the wipe.
#include <cstdint>

#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/services/MetaServicePorts.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/ui/MediatorUI.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Progression {

// Kept in the preferences store the client's preference helpers use.
class RewardForDataWipeController {
public:
    static constexpr int32_t MinTrophy = 150;
    static constexpr const char* IsRewardReceivedKey = "IsRewardReceivedKey";
    static constexpr const char* NeedIssueRewardKey = "NeedIssueRewardKey";
    static constexpr const char* TrophiesBeforeWipeKey = "TrophiesBeforeWipeKey";

    [[nodiscard]] static bool IsRewardReceived();
    [[nodiscard]] static bool IsNeedIssueReward();
    [[nodiscard]] static int32_t TrophiesBeforeWipe();
    static void SetTrophies(int32_t trophies);
    static void SetNeedIssueReward();
    static void OnRewardReceived();
    // Not yet received and due: the main panel offers the popup.
    [[nodiscard]] static bool ShouldOffer() { return !IsRewardReceived() && IsNeedIssueReward(); }
};

class DataWipePopupLobbyPanelViewUI final : public Engine::Cloneable<DataWipePopupLobbyPanelViewUI, UI::BaseViewUI> {
public:
    std::vector<NavigationButton*> navigationButtons;
    HandlerList<UINavigationAction> OnNavigation;
    // Its navigation buttons are the ones below it: a copy listens to its own.
    void Awake() override;
    void Start() override;

private:
    bool started_ = false;
};

class DataWipePopupLobbyPanelMediatorUI final : public UI::BaseMediatorUI<DataWipePopupLobbyPanelViewUI> {
public:
    static constexpr int32_t DataWipeReward = 5000;

    DataWipePopupLobbyPanelMediatorUI(DataWipePopupLobbyPanelViewUI& view, ILobbyConductorUI& lobbyConductor,
                                      Client::Services::PlayerResourceDirector& playerResources, Signals::SignalHub& signalBus,
                                      const Client::Services::TrophyRoadSystem& trophyRoadSystem, Client::Services::IMetaClock& timeDirector,
                                      Client::Services::IMetaSignalPort& metaSignals)
        : BaseMediatorUI(view),
          lobbyConductor_(lobbyConductor),
          playerResources_(playerResources),
          signalBus_(signalBus),
          trophyRoadSystem_(trophyRoadSystem),
          timeDirector_(timeDirector),
          metaSignals_(metaSignals) {}

    void Initialize() override;
    void OnNavigation(UINavigationAction action);
    // Raised when the player confirms, before the grant.
    HandlerList<> OnClickReceiveReward;

private:
    void OnClickConfirm();
    ILobbyConductorUI& lobbyConductor_;
    Client::Services::PlayerResourceDirector& playerResources_;
    Signals::SignalHub& signalBus_;
    const Client::Services::TrophyRoadSystem& trophyRoadSystem_;
    Client::Services::IMetaClock& timeDirector_;
    Client::Services::IMetaSignalPort& metaSignals_;
};

}  // namespace Halvrek::Client::Progression
