/*
 * Turns what is done with effects into lines of text, so that tests can compare the order, place
 * and parent of each action. ScriptedVfx registers effect templates under "Vfx/" and hands them
 * out by key, or creates a processor when the key was put into `lasting` beforehand. Effects and
 * processors write to one shared journal, which must outlive them all. ScriptedSpawner supplies
 * the model whose named roots the effects can be attached to, and those names reappear in the
 * lines.
 */
#pragma once
// Scripted pooled effects, a pool, an effect provider that hands out their templates and records the
// processors asked for, and a spawner view holding a soldier's model with its effect roots.
#include <set>

#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/views/SpawnerView.h"
#include "client/battlefield/views/VisualEffects.h"
#include "tests/client/battlefield/BattlefieldTestKit.h"

namespace Halvrek::Client::Battle::Testing {

struct EffectJournal {
    std::vector<std::string> lines;
};

// A one-shot effect that writes what is done with it: "<key> <what> @x,y,z under <parent>".
struct ScriptedEffect final : Engine::Behaviour<ScriptedEffect>, IPoolableGO, IAutocompleteVisualEffect {
    [[nodiscard]] std::string Key() const override { return gameObject().name(); }
    [[nodiscard]] bool IsUIElement() const override { return false; }
    void Setup() override {}
    void Dispose() override {
        // The line is written before the event is raised, so it shows the position and parent from
        // before a subscriber touches the object.
        Note("dispose", transform().position());
        returnToPool_.Raise(*this);
    }
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { transform().SetParent(parent); }
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }
    void Activate() override { Note("loop", transform().position()); }
    void Activate(Engine::Vector3 position) override {
        // The object is moved before the note, but its parent is left as it is, so the line names
        // whatever it was attached to at that time.
        transform().SetPosition(position);
        Note("play", position);
    }
    void DeactivateAfterComplete(Engine::Vector3 position) override {
        // Detaching comes before placing, so the position is a world position and the line ends in
        // "under -".
        transform().SetParent(nullptr);
        transform().SetPosition(position);
        Note("finish", position);
    }
    [[nodiscard]] std::string SoundKey() const override { return soundKey; }
    // An effect named "Hit(Clone)" played at (1, 2.5, 0) below "Model" writes "Hit play @1,2.5,0
    // under Model". Without a journal it stays silent.
    void Note(const char* what, Engine::Vector3 p) {
        if (journal == nullptr) return;
        std::string key = Key();
        // Everything from the first "(Clone)" on is cut, so an instance is logged under the key of
        // its template, even after repeated cloning.
        if (auto at = key.find("(Clone)"); at != std::string::npos) key.erase(at);
        Engine::Transform* parent = transform().parent();
        char where[64];
        // With %g whole numbers print without decimals, which keeps expected lines short, and
        // three values fit the buffer with room to spare.
        std::snprintf(where, sizeof where, " @%g,%g,%g", p.x, p.y, p.z);
        journal->lines.push_back(key + " " + what + where + " under " + (parent ? parent->gameObject().name() : "-"));
    }
    EffectJournal* journal = nullptr;
    std::string soundKey;
    ReturnToPoolEvent returnToPool_;
};

struct ScriptedProcessor final : IEffectProcessor {
    // The journal is kept by reference and the name is the bare effect key, so lines read "<key>
    // update" and "<key> stop".
    ScriptedProcessor(EffectJournal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Update(const SimKit::Frame&) override { journal.lines.push_back(name + " update"); }
    void Stop() override { journal.lines.push_back(name + " stop"); }
    EffectJournal& journal;
    std::string name;
};

struct TestPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct ScriptedVfx final : IUnitVfxProvider {
    ScriptedVfx(UI::TemplateStore& store, EffectJournal& journal) : store(store), journal(journal) {}
    void AddEffect(const std::string& key, std::string soundKey = {}) {
        // The builder captures key and soundKey by reference, so it may run only during this call.
        store.Add("Vfx/" + key, UI::TemplateSource::Downloadable, [&](Engine::GameObject& root) {
            // ScriptedEffect::Key() reads the object's name, so the name has to be the key.
            root.SetName(key);
            auto& effect = root.AddComponent<ScriptedEffect>();
            effect.journal = &journal;
            effect.soundKey = soundKey;
        }, false);
    }
    [[nodiscard]] IPoolableGO* GetTemplateByCode(const std::string& key) override {
        // Gives the template itself, not an instance, and null for a key that was never added.
        const Engine::GameObject* t = store.Get("Vfx/" + key);
        return t != nullptr ? t->GetComponent<ScriptedEffect>() : nullptr;
    }
    [[nodiscard]] std::unique_ptr<IEffectProcessor> CreateProcessor(const UnitEffectProcessorSpec& spec, BaseSceneObjectsPool&) override {
        // A key outside `lasting` yields null and leaves no record, which marks it as an effect
        // without a processor.
        if (!lasting.contains(spec.EffectKey)) return nullptr;
        // The aura type is written as its number: key "Aura", type 2 and root "OnUnit" give
        // "Aura/2 under OnUnit".
        const std::string name = spec.EffectKey + "/" + std::to_string(static_cast<int>(spec.AuraType)) + " under " +
                                 (spec.Root ? spec.Root->gameObject().name() : "-");
        specs.push_back(name);
        // Grows together with specs, so the same index in both describes the same request.
        troops.push_back(spec.TroopEntity);
        return std::make_unique<ScriptedProcessor>(journal, spec.EffectKey);
    }
    UI::TemplateStore& store;
    EffectJournal& journal;
    std::set<std::string> lasting;
    std::vector<std::string> specs;
    std::vector<SimKit::EntityHandle> troops;
};

// The spawner beside a body view: a model with the effect roots of a soldier.
struct ScriptedSpawner final : Engine::Behaviour<ScriptedSpawner>, ISpawnerView {
    // Until MakeModel runs there is no model: the spawner reports itself not ready and its view
    // transform is null.
    [[nodiscard]] bool IsInited() const override { return model != nullptr; }
    [[nodiscard]] std::string GetViewCode() const override { return code; }
    [[nodiscard]] Engine::Transform* GetViewTransform() const override { return model ? &model->transform() : nullptr; }
    // Builds the model under the spawner's object, its roots placed apart so positions tell them apart.
    void MakeModel(bool withThrowRoot = true) {
        Engine::World& w = world();
        model = &w.CreateGameObject("Model");
        model->transform().SetParent(&transform());
        auto child = [&](const char* name, Engine::Vector3 at) {
            Engine::GameObject& c = w.CreateGameObject(name);
            c.transform().SetParent(&model->transform());
            // Offsets are relative to the model. With the model unrotated and unscaled at (10, 0,
            // 0), "FootR" is found at (12, 0, 0).
            c.transform().SetLocalPosition(at);
        };
        child("Ground", {0, 0, 0});
        child("OnUnit", {0, 2, 0});
        child("Melee", {1, 1, 0});
        if (withThrowRoot) child("Throw", {0, 1, 1});
        child("FootL", {-1, 0, 0});
        child("FootR", {2, 0, 0});
        UnitLinks& links = model->AddComponent<UnitLinks>();
        // These names must match the children above. "Throw" is named even when its child was left
        // out, which gives tests a soldier whose settings point to a root that does not exist.
        links.EffectSettings = {"Ground", "OnUnit", "Melee", "Throw", {"FootL", "FootR"}};
    }
    std::string code = "archer";
    Engine::GameObject* model = nullptr;
};

}  // namespace Halvrek::Client::Battle::Testing
