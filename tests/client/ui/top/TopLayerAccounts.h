#pragma once
// Two accounts to choose from, made in TopLayerAccounts.cpp: their models are built there, not in
// the tests.
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::Client::UI::Testing {

// Ada (250 experience points, 100 trophies) and Bo (0, 450), both with avatar 2.
SharedLogic::Messages::AccountsList Accounts();

}  // namespace Halvrek::Client::UI::Testing
