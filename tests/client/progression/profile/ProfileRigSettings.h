#pragma once
// The profile panel fixture's model and settings, compiled apart from the panel's set-up.
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::Profile {

// Routes the rename notice, fills the levels, arenas and endless road, and sets the model's edit.
void PrepareModelAndSettings(MetaServicesRig& rig);

}  // namespace Halvrek::Testing::Profile
