// The emoji view factories test's emojis and commands.
#include "tests/client/social/emoji/EmojiViewFactoriesSetUp.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using EmojiRarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;
using SharedLogics::EmojiGroup;
using SharedLogics::EmojiSettings;
namespace EmojiCommands = SharedLogic::MetaModels::Commands::Emoji;

// Sets only the fields these tests read; the rest of the entry keeps its defaults.
EmojiSettings Entry(const std::string& code, bool onStart, EmojiGroup group, EmojiRarity rarity) {
    EmojiSettings s;
    s.Code = code;
    s.isAvailableOnStart = onStart;
    s.emojiGroup = group;
    s.rarity = rarity;
    return s;
}

}  // namespace

void InstallFactoryEmojis(MetaServicesRig& meta) {
    SharedLogics::EmojiSystemSettings emoji;
    emoji.EmojiPreset = std::vector<SharedLogic::NullableString>{"hello"};
    SharedLogics::EmojiDeckSettings decks;
    // The warm-up test expects 5 + 4 = 9 views, five emojis and four slots, so a change to the
    // slot count or to the list below changes that sum.
    decks.DeckCount = 2;
    decks.SlotCount = 4;
    emoji.DeckSettings = decks;
    // "odd" has to stay last, as the unknown codes test takes it out of the collection with
    // pop_back, and it alone has the Hero rarity.
    emoji.Emojies = std::vector<SharedLogic::Box<EmojiSettings>>{
        Entry("smile", true, EmojiGroup::Image, EmojiRarity::Rare), Entry("locked", false, EmojiGroup::Text, EmojiRarity::Common),
        Entry("plain", true, EmojiGroup::Image, EmojiRarity::Rare), Entry("hello", true, EmojiGroup::Text, EmojiRarity::Common),
        Entry("odd", true, EmojiGroup::Image, EmojiRarity::Hero)};
    meta.settings.emojiSystemSettings = emoji;
    meta.Route<EmojiCommands::CheckEmojiCollectionCommand>("CheckEmojiCollectionMetaSignal");
    meta.Route<EmojiCommands::SetEmojiPresetCommand>("SetEmojiPresetMetaSignal");
    // The collection is read right after this call, so the new flag can't be set earlier. Index 3
    // is the fourth entry of the list above and has to follow "hello" if the list is reordered.
    meta.Install();
    (*meta.model->emojiCollection->Emojies)[3]->IsNew = true;  // "hello"
}

}  // namespace Halvrek::Testing
