// The samples' bodies from the shop to the root, compiled once for the layout and hash tests.
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

::Halvrek::SharedLogic::Shop::PurchasableProduct Product() {
    ::Halvrek::SharedLogic::Shop::PurchasableProduct p;
    // These values reach the test twice: ShopSample stores the product, and ShopBytes serializes a
    // second one built by the same call. Only fixed values belong here, since anything that varied
    // between calls would make the two sides differ.
    p.productId = "offer";
    p.isActive = true;
    p.price = "100";
    p.reward = Source::RewardData::BaseReward(Source::RewardData::RewardType::Gem, "gems", 10);
    p.startSaleDay = May2023();
    return p;
}
::Halvrek::SharedLogic::Shop::PurchasedProduct Purchase() {
    ::Halvrek::SharedLogic::Shop::PurchasedProduct p;
    p.productId = "offer";
    p.status = ::Halvrek::SharedLogic::Shop::PurchaseStatus::Success;
    // One date feeds both fields, with confirmed assigned first and created taking the same value.
    p.created = p.confirmed = May2024();
    p.boughtCount = 2;
    return p;
}
// Shared by the free and the paid list, which differ only in the arguments: price 0 for the free
// product, 500 for the paid one.
MetaModels::Shop::GeneratedDailyProduct Daily(const char* id, int32_t price, int32_t amount) {
    MetaModels::Shop::GeneratedDailyProduct d;
    d.productId = id;
    d.price = price;
    d.amount = amount;
    d.time = May2023();
    return d;
}
// Mirrors Daily argument for argument, but the key names and their order are written out by hand,
// so a renamed or moved member in the model does not carry over into the expectation.
E::V DailyBytes(const char* id, int32_t price, int32_t amount) {
    return E::Map({{"productId", E::Str(id)}, {"price", E::Int(price)}, {"amount", E::Int(amount)}, {"time", May2023Bytes()}});
}
// Most product lists are left as a new ShopModel provides them, which ShopBytes expects as empty
// arrays. The sample then covers three other cases: a list with a product, a list with a null
// element, and a list that is absent altogether.
MetaModels::Shop::ShopModel ShopSample() {
    MetaModels::Shop::ShopModel s;
    s.products->specialOffers->emplace_back(Product());
    s.products->gold->emplace_back(nullptr);
    // Drops the list itself. The key must still be written, with nil as its value, which differs
    // on the wire from an empty array.
    s.products->content = std::nullopt;
    s.purchasedProducts->emplace_back(Purchase());
    s.generatedFreeDailyProducts->emplace_back(Daily("free1", 0, 10));
    s.generatedPaidDailyProducts->emplace_back(Daily("paid1", 500, 300));
    MetaModels::Shop::SupplyPackState pack;
    pack.productId = "pack";
    pack.boughtDate = May2024();
    // claimDays needs a dictionary before InsertOrAssign can be reached through it, so this line
    // cannot move below the inserts.
    pack.claimDays.emplace();
    // Added out of calendar order on purpose: the wire keeps the order of insertion.
    pack.claimDays->InsertOrAssign(DateTime(2025, 1, 3, 0, 0, 0, DateTimeKind::Utc), false);
    // The earlier day is added last. Sorting by date would put 1735776000 first and fail against
    // ShopBytes, which expects 1735862400 with false and then 1735776000 with true.
    pack.claimDays->InsertOrAssign(DateTime(2025, 1, 2, 0, 0, 0, DateTimeKind::Utc), true);
    s.supplyPackStates->emplace_back(pack);
    // Above 255, so it needs MessagePack's 16-bit form rather than a one-byte value.
    s.currentRandomOffset = 300;
    return s;
}
// The nested records of other subsystems go through Theirs, so for them this checks position and
// count, while the shop's own keys are spelled out. One empty array value is reused for the five
// lists that hold nothing.
E::V ShopBytes() {
    const auto empty = E::Arr({});
    return E::Map(
        {{"products", E::Map({{"specialOffers", E::Arr({Theirs(Product())})},
                              {"dailyOffers", empty},
                              {"chests", empty},
                              {"tokenDoublers", empty},
                              {"warPass", empty},
                              {"gems", empty},
                              {"gold", E::Arr({E::Nil()})},
                              {"content", E::Nil()}})},
         {"purchasedProducts", E::Arr({Theirs(Purchase())})},
         {"generatedFreeDailyProducts", E::Arr({DailyBytes("free1", 0, 10)})},
         {"generatedPaidDailyProducts", E::Arr({DailyBytes("paid1", 500, 300)})},
         {"supplyPackStates",
          E::Arr({E::Map({{"productId", E::Str("pack")},
                          {"boughtDate", May2024Bytes()},
                          {"claimDays", E::Dict({{E::UnixSeconds(1735862400u), E::Bool(false)},
                                                 {E::UnixSeconds(1735776000u), E::Bool(true)}})}})})},
         {"currentRandomOffset", E::Int(300)}});
}
// The wood fines go in as 3 and then 1, so an implementation that sorted fines by type would break
// the expected order. The gold chest comes second in the array because its first fine is set last.
Chests::ChestsModel ChestsSample() {
    Chests::ChestsModel c;
    c.SetFine("wood", Chests::FineType::NewCard, 3, 250);
    c.SetFine("wood", Chests::FineType::NewCard, 1, -200);
    c.SetFine("gold", Chests::FineType::RuneAmount, 6, -1);
    return c;
}
// The type here is the fine's own id, the third argument of SetFine, not the FineType of the group
// around it; both appear under a key called TypeId, one level apart.
E::V FineBytes(int32_t type, int32_t value) { return E::Map({{"TypeId", E::Int(type)}, {"Value", E::Int(value)}}); }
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
    // Walks pointers to the members, so the writes change the model and not copies. Each state
    // gets a different count but the same date, which makes the count the value that reveals
    // swapped keys.
    for (auto* s : {&a.TokenPool, &a.DailyDeals, &a.DailyQuests, &a.AutoBattle, &a.VictoryChest}) {
        (*s)->CountTodayShowAds = count++;
        (*s)->LastDateTimeShowAds = May2024();
    }
    // Covers the null state: the expectation has nil under ShopChest rather than a map with a zero
    // count.
    a.ShopChest = nullptr;
    a.VictoryChestState->DateOfReceiving = May2023();
    a.VictoryChestState->ActiveReward = Source::RewardData::BaseReward(Source::RewardData::RewardType::Chest, "gold", 1);
    return a;
}
// The numbers passed to state repeat the loop order in AdsSample: 4 belongs to AutoBattle and 5 to
// VictoryChest, with no number used up by the null ShopChest between them. Adding a state to that
// loop shifts the counts after it.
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
    // For arena 3 the helper has to produce Arena3_Unlock, the literal that TriggersBytes compares
    // with.
    t.triggerId = Common::GameTrigger::GetArenaUnlockTrigger(3);
    t.activationDate = May2023();
    Common::MetaGameTriggers m;
    m.values->emplace_back(t);
    // A null trigger must survive as a nil element, so the array on the wire has two entries, not
    // one.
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
// The token count is past 255 and so takes a 16-bit form, and the id is an ordinary short string
// that is written as it stands.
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
// Puts one sample into each member that ModelBytes lists. A new member of the root needs a value
// here and an entry at the right place there, since the map is compared in key order.
MetaModel Model() {
    MetaModel m;
    m.randomSeed = 70000;
    // Three bytes that must go out as MessagePack binary under the State key, not as an array of
    // three integers.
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
    m.questsModel = Quests::QuestsModel{};
    // Setting one flag moves the quest model away from its defaults. Its expected bytes come from
    // the serializer, so this value needs no hand-written counterpart.
    m.questsModel->questsEnabled = true;
    m.questPlannerModel = Quests::QuestPlannerModel{};
    m.questPlannerModel->generatedForNewUser = true;
    // A present but empty model: the wire holds a map with no entries, which is distinct from the
    // nil of a missing one.
    m.rewardsModel = MetaModels::RewardsModel{};
    m.chestsModel = ChestsSample();
    m.changeLogModel = ChangeLog();
    m.adsModel = AdsSample();
    m.autoBattle = AutoBattleSample();
    m.dailyLogin = DailyLogin();
    return m;
}
// Pass the model that Model() returned. m supplies the two quest entries through Theirs, and
// everything else repeats the fixed samples, starting with the seed 70000, which is over 65535 and
// therefore needs a 32-bit form.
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
