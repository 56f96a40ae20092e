#pragma once
// The screens the lobby opens, its own and those of other subsystems. Each is named by the interface
// of the set-up calls the lobby makes on it (an empty tag for a screen opened without set-up); the
// lobby scope registers which mediator type stands behind each name, and the conductor opens that
// type through its screen stack. A name with no registered screen opens nothing. Naming screens this
// way keeps the conductor free of the mediators' own dependencies (several of them use it). The names
// themselves are in LobbyScreenFaces.h, which the mediators include.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/ui/ConductorUI.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/tasks/Task.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Client::Lobby {

using UI::IMediatorUI;

// How a screen enters the stack (see ConductorUI).
enum class OpenWay { OnTop, HideAll, InsteadTop, Free };

// Which mediator stands behind each screen name.
class LobbyScreens {
public:
    using Opener = std::function<std::shared_ptr<IMediatorUI>(UI::ConductorUI&, OpenWay, std::function<void(IMediatorUI&)>)>;

    template <class TName, class TMediator>
    LobbyScreens& Register() {
        static_assert(!std::is_polymorphic_v<TName> || std::is_base_of_v<TName, TMediator>,
                      "the mediator must implement the screen's set-up interface");
        openers_[typeid(TName)] = [](UI::ConductorUI& conductor, OpenWay way,
                                     std::function<void(IMediatorUI&)> setup) -> std::shared_ptr<IMediatorUI> {
            UI::ConductorUI::Init<TMediator> init;
            if (setup) init = [setup](TMediator& m) { setup(m); };
            switch (way) {
            case OpenWay::OnTop: return conductor.OpenPanelOnTop<TMediator>(std::move(init));
            case OpenWay::HideAll: return conductor.OpenPanelHideAll<TMediator>(std::move(init));
            case OpenWay::InsteadTop: return conductor.OpenPanelInsteadTop<TMediator>(std::move(init));
            case OpenWay::Free: return conductor.OpenPanel<TMediator>(std::move(init));
            }
            return nullptr;
        };
        return *this;
    }

    // Opens the screen of that name; the set-up runs before Show. None when nothing is registered
    // or the screen cannot be created.
    template <class TName>
    std::shared_ptr<IMediatorUI> Open(UI::ConductorUI& conductor, OpenWay way,
                                      std::function<void(TName&)> setup = {}) const {
        const auto it = openers_.find(typeid(TName));
        if (it == openers_.end()) return nullptr;
        std::function<void(IMediatorUI&)> erased;
        if constexpr (std::is_polymorphic_v<TName>) {
            if (setup)
                erased = [setup](IMediatorUI& m) {
                    if (auto* typed = dynamic_cast<TName*>(&m)) setup(*typed);
                };
        }
        return it->second(conductor, way, std::move(erased));
    }
    template <class TName>
    [[nodiscard]] bool Has() const {
        return openers_.contains(typeid(TName));
    }

private:
    std::map<std::type_index, Opener> openers_;
};

// The typed face of a foreign screen that was opened.
template <class TName>
[[nodiscard]] TName* As(const std::shared_ptr<IMediatorUI>& panel) {
    return dynamic_cast<TName*>(panel.get());
}

}  // namespace Halvrek::Client::Lobby
