// The model's hash, round trip and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/meta/model/SettingsStandIn.h"
#include "tests/meta/model/TestQueue.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using Halvrek::SharedLogic::MetaModels::Testing::TestQueue;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::Testing::Hex;
namespace Serializer = Halvrek::Wire::MessagePackSerializer;

namespace {

using SettingsStandIn = Halvrek::SharedLogic::MetaModels::Testing::GameSettingsStandIn;

}  // namespace

// Each block changes one thing in a fresh copy of the same model, so a different hash can only
// come from that change.
TEST(MetaModelTest, HashSeesEveryMemberAndNullIsNotEmpty) {
    const MetaModel a{SettingsStandIn{}};
    const std::string h = Hashing::GenerateHash(a);
    EXPECT_EQ(h.size(), 28u);

    MetaModel b = a;
    // An untouched copy must hash the same, or the inequalities below would prove nothing.
    EXPECT_EQ(Hashing::GenerateHash(b), h);
    b.lastRandomState = RandomState(std::vector<uint8_t>{1, 2, 3});
    EXPECT_NE(Hashing::GenerateHash(b), h) << "the random state is hashed";

    MetaModel c = a;
    c.emojiDeckSet->Decks->front()->Slots->front()->Code = std::string();  // null code -> empty text
    EXPECT_NE(Hashing::GenerateHash(c), h);

    MetaModel d = a;
    // A new model has no reward list at all, so this assigns a list that is present but has no
    // elements.
    d.dailyLogin->ActiveRewards = std::vector<Box<DailyLogins::DailyLoginRewardModel>>{};  // nil -> empty array
    EXPECT_NE(Hashing::GenerateHash(d), h);
}

// Fills members a new model leaves at their defaults, among them a negative number, a leap day in
// UTC, a card with perks and a map keyed by date, then writes and reads the model back.
TEST(MetaModelTest, RoundTripGivesAnEqualModel) {
    MetaModel m{SettingsStandIn{}};
    m.randomSeed = -200;
    m.loadTime = DateTime(2024, 2, 29, 10, 0, 0, Halvrek::Wire::DateTimeKind::Utc);
    m.gameProgression->TrophyRoadModel->DateMaximumTrophies = DateTime(2024, 1, 1);
    CardsModel::CollectionModel::CardModel card;
    card.Code = "knight";
    card.PerkSlots->push_back(2);
    // AddCards needs somewhere to queue its notices. The queue is never run here, as only the
    // stored data matters.
    TestQueue q;
    m.collection->AddCards({card}, q);
    m.chestsModel->SetFine("wood", Chests::FineType::RuneAmount, 6, 3);
    m.shop->supplyPackStates->emplace_back(MetaModels::Shop::SupplyPackState{});
    // claimDays is optional and has to be created before anything can be inserted.
    m.shop->supplyPackStates->back()->claimDays.emplace();
    // The later date goes in first, so the keys are not inserted in date order.
    m.shop->supplyPackStates->back()->claimDays->InsertOrAssign(DateTime(2024, 3, 2), true);
    m.shop->supplyPackStates->back()->claimDays->InsertOrAssign(DateTime(2024, 3, 1), false);

    const auto bytes = Serializer::Serialize(m);
    const auto back = Serializer::Deserialize<MetaModel>(bytes);
    EXPECT_TRUE(back == m);
    // Writing the result again and comparing bytes also catches a difference that the equality
    // operator would not look at.
    EXPECT_EQ(Serializer::Serialize(back), bytes);
}

// Sub-models are reached through pointer-like members, so a shallow copy would share them. Changes
// to the copy must neither show in the original nor reach its subscribers.
TEST(MetaModelTest, ACopyIsIndependentAndHasNoSubscribers) {
    MetaModel original{SettingsStandIn{}};
    int heard = 0;
    original.gameResources->Gold->OnChange.Subscribe([&](int32_t) { ++heard; });
    original.collection->OnCardsUpdated.Subscribe([&] { ++heard; });

    MetaModel copy = original;
    EXPECT_TRUE(copy == original);
    TestQueue q;
    copy.gameResources->Gold->Add(10, q);
    copy.collection->AddCards({CardsModel::CollectionModel::CardModel{}}, q);
    copy.emojiDeckSet->Decks->front()->Slots->front()->Set("wave", q);
    // The queue has to run before heard is checked, because until then no notice fires and the
    // count would be 0 in any case.
    q.InvokePostExecutionEvents();
    EXPECT_EQ(heard, 0) << "the copy's notifications reach no subscriber of the original";
    EXPECT_EQ(original.gameResources->Gold->Value, 0);
    EXPECT_TRUE(original.collection->Cards->empty());
    EXPECT_FALSE(original.emojiDeckSet->Decks->front()->Slots->front()->Code.has_value());
    EXPECT_FALSE(copy == original);
    EXPECT_NE(Hashing::GenerateHash(copy), Hashing::GenerateHash(original));

    MetaModel assigned;
    assigned = copy;
    // Copy assignment is checked like copy construction: 99 is written to the source after the
    // assignment, and the target must still hold 10.
    copy.gameResources->Gold->Value = 99;
    EXPECT_EQ(assigned.gameResources->Gold->Value, 10);
}
