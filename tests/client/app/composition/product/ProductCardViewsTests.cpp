// The card views through the product's own content: the card pictures' atlas, the shared UI data assets
// (rarity frames, card backs, ability circles) and the card view templates, filled by the production
// card factory, the reward adapter and the collection's UI data.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/app/composition/BattleScopeAdapters.h"
#include "client/app/composition/RewardViewAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/collection/CollectionPorts.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/CardsDirector.h"
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SimAssetHolders.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "client/ui/cards/SmallCardUI.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/ui/common/UIDataProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/CardSettings.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;

// The sprite names of the product's UI atlas index.
std::vector<std::string> AtlasSprites() {
    std::vector<std::string> names;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles())
        if (file.Path == "client/art/sprites.json") {
            const auto index = nlohmann::json::parse(file.Text);
            for (const auto& [name, cell] : index.at("sprites").items()) names.push_back(name);
        }
    return names;
}

// A rarity look's sprite: "cards/<look>_<Rarity>".
std::string Look(const char* look, const Cards::CardPrototype& card) {
    return std::string("cards/") + look + "_" + std::string(EnumName(card.CardRarity()));
}

struct ProductCardViewsTest : ProductTemplatesTest {
    void SetUp() override {
        ProductTemplatesTest::SetUp();
        Testing::ServeOwnedCardsWithGold(*this, 100);
        ASSERT_NE(OpenMain(), nullptr);
        cards = App().Resolve<Cards::CardsDirector>();
        // The rig's player holds the knight and the fireball; the content gives only the knight a view.
        ASSERT_NE(cards->GetCard("knight"), nullptr);
        parent = &world.CreateGameObject("Parent").transform();
    }
    std::shared_ptr<Cards::CardsDirector> cards;
    Engine::Transform* parent = nullptr;
};

// Every picture and rarity look the content's data assets name is a sprite of the UI atlas, and the
// card pictures' atlas lists a picture for every card of the built-in catalogue.
TEST_F(ProductCardViewsTest, TheCardDataAssetsNameOnlyTheAtlassSpritesAndEveryCatalogueCardHasAPicture) {
    const std::vector<std::string> sprites = AtlasSprites();
    auto known = [&](const std::string& s) { return std::find(sprites.begin(), sprites.end(), s) != sprites.end(); };
    auto data = App().Resolve<UI::Common::UIDataProvider>();
    using Rarity = UI::Common::Rarity;
    for (Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Hero}) {
        SCOPED_TRACE(static_cast<int>(rarity));
        const auto common = data->GetCardRarityCommonData(rarity);
        const auto lobby = data->GetCardRarityLobbyData(rarity);
        std::vector<std::string> looks{common._cardSpecCircleSprite, lobby._levelBGImage, lobby._popoutCard, lobby._shirtCard,
                                       lobby.WildCard, lobby._detailsSpecCircleSprite};
        for (int copies = 1; copies <= 4; ++copies)
            looks.insert(looks.end(), {common.GetHandCardBgSprite(copies), lobby.GetContentCardBgSprite(copies),
                                       lobby.GetDeckCardBgSprite(copies)});
        for (const std::string& look : looks) EXPECT_TRUE(known(look)) << "'" << look << "'";
        EXPECT_NE(common._levelColor.a, 0.0f);
    }
    // Each rarity has a frame of its own.
    EXPECT_NE(data->GetCardRarityLobbyData(Rarity::Common).GetContentCardBgSprite(1),
              data->GetCardRarityLobbyData(Rarity::Epic).GetContentCardBgSprite(1));
    EXPECT_EQ(data->GetCardTypeIcon(UI::Common::CardType::Archer)._mainSprite, "cards/type_Archer");

    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) {
        if (!file.Path.starts_with("cards/")) continue;
        for (const auto& asset : nlohmann::json::parse(file.Text).value("assets", nlohmann::json::array())) {
            const auto& fields = asset.at("data");
            if (!fields.contains("Code")) continue;
            const std::string code = fields.at("Code");
            AssetReferenceAtlasedSprite picture;
            picture.RuntimeKey = "UI/Atlasses/CardIcons";
            picture.SubObjectName = "cards/" + code;
            EXPECT_EQ(data->GetSpriteFromAtlas(picture), "cards/" + code) << code;
            EXPECT_TRUE(known("cards/" + code)) << code;
        }
    }
}

// An owned card's collection tile shows that card's picture on its rarity's frame, and its deck card
// the same picture; a card without a picture entry gets no picture (an empty sprite) and no crash.
TEST_F(ProductCardViewsTest, ATileShowsItsCardsPictureAndItsRaritysFrameAndACardWithoutOneGetsNone) {
    auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
    Frame();
    auto screen = Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    Collection::CollectionCardUI* tile = screen->Content().GetCard("knight");
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->Card()->CanUse());
    ASSERT_NE(tile->_iconImage, nullptr);
    EXPECT_EQ(tile->_iconImage->sprite, "cards/knight");
    EXPECT_EQ(tile->_borderImage->sprite, Look("frame", *tile->Card()));
    EXPECT_EQ(tile->_levelBGImage->sprite, Look("level", *tile->Card()));
    auto icons = App().Resolve<Collection::IUIDataProvider>();
    EXPECT_EQ(icons->GetCardSmallIcon("knight"), "cards/knight");
    // The rig's fireball has a view without a picture entry: no picture, as for an unknown code.
    EXPECT_EQ(icons->GetCardLargeIcon("fireball"), "");
    EXPECT_EQ(icons->GetCardLargeIcon("no-such-card"), "");
    // A picture the atlas does not list is no picture either.
    AssetReferenceAtlasedSprite missing;
    missing.RuntimeKey = "UI/Atlasses/CardIcons";
    missing.SubObjectName = "cards/no-such-card";
    EXPECT_EQ(App().Resolve<UI::Common::UIDataProvider>()->GetSpriteFromAtlas(missing), "");
}

// The lobby card factory makes the chest's card and the available small card, and the reward adapter the
// progress reward's tile, from their product templates, each showing the card's picture and its rarity's
// looks.
TEST_F(ProductCardViewsTest, TheFactoryMakesTheChestRewardAndAvailableCardsFromTheProductsTemplates) {
    auto factory = Lobby().Resolve<UI::Lobby::UICardFactory>();
    Cards::Card& knight = *cards->GetCard("knight");
    const auto components = ProductionTemplateComponents();

    UI::Lobby::ChestCardUI* made = nullptr;
    ASSERT_TRUE(factory->TryCreateChestCardUI(knight, 2, parent, made));
    auto* chest = dynamic_cast<Shop::ChestCardUI*>(made);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(UI::MissingLinks(*components, chest->gameObject()), std::vector<std::string>{});
    EXPECT_EQ(chest->_iconImage->sprite, "cards/knight");
    ASSERT_EQ(chest->_bgImages.size(), 1u);
    EXPECT_EQ(chest->_bgImages[0]->sprite, Look("frame", knight));
    EXPECT_EQ(chest->_shirtImages[0]->sprite, Look("back", knight));
    EXPECT_EQ(chest->_mainAbilityBGImage->sprite, Look("spec", knight));
    EXPECT_EQ(chest->_costText->text, std::to_string(knight.Mana()));
    EXPECT_NE(chest->_countCopiesText[0]->text.find("x</size>2"), std::string::npos) << chest->_countCopiesText[0]->text;
    // The copy's widgets are its own, not the template's.
    EXPECT_EQ(Lobby::FindDescendant(chest->transform(), "Icon"), &chest->_iconImage->gameObject());

    // The war pass's and the trophy road's card rewards take their tile through the reward adapter.
    Collection::CollectionCardUI* tile = nullptr;
    ASSERT_TRUE(Lobby().Resolve<LobbyRewardCards>()->TryCreateProgressRewardCardUI("knight", parent, tile));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Key(), UI::Lobby::UICardFactory::ProgressRewardCardAddress);
    EXPECT_EQ(tile->Card(), &knight);
    EXPECT_EQ(tile->_iconImage->sprite, "cards/knight");
    EXPECT_EQ(tile->_borderImage->sprite, Look("frame", knight));
    EXPECT_EQ(UI::MissingLinks(*components, tile->gameObject()), std::vector<std::string>{});

    Halvrek::UI::SmallCardUI* small = nullptr;
    ASSERT_TRUE(factory->TryCreateAvailableCardUI("knight", parent, small));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->Key(), UI::Lobby::UICardFactory::availableCardAdress);
    EXPECT_EQ(small->CardCode(), "knight");
    EXPECT_EQ(small->_iconImage.Get(*small)->sprite, "cards/knight");
    EXPECT_EQ(small->_cardBackgroundImage.Get(*small)->sprite, Look("frame", knight));
    EXPECT_EQ(small->_costText.Get(*small)->text, std::to_string(knight.Mana()));
    EXPECT_EQ(UI::MissingLinks(*components, small->gameObject()), std::vector<std::string>{});

    // A code the cards director does not hold makes nothing.
    EXPECT_FALSE(factory->TryCreateAvailableCardUI("no-such-card", parent, small));
    EXPECT_EQ(small, nullptr);
}

// A copy of one of the content's templates under the parent, or none.
Engine::GameObject* CopyOfContentTemplate(Halvrek::UI::TemplateStore& store, const std::string& key, Engine::Transform* parent) {
    const auto& files = EmbeddedTemplateFiles();
    auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
    if (file == files.end()) return nullptr;
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *ProductionTemplateComponents(), error);
    EXPECT_TRUE(build) << error;
    if (!build || !store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build)) return nullptr;
    return store.Instantiate(key, parent);
}

// The result card's template, set up by its own view, shows the card's picture, its rarity's frame and
// marks the best squad; the results screen's template has a slot of its own for each card of both decks,
// small and large, which a result card fills.
TEST_F(ProductCardViewsTest, TheResultCardTemplateShowsTheCardsPictureInTheResultsScreensDeckSlots) {
    Halvrek::UI::TemplateStore store(world);
    Engine::GameObject* screen = CopyOfContentTemplate(store, "UI/ResultsBattlePanel", parent);
    ASSERT_NE(screen, nullptr);
    auto* results = screen->GetComponent<Battle::ResultsBattlePanelViewUI>();
    ASSERT_NE(results, nullptr);
    std::vector<Engine::Transform*> roots;
    for (bool small : {true, false})
        for (int32_t slot = 0; slot < 8; ++slot) {
            roots.push_back(results->GetPlayerCardRoot(slot, small));
            roots.push_back(results->GetOpponentCardRoot(slot, small));
        }
    EXPECT_EQ(std::count(roots.begin(), roots.end(), nullptr), 0);
    std::vector<Engine::Transform*> distinct = roots;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "every card has a slot of its own";
    EXPECT_EQ(results->GetPlayerCardRoot(8, true), nullptr);
    ASSERT_NE(results->GetPlayerCardRoot(0, true), nullptr);

    Engine::GameObject* copy = CopyOfContentTemplate(store, "UI/Cards/ResultCardUI", results->GetPlayerCardRoot(0, true));
    ASSERT_NE(copy, nullptr);
    auto* card = copy->GetComponent<Halvrek::UI::GameResultCardUI>();
    ASSERT_NE(card, nullptr);
    auto data = App().Resolve<UI::Common::UIDataProvider>();
    for (bool best : {true, false}) {
        SCOPED_TRACE(best);
        card->Setup(*cards->GetCard("knight"), 2, 5, best, *data, false, true, 40);
        EXPECT_EQ(card->_avatarImage.Get(*card)->sprite, "cards/knight");
        EXPECT_EQ(card->_bgImage.Get(*card)->sprite, Look("frame", *cards->GetCard("knight")));
        EXPECT_EQ(card->_mainAbilityBGImage.Get(*card)->sprite, Look("spec", *cards->GetCard("knight")));
        EXPECT_EQ(card->_bestSquadGO.at(0).Get(*card)->activeSelf(), best);
        EXPECT_TRUE(card->_experienceText.Get(*card)->gameObject().activeSelf());
    }
}

// The results screen's template, as its view and mediator drive it: its buttons report the lobby, fight
// more, the three tabs, the quest paging and add friend; a tab shows its own page alone; the intro shows the
// loot tab, then raises the quests' fill and shows fight more where the battle allows it; a statistics
// column shows the rows its mode fills and its overall bar's pointer in the segment the value falls in.
TEST_F(ProductCardViewsTest, TheResultsScreensTabsButtonsIntroAndStatisticsWork) {
    using Action = Halvrek::UI::Common::Results::ResultsAction;
    Halvrek::UI::TemplateStore store(world);
    Engine::GameObject* screen = CopyOfContentTemplate(store, "UI/ResultsBattlePanel", parent);
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    auto* results = screen->GetComponent<Battle::ResultsBattlePanelViewUI>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), *screen), std::vector<std::string>{});
    loop.RunFrame(0.02);

    std::vector<Action> reported;
    results->OnResultsActions.AddListener([&](Action a) { reported.push_back(a); });
    for (const auto& link : results->resultsButtons) {
        auto* button = link.Get(*results);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->TargetButton(), nullptr);
        button->TargetButton()->onClick.Invoke();
    }
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, (std::vector<Action>{Action::OnClickLobby, Action::OnClickFightMore, Action::OnClickNextQuest,
                                             Action::OnClickPreviousQuest, Action::OnCliclLoot, Action::OnClickArmies,
                                             Action::OnClickStats, Action::OnClickAddFriend}));

    for (int32_t tab = 0; tab < 3; ++tab) {
        results->ClickTab(tab);
        for (int32_t i = 0; i < 3; ++i) {
            Engine::GameObject* root = results->_tabs[i]._tabRootGO.Get(*results);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->activeSelf(), i == tab) << "tab " << tab << ", page " << i;
            EXPECT_FLOAT_EQ(results->_tabs[i]._buttonCanvasGroup.Get(*results)->alpha, i == tab ? 1.0f : 0.5f);
        }
    }

    // A battle against another player: fight more is offered once the intro has ended.
    int fills = 0;
    results->OnStartFillQuests.AddListener([&] { ++fills; });
    results->ClickStats();
    results->SetBattleResult("icons/battle_mode", false, true, false);
    results->PlayIntro();
    EXPECT_TRUE(results->_tabs[0]._tabRootGO.Get(*results)->activeSelf()) << "the intro opens on the loot";
    EXPECT_EQ(fills, 0);
    // Until the intro has placed it, the lobby button is not shown (it stood aside, then jumped to the middle).
    EXPECT_FALSE(results->_lobbyButtonRoot.Get(*results)->gameObject().activeSelf());
    for (int i = 0; i < 30 && fills == 0; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(results->_fightMoreButtonRoot.Get(*results)->activeSelf());
    const float besideFightMore = results->_lobbyButtonRoot.Get(*results)->anchoredPosition().x;
    EXPECT_NE(besideFightMore, 0.0f) << "the lobby button stands beside fight more";
    for (int i = 0; i < 20; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(fills, 1) << "the intro runs once";
    // A training battle offers none and fills no quests.
    results->_fightMoreButtonRoot.Get(*results)->SetActive(false);
    results->SetBattleResult("icons/battle_mode", true, true, false);
    results->PlayIntro();
    for (int i = 0; i < 30; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(results->_fightMoreButtonRoot.Get(*results)->activeSelf());
    EXPECT_EQ(results->_lobbyButtonRoot.Get(*results)->anchoredPosition().x, 0.0f) << "alone, the lobby button is centred";
    // Against the computer there is no fight more either; another player's battle puts it back beside it.
    results->SetBattleResult("icons/battle_mode", false, false, false);
    results->PlayIntro();
    for (int i = 0; i < 30; ++i) loop.RunFrame(0.1);
    EXPECT_FALSE(results->_fightMoreButtonRoot.Get(*results)->activeSelf());
    EXPECT_EQ(results->_lobbyButtonRoot.Get(*results)->anchoredPosition().x, 0.0f);
    results->SetBattleResult("icons/battle_mode", false, true, false);
    results->PlayIntro();
    for (int i = 0; i < 30; ++i) loop.RunFrame(0.1);
    EXPECT_TRUE(results->_fightMoreButtonRoot.Get(*results)->activeSelf());
    EXPECT_EQ(results->_lobbyButtonRoot.Get(*results)->anchoredPosition().x, besideFightMore);

    // The player's column in a win-points battle: points and the card rows, the bar's pointer in the good segment.
    Battle::BattleResultStatsUI* stats = results->_playerStatsUI.Get(*results);
    ASSERT_NE(stats, nullptr);
    stats->SetupWinPoints(42, 0.9f);
    stats->SetupCardsStatistics(2, 5, 4);
    EXPECT_TRUE(stats->_pointsReceived._root.Get(*stats)->activeSelf());
    EXPECT_EQ(stats->_pointsReceived._valueText.Get(*stats)->text, "42");
    EXPECT_FALSE(stats->_capturedFlags._root.Get(*stats)->activeSelf());
    EXPECT_EQ(stats->_casualties._valueText.Get(*stats)->text, "2");
    EXPECT_EQ(stats->_squadsSurvived._valueText.Get(*stats)->text, "5");
    EXPECT_EQ(stats->_squadsDefeated._valueText.Get(*stats)->text, "4");
    EXPECT_TRUE(stats->_goodPlayersParameter._partPointerTransform.Get(*stats)->gameObject().activeSelf());
    EXPECT_FALSE(stats->_badPlayersParameter._partPointerTransform.Get(*stats)->gameObject().activeSelf());
    EXPECT_NE(stats->_progressText.Get(*stats)->text.find("90%"), std::string::npos) << stats->_progressText.Get(*stats)->text;
}

// Every card of the built-in catalogue a player can own or play (the troops and the spells) has a card
// view in the built-in resources: its pictures are its sprite of the card pictures' atlas; its kind,
// rarity and nation are those of the game settings' catalogue, or the battle catalogue's for a card the
// game settings do not list; each troop has a banner offset for both sides. The buildings have none,
// nor the poison, which the client draws no view for.
TEST_F(ProductCardViewsTest, EveryOwnableCatalogueCardHasAViewWithItsPictureAndItsCataloguesKind) {
    Engine::Resources builtIn;
    std::string error;
    ASSERT_TRUE(RegisterDefaultBuiltInResources(builtIn, error)) << error;
    const auto views = SettingsProvider::LoadCardsSOs(builtIn);
    const auto game = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(game.Settings && game.Settings->CardsSettings && game.Settings->CardsSettings->Cards);
    const auto& listed = *game.Settings->CardsSettings->Cards;
    auto data = App().Resolve<UI::Common::UIDataProvider>();
    auto provider = App().Resolve<SettingsProvider>();
    Tasks::FrameLoop loop;
    SettingsBannerPlacements placements(provider, std::make_shared<Engine::World>(loop));
    size_t ownable = 0;
    for (const auto& holder : SettingsProvider::LoadCardSettingsAssets(builtIn)) {
        const Systems::CardSettings& card = *holder->Settings;
        using Kind = Systems::CardType;
        const auto view = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v->_code == card.Code; });
        // The buildings, and the poison: a spell the client draws no view for.
        if (card.CardType == Kind::Commander || card.CardType == Kind::Portal || card.CardType == Kind::Tower || card.Code == "poison") {
            EXPECT_EQ(view, views.end()) << card.Code;
            continue;
        }
        ++ownable;
        SCOPED_TRACE(card.Code);
        if (view == views.end()) {
            ADD_FAILURE() << "no card view";
            continue;
        }
        const CardViewSO& v = **view;
        EXPECT_FALSE(v._isHidden);
        for (const auto* ref : {&v.smallIconRef, &v.largeIconRef}) {
            AssetReferenceAtlasedSprite picture;
            picture.RuntimeKey = ref->RuntimeKey;
            picture.SubObjectName = ref->SubObjectName;
            EXPECT_EQ(data->GetSpriteFromAtlas(picture), "cards/" + card.Code);
        }
        const auto entry = std::find_if(listed.begin(), listed.end(), [&](const auto& c) { return c && c->Code == card.Code; });
        if (entry != listed.end()) {
            EXPECT_EQ((*entry)->Type, v._container._cardType);
            EXPECT_EQ((*entry)->Rarity, v._container._rarity);
            EXPECT_EQ((*entry)->Nation, v._container._nation);
        } else {
            EXPECT_EQ(static_cast<int>(card.CardType), static_cast<int>(v._container._cardType));
            EXPECT_EQ(static_cast<int>(card.Rarity), static_cast<int>(v._container._rarity));
        }
        if (card.CardType == Kind::Spell) continue;
        EXPECT_TRUE(v._container._mainAttackKey == "Melee" || v._container._mainAttackKey == "Range") << v._container._mainAttackKey;
        ASSERT_EQ(v._teamBannerOffset.size(), 2u);
        for (const Mathf::Vector3& offset : v._teamBannerOffset) EXPECT_GT(offset.y, 0.0f);
    }
    // Nothing more: no view of a building or of a code outside the catalogue.
    EXPECT_EQ(views.size(), ownable);
    // The battle reads the banner offsets of the application's own views.
    for (const char* code : {"spearman", "horseman", "ballista", "mortar"})
        for (int side : {0, 1}) {
            const auto offset = placements.TeamBannerOffset(code, side);
            ASSERT_TRUE(offset.has_value()) << code << " " << side;
            EXPECT_GT(offset->y, 0.0f) << code;
        }
}

// A player who owns the spearman and the horseman sees both in the collection grid, each with its picture
// and its rarity's frame, beside the knight.
TEST_F(ProductTemplatesTest, APlayerOwningTheSpearmanAndTheHorsemanSeesThemInTheCollection) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings);
    auto provider = App().Resolve<SettingsProvider>();
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    settings->CardsSettings = builtIn.Settings->CardsSettings;
    provider->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, true);
    for (const auto& [code, copies] : {std::pair{"spearman", 3}, std::pair{"horseman", 2}}) {
        Cards::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
    Frame();
    auto screen = Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    for (const char* code : {"knight", "spearman", "horseman"}) {
        SCOPED_TRACE(code);
        Collection::CollectionCardUI* tile = screen->Content().GetCard(code);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->Card()->CanUse());
        EXPECT_TRUE(tile->gameObject().activeInHierarchy());
        ASSERT_NE(tile->_iconImage, nullptr);
        EXPECT_EQ(tile->_iconImage->sprite, std::string("cards/") + code);
        EXPECT_EQ(tile->_borderImage->sprite, Look("frame", *tile->Card()));
    }
    // The horseman is Epic in the game settings' catalogue, the spearman Common.
    EXPECT_EQ(screen->Content().GetCard("horseman")->Card()->CardRarity(), Cards::Rarity::Epic);
    EXPECT_EQ(screen->Content().GetCard("spearman")->Card()->CardRarity(), Cards::Rarity::Common);
}

} // namespace
} // namespace Halvrek::Client
