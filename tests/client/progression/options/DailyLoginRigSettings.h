#pragma once
// The daily login panel fixture's settings, compiled apart from the panel's tests.
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::DailyLogin {

// Seven first-login rewards (gold 10, 11, ...; the third an archer card of 2), and one day of them.
void PrepareSettings(MetaServicesRig& rig);

}  // namespace Halvrek::Testing::DailyLogin
