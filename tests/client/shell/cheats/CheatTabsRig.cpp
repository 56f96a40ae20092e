// The cheat tabs' rig: the tabs' columns and row templates, their rows, and a model with the given
// battle statistics.
#include "tests/client/shell/cheats/CheatTabsRig.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Cheats::Testing {

// Each pair in strengths is a battle mode id followed by its bot strength, and the variants keep
// the given order. Losses have no parameter: with 8 battles, 1 victory and 2 draws, 5 remain for
// the tab to show.
SharedLogic::MetaModels::MetaModel ModelWith(int32_t battles, int32_t victories, int32_t draws, std::vector<std::pair<int32_t, int32_t>> strengths) {
    SharedLogic::MetaModels::MetaModel model;
    SharedLogic::MetaModels::GameStatisticsModel::GameStatistics statistics;
    statistics.TotalBattles = battles;
    statistics.TotalVictories = victories;
    statistics.TotalDraw = draws;
    model.gameStatistics = statistics;
    SharedLogic::MetaModels::Battle::BattleVariantsModel variants;
    for (auto [mode, strength] : strengths) {
        SharedLogic::MetaModels::Battle::BattleVariantModel variant;
        variant.BattleModeId = mode;
        SharedLogic::MetaModels::Battle::BattleVariantStatisticsModel stats;
        stats.BotStrength = strength;
        variant.Statistics = stats;
        // Each variant is moved into a box of its own, so the local one is not used after this
        // line.
        variants.Variants->push_back(SharedLogic::Box(std::move(variant)));
    }
    model.battleVariants = variants;
    return model;
}

Engine::GameObject& TabRig::Child(Engine::GameObject& parent, const char* name) {
    auto& c = world.CreateUIObject(name);
    c.transform().SetParent(&parent.transform());
    return c;
}

// Makes templates for input, button and slider rows only; a tab that needs toggle or dropdown rows
// has to get those templates elsewhere.
TabRig::TabParts TabRig::MakeTabParts(Engine::GameObject& object) {
    TabParts parts;
    parts.leftRoot = &Child(object, "Left").transform();
    parts.rightRoot = &Child(object, "Right").transform();
    auto& input = Child(object, "InputRow");
    input.AddComponent<UI::InputField>();
    input.AddComponent<UI::Button>();
    Widget<UI::Text>(input, "Label");
    parts.inputTemplate = &input.AddComponent<InputDisplayUI>();
    auto& button = Child(object, "ButtonRow");
    button.AddComponent<UI::Button>();
    Widget<UI::Text>(button, "Label");
    parts.buttonTemplate = &button.AddComponent<ButtonDisplayUI>();
    auto& slider = Child(object, "SliderRow");
    slider.AddComponent<UI::Slider>();
    Widget<UI::Text>(slider, "Label");
    Widget<UI::Text>(slider, "Value");
    parts.sliderTemplate = &slider.AddComponent<SliderDisplayUI>();
    return parts;
}

// Lists a column in child order. Every live child must have a "Label" child with a text, as the
// lookup is dereferenced unchecked.
std::vector<std::string> TabRig::Rows(Engine::Transform& column) {
    std::vector<std::string> rows;
    for (auto* row : column.children()) {
        // A destroyed row can still be among the column's children, so it is left out here.
        if (row->gameObject().IsDestroyed()) continue;
        std::string label = row->Find("Label")->gameObject().GetComponent<UI::Text>()->text;
        // Only input rows get a value, as in "Gold=55"; a button or slider row gives its bare
        // label.
        if (auto* input = row->gameObject().GetComponent<UI::InputField>()) label += "=" + input->text();
        rows.push_back(label);
    }
    return rows;
}

}  // namespace Halvrek::Client::Cheats::Testing
