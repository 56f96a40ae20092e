// The template components of the progression screens: the leaderboard (its rows and its list), the profile
// and the avatar choice.
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/profile/ProfileLobbyPanel.h"
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/TrophyDisplayUI.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
// "a,b,c" into its parts.
std::vector<std::string> Split(const std::string& text) {
    // The result has at least one part: an empty text yields one empty string. Empty parts are
    // kept, so "a,,c" gives three and later positions do not shift. Spaces are not trimmed.
    std::vector<std::string> parts;
    size_t start = 0;
    // The condition assigns comma before anything reads it. For "a,b,c" the search stops at 1 and
    // then 3, storing a and b, and start ends at 4.
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) parts.push_back(text.substr(start, comma - start));
    // The rest after the last comma, or the whole text if there was none. After a trailing comma
    // start equals the text's length, which substr accepts and answers with an empty string.
    parts.push_back(text.substr(start));
    return parts;
}
} // namespace

// Adds the components of the main screen's trophy display, the leaderboard, the profile and the
// avatar choice to the template table. Direct members are bound by pointer to member. Members held
// through an interface or nested in a settings object go through lambdas, which are run later on
// the instance they are given. The string is what templates refer to, so renaming a member leaves
// templates working as long as its string stays as it is.
void AddProgressionTemplateComponents(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    // The main screen's trophy progress: its bar, arena number, next reward's place and the waiting badge;
    // its count label is the one a loss counts down.
    using Trophies = TrophyDisplayUI;
    // Most parts are direct members, but the count label lives inside _settings, out of reach of a
    // plain pointer to member. It therefore gets a custom link made of two functions: one connects
    // the target object, the other tells whether the link is in place.
    components.Add<Trophies>("TrophyDisplayUI")
        .Field("_activeBGSprite", &Trophies::_activeBGSprite)
        .Field("_inactiveBGSprite", &Trophies::_inactiveBGSprite)
        .Reference("_bgButtonImage", &Trophies::_bgButtonImage)
        .Reference("_progressBarSlider", &Trophies::_progressBarSlider)
        .Reference("_currentArenaText", &Trophies::_currentArenaText)
        .Reference("_nextRewardRootTransform", &Trophies::_nextRewardRootTransform)
        .Reference("_rewardForArenaUnlockGO", &Trophies::_rewardForArenaUnlockGO)
        .Reference("_rewardForArenaUnlockCountText", &Trophies::_rewardForArenaUnlockCountText)
        .CustomLink(
            "_settings.valueText",
            [](Trophies& t, Engine::GameObject& target) {
                // The member is assigned before it is tested, so a target without a Text leaves it
                // null, and the second function then reports the link as not made.
                t._settings.valueText = target.GetComponent<W::Text>();
                // An empty string means success, and any other text is the reason for the failure.
                // The other custom links in these tables follow the same convention.
                return t._settings.valueText ? std::string() : std::string("carries no Text");
            },
            [](const Trophies& t) { return t._settings.valueText != nullptr; });
    // The action is bound straight from its member pointer, without a conversion lambda like the
    // one used for OptionButton.
    components.Add<LeaderboardButton>("LeaderboardButton").Field("_action", &LeaderboardButton::_action);
    // The friends panels refer to this component type too, as their "_friendsScroller", and the
    // functions that describe those panels do not add it themselves. Changing its name or fields
    // here thus touches more than the leaderboard.
    components.Add<RecycledCellScroller>("RecycledCellScroller")
        .Field("spacing", &RecycledCellScroller::spacing)
        .Field("padding", &RecycledCellScroller::padding)
        .Reference("scrollRect", &RecycledCellScroller::scrollRect);

    using Row = LeaderboardPlayerItemUI;
    // "_frameSprites" is one text cut up by Split, and the new list replaces the old one as a
    // whole. "a,b,c,d" puts the sprite for first place at index 0 and the one for every place
    // after third at index 3. Leaving a part empty keeps those positions, while dropping a comma
    // shifts them.
    components.Add<Row>("LeaderboardPlayerItemUI")
        .Reference("_positionText", &Row::_positionText)
        .Reference("_nicknameText", &Row::_nicknameText)
        .Reference("_levelText", &Row::_levelText)
        .Reference("_arenaText", &Row::_arenaText)
        .Reference("_trophyText", &Row::_trophyText)
        .Reference("_foregroundImage", &Row::_foregroundImage)
        .Field("_activeForegroundSprite", &Row::_activeForegroundSprite)
        .Field("_inactiveForegroundSprite", &Row::_inactiveForegroundSprite)
        .Reference("_frameObject", &Row::_frameObject)
        .Reference("_frameImage", &Row::_frameImage)
        // The first, second, third and every other place, "a,b,c,d".
        .Setter("_frameSprites", UI::FieldForm::Text, [](Row& row, const UI::FieldValue& v) { row._frameSprites = Split(v.text); })
        .Reference("_avatarImage", &Row::_avatarImage)
        .Reference("_rect", &Row::_rect);

    using Board = LeaderboardLobbyPanelViewUI;
    // The board knows its scroller and its currency display by abstract pointer types, so those
    // two entries name the concrete component a template must carry and hand back the pointer by
    // reference. The other object links take their type from the member itself.
    components.Add<Board>("LeaderboardLobbyPanelViewUI")
        .Field("duration", &Board::duration)
        .Reference("_regionSlider", &Board::_regionSlider)
        .Reference("_backgroundRegionText", &Board::_backgroundRegionText)
        .Reference("_currentRegionText", &Board::_currentRegionText)
        .Reference("_playerView", &Board::_playerView)
        .Reference("_playerViewGroup", &Board::_playerViewGroup)
        .Reference("_backToTopGroup", &Board::_backToTopGroup)
        .Reference("_goToCurrentPositionGroup", &Board::_goToCurrentPositionGroup)
        .Reference("_loader", &Board::_loader)
        .Reference("_bottomLayoutGroup", &Board::_bottomLayoutGroup)
        .ReferenceAt<RecycledCellScroller>("_scroller", [](Board& b) -> LeaderboardScroller*& { return b._scroller; })
        .ReferenceList("leaderboardButtons", &Board::leaderboardButtons)
        .ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUi", [](Board& b) -> ICurrencyDisplayUI*& { return b._currencyDisplayUi; });

    using Profile = ProfileLobbyPanelViewUI;
    // The handle can be used for any number of separate statements, and each call below adds one
    // more entry to the same component.
    auto profile = components.Add<Profile>("ProfileLobbyPanelViewUI");
    // The one plain value of the profile. The entries after it are links to other objects or
    // components in the template.
    profile.Field("headerOffsetMaxX", &Profile::headerOffsetMaxX);
    profile.Reference("_battlesText", &Profile::_battlesText);
    profile.Reference("_winStrikeText", &Profile::_winStrikeText);
    profile.Reference("_wonText", &Profile::_wonText);
    profile.Reference("_loseText", &Profile::_loseText);
    profile.Reference("_drawText", &Profile::_drawText);
    profile.Reference("_accountText", &Profile::_accountText);
    profile.Reference("_rankValueText", &Profile::_rankValueText);
    profile.Reference("_experienceText", &Profile::_experienceText);
    profile.Reference("_trophyText", &Profile::_trophyText);
    profile.Reference("_highestTrophyText", &Profile::_highestTrophyText);
    profile.Reference("_avatarImage", &Profile::_avatarImage);
    profile.Reference("_avatarButton", &Profile::_avatarButton);
    profile.Reference("_nicknameField", &Profile::_nicknameField);
    profile.Reference("_editMarker", &Profile::_editMarker);
    profile.Reference("_experienceBar", &Profile::_experienceBar);
    profile.Reference("_arenaIdText", &Profile::_arenaIdText);
    profile.Reference("_arenaNameText", &Profile::_arenaNameText);
    profile.Reference("_progressText", &Profile::_progressText);
    profile.Reference("_awardsText", &Profile::_awardsText);
    profile.Reference("_allAwardsText", &Profile::_allAwardsText);
    profile.Reference("_cardsText", &Profile::_cardsText);
    profile.Reference("_allCardsText", &Profile::_allCardsText);
    profile.Reference("_rankNameText", &Profile::_rankNameText);
    profile.Reference("_themedArenaImage", &Profile::_themedArenaImage);
    profile.Reference("_arenaImage", &Profile::_arenaImage);
    profile.Reference("_arenaImageRoot", &Profile::_arenaImageRoot);
    profile.Reference("_armyCostRoot", &Profile::_armyCostRoot);
    profile.Reference("_averageCostRoot", &Profile::_averageCostRoot);
    profile.Reference("_armyCostText", &Profile::_armyCostText);
    profile.Reference("_averageCostText", &Profile::_averageCostText);
    profile.Reference("_copyButton", &Profile::_copyButton);
    profile.Reference("_bottom", &Profile::_bottom);
    profile.Reference("_loader", &Profile::_loader);
    profile.Reference("_copyNotification", &Profile::_copyNotification);
    profile.Reference("_notificationObject", &Profile::_notificationObject);
    profile.Reference("_notificationText", &Profile::_notificationText);
    profile.Reference("_backButton", &Profile::_backButton);
    profile.Reference("_homeButton", &Profile::_homeButton);
    // The deck strip has no widget component in the client yet: the profile shows no cards.

    using Avatars = ChangeAvatarLobbyPanelViewUI;
    // Two of the three entries bind lists of objects, and "_selectionGO" binds a single one. The
    // strings keep the members' exact spelling, with or without the leading underscore.
    components.Add<Avatars>("ChangeAvatarLobbyPanelViewUI")
        .ReferenceList("_availableAvatars", &Avatars::_availableAvatars)
        .Reference("_selectionGO", &Avatars::_selectionGO)
        .ReferenceList("navigationButtons", &Avatars::navigationButtons);
}

} // namespace Halvrek::Client
