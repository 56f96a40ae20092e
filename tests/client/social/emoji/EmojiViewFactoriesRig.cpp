// The emoji view factories tests' fixture, compiled once for both test files.
#include "tests/client/social/emoji/EmojiViewFactoriesRig.h"

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/social/emoji/EmojiViewFactoriesSetUp.h"
#include "tests/client/social/emoji/EmojiViewRig.h"

namespace Halvrek::Testing::EmojiFactories {

using Client::UI::Testing::Builders;

// Registers builders by name in a table that the destructor does not empty. The lambdas capture
// nothing, so they stay valid after the fixture is gone, and the next test simply assigns the same
// names again.
EmojiViewFactoriesTest::EmojiViewFactoriesTest() {
    Builders()["emoji"] = [](Engine::GameObject& root) { BuildEmojiViewOn(root.world(), root, nullptr); };
    Builders()["chest"] = [](Engine::GameObject& root) {
        auto& chest = root.AddComponent<ChestEmojiUI>();
        auto& icon = root.world().CreateUIObject("Icon");
        icon.transform().SetParent(&root.transform());
        ChestEmojiUI::EmojiData image;
        image._emojiType = EmojiGroup::Image;
        // Filled in before push_back, because the list receives a copy of this entry.
        image._emojiIcon.Set(chest, &icon.AddComponent<UI::Image>());
        chest._emojiData.push_back(image);
    };
    Builders()["animated"] = [](Engine::GameObject& root) {
        // Two half-second clips, one to show and one to reset, whose names end in the same emoji
        // code.
        root.AddComponent<Engine::Animation>().clips = {{"show_smile", 0.5f}, {"reset_smile", 0.5f}};
    };

    InstallFactoryEmojis(meta);

    auto& table = Client::LocalizationTable::Current();
    table.SetText("TextEmoji/hello", "Hello!");
    table.SetText("TextEmoji/locked", "Locked");
    using Settings = Client::EmojiViewSO::EmojiSettings;
    // Only two pairs of group and rarity have an entry; Image with Common, for instance, matches
    // neither.
    views.asset->emojiSettingsBackground = {
        Settings{EmojiGroup::Image, EmojiRarity::Rare, "rare_bg", "rare_enemy", "", {}},
        Settings{EmojiGroup::Text, EmojiRarity::Common, "text_bg", "text_enemy", "text_sel", {0, 0, 1, 1}}};
    // Shares its group and rarity with the Text entry above but not its names, so a background
    // name tells which of the two was used.
    views.asset->_defaultEmojiSettingsBackground = Settings{EmojiGroup::Text, EmojiRarity::Common, "def_bg", "def_enemy", "def_sel", {}};
}

// Keeps this fixture's texts from showing up in later tests, as the table is shared.
EmojiViewFactoriesTest::~EmojiViewFactoriesTest() { Client::LocalizationTable::Current().Clear(); }

}  // namespace Halvrek::Testing::EmojiFactories
