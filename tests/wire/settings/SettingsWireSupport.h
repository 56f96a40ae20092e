#pragma once
// Shared pieces of the settings wire tests: the polymorphic options with the chest kinds registered,
// write/read helpers, key bytes, and a filler that gives every member of a record a value other
// than its zero value by walking the record's own key table (so a round trip exercises every member).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/rewards/RewardGroup.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "meta/rules/settings/common/SerializableDate.h"
#include "meta/rules/settings/common/SerializableTimeSpan.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "meta/rules/settings/specialevents/BaseSpecialEventSettings.h"
#include "meta/rules/settings/tutorials/BaseTutorialSettings.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/Polymorphic.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/PolymorphicTypeRegistry.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SettingsWireTesting {

namespace GSM = SharedLogic::GameSettingsModels;
namespace WarPass = SharedLogic::GameSettingsModels::WarPass;
namespace Cards = SharedLogic::Source::GameSettings::CardsSettings;
namespace CardData = SharedLogic::Source::CardData;
namespace Decks = SharedLogic::Source::GameSettings::DeckBuildingsSettings;
namespace Ads = SharedLogic::Source::GameSettings::Ads;
namespace Daily = SharedLogic::Source::GameSettings::DailyLogins;
namespace Rewards = SharedLogic::Source::RewardData;
namespace Locations = SharedLogic::Battle;
namespace Events = SharedLogic::SpecialEvents;
namespace Common = SharedLogic::Common;
namespace Tut = SharedLogic::Tutorials;
namespace Emoji = SharedLogics;
namespace Quests = SharedLogic::Source::GameSettings::QuestsSettings;
using SharedLogic::Box;
using SharedLogic::PlayerData::CardsData::BattleMode;

using Wire::Testing::Ascii;
using Wire::Testing::Concat;
using Wire::Testing::Hex;
using Wire::Testing::ToHex;
using Bytes = std::vector<uint8_t>;

// The polymorphic options as the start-up set-up makes them, with the chest and quest settings kinds registered.
const Wire::PolymorphicTypeRegistry& ChestRegistry();
const Wire::SerializerOptions& Options();

template <class T>
Bytes Write(const T& value) {
    return Wire::MessagePackSerializer::Serialize(value, Options());
}
template <class T>
T Read(const Bytes& bytes) {
    return Wire::MessagePackSerializer::Deserialize<T>(bytes, Options());
}

// Records written as an array rather than a map (their zero record reads from an empty array).
template <class T>
constexpr bool IsArrayForm() {
    return !Wire::Detail::IsMapTable<std::remove_cvref_t<decltype(Wire::KeyTableOf<T>())>>::value;
}

// A key as written: fixstr (or str8 from 32 bytes) header and the ASCII letters.
Bytes K(std::string_view key);

// The text of a failed read: the entry point's wrapper text and the cause.
template <class T>
std::string ReadError(const Bytes& bytes) {
    try {
        (void)Read<T>(bytes);
    } catch (const Wire::MessagePackSerializationException& e) {
        return e.InnerMessage();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
    return "no error";
}

// --- Filler: a value other than zero for every member, by member type. ---

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};
template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<SharedLogic::Box<T>> : std::true_type {};
template <class T>
struct IsPolymorphic : std::false_type {};
template <class T>
struct IsPolymorphic<Wire::Polymorphic<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

class Filler {
public:
    template <class T>
    T Make() {
        return MakeFilled<T>();
    }

    // Not inlined (nor Fill): inlining the whole recursion into one function costs the optimiser most of
    // a file that fills the settings root.
    template <class T>
    [[gnu::noinline]] void FillRecord(T& obj) {
        static constexpr auto table = Wire::KeyTableOf<T>();
        Wire::ApplyFields([&](const auto&... f) { (Fill(obj.*(f.member)), ...); }, table.fields);
    }

private:
    int counter_ = 0;

    template <class T>
    T MakeFilled() {
        T value = Wire::RecordFactory<T>::Create();
        FillRecord(value);
        return value;
    }

    // Integers cycle through the forms: positive fixint, uint8, uint16, negative fixint, int16, uint32.
    int32_t NextInt() {
        static constexpr int32_t values[] = {7, 200, 300, -1, -300, 70000, -40000, 42};
        return values[counter_++ % 8];
    }

    template <class M>
    [[gnu::noinline]] void Fill(M& m) {
        if constexpr (std::is_same_v<M, bool>) {
            m = true;
        } else if constexpr (std::is_same_v<M, float>) {
            m = 0.25f + static_cast<float>(counter_++);
        } else if constexpr (std::is_enum_v<M>) {
            using U = std::underlying_type_t<M>;
            if constexpr (std::is_same_v<U, uint8_t>) m = static_cast<M>(200);  // a value with no name
            else m = static_cast<M>(1 + counter_++ % 3);
        } else if constexpr (std::is_integral_v<M>) {
            m = static_cast<M>(NextInt());
        } else if constexpr (std::is_same_v<M, Wire::DateTime>) {
            m = Wire::DateTime(2024, 6, 1, 12, 30, 0, Wire::DateTimeKind::Utc);
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            m = "s" + std::to_string(counter_++);
        } else if constexpr (std::is_same_v<M, std::optional<std::vector<uint8_t>>>) {
            m = std::vector<uint8_t>{1, 15, 31};
        } else if constexpr (IsOptionalVector<M>::value) {
            using E = typename M::value_type::value_type;
            m.emplace();
            if constexpr (std::is_same_v<E, Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>) {
                FillQuests(*m);
            } else if constexpr (IsPolymorphic<E>::value) {
                for (int kind = 0; kind < 4; ++kind) m->push_back(MakeChest(kind));
            } else {
                m->push_back(Element<E>());
                m->push_back(Element<E>());
            }
            if constexpr (IsBox<E>::value || IsPolymorphic<E>::value || IsOptional<E>::value) m->emplace_back();
        } else if constexpr (IsBox<M>::value) {
            m = Make<std::remove_cvref_t<decltype(*m)>>();
        } else if constexpr (IsShared<M>::value && Wire::Record<std::remove_const_t<typename M::element_type>>) {
            m = std::make_shared<typename M::element_type>(Make<std::remove_const_t<typename M::element_type>>());
        } else if constexpr (IsShared<M>::value) {
            using A = typename M::element_type;
            m = std::make_shared<A>();
            m->push_back(Element<typename A::value_type>());
        } else if constexpr (Wire::Record<M>) {
            FillRecord(m);
        } else {
            static_assert(sizeof(M) == 0, "no filler for this member type");
        }
    }

    template <class E>
    E Element() {
        E e{};
        Fill(e);
        return e;
    }

    // An element of a chest list, of kind 0 (wild) to 3 (random).
    Wire::Polymorphic<SharedLogic::GameSettingsModels::BaseChestSettings> MakeChest(int kind);
    // One filled entry of every quest kind, in id order (the caller adds an empty slot). Compiled once in
    // the support library, in two halves: the quest kinds' records and virtuals are instantiated there only.
    void FillQuests(std::vector<Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>& list);
    void FillQuestsFirstHalf(
        std::vector<Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>& list);
    void FillQuestsSecondHalf(
        std::vector<Wire::Polymorphic<SharedLogic::GameSettingsModels::Quest::BaseQuestSettings>>& list);
};

// The filled root and its boxed parts, compiled once in the support library (in groups, each file
// walking the records below its parts): filling the root walks every settings record.
template <>
GSM::GameSettings Filler::Make<GSM::GameSettings>();
template <>
Cards::CollectionSettings Filler::Make<Cards::CollectionSettings>();
template <>
Cards::CommandersMetaSettings Filler::Make<Cards::CommandersMetaSettings>();
template <>
Cards::CardsSettings Filler::Make<Cards::CardsSettings>();
template <>
Cards::CardsMetaSettings Filler::Make<Cards::CardsMetaSettings>();
template <>
Cards::PerksMetaSettings Filler::Make<Cards::PerksMetaSettings>();
template <>
Decks::DeckBuildingsSettings Filler::Make<Decks::DeckBuildingsSettings>();
template <>
Locations::BattleLocationsSettings Filler::Make<Locations::BattleLocationsSettings>();
template <>
GSM::BattleVariantsSettings Filler::Make<GSM::BattleVariantsSettings>();
template <>
GSM::AutoBattleSettings Filler::Make<GSM::AutoBattleSettings>();
template <>
WarPass::WarPassSettings Filler::Make<WarPass::WarPassSettings>();
template <>
GSM::TrophyRoadSettings Filler::Make<GSM::TrophyRoadSettings>();
template <>
GSM::BattleRewardSettings Filler::Make<GSM::BattleRewardSettings>();
template <>
GSM::ExperienceSettings Filler::Make<GSM::ExperienceSettings>();
template <>
Events::SpecialEventsSettings Filler::Make<Events::SpecialEventsSettings>();
template <>
Tut::TutorialSettings Filler::Make<Tut::TutorialSettings>();
template <>
GSM::ApplicationSettings Filler::Make<GSM::ApplicationSettings>();
template <>
GSM::ChestSettings Filler::Make<GSM::ChestSettings>();
template <>
Emoji::EmojiSystemSettings Filler::Make<Emoji::EmojiSystemSettings>();
template <>
Ads::AdsRewardSettings Filler::Make<Ads::AdsRewardSettings>();
template <>
Daily::DailyLoginSettings Filler::Make<Daily::DailyLoginSettings>();
template <>
Quests::QuestsSettings Filler::Make<Quests::QuestsSettings>();

// What an independent decoder (msgpack-cxx) sees in the bytes, which it must consume whole.
std::string Decoded(const Bytes& bytes);

// True when writing, reading and writing again gives the same bytes and the read value equals the
// written one.
template <class T>
::testing::AssertionResult RoundTrips(const T& value) {
    const Bytes first = Write(value);
    const T back = Read<T>(first);
    const Bytes second = Write(back);
    if (first != second)
        return ::testing::AssertionFailure() << "rewritten bytes differ:\n " << ToHex(first) << "\n " << ToHex(second);
    if constexpr (requires { back == value; }) {
        if (!(back == value)) return ::testing::AssertionFailure() << "read value differs from the written one";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace Halvrek::SettingsWireTesting
