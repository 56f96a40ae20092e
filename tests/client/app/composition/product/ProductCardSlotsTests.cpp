// The cards in the slots of other screens through the product's own content: the battle history cell's
// deck slots and the trophy road arena's strip of available cards, each showing the card's picture and its
// rarity's frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/history/BattleHistory.h"
#include "client/progression/trophy_road/TrophyRoadItemUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerData.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/collection/CollectionCardUI.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "client/ui/cards/SmallCardUI.h"
#include "meta/model/hub/HubMethodId.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/ui/Widgets.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/app/composition/TrophyRoadScreenFixture.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;

// A rarity look's sprite: "cards/<look>_<Rarity>".
std::string RarityLook(const char* look, const Cards::CardPrototype& card) {
    return std::string("cards/") + look + "_" + std::string(EnumName(card.CardRarity()));
}

struct ProductCardSlotsTest : ProductTemplatesTest {
    void SetUp() override {
        ProductTemplatesTest::SetUp();
        Testing::ServeOwnedCardsWithGold(*this, 100);
        ASSERT_NE(OpenMain(), nullptr);
        cards = App().Resolve<Cards::CardsDirector>();
        ASSERT_NE(cards->GetCard("knight"), nullptr);
    }
    std::shared_ptr<Cards::CardsDirector> cards;
};

// The history's cells show each deck slot as a result card with the card's picture, rarity frame, copies
// and level; a card without a picture entry shows none, and a slot whose card the player's list does not
// hold shows no card.
TEST_F(ProductCardSlotsTest, TheHistoryCellsCardSlotsShowTheCardsPictures) {
    using SharedLogic::Messages::BattleResultData;
    using SharedLogic::Messages::PlayerBattleData;
    const std::string me = App().Resolve<Services::PlayerData>()->GetUserId();
    auto side = [](std::string id, int32_t team, std::vector<std::string> codes) {
        PlayerBattleData p;
        p.userId = std::move(id);
        p.nickname = "Side";
        p.teamId = team;
        p.selectedCards.emplace();
        for (const std::string& code : codes) {
            SharedLogic::Messages::CardBattleInfo card;
            card.cardCode = code;
            card.grade = 2;
            card.cardSlotAmount = 3;
            p.selectedCards->push_back(card);
        }
        return p;
    };
    SharedLogic::Messages::BattleResults results;
    results.values.emplace();
    BattleResultData r;
    r.map = "meadow";
    r.battleMode = 1;
    r.timeStamp = wall.UtcNow();
    r.players.emplace();
    r.players->push_back(side(me, 0, {"knight", "fireball", "no-such-card"}));
    r.players->push_back(side("rival", 1, {"knight"}));
    results.values->push_back(r);
    hub.SetHandler(SharedLogic::Hub::HubMethods::LoadBattleResults, [payload = SharedLogic::Hub::WritePayload(results)](const SharedLogic::Hub::HubCall&) {
        return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
    });
    Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>()->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnclickBattleLog);
    auto history = Conductor()->GetActivePanel<Lobby::BattleHistoryPanelMediatorUI>();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return history->Displayed().size() == 1; }));
    std::vector<Lobby::BattleHistoryItemViewUI*> cells;
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), cells);
    std::erase_if(cells, [](auto* c) { return !c->gameObject().activeInHierarchy(); });
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), cells[0]->gameObject()), std::vector<std::string>{});
    auto face = [](Engine::GameObject* slot) {
        Halvrek::UI::GameResultCardUI* card = nullptr;
        Lobby::BindChild(slot->transform(), "card", card);
        return card;
    };
    struct Slot {
        Engine::GameObject* slot;
        const char* picture;  // none: no card shown; empty: a card without a picture
    };
    const auto& mine = cells[0]->_playerData.slots;
    const auto& theirs = cells[0]->_opponentData.slots;
    ASSERT_GE(mine.size(), 4u);
    // The rig's fireball is a card of the player's without a picture entry: its slot shows the card with
    // no picture, on its rarity's frame.
    ASSERT_NE(cards->GetCard("fireball"), nullptr);
    ASSERT_TRUE(cards->GetCard("fireball")->View().smallIconRef.SubObjectName.empty());
    for (const Slot& s : {Slot{mine[0], "cards/knight"}, Slot{mine[1], ""}, Slot{mine[2], nullptr}, Slot{theirs[0], "cards/knight"}}) {
        SCOPED_TRACE(s.slot->name());
        EXPECT_TRUE(s.slot->activeSelf());
        Halvrek::UI::GameResultCardUI* card = face(s.slot);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject().activeSelf(), s.picture != nullptr);
        if (!s.picture) continue;
        EXPECT_EQ(card->_avatarImage.Get(*card)->sprite, s.picture);
        EXPECT_EQ(card->_bgImage.Get(*card)->sprite, RarityLook("frame", *cards->GetCard(*s.picture ? "knight" : "fireball")));
        EXPECT_NE(card->_countText.Get(*card)->text.find("X</size>3"), std::string::npos);
        EXPECT_TRUE(card->_levelText.Get(*card)->text.ends_with(" 3")) << card->_levelText.Get(*card)->text;
    }
    EXPECT_FALSE(mine[3]->activeSelf()) << "a slot beyond the deck is off";
}

// A card reward on the war pass's two lines and on the trophy road is an item of the product's card reward
// template holding the card's tile, with its picture and rarity frame, and the number of copies.
TEST_F(ProductCardSlotsTest, ACardRewardOnTheProgressTracksShowsTheCardsTile) {
    // The lobby's warming loads the pooled reward templates, as the loading panel does.
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    auto factory = Lobby().Resolve<Shop::UIRewardFactory>();
    Engine::Transform* parent = &world.CreateGameObject("Track").transform();
    const Cards::Card& knight = *cards->GetCard("knight");
    const SharedLogic::Source::RewardData::BaseReward reward(SharedLogic::Source::RewardData::RewardType::Card, std::string("knight"), 2);
    std::vector<std::pair<const char*, Shop::ProgressRewardItemUI*>> items;
    for (bool withPass : {false, true}) {
        Shop::ProgressRewardItemUI* item = nullptr;
        EXPECT_TRUE(factory->TryGetProgressItemForBattlePassReward(reward, parent, withPass, item));
        items.emplace_back(withPass ? "war pass, premium" : "war pass, free", item);
    }
    Progression::ProgressRewardItemUI* road = nullptr;
    EXPECT_TRUE(factory->TryGetUIItemForTrophyroadReward(reward, parent, road));
    items.emplace_back("trophy road", dynamic_cast<Shop::ProgressRewardItemUI*>(road));
    for (const auto& [place, item] : items) {
        SCOPED_TRACE(place);
        auto* cardItem = dynamic_cast<Shop::ProgressCardRewardITemUI*>(item);
        ASSERT_NE(cardItem, nullptr);
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), cardItem->gameObject()), std::vector<std::string>{});
        Collection::CollectionCardUI* tile = cardItem->CardUi();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->transform().parent(), cardItem->CardRoot());
        EXPECT_EQ(tile->Card(), &knight);
        EXPECT_EQ(tile->_iconImage->sprite, "cards/knight");
        EXPECT_EQ(tile->_borderImage->sprite, RarityLook("frame", knight));
        EXPECT_EQ(cardItem->_labelText->text, "x2");
    }
}

// The trophy road's first arena makes the knight available: its cell's strip shows one small card with the
// knight's picture and rarity frame, the other rows are off, and a tap on the card opens its details.
TEST_F(ProductTemplatesTest, TheTrophyRoadArenasStripShowsTheCardsItMakesAvailable) {
    Testing::ServeTrophyRoadStanding(*this);
    auto provider = App().Resolve<SettingsProvider>();
    (*provider->GameSettings()->TrophyRoadSettings->Arenas)[0]->AvailableCards = std::vector<SharedLogic::NullableString>{"knight"};
    ASSERT_TRUE(Testing::OpenTrophyRoadOfTheReturningPlayer(*this));
    std::vector<Progression::TrophyRoadItemUI*> cells;
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), cells);
    Progression::TrophyRoadItemUI* first = nullptr;
    for (auto* cell : cells)
        if (cell->gameObject().activeInHierarchy() && cell->ItemData().arena && cell->ItemData().arena->index == 0) first = cell;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), first->gameObject()), std::vector<std::string>{});
    Progression::TrophyRoadAvailableCardsUI* strip = first->_availableCardsUi;
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->gameObject().activeInHierarchy());
    ASSERT_GE(strip->_smallCards.size(), 2u);
    EXPECT_FALSE(strip->_smallCards[1]->gameObject().activeInHierarchy());
    Progression::SmallCardUI* slot = strip->_smallCards[0];
    ASSERT_TRUE(slot->gameObject().activeInHierarchy());
    auto* face = slot->gameObject().GetComponent<Halvrek::UI::SmallCardUI>();
    ASSERT_NE(face, nullptr);
    const Cards::Card* knight = App().Resolve<Cards::CardsDirector>()->GetCard("knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(slot->СardCode(), "knight");
    EXPECT_EQ(face->_iconImage.Get(*face)->sprite, "cards/knight");
    EXPECT_EQ(face->_cardBackgroundImage.Get(*face)->sprite, RarityLook("frame", *knight));
    EXPECT_EQ(face->_costText.Get(*face)->text, std::to_string(knight->Mana()));

    std::vector<const Cards::Card*> opened;
    auto subscription = App().Hub()->Subscribe<OpenCardInfoSignal>(
        std::function<void(const OpenCardInfoSignal&)>([&](const OpenCardInfoSignal& s) { opened.push_back(s.Card); }));
    auto* pointer = dynamic_cast<Halvrek::UI::IPointerHandler*>(slot);
    ASSERT_NE(pointer, nullptr);
    pointer->OnPointerDown({});
    pointer->OnPointerUp({});
    EXPECT_EQ(opened, std::vector<const Cards::Card*>{knight});
}

} // namespace
} // namespace Halvrek::Client
