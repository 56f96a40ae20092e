// The emoji view factories with unknown codes and missing assets.
#include "meta/model/MetaModel.h"
#include "tests/client/social/emoji/EmojiViewFactoriesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace EmojiFactories;

TEST_F(EmojiViewFactoriesTest, UnknownCodesGiveNoPooledViewButARewardResultViewAndMissingAssetsAreLogged) {
    Log::ScopedLogCapture logs;
    EmojiBaseUI* view = nullptr;
    EXPECT_FALSE(lobby.TryCreateDeckEmojiUI("", &parent, view));
    // The capture has been open since the start of the test, so an empty list shows that an empty
    // code is turned down silently.
    EXPECT_TRUE(logs.Entries().empty());
    // Known to the settings but not in the player's collection.
    meta.model->emojiCollection->Emojies->pop_back();
    EXPECT_FALSE(lobby.TryCreateDeckEmojiUI("odd", &parent, view));
    EXPECT_EQ(view, nullptr);
    ChestEmojiUI* chest = nullptr;
    ASSERT_TRUE(lobby.TryCreateChestEmojiUI("odd", &parent, chest));
    // The reward view is made from the settings alone, so "odd" works here after leaving the
    // collection. The atlas has no "odd" line, hence the default icon.
    EXPECT_TRUE(chest->emoji.CanUse);
    EXPECT_EQ(chest->_emojiData[0]._emojiIcon.Get(*chest)->sprite, "DefaultEmojiContent");
    EXPECT_FALSE(lobby.TryCreateChestEmojiUI("nothing", &parent, chest));
    // chest still pointed to the "odd" view before the call, so null shows that a failed call
    // clears the out parameter.
    EXPECT_EQ(chest, nullptr);

    views.asset.reset();
    // Counted after the "odd" reward view was made and before both failing calls, so one
    // comparison covers the two.
    const size_t children = parent.childCount();
    EXPECT_FALSE(lobby.TryCreateDeckEmojiUI("hello", &parent, view));
    EXPECT_FALSE(lobby.TryCreateChestEmojiUI("hello", &parent, chest));
    EXPECT_EQ(parent.childCount(), children) << "no view is left under the parent without its look";
    bool logged = false;
    for (const auto& entry : logs.Entries()) logged |= entry.text.find("Can't find emoji settings with code \"hello\"") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Halvrek::Testing
