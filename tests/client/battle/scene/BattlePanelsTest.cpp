// The battle layer's panels over the battle scope: the main panel after the countdown, with the hand
// the simulation deals the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleScopeKit.h"
#include "client/battle/hand/HandController.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/MainBattlePanelMediatorUI.h"
#include "client/battle/results/ResultsPorts.h"
#include "client/battle/scene/BattleManager.h"
#include "client/shell/util/ShellSignals.h"
#include "client/battle/scene/BattlePanelMeta.h"
#include "client/battle/scene/BattleSimulationUpdater.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "sim/rules/settings/SettingsAccess.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Plays a battle from scene load to a few frames past the countdown and checks what the battle
// layer then shows. The scripted meta gives fixed answers to the panels' questions about the
// player, rewards and quests, so the outcome does not depend on an account. PlayUntilTheStart
// binds it, starts the scope and then the session, steps frames and copies the findings into a
// Seen, which stays valid after the rig is gone. The test does this twice with new rigs and
// compares the two runs.
struct ScriptedPanelMeta final : IBattlePanelMeta, IResultsGameFlow {
    [[nodiscard]] bool IsFirstTutorialBattle() const override { return false; }
    [[nodiscard]] int32_t BattlesCount() const override { return 4; }
    [[nodiscard]] bool AutoBattleAvailableForActiveBattleVariant() const override { return false; }
    [[nodiscard]] bool CanActivateAutoBattle() const override { return false; }
    [[nodiscard]] bool CanBuyToken() const override { return false; }
    [[nodiscard]] int32_t Tokens() const override { return 0; }
    void ClickActivateArmyBotControl() override {}
    void ClickSpeed(int32_t) override {}
    void BuyAtoBattleInBattle() override {}
    void PlayUIManaFullSound() override {}
    void PlayUIDoubleManaSound() override {}
    [[nodiscard]] bool DisableAdditionalUIEffects() const override { return true; }
    [[nodiscard]] PlayerRoomInfo LocalPlayerPlate() const override { return {}; }
    [[nodiscard]] std::optional<SharedLogic::GameSettingsModels::BattleReward> LastReward() const override { return std::nullopt; }
    [[nodiscard]] SharedLogic::GameSettingsModels::BattleVariantRewardType VariantRewardType(Systems::BattleMode) const override {
        return {};
    }
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string&) const override { return {}; }
    [[nodiscard]] std::vector<std::string> GetProceededQuests() const override { return {}; }
    bool TryGetQuestBattleUIInfo(const std::string&, Progression::QuestItemBattleUIInfo&) override { return false; }
    Tasks::Task<std::optional<std::vector<std::string>>> GetFriendIds() override { co_return std::nullopt; }
    Tasks::Task<InviteResult> SendFriendInvite(std::string) override { co_return InviteResult{}; }
    [[nodiscard]] GameType CurrentGameType() const override { return GameType::Training; }
    [[nodiscard]] Systems::BattleMode CurrentBattleMode() const override { return Systems::BattleMode::WinPoints; }
    [[nodiscard]] PlayerRoomInfo OpponentRoomInfo() const override { return {}; }
    [[nodiscard]] bool CanShowFightMore() const override { return false; }
    void UseFastBattle() override {}
    void ResetFastBattle() override {}
    void FinishGame() override {}
};

// What one battle showed: the layer's stack after the start, the hand, the mana and the frame checksum.
struct Seen {
    bool mainOnTop = false;
    size_t stack = 0;
    // The two defaults differ on purpose: if the run returns early, or the hand view is missing,
    // the comparison of the two values fails instead of matching by accident.
    int32_t maxMana = -1, settingsMaxMana = -2;
    std::vector<std::string> hand;
    uint64_t checksum = 0;
};

std::vector<std::string> PlayerDeckCodes() {
    const auto deck = Systems::DeckSlot::TryParseText(App::DefaultBattle::PlayerDeck, false);
    std::vector<std::string> codes;
    // Text that can't be parsed gives an empty list, and the test's membership check then fails
    // for any card in the hand.
    if (deck)
        for (const Systems::DeckSlot& slot : *deck) codes.push_back(slot.Code);
    return codes;
}

Seen PlayUntilTheStart() {
    BattleScopeRig rig;
    ScriptedPanelMeta meta;
    // The ports are bound in the application scope before StartBattle, so they are in place when
    // the battle scope is built on top of it.
    rig.app.BindInstance<IBattlePanelMeta>(Held<IBattlePanelMeta>(meta));
    rig.app.BindInstance<IResultsGameFlow>(Held<IResultsGameFlow>(meta));
    rig.app.BindInstance<ITutorialResultsGameFlow>(Held<ITutorialResultsGameFlow>(meta));
    rig.KnowCards(PlayerDeckCodes());
    Seen seen;
    // EXPECT is used because gtest's ASSERT macros return without a value and can't be used in a
    // function that returns a Seen.
    EXPECT_TRUE(rig.StartBattle().empty());
    EXPECT_TRUE(rig.session.Start());
    auto manager = rig.battle->Resolve<BattleManager>();
    auto conductor = rig.battle->Resolve<Screens::BattleConductorUI>();
    rig.app.Hub()->Fire(BattleSceneLoadedSignal{});  // the scene loader's, in the application
    // Stops at the first tick in which the battle runs. The limit of 2000 ticks ends the loop if
    // the countdown does not finish.
    for (int i = 0; i < 2000 && manager->BattleState != Systems::BattleState::Running; ++i)
        rig.rig.Frame(BattleSimulationUpdater::DefaultTickSeconds);
    // Five more ticks give the layer time to replace the countdown with the main panel and fill
    // the hand before anything is read.
    rig.rig.Frames(5, BattleSimulationUpdater::DefaultTickSeconds);
    SimKit::SimulationSession* session = rig.session.RunningSession();
    // Without a session there is no frame to read, and back() on an empty stack is undefined. The
    // defaults returned here fail the test's checks.
    if (session == nullptr || conductor->PanelStates().empty()) return seen;
    seen.stack = conductor->PanelStates().size();
    // The last entry is the top of the stack. The cast gives null when another panel is there,
    // which leaves mainOnTop false.
    auto* main = dynamic_cast<Hud::MainBattlePanelMediatorUI*>(conductor->PanelStates().back().panel.get());
    seen.mainOnTop = main != nullptr;
    const auto* view = conductor->UIRoot()->gameObject().GetComponentInChildren<Hud::MainBattlePanelViewUI>();
    if (view != nullptr && view->HandView() != nullptr) seen.maxMana = view->HandView()->MaxManaPoints();
    // Read from the simulation's own frame, so the view's number is checked against the rules in
    // force and not against a constant.
    seen.settingsMaxMana = Systems::GetBattleSettings(session->VerifiedFrame()).Hand().MaxMana;
    for (const auto& slot : rig.battle->Resolve<HandController>()->VisibleSlots()) seen.hand.push_back(slot.CardCode);
    // A missing checksum becomes 0, which the test rejects before it compares the runs.
    seen.checksum = session->VerifiedChecksum(session->VerifiedFrame().Number()).value_or(0);
    return seen;
}

TEST(BattlePanelsTest, AfterTheCountdownTheConductorOpensTheMainPanelWithThePlayersHand) {
    const Seen first = PlayUntilTheStart();
    EXPECT_TRUE(first.mainOnTop);
    EXPECT_EQ(first.stack, 1u);  // the countdown has gone
    EXPECT_GT(first.settingsMaxMana, 0);
    EXPECT_EQ(first.maxMana, first.settingsMaxMana);
    // An empty hand would let the loop below pass without checking a card.
    ASSERT_FALSE(first.hand.empty());
    const std::vector<std::string> deck = PlayerDeckCodes();
    for (const std::string& code : first.hand) EXPECT_NE(std::find(deck.begin(), deck.end(), code), deck.end()) << code;
    const Seen second = PlayUntilTheStart();
    // Rules out two runs that match only because neither of them produced a checksum.
    EXPECT_NE(first.checksum, 0u);
    // Equal checksums mean that both runs reached the same simulation state, so the equal hands
    // below are no coincidence of the view.
    EXPECT_EQ(second.checksum, first.checksum);
    EXPECT_EQ(second.hand, first.hand);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
