// The kinds counted from lobby actions: chests, upgrades, friends, ads and spending.
#include "client/quests/QuestKinds.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Quests {

// Feeds lobby actions into the quest evaluation. Most kinds subscribe to one signal on the bus and
// forward it whole as the event; chests instead follow the rewards model, which belongs to the
// current meta model, so that subscription is made from the model-updated callback.
OpenChestQuestProcessor::OpenChestQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    modelUpdated_ = metaModelDirector.SubscribeMetaModelUpdated([this](Services::MetaModel& model) {
        // A model without rewards gets no subscription; chests count again once an update brings a
        // rewards model.
        if (!model.rewardsModel.HasValue()) return;
        model.rewardsModel->OnRewardGroupApplied.Subscribe(
            [this](const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups, int32_t) {
                OnRewardGroupApplied(groups);
            });
    });
}

void OpenChestQuestProcessor::OnRewardGroupApplied(const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups) {
    // One evaluation starts per chest group, so a reward of two Chest groups and one of another
    // type starts two. The event is empty, so the kind's acceptance has no signal to read.
    for (const auto& group : groups)
        if (group.rewardType == SharedLogic::Source::RewardData::RewardType::Chest) ProceedQuestStates(std::any());
}

MakeCardUpgradeQuestProcessor::MakeCardUpgradeQuestProcessor(const QuestProcessorServices& services)
    : CountingQuestProcessor(services) {
    Subscribe<CardUpgradeSignal>([this](const CardUpgradeSignal& s) { ProceedQuestStates(std::any(s)); });
}

AddFriendQuestProcessor::AddFriendQuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) {
    Subscribe<FriendsCountChangedSignal>([this](const FriendsCountChangedSignal& s) { ProceedQuestStates(std::any(s)); });
}

WatchAdsQuestProcessor::WatchAdsQuestProcessor(const QuestProcessorServices& services, const Services::IMetaClock& timeDirector)
    : CountingQuestProcessor(services), timeDirector_(timeDirector) {
    Subscribe<WatchAdsSignal>([this](const WatchAdsSignal& s) { ProceedQuestStates(std::any(s)); });
}

// Gold and gems share SpendQuestProcessor and differ here only in the signal they listen to, so a
// change to how spending is counted in that base reaches both.
SpendGoldQuestProcessor::SpendGoldQuestProcessor(const QuestProcessorServices& services) : SpendQuestProcessor(services) {
    Subscribe<GoldSpendedSignal>([this](const GoldSpendedSignal& s) { ProceedQuestStates(std::any(s)); });
}

SpendGemsQuestProcessor::SpendGemsQuestProcessor(const QuestProcessorServices& services) : SpendQuestProcessor(services) {
    Subscribe<GemsSpendedSignal>([this](const GemsSpendedSignal& s) { ProceedQuestStates(std::any(s)); });
}

}  // namespace Halvrek::Client::Quests
