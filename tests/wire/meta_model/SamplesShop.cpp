// The shop samples' bodies, compiled once for the layout and hash tests.
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

::Halvrek::SharedLogic::Shop::PurchasableProduct Product() {
    ::Halvrek::SharedLogic::Shop::PurchasableProduct p;
    p.productId = "offer";
    p.isActive = true;
    // The price is text here, unlike the integer price of a daily product.
    p.price = "100";
    p.reward = Source::RewardData::BaseReward(Source::RewardData::RewardType::Gem, "gems", 10);
    p.startSaleDay = May2023();
    return p;
}
::Halvrek::SharedLogic::Shop::PurchasedProduct Purchase() {
    ::Halvrek::SharedLogic::Shop::PurchasedProduct p;
    p.productId = "offer";
    p.status = ::Halvrek::SharedLogic::Shop::PurchaseStatus::Success;
    // Assigns right to left from one call, so both dates hold the same instant.
    p.created = p.confirmed = May2024();
    p.boughtCount = 2;
    return p;
}
MetaModels::Shop::GeneratedDailyProduct Daily(const char* id, int32_t price, int32_t amount) {
    MetaModels::Shop::GeneratedDailyProduct d;
    d.productId = id;
    d.price = price;
    d.amount = amount;
    d.time = May2023();
    return d;
}
// Takes the same arguments as Daily, so a sample and its expectation can be written as a matching
// pair, such as ("paid1", 500, 300) in both. The time is fixed to May 2023 on both sides.
E::V DailyBytes(const char* id, int32_t price, int32_t amount) {
    return E::Map({{"productId", E::Str(id)}, {"price", E::Int(price)}, {"amount", E::Int(amount)}, {"time", May2023Bytes()}});
}
MetaModels::Shop::ShopModel ShopSample() {
    MetaModels::Shop::ShopModel s;
    s.products->specialOffers->emplace_back(Product());
    // A null product inside a list, as opposed to the missing list on the next line: ShopBytes
    // expects an array holding one nil for gold, but a bare nil for content.
    s.products->gold->emplace_back(nullptr);
    s.products->content = std::nullopt;
    s.purchasedProducts->emplace_back(Purchase());
    s.generatedFreeDailyProducts->emplace_back(Daily("free1", 0, 10));
    s.generatedPaidDailyProducts->emplace_back(Daily("paid1", 500, 300));
    MetaModels::Shop::SupplyPackState pack;
    pack.productId = "pack";
    pack.boughtDate = May2024();
    // Creates the dictionary that the two inserts below write into, so it has to come before them.
    pack.claimDays.emplace();
    // Added out of calendar order on purpose: the wire keeps the order of insertion.
    pack.claimDays->InsertOrAssign(DateTime(2025, 1, 3, 0, 0, 0, DateTimeKind::Utc), false);
    // Jan 2 goes in second and stays second, so ShopBytes lists 1735862400 (Jan 3) before
    // 1735776000 (Jan 2), exactly 86400 seconds apart. The differing flags tie each day to its own
    // value.
    pack.claimDays->InsertOrAssign(DateTime(2025, 1, 2, 0, 0, 0, DateTimeKind::Utc), true);
    s.supplyPackStates->emplace_back(pack);
    s.currentRandomOffset = 300;
    return s;
}
// Product and Purchase are called again here and serialized, so both must return the same values
// on each call. The five lists the sample never touches are expected as empty arrays, not nil.
// Dict is used for claimDays because its keys are dates, where Map takes key names.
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

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
