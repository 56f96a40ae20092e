#pragma once
// Base of the nation commands: the lookups of the player's nation states.
#include <cstdint>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/nations/NationModel.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Nations {

class BaseNationMetaCommand : public BaseMetaCommand {
protected:
    // The first state of that nation.
    bool TryGetNationModel(int32_t nationId, MetaModels::Nations::NationModel*& model) {
        model = nullptr;
        auto& nations = metaModel().nations->Nations;
        if (!nations) return false;
        for (auto& n : *nations) {
            if (n && n->NationId == nationId) {
                model = n.Get();
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] static MetaModels::Nations::NationModel CreateEmptyModel(int32_t nationId) {
        MetaModels::Nations::NationModel model;
        model.NationId = nationId;
        model.Glory = 0;
        model.Rating = 0;
        return model;
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Nations
