// The lobby's offers in the settings: here so that the settings headers are compiled once.
#include "tests/client/app/composition/support/LobbyOffers.h"

#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"

namespace Halvrek::Client::Testing {
namespace {

using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::PurchasableProduct;
using SharedLogic::Shop::ShopItemCategory;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// The reward gets a type and an amount but no code. An offer whose reward names something, such as
// a chest, has to set the code afterwards, as ServeChestOffer does.
PurchasableProduct Offer(const char* id, ShopItemCategory category, CurrencyType currency, int32_t price, RewardType type,
                         int32_t amount) {
    PurchasableProduct p;
    p.productId = std::string(id);
    p.isActive = true;
    p.category = category;
    p.currency = currency;
    // The product holds its price as text, so a price of 100 becomes "100".
    p.price = std::to_string(price);
    p.reward = BaseReward(type, amount);
    p.duration = std::string("0");
    p.itemTemplateKey = std::string(OfferTileKey);
    return p;
}

} // namespace

void ServeShop(CompositionRig& rig, int32_t gold, int32_t gems) {
    // The standing comes first because it sets newly built settings in the provider; offers added
    // before it would be lost.
    ServeStanding(rig, Standing{0, gold, gems, 0});
    auto provider = rig.client->Application().Resolve<SettingsProvider>();
    // A new settings object is built from the provider's current one, so the standing's level
    // table stays in place beside the offers.
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    // The list is created only when missing, since emplace on an existing list would drop its
    // products.
    if (!settings->shopProducts) settings->shopProducts.emplace();
    settings->shopProducts->emplace_back(
        Offer(GemsForGoldOffer, ShopItemCategory::Gems, CurrencyType::Gold, GemsForGoldPrice, RewardType::Gem, GemsForGoldAmount));
    settings->shopProducts->emplace_back(Offer(GoldForGemsOffer, ShopItemCategory::Gold, CurrencyType::Gems, 20, RewardType::Gold, 500));
    provider->SetGameSettings(settings);
}

// This changes only the settings passed in; the caller hands them to the provider. Each call
// appends a chest, so two calls on the same settings leave two entries with the code "wooden".
void AddWoodenChest(SharedLogic::GameSettingsModels::GameSettings& settings) {
    SharedLogic::GameSettingsModels::StaticChestSettings chest;
    chest.Code = std::string("wooden");
    chest._gold = ConsolationChestGold;
    // The card list is present but empty, so the chest's content is its gold.
    chest._staticCardsData = std::vector<SharedLogic::Box<SharedLogic::GameSettingsModels::StaticCardsData>>{};
    if (!settings.ChestSettings) settings.ChestSettings.Emplace();
    if (!settings.ChestSettings->chestSettings) settings.ChestSettings->chestSettings.emplace();
    settings.ChestSettings->chestSettings->push_back(std::move(chest));
}

void ServeChestOffer(CompositionRig& rig, int32_t gold) {
    ServeStanding(rig, Standing{0, gold, 0, 0});
    auto provider = rig.client->Application().Resolve<SettingsProvider>();
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    AddWoodenChest(*settings);
    if (!settings->shopProducts) settings->shopProducts.emplace();
    auto offer = Offer(ChestForGoldOffer, ShopItemCategory::Chests, CurrencyType::Gold, ChestForGoldPrice, RewardType::Chest, 1);
    // The code links the reward to the chest that AddWoodenChest added, so both strings have to
    // stay equal.
    offer.reward->Code = std::string("wooden");
    settings->shopProducts->emplace_back(std::move(offer));
    provider->SetGameSettings(settings);
}

} // namespace Halvrek::Client::Testing
