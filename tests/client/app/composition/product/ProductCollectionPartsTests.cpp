// Parts of the collection and emoji screens the product's templates carry: the deck strip's grid spacing by
// slot count, the deck cards' ability markers, a new card's glow on its tile and an animated emoji's clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/collection/CollectionCardUI.h"
#include "client/hub/HubPayloads.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/collection/DecksListViewUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/social/emoji/EmojiBaseUI.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/app/composition/product/ProductContent.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

using Collection::CollectionCardUI;
using Collection::DeckCardUI;

struct ProductCollectionPartsTest : Testing::ProductTemplatesTest {
    Collection::CollectionLobbyPanelViewUI* OpenCollection() {
        auto main = OpenMain();
        if (!main) return nullptr;
        main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickCollection);
        // The strip makes one deck card a frame.
        for (int i = 0; i < 20; ++i) Frame();
        return Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>() ? Shown<Collection::CollectionLobbyPanelViewUI>()
                                                                                        : nullptr;
    }
    template <class T>
    static std::vector<T*> Below(const Engine::Transform& root) {
        std::vector<T*> found;
        Lobby::CollectComponents(root, found);
        return found;
    }
    static bool Inside(const Engine::Component& part, const Engine::Transform& root) {
        for (const Engine::Transform* t = &part.transform(); t; t = t->parent())
            if (t == &root) return true;
        return false;
    }
    // The player owns knight and fireball (the fireball not seen yet) and has 100 gold.
    void ServeCardsWithANewOne() {
        auto settings = NewGameSettings();
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);
        SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, true);
        for (auto& card : *model.collection->Cards)
            if (card->Code == "fireball") card->IsNew = true;
        model.gameResources->Gold->Value = 100;
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    }
};

// The strip's deck cards show the ability marks their tiles in the grid show, from their own objects; the
// deck's grid takes the spacing its template gives for the number of slots the deck shows.
TEST_F(ProductCollectionPartsTest, DeckCardsShowTheirTilesAbilityMarksAndTheDeckGridSpacesItsSlotsByCount) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    auto* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    Engine::GameObject* strip = Lobby::FindDescendant(view->transform(), "DecksView");
    Engine::GameObject* grid = Lobby::FindDescendant(view->transform(), "_contentFoundCards");
    ASSERT_TRUE(strip && grid);
    // Both owned cards into the deck through their tiles' Use buttons.
    auto screen = Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
    for (const char* code : {"knight", "fireball"}) {
        CollectionCardUI* tile = screen->Content().GetCard(code);
        ASSERT_NE(tile, nullptr) << code;
        tile->OnPointerDownHandler({});
        tile->OnPointerUpHandler();
        Engine::GameObject* use = Lobby::FindDescendant(tile->transform(), "Use");
        ASSERT_TRUE(use && use->GetComponent<Halvrek::UI::Button>() && use->GetComponent<Halvrek::UI::Button>()->Press()) << code;
        Frame();
    }

    size_t checked = 0;
    for (DeckCardUI* deckCard : Below<DeckCardUI>(strip->transform())) {
        if (!deckCard->Card() || !deckCard->gameObject().activeInHierarchy()) continue;
        SCOPED_TRACE(deckCard->Code());
        CollectionCardUI* tile = nullptr;
        for (CollectionCardUI* t : Below<CollectionCardUI>(grid->transform()))
            if (t->Code() == deckCard->Code()) tile = t;
        ASSERT_NE(tile, nullptr);
        for (auto* part : std::initializer_list<Engine::Component*>{deckCard->smallMainAbilityImage, deckCard->smallMainAbilityBGImage,
                                                                   deckCard->bigMainAbilityImage, deckCard->bigSecondAbilityImage})
            ASSERT_TRUE(part && Inside(*part, deckCard->transform()));
        ASSERT_TRUE(deckCard->smallSecondAbilityGO && deckCard->smallPerkUpgradeGO && tile->_mainAbilityImage && tile->_secondAbilityGO);
        EXPECT_EQ(deckCard->smallMainAbilityImage->sprite, tile->_mainAbilityImage->sprite);
        EXPECT_EQ(deckCard->bigMainAbilityImage->sprite, tile->_mainAbilityImage->sprite);
        EXPECT_EQ(deckCard->smallMainAbilityBGImage->sprite, tile->_mainAbilityBGImage->sprite);
        EXPECT_EQ(deckCard->smallSecondAbilityGO->activeSelf(), tile->_secondAbilityGO->activeSelf());
        // The perk badge shows exactly when one of the card's perks can be raised now.
        bool perk = false;
        for (int32_t slot = 0; deckCard->Card()->IsSquad() && slot < static_cast<int32_t>(deckCard->Card()->PerkGrades().size()); ++slot)
            perk = perk || deckCard->Card()->CanBuyPerkGrade(slot);
        EXPECT_EQ(deckCard->smallPerkUpgradeGO->activeSelf(), perk);
        ++checked;
    }
    EXPECT_EQ(checked, 2u);

    // Fewer than seven slots shown: the wider spacing; seven or eight: the narrow one.
    size_t decks = 0;
    for (Collection::DeckViewUI* deck : Below<Collection::DeckViewUI>(strip->transform())) {
        if (!deck->gameObject().activeInHierarchy()) continue;
        const auto slots = std::count_if(deck->_slots.begin(), deck->_slots.end(), [](auto* s) { return s->gameObject().activeSelf(); });
        ASSERT_NE(deck->_gridLayoutGroup, nullptr);
        EXPECT_EQ(&deck->_gridLayoutGroup->gameObject(), &deck->gameObject());
        const Engine::Vector2 spacing = slots <= 6 ? Engine::Vector2{20, 28} : Engine::Vector2{12, 20};
        EXPECT_EQ(deck->_gridLayoutGroup->spacing, spacing) << slots;
        ++decks;
    }
    EXPECT_EQ(decks, 1u);
}

// The army-cost thermometer fills to the deck's cost out of the most a deck may cost, with the cost's text
// riding on the bar's top and the lowest allowed cost shown only while the deck is below it.
TEST_F(ProductCollectionPartsTest, TheArmyCostThermometerFillsToTheDecksCostAndItsLabelsFollow) {
    Testing::ServeOwnedCardsWithGold(*this, 100);
    auto* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    const std::vector<Collection::DecksListViewUI*> strips = Below<Collection::DecksListViewUI>(view->transform());
    ASSERT_EQ(strips.size(), 1u);
    Collection::DecksListViewUI& strip = *strips[0];
    ASSERT_TRUE(strip.thermometerBar && strip.currentCostText && strip.minCostText && strip.maxCostText);
    auto* bar = strip.thermometerBar->rectTransform();
    ASSERT_NE(bar, nullptr);
    auto check = [&](const char* when) -> int {
        SCOPED_TRACE(when);
        for (int i = 0; i < 8; ++i) Frame(); // the bar and the text move over half a second
        const int cost = std::stoi(strip.currentCostText->text);
        const int low = std::stoi(strip.minCostText->text);
        const int most = std::stoi(strip.maxCostText->text);
        if (most <= 0) {
            ADD_FAILURE() << "no most cost shown";
            return -1;
        }
        const float height = strip._termometrHeight * static_cast<float>(cost) / static_cast<float>(most);
        EXPECT_NEAR(bar->sizeDelta.y, height, 0.5f);
        EXPECT_NEAR(strip.currentCostText->transform().localPosition().y, height, 0.5f);
        EXPECT_EQ(strip.minCostText->gameObject().activeSelf(), cost < low);
        EXPECT_EQ(strip.maxCostText->gameObject().activeSelf(), cost != most);
        return cost;
    };
    const int before = check("as opened");
    auto screen = Conductor()->GetActivePanel<Collection::CollectionLobbyPanelMediatorUI>();
    CollectionCardUI* tile = screen->Content().GetCard("knight");
    ASSERT_NE(tile, nullptr);
    tile->OnPointerDownHandler({});
    tile->OnPointerUpHandler();
    Engine::GameObject* use = Lobby::FindDescendant(tile->transform(), "Use");
    ASSERT_TRUE(use && use->GetComponent<Halvrek::UI::Button>() && use->GetComponent<Halvrek::UI::Button>()->Press());
    Frame();
    EXPECT_GT(check("after a card went in"), before);
}

// A card the player has not looked at yet shows the glow of its own rarity on its tile; the other rarities'
// glows and the seen card's stay hidden.
TEST_F(ProductCollectionPartsTest, ANewCardsTileShowsTheGlowOfItsRarityOnly) {
    ServeCardsWithANewOne();
    auto* view = OpenCollection();
    ASSERT_NE(view, nullptr);
    Engine::GameObject* grid = Lobby::FindDescendant(view->transform(), "_contentFoundCards");
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> seen;
    for (CollectionCardUI* tile : Below<CollectionCardUI>(grid->transform())) {
        SCOPED_TRACE(tile->Code());
        seen.push_back(tile->Code());
        ASSERT_EQ(tile->_cardBackgrounds.size(), 5u);  // one glow per rarity
        for (const auto& glow : tile->_cardBackgrounds) {
            ASSERT_TRUE(glow._backEffectGO && glow._fontEffectGO);
            EXPECT_TRUE(Inside(glow._backEffectGO->transform(), tile->transform()));
            const bool lit = tile->Code() == "fireball" && glow._backgroundRarity == tile->Card()->CardRarity();
            EXPECT_EQ(glow._backEffectGO->activeSelf(), lit) << static_cast<int>(glow._backgroundRarity);
            EXPECT_EQ(glow._fontEffectGO->activeSelf(), lit) << static_cast<int>(glow._backgroundRarity);
        }
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"fireball", "knight"}));
}

// A picture emoji's view holds a copy of the product's animated emoji, which a press plays: its show clip,
// then its reset clip, then rest.
TEST_F(ProductCollectionPartsTest, APictureEmojiPlaysItsShowAndResetClipsWhenPressed) {
    auto settings = NewGameSettings();
    SetEmojis(*settings, {"angry", "grin"}, 2, 4);
    for (auto& emoji : *settings->emojiSystemSettings->Emojies)
        if (emoji->Code == "angry") emoji->emojiGroup = SharedLogics::EmojiGroup::Image;
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(NewPlayerModel(*settings, false)));
    auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully());
    auto* collection = OpenCollection();
    ASSERT_NE(collection, nullptr);
    Engine::GameObject* tab = Lobby::FindDescendant(collection->transform(), "EmojiTab");
    ASSERT_TRUE(tab && tab->GetComponent<Halvrek::UI::Button>() && tab->GetComponent<Halvrek::UI::Button>()->Press());
    auto panel = Conductor()->GetActivePanel<Social::EmojiPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    Frame();
    Social::EmojiBaseUI* angry = panel->ContentController().View("angry");
    Social::EmojiBaseUI* grin = panel->ContentController().View("grin");
    ASSERT_TRUE(angry && grin);
    EXPECT_EQ(grin->SpriteAnimation(), nullptr);  // a text emoji has no clips
    Engine::Animation* clips = angry->SpriteAnimation();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(Inside(*clips, angry->transform()));
    EXPECT_NE(clips->gameObject().GetComponent<Social::EmojiAnimationUI>(), nullptr);
    EXPECT_FALSE(clips->isPlaying());

    angry->OnPointerDown({});
    angry->OnPointerUp({});
    std::vector<std::string> played;  // the clips in the order they played
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        if (clips->isPlaying() && (played.empty() || played.back() != clips->playingClip())) played.push_back(clips->playingClip());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"show_angry", "reset_angry"}));
    EXPECT_FALSE(clips->isPlaying());
}

} // namespace
} // namespace Halvrek::Client
