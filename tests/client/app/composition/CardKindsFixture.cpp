/*
 * Builds game settings in memory, makes a meta model from them and lets a test put cards straight
 * into the model's collection, with no command in between. The constructor fills the settings
 * first and creates the model from them last. Own then appends a card and ForgetCards empties the
 * list, so one player can serve several grades of the same code in turn.
 */
#include "tests/client/app/composition/CardKindsFixture.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

CommonTablePlayer::CommonTablePlayer() : settings_(std::make_shared<SharedLogic::GameSettingsModels::GameSettings>()) {
    // Only the settings a new player's model reads besides the cards: an empty trophy road, one emoji deck.
    SharedLogic::GameSettingsModels::TrophyRoadSettings road;
    road.Arenas.emplace();
    settings_->TrophyRoadSettings = road;
    SharedLogics::EmojiSystemSettings emoji;
    emoji.DeckSettings = SharedLogics::EmojiDeckSettings{1, 2};
    settings_->emojiSystemSettings = emoji;
    namespace CardsSettings = SharedLogic::Source::GameSettings::CardsSettings;
    CardsSettings::CardsMetaSettings cardsMeta;
    CardsSettings::CardRaritySettings rarity;
    // Fifteen entries give each grade from 0 to 14 an index of its own, so the list lengths and
    // MaxGrade have to change together.
    rarity.CopiesForUpgrade = std::vector<int32_t>(15, 1);
    rarity.GoldForUpgrade = std::vector<int32_t>(15, 1);
    rarity.MaxGrade = 14;
    cardsMeta.CardRarities = std::vector<SharedLogic::Box<CardsSettings::CardRaritySettings>>{rarity};
    settings_->CardsMetaSettings = cardsMeta;
    CardsSettings::PerksMetaSettings perksMeta;
    CardsSettings::PerkRaritySettings perks;
    perks.RunesForUpgrade = std::vector<int32_t>{10, 20, 40};
    perks.ExperienceForUpgrade = std::vector<int32_t>{0, 100, 250, 500};
    perks.UnlockSlotAtCardGrade = std::vector<int32_t>{0, 6, 10};
    perksMeta.PerkRarities = std::vector<SharedLogic::Box<CardsSettings::PerkRaritySettings>>{perks};
    settings_->PerksMetaSettings = perksMeta;
    model_ = std::make_unique<SharedLogic::MetaModels::MetaModel>(*settings_);
    // Own and ForgetCards reach through this member, so the list must exist before either runs.
    model_->collection->Cards.emplace();
}

// Defined here because destroying the unique_ptr needs the complete MetaModel type.
CommonTablePlayer::~CommonTablePlayer() = default;

// Appends without looking for the code, so owning one code twice leaves two records unless
// ForgetCards runs between.
void CommonTablePlayer::Own(const std::string& code, int32_t grade, std::vector<int32_t> perks) {
    SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel record;
    record.Code = code;
    record.Grade = grade;
    record.Experience = 1000;
    record.PerkSlots = std::move(perks);
    model_->collection->Cards->emplace_back(std::move(record));
}

void CommonTablePlayer::ForgetCards() { model_->collection->Cards->clear(); }

} // namespace Halvrek::Client::Testing
