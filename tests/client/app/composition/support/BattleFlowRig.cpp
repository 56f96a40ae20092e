// The battle flow rig's battle: its start, the concede and the end.
#include "tests/client/app/composition/support/BattleFlowRig.h"

#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client::Testing {

namespace {

using Battle::Hud::MainBattlePanelViewUI;

// Looked up anew on each call from the current scene's scope, so no helper here holds on to a
// layer from an earlier scene.
std::shared_ptr<Battle::Screens::BattleConductorUI> Layer(ClientComposition& client) {
    return client.SceneScope()->Resolve<Battle::Screens::BattleConductorUI>();
}
// The layer's top screen under its contract, which the real screen implements.
template <class TContract>
bool OnTop(ClientComposition& client) {
    auto layer = Layer(client);
    // The back of PanelStates is the top screen. The empty check must come first, since back() on
    // an empty list is undefined; a different screen on top makes the cast null and the answer
    // false.
    return !layer->PanelStates().empty() && dynamic_cast<TContract*>(layer->PanelStates().back().panel.get()) != nullptr;
}

}  // namespace


// Runs three steps in order: asset provider, settings database, model. Each wait steps frames
// until its task completes, and a wait that gives up returns false before the next step starts.
bool BattleFlowRig::StartFlow() {
    auto& app = client->Application();
    auto init = app.Resolve<RemoteAssetProvider>()->Initialize();
    if (!FramesUntil([&] { return init.IsCompleted(); })) return false;
    auto load = app.Resolve<SettingsProvider>()->LoadDatabase();
    if (!FramesUntil([&] { return load.IsCompleted(); })) return false;
    return LoadModel();
}


bool BattleFlowRig::RunUntilTheBattleRuns(Played& played) {
    std::map<int32_t, uint64_t>* checksums = &played.checksums;
    auto manager = client->SceneScope()->Resolve<Battle::BattleManager>();
    auto session = client->Application().Resolve<Battle::IBattleSession>();
    bool hooked = false;
    const bool running = RunUntil([&] {
        // The session may not exist on the first polls, so the hook is set once, on the first poll
        // that finds it.
        if (!hooked && session->RunningSession() != nullptr) {
            // Sums are keyed by tick: a tick reported twice keeps its later sum.
            session->RunningSession()->SetChecksumCallback([checksums](int32_t tick, uint64_t sum) { (*checksums)[tick] = sum; });
            hooked = true;
        }
        return manager->BattleState == Systems::BattleState::Running;
    }, 1200);
    // The caller dereferences the session straight away, so the Running state alone is not enough.
    return running && session->RunningSession() != nullptr;
}

BattleFlowRig::Played BattleFlowRig::PlayAndConcede() {
    Played played;
    if (!RunUntilTheBattleRuns(played)) return played;
    auto manager = client->SceneScope()->Resolve<Battle::BattleManager>();
    auto session = client->Application().Resolve<Battle::IBattleSession>();
    played.mainPanel = OnTop<Battle::Screens::MainBattlePanelMediatorUI>(*client);
    if (auto* view = Layer(*client)->UIRoot()->gameObject().GetComponentInChildren<MainBattlePanelViewUI>(); view && view->HandView()) played.maxMana = view->HandView()->MaxManaPoints();
    // Held by reference, so the mana setting and the config are copied out before Frame() below
    // moves the battle on.
    const SimKit::Frame& frame = session->RunningSession()->VerifiedFrame();
    played.settingsMaxMana = Systems::GetBattleSettings(frame).Hand().MaxMana;
    played.config = Systems::RuntimeConfig::ToByteArray(Systems::GetRuntimeConfig(frame));
    Frame();
    // The concede popup's confirmation, as the player presses it.
    if (auto* view = Layer(*client)->UIRoot()->gameObject().GetComponentInChildren<MainBattlePanelViewUI>())
        view->OnClickBattleMainPanelAction.Invoke(Battle::Hud::BattleMainPanelButtonAction::ConfirmConcede);
    // A battle that does not end within the limit leaves ended false; the rest of the result is
    // still returned.
    played.ended = RunUntil([&] { return manager->BattleState == Systems::BattleState::Ended; }, 600);
    return played;
}

bool BattleFlowRig::LoadBattleLocation() {
    auto load = client->Application().Resolve<ScenesDirector>()->LoadBattleSceneAsync(Location);
    return RunUntil([&] { return load.IsCompleted() && InBattle(); }, 600);
}

// InBattle() is tested first because OnTop uses the scene's layer without a null check.
bool BattleFlowRig::ResultsShown() { return InBattle() && OnTop<Battle::Screens::ResultsBattlePanelMediatorUI>(*client); }

// Listed from bottom to top, so the last element is the screen OnTop looks at.
std::vector<std::shared_ptr<UI::IMediatorUI>> BattleFlowRig::BattleScreens() {
    std::vector<std::shared_ptr<UI::IMediatorUI>> screens;
    for (const auto& state : Layer(*client)->PanelStates()) screens.push_back(state.panel);
    return screens;
}

bool BattleFlowRig::SessionRunning() { return client->Application().Resolve<Battle::IBattleSession>()->RunningSession() != nullptr; }



}  // namespace Halvrek::Client::Testing
