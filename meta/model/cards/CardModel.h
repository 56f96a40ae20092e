#pragma once
// One card of the player's collection. Each mutator changes the data at once and queues one
// notification; unless said otherwise the notification reads the card's values when it runs.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/resources/CounterArithmetic.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel {

class CardModel {
public:
    static constexpr int32_t LockedGrade = -1;
    static constexpr int32_t LockedRank = -1;

    Event<NullableString, int32_t> OnCopiesUpdated;
    Event<NullableString> OnUnlocked;
    Event<NullableString, int32_t> OnGradeIncreased;
    Event<NullableString, int32_t> OnExperienceUpdated;
    Event<NullableString, int32_t> OnGloryUpdated;
    Event<NullableString, int32_t> OnPerkSlotUnlocked;
    Event<NullableString, int32_t> OnPerkSlotGradeIncreased;

    // Wire members, in order.
    NullableString Code;
    int32_t Copies = 0;
    int32_t Grade = 0;
    bool IsNew = false;
    bool RecentlyReceived = false;
    int32_t Experience = 0;
    int32_t Glory = 0;
    std::optional<std::vector<int32_t>> PerkSlots = std::vector<int32_t>{};  // one grade per unlocked slot
    int32_t Rank = 0;

    [[nodiscard]] bool IsLocked() const { return Grade < 0; }

    void AddCopies(int32_t amount, IPostExecutionEvents& events) {
        Copies = Add32(Copies, amount);
        events.AddPostExecutionEvents([this] { OnCopiesUpdated.Invoke(Code, Copies); });
    }
    void Unlock(int32_t startGrade, IPostExecutionEvents& events) {
        Grade = startGrade;
        IsNew = true;
        RecentlyReceived = true;
        events.AddPostExecutionEvents([this] { OnUnlocked.Invoke(Code); });
    }
    void IncreaseGrade(IPostExecutionEvents& events) {
        Grade = Add32(Grade, 1);
        events.AddPostExecutionEvents([this] { OnGradeIncreased.Invoke(Code, Grade); });
    }
    void AddExperience(int32_t value, IPostExecutionEvents& events) {
        Experience = Add32(Experience, value);
        events.AddPostExecutionEvents([this] { OnExperienceUpdated.Invoke(Code, Experience); });
    }
    void AddGlory(int32_t value, IPostExecutionEvents& events) {
        Glory = Add32(Glory, value);
        events.AddPostExecutionEvents([this] { OnGloryUpdated.Invoke(Code, Glory); });
    }
    // Changes nothing (the rules append the slot themselves); announces the index of the last slot
    // as it stands when the notification runs.
    void InvokeOnPerkSlotUnlocked(IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this] {
            const int32_t last = PerkSlots ? static_cast<int32_t>(PerkSlots->size()) - 1 : -1;
            OnPerkSlotUnlocked.Invoke(Code, last);
        });
    }
    // Announces the slot at `slotIndex`, taken now: a check that opens several slots at once
    // announces each of them, in order.
    void InvokeOnPerkSlotUnlocked(int32_t slotIndex, IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this, slotIndex] { OnPerkSlotUnlocked.Invoke(Code, slotIndex); });
    }
    // The slot must be unlocked: an index outside PerkSlots throws before anything changes.
    void IncreasePerkGrade(int32_t slotIndex, IPostExecutionEvents& events) {
        if (!PerkSlots) throw NullReferenceError("null perk slot array");
        if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= PerkSlots->size())
            throw std::out_of_range("perk slot index");
        auto& grade = (*PerkSlots)[static_cast<size_t>(slotIndex)];
        grade = Add32(grade, 1);
        events.AddPostExecutionEvents([this, slotIndex] { OnPerkSlotGradeIncreased.Invoke(Code, slotIndex); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&CardModel::Code),
                         Key<"Copies">(&CardModel::Copies),
                         Key<"Grade">(&CardModel::Grade),
                         Key<"IsNew">(&CardModel::IsNew),
                         Key<"RecentlyReceived">(&CardModel::RecentlyReceived),
                         Key<"Experience">(&CardModel::Experience),
                         Key<"Glory">(&CardModel::Glory),
                         Key<"PerkSlots">(&CardModel::PerkSlots),
                         Key<"Rank">(&CardModel::Rank));
    }

    friend bool operator==(const CardModel&, const CardModel&) = default;

private:
    static int32_t Add32(int32_t a, int32_t b) { return ResourceModel::CheckedAdd32(a, b); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel
