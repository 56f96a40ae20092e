// The reward factory: which template each reward and place takes, how each kind fills its view, and
// how many pooled instances the lobby warms.
#include "client/shop/chests/UIRewardFactory.h"

#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/shop/ProgressEmojiRewardItemUI.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"
#include "tests/client/shop/chests/ChestRig.h"

#include <tuple>

namespace Halvrek::Testing {
namespace {

namespace Progression = Client::Progression;
namespace WarPass = Client::WarPass;
using Client::ChestType;
using Shop::BaseReward;
using Shop::RewardType;

// A progress item of kind T with its label (and, for the kinds that need them, their roots).
template <class T>
Builder Item() {
    return [](Engine::World& w, Engine::GameObject& root) {
        auto& item = root.AddComponent<T>();
        item.poolKey = root.name();
        item._labelText = &ChestRig::Widget<UI::Text>(w, root, "label");
        item._icon = &ChestRig::Widget<UI::Image>(w, root, "icon");
        Engine::GameObject& effect = w.CreateUIObject("effect");
        effect.transform().SetParent(&root.transform());
        item._effectTransform = &effect.transform();
        if constexpr (std::is_same_v<T, Shop::ProgressCardRewardITemUI>) item._cardRoot = &effect.transform();
        if constexpr (std::is_same_v<T, Shop::ProgressEmojiRewardItemUI>) item._emojiRoot = &effect.transform();
        if constexpr (std::is_same_v<T, Shop::ProgressBattleVariantRewardItemUI>) item._valueText = &ChestRig::Widget<UI::Text>(w, root, "value");
        if constexpr (std::is_same_v<T, Shop::ProgressRuneRewardItemUI>) {
            item._runeTypeText = &ChestRig::Widget<UI::Text>(w, root, "type");
            item._amountRunesText = &ChestRig::Widget<UI::Text>(w, root, "amount");
            item._runeImage = &ChestRig::Widget<UI::Image>(w, root, "rune");
        }
        if constexpr (std::is_same_v<T, Shop::WildeCardRewardItemUI>)
            for (int n = 1; n <= 3; ++n) {
                Shop::WildeCardRewardItemUI::CardDisplaysContainer container;
                container.Root = &w.CreateUIObject("displays" + std::to_string(n));
                container.Root->transform().SetParent(&root.transform());
                for (int i = 0; i < n; ++i)
                    container.Displays.push_back({&ChestRig::Widget<UI::Image>(w, *container.Root, "image"),
                                                  &ChestRig::Widget<UI::Text>(w, *container.Root, "count"),
                                                  &ChestRig::Widget<UI::Text>(w, *container.Root, "rarity")});
                item._cardDisplays.push_back(container);
            }
    };
}

class ScriptedEmojis final : public Shop::IRewardEmojis {
public:
    explicit ScriptedEmojis(Engine::World& w) : world(w) {}
    bool HasSettings(const std::string& code) const override { return code != "unknown"; }
    bool TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent, Client::Social::EmojiBaseUI*& view) override {
        view = nullptr;
        if (!HasSettings(code)) return false;
        Engine::GameObject& o = world.CreateUIObject("emoji_" + code);
        o.transform().SetParent(parent);
        view = &o.AddComponent<Client::Social::EmojiBaseUI>();
        return true;
    }
    bool TryCreateChestEmojiUI(const std::string&, Engine::Transform*, Client::Social::ChestEmojiUI*& view) override {
        view = nullptr;
        return false;
    }
    Engine::World& world;
};

class Variants final : public Shop::IBattleVariantViews {
public:
    std::vector<Shop::BattleVariantViewColor> BattleVariantViews() const override {
        return {{"FlagCapture", {1, 0, 0, 1}}, {"EndlessDeck", {0, 1, 0, 1}}};
    }
};

class RewardFactoryTest : public ::testing::Test {
protected:
    RewardFactoryTest() : emojis(rig.world), factory(Services()) {
        root = &rig.world.CreateUIObject("root").transform();
        Client::LocalizationTable::Current().SetText("wood", "Wooden chest");
    }
    Shop::RewardFactoryServices Services() {
        return {&rig.templates, &rig, &rig.viewData, &rig.sprites, &rig.chests, &emojis, &variants};
    }
    // Every pooled key the factory may ask for, built as an item of kind T, and warmed.
    template <class T>
    void Pooled(const std::string& key) {
        rig.templates.Add(key, Item<T>());
        (void)rig.templates.WarmTemplate(key);
    }
    std::string Label(Shop::ProgressRewardItemUI* item) const { return item && item->_labelText ? item->_labelText->text : "<none>"; }

    ChestRig rig;
    ScriptedEmojis emojis;
    Variants variants;
    Shop::UIRewardFactory factory;
    Engine::Transform* root = nullptr;
};

TEST_F(RewardFactoryTest, TrophyRoadItemsShowTheirKindsLabel) {
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Gold");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Gem");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/TokenDoublers");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Random");
    Pooled<Shop::ProgressRuneRewardItemUI>("UI/Rewards/TrophyRoad/Rune");
    Pooled<Shop::ProgressMapRewardItemUI>("UI/Rewards/TrophyRoad/AccessMap");
    Client::LocalizationTable::Current().SetText("RewardNewMap", "New map");
    Client::LocalizationTable::Current().SetText("MainMap/desert", "Desert");
    struct Case {
        BaseReward reward;
        std::string label;
    };
    for (const Case& c : {Case{{RewardType::Gold, std::nullopt, 150}, "<sprite=1> 150"}, Case{{RewardType::Gem, std::nullopt, 5}, "<sprite=0> 5"},
                          Case{{RewardType::TokenDoublers, std::nullopt, 7}, "<sprite=4> 7"},
                          Case{{RewardType::Random, std::string("r"), 1}, ""}, Case{{RewardType::AccessMap, std::string("desert"), 1}, "New map \nDesert"}}) {
        Progression::ProgressRewardItemUI* item = nullptr;
        ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward(c.reward, root, item)) << Shop::RewardTypeName(c.reward.RewardType);
        EXPECT_EQ(Label(dynamic_cast<Shop::ProgressRewardItemUI*>(item)), c.label);
        EXPECT_EQ(&item->transform().parent()->gameObject(), &root->gameObject());
    }
    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Rune, std::string("fire"), 4}, root, item));
    auto* rune = dynamic_cast<Shop::ProgressRuneRewardItemUI*>(item);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->_amountRunesText->text, "x4");
    EXPECT_EQ(rune->_runeTypeText->text, "Rune/fire");
    EXPECT_EQ(rune->_runeImage->sprite, "rune_fire");
    EXPECT_EQ(rune->_amountRunesText->color, rig.viewData.GetRuneData("fire")._textColor);
}

TEST_F(RewardFactoryTest, ACardItemEmbedsTheCardViewInTheRaritysLevelColour) {
    Pooled<Shop::ProgressCardRewardITemUI>("UI/Rewards/TrophyRoad/Card");
    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Card, std::string("knight"), 3}, root, item));
    auto* card = dynamic_cast<Shop::ProgressCardRewardITemUI*>(item);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_labelText->text, "x3");
    ASSERT_NE(card->CardUi(), nullptr);
    EXPECT_EQ(card->CardUi()->transform().parent(), card->CardRoot());
    const Mathf::Color level = rig.viewData.GetCardRarityCommonData(rig.Card("knight").CardRarity())._levelColor;
    EXPECT_EQ(card->_labelText->color, level);

    // A code without a card: only the label.
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Card, std::string("nobody"), 2}, root, item));
    card = dynamic_cast<Shop::ProgressCardRewardITemUI*>(item);
    EXPECT_EQ(card->_labelText->text, "x2");
    EXPECT_EQ(card->CardUi(), nullptr);
}

TEST_F(RewardFactoryTest, TypesWithoutAControllerGiveNoViewAnywhere) {
    rig.templates.Add("UI/ChestRewards/Exp", Item<Shop::CurrencyProgressRewardItemUI>());
    for (RewardType type : {RewardType::None, RewardType::Exp, RewardType::Bundle, RewardType::Warpass, RewardType::RandomCardByRarity,
                            RewardType::SupplyPack}) {
        const BaseReward reward{type, std::string("x"), 1};
        Progression::ProgressRewardItemUI* road = nullptr;
        WarPass::WarPassRewardItemUI* pass = nullptr;
        Shop::ProgressRewardItemUI* daily = nullptr;
        Shop::RewardForInformerItemUI* informer = nullptr;
        Shop::ChestRuneUI* rune = nullptr;
        Engine::GameObject* quests = nullptr;
        const std::string name = Shop::RewardTypeName(type);
        EXPECT_FALSE(factory.TryGetUIItemForTrophyroadReward(reward, root, road)) << name;
        EXPECT_EQ(road, nullptr);
        EXPECT_FALSE(factory.TryGetUIItemForBattlePassReward(reward, root, true, pass)) << name;
        EXPECT_FALSE(factory.TryGetUIItemForBattlePassReward(reward, root, false, pass)) << name;
        EXPECT_EQ(pass, nullptr);
        EXPECT_FALSE(factory.TryGetUIItemForDailyLoginReward(reward, root, daily)) << name;
        EXPECT_EQ(daily, nullptr);
        EXPECT_FALSE(factory.TryGetUIItemForTrophyRoadInformer(reward, root, "/Left", informer)) << name;
        EXPECT_FALSE(factory.TryGetUIItemForMainPanelRewardInformer(reward, root, informer)) << name;
        EXPECT_EQ(informer, nullptr);
        EXPECT_FALSE(factory.TryCreateChestRuneUI(reward, root, rune)) << name;
        EXPECT_EQ(rune, nullptr);
        EXPECT_FALSE(factory.TryCreateChestAccessToQuestsViewUI(reward, root, quests)) << name;
        EXPECT_EQ(quests, nullptr);
    }
    EXPECT_TRUE(rig.templates.taken.empty());
    EXPECT_TRUE(rig.templates.loaded.empty());
}

TEST_F(RewardFactoryTest, TheWarPassFlagPicksThePremiumOrTheFreeLineAndTheLinkReportsTheScreensId) {
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/BattlePass/Gold");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/Progress/Gold");
    const BaseReward gold{RewardType::Gold, std::nullopt, 10};
    WarPass::WarPassRewardItemUI* premium = nullptr;
    WarPass::WarPassRewardItemUI* freeLine = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForBattlePassReward(gold, root, true, premium));
    ASSERT_TRUE(factory.TryGetUIItemForBattlePassReward(gold, root, false, freeLine));
    EXPECT_EQ(rig.templates.taken, (std::vector<std::string>{"UI/Rewards/BattlePass/Gold", "UI/Rewards/Progress/Gold"}));

    auto* item = dynamic_cast<Shop::WarPassRewardItemLink*>(premium)->Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_labelText->text, "<sprite=1> 10");
    std::vector<int> claims;
    int locked = 0;
    premium->warPassRewardId = {4, WarPass::WarPassRewardId::WarPassRewardType::PremiumReward};
    premium->WarPassReadyToObtainButtonClickAction.Subscribe([&](WarPass::WarPassRewardId id, Engine::Transform&) { claims.push_back(id.LevelIndex); });
    premium->LockedButtonClickAction.Subscribe([&] { ++locked; });
    premium->UpdateState(Shop::ProgressRewardState::Available);
    item->OnClick();
    premium->UpdateState(Shop::ProgressRewardState::Locked);
    item->OnClick();
    EXPECT_EQ(claims, std::vector<int>{4});
    EXPECT_EQ(locked, 1);

    // Back in the pool, then handed out again: the old owner hears nothing.
    premium->CallReturnToPool();
    EXPECT_EQ(premium->WarPassReadyToObtainButtonClickAction.Count(), 0u);
    EXPECT_EQ(item->LockedButtonClickAction.Count(), 0u);
    item->OnClick();
    EXPECT_EQ(locked, 1);
}

TEST_F(RewardFactoryTest, ChestsTakeTheTemplateOfTheirKind) {
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Chest/default");
    Pooled<Shop::WildeCardRewardItemUI>("UI/Rewards/BattlePass/Chest/wildCard");
    rig.templates.Add("fx/wood", [](Engine::World&, Engine::GameObject&) {});
    auto wood = rig.chests.AddView("wood", ChestType::Static);
    wood->_ui._chestIcon = "wood_icon";
    wood->_ui._chestEffectGO = "fx/wood";
    rig.chests.AddView("lucky", ChestType::Random);
    rig.chests.AddView("wild", ChestType::WildCard);
    rig.chests.AddView("fixed", ChestType::StaticCard);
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
    EXPECT_EQ(item, nullptr);

    Shop::ProgressRewardItemUI* wildItem = nullptr;
    ASSERT_TRUE(factory.TryGetProgressItemForBattlePassReward({RewardType::Chest, std::string("wild"), 1}, root, true, wildItem));
    auto* wild = dynamic_cast<Shop::WildeCardRewardItemUI*>(wildItem);
    ASSERT_NE(wild, nullptr);
    EXPECT_FALSE(wild->_cardDisplays[0].Root->activeSelf());
    EXPECT_FALSE(wild->_cardDisplays[1].Root->activeSelf());
    ASSERT_TRUE(wild->_cardDisplays[2].Root->activeSelf());
    const auto& rare = wild->_cardDisplays[2].Displays[1];
    EXPECT_EQ(rare.Image->sprite, "wild_" + std::to_string(static_cast<int>(Shop::CardRarity::Rare)));
    EXPECT_EQ(rare.CountText->text, "x2");
    EXPECT_EQ(rare.RarotyText->text, "Rare!");
    EXPECT_EQ(rare.CountText->color, rig.viewData.GetCardRarityCommonData(Shop::CardRarity::Rare)._namesColor);
    EXPECT_EQ(wild->_cardDisplays[2].Displays[0].RarotyText->text, "Rarity");  // no translation: the fallback
}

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
    for (const std::string& key : keys) rig.templates.Add(key, Item<Shop::CurrencyProgressRewardItemUI>());
    for (const char* type : {"First", "Default", "Last"})
        rig.templates.Add(std::string("UI/Rewards/TrophyRoad/Container/") + type, [](Engine::World&, Engine::GameObject& r) {
            r.AddComponent<Progression::TrophyRoadRewardContainerUI>();
        });

    Client::Lobby::WarmCounts counts;
    factory.Warm(counts);
    const auto count = [&](const std::string& key) { return counts.CountOf(*rig.templates.WarmTemplate(key)); };
    EXPECT_EQ(count("UI/Rewards/BattlePass/Gold"), 20);
    EXPECT_EQ(count("UI/Rewards/Progress/Card"), 20);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Rune"), 10);
    EXPECT_EQ(count("UI/DailyLogins/TokenDoublers"), 2);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Emoji"), 5);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/AccessBattleMode"), 5);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/AccessMap"), 3);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/AccessToQuests"), 1);
    EXPECT_EQ(count("UI/Rewards/BattlePass/Chest/default"), 40);
    EXPECT_EQ(count("UI/Rewards/Progress/Chest/default"), 30);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Chest/default"), 15);
    EXPECT_EQ(count("UI/DailyLogins/Chest/default"), 2);
    EXPECT_EQ(count("UI/Rewards/BattlePass/Chest/wildCard"), 20);
    EXPECT_EQ(count("UI/Rewards/Progress/Chest/wildCard"), 15);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Container/First"), 10);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Container/Default"), 70);
    EXPECT_EQ(count("UI/Rewards/TrophyRoad/Container/Last"), 10);
    EXPECT_EQ(counts.Entries().size(), keys.size() + 3);
    EXPECT_FALSE(rig.templates.warmed.contains("UI/Rewards/TrophyRoad/Chest/wildCard"));

    // A quest access can only be shown where it was warmed.
    const BaseReward quests{RewardType::AccessToQuests, std::string("q"), 1};
    Shop::ProgressRewardItemUI* daily = nullptr;
    try {
        (void)factory.TryGetUIItemForDailyLoginReward(quests, root, daily);
        ADD_FAILURE() << "an unwarmed key gave an item";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "no container with address UI/DailyLogins/AccessToQuests");
    }
    auto* container = factory.GetTrophyRoadRewardContainer(Progression::TrophyRoadRewardContainerType::Last, root);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->transform().parent(), root);
}

TEST_F(RewardFactoryTest, InformersAreInstantiatedFromTheirKeyAndFilled) {
    rig.viewData.arenas = {"arena0", ""};
    rig.templates.Add("UI/Rewards/TrophyRoad/Informer/Arena/Left", [](Engine::World& w, Engine::GameObject& r) {
        auto& arena = r.AddComponent<Progression::ArenaInformerItemUI>();
        arena._arenaImage = &ChestRig::Widget<UI::Image>(w, r, "arena");
        arena._defaultArenaImage = &ChestRig::Widget<UI::Image>(w, r, "defaultImage");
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
    EXPECT_FALSE(factory.TryGetUIItemForMainPanelRewardInformer({RewardType::Gold, std::nullopt, 4}, root, informer));
    EXPECT_EQ(informer, nullptr);
}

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
    EXPECT_EQ(root->childCount(), 1u);
    Engine::GameObject* quests = nullptr;
    ASSERT_TRUE(factory.TryCreateChestAccessToQuestsViewUI({RewardType::AccessToQuests, std::string("q"), 1}, root, quests));
    EXPECT_EQ(quests->transform().parent(), root);
}

TEST_F(RewardFactoryTest, EmojiAndBattleModeItemsFillOnlyWhatTheyFind) {
    Pooled<Shop::ProgressEmojiRewardItemUI>("UI/Rewards/TrophyRoad/Emoji");
    Pooled<Shop::ProgressBattleVariantRewardItemUI>("UI/Rewards/TrophyRoad/AccessBattleMode");
    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Emoji, std::string("smile"), 1}, root, item));
    auto* emoji = dynamic_cast<Shop::ProgressEmojiRewardItemUI*>(item);
    ASSERT_NE(emoji->EmojiUI(), nullptr);
    EXPECT_EQ(emoji->EmojiUI()->transform().parent(), emoji->EmojiRoot());
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Emoji, std::string("unknown"), 1}, root, item));
    EXPECT_EQ(dynamic_cast<Shop::ProgressEmojiRewardItemUI*>(item)->EmojiUI(), nullptr);

    for (const auto& [code, name, color] : {std::tuple{"EndlessDeck", "BattleMode/EndlessDeck/Name", Mathf::Color{0, 1, 0, 1}},
                                             std::tuple{"FlagCapture", "BattleMode/FlagCapture/Name", Mathf::Color{1, 0, 0, 1}}}) {
        ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::AccessBattleMode, std::string(code), 1}, root, item));
        auto* variant = dynamic_cast<Shop::ProgressBattleVariantRewardItemUI*>(item);
        EXPECT_EQ(variant->_icon->sprite, std::string("variant_") + code);
        EXPECT_EQ(variant->_valueText->text, name);
        EXPECT_EQ(variant->_valueText->color, color);
    }
    // No battle-variant view of that mode: left unfilled.
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::AccessBattleMode, std::string("Nowhere"), 1}, root, item));
    auto* unknown = dynamic_cast<Shop::ProgressBattleVariantRewardItemUI*>(item);
    EXPECT_TRUE(unknown->_icon->sprite.empty());
    EXPECT_TRUE(unknown->_valueText->text.empty());
}

}  // namespace
}  // namespace Halvrek::Testing
