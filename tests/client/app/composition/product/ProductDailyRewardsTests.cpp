// The daily rewards screen opened from the product's main screen with the product's tiles and reward
// items, and the reward factory's answers for templates the product lacks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "meta/model/MetaModel.h"
#include "platform/log/EngineLog.h"
#include "tests/client/app/composition/product/ProductContent.h"

namespace Halvrek::Client {
namespace {

using Shop::RewardType;

// Whether the part lies below the root.
bool RewardPartLiesBelow(const Engine::Component& part, const Engine::Transform& root) {
    for (const Engine::Transform* t = part.transform().parent(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

using Testing::ProductTemplatesTest;

// A reward whose item template is missing gives no item and the address in the log; the daily rewards
// screen still makes every day's tile and the items it can.
TEST_F(ProductTemplatesTest, AMissingRewardItemTemplateGivesNoItemAndTheScreenGoesOn) {
    ASSERT_NE(OpenMain(), nullptr);
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    auto factory = Lobby().Resolve<Shop::UIRewardFactory>();
    ASSERT_NE(factory, nullptr);
    auto& root = world.CreateUIObject("Root");
    Shop::ProgressRewardItemUI* item = nullptr;
    {
        Log::ScopedLogCapture logs;
        // Never warmed at all: every kind the daily logins warm is shipped.
        EXPECT_FALSE(factory->TryGetUIItemForDailyLoginReward({RewardType::AccessMap, std::string("map"), 1}, &root.transform(), item));
        EXPECT_EQ(item, nullptr);
        std::string text;
        for (const auto& entry : logs.Entries()) text += entry.text + "\n";
        EXPECT_NE(text.find("UI/DailyLogins/AccessMap"), std::string::npos) << text;
    }
    EXPECT_EQ(root.transform().childCount(), 0u);
    ASSERT_TRUE(factory->TryGetUIItemForDailyLoginReward({RewardType::Gold, std::nullopt, 40}, &root.transform(), item));
    EXPECT_EQ(item->_labelText->text, "<sprite=1> 40");
    // A card on a day is the daily logins' own card item.
    ASSERT_TRUE(factory->TryGetUIItemForDailyLoginReward({RewardType::Card, std::string("knight"), 1}, &root.transform(), item));
    EXPECT_EQ(item->Key(), "UI/DailyLogins/Card");
    EXPECT_NE(dynamic_cast<Shop::ProgressCardRewardITemUI*>(item), nullptr);
    // The main screen's informer of a chest is the product's chest picture; gold has none.
    Progression::RewardForInformerItemUI* informer = nullptr;
    EXPECT_FALSE(factory->TryGetUIItemForMainPanelRewardInformer({RewardType::Gold, std::nullopt, 40}, &root.transform(), informer));
    EXPECT_EQ(informer, nullptr);
    ASSERT_TRUE(factory->TryGetUIItemForMainPanelRewardInformer({RewardType::Arena, std::string("arena_1"), 1}, &root.transform(), informer));
    auto* arena = dynamic_cast<Progression::ArenaInformerItemUI*>(informer);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->transform().parent(), &root.transform());
    ASSERT_NE(arena->_arenaImage, nullptr);
    EXPECT_TRUE(RewardPartLiesBelow(*arena->_arenaImage, arena->transform())) << "the copy shows the template's picture";
}

// The returning player has today's daily reward to claim. The main screen's daily-rewards button opens
// the daily rewards screen: one product tile per day of the cycle, each holding the product's item of
// that day's reward with its amount; the ready day's claim button sends the claim and pays the reward.
TEST_F(ProductTemplatesTest, TheMainScreensDailyRewardsButtonOpensTheDaysAndClaimingTodayPaysItsReward) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    Frame();
    auto* mainView = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(mainView, nullptr);
    Lobby::LobbyMainPanelButton* dailyButton = nullptr;
    for (Lobby::LobbyMainPanelButton* button : mainView->mainPanelButtons)
        if (button->_action == Lobby::MainPanelAction::OnClickDailyLoginRewards) dailyButton = button;
    ASSERT_NE(dailyButton, nullptr);
    ASSERT_NE(dailyButton->_button, nullptr);
    {
        Log::ScopedLogCapture logs;
        dailyButton->_button->Press();
        Frame();
        for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.text.find("An unknown error occurred"), std::string::npos) << entry.text;
    }
    auto panel = Conductor()->GetActivePanel<Progression::DailyLoginRewardsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Shown<Progression::DailyLoginRewardsPanelViewUI>(), nullptr);

    auto daily = Lobby().Resolve<Services::DailyLoginDirector>();
    const Services::DailyLoginDirector::RewardStates* states = nullptr;
    const Services::DailyLoginDirector::RewardSet* set = nullptr;
    daily->GetRewardsStateAndSettings(states, set);
    ASSERT_TRUE(set && set->Rewards && states && *states);
    const auto& rewards = *set->Rewards;
    ASSERT_GE(rewards.size(), 2u);
    ASSERT_EQ(panel->Tiles().size(), rewards.size());
    ASSERT_EQ(panel->RewardItems().size(), rewards.size());
    int32_t ready = -1;
    for (size_t day = 0; day < rewards.size(); ++day) {
        SCOPED_TRACE(day);
        const auto& reward = *rewards[day];
        const Progression::DailyLoginRewardsItemUI& tile = *panel->Tiles()[day];
        const auto* shown = dynamic_cast<Shop::ProgressRewardItemUI*>(panel->RewardItems()[day]);
        ASSERT_NE(shown, nullptr);
        const Shop::ProgressRewardItemUI& item = *shown;
        ASSERT_NE(tile._daysText, nullptr);
        EXPECT_EQ(tile._daysText->text, "Day " + std::to_string(day + 1));
        EXPECT_EQ(item.transform().parent(), tile._rewardsRoot);
        const std::string type = Shop::RewardTypeName(reward.RewardType);
        EXPECT_EQ(item.Key(), "UI/DailyLogins/" + type + (reward.RewardType == RewardType::Chest ? "/default" : ""));
        if (reward.RewardType == RewardType::Gold) {
            EXPECT_EQ(item._labelText->text, "<sprite=1> " + std::to_string(reward.Value));
        }
        if (reward.RewardType == RewardType::Gem) {
            EXPECT_EQ(item._labelText->text, "<sprite=0> " + std::to_string(reward.Value));
        }
        const auto& state = (**states)[day];
        const bool claimable = state && state->IsUnlocked && !state->IsObtained;
        ASSERT_NE(tile._claimButton, nullptr);
        EXPECT_EQ(tile._claimButton->gameObject().activeSelf(), claimable);
        if (claimable && ready < 0) ready = static_cast<int32_t>(day);
    }
    ASSERT_GE(ready, 0) << "the returning player has no reward to claim today";

    auto resources = Lobby().Resolve<Services::PlayerResourceDirector>();
    const int32_t gold = resources->Gold(), gems = resources->Gems();
    const auto& reward = *rewards[static_cast<size_t>(ready)];
    panel->Tiles()[static_cast<size_t>(ready)]->_claimButton->Press();
    Frame();
    EXPECT_TRUE(SentOne("IssueDailyLoginRewardCommand"));
    daily->GetRewardsStateAndSettings(states, set);
    ASSERT_TRUE(states && *states);
    EXPECT_TRUE((**states)[static_cast<size_t>(ready)]->IsObtained);
    EXPECT_EQ(daily->GetLastObtainedRewardIndex(), ready);
    EXPECT_EQ(resources->Gold(), gold + (reward.RewardType == RewardType::Gold ? reward.Value : 0));
    EXPECT_EQ(resources->Gems(), gems + (reward.RewardType == RewardType::Gem ? reward.Value : 0));
    // The day now looks obtained and offers no second claim.
    EXPECT_FALSE(panel->Tiles()[static_cast<size_t>(ready)]->_claimButton->gameObject().activeSelf());
    ASSERT_NE(panel->Tiles()[static_cast<size_t>(ready)]->_obtainedStateRoot, nullptr);
    EXPECT_TRUE(panel->Tiles()[static_cast<size_t>(ready)]->_obtainedStateRoot->gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client
