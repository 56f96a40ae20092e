// The quest UI adapters of the application scope: apart from CommonInstaller.cpp so that no one
// installer file compiles every binding.
#include "client/app/composition/Installers.h"
#include "client/app/composition/QuestBindings.h"

namespace Halvrek::Client {

void CommonInstaller::BindQuestUIFactory(DI::DiContainer& container) { BindQuestRecordAdapters(container); }

} // namespace Halvrek::Client
