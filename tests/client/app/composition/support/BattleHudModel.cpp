// The battle HUD rig's settings and model: apart from its views so that the model and game settings
// headers are not compiled with the panels'.
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/support/BattleHudRig.h"
#include "tests/client/app/composition/support/BattleRoomSettings.h"

namespace Halvrek::Client::Testing {

void BattleHudRig::GiveBattleSettingsWithEmojis(const std::vector<std::string>& codes, const std::vector<std::pair<std::string, int32_t>>& cards) {
    GiveSettingsAndPlayer(codes, cards, false);
}

void BattleHudRig::GiveAutoBattleSettingsWithEmojis(const std::vector<std::string>& codes, const std::vector<std::pair<std::string, int32_t>>& cards) {
    GiveSettingsAndPlayer(codes, cards, true);
}

void BattleHudRig::GiveSettingsAndPlayer(const std::vector<std::string>& codes, const std::vector<std::pair<std::string, int32_t>>& cards,
                                         bool autoBattle) {
    auto settings = NewGameSettings();
    AddOpenBattleLocation(*settings, Location);
    SetEmojis(*settings, codes, 1, EmojiSlots);
    if (autoBattle) {
        for (auto& variant : *settings->BattleVariants->Variants) variant->AutoBattleAvailable = true;
        SharedLogic::GameSettingsModels::AutoBattleSettings tokens;
        tokens.TokensDaily = 3;
        tokens.TokenPrice = 10;
        settings->AutoBattleSettings = tokens;
    }
    client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);

    // The rig's new player: copies of the knight and the fireball, or the cards named.
    SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, cards.empty());
    if (!cards.empty()) SetOwnedCards(model, cards);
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
