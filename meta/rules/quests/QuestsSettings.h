#pragma once
// The quest catalogue of the game settings (its presets and counts). Its members, the quest kinds
// and their lookups belong to the quest rules; until they land the record is empty, so a settings
// root can already hold (and copy, and compare) its quests part.
namespace Halvrek::SharedLogic::Source::GameSettings::QuestsSettings {

class QuestsSettings {
public:
    friend bool operator==(const QuestsSettings&, const QuestsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::QuestsSettings
