/*
 * Emits the RecordFormatter members of eight record types in this translation unit through
 * explicit instantiation definitions. Each one answers an extern template declaration in the
 * header, which tells including files not to instantiate for themselves. Without its definition a
 * declaration can end in an unresolved symbol at link time, and a program may hold only one
 * definition per type.
 */
#include "tests/wire/meta_model/InnerFormatters.h"

// The war-pass, statistics, resource and chest-fine records (the others in InnerFormatters2.cpp).
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::WarPassModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::WarPassLevel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel::TokenPoolModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::WarPassSeasonStatistics>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::WarPassStatistics>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::ResourceModel::BaseResourceModel>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::Fine>;
template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::FineTypeGroup>;
