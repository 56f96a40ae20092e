#include "client/battle/scene/BattleMarkTemplateComponents.h"

#include "client/battlefield/ui/BattleMarks.h"

namespace Halvrek::Client {

namespace {

using Battle::BattleMarkSquadWinPointsView;

// One entry of a two-sided colour list ([0] the local team, [1] the opponent), named "list.index".
void TeamColour(UI::ComponentFields<BattleMarkSquadWinPointsView>& fields, const std::string& name,
                std::vector<Mathf::Color> BattleMarkSquadWinPointsView::*list, size_t index) {
    fields.Setter(name + "." + std::to_string(index), UI::FieldForm::Color, [list, index](BattleMarkSquadWinPointsView& view, const UI::FieldValue& v) {
        auto& colours = view.*list;
        if (colours.size() <= index) colours.resize(index + 1, Mathf::Color{1, 1, 1, 1});
        colours[index] = {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1]), static_cast<float>(v.numbers[2]),
                          v.numbers.size() > 3 ? static_cast<float>(v.numbers[3]) : 1.0f};
    });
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
}

} // namespace Halvrek::Client
