// The template components of the battle history: its panel, the recycled list and the cell with both sides.
#include "client/progression/history/BattleHistory.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;
using Lobby::BattleHistoryItemViewUI;
using Lobby::BattleResult;

// The look of one result, found (or added) by its type.
Lobby::BattleResultInfo& ResultLook(BattleHistoryItemViewUI& cell, BattleResult type) {
    // Setters for the same result arrive separately, so an existing entry is reused and its other
    // values survive. This also keeps the list to one entry per type.
    for (auto& info : cell._resultSettings)
        if (info.type == type) return info;
    // A new entry starts with both colours at all ones, which stay in place if the template sets
    // only the banner.
    cell._resultSettings.push_back({type, {}, {1, 1, 1, 1}, {1, 1, 1, 1}});
    return cell._resultSettings.back();
}

// Reads just the first two numbers and narrows them to float, so the value must hold at least two.
Engine::Vector2 VectorOf(const UI::FieldValue& v) { return {static_cast<float>(v.numbers[0]), static_cast<float>(v.numbers[1])}; }
} // namespace

// Registers the battle history's panel and its cell. The panel only names the parts it looks up,
// while the cell also takes styling values through setters, whose keys are built in loops from a
// prefix and a suffix. Those setters write into the cell's list of result looks or into one of its
// two grid settings, and they may run in any order.
void AddHistoryTemplateComponents(UI::TemplateComponents& components) {
    using namespace Lobby;
    // The back and home buttons are the dialogs' "LobbyNavigationButton"; the list is the progression
    // table's "RecycledCellScroller".
    components.Add<BattleHistoryPanelViewUI>("BattleHistoryPanelViewUI")
        .Named<Progression::RecycledCellScroller>("_battleHistoryScroller", "RecycledCellScroller")
        .Named("_emptyLogInformationText")
        .Named("_loader")
        .Named("_completedInviteSentNotification")
        .Named<MessageDisplayUI>("_messageUi", "MessageDisplayUI");

    auto cell = components.Add<BattleHistoryItemViewUI>("BattleHistoryItemViewUI")
                    .Field("_fadeDuration", &BattleHistoryItemViewUI::_fadeDuration)
                    .Field("_scaleDuration", &BattleHistoryItemViewUI::_scaleDuration);
    // Each result yields three keys, for example "victoryBanner", "victoryTrophyColor" and
    // "victoryTextColor".
    for (auto [name, type] : {std::pair{"victory", BattleResult::Victory}, std::pair{"defeat", BattleResult::Defeat},
                              std::pair{"draw", BattleResult::Draw}}) {
        // Copied to a plain variable because lambdas could not capture structured bindings before
        // C++20.
        const BattleResult t = type;
        cell.Setter(std::string(name) + "Banner", UI::FieldForm::Text,
                    [t](BattleHistoryItemViewUI& c, const UI::FieldValue& v) { ResultLook(c, t).topBackground = v.text; });
        cell.Setter(std::string(name) + "TrophyColor", UI::FieldForm::Color,
                    [t](BattleHistoryItemViewUI& c, const UI::FieldValue& v) { ResultLook(c, t).trophyDifferenceColor = ColorOf(v); });
        cell.Setter(std::string(name) + "TextColor", UI::FieldForm::Color,
                    [t](BattleHistoryItemViewUI& c, const UI::FieldValue& v) { ResultLook(c, t).textBattleResultColor = ColorOf(v); });
    }
    // The flag chooses the target: "grid6CellSize" writes to _cardSettings6 and "grid8CellSize" to
    // _cardSettings8.
    for (auto [prefix, eight] : {std::pair{"grid6", false}, std::pair{"grid8", true}}) {
        const bool e = eight;
        // Returns a reference, so the setters change the cell's own settings. Each setter holds
        // its own copy of this lambda, and with it the flag.
        auto settings = [e](BattleHistoryItemViewUI& c) -> Lobby::GridSettings& { return e ? c._cardSettings8 : c._cardSettings6; };
        cell.Setter(std::string(prefix) + "CellSize", UI::FieldForm::Vector2,
                    [settings](BattleHistoryItemViewUI& c, const UI::FieldValue& v) { settings(c).cellSize = VectorOf(v); });
        cell.Setter(std::string(prefix) + "Spacing", UI::FieldForm::Vector2,
                    [settings](BattleHistoryItemViewUI& c, const UI::FieldValue& v) { settings(c).spacing = VectorOf(v); });
        // The cast through long long drops any fraction before narrowing to 32 bits, so 4.7 would
        // become 4.
        cell.Setter(std::string(prefix) + "ConstraintCount", UI::FieldForm::Integer, [settings](BattleHistoryItemViewUI& c, const UI::FieldValue& v) {
            settings(c).constraintCount = static_cast<int32_t>(static_cast<long long>(v.number));
        });
    }
    for (const char* image : {"_topSprite", "_iconGameMode"}) cell.Named<W::Image>(image, "Image");
    for (const char* text : {"_battleResult", "_battlePastTime", "_typeGameModeText", "_mapNameText", "_timeLenght"})
        cell.Named<W::Text>(text, "Text");
    // These are looked up as bare objects, with no component type asked of them.
    for (const char* object : {"_addFriendButtonRoot", "_playerData", "_opponentData"}) cell.Named(object);
}

} // namespace Halvrek::Client
