// The battle HUD rig's templates and the player's moves on the main panel; its emoji views are in
// BattleHudEmojis.cpp.
#include "tests/client/app/composition/support/BattleHudRig.h"

#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client::Testing {

namespace {

using Battle::Hud::MainBattlePanelViewUI;

// The main panel's emoji fan (its button, the fan and four slots), the two emoji anchors and the area
// of the off-screen indicators, linked as the authored template links them.
void AddHudParts(Engine::GameObject& root) {
    // The view must already be on the root, so this runs after the flow's own builder; on a root
    // without it nothing is added.
    auto* view = root.GetComponent<MainBattlePanelViewUI>();
    if (view == nullptr) return;
    // The hand is the one the flow's template linked. Without it the fan is left out, but the
    // anchors and the indicator area are still made.
    if (auto* hand = view->HandView()) {
        auto& emoji = hand->_emojiSettings;
        Engine::GameObject& button = ChildOf(hand->gameObject(), "EmojiButton");
        emoji._root.Set(*hand, &button.transform());
        Engine::GameObject& fan = ChildOf(button, "Fan");
        emoji._slotRoot.Set(*hand, &fan);
        // The tree is hand, EmojiButton, Fan, then four objects all named "Slot". Their place in
        // the list tells them apart, not their name, so the order of adding is the slot number.
        for (int i = 0; i < BattleHudRig::EmojiSlots; ++i) {
            emoji._slots.emplace_back();
            emoji._slots.back().Set(*hand, &ChildOf(fan, "Slot").transform());
        }
    }
    view->leftPlayerEmoji.Set(*view, &ChildOf(root, "LeftEmoji").transform());
    view->RightPlayerEmoji.Set(*view, &ChildOf(root, "RightEmoji").transform());
    view->_indicatorArea.Set(*view, &ChildOf(root, "Indicators").transform());
}

}  // namespace

ClientComposition::Configuration BattleHudRig::HudConfiguration() {
    auto entries = ClientContent();
    entries.push_back({"UI/EmojiBaseUI", "EmojiBaseUI.bin", {}, "EmojiBaseUI"});
    // This call also writes to the rig's content folder, copying over files of the same name, so
    // the emoji view's entry is there before a client is made from the configuration.
    StageContent(entries);
    auto configuration = FlowConfiguration();
    // The flow's reader is captured by value, since this assignment replaces it; a reference to
    // the field would make the new reader call itself without end.
    configuration.engine.templateReader = [flow = configuration.engine.templateReader](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
        const std::string kind = asset.bytes;
        if (kind == "EmojiBaseUI") return EmojiViewTemplate();
        auto built = flow(asset);
        if (kind != "MainBattlePanel") return built;
        // The flow's builder runs first because AddHudParts looks up the view and the hand it
        // adds. An empty builder is skipped.
        return [built](Engine::GameObject& root) {
            if (built) built(root);
            AddHudParts(root);
        };
    };
    return configuration;
}

// The view is looked up anew on each call and belongs to the scene, so callers should ask again
// after frames have run instead of keeping the pointer.
MainBattlePanelViewUI* BattleHudRig::MainView() {
    if (!InBattle()) return nullptr;
    auto layer = client->SceneScope()->Resolve<Battle::Screens::BattleConductorUI>();
    return layer->UIRoot() ? layer->UIRoot()->gameObject().GetComponentInChildren<MainBattlePanelViewUI>() : nullptr;
}

bool BattleHudRig::HasHand() {
    auto* view = MainView();
    return view != nullptr && view->HandView() != nullptr;
}

bool BattleHudRig::EmojiButtonShown() {
    auto* hand = HasHand() ? MainView()->HandView() : nullptr;
    Engine::Transform* button = hand ? hand->_emojiSettings._root.Get(*hand) : nullptr;
    // This reads the button's own switch only; a hidden parent does not make it false.
    return button != nullptr && button->gameObject().activeSelf();
}

bool BattleHudRig::CanOpenEmojis() { return HasHand() && MainView()->HandView()->CanOpenEmojis; }

BattleFlowRig::Played BattleHudRig::PlayAndConcedeWith(const std::function<void()>& moves) {
    Played played;
    // When the battle never runs, the record goes back with ended false and no config, and the
    // moves are not made.
    if (!RunUntilTheBattleRuns(played)) return played;
    auto manager = client->SceneScope()->Resolve<Battle::BattleManager>();
    auto session = client->Application().Resolve<Battle::IBattleSession>();
    played.mainPanel = MainView() != nullptr;
    // The start data is read from the verified frame before the player's moves, so the record
    // describes the battle as it began.
    played.config = Systems::RuntimeConfig::ToByteArray(Systems::GetRuntimeConfig(session->RunningSession()->VerifiedFrame()));
    Frame();
    moves();
    // The view is fetched again because the moves may have changed what is shown. If it has gone,
    // no concede is sent and ended is true only if the battle ends by itself within the limit.
    if (auto* view = MainView()) view->OnClickBattleMainPanelAction.Invoke(Battle::Hud::BattleMainPanelButtonAction::ConfirmConcede);
    played.ended = RunUntil([&] { return manager->BattleState == Systems::BattleState::Ended; }, 600);
    return played;
}

}  // namespace Halvrek::Client::Testing
