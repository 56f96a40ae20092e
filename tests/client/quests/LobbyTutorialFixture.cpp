// The lobby tutorial runner's fixture set-up, compiled once for the runner's test files.
#include "tests/client/quests/LobbyTutorialFixture.h"

#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::LobbyTutorialTests {

// Fills the settings, declares the signals, connects the recorders and only then initializes the
// director. The rig is not installed here: Begin does that once a test has set its steps.
LobbyTutorialTest::LobbyTutorialTest() {
    TS::TutorialSettings tutorials;
    tutorials.IsEnabled = true;
    tutorials.BattleTutorials.emplace();
    // Two battles, so that a test can stand between them: with the first one completed the second
    // is still open.
    for (const char* code : {"battle-first", "battle-second"}) {
        TS::BattleTutorialSettings b;
        b.Code = code;
        tutorials.BattleTutorials->emplace_back(b);
    }
    tutorials.LobbyTutorials.emplace();
    TS::LobbyTutorialSettings lobby;
    lobby.Code = "lobby-first";
    lobby.Index = 2;
    tutorials.LobbyTutorials->emplace_back(lobby);
    // Assigned only when complete, as later changes to the local object would not reach the rig's
    // copy.
    rig.settings.Tutorial = tutorials;
    rig.UseSeason({0, 100});
    // Has to match the code in the lobby tutorial's settings above, which the scenarios' lookup
    // also compares against.
    scenarios.first->_code = "lobby-first";
    rig.Declare<Client::StartStepLobbyTutorialSignal>();
    rig.Declare<Client::FinishStepLobbyTutorialSignal>();
    rig.Declare<Client::OnTapLobbyTutorialSignal>();
    rig.Declare<Client::OnClickButtonLobbyTutorialSignal>();
    rig.Declare<Client::ChestOpenCompleteSignal>();
    rig.Declare<Client::LockCollectionGridSignal>();
    rig.Declare<Client::LockCollectionActionsSignal>();
    rig.Declare<Client::LockCollectionHorizontalLayoutGroupSignal>();
    rig.Declare<Client::LockDeckActionsSignal>();
    rig.Declare<Client::CollectionCardSelectedSignal>();
    rig.Declare<Client::CollectionCardPutInDeckSignal>();
    rig.Declare<Client::DeckCardSelectedSignal>();
    rig.Declare<Client::Lobby::HighlightElementsLobbyTutorialSignal>();
    rig.Declare<Client::UpdateActivePanelUISignal>();
    // Both doubles write through a pointer that starts as null, so this must happen before
    // anything can open the panel or send an event.
    overlay.log = &log;
    analytics.log = &log;
    // All recorders append to the one log, so a test can compare the order of locks, starts and
    // finishes across different signals.
    subscriptions.push_back(rig.hub.Subscribe<Client::StartStepLobbyTutorialSignal>(
        std::function<void(const Client::StartStepLobbyTutorialSignal&)>(
            [this](const auto& s) { log.push_back("start " + s.Code); })));
    subscriptions.push_back(rig.hub.Subscribe<Client::FinishStepLobbyTutorialSignal>(
        std::function<void()>([this] { log.push_back("finish"); })));
    subscriptions.push_back(rig.hub.Subscribe<Client::LockCollectionActionsSignal>(
        std::function<void(const Client::LockCollectionActionsSignal&)>(
            [this](const auto& s) { log.push_back("actions " + std::to_string(static_cast<int>(s.Type))); })));
    subscriptions.push_back(rig.hub.Subscribe<Client::LockCollectionGridSignal>(
        std::function<void(const Client::LockCollectionGridSignal&)>(
            [this](const auto& s) { log.push_back(std::string("grid ") + (s.Status ? "on" : "off")); })));
    // Last, when the settings and the recorders are in place.
    director.Initialize();
}

LobbyTutorialTest::~LobbyTutorialTest() = default;

}  // namespace Halvrek::Testing::LobbyTutorialTests
