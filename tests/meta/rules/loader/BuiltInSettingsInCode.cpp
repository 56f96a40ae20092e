#include "BuiltInSettingsInCode.h"

#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

namespace LoaderTests {

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::GameSettingsModels;
namespace CS = Source::GameSettings::CardsSettings;
namespace RD = Source::RewardData;
using Halvrek::Wire::DateTime;
using PlayerData::CardsData::BattleMode;

namespace {
template <class T>
RecordArray<T> List(std::vector<T> items) {
    std::vector<Box<T>> out;
    for (auto& i : items) out.emplace_back(std::move(i));
    return out;
}
std::optional<std::vector<NullableString>> Codes(std::vector<std::string> codes) {
    std::vector<NullableString> out(codes.begin(), codes.end());
    return out;
}
std::optional<std::vector<int32_t>> Ints(std::vector<int32_t> v) { return v; }
Box<RD::BaseReward> Reward(RD::RewardType type, int32_t value, NullableString code = std::nullopt) {
    RD::BaseReward r;
    r.RewardType = type;
    r.Value = value;
    r.Code = std::move(code);
    return r;
}

CS::CardSettings Card(std::string code, CS::Rarity rarity, int32_t cost, CS::Nation nation, Source::CardData::CardType type) {
    CS::CardSettings c;
    c.Code = std::move(code);
    c.Rarity = rarity;
    c.Cost = cost;
    c.Nation = nation;
    c.Type = type;
    return c;
}

CS::CardRaritySettings CardRarity(CS::Rarity r, std::vector<int32_t> copies, std::vector<int32_t> gold, int32_t start) {
    CS::CardRaritySettings s;
    s.Rarity = r;
    s.CopiesForUpgrade = copies;
    s.GoldForUpgrade = gold;
    s.StartGrade = start;
    s.MaxGrade = 14;
    return s;
}

Source::GameSettings::Ads::BaseSettingsForAdsReward Ad(int32_t a, int32_t b, int32_t c, float d) {
    Source::GameSettings::Ads::BaseSettingsForAdsReward s;
    s.NumberOfRepeatsAvailablePerDay = a;
    s.NumberOfRepeatsToClaimRewardPerDay = b;
    s.AverageTimeBetweenAdsViewsPerDayInSeconds = c;
    s.QuantitativeMeasureOfRemuneration = d;
    return s;
}

WarPass::WarPassLevelSettings PassLevel(int32_t level, int32_t price, int32_t tokens, Box<RD::BaseReward> free,
                                        Box<RD::BaseReward> premium) {
    WarPass::WarPassLevelSettings l;
    l.Level = level;
    l.SkipLevePrice = price;
    l.MinTokens = tokens;
    l.FreeRewardCode = std::move(free);
    l.PremiumRewardCode = std::move(premium);
    return l;
}

WarPass::SeasonSettings Season(int32_t id, DateTime start, std::vector<WarPass::WarPassLevelSettings> levels,
                               Box<RD::BaseReward> repeatable, int32_t minPoints) {
    WarPass::SeasonSettings s;
    s.SeasonId = id;
    s.StartDate = start;
    s.Duration = 28;
    s.LevelsSettings = List(std::move(levels));
    WarPass::RepeatableRewardSettings r;
    r.RewardCode = std::move(repeatable);
    r.MinPoints = minPoints;
    s.RepeatableRewardSettings = std::move(r);
    return s;
}

Shop::PurchasableProduct Product(std::string id, Shop::ShopItemCategory category, RD::RewardType type, int32_t amount,
                                 std::string price, Shop::CurrencyType currency, std::string templateKey) {
    Shop::PurchasableProduct p;
    p.productId = std::move(id);
    p.isActive = true;
    p.price = std::move(price);
    p.category = category;
    p.currency = currency;
    p.ftpBonusMultiplier = 1.0f;
    p.label = "";
    p.itemTemplateKey = std::move(templateKey);
    p.activationTrigger = "";
    p.duration = "0";
    p.reward = Reward(type, amount, "");
    return p;
}

template <class Q>
Quest::QuestSettingsRef QuestOf(std::string code, Quests::QuestType type, int32_t pool, int32_t tokens, int32_t count,
                                bool warpass = false) {
    Q q;
    q.Code = std::move(code);
    q.QuestType = type;
    q.CanBeWarpass = warpass;
    q.PoolType = pool;
    q.Tokens = tokens;
    q.Count = count;
    return Quest::QuestSettingsRef(std::move(q));
}
}  // namespace

GameSettings BuiltInSettingsInCode() {
    using CS::Rarity;
    using RD::RewardType;
    using Source::CardData::CardType;
    GameSettings s;

    CS::CollectionSettings collection;
    collection.AvailableOnStart = Codes({"knight", "spearman", "archer", "commander"});
    s.CollectionSettings = collection;

    CS::CommanderRaritySettings commander;
    commander.Rarity = Rarity::Common;
    commander.GloryForUpgrade = Ints({10, 20, 40});
    commander.GoldForUpgrade = Ints({100, 200, 400});
    commander.StartGrade = 1;
    commander.MaxGrade = 4;
    commander.CommandersExpForRank = Ints({0, 100, 250, 500});
    CS::CommandersMetaSettings commanders;
    commanders.CommandersRarities = List<CS::CommanderRaritySettings>({commander});
    s.CommandersMetaSettings = commanders;

    CS::CardsSettings cards;
    cards.Cards = List<CS::CardSettings>({Card("knight", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("spearman", Rarity::Common, 3, CS::Nation::Greek, CardType::Spearman),
                                          Card("archer", Rarity::Common, 3, CS::Nation::Celt, CardType::Archer),
                                          Card("horseman", Rarity::Rare, 4, CS::Nation::Hun, CardType::HorseSwordsman),
                                          Card("ballista", Rarity::Epic, 5, CS::Nation::China, CardType::WarMachine),
                                          Card("commander", Rarity::Common, 0, CS::Nation::Rome, CardType::Commander),
                                          Card("fireball", Rarity::Rare, 4, CS::Nation::Africa, CardType::Spell),
                                          Card("lightning", Rarity::Epic, 5, CS::Nation::Greek, CardType::Spell)});
    s.CardsSettings = cards;

    CS::CardsMetaSettings cardsMeta;
    cardsMeta.CardRarities = List<CS::CardRaritySettings>({CardRarity(Rarity::Common, {2, 4, 10, 20}, {5, 20, 50, 150}, 0),
                                                           CardRarity(Rarity::Rare, {2, 4, 10}, {50, 150, 400}, 2),
                                                           CardRarity(Rarity::Epic, {2, 4}, {400, 1000}, 4),
                                                           CardRarity(Rarity::Legendary, {2}, {2000}, 6),
                                                           CardRarity(Rarity::Hero, {1}, {5000}, 6)});
    cardsMeta.BaseCardExperience = Ints({10, 20, 40});
    cardsMeta.BattleResultExperienceMultipliers = Ints({3, 1, 2});
    s.CardsMetaSettings = cardsMeta;

    CS::PerkRaritySettings perk;
    perk.Rarity = Rarity::Common;
    perk.RunesForUpgrade = Ints({5, 10, 20});
    perk.ExperienceForUpgrade = Ints({10, 25, 50});
    perk.UnlockSlotAtCardGrade = Ints({2, 6, 10});
    CS::PerksMetaSettings perks;
    perks.PerkRarities = List<CS::PerkRaritySettings>({perk});
    s.PerksMetaSettings = perks;

    namespace DB = Source::GameSettings::DeckBuildingsSettings;
    DB::DeckBuildingSettings deck;
    deck.BattleMode = BattleMode::WinPoints;
    deck.AmountSlots = 8;
    deck.CopiesInSlot = 4;
    deck.CardsDragAmount = 1;
    deck.MinCards = 8;
    DB::DeckCommanderSlotSettings slot;
    slot.Code = "commander";
    deck.CommanderSlot0 = slot;
    const auto deckSlot = [](std::string code, int32_t amount) {
        DB::DeckSlotSettings d;
        d.Code = std::move(code);
        d.Amount = amount;
        return d;
    };
    deck.Deck0 = List<DB::DeckSlotSettings>({deckSlot("knight", 3), deckSlot("spearman", 3), deckSlot("archer", 2)});
    deck.MinCost = 10;
    deck.MaxCost = 40;
    DB::DeckBuildingsSettings decks;
    decks.DeckBuildings = List<DB::DeckBuildingSettings>({deck});
    s.DeckBuildingsSettings = decks;

    const auto location = [](std::string code, bool onStart) {
        Battle::BattleLocationSettings l;
        l.Code = std::move(code);
        l.AvailableOnStart = onStart;
        return l;
    };
    Battle::BattleLocationsSettings locations;
    locations.Locations = List<Battle::BattleLocationSettings>({location("meadow", true), location("river", false)});
    s.BattleLocations = locations;

    const auto chance = [](std::string code, float p) {
        LocationWithProbability l;
        l.Code = std::move(code);
        l.Probability = p;
        return l;
    };
    BattleVariantSettings points;
    points.BattleMode = BattleMode::WinPoints;
    points.AvailableOnStart = true;
    points.AutoBattleAvailable = true;
    points.RewardType = BattleVariantRewardType::Default;
    points.AvailableLocations = List<LocationWithProbability>({chance("meadow", 1.0f)});
    MatchmakingSettings matchmaking;
    matchmaking.SpreadPercent = 0.1f;
    matchmaking.MinSpread = 50;
    matchmaking.MaxSpread = 300;
    points.Matchmaking = matchmaking;
    BattleVariantSettings hill;
    hill.BattleMode = BattleMode::KingOfTheHill;
    hill.BattleVariantType = BattleVariantType::SpecialEvent;
    hill.SpecialEventCode = "hill_weekend";
    hill.RewardTokensForUnlock = 30;
    hill.RewardType = BattleVariantRewardType::RuneChest;
    hill.AvailableLocations = List<LocationWithProbability>({chance("meadow", 0.5f), chance("river", 0.5f)});
    BattleVariantsSettings variants;
    variants.Variants = List<BattleVariantSettings>({points, hill});
    s.BattleVariants = variants;

    SpecialEvents::RepeatableSpecialEventSettings weekend;
    weekend.Code = "hill_weekend";
    Common::DateSettings first;
    first.Day = 3;
    first.Month = 1;
    first.Year = 2027;
    first.Hour = 10;
    weekend.FirstStartDate = first;
    Common::TimeSpanSettings await;
    await.Day = 5;
    weekend.AwaitTime = await;
    Common::TimeSpanSettings duration;
    duration.Day = 2;
    weekend.Duration = duration;
    SpecialEvents::SpecialEventsSettings events;
    events.Repeatable = List<SpecialEvents::RepeatableSpecialEventSettings>({weekend});
    s.SpecialEvents = events;

    GameSettingsModels::AutoBattleSettings autoBattle;
    autoBattle.TokensDaily = 3;
    autoBattle.TokensForWarPass = 2;
    autoBattle.TokenPrice = 10;
    s.AutoBattleSettings = autoBattle;

    Tutorials::TutorialSettings tutorial;
    tutorial.IsEnabled = true;
    tutorial.RewardGemsForComplete = 50;
    const auto lobby = [](std::string code, int32_t index) {
        Tutorials::LobbyTutorialSettings t;
        t.Code = std::move(code);
        t.Index = index;
        t.Priority = index;
        return t;
    };
    tutorial.LobbyTutorials = List<Tutorials::LobbyTutorialSettings>({lobby("open_chest", 1), lobby("upgrade_card", 2)});
    Tutorials::BattleTutorialSettings battle;
    battle.Code = "first_battle";
    tutorial.BattleTutorials = List<Tutorials::BattleTutorialSettings>({battle});
    s.Tutorial = tutorial;

    GameSettingsModels::ApplicationSettings application;
    application.DiscordLink = "https://community.example.org/halvrek";
    s.ApplicationSettings = application;

    WarPass::WarPassSettings warPass;
    warPass.TokenPoolSettings = WarPass::TokenPoolSettings{};  // the constructor's 200, 20, 7, 10, 20, 24
    warPass.Seasons = List<WarPass::SeasonSettings>(
        {Season(1, DateTime(2027, 1, 1),
                {PassLevel(1, 50, 0, Reward(RewardType::Gold, 100), Reward(RewardType::Gem, 10)),
                 PassLevel(2, 60, 100, Reward(RewardType::Chest, 1, "chest_01"), Reward(RewardType::Card, 3, "ballista"))},
                Reward(RewardType::Gold, 50), 200),
         Season(2, DateTime(2027, 1, 29), {PassLevel(1, 50, 0, Reward(RewardType::Gold, 120), Reward(RewardType::Gem, 12))},
                Reward(RewardType::Gold, 60), 250)});
    s.WarPassSettings = warPass;

    const auto roadReward = [](int32_t trophies, Box<RD::BaseReward> reward) {
        TrophyRoadRewardSettings r;
        r.MinTrophies = trophies;
        r.Reward = std::move(reward);
        return r;
    };
    ArenaSettings arena0;
    arena0.AvailableCards = Codes({"knight", "spearman", "archer", "commander"});
    arena0.Locations = Codes({"meadow"});
    arena0.GoldRewardMin = 10;
    arena0.GoldRewardMax = 20;
    arena0.Rewards = List<TrophyRoadRewardSettings>({roadReward(50, Reward(RewardType::Chest, 1, "chest_01"))});
    ArenaSettings arena1;
    arena1.Level = 1;
    arena1.MinTrophies = 300;
    arena1.RewardForArenaUnlock = Reward(RewardType::Gem, 20);
    arena1.AvailableCards = Codes({"horseman", "fireball"});
    arena1.Locations = Codes({"meadow", "river"});
    arena1.GoldRewardMin = 15;
    arena1.GoldRewardMax = 30;
    arena1.Rewards = List<TrophyRoadRewardSettings>({roadReward(400, Reward(RewardType::Gold, 200))});
    TrophyRoadSettings road;
    road.TrophyRoadVersion = 1;
    road.Arenas = List<ArenaSettings>({arena0, arena1});
    TrophyRewardForBattleSettings forBattle;
    forBattle.TrophyWinFactor = 30;
    forBattle.TrophyLoseFactor = 20;
    road.RewardForBattleSettings = forBattle;
    EndlessSettings endless;
    endless.RewardStep = 100;
    endless.ScaleStep = 50;
    endless.MinTrophies = 1000;
    endless.RewardForArenaUnlock = Reward(RewardType::Gem, 100);
    RD::BaseReward endlessGold;
    endlessGold.RewardType = RewardType::Gold;
    endlessGold.MinValue = 100;
    endlessGold.MaxValue = 300;
    endlessGold.StepPerArena = 10;
    endless.Rewards = List<RD::BaseReward>({endlessGold});
    road.Endless = endless;
    s.TrophyRoadSettings = road;

    BattleRewardSettings battleReward;
    battleReward._ratingWinFactor = 30;
    battleReward._ratingLoseFactor = 20;
    battleReward._minRatingForLose = 100;
    battleReward._consolationPrize = Reward(RewardType::Gold, 50, "");
    s.battleRewardSettings = battleReward;

    ExperienceSettings experience;
    experience._experiencePerCardUpgradeLevel = Ints({10, 20, 40, 80});
    std::vector<PlayerLevel> levels;
    const char* ranks[] = {"recruit", "soldier", "veteran", "captain", "general"};
    for (int32_t i = 0; i <= 20; ++i) {
        PlayerLevel l;
        l.levelIndex = i;
        l.MinExperience = 50 * i * i;
        l.LevelRank = ranks[i / 5];
        levels.push_back(l);
    }
    experience._levels = List(levels);
    s.experienceSettings = experience;

    namespace QS = Source::GameSettings::QuestsSettings;
    QS::QuestsSettings quests;
    using Quests::QuestType;
    auto withCard = QuestOf<Quest::WinBattleWithCardQuestSettings>("season_knight", QuestType::Season, 0, 20, 20);
    withCard.As<Quest::WinBattleWithCardQuestSettings>()->CardCode = "knight";
    quests.Quests = std::vector<Quest::QuestSettingsRef>{
        QuestOf<Quest::WinBattleQuestSettings>("daily_win3", QuestType::Daily, 0, 10, 3),
        QuestOf<Quest::SpendGoldQuestSettings>("daily_gold", QuestType::Daily, 1, 5, 500),
        QuestOf<Quest::PlayBattleQuestSettings>("season_play10", QuestType::Season, 0, 30, 10, true), withCard};
    QS::PresetQuests preset;
    preset.FirstSeasonQuests = std::vector<Quests::GeneratedQuestRef>{
        std::make_shared<const Quests::GeneratedQuest>("season_play10", false)};
    preset.FirstDailyQuests = std::vector<Quests::GeneratedQuestRef>{
        std::make_shared<const Quests::GeneratedQuest>("daily_win3", false)};
    quests.PresetQuests = preset;
    const auto count = [](std::vector<int32_t> free, std::vector<int32_t> pass) {
        QS::QuestsCountSettings::QuestsCount c;
        c.freeQuestsPoolTypes = free;
        c.warpassQuestsPoolTypes = pass;
        return c;
    };
    QS::QuestsCountSettings counts;
    counts.dailyQuestsCount = count({0, 1}, {-1});
    counts.specialQuestsCount = count({}, {});
    counts.seasonQuestsCount = count({0}, {0});
    quests.QuestsCountSettings = counts;
    s.QuestsSettings = quests;

    const auto rarity = [](Rarity r, int32_t v) {
        RarityData d;
        d._rarity = r;
        d._value = v;
        return d;
    };
    const auto range = [](int32_t min, int32_t max) {
        Range r;
        r._min = min;
        r._max = max;
        return r;
    };
    const auto cardsData = [](std::string code, int32_t amount, bool asNew) {
        StaticCardsData d;
        d._code = std::move(code);
        d._amount = amount;
        d._asNewCard = asNew;
        return d;
    };
    RandomChestSettings random;
    random.Code = "chest_01";
    random._cardsPerArena = Ints({4, 6});
    random._goldPerArena = List<Range>({range(20, 40), range(40, 80)});
    random._copyCardRarityFactors = List<RarityData>({rarity(Rarity::Common, 80), rarity(Rarity::Rare, 20)});
    random._newCardMultiplierPerArena = Ints({1, 2});
    random._maxNewCards = 1;
    random._newCardRarityFactors = List<RarityData>({rarity(Rarity::Common, 50000), rarity(Rarity::Rare, 10000)});
    random._uniqueCards = 2;
    random._uniqueCardsByRarity = List<RarityData>({rarity(Rarity::Common, 1)});
    RuneTypeSettings rune;
    rune._probability = 3;
    rune._maxPerArena = Ints({2, 4});
    random._runeTypes = List<RuneTypeSettings>({rune});
    random._maxRuneSlots = 1;
    StaticChestSettings gold;
    gold.Code = "chest_gold";
    gold._gold = 500;
    gold._staticCardsData = List<StaticCardsData>({cardsData("knight", 5, false)});
    WildChestSettings wild;
    wild.Code = "chest_wild";
    wild._cardsData = List<RarityData>({rarity(Rarity::Rare, 3)});
    StaticCardSettings ballista;
    ballista.Code = "card_ballista";
    ballista._staticCardsData = List<StaticCardsData>({cardsData("ballista", 1, true)});
    GameSettingsModels::ChestSettings chests;
    chests.chestSettings = std::vector<Halvrek::Wire::Polymorphic<BaseChestSettings>>{random, gold, wild, ballista};
    s.ChestSettings = chests;

    Halvrek::SharedLogics::EmojiSystemSettings emoji;
    emoji.EmojiPreset = Codes({"hello", "thanks"});
    Halvrek::SharedLogics::EmojiDeckSettings emojiDeck;
    emojiDeck.DeckCount = 1;
    emojiDeck.SlotCount = 4;
    emoji.DeckSettings = emojiDeck;
    const auto emote = [](std::string code, bool onStart, Halvrek::SharedLogics::EmojiGroup group, Rarity r,
                          Halvrek::SharedLogics::EmojiType type) {
        Halvrek::SharedLogics::EmojiSettings e;
        e.Code = std::move(code);
        e.isAvailableOnStart = onStart;
        e.emojiGroup = group;
        e.rarity = r;
        e.type = type;
        return e;
    };
    emoji.Emojies = List<Halvrek::SharedLogics::EmojiSettings>(
        {emote("hello", true, Halvrek::SharedLogics::EmojiGroup::Text, Rarity::Common, Halvrek::SharedLogics::EmojiType::Grinning),
         emote("thanks", true, Halvrek::SharedLogics::EmojiGroup::Text, Rarity::Common, Halvrek::SharedLogics::EmojiType::Wink),
         emote("angry", false, Halvrek::SharedLogics::EmojiGroup::Image, Rarity::Rare, Halvrek::SharedLogics::EmojiType::Angry)});
    s.emojiSystemSettings = emoji;

    Source::GameSettings::Ads::AdsRewardSettings ads;
    ads.TokenPoolSettings = Ad(3, 1, 300, 0.5f);
    ads.DailyDealsSettings = Ad(2, 1, 600, 1.0f);
    ads.DailyQuestsSettings = Ad(1, 1, 0, 1.0f);
    ads.AutoBattleSettings = Ad(2, 1, 60, 1.0f);
    ads.ShopChestSettings = Ad(1, 2, 900, 1.0f);
    ads.VictoryChestSettings = Ad(3, 1, 120, 0.25f);
    Source::GameSettings::Ads::ConstBaseSettingsForAdsReward victory;
    victory.Reward = Reward(RewardType::Gold, 100);
    victory.DropPercentage = 30;
    victory.SelfDestroyTimeInSeconds = 600;
    victory.AdditionalViews = 1;
    ads.VictoryChestConstSettings = List<Source::GameSettings::Ads::ConstBaseSettingsForAdsReward>({victory});
    s.adsRewardSettings = ads;

    namespace DL = Source::GameSettings::DailyLogins;
    DL::DailyLoginSettings daily;
    DL::DailyLoginRewardSettings firstCycle;
    firstCycle.Rewards = List<RD::BaseReward>(
        {*Reward(RewardType::Gold, 100), *Reward(RewardType::Gem, 5), *Reward(RewardType::Chest, 1, "chest_01")});
    daily.FirstDailyRewards = firstCycle;
    DL::DailyLoginRewardSettings later;
    later.Rewards = List<RD::BaseReward>({*Reward(RewardType::Gold, 150), *Reward(RewardType::Gem, 10)});
    daily.DailyRewards = List<DL::DailyLoginRewardSettings>({later});
    s.dailyLoginSettings = daily;

    using Shop::CurrencyType;
    using Shop::ShopItemCategory;
    auto goldPack = Product("gold_pack", ShopItemCategory::Gold, RewardType::Gold, 1000, "100", CurrencyType::Gems, "shop_gold");
    goldPack.label = "best";
    goldPack.ftpBonusMultiplier = 1.5f;
    auto dailyCard = Product("daily_card", ShopItemCategory::DailyOffers, RewardType::RandomCardByRarity, 5, "250",
                             CurrencyType::Gold, "shop_daily_card");
    dailyCard.reward->Code = "Rare";
    dailyCard.daysInterval = std::vector<uint8_t>{1, 15};
    auto starter = Product("starter_offer", ShopItemCategory::SpecialOffers, RewardType::Chest, 1, "4.99",
                           CurrencyType::Money, "shop_starter");
    starter.reward->Code = "chest_01";
    starter.startSaleDay = DateTime(2027, 1, 1);
    starter.endSale = DateTime(2027, 2, 1);
    starter.previousPrice = 9.99f;
    starter.label = "-50%";
    starter.activationTrigger = "first_win";
    starter.duration = "2.00:00:00";
    auto byArena = Product("gold_by_arena", ShopItemCategory::Gold, RewardType::Gold, 0, "20", CurrencyType::Gems, "shop_gold");
    byArena.reward->MinValue = 200;
    byArena.reward->MaxValue = 400;
    byArena.reward->StepPerArena = 50;
    s.shopProducts = List<Shop::PurchasableProduct>(
        {Product("gems_small", ShopItemCategory::Gems, RewardType::Gem, 80, "0.99", CurrencyType::Money, "shop_gems_small"),
         goldPack, dailyCard, starter, byArena});
    return s;
}

}  // namespace LoaderTests
