#pragma once
// Base of the tutorial commands: lookups of tutorial states and settings entries by code (the
// first match wins), and whether a list of states is all done.
#include <cstdint>
#include <optional>
#include <string_view>

#include "meta/model/ModelSupport.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/tutorials/TutorialModel.h"
#include "meta/model/tutorials/TutorialsModel.h"
#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

class BaseTutorialMetaCommand : public MetaModels::BaseMetaCommand {
protected:
    using TutorialModel = MetaModels::Tutorials::TutorialModel;

    static bool TryGetModel(RecordArray<TutorialModel>& models, std::optional<std::string_view> code,
                            TutorialModel*& model) {
        model = SettingsLookup::FindFirst(models, [&](const TutorialModel& t) { return t.Code == code; });
        return model != nullptr;
    }
    // The Index of the first settings entry with that code; 0 and false when none has it.
    template <class Settings>
    static bool TryGetIndex(const RecordArray<Settings>& settings, std::optional<std::string_view> code,
                            int32_t& index) {
        const Settings* found =
            SettingsLookup::FindFirst(settings, [&](const Settings& s) { return s.Code == code; });
        index = found ? found->Index : 0;
        return found != nullptr;
    }
    // True when every state is completed, also for none.
    static bool IsAllCompleted(const RecordArray<TutorialModel>& models) {
        if (!models) return true;
        for (const auto& t : *models)
            if (t && !t->IsCompleted) return false;
        return true;
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
