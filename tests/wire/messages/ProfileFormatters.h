#pragma once
// The player profile's formatter, compiled once in ProfileFormatters.cpp: the profile holds the
// statistics, arena, deck and card records of the meta model, whose readers and writers were most of
// the compiling of each message test that writes a profile.
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/profile/PlayerProfileData.h"

extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Messages::PlayerProfileData>;
