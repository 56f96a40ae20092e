/*
 * Declares explicit instantiations of RecordFormatter for seventeen record types, so a test that
 * includes this header links to shared code instead of instantiating the readers and writers
 * again. The matching definitions are split over two source files, and both have to be linked into
 * the tests that use these records.
 */
#pragma once
// The formatters of the meta model's inner records that the read tests take one by one, compiled once
// in InnerFormatters*.cpp (the model's own sub-models are compiled once by the model): their readers
// were most of the compiling of the read tests.
#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "platform/msgpack/RecordFormatter.h"

// A new record takes two edits: an extern line here and the same line without extern in one of the
// source files. The standard exempts inline functions from the suppression, so a member defined in
// the class body may still be instantiated by an including file that wants to inline it.
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::WarPassModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::WarPassLevel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::TokenPoolModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::WarPassSeasonStatistics>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::WarPassStatistics>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::ResourceModel::BaseResourceModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::Fine>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::FineTypeGroup>;
// From this line on the definitions are in InnerFormatters2.cpp; the eight above are in
// InnerFormatters.cpp.
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::ChestFine>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleVariantModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::SupplyPackState>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::ShopItems>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSlotModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckCommanderSlotModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Ads::ConstAdsRewardState>;
