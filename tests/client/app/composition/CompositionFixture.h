#pragma once
// The composition rig with the application's screen and a few steps the composition tests share; the
// steps' bodies are in the support library so the top layer and lobby headers are parsed once.
#include <gtest/gtest.h>

#include <memory>

#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::UI::Common {
class TopUIConductor;
}

namespace Halvrek::Client::Testing {

struct CompositionTest : CompositionRig, ::testing::Test {
    ScreenResolution screen{1280, 720};
    std::shared_ptr<::Halvrek::UI::Common::TopUIConductor> TopLayer();
    // A screen up on the real top layer, for a start-scene director to close when it begins.
    void RaiseTopScreen();
    void LoadModel();
    // The lobby is loaded and the start scene's warm-up reached its warmers (the chest database loaded).
    bool LobbyWarmed();

    void SetUp() override;
};

} // namespace Halvrek::Client::Testing
