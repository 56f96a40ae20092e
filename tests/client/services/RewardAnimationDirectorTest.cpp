// The reward presentation: panel order, waits for the player, and the summed currency fly-ins.
#include <gtest/gtest.h>

#include "client/services/RewardAnimationDirector.h"
#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Testing {
namespace {

using Client::RewardGroup;
using Client::RewardType;
using SharedLogic::Source::RewardData::BaseReward;

// A panel without a screen: the test sets completed to play the player closing it, and reads
// disposed to see whether the director let it go.
class Panel final : public Client::IChestPanel {
public:
    bool IsCompleted() const override { return completed; }
    void Dispose() override { disposed = true; }
    bool completed = false;
    bool disposed = false;
};

// Writes each opening down as one string with its flags, so a single vector comparison checks the
// order, the kind of panel and the options together.
class Panels final : public Client::IRewardPanels {
public:
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const RewardGroup& group, bool hideHeader) override {
        return Open("group " + group.code.value_or("") + (hideHeader ? " hidden header" : ""));
    }
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const BaseReward& reward, bool autoHide) override {
        return Open("single " + reward.Code.value_or("") + (autoHide ? " auto hide" : ""));
    }
    std::shared_ptr<Client::IChestPanel> OpenChestPanelOnTop(const RewardGroup& group, bool) override {
        return Open("top " + group.code.value_or(""));
    }
    // Hands back no panel, so the director has nothing to poll here. The entry goes into opened
    // only, which means indices in opened and panels can drift apart.
    void ShowBuyWarPassAnimation(const std::string& code, int delay) override {
        opened.push_back("warpass " + code + " " + std::to_string(delay));
    }
    // Keeps a second owner of the panel, so the test can still read disposed after the director
    // has dropped its own pointer.
    std::shared_ptr<Panel> Open(std::string what) {
        opened.push_back(std::move(what));
        panels.push_back(std::make_shared<Panel>());
        return panels.back();
    }
    std::vector<std::string> opened;
    std::vector<std::shared_ptr<Panel>> panels;
};

RewardGroup Group(RewardType type, std::string code, std::vector<BaseReward> rewards) {
    RewardGroup::RewardArray array;
    for (auto& r : rewards) array.emplace_back(std::move(r));
    return RewardGroup(type, array, std::move(code));
}
BaseReward Reward(RewardType type, std::string code, int32_t value) {
    BaseReward r;
    r.RewardType = type;
    r.Code = std::move(code);
    r.Value = value;
    return r;
}

// Member order matters: the hub needs the loop, the director needs panels, hub and loop, and
// flyIns comes last so that the subscription ends before fired, which its handler writes to, is
// destroyed.
class RewardAnimationTest : public ::testing::Test {
protected:
    RewardAnimationTest() : hub(loop, "lobby") {
        // The signal is declared before the subscription on the next line.
        hub.DeclareSignal<Client::PlayCurrencyGainAnimationSignal>().OptionalSubscriber();
        flyIns = hub.Subscribe<Client::PlayCurrencyGainAnimationSignal>(
            std::function<void(const Client::PlayCurrencyGainAnimationSignal&)>(
                [this](const auto& s) { fired.emplace_back(static_cast<int>(s.currencyType), s.amount); }));
    }
    // At the default step ten frames make one second.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) loop.RunFrame(dt);
    }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub;
    Panels panels;
    Client::RewardAnimationDirector director{panels, hub, loop};
    std::vector<std::pair<int, int32_t>> fired;
    Signals::SignalSubscription flyIns;
};

TEST_F(RewardAnimationTest, ChestThenCardThenTheSummedCurrencies) {
    // The groups are passed as gold, card, chest, pack, but the chest opens first and the card
    // after it. The gold group, like the pack, opens no panel.
    auto task = director.PlayRewardsAnimation(
        {1, 2, 0}, {Group(RewardType::Gold, "g", {Reward(RewardType::Gold, "gold", 100)}),
                    Group(RewardType::Card, "x", {Reward(RewardType::Card, "archer", 2)}),
                    Group(RewardType::Chest, "c", {Reward(RewardType::Gold, "gold", 5)}),
                    Group(RewardType::SupplyPack, "pack", {Reward(RewardType::SupplyPack, "gems", 7)})});
    // The first panel opens inside the call, before any frame has run.
    EXPECT_EQ(panels.opened, std::vector<std::string>{"group c hidden header"}) << "the pack shows no panel";
    Frames(3);
    EXPECT_EQ(panels.opened.size(), 1u) << "waits for the player";
    // Completion is noticed on the next frame, and the following panel opens in that same frame.
    panels.panels[0]->completed = true;
    Frames(1);
    EXPECT_EQ(panels.opened, (std::vector<std::string>{"group c hidden header", "single archer auto hide"}));
    // The fly-ins wait for the last panel, although the amounts were known from the start.
    EXPECT_TRUE(fired.empty());
    panels.panels[1]->completed = true;
    Frames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(panels.panels[0]->disposed);
    EXPECT_TRUE(panels.panels[1]->disposed);
    // The gold group's 100 and the chest's 5 become one entry of 105, and the pack gives 7. The
    // third currency gained nothing and is still sent, with 0.
    EXPECT_EQ(fired, (std::vector<std::pair<int, int32_t>>{{2, 105}, {1, 7}, {4, 0}}));
}

TEST_F(RewardAnimationTest, WarPassDelaysTheRestBySecondAndEmptyListStillFlies) {
    auto task = director.PlayRewardsAnimation(
        {}, {Group(RewardType::Warpass, "w", {Reward(RewardType::Warpass, "season1", 1)})});
    EXPECT_EQ(panels.opened, std::vector<std::string>{"warpass season1 0"});
    // Nine frames are 0.9 s, still inside the delay; three more reach 1.2 s. Both counts keep
    // clear of the exact second, where adding up 0.1 could round either way.
    Frames(9);
    EXPECT_TRUE(fired.empty());
    Frames(3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(fired.size(), 3u);

    fired.clear();
    auto empty = director.PlayRewardsAnimation({}, {});
    // With no panel and no war pass there is nothing to wait for, so all three signals fire within
    // the call, each with 0. Only the task needs one more frame.
    EXPECT_EQ(fired, (std::vector<std::pair<int, int32_t>>{{2, 0}, {1, 0}, {4, 0}}));
    EXPECT_FALSE(empty.IsCompleted()) << "completes at the end of the frame";
    Frames(1);
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
}

TEST_F(RewardAnimationTest, SingleChestCallsBackAfterClosingAndKeepsThePanel) {
    int calls = 0;
    // The callback runs in a later frame and holds calls by reference, so the counter has to
    // outlive the frames run below.
    director.PlayChestRewardAnimation(Group(RewardType::Chest, "c", {}), [&] { ++calls; });
    EXPECT_EQ(panels.opened, std::vector<std::string>{"top c"});
    Frames(2);
    EXPECT_EQ(calls, 0);
    panels.panels[0]->completed = true;
    Frames(1);
    EXPECT_EQ(calls, 1);
    // Unlike the panels of PlayRewardsAnimation, this one is not disposed after completion.
    EXPECT_FALSE(panels.panels[0]->disposed);
}

}  // namespace
}  // namespace Halvrek::Testing
