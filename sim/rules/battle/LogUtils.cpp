/*
 * Builds one text about both decks and raises it as an event: bot settings, then the start cards
 * of army0 and army1, separated by bars, as in 5,2|fiba2,kn1|-. A dash stands for no bot army or
 * no start slots. Nothing is raised unless both armies are found.
 */
#include "sim/rules/battle/LogUtils.h"

#include <utility>
#include <vector>

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/frame/events/EventLogDecksSetup.h"

namespace Halvrek::Systems {

void LogUtils::LogDecksSetup(SimKit::Frame& frame) {
    Army army0;
    Army army1;
    if (!ArmyHelper::TryGetArmyComponents(frame, army0, army1)) return;
    frame.Events().Raise<EventLogDecksSetup>(GetBotArmySettings(frame) + "|" + GetArmyStartSlotsLog(frame, army0) + "|" +
                                             GetArmyStartSlotsLog(frame, army1));
}

std::string LogUtils::GetBotArmySettings(SimKit::Frame& frame) {
    for (auto& f : frame.Filter<Army, BotArmy>()) {
        const BotArmy& bot = *f.Get<BotArmy>();
        // Returns inside the loop, so only the first bot army is logged, as level and preset.
        return std::to_string(bot.Level) + "," + std::to_string(bot.IdPreset);
    }
    return "-";
}

std::string LogUtils::AbbreviateCode(std::string_view code) {
    std::string result;
    size_t start = 0;
    while (true) {
        const size_t end = code.find('-', start);
        const std::string_view part = code.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Takes up to two characters of each part, so fire-ball becomes fiba. After a trailing
        // dash start equals the code's length, which substr allows, and the empty part adds
        // nothing.
        result += part.substr(0, 2);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return result;
}

std::string LogUtils::GetArmyStartSlotsLog(SimKit::Frame& frame, const Army& army) {
    const SimKit::FrameList<ArmySlot> slots = frame.ResolveList(army.StartSlots());
    if (!slots.IsValid() || slots.Count() == 0) return "-";
    std::vector<std::pair<std::string, int32_t>> counts;
    for (const ArmySlot& slot : slots) {
        const CardSettings* card = frame.FindAsset<CardSettings>(slot.Card.Id);
        // Cards whose asset is not found get an empty abbreviation, so they are counted together
        // and print as a bare number.
        const std::string abbreviation = AbbreviateCode(card != nullptr ? std::string_view(card->Code) : std::string_view{});
        bool found = false;
        for (auto& [name, count] : counts) {
            // Counting goes by abbreviation, not by card: the codes ar-to and arc-tow both give
            // arto and share one count, listed where it was first met.
            if (name == abbreviation) {
                ++count;
                found = true;
                break;
            }
        }
        if (!found) counts.emplace_back(abbreviation, 1);
    }
    std::string text;
    for (const auto& [name, count] : counts) {
        if (!text.empty()) text += ",";
        text += name + std::to_string(count);
    }
    return text;
}

}  // namespace Halvrek::Systems
