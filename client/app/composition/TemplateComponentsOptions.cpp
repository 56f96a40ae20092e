// The template components of the options screen (its switches, drop-downs, sign-in blocks and buttons)
// and of the daily login panel and its day tile.
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/options/OptionsLobbyPanel.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

// Describes the options and daily login components to the template table: each string is the name
// a template uses, paired with a way to reach the matching member. Nothing is set while this
// function runs. The member pointers and lambdas are stored in the table and applied later to
// whichever component instance they are handed, which is why no lambda may hold a reference to a
// local of this function. Parts nested inside the options view get dotted names, built from a
// prefix in the loops, so one loop body serves several members of the same type.
void AddOptionsTemplateComponents(UI::TemplateComponents& components) {
    using namespace Progression;
    namespace W = ::Halvrek::UI;
    // The number is cut to a whole one and then cast, so a template holding 2 selects the
    // OptionAction whose value is 2. Reordering or inserting enumerators therefore changes what
    // existing templates mean.
    components.Add<OptionButton>("OptionButton").Setter("_action", UI::FieldForm::Integer, [](OptionButton& button, const UI::FieldValue& v) {
        button._action = static_cast<OptionAction>(static_cast<long long>(v.number));
    });
    components.Add<Dropdown>("Dropdown").Reference("captionText", &Dropdown::captionText);

    using View = OptionsLobbyPanelViewUI;
    // The handle is kept in a variable because the loops further down go on adding entries to this
    // same component.
    auto view = components.Add<View>("OptionsLobbyPanelViewUI");
    view.Reference("_graphicsDropdown", &View::_graphicsDropdown)
        .Field("_dropdownItemSprite", &View::_dropdownItemSprite)
        .Reference("_dropdownBackground", &View::_dropdownBackground)
        .Reference("_languageDropdown", &View::_languageDropdown)
        .Reference("_compensationMessage", &View::_compensationMessage)
        .Reference("_compensationButton", &View::_compensationButton)
        .Reference("_versionText", &View::_versionText)
        .ReferenceList("optionButtons", &View::optionButtons);
    // Each switch: its slider, picture (with the off and on sprites), caption and the two state labels.
    // (Plain variables, not structured bindings: lambdas capture them.)
    for (const auto& entry : {std::pair{"_music", &View::_music}, std::pair{"_soundEffects", &View::_soundEffects}}) {
        // A pointer to member, not a pointer to data: it says which switch is meant, and v.*part
        // finds that switch in the view passed in. It is captured by value, so it outlives the
        // loop.
        const auto part = entry.second;
        const std::string at = std::string(entry.first) + ".";
        // The slider sits one level below the view, and C++ has no pointer to a member of a
        // member, so a lambda returns it instead. It returns a reference to the pointer so the
        // caller can fill it. With the prefix "_music." the full name is "_music.slider".
        view.ReferenceAt<W::Slider>(at + "slider", [part](View& v) -> W::Slider*& { return (v.*part).slider; })
            .ReferenceAt<W::Image>(at + "image", [part](View& v) -> W::Image*& { return (v.*part).image; })
            .ReferenceAt<W::Text>(at + "text", [part](View& v) -> W::Text*& { return (v.*part).text; })
            .ReferenceListAt<Engine::GameObject>(at + "stateTexts", [part](View& v) -> std::vector<Engine::GameObject*>& { return (v.*part).stateTexts; })
            .Setter(at + "stateSprites", UI::FieldForm::Text, [part](View& v, const UI::FieldValue& value) {
                // "off,on"
                auto& sprites = (v.*part).stateSprites;
                // Emptied first, so setting the value a second time replaces the pair instead of
                // lengthening it.
                sprites.clear();
                const size_t comma = value.text.find(',');
                // Without a comma the position is npos and substr takes the whole text, so the off
                // sprite is stored in either case.
                sprites.push_back(value.text.substr(0, comma));
                // Only the first comma separates. "a,b" gives a at index 0 and b at index 1, while
                // a text without a comma leaves a list of one, with no on sprite.
                if (comma != std::string::npos) sprites.push_back(value.text.substr(comma + 1));
            });
    }
    // Each sign-in block: its panel, texts, button and pictures, and the sprites of both states.
    for (const auto& entry : {std::pair{"_googlePlayGames", &View::_googlePlayGames}, std::pair{"_appleSignIn", &View::_appleSignIn}}) {
        // Both blocks have to stay members of one type, since the braced list in the loop needs
        // pairs of a single type.
        const auto part = entry.second;
        const std::string at = std::string(entry.first) + ".";
        view.ReferenceAt<Engine::GameObject>(at + "panel", [part](View& v) -> Engine::GameObject*& { return (v.*part).panel; })
            .ReferenceAt<W::Text>(at + "headerText", [part](View& v) -> W::Text*& { return (v.*part).headerText; })
            .ReferenceAt<W::Button>(at + "authButton", [part](View& v) -> W::Button*& { return (v.*part).authButton; })
            .ReferenceAt<W::Text>(at + "buttonText", [part](View& v) -> W::Text*& { return (v.*part).buttonText; })
            .ReferenceAt<W::Image>(at + "iconImage", [part](View& v) -> W::Image*& { return (v.*part).iconImage; })
            .ReferenceAt<W::Image>(at + "backgroundImage", [part](View& v) -> W::Image*& { return (v.*part).backgroundImage; });
        // Two pointers to members are chained here: part picks the block in the view and member
        // picks the sprite name in the block. Four sprites for two blocks make eight setters,
        // named like "_googlePlayGames.bgConnect".
        for (const auto& sprite : {std::pair{"bgConnect", &ConnectAuthPlatformViewData::bgConnect},
                                     std::pair{"bgDisconnect", &ConnectAuthPlatformViewData::bgDisconnect},
                                     std::pair{"iconConnect", &ConnectAuthPlatformViewData::iconConnect},
                                     std::pair{"iconDisconnect", &ConnectAuthPlatformViewData::iconDisconnect}})
            view.Setter(at + sprite.first, UI::FieldForm::Text,
                        [part, member = sprite.second](View& v, const UI::FieldValue& value) { (v.*part).*member = value.text; });
    }
    // The view holds the display through an interface pointer, while the template has to supply
    // the concrete Shop::CurrencyDisplayUI. Hence the type is spelled out and the lambda returns
    // the interface pointer by reference.
    view.ReferenceAt<Shop::CurrencyDisplayUI>("_currencyDisplayUi", [](View& v) -> ICurrencyDisplayUI*& { return v._currencyDisplayUi; });

    // These entries give only a name and a component type, with no member of the view, so the
    // names have to stay in step with the ones the panel class uses.
    components.Add<DailyLoginRewardsPanelViewUI>("DailyLoginRewardsPanelViewUI")
        .Named<W::Text>("_panelHeader", "Text")
        .Named<W::ScrollRect>("_scrollRect", "ScrollRect")
        .Named<Engine::RectTransform>("Content", "RectTransform");
    using Tile = DailyLoginRewardsItemUI;
    // The two sprites are values written into members, whereas the remaining entries are given by
    // name only.
    components.Add<Tile>("DailyLoginRewardsItemUI")
        .Field("_activeBGSprite", &Tile::_activeBGSprite)
        .Field("_inactiveBGSprite", &Tile::_inactiveBGSprite)
        .Named<Engine::RectTransform>("_rewardsRoot", "RectTransform")
        .Named<W::Text>("_daysText", "Text")
        .Named<W::Image>("_backGroundImage", "Image")
        .Named<Engine::RectTransform>("_obtainedStateRoot", "RectTransform")
        .Named<Engine::RectTransform>("_notAvailableStateRoot", "RectTransform")
        .Named<W::Button>("_claimButton", "Button");
}

} // namespace Halvrek::Client
