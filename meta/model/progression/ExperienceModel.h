#pragma once
// The player's experience points and the level-up notification.
#include <cstdint>
#include <type_traits>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/resources/CounterArithmetic.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::ExperienceModel {

class ExperienceModel {
public:
    Event<int32_t> LevelUp;      // the new 1-based player level
    Event<int32_t> OnAddPoints;  // the amount asked for

    int32_t points = 0;

    // `experienceSettings` is the experience level table of the game settings: GetLevel(points)
    // gives the level row (the same row object for every experience inside one level) and
    // MaxExperience() the minimum experience of the last row.
    // Points stay within 0 and that maximum; LevelUp is queued whenever the row changes (also
    // downwards), then OnAddPoints always, with the amount asked for.
    template <class ExperienceSettings>
    void AddPoints(int32_t amount, const ExperienceSettings& experienceSettings, IPostExecutionEvents& events) {
        const auto* previous = RowOf(experienceSettings, points);
        points = MetaModels::ResourceModel::CheckedAdd32(points, amount);
        const int32_t maxExperience = experienceSettings.MaxExperience();
        if (points > maxExperience) points = maxExperience;
        if (points < 0) points = 0;
        const auto* current = RowOf(experienceSettings, points);
        if (current != previous && current != nullptr) {
            const int32_t level = LevelNumber(*current);
            events.AddPostExecutionEvents([this, level] { LevelUp.Invoke(level); });
        }
        events.AddPostExecutionEvents([this, amount] { OnAddPoints.Invoke(amount); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"points">(&ExperienceModel::points));
    }

    friend bool operator==(const ExperienceModel&, const ExperienceModel&) = default;

private:
    // The row's identity (null when the table has none): GetLevel may give a reference, a pointer
    // or a nullable reference, never a copy.
    template <class Settings>
    static const auto* RowOf(const Settings& settings, int32_t experience) {
        using R = decltype(settings.GetLevel(experience));
        static_assert(std::is_reference_v<R> || std::is_pointer_v<R> || Detail::PointerLike<std::remove_cvref_t<R>>,
                      "GetLevel must give the level row itself, not a copy: rows are compared by identity");
        if constexpr (std::is_reference_v<R>) {
            return &settings.GetLevel(experience);
        } else if constexpr (std::is_pointer_v<R>) {
            return static_cast<const std::remove_pointer_t<R>*>(settings.GetLevel(experience));
        } else {
            const auto& row = settings.GetLevel(experience);
            return row ? &*row : nullptr;
        }
    }
    template <class Row>
    static int32_t LevelNumber(const Row& row) {
        if constexpr (requires { row.Level(); })
            return row.Level();
        else
            return row.Level;
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::ExperienceModel
