/*
 * Writes a migration failure to the error log: "x" is logged as "Migration failed: x".
 */
#include "client/app/composition/ShellAdapters.h"

#include "client/shell/util/Logger.h"

namespace Halvrek::Client {

void MigrationSceneFlow::ShowMigrationError(const std::string& message) { Logger::LogError("Migration failed: " + message); }

} // namespace Halvrek::Client
