// The collection screens' model on the hub peer and the client settings: here so that the model and
// settings headers are compiled once.
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/quests/GeneratedQuest.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"
#include "tests/client/app/composition/QuestModelFixture.h"

namespace Halvrek::Client::Testing {

// Starts the load and runs frames until it completes. The success check is reached only after
// completion, so a load that never finishes within the wait gives false, as does one that
// completes with a failure.
bool LobbyCollectionTest::LoadClientSettingsDatabase() {
    auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
    return FramesUntil([&] { return load.IsCompleted(); }) && load.IsCompletedSuccessfully();
}

// The emojis must be in the settings before the player model is built, because the model is
// derived from them. Client and hub then work from the same codes.
void ServeEmojis(CompositionRig& rig, const std::vector<std::string>& codes) {
    auto settings = CompositionRig::NewGameSettings();
    CompositionRig::SetEmojis(*settings, codes, 2, 4);
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(CompositionRig::NewPlayerModel(*settings, false)));
}

// A null quest code leaves out the quest, its progress and the open perk slot, and the default
// runes of zero leave out the perk table.
void ServeOwnedCardsWithGold(CompositionRig& rig, int32_t gold) { ServeOwnedCards(rig, gold, nullptr, 0); }

// Works in a fixed order: complete the settings, give them to the client, derive the player model
// from the same object, adjust that model, then serialise it. The played count matters only when a
// quest code is given.
void ServeOwnedCards(CompositionRig& rig, int32_t gold, const char* swordsmenQuest, int32_t played, HeldRunes runes) {
    namespace QS = SharedLogic::GameSettingsModels::Quest;
    namespace QST = SharedLogic::Quests;
    auto settings = CompositionRig::NewGameSettings();
    if (swordsmenQuest) {
        WithoutQuestGeneration(*settings);
        QS::PlayCardWithCardTypeQuestSettings quest;
        quest.Code = swordsmenQuest;
        // Progress is kept apart from this target, in the quest state further down: with played at
        // 3, two of the 5 plays remain.
        quest.Count = 5;
        quest.cardType = QST::QuestSquadType::Swordsman;
        settings->QuestsSettings->Quests->emplace_back(quest);
    }
    SharedLogic::GameSettingsModels::ExperienceSettings experience;
    experience._levels.emplace();
    SharedLogic::GameSettingsModels::PlayerLevel first;
    experience._levels->push_back(first);
    experience._experiencePerCardUpgradeLevel = std::vector<int32_t>{5, 10, 15};
    settings->experienceSettings = experience;
    // The perk table is added only for a player who holds runes; all three amounts at zero leave
    // the settings without it.
    if (runes.universal + runes.eachRarity + runes.eachNation > 0) {
        // A perk grade costs runes as the shipped table says: 10, 20, 40 by the grade reached.
        namespace CS = SharedLogic::Source::GameSettings::CardsSettings;
        CS::PerksMetaSettings perks;
        perks.PerkRarities.emplace();
        // Counts through the enumeration by value, so it relies on the rarities running without
        // gaps from 0 to Hero. Each gets the same table.
        for (int32_t r = 0; r <= static_cast<int32_t>(CS::Rarity::Hero); ++r) {
            CS::PerkRaritySettings rarity;
            rarity.Rarity = static_cast<CS::Rarity>(r);
            rarity.RunesForUpgrade = std::vector<int32_t>{10, 20, 40};
            rarity.ExperienceForUpgrade = std::vector<int32_t>{0, 100, 250, 500};
            rarity.UnlockSlotAtCardGrade = std::vector<int32_t>{0, 6, 10};
            perks.PerkRarities->emplace_back(rarity);
        }
        settings->PerksMetaSettings = perks;
    }
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, true);
    model.gameResources->Gold->Value = gold;
    using SharedLogic::MetaModels::ResourceModel::RuneType;
    using SharedLogic::MetaModels::ResourceModel::TypeRuneModel;
    // The kind's number selects the amount: 0 is universal, 1 up to Hero are rarities, and those
    // above Hero up to Greek are nations. Runes of {3, 2, 0} thus give 3 of kind 0, 2 of each
    // rarity kind and no entry for nations, since a zero amount is not listed. Reordering the
    // enumeration would shift these ranges.
    for (int32_t kind = 0; kind <= static_cast<int32_t>(RuneType::Greek); ++kind) {
        const int32_t held = kind == 0 ? runes.universal : kind <= static_cast<int32_t>(RuneType::Hero) ? runes.eachRarity : runes.eachNation;
        if (held > 0) model.gameResources->Runes->emplace_back(TypeRuneModel(kind, held));
    }
    if (swordsmenQuest) {
        // The knight's first perk slot is open, at its first grade.
        for (auto& card : *model.collection->Cards)
            if (card->Code && *card->Code == "knight") card->PerkSlots = std::vector<int32_t>{0};
        // The quest has to appear in three places of the model: the enabled flag, the planner's
        // daily list and a state with the play count. The shared code ties the last two to the
        // settings entry.
        model.questsModel->questsEnabled = true;
        model.questPlannerModel->dailyQuests->push_back(std::make_shared<const QST::GeneratedQuest>(swordsmenQuest, false));
        QST::PlayCardWithCardTypeQuestState state;
        state.Code = swordsmenQuest;
        state.PlayCount = played;
        model.questsModel->questStates->emplace_back(state);
    }
    // Serialising comes last because the hub receives bytes, and later changes to the model would
    // not reach them.
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace Halvrek::Client::Testing
