#pragma once
// The links from a lobby tutorial step's codes to the scene elements it highlights. Each component
// sits on a lobby screen and answers only the step codes of its own table: fixed links set in the
// editor, the collection's card views, buttons and deck position found through the screens' request
// signals, and the first war-pass reward of the war pass screen.
#include <cstdint>
#include <string>
#include <vector>

#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::WarPass {
class WarPassSystem;
class WarPassLobbyPanelViewUI;
}  // namespace Halvrek::Client::WarPass

namespace Halvrek::Client::Tutorial {

class BaseLobbyTutorialLinksUI : public Engine::Component {
public:
    using StepItem = Lobby::StepItem;
    using StepItemActionType = Lobby::StepItemActionType;

    void ResolveDependencies(Signals::SignalHub& signalBus) { signalBus_ = &signalBus; }
    // Listens to the step starts until destroyed.
    void Start() override;
    void OnDestroy() override { subscription_.Dispose(); }

protected:
    virtual void OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) = 0;
    void FireSignalHighlightElements(std::vector<StepItem> items);
    [[nodiscard]] Signals::SignalHub* SignalBus() const { return signalBus_; }

private:
    Signals::SignalHub* signalBus_ = nullptr;
    Signals::SignalSubscription subscription_;
};

// Fixed links.
class CommonLobbyTutorialLinksUI final : public BaseLobbyTutorialLinksUI {
public:
    struct StepData {
        std::string _code;
        std::vector<StepItem> _items;
    };
    std::vector<StepData> _stepsData;

protected:
    void OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) override;
};

template <class TItemType>
struct DynamicStepItem {
    TItemType _type{};
    bool _isLocked = false;
};
struct BaseDynamicStepData {
    std::string _code;
};
template <class TItemType>
struct CurrentDynamicStepData : BaseDynamicStepData {
    std::vector<DynamicStepItem<TItemType>> _items;
};

// Links found at run time.
class DynamicLobbyTutorialLinksUI : public BaseLobbyTutorialLinksUI {
protected:
    // The first entry whose code is the step code.
    template <class TData>
    static bool TryGetStepData(const std::vector<TData>& list, const std::string& stepCode, const TData*& entry) {
        for (const auto& d : list)
            if (d._code == stepCode) {
                entry = &d;
                return true;
            }
        entry = nullptr;
        return false;
    }
};

class CollectionLobbyTutorialLinksUI final : public DynamicLobbyTutorialLinksUI {
public:
    enum class DynamicItemType : int32_t {
        SelectCollectionCard = 0,
        ClickDetailsCollectionCard = 1,
        DragToDeckCollectionCard = 2,
        SelectDeckCard = 3,
        ClickAddCopyDeckCard = 4,
    };
    std::vector<CurrentDynamicStepData<DynamicItemType>> _stepsData;

protected:
    void OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) override;

private:
    [[nodiscard]] bool TryMakeItem(DynamicItemType type, bool isLocked, const std::string& cardCode, StepItem& item) const;
};

class BattlePassLobbyTutorialLinksUI final : public DynamicLobbyTutorialLinksUI {
public:
    enum class DynamicItemType : int32_t { FreeChest = 0 };
    std::vector<CurrentDynamicStepData<DynamicItemType>> _stepsData;
    WarPass::WarPassLobbyPanelViewUI* _view = nullptr;

    void ResolveDependencies(Signals::SignalHub& signalBus, const WarPass::WarPassSystem& warPassSystem) {
        BaseLobbyTutorialLinksUI::ResolveDependencies(signalBus);
        warPassSystem_ = &warPassSystem;
    }

protected:
    void OnStartStepLobbyTutorialSignal(const StartStepLobbyTutorialSignal& signal) override;

private:
    const WarPass::WarPassSystem* warPassSystem_ = nullptr;
};

}  // namespace Halvrek::Client::Tutorial
