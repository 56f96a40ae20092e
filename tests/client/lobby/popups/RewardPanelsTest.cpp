/*
 * Checks three popup panels by pressing their buttons and reading what was recorded. PanelsRig
 * opens a popup entry on the conductor's stack, View builds a panel with named buttons, and each
 * test puts the matching mediator over it. Requests to the server side end in the recorded
 * signals, which change no model, so a test edits the feed's model itself to stand for the
 * outcome. A press that closes the panel uses up the stack entry, and a test opens a new one
 * before pressing again.
 */
#include <gtest/gtest.h>

#include "client/lobby/popups/RewardPanels.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;
using RewardType = SharedLogic::Source::RewardData::RewardType;

struct Links final : IExternalLinks {
    Lines opened;
    void OpenURL(const std::string& a) override { opened.push_back(a); }
};
struct ChestAnimations final : IChestRewardAnimation {
    Lines played;
    // The completion callback is dropped and so never runs. A group without a code is recorded as
    // an empty string, which still counts as a played animation.
    void PlayChestRewardAnimation(const RewardGroupData& group, std::function<void()>) override {
        played.push_back(group.code.value_or(""));
    }
};
struct Settings final : Services::IGameSettingsSource {
    SharedLogic::GameSettingsModels::GameSettings settings;
    const Services::GameSettingsModel* CurrentGameSettings() const override { return &settings; }
};
// Holds a model of its own, separate from the one PanelsRig gives to the conductor; a change meant
// for a panel has to go into this one.
struct Feed final : Services::IMetaModelFeed {
    HeldModel held;
    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return &held.model; }
    Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override {
        // The handler is not kept, so no update ever reaches a panel through this feed.
        return {};
    }
};

struct PanelsRig : ::testing::Test, LobbyScope {
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::shared_ptr<RecordingMetaSignals> signals = std::make_shared<RecordingMetaSignals>();
    std::shared_ptr<Feed> feed = std::make_shared<Feed>();
    std::shared_ptr<Links> links = std::make_shared<Links>();

    void SetUp() override {
        Start<>();
        conductor = OpenConductor(held, release);
        conductor->OpenPopupPanel();  // holds the panel's place on the stack
        // HeldModel's constructor does not fill the rewards model, and the consolation test calls
        // into it.
        feed->held.model.rewardsModel = SharedLogic::MetaModels::RewardsModel{};
    }
    // Builds the root, then the buttons, and adds the view last, when its children are there. The
    // number beside a name becomes the button's action, cast to the enum that goes with the view
    // type; for the consolation view it is ignored, so any value will do.
    template <class TView>
    TView& View(std::initializer_list<std::pair<const char*, int>> buttons = {}) {
        auto& root = rig.world.CreateUIObject("Panel");
        for (const auto& [name, action] : buttons) {
            auto& child = rig.world.CreateUIObject(name);
            child.transform().SetParent(&root.transform());
            child.template AddComponent<Halvrek::UI::Button>();
            if constexpr (std::is_same_v<TView, TutorialRewardLobbyPanelViewUI>)
                child.template AddComponent<NavigationButton>()._action = static_cast<UINavigationAction>(action);
            else if constexpr (std::is_same_v<TView, DiscordInvitationLobbyPanelViewUI>)
                child.template AddComponent<ConfirmationPopupButton>()._action = static_cast<ConfirmationPopupAction>(action);
            else
                (void)action;
        }
        auto& view = root.template AddComponent<TView>();
        return view;
    }
    static Halvrek::UI::Button& Button(UI::BaseViewUI& view, const char* name) {
        return *FindDescendant(view.transform(), name)->GetComponent<Halvrek::UI::Button>();
    }
};

TEST_F(PanelsRig, TheTutorialRewardRunsItsAcceptedActionOnConfirmAndOnCancel) {
    auto tutorials = std::make_shared<ScriptedTutorials>();
    auto& view = View<TutorialRewardLobbyPanelViewUI>({{"Confirm", 3}, {"Cancel", 2}, {"Home", 1}});
    Lobby::TutorialRewardLobbyPanelMediatorUI panel(view, tutorials, conductor);
    panel.Initialize();
    rig.Frame();
    int accepted = 0;
    panel.SetAcceptedAction([&] { ++accepted; });
    Button(view, "Home").Press();
    EXPECT_EQ(accepted, 0);
    Button(view, "Cancel").Press();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(tutorials->rewardsReceived, 0);
    // Cancel has used up the popup's entry, so Confirm needs a new one. With it in place, the
    // final count of 1 means that Confirm closed the panel too.
    conductor->OpenPopupPanel();
    Button(view, "Confirm").Press();
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(tutorials->rewardsReceived, 1);
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
}

TEST_F(PanelsRig, TheConsolationClaimPlaysOnlyChestGroupsWhileTheViewShows) {
    auto animations = std::make_shared<ChestAnimations>();
    auto& view = View<ConsolationPrizeLobbyPanelViewUI>({{"ClaimRewardButton", 0}});
    view.Awake();
    Lobby::ConsolationPrizeLobbyPanelMediatorUI panel(view, conductor, signals, feed, animations);
    panel.Show();
    // Shown twice on purpose: the single press below must still send one signal, so a second Show
    // may not hook the button again.
    panel.Show();
    Button(view, "ClaimRewardButton").Press();
    EXPECT_EQ(signals->Names(), (Lines{"ReceiveRewardConsolationPrizeMetaSignal"}));
    RewardGroupData gold, chest;
    gold.rewardType = RewardType::Gold;
    // The gold group has a code as well, so it can be left out only because of its type and not
    // because the code is missing.
    gold.code = "gold";
    chest.rewardType = RewardType::Chest;
    chest.code = "consolationChest";
    feed->held.model.rewardsModel->OnApplyRewardGroup({gold, chest}, 0);
    EXPECT_EQ(animations->played, (Lines{"consolationChest"}));
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
    view.gameObject().SetActive(false);
    // The same chest group played a moment ago; the count staying at 1 shows that the hidden view
    // is what stops it.
    feed->held.model.rewardsModel->OnApplyRewardGroup({chest}, 0);
    EXPECT_EQ(animations->played.size(), 1u);
}

TEST_F(PanelsRig, TheInvitationIsMarkedViewedAtOnceAndItsPrizeGrantedOnce) {
    // Text left by another test in this shared table could change the label expected below.
    LocalizationTable::Current().Clear();
    auto settings = std::make_shared<Settings>();
    settings->settings.ApplicationSettings = SharedLogic::GameSettingsModels::ApplicationSettings{};
    settings->settings.ApplicationSettings->DiscordLink = "https://community.example/join";
    auto& view = View<DiscordInvitationLobbyPanelViewUI>({{"Join", 0}, {"Later", 1}});
    view.Awake();
    // View creates buttons but no text, so the label is attached by hand before the mediator uses
    // it.
    view.joinText = &view.gameObject().AddComponent<Halvrek::UI::Text>();
    Lobby::DiscordInvitationLobbyPanelMediatorUI panel(view, conductor, signals, feed, settings, links);
    panel.Initialize();
    EXPECT_EQ(signals->Names(), (Lines{"DiscordInvitationViewedMetaSignal"}));
    panel.Show();
    EXPECT_EQ(view.joinText->text, "JOIN NOW AND GET <sprite=0> 100");
    rig.Frame();
    Button(view, "Join").Press();
    EXPECT_EQ(signals->Names(), (Lines{"DiscordInvitationViewedMetaSignal", "DiscordInvitationPrizeReceivedMetaSignal"}));
    EXPECT_EQ(links->opened, (Lines{"https://community.example/join"}));
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
    // The recorded prize signal does not touch the model, so the grant is entered by hand. From
    // here Join still opens the link, taking the links to 2, while the signals stay at 2.
    feed->held.model.gameStatistics->DiscordInvitationPrizeReceived = true;
    conductor->OpenPopupPanel();
    Button(view, "Join").Press();
    EXPECT_EQ(signals->fired.size(), 2u);
    EXPECT_EQ(links->opened.size(), 2u);
    conductor->OpenPopupPanel();
    Button(view, "Later").Press();
    EXPECT_EQ(links->opened.size(), 2u);
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
