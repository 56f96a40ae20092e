// The arena card, the arena info panel and the chest popup on a small two-arena road.
#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"

#include <map>

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using Client::Services::GameType;
using Client::Services::TrophyRoadSystem;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = TrophyRoadSystem::RewardState;
namespace Settings = SharedLogic::GameSettingsModels;

// The arena-unlock command applies a chest, whose contents are not these widgets' concern: the rig
// marks the reward obtained instead.
class Rig final : public MetaServicesRig {
public:
    void FireMetaSignal(std::string_view name, SharedLogic::MetaModels::CommandArgs args) override {
        if (name == "IssueRewardForArenaUnlockSignal") {
            fired.push_back({std::string(name), args});
            const int32_t level = SharedLogic::MetaModels::CommandArguments::FromArg<int32_t>(args.at(0)).value_or(0);
            (*model->gameProgression->TrophyRoadModel->ArenaModels)[static_cast<size_t>(level)]->IsRewardForArenaUnlockObtained = true;
            return;
        }
        MetaServicesRig::FireMetaSignal(name, std::move(args));
    }
};

struct DataProvider final : IUIDataProvider {
    bool TryGetArena(int32_t level, std::string& sprite) const override {
        const auto it = themed.find(level);
        if (it == themed.end()) return false;
        sprite = it->second;
        return true;
    }
    std::optional<MapUIData> GetMapData(const std::string& code) const override { return MapUIData{code + "_bg"}; }
    std::map<int32_t, std::string> themed;
};
struct Sprites final : ILobbySpritesProvider {
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override { return code + "ArenaPlaceholder"; }
    std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override { return code + "_reward"; }
};
struct LobbySettings final : ILobbySettingsProvider {
    std::vector<ChestViewSO> GetChests() const override { return chests; }
    bool TryGetChest(const std::string& code, ChestViewSO& view) const override {
        for (const auto& c : chests)
            if (c.code == code) return view = c, true;
        return false;
    }
    std::vector<ChestViewSO> chests;
};
struct Locations final : IBattleLocationViews {
    bool TryGetLocationView(const std::string& code, BattleLocationView& view) const override {
        if (code.rfind("field", 0) != 0) return false;
        view = {code, {1, 0, 0, 1}};
        return true;
    }
};
struct NoRarities final : Client::Services::ICardRarityLookup {
    bool TryGetCardRarity(const std::string&, Client::Services::ChestRarity&) const override { return false; }
};
struct AnimatedArena final : Engine::Cloneable<AnimatedArena, TrophyRoadThemedArena> {
    void SetLockState(bool locked) override { lockStates.push_back(locked); }
    std::vector<bool> lockStates;
};

Settings::ArenaSettings Arena(int32_t level, int32_t min, BaseReward unlock) {
    Settings::ArenaSettings a;
    a.Level = level;
    a.MinTrophies = min;
    a.RewardForArenaUnlock = unlock;
    a.AvailableCards.emplace();
    a.Locations = std::vector<SharedLogic::NullableString>{"field" + std::to_string(level), "cave" + std::to_string(level),
                                                            "field_end" + std::to_string(level)};
    a.GoldRewardMin = 10;
    a.GoldRewardMax = 20;
    a.Rewards.emplace();
    return a;
}

class ArenaWidgetsTest : public ::testing::Test {
protected:
    ArenaWidgetsTest() {
        Settings::TrophyRoadSettings road;
        road.Arenas.emplace();
        road.Arenas->emplace_back(Arena(0, 0, BaseReward(RewardType::Chest, std::string("woodChest"), 1)));
        road.Arenas->emplace_back(Arena(1, 200, BaseReward(RewardType::Gold, 50)));
        Settings::EndlessSettings endless;
        endless.MinTrophies = 3000;
        endless.RewardStep = 30;
        endless.Rewards.emplace();
        road.Endless = endless;
        rig.settings.TrophyRoadSettings = road;
        rig.Record<Client::TrophyRoadLevelUpSignal>();
        rig.Record<Client::TrophyRoadRewardUnlockSignal>();
        rig.Record<Client::TrophyRoadStepReachedSignal>();
        rig.recordOnly = {"MigrateTrophyRoadMetaSignal"};
        rig.Install();
        auto& table = Client::LocalizationTable::Current();
        table.Clear();
        table.SetText("Arena", "Arena");
        table.SetText("Arena/arena1", "Meadow");
        table.SetText("Arena/arena2", "Hills");
        table.SetText("MenuTutorial", "Tutorial");
        table.SetText("MenuTraining", "Training");
        table.SetText("Claim", "Claim!");
        table.SetText("woodChest", "Wooden chest");
        table.SetText("MainMap/field0", "Green field");
    }
    ~ArenaWidgetsTest() override { Client::LocalizationTable::Current().Clear(); }

    template <class T>
    T& Child(Engine::GameObject& parent, const std::string& name) {
        auto& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o.AddComponent<T>();
    }
    Engine::GameObject& Object(Engine::GameObject& parent, const std::string& name) {
        auto& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o;
    }

    // An arena card with every authored widget.
    TrophyRoadArenaUI& Card() {
        auto& root = world.CreateUIObject("ArenaCard");
        auto& card = root.AddComponent<TrophyRoadArenaUI>();
        card._root = dynamic_cast<Engine::RectTransform*>(&root.transform());
        card._root->sizeDelta = {300, 410};
        card._rootLayoutGroup = &root.AddComponent<UI::LayoutGroup>();
        card._rootLayoutGroup->padding = {10, 14, 6, 4};
        card._arenaElement = &root.AddComponent<UILayoutElement>();
        card._themedArenaImage = &Child<UI::Image>(root, "Themed");
        card._themedArenaEffect = &card._themedArenaImage->gameObject().AddComponent<UIEffect>();
        card._unlockedArenaGO = &Object(root, "Unlocked");
        card._lockedArenaGO = &Object(root, "Locked");
        card._lockImageCanvasGroup = &Child<UI::CanvasGroup>(root, "Lock");
        card._lockImageCanvasGroup->transform().SetLocalPosition({0, 0, 3});
        card._rootArenaNameGO = &Object(root, "Header");
        card._arenaImages = {&Child<UI::Image>(root, "Map1"), &Child<UI::Image>(root, "Map2")};
        card._arenaIdText = &Child<UI::Text>(root, "Id");
        card._arenaNameText = &Child<UI::Text>(root, "Name");
        card._arenaUnlockAnimation = &root.AddComponent<AnimationClipPlayer>();
        card._arenaUnlockAnimation->clip = "ArenaUnlock";
        card._arenaRewardNotificationGO = &Object(root, "Notification");
        card._animationArenaRoot = &Object(root, "AnimationRoot").transform();
        card._headerBgImage = &Child<UI::Image>(root, "HeaderBg");
        card._activeHeaderBGSprite = "headerOn";
        card._inactiveHeaderBGSprite = "headerOff";
        card.CustomInject(road, data, tweens);
        return card;
    }

    // The arena info panel with three location slots, a chest template, a popup with three rarity rows.
    TrophyRoadArenaRewardUI& Info() {
        auto& root = world.CreateUIObject("ArenaInfo");
        auto& info = root.AddComponent<TrophyRoadArenaRewardUI>();
        info._arenaIDText = &Child<UI::Text>(root, "Id");
        info._arenaNameText = &Child<UI::Text>(root, "Name");
        info._arenaDescriptionText = &Child<UI::Text>(root, "Description");
        info._descriptionScrollRect = &Child<UI::ScrollRect>(root, "DescriptionScroll");
        info._scrollRectFaderUI = [this](float p) { faded.push_back(p); };
        info._goldRewardText = &Child<UI::Text>(root, "Gold");
        info._goldForVictoryTransform = dynamic_cast<Engine::RectTransform*>(&Object(root, "GoldBlock").transform());
        goldLayout = &info._goldForVictoryTransform->gameObject().AddComponent<UI::LayoutGroup>();
        info._arenaRewardsTransform = &Object(root, "Chests").transform();
        info._themedArenaImage = &Child<UI::Image>(root, "Themed");
        info._themedArenaEffect = &info._themedArenaImage->gameObject().AddComponent<UIEffect>();
        info._arenaImages = {&Child<UI::Image>(root, "Picture")};
        info._unlockedImage = &Object(root, "UnlockedImage");
        info._lockImage = &Object(root, "LockImage");
        info._arenaRewardGO = &Object(root, "UnlockReward");
        info._arenaRewardImage = &Child<UI::Image>(*info._arenaRewardGO, "UnlockRewardImage");
        info._arenaRewardButtonBG = &Object(*info._arenaRewardGO, "UnlockRewardButton");
        info._arenaRewardText = &Child<UI::Text>(*info._arenaRewardGO, "UnlockRewardText");
        info._arenaGO = &Object(root, "ArenaPage");
        info._rewardsGO = &Object(root, "RewardsPage");
        info._rewardsGO->SetActive(false);
        info._arenaTabImage = &Child<UI::Image>(root, "ArenaTab");
        info._rewardsTabImage = &Child<UI::Image>(root, "RewardsTab");
        info._arenaTabText = &Child<UI::Text>(root, "ArenaTabText");
        info._rewardTabText = &Child<UI::Text>(root, "RewardsTabText");
        info._rewardTabText->color = {0.2f, 0.4f, 0.6f, 1};
        for (int i = 0; i < 3; ++i) {
            auto& slot = Object(root, "Map" + std::to_string(i));
            info._availableMaps.push_back({&slot, &Child<UI::Text>(slot, "MapName"), &Child<UI::Image>(slot, "MapBg"),
                                           &Child<UI::Image>(slot, "MapImage")});
        }
        auto& item = world.CreateUIObject("ChestItem");
        auto& itemUI = item.AddComponent<TrophyRoadArenaRewardChestItemUI>();
        itemUI._rewardImage = &Child<UI::Image>(item, "ChestIcon");
        itemUI._countCardsText = &Child<UI::Text>(item, "ChestCards");
        item.SetActive(false);
        info._chestItemUI = &item;
        auto& popupObject = Object(root, "Popup");
        popupObject.SetActive(false);
        auto& popup = popupObject.AddComponent<TrophyRoadChestRewardPopupUI>();
        popup._popupRectTransform = dynamic_cast<Engine::RectTransform*>(&popupObject.transform());
        popup._popupRectTransform->SetLocalPosition({0, 55, 0});
        popup._columnPositions = {-200, 200};
        popup._chestNameText = &Child<UI::Text>(popupObject, "ChestName");
        popup._goldInChestText = &Child<UI::Text>(popupObject, "ChestGold");
        popup._amountCardsInChestText = &Child<UI::Text>(popupObject, "ChestCount");
        popup._chanceToGetLegendariesText = &Child<UI::Text>(popupObject, "Chance");
        for (auto rarity : {Client::Services::ChestRarity::Common, Client::Services::ChestRarity::Epic,
                            Client::Services::ChestRarity::Legendary})
            popup._chestCardByRarityPreview.push_back({rarity, &Object(popupObject, "Row"), &Child<UI::Text>(popupObject, "RowText")});
        for (int i = 0; i < 3; ++i) popup._rowsGO.push_back(&Object(popupObject, "ItemsRow"));
        info._chestInfoPopup = &popup;
        info.Inject(locations, chests, road, data, tweens);
        return info;
    }
    void Reached(int32_t maximum) {
        rig.edit = [=](SharedLogic::MetaModels::MetaModel& m) {
            m.gameProgression->TrophyRoadModel->Trophies->Value = maximum;
            m.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = maximum;
        };
        rig.Install();
    }

    Rig rig;
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override {}
    } leaderboard;
    TrophyRoadSystem road{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    NoRarities rarities;
    Client::Services::ChestDataProvider chests{rig, rarities};
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    DataProvider data;
    Sprites sprites;
    LobbySettings lobby;
    Locations locations;
    UI::LayoutGroup* goldLayout = nullptr;
    std::vector<float> faded;
};

TEST_F(ArenaWidgetsTest, TheCardOfALockedAndOfAReachedArena) {
    auto& card = Card();
    struct Case {
        int32_t level, rating;
        bool outsideLock, locked;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 199, false, true}, {1, 200, false, false}, {1, 500, true, true}};
    for (const auto& c : cases) {
        card.UpdateArena(c.rating, road.GetArenaByLevel(c.level), nullptr, nullptr, State::Locked, "mapSprite", c.outsideLock,
                         GameType::Multiplayer);
        const std::string what = std::to_string(c.level) + "@" + std::to_string(c.rating);
        EXPECT_EQ(card._arenaIdText->text, "Arena " + std::to_string(c.level + 1)) << what;
        EXPECT_EQ(card._arenaNameText->text, c.level == 0 ? "Meadow" : "Hills") << what;
        EXPECT_EQ(card._lockImageCanvasGroup->alpha, c.locked ? 1.0f : 0.0f) << what;
        EXPECT_EQ(card._headerBgImage->sprite, c.locked ? "headerOff" : "headerOn") << what;
        EXPECT_EQ(card._arenaNameText->color, c.locked ? card._inactiveHeaderColor : card._activeHeaderColor) << what;
        EXPECT_EQ(card._lockedArenaGO->activeSelf(), c.locked) << what;
        EXPECT_EQ(card._unlockedArenaGO->activeSelf(), !c.locked) << what;
        EXPECT_FALSE(card._themedArenaImage->gameObject().activeSelf()) << what;
        EXPECT_EQ(card._arenaImages[1]->sprite, "mapSprite") << what;
        EXPECT_EQ(card._arenaElement->minWidth, 320) << what;
        EXPECT_EQ(card._lockImageCanvasGroup->transform().localPosition(), (Engine::Vector3{-15, 12, 3})) << what;
        EXPECT_EQ(card.ArenaId(), c.level) << what;
    }
    EXPECT_EQ(card.GetSize(false), (Engine::Vector2{344, 420}));
    EXPECT_EQ(card.GetSize(true), (Engine::Vector2{384, 420}));
}

TEST_F(ArenaWidgetsTest, AThemedArenaGreysWhenLockedAndTakesTheLentAnimatedArt) {
    data.themed[1] = "themed1";
    auto& card = Card();
    auto& pool = world.CreateUIObject("Pool");
    auto& art = world.CreateUIObject("AnimatedArena").AddComponent<AnimatedArena>();
    art.transform().SetParent(&pool.transform());
    art.transform().SetLocalScale({2, 2, 2});
    art.gameObject().SetActive(false);

    card.UpdateArena(100, road.GetArenaByLevel(1), &art, &pool.transform(), State::Locked, "map", false, GameType::Multiplayer);
    EXPECT_EQ(card._themedArenaEffect->effectFactor, 1.0f);
    EXPECT_EQ(card._lockImageCanvasGroup->transform().localPosition(), (Engine::Vector3{-2, 7, 3}));
    EXPECT_EQ(card._arenaElement->minWidth, 360);
    EXPECT_FALSE(card._lockedArenaGO->activeSelf());
    EXPECT_FALSE(card._unlockedArenaGO->activeSelf());
    EXPECT_FALSE(card._themedArenaImage->gameObject().activeSelf());  // the animated art shows instead
    EXPECT_EQ(art.transform().parent(), card._animationArenaRoot);
    EXPECT_EQ(art.transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(art.gameObject().activeSelf());
    EXPECT_EQ(art.lockStates, std::vector<bool>{true});

    card.DeInit();
    EXPECT_EQ(art.transform().parent(), &pool.transform());
    EXPECT_FALSE(art.gameObject().activeSelf());
    card.UpdateArena(300, road.GetArenaByLevel(1), nullptr, nullptr, State::Locked, "map", false, GameType::Multiplayer);
    EXPECT_EQ(card._themedArenaEffect->effectFactor, 0.0f);
    EXPECT_TRUE(card._themedArenaImage->gameObject().activeSelf());
    EXPECT_EQ(card._themedArenaImage->sprite, "themed1");
}

TEST_F(ArenaWidgetsTest, TheHeaderBouncesWhileTheUnlockRewardWaits) {
    auto& card = Card();
    struct Case {
        int32_t level;
        State state;
        bool outsideLock, bounces;
    };
    const Case cases[] = {{0, State::Available, false, true},
                          {0, State::Available, true, false},
                          {0, State::Obtained, false, false},
                          {0, State::Locked, false, false}};
    for (const auto& c : cases) {
        card.UpdateArena(500, road.GetArenaByLevel(c.level), nullptr, nullptr, c.state, "m", c.outsideLock, GameType::Multiplayer);
        EXPECT_EQ(card.HeaderBounces(), c.bounces) << static_cast<int>(c.state) << c.outsideLock;
        EXPECT_EQ(card._arenaRewardNotificationGO->activeSelf(), c.bounces);
    }
    // A reward of no type never bounces.
    (*rig.settings.TrophyRoadSettings->Arenas)[1]->RewardForArenaUnlock = BaseReward();
    card.UpdateArena(500, road.GetArenaByLevel(1), nullptr, nullptr, State::Available, "m", false, GameType::Multiplayer);
    EXPECT_FALSE(card.HeaderBounces());
}

TEST_F(ArenaWidgetsTest, TheBounceScalesInThenPunchesWithoutEndAndStopsBackAtOne) {
    auto& card = Card();
    auto& header = card._rootArenaNameGO->transform();
    header.SetLocalScale({0.5f, 0.5f, 0.5f});
    card.UpdateArena(500, road.GetArenaByLevel(0), nullptr, nullptr, State::Available, "m", false, GameType::Multiplayer);
    for (int i = 0; i < 5; ++i) rig.loop.RunFrame(0.05);  // 0.25 s: scaled in
    EXPECT_NEAR(header.localScale().x, 1.0f, 1e-4);
    for (int i = 0; i < 10; ++i) rig.loop.RunFrame(0.05);  // half a punch: at its deepest
    EXPECT_NEAR(header.localScale().x, 0.9f, 1e-3);
    for (int i = 0; i < 45; ++i) rig.loop.RunFrame(0.05);  // 2.25 s later, three quarters into a punch
    EXPECT_TRUE(card.HeaderBounces());
    EXPECT_LT(header.localScale().x, 1.0f - 1e-3);
    card.UpdateArena(500, road.GetArenaByLevel(0), nullptr, nullptr, State::Obtained, "m", false, GameType::Multiplayer);
    for (int i = 0; i < 6; ++i) rig.loop.RunFrame(0.05);
    EXPECT_NEAR(header.localScale().x, 1.0f, 1e-4);
    for (int i = 0; i < 20; ++i) rig.loop.RunFrame(0.05);
    EXPECT_NEAR(header.localScale().x, 1.0f, 1e-4);
}

TEST_F(ArenaWidgetsTest, TrainingAndTutorialGamesNameTheGameAndHideTheNumber) {
    auto& card = Card();
    struct Case {
        GameType type;
        std::string name;
        bool numberShown;
    };
    const Case cases[] = {{GameType::Tutorial, "Tutorial", false}, {GameType::Training, "Training", false},
                          {GameType::Friendly, "Meadow", true}};
    for (const auto& c : cases) {
        card.UpdateArena(0, road.GetArenaByLevel(0), nullptr, nullptr, State::Locked, "m", false, c.type);
        EXPECT_EQ(card._arenaNameText->text, c.name);
        EXPECT_EQ(card._arenaIdText->gameObject().activeSelf(), c.numberShown);
    }
    // The matchmaking fill: the mode's name, or the game kind's; the picture of level currentArena - 1.
    data.themed[0] = "themed0";
    card.UpdateNetworkArena("Win points", 1, "m", GameType::Multiplayer);
    EXPECT_EQ(card._arenaNameText->text, "Win points");
    EXPECT_EQ(card._themedArenaImage->sprite, "themed0");
    EXPECT_EQ(card._themedArenaEffect->effectFactor, 0.0f);
    card.UpdateNetworkArena("Win points", 2, "map2", GameType::Training);
    EXPECT_EQ(card._arenaNameText->text, "Training");
    EXPECT_EQ(card._arenaImages[0]->sprite, "map2");
}

TEST_F(ArenaWidgetsTest, ATapRaisesTheArenaLevelAndDeInitDropsTheListeners) {
    auto& card = Card();
    std::vector<int32_t> taps;
    card.SubscribeOnClickArena([&](int32_t level) { taps.push_back(level); });
    card.UpdateArena(500, road.GetArenaByLevel(1), nullptr, nullptr, State::Locked, "m", false, GameType::Multiplayer);
    card.OnTapArena();
    EXPECT_EQ(taps, std::vector<int32_t>{1});
    card.DeInit();
    card.OnTapArena();
    EXPECT_EQ(taps.size(), 1u);
    card.PlayArenaUnlockAnimation();
    EXPECT_EQ(card._arenaUnlockAnimation->lastPlayed, "ArenaUnlock");
}

TEST_F(ArenaWidgetsTest, TheArenaInfoShowsTheArenaItsLocationsAndItsTab) {
    auto& info = Info();
    lobby.chests = {{"woodChest", ChestType::Static, "wood"}};
    info.SetupArena(road.GetArenaByLevel(0), 0, lobby, sprites);
    EXPECT_EQ(info._arenaIDText->text, "ARENA 1");
    EXPECT_EQ(info._arenaNameText->text, "Meadow");
    EXPECT_EQ(info._arenaDescriptionText->text, "Arena/arena1/Description");  // no text: the key
    EXPECT_EQ(info._goldRewardText->text, "<sprite=1> 10-20");
    EXPECT_EQ(info._arenaImages[0]->sprite, "field_end0ArenaPlaceholder");
    EXPECT_TRUE(info._unlockedImage->activeSelf());
    EXPECT_FALSE(info._lockImage->activeSelf());
    // Slot 0: a known location; slot 1: unknown, left as it was; slot 2: known.
    EXPECT_TRUE(info._availableMaps[0]._availableMapRootGO->activeSelf());
    EXPECT_EQ(info._availableMaps[0]._availableMapNameText->text, "Green field");
    EXPECT_EQ(info._availableMaps[0]._availableMapNameText->color, (Mathf::Color{1, 0, 0, 1}));
    EXPECT_EQ(info._availableMaps[0]._availableMapImage->sprite, "field0_reward");
    EXPECT_EQ(info._availableMaps[0]._availableMapBgImage->sprite, "field0_bg");
    EXPECT_EQ(info._availableMaps[1]._availableMapImage->sprite, "");
    EXPECT_EQ(info._availableMaps[2]._availableMapImage->sprite, "field_end0_reward");
    EXPECT_TRUE(info._arenaGO->activeSelf());
    EXPECT_FALSE(info._rewardsGO->activeSelf());

    info.OnClickRewards();
    EXPECT_TRUE(info._rewardsGO->activeSelf());
    EXPECT_FALSE(info._arenaGO->activeSelf());
    EXPECT_EQ(info._rewardsTabImage->color, info._activeTabColor);
    EXPECT_EQ(info._arenaTabImage->color, info._inactiveTabColor);
    EXPECT_EQ(info._rewardTabText->color, (Mathf::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(info._arenaTabText->color.a, 0.5f);
    EXPECT_EQ(info._rewardTabText->fontSize, info._activeTabTextSize);
    EXPECT_EQ(info._arenaTabText->transform().localPosition().y, info._inactiveTabOffset);
    EXPECT_EQ(goldLayout->rebuilds(), 1);
    // The shown tab again: only the description goes back to its top.
    info._descriptionScrollRect->SetVerticalNormalizedPosition(0.3f);
    info._arenaTabText->fontSize = 12;
    info.OnClickRewards();
    EXPECT_EQ(info._arenaTabText->fontSize, 12);
    EXPECT_EQ(goldLayout->rebuilds(), 1);
    EXPECT_EQ(faded.back(), 1.0f);
}

TEST_F(ArenaWidgetsTest, TheChestsOfAnArenaAndThePopupOfOne) {
    auto& info = Info();
    lobby.chests = {{"c0", ChestType::Random, "i0"}, {"freeChest", ChestType::Random, "free"},
                    {"c1", ChestType::Random, "i1"}, {"static", ChestType::Static, "s"},
                    {"c2", ChestType::Random, "i2"}, {"c3", ChestType::Random, "i3"},
                    {"c4", ChestType::Random, "i4"}};
    info.SetupArena(road.GetArenaByLevel(0), 0, lobby, sprites);
    ASSERT_EQ(info.ChestItems().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        auto* item = info.ChestItems()[i]->GetComponent<TrophyRoadArenaRewardChestItemUI>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IndexReward(), static_cast<int32_t>(i));
        EXPECT_EQ(item->_rewardImage->sprite, "i" + std::to_string(i));
        EXPECT_EQ(item->_countCardsText->text, "<size=40>x</size>0");
        EXPECT_EQ(&item->_rewardImage->gameObject().transform().parent()->gameObject(), info.ChestItems()[i]);
    }
    info.ChestItems()[3]->GetComponent<TrophyRoadArenaRewardChestItemUI>()->OnClickButton();
    auto& popup = *info._chestInfoPopup;
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup._popupRectTransform->localPosition(), (Engine::Vector3{200, 55, 0}));
    EXPECT_FALSE(popup._rowsGO[0]->activeSelf());
    EXPECT_TRUE(popup._rowsGO[1]->activeSelf());
    EXPECT_EQ(popup._chestNameText->text, "ChestName");
    popup.OnClickBG();
    EXPECT_FALSE(popup.gameObject().activeSelf());

    info.OnClickCloseButton();
    EXPECT_TRUE(info.ChestRewards().empty());
    EXPECT_TRUE(info.ChestItems().empty());
    EXPECT_FALSE(info.gameObject().activeSelf());
}

TEST_F(ArenaWidgetsTest, ThePopupTellsTheChestsContents) {
    auto& info = Info();
    auto& popup = *info._chestInfoPopup;
    using Client::Services::ChestRarity;
    struct Case {
        Client::Services::MinMax gold;
        std::string text;
    };
    const Case cases[] = {{{0, 50}, "0"}, {{20, 20}, "20"}, {{20, 50}, "20-50"}};
    for (const auto& c : cases) {
        ChestRewardItem chest{"woodChest", "wood", c.gold, 7,
                              {{ChestRarity::Common, {3, 5}}, {ChestRarity::Epic, {1, 1}}, {ChestRarity::Rare, {0, 2}}}};
        popup.Setup(chest, 4);
        EXPECT_EQ(popup._goldInChestText->text, c.text);
        EXPECT_EQ(popup._chestNameText->text, "Wooden chest");
        EXPECT_EQ(popup._amountCardsInChestText->text, "7");
        EXPECT_EQ(popup._popupRectTransform->localPosition().x, -200);
        EXPECT_TRUE(popup._rowsGO[2]->activeSelf());
        EXPECT_EQ(popup._chestCardByRarityPreview[0]._amountCardsByRarity->text, "3-5");
        EXPECT_TRUE(popup._chestCardByRarityPreview[0]._rootGO->activeSelf());
        EXPECT_EQ(popup._chestCardByRarityPreview[1]._amountCardsByRarity->text, "1");
        EXPECT_FALSE(popup._chestCardByRarityPreview[2]._rootGO->activeSelf());  // no legendary range
    }
}

TEST_F(ArenaWidgetsTest, TheUnlockChestIsClaimedOnceReached) {
    auto& info = Info();
    lobby.chests = {{"woodChest", ChestType::Static, "wood"}};
    Reached(0);
    (*rig.settings.TrophyRoadSettings->Arenas)[0]->MinTrophies = 10;  // not reached yet
    info.SetupArena(road.GetArenaByLevel(0), 0, lobby, sprites);
    EXPECT_TRUE(info._arenaRewardGO->activeSelf());
    EXPECT_EQ(info._arenaRewardText->text, "Wooden chest");
    EXPECT_EQ(info._arenaRewardText->color, info._inactiveRewardColor);
    EXPECT_FALSE(info._arenaRewardButtonBG->activeSelf());
    EXPECT_TRUE(info._lockImage->activeSelf());
    info.OnClickClime();
    EXPECT_TRUE(rig.fired.empty() || rig.fired.back().name != "IssueRewardForArenaUnlockSignal");
    info.OnClickCloseButton();

    Reached(50);
    info.SetupArena(road.GetArenaByLevel(0), 50, lobby, sprites);
    EXPECT_EQ(info._arenaRewardImage->sprite, "wood");
    EXPECT_EQ(info._arenaRewardText->text, "Claim!");
    EXPECT_EQ(info._arenaRewardText->color, info._activeRewardColor);
    EXPECT_TRUE(info._arenaRewardButtonBG->activeSelf());
    EXPECT_TRUE(info.RewardBounces());
    info.OnClickClime();
    ASSERT_EQ(rig.fired.back().name, "IssueRewardForArenaUnlockSignal");
    EXPECT_FALSE(info._arenaRewardGO->activeSelf());
    EXPECT_FALSE(info.RewardBounces());

    // A gold unlock reward is not a chest: never shown.
    info.OnClickCloseButton();
    info.SetupArena(road.GetArenaByLevel(1), 500, lobby, sprites);
    EXPECT_FALSE(info._arenaRewardGO->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
