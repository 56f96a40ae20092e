#pragma once
// Whether a catalogue entry may be handed out now: a quest about a card needs the card unlocked, one
// about a battle mode needs the mode open (and a special-event mode its event running), one about a
// location needs the location unlocked. One checker per kind; none changes the model or draws.
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/rules/quests/BaseQuestSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Quests {

// An entry of a class that no checker serves.
class QuestCheckerNotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class QuestAvailabilityHelper {
public:
    QuestAvailabilityHelper() = delete;

    using Settings = GameSettingsModels::Quest::BaseQuestSettings;

    class IQuestAvailabilityChecker {
    public:
        virtual ~IQuestAvailabilityChecker() = default;
        [[nodiscard]] virtual const std::type_info& GetSettingsType() const = 0;
        [[nodiscard]] virtual bool CheckQuestAvailable(const Settings& settings, const MetaModels::MetaModel& metaModel,
                                                       const GameSettingsModels::GameSettings& gameSettings,
                                                       Wire::DateTime date) const = 0;
    };

    // Serves the kind T; available by default.
    template <class T>
    class QuestAvailabilityChecker : public IQuestAvailabilityChecker {
    public:
        [[nodiscard]] const std::type_info& GetSettingsType() const override { return typeid(T); }
        [[nodiscard]] bool CheckQuestAvailable(const Settings&, const MetaModels::MetaModel&,
                                               const GameSettingsModels::GameSettings&, Wire::DateTime) const override {
            return true;
        }
    };

    // The answer of the checker of the entry's own class.
    [[nodiscard]] static bool CheckQuestAvailable(const Settings& settings, const MetaModels::MetaModel& metaModel,
                                                  const GameSettingsModels::GameSettings& gameSettings,
                                                  Wire::DateTime date);
    // The first checker whose settings class is exactly `settingsType`; none is an error
    // ("Checker not implemented for settings type: " and the class's full name).
    [[nodiscard]] static const IQuestAvailabilityChecker& GetChecker(const std::type_info& settingsType);
    // One checker of each kind, in their fixed order.
    [[nodiscard]] static const std::vector<std::unique_ptr<IQuestAvailabilityChecker>>& checkers();
};

}  // namespace Halvrek::SharedLogic::Quests
