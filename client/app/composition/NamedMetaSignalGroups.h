#pragma once
// The table of meta signals fired by name, filled in groups by the signals' names; each group's file
// instantiates only its own signals' entries.
#include <functional>
#include <map>
#include <string_view>

#include "client/app/composition/NamedMetaSignals.h"

namespace Halvrek::Client::NamedMetaSignalGroups {

using Table = std::map<std::string_view, NamedMetaSignals::Fire, std::less<>>;

void AddAToC(Table& table);
void AddDToQ(Table& table);
void AddRToW(Table& table);

} // namespace Halvrek::Client::NamedMetaSignalGroups
