// The filled settings root, apart from the other helpers; its boxed parts are filled in the Filled*.cpp files.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

template <>
GSM::GameSettings Filler::Make<GSM::GameSettings>() {
    return MakeFilled<GSM::GameSettings>();
}

}  // namespace Halvrek::SettingsWireTesting
