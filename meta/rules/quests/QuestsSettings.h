#pragma once
// The quest catalogue of the game settings (its presets and counts). Its members, the quest kinds
// and their lookups belong to the quest rules; until they land the record is empty, so a settings
// root can already hold, copy, compare and carry its quests part (an empty table: a map of its
// members, none yet).
#include "wire/core/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::QuestsSettings {

class QuestsSettings {
public:
    static constexpr auto MessagePackKeys() { return Halvrek::Wire::MapRecord(); }

    friend bool operator==(const QuestsSettings&, const QuestsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::QuestsSettings
