// The rig's checks of what the client asked of the hub and of its model: here so that the model director's
// and the command executioner's headers are compiled apart from the rig's servers.
#include "tests/client/app/composition/CompositionRig.h"

#include <algorithm>

#include "client/connection/MetaModelDirector.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client::Testing {

bool CompositionRig::LoadModel() {
    auto load = client->Application().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    return FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
}

bool CompositionRig::SentOne(std::string_view suffix) {
    for (const auto& t : client->Application().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList())
        if (t->commandType.value_or("").ends_with(suffix)) return true;
    return false;
}

bool CompositionRig::HubCalled(int32_t method) {
    const auto calls = hub.Calls();
    return std::any_of(calls.begin(), calls.end(), [method](const auto& call) { return call.methodId == method; });
}

bool CompositionRig::HubCalled(int32_t method, std::string_view containing) {
    for (const auto& call : hub.Calls())
        if (call.methodId == method &&
            std::search(call.argument.begin(), call.argument.end(), containing.begin(), containing.end()) != call.argument.end())
            return true;
    return false;
}

bool CompositionRig::HubApproved(std::string_view command) {
    return HubCalled(SharedLogic::Hub::HubMethods::ApproveCommands, command);
}

} // namespace Halvrek::Client::Testing
