// The trophy road's card strip over the real cards director, its reward cells and the informer items.
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadAvailableCardsUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardItemUI.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"
#include "meta/model/MetaModel.h"
#include "tests/client/progression/trophy_road/RewardCellsRoad.h"
#include "tests/client/services/CardWorld.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using Client::Services::TrophyRoadSystem;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = TrophyRoadSystem::RewardState;

// Replaces the real small card in the strip's slots. It keeps the last code it was given and
// counts the calls, so the tests can tell a slot that was set up again from one that was left
// alone.
class ScriptedSmallCard final : public SmallCardUI {
public:
    void CustomInject(Cards::CardsDirector&, IUIDataProvider&) override { ++injects; }
    void Setup(const Cards::CardPrototype& prototype) override { code = prototype.Code(); }
    void SetAvailability() override { ++availability; }
    void Dispose() override { ++disposes; }
    // The first letter of this name is the Cyrillic С, as in the base class. Typed with a Latin C
    // it would be another name, and override would not compile.
    std::string СardCode() const override { return code; }
    std::string code;
    int injects = 0, availability = 0, disposes = 0;
};
// With no themed arena and no map data, whatever asks for art here gets the not-found answer.
struct NoThemes final : IUIDataProvider {
    bool TryGetArena(int32_t, std::string&) const override { return false; }
    std::optional<MapUIData> GetMapData(const std::string&) const override { return std::nullopt; }
};
struct Popup final : INotificationPopUpUI {
    // Amounts are cut to whole numbers for the record, so two archer cards become "archer+2".
    void ShowCards(const Cards::CardPrototype& card, float amount) override { shown.push_back(card.Code() + "+" + std::to_string(int(amount))); }
    void ShowGold(float amount) override { shown.push_back("gold+" + std::to_string(int(amount))); }
    std::vector<std::string> shown;
};
// Writes each set-up as code@level/bg, for example "knight@0/1".
struct CollectionCard final : CollectionCardUI {
    void Setup(const Cards::Card& card, int32_t level, int32_t bg) override {
        setups.push_back(card.Code() + "@" + std::to_string(level) + "/" + std::to_string(bg));
    }
    std::vector<std::string> setups;
};
// Knows the single code "wood". The full list is empty, so a cell can find its chest only by
// asking for the code.
struct Chests final : ILobbySettingsProvider {
    std::vector<ChestViewSO> GetChests() const override { return {}; }
    bool TryGetChest(const std::string& code, ChestViewSO& view) const override {
        if (code != "wood") return false;
        view = {"wood", ChestType::Static, "woodIcon"};
        return true;
    }
};

// CardWorld is a base class and so is built before the members; cards and world below can
// therefore take its factory, hub and loop.
class CardStripTest : public ::testing::Test, public CardWorld {
protected:
    CardStripTest() {
        // The signal is declared before anyone subscribes to it. The handler collects the card of
        // each signal in infos, which is how a test sees that a tap opened a card.
        hub.DeclareSignal<OpenCardInfoSignal>();
        opened = hub.Subscribe<OpenCardInfoSignal>(
            std::function<void(const OpenCardInfoSignal&)>([this](const OpenCardInfoSignal& s) { infos.push_back(s.Card); }));
        director.Install(*models.model);
    }
    // Builds a strip with the given number of card slots and rows. Rows are separate root objects,
    // so hiding a row does not hide a card through the hierarchy and the two can be checked apart.
    TrophyRoadAvailableCardsUI& Strip(int slots, int rows) {
        auto& root = world.CreateUIObject("Strip");
        auto& strip = root.AddComponent<TrophyRoadAvailableCardsUI>();
        for (int i = 0; i < slots; ++i) {
            auto& o = world.CreateUIObject("Card" + std::to_string(i));
            o.transform().SetParent(&root.transform());
            // Starts off 1 so that a test can see the strip reset the scale.
            o.transform().SetLocalScale({0.7f, 0.7f, 0.7f});
            strip._smallCards.push_back(&o.AddComponent<ScriptedSmallCard>());
        }
        for (int i = 0; i < rows; ++i) {
            auto& o = world.CreateUIObject("Row" + std::to_string(i));
            strip._rowsTransform.push_back(&o.transform());
        }
        // Start runs after the slots, the rows and the injected services are in place.
        strip.CustomInject(hub, cards, themes);
        strip.Start();
        return strip;
    }
    // The cast is unchecked and holds because Strip puts nothing but ScriptedSmallCard into
    // _smallCards. Use it only on strips built there.
    ScriptedSmallCard& Slot(TrophyRoadAvailableCardsUI& strip, size_t i) { return *static_cast<ScriptedSmallCard*>(strip._smallCards[i]); }

    Cards::CardsDirector cards{factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; }};
    Engine::World world{loop};
    NoThemes themes;
    std::vector<Cards::Card*> infos;
    // Declared after infos, so it is destroyed before the list its handler writes to.
    Signals::SignalSubscription opened;
};

// Checks both mismatches between codes and slots. Six codes on four slots show the first four, and
// the second "archer" counts as a card of its own. Four codes on six slots hide the last two
// slots.
TEST_F(CardStripTest, TheStripShowsAsManyCardsAsItHasSlotsForTheCodes) {
    struct Case {
        int slots;
        std::vector<std::string> codes;
        std::vector<std::string> shown;  // slot codes; "-" for a hidden slot
    };
    const Case cases[] = {
        {4, {"archer", "knight", "horse", "archer", "knight", "horse"}, {"archer", "knight", "horse", "archer"}},
        {6, {"archer", "knight", "horse", "knight"}, {"archer", "knight", "horse", "knight", "-", "-"}},
    };
    for (const auto& c : cases) {
        // As many rows as slots, so one index serves both: row i must be visible exactly when slot
        // i is.
        auto& strip = Strip(c.slots, c.slots);
        strip.SetupAvailableCards(c.codes);
        for (int i = 0; i < c.slots; ++i) {
            const bool shown = c.shown[static_cast<size_t>(i)] != "-";
            EXPECT_EQ(Slot(strip, static_cast<size_t>(i)).gameObject().activeSelf(), shown) << c.slots << ":" << i;
            EXPECT_EQ(strip._rowsTransform[static_cast<size_t>(i)]->gameObject().activeSelf(), shown) << c.slots << ":" << i;
            if (shown) {
                EXPECT_EQ(Slot(strip, static_cast<size_t>(i)).code, c.shown[static_cast<size_t>(i)]);
                EXPECT_EQ(Slot(strip, static_cast<size_t>(i)).availability, 1);
            }
            // Checked for hidden slots too: the scale is reset whether or not a card is shown.
            EXPECT_EQ(Slot(strip, static_cast<size_t>(i)).transform().localScale(), (Engine::Vector3{1, 1, 1}));
        }
    }
}

// "caesar" is no known card, so slot 0 keeps "archer" from the first call. Slot 1 changes from
// "knight" to "archer", which shows that an unknown code does not stop the rest or shift the later
// codes forward.
TEST_F(CardStripTest, AnUnknownCodeLeavesItsSlotAsItWas) {
    auto& strip = Strip(2, 2);
    strip.SetupAvailableCards({"archer", "knight"});
    strip.SetupAvailableCards({"caesar", "archer"});
    EXPECT_EQ(Slot(strip, 0).code, "archer");
    EXPECT_EQ(Slot(strip, 0).injects, 1);
    EXPECT_EQ(Slot(strip, 1).code, "archer");
}

// A press may turn into a tap or a drag, and the strip decides as events arrive. A release without
// a drag opens the card; once a drag has begun, the movement goes to the scroll events and the
// release opens nothing.
TEST_F(CardStripTest, ATapOpensTheCardAndADragScrollsInstead) {
    auto& strip = Strip(2, 2);
    strip.SetupAvailableCards({"archer", "knight"});
    std::vector<std::string> scroll;
    strip.OnScrollPointerDown.Subscribe([&](const PointerEventData&) { scroll.push_back("down"); });
    strip.OnScrollBeginDrag.Subscribe([&](const PointerEventData&) { scroll.push_back("begin"); });
    strip.OnScrollDrag.Subscribe([&](const PointerEventData& e) { scroll.push_back("drag" + std::to_string(int(e.position.x))); });
    strip.OnScrollEndDrag.Subscribe([&](const PointerEventData&) { scroll.push_back("end"); });
    auto& knight = Slot(strip, 1);

    knight.OnPointerDown({});
    // A press opens two watches, and the release must close both, otherwise a later event would
    // still be taken as part of this gesture.
    EXPECT_EQ(strip.OpenWatches(), 2);
    knight.OnPointerUp();
    ASSERT_EQ(infos.size(), 1u);
    // Compares pointers: the signal carries the director's own card object, not a copy.
    EXPECT_EQ(infos[0], cards.GetCard("knight"));
    EXPECT_EQ(strip.OpenWatches(), 0);
    knight.OnPointerUp();  // no gesture open: nothing
    EXPECT_EQ(infos.size(), 1u);

    knight.OnPointerDown({});
    knight.OnBeginDrag({});
    knight.OnDrag({{5, 0}});
    knight.OnDrag({{9, 0}});
    // The release arrives before the end of the drag, so the strip has to remember that a drag
    // began and still pass on the end event.
    knight.OnPointerUp();  // released after a drag: opens nothing
    knight.OnEndDrag({});
    EXPECT_EQ(infos.size(), 1u);
    // The first "down" belongs to the tap above: a press is forwarded at once, before it is known
    // whether it becomes a drag.
    EXPECT_EQ(scroll, (std::vector<std::string>{"down", "down", "begin", "drag5", "drag9", "end"}));
    EXPECT_EQ(strip.OpenWatches(), 0);
    // The gesture is over, so this drag is dropped and the list stays at six entries.
    knight.OnDrag({{1, 0}});
    EXPECT_EQ(scroll.size(), 6u);

    // With false the outside subscribers stay, as for a strip that will be used again; with true
    // all four scroll events lose theirs.
    strip.DeInit(false);
    EXPECT_EQ(strip.OnScrollDrag.Count(), 1u);
    strip.DeInit(true);
    EXPECT_EQ(strip.OnScrollDrag.Count() + strip.OnScrollBeginDrag.Count() + strip.OnScrollEndDrag.Count() +
                  strip.OnScrollPointerDown.Count(),
              0u);
}

// --- reward cells ---

class RewardCellsTest : public CardStripTest {
protected:
    // Two models are in play: CardWorld's, installed by the base constructor, provides the cards,
    // while the rig's holds the road and the resources. The road settings go in before Install.
    RewardCellsTest() {
        RewardCells::PrepareRoad(rig);
        rig.Install();
        Client::LocalizationTable::Current().SetText("TrophyRoadChestOpen", "Open");
    }
    // The localization table is shared, so the "Open" text is removed for the tests that follow.
    ~RewardCellsTest() override { Client::LocalizationTable::Current().Clear(); }

    // Builds a cell of any reward type and fills the parts they have in common. Labels, icons and
    // other parts of a single type are left for the test to set, and this must happen before Init.
    template <class T>
    T& Cell() {
        auto& o = world.CreateUIObject("Cell");
        auto& cell = o.AddComponent<T>();
        cell._obtainedImage = &world.CreateUIObject("Obtained");
        cell._lockedImage = &world.CreateUIObject("Locked");
        cell._coloredImages = {&world.CreateUIObject("Tint").AddComponent<UI::Image>()};
        cell.Inject(popup, trophyRoad, cards);
        return cell;
    }
    UI::Text& Label() { return world.CreateUIObject("Label").AddComponent<UI::Text>(); }

    MetaServicesRig rig;
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override {}
    } leaderboard;
    // Named apart from the inherited road, which the cards director uses. This one works on the
    // rig's model.
    TrophyRoadSystem trophyRoad{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    Popup popup;
};

// Arena 0 has a gold reward of 40 at index 0, three knight cards at index 1 and a chest at index
// 2. Each state is passed to Init directly, so the display is checked without moving any trophies.
TEST_F(RewardCellsTest, EachCellShowsItsAmountInItsStates) {
    auto& currency = Cell<TrophyRoadCurrencyRewardUI>();
    currency._countText = &Label();
    auto& card = Cell<TrophyRoadCardRewardItemUI>();
    card._countText = &Label();
    auto collection = &world.CreateUIObject("Collection").AddComponent<CollectionCard>();
    card._collectionCardUi = collection;
    auto& chest = Cell<TrophyRoadChestRewardItemUI>();
    chest.openText = &Label();
    chest._chestIcon = &world.CreateUIObject("Icon").AddComponent<UI::Image>();
    Chests lobby;
    // The chest cell finds its icon through these settings, so they go in before the first Init.
    chest.InjectSettings(lobby);

    struct Case {
        State state;
        bool currencyShown, cardShown, openShown;
    };
    // The cells differ in when their text shows: gold only while it can be claimed, cards also
    // while locked, and "Open" only while the chest can be claimed. None of them shows it once
    // obtained.
    const Case cases[] = {{State::Locked, false, true, false},
                          {State::Available, true, true, true},
                          {State::Obtained, false, false, false}};
    const auto arena = trophyRoad.GetArenaByLevel(0);
    for (const auto& c : cases) {
        currency.Init(arena, 0, c.state);
        card.Init(arena, 1, c.state);
        chest.Init(arena, 2, c.state);
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(currency._countText->text, "40");
        EXPECT_EQ(currency._countText->gameObject().activeSelf(), c.currencyShown) << s;
        EXPECT_EQ(card._countText->text, "x3");
        EXPECT_EQ(card._countText->gameObject().activeSelf(), c.cardShown) << s;
        EXPECT_EQ(chest.openText->gameObject().activeSelf(), c.openShown) << s;
        EXPECT_EQ(chest.openText->text, "Open");
        EXPECT_EQ(chest._chestIcon->sprite, "woodIcon");
        // The cast to the common base lets one loop check the shared images of both cells.
        for (auto* cell : {static_cast<TrophyRoadRewardItemUI*>(&currency), static_cast<TrophyRoadRewardItemUI*>(&card)}) {
            EXPECT_EQ(cell->_obtainedImage->activeSelf(), c.state == State::Obtained) << s;
            EXPECT_EQ(cell->_lockedImage->activeSelf(), c.state == State::Locked) << s;
            EXPECT_EQ(cell->_coloredImages[0]->color, c.state == State::Locked ? cell->_lockedColor : cell->_normalColor) << s;
        }
    }
    EXPECT_EQ(collection->setups.back(), "knight@0/1");
}

// Unlike the arena-unlock command, this claim changes the real model: the gold is read before and
// after the click and must grow by the reward's 40.
TEST_F(RewardCellsTest, ATapClaimsAReachedRewardAndShowsItObtained) {
    auto& currency = Cell<TrophyRoadCurrencyRewardUI>();
    const auto arena = trophyRoad.GetArenaByLevel(0);
    currency.Init(arena, 0, State::Available);
    const int32_t gold = rig.model->gameResources->Gold->Value;
    currency.RewardOnClick();
    EXPECT_EQ(rig.model->gameResources->Gold->Value, gold + 40);
    EXPECT_EQ(currency.State(), State::Obtained);
    EXPECT_TRUE(currency._obtainedImage->activeSelf());
    // Cleared so that the next check sees only what the second click fires.
    rig.fired.clear();
    currency.RewardOnClick();  // already obtained: nothing is fired
    EXPECT_TRUE(rig.fired.empty());

    auto& chest = Cell<TrophyRoadChestRewardItemUI>();  // 30 trophies, not reached
    // A locked cell must ignore the click entirely: no signal is fired and the state stays Locked.
    // The list is still empty from the check above.
    chest.Init(arena, 2, State::Locked);
    chest.RewardOnClick();
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_EQ(chest.State(), State::Locked);
}

// Four notifications yield two entries. The unknown card "caesar" is dropped because there is no
// card to hand to the popup, and gems have no popup call.
TEST_F(RewardCellsTest, NotificationsShowCardsAndGoldOnly) {
    auto& cell = Cell<TrophyRoadCurrencyRewardUI>();
    cell.ShowRewardNotification(BaseReward(RewardType::Card, std::string("archer"), 2));
    cell.ShowRewardNotification(BaseReward(RewardType::Card, std::string("caesar"), 2));  // no card object
    cell.ShowRewardNotification(BaseReward(RewardType::Gold, 70));
    cell.ShowRewardNotification(BaseReward(RewardType::Gem, 5));
    EXPECT_EQ(popup.shown, (std::vector<std::string>{"archer+2", "gold+70"}));
}

TEST_F(RewardCellsTest, InformerItemsShowTheirReward) {
    auto& cardItem = world.CreateUIObject("CardInformer").AddComponent<RewardCardForInformerItemUI>();
    cardItem._amountCardsText = &Label();
    cardItem._cardsBGImage = &world.CreateUIObject("Bg").AddComponent<UI::Image>();
    // Epic is listed twice on purpose of the lookup: the first entry wins, so "bgEpic" is expected
    // and "bgEpic2" is never used.
    cardItem._bgData = {{Cards::Rarity::Common, "bgCommon"}, {Cards::Rarity::Epic, "bgEpic"}, {Cards::Rarity::Epic, "bgEpic2"}};
    cardItem.SetupView(4, Cards::Rarity::Epic);
    EXPECT_EQ(cardItem._amountCardsText->text, "<size=10>x</size> 4");
    EXPECT_EQ(cardItem._cardsBGImage->sprite, "bgEpic");
    cardItem.SetupView(1, Cards::Rarity::Legendary);
    EXPECT_EQ(cardItem._cardsBGImage->sprite, "");

    auto& arenaItem = world.CreateUIObject("ArenaInformer").AddComponent<ArenaInformerItemUI>();
    arenaItem._arenaImage = &world.CreateUIObject("Art").AddComponent<UI::Image>();
    arenaItem._defaultArenaImage = &world.CreateUIObject("Default").AddComponent<UI::Image>();
    // The object is the default picture's own, so its active state tells whether that picture
    // shows.
    arenaItem._defaultArena = &arenaItem._defaultArenaImage->gameObject();
    // Without themed art the item falls back to the map picture. With it, as in the second call,
    // the default goes off and the themed image comes on, even though the map picture is still
    // passed.
    arenaItem.SetupView(std::nullopt, "fieldMap");
    EXPECT_TRUE(arenaItem._defaultArena->activeSelf());
    EXPECT_EQ(arenaItem._defaultArenaImage->sprite, "fieldMap");
    arenaItem.SetupView(std::string("themed2"), "fieldMap");
    EXPECT_FALSE(arenaItem._defaultArena->activeSelf());
    EXPECT_TRUE(arenaItem._arenaImage->gameObject().activeSelf());
    EXPECT_EQ(arenaItem._arenaImage->sprite, "themed2");
}

}  // namespace
}  // namespace Halvrek::Testing
