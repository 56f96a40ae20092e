#pragma once
// The quest catalogue of the game settings: the quests (any of the 23 kinds, in catalogue order),
// the preset first quests and how many quests of each list are drawn from which pools.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/quests/GeneratedQuest.h"
#include "meta/rules/quests/BaseQuestSettings.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::QuestsSettings {

// Fixed first quests of a new player. The entries are placed into the player's lists as they are.
class PresetQuests {
public:
    Quests::GeneratedQuestList FirstSeasonQuests;
    Quests::GeneratedQuestList FirstDailyQuests;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"FirstSeasonQuests">(&PresetQuests::FirstSeasonQuests),
                         Key<"FirstDailyQuests">(&PresetQuests::FirstDailyQuests));
    }

    friend bool operator==(const PresetQuests& a, const PresetQuests& b) {
        return Quests::SameQuestLists(a.FirstSeasonQuests, b.FirstSeasonQuests) &&
               Quests::SameQuestLists(a.FirstDailyQuests, b.FirstDailyQuests);
    }
};

class QuestsCountSettings {
public:
    // One slot per element: the pool number to draw from, -1 for a pool number drawn at random.
    // Special quests count only the lengths.
    class QuestsCount {
    public:
        std::optional<std::vector<int32_t>> freeQuestsPoolTypes;
        std::optional<std::vector<int32_t>> warpassQuestsPoolTypes;

        static constexpr auto MessagePackKeys() {
            using namespace Halvrek::Wire;
            return MapRecord(Key<"freeQuestsPoolTypes">(&QuestsCount::freeQuestsPoolTypes),
                             Key<"warpassQuestsPoolTypes">(&QuestsCount::warpassQuestsPoolTypes));
        }

        friend bool operator==(const QuestsCount&, const QuestsCount&) = default;
    };

    Box<QuestsCount> dailyQuestsCount;
    Box<QuestsCount> specialQuestsCount;
    Box<QuestsCount> seasonQuestsCount;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"dailyQuestsCount">(&QuestsCountSettings::dailyQuestsCount),
                         Key<"specialQuestsCount">(&QuestsCountSettings::specialQuestsCount),
                         Key<"seasonQuestsCount">(&QuestsCountSettings::seasonQuestsCount));
    }

    friend bool operator==(const QuestsCountSettings&, const QuestsCountSettings&) = default;
};

class QuestsSettings {
public:
    using QuestSettingsRef = GameSettingsModels::Quest::QuestSettingsRef;

    std::optional<std::vector<QuestSettingsRef>> Quests;
    Box<Source::GameSettings::QuestsSettings::PresetQuests> PresetQuests;
    Box<Source::GameSettings::QuestsSettings::QuestsCountSettings> QuestsCountSettings;

    // The first catalogue entry whose Code equals `questCode`; false and null when none does, also
    // for a missing catalogue.
    [[nodiscard]] bool TryGetQuest(std::string_view questCode,
                                   const GameSettingsModels::Quest::BaseQuestSettings*& questSettings) const {
        questSettings = nullptr;
        if (!Quests) return false;
        for (const auto& q : *Quests) {
            if (q.HasValue() && q->Code && *q->Code == questCode) {
                questSettings = q.Get();
                return true;
            }
        }
        return false;
    }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Quests">(&QuestsSettings::Quests), Key<"PresetQuests">(&QuestsSettings::PresetQuests),
                         Key<"QuestsCountSettings">(&QuestsSettings::QuestsCountSettings));
    }

    friend bool operator==(const QuestsSettings&, const QuestsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::QuestsSettings
