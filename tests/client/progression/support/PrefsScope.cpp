// The test's preferences scope, compiled once for every test program that holds one.
#include "tests/client/progression/PrefsScope.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "client/shell/util/PlayerPrefsHelper.h"

namespace Halvrek::Testing {

// Gives a test its own preferences store in a temporary directory and installs it in
// PlayerPrefsHelper for as long as the scope lives.
PrefsScope::PrefsScope() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test and process id together keep parallel test programs out of each other's
    // directory.
    dir = std::filesystem::temp_directory_path() /
          ("progression-" + std::string(test ? test->test_suite_name() : "suite") + "-" +
           std::string(test ? test->name() : "test") + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
    Client::PlayerPrefsHelper::SetStore(store.get());
}

PrefsScope::~PrefsScope() {
    // Detached before the store is destroyed, so the helper never holds a dangling pointer; the
    // directory goes last, once the store is gone.
    Client::PlayerPrefsHelper::SetStore(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace Halvrek::Testing
