#pragma once
// A PrefsScope held for a fixture whose header must not read the preferences' own headers (the JSON
// library among them); it is made and dropped in support/PrefsScopeHandle.cpp.
#include <memory>

namespace Halvrek::Testing {

struct PrefsScope;

class PrefsScopeHandle {
public:
    PrefsScopeHandle();
    ~PrefsScopeHandle();
    PrefsScopeHandle(const PrefsScopeHandle&) = delete;
    PrefsScopeHandle& operator=(const PrefsScopeHandle&) = delete;

private:
    std::unique_ptr<PrefsScope> scope_;
};

}  // namespace Halvrek::Testing
