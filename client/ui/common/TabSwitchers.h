/*
 * Drives a tab strip through links to its scene objects and reports clicks without changing the
 * selection itself. A click runs through the strip's event into BaseSwitcher::ClickTabButton and
 * out of the switcher's own event; opening a tab is left to a listener there. BaseSwitcher
 * forwards its operations through Config(), which first attaches the owner the links resolve from.
 * Tabs change at once through SetTab or over time through AnimateTab, towards the same values.
 * ExpandButton stands apart and resizes its target by dragging.
 */
#pragma once
// A strip of tabs shared by the two screens of a pair: the selected tab is wide with its icon raised
// and its name shown, the others narrow with the name hidden. The screen that is left hands the new
// one a TabStartup, whose strip shows the old tab first and then animates to the new one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/util/Logger.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI::Lobby::Elements {

enum class CollectionTabType : uint8_t { Collection = 0, Emoji = 1 };
enum class FriendTabType : uint8_t { Friend = 0, Invites = 1 };
[[nodiscard]] std::string_view EnumName(CollectionTabType type);
[[nodiscard]] std::string_view EnumName(FriendTabType type);

template <class TType>
struct TabStartup {
    TType OldCollectionTab{};
    TType NewCollectionTab{};
};

// The strip as an authored record, owned by a switcher behaviour whose object its links start from.
template <class TType>
class SwitcherConfiguration {
public:
    struct Settings {
        float _selectableWidth = 200;
        float _inactiveWidth = 106;
        float _animationDuration = 0.2f;
        // Both heights are the icon's local y itself, not amounts added to it: with these defaults
        // 5 while expanded and -1 while collapsed.
        float _heightOffset = 5;
        float _normalHeight = -1;
    };
    struct Tab {
        // Key of the tab. With two entries of one type GetTabByType finds the first, though the
        // buttons of both raise that type.
        TType _tabType{};
        // Any of these links may resolve to nothing: the layout steps then skip that part, while
        // the name and notification setters log it.
        ViewLink<Engine::RectTransform> _root;
        ViewLink<Halvrek::UI::Image> _background;
        ViewLink<Halvrek::UI::Button> _button;
        ViewLink<Engine::RectTransform> _icon;
        ViewLink<Halvrek::UI::CanvasGroup> _canvasGroupText;
        ViewLink<Halvrek::UI::Text> _name;
        ViewLink<Engine::GameObject> _notificationRoot;
        ViewLink<Halvrek::UI::Text> _notificationText;
    };

    ViewLink<Engine::RectTransform> _rootTabs;
    std::string _selectableTab, _inactiveTab;
    Settings _settings;
    std::vector<Tab> _tabs;
    ViewEvent<TType> OnClickTabButton;

    SwitcherConfiguration() = default;
    // Copies the authored part only. Listeners, owner, tween manager and running sequences stay
    // behind, so a copy has to be attached and have its buttons observed anew, and it cannot kill
    // the tweens of its source.
    SwitcherConfiguration(const SwitcherConfiguration& other)
        : _rootTabs(other._rootTabs), _selectableTab(other._selectableTab), _inactiveTab(other._inactiveTab),
          _settings(other._settings), _tabs(other._tabs) {}

    // The switcher behaviour and the tweens the strip runs on.
    void Attach(const Engine::Component& owner, Engine::TweenManager* tweens) {
        // Methods that resolve links dereference this pointer without a check, so Attach must come
        // before them; the tween manager may be null.
        owner_ = &owner;
        tweens_ = tweens;
    }

    // Adds a listener to each button that resolves, so a second call would raise the event twice
    // per click. The listener captures this: the strip has to stay at its address while the
    // buttons can fire.
    void ObserveButtons() {
        for (const Tab& tab : _tabs)
            if (auto* button = tab._button.Get(*owner_)) {
                const TType type = tab._tabType;
                button->onClick.AddListener([this, type] { OnClickTabButton.Invoke(type); });
            }
    }
    void KillSequences() {
        for (auto* sequence : {&expandedTabSequence, &oldTabSequence})
            if (*sequence) (*sequence)->Kill(false);
    }
    void OpenTab(TType tabType) {
        const Tab* tab = GetTabByType(tabType);
        if (!tab) return LogTabError(tabType);
        CollapseAllTab();
        ExpandTab(tab);
    }
    // Jumps to the old state first, then animates both tabs over the same duration. With the
    // default widths the old tab goes from 200 to 106 while the new one goes from 106 to 200.
    void OpenTabSmooth(TType fromTabType, TType toTabType) {
        const Tab* from = GetTabByType(fromTabType);
        const Tab* to = GetTabByType(toTabType);
        if (!from || !to) {
            if (!from) LogTabError(fromTabType);
            if (!to) LogTabError(toTabType);
            return;
        }
        CollapseAllTab();
        ExpandTab(from);
        // Going on would collapse and expand the same tab at once; the instant state above is
        // already the result.
        if (fromTabType == toTabType) return;
        CollapseTabSmooth(from);
        ExpandTabSmooth(to);
    }
    // A missing tab and a link that does not resolve give the same log line, so the message alone
    // does not tell them apart.
    void SetTabName(TType tabType, const std::string& name) {
        const Tab* tab = GetTabByType(tabType);
        auto* text = tab ? tab->_name.Get(*owner_) : nullptr;
        if (!text) return LogTabError(tabType);
        text->text = name;
    }
    void SetActiveTabNotification(TType tabType, bool value) {
        const Tab* tab = GetTabByType(tabType);
        auto* badge = tab ? tab->_notificationRoot.Get(*owner_) : nullptr;
        if (!badge) return LogTabError(tabType);
        badge->SetActive(value);
    }
    void SetNotificationText(TType tabType, const std::string& text) {
        const Tab* tab = GetTabByType(tabType);
        auto* label = tab ? tab->_notificationText.Get(*owner_) : nullptr;
        if (!label) return LogTabError(tabType);
        label->text = text;
    }
    // Sums the widths the tab roots have at this moment, so during an animation it sees
    // intermediate values. At rest, two tabs with the default settings give 200 + 106 = 306.
    void RecalculateCollectionSwitcher() {
        auto* rootTabs = _rootTabs.Get(*owner_);
        if (!rootTabs) return;
        float width = 0;
        for (const Tab& tab : _tabs)
            if (auto* root = tab._root.Get(*owner_)) width += root->sizeDelta.x;
        SetRectTransformWidth(*rootTabs, width);
    }
    void Configure() {}

    [[nodiscard]] const Tab* GetTabByType(TType type) const {
        for (const Tab& tab : _tabs)
            if (tab._tabType == type) return &tab;
        return nullptr;
    }
    void CollapseAllTab() {
        for (const Tab& tab : _tabs) CollapseTab(&tab);
    }
    void CollapseTab(const Tab* tab) { SetTab(tab, _settings._inactiveWidth, _inactiveTab, _settings._normalHeight, 0); }
    void ExpandTab(const Tab* tab) { SetTab(tab, _settings._selectableWidth, _selectableTab, _settings._heightOffset, 1); }
    // Collapse and expansion keep separate handles because AnimateTab kills whatever its handle
    // holds: with a shared one, starting the second tab would stop the first.
    void CollapseTabSmooth(const Tab* tab) {
        AnimateTab(tab, oldTabSequence, _settings._inactiveWidth, _inactiveTab, _settings._normalHeight, 0);
    }
    void ExpandTabSmooth(const Tab* tab) {
        AnimateTab(tab, expandedTabSequence, _settings._selectableWidth, _selectableTab, _settings._heightOffset, 1);
    }
    static void SetRectTransformWidth(Engine::RectTransform& rect, float width) { rect.sizeDelta.x = width; }
    void LogTabError(TType type) const {
        Logger::Log("Tab type \"" + std::string(EnumName(type)) + "\" not found. Check Availability!");
    }

    [[nodiscard]] const Engine::TweenHandle& ExpandedTabSequence() const { return expandedTabSequence; }
    [[nodiscard]] const Engine::TweenHandle& OldTabSequence() const { return oldTabSequence; }

private:
    void SetTab(const Tab* tab, float width, const std::string& sprite, float iconHeight, float nameAlpha) {
        if (!tab) return;
        if (auto* root = tab->_root.Get(*owner_)) SetRectTransformWidth(*root, width);
        if (auto* background = tab->_background.Get(*owner_)) background->sprite = sprite;
        if (auto* icon = tab->_icon.Get(*owner_)) {
            auto p = icon->localPosition();
            icon->SetLocalPosition({p.x, iconHeight, p.z});
        }
        if (auto* group = tab->_canvasGroupText.Get(*owner_)) group->alpha = nameAlpha;
    }
    void AnimateTab(const Tab* tab, Engine::TweenHandle& sequence, float width, const std::string& sprite, float iconHeight,
                    float nameAlpha) {
        if (!tab) return;
        if (auto* background = tab->_background.Get(*owner_)) background->sprite = sprite;
        // The previous sequence has to be killed while the handle still refers to it; once the
        // handle is reassigned, KillSequences could no longer reach it.
        if (sequence) sequence->Kill(false);
        sequence = nullptr;
        // Without a tween manager the end state is applied directly and the handle stays null.
        if (!tweens_) return SetTab(tab, width, sprite, iconHeight, nameAlpha);
        const float duration = _settings._animationDuration;
        sequence = tweens_->Sequence();
        if (auto* root = tab->_root.Get(*owner_)) sequence->Join(Halvrek::UI::DOSizeDelta(*tweens_, *root, {width, root->sizeDelta.y}, duration));
        if (auto* icon = tab->_icon.Get(*owner_)) {
            auto p = icon->localPosition();
            sequence->Join(tweens_->DOLocalMove(*icon, {p.x, iconHeight, p.z}, duration));
        }
        if (auto* group = tab->_canvasGroupText.Get(*owner_)) sequence->Join(Halvrek::UI::DOFade(*tweens_, *group, nameAlpha, duration));
        // The tab widths change step by step, so the strip's root is laid out again on each
        // update. The callback holds a Ref and asks it every time, skipping the rebuild when Get
        // returns null.
        Engine::Ref<Engine::RectTransform> rootTabs(_rootTabs.Get(*owner_));
        sequence->onUpdate = [rootTabs] {
            if (auto* rect = rootTabs.Get()) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        };
    }

    const Engine::Component* owner_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle expandedTabSequence, oldTabSequence;
};

// The scene behaviour that owns one strip, starts it and forwards its operations.
template <class T>
class BaseSwitcher : public Engine::Component, public IInjectable {
public:
    SwitcherConfiguration<T> _switcherConfiguration;
    ViewEvent<T> OnClickTabButton;

    void InjectDependencies(DI::DiContainer& container) override {
        // Optional: with nothing to resolve, OpenTabSmooth still reaches its end state, just at
        // once. A plain pointer is kept, so the manager has to outlive its use here.
        if (auto tweens = container.template TryResolve<Engine::TweenManager>()) tweenManager_ = tweens.get();
    }
    void SetTweenManager(Engine::TweenManager& tweens) { tweenManager_ = &tweens; }

    void Start() override {
        Config().ObserveButtons();
        _switcherConfiguration.OnClickTabButton.AddListener([this](T type) { ClickTabButton(type); });
    }
    void OnDestroy() override { _switcherConfiguration.KillSequences(); }
    void ClickTabButton(T tabType) { OnClickTabButton.Invoke(tabType); }

    void OpenTabSmooth(T from, T to) { Config().OpenTabSmooth(from, to); }
    void OpenTab(T tabType) { Config().OpenTab(tabType); }
    void SetTabName(T tabType, const std::string& name) { Config().SetTabName(tabType, name); }
    void SetNotificationText(T tabType, const std::string& text) { Config().SetNotificationText(tabType, text); }
    void SetActiveTabNotification(T tabType, bool value) { Config().SetActiveTabNotification(tabType, value); }

protected:
    // Attaches on every access, so a tween manager set after Start is picked up by the next
    // operation, and the strip of a clone gets the clone as its owner.
    SwitcherConfiguration<T>& Config() {
        _switcherConfiguration.Attach(*this, tweenManager_);
        return _switcherConfiguration;
    }

private:
    Engine::TweenManager* tweenManager_ = nullptr;
};

class CollectionSwitcherUI final : public Engine::Cloneable<CollectionSwitcherUI, BaseSwitcher<CollectionTabType>> {
public:
    void Configure() { Config().Configure(); }
};
class FriendsSwitcherUI final : public Engine::Cloneable<FriendsSwitcherUI, BaseSwitcher<FriendTabType>> {
public:
    void Configure() { Config().Configure(); }
};

} // namespace Halvrek::Client::UI::Lobby::Elements

namespace Halvrek::Client::UI {

// A drag handle that resizes its target; a step that would go below a minimum is ignored whole.
class ExpandButton final : public Engine::Cloneable<ExpandButton> {
public:
    ViewLink<Engine::RectTransform> target;
    float minSizeX = 100;
    float minSizeY = 100;

    // The height takes delta.y with the opposite sign, so a negative delta.y makes the target
    // taller: 300 by 200 with a delta of (10, -5) becomes 310 by 205.
    void OnDrag(const Halvrek::UI::PointerEventData& event) {
        auto* rect = target.Get(*this);
        if (!rect) return;
        const Engine::Vector2 size{rect->sizeDelta.x + event.delta.x, rect->sizeDelta.y - event.delta.y};
        // Both axes are tested before anything is written: at 105 by 200 a delta of (-10, -20)
        // gives 95 by 220, and with the default minimums neither side changes. A size equal to the
        // minimum is accepted.
        if (size.x < minSizeX || size.y < minSizeY) return;
        rect->sizeDelta = size;
    }
};

} // namespace Halvrek::Client::UI
