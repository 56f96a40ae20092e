#pragma once
// What the quest tiles and the card's quest list use of the quest services, the quest interface
// factory and the UI kit's countdown label: only the operations they call.
#include <functional>
#include <string>
#include <vector>

#include "client/progression/quests/QuestItemUIInfo.h"
#include "client/progression/trophy_road/HandlerList.h"
#include "meta/rules/settings/cards/CardType.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Progression {

// A countdown label.
class RichTextTimer : public Engine::Component {
public:
    virtual void StartTimer(Wire::TimeSpan time, std::function<void()> timeEndCallBack) = 0;
    virtual void StopTimer() = 0;
};

class IQuestRequirements {
public:
    virtual ~IQuestRequirements() = default;
    [[nodiscard]] virtual std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& cardCode) = 0;
    [[nodiscard]] virtual std::vector<std::string> GetRequiredQuestsByCardType(SharedLogic::Source::CardData::CardType cardType) = 0;
};

class IUIQuestFactory {
public:
    virtual ~IUIQuestFactory() = default;
    virtual bool TryGetQuestUIInfo(const std::string& code, QuestItemUIInfo& uiInfo, bool isPlannedQuest) = 0;
};

// One entry of the card's quest list.
class CardInfoQuestStateHandlerUI : public Engine::Component {
public:
    virtual void SetupQuestProgress(const std::string& questCode, float currentProgress, float targetProgress,
                                    const std::string& nameQuest) = 0;
    HandlerList<const std::string&> OnClickQuestItem;
};

// Makes an entry from its template under a parent, with its dependencies.
class IQuestEntryFactory {
public:
    virtual ~IQuestEntryFactory() = default;
    virtual CardInfoQuestStateHandlerUI* InstantiateTemplate(const Engine::GameObject& entryTemplate, Engine::Transform* parent) = 0;
};

}  // namespace Halvrek::Client::Progression
