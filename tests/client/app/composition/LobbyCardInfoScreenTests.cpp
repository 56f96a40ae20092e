// The card details screen over the lobby's real services: the card-info signal and a collection card's
// details open it, it shows the player's card as the model and the card's view asset have it, and its
// upgrade runs the upgrade command when the player can pay for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/app/composition/LobbyTutorialFixtures.h"

namespace Halvrek::Client {
namespace {

using Collection::CardInfoLobbyPanelMediatorUI;
using Collection::CardInfoLobbyPanelViewUI;

// The knight's view asset with its squad parameters (damage 7, health 5, speed 3 of 10 segments).
constexpr const char* KnightView = R"({"resources": [
  {"path": "Cards/knight", "class": "CardViewSO",
   "data": {"_code": "knight", "_container": {"_squadParameters": {"_offense": 7, "_defense": 5, "_speed": 3, "_range": 1}}}}
]})";

Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

struct LobbyCardInfoScreenTest : Testing::LobbyCollectionTest {
    void SetUp() override {
        ASSERT_TRUE(Testing::RegisterResourcesJson(resources, KnightView));
        LobbyCollectionTest::SetUp();
        Testing::ServeOwnedCardsWithGold(*this, 100);
    }
    std::vector<std::string> MoreTemplates() override { return {"CardInfoLobbyPanel"}; }
    // The level, the formation, the copies bar, the three parameter bars, the notification and the upgrade button.
    void AddViews(const std::string& kind, Engine::GameObject& root) override {
        LobbyCollectionTest::AddViews(kind, root);
        if (kind != "CardInfoLobbyPanel") return;
        for (const char* label : {"_nameText", "_levelText", "_notificationText", "_formationText"})
            Child(root.transform(), label).AddComponent<Halvrek::UI::Text>();
        for (const char* name : {"_levelRoot", "_gradeRoot", "_notificationGO", "_formationRoot"}) Child(root.transform(), name);
        Engine::GameObject& bar = Child(root.transform(), "_sliderBar");
        Child(bar.transform(), "copiesText").AddComponent<Halvrek::UI::Text>();
        Child(bar.transform(), "slider").AddComponent<Halvrek::UI::Slider>();
        bar.AddComponent<Collection::SliderBarStateHandlerUI>();
        Engine::GameObject& parameters = Child(root.transform(), "_defaultParameters");
        for (const char* name : {"_damageParametr", "_hpParametr", "_speedParametr"}) {
            Engine::GameObject& parameter = Child(parameters.transform(), name);
            for (int i = 0; i < 10; ++i) Child(parameter.transform(), "segment");
        }
        parameters.AddComponent<Collection::LobbyCardDefaultParametersUI>();
        Engine::GameObject& upgrade = Child(root.transform(), "Upgrade");
        upgrade.AddComponent<Halvrek::UI::Button>();
        upgrade.AddComponent<Collection::CardInfoPanelButton>()._cardInfoAction = Collection::CardInfoAction::OnClickUpgrade;
        root.AddComponent<CardInfoLobbyPanelViewUI>();
    }
    Cards::Card* Card(const char* code) { return App().Resolve<Cards::CardsDirector>()->GetCard(code); }
    std::string Text(const char* name) {
        auto* view = Shown<CardInfoLobbyPanelViewUI>();
        Engine::GameObject* object = view ? Lobby::FindDescendant(view->transform(), name) : nullptr;
        auto* text = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // How many segments of the shown screen's parameter bar are on.
    int Segments(const char* parameter) {
        Engine::GameObject* bar = Lobby::FindDescendant(Shown<CardInfoLobbyPanelViewUI>()->transform(), parameter);
        const auto& segments = bar->transform().children();
        return static_cast<int>(std::count_if(segments.begin(), segments.end(), [](auto* s) { return s->gameObject().activeSelf(); }));
    }
    void OpenInfo(const char* code) {
        Lobby().Hub()->Fire(OpenCardInfoSignal{Card(code)});
        Frame();  // the screen starts and listens to its buttons
    }
};

TEST_F(LobbyCardInfoScreenTest, TheSignalAndACollectionCardsDetailsOpenTheCardsInfo) {
    struct Row {
        const char* opener;
        std::function<void()> open;
        std::vector<std::string> stack;
    };
    const std::vector<Row> rows = {
        {"card-info signal", [this] { Lobby().Hub()->Fire(OpenCardInfoSignal{Card("knight")}); }, {"Main", "other"}},
        {"collection card's details",
         [this] {
             Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt);
             Collection::CollectionCardUI* knight = Collection()->Content().GetCard("knight");
             knight->OnPointerDownHandler({});
             knight->OnPointerUpHandler();
             knight->OnCardButton.Invoke(Collection::CardAction::OnClickDetails);
         },
         {"Main", "other", "other"}},
    };
    ASSERT_TRUE(OpenLobby());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.opener);
        row.open();
        auto info = Conductor()->GetActivePanel<CardInfoLobbyPanelMediatorUI>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Stack(), row.stack);
        ASSERT_NE(info->ShownCard(), nullptr);
        EXPECT_EQ(info->ShownCard()->Code(), "knight");
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The screen shows the model's level and copies of the card and its view asset's parameters.
TEST_F(LobbyCardInfoScreenTest, TheScreenShowsTheCardsLevelCopiesAndParameters) {
    ASSERT_TRUE(OpenLobby());
    Cards::Card* knight = Card("knight");
    ASSERT_NE(knight, nullptr);
    ASSERT_GT(knight->NextGradeCards(), 0);
    OpenInfo("knight");
    ASSERT_NE(Shown<CardInfoLobbyPanelViewUI>(), nullptr);
    EXPECT_EQ(Text("_levelText"), "Level " + std::to_string(knight->Grade() + 1)) << "word and number on one line at one size";
    EXPECT_EQ(Text("copiesText"), "6/" + std::to_string(knight->NextGradeCards()));
    EXPECT_EQ((std::vector<int>{Segments("_damageParametr"), Segments("_hpParametr"), Segments("_speedParametr")}),
              (std::vector<int>{7, 5, 3}));
}

// A squad shows the units of its formation in the battle content (the knight's six); a spell shows none.
TEST_F(LobbyCardInfoScreenTest, ASquadShowsItsFormationsUnitsAndASpellNone) {
    ASSERT_TRUE(OpenLobby());
    struct Row {
        const char* card;
        const char* units;
        bool shown;
    };
    for (const Row& row : {Row{"knight", "6", true}, Row{"fireball", "0", false}}) {
        SCOPED_TRACE(row.card);
        OpenInfo(row.card);
        ASSERT_NE(Shown<CardInfoLobbyPanelViewUI>(), nullptr);
        EXPECT_EQ(Text("_formationText"), row.units);
        EXPECT_EQ(Lobby::FindDescendant(Shown<CardInfoLobbyPanelViewUI>()->transform(), "_formationRoot")->activeSelf(), row.shown);
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    }
}

// The upgrade button buys the next grade through the command when the cards and the gold suffice; a card
// short of copies is refused with a notice and costs nothing.
TEST_F(LobbyCardInfoScreenTest, TheUpgradeButtonRunsTheUpgradeCommandWhenThePlayerCanPay) {
    ASSERT_TRUE(OpenLobby());
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    ASSERT_EQ(resources->Gold(), 100);
    struct Row {
        const char* card;
        bool upgrades;
    };
    for (const Row& row : {Row{"fireball", false}, Row{"knight", true}}) {
        SCOPED_TRACE(row.card);
        Cards::Card* card = Card(row.card);
        ASSERT_NE(card, nullptr);
        const int32_t grade = card->Grade(), gold = resources->Gold(), price = card->NextGradePrice();
        ASSERT_GT(price, 0);
        OpenInfo(row.card);
        Engine::GameObject* button = Lobby::FindDescendant(Shown<CardInfoLobbyPanelViewUI>()->transform(), "Upgrade");
        ASSERT_TRUE(button->GetComponent<Halvrek::UI::Button>()->Press());
        EXPECT_EQ(Card(row.card)->Grade(), row.upgrades ? grade + 1 : grade);
        EXPECT_EQ(resources->Gold(), row.upgrades ? gold - price : gold);
        EXPECT_EQ(Text("_notificationText") != "", !row.upgrades) << Text("_notificationText");
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    }
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("BuyGradeCardCommand"); }));
}

} // namespace
} // namespace Halvrek::Client
