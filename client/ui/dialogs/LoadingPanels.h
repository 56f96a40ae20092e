#pragma once
// The loading overlay that covers the screen and swallows input while the top layer waits for a task,
// and two screen types of the common set without behaviour.
#include <memory>

#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::UI::Game {

class LoadingViewUI final : public Engine::Cloneable<LoadingViewUI, Client::UI::BaseViewUI> {
public:
    static constexpr float FadeDuration = 0.2f;
    Client::UI::ViewLink<CanvasGroup> canvasGroup;
    // Blocks input from the start of the fade-in to the end of the fade-out.
    Tasks::Task<void> OpenWithFade();
    Tasks::Task<void> CloseWithFade();
};

class LoadingMediatorUI final : public Client::UI::BaseMediatorUI<LoadingViewUI> {
public:
    explicit LoadingMediatorUI(LoadingViewUI& view) : BaseMediatorUI(view) {}
    Tasks::Task<void> Open();
    Tasks::Task<void> Close();
};

} // namespace Halvrek::UI::Game

namespace Halvrek::UI::Common::Panels::Loading {
class LoadingCommonPanelViewUI final : public Engine::Cloneable<LoadingCommonPanelViewUI, Client::UI::BaseViewUI> {};
class LoadingCommonPanelMediatorUI final : public Client::UI::BaseMediatorUI<LoadingCommonPanelViewUI> {
public:
    explicit LoadingCommonPanelMediatorUI(LoadingCommonPanelViewUI& view) : BaseMediatorUI(view) {}
    void Initialize() override;
    void Tick();
};
} // namespace Halvrek::UI::Common::Panels::Loading

namespace Halvrek::UI::Common::Panels::Black {
class BlackCommonPanelViewUI final : public Engine::Cloneable<BlackCommonPanelViewUI, Client::UI::BaseViewUI> {};
class BlackCommonPanelMediatorUI final : public Client::UI::BaseMediatorUI<BlackCommonPanelViewUI> {
public:
    explicit BlackCommonPanelMediatorUI(BlackCommonPanelViewUI& view) : BaseMediatorUI(view) {}
};
} // namespace Halvrek::UI::Common::Panels::Black
