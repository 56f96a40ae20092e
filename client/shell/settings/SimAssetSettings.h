#pragma once
// The simulation settings classes that the holders of SimAssetHolders.h keep, for the files that
// read them (the holders header only declares them).
#include "client/shell/settings/SimAssetHolders.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"
#include "sim/rules/settings/BotEmojisSettings.h"
#include "sim/rules/settings/BotMapSettings.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/EffectSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/rules/settings/TutorialSettings.h"
