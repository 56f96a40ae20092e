/*
 * Lends the battle's pooled emoji views to the main panel and notices when each one goes back. A
 * hand emoji is handed over directly with a pointer handler on its object, while a name plate
 * emoji is wrapped in an adapter held in shown_. When the view raises its destroy event, the
 * adapter's Life record is marked gone and the waiting callbacks run. Such adapters stay in shown_
 * until the next create or count sweeps them out.
 */
#include "client/battle/scene/installer/BattlePanelEmojis.h"

#include <algorithm>

#include "client/social/emoji/EmojiBaseUI.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "platform/ui/PointerEventData.h"

namespace Halvrek::Client::Battle {

namespace {

// Hands the event system's release on a hand emoji to the emoji item on the same object, which hears of
// no pointer by itself: a finger lifted from the fan's emoji sends it.
class HandEmojiPointerUI final : public Engine::Cloneable<HandEmojiPointerUI>, public Halvrek::UI::IPointerHandler {
public:
    void OnPointerUp(const Halvrek::UI::PointerEventData& e) override {
        if (auto* item = gameObject().GetComponent<Social::EmojiBaseUI>()) item->OnPointerUp(e);
    }
};

// A pooled emoji view as the panel drives it. The view goes back to its pool when disposed and may then
// show another emoji: from then on this adapter leaves it alone.
class PooledBattleEmojiView final : public Hud::IBattleEmojiView {
public:
    explicit PooledBattleEmojiView(Social::EmojiBaseUI& view) : view_(&view) {
        // The listener holds the Life record weakly, so a view that outlives this adapter finds
        // nothing to notify. While Gone runs, the locked pointer keeps the record alive even if a
        // callback drops the adapter.
        view.OnItemDestroy.AddListener([weak = std::weak_ptr<Life>(life_)](Collection::DeckItemUI*) {
            if (auto life = weak.lock()) life->Gone();
        });
    }
    ~PooledBattleEmojiView() override = default;
    PooledBattleEmojiView(const PooledBattleEmojiView&) = delete;
    PooledBattleEmojiView& operator=(const PooledBattleEmojiView&) = delete;

    [[nodiscard]] bool Disposed() const { return life_->gone || view_.Get() == nullptr; }

    // A view that is gone also answers 0, so 0 alone doesn't show that the view is live.
    [[nodiscard]] int32_t Group() const override { return Live() ? static_cast<int32_t>(Live()->Emoji.Group) : 0; }
    void SetAsEnemyImage() override {
        if (auto* v = Live()) v->SetAsEnemyImage();
    }
    void SetAsMirroredEnemyImage() override {
        if (auto* v = Live()) v->SetAsMirroredEnemyImage();
    }
    void SetEmojiTextOffset(Mathf::Vector3 offset) override {
        if (auto* v = Live()) v->SetEmojiTextOffset(offset);
    }
    bool TryGetOverrideVisibleTime(float& seconds) const override {
        // Cleared first, so the caller reads 0 and not an old value when the view is gone.
        seconds = 0;
        auto* v = Live();
        return v != nullptr && v->TryGetOverrideVisibleTime(seconds);
    }
    void ShowAppear(int32_t playerIndex) override {
        if (auto* v = Live()) v->ShowAppear(playerIndex);
    }
    void AnimatedEmoji(float seconds, std::function<void()> onComplete) override {
        // onComplete is handed to the view alone; once the view is gone it is dropped without
        // being called, as in Hide. OnDestroyed is the call that still answers then.
        if (auto* v = Live()) v->AnimatedEmoji(seconds, std::move(onComplete));
    }
    void Hide(int32_t playerIndex, std::function<void()> onComplete) override {
        if (auto* v = Live()) v->Hide(playerIndex, std::move(onComplete));
    }
    void Dispose() override {
        if (auto* v = Live()) v->Dispose();
    }
    void OnDestroyed(std::function<void()> callback) override {
        // The event has already passed, so the callback runs at once, before this call returns.
        if (Disposed()) {
            if (callback) callback();
            return;
        }
        life_->onDestroyed.push_back(std::move(callback));
    }

private:
    // What the view's destroy listener reaches; it outlives neither side's use of it.
    struct Life {
        bool gone = false;
        std::vector<std::function<void()>> onDestroyed;
        void Gone() {
            if (gone) return;
            // Set before the callbacks run, so one that calls OnDestroyed again is answered at
            // once instead of growing the list, and one that calls Dispose finds no live view.
            // Moving the list out keeps the loop on a vector that nothing else can reach.
            gone = true;
            auto callbacks = std::move(onDestroyed);
            onDestroyed.clear();
            for (auto& callback : callbacks)
                if (callback) callback();
        }
    };
    [[nodiscard]] Social::EmojiBaseUI* Live() const { return life_->gone ? nullptr : view_.Get(); }

    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    Engine::Ref<Social::EmojiBaseUI> view_;
};

}  // namespace

std::vector<std::string> BattlePanelEmojis::DeckCodes() const {
    std::vector<std::string> codes;
    if (emojis_.DeckSetModel() == nullptr) return codes;
    // Empty slots keep their place: slots A, empty, B give three codes with the second one blank,
    // so an index in the result is also the slot's index.
    for (const Social::EmojiDeckSlot* slot : emojis_.GetCurrentSlots()) codes.push_back(slot->IsEmpty() ? std::string() : *slot->Code);
    return codes;
}

bool BattlePanelEmojis::TryCreateHandEmoji(const std::string& code, Engine::Transform& parent, std::function<void()> onPointerUp) {
    Social::EmojiBaseUI* view = nullptr;
    if (!views_.TryCreateBattleHandEmojiUI(code, &parent, view) || view == nullptr) return false;
    // Views are pooled, so the object may still carry the handler from an earlier use; a second
    // one would forward each release twice.
    view->gameObject().GetOrAddComponent<HandEmojiPointerUI>();
    // The pooled view drops its listeners when it is disposed.
    view->OnPointerUpHandler.AddListener([up = std::move(onPointerUp)](const Halvrek::UI::PointerEventData&, Collection::DeckItemUI*) {
        if (up) up();
    });
    return true;
}

std::shared_ptr<Hud::IBattleEmojiView> BattlePanelEmojis::TryCreateBattleEmoji(const std::string& code, Engine::Transform& parent) {
    ForgetDisposed();
    Social::EmojiBaseUI* view = nullptr;
    if (!views_.TryCreateBattleEmojiUI(code, &parent, view) || view == nullptr) return nullptr;
    auto shown = std::make_shared<PooledBattleEmojiView>(*view);
    shown_.push_back(shown);
    return shown;
}

size_t BattlePanelEmojis::ShownCount() {
    ForgetDisposed();
    return shown_.size();
}

void BattlePanelEmojis::ForgetDisposed() {
    // The downcast holds because shown_ is filled only in TryCreateBattleEmoji, which adds nothing
    // but PooledBattleEmojiView.
    std::erase_if(shown_, [](const auto& view) { return static_cast<const PooledBattleEmojiView&>(*view).Disposed(); });
}

}  // namespace Halvrek::Client::Battle
