#pragma once
// An element's pop-in and pop-out as the screens below the widget's own layer play it.
#include <cstdint>
#include <functional>

namespace Halvrek::Client::UI::Common {

class IAppearAndHide {
public:
    virtual ~IAppearAndHide() = default;
    virtual void Appear(int32_t index, bool useStartSettingsPosition, bool resave) = 0;
    // The callback runs once the element has shrunk away.
    virtual void HideInTheCenter(std::function<void()> callback) = 0;
};

}  // namespace Halvrek::Client::UI::Common
