// The emoji grid tests' fixture, compiled once for both test files.
#include "tests/client/social/emoji/EmojiContentControllerRig.h"

#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Testing::EmojiContent {

// The view's parts and the texts are in place before the controller is built over them, and the
// event handlers are added before Initialize, so a message or shake raised there would be logged
// too.
EmojiContentControllerTest::EmojiContentControllerTest(std::vector<SharedLogics::EmojiSettings> emojis)
    : rig(std::move(emojis)) {
    auto& gridObject = rig.Child("Grid", rig.widgets.sceneRoot.transform(), {0, -600, 0}, {800, 400});
    gridView = &gridObject.AddComponent<EmojiContentViewUI>();
    scroll = &gridObject.AddComponent<UI::ScrollRect>();
    gridView->_scrollRect.Set(*gridView, scroll);
    auto& content = rig.Child("Content", gridObject.transform(), {}, {800, 400});
    scroll->content = dynamic_cast<Engine::RectTransform*>(&content.transform());
    gridView->_content.Set(*gridView, scroll->content);
    fakeEmoji.fakeEmoji = &rig.Child("Placeholder", rig.widgets.sceneRoot.transform()).transform();
    fakeTooltip._root = &rig.Child("TooltipFollower", rig.widgets.sceneRoot.transform()).transform();
    tooltipRoot = &rig.Child("TooltipRoot", rig.widgets.sceneRoot.transform()).transform();
    auto& table = Client::LocalizationTable::Current();
    // Known texts under the controller's two message keys let tests compare whole messages.
    table.SetText(EmojiContentController::AddExistEmoji, "Already there");
    table.SetText(EmojiContentController::AddEmojiToFullDeck, "No slots");
    // The controller needs the view objects made above, so it is built late inside the optional,
    // and grid points into it.
    gridHolder.emplace(*gridView, rig.decks, rig.director, rig.factory, rig.audio, rig.drag, rig.listView->List(), rewards,
                       tooltipRoot, fakeTooltip);
    grid = &*gridHolder;
    grid->OnMessageAddingToDeck.Subscribe([this](const std::string& text) { messages.push_back(text); });
    grid->OnEnableAllSlotsShake.Subscribe([this] { ++shakes; });
    grid->Initialize(fakeEmoji);
}

// Dispose runs in the body, while the rig, the rewards and the views still exist. Members are
// destroyed only afterwards.
EmojiContentControllerTest::~EmojiContentControllerTest() {
    grid->Dispose();
    Client::LocalizationTable::Current().Clear();
}

// Marks the emoji in the model itself. A code the collection lacks changes nothing.
void EmojiContentControllerTest::SetNew(const std::string& code) {
    for (auto& e : *rig.meta.model->emojiCollection->Emojies)
        if (e->Code == code) e->IsNew = true;
}

}  // namespace Halvrek::Testing::EmojiContent
