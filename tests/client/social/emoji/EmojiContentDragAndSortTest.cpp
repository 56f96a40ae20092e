// The emoji grid's drags into the deck, the locked emojis' tooltip and the sort orders.
#include "tests/client/social/emoji/EmojiContentControllerRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace EmojiContent;
using Pointer = UI::PointerEventData;

// The drag's direction decides between scrolling and carrying the emoji. Where it is released
// matters only once it is being carried.
TEST_F(EmojiContentControllerTest, DragsToTheRightPutEmojisIntoTheDeckAndOtherDirectionsScroll) {
    grid->FillContent();
    Drag(View("c"), {0, 1}, EmojiScreenRig::SlotPoint(3));  // upwards: a scroll
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
    // The direction is right and the release is over a slot, but a locked emoji still cannot enter
    // the deck.
    Drag(View("locked"), {1, 0}, EmojiScreenRig::SlotPoint(3));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
    // The direction (1, 0.5) is about 27 degrees off level. The release is over slot 3, yet the
    // emoji goes to slot 2.
    Drag(View("c"), {1, 0.5f}, EmojiScreenRig::SlotPoint(3));  // right within 45 degrees: the lowest free slot
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "-"}));
    EXPECT_EQ(rig.drag.CurrentDragState(), EmojiDragController::DragState::None);
    // "c" is in the deck already, so it is not moved to slot 0 and the message explains why.
    Drag(View("c"), {1, 0}, EmojiScreenRig::SlotPoint(0));
    EXPECT_EQ(messages, std::vector<std::string>{"Already there"});
    Drag(View("d"), {1, 0}, EmojiScreenRig::Outside);
    EXPECT_EQ(rig.Deck(0)[3], "-");
    // Still one message: letting go outside the deck is a silent cancel.
    EXPECT_EQ(messages.size(), 1u);

    // Fills the last slot. From here on the release point picks the slot to replace, so "e"
    // dropped on slot 3 pushes out "d".
    rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    Drag(View("e"), {1, 0}, EmojiScreenRig::SlotPoint(3));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "e"}));
    // The point hits no slot, so a full deck has nothing to replace and the message appears
    // instead.
    Drag(View("d"), {1, 0}, {-200, 0});  // between slots 0 and 1
    EXPECT_EQ(messages.back(), "No slots");
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "e"}));
    // The ticks follow the replacement: "d" lost its slot to "e".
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
    // The first case fills both the shop and the road, and the shop wins. Arena index 2 is shown
    // as 3, while season levels are shown as stored. Only two keys have texts; the others come
    // back as the key itself, which is why keys are expected there.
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
        // Starts every case from empty sources, so an answer from the one before cannot win.
        rewards = Rewards{};
        c.set(rewards);
        EXPECT_EQ(grid->TooltipText("x"), c.text);
    }
}

// Mixes text and image emojis of several rarities. "t1" and "t2" share group and rarity, which
// shows how each order treats equals.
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
    // The type order reads the image's sprite name, so this must run after FillContent has made
    // the views and before that order is first asked for.
    void Name(const std::string& code, const std::string& sprite) {
        EmojiBaseUI& v = View(code);
        v._typeSettings[1].imageContent.Get(v)->sprite = sprite;
    }
    std::vector<std::string> Order(int32_t id) {
        std::vector<std::string> out;
        for (const auto& ref : grid->GetSortedCollection(id)) out.push_back(ref.Get()->Code());
        return out;
    }
    // Reads the order really shown in the grid. Children that are not emoji views are skipped.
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
    // Rarity climbs from Common through Rare and Epic to Legendary. Among the three Common ones
    // the images stand before the text.
    EXPECT_EQ(Order(0), (std::vector<std::string>{"i-none", "i-lock", "t0", "t1", "t2", "i-pict", "i-shu"}));
    // The images are ordered by the start of their sprite names, then the texts follow. "plain"
    // fits no listed type, so "i-none" is left out and six of the seven remain.
    EXPECT_EQ(Order(1), (std::vector<std::string>{"i-shu", "i-pict", "i-lock", "t2", "t1", "t0"}));
    // An id with no order behind it gives an empty list.
    EXPECT_TRUE(Order(7).empty());
    grid->SortNext(1);
    // Sorting the grid keeps the view that the order leaves out and puts it at the end.
    EXPECT_EQ(Siblings(), (std::vector<std::string>{"i-shu", "i-pict", "i-lock", "t2", "t1", "t0", "i-none"}));
    // The cached order does not follow later changes of the views.
    Name("i-none", "afro-neithprincess");
    // "i-none" now has another sprite name, yet the list still has the six entries built the first
    // time.
    EXPECT_EQ(Order(1).size(), 6u);
}

}  // namespace
}  // namespace Halvrek::Testing
