#pragma once
// The card details screen's list of the quests that need the card or its card type, one entry at a
// time with previous and next buttons; a tap on an entry asks for the quests panel at that quest.
#include <map>
#include <string>
#include <vector>

#include "client/progression/quests/QuestServices.h"
#include "client/services/Card.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

// The scroll view's rectangular clipping mask.
class RectMask2D final : public Engine::Cloneable<RectMask2D> {};

class SquadQuestsManagerUI final : public Engine::Cloneable<SquadQuestsManagerUI> {
public:
    SquadQuestsManagerUI() = default;
    SquadQuestsManagerUI(const SquadQuestsManagerUI& other)
        : Cloneable(other), _squadQuestTemplate(other._squadQuestTemplate), _contenRectTransform(other._contenRectTransform),
          _contentScrollRect(other._contentScrollRect), _previousQuestButton(other._previousQuestButton),
          _nextQuestButton(other._nextQuestButton) {}

    const Engine::GameObject* _squadQuestTemplate = nullptr;
    Engine::RectTransform* _contenRectTransform = nullptr;
    ::Halvrek::UI::ScrollRect* _contentScrollRect = nullptr;
    ::Halvrek::UI::CanvasGroup* _previousQuestButton = nullptr;
    ::Halvrek::UI::CanvasGroup* _nextQuestButton = nullptr;

    HandlerList<const std::string&> OnClickQuestItem;

    void Inject(IUIQuestFactory& uiQuestFactory, IQuestRequirements& questDirector, IQuestEntryFactory& templatesFactory,
                Tasks::FrameLoop& loop, Engine::TweenManager& tweens);

    void UpdateQuestView(const Cards::Card& card);
    void ClickNextQuest() { Page(+1); }
    void ClickPreviousQuest() { Page(-1); }
    void SetButtonsStatus();

    [[nodiscard]] std::vector<std::string> ShownCodes() const;
    [[nodiscard]] CardInfoQuestStateHandlerUI* Entry(const std::string& code) const;

private:
    void Page(int direction);
    Tasks::Task<void> ButtonsAfterAWhile();

    IUIQuestFactory* uiQuestFactory = nullptr;
    IQuestRequirements* questDirector = nullptr;
    IQuestEntryFactory* templatesFactory = nullptr;
    Tasks::FrameLoop* loop_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    std::vector<std::pair<std::string, CardInfoQuestStateHandlerUI*>> questUIItems;  // in creation order
    std::map<std::string, int> subscriptions_;
    int scrollListener_ = 0;
    Tasks::Task<void> buttonsTask_;
};

}  // namespace Halvrek::Client::Progression
