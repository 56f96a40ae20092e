#pragma once
// The effects rig with what battlefield views need: an idle battle session, the event dispatcher, a
// frame over a small asset database, scripted instance providers and a recording sound player.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/views/SimEntityView.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SessionEvent.h"
#include "tests/client/battlefield/effects/EffectsRig.h"

namespace Halvrek::Effects::Testing {

struct IdleSession final : Client::Battle::IBattleSession {
    [[nodiscard]] SimKit::SimulationSession* RunningSession() override { return nullptr; }
    void Step() override {}
    void ShutdownAll() override {}
};

// Instances made from templates by code; every return is recorded and the instance kept for reuse.
struct ScriptedProvider : Client::Battle::IBattleInstanceProvider {
    explicit ScriptedProvider(Client::TemplatesFactory& factory) : factory(factory) {}
    bool GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance) override {
        instance = nullptr;
        auto it = templates.find(code);
        if (it == templates.end()) return false;
        instance = &factory.InstantiateTemplate(*it->second, root);
        instance->SetActive(true);
        return true;
    }
    void ReturnInstance(const std::string& code, Engine::GameObject* instance) override {
        returned.emplace_back(code, instance);
        instance->transform().SetParent(nullptr);
        instance->SetActive(false);
    }
    Client::TemplatesFactory& factory;
    std::map<std::string, const Engine::GameObject*> templates;
    std::vector<std::pair<std::string, Engine::GameObject*>> returned;
};
template <class Port>
struct ProviderAs final : Port {
    explicit ProviderAs(ScriptedProvider& inner) : inner(inner) {}
    bool GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance) override {
        return inner.GetInstanceByCode(code, root, instance);
    }
    void ReturnInstance(const std::string& code, Engine::GameObject* instance) override { inner.ReturnInstance(code, instance); }
    ScriptedProvider& inner;
};

struct RecordedSounds final : Client::Battle::IEffectSounds {
    std::vector<std::string> played;
    void PlayEffectSoundByKey(std::string_view key, Engine::Vector3) override { played.emplace_back(key); }
    void PlayAttachedSoundByKey(std::string_view key, Engine::Transform*, bool isLoop) override {
        played.push_back(std::string(key) + (isLoop ? " (loop)" : " (attached)"));
    }
};

struct ViewsRig : EffectsRig {
    std::shared_ptr<Client::Battle::SimEventDispatcher> dispatcher = std::make_shared<Client::Battle::SimEventDispatcher>();
    std::shared_ptr<RecordedSounds> sounds = std::make_shared<RecordedSounds>();
    std::shared_ptr<SimKit::AssetDatabase> assets = std::make_shared<SimKit::AssetDatabase>();
    std::unique_ptr<SimKit::Frame> frame;
    ScriptedProvider provider{factory};

    void SetUp() override;
    virtual void BindServices() {}

    template <class T>
    T* AddAsset(int64_t id) {
        auto asset = std::make_unique<T>();
        asset->Id = SimKit::SimAssetId{id};
        T* raw = asset.get();
        assets->Add(std::move(asset));
        return raw;
    }
    // A frame of the battle's components and globals over the rig's assets.
    SimKit::Frame& MakeFrame();

    template <class TEvent>
    void Raise(const TEvent& event) {
        SimKit::SessionEvent e(std::make_unique<TEvent>(event), nullptr, nullptr, {});
        dispatcher->Dispatch(e);
    }

    // A live object made from a template that carries a view bound to the entity.
    Engine::GameObject& Spawn(const std::string& key, SimKit::EntityHandle entity) {
        Engine::GameObject& object = factory.InstantiateTemplate(*templates.Get(key));
        if (auto* view = object.GetComponent<Client::Battle::SimEntityView>()) view->EntityRef = entity;
        return object;
    }
};

}  // namespace Halvrek::Effects::Testing
