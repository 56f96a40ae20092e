/*
 * Builds emoji views from a code by joining its settings, the player's model, the look for its
 * group and rarity, and its text or sprite. The public methods choose a template key and scale and
 * share TryCreateEmojiUI, which takes the view from the pool that GetPool() names. Chest views
 * take a separate path: they are instantiated and need no player model. The two Warm methods
 * prepare the pool for the ordinary template before views are requested.
 */
#include "client/social/emoji/EmojiViewFactories.h"

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Social {

namespace {

// The entry of the group and rarity, each missing sprite taken from the default entry.
EmojiViewSO::EmojiSettings EntryFor(const EmojiViewSO& asset, EmojiGroup group, EmojiRarity rarity, bool& found) {
    // Works on a copy, so filling in missing sprites never changes the asset. When several entries
    // share a group and rarity, the first is used.
    const EmojiViewSO::EmojiSettings& fallback = asset.DefaultEmojiSettingsBackground();
    EmojiViewSO::EmojiSettings entry;
    found = false;
    for (const auto& candidate : asset.EmojiSettingsBackground())
        if (candidate.groupType == group && candidate.rarity == rarity) {
            entry = candidate;
            found = true;
            break;
        }
    // Each background falls back by itself, so an entry with just its own enemy background keeps
    // that one and borrows the other two. The colour is not borrowed.
    if (entry.background.empty()) entry.background = fallback.background;
    if (entry.enemyBackground.empty()) entry.enemyBackground = fallback.enemyBackground;
    if (entry.selectedBackground.empty()) entry.selectedBackground = fallback.selectedBackground;
    return entry;
}

// The shown record of an emoji of the settings.
Emoji ShownEmoji(const std::string& code, const EmojiSettings& settings, bool canUse, bool isNew) {
    Emoji emoji;
    emoji.Code = code;
    emoji.Group = settings.emojiGroup;
    emoji.Type = settings.type;
    emoji.Rarity = settings.rarity;
    emoji.CanUse = canUse;
    emoji.IsNew = isNew;
    return emoji;
}

// The look of the emoji's group and rarity (found: an entry of its own); false and a log line without
// the view asset.
bool TryGetLook(const IEmojiViewSource& source, const std::string& code, const EmojiSettings& settings,
                EmojiViewSO::EmojiSettings& entry, bool& found) {
    // The shared pointer keeps the asset alive until EntryFor has copied what is needed out of it.
    const auto asset = source.EmojiView();
    if (!asset) {
        Logger::Log("Can't find emoji settings with code \"" + code + "\"");
        return false;
    }
    entry = EntryFor(*asset, settings.emojiGroup, settings.rarity, found);
    return true;
}

}  // namespace

// GetPool() is virtual, so the same code draws from the lobby pool or the battle pool. A missing
// template leaves view null.
bool BaseUIEmojiFactory::TryCreateEmoji(const std::string& key, Engine::Transform* parent, EmojiBaseUI*& view) {
    view = nullptr;
    EmojiBaseUI* objectTemplate = nullptr;
    if (!TryGetTemplateByKey(key, objectTemplate)) return false;
    return GetPool().TryGetSceneObject(*objectTemplate, parent, view);
}

std::string BaseUIEmojiFactory::TextOf(const std::string& code) const {
    // A missing translation becomes an empty text and does not stop the view from being built.
    return LocalizationTable::Current().Text(TextEmojiPrefix + code).value_or(std::string());
}

// Needs both the settings and the player's model of the code; either one missing ends the call
// before the pool is touched.
bool BaseUIEmojiFactory::TryCreateEmojiUI(const std::string& code, Engine::Transform* parent, bool, const std::string& key,
                                          EmojiBaseUI*& view) {
    view = nullptr;
    if (code.empty()) return false;
    const EmojiSettings* settings = emojiDirector->GetSettingsByCode(code);
    const EmojiModel* state = emojiDirector->GetModelByCode(code);
    if (!settings || !state) return false;
    // The look first: a view taken from the pool is never left out of it.
    EmojiViewSO::EmojiSettings entry;
    bool found = false;
    if (!TryGetLook(*settingsProvider, code, *settings, entry, found)) return false;
    if (!TryCreateEmoji(key, parent, view)) return false;
    const Emoji emoji = ShownEmoji(code, *settings, state->IsAvailable, state->IsNew);
    // Without an entry of its own the emoji takes the text look (the default entry has no group).
    const EmojiGroup look = found ? entry.groupType : EmojiGroup::Text;
    // The text look ends here and needs neither a sprite nor an animation. An emoji of another
    // group also lands here when its group and rarity have no entry.
    if (look == EmojiGroup::Text) {
        view->Setup(emoji, entry.background, entry.selectedBackground, entry.enemyBackground, TextOf(code), entry.color);
        return true;
    }
    const std::optional<std::string> sprite = spritesProvider->GetEmojiContentSprite(code);
    if (!sprite) {
        Logger::Log("Can't find emoji sprite content with code \"" + code + "\"");
        return false;
    }
    Engine::Animation* animation = nullptr;
    // The result is ignored on purpose of the flow: without an animation template, animation stays
    // null and the view is set up with the sprite alone.
    TryCreateObjectByKey(AnimatedEmojiPrefix + code, view->ImageContentRoot(), animation);
    view->Setup(emoji, entry.background, entry.selectedBackground, entry.enemyBackground, *sprite, animation);
    return true;
}

bool BaseUIEmojiFactory::TryCreateDeckEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view) {
    if (!TryCreateEmojiUI(code, parent, false, EmojiBaseUIKey, view)) return false;
    view->SetEmojiScale(0.1f);
    return true;
}

bool BaseUIEmojiFactory::TryCreateCollectionEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view) {
    if (!TryCreateEmojiUI(code, parent, false, EmojiBaseUIKey, view)) return false;
    view->SetEmojiScale(0.1f);
    // These flags are read back from the view's own record, so they must come after a successful
    // build. An emoji the player cannot use gets the lock and the effect; a new one gets the info
    // mark.
    view->SetActiveLock(!view->Emoji.CanUse);
    view->SetActiveInfo(view->Emoji.IsNew);
    view->SetActiveEffect(!view->Emoji.CanUse);
    return true;
}

bool BaseUIEmojiFactory::TryCreateBattleEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view) {
    if (!TryCreateEmojiUI(code, parent, false, EmojiBaseUIKey, view)) return false;
    view->SetEmojiScale(0.3f);
    return true;
}

bool BaseUIEmojiFactory::TryCreateBattleHandEmojiUI(const std::string& code, Engine::Transform* parent, EmojiBaseUI*& view) {
    // Sets no scale, unlike the deck, collection and battle bar versions.
    return TryCreateEmojiUI(code, parent, false, EmojiBaseUIKey, view);
}

bool BaseUIEmojiFactory::TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent,
                                                        EmojiBaseUI*& view) {
    return TryCreateEmojiUI(code, parent, false, EmojiBaseUITrophyRoadKey, view);
}

bool BaseUIEmojiFactory::TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, ChestEmojiUI*& chestView) {
    chestView = nullptr;
    // The player's model is not asked for, so an emoji that is not yet owned can be shown. The
    // record below is therefore marked usable and not new.
    const EmojiSettings* settings = code.empty() ? nullptr : emojiDirector->GetSettingsByCode(code);
    if (!settings) return false;
    EmojiViewSO::EmojiSettings entry;
    bool found = false;
    // Runs before the instantiation, so a missing view asset leaves no chest object behind.
    if (!TryGetLook(*settingsProvider, code, *settings, entry, found)) return false;
    if (!TryCreateObjectByKey(ChestEmojiUIKey, parent, chestView)) return false;
    const Emoji emoji = ShownEmoji(code, *settings, true, false);
    // A missing sprite becomes an empty name here instead of ending the build.
    const std::string sprite = spritesProvider->GetEmojiContentSprite(code).value_or(std::string());
    Engine::Animation* animation = nullptr;
    // The animation is optional: without a root or a template, Setup receives null.
    if (Engine::Transform* root = chestView->RootAnimatedEmoji())
        TryCreateObjectByKey(AnimatedEmojiPrefix + code, root, animation);
    chestView->Setup(emoji, entry.background, sprite, TextOf(code), settings->emojiGroup, animation);
    return true;
}

void LobbyUIEmojiFactory::Warm(Lobby::WarmCounts& counts) {
    EmojiBaseUI* objectTemplate = nullptr;
    if (!TryGetTemplateByKey(EmojiBaseUIKey, objectTemplate)) return;
    size_t count = emojiDirector->GetEmojiCollection().size();
    // The slots are counted only when a deck set exists. A collection of 40 with 8 slots asks for
    // 48 views.
    if (emojiDirector->DeckSetModel()) count += emojiDirector->GetCurrentSlots().size();
    counts.Add(*objectTemplate, static_cast<int>(count));
}

Tasks::Task<void> BattleUIEmojiFactory::Warm() {
    AssetHandle handle = remoteAssetProvider->LoadAssetByKeyAsyncNotSafe(EmojiBaseUIKey, KeepObjectsType::DestroyOnClear);
    // An invalid handle ends the wait at once, and the template lookup below then decides whether
    // there is anything to warm. The handle lives in the coroutine's frame, so the reference stays
    // good across the wait.
    co_await loop_->WaitUntil([&handle] { return !handle.IsValid() || handle.IsDone(); });
    EmojiBaseUI* objectTemplate = nullptr;
    if (!TryGetTemplateByKey(EmojiBaseUIKey, objectTemplate)) co_return;
    GetPool().WarmSceneObjectsWithoutDelay(*objectTemplate, WarmCount);
}

}  // namespace Halvrek::Client::Social
