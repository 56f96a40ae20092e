#pragma once
// The friends panel tests' fixture: the panel over the friends service with a scripted hub, a small
// recycled list and the row template. Its set-up is compiled once in FriendsPanelRig.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/client/social/friends/FriendsRig.h"

namespace Halvrek::Testing::FriendsRig {

class FriendsPanelTest : public ::testing::Test {
protected:
    FriendsPanelTest();
    ~FriendsPanelTest() override;
    void SetFriends(std::vector<M::FriendState> friends);
    void Run();
    std::vector<std::string> Order() const;
    FriendPlayerItemUI* RowOf(const std::string& id);
    void Invite(const std::string& from);

    Client::Testing::LoopRig rig;
    Signals::SignalHub signals{rig.loop, "friends"};
    Tasks::StepRoutines routines{rig.loop};
    Hub hub;
    Me me;
    std::unique_ptr<FriendsDirector> director;
    Conductor conductor;
    Rooms rooms{rig.loop};
    Platform platform;
    AllRowsList list{rig.world};
    FriendPlayerItemUI* rowTemplate = nullptr;
    FriendsPanelViewUI* view = nullptr;
    std::optional<FriendsPanelMediatorUI> panel;
};

}  // namespace Halvrek::Testing::FriendsRig
