#pragma once
// A preferences store of its own for one test (the audio service reads its switches from it); the
// folder is named after the test and the process, so tests running side by side never share it.
// Made and dropped in support/PrefsScope.cpp, compiled once: the preferences helper's JSON headers
// stay out of the tests.
#include <filesystem>
#include <memory>

#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Testing {

struct PrefsScope {
    PrefsScope();
    ~PrefsScope();
    PrefsScope(const PrefsScope&) = delete;
    PrefsScope& operator=(const PrefsScope&) = delete;
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
};

}  // namespace Halvrek::Testing
