/*
 * Forwards the sign-in's registration time query and restart request to the application's own
 * objects.
 */
#include "client/app/composition/AuthAdapters.h"

#include "client/integrations/analytics/UserInfo.h"
#include "client/shell/scenes/GameRestartDirector.h"

namespace Halvrek::Client {

Wire::DateTime UserInfoRegistration::RegistrationDateTime() { return info_->RegistrationDateTime(); }

void AuthGameRestarter::RestartGame() { restart_->RestartGame(); }

} // namespace Halvrek::Client
