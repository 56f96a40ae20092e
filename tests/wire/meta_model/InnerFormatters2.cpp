/*
 * Emits the RecordFormatter members of the other nine record types that the header declares
 * extern, as a second translation unit that can compile in parallel with the first. A type belongs
 * in one of the two files only: a definition in both breaks the one-definition rule, and one in
 * neither can leave tests unlinked.
 */
#include "tests/wire/meta_model/InnerFormatters.h"

// The chest, battle-variant, shop, card, deck and ads records.
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::ChestFine>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleVariantModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::SupplyPackState>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::ShopItems>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSlotModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckCommanderSlotModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Ads::ConstAdsRewardState>;
