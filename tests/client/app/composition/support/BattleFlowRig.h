#pragma once
// The battle-room rig for whole battles through the battle scope: the battle panels' views, the battle
// location's scene building the battle scope, and the moves a player makes (the concede, the results'
// way back), kept apart from the tests so that they need not compile the panels.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client::UI {
class IMediatorUI;
}

namespace Halvrek::Client::Testing {

// A UI object made under the root, as a panel's template holds its widgets.
Engine::GameObject& ChildOf(Engine::GameObject& root, const char* name);

struct BattleFlowRig : BattleRoomRig {
    // The battle room's configuration with the battle panels' views (the lobby's views otherwise).
    ClientComposition::Configuration FlowConfiguration();
    // The content catalog and the settings database come up and the hub's model loads. False when a step
    // does not finish.
    bool StartFlow();
    [[nodiscard]] bool InBattle() const { return client->LoadedScene() == ClientComposition::Scene::Battle; }

    struct Played {
        std::map<int32_t, uint64_t> checksums;  // every verified tick's checksum
        bool mainPanel = false;                 // the main panel on top once the battle ran
        int32_t maxMana = -1, settingsMaxMana = -2;
        bool ended = false;
        std::optional<std::vector<uint8_t>> config;  // the battle's start, with its seed
    };
    // Frames until the battle runs, then the concede from the main panel, then frames until it has ended.
    Played PlayAndConcede();
    // Frames until the battle runs, every verified tick's checksum recorded into the record from the start.
    bool RunUntilTheBattleRuns(Played& played);
    // Loads the battle location's scene through the scene director, as the computer battle entry does.
    bool LoadBattleLocation();
    [[nodiscard]] bool ResultsShown();
    [[nodiscard]] bool SessionRunning();
    // The screens stacked on the battle's layer, bottom first.
    [[nodiscard]] std::vector<std::shared_ptr<UI::IMediatorUI>> BattleScreens();
    // The results' trophy and gold texts; none while they do not show.
    [[nodiscard]] std::optional<std::pair<std::string, std::string>> ResultsTexts();
    // The results' way back, once they show: the lobby loads and the loading screen has gone.
    bool LeaveByTheResults();
};

}  // namespace Halvrek::Client::Testing
