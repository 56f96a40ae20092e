// The reward items the reward factory pools, against the product's templates, and the daily rewards
// screen opened from the main screen with the product's tiles and items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/ui/lobby/ILobbyWarmer.h"
#include "meta/model/MetaModel.h"
#include "platform/log/EngineLog.h"
#include "tests/client/app/composition/product/ProductContent.h"

namespace Halvrek::Client {
namespace {

using Shop::RewardType;

// Records the keys the factory asks for; holds no templates.
struct RewardKeyRecorder final : Shop::IRewardTemplates {
    std::vector<std::string> warmed, loaded;
    IPoolableGO* WarmTemplate(const std::string& key) override {
        warmed.push_back(key);
        return nullptr;
    }
    IPoolableGO* GetPooled(const std::string&, Engine::Transform*) override { return nullptr; }
    const ObjectTemplate* LoadTemplate(const std::string& key) override {
        loaded.push_back(key);
        return nullptr;
    }
    Engine::GameObject& Instantiate(const ObjectTemplate& objectTemplate, Engine::Transform*) override {
        return const_cast<ObjectTemplate&>(objectTemplate);
    }
};

// The item kinds whose components the template tables do not describe yet, so their pooled items
// cannot be authored: the factory answers no for them and the screens go on without the item.
bool ItemKindNotYetDescribed(const std::string& key) {
    for (const char* kind : {"/Card", "/Emoji", "/Rune", "/AccessMap", "/AccessBattleMode", "/Chest/wildCard"})
        if (key.ends_with(kind)) return true;
    return false;
}

// Whether the part lies below the root.
bool RewardPartLiesBelow(const Engine::Component& part, const Engine::Transform& root) {
    for (const Engine::Transform* t = part.transform().parent(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

using Testing::ProductTemplatesTest;

// Every template the reward factory warms for the lobby pool, by the factory's own keys, is among the
// product's files, carries the pooled component of its kind under its own key, and every link it needs.
TEST_F(ProductTemplatesTest, EveryRewardItemTheFactoryWarmsIsShippedAsAPooledItemUnderItsKey) {
    RewardKeyRecorder recorder;
    Shop::UIRewardFactory factory(Shop::RewardFactoryServices{&recorder});
    Lobby::WarmCounts counts;
    factory.Warm(counts);
    std::set<std::string> keys(recorder.warmed.begin(), recorder.warmed.end());
    // The places the daily logins and the trophy road ask for are among them.
    for (const char* key : {"UI/DailyLogins/Gold", "UI/DailyLogins/Gem", "UI/DailyLogins/TokenDoublers", "UI/DailyLogins/Chest/default",
                            "UI/Rewards/TrophyRoad/AccessToQuests", "UI/Rewards/TrophyRoad/Random",
                            "UI/Rewards/TrophyRoad/Container/Default"})
        EXPECT_TRUE(keys.contains(key)) << key;

    const auto components = ProductionTemplateComponents();
    const auto& files = EmbeddedTemplateFiles();
    std::vector<std::string> absent;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
        if (file == files.end()) {
            if (!ItemKindNotYetDescribed(key)) absent.push_back(key);
            continue;
        }
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *components, error);
        ASSERT_TRUE(build) << error;
        Halvrek::UI::TemplateStore store(world);
        ASSERT_TRUE(store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build));
        Engine::GameObject* instance = store.Instantiate(key);
        ASSERT_NE(instance, nullptr);
        // The pool returns an instance under its key: a copied file that kept another key would fill the wrong pool.
        auto* pooled = instance->GetComponent<IPoolableGO>();
        ASSERT_NE(pooled, nullptr);
        EXPECT_EQ(pooled->Key(), key);
        const bool container = key.starts_with(Shop::UIRewardFactory::ContainerPrefix);
        if (container) {
            EXPECT_NE(instance->GetComponent<Progression::TrophyRoadRewardContainerUI>(), nullptr);
        } else {
            EXPECT_NE(instance->GetComponent<Shop::ProgressRewardItemUI>(), nullptr);
        }
        EXPECT_EQ(UI::MissingLinks(*components, *instance), std::vector<std::string>{});
        world.Destroy(*instance);
    }
    EXPECT_EQ(absent, std::vector<std::string>{});
}

// The informer pictures the factory loads by its keys: each reward kind with an informer view has its
// template at the trophy road's two sides and on the main screen, with that view and every link; the
// kinds without one have none, and the factory answers no for them.
TEST_F(ProductTemplatesTest, EveryRewardKindWithAnInformerViewHasItsInformerTemplates) {
    const std::set<RewardType> withoutInformer{RewardType::Gold,   RewardType::Gem,           RewardType::TokenDoublers, RewardType::Emoji,
                                               RewardType::AccessMap, RewardType::AccessToQuests, RewardType::Random};
    RewardKeyRecorder recorder;
    Shop::UIRewardFactory factory(Shop::RewardFactoryServices{&recorder});
    auto& root = world.CreateUIObject("Root");
    const auto components = ProductionTemplateComponents();
    const auto& files = EmbeddedTemplateFiles();
    for (RewardType type : factory.ControllerOrder()) {
        const std::string name = Shop::RewardTypeName(type);
        SCOPED_TRACE(name);
        // The factory's own keys for the type.
        recorder.loaded.clear();
        Progression::RewardForInformerItemUI* informer = nullptr;
        EXPECT_FALSE(factory.TryGetUIItemForTrophyRoadInformer({type, std::string("code"), 1}, &root.transform(), "/Left", informer));
        EXPECT_FALSE(factory.TryGetUIItemForTrophyRoadInformer({type, std::string("code"), 1}, &root.transform(), "/Right", informer));
        EXPECT_FALSE(factory.TryGetUIItemForMainPanelRewardInformer({type, std::string("code"), 1}, &root.transform(), informer));
        ASSERT_EQ(recorder.loaded.size(), 3u);
        for (const std::string& key : recorder.loaded) {
            SCOPED_TRACE(key);
            auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
            if (withoutInformer.contains(type)) {
                EXPECT_EQ(file, files.end());
                continue;
            }
            ASSERT_NE(file, files.end());
            std::string error;
            UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *components, error);
            ASSERT_TRUE(build) << error;
            Halvrek::UI::TemplateStore store(world);
            ASSERT_TRUE(store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build));
            Engine::GameObject* instance = store.Instantiate(key);
            ASSERT_NE(instance, nullptr);
            EXPECT_NE(instance->GetComponent<Progression::RewardForInformerItemUI>(), nullptr);
            EXPECT_EQ(UI::MissingLinks(*components, *instance), std::vector<std::string>{});
            world.Destroy(*instance);
        }
    }
}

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
        // Warmed but not shipped, and never warmed at all.
        EXPECT_FALSE(factory->TryGetUIItemForDailyLoginReward({RewardType::Card, std::string("knight"), 1}, &root.transform(), item));
        EXPECT_FALSE(factory->TryGetUIItemForDailyLoginReward({RewardType::AccessMap, std::string("map"), 1}, &root.transform(), item));
        EXPECT_EQ(item, nullptr);
        std::string text;
        for (const auto& entry : logs.Entries()) text += entry.text + "\n";
        EXPECT_NE(text.find("UI/DailyLogins/Card"), std::string::npos) << text;
        EXPECT_NE(text.find("UI/DailyLogins/AccessMap"), std::string::npos) << text;
    }
    EXPECT_EQ(root.transform().childCount(), 0u);
    ASSERT_TRUE(factory->TryGetUIItemForDailyLoginReward({RewardType::Gold, std::nullopt, 40}, &root.transform(), item));
    EXPECT_EQ(item->_labelText->text, "<sprite=1> 40");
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
