#pragma once
// The links from a lobby tutorial step's codes to the scene elements it highlights. Each component
// sits on a lobby screen and answers only the step codes of its own table: fixed links set in the
// editor, the collection's card views, buttons and deck position found through the screens' request
// signals, and the first war-pass reward of the war pass screen.
#include <cstdint>
#include <string>
#include <vector>

#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::WarPass {
class WarPassSystem;
class WarPassLobbyPanelViewUI;
}  // namespace Halvrek::Client::WarPass

namespace Halvrek::Client::Tutorial {

// A copy made from a screen's template takes the tables, not the source's listening; the screen's
// container hands it the hub when the screen is made.
class BaseLobbyTutorialLinksUI : public Engine::Component, public IInjectable {
public:
    using StepItem = Lobby::StepItem;
    using StepItemActionType = Lobby::StepItemActionType;

    BaseLobbyTutorialLinksUI() = default;
    BaseLobbyTutorialLinksUI(const BaseLobbyTutorialLinksUI& other) : Engine::Component(other), signalBus_(other.signalBus_) {}
    BaseLobbyTutorialLinksUI& operator=(const BaseLobbyTutorialLinksUI&) = delete;

    void ResolveDependencies(Signals::SignalHub& signalBus) { signalBus_ = &signalBus; }
    void InjectDependencies(DI::DiContainer& container) override {
        if (auto* hub = container.Hub()) signalBus_ = hub;
    }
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
class CommonLobbyTutorialLinksUI final : public Engine::Cloneable<CommonLobbyTutorialLinksUI, BaseLobbyTutorialLinksUI> {
public:
    struct StepData {
        std::string _code;
        std::vector<StepItem> _items;
    };
    std::vector<StepData> _stepsData;

    // The entry and item of a template's table, made on first use (the file gives them by index).
    StepItem& ItemAt(size_t step, size_t item);
    void RemapReferences(const Engine::CloneMap& map) override;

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

class CollectionLobbyTutorialLinksUI final : public Engine::Cloneable<CollectionLobbyTutorialLinksUI, DynamicLobbyTutorialLinksUI> {
public:
    enum class DynamicItemType : int32_t {
        SelectCollectionCard = 0,
        ClickDetailsCollectionCard = 1,
        DragToDeckCollectionCard = 2,
        SelectDeckCard = 3,
        ClickAddCopyDeckCard = 4,
    };
    std::vector<CurrentDynamicStepData<DynamicItemType>> _stepsData;

    // The entry and item of a template's table, made on first use.
    DynamicStepItem<DynamicItemType>& ItemAt(size_t step, size_t item);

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
