// The battle flow rig's views: the battle panels' templates and the results' texts and way back.
#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battle/screen/LoadingBattlePanel.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/ui/top/TopUIConductor.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/BattleFlowRig.h"

namespace Halvrek::Client::Testing {

// The object is created in the root's own world and then parented by transform, so nested calls
// build a tree: a widget made under the hand's object hangs below the hand, not directly below the
// panel.
Engine::GameObject& ChildOf(Engine::GameObject& root, const char* name) {
    auto& child = root.world().CreateUIObject(name);
    child.transform().SetParent(&root.transform());
    return child;
}

namespace {

using Battle::Hud::MainBattlePanelViewUI;

// The battle panels' views with the widgets the test reads; the lobby's views otherwise.
TemplatesProvider::TemplateReader BattleFlowViews() {
    // The reader picks a builder by the asset's content, not its key: the rig stages
    // "UI/MainBattlePanel" with the content "MainBattlePanel", and that text is the kind compared
    // here.
    return [](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
        const std::string kind = asset.bytes;
        if (kind == "MainBattlePanel")
            return [](Engine::GameObject& root) {
                auto& view = root.AddComponent<MainBattlePanelViewUI>();
                auto& hand = ChildOf(root, "Hand").AddComponent<Battle::Hud::HandViewUI>();
                // Each link is set together with the component that owns it, so the hand has to
                // exist before its text is linked, and the hand before the panel's link to it.
                hand._maxManaPointsText.Set(hand, &ChildOf(hand.gameObject(), "MaxMana").AddComponent<Halvrek::UI::Text>());
                view.handViewUI.Set(view, &hand);
            };
        if (kind == "ResultsBattlePanel")
            return [](Engine::GameObject& root) {
                auto& view = root.AddComponent<Battle::ResultsBattlePanelViewUI>();
                // Both texts must be linked, because ResultsTexts reads through the two links
                // without a null check.
                view._trophyText.Set(view, &ChildOf(root, "Trophy").AddComponent<Halvrek::UI::Text>());
                view._goldText.Set(view, &ChildOf(root, "Gold").AddComponent<Halvrek::UI::Text>());
            };
        if (kind == "Army") return [](Engine::GameObject& root) { root.AddComponent<Battle::ArmyView>(); };
        if (kind == "LoadingBattlePanel")
            return [](Engine::GameObject& root) { root.AddComponent<Battle::Screens::LoadingBattlePanelViewUI>(); };
        // A kind not matched above falls through to the lobby's reader, which therefore also
        // decides what an unknown asset gives.
        return LobbyViews()(asset);
    };
}

// The conductor comes from the scope of the scene loaded now, so this is meant for use while the
// battle scene is up.
std::shared_ptr<Battle::Screens::BattleConductorUI> Layer(ClientComposition& client) {
    return client.SceneScope()->Resolve<Battle::Screens::BattleConductorUI>();
}
// Null when no such view hangs below the layer's root. The root itself is dereferenced unchecked,
// which is why both callers ask ResultsShown first.
template <class T>
T* ViewOf(ClientComposition& client) {
    return Layer(client)->UIRoot()->gameObject().GetComponentInChildren<T>();
}

}  // namespace

// Only the template reader is replaced; the room service's address and the battle content stay as
// BattleConfiguration set them.
ClientComposition::Configuration BattleFlowRig::FlowConfiguration() {
    auto configuration = BattleConfiguration();
    configuration.engine.templateReader = BattleFlowViews();
    return configuration;
}

std::optional<std::pair<std::string, std::string>> BattleFlowRig::ResultsTexts() {
    if (!ResultsShown()) return std::nullopt;
    auto* results = ViewOf<Battle::ResultsBattlePanelViewUI>(*client);
    if (results == nullptr) return std::nullopt;
    return std::pair{results->_trophyText.Get(*results)->text, results->_goldText.Get(*results)->text};
}

bool BattleFlowRig::LeaveByTheResults() {
    if (!RunUntil([&] { return ResultsShown(); }, 60)) return false;
    auto* results = ViewOf<Battle::ResultsBattlePanelViewUI>(*client);
    if (results == nullptr) return false;
    results->OnResultsActions.Invoke(Halvrek::UI::Common::Results::ResultsAction::OnClickLobby);
    // The top conductor is resolved from the application scope, not the scene's, because the wait
    // below runs across the change from battle to lobby. The results view is not touched again
    // after the click.
    auto top = client->Application().Resolve<Halvrek::UI::Common::TopUIConductor>();
    // Both conditions are needed: the lobby can already be the loaded scene while a panel, such as
    // the loading screen, is still on the top layer.
    return FramesUntil([&] { return client->LoadedScene() == ClientComposition::Scene::Lobby && top->PanelStates().empty(); });
}

}  // namespace Halvrek::Client::Testing
