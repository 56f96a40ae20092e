/*
 * Holds the single explicit instantiation that the header's extern declaration relies on.
 */
#include "tests/wire/messages/ProfileFormatters.h"

template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Messages::PlayerProfileData>;
