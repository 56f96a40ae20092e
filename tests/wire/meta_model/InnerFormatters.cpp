#include "tests/wire/meta_model/InnerFormatters.h"

template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::WarPassModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::WarPassLevel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::TokenPoolModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::WarPassSeasonStatistics>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::WarPassStatistics>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::ResourceModel::BaseResourceModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::Fine>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::FineTypeGroup>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::ChestFine>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleVariantModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::SupplyPackState>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::ShopItems>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSlotModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckCommanderSlotModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Ads::ConstAdsRewardState>;
