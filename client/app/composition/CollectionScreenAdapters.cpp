/*
 * Passes the calls of the collection and card details screens on to the lobby conductor, the
 * localisation helper and the emoji director. The adapters keep no state of their own beyond the
 * shared service they wrap. Where the two sides use different types the conversion happens here,
 * so neither side needs the other's records.
 */
#include "client/app/composition/CollectionScreenAdapters.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/social/emoji/EmojiDirector.h"
#include "client/ui/common/LocalizationHelper.h"

namespace Halvrek::Client {

using Collection::CollectionTabType;

// Taken by value so that both keys can be moved out; a caller that wants to keep its config must
// pass a copy. Fields other than the header and the confirm text stay as the record's defaults.
Lobby::ConfirmationConfig ConfirmationRecord(Collection::ConfirmationCollectionConfig config) {
    Lobby::ConfirmationConfig record;
    record.header = std::move(config.MainLocalizationKey);
    record.confirmText = std::move(config.PanelTypeLocalizationKey);
    return record;
}

void LobbyCollectionConductor::ClosePanel() { conductor_->ClosePanel(); }
void LobbyCollectionConductor::CloseAllExcept(size_t amount) { conductor_->CloseAllExcept(amount); }

void LobbyCollectionConductor::OpenConfirmationCollectionPanel(std::function<void(bool)> callback,
                                                               Collection::ConfirmationCollectionConfig config) {
    conductor_->OpenConfirmationCollectionPanel(std::move(callback), ConfirmationRecord(std::move(config)));
}

void LobbyCollectionConductor::OpenEmojiPanel(Collection::TabStartup<CollectionTabType> startup) {
    // Only the tab to show is passed on, as its number, so renumbering CollectionTabType changes
    // what the lobby receives.
    conductor_->OpenEmojiPanel(Lobby::TabStartup{static_cast<int32_t>(startup.NewCollectionTab)});
}

void LobbyCollectionConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) { conductor_->OpenShopPanel(category); }

void LobbyCardInfoConductor::ClosePanel() { conductor_->ClosePanel(); }
void LobbyCardInfoConductor::CloseAllExcept(size_t amount) { conductor_->CloseAllExcept(amount); }
void LobbyCardInfoConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) { conductor_->OpenShopPanel(category); }
void LobbyCardInfoConductor::OpenQuestPanel(std::optional<std::string> targetQuestCode) {
    conductor_->OpenQuestPanel(std::move(targetQuestCode));
}

std::string LobbyCollectionTexts::GetBattleModeNameLocalization(BattleMode mode) const {
    // A mode without a name gives an empty string, so a caller cannot tell a missing name from a
    // blank one.
    return UI::Localization::LocalizationHelper::GetBattleModeNameLocalization(mode).value_or(std::string());
}

bool LobbyCollectionTexts::TryGetCollectionAddCardFeedbackMessage(AddCardResultType type, const Decks::DeckBuildingSettings& rules,
                                                                  std::string& text) const {
    return UI::Localization::LocalizationHelper::TryGetCollectionAddCardFeedbackMessage(type, rules, text);
}

int32_t EmojiDirectorCounter::CountNorViewEmoji() const { return emojis_->CountNorViewEmoji(); }

} // namespace Halvrek::Client
