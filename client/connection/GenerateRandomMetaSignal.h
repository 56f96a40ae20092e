#pragma once
// The meta signal that draws a new random seed; the signal bindings bind it to the shared-logic
// command, which takes no arguments.
#include "client/meta/IMetaSignal.h"

namespace Halvrek::Meta {

struct GenerateRandomMetaSignal final : IMetaSignal {
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override { return {}; }
};

}  // namespace Halvrek::Meta
