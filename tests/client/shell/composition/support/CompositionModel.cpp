// The rig's new player's model and the settings it serves and gives: apart from CompositionRig.cpp,
// so that the rig's servers and engine compile without the whole model and settings.
#include "tests/client/shell/composition/CompositionRig.h"

#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::Client::Testing {

std::vector<uint8_t> CompositionRig::NewPlayerModelPayload() {
    const SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*NewGameSettings(), true);
    return SharedLogic::Hub::WritePayload(model);
}

// The settings are serialized before the lock is taken, so servedMutex is held just for the copy
// into servedSettings, which replaces any bytes served earlier.
void CompositionRig::ServeNewAccountSettings() {
    const auto bytes = Wire::MessagePackSerializer::Serialize(*NewGameSettings());
    std::lock_guard lock(servedMutex);
    servedSettings.assign(bytes.begin(), bytes.end());
}

// Hands the settings object straight to the client's provider, bypassing the serialized bytes in
// servedSettings.
void CompositionRig::GiveGameSettings() { client->Application().Resolve<SettingsProvider>()->SetGameSettings(NewGameSettings()); }

// Builds the model from the given settings with a fixed random state, so repeated calls start from
// the same point. Without cards it returns early and the collection stays as the model's
// constructor left it.
SharedLogic::MetaModels::MetaModel CompositionRig::NewPlayerModel(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                                                  bool withCards) {
    SharedLogic::MetaModels::MetaModel model(settings);
    model.randomSeed = 11;
    // The stored state comes from a generator seeded with 77, independent of the randomSeed of 11
    // above; both are constants, which keeps random outcomes repeatable between runs.
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    if (!withCards) return model;
    // The list is created anew, so the player ends with exactly two entries: six copies of the
    // knight and two of the fireball, both at grade 1.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : {std::pair{"knight", 6}, std::pair{"fireball", 2}}) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
    return model;
}

// Replaces the whole emoji section of the settings, so nothing set there earlier survives. The
// deck and slot counts are stored as given, and empty codes produce a present but empty emoji
// list.
void CompositionRig::SetEmojis(SharedLogic::GameSettingsModels::GameSettings& settings, const std::vector<std::string>& codes,
                               int32_t deckCount, int32_t slotCount) {
    SharedLogics::EmojiSystemSettings emoji;
    // The preset is present but has no content of its own, as distinct from being absent.
    emoji.EmojiPreset.emplace();
    SharedLogics::EmojiDeckSettings decks;
    decks.DeckCount = deckCount;
    decks.SlotCount = slotCount;
    emoji.DeckSettings = decks;
    std::vector<SharedLogic::Box<SharedLogics::EmojiSettings>> entries;
    for (const auto& code : codes) {
        SharedLogics::EmojiSettings entry;
        entry.Code = code;
        entry.isAvailableOnStart = true;
        entries.emplace_back(entry);
    }
    emoji.Emojies = entries;
    settings.emojiSystemSettings = emoji;
}

} // namespace Halvrek::Client::Testing
