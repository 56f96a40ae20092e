// The meta signals the client's services fire by name; the table is built in three files by name, so
// that no one file instantiates every signal's entry.
#include "client/app/composition/NamedMetaSignals.h"

#include <stdexcept>
#include <string>

#include "client/app/composition/NamedMetaSignalGroups.h"

namespace Halvrek::Client {

NamedMetaSignals::NamedMetaSignals(Signals::SignalHub& hub) : hub_(&hub) {
    NamedMetaSignalGroups::AddAToC(fires_);
    NamedMetaSignalGroups::AddDToQ(fires_);
    NamedMetaSignalGroups::AddRToW(fires_);
}

void NamedMetaSignals::FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) {
    const auto it = fires_.find(signalName);
    if (it == fires_.end()) throw std::invalid_argument("no meta signal named " + std::string(signalName));
    it->second(*hub_, args);
}

} // namespace Halvrek::Client
