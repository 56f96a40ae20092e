#pragma once
#include <string>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Common {

class ChangeLogModel {
public:
    NullableString LastViewedChangeLog = std::string();

    friend bool operator==(const ChangeLogModel&, const ChangeLogModel&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
