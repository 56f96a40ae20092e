// The one instantiation of the model's formatter (declared extern in the header): every file that
// hashes or sends the model would otherwise compile the formatters of all its records again.
#include "meta/model/MetaModel.h"

template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::MetaModel>;

namespace Halvrek::SharedLogic::MetaModels {

MetaModel::MetaModel(const MetaModel&) = default;
MetaModel::MetaModel(MetaModel&&) noexcept = default;
MetaModel& MetaModel::operator=(const MetaModel&) = default;
MetaModel& MetaModel::operator=(MetaModel&&) noexcept = default;
MetaModel::~MetaModel() = default;
bool operator==(const MetaModel&, const MetaModel&) = default;

}  // namespace Halvrek::SharedLogic::MetaModels
