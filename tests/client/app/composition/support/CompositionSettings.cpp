// The game settings a new account's server sends, apart from the rig's model and hub.
#include "tests/client/app/composition/CompositionRig.h"

#include "meta/rules/settings/GameSettings.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

namespace Halvrek::Client::Testing {

std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> CompositionRig::NewGameSettings() {
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(SharedLogic::Testing::NewPlayerSettings());
    // The emoji deck starts without a preset.
    settings->emojiSystemSettings->EmojiPreset.emplace();
    // Two arenas, the second from 200 trophies.
    for (int32_t level : {0, 1}) {
        SharedLogic::GameSettingsModels::ArenaSettings arena;
        arena.Level = level;
        arena.MinTrophies = level * 200;
        arena.AvailableCards.emplace();
        arena.Rewards.emplace();
        arena.Locations = std::vector<SharedLogic::NullableString>{"field" + std::to_string(level)};
        settings->TrophyRoadSettings->Arenas->emplace_back(arena);
    }
    // The endless part of the road, past the second arena.
    settings->TrophyRoadSettings->Endless = SharedLogic::GameSettingsModels::EndlessSettings{};
    settings->TrophyRoadSettings->Endless->MinTrophies = 1000;
    settings->TrophyRoadSettings->Endless->RewardStep = 100;
    namespace WarPass = SharedLogic::GameSettingsModels::WarPass;
    settings->WarPassSettings = WarPass::WarPassSettings{};
    settings->WarPassSettings->Seasons.emplace();
    settings->WarPassSettings->TokenPoolSettings = WarPass::TokenPoolSettings{};
    // A first week of gold (10 to 16) and one later cycle of three days.
    namespace Daily = SharedLogic::Source::GameSettings::DailyLogins;
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    auto days = [](int32_t count, int32_t gold) {
        Daily::DailyLoginRewardSettings set;
        for (int32_t i = 0; i < count; ++i) set.Rewards->emplace_back(BaseReward(RewardType::Gold, gold + i));
        return set;
    };
    Daily::DailyLoginSettings daily;
    daily.FirstDailyRewards = days(7, 10);
    daily.DailyRewards->emplace_back(days(3, 100));
    settings->dailyLoginSettings = daily;
    // The default battle mode and the flag capture, open from the start and rewarding as usual.
    SharedLogic::GameSettingsModels::BattleVariantsSettings variants;
    variants.Variants.emplace();
    for (auto mode : {SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture}) {
        SharedLogic::GameSettingsModels::BattleVariantSettings variant;
        variant.BattleMode = mode;
        variant.RewardType = SharedLogic::GameSettingsModels::BattleVariantRewardType::Default;
        variant.AvailableOnStart = true;
        variants.Variants->emplace_back(variant);
    }
    settings->BattleVariants = variants;
    // An even battle is worth half the factor: 30 / (10^0 + 1) = 15 trophies.
    SharedLogic::GameSettingsModels::BattleRewardSettings rating;
    rating._ratingWinFactor = 30;
    rating._ratingLoseFactor = 30;
    rating._minRatingForLose = 0;
    settings->battleRewardSettings = rating;
    // The card catalogue: a Rare squad and a Common spell with views, and a Common squad without one.
    namespace CardsSettings = SharedLogic::Source::GameSettings::CardsSettings;
    using SharedLogic::Source::CardData::CardType;
    auto card = [](const char* code, CardsSettings::Rarity rarity, int32_t cost, CardType type) {
        CardsSettings::CardSettings c;
        c.Code = code;
        c.Rarity = rarity;
        c.Cost = cost;
        c.Nation = CardsSettings::Nation::Rome;
        c.Type = type;
        return c;
    };
    CardsSettings::CardsSettings cards;
    cards.Cards = std::vector<SharedLogic::Box<CardsSettings::CardSettings>>{
        card("knight", CardsSettings::Rarity::Rare, 5, CardType::Swordsman), card("fireball", CardsSettings::Rarity::Common, 3, CardType::Spell),
        card("horseman", CardsSettings::Rarity::Common, 4, CardType::HorseSwordsman)};
    settings->CardsSettings = cards;
    CardsSettings::CardsMetaSettings cardsMeta;
    cardsMeta.CardRarities.emplace();
    for (auto rarity : {CardsSettings::Rarity::Common, CardsSettings::Rarity::Rare}) {
        CardsSettings::CardRaritySettings r;
        r.Rarity = rarity;
        r.StartGrade = 1;
        r.MaxGrade = 3;
        r.CopiesForUpgrade = std::vector<int32_t>{0, 0, 4, 8};
        r.GoldForUpgrade = std::vector<int32_t>{0, 0, 20, 40};
        cardsMeta.CardRarities->emplace_back(r);
    }
    settings->CardsMetaSettings = cardsMeta;
    // Decks of four slots of up to three copies in both modes.
    namespace Decks = SharedLogic::Source::GameSettings::DeckBuildingsSettings;
    Decks::DeckBuildingsSettings decks;
    decks.DeckBuildings.emplace();
    for (auto mode : {SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture}) {
        Decks::DeckBuildingSettings building;
        building.BattleMode = mode;
        building.AmountSlots = 4;
        building.CopiesInSlot = 3;
        building.CardsDragAmount = 1;
        building.MinCards = 1;
        building.MaxCost = 40;
        decks.DeckBuildings->emplace_back(building);
    }
    settings->DeckBuildingsSettings = decks;
    return settings;
}

} // namespace Halvrek::Client::Testing
