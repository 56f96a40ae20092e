#pragma once
// The quest records' ports over the shell: the common sprites, and the quest tiles of the scenes.
#include <optional>
#include <string>
#include <string_view>

#include "client/quests/QuestUIAdapters.h"

namespace Halvrek::Client {

class CommonSpritesProvider;

// The quest atlas' sprites of the shell's common sprites provider.
class QuestSprites final : public Quests::IQuestSprites {
public:
    explicit QuestSprites(CommonSpritesProvider& sprites) : sprites_(&sprites) {}
    std::optional<std::string> GetQuestIconSprite(const std::string& key) override;
    std::optional<std::string> GetQuestBGSprite(std::string_view typeName) override;

private:
    CommonSpritesProvider* sprites_;
};

// No scene has a quest tile yet: every tile asked for is none, so only the quest records are served.
class NoQuestTiles final : public Quests::IQuestTileFactory {
public:
    Quests::IQuestItemUI* CreateQuestTile(const std::string&) override { return nullptr; }
};

} // namespace Halvrek::Client
