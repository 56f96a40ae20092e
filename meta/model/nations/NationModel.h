#pragma once
#include <cstdint>

#include "meta/model/Event.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Nations {

class NationModel {
public:
    Event<int32_t> OnGloryUpdated;  // the new total
    Event<int32_t> OnRatingUpdated;

    int32_t NationId = 0;
    int32_t Glory = 0;
    int32_t Rating = 0;

    // No bound; the new total is raised at once.
    void AddGlory(int32_t value) {
        Glory = static_cast<int32_t>(static_cast<uint32_t>(Glory) + static_cast<uint32_t>(value));
        OnGloryUpdated.Invoke(Glory);
    }
    void AddRating(int32_t value) {
        Rating = static_cast<int32_t>(static_cast<uint32_t>(Rating) + static_cast<uint32_t>(value));
        OnRatingUpdated.Invoke(Rating);
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"NationId">(&NationModel::NationId),
                         Key<"Glory">(&NationModel::Glory),
                         Key<"Rating">(&NationModel::Rating));
    }

    friend bool operator==(const NationModel&, const NationModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Nations
