/*
 * Builds the soft tip controller of a screen from the scene objects that carry a SoftTipViewUI,
 * and wraps it so that the screen can call it whether or not a controller was made.
 */
#include "client/shell/composition/ScreenSoftTips.h"

#include "client/quests/LobbySoftTips.h"
#include "client/ui/common/SoftTipViewUI.h"

namespace Halvrek::Client {

namespace {

// With no inner controller every call does nothing, so callers need no null check.
class ScreenController final : public Collection::ICardInfoSoftTips {
public:
    explicit ScreenController(std::unique_ptr<Tutorial::LobbyPanelSoftTipsController> controller) : controller_(std::move(controller)) {}
    void Update(const std::string& cardCode) override {
        if (controller_) controller_->Update(cardCode);
    }
    void Stop() override {
        if (controller_) controller_->Stop();
    }
    void Dispose() override {
        if (controller_) controller_->Dispose();
    }

private:
    std::unique_ptr<Tutorial::LobbyPanelSoftTipsController> controller_;
};

}  // namespace

std::unique_ptr<Collection::ICardInfoSoftTips> ScreenSoftTips::CreateController(const std::vector<Engine::GameObject*>& softTipViews) {
    std::vector<Tutorial::SoftTipView> views;
    // Null objects and objects without the component are skipped; the rest are paired with their
    // tip's code.
    for (Engine::GameObject* object : softTipViews)
        if (auto* tip = object ? object->GetComponent<UI::Common::SoftTipViewUI>() : nullptr) views.push_back({tip->_code, object});
    return std::make_unique<ScreenController>(factory_ ? factory_->CreateController(views) : nullptr);
}

} // namespace Halvrek::Client
