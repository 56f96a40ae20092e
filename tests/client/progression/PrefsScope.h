#pragma once
// A preferences store of its own for one test (the audio service reads its switches from it); the
// folder is named after the test and the process, so tests running side by side never share it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Testing {

struct PrefsScope {
    PrefsScope() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("progression-" + std::string(test ? test->test_suite_name() : "suite") + "-" +
               std::string(test ? test->name() : "test") + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        Client::PlayerPrefsHelper::SetStore(store.get());
    }
    ~PrefsScope() {
        Client::PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
};

}  // namespace Halvrek::Testing
