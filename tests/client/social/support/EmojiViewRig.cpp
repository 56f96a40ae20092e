// The emoji view template built in code, compiled once for the emoji tests.
#include "tests/client/social/emoji/EmojiViewRig.h"

namespace Halvrek::Testing {

// Works on a root the caller has made, so it serves both as a template builder and for
// BuildEmojiView. The returned parts are plain pointers into the world's objects and own nothing,
// so they are good only while those objects live.
EmojiViewParts BuildEmojiViewOn(Engine::World& world, Engine::GameObject& root, Engine::TweenManager* tweens) {
    using namespace Client::Social;
    EmojiViewParts p;
    auto child = [&](const char* n, Engine::Transform& parent) -> Engine::GameObject& {
        auto& o = world.CreateUIObject(n);
        o.transform().SetParent(&parent);
        return o;
    };
    EmojiBaseUI& v = root.AddComponent<EmojiBaseUI>();
    // Tweens may be null, and the view then keeps whatever manager it has by itself.
    if (tweens) v.SetTweenManager(*tweens);
    p.view = &v;
    p.canvas = &root.AddComponent<UI::CanvasGroup>();
    v._rootCanvasGroup.Set(v, p.canvas);

    auto& textLook = child("TextLook", root.transform());
    p.textRoot = &textLook.transform();
    p.textBg = &child("TextBg", textLook.transform()).AddComponent<UI::Image>();
    p.label = &child("Label", textLook.transform()).AddComponent<UI::Text>();
    // This entry is a local that is copied into _typeSettings below, so its references name the
    // view as their owner, not the local. Fill it in before that copy, as later changes to the
    // local would not reach the view.
    EmojiBaseUI::EmojiSettings text;
    text.type = EmojiGroup::Text;
    text.root.Set(v, p.textRoot);
    text.baseImage.Set(v, p.textBg);
    text.textContent.Set(v, p.label);

    auto& imageLook = child("ImageLook", root.transform());
    p.imageRoot = &imageLook.transform();
    p.imageBg = &child("ImageBg", imageLook.transform()).AddComponent<UI::Image>();
    p.content = &child("Content", imageLook.transform()).AddComponent<UI::Image>();
    // Each entry sets just the content of its own group: this one has no textContent, and the text
    // entry has no imageContent.
    EmojiBaseUI::EmojiSettings image;
    image.type = EmojiGroup::Image;
    image.root.Set(v, p.imageRoot);
    image.baseImage.Set(v, p.imageBg);
    image.imageContent.Set(v, p.content);
    v._typeSettings = {text, image};

    auto& badges = child("Badges", root.transform());
    p.badges = &badges.transform();
    v._rootAdditionalElements.Set(v, p.badges);
    p.check = &child("Check", badges.transform()).AddComponent<UI::Image>();
    p.lock = &child("Lock", badges.transform()).AddComponent<UI::Image>();
    p.info = &child("Info", badges.transform()).AddComponent<UI::Image>();
    p.notification = &child("Notification", badges.transform()).AddComponent<UI::Image>();
    v._chechMark.Set(v, p.check);
    v._lock.Set(v, p.lock);
    v._info.Set(v, p.info);
    v._notification.Set(v, p.notification);

    auto& anchor = child("TooltipAnchor", root.transform());
    p.anchor = &anchor.transform();
    auto& tooltip = child("Tooltip", anchor.transform());
    p.tooltip = &tooltip.transform();
    // Starts hidden while its anchor stays active, so a tooltip found active was opened after the
    // build.
    tooltip.SetActive(false);
    p.textOnly = &child("TextOnly", tooltip.transform());
    p.withHeader = &child("WithHeader", tooltip.transform());
    p.description = &child("Description", p.textOnly->transform()).AddComponent<UI::Text>();
    v._tooltip._parent.Set(v, p.anchor);
    v._tooltip.mainRoot.Set(v, p.tooltip);
    v._tooltip.rootTextOnly.Set(v, p.textOnly);
    v._tooltip.rootWithHeader.Set(v, p.withHeader);
    // There is a single description label, and it sits under TextOnly. The WithHeader branch has
    // no label of its own.
    v._tooltip.descriptionText.push_back({});
    v._tooltip.descriptionText.back().Set(v, p.description);

    auto& use = child("Use", root.transform());
    p.useButton = &use.AddComponent<UI::Button>();
    // The object carries both the plain Button, which the parts expose, and the EmojiButton, which
    // tells the view which action it stands for.
    auto& useButton = use.AddComponent<EmojiButton>();
    useButton._action = EmojiAction::OnClickUse;
    v._useButton.Set(v, &useButton);
    auto& remove = child("Remove", root.transform());
    remove.AddComponent<UI::Button>();
    // The parts have no field for the remove button, so a test reaches it through the view.
    auto& removeButton = remove.AddComponent<EmojiButton>();
    removeButton._action = EmojiAction::OnClickRemove;
    v._removeButton.Set(v, &removeButton);
    // Both buttons are referenced twice, by their own field and in this list. The resize makes two
    // empty references that the next lines fill.
    v._emojiButtons.resize(2);
    v._emojiButtons[0].Set(v, &useButton);
    v._emojiButtons[1].Set(v, &removeButton);
    auto& backdrop = child("Backdrop", root.transform());
    v._backgroundInteraction.Set(v, &backdrop);

    p.effect = &child("Effect", root.transform()).AddComponent<Client::Progression::UIEffect>();
    v._effects.push_back({});
    v._effects.back().Set(v, p.effect);
    return p;
}

// Takes the manager by reference, so the view built this way has a tween manager set. The new root
// gets no parent here.
EmojiViewParts BuildEmojiView(Engine::World& world, Engine::TweenManager& tweens, const char* name) {
    return BuildEmojiViewOn(world, world.CreateUIObject(name), &tweens);
}

}  // namespace Halvrek::Testing
