// The executor's saved list: replayed on the next model unless old or of another version, removed when
// unreadable, kept over a game restart (its stored form is in SignalCommandsExecutorStoredFormTest.cpp).
#include <gtest/gtest.h>


#include "meta/model/MetaModel.h"
#include "tests/client/meta/ExecutorTestRig.h"

namespace Halvrek::Testing {
namespace {

using namespace ExecutorTestRig;
namespace Store = Meta::NotApprovedTransactionStore;

// The age runs from the saved stamp to the moment of the restore and the limit itself is excluded:
// 23 hours is replayed, 24 and 25 are not. The version must match exactly, so a list saved by
// 1.2.0 is dropped by 1.2.1 after just one hour.
TEST_F(ExecutorTest, ASavedListIsReplayedUnlessItIsADayOldOrOfAnotherVersion) {
    const struct {
        double hoursLater;
        const char* savedBy;
        bool replayed;
    } cases[] = {{25, "1.2.1", false}, {23, "1.2.1", true}, {1, "1.2.0", false}, {24, "1.2.1", false}};
    for (const auto& c : cases) {
        Meta::InMemoryKeyValueStore fresh;
        // Each round starts on an empty store, or a list left by the round before could be
        // replayed and hide a failure in this one.
        std::swap(store, fresh);
        executor = Make(c.savedBy);
        Fire(30);
        store.Restart();  // the application ends here and starts again later
        clock.Advance(c.hoursLater * 3600);
        executor = Make("1.2.1");
        // The new model has not seen the command that was fired, so a rise of exactly 30 gold
        // means it was replayed once.
        TestModels next;
        const int32_t gold = next.Gold();
        E().RestoreNotApprovedTransactionList(next.model);
        EXPECT_EQ(next.Gold(), c.replayed ? gold + 30 : gold) << c.hoursLater << " " << c.savedBy;
        EXPECT_EQ(E().TransactionList().size(), c.replayed ? 1u : 0u) << c.hoursLater << " " << c.savedBy;
        // The removal of the key is checked for the version mismatch alone; for the aged lists the
        // test looks at gold and queue.
        if (std::string(c.savedBy) != "1.2.1") {
            EXPECT_FALSE(store.GetString(Store::NotApprovedTransactionsSaveKey));
        }
    }
}

TEST_F(ExecutorTest, AnUnreadableSavedListIsRemovedAndTheInstallationGoesOn) {
    // This list is well formed and fails by its command name. It is saved in a separate store just
    // to produce the text, and that text alone is copied into the store under test.
    CommandTransaction unknown(std::string("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand"),
                               std::vector<SharedLogic::MetaModels::UntaggedValue>{}, std::string("h"));
    Meta::InMemoryKeyValueStore withUnknown;
    Store::Save(withUnknown, {unknown}, clock.now, "1.2.1");
    const std::string cases[] = {
        "not json at all",
        "\"%%% not base64 %%%\"",
        "\"3q2+7w==\"",  // bytes that are no list
        "12",
        *withUnknown.GetString(Store::NotApprovedTransactionsSaveKey),
    };
    for (const auto& text : cases) {
        // Cleared so that the "do not read" line found below must come from this text and not from
        // the one before.
        log.lines.clear();
        store.SetString(Store::NotApprovedTransactionsSaveKey, text);
        // Puts the bad text into the persisted copy too, so the check on Saved() below shows that
        // the removal was written out and did not stay in memory.
        store.Save();
        TestModels next;
        const int32_t gold = next.Gold();
        EXPECT_NO_THROW(E().RestoreNotApprovedTransactionList(next.model)) << text;
        EXPECT_EQ(next.Gold(), gold) << text;
        EXPECT_FALSE(store.GetString(Store::NotApprovedTransactionsSaveKey)) << text;
        EXPECT_FALSE(store.Saved().contains(std::string(Store::NotApprovedTransactionsSaveKey))) << text;
        EXPECT_TRUE(log.Contains("do not read")) << text;
    }
    Fire(3);  // and the executor goes on as before
    EXPECT_EQ(SavedList(store, E()).size(), 1u);
}

// The pending queue and the saved list part ways here: the restart drops the first, so no request
// follows in the run, while the second still holds its one transaction for a later restore.
TEST_F(ExecutorTest, AGameRestartEmptiesThePendingQueueButKeepsTheSavedList) {
    E().Initialize();
    Fire(4);
    E().OnGameRestarted();
    EXPECT_TRUE(E().TransactionList().empty());
    EXPECT_EQ(SavedList(store, E()).size(), 1u);
    EXPECT_FALSE(RunUntilRequest(11));
}

}  // namespace
}  // namespace Halvrek::Testing
