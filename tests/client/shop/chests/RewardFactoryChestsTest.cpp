// The reward factory's chests and informers: the template of each chest kind, their extras, and how
// many pooled instances the lobby warms.
#include "platform/log/EngineLog.h"
#include "tests/client/shop/chests/RewardFactoryRig.h"

namespace Halvrek::Testing {
namespace {

using namespace RewardFactoryRig;

// Four chest kinds meet two templates here. Static and Random both take the default key of the
// place, WildCard takes the wildCard key with one display per rarity, and StaticCard gets no item
// at all, even though its view and settings exist.
TEST_F(RewardFactoryTest, ChestsTakeTheTemplateOfTheirKind) {
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Chest/default");
    Pooled<Shop::WildeCardRewardItemUI>("UI/Rewards/BattlePass/Chest/wildCard");
    rig.templates.Add("fx/wood", [](Engine::World&, Engine::GameObject&) {});
    auto wood = rig.chests.AddView("wood", ChestType::Static);
    wood->_ui._chestIcon = "wood_icon";
    // This is the key of the template registered above; the factory instantiates it for the chest
    // and hangs it under the item's effect transform.
    wood->_ui._chestEffectGO = "fx/wood";
    rig.chests.AddView("lucky", ChestType::Random);
    rig.chests.AddView("wild", ChestType::WildCard);
    rig.chests.AddView("fixed", ChestType::StaticCard);
    // Each code gets plain static settings first. The entry for wild is replaced further down by
    // settings that carry the rarity counts its card displays show.
    for (const char* code : {"wood", "lucky", "fixed", "wild"})
        rig.chests.settings[code] = std::make_shared<SharedLogic::GameSettingsModels::StaticChestSettings>();
    auto wildSettings = std::make_shared<SharedLogic::GameSettingsModels::WildChestSettings>();
    using SharedLogic::GameSettingsModels::RarityData;
    wildSettings->_cardsData = std::vector<SharedLogic::Box<RarityData>>{RarityData{Shop::CardRarity::Common, 5},
                                                                          RarityData{Shop::CardRarity::Rare, 2},
                                                                          RarityData{Shop::CardRarity::Epic, 1}};
    rig.chests.settings["wild"] = wildSettings;
    Client::LocalizationTable::Current().SetText("Shop/Rarity/Rare", "Rare!");

    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Chest, std::string("wood"), 1}, root, item));
    auto* shown = dynamic_cast<Shop::ProgressRewardItemUI*>(item);
    EXPECT_EQ(shown->_labelText->text, "Wooden chest");
    EXPECT_EQ(shown->_icon->sprite, "wood_icon");
    ASSERT_NE(shown->EffectInstance(), nullptr);
    EXPECT_EQ(shown->EffectInstance()->transform().parent(), shown->_effectTransform);
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Chest, std::string("lucky"), 1}, root, item));
    EXPECT_EQ(dynamic_cast<Shop::ProgressRewardItemUI*>(item)->_labelText->text, "lucky");  // no translation: the code
    EXPECT_EQ(rig.templates.taken, (std::vector<std::string>(2, "UI/Rewards/TrophyRoad/Chest/default")));

    EXPECT_FALSE(factory.TryGetUIItemForTrophyroadReward({RewardType::Chest, std::string("fixed"), 1}, root, item));
    EXPECT_FALSE(factory.TryGetUIItemForTrophyroadReward({RewardType::Chest, std::string("nowhere"), 1}, root, item));
    // item still pointed at the lucky chest's view before the two refusals, so null shows that a
    // failed request clears its out parameter.
    EXPECT_EQ(item, nullptr);

    Shop::ProgressRewardItemUI* wildItem = nullptr;
    // The flag true asks for the battle pass line, so the key starts with UI/Rewards/BattlePass/,
    // the only place for which this test registers a wildCard template.
    ASSERT_TRUE(factory.TryGetProgressItemForBattlePassReward({RewardType::Chest, std::string("wild"), 1}, root, true, wildItem));
    auto* wild = dynamic_cast<Shop::WildeCardRewardItemUI*>(wildItem);
    ASSERT_NE(wild, nullptr);
    // The container is chosen by the number of rarities in the settings. Three entries pick index
    // 2, which holds three displays, and the containers for one and two rarities stay hidden.
    EXPECT_FALSE(wild->_cardDisplays[0].Root->activeSelf());
    EXPECT_FALSE(wild->_cardDisplays[1].Root->activeSelf());
    ASSERT_TRUE(wild->_cardDisplays[2].Root->activeSelf());
    // Displays follow the order of the settings, so index 1 is the Rare entry, whose count of 2 is
    // shown as x2.
    const auto& rare = wild->_cardDisplays[2].Displays[1];
    EXPECT_EQ(rare.Image->sprite, "wild_" + std::to_string(static_cast<int>(Shop::CardRarity::Rare)));
    EXPECT_EQ(rare.CountText->text, "x2");
    EXPECT_EQ(rare.RarotyText->text, "Rare!");
    EXPECT_EQ(rare.CountText->color, rig.viewData.GetCardRarityCommonData(Shop::CardRarity::Rare)._namesColor);
    EXPECT_EQ(wild->_cardDisplays[2].Displays[0].RarotyText->text, "Rarity");  // no translation: the fallback
}

// Templates are registered under all keys before Warm runs. The nested loops give 6 types times 4
// places, 24 keys, and the second list adds 10 more, so keys holds 34; the three containers are
// registered separately.
TEST_F(RewardFactoryTest, WarmingCountsEachTemplateOncePerKeyAndAddsSharedKeysUp) {
    std::vector<std::string> keys;
    for (const char* type : {"Gold", "Gem", "Card", "Rune", "TokenDoublers", "Emoji"})
        for (const char* place : {"UI/Rewards/BattlePass/", "UI/Rewards/Progress/", "UI/Rewards/TrophyRoad/", "UI/DailyLogins/"})
            keys.push_back(std::string(place) + type);
    for (const char* key : {"UI/Rewards/TrophyRoad/AccessBattleMode", "UI/Rewards/TrophyRoad/Random", "UI/Rewards/TrophyRoad/AccessMap",
                            "UI/Rewards/TrophyRoad/AccessToQuests", "UI/Rewards/BattlePass/Chest/default", "UI/Rewards/Progress/Chest/default",
                            "UI/Rewards/TrophyRoad/Chest/default", "UI/DailyLogins/Chest/default", "UI/Rewards/BattlePass/Chest/wildCard",
                            "UI/Rewards/Progress/Chest/wildCard"})
        keys.push_back(key);
    // Warming only counts templates and fills no view, so one plain currency item can stand behind
    // each of these keys, the wildCard chests included.
    for (const std::string& key : keys) rig.templates.Add(key, Item<Shop::CurrencyProgressRewardItemUI>());
    for (const char* type : {"First", "Default", "Last"})
        rig.templates.Add(std::string("UI/Rewards/TrophyRoad/Container/") + type, [](Engine::World&, Engine::GameObject& r) {
            r.AddComponent<Progression::TrophyRoadRewardContainerUI>();
        });

    Client::Lobby::WarmCounts counts;
    factory.Warm(counts);
    // Counts are held by template, not by key, so a key is turned into its template first. The
    // result of WarmTemplate is dereferenced, so the key must be registered.
    const auto count = [&](const std::string& key) { return counts.CountOf(*rig.templates.WarmTemplate(key)); };
    EXPECT_EQ(count("UI/Rewards/BattlePass/Gold"), 20);
    EXPECT_EQ(count("UI/Rewards/Progress/Card"), 20);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Rune"), 10);
    EXPECT_EQ(count("UI/DailyLogins/TokenDoublers"), 2);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Emoji"), 5);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/AccessBattleMode"), 5);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/AccessMap"), 3);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/AccessToQuests"), 1);
    // Requests for one key add up in a single entry instead of replacing each other: the default
    // chest key ends at 40, while the wildCard key of the same place ends at 20.
    EXPECT_EQ(count("UI/Rewards/BattlePass/Chest/default"), 40);
    EXPECT_EQ(count("UI/Rewards/Progress/Chest/default"), 30);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Chest/default"), 15);
    EXPECT_EQ(count("UI/DailyLogins/Chest/default"), 2);
    EXPECT_EQ(count("UI/Rewards/BattlePass/Chest/wildCard"), 20);
    EXPECT_EQ(count("UI/Rewards/Progress/Chest/wildCard"), 15);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Container/First"), 10);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Container/Default"), 70);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Container/Last"), 10);
    // 34 keys and 3 containers make 37 entries. With the counts above, an exact match means that
    // nothing outside these lists was warmed.
    EXPECT_EQ(counts.Entries().size(), keys.size() + 3);
    EXPECT_FALSE(rig.templates.warmed.contains("UI/Rewards/TrophyRoad/Chest/wildCard"));

    // A quest access can only be shown where it was warmed: elsewhere the answer is no, with the address
    // in the log, and nothing is left under the root.
    const BaseReward quests{RewardType::AccessToQuests, std::string("q"), 1};
    Shop::ProgressRewardItemUI* daily = nullptr;
    const size_t children = root->childCount();
    {
        // The capture lasts only for this block, so the entries searched are those written during
        // the refused request.
        Log::ScopedLogCapture logs;
        EXPECT_FALSE(factory.TryGetUIItemForDailyLoginReward(quests, root, daily));
        EXPECT_EQ(daily, nullptr);
        bool logged = false;
        for (const auto& entry : logs.Entries()) logged |= entry.text.find("UI/DailyLogins/AccessToQuests") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    EXPECT_EQ(root->childCount(), children);
    auto* container = factory.GetTrophyRoadRewardContainer(Progression::TrophyRoadRewardContainerType::Last, root);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform().parent(), root);
}

TEST_F(RewardFactoryTest, InformersAreInstantiatedFromTheirKeyAndFilled) {
    rig.viewData.arenas = {"arena0", ""};
    // The side is part of the key: the caller passes "/Left" and it is appended to the arena
    // informer's path. Nothing is registered for "/Right", so the same reward with that side is
    // refused below.
    rig.templates.Add("UI/Rewards/TrophyRoad/Informer/Arena/Left", [](Engine::World& w, Engine::GameObject& r) {
        auto& arena = r.AddComponent<Progression::ArenaInformerItemUI>();
        arena._arenaImage = &ChestRig::Widget<UI::Image>(w, r, "arena");
        arena._defaultArenaImage = &ChestRig::Widget<UI::Image>(w, r, "defaultImage");
        // The object that holds the default picture is also the switch for it, so showing the
        // default arena and setting its sprite act on one object.
        arena._defaultArena = &arena._defaultArenaImage->gameObject();
    });
    rig.templates.Add("UI/Rewards/MainPanel/Informer/Card", [](Engine::World& w, Engine::GameObject& r) {
        auto& card = r.AddComponent<Progression::RewardCardForInformerItemUI>();
        card._amountCardsText = &ChestRig::Widget<UI::Text>(w, r, "amount");
    });
    rig.templates.Add("UI/Rewards/MainPanel/Informer/Gold", [](Engine::World&, Engine::GameObject&) {});  // no informer on it

    Shop::RewardForInformerItemUI* informer = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyRoadInformer({RewardType::Arena, std::string("steppe"), 1}, root, "/Left", informer));
    auto* arena = dynamic_cast<Progression::ArenaInformerItemUI*>(informer);
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->_defaultArena->activeSelf());
    EXPECT_EQ(arena->_defaultArenaImage->sprite, "steppeArenaPlaceholder");
    EXPECT_FALSE(factory.TryGetUIItemForTrophyRoadInformer({RewardType::Arena, std::string("steppe"), 1}, root, "/Right", informer));

    ASSERT_TRUE(factory.TryGetUIItemForMainPanelRewardInformer({RewardType::Card, std::string("knight"), 4}, root, informer));
    EXPECT_EQ(dynamic_cast<Progression::RewardCardForInformerItemUI*>(informer)->_amountCardsText->text, "<size=10>x</size> 4");
    // The template for Gold exists but carries no informer component, so the request fails, and
    // informer, which held the knight's view, is set back to null.
    EXPECT_FALSE(factory.TryGetUIItemForMainPanelRewardInformer({RewardType::Gold, std::nullopt, 4}, root, informer));
    EXPECT_EQ(informer, nullptr);
}

// None of these templates is warmed, unlike those of the progress items; each is registered and
// then instantiated when a request asks for it.
TEST_F(RewardFactoryTest, ChestExtrasNeedTheirComponentAndTheMapPictureLosesItsCloneMark) {
    rig.templates.Add("UI/ChestRewards/AccessMap", [](Engine::World& w, Engine::GameObject& r) {
        auto& map = r.AddComponent<Shop::ChestAccessMapUI>();
        Engine::GameObject& pictureRoot = w.CreateUIObject("mapRoot");
        pictureRoot.transform().SetParent(&r.transform());
        map._mapRootTransform = &pictureRoot.transform();
    });
    rig.templates.Add("UI/ChestRewards/AccessMap/desert", [](Engine::World&, Engine::GameObject&) {});
    rig.templates.Add("UI/ChestRewards/Rune", [](Engine::World&, Engine::GameObject&) {});  // no rune view on it
    rig.templates.Add("UI/ChestRewards/AccessToQuests", [](Engine::World&, Engine::GameObject&) {});

    Shop::ChestAccessMapUI* map = nullptr;
    ASSERT_TRUE(factory.TryCreateChestAccessMapViewUI({RewardType::AccessMap, std::string("desert"), 1}, root, map));
    ASSERT_EQ(map->MapIconRoot()->childCount(), 1u);
    EXPECT_EQ(map->MapIconRoot()->GetChild(0)->gameObject().name(), "desert");
    Shop::ChestRuneUI* rune = nullptr;
    EXPECT_FALSE(factory.TryCreateChestRuneUI({RewardType::Rune, std::string("fire"), 2}, root, rune));
    // Only the map from the first request is left under the root: an instance that lacks the rune
    // view must not stay there.
    EXPECT_EQ(root->childCount(), 1u);
    Engine::GameObject* quests = nullptr;
    // This extra is handed out as the bare object, so unlike the rune it needs no component on its
    // template.
    ASSERT_TRUE(factory.TryCreateChestAccessToQuestsViewUI({RewardType::AccessToQuests, std::string("q"), 1}, root, quests));
    EXPECT_EQ(quests->transform().parent(), root);
}

}  // namespace
}  // namespace Halvrek::Testing
