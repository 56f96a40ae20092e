// The held preferences scope, compiled once for every test program that holds one.
#include "tests/client/progression/PrefsScopeHandle.h"

#include "tests/client/progression/PrefsScope.h"

namespace Halvrek::Testing {

PrefsScopeHandle::PrefsScopeHandle() : scope_(std::make_unique<PrefsScope>()) {}

PrefsScopeHandle::~PrefsScopeHandle() = default;

}  // namespace Halvrek::Testing
