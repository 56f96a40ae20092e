// The reward items the reward factory pools and the informer pictures it loads, by its own keys, against
// the product's templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/ui/lobby/ILobbyWarmer.h"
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

}  // namespace
}  // namespace Halvrek::Client
