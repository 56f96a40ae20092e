// A third of the settings records' formatters, compiled once (declared extern in GameSettings.h).
#include "meta/rules/settings/GameSettings.h"

#define HALVREK_RECORD_FORMATTER(T) template struct ::Halvrek::Wire::RecordFormatter<T>;
HALVREK_GAME_SETTINGS_RECORDS_1(HALVREK_RECORD_FORMATTER)
