// The model-hash walk over one group of the model's members (see ModelHashWalker.h).
#include "tests/wire/meta_model/ModelHashWalker.h"

namespace Halvrek::SharedLogic::MetaModels::HashWalkTesting {

HALVREK_WALK_GROUP_3(HALVREK_WALK_INSTANTIATE)

}  // namespace Halvrek::SharedLogic::MetaModels::HashWalkTesting
