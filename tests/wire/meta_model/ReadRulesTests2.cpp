// Reading the meta-model records, continued: what fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/InnerFormatters.h"
#include "tests/wire/meta_model/WireBytes.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::MessagePackSerializationException;
using Wire::Testing::ToHex;
using Wire::Testing::W;
using Wire::Testing::ZeroDateHex;
namespace WP = GameProgressionModel::WarPassModel;
using ExperienceModelAlias = GameProgressionModel::ExperienceModel::ExperienceModel;

// One failing read. The record type differs from case to case, so the read is wrapped in a
// callable without arguments; it runs only when the loop calls it, inside the check that expects
// the exception.
struct BadInput {
    const char* name;
    std::function<void()> read;
};

// A single bad value must make the whole read throw, even when it lies several records deep; no
// partly filled record is returned and no value is converted, such as 1 to true or '1' to 1.
TEST(MetaModelRead, ValuesOfTheWrongKindFailTheWholeRead) {
    // The integer cases sit right outside the int32 range: CE 80 00 00 00 is 2147483648, one above
    // the maximum, and the D3 value is -2147483649, one below the minimum. D6 01 is an extension
    // of type 1, where a timestamp has type -1 (FF); D5 FF has the right type but 2 bytes, where
    // 4, 8 or 12 are allowed. DE 7F FF announces 32767 entries and one follows.
    const BadInput cases[] = {
        {"string under Copies", [] { (void)Read<CardsModel::CollectionModel::CardModel>("81 A6 'Copies' A1 '1'"); }},
        {"integer under IsNew", [] { (void)Read<CardsModel::CollectionModel::CardModel>("81 A5 'IsNew' 01"); }},
        {"string under BotStrength", [] { (void)Read<Battle::BattleVariantStatisticsModel>("81 AB 'BotStrength' A1 '7'"); }},
        {"integer under IsUnlocked", [] { (void)Read<Battle::BattleLocationModel>("81 AA 'IsUnlocked' 00"); }},
        {"string under AdsWatchCount", [] { (void)Read<GameStatisticsModel::GameStatistics>("81 AD 'AdsWatchCount' A0"); }},
        {"integer under NoticeTermsOfUseViewed",
         [] { (void)Read<GameStatisticsModel::GameStatistics>("81 B6 'NoticeTermsOfUseViewed' 01"); }},
        {"nil under an int key", [] { (void)Read<ExperienceModelAlias>("81 A6 'points' C0"); }},
        {"nil under a bool key", [] { (void)Read<DailyLogins::DailyLoginRewardModel>("81 AA 'IsObtained' C0"); }},
        {"nil under a date key", [] { (void)Read<Common::GameTrigger>("81 AE 'activationDate' C0"); }},
        {"integer beyond 32 bits under an int key", [] { (void)Read<ExperienceModelAlias>("81 A6 'points' CE 80 00 00 00"); }},
        {"64-bit integer under an int key", [] { (void)Read<ExperienceModelAlias>("81 A6 'points' D3 FF FF FF FF 7F FF FF FF"); }},
        {"date that is not a timestamp", [] { (void)Read<Common::GameTrigger>("81 AE 'activationDate' D6 01 00 00 00 00"); }},
        {"timestamp of a wrong length", [] { (void)Read<Common::GameTrigger>("81 AE 'activationDate' D5 FF 00 00"); }},
        {"integer where a record stands", [] { (void)Read<MetaModel>("81 AD 'gameResources' 01"); }},
        {"a map header claiming more than can follow", [] { (void)Read<MetaModel>("DE 7F FF AA 'randomSeed' 01"); }},
        {"input that ends inside a value", [] { (void)Read<MetaModel>("81 AA 'randomSeed' CD 01"); }},
        {"a key that is neither string nor nil", [] { (void)Read<Common::ChangeLogModel>("81 01 A0"); }},
        {"a wrong kind deep inside the root",
         [] { (void)Read<MetaModel>("81 AF 'gameProgression' 81 AC 'WarPassModel' 81 A7 'Seasons' 91 81 A8 'SeasonId' A0"); }},
    };
    // An exception of another type fails the check as well. The case name is printed on failure,
    // and the loop goes on to the remaining cases.
    for (const auto& c : cases) EXPECT_THROW(c.read(), MessagePackSerializationException) << c.name;
    // A nil key is an unknown key: its value is skipped.
    EXPECT_EQ(Read<ExperienceModelAlias>("82 C0 01 A6 'points' 02").points, 2);
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
