#pragma once
// The components the client's template files may name: the UI kit's widgets and the screens' views and
// their own parts, each with the links and named objects its view looks up.
#include <memory>
#include <string>
#include <vector>

#include "client/ui/templates/JsonTemplateReader.h"
#include "client/ui/templates/TemplateComponents.h"
#include "platform/engine/Resources.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

// A colour field: red, green, blue and an alpha that defaults to opaque.
inline Mathf::Color ColorOf(const UI::FieldValue& v) {
    return {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
            v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 1.0f};
}

[[nodiscard]] std::shared_ptr<const UI::TemplateComponents> ProductionTemplateComponents();
// The template files of the embedded content (their texts live as long as the program).
[[nodiscard]] const std::vector<UI::TemplateFile>& EmbeddedTemplateFiles();
// The UI atlas's index and the font table of the embedded content, into the resources; false with the reason.
bool RegisterEmbeddedUIArt(Engine::Resources& resources, std::string& error);

// The views of the top layer and the dialogs; of the lobby's frame (loading, main, popup panels).
void AddTopTemplateComponents(UI::TemplateComponents& components);
void AddStartTemplateComponents(UI::TemplateComponents& components);
void AddLobbyTemplateComponents(UI::TemplateComponents& components);
// The battle history's panel, list and cell.
void AddHistoryTemplateComponents(UI::TemplateComponents& components);
// The lobby's small dialogs and popups.
void AddDialogTemplateComponents(UI::TemplateComponents& components);
// The social screens.
void AddSocialTemplateComponents(UI::TemplateComponents& components);
// The options screen.
void AddOptionsTemplateComponents(UI::TemplateComponents& components);
// The shop's screens.
void AddShopTemplateComponents(UI::TemplateComponents& components);
// The shop screen with its tiles, the collection, card details and emoji screens, the informer popup.
void AddCollectionShopTemplateComponents(UI::TemplateComponents& components);
// The collection screen with its card tiles and deck cards, the emoji screen with its emoji views.
void AddCollectionEmojiTemplateComponents(UI::TemplateComponents& components);
// The collection's card tile and deck card (called by the one above).
void AddCollectionCardViewTemplateComponents(UI::TemplateComponents& components);
// The emoji screen with its emoji views (called by the one above).
void AddEmojiScreenTemplateComponents(UI::TemplateComponents& components);
// The progression screens (leaderboard).
void AddProgressionTemplateComponents(UI::TemplateComponents& components);
// The matchmaking screen.
void AddMatchmakingTemplateComponents(UI::TemplateComponents& components);
// The war pass's screens, their cells and the progress tracks' reward items.
void AddWarPassTemplateComponents(UI::TemplateComponents& components);
// The progress tracks' reward items, one kind per reward kind (called by the one above).
void AddProgressRewardItemTemplateComponents(UI::TemplateComponents& components);
// The trophy road: the screen, the arena and endless cells, the bar's reward containers.
void AddTrophyRoadTemplateComponents(UI::TemplateComponents& components);
// The screens on the way from the lobby into a battle and back.
void AddBattleTemplateComponents(UI::TemplateComponents& components);
// The quests screen, the friends screens and the tutorial overlays, with their tiles and rows.
void AddProgressionSocialTemplateComponents(UI::TemplateComponents& components);
// The quests screen with its tiles and the tutorial overlays (called by the one above).
void AddQuestTutorialTemplateComponents(UI::TemplateComponents& components);

// The card views of the card factories: the result card and the chest's card.
void AddCardTemplateComponents(UI::TemplateComponents& components);
// A button whose action member is `_action`, its action given in the file as the enumeration's integer.
template <class TButton>
void AddAction(UI::TemplateComponents& components, const std::string& name) {
    components.Add<TButton>(name).Setter("_action", UI::FieldForm::Integer, [](TButton& button, const UI::FieldValue& v) {
        button._action = static_cast<decltype(button._action)>(static_cast<long long>(v.number));
    });
}

} // namespace Halvrek::Client
