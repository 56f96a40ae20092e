#pragma once
// Runs a lobby tutorial's steps one after another over the tutorial overlay (LobbyTutorialManager),
// and decides when a lobby tutorial starts (LobbyEntryDirector). Both live in the lobby scope.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/quests/LobbyTutorialSteps.h"
#include "client/shell/util/AsyncAwaitTask.h"

namespace Halvrek::Client::Tutorial {

// The lobby's top layer: the tutorial overlay.
class ITopLobbyConductor {
public:
    virtual ~ITopLobbyConductor() = default;
    virtual void OpenTutorialPanel() = 0;
    virtual void CloseTutorialPanel() = 0;
};

// The analytics front end: an event with its parameters.
class ITutorialAnalytics {
public:
    enum Event : int32_t { TutorialLobbyStart = 13, TutorialStep = 14, TutorialLobbyFinish = 15 };
    virtual ~ITutorialAnalytics() = default;
    virtual void Send(int32_t event, const std::map<std::string, std::string>& parameters) = 0;
};

class LobbyTutorialManager {
public:
    LobbyTutorialManager(ITopLobbyConductor& topLobbyConductor, const LobbyTutorialStepProcessorsFactory& factory,
                         Signals::SignalHub& signalBus, TutorialDirector& tutorialDirector, ITutorialAnalytics& analytics,
                         Tasks::FrameLoop& loop);
    ~LobbyTutorialManager() { Dispose(); }
    LobbyTutorialManager(const LobbyTutorialManager&) = delete;
    LobbyTutorialManager& operator=(const LobbyTutorialManager&) = delete;

    void Start(BaseLobbyTutorial& tutorial);
    // Stops the running step loop (the running step gets StopTasks; no finish).
    void Dispose() { switchStepsTask_.Stop(); }

private:
    Tasks::Task<void> SwitchSteps(Tasks::CancellationToken token);
    void Finish();
    [[nodiscard]] std::string TutorialCode() const;

    ITopLobbyConductor& topLobbyConductor_;
    const LobbyTutorialStepProcessorsFactory& factory_;
    Signals::SignalHub& signalBus_;
    TutorialDirector& tutorialDirector_;
    ITutorialAnalytics& analytics_;
    Tasks::FrameLoop& loop_;
    int32_t tutorialIndex_ = 0;
    std::string tutorialCodeName_;
    std::vector<std::unique_ptr<BaseLobbyTutorialStepProcessor>> queue_;
    AsyncAwaitTask switchStepsTask_;
};

// The soft tips' view of the tutorial stage.
using LobbyGameStage = ::Halvrek::Client::LobbyGameStage;

// What the soft tips read of the lobby tutorial.
class ILobbyTutorialStage {
public:
    virtual ~ILobbyTutorialStage() = default;
    [[nodiscard]] virtual bool TutorialActiveOrWillStart() const = 0;
    [[nodiscard]] virtual LobbyGameStage GetCurrentGameStage() const = 0;
};

class LobbyEntryDirector final : public ILobbyTutorialStage {
public:
    LobbyEntryDirector(TutorialDirector& tutorialDirector, LobbyTutorialManager& manager)
        : tutorialDirector_(tutorialDirector), manager_(manager) {}

    void CheckStartTutorialIfNeeded(LobbyTutorialStartType startType);
    void MainPanelLoaded() { CheckStartTutorialIfNeeded(LobbyTutorialStartType::Fast); }
    void MainPanelUpdated() { CheckStartTutorialIfNeeded(LobbyTutorialStartType::MainPanelUpdate); }
    [[nodiscard]] bool TutorialActiveOrWillStart() const override;
    [[nodiscard]] bool NeedShowTutorialRewardPanel() const { return tutorialDirector_.IsCanReceiveRewardForComplete(); }
    [[nodiscard]] LobbyGameStage GetCurrentGameStage() const override;

private:
    TutorialDirector& tutorialDirector_;
    LobbyTutorialManager& manager_;
};

}  // namespace Halvrek::Client::Tutorial
