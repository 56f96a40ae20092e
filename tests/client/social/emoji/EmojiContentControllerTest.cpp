// The emoji collection grid over the real emoji commands, beside the deck strip's deck list.
#include "client/social/emoji/EmojiContentController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "tests/client/social/emoji/EmojiScreenRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using Pointer = UI::PointerEventData;

struct Rewards final : IEmojiRewardSources {
    bool TryGetProductWithEmoji(const std::string& code) const override { return shop.count(code) != 0; }
    bool TryGetArenaAndRewardIndexWithEmoji(const std::string& code, int32_t& arena, int32_t& reward) const override {
        auto it = road.find(code);
        arena = it == road.end() ? 0 : it->second;
        reward = 0;
        return it != road.end();
    }
    bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string& code, int32_t& level, bool& premium) const override {
        return Find(current, code, level, premium);
    }
    bool TryGetLevelIndexWithEmojiPrevSeason(const std::string& code, int32_t& level, bool& premium) const override {
        return Find(prev, code, level, premium);
    }
    static bool Find(const std::map<std::string, std::pair<int32_t, bool>>& m, const std::string& code, int32_t& level, bool& premium) {
        auto it = m.find(code);
        if (it == m.end()) return false;
        level = it->second.first;
        premium = it->second.second;
        return true;
    }
    std::set<std::string> shop;
    std::map<std::string, int32_t> road;
    std::map<std::string, std::pair<int32_t, bool>> current, prev;
};

class EmojiContentControllerTest : public ::testing::Test {
protected:
    explicit EmojiContentControllerTest(std::vector<SharedLogics::EmojiSettings> emojis = EmojiScreenRig::DefaultEmojis())
        : rig(std::move(emojis)) {
        auto& gridObject = rig.Child("Grid", rig.widgets.sceneRoot.transform(), {0, -600, 0}, {800, 400});
        gridView = &gridObject.AddComponent<EmojiContentViewUI>();
        scroll = &gridObject.AddComponent<UI::ScrollRect>();
        gridView->_scrollRect.Set(*gridView, scroll);
        auto& content = rig.Child("Content", gridObject.transform(), {}, {800, 400});
        scroll->content = dynamic_cast<Engine::RectTransform*>(&content.transform());
        gridView->_content.Set(*gridView, scroll->content);
        fakeEmoji.fakeEmoji = &rig.Child("Placeholder", rig.widgets.sceneRoot.transform()).transform();
        fakeTooltip._root = &rig.Child("TooltipFollower", rig.widgets.sceneRoot.transform()).transform();
        tooltipRoot = &rig.Child("TooltipRoot", rig.widgets.sceneRoot.transform()).transform();
        auto& table = Client::LocalizationTable::Current();
        table.SetText(EmojiContentController::AddExistEmoji, "Already there");
        table.SetText(EmojiContentController::AddEmojiToFullDeck, "No slots");
        gridHolder.emplace(*gridView, rig.decks, rig.director, rig.factory, rig.audio, rig.drag, rig.listView->List(), rewards,
                           tooltipRoot, fakeTooltip);
        grid = &*gridHolder;
        grid->OnMessageAddingToDeck.Subscribe([this](const std::string& text) { messages.push_back(text); });
        grid->OnEnableAllSlotsShake.Subscribe([this] { ++shakes; });
        grid->Initialize(fakeEmoji);
    }
    ~EmojiContentControllerTest() override {
        grid->Dispose();
        Client::LocalizationTable::Current().Clear();
    }

    void SetNew(const std::string& code) {
        for (auto& e : *rig.meta.model->emojiCollection->Emojies)
            if (e->Code == code) e->IsNew = true;
    }
    EmojiBaseUI& View(const std::string& code) { return *grid->View(code); }
    void Tap(EmojiBaseUI& v) {
        v.OnPointerDown({});
        v.OnPointerUp({});
    }
    void Drag(EmojiBaseUI& v, Mathf::Vector2 direction, Mathf::Vector2 to) {
        v.OnPointerDown({});
        v.OnBeginDrag({{0, 0}, direction});
        v.OnDrag({to, direction});
        v.OnEndDrag({to, {}});
    }
    void FillDeck() {
        rig.director.SetEmojiToCurrentDeckSlot("c", 2);
        rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    }

    EmojiScreenRig rig;
    Rewards rewards;
    EmojiContentViewUI* gridView = nullptr;
    UI::ScrollRect* scroll = nullptr;
    DummyFakeEmoji fakeEmoji;
    DummyFakeGO fakeTooltip;
    Engine::Transform* tooltipRoot = nullptr;
    std::optional<EmojiContentController> gridHolder;
    EmojiContentController* grid = nullptr;
    std::vector<std::string> messages;
    int shakes = 0;
};

TEST_F(EmojiContentControllerTest, FillingShowsEveryEmojiTicksTheDeckAndClearsNewBadgesOfDeckEmojisOnce) {
    SetNew("a");
    SetNew("c");
    rig.meta.fired.clear();
    grid->FillContent();
    EXPECT_EQ(rig.meta.Names(), std::vector<std::string>{"ShowEmojiMetaSignal"});
    for (const char* code : {"a", "b", "c", "d", "e", "locked"}) ASSERT_NE(grid->View(code), nullptr) << code;
    EXPECT_TRUE(View("a")._chechMark.Get(View("a"))->gameObject().activeSelf());
    EXPECT_EQ(View("a")._typeSettings[0].baseImage.Get(View("a"))->sprite, "sel");
    EXPECT_EQ(View("c")._typeSettings[0].baseImage.Get(View("c"))->sprite, "bg");
    EXPECT_FALSE(View("c")._chechMark.Get(View("c"))->gameObject().activeSelf());
    EXPECT_TRUE(View("locked")._lock.Get(View("locked"))->gameObject().activeSelf());
    EXPECT_FALSE(View("a")._info.Get(View("a"))->gameObject().activeSelf());
    EXPECT_TRUE(View("c")._info.Get(View("c"))->gameObject().activeSelf());
    rig.meta.fired.clear();
    grid->FillContent();
    grid->UpdateSelectedContent();
    EXPECT_EQ(rig.meta.Names(), std::vector<std::string>{});  // "a" is viewed already; "c" untouched
    EXPECT_EQ(rig.pool->FreeCount("EmojiBaseUI"), 0u);        // a second fill made no views
}

TEST_F(EmojiContentControllerTest, TapsSelectToggleAndOpenTheTooltipOfLockedEmojis) {
    grid->FillContent();
    EmojiBaseUI& c = View("c");
    EmojiBaseUI& d = View("d");
    Tap(c);
    EXPECT_EQ(grid->SelectedEmoji(), &c);
    EXPECT_TRUE(c._useButton.Get(c)->gameObject().activeSelf());
    EXPECT_EQ(c.transform().parent(), rig.listView->_observableRoot.Get(*rig.listView));
    EXPECT_EQ(fakeEmoji.fakeEmoji->parent(), gridView->Content());
    Tap(d);
    EXPECT_EQ(grid->SelectedEmoji(), &d);
    EXPECT_EQ(c.transform().parent(), gridView->Content());
    Tap(d);
    EXPECT_EQ(grid->SelectedEmoji(), nullptr);

    EmojiBaseUI& locked = View("locked");
    Tap(locked);
    EXPECT_EQ(grid->DisplayedEmoji(), &locked);
    EXPECT_TRUE(locked.TooltipShown());
    Tap(locked);
    EXPECT_EQ(grid->DisplayedEmoji(), nullptr);
    Tap(locked);
    Tap(c);
    EXPECT_EQ(grid->DisplayedEmoji(), nullptr);
    EXPECT_EQ(grid->SelectedEmoji(), &c);

    // A press that begins while the grid still moves selects nothing.
    Tap(c);
    scroll->velocity = {0, 40};
    Tap(d);
    EXPECT_EQ(grid->SelectedEmoji(), nullptr);
}

TEST_F(EmojiContentControllerTest, TheUseButtonFillsAFreeSlotOrExplainsAndAFullDeckWaitsForASlotToReplace) {
    grid->FillContent();
    Tap(View("c"));
    View("c").OnDeckItemButton(EmojiAction::OnClickUse);
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "-"}));
    EXPECT_EQ(grid->SelectedEmoji(), nullptr);
    EXPECT_TRUE(View("c")._chechMark.Get(View("c"))->gameObject().activeSelf());

    Tap(View("a"));
    View("a").OnDeckItemButton(EmojiAction::OnClickUse);
    EXPECT_EQ(messages, std::vector<std::string>{"Already there"});

    rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    Tap(View("e"));
    View("e").OnDeckItemButton(EmojiAction::OnClickUse);
    EXPECT_EQ(messages.back(), "No slots");
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(grid->SelectedEmoji(), &View("e"));
    auto& list = rig.listView->List();
    list.Step(true, EmojiScreenRig::SlotPoint(1));  // the release of the tap itself is skipped
    EXPECT_EQ(rig.Deck(0)[1], "b");
    list.Step(true, EmojiScreenRig::SlotPoint(1));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "e", "c", "d"}));
    // Another request reported outside the deck area only stops the shaking.
    Tap(View("b"));
    View("b").OnDeckItemButton(EmojiAction::OnClickUse);
    list.Step(true, EmojiScreenRig::Outside);
    list.Step(true, EmojiScreenRig::Outside);
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "e", "c", "d"}));
    EXPECT_FALSE(list.OnReplaceCard.HasSubscribers());
}

TEST_F(EmojiContentControllerTest, DragsToTheRightPutEmojisIntoTheDeckAndOtherDirectionsScroll) {
    grid->FillContent();
    Drag(View("c"), {0, 1}, EmojiScreenRig::SlotPoint(3));  // upwards: a scroll
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
    Drag(View("locked"), {1, 0}, EmojiScreenRig::SlotPoint(3));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
    Drag(View("c"), {1, 0.5f}, EmojiScreenRig::SlotPoint(3));  // right within 45 degrees: the lowest free slot
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "-"}));
    EXPECT_EQ(rig.drag.CurrentDragState(), EmojiDragController::DragState::None);
    Drag(View("c"), {1, 0}, EmojiScreenRig::SlotPoint(0));
    EXPECT_EQ(messages, std::vector<std::string>{"Already there"});
    Drag(View("d"), {1, 0}, EmojiScreenRig::Outside);
    EXPECT_EQ(rig.Deck(0)[3], "-");
    EXPECT_EQ(messages.size(), 1u);

    rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    Drag(View("e"), {1, 0}, EmojiScreenRig::SlotPoint(3));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "e"}));
    Drag(View("d"), {1, 0}, {-200, 0});  // between slots 0 and 1
    EXPECT_EQ(messages.back(), "No slots");
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "e"}));
    EXPECT_FALSE(View("d")._chechMark.Get(View("d"))->gameObject().activeSelf());
    EXPECT_TRUE(View("e")._chechMark.Get(View("e"))->gameObject().activeSelf());
}

TEST_F(EmojiContentControllerTest, TheTooltipSaysWhereALockedEmojiComesFromFirstRuleWinning) {
    auto& table = Client::LocalizationTable::Current();
    table.SetText("Emoji/CanBeBuyInShop", "Shop");
    table.SetText("Emoji/CanBeObtainedInTheTrophyRoad", "Arena");
    struct Case {
        std::function<void(Rewards&)> set;
        std::string text;
    };
    const Case cases[] = {
        {[](Rewards& r) { r.shop = {"x"}, r.road = {{"x", 2}}; }, "Shop"},
        {[](Rewards& r) { r.road = {{"x", 2}}; }, "Arena 3"},
        {[](Rewards& r) { r.current = {{"x", {5, true}}}; }, "Emoji/CanBeObtainedInTheCurrentWarpassSeason 5"},
        {[](Rewards& r) { r.current = {{"x", {4, false}}}; }, "Emoji/CanBeObtainedInTheCurrentRewardsSeason 4"},
        {[](Rewards& r) { r.prev = {{"x", {7, false}}}; }, "Emoji/CanBeObtainedInThePrevRewardsSeason 7"},
        {[](Rewards& r) { r.prev = {{"x", {7, true}}}; }, "Emoji/CanBeObtainedInThePrevWarpassSeason 7"},
        {[](Rewards&) {}, "Emoji/ComingInFutureSeasons"},
    };
    for (const Case& c : cases) {
        rewards = Rewards{};
        c.set(rewards);
        EXPECT_EQ(grid->TooltipText("x"), c.text);
    }
}

class EmojiSortTest : public EmojiContentControllerTest {
protected:
    EmojiSortTest()
        : EmojiContentControllerTest({EmojiEntry("t1", true, {}, EmojiGroup::Text, EmojiRarity::Rare),
                                      EmojiEntry("t2", true, {}, EmojiGroup::Text, EmojiRarity::Rare),
                                      EmojiEntry("t0", false, {}, EmojiGroup::Text, EmojiRarity::Common),
                                      EmojiEntry("i-pict", true, {}, EmojiGroup::Image, EmojiRarity::Epic),
                                      EmojiEntry("i-shu", true, {}, EmojiGroup::Image, EmojiRarity::Legendary),
                                      EmojiEntry("i-none", true, {}, EmojiGroup::Image, EmojiRarity::Common),
                                      EmojiEntry("i-lock", false, {}, EmojiGroup::Image, EmojiRarity::Common)}) {}
    void Name(const std::string& code, const std::string& sprite) {
        EmojiBaseUI& v = View(code);
        v._typeSettings[1].imageContent.Get(v)->sprite = sprite;
    }
    std::vector<std::string> Order(int32_t id) {
        std::vector<std::string> out;
        for (const auto& ref : grid->GetSortedCollection(id)) out.push_back(ref.Get()->Code());
        return out;
    }
    std::vector<std::string> Siblings() {
        std::vector<std::string> out;
        for (Engine::Transform* child : gridView->Content()->children())
            if (auto* v = child->gameObject().GetComponent<EmojiBaseUI>()) out.push_back(v->Code());
        return out;
    }
};

TEST_F(EmojiSortTest, RarityAndTypeOrdersAreBuiltOnceAndLeaveUnlistedViewsLast) {
    grid->FillContent();
    Name("i-pict", "pict-fiann_1");
    Name("i-shu", "shu-guardsman_1");
    Name("i-none", "plain");
    Name("i-lock", "rom-principes_1");
    EXPECT_EQ(Order(0), (std::vector<std::string>{"i-none", "i-lock", "t0", "t1", "t2", "i-pict", "i-shu"}));
    EXPECT_EQ(Order(1), (std::vector<std::string>{"i-shu", "i-pict", "i-lock", "t2", "t1", "t0"}));
    EXPECT_TRUE(Order(7).empty());
    grid->SortNext(1);
    EXPECT_EQ(Siblings(), (std::vector<std::string>{"i-shu", "i-pict", "i-lock", "t2", "t1", "t0", "i-none"}));
    // The cached order does not follow later changes of the views.
    Name("i-none", "afro-neithprincess");
    EXPECT_EQ(Order(1).size(), 6u);
}

}  // namespace
}  // namespace Halvrek::Testing
