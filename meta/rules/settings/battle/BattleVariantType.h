#pragma once
// A permanent battle mode or one that exists only while a special event runs.
#include <cstdint>

namespace Halvrek::SharedLogic::GameSettingsModels {

enum class BattleVariantType : int32_t {
    Default = 0,
    SpecialEvent = 1,
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
