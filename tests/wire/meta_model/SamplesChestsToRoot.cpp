// The samples' bodies from the chests to the root, compiled once for the layout and hash tests.
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

// Adds fines through SetFine, which files each one under its chest code and then under its fine
// type. ChestsBytes spells out the resulting nesting by hand, so a changed or added call here
// needs the same change there.
Chests::ChestsModel ChestsSample() {
    Chests::ChestsModel c;
    c.SetFine("wood", Chests::FineType::NewCard, 3, 250);
    // Same chest and fine type as the call before, so both fines share one group and keep call
    // order: 3 with 250, then 1 with -200. In MessagePack 250 still fits one unsigned byte, while
    // -200 needs a two-byte signed form.
    c.SetFine("wood", Chests::FineType::NewCard, 1, -200);
    c.SetFine("gold", Chests::FineType::RuneAmount, 6, -1);
    return c;
}
E::V FineBytes(int32_t type, int32_t value) { return E::Map({{"TypeId", E::Int(type)}, {"Value", E::Int(value)}}); }
// The group ids are plain numbers, 1 for NewCard and 3 for RuneAmount, so renumbering the enum
// shows up as a byte difference instead of changing both sides at once.
E::V ChestsBytes() {
    return E::Map(
        {{"ChestFines",
          E::Arr({E::Map({{"Code", E::Str("wood")},
                          {"FineTypeGroups", E::Arr({E::Map({{"TypeId", E::Int(1)},
                                                             {"Fines", E::Arr({FineBytes(3, 250), FineBytes(1, -200)})}})})}}),
                  E::Map({{"Code", E::Str("gold")},
                          {"FineTypeGroups",
                           E::Arr({E::Map({{"TypeId", E::Int(3)}, {"Fines", E::Arr({FineBytes(6, -1)})}})})}})})}});
}
Ads::AdsModel AdsSample() {
    Ads::AdsModel a;
    int32_t count = 1;
    // Counts go out in the order of this list, 1 for TokenPool up to 5 for VictoryChest.
    // Reordering the list changes which state carries which number, and AdsBytes must follow.
    for (auto* s : {&a.TokenPool, &a.DailyDeals, &a.DailyQuests, &a.AutoBattle, &a.VictoryChest}) {
        (*s)->CountTodayShowAds = count++;
        (*s)->LastDateTimeShowAds = May2024();
    }
    // Kept out of the loop because it is null here: AdsBytes expects the key to stay in the map
    // with nil as its value.
    a.ShopChest = nullptr;
    a.VictoryChestState->DateOfReceiving = May2023();
    a.VictoryChestState->ActiveReward = Source::RewardData::BaseReward(Source::RewardData::RewardType::Chest, "gold", 1);
    return a;
}
// Key order is the wire order, so ShopChest sits between DailyQuests and AutoBattle although the
// sample's loop skips it. The reward is built again with the arguments used in AdsSample; the two
// calls have to stay equal.
E::V AdsBytes() {
    auto state = [](int32_t count) {
        return E::Map({{"CountTodayShowAds", E::Int(count)}, {"LastDateTimeShowAds", May2024Bytes()}});
    };
    return E::Map({{"TokenPool", state(1)},
                   {"DailyDeals", state(2)},
                   {"DailyQuests", state(3)},
                   {"ShopChest", E::Nil()},
                   {"AutoBattle", state(4)},
                   {"VictoryChest", state(5)},
                   {"VictoryChestState",
                    E::Map({{"DateOfReceiving", May2023Bytes()},
                            {"ActiveReward", Theirs(Source::RewardData::BaseReward(Source::RewardData::RewardType::Chest, "gold", 1))}})}});
}
Common::MetaGameTriggers Triggers() {
    Common::GameTrigger t;
    // The id comes from the helper here but is the literal Arena3_Unlock in TriggersBytes, so the
    // helper's text format is checked along with the layout.
    t.triggerId = Common::GameTrigger::GetArenaUnlockTrigger(3);
    t.activationDate = May2023();
    Common::MetaGameTriggers m;
    m.values->emplace_back(t);
    m.values->emplace_back(nullptr);
    return m;
}
E::V TriggersBytes() {
    return E::Map({{"values", E::Arr({E::Map({{"triggerId", E::Str("Arena3_Unlock")}, {"activationDate", May2023Bytes()}}), E::Nil()})}});
}
Common::ChangeLogModel ChangeLog() {
    Common::ChangeLogModel c;
    c.LastViewedChangeLog = "1.2";
    return c;
}
E::V ChangeLogBytes() { return E::Map({{"LastViewedChangeLog", E::Str("1.2")}}); }
AutoBattle::AutoBattleModel AutoBattleSample() {
    AutoBattle::AutoBattleModel a;
    a.Tokens = 300;
    a.DateLastUpdateDailyTokens = May2024();
    a.ActiveBattleGuid = "guid-1";
    return a;
}
E::V AutoBattleBytes() {
    return E::Map({{"Tokens", E::Int(300)}, {"DateLastUpdateDailyTokens", May2024Bytes()}, {"ActiveBattleGuid", E::Str("guid-1")}});
}
MetaModel Model() {
    MetaModel m;
    m.randomSeed = 70000;
    m.lastRandomState = RandomState(std::vector<uint8_t>{9, 8, 7});
    m.loadTime = May2024();
    m.gameResources = Resources();
    m.gameProgression = Progression();
    m.collection = Collection();
    m.nations = NationsSample();
    m.deckSets = DeckSets();
    m.battleLocations = Locations();
    m.battleVariants = Variants();
    m.gameStatistics = Statistics();
    m.tutorials = TutorialsSample();
    m.emojiCollection = Emojis();
    m.emojiDeckSet = EmojiDecks();
    m.shop = ShopSample();
    m.metaGameTriggers = Triggers();
    // The quest models are given a value first, because the next line reaches through the member
    // to set its flag.
    m.questsModel = Quests::QuestsModel{};
    m.questsModel->questsEnabled = true;
    m.questPlannerModel = Quests::QuestPlannerModel{};
    m.questPlannerModel->generatedForNewUser = true;
    m.rewardsModel = MetaModels::RewardsModel{};
    m.chestsModel = ChestsSample();
    m.changeLogModel = ChangeLog();
    m.adsModel = AdsSample();
    m.autoBattle = AutoBattleSample();
    m.dailyLogin = DailyLogin();
    return m;
}
// Only the two quest entries are read from m; the rest are fixed expectations for what Model()
// returns. A test that alters another member of m before calling this gets bytes that no longer
// match.
E::V ModelBytes(const MetaModel& m) {
    return E::Map({{"randomSeed", E::Int(70000)},
                   {"lastRandomState", E::Map({{"State", E::Bin({9, 8, 7})}})},
                   {"loadTime", May2024Bytes()},
                   {"gameResources", ResourcesBytes()},
                   {"gameProgression", ProgressionBytes()},
                   {"collection", CollectionBytes()},
                   {"nations", NationsBytes()},
                   {"deckSets", DeckSetsBytes()},
                   {"battleLocations", LocationsBytes()},
                   {"battleVariants", VariantsBytes()},
                   {"gameStatistics", StatisticsBytes()},
                   {"tutorials", TutorialsBytes()},
                   {"emojiCollection", EmojisBytes()},
                   {"emojiDeckSet", EmojiDecksBytes()},
                   {"shop", ShopBytes()},
                   {"metaGameTriggers", TriggersBytes()},
                   {"questsModel", Theirs(m.questsModel)},
                   {"questPlannerModel", Theirs(m.questPlannerModel)},
                   {"rewardsModel", E::Map({})},
                   {"chestsModel", ChestsBytes()},
                   {"changeLogModel", ChangeLogBytes()},
                   {"adsModel", AdsBytes()},
                   {"autoBattle", AutoBattleBytes()},
                   {"dailyLogin", DailyLoginBytes()}});
}

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
