// The standing's settings and model: here so that the model and settings headers are compiled once.
#include "tests/client/app/composition/support/LobbyStanding.h"

#include <algorithm>

#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

// Each call starts from new settings and a new model, so changes made to the provider's settings
// beforehand are not carried over. Adjustments such as GiveCommunityLink therefore belong after
// this call.
void ServeStanding(CompositionRig& rig, const Standing& standing) {
    auto settings = CompositionRig::NewGameSettings();
    SharedLogic::GameSettingsModels::ExperienceSettings levels;
    levels._levels.emplace();
    for (int32_t i = 0; i < 3; ++i) {
        SharedLogic::GameSettingsModels::PlayerLevel level;
        level.levelIndex = i;
        // The thresholds rise with the index: 120 points, for example, lie past level 1's 100 and
        // short of level 2's 250.
        level.MinExperience = i == 0 ? 0 : i == 1 ? 100 : 250;
        level.LevelRank = "Rank/" + std::to_string(i);
        levels._levels->emplace_back(level);
    }
    settings->experienceSettings = levels;
    if (standing.flagCapture != Standing::Variant::Absent && settings->BattleVariants && settings->BattleVariants->Variants &&
        !settings->BattleVariants->Variants->empty()) {
        // The copy keeps the first variant's remaining fields, such as its reward type; only the
        // mode and the two availability flags are set here.
        auto flags = *settings->BattleVariants->Variants->front();
        flags.BattleMode = SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture;
        flags.AvailableOnStart = standing.flagCapture == Standing::Variant::Open;
        flags.IsDisabled = false;
        settings->BattleVariants->Variants->push_back(SharedLogic::Box<SharedLogic::GameSettingsModels::BattleVariantSettings>(flags));
    }
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);

    // The model is constructed from the settings, so it has to come after the level table and the
    // variants are in them.
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, false);
    model.gameProgression->TrophyRoadModel->Trophies->Value = standing.trophies;
    // The highest trophies ever reached equal the current ones, so the player stands at their own
    // record.
    model.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = standing.trophies;
    model.gameResources->Gold->Value = standing.gold;
    model.gameResources->Gems->Value = standing.gems;
    model.gameProgression->ExperienceModel->points = standing.experience;
    if (standing.flagCapture == Standing::Variant::Locked && model.battleVariants && model.battleVariants->Variants) {
        SharedLogic::MetaModels::Battle::BattleVariantModel locked;
        locked.BattleModeId = static_cast<int32_t>(SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture);
        auto& records = *model.battleVariants->Variants;
        // The record is added only if no existing one has this mode, which keeps a single record
        // per call even where the constructor already made one. Null entries are passed over.
        if (std::none_of(records.begin(), records.end(), [&](const auto& r) { return r && r->BattleModeId == locked.BattleModeId; }))
            records.push_back(SharedLogic::Box<SharedLogic::MetaModels::Battle::BattleVariantModel>(locked));
    }
    model.gameStatistics->TotalBattles = standing.battles;
    model.gameStatistics->TotalVictories = standing.victories;
    model.gameStatistics->TotalDraw = standing.draws;
    // The flag is only ever raised: false in the standing leaves the value that the model's
    // constructor gave.
    if (standing.questsEnabled && model.questsModel) model.questsModel->questsEnabled = true;
    // An empty deck leaves the constructor's deck sets untouched.
    if (!standing.deck.empty() && model.deckSets) {
        using namespace SharedLogic::MetaModels::Cards::Decks;
        DeckModel deck;
        deck.Slots.emplace();
        for (const auto& [code, copies] : standing.deck) {
            DeckSlotModel slot;
            slot.CardCode = code;
            slot.Amount = copies;
            deck.Slots->push_back(SharedLogic::Box<DeckSlotModel>(slot));
        }
        DeckSetModel set;
        set.BattleModeId = 1;
        set.Decks.emplace().push_back(SharedLogic::Box<DeckModel>(deck));
        if (!model.deckSets->DeckSets) model.deckSets->DeckSets.emplace();
        // The set goes to the front, ahead of sets already in the model, so a search from the
        // start meets this one first.
        model.deckSets->DeckSets->insert(model.deckSets->DeckSets->begin(), SharedLogic::Box<DeckSetModel>(set));
    }
    // The hub receives serialized bytes, so a change to the model has to be made before this line
    // to reach the client.
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace Halvrek::Client::Testing

namespace Halvrek::Client::Testing {

void GiveCommunityLink(CompositionRig& rig, const std::string& link) {
    auto provider = rig.client->Application().Resolve<SettingsProvider>();
    // The provider must already hold settings, since they are dereferenced here. Everything
    // outside the application section is kept, while that section is replaced as a whole.
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    SharedLogic::GameSettingsModels::ApplicationSettings application;
    application.DiscordLink = link;
    settings->ApplicationSettings = application;
    provider->SetGameSettings(settings);
}

} // namespace Halvrek::Client::Testing
