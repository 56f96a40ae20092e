/*
 * Binds the quest list on a card's details to its widgets and services, and passes row taps on to
 * whoever set the click handler. Widgets and services may arrive in either order, so both Bind and
 * InjectDependencies end in Connect, which does nothing until all it needs is there. The list
 * component then calls back into InstantiateTemplate for its rows, and a tap travels from the row
 * through the list to the stored handler.
 */
#include "client/app/composition/CardQuestListUI.h"

#include <sstream>

#include "client/lobby/widgets/TemplateBinding.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::Client {

namespace {
// Default stream formatting drops trailing zeros and keeps six significant digits: 3.0 gives "3",
// 2.5 gives "2.5" and 1000000 gives "1e+06".
std::string General(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

void CardQuestRowUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "Name", _nameQuestText);
    Lobby::RebindChild(r, "Progress", _progressText);
    Lobby::RebindChild(r, "Bar", _progressSlider);
    // The stored token keeps a second Awake from adding a second listener. The lambda reads
    // questCode_ at the tap, so a row set up again reports its latest quest.
    if (auto* button = gameObject().GetComponent<Halvrek::UI::Button>(); button && !listener_)
        listener_ = button->onClick.AddListener([this] { OnClickQuestItem.Invoke(questCode_); });
}

void CardQuestRowUI::SetupQuestProgress(const std::string& questCode, float currentProgress, float targetProgress,
                                        const std::string& nameQuest) {
    questCode_ = questCode;
    if (_nameQuestText) _nameQuestText->text = nameQuest;
    if (_progressText) _progressText->text = General(currentProgress) + "/" + General(targetProgress);
    // A target of zero or less shows a full bar instead of dividing by it; otherwise 3 of 4 gives
    // 0.75.
    if (_progressSlider) _progressSlider->SetValue(targetProgress > 0 ? currentProgress / targetProgress : 1.0f);
}

Progression::SquadQuestsManagerUI* CardQuestListUI::List() const {
    return gameObject().GetComponent<Progression::SquadQuestsManagerUI>();
}

void CardQuestListUI::Awake() { Bind(); }

// Runs from Awake and from UpdateQuestView, whichever comes first. bound_ is set only once the
// list component is found, so a call that comes too early leaves the work to a later one.
void CardQuestListUI::Bind() {
    Progression::SquadQuestsManagerUI* list = List();
    if (!list || bound_) return;
    bound_ = true;
    const Engine::Transform& r = transform();
    if (Engine::GameObject* entry = Lobby::FindDescendant(r, "Entry")) list->_squadQuestTemplate = entry;
    Lobby::RebindPlace(r, "Content", list->_contenRectTransform);
    Lobby::RebindChild(r, "Scroll", list->_contentScrollRect);
    Lobby::RebindChild(r, "Previous", list->_previousQuestButton);
    Lobby::RebindChild(r, "Next", list->_nextQuestButton);
    if (!buttonsListened_) {
        buttonsListened_ = true;
        for (auto [name, next] : {std::pair{"Previous", false}, std::pair{"Next", true}}) {
            Engine::GameObject* object = Lobby::FindDescendant(r, name);
            auto* button = object ? object->GetComponent<Halvrek::UI::Button>() : nullptr;
            if (!button) continue;
            // A plain copy, since lambdas cannot capture structured bindings before C++20.
            const bool forward = next;
            button->onClick.AddListener([this, forward] {
                if (Progression::SquadQuestsManagerUI* l = List()) forward ? l->ClickNextQuest() : l->ClickPreviousQuest();
            });
        }
    }
    Connect();
}

void CardQuestListUI::InjectDependencies(DI::DiContainer& container) {
    quests_ = container.TryResolve<Progression::IQuestDirector>();
    records_ = container.TryResolve<Progression::IQuestTileFactory>();
    templates_ = container.TryResolve<TemplatesFactory>();
    tweens_ = container.TryResolve<Engine::TweenManager>();
    loop_ = &container.Loop();
    Connect();
}

// May run more than once and then injects the list again, while clickToken_ keeps the click
// subscription single. templates_ is not among the conditions: without it the list is still
// connected, but InstantiateTemplate returns null.
void CardQuestListUI::Connect() {
    Progression::SquadQuestsManagerUI* list = List();
    if (!list || !quests_ || !records_ || !loop_ || !tweens_) return;
    list->Inject(*records_, *quests_, *this, *loop_, *tweens_);
    if (!clickToken_)
        clickToken_ = list->OnClickQuestItem.Subscribe([this](const std::string& code) {
            // Looked up at the tap, so the handler can be set or replaced after the list is
            // connected.
            if (onClick_) onClick_(code);
        });
}

void CardQuestListUI::UpdateQuestView(Cards::Card& card) {
    // Kept off until some quest needs the card, the list may not have woken yet.
    Bind();
    if (Progression::SquadQuestsManagerUI* list = List()) list->UpdateQuestView(card);
    // The list shows only when some quest needs the card.
    const auto* content = List() ? List()->_contenRectTransform : nullptr;
    // Must follow the update above, because the rows it leaves under the content decide whether
    // the list shows. Without a list or content the object is switched off.
    gameObject().SetActive(content && content->childCount() > 0);
}

void CardQuestListUI::SetOnClickQuestItem(std::function<void(const std::string&)> handler) { onClick_ = std::move(handler); }

Progression::CardInfoQuestStateHandlerUI* CardQuestListUI::InstantiateTemplate(const Engine::GameObject& entryTemplate,
                                                                               Engine::Transform* parent) {
    if (!templates_) return nullptr;
    Engine::GameObject& row = templates_->InstantiateTemplate(entryTemplate, parent);
    // The template is kept off, so its copy has to be switched on here.
    row.SetActive(true);
    if (auto* layout = parent ? parent->gameObject().GetComponent<Halvrek::UI::LayoutGroup>() : nullptr) layout->Rebuild();
    return row.GetComponent<CardQuestRowUI>();
}

}  // namespace Halvrek::Client
