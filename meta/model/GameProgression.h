#pragma once
// The player's three progressions.
#include "meta/model/ModelSupport.h"
#include "meta/model/progression/ExperienceModel.h"
#include "meta/model/progression/TrophyRoadModel.h"
#include "meta/model/progression/warpass/WarPassModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels {

class GameProgression {
public:
    // Wire members, in order.
    Box<GameProgressionModel::WarPassModel::WarPassModel> WarPassModel;
    Box<GameProgressionModel::ExperienceModel::ExperienceModel> ExperienceModel;
    Box<GameProgressionModel::TrophyRoadModel> TrophyRoadModel;

    // Sets nothing: the form the wire reader fills.
    GameProgression() = default;

    // A new war pass (no season), 0 experience points and a trophy road from the game settings'
    // TrophyRoadSettings.
    template <class GameSettings>
        requires(!std::is_same_v<GameSettings, GameProgression>)
    explicit GameProgression(const GameSettings& gameSettings)
        : WarPassModel(GameProgressionModel::WarPassModel::WarPassModel{}),
          ExperienceModel(GameProgressionModel::ExperienceModel::ExperienceModel{}),
          TrophyRoadModel(GameProgressionModel::TrophyRoadModel(Detail::Deref(gameSettings.TrophyRoadSettings))) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"WarPassModel">(&GameProgression::WarPassModel),
                         Key<"ExperienceModel">(&GameProgression::ExperienceModel),
                         Key<"TrophyRoadModel">(&GameProgression::TrophyRoadModel));
    }

    friend bool operator==(const GameProgression&, const GameProgression&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels
