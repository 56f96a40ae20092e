/*
 * Builds the eight layout cases that run first, pairing sample functions with expected-byte
 * functions. The single resource uses -32769, one below the 16-bit range, so its shortest integer
 * form is the five-byte D2 FF FF 7F FF. Sample and expectation must be given the same number.
 */
#include "tests/wire/meta_model/LayoutCase.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

std::vector<LayoutCase> ResourceAndCardLayoutCases() {
    return {
        Case<ResourceModel::GameResources>("GameResources", Resources, ResourcesBytes),
        Case<ResourceModel::BaseResourceModel>("BaseResourceModel", [] { return Resource(-32769); },
                                               [] { return ResourceBytes(-32769); }),
        Case<GameProgressionModel::WarPassModel::WarPassModel>("WarPassModel", WarPass, WarPassBytes),
        Case<GameProgressionModel::TrophyRoadModel>("TrophyRoadModel", TrophyRoad, TrophyRoadBytes),
        Case<GameProgression>("GameProgression", Progression, ProgressionBytes),
        Case<CardsModel::CollectionModel::CollectionModel>("CollectionModel", Collection, CollectionBytes),
        Case<Cards::Decks::DeckSetsModel>("DeckSetsModel", DeckSets, DeckSetsBytes),
        Case<Nations::NationsModel>("NationsModel", NationsSample, NationsBytes),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
