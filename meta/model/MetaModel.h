#pragma once
// The player's whole meta state. The server builds a new player's model from the game settings or
// sends its own; every change is a meta command. The 24 members below are the wire members in
// wire order, and so the order behind the model hash. The model is a value: a copy is independent
// of the original and takes no subscribers along (replays run on copies).
#include <cstdint>
#include <type_traits>

#include "meta/model/Box.h"
#include "meta/model/GameProgression.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/RewardsModel.h"
#include "meta/model/ads/AdsModel.h"
#include "meta/model/autobattle/AutoBattleModel.h"
#include "meta/model/battle/BattleLocationsModel.h"
#include "meta/model/battle/BattleVariantsModel.h"
#include "meta/model/cards/CollectionModel.h"
#include "meta/model/cards/DeckSetsModel.h"
#include "meta/model/chests/ChestsModel.h"
#include "meta/model/common/ChangeLogModel.h"
#include "meta/model/common/MetaGameTriggers.h"
#include "meta/model/dailylogin/DailyLoginModel.h"
#include "meta/model/emoji/EmojiCollectionModel.h"
#include "meta/model/emoji/EmojiDeckSetModel.h"
#include "meta/model/nations/NationsModel.h"
#include "meta/model/quests/QuestPlannerModel.h"
#include "meta/model/quests/QuestsModel.h"
#include "meta/model/random/RandomState.h"
#include "meta/model/resources/GameResources.h"
#include "meta/model/shop/ShopModel.h"
#include "meta/model/statistics/GameStatistics.h"
#include "meta/model/tutorials/TutorialsModel.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels {

class MetaModel {
public:
    int32_t randomSeed = 0;
    Box<RandomState> lastRandomState;
    Wire::DateTime loadTime;  // the server's UTC time of delivery; the client's meta clock counts from it
    Box<ResourceModel::GameResources> gameResources;
    Box<GameProgression> gameProgression;
    Box<CardsModel::CollectionModel::CollectionModel> collection;
    Box<Nations::NationsModel> nations;
    Box<Cards::Decks::DeckSetsModel> deckSets;
    Box<Battle::BattleLocationsModel> battleLocations;
    Box<Battle::BattleVariantsModel> battleVariants;
    Box<GameStatisticsModel::GameStatistics> gameStatistics;
    Box<Tutorials::TutorialsModel> tutorials;
    Box<Emoji::EmojiCollectionModel> emojiCollection;
    Box<Emoji::EmojiDeckSetModel> emojiDeckSet;
    Box<Shop::ShopModel> shop;
    Box<Common::MetaGameTriggers> metaGameTriggers;
    Box<Quests::QuestsModel> questsModel;
    Box<Quests::QuestPlannerModel> questPlannerModel;
    Box<MetaModels::RewardsModel> rewardsModel;
    Box<Chests::ChestsModel> chestsModel;
    Box<Common::ChangeLogModel> changeLogModel;
    Box<Ads::AdsModel> adsModel;
    Box<AutoBattle::AutoBattleModel> autoBattle;
    Box<DailyLogins::DailyLoginModel> dailyLogin;

    // Sets nothing: the form the wire reader fills.
    MetaModel() = default;
    // Copying, comparing and destroying reach every record of the model: compiled once, in MetaModel.cpp.
    MetaModel(const MetaModel&);
    MetaModel(MetaModel&&) noexcept;
    MetaModel& operator=(const MetaModel&);
    MetaModel& operator=(MetaModel&&) noexcept;
    ~MetaModel();

    // A brand-new player's model from the game settings (members TrophyRoadSettings and
    // emojiSystemSettings are read). No card, nation, deck set, location, battle mode or tutorial
    // exists yet: the check-state commands add them. No random state is stored yet.
    template <class GameSettings>
        requires(!std::is_same_v<std::remove_cvref_t<GameSettings>, MetaModel>)
    explicit MetaModel(const GameSettings& gameSettings)
        : gameResources(ResourceModel::GameResources(0, 0, 0)),
          gameProgression(GameProgression(gameSettings)),
          collection(CardsModel::CollectionModel::CollectionModel{}),
          nations(Nations::NationsModel{}),
          deckSets(Cards::Decks::DeckSetsModel{}),
          battleLocations(Battle::BattleLocationsModel{}),
          battleVariants(Battle::BattleVariantsModel{}),
          gameStatistics(GameStatisticsModel::GameStatistics{}),
          tutorials(Tutorials::TutorialsModel{}),
          emojiCollection(Emoji::EmojiCollectionModel{}),
          emojiDeckSet(Emoji::EmojiDeckSetModel(Detail::Deref(gameSettings.emojiSystemSettings))),
          shop(Shop::ShopModel{}),
          metaGameTriggers(Common::MetaGameTriggers{}),
          questsModel(Quests::QuestsModel{}),
          questPlannerModel(Quests::QuestPlannerModel{}),
          rewardsModel(MetaModels::RewardsModel{}),
          chestsModel(Chests::ChestsModel{}),
          changeLogModel(Common::ChangeLogModel{}),
          adsModel(Ads::AdsModel{}),
          autoBattle(AutoBattle::AutoBattleModel{}),
          dailyLogin(DailyLogins::DailyLoginModel{}) {}

    static constexpr std::string_view MessagePackTypeName = "Halvrek.SharedLogic.MetaModels.MetaModel";

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"randomSeed">(&MetaModel::randomSeed), Key<"lastRandomState">(&MetaModel::lastRandomState),
                         Key<"loadTime">(&MetaModel::loadTime), Key<"gameResources">(&MetaModel::gameResources),
                         Key<"gameProgression">(&MetaModel::gameProgression), Key<"collection">(&MetaModel::collection),
                         Key<"nations">(&MetaModel::nations), Key<"deckSets">(&MetaModel::deckSets),
                         Key<"battleLocations">(&MetaModel::battleLocations),
                         Key<"battleVariants">(&MetaModel::battleVariants),
                         Key<"gameStatistics">(&MetaModel::gameStatistics), Key<"tutorials">(&MetaModel::tutorials),
                         Key<"emojiCollection">(&MetaModel::emojiCollection),
                         Key<"emojiDeckSet">(&MetaModel::emojiDeckSet), Key<"shop">(&MetaModel::shop),
                         Key<"metaGameTriggers">(&MetaModel::metaGameTriggers),
                         Key<"questsModel">(&MetaModel::questsModel),
                         Key<"questPlannerModel">(&MetaModel::questPlannerModel),
                         Key<"rewardsModel">(&MetaModel::rewardsModel), Key<"chestsModel">(&MetaModel::chestsModel),
                         Key<"changeLogModel">(&MetaModel::changeLogModel), Key<"adsModel">(&MetaModel::adsModel),
                         Key<"autoBattle">(&MetaModel::autoBattle), Key<"dailyLogin">(&MetaModel::dailyLogin));
    }

    friend bool operator==(const MetaModel&, const MetaModel&);
};

}  // namespace Halvrek::SharedLogic::MetaModels

// The formatters of the model and of its member records are compiled once, in MetaModel.cpp and
// MetaModelFormatters*.cpp: every file that hashes or sends the model would otherwise compile them all.
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::MetaModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::RandomState>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::ResourceModel::GameResources>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameProgression>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel::CollectionModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Nations::NationsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Cards::Decks::DeckSetsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleLocationsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Battle::BattleVariantsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::GameStatisticsModel::GameStatistics>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Tutorials::TutorialsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Emoji::EmojiCollectionModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Emoji::EmojiDeckSetModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Shop::ShopModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Common::MetaGameTriggers>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Quests::QuestsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Quests::QuestPlannerModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Chests::ChestsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::Common::ChangeLogModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::Ads::AdsModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::AutoBattle::AutoBattleModel>;
extern template struct Halvrek::Wire::RecordFormatter<Halvrek::SharedLogic::MetaModels::DailyLogins::DailyLoginModel>;
