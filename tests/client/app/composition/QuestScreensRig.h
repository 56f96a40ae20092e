#pragma once
// The lobby rig with the quests screen's, its tile's, the level-skip confirmation's and the war pass's
// templates in its content, the hub serving the quest model with its running season, and the start
// scene's lobby warm-up done.
#include <memory>

#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/QuestScreensFixture.h"

namespace Halvrek::Client::Progression {
class QuestLobbyPanelMediatorUI;
class QuestLobbyPanelViewUI;
}

namespace Halvrek::Client::Testing {

struct QuestScreensTest : LobbyFrameTest {
    void SetUp() override;
    // The one quests view under the lobby's root; none when there is not exactly one.
    Progression::QuestLobbyPanelViewUI* QuestsView();
    std::shared_ptr<Progression::QuestLobbyPanelMediatorUI> OpenQuests();
    QuestScreensStanding standing;
};

} // namespace Halvrek::Client::Testing
