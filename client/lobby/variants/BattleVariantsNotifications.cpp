/*
 * Decides which single special-event message the banner shows and fills the banner's widgets with
 * it. The controller asks its notifications in a fixed order; the first whose TryShow returns true
 * has already written to the view, and if none does the banner is hidden. When a countdown ends,
 * the view raises OnUpdateNotification and the controller chooses again. Which events the player
 * has looked at is kept in the key-value store, written by SetViewed and read back at the next
 * choice.
 */
#include "client/lobby/variants/BattleVariantsNotifications.h"

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

void BattleVariantsNotificationViewUI::ShowText(const std::string& localizationKey, bool isAttention) {
    if (_text) _text->text = Localize(localizationKey);
    if (_backgroundImage) _backgroundImage->color = isAttention ? _attentionBackgroundColor : _baseBackgroundColor;
    Show(false);
}

void BattleVariantsNotificationViewUI::ShowTime(const std::string& localizationKey, int32_t seconds, bool isAttention) {
    if (_backgroundImage) _backgroundImage->color = isAttention ? _attentionBackgroundColor : _baseBackgroundColor;
    if (!_timerText) {
        // A banner without a countdown shows the time once in its text line, not an empty banner.
        if (_text) {
            std::string line = Localize(localizationKey);
            // Whole hours, then the minutes left over, with the seconds dropped: 5400 gives "1h
            // 30m" and 59 gives "0h 0m".
            const std::string left = std::to_string(seconds / 3600) + "h " + std::to_string(seconds / 60 % 60) + "m";
            // The translated line may use either placeholder; the first occurrence of each is
            // replaced, and a line with neither stays as it is.
            for (const char* slot : {"{timer}", "{0}"})
                if (const size_t at = line.find(slot); at != std::string::npos) line.replace(at, std::string(slot).size(), left);
            _text->text = line;
        }
        Show(false);
        return;
    }
    // The end of the countdown raises OnUpdateNotification, so the controller can replace a
    // message whose time has run out.
    _timerText->StartTimerEmbeddedInText(Wire::TimeSpan::FromSeconds(seconds), Localize(localizationKey),
                                         [this] { OnUpdateNotification.Invoke(); });
    Show(true);
}

void BattleVariantsNotificationViewUI::Show(bool isTime) {
    // The countdown and the plain text exclude each other; the banner itself goes on last, once
    // its contents are set.
    if (_timerRoot) _timerRoot->SetActive(isTime);
    if (_textRoot) _textRoot->SetActive(!isTime);
    if (_root) _root->SetActive(true);
}

void BattleVariantsNotificationViewUI::Hide() {
    if (_root) _root->SetActive(false);
}

void BattleVariantsNotificationViewUI::Awake() {
    const Engine::Transform& r = transform();
    RebindObject(r, "_root", _root);
    RebindChild(r, "_backgroundImage", _backgroundImage);
    RebindObject(r, "_timerRoot", _timerRoot);
    RebindChild(r, "_timerText", _timerText);
    RebindObject(r, "_textRoot", _textRoot);
    RebindChild(r, "_text", _text);
}

// The default for notifications that highlight no cell; the list is emptied so that no modes from
// an earlier call remain in it.
bool BattleVariantsNotificationController::BaseNotification::TryGetBattleModeToHighlight(ISpecialEventVariants&,
                                                                                       std::vector<int32_t>& battleModes) {
    battleModes.clear();
    return false;
}

// Code "abc" with repetition 3 gives "NotViewedNewSpecialEventActive_abc_3". Since the repetition
// is part of the key, the same event counts as new again when it returns. Despite the "NotViewed"
// in the name, a stored "1" means viewed.
std::string BattleVariantsNotificationController::ViewedKey(const std::string& code, int32_t repetitionId) {
    return "NotViewedNewSpecialEventActive_" + code + "_" + std::to_string(repetitionId);
}

namespace {
using Controller = BattleVariantsNotificationController;

class NotViewedNewSpecialEventActiveNotification final : public Controller::BaseNotification {
public:
    explicit NotViewedNewSpecialEventActiveNotification(Meta::IKeyValueStore& prefs) : prefs_(prefs) {}
    bool TryShow(ISpecialEventVariants& variants, BattleVariantsNotificationViewUI& view) override {
        if (GetNotViewed(variants).empty()) return false;
        view.ShowNewSpecialEventActive();
        return true;
    }
    void SetViewed(ISpecialEventVariants& variants) override {
        // All running events are marked, including those marked before; the store is saved once
        // after the loop.
        for (const auto& event : variants.GetActiveSpecialEvents()) prefs_.SetString(Controller::ViewedKey(event.code, event.repetitionId), "1");
        prefs_.Save();
    }
    bool TryGetBattleModeToHighlight(ISpecialEventVariants& variants, std::vector<int32_t>& battleModes) override {
        battleModes.clear();
        // An event without a battle mode is skipped, so the result can be false even while the
        // banner announces that event.
        for (const auto& event : GetNotViewed(variants))
            if (auto mode = variants.TryGetBattleModeBySpecialEventCode(event.code)) battleModes.push_back(*mode);
        return !battleModes.empty();
    }

private:
    std::vector<ISpecialEventVariants::RunningEvent> GetNotViewed(ISpecialEventVariants& variants) const {
        std::vector<ISpecialEventVariants::RunningEvent> notViewed;
        for (const auto& event : variants.GetActiveSpecialEvents()) {
            const auto stored = prefs_.GetString(Controller::ViewedKey(event.code, event.repetitionId));
            // A missing entry and a value other than "1" both count as not viewed.
            if (!stored || *stored != "1") notViewed.push_back(event);
        }
        return notViewed;
    }
    Meta::IKeyValueStore& prefs_;
};

class SelectedSpecialEventNotification final : public Controller::BaseNotification {
public:
    bool TryShow(ISpecialEventVariants& variants, BattleVariantsNotificationViewUI& view) override {
        if (!variants.CurrentIsSpecialEvent()) return false;
        view.ShowSpecialEventEndsIn(variants.CurrentTimeToDeactivation());
        return true;
    }
    void SetViewed(ISpecialEventVariants&) override {}
};

class NextSpecialEventNotification final : public Controller::BaseNotification {
public:
    bool TryShow(ISpecialEventVariants& variants, BattleVariantsNotificationViewUI& view) override {
        const auto time = variants.TryGetNearestNotActiveSpecialEventTime();
        if (!time) return false;
        view.ShowNextSpecialEventStartsIn(*time);
        return true;
    }
    void SetViewed(ISpecialEventVariants&) override {}
};
}  // namespace

BattleVariantsNotificationController::BattleVariantsNotificationController(BattleVariantsNotificationViewUI& view,
                                                                           ISpecialEventVariants& variants,
                                                                           Meta::IKeyValueStore& prefs)
    : view_(view), variants_(variants) {
    // The order is the priority: an unseen event hides the selected event's countdown, which in
    // turn hides the time to the next event.
    notifications_.push_back(std::make_unique<NotViewedNewSpecialEventActiveNotification>(prefs));
    notifications_.push_back(std::make_unique<SelectedSpecialEventNotification>());
    notifications_.push_back(std::make_unique<NextSpecialEventNotification>());
    // The listener holds only a weak pointer to the flag. A shared one would keep the flag alive
    // and the check would pass even after the controller is gone.
    view_.OnUpdateNotification.AddListener([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) UpdateView();
    });
}

void BattleVariantsNotificationController::UpdateView() {
    // Checked first because the notifications ask about the current variant without testing that
    // there is one.
    if (!variants_.HasCurrentVariant()) {
        view_.Hide();
        return;
    }
    for (const auto& notification : notifications_)
        if (notification->TryShow(variants_, view_)) return;
    view_.Hide();
}

// Hides the banner without choosing a follow-up; a countdown of lower priority appears at the next
// UpdateView.
void BattleVariantsNotificationController::SetViewed() {
    for (const auto& notification : notifications_) notification->SetViewed(variants_);
    view_.Hide();
}

bool BattleVariantsNotificationController::TryGetBattleModeToHighlight(std::vector<int32_t>& battleModes) {
    for (const auto& notification : notifications_)
        if (notification->TryGetBattleModeToHighlight(variants_, battleModes)) return true;
    battleModes.clear();
    return false;
}

}  // namespace Halvrek::Client::Lobby
