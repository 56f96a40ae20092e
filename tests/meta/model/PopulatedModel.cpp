#include "tests/meta/model/PopulatedModel.h"

#include <vector>

#include "tests/meta/model/SettingsStandIn.h"

using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;

namespace Halvrek::SharedLogic::MetaModels::Testing {

MetaModel PopulatedModel() {
    MetaModel m{GameSettingsStandIn{}};
    // One timestamp with non-zero hour, minute and second serves the date members, so a conversion
    // that drops the time of day changes it.
    const DateTime day(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    int32_t n = 1;
    // Increments before returning, so the first value is 2 and neither 0 nor 1 is handed out. A
    // call inserted in the middle shifts the later numbers, so compare with the returned model and
    // not with literals.
    auto next = [&] { return ++n; };

    m.randomSeed = next();
    m.lastRandomState = RandomState(std::vector<uint8_t>{9, 8, 7});
    m.loadTime = day;

    // A reference, like the other aliases below, so that writes through it land in m itself.
    auto& res = *m.gameResources;
    res.Gold->Value = next();
    res.Gems->Value = next();
    res.TokenDoublers->Value = next();
    // Function arguments have no fixed evaluation order, so this pair is 6 and 7 in either
    // arrangement.
    res.Runes->emplace_back(ResourceModel::TypeRuneModel(next(), next()));
    res.Books->emplace_back(ResourceModel::TypeBookModel(next(), next()));

    auto& wp = *m.gameProgression->WarPassModel;
    // The current season id becomes 10 and the season below gets 11, so the selected id does not
    // name the stored season. The values are distinct, not a consistent game state.
    wp.CurrenSeasonId = next();
    GameProgressionModel::WarPassModel::SeasonModel season;
    season.SeasonId = next();
    season.Tokens->Value = next();
    season.PremiumPassIsActive = true;
    GameProgressionModel::WarPassModel::WarPassLevel level;
    level.IsUnlocked = true;
    level.freeRewardModel->IsObtained = true;
    level.premiumRewardModel->IsObtained = true;
    season.Levels = std::vector<Box<GameProgressionModel::WarPassModel::WarPassLevel>>{level};
    wp.Seasons->emplace_back(season);
    wp.TokenPool->Tokens = next();
    wp.TokenPool->nextPoolRecoveryTime = day;
    m.gameProgression->ExperienceModel->points = next();
    auto& road = *m.gameProgression->TrophyRoadModel;
    road.Trophies->Value = next();
    road.MaximumAchievedTrophies->Value = next();
    road.EndlessModel->AvailableRewardsIndex = next();
    road.EndlessModel->CountObtainedRewards = next();
    road.EndlessModel->HasEndlessReward = true;
    auto& arena = *road.ArenaModels->front();
    arena.Level = next();
    arena.IsUnlocked = arena.IsViewed = arena.IsRewardForArenaUnlockObtained = true;
    arena.rewardModels->front()->IsObtained = true;
    arena.rewardModels->front()->IsUnlocked = true;
    road.CurrentTrophyRoadVersion = next();
    road.DateMaximumTrophies = day;

    CardsModel::CollectionModel::CardModel card;
    card.Code = "knight";
    card.Copies = next();
    card.Grade = next();
    card.IsNew = card.RecentlyReceived = true;
    card.Experience = next();
    card.Glory = next();
    // A braced list is evaluated left to right, so unlike the rune pair above these are 25 and
    // then 26.
    card.PerkSlots = std::vector<int32_t>{next(), next()};
    card.Rank = next();
    m.collection->Cards->emplace_back(card);

    Nations::NationModel nation;
    nation.NationId = next();
    nation.Glory = next();
    nation.Rating = next();
    m.nations->Nations->emplace_back(nation);

    Cards::Decks::DeckSetModel set;
    set.BattleModeId = next();
    set.SelectedDeck = next();
    // The deck must come out with at least one slot, because slot 0 is indexed right after.
    Cards::Decks::DeckModel deck(1);
    deck.CommanderSlot->Code = "general";
    (*deck.Slots)[0]->CardCode = "archer";
    (*deck.Slots)[0]->Amount = next();
    set.Decks = std::vector<Box<Cards::Decks::DeckModel>>{deck};
    m.deckSets->DeckSets->emplace_back(set);

    Battle::BattleLocationModel location;
    location.Code = "hills";
    location.IsUnlocked = true;
    m.battleLocations->Locations->emplace_back(location);
    m.battleVariants->SelectedBattleModeId = next();
    m.battleVariants->RewardChest = "iron";
    Battle::BattleVariantModel variant;
    variant.BattleModeId = next();
    variant.IsUnlocked = variant.IsRewardReceived = true;
    variant.Statistics->TotalBattles = next();
    variant.Statistics->TotalVictories = next();
    variant.Statistics->TotalDraw = next();
    variant.Statistics->BotStrength = next();
    m.battleVariants->Variants->emplace_back(variant);

    auto& stats = *m.gameStatistics;
    stats.TotalBattles = next();
    stats.TotalVictories = next();
    stats.TotalDraw = next();
    stats.DynamicsVictories = next();
    stats.VictoriesStrike = next();
    stats.CompensationChangingGraphicsReceived = stats.IsFirstFlagCaptureBattlePlayed = stats.NoticeChangeNameViewed =
        stats.NoticeLeaveFeedbackViewed = stats.NoticeTermsOfUseViewed = stats.DiscordInvitationPrizeReceived =
            stats.DiscordInvitationViewed = true;
    stats.WarPassStatistics->WarpassBoughtTimes = next();
    auto& seasonStats = stats.WarPassStatistics->CreateSeasonStatistics(next());
    seasonStats.WarTokensFromBattles = next();
    seasonStats.WarTokensDoubledFromBattles = next();
    seasonStats.WarpassLevelSkipCount = next();
    stats.AdsWatchCount = next();

    auto& tutorials = *m.tutorials;
    tutorials.RewardForCompleteReceived = tutorials.ConsolationPrizeReceived = tutorials.HasConsolationPrize = true;
    Tutorials::TutorialModel tutorial;
    tutorial.Code = "lobby";
    tutorial.IsCompleted = true;
    tutorials.LobbyTutorials->emplace_back(tutorial);
    tutorial.Code = "battle";
    tutorials.BattleTutorials->emplace_back(tutorial);

    m.emojiCollection->Emojies->emplace_back(Emoji::EmojiModel("wave", true, true));
    m.emojiDeckSet->CurrentDeckId = next();
    m.emojiDeckSet->IsPresetSeted = true;
    (*m.emojiDeckSet->Decks->front()->Slots)[0]->Code = "wave";

    auto& shop = *m.shop;
    Halvrek::SharedLogic::Shop::PurchasableProduct product;
    product.productId = "p";
    product.isActive = true;
    product.price = "$1.99";
    // 2.5 here and 1.5 for the bonus multiplier are exact in binary floating point, so rounding
    // does not disturb an equality check after a round trip.
    product.previousPrice = 2.5f;
    product.reward = Source::RewardData::BaseReward(Source::RewardData::RewardType::Gem, "gems", next());
    product.reward->MinValue = next();
    product.reward->MaxValue = next();
    product.reward->StepPerArena = next();
    product.currency = Halvrek::SharedLogic::Shop::CurrencyType::Gold;
    product.realCurrency = Halvrek::SharedLogic::Shop::RealCurrencyType::OTHER;
    product.offerType = Halvrek::SharedLogic::Shop::OfferType::WithDiscount;
    product.discountPercent = next();
    product.ftpBonusMultiplier = 1.5f;
    product.iapProductType = Halvrek::SharedLogic::Shop::IAPProductType::Subscription;
    // Content is 7, as the ids in ShopItemsTest show, whereas Gems is 0 and would look like a
    // category that was not set.
    product.category = Halvrek::SharedLogic::Shop::ShopItemCategory::Content;
    product.label = "new";
    product.itemTemplateKey = "view";
    product.activationTrigger = "Arena1_Unlock";
    product.duration = "1.00:00:00";
    product.startSaleDay = day;
    product.endSaleTime = day;
    product.daysInterval = std::vector<uint8_t>{1, 15};
    product.isBought = true;
    product.endSale = day;
    // One product goes into eight lists. The loop takes addresses because the lists themselves
    // must grow, and the braced list compiles only while the eight members share one type. A list
    // added to products has to be added here too, or it stays as constructed.
    for (auto* list : {&shop.products->specialOffers, &shop.products->dailyOffers, &shop.products->chests,
                       &shop.products->tokenDoublers, &shop.products->warPass, &shop.products->gems,
                       &shop.products->gold, &shop.products->content})
        (*list)->emplace_back(product);
    Halvrek::SharedLogic::Shop::PurchasedProduct purchase;
    purchase.productId = "p";
    purchase.status = Halvrek::SharedLogic::Shop::PurchaseStatus::Success;
    purchase.created = purchase.confirmed = day;
    purchase.boughtCount = next();
    shop.purchasedProducts->emplace_back(purchase);
    MetaModels::Shop::GeneratedDailyProduct daily;
    daily.productId = "d";
    daily.price = next();
    daily.amount = next();
    daily.time = day;
    shop.generatedFreeDailyProducts->emplace_back(daily);
    shop.generatedPaidDailyProducts->emplace_back(daily);
    MetaModels::Shop::SupplyPackState pack;
    pack.productId = "s";
    pack.boughtDate = day;
    // The map has to be created before it can take a key. The key is the date part alone,
    // 2024-05-06 without 07:08:09, since claims are looked up by calendar day.
    pack.claimDays.emplace();
    pack.claimDays->InsertOrAssign(day.Date(), true);
    shop.supplyPackStates->emplace_back(pack);
    shop.currentRandomOffset = next();

    Common::GameTrigger trigger;
    trigger.triggerId = "t";
    trigger.activationDate = day;
    m.metaGameTriggers->values->emplace_back(trigger);

    m.questsModel->questsEnabled = true;
    auto& planner = *m.questPlannerModel;
    Quests::QuestPlannerModel::QuestPoolData pool(Quests::QuestPoolType::Season, Quests::QuestType::Season);
    // questPool is created and given key 3, while actualQuestPool is created and left empty, so a
    // map with entries and a present map without them both occur.
    pool.questPool.emplace();
    pool.questPool->InsertOrAssign(3, std::vector<NullableString>{"q1"});
    pool.actualQuestPool.emplace();
    planner.questPoolContainer->questPools->emplace_back(pool);
    planner.releasedPresetDailyQuestForSeason->push_back(next());
    // One immutable quest is shared by the calendar entry and the daily, season and special lists.
    auto quest = std::make_shared<const Quests::GeneratedQuest>("q1", true);
    planner.seasonQuestCalendar->emplace_back(Quests::QuestDate(day, true, std::vector<Quests::GeneratedQuestRef>{quest}));
    planner.plannedDailyQuests->Date = day;
    planner.plannedEventQuests->IsRelease = true;
    planner.dailyQuestStartDate = day;
    planner.generatedForNewUser = true;
    planner.dailyQuests->push_back(quest);
    planner.seasonQuests->push_back(quest);
    planner.specialQuests->push_back(quest);
    // A null entry, so code that walks this list has to cope with a reference that has no quest.
    planner.eventQuests->push_back(nullptr);
    planner.usedDisposableQuests->push_back("q1");

    // SetFine creates the chest, its type group and the counter in one call. The last two
    // arguments are the number to look up and the value stored under it, 62 and 63 in either
    // order.
    m.chestsModel->SetFine("wood", Chests::FineType::RuneDrop, next(), next());
    m.changeLogModel->LastViewedChangeLog = "1.2";
    auto& ads = *m.adsModel;
    // The six states get separate counts, 64 to 69 in the order listed, and the same date.
    // VictoryChestState is a separate record and is filled after the loop.
    for (auto* s : {&ads.TokenPool, &ads.DailyDeals, &ads.DailyQuests, &ads.ShopChest, &ads.AutoBattle, &ads.VictoryChest}) {
        (*s)->CountTodayShowAds = next();
        (*s)->LastDateTimeShowAds = day;
    }
    ads.VictoryChestState->DateOfReceiving = day;
    ads.VictoryChestState->ActiveReward = Source::RewardData::BaseReward(Source::RewardData::RewardType::Chest, "gold", 1);
    m.autoBattle->Tokens = next();
    m.autoBattle->DateLastUpdateDailyTokens = day;
    m.autoBattle->ActiveBattleGuid = "g";
    auto& login = *m.dailyLogin;
    login.RewardIteration = next();
    login.CurrentSettingsIndex = next();
    login.StartActivationDate = day;
    login.LastViewRewardsDate = day;
    DailyLogins::DailyLoginRewardModel reward;
    reward.IsObtained = reward.IsUnlocked = true;
    login.ActiveRewards = std::vector<Box<DailyLogins::DailyLoginRewardModel>>{reward};
    return m;
}

}  // namespace Halvrek::SharedLogic::MetaModels::Testing
