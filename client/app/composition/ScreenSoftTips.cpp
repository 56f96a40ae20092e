/*
 * Adapts the lobby's soft-tips controller to the two interfaces that screens use. Either creation
 * method turns the given objects into tip views, asks the factory for a controller and wraps it.
 * The wrappers forward their calls to it and do nothing when they hold none.
 */
#include "client/app/composition/ScreenSoftTips.h"

#include "client/quests/LobbySoftTips.h"
#include "client/ui/common/SoftTipViewUI.h"

namespace Halvrek::Client {

namespace {

class ScreenController final : public Collection::ICardInfoSoftTips {
public:
    explicit ScreenController(std::unique_ptr<Tutorial::LobbyPanelSoftTipsController> controller) : controller_(std::move(controller)) {}
    void Update(const std::string& cardCode) override {
        // What the controller's Update returns is dropped, as this interface returns nothing.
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

class SoftTips final : public UI::Common::ISoftTips {
public:
    explicit SoftTips(std::unique_ptr<Tutorial::LobbyPanelSoftTipsController> controller) : controller_(std::move(controller)) {}
    // Also false when there is no controller.
    bool Update(const std::string& cardCode) override { return controller_ && controller_->Update(cardCode); }
    void Stop() override {
        if (controller_) controller_->Stop();
    }
    void Dispose() override {
        if (controller_) controller_->Dispose();
    }

private:
    std::unique_ptr<Tutorial::LobbyPanelSoftTipsController> controller_;
};

// Null objects and objects without the component are left out, so the result can be shorter than
// the input, or empty.
std::vector<Tutorial::SoftTipView> TipViews(const std::vector<Engine::GameObject*>& softTipViews) {
    std::vector<Tutorial::SoftTipView> views;
    for (Engine::GameObject* object : softTipViews)
        if (auto* tip = object ? object->GetComponent<UI::Common::SoftTipViewUI>() : nullptr) views.push_back({tip->_code, object});
    return views;
}

}  // namespace

// Without a factory the wrapper is still made, around a null controller, so the caller gets an
// object it can call and not null.
std::unique_ptr<UI::Common::ISoftTips> ScreenSoftTips::CreateSoftTips(const std::vector<Engine::GameObject*>& softTipViews) {
    return std::make_unique<SoftTips>(factory_ ? factory_->CreateController(TipViews(softTipViews)) : nullptr);
}

std::unique_ptr<Collection::ICardInfoSoftTips> ScreenSoftTips::CreateController(const std::vector<Engine::GameObject*>& softTipViews) {
    return std::make_unique<ScreenController>(factory_ ? factory_->CreateController(TipViews(softTipViews)) : nullptr);
}

} // namespace Halvrek::Client
