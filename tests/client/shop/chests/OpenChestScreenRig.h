#pragma once
// The chest opening screen laid out on the chest rig, with its audio, conductor, emoji views and reward
// factory; its constructor is compiled once in OpenChestScreenRig.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/shell/audio/AudioControllers.h"
#include "client/shell/audio/AudioDirector.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "tests/client/progression/PrefsScopeHandle.h"
#include "tests/client/shop/chests/ChestRig.h"

namespace Halvrek::Testing {

class OpenChestScreenTest : public ::testing::Test {
protected:
    class Conductor final : public Shop::IChestScreenConductor {
    public:
        bool HasActiveChestScreen() const override { return active; }
        void ClosePanel() override { ++closed; }
        bool active = true;
        int closed = 0;
    };

    class Emojis final : public Shop::IRewardEmojis {
    public:
        explicit Emojis(Engine::World& w) : world(w) {}
        bool HasSettings(const std::string& code) const override;
        bool TryCreateProgressRewardEmojiUI(const std::string&, Engine::Transform*, Client::Social::EmojiBaseUI*& view) override;
        bool TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, Client::Social::ChestEmojiUI*& view) override;
        Engine::World& world;
    };

    OpenChestScreenTest();
    ~OpenChestScreenTest() override;
    Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name);
    static Shop::OpenChestLobbyPanelMediatorUI::RewardGroup Group(const std::string& code, std::vector<Shop::BaseReward> rewards);
    static Shop::BaseReward Reward(Shop::RewardType type, const std::string& code, int32_t value) { return {type, code, value}; }
    std::vector<std::string> Played();
    // Taps every 0.3 s until the opening ends (at most n taps).
    int TapThrough(int n);

    PrefsScopeHandle prefs;  // the audio service reads its switches from it
    ChestRig rig;
    Emojis emojis;
    Shop::UIRewardFactory factory;
    Client::AudioDirector audio{rig.world, {}};
    Client::UIAudioController uiAudio{audio};
    Conductor conductor;
    Signals::SignalSubscription completeSubscription;
    int completeSignals = 0;
    Shop::OpenChestLobbyPanelViewUI* view = nullptr;
    std::unique_ptr<Shop::OpenChestLobbyPanelMediatorUI> mediator;
};

}  // namespace Halvrek::Testing
