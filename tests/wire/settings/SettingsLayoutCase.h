#pragma once
// One settings record in the layout test: its name, the dump of its zero record as written, and the
// expected dump. The cases are built in three files (SettingsLayoutCases*.cpp): the readers and
// writers of every record made one file one of the costliest to compile.
#include <string>
#include <vector>

#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

template <class T>
std::string ZeroLayout() {
    const T zero = Read<T>(Bytes{static_cast<uint8_t>(IsArrayForm<T>() ? 0x90 : 0x80)});
    return Decoded(Write(zero));
}

struct LayoutCase {
    const char* record;
    std::string (*layout)();
    std::string expected;
};

// The cases in the order the test runs them: the root, rewards, cards, chests and decks; locations,
// variants, trophy road, experience and war pass; events, dates, tutorials, emoji, ads and daily login.
std::vector<LayoutCase> RootRewardsCardsAndChestsLayouts();
std::vector<LayoutCase> BattleAndProgressionLayouts();
std::vector<LayoutCase> EventsTutorialsAndOthersLayouts();

}  // namespace Halvrek::SettingsWireTesting
