// The shop world's settings, catalogue entries and player, apart from the runner's wire replay.
#include "tests/meta/rules/commands/shop/ShopFixture.h"

namespace Halvrek::SharedLogic::ShopTesting {

GameSettings ShopSettings() {
    GameSettings s;
    GameSettingsModels::TrophyRoadSettings road;
    road.Arenas.emplace();
    const std::vector<std::vector<NullableString>> cards{{"archer", "knight"}, {"mage", "archer"}, {}};
    for (int32_t level = 0; level < 3; ++level) {
        GameSettingsModels::ArenaSettings arena;
        arena.Level = level;
        arena.MinTrophies = level * 100;
        arena.AvailableCards = cards[static_cast<size_t>(level)];
        arena.Rewards.emplace();
        road.Arenas->emplace_back(arena);
    }
    s.TrophyRoadSettings = road;
    Source::GameSettings::CardsSettings::CardsSettings cardSettings;
    cardSettings.Cards.emplace();
    using Source::GameSettings::CardsSettings::Rarity;
    for (auto [code, rarity] : {std::pair{"archer", Rarity::Common}, std::pair{"knight", Rarity::Rare},
                                std::pair{"mage", Rarity::Epic}}) {
        Source::GameSettings::CardsSettings::CardSettings card;
        card.Code = code;
        card.Rarity = rarity;
        cardSettings.Cards->emplace_back(card);
    }
    s.CardsSettings = cardSettings;
    SharedLogics::EmojiSystemSettings emoji;
    emoji.DeckSettings = SharedLogics::EmojiDeckSettings{1, 2};
    emoji.Emojies.emplace();
    s.emojiSystemSettings = emoji;
    s.shopProducts.emplace();
    return s;
}

PurchasableProduct Product(std::string id, ShopItemCategory category, CurrencyType currency, std::string price,
                           BaseReward reward) {
    PurchasableProduct p;
    p.productId = std::move(id);
    p.isActive = true;
    p.category = category;
    p.currency = currency;
    p.price = std::move(price);
    p.reward = std::move(reward);
    p.duration = "0";
    return p;
}

ShopRun::ShopRun(GameSettings gameSettings) : settings(std::move(gameSettings)), model(settings) {
    model.lastRandomState = RandomExtensions::GetState(MetaRandom(Seed));
    model.gameProgression->TrophyRoadModel->DateMaximumTrophies = DateTime();
    (*model.gameProgression->TrophyRoadModel->ArenaModels)[0]->IsUnlocked = true;
    for (const char* code : {"archer", "knight"}) {
        MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Grade = 0;
        model.collection->Cards->emplace_back(card);
    }
    MetaModels::CardsModel::CollectionModel::CardModel locked;
    locked.Code = "mage";
    locked.Grade = MetaModels::CardsModel::CollectionModel::CardModel::LockedGrade;
    model.collection->Cards->emplace_back(locked);
}

std::vector<std::string> Ids(const RecordArray<PurchasableProduct>& list) {
    std::vector<std::string> ids;
    for (const auto& p : *list) ids.push_back(p->productId.value_or("(null)"));
    return ids;
}

std::vector<std::string> Ids(const RecordArray<MetaModels::Shop::GeneratedDailyProduct>& list) {
    std::vector<std::string> ids;
    for (const auto& p : *list) ids.push_back(p->productId.value_or("(null)"));
    return ids;
}

}  // namespace Halvrek::SharedLogic::ShopTesting
