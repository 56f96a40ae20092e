#pragma once
// A small emoji view template built in code: a text look and an image look, the badges, the tooltip and
// the use and remove buttons, each linked the way an authored template is.
#include "client/social/emoji/EmojiBaseUI.h"
#include "platform/engine/World.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Testing {

struct EmojiViewParts {
    Client::Social::EmojiBaseUI* view = nullptr;
    Engine::Transform *textRoot = nullptr, *imageRoot = nullptr, *badges = nullptr, *tooltip = nullptr, *anchor = nullptr;
    UI::Image *textBg = nullptr, *imageBg = nullptr, *content = nullptr, *check = nullptr, *lock = nullptr, *info = nullptr,
              *notification = nullptr;
    UI::Text *label = nullptr, *description = nullptr;
    UI::CanvasGroup* canvas = nullptr;
    UI::Button* useButton = nullptr;
    Engine::GameObject *textOnly = nullptr, *withHeader = nullptr;
    Client::Progression::UIEffect* effect = nullptr;
};

EmojiViewParts BuildEmojiViewOn(Engine::World& world, Engine::GameObject& root, Engine::TweenManager* tweens);
EmojiViewParts BuildEmojiView(Engine::World& world, Engine::TweenManager& tweens, const char* name = "EmojiBaseUI");

}  // namespace Halvrek::Testing
