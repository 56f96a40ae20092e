#pragma once
// The signed-in application scope with the downloadable content's catalog up and the client settings
// database loaded, as the start scene leaves them before a battle.
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/settings/SettingsProvider.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

struct SettingsLoadedApplicationTest : SignedInApplicationTest {
    void SetUp() override {
        SignedInApplicationTest::SetUp();
        auto init = App().Resolve<RemoteAssetProvider>()->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
        auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }
};

}  // namespace Halvrek::Client::Testing
