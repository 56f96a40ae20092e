#pragma once
// What the battle HUD uses of widgets that other parts of the client own and that do not exist yet,
// each cut down to the calls the HUD makes: the emoji buttons and emoji views, the tutorial advices
// carousel.
#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/ViewLink.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle::Hud {

// The action an emoji button raises.
enum class EmojiAction : uint8_t {
    OnClickUse = 0, OnClickRemove = 1, OnClickShowEmojisInBattle = 2, OnClickHideEmojisInBattle = 3, OnClickBack = 4,
    OnClickHome = 5, OnClickGold = 6, OnClickGems = 7, OnClickBackground = 8, OnClickSort = 10
};

// An emoji button: a click raises its configured action.
class EmojiButton final : public Engine::Cloneable<EmojiButton> {
public:
    EmojiAction action = EmojiAction::OnClickUse;
    UI::ViewEvent<EmojiAction> OnCollectionAction;
    void Click() { OnCollectionAction.Invoke(action); }
};

}  // namespace Halvrek::Client::Battle::Hud
