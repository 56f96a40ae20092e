#pragma once
// The card kinds' tests' player: game settings whose every card reads one common table (grades 0 to 14,
// perks bought for 10, 20, 40 runes and 0, 100, 250, 500 experience) and a meta model on them whose
// collection a test fills; built in their own file so that the tests need not compile the model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/services/MetaModelHolder.h"
#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client::Testing {

class CommonTablePlayer final : public IMetaModelHolder {
public:
    CommonTablePlayer();
    ~CommonTablePlayer() override;
    CommonTablePlayer(const CommonTablePlayer&) = delete;
    CommonTablePlayer& operator=(const CommonTablePlayer&) = delete;

    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return model_.get(); }
    Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override {
        return {};
    }
    [[nodiscard]] const SharedLogic::GameSettingsModels::GameSettings& Settings() const { return *settings_; }
    // A card of the collection at the grade, with 1000 experience and these perk grades.
    void Own(const std::string& code, int32_t grade, std::vector<int32_t> perks);
    void ForgetCards();

private:
    std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> settings_;
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> model_;
};

} // namespace Halvrek::Client::Testing
