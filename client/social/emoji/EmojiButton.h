#pragma once
// A button of the emoji screens that raises its authored action.
#include "client/social/emoji/Emoji.h"
#include "client/ui/ViewLink.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

class EmojiButton final : public Engine::Behaviour<EmojiButton> {
public:
    UI::ViewLink<Halvrek::UI::Button> _button;  // the button on the same object when unset
    EmojiAction _action = EmojiAction::OnClickUse;
    UI::ViewEvent<EmojiAction> OnCollectionActions;

    void Awake() override;
    void OnDestroy() override;
    void ButtonClick() { OnCollectionActions.Invoke(_action); }

private:
    [[nodiscard]] Halvrek::UI::Button* Target() const;
    UI::ListenerSlot listener_;
};

}  // namespace Halvrek::Client::Social
