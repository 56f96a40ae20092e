#pragma once
// The quest director with its 23 processors, and the quest records' 23 adapters with their factory.
// Their bindings name every quest kind, so they sit in files of their own, apart from the installers.
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

// The director (single, eager) over every processor, each bound as itself and as a processor.
void BindQuestDirectorAndProcessors(DI::DiContainer& container);
// The adapters, each bound as itself and as an adapter, the factory over them and their ports.
void BindQuestRecordAdapters(DI::DiContainer& container);

} // namespace Halvrek::Client
