// The matchmaking screen's fixture: its set-up and the views it builds, compiled once.
#include "tests/client/lobby/matchmaking/NetworkLobbyRig.h"

namespace Halvrek::Client::Lobby::Testing::Matchmaking {

// Reads reachable when the body runs and awaits nothing, so a test sets the flag before the screen
// makes its check.
Tasks::Task<bool> Services::CheckServerAvailability() { co_return reachable; }

// Defaulted here and not in the class, so the code that builds and tears down the members is
// generated in this file.
MatchmakingRig::MatchmakingRig() = default;
MatchmakingRig::~MatchmakingRig() = default;

void MatchmakingRig::SetUp() {
    Start<MatchSearchFailSignal>();
    Hub().DeclareSignalWithId<bool>("OnApplicationFocus").OptionalSubscriber();
    // Both pointers are null until this line, and the doubles write through them, so it comes
    // before the panels are opened.
    game->calls = services->calls = &calls;
    conductor = OpenConductor(held, release);
    conductor->OpenNetworkPanel();  // the recording double holds the screen's place in the stack
}

Engine::GameObject& MatchmakingRig::Child(const std::string& name) {
    auto& child = rig.world.CreateUIObject(name);
    child.transform().SetParent(&root->transform());
    return child;
}

// root is assigned first because Child parents to it, and the children come before the view is
// added and bound. A second call builds a new tree, and Text, Enemy and Back then search that one.
Lobby::NetworkLobbyPanelMediatorUI& MatchmakingRig::Make() {
    root = &rig.world.CreateUIObject("NetworkLobbyPanel");
    Child("_playerInfoUI").AddComponent<Plate>();
    Child("_EnemyInfoUI").AddComponent<Plate>();
    auto& back = Child("_backButton");
    back.AddComponent<Halvrek::UI::Button>();
    back.AddComponent<Halvrek::UI::CanvasGroup>();
    for (const char* t : {"_minText", "_secText", "_networkStatusText", "_headerText"}) Child(t).AddComponent<Halvrek::UI::Text>();
    Child("_timerRoot");
    Child("_opponetInfoGO");
    Child("_arenaUi").AddComponent<Arena>();
    Child("_FadeCanvasGroup").AddComponent<Halvrek::UI::CanvasGroup>();
    Child("_centerCanvasGroup").AddComponent<Halvrek::UI::CanvasGroup>();
    // Setting withRing after this call has no effect on the tree just built.
    if (withRing) Child("_opponentTimer").AddComponent<Ring>();
    auto& view = root->AddComponent<NetworkLobbyPanelViewUI>();
    view.Bind();
    screen = std::make_shared<Lobby::NetworkLobbyPanelMediatorUI>(view, HubRef(), conductor, game, player, services);
    screen->Initialize();
    return *screen;
}

std::string MatchmakingRig::Text(const char* name) const {
    return FindDescendant(root->transform(), name)->GetComponent<Halvrek::UI::Text>()->text;
}

Plate& MatchmakingRig::Enemy() { return *FindDescendant(root->transform(), "_EnemyInfoUI")->GetComponent<Plate>(); }

Halvrek::UI::Button& MatchmakingRig::Back() { return *FindDescendant(root->transform(), "_backButton")->GetComponent<Halvrek::UI::Button>(); }

size_t MatchmakingRig::StackSize() const { return conductor->PanelStates().size(); }

}  // namespace Halvrek::Client::Lobby::Testing::Matchmaking
