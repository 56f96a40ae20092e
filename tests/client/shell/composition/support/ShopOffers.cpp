// The shop's offers: here so that the settings headers are compiled once.
#include "tests/client/shell/composition/support/ShopOffers.h"

#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/shell/composition/CompositionRig.h"
#include "tests/client/shell/composition/support/LobbyStanding.h"

namespace Halvrek::Client::Testing {
namespace {

using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::PurchasableProduct;
using SharedLogic::Shop::ShopItemCategory;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Fills in an active product; the id, category, currency, price and reward vary, while the
// duration and the tile's template key are the same for every offer made here.
PurchasableProduct Offer(const char* id, ShopItemCategory category, CurrencyType currency, int32_t price, RewardType type,
                         int32_t amount) {
    PurchasableProduct p;
    p.productId = std::string(id);
    p.isActive = true;
    p.category = category;
    p.currency = currency;
    // The price is kept as text: 20 is stored as "20".
    p.price = std::to_string(price);
    p.reward = BaseReward(type, amount);
    p.duration = std::string("0");
    p.itemTemplateKey = std::string(OfferTileKey);
    return p;
}

} // namespace

// The standing is served first, because the settings copied below are those that the provider
// holds once ServeStanding has run.
void ServeShop(CompositionRig& rig, int32_t gold, int32_t gems) {
    ServeStanding(rig, Standing{0, gold, gems, 0});
    auto provider = rig.client->Application().Resolve<SettingsProvider>();
    // Copying the settings leaves the provider's current object untouched while the offers are
    // added; the client gets both offers together at SetGameSettings.
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    // An absent product list is created, while an existing one keeps its products ahead of the two
    // new offers.
    if (!settings->shopProducts) settings->shopProducts.emplace();
    settings->shopProducts->emplace_back(
        Offer(GemsForGoldOffer, ShopItemCategory::Gems, CurrencyType::Gold, GemsForGoldPrice, RewardType::Gem, GemsForGoldAmount));
    // Here gems are the price and gold the reward: 20 gems for 500 gold.
    settings->shopProducts->emplace_back(Offer(GoldForGemsOffer, ShopItemCategory::Gold, CurrencyType::Gems, 20, RewardType::Gold, 500));
    provider->SetGameSettings(settings);
}

} // namespace Halvrek::Client::Testing
