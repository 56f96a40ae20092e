// The emoji screens rig's settings and model reads: the one file of the rig that reads the whole
// settings and model.
#include "tests/client/social/emoji/EmojiScreenSettings.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing {

void UseEmojis(SharedLogic::GameSettingsModels::GameSettings& settings, std::vector<SharedLogics::EmojiSettings> emojis,
               std::vector<std::string> preset) {
    SharedLogics::EmojiSystemSettings emoji;
    std::vector<SharedLogic::NullableString> codes(preset.begin(), preset.end());
    emoji.EmojiPreset = codes;
    SharedLogics::EmojiDeckSettings decks;
    decks.DeckCount = 2;
    decks.SlotCount = 4;
    emoji.DeckSettings = decks;
    std::vector<SharedLogic::Box<SharedLogics::EmojiSettings>> entries;
    for (auto& e : emojis) entries.emplace_back(e);
    emoji.Emojies = entries;
    settings.emojiSystemSettings = emoji;
}

std::vector<std::string> DeckCodes(const SharedLogic::MetaModels::MetaModel& model, int32_t id) {
    std::vector<std::string> out;
    for (const auto& s : *(*model.emojiDeckSet->Decks)[static_cast<size_t>(id)]->Slots)
        out.push_back(s->Code && !s->Code->empty() ? *s->Code : "-");
    return out;
}

}  // namespace Halvrek::Testing
