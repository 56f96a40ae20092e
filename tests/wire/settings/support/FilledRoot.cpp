// The filled settings root, apart from the other helpers: filling it walks every settings record.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

template <>
GSM::GameSettings Filler::Make<GSM::GameSettings>() {
    GSM::GameSettings value = Wire::RecordFactory<GSM::GameSettings>::Create();
    FillRecord(value);
    return value;
}

}  // namespace Halvrek::SettingsWireTesting
