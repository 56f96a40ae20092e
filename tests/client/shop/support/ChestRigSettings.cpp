// The chest screens rig's settings edit, compiled apart from the rig's set-up.
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/shop/chests/ChestRig.h"

namespace Halvrek::Testing {

void ChestRig::StartWithArcher() {
    models.settings.CollectionSettings->AvailableOnStart = std::vector<SharedLogic::NullableString>{"archer"};
}

}  // namespace Halvrek::Testing
