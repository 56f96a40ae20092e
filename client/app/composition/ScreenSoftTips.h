#pragma once
// The lobby screens' soft tips over the lobby's soft-tips factory: a screen hands over the hint roots
// of its tip views (each carrying its tip's code) and gets its own controller.
#include <memory>
#include <vector>

#include "client/collection/CardInfoPorts.h"
#include "client/ui/common/SoftTipViewUI.h"

namespace Halvrek::Client::Tutorial {
class LobbySoftTipsFactory;
}

namespace Halvrek::Client {

class ScreenSoftTips final : public Collection::ICardInfoSoftTipsFactory, public UI::Common::ISoftTipsFactory {
public:
    explicit ScreenSoftTips(std::shared_ptr<const Tutorial::LobbySoftTipsFactory> factory) : factory_(std::move(factory)) {}
    // An object without a tip view's code is no tip view.
    [[nodiscard]] std::unique_ptr<Collection::ICardInfoSoftTips> CreateController(
        const std::vector<Engine::GameObject*>& softTipViews) override;
    [[nodiscard]] std::unique_ptr<UI::Common::ISoftTips> CreateSoftTips(const std::vector<Engine::GameObject*>& softTipViews) override;

private:
    std::shared_ptr<const Tutorial::LobbySoftTipsFactory> factory_;
};

} // namespace Halvrek::Client
