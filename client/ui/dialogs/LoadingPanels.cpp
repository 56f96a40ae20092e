#include "client/ui/dialogs/LoadingPanels.h"

#include "client/shell/util/AsyncUtils.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::UI::Game {
namespace {
// The group held weakly through its object's life: the fade never touches a group whose object is gone.
Tasks::Task<void> Fade(Tasks::FrameLoop& loop, CanvasGroup& group, float to) {
    std::weak_ptr<CanvasGroup> weak;
    {
        // Shares the object's life record without holding it: the weak pointer expires with the object.
        std::shared_ptr<CanvasGroup> alias(std::const_pointer_cast<bool>(group.gameObject().LifeToken().lock()), &group);
        weak = alias;
    }
    co_await Client::AsyncUtils::FadeCanvasGroup(loop, weak, to, LoadingViewUI::FadeDuration, 0, nullptr);
}
} // namespace

Tasks::Task<void> LoadingViewUI::OpenWithFade() {
    auto* group = canvasGroup.Get(*this);
    if (!group) co_return;
    group->blocksRaycasts = true;
    group->interactable = true;
    co_await Fade(world().loop(), *group, 1);
}

Tasks::Task<void> LoadingViewUI::CloseWithFade() {
    auto* group = canvasGroup.Get(*this);
    if (!group) co_return;
    Engine::Ref<CanvasGroup> target(group);
    co_await Fade(world().loop(), *group, 0);
    if (auto* g = target.Get()) {
        g->blocksRaycasts = false;
        g->interactable = false;
    }
}

Tasks::Task<void> LoadingMediatorUI::Open() {
    if (auto* view = View.Get()) co_await view->OpenWithFade();
}
Tasks::Task<void> LoadingMediatorUI::Close() {
    if (auto* view = View.Get()) co_await view->CloseWithFade();
}

} // namespace Halvrek::UI::Game

namespace Halvrek::UI::Common::Panels::Loading {
void LoadingCommonPanelMediatorUI::Initialize() { Log::EngineLog::Info("Initialized"); }
void LoadingCommonPanelMediatorUI::Tick() { Log::EngineLog::Info("Tick"); }
} // namespace Halvrek::UI::Common::Panels::Loading
