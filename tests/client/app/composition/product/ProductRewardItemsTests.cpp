// The reward items the reward factory pools and the informer pictures it loads, by its own keys, against
// the product's templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/shop/ProgressEmojiRewardItemUI.h"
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
            absent.push_back(key);
            continue;
        }
        Halvrek::UI::TemplateStore store(world);
        ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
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

// Whether the part lies in the hierarchy under the root (the root included).
bool UnderRoot(const Engine::Component* part, const Engine::GameObject& root) {
    for (const Engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// The text at the same place in another copy of the tree.
const Halvrek::UI::Text* Counterpart(const Halvrek::UI::Text* part, const Engine::GameObject& from, const Engine::GameObject& to) {
    std::vector<size_t> places;
    for (const Engine::Transform* t = &part->transform(); t && &t->gameObject() != &from; t = t->parent()) places.push_back(t->GetSiblingIndex());
    const Engine::Transform* at = &to.transform();
    for (auto place = places.rbegin(); at && place != places.rend(); ++place) at = at->GetChild(*place);
    return at ? at->gameObject().GetComponent<Halvrek::UI::Text>() : nullptr;
}

// Two items made from one shipped template each hold their own widgets: every reference of the kind
// lies in its own copy, and a fill on one copy shows on that copy and not on the other.
TEST_F(ProductTemplatesTest, ACopiedRewardItemOfEachKindPointsAtItsOwnWidgets) {
    using Parts = std::vector<const Engine::Component*>;
    struct Row {
        const char* key;
        // The kind's own references on an item.
        std::function<Parts(Engine::GameObject&)> parts;
        // Fills the item through the kind's own call; answers the text it should show and where.
        std::function<const Halvrek::UI::Text*(Engine::GameObject&, std::string&)> fill;
    };
    auto tf = [](Engine::GameObject* o) -> const Engine::Component* { return o ? &o->transform() : nullptr; };
    const std::vector<Row> rows = {
        {"UI/Rewards/Progress/Rune",
         [](Engine::GameObject& o) -> Parts {
             auto* item = o.GetComponent<Shop::ProgressRuneRewardItemUI>();
             return {item->_runeTypeText, item->_amountRunesText, item->_runeImage};
         },
         [](Engine::GameObject& o, std::string& shown) -> const Halvrek::UI::Text* {
             auto* item = o.GetComponent<Shop::ProgressRuneRewardItemUI>();
             item->SetupRune(7, "Fire", "icons/rune", {1, 0, 0, 1});
             shown = "x7";
             return item->_amountRunesText;
         }},
        {"UI/Rewards/TrophyRoad/AccessMap",
         [tf](Engine::GameObject& o) -> Parts {
             auto* item = o.GetComponent<Shop::ProgressMapRewardItemUI>();
             return {item->_mapBgImage, tf(item->_obtainedIconGO), item->_labelText};
         },
         [](Engine::GameObject& o, std::string& shown) -> const Halvrek::UI::Text* {
             auto* item = o.GetComponent<Shop::ProgressMapRewardItemUI>();
             item->InitMap({"Canyon", "maps/canyon", "locked", "available", "obtained"});
             item->UpdateState(Shop::ProgressRewardState::Obtained);
             // The obtained look puts the obtained background on the copy's own picture.
             EXPECT_EQ(item->_mapBgImage->sprite, "obtained");
             EXPECT_TRUE(item->_obtainedIconGO->activeSelf());
             item->UpdateView("New map \nCanyon");
             shown = "New map \nCanyon";
             return item->_labelText;
         }},
        {"UI/Rewards/TrophyRoad/AccessBattleMode",
         [](Engine::GameObject& o) -> Parts {
             auto* item = o.GetComponent<Shop::ProgressBattleVariantRewardItemUI>();
             return {item->_valueText, item->_icon};
         },
         [](Engine::GameObject& o, std::string& shown) -> const Halvrek::UI::Text* {
             auto* item = o.GetComponent<Shop::ProgressBattleVariantRewardItemUI>();
             item->InitBattleVariant("Duel", {0, 1, 0, 1}, "icons/battle_mode");
             shown = "Duel";
             return item->_valueText;
         }},
        {"UI/DailyLogins/Emoji",
         [](Engine::GameObject& o) -> Parts { return {o.GetComponent<Shop::ProgressEmojiRewardItemUI>()->_emojiRoot}; },
         [](Engine::GameObject& o, std::string& shown) -> const Halvrek::UI::Text* {
             auto* item = o.GetComponent<Shop::ProgressEmojiRewardItemUI>();
             item->UpdateView("1");
             shown = "1";
             return item->_labelText;
         }},
        {"UI/Rewards/BattlePass/Chest/wildCard",
         [tf](Engine::GameObject& o) -> Parts {
             Parts parts;
             for (const auto& container : o.GetComponent<Shop::WildeCardRewardItemUI>()->_cardDisplays) {
                 parts.push_back(tf(container.Root));
                 for (const auto& d : container.Displays) parts.insert(parts.end(), {d.Image, d.CountText, d.RarotyText});
             }
             return parts;
         },
         [](Engine::GameObject& o, std::string& shown) -> const Halvrek::UI::Text* {
             auto* item = o.GetComponent<Shop::WildeCardRewardItemUI>();
             item->UpdateView({{{1, 1, 1, 1}, "cards/common", 4, "Common"}, {{0, 0, 1, 1}, "cards/rare", 2, "Rare"}});
             // Two rarities: only the two-card container shows.
             EXPECT_FALSE(item->_cardDisplays[0].Root->activeSelf());
             EXPECT_TRUE(item->_cardDisplays[1].Root->activeSelf());
             EXPECT_FALSE(item->_cardDisplays[2].Root->activeSelf());
             shown = "x2";
             return item->_cardDisplays[1].Displays[1].CountText;
         }},
    };
    const auto& files = EmbeddedTemplateFiles();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == row.key; });
        ASSERT_NE(file, files.end());
        Halvrek::UI::TemplateStore store(world);
        ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
        Engine::GameObject* first = store.Instantiate(row.key);
        Engine::GameObject* second = store.Instantiate(row.key);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const Parts firstParts = row.parts(*first), secondParts = row.parts(*second);
        ASSERT_FALSE(firstParts.empty());
        ASSERT_EQ(firstParts.size(), secondParts.size());
        for (size_t i = 0; i < firstParts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(UnderRoot(firstParts[i], *first));
            EXPECT_TRUE(UnderRoot(secondParts[i], *second));
        }
        std::string shown;
        const Halvrek::UI::Text* filled = row.fill(*second, shown);
        ASSERT_NE(filled, nullptr);
        EXPECT_TRUE(UnderRoot(filled, *second));
        EXPECT_EQ(filled->text, shown);
        const auto* before = Counterpart(filled, *second, *first);
        ASSERT_NE(before, nullptr);
        EXPECT_NE(before->text, shown) << "the fill reached the other copy";
        world.Destroy(*first);
        world.Destroy(*second);
    }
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
            Halvrek::UI::TemplateStore store(world);
            ASSERT_EQ(Testing::AddProductTemplate(store, *file), "");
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
