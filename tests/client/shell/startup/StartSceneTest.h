#pragma once
// The start scene director's fixture: one rig, a captured log and remote content on. One class for
// every file of the director's tests (one test suite, one fixture).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/EngineLog.h"
#include "tests/client/shell/startup/StartSceneRig.h"

namespace Halvrek::Client::Testing {

struct HasRemoteContent {
    explicit HasRemoteContent(bool value) : saved(ContentDeliveryDirector::HasRemoteContent) { ContentDeliveryDirector::HasRemoteContent = value; }
    ~HasRemoteContent() { ContentDeliveryDirector::HasRemoteContent = saved; }
    bool saved;
};

struct StartSceneTest : ::testing::Test {
    HasRemoteContent remote{true};
    Log::ScopedLogCapture log;
    StartSceneRig rig;
    std::shared_ptr<StartSceneDirector> director;

    void Start() {
        director = rig.Make();
        director->Initialize();
    }
    bool Called(const std::string& name) const { return rig.script.Find(name) != nullptr; }
};

}  // namespace Halvrek::Client::Testing
