/*
 * Gives the emoji grid tests a working content controller, gesture helpers and scripted answers to
 * where an emoji can be obtained. Tests call grid->FillContent() first, then reach views by code
 * and tap or drag them through their own pointer handlers. What the controller reports back
 * gathers in messages and shakes. It keeps using the fixture's rewards member, so assigning to
 * that changes its later answers.
 */
#pragma once
// The emoji grid tests' fixture: the content controller over the emoji screens rig, with scripted
// reward sources. Its set-up is compiled once in EmojiContentControllerRig.cpp.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/social/emoji/EmojiContentController.h"
#include "tests/client/social/emoji/EmojiScreenRig.h"

namespace Halvrek::Testing::EmojiContent {

using namespace Client::Social;

struct Rewards final : IEmojiRewardSources {
    bool TryGetProductWithEmoji(const std::string& code) const override { return shop.count(code) != 0; }
    // Both out values are written on a miss as well, unlike in Find, which leaves them untouched.
    bool TryGetArenaAndRewardIndexWithEmoji(const std::string& code, int32_t& arena, int32_t& reward) const override {
        auto it = road.find(code);
        arena = it == road.end() ? 0 : it->second;
        reward = 0;
        return it != road.end();
    }
    bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string& code, int32_t& level, bool& premium) const override {
        return Find(current, code, level, premium);
    }
    bool TryGetLevelIndexWithEmojiPrevSeason(const std::string& code, int32_t& level, bool& premium) const override {
        return Find(prev, code, level, premium);
    }
    static bool Find(const std::map<std::string, std::pair<int32_t, bool>>& m, const std::string& code, int32_t& level, bool& premium) {
        auto it = m.find(code);
        if (it == m.end()) return false;
        level = it->second.first;
        premium = it->second.second;
        return true;
    }
    std::set<std::string> shop;
    std::map<std::string, int32_t> road;
    // Each value holds the level and the premium flag: {5, true} is level 5 on the premium side.
    std::map<std::string, std::pair<int32_t, bool>> current, prev;
};

class EmojiContentControllerTest : public ::testing::Test {
protected:
    explicit EmojiContentControllerTest(std::vector<SharedLogics::EmojiSettings> emojis = EmojiScreenRig::DefaultEmojis());
    ~EmojiContentControllerTest() override;

    void SetNew(const std::string& code);
    // The lookup is not checked, so the grid must be filled and the code known.
    EmojiBaseUI& View(const std::string& code) { return *grid->View(code); }
    void Tap(EmojiBaseUI& v) {
        v.OnPointerDown({});
        v.OnPointerUp({});
    }
    // The direction travels apart from the release point, so a test can start a scroll and still
    // let go over a slot.
    void Drag(EmojiBaseUI& v, Mathf::Vector2 direction, Mathf::Vector2 to) {
        v.OnPointerDown({});
        v.OnBeginDrag({{0, 0}, direction});
        v.OnDrag({to, direction});
        v.OnEndDrag({to, {}});
    }
    // Fills the two slots that the default deck, a and b, leaves free.
    void FillDeck() {
        rig.director.SetEmojiToCurrentDeckSlot("c", 2);
        rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    }

    EmojiScreenRig rig;
    Rewards rewards;
    EmojiContentViewUI* gridView = nullptr;
    UI::ScrollRect* scroll = nullptr;
    DummyFakeEmoji fakeEmoji;
    DummyFakeGO fakeTooltip;
    Engine::Transform* tooltipRoot = nullptr;
    // Declared after rig and rewards, so it is destroyed before the things it refers to.
    std::optional<EmojiContentController> gridHolder;
    EmojiContentController* grid = nullptr;
    std::vector<std::string> messages;
    int shakes = 0;
};

}  // namespace Halvrek::Testing::EmojiContent
