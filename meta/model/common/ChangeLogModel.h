#pragma once
#include <string>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Common {

class ChangeLogModel {
public:
    NullableString LastViewedChangeLog = std::string();

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"LastViewedChangeLog">(&ChangeLogModel::LastViewedChangeLog));
    }

    friend bool operator==(const ChangeLogModel&, const ChangeLogModel&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
