#pragma once
// The tutorial director's ports over the application scope's real services: the lobby scenarios of the
// settings provider, the start conditions over the cards, the decks and the battle variants, the user
// statistics; and the deck lock the emoji decks read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/quests/TutorialDirector.h"
#include "client/social/emoji/EmojiPlayerDecks.h"

namespace Halvrek::Client {

class SettingsProvider;
class PlayerDecks;
namespace Cards {
class CardsDirector;
}
namespace Services {
class BattleVariantsDirector;
}

class LobbyTutorialScenarios final : public Tutorial::ILobbyTutorialScenarios {
public:
    explicit LobbyTutorialScenarios(const SettingsProvider& provider) : provider_(&provider) {}
    [[nodiscard]] std::shared_ptr<const LobbyTutorialSettingsSO> TryGetLobbyTutorialSettings(const std::string& code) const override;

private:
    const SettingsProvider* provider_;
};

// The cards and the decks are asked for when a condition is read, not when the director is made: they
// are made on first use.
class LobbyTutorialConditions final : public Tutorial::ILobbyTutorialConditions {
public:
    LobbyTutorialConditions(std::function<std::shared_ptr<Cards::CardsDirector>()> cards,
                            std::function<std::shared_ptr<PlayerDecks>()> decks, const Services::BattleVariantsDirector& variants)
        : cards_(std::move(cards)), decks_(std::move(decks)), variants_(&variants) {}
    bool TryGetCardIsFirstGrade(const std::string& code, bool& isFirstGrade) const override;
    // Empty while the play button's mode has no deck set.
    [[nodiscard]] std::vector<DeckEntry> PressPlayDeck() const override;
    // Empty while the current battle variant has no deck rules.
    [[nodiscard]] std::vector<DeckEntry> FirstPresetDeck() const override;
    [[nodiscard]] Tutorial::BattleMode CurrentBattleVariantMode() const override;

private:
    std::function<std::shared_ptr<Cards::CardsDirector>()> cards_;
    std::function<std::shared_ptr<PlayerDecks>()> decks_;
    const Services::BattleVariantsDirector* variants_;
};

// The battles from the model's statistics. The completion mark belongs to the analytics user info, which
// is not bound here yet: until it is, the mark is only held (the model keeps the tutorials' own state).
class TutorialUserStatistics final : public Tutorial::IUserInfo {
public:
    // onComplete marks the finished tutorial in the player's user info.
    TutorialUserStatistics(IMetaModelHolder& models, std::function<void()> onComplete)
        : models_(&models), onComplete_(std::move(onComplete)) {}
    void CompleteTutorial() override {
        tutorialComplete_ = true;
        if (onComplete_) onComplete_();
    }
    [[nodiscard]] int32_t BattlesCount() const override;
    [[nodiscard]] bool TutorialComplete() const { return tutorialComplete_; }

private:
    IMetaModelHolder* models_;
    std::function<void()> onComplete_;
    bool tutorialComplete_ = false;
};

class TutorialDeckLock final : public Social::ITutorialDeckLock {
public:
    explicit TutorialDeckLock(const Tutorial::TutorialDirector& tutorial) : tutorial_(&tutorial) {}
    [[nodiscard]] bool CanChangeDeck() const override { return tutorial_->CanChangeDeck(); }

private:
    const Tutorial::TutorialDirector* tutorial_;
};

} // namespace Halvrek::Client
