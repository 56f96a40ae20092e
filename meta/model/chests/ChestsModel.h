#pragma once
// Chest pity counters, keyed by chest code, counter kind and type id. A missing counter reads 0.
// No operation here raises a notification.
#include <cstdint>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/chests/ChestFine.h"
#include "meta/model/chests/FineType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Chests {

class ChestsModel {
public:
    RecordArray<ChestFine> ChestFines = std::vector<Box<ChestFine>>{};

    [[nodiscard]] int32_t GetFine(std::string_view code, FineType fineType, int32_t typeId) const {
        const ChestFine* chest = FindChest(code);
        if (!chest) return 0;
        const FineTypeGroup* group = FindGroup(*chest, static_cast<int32_t>(fineType));
        if (!group) return 0;
        const Fine* fine = FindFine(*group, typeId);
        return fine ? fine->Value : 0;
    }

    // Creates on the way what is missing, each appended at the end of its array.
    void SetFine(std::string_view code, FineType fineType, int32_t typeId, int32_t value) {
        ChestFine* chest = const_cast<ChestFine*>(FindChest(code));
        if (!chest) chest = &AddChestFine(std::string(code));
        FineTypeGroup* group = const_cast<FineTypeGroup*>(FindGroup(*chest, static_cast<int32_t>(fineType)));
        if (!group) group = &chest->AddFineTypeGroup(static_cast<int32_t>(fineType));
        Fine* fine = const_cast<Fine*>(FindFine(*group, typeId));
        if (!fine) fine = &group->AddFine(typeId);
        fine->Value = value;
    }

    ChestFine& AddChestFine(NullableString code) {
        if (!ChestFines) throw NullReferenceError("null chest fine array");
        return *ChestFines->emplace_back(ChestFine(std::move(code)));
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"ChestFines">(&ChestsModel::ChestFines));
    }

    friend bool operator==(const ChestsModel&, const ChestsModel&) = default;

private:
    // First matches win at every level; codes compare as exact text.
    const ChestFine* FindChest(std::string_view code) const {
        if (!ChestFines) throw NullReferenceError("null chest fine array");
        for (const auto& c : *ChestFines)
            if (c->Code && *c->Code == code) return c.Get();
        return nullptr;
    }
    static const FineTypeGroup* FindGroup(const ChestFine& chest, int32_t typeId) {
        if (!chest.FineTypeGroups) throw NullReferenceError("null fine group array");
        for (const auto& g : *chest.FineTypeGroups)
            if (g->TypeId == typeId) return g.Get();
        return nullptr;
    }
    static const Fine* FindFine(const FineTypeGroup& group, int32_t typeId) {
        if (!group.Fines) throw NullReferenceError("null fine array");
        for (const auto& f : *group.Fines)
            if (f->TypeId == typeId) return f.Get();
        return nullptr;
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Chests
