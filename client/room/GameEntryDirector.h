#pragma once
// What the lobby's battle button starts: the battle tutorial, a battle against the computer shown as
// a match (on a newly opened location, or during the first battles), or a real match search.
#include <cstdint>
#include <optional>
#include <string>

#include "client/room/LocationsDirector.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

// The connection check, the tutorial, the user actions and the statistics the entry reads.
class IGameEntryServices {
public:
    virtual ~IGameEntryServices() = default;
    virtual Tasks::Task<ServerCommunicationResult> CheckServerAvailability() = 0;
    [[nodiscard]] virtual bool CanPressPlayStartBattle() const = 0;
    // The battle tutorial to start now (the tutorial director's choice).
    virtual std::string StartBattleTutorial() = 0;
    [[nodiscard]] virtual std::optional<std::string> TryGetNeedPlayOnNewLocation() const = 0;
    [[nodiscard]] virtual int32_t TotalBattles() const = 0;
};

class GameEntryDirector {
public:
    GameEntryDirector(IGameStarter& game, IGameEntryServices& services, LocationsDirector& locations)
        : game_(game), services_(services), locations_(locations) {}

    Tasks::Task<void> FindPVP();
    [[nodiscard]] bool CanStartFromNewLocation(std::string& code) const;
    void StartTutorial() { game_.StartTutorial(services_.StartBattleTutorial()); }
    void StartTraining() { game_.StartTraining(); }
    void UseFastBattle() { IsFastStart = true; }
    void ResetFastBattle() { IsFastStart = false; }
    [[nodiscard]] bool IsOnIntroduction() const { return services_.TotalBattles() < 2; }
    [[nodiscard]] bool CanShowFightMore() const { return services_.TotalBattles() > 20; }

    bool IsFastStart = false;

private:
    IGameStarter& game_;
    IGameEntryServices& services_;
    LocationsDirector& locations_;
};

}  // namespace Halvrek::Client
