#pragma once
// One soft-tip view of a lobby screen, placed in its template: the code that names its tip in the
// soft-tips asset, on the hint's root object (the tip shows and hides that object).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::UI::Common {

class SoftTipViewUI final : public Engine::Cloneable<SoftTipViewUI> {
public:
    std::string _code;

    // The hint roots below a screen's view, depth first: what a screen's soft-tip views are in a clone.
    [[nodiscard]] static std::vector<Engine::GameObject*> Below(const Engine::Transform& root);
};

// A screen's soft-tip controller: at most one tip shown, the first by priority that can start.
class ISoftTips {
public:
    virtual ~ISoftTips() = default;
    // The card the screen shows (empty for none); true when a tip was started.
    virtual bool Update(const std::string& cardCode) = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
};
class ISoftTipsFactory {
public:
    virtual ~ISoftTipsFactory() = default;
    // The hint roots of the screen's tip views (objects without a tip view are none).
    [[nodiscard]] virtual std::unique_ptr<ISoftTips> CreateSoftTips(const std::vector<Engine::GameObject*>& softTipViews) = 0;
};

} // namespace Halvrek::Client::UI::Common
