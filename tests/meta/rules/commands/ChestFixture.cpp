// The chest tests' settings builders, compiled once.
#include "tests/meta/rules/commands/ChestFixture.h"

namespace Halvrek::SharedLogic::RulesTesting {

GameSettings ChestWorldSettings() {
    GameSettings s = BaseSettings();
    const std::tuple<const char*, Rarity, Nation> cards[] = {
        {"c1", Rarity::Common, Nation::Rome},  {"c2", Rarity::Common, Nation::Celt},
        {"r1", Rarity::Rare, Nation::China},   {"r2", Rarity::Rare, Nation::Hun},
        {"e1", Rarity::Epic, Nation::Greek},   {"l1", Rarity::Legendary, Nation::Africa},
    };
    // The cards are appended to whatever BaseSettings already lists; nothing is cleared.
    for (const auto& [code, rarity, nation] : cards) {
        Source::GameSettings::CardsSettings::CardSettings card;
        card.Code = code;
        card.Rarity = rarity;
        card.Nation = nation;
        s.CardsSettings->Cards->emplace_back(card);
    }
    // BaseSettings has to supply at least two arenas, because indexing does not create them. The
    // assignments below replace the card lists of these two and leave later arenas as they are.
    auto& arenas = *s.TrophyRoadSettings->Arenas;
    arenas[0]->AvailableCards = std::vector<NullableString>{"c1", "c2", "r1", "e1"};
    arenas[1]->AvailableCards = std::vector<NullableString>{"r2", "c1"};
    return s;
}

// Writes straight into the collection without running a command. Codes are not checked for
// duplicates, so naming a card twice gives two entries, each with grade 0.
void Own(World& w, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Grade = 0;
        w.model.collection->Cards->emplace_back(card);
    }
}

// Appends at the end, so the newest chest is the last one in the list. An existing chest with the
// same code is neither replaced nor reported.
void AddChest(World& w, Wire::Polymorphic<GameSettingsModels::BaseChestSettings> chest) {
    w.settings.ChestSettings->chestSettings->push_back(std::move(chest));
}

RecordArray<GameSettingsModels::StaticCardsData> CardEntries(std::vector<CardEntry> entries) {
    // Starts from an empty vector and not from an unset array, so a chest without cards has an
    // empty list and emplace_back has a list to work on.
    RecordArray<GameSettingsModels::StaticCardsData> out = std::vector<Box<GameSettingsModels::StaticCardsData>>{};
    for (const auto& e : entries) {
        GameSettingsModels::StaticCardsData d;
        d._code = e.code;
        d._amount = e.amount;
        d._asNewCard = e.asNew;
        out->emplace_back(d);
    }
    return out;
}

// Combines gold and cards in one chest; an empty card list makes a chest that gives gold only.
GameSettingsModels::StaticChestSettings StaticChest(const char* code, int32_t gold, std::vector<CardEntry> cards) {
    GameSettingsModels::StaticChestSettings chest;
    chest.Code = code;
    chest._gold = gold;
    chest._staticCardsData = CardEntries(std::move(cards));
    return chest;
}

// Sets no gold. The asNew flag of each entry decides whether its amount is kept or replaced by the
// amount for the card's rarity on opening.
GameSettingsModels::StaticCardSettings StaticCardChest(const char* code, std::vector<CardEntry> cards) {
    GameSettingsModels::StaticCardSettings chest;
    chest.Code = code;
    chest._staticCardsData = CardEntries(std::move(cards));
    return chest;
}

// Order and duplicates are kept: {Common, 5} and {Common, 6} stay two entries, and a wild chest
// then draws a card for each of them in this order.
RecordArray<GameSettingsModels::RarityData> RarityList(std::vector<std::pair<Rarity, int32_t>> items) {
    RecordArray<GameSettingsModels::RarityData> out = std::vector<Box<GameSettingsModels::RarityData>>{};
    for (const auto& [r, v] : items) {
        GameSettingsModels::RarityData d;
        d._rarity = r;
        d._value = v;
        out->emplace_back(d);
    }
    return out;
}

GameSettingsModels::WildChestSettings WildChest(const char* code, std::vector<std::pair<Rarity, int32_t>> cards) {
    GameSettingsModels::WildChestSettings chest;
    chest.Code = code;
    chest._cardsData = RarityList(std::move(cards));
    return chest;
}

GameSettingsModels::RandomChestSettings EmptyRandomChest(const char* code) {
    GameSettingsModels::RandomChestSettings chest;
    chest.Code = code;
    // The per-arena lists built here have one element each, enough for the first arena only. A
    // test that puts the player in a later arena has to lengthen them.
    chest._cardsPerArena = std::vector<int32_t>{0};
    GameSettingsModels::Range gold;
    chest._goldPerArena = std::vector<Box<GameSettingsModels::Range>>{Box<GameSettingsModels::Range>(gold)};
    // The rarity and rune lists are present but empty, so code that walks them finds no entries
    // instead of an unset list.
    chest._copyCardRarityFactors = RarityList({});
    chest._newCardMultiplierPerArena = std::vector<int32_t>{1};
    chest._newCardRarityFactors = RarityList({});
    chest._uniqueCardsByRarity = RarityList({});
    chest._runeTypes = std::vector<Box<GameSettingsModels::RuneTypeSettings>>{};
    return chest;
}

Box<GameSettingsModels::RuneTypeSettings> RuneEntry(MetaModels::ResourceModel::RuneType type, int32_t probability,
                                                    std::vector<int32_t> maxPerArena) {
    GameSettingsModels::RuneTypeSettings e;
    e._runeType = type;
    e._probability = probability;
    e._maxPerArena = std::move(maxPerArena);
    return Box<GameSettingsModels::RuneTypeSettings>(e);
}

// Both handlers capture this and are not unsubscribed here. The recorder must therefore stay at
// its address and live as long as commands run on w.
ChestNotices::ChestNotices(World& w) {
    w.model.rewardsModel->OnRewardGroupApplied.Subscribe(
        [this](const std::vector<Source::RewardData::RewardGroup>& groups, int32_t id) {
            // One text is built per notice, not per group. Id 7 with a group of type 1, code "box"
            // and a single reward of type 2 without a code and value 10 gives "applied 7: [1 box
            // 2/null/10]".
            std::string text = "applied " + std::to_string(id) + ":";
            for (const auto& g : groups) {
                // Types are printed as numbers, so the expected texts in the tests depend on the
                // enumeration values. A missing code prints as "null".
                text += " [" + std::to_string(static_cast<int>(g.rewardType)) + " " + g.code.value_or("null");
                // The group must have its reward list set, since it is dereferenced without a
                // check; an empty list just leaves the type and code in the brackets.
                for (const auto& r : *g.Rewards)
                    text += " " + std::to_string(static_cast<int>(r->RewardType)) + "/" +
                            r->Code.value_or("null") + "/" + std::to_string(r->Value);
                text += "]";
            }
            applied.push_back(text);
        });
    // The currency and the amount are ignored, so an accrual of another currency would add its
    // source as well.
    w.model.gameResources->OnCurrencyAccrual.Subscribe(
        [this](Shop::CurrencyType, int32_t, MetaModels::Commands::RewardSource s) {
            sources.push_back(static_cast<int>(s));
        });
}

}  // namespace Halvrek::SharedLogic::RulesTesting
