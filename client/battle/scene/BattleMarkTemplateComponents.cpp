/*
 * Tells the template system which fields the floating marks, their animation clip and the troop
 * banner accept by name, and how each value is stored. Plain members are bound directly, while
 * nested parts, two-sided lists, colours and curves go through setters that find the target and
 * convert the value where needed. A two-sided list is exposed as separate entries such as
 * _teamColors.0 and _teamColors.1, and the setters grow the list as entries arrive, so neither
 * side has to come first.
 */
#include "client/battle/scene/BattleMarkTemplateComponents.h"

#include <sstream>

#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/ui/TroopBanner.h"

namespace Halvrek::Client {

namespace {

using Battle::BattleMarkSquadWinPointsView;

Mathf::Color ColourOf(const UI::FieldValue& v);

// One entry of a two-sided colour list ([0] the local team, [1] the opponent), named "list.index".
void TeamColour(UI::ComponentFields<BattleMarkSquadWinPointsView>& fields, const std::string& name,
                std::vector<Mathf::Color> BattleMarkSquadWinPointsView::*list, size_t index) {
    // The member pointer and the index are captured by value, because the setter may run after
    // this function has returned.
    fields.Setter(name + "." + std::to_string(index), UI::FieldForm::Color, [list, index](BattleMarkSquadWinPointsView& view, const UI::FieldValue& v) {
        auto& colours = view.*list;
        // Grows the list only as far as this entry, with opaque white in the gap. If entry 1
        // arrives first on an empty list, the size becomes 2 and entry 0 stays white until its own
        // value comes.
        if (colours.size() <= index) colours.resize(index + 1, Mathf::Color{1, 1, 1, 1});
        colours[index] = ColourOf(v);
    });
}

Mathf::Color ColourOf(const UI::FieldValue& v) {
    // Needs at least three numbers; the fourth is the alpha and defaults to 1, so 0.2 0.4 0.6
    // gives an opaque colour.
    return {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
            v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 1.0f};
}

// "0 0.5, 0.2 1.25": the keys (time value) of a curve, in time order.
Engine::AnimationCurve CurveOf(const std::string& text) {
    // Commas split the entries and blanks split the two numbers. The keys keep the order of the
    // text and are not sorted here, so the text itself must be in time order; an empty text gives
    // a curve without keys.
    Engine::AnimationCurve curve;
    std::istringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        std::istringstream words(entry);
        Engine::AnimationCurve::Key key;
        // An entry that does not start with two numbers is dropped without a message: "0 1, x, 1
        // 2" gives two keys.
        if (words >> key.time >> key.value) curve.keys.push_back(key);
    }
    return curve;
}

// A text of one of the banner's parts ("_shield._levelText").
template <class Part>
void PartText(UI::ComponentFields<Battle::TroopBanner>& fields, const std::string& name, Part Battle::TroopBanner::*part,
              std::string Part::*member) {
    // The first member pointer picks the nested part and the second the string inside it, so one
    // helper serves the pin, the shield and the glow.
    fields.Setter(name, UI::FieldForm::Text, [part, member](Battle::TroopBanner& b, const UI::FieldValue& v) { (b.*part).*member = v.text; });
}

// The banner's counterpart of TeamColour: it registers both sides in one call and leaves the
// conversion to value, so T can be a colour or a string.
template <class T, class Value>
void SideEntry(UI::ComponentFields<Battle::TroopBanner>& fields, const std::string& name, std::vector<T> Battle::TroopBanner::*list,
               UI::FieldForm form, Value value) {
    for (size_t side = 0; side < 2; ++side)
        fields.Setter(name + "." + std::to_string(side), form, [list, side, value](Battle::TroopBanner& b, const UI::FieldValue& v) {
            auto& entries = b.*list;
            // A side that has not been set yet holds a default-constructed T here, not the white
            // that TeamColour fills in.
            if (entries.size() <= side) entries.resize(side + 1);
            entries[side] = value(v);
        });
}

void AddTroopBanner(UI::TemplateComponents& components) {
    using Banner = Battle::TroopBanner;
    auto banner = components.Add<Banner>("TroopBanner");
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, std::string Banner::Pin::*>>{
             {"_mainImage", &Banner::Pin::_mainImage}, {"_selectedImage", &Banner::Pin::_selectedImage},
             {"_rootRectTransform", &Banner::Pin::_rootRectTransform}})
        PartText(banner, std::string("_pin.") + name, &Banner::_pin, member);
    // Each row ties a field name to its string in the shield; a new string there needs a row here
    // before a template can set it.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, std::string Banner::Shield::*>>{
             {"_orderCanvasGroup", &Banner::Shield::_orderCanvasGroup}, {"_rootRectTransform", &Banner::Shield::_rootRectTransform},
             {"_mainBackgroundImage", &Banner::Shield::_mainBackgroundImage}, {"_typeImage", &Banner::Shield::_typeImage},
             {"_healthBarBgImage", &Banner::Shield::_healthBarBgImage}, {"_damageBgImage", &Banner::Shield::_damageBgImage},
             {"_healthBarFgImage", &Banner::Shield::_healthBarFgImage}, {"_levelText", &Banner::Shield::_levelText},
             {"_healthText", &Banner::Shield::_healthText}, {"_orderIconImage", &Banner::Shield::_orderIconImage},
             {"_orderAttackSprite", &Banner::Shield::_orderAttackSprite}, {"_orderPointSprite", &Banner::Shield::_orderPointSprite},
             {"_reloadStatusGO", &Banner::Shield::_reloadStatusGO}, {"_hiddenSquadGO", &Banner::Shield::_hiddenSquadGO},
             {"_berserkBackground", &Banner::Shield::_berserkBackground}, {"_defenceOrderGO", &Banner::Shield::_defenceOrderGO},
             {"_targetGO", &Banner::Shield::_targetGO}, {"_typeOrderImage", &Banner::Shield::_typeOrderImage},
             {"_goodOrderSprite", &Banner::Shield::_goodOrderSprite}, {"_badOrderSprite", &Banner::Shield::_badOrderSprite}})
        PartText(banner, std::string("_shield.") + name, &Banner::_shield, member);
    // The two lengths are numbers, so they cannot go through PartText, which writes strings only.
    banner.Setter("_shield._healthBarImageLength", UI::FieldForm::Number,
                  [](Banner& b, const UI::FieldValue& v) { b._shield._healthBarImageLength = static_cast<float>(v.number); });
    banner.Setter("_shield._minHealthBarImageLength", UI::FieldForm::Number,
                  [](Banner& b, const UI::FieldValue& v) { b._shield._minHealthBarImageLength = static_cast<float>(v.number); });
    PartText(banner, "_glow._lightImage", &Banner::_glow, &Banner::Glow::_lightImage);
    PartText(banner, "_glow._shieldImage", &Banner::_glow, &Banner::Glow::_shieldImage);
    SideEntry(banner, "_teamColors", &Banner::_teamColors, UI::FieldForm::Color, ColourOf);
    SideEntry(banner, "_teamMaterials", &Banner::_teamMaterials, UI::FieldForm::Text, [](const UI::FieldValue& v) { return v.text; });
    SideEntry(banner, "_teamShieldSprites", &Banner::_teamShieldSprites, UI::FieldForm::Text, [](const UI::FieldValue& v) { return v.text; });
}

}  // namespace

void AddBattleMarkTemplateComponents(UI::TemplateComponents& components) {
    components.Add<Battle::BattleMarkTextView>("BattleMarkTextView")
        .Field("_textValue", &Battle::BattleMarkTextView::_textValue)
        .Field("animationLength", &Battle::BattleMarkTextView::animationLength);
    components.Add<Battle::BattleMarkNumberView>("BattleMarkNumberView")
        .Field("_textValue", &Battle::BattleMarkNumberView::_textValue)
        .Field("animationLengthInSeconds", &Battle::BattleMarkNumberView::animationLengthInSeconds);
    auto winPoints = components.Add<BattleMarkSquadWinPointsView>("BattleMarkSquadWinPointsView");
    winPoints.Field("_textValue", &BattleMarkSquadWinPointsView::_textValue)
        .Field("_backgroundImage", &BattleMarkSquadWinPointsView::_backgroundImage)
        .Field("_fxGlowImage", &BattleMarkSquadWinPointsView::_fxGlowImage)
        .Field("_winPointAnimation", &BattleMarkSquadWinPointsView::_winPointAnimation);
    for (size_t side = 0; side < 2; ++side) {
        TeamColour(winPoints, "_teamColors", &BattleMarkSquadWinPointsView::_teamColors, side);
        TeamColour(winPoints, "_teamGlowColors", &BattleMarkSquadWinPointsView::_teamGlowColors, side);
    }
    using Clip = Battle::BattleMarkClip;
    // The curves arrive as text and are parsed by CurveOf when the field is set; a later value
    // replaces the whole curve.
    components.Add<Clip>("BattleMarkClip")
        .Field("length", &Clip::length)
        .Field("eventTime", &Clip::eventTime)
        .Setter("scale", UI::FieldForm::Text, [](Clip& c, const UI::FieldValue& v) { c.scale = CurveOf(v.text); })
        .Setter("alpha", UI::FieldForm::Text, [](Clip& c, const UI::FieldValue& v) { c.alpha = CurveOf(v.text); });
    AddTroopBanner(components);
}

} // namespace Halvrek::Client
