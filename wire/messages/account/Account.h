#pragma once
// One game account linked to a sign-in, with its user record and its whole meta model.
#include "meta/model/Box.h"
#include "meta/model/MetaModel.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::SharedLogic::Messages {

class Account {
public:
    NullableString userId;
    Box<UserData> userData;
    Box<MetaModels::MetaModel> metaModel;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"userId">(&Account::userId), Key<"userData">(&Account::userData),
                         Key<"metaModel">(&Account::metaModel));
    }

    friend bool operator==(const Account&, const Account&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
