// The template components of the war pass's screens: the level-skip confirmation.
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

void AddWarPassTemplateComponents(UI::TemplateComponents& components) {
    using namespace WarPass;
    components.Add<ConfirmationButton>("WarPassConfirmationButton").Setter("_action", UI::FieldForm::Integer, [](ConfirmationButton& b, const UI::FieldValue& v) {
        b._action = static_cast<ConfirmationAction>(static_cast<long long>(v.number));
    });
    using View = ConfirmationLobbyPanelViewUI;
    components.Add<View>("ConfirmationLobbyPanelViewUI")
        .Reference("_headerText", &View::_headerText)
        .Reference("_firstConfirmationText", &View::_firstConfirmationText)
        .Reference("_secondConfirmationText", &View::_secondConfirmationText)
        .Reference("_priceText", &View::_priceText)
        .Reference("_firstWindowGO", &View::_firstWindowGO)
        .Reference("_secondWindowGO", &View::_secondWindowGO)
        .ReferenceList("confirmationButtons", &View::confirmationButtons);
}

} // namespace Halvrek::Client
