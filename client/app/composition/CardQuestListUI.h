#pragma once
// The card details' list of the quests that need the card, over the lobby's quest director and quest
// records: the quest list on the same object, its rows made from the row below it ("Entry"), and the
// collection tile's quest marker over the same director.
#include <memory>
#include <string>

#include "client/collection/CardInfoPorts.h"
#include "client/collection/CollectionPorts.h"
#include "client/progression/quests/QuestPanelServices.h"
#include "client/progression/quests/SquadQuestsManagerUI.h"
#include "client/shell/assets/TemplatesFactory.h"

namespace Halvrek::Client {

namespace Quests {
class QuestDirector;
}

// One row: the quest's text, "current/target" and its bar; a tap names the quest.
class CardQuestRowUI final : public Engine::Cloneable<CardQuestRowUI, Progression::CardInfoQuestStateHandlerUI> {
public:
    Halvrek::UI::Text* _nameQuestText = nullptr;
    Halvrek::UI::Text* _progressText = nullptr;
    Halvrek::UI::Slider* _progressSlider = nullptr;

    CardQuestRowUI() = default;
    CardQuestRowUI(const CardQuestRowUI& other) : Cloneable(other) {}
    // Its "Name", "Progress" and "Bar" below it, and its own button.
    void Awake() override;
    void SetupQuestProgress(const std::string& questCode, float currentProgress, float targetProgress,
                            const std::string& nameQuest) override;
    [[nodiscard]] const std::string& QuestCode() const { return questCode_; }

private:
    std::string questCode_;
    int listener_ = 0;
};

class CardQuestListUI final : public Engine::Cloneable<CardQuestListUI>,
                              public Collection::ICardQuestsView,
                              public IInjectable,
                              public Progression::IQuestEntryFactory {
public:
    CardQuestListUI() = default;
    // A copy shares the services; it finds its own widgets when it wakes.
    CardQuestListUI(const CardQuestListUI& other)
        : Cloneable(other), quests_(other.quests_), records_(other.records_), templates_(other.templates_),
          loop_(other.loop_), tweens_(other.tweens_) {}
    // Shown only while some quest needs the card: it binds its parts when first asked.

    // The list's parts: "Entry" (the row template, kept off), "Scroll" with "Content", "Previous", "Next".
    void Awake() override;
    void InjectDependencies(DI::DiContainer& container) override;

    void UpdateQuestView(Cards::Card& card) override;
    void SetOnClickQuestItem(std::function<void(const std::string&)> handler) override;
    Progression::CardInfoQuestStateHandlerUI* InstantiateTemplate(const Engine::GameObject& entryTemplate,
                                                                  Engine::Transform* parent) override;

    [[nodiscard]] Progression::SquadQuestsManagerUI* List() const;

private:
    void Bind();
    void Connect();

    std::shared_ptr<Progression::IQuestDirector> quests_;
    std::shared_ptr<Progression::IQuestTileFactory> records_;
    std::shared_ptr<TemplatesFactory> templates_;
    Tasks::FrameLoop* loop_ = nullptr;
    std::shared_ptr<Engine::TweenManager> tweens_;
    std::function<void(const std::string&)> onClick_;
    int clickToken_ = 0;
    bool buttonsListened_ = false;
    bool bound_ = false;
};

// The quest director's lists of the quests that need a card, for the collection's tiles.
class QuestCardLookups final : public Collection::IQuestCardLookups {
public:
    explicit QuestCardLookups(std::shared_ptr<Progression::IQuestDirector> quests) : quests_(std::move(quests)) {}
    [[nodiscard]] std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& code) const override {
        return quests_->GetRequiredQuestsByCardCode(code);
    }
    [[nodiscard]] std::vector<std::string> GetRequiredQuestsByCardType(Cards::CardType type) const override {
        return quests_->GetRequiredQuestsByCardType(type);
    }

private:
    std::shared_ptr<Progression::IQuestDirector> quests_;
};

}  // namespace Halvrek::Client
