#pragma once
// A flying body's picture turned the way it flies on the screen: the renderer draws pictures upright, so
// the atlas holds the picture in `count` headings (`prefix` followed by 0 for up the screen, then
// clockwise) and each frame the sprite renderer on the same object takes the one nearest the way the
// object moved on the screen since the last frame. An object that has not moved keeps its heading; one
// just enabled (a pooled body flying again) is not drawn until its first move gives it a heading, so no
// frame shows it turned the wrong way.
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

class HeadingSprite final : public Engine::Behaviour<HeadingSprite> {
public:
    std::string prefix;
    int count = 8;

    // The heading's index for a move on the screen (x right, y up), or none for no move.
    [[nodiscard]] static std::optional<int> HeadingOf(float dx, float dy, int count);
    [[nodiscard]] int ShownHeading() const { return shown_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::optional<Mathf::Vector2> last_;
    int shown_ = -1;
};

}  // namespace Halvrek::Client::Battle
