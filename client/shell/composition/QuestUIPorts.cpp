/*
 * Forwards both quest sprite lookups to the CommonSpritesProvider held by bare pointer, which must
 * therefore outlive the QuestSprites that uses it.
 */
#include "client/shell/composition/QuestUIPorts.h"

#include "client/shell/assets/CommonSpritesProvider.h"

namespace Halvrek::Client {

std::optional<std::string> QuestSprites::GetQuestIconSprite(const std::string& key) { return sprites_->GetQuestIconSprite(key); }

std::optional<std::string> QuestSprites::GetQuestBGSprite(std::string_view typeName) { return sprites_->GetQuestBGSprite(typeName); }

} // namespace Halvrek::Client
