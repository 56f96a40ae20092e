// The collection screens' model on the hub peer and the client settings: here so that the model and
// settings headers are compiled once.
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/shell/composition/LobbyCollectionRig.h"

namespace Halvrek::Client::Testing {

// Starts the load and runs frames until it completes. The result is false both when the frames run
// out with the load still pending and when it completes without success.
bool LobbyCollectionTest::LoadClientSettingsDatabase() {
    auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
    return FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully();
}

// Gives the same settings to the client's provider and to the model served by the hub peer, so the
// two sides agree on the emojis. The rig's client must already exist, because the provider is
// resolved from it. With no codes the emoji list is present but empty.
void ServeEmojis(CompositionRig& rig, const std::vector<std::string>& codes) {
    auto settings = CompositionRig::NewGameSettings();
    SharedLogics::EmojiSystemSettings emoji;
    emoji.EmojiPreset.emplace();
    SharedLogics::EmojiDeckSettings decks;
    decks.DeckCount = 2;
    decks.SlotCount = 4;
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
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    // Constructed only once the emoji section is in the settings, since the constructor is given
    // the settings object.
    SharedLogic::MetaModels::MetaModel model(*settings);
    // The seed and the random state are fixed separately, so the served model does not vary
    // between runs.
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    // The model is serialised here, so later changes to it would not reach the hub.
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

void ServeOwnedCardsWithGold(CompositionRig& rig, int32_t gold) {
    auto settings = CompositionRig::NewGameSettings();
    SharedLogic::GameSettingsModels::ExperienceSettings experience;
    // The list must exist before the push_back through it below.
    experience._levels.emplace();
    SharedLogic::GameSettingsModels::PlayerLevel first;
    experience._levels->push_back(first);
    experience._experiencePerCardUpgradeLevel = std::vector<int32_t>{5, 10, 15};
    settings->experienceSettings = experience;
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model(*settings);
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    // Starts from an empty list, so the collection holds exactly the two cards added below: knight
    // with 6 copies and fireball with 2, both at grade 1.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : {std::pair{"knight", 6}, std::pair{"fireball", 2}}) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
    // Replaces the starting amount instead of adding to it, so the caller's figure is the exact
    // balance served.
    model.gameResources->Gold->Value = gold;
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace Halvrek::Client::Testing
