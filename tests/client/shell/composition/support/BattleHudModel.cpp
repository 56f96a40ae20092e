// The battle HUD rig's settings and model: apart from its views so that the model and game settings
// headers are not compiled with the panels'.
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/shell/composition/support/BattleHudRig.h"
#include "tests/client/shell/composition/support/BattleRoomSettings.h"

namespace Halvrek::Client::Testing {

void BattleHudRig::GiveBattleSettingsWithEmojis(const std::vector<std::string>& codes) {
    auto settings = NewGameSettings();
    AddOpenBattleLocation(*settings, Location);
    SharedLogics::EmojiSystemSettings emoji;
    emoji.EmojiPreset.emplace();
    SharedLogics::EmojiDeckSettings decks;
    decks.DeckCount = 1;
    decks.SlotCount = EmojiSlots;
    emoji.DeckSettings = decks;
    std::vector<SharedLogic::Box<SharedLogics::EmojiSettings>> entries;
    for (const auto& code : codes) {
        SharedLogics::EmojiSettings entry;
        entry.Code = code;
        entry.isAvailableOnStart = true;
        entries.emplace_back(entry);
    }
    emoji.Emojies = entries;
    settings->emojiSystemSettings = emoji;
    client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);

    SharedLogic::MetaModels::MetaModel model(*settings);
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    // The rig's new player: copies of the knight and the fireball.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : {std::pair{"knight", 6}, std::pair{"fireball", 2}}) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
    // The player owns the emojis and the current deck holds them in its first slots (the preset was set).
    model.emojiDeckSet->IsPresetSeted = true;
    auto& slots = *model.emojiDeckSet->GetCurrentDeck().Slots;
    for (size_t i = 0; i < codes.size(); ++i) {
        model.emojiCollection->Emojies->emplace_back(SharedLogic::MetaModels::Emoji::EmojiModel(codes[i], true, false));
        if (i < slots.size()) slots[i]->Code = codes[i];
    }
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

}  // namespace Halvrek::Client::Testing
