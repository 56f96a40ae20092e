/*
 * Checks the emoji commands on a small collection and two emoji decks. The fixture runs the
 * collection check first, since the other commands work on the states it creates. Emojis then move
 * from locked to available and new, and from there into deck slots, by single sets, by the preset
 * or by a whole list. Calls that must be ignored are checked through the model hash. The last test
 * enters from the reward side and ends in the same collection.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/emoji/ActivateEmojiCommand.h"
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/EmojiRewardCommand.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/ReplaceEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/commands/emoji/SetEmojiToDeckSlotCommand.h"
#include "meta/rules/commands/emoji/ShowEmojiCommand.h"
#include "meta/rules/commands/emoji/UnlockAllEmojiCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji;
using Halvrek::SharedLogic::MetaModels::UntaggedValue;
using Halvrek::SharedLogic::MetaModels::Commands::ApplyRewardCommand;
using Halvrek::SharedLogic::MetaModels::Commands::EmojiRewardCommand;
using Halvrek::SharedLogic::MetaModels::Commands::RewardSource;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

namespace {

using Codes = std::vector<NullableString>;

// Three emojis ("smile" and "wave" owned from the start, "angry" locked), two decks of five slots,
// and a preset of five codes whose fourth is an owned emoji.
GameSettingsModels::GameSettings EmojiGameSettings() {
    auto settings = Testing::NewPlayerSettings();
    Halvrek::SharedLogics::EmojiSystemSettings emoji;
    // Two decks of five slots, so valid deck indices are 0 and 1 and valid slots 0 to 4.
    emoji.DeckSettings = Halvrek::SharedLogics::EmojiDeckSettings{2, 5};
    // The list is optional and has to be created before the loop can add to it.
    emoji.Emojies.emplace();
    for (auto [code, owned] : {std::pair{"smile", true}, std::pair{"wave", true}, std::pair{"angry", false}}) {
        Halvrek::SharedLogics::EmojiSettings e;
        e.Code = code;
        e.isAvailableOnStart = owned;
        emoji.Emojies->emplace_back(e);
    }
    // Longer than the collection and with a locked code in second place, so that both the length
    // limit and the skipping show up in one run.
    emoji.EmojiPreset = Codes{"wave", "angry", "smile", "smile", "wave"};
    settings.emojiSystemSettings = emoji;
    return settings;
}

// A plain copy of one emoji's state. The defaulted comparison lets whole collections be checked in
// a single expectation.
struct EmojiState {
    std::string code;
    bool isNew;
    bool available;
    friend bool operator==(const EmojiState&, const EmojiState&) = default;
};

std::vector<EmojiState> Collection(const MetaModels::MetaModel& model) {
    std::vector<EmojiState> out;
    for (const auto& e : *model.emojiCollection->Emojies) out.push_back({*e->Code, e->IsNew, e->IsAvailable});
    return out;
}

// Keeps null apart from the empty text, because the two mean different histories: a slot not yet
// used holds null, and a cleared one holds "".
Codes Deck(const MetaModels::MetaModel& model, size_t deck) {
    Codes out;
    for (const auto& slot : *(*model.emojiDeckSet->Decks)[deck]->Slots) out.push_back(slot->Code);
    return out;
}

class EmojiCommandsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test starts with a freshly checked
    // collection and its own settings to change.
    EmojiCommandsTest() : run(EmojiGameSettings()) { run.Run<CheckEmojiCollectionCommand>(); }
    RulesCommandRun run;
};

}  // namespace

// The check merges by adding. States already in the collection stay, even when their emoji has
// left the settings.
TEST_F(EmojiCommandsTest, TheCollectionFollowsTheSettingsOnceAndKeepsStatesTheSettingsDropped) {
    EXPECT_EQ(Collection(run.model), (std::vector<EmojiState>{
                                         {"smile", false, true}, {"wave", false, true}, {"angry", false, false}}));
    const std::string hash = run.Hash();
    run.Run<CheckEmojiCollectionCommand>();
    EXPECT_EQ(run.Hash(), hash) << "a second check adds nothing";

    // Removes smile from the settings and adds cry. Smile keeps its state and place, and cry is
    // appended at the end, available but not marked new.
    run.settings.emojiSystemSettings->Emojies->erase(run.settings.emojiSystemSettings->Emojies->begin());
    Halvrek::SharedLogics::EmojiSettings later;
    later.Code = "cry";
    later.isAvailableOnStart = true;
    run.settings.emojiSystemSettings->Emojies->emplace_back(later);
    run.Run<CheckEmojiCollectionCommand>();
    EXPECT_EQ(Collection(run.model), (std::vector<EmojiState>{{"smile", false, true},
                                                              {"wave", false, true},
                                                              {"angry", false, false},
                                                              {"cry", false, true}}));
}

TEST_F(EmojiCommandsTest, ActivateShowAndUnlockAllTouchOnlyEmojisTheCollectionHolds) {
    const std::string hash = run.Hash();
    run.Run<ActivateEmojiCommand>(NullableString("unknown"));
    run.Run<ShowEmojiCommand>(NullableString("unknown"));
    // A null code is ignored in the same way as an unknown one.
    run.Run<ActivateEmojiCommand>(NullableString());
    EXPECT_EQ(run.Hash(), hash);
    EXPECT_EQ(run.model.emojiCollection->Emojies->size(), 3u) << "no state is created";

    // Activating a locked emoji makes it available and new; showing it clears the new mark and
    // leaves it available.
    run.Run<ActivateEmojiCommand>(NullableString("angry"));
    EXPECT_EQ(Collection(run.model)[2], (EmojiState{"angry", true, true}));
    run.Run<ShowEmojiCommand>(NullableString("angry"));
    EXPECT_EQ(Collection(run.model)[2], (EmojiState{"angry", false, true}));

    // Smile is already available, so activating it does not mark it new. Wave is then locked by
    // hand to give the next command something to unlock.
    run.Run<ActivateEmojiCommand>(NullableString("smile"));
    (*run.model.emojiCollection->Emojies)[1]->IsAvailable = false;
    // Unlocks without the new mark, unlike activation: wave comes back available with IsNew still
    // false.
    run.Run<UnlockAllEmojiCommand>();
    EXPECT_EQ(Collection(run.model), (std::vector<EmojiState>{
                                         {"smile", false, true}, {"wave", false, true}, {"angry", false, true}}));
}

// Preset positions map straight to slots. A skipped code leaves its slot null instead of moving
// the later codes forward.
TEST_F(EmojiCommandsTest, ThePresetTriesOnlyAsManyPositionsAsTheCollectionHoldsAndIsSetOnce) {
    run.Run<SetEmojiPresetCommand>();
    // Three emojis: positions 0..2 only; "angry" is locked and passed over; position 3 ("smile")
    // is never tried.
    EXPECT_EQ(Deck(run.model, 0), (Codes{"wave", std::nullopt, "smile", std::nullopt, std::nullopt}));
    EXPECT_TRUE(run.model.emojiDeckSet->IsPresetSeted);
    // Wave and smile were set; the locked angry gives no notice.
    EXPECT_EQ(run.queuedCount, 2u) << "one slot notice per slot set";

    run.Run<RemoveEmojiAtDeckCommand>(0, 0);
    EXPECT_EQ(Deck(run.model, 0)[0], NullableString(""));
    const std::string hash = run.Hash();
    run.Run<SetEmojiPresetCommand>();
    EXPECT_EQ(run.Hash(), hash) << "the preset is put in once, even into an emptied deck";
}

// Both the emoji and the position are checked, and a call that fails either check leaves the model
// as it was.
TEST_F(EmojiCommandsTest, SlotsTakeOnlyAvailableEmojisWithinTheDecks) {
    const std::string hash = run.Hash();
    run.Run<SetEmojiToDeckSlotCommand>(1, 0, NullableString("angry"));  // locked
    run.Run<SetEmojiToDeckSlotCommand>(1, 0, NullableString("nobody"));
    // Tries one index past the end and a negative one, first for the deck and then for the slot.
    for (auto [deck, slot] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{1, 5}, std::pair{1, -1}}) {
        run.Run<SetEmojiToDeckSlotCommand>(deck, slot, NullableString("smile"));
        run.Run<RemoveEmojiAtDeckCommand>(deck, slot);
    }
    EXPECT_EQ(run.Hash(), hash);

    run.Run<SetEmojiToDeckSlotCommand>(1, 4, NullableString("smile"));
    // The same emoji may sit in two slots of one deck.
    run.Run<SetEmojiToDeckSlotCommand>(1, 1, NullableString("smile"));
    EXPECT_EQ(Deck(run.model, 1), (Codes{std::nullopt, "smile", std::nullopt, std::nullopt, "smile"}));
    // Counts from here on, so the earlier set of slot 4 is not included.
    int changed = 0;
    (*(*run.model.emojiDeckSet->Decks)[1]->Slots)[4]->OnChanged.Subscribe([&] { ++changed; });
    run.Run<RemoveEmojiAtDeckCommand>(1, 4);
    EXPECT_EQ(Deck(run.model, 1)[4], NullableString(""));
    EXPECT_EQ(changed, 1);
}

// A list shorter than the deck clears the slots after it, so the wave placed in slot 3 is gone
// afterwards.
TEST_F(EmojiCommandsTest, ReplacingADeckFillsItsSlotsInOrderAndEmptiesTheRest) {
    run.Run<SetEmojiToDeckSlotCommand>(1, 3, NullableString("wave"));
    // Codes are not checked against the collection; the replay rebuilds the list from the wire.
    const auto t = run.Run<ReplaceEmojiAtDeckCommand>(1, std::optional<Codes>(Codes{"anything"}));
    EXPECT_EQ(Deck(run.model, 1), (Codes{"anything", "", "", "", ""}));
    // The list travels as one argument next to the deck index, however many codes it holds.
    EXPECT_EQ(t->GetArgs()->size(), 2u);

    const std::string hash = run.Hash();
    run.Run<ReplaceEmojiAtDeckCommand>(2, std::optional<Codes>(Codes{"smile"}));
    // A missing list is not an empty one: it leaves the deck alone instead of clearing it.
    run.Run<ReplaceEmojiAtDeckCommand>(1, std::optional<Codes>());
    EXPECT_EQ(run.Hash(), hash) << "a deck out of range or no list changes nothing";

    // Untyped values take their text form.
    run.Run<ReplaceEmojiAtDeckCommand>(
        0, std::vector<UntaggedValue>{UntaggedValue(std::string("wave")), UntaggedValue(int32_t{7}), UntaggedValue(true),
                                      UntaggedValue()});
    // The number becomes "7" and true becomes "True". Nil stays null, while the slot past the end
    // of the list gets the empty text.
    EXPECT_EQ(Deck(run.model, 0), (Codes{"wave", "7", "True", std::nullopt, ""}));
}

// The id is not checked against the decks. 9 is stored although there are two, and both changes
// raise the notice.
TEST_F(EmojiCommandsTest, TheCurrentDeckIdIsStoredAsGivenAndAnnounced) {
    int changed = 0;
    run.model.emojiDeckSet->OnChangedDeckId.Subscribe([&] { ++changed; });
    run.Run<SetEmojiCurrentDeckIdCommand>(1);
    EXPECT_EQ(run.model.emojiDeckSet->CurrentDeckId, 1);
    run.Run<SetEmojiCurrentDeckIdCommand>(9);
    EXPECT_EQ(run.model.emojiDeckSet->CurrentDeckId, 9);
    EXPECT_EQ(changed, 2);
}

// Goes through the general reward command, so it also covers the lookup that leads from the reward
// type to the emoji command.
TEST_F(EmojiCommandsTest, AnEmojiRewardReachesItsCommandThroughTheProductionTable) {
    // Asserted first, so that a missing table entry is reported as such and not as a wrong
    // collection later on.
    ASSERT_TRUE(MetaModels::MetaCommandTable().Contains(EmojiRewardCommand::CommandTypeName));
    // The reward map runs the emoji reward by name; no stand-in is registered here.
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::Emoji, std::string("angry"), 1), 3, RewardSource::Shop);
    // The reward has the same effect as activating the emoji: angry is now available and new.
    EXPECT_EQ(Collection(run.model)[2], (EmojiState{"angry", true, true}));

    const std::string hash = run.Hash();
    // Run directly this time, for a code without a state. The reward does not create one.
    run.Run<EmojiRewardCommand>(BaseReward(RewardType::Emoji, std::string("cry"), 1), -1, RewardSource::None);
    EXPECT_EQ(run.Hash(), hash) << "an emoji the collection does not hold yet stays unknown";
}
