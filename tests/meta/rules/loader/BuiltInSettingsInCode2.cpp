// The second half of the built-in settings in code.
#include "BuiltInSettingsInCode.h"

#include "SettingsMakers.h"

namespace LoaderTests {

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::GameSettingsModels;
namespace CS = Source::GameSettings::CardsSettings;
namespace RD = Source::RewardData;
using Halvrek::Wire::DateTime;
using PlayerData::CardsData::BattleMode;

// Writes the war pass, trophy road, battle rewards, player levels, quests, chests, emoji, ads,
// daily logins and shop. The card and location codes used here are defined in FillCardsAndBattle,
// and the chest code chest_01, used by rewards from the first section to the last, is defined in
// the chest section below.
void FillProgressionAndShop(GameSettings& s) {
    using CS::Rarity;
    using RD::RewardType;
    WarPass::WarPassSettings warPass;
    warPass.TokenPoolSettings = WarPass::TokenPoolSettings{};  // the constructor's 200, 20, 7, 10, 20, 24
    // 26 seasons of 28 days one after another from 3 December 2026, each with the same six levels.
    std::vector<WarPass::SeasonSettings> seasons;
    // Season id starts 28 * (id - 1) days after the first: season 1 on 3 December 2026, season 2
    // on 31 December 2026, season 26 after 700 days on 2 November 2028. The seasons therefore
    // follow one another without a gap or an overlap. The products are whole numbers that a double
    // holds exactly, so the start does not drift.
    for (int32_t id = 1; id <= 26; ++id)
        seasons.push_back(Season(id, DateTime(2026, 12, 3).AddDays(28.0 * (id - 1)),
                                 {PassLevel(0, 50, 0, Reward(RewardType::Gold, 100), Reward(RewardType::Gem, 10)),
                                  PassLevel(1, 60, 100, Reward(RewardType::Chest, 1, "chest_01"), Reward(RewardType::Card, 3, "ballista")),
                                  PassLevel(2, 70, 250, Reward(RewardType::Gold, 200), Reward(RewardType::Gem, 20)),
                                  PassLevel(3, 80, 450, Reward(RewardType::Card, 4, "archer"), Reward(RewardType::Chest, 2, "chest_01")),
                                  PassLevel(4, 90, 700, Reward(RewardType::Chest, 1, "chest_01"), Reward(RewardType::Gem, 30)),
                                  PassLevel(5, 100, 1000, Reward(RewardType::Gold, 400), Reward(RewardType::Card, 5, "ballista"))},
                                 Reward(RewardType::Gold, 50), 200));
    // The vector is moved from here and must not be read afterwards.
    warPass.Seasons = List<WarPass::SeasonSettings>(std::move(seasons));
    s.WarPassSettings = warPass;

    // Pairs a trophy threshold with its reward. The box is taken by value and moved on, so a
    // temporary from Reward can be passed straight in.
    const auto roadReward = [](int32_t trophies, Box<RD::BaseReward> reward) {
        TrophyRoadRewardSettings r;
        r.MinTrophies = trophies;
        r.Reward = std::move(reward);
        return r;
    };
    ArenaSettings arena0;
    // Only the cards that this arena adds are listed: arena1 names two others and does not repeat
    // these three. Locations work differently, as arena1 lists meadow again beside river.
    arena0.AvailableCards = Codes({"knight", "spearman", "archer"});
    arena0.Locations = Codes({"meadow"});
    arena0.GoldRewardMin = 10;
    arena0.GoldRewardMax = 20;
    // Each threshold is kept within its own arena: 50 lies below the 300 trophies where arena1
    // begins, and arena1's 400 lies between 300 and the 1000 of the endless part.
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
    // Filled member by member because this reward has a range and a step per arena, where the
    // Reward calls here give a single amount.
    RD::BaseReward endlessGold;
    endlessGold.RewardType = RewardType::Gold;
    endlessGold.MinValue = 100;
    endlessGold.MaxValue = 300;
    endlessGold.StepPerArena = 10;
    endless.Rewards = List<RD::BaseReward>({endlessGold});
    road.Endless = endless;
    s.TrophyRoadSettings = road;

    BattleRewardSettings battleReward;
    // The 30 and 20 equal the trophy factors above but are separate settings, so changing one pair
    // leaves the other as it was.
    battleReward._ratingWinFactor = 30;
    battleReward._ratingLoseFactor = 20;
    battleReward._minRatingForLose = 100;
    battleReward._consolationPrize = Reward(RewardType::Chest, 1, "chest_01");
    s.battleRewardSettings = battleReward;

    ExperienceSettings experience;
    experience._experiencePerCardUpgradeLevel = Ints({10, 20, 40, 80});
    std::vector<PlayerLevel> levels;
    const char* ranks[] = {"recruit", "soldier", "veteran", "captain", "general"};
    // The bound is inclusive, which gives 21 levels, 0 to 20.
    for (int32_t i = 0; i <= 20; ++i) {
        PlayerLevel l;
        l.levelIndex = i;
        // The threshold grows with the square of the level: 0 for level 0, 50 for level 1, 200 for
        // level 2 and 20000 for level 20. Level 0 has to cost nothing so that a player with no
        // experience has a level.
        l.MinExperience = 50 * i * i;
        // Integer division gives five levels to a rank: 0 to 4 are recruit, 5 to 9 soldier, and
        // level 20 alone is general. The array has five names, so a level 25 would read past its
        // end unless a sixth is added.
        l.LevelRank = ranks[i / 5];
        levels.push_back(l);
    }
    experience._levels = List(levels);
    s.experienceSettings = experience;

    namespace QS = Source::GameSettings::QuestsSettings;
    QS::QuestsSettings quests;
    using Quests::QuestType;
    auto withCard = QuestOf<Quest::WinBattleWithCardQuestSettings>("season_knight", QuestType::Season, 0, 20, 20);
    // CardCode belongs to this quest type alone, so it is set through As, which must name the same
    // type as the QuestOf call. It is set before the quest goes into the list below.
    withCard.As<Quest::WinBattleWithCardQuestSettings>()->CardCode = "knight";
    // Five different quest types share one list through QuestSettingsRef, so each keeps its own
    // fields.
    quests.Quests = std::vector<Quest::QuestSettingsRef>{
        QuestOf<Quest::WinBattleQuestSettings>("daily_win3", QuestType::Daily, 0, 10, 3),
        QuestOf<Quest::SpendGoldQuestSettings>("daily_gold", QuestType::Daily, 1, 5, 500),
        QuestOf<Quest::PlayBattleQuestSettings>("season_play10", QuestType::Season, 0, 30, 10, true), withCard,
        QuestOf<Quest::FlagCaptureQuestSettings>("daily_flags", QuestType::Daily, 0, 10, 5)};
    QS::PresetQuests preset;
    // The preset quests are named by code, and each code must be that of a quest in the list
    // above. The first season gets season_play10, the first day daily_win3 and daily_flags.
    preset.FirstSeasonQuests = std::vector<Quests::GeneratedQuestRef>{
        std::make_shared<const Quests::GeneratedQuest>("season_play10", false)};
    preset.FirstDailyQuests = std::vector<Quests::GeneratedQuestRef>{
        std::make_shared<const Quests::GeneratedQuest>("daily_win3", false),
        std::make_shared<const Quests::GeneratedQuest>("daily_flags", false)};
    quests.PresetQuests = preset;
    const auto count = [](std::vector<int32_t> free, std::vector<int32_t> pass) {
        QS::QuestsCountSettings::QuestsCount c;
        c.freeQuestsPoolTypes = free;
        c.warpassQuestsPoolTypes = pass;
        return c;
    };
    QS::QuestsCountSettings counts;
    // The lists hold pool types rather than a number of quests. The free daily list has 0 and 1,
    // the same two values that the daily quests above pass as their third argument.
    counts.dailyQuestsCount = count({0, 1}, {-1});
    // Both lists are empty on purpose of the data: no quest above has a special type either.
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
    // The PerArena lists of this chest and of its rune type hold two entries each, as many as the
    // road has arenas. A third arena would call for a look at all of them.
    random._cardsPerArena = Ints({4, 6});
    random._goldPerArena = List<Range>({range(20, 40), range(40, 80)});
    random._copyCardRarityFactors = List<RarityData>({rarity(Rarity::Common, 80), rarity(Rarity::Rare, 20)});
    random._newCardMultiplierPerArena = Ints({1, 2});
    random._maxNewCards = 1;
    // These factors are on another scale than the copy factors: those are 80 and 20 and add up to
    // 100, these are 50000 and 10000, a ratio of 5 to 1.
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
    // The knight is in the starting collection and is marked as not new, while the ballista
    // further down is not in it and is marked as new.
    gold._staticCardsData = List<StaticCardsData>({cardsData("knight", 5, false)});
    WildChestSettings wild;
    wild.Code = "chest_wild";
    wild._cardsData = List<RarityData>({rarity(Rarity::Rare, 3)});
    StaticCardSettings ballista;
    ballista.Code = "card_ballista";
    ballista._staticCardsData = List<StaticCardsData>({cardsData("ballista", 1, true)});
    GameSettingsModels::ChestSettings chests;
    // Each chest has its own type, and Polymorphic keeps it whole. A plain vector of
    // BaseChestSettings would cut each one down to the fields of the base.
    chests.chestSettings = std::vector<Halvrek::Wire::Polymorphic<BaseChestSettings>>{random, gold, wild, ballista};
    s.ChestSettings = chests;

    Halvrek::SharedLogics::EmojiSystemSettings emoji;
    // Both preset codes belong to emoji that are available from the start. The third one, angry,
    // is neither.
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
    // A separate record from the VictoryChestSettings above: this one carries a reward of its own
    // and goes into a list.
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
    // The list holds rewards by value, so each box from Reward is dereferenced. The temporary
    // boxes live until the end of the statement, long enough to be copied from.
    firstCycle.Rewards = List<RD::BaseReward>(
        {*Reward(RewardType::Gold, 100), *Reward(RewardType::Gem, 5), *Reward(RewardType::Chest, 1, "chest_01")});
    daily.FirstDailyRewards = firstCycle;
    DL::DailyLoginRewardSettings later;
    later.Rewards = List<RD::BaseReward>({*Reward(RewardType::Gold, 150), *Reward(RewardType::Gem, 10)});
    daily.DailyRewards = List<DL::DailyLoginRewardSettings>({later});
    s.dailyLoginSettings = daily;

    using Shop::CurrencyType;
    using Shop::ShopItemCategory;
    // The price is passed as text, whatever the currency, so 4.99 stays exactly as written.
    auto goldPack = Product("gold_pack", ShopItemCategory::Gold, RewardType::Gold, 1000, "100", CurrencyType::Gems, "shop_gold");
    goldPack.label = "best";
    goldPack.ftpBonusMultiplier = 1.5f;
    auto dailyCard = Product("daily_card", ShopItemCategory::DailyOffers, RewardType::RandomCardByRarity, 5, "250",
                             CurrencyType::Gold, "shop_daily_card");
    // For a random card by rarity, Code holds the name of a rarity and not a card code.
    dailyCard.reward->Code = "Rare";
    // Card offers draw their copies from [MinValue, MaxValue); an empty range offered no card at no price.
    dailyCard.reward->MinValue = 1;
    // The upper end is left out, so this offer draws 1, 2 or 3 copies. The common card offer
    // below, with 5 and 11, draws 5 to 10.
    dailyCard.reward->MaxValue = 4;
    dailyCard.daysInterval = std::vector<uint8_t>{1, 15};
    // The day's free offer and a second card pool, so a new player's daily page has a free gift and three offers.
    auto dailyGold = Product("gold_daily", ShopItemCategory::DailyOffers, RewardType::Gold, 0, "0", CurrencyType::Free, "shop_gold");
    dailyGold.reward->MinValue = 20;
    dailyGold.reward->MaxValue = 41;
    dailyGold.reward->StepPerArena = 5;
    auto dailyCommon = Product("daily_common", ShopItemCategory::DailyOffers, RewardType::RandomCardByRarity, 10, "20",
                               CurrencyType::Gold, "shop_daily_card");
    dailyCommon.reward->Code = "Common";
    dailyCommon.reward->MinValue = 5;
    dailyCommon.reward->MaxValue = 11;
    auto starter = Product("starter_offer", ShopItemCategory::SpecialOffers, RewardType::Chest, 1, "4.99",
                           CurrencyType::Money, "shop_starter");
    // The Product calls here pass no reward code, so the chest is named afterwards through the
    // reward pointer.
    starter.reward->Code = "chest_01";
    // The sale opens two days before the first season and closes on 1 January 2029, after the last
    // season's 28 days have run out on 30 November 2028.
    starter.startSaleDay = DateTime(2026, 12, 1);
    starter.endSale = DateTime(2029, 1, 1);
    starter.previousPrice = 9.99f;
    // The label is fixed text and is not worked out from the prices. It fits them now, 4.99 being
    // about half of 9.99, and has to be edited by hand if either changes.
    starter.label = "-50%";
    starter.activationTrigger = "first_win";
    // Days, then hours, minutes and seconds: two days, written as text, unlike the event
    // durations, which use separate fields.
    starter.duration = "2.00:00:00";
    auto byArena = Product("gold_by_arena", ShopItemCategory::Gold, RewardType::Gold, 200, "20", CurrencyType::Gems, "shop_gold");
    // The order of this list is part of the data: MessagePack arrays keep their order, so moving a
    // product changes the bytes even if no product changes.
    s.shopProducts = List<Shop::PurchasableProduct>(
        {Product("gems_small", ShopItemCategory::Gems, RewardType::Gem, 80, "0.99", CurrencyType::Money, "shop_gems_small"),
         goldPack, dailyCard, starter, byArena, dailyGold, dailyCommon});
}

}  // namespace LoaderTests
