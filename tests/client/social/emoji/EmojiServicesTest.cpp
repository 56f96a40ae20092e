// The emoji director, the deck-editing service and the preset proposal over the real emoji commands.
#include "client/social/emoji/EmojiDirector.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/social/emoji/EmojiPresetGenerator.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/log/EngineLog.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;

// Sets only the code, starting availability and type; the other fields keep their defaults.
EmojiSettings Entry(const std::string& code, bool onStart, EmojiType type) {
    EmojiSettings s;
    s.Code = code;
    s.isAvailableOnStart = onStart;
    s.type = type;
    return s;
}

struct Tutorial final : ITutorialDeckLock {
    bool CanChangeDeck() const override { return can; }
    bool can = true;
};

class EmojiServicesTest : public ::testing::Test {
protected:
    // The members below already exist when this body runs, so the director and decks are in place
    // when Install loads the model. The settings and routes have to be ready before that call.
    EmojiServicesTest() {
        SharedLogics::EmojiSystemSettings emoji;
        // Longer than both the deck and the collection, with one locked code in the middle and two
        // codes, "joy" and "extra", that have no entry at all.
        emoji.EmojiPreset = std::vector<SharedLogic::NullableString>{"smile", "locked", "wink", "cry", "joy", "extra"};
        SharedLogics::EmojiDeckSettings decks;
        decks.DeckCount = 2;
        decks.SlotCount = 4;
        emoji.DeckSettings = decks;
        emoji.Emojies = std::vector<SharedLogic::Box<EmojiSettings>>{Entry("smile", true, EmojiType::Grinning),
                                                                     Entry("locked", false, EmojiType::Angry),
                                                                     Entry("wink", true, EmojiType::Wink),
                                                                     Entry("cry", true, EmojiType::Sob)};
        rig.settings.emojiSystemSettings = emoji;
        RouteEmojiCommands(rig);
        // This signal only has to appear in the list of fired signals; it needs no command behind
        // it.
        rig.recordOnly = {"CheckStateDecksSignal"};
        rig.Install();
    }
    // Reads the model directly. A null code becomes "-" while an empty string stays "", so the
    // tests can tell a slot never filled from one that was written empty.
    std::vector<std::string> Deck(int32_t id) {
        std::vector<std::string> out;
        for (const auto& s : *(*rig.model->emojiDeckSet->Decks)[static_cast<size_t>(id)]->Slots) out.push_back(s->Code.value_or("-"));
        return out;
    }
    // Adds one for each matching name, since the comparison converts to 0 or 1.
    size_t Fired(const std::string& name) const {
        size_t n = 0;
        for (const auto& f : rig.fired) n += f.name == name;
        return n;
    }

    MetaServicesRig rig;
    EmojiDirector director{rig, rig, rig};
    Tutorial tutorial;
    EmojiPlayerDecks decks{director, rig, rig, tutorial};
};

// The constructor has already installed once, so the list is cleared and Install repeated to see
// the signals of exactly one load.
TEST_F(EmojiServicesTest, AModelLoadCompletesTheCollectionAndAppliesTheStartingDeckOnce) {
    rig.fired.clear();
    rig.Install();
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"CheckEmojiCollectionMetaSignal", "SetEmojiPresetMetaSignal", "CheckStateDecksSignal"}));
    const auto all = director.GetEmojiCollection();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FALSE(director.GetModelByCode("locked")->IsAvailable);
    EXPECT_EQ(director.CountNorViewEmoji(), 0);  // added emojis are not new
    // Slot i holds preset code i when available; the preset is cut to the collection's four emojis.
    EXPECT_EQ(Deck(0), (std::vector<std::string>{"smile", "-", "wink", "cry"}));
    EXPECT_TRUE(rig.model->emojiDeckSet->IsPresetSeted);
    // Empties the deck by hand. If the signal below applied the preset again, "smile" would come
    // back; the flag checked above prevents it.
    director.ReplaceEmojiAtDeck(0, {});
    rig.FireMetaSignal("SetEmojiPresetMetaSignal", {});
    EXPECT_EQ(Deck(0), (std::vector<std::string>{"", "", "", ""}));  // not applied again
}

// Being new is what lets a viewing fire. "smile" is not new and fires nothing, and the first
// viewing of "wink" clears its mark, so the second is silent.
TEST_F(EmojiServicesTest, ViewingAnEmojiFiresOnlyWhileItIsNew) {
    director.GetModelByCode("wink")->IsNew = true;
    director.GetModelByCode("locked")->IsNew = true;
    EXPECT_EQ(director.CountNorViewEmoji(), 1);  // locked ones never count
    rig.fired.clear();
    director.SetEmojiViewed("smile");
    EXPECT_TRUE(rig.fired.empty());
    director.SetEmojiViewed("wink");
    director.SetEmojiViewed("wink");
    EXPECT_EQ(Fired("ShowEmojiMetaSignal"), 1u);
    EXPECT_FALSE(director.GetModelByCode("wink")->IsNew);
    // An unknown code is not treated as already viewed: the signal still goes out and the count
    // rises to 2.
    director.SetEmojiViewed("absent");
    EXPECT_EQ(Fired("ShowEmojiMetaSignal"), 2u);
}

// Starts from deck 0 as the preset left it: "smile", "-", "wink", "cry".
TEST_F(EmojiServicesTest, EditsGoToTheCurrentDeckAndFreeSlotsAreFoundInOrder) {
    EmojiDeckSlot* slot = nullptr;
    EXPECT_TRUE(director.HasFreeSlotFromCurrentDeck(slot));
    // Slot 1 is the first free one because the locked preset code could not be placed there.
    EXPECT_EQ(slot, director.GetCurrentSlots()[1]);
    decks.UpdateIdCurrentDeck(1);
    EXPECT_EQ(director.CurrentDeckId(), 1);
    rig.fired.clear();
    // Choosing the deck that is already current fires nothing.
    decks.UpdateIdCurrentDeck(1);
    EXPECT_TRUE(rig.fired.empty());
    decks.AddEmojiIntoCurrentDeck("cry", 2);
    // The arguments go in the order deck, slot, code: deck 1, slot 2, "cry".
    EXPECT_EQ(rig.fired.back().args, SharedLogic::MetaModels::CommandArguments::Args(1, 2, std::string("cry")));
    decks.AddEmojiIntoCurrentDeck("locked", 0);  // a locked emoji is not placed
    EXPECT_EQ(Deck(1), (std::vector<std::string>{"-", "-", "cry", "-"}));
    EXPECT_TRUE(decks.HasEmojiInCurrentDeck("cry"));
    EXPECT_FALSE(decks.CurrentDeckIsEmpty());
    decks.RemoveEmojiFromCurrentDeck(2);
    // A slot emptied by removal counts as empty, just like one that was never filled.
    EXPECT_TRUE(decks.CurrentDeckIsEmpty());
    // The same code may stand in several slots, so one emoji is enough to fill the deck.
    for (int i = 0; i < 4; ++i) decks.AddEmojiIntoCurrentDeck("smile", i);
    EXPECT_FALSE(decks.HasFreeSlotFromCurrentDeck(slot));
    // The variable still pointed at the slot found earlier, so null shows that a failed search
    // resets it.
    EXPECT_EQ(slot, nullptr);
}

// Deck 0 is first changed to "smile", "locked", "wink", "absent". Copying drops the locked and the
// unknown code and closes the gap, leaving two codes.
TEST_F(EmojiServicesTest, CopyKeepsTheUsableEmojisAndPasteFillsFromSlotZero) {
    (*(*rig.model->emojiDeckSet->Decks)[0]->Slots)[1]->Code = "locked";
    (*(*rig.model->emojiDeckSet->Decks)[0]->Slots)[3]->Code = "absent";
    decks.CopyDeck(director.GetCurrentSlots());
    EXPECT_EQ(decks.CopyBuffer(), (std::vector<std::string>{"smile", "wink"}));
    decks.UpdateIdCurrentDeck(1);
    // Placed in the last slot to show that paste replaces the whole deck: "cry" disappears, and
    // the slots past the two copied codes are written as "" and not left as "-".
    decks.AddEmojiIntoCurrentDeck("cry", 3);
    decks.PasteCopyDeck();
    EXPECT_EQ(Deck(1), (std::vector<std::string>{"smile", "wink", "", ""}));
    // Copying an empty list discards the earlier copy, after which paste has nothing to send.
    decks.CopyDeck({});
    EXPECT_FALSE(decks.HasSavedDeck());
    rig.fired.clear();
    decks.PasteCopyDeck();
    EXPECT_TRUE(rig.fired.empty());
}

// The return value reads as "stop here": false lets the edit go on, true means it was refused.
// Each refusal sends the message again, so two calls give two messages.
TEST_F(EmojiServicesTest, TheBattleTutorialRefusesDeckEdits) {
    Client::LocalizationTable::Current().SetText("LockedInBattleTutorial", "Not during the tutorial");
    std::vector<std::string> messages;
    decks.OnShowCollectionMessage.Subscribe([&](const std::string& m) { messages.push_back(m); });
    EXPECT_FALSE(decks.TryProceedTutorialLock());
    tutorial.can = false;
    EXPECT_TRUE(decks.TryProceedTutorialLock());
    EXPECT_TRUE(decks.TryProceedTutorialLock());
    EXPECT_EQ(messages, (std::vector<std::string>{"Not during the tutorial", "Not during the tutorial"}));
    // The table is shared beyond this fixture, so the text is removed before other tests run.
    Client::LocalizationTable::Current().Clear();
}

// --- preset proposals ---

std::vector<EmojiModel> Models(int total, int available) {
    // The first codes are the available ones: Models(30, 10) makes e0 to e29, with e0 to e9
    // available.
    std::vector<EmojiModel> out;
    for (int i = 0; i < total; ++i) out.emplace_back("e" + std::to_string(i), i < available, false);
    return out;
}

TEST(EnumPresetsTest, PatternsReadByNumberOrNameAndUnreadableEntriesAsUndefined) {
    // Set up before the parsing calls, as their messages are part of what is checked.
    Log::ScopedLogCapture logs;
    using P = EnumPresets<EmojiType>;
    // Blanks around an entry are ignored, and a number stands for the enum member with that value:
    // 9 gives HeartEyes.
    EXPECT_EQ(P::GetByteEnumPresets("Grinning, Joy ,9,Wink", 4),
              (std::vector<EmojiType>{EmojiType::Grinning, EmojiType::Joy, EmojiType::HeartEyes, EmojiType::Wink}));
    // With a count of 2 the third entry comes back as Undefined although Rage is a known name; the
    // list still has three entries.
    EXPECT_EQ(P::GetByteEnumPresets("Joy,Joy,Rage", 2), (std::vector<EmojiType>{EmojiType::Joy, EmojiType::Joy, EmojiType::Undefined}));
    // A number with no enum member keeps its value, though it is logged, while an unknown name
    // turns into Undefined.
    EXPECT_EQ(P::GetByteEnumPresets("42,Smile", 2), (std::vector<EmojiType>{static_cast<EmojiType>(42), EmojiType::Undefined}));
    std::vector<std::string> texts;
    for (const auto& e : logs.Entries()) texts.push_back(e.text);
    const auto has = [&](const std::string& s) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("Some error in preset in 42 type. Parse skipped"));
    EXPECT_TRUE(has("Using unsupported parsing type: Undefined. Use default presets"));
    // Tied to the size of the enum, so adding an emoji type means changing this number.
    EXPECT_EQ(P::GetAllEnums().size(), 11u);
}

struct Draws final : Client::Services::ISharedRandom {
    int32_t Range(int32_t min, int32_t) override { return min; }  // always the first candidate
};

// The edge lies between 10 and 11 owned out of 30: exactly one third still shuffles. Odd numbers
// are Joy and even ones Rage, which gives the pattern path two types to choose from.
TEST(EmojiPresetGeneratorTest, FewOwnedEmojisAreShuffledOtherwiseAPatternIsFollowed) {
    Draws random;
    std::vector<EmojiSettings> settings;
    for (int i = 0; i < 30; ++i)
        settings.push_back(Entry("e" + std::to_string(i), true, i % 2 ? EmojiType::Joy : EmojiType::Rage));
    EmojiPresetsAsset asset{{"Joy,Rage,Joy"}};
    // 10 of 30 owned: a shuffle of the owned ones cut to the slots (the draw keeps each in place).
    EmojiPresetGenerator shuffle(asset, settings, Models(30, 10), random);
    EXPECT_EQ(shuffle.GetRandomDeckCode(4), (std::vector<std::string>{"e0", "e1", "e2", "e3"}));
    // 11 owned: the pattern path picks by type, no repeats.
    EmojiPresetGenerator pattern(asset, settings, Models(30, 11), random);
    // Joy takes e1, the first odd code; Rage takes e0; the second Joy passes over the used e1 and
    // takes e3.
    EXPECT_EQ(pattern.GetRandomDeckCode(3), (std::vector<std::string>{"e1", "e0", "e3"}));
    EmojiPresetsAsset none;
    EmojiPresetGenerator empty(none, settings, Models(30, 11), random);
    // Without a pattern the result is empty, with no fallback to the shuffle. The panel leaves its
    // deck as it was in that case.
    EXPECT_TRUE(empty.GetRandomDeckCode(3).empty());
}

// The first Joy takes "a", the second finds no Joy left and is passed over, and Rage takes "b".
// The result is therefore shorter than the three codes asked for.
TEST(EmojiPresetGeneratorTest, APositionWithoutAnUnchosenEmojiOfItsTypeIsSkipped) {
    Draws random;
    std::vector<EmojiSettings> settings{Entry("a", true, EmojiType::Joy), Entry("b", true, EmojiType::Rage)};
    // Joy,Joy,Rage needs two Joy emojis: it does not qualify and is still the only pattern to choose.
    EmojiPresetsAsset asset{{"Joy,Joy,Rage"}};
    EmojiPresetGenerator generator(asset, settings, {EmojiModel("a", true, false), EmojiModel("b", true, false)}, random);
    EXPECT_EQ(generator.GetRandomDeckCode(3), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace Halvrek::Testing
