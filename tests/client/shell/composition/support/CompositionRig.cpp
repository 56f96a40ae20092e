// The rig's hub peer and sign-in: here so that the model and message headers are compiled once.
#include "tests/client/shell/composition/CompositionRig.h"

#include "client/hub/HubPayloads.h"
#include "client/web/WebApiConfig.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "tests/client/hub/support/HubTestSupport.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client::Testing {

CompositionRig::CompositionRig() : hub(Halvrek::Testing::SharedCertificates(), Halvrek::Testing::TestToken) {
    ConstructEngine();
    // A new player's model: a seed and its generator's stored state.
    SharedLogic::MetaModels::MetaModel model;
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

Rpc::RpcChannelConfig CompositionRig::HubEndpoint() const {
    Rpc::RpcChannelConfig config;
    config.target = hub.Target();
    config.pemRootCertificates = Halvrek::Testing::SharedCertificates().caPem;
    return config;
}

std::vector<std::string> CompositionRig::StartSignedIn() {
    auto errors = client->StartApplication();
    if (!errors.empty()) return errors;
    auto auth = std::make_shared<SharedLogic::Messages::AuthData>();
    auth->accessToken = std::string(Halvrek::Testing::TestToken);
    client->Application().Resolve<::Halvrek::Network::WebRequests::AuthSession>()->Replace(std::move(auth));
    return errors;
}

} // namespace Halvrek::Client::Testing
