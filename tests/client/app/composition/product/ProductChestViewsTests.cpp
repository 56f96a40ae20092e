// The chests' views shipped with the product: every chest of the built-in game settings has its look,
// the login cycle's chest days get their item, and opening a chest shows its picture and name.
#include <gtest/gtest.h>

#include <functional>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/collection/CardCopiesBars.h"
#include "client/hub/HubPayloads.h"
#include "client/services/CardsDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/ChestSettings.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"
#include "platform/input/EventSystem.h"
#include "platform/log/EngineLog.h"
#include "meta/model/MetaModel.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "platform/ui/CanvasLayout.h"
#include "tests/client/app/composition/product/ProductContent.h"

namespace Halvrek::Client {
namespace {

using Shop::RewardType;
using Testing::ProductTemplatesTest;
namespace Chests = SharedLogic::GameSettingsModels;

// The sprite names of the UI atlas.
std::set<std::string> UiAtlasSprites() {
    std::ifstream in(std::string(HALVREK_CONTENT_DIR) + "/client/art/sprites.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.contains("sprites"))
        for (const auto& [name, cell] : j["sprites"].items()) names.insert(name);
    return names;
}

// The view kind a chest's settings call for.
ChestType KindOf(const Chests::BaseChestSettings& chest) {
    if (dynamic_cast<const Chests::WildChestSettings*>(&chest)) return ChestType::WildCard;
    if (dynamic_cast<const Chests::StaticCardSettings*>(&chest)) return ChestType::StaticCard;
    if (dynamic_cast<const Chests::StaticChestSettings*>(&chest)) return ChestType::Static;
    return ChestType::Random;
}

struct ProductChestViewsTest : ProductTemplatesTest {
    // The product's own game settings, read from its built-in tables.
    void SetUp() override {
        ProductTemplatesTest::SetUp();
        auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
        ASSERT_TRUE(loaded.Settings.has_value());
        builtIn = std::make_shared<Chests::GameSettings>(std::move(*loaded.Settings));
    }
    // The lobby opened on the rig's settings (its player fits those), then reading the chests' settings
    // (their kinds and contents) from the built-in ones.
    bool OpenMainOnBuiltInChests() {
        if (!OpenMain()) return false;
        App().Resolve<ILobbyWarmerProxy>()->Warm();
        Frame();
        App().Resolve<SettingsProvider>()->SetGameSettings(builtIn);
        return true;
    }
    std::vector<const Chests::BaseChestSettings*> SettingsChests() const {
        std::vector<const Chests::BaseChestSettings*> chests;
        if (!builtIn->ChestSettings || !builtIn->ChestSettings->chestSettings) return chests;
        for (const auto& chest : *builtIn->ChestSettings->chestSettings)
            if (chest) chests.push_back(chest.Get());
        return chests;
    }
    std::shared_ptr<Chests::GameSettings> builtIn;
    std::vector<Shop::OpenChestLobbyPanelViewUI*> LiveChestScreens() {
        std::vector<Shop::OpenChestLobbyPanelViewUI*> live;
        for (auto* object : world.Objects())
            if (object->activeInHierarchy())
                if (auto* view = object->GetComponent<Shop::OpenChestLobbyPanelViewUI>()) live.push_back(view);
        return live;
    }
};

// Every chest of the built-in game settings has a view of its kind, drawn with sprites of the UI atlas, and an
// English name.
TEST_F(ProductChestViewsTest, EveryChestOfTheSettingsHasItsViewPicturesAndName) {
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    const auto chests = SettingsChests();
    ASSERT_FALSE(chests.empty()) << "the game settings have no chests";
    auto views = Lobby().Resolve<Shop::IRewardChests>();
    ASSERT_NE(views, nullptr);
    const std::set<std::string> sprites = UiAtlasSprites();
    ASSERT_FALSE(sprites.empty()) << "the UI atlas has no index";
    for (const auto* chest : chests) {
        const std::string code = chest->Code.value_or(std::string());
        SCOPED_TRACE(code);
        std::shared_ptr<const ChestViewSO> view;
        ASSERT_TRUE(views->TryGetChest(code, view));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_code, code);
        EXPECT_EQ(view->_type, KindOf(*chest));
        EXPECT_EQ(sprites.count(view->_ui._chestIcon), 1u) << view->_ui._chestIcon;
        EXPECT_EQ(sprites.count(view->_skeletonData._sceletonDataAsset), 1u) << view->_skeletonData._sceletonDataAsset;
        EXPECT_FALSE(view->_skeletonData._animationReferences.empty());
        const auto name = LocalizationTable::Current().Text(code);
        ASSERT_TRUE(name.has_value());
        EXPECT_NE(*name, code);
    }
    std::shared_ptr<const ChestViewSO> none;
    EXPECT_FALSE(views->TryGetChest("no-such-chest", none));
}

// Every chest day of the built-in login cycles gets the product's chest item, as the daily rewards screen
// makes it, with the chest's picture and name, and no failure in the log.
TEST_F(ProductChestViewsTest, TheLoginCyclesChestDaysGetTheChestsItem) {
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    auto factory = Lobby().Resolve<Shop::UIRewardFactory>();
    auto views = Lobby().Resolve<Shop::IRewardChests>();
    ASSERT_TRUE(factory && views);
    ASSERT_TRUE(builtIn->dailyLoginSettings);
    std::vector<const SharedLogic::Source::RewardData::BaseReward*> chestDays;
    auto collect = [&chestDays](const auto& cycle) {
        if (!cycle.Rewards) return;
        for (const auto& reward : *cycle.Rewards)
            if (reward && reward->RewardType == RewardType::Chest) chestDays.push_back(&*reward);
    };
    if (builtIn->dailyLoginSettings->FirstDailyRewards) collect(*builtIn->dailyLoginSettings->FirstDailyRewards);
    if (builtIn->dailyLoginSettings->DailyRewards)
        for (const auto& cycle : *builtIn->dailyLoginSettings->DailyRewards)
            if (cycle) collect(*cycle);
    ASSERT_FALSE(chestDays.empty()) << "the login cycles have no chest day";
    auto& root = world.CreateUIObject("Root");
    for (const auto* reward : chestDays) {
        const std::string code = reward->Code.value_or(std::string());
        SCOPED_TRACE(code);
        std::shared_ptr<const ChestViewSO> view;
        ASSERT_TRUE(views->TryGetChest(code, view));
        Shop::ProgressRewardItemUI* item = nullptr;
        {
            Log::ScopedLogCapture logs;
            ASSERT_TRUE(factory->TryGetUIItemForDailyLoginReward(*reward, &root.transform(), item));
            for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.text.find("An unknown error occurred"), std::string::npos) << entry.text;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform().parent(), &root.transform());
        EXPECT_EQ(item->Key(), "UI/DailyLogins/Chest/default");
        ASSERT_NE(item->_icon, nullptr);
        EXPECT_EQ(item->_icon->sprite, view->_ui._chestIcon);
        ASSERT_NE(item->_labelText, nullptr);
        EXPECT_EQ(item->_labelText->text, LocalizationTable::Current().Text(code).value_or("<no name>"));
    }
}

// The wild-card chest's item shows its rare wild card, three of them, in both lines of the war pass (the
// place the reward factory warms wild-card chests for).
TEST_F(ProductChestViewsTest, TheWildCardChestsItemShowsItsWildCardsPictureOnTheWarPass) {
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    auto factory = Lobby().Resolve<Shop::UIRewardFactory>();
    ASSERT_NE(factory, nullptr);
    SharedLogic::Source::RewardData::BaseReward wild;
    wild.RewardType = RewardType::Chest;
    wild.Code = "chest_wild";
    wild.Value = 1;
    auto& root = world.CreateUIObject("Root");
    using Make = std::function<bool(Shop::ProgressRewardItemUI*&)>;
    const std::vector<std::pair<const char*, Make>> places = {
        {"war pass", [&](Shop::ProgressRewardItemUI*& i) { return factory->TryGetProgressItemForBattlePassReward(wild, &root.transform(), true, i); }},
        {"war pass without the pass", [&](Shop::ProgressRewardItemUI*& i) {
             return factory->TryGetProgressItemForBattlePassReward(wild, &root.transform(), false, i);
         }},
    };
    for (const auto& [place, make] : places) {
        SCOPED_TRACE(place);
        Shop::ProgressRewardItemUI* item = nullptr;
        ASSERT_TRUE(make(item));
        auto* cards = dynamic_cast<Shop::WildeCardRewardItemUI*>(item);
        ASSERT_NE(cards, nullptr) << "the wild-card item";
        ASSERT_GE(cards->_cardDisplays.size(), 1u);
        const auto& one = cards->_cardDisplays[0];
        ASSERT_NE(one.Root, nullptr);
        EXPECT_TRUE(one.Root->activeSelf()) << "one kind of wild card: the first container";
        ASSERT_FALSE(one.Displays.empty());
        ASSERT_NE(one.Displays[0].Image, nullptr);
        EXPECT_EQ(one.Displays[0].Image->sprite, "cards/wild_Rare");
        ASSERT_NE(one.Displays[0].CountText, nullptr);
        EXPECT_EQ(one.Displays[0].CountText->text, "x3");
    }
}

// Opening each chest of the built-in settings shows a new opening screen with the chest's picture and name.
TEST_F(ProductChestViewsTest, OpeningAChestShowsTheOpeningScreenWithItsPicture) {
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    auto views = Lobby().Resolve<Shop::IRewardChests>();
    const auto chests = SettingsChests();
    ASSERT_FALSE(chests.empty());
    std::set<const Shop::OpenChestLobbyPanelViewUI*> seen;
    for (auto* screen : LiveChestScreens()) seen.insert(screen);
    for (const auto* chest : chests) {
        const std::string code = chest->Code.value_or(std::string());
        SCOPED_TRACE(code);
        std::shared_ptr<const ChestViewSO> view;
        ASSERT_TRUE(views->TryGetChest(code, view));
        const SharedLogic::Source::RewardData::RewardGroup::RewardArray rewards{
            SharedLogic::Source::RewardData::BaseReward(SharedLogic::Source::RewardData::RewardType::Gold, 30)};
        const SharedLogic::Source::RewardData::RewardGroup group(SharedLogic::Source::RewardData::RewardType::Chest, rewards, code);
        Lobby().Hub()->Fire(OpenChestSignal{code, group, false});
        ASSERT_NE(Conductor()->GetActivePanel<Shop::OpenChestLobbyPanelMediatorUI>(), nullptr);
        Shop::OpenChestLobbyPanelViewUI* opened = nullptr;
        for (auto* screen : LiveChestScreens())
            if (seen.insert(screen).second) opened = screen;
        ASSERT_NE(opened, nullptr) << "no new opening screen";
        ASSERT_NE(opened->_chestSkeleton, nullptr);
        EXPECT_TRUE(opened->_chestSkeleton->Initialized());
        EXPECT_EQ(opened->_chestSkeleton->skeletonDataAsset, view->_skeletonData._sceletonDataAsset);
        auto* picture = opened->_chestSkeleton->gameObject().GetComponent<Halvrek::UI::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, view->_skeletonData._sceletonDataAsset);
        ASSERT_NE(opened->_chestNameText, nullptr);
        // The card-issuing kinds retitle the header for the cards they hand out.
        if (view->_type == ChestType::Random || view->_type == ChestType::Static) {
            EXPECT_EQ(opened->_chestNameText->text, LocalizationTable::Current().Text(code).value_or("<no name>"));
        }
    }
}

// A finger's taps on the opening screen, through the window's input at its middle, open the wooden chest, show
// its gold and end the opening: the screen closes after them (a screen the taps do not reach stays up). A chest
// without gems shows no gem counter.
TEST_F(ProductChestViewsTest, TapsOnTheOpeningScreenOpenTheChestAndCloseTheScreen) {
    Testing::LoadProductEnglishTexts();
    // The rig's player and settings with the built-in chests, so the lobby runs its frames on a model that fits.
    auto settings = NewGameSettings();
    settings->ChestSettings = builtIn->ChestSettings;
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(NewPlayerModel(*settings, false)));
    ASSERT_NE(OpenMain(), nullptr);
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    const SharedLogic::Source::RewardData::RewardGroup::RewardArray rewards{
        BaseReward(RewardType::Gold, 30), BaseReward(RewardType::Rune, std::string("Universal"), 1),
        BaseReward(RewardType::Card, std::string("knight"), 2)};
    const SharedLogic::Source::RewardData::RewardGroup group(RewardType::Chest, rewards, "chest_01");
    Lobby().Hub()->Fire(OpenChestSignal{"chest_01", group, false});
    auto screen = Conductor()->GetActivePanel<Shop::OpenChestLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    auto* view = Shown<Shop::OpenChestLobbyPanelViewUI>();
    ASSERT_TRUE(view && view->_gemRewardText && view->_cardsRoot && view->_notificationGO);
    EXPECT_FALSE(view->_gemRewardText->gameObject().activeInHierarchy()) << "a chest without gems shows a gem counter";
    // The tap hint waits until the screen has waited a while for a tap (it stood there from the start).
    EXPECT_FALSE(view->_notificationGO->activeInHierarchy());
    // The rune is named in words, and the card draws no stand the content has no picture for.
    std::vector<Shop::ChestRuneUI*> runes;
    Lobby::CollectComponents(*view->_cardsRoot, runes);
    ASSERT_EQ(runes.size(), 1u);
    ASSERT_FALSE(runes[0]->_typeRuneTexts.empty());
    EXPECT_EQ(runes[0]->_typeRuneTexts[0]->text, "Universal rune");
    std::vector<Shop::ChestCardUI*> cards;
    Lobby::CollectComponents(*view->_cardsRoot, cards);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_NE(cards[0]->_standImage, nullptr);
    EXPECT_TRUE(!cards[0]->_standImage->gameObject().activeSelf() || !cards[0]->_standImage->sprite.empty());
    Input::EventSystem events(world);
    const Engine::Vector2 middle{world.screen.width / 2.0f, world.screen.height / 2.0f};
    int taps = 0;
    for (; taps < 12 && screen->IsActive(); ++taps) {
        FramesUntil([] { return false; }, 1.5);
        Halvrek::UI::LayoutScreenCanvases(world);
        events.PointerDown(0, middle);
        events.PointerUp(0, middle);
    }
    EXPECT_TRUE(FramesUntil([&] { return !screen->IsActive(); }, 3)) << "the screen is still up after " << taps << " taps";
    EXPECT_GE(taps, 2) << "the chest opens on a tap, not by itself";
}

// Before the first tap the opening screen shows the wooden chest's picture and none of its gold; the gold comes
// with the tap that opens the chest, and the last step sets the gold and the card side by side. Opened as a
// handed-out chest is (header hidden).
TEST_F(ProductChestViewsTest, TheChestStandsOnTheOpeningScreenBeforeTheFirstTapAndTheGoldComesAfterIt) {
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    const SharedLogic::Source::RewardData::RewardGroup group(
        RewardType::Chest, {BaseReward(RewardType::Gold, 31), BaseReward(RewardType::Card, std::string("knight"), 2)}, "chest_01");
    Lobby().Hub()->Fire(OpenChestSignal{"chest_01", group, true});
    auto screen = Conductor()->GetActivePanel<Shop::OpenChestLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    auto* view = Shown<Shop::OpenChestLobbyPanelViewUI>();
    ASSERT_TRUE(view && view->_chestSkeleton && view->_goldItemTransform && view->_goldOnCardText);
    FramesUntil([] { return false; }, 1.5);
    auto* picture = view->_chestSkeleton->gameObject().GetComponent<Halvrek::UI::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->gameObject().activeInHierarchy()) << "no chest before the first tap";
    EXPECT_EQ(picture->sprite, "chests/wooden");
    EXPECT_FALSE(view->_goldItemTransform->activeInHierarchy()) << "the gold shows before the chest is opened";
    EXPECT_FALSE(view->_goldOnCardText->gameObject().activeInHierarchy()) << "the gold shows before the chest is opened";
    Input::EventSystem events(world);
    const Engine::Vector2 middle{world.screen.width / 2.0f, world.screen.height / 2.0f};
    Halvrek::UI::LayoutScreenCanvases(world);
    events.PointerDown(0, middle);
    events.PointerUp(0, middle);
    EXPECT_TRUE(FramesUntil([&] { return view->_goldItemTransform->activeInHierarchy(); }, 3)) << "the opened chest shows no gold";
    // The last tap lines the gold and the card up in one row, side by side.
    std::vector<Shop::ChestCardUI*> cards;
    Lobby::CollectComponents(*view->_cardsRoot, cards);
    ASSERT_EQ(cards.size(), 1u);
    Engine::GameObject& card = cards[0]->gameObject();
    for (int taps = 0; taps < 4 && !(card.activeInHierarchy() && view->_goldItemTransform->activeInHierarchy()); ++taps) {
        FramesUntil([] { return false; }, 1.5);
        Halvrek::UI::LayoutScreenCanvases(world);
        events.PointerDown(0, middle);
        events.PointerUp(0, middle);
        FramesUntil([] { return false; }, 0.5);
    }
    ASSERT_TRUE(card.activeInHierarchy() && view->_goldItemTransform->activeInHierarchy()) << "no row of the rewards";
    FramesUntil([] { return false; }, 1.5);
    const float apart = card.transform().localPosition().x - view->_goldItemTransform->transform().localPosition().x;
    EXPECT_GE(apart, 150.0f) << "the gold and the card stand on one another";
}

// A card the chest brings shows, once revealed, the copies it holds with the chest's: its bar counts up from
// the copies before the chest to the copies after it and fills to match.
TEST_F(ProductChestViewsTest, ARevealedCardsCopiesBarCountsUpToTheCopiesTheChestBrought) {
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    Cards::Card* knight = App().Resolve<Cards::CardsDirector>()->GetCard("knight");
    ASSERT_NE(knight, nullptr);
    // All the knight's copies came with this chest: its bar starts empty.
    const int32_t received = knight->Copies();
    ASSERT_GT(received, 0);
    const std::string after = std::to_string(knight->Copies()) + "/" + std::to_string(knight->NextGradeCards());
    const float fill = knight->Copies() < knight->NextGradeCards()
                           ? static_cast<float>(knight->Copies()) / static_cast<float>(knight->NextGradeCards())
                           : 1.0f;
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    const SharedLogic::Source::RewardData::RewardGroup group(
        RewardType::Chest, {BaseReward(RewardType::Card, std::string("knight"), received)}, "chest_01");
    Lobby().Hub()->Fire(OpenChestSignal{"chest_01", group, true});
    auto* view = Shown<Shop::OpenChestLobbyPanelViewUI>();
    ASSERT_TRUE(view && view->_cardsRoot);
    std::vector<Shop::ChestCardUI*> cards;
    Lobby::CollectComponents(*view->_cardsRoot, cards);
    ASSERT_EQ(cards.size(), 1u);
    auto* bar = cards[0]->_progressBarStateHandlerUI;
    ASSERT_TRUE(bar && bar->progressText && bar->foregroundImage && bar->foregroundImage->rectTransform());
    // Before the reveal the bar reads the copies the player had.
    EXPECT_EQ(bar->progressText->text, "0/" + std::to_string(knight->NextGradeCards()));
    EXPECT_NEAR(bar->foregroundImage->rectTransform()->sizeDelta.x, 0.0f, 1.0f);
    Input::EventSystem events(world);
    const Engine::Vector2 middle{world.screen.width / 2.0f, world.screen.height / 2.0f};
    for (int taps = 0; taps < 3 && !cards[0]->gameObject().activeInHierarchy(); ++taps) {
        FramesUntil([] { return false; }, 1.5);
        Halvrek::UI::LayoutScreenCanvases(world);
        events.PointerDown(0, middle);
        events.PointerUp(0, middle);
    }
    ASSERT_TRUE(cards[0]->gameObject().activeInHierarchy()) << "the card was not revealed";
    EXPECT_TRUE(FramesUntil([&] { return bar->progressText->text == after; }, 3)) << bar->progressText->text << " for " << after;
    FramesUntil([] { return false; }, 1.5);
    EXPECT_NEAR(bar->foregroundImage->rectTransform()->sizeDelta.x, fill * bar->_progressBarImageWith, 1.0f);
    // The fill draws the width it is given (a filled image at no fill draws nothing), inside its bar.
    EXPECT_FALSE(bar->foregroundImage->type == Halvrek::UI::ImageType::Filled && bar->foregroundImage->fillAmount <= 0.0f);
    Halvrek::UI::LayoutScreenCanvases(world);
    EXPECT_TRUE(Testing::RectInside(Testing::ScreenRect(bar->foregroundImage->transform()), Testing::ScreenRect(bar->transform())));
}

// A card the player has just received stands on its rarity's glow, the other rarities' glows hidden, with
// the "new" label over it, and the screen behind it takes its rarity's backdrop; a card the player knew shows
// neither glow nor label.
TEST_F(ProductChestViewsTest, ANewCardStandsOnItsRaritysGlowWithTheNewLabel) {
    namespace CardsSettings = SharedLogic::Source::GameSettings::CardsSettings;
    Testing::LoadProductEnglishTexts();
    ASSERT_TRUE(OpenMainOnBuiltInChests());
    auto director = App().Resolve<Cards::CardsDirector>();
    Cards::Card* knight = director->GetCard("knight");
    // Another card the player holds, not new.
    Cards::Card* known = nullptr;
    for (Cards::Card* card : director->Cards())
        if (card != knight && card->Model() && !known) known = card;
    ASSERT_TRUE(knight && knight->Model() && known);
    // The mark a granted card carries in the model until a card view has shown it.
    const_cast<SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel*>(knight->Model())->RecentlyReceived = true;
    knight->NeedShowNewAnimation = true;  // as the card's unlock sets it
    const_cast<SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel*>(known->Model())->RecentlyReceived = false;
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    const SharedLogic::Source::RewardData::RewardGroup group(
        RewardType::Chest, {BaseReward(RewardType::Card, std::string("knight"), 1), BaseReward(RewardType::Card, known->Code(), 1)},
        "chest_01");
    Lobby().Hub()->Fire(OpenChestSignal{"chest_01", group, true});
    auto* view = Shown<Shop::OpenChestLobbyPanelViewUI>();
    ASSERT_TRUE(view && view->_cardsRoot);
    std::vector<Shop::ChestCardUI*> cards;
    Lobby::CollectComponents(*view->_cardsRoot, cards);
    ASSERT_EQ(cards.size(), 2u);
    const std::set<std::string> atlas = UiAtlasSprites();
    for (Shop::ChestCardUI* card : cards) {
        ASSERT_NE(card->card, nullptr);
        const bool isNew = card->card == knight;
        SCOPED_TRACE(card->card->Code());
        ASSERT_EQ(card->_cardBackgrounds.size(), CardsSettings::RarityNames.size());
        std::string glows;
        for (const Shop::NewCardBackground& background : card->_cardBackgrounds) {
            ASSERT_NE(background._backEffectGO, nullptr);
            if (background._backEffectGO->activeSelf()) glows += std::string(CardsSettings::EnumName(background._backgroundRarity));
            const auto* picture = background._backEffectGO->GetComponent<Halvrek::UI::Image>();
            EXPECT_TRUE(picture && atlas.count(picture->sprite)) << CardsSettings::EnumName(background._backgroundRarity);
        }
        EXPECT_EQ(glows, isNew ? std::string(CardsSettings::EnumName(card->card->CardRarity())) : std::string());
        ASSERT_NE(card->_newCardText, nullptr);
        EXPECT_EQ(card->_newCardText->gameObject().activeSelf(), isNew);
        EXPECT_EQ(card->_newCardText->text, "New!");
    }
    // While the new card is revealed the screen behind it takes that rarity's backdrop, no other.
    ASSERT_EQ(view->_backgroundEffects.size(), CardsSettings::RarityNames.size());
    Shop::ChestCardUI* shown = cards[0]->card == knight ? cards[0] : cards[1];
    Input::EventSystem events(world);
    const Engine::Vector2 middle{world.screen.width / 2.0f, world.screen.height / 2.0f};
    for (int taps = 0; taps < 3 && !shown->gameObject().activeInHierarchy(); ++taps) {
        FramesUntil([] { return false; }, 1.5);
        Halvrek::UI::LayoutScreenCanvases(world);
        events.PointerDown(0, middle);
        events.PointerUp(0, middle);
    }
    ASSERT_TRUE(shown->gameObject().activeInHierarchy()) << "the new card was not revealed";
    std::string backdrops;
    for (const Shop::BackgroundEffect& effect : view->_backgroundEffects) {
        ASSERT_NE(effect._backgroundGO, nullptr);
        if (effect._backgroundGO->activeInHierarchy()) backdrops += std::string(CardsSettings::EnumName(effect._backgroundRarity));
    }
    EXPECT_EQ(backdrops, std::string(CardsSettings::EnumName(knight->CardRarity())));
}

}  // namespace
}  // namespace Halvrek::Client
