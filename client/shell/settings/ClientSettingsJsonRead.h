/*
 * Converts JSON values into typed C++ fields through one overload set named Read. Members takes an
 * object, looks up each named member and calls the Read that fits the field, handing it the
 * extended path; the vector, shared_ptr and optional readers call Read again for what they hold. A
 * value of the wrong form throws ReadError from whatever depth it sits at. RegisterAs starts such
 * a read for one asset and passes the result to the engine's resources. The declarations have to
 * stand before the templates that use them.
 */
#pragma once
// The readers of the client settings JSON, shared by the files that define them
// (ClientSettingsJson*.cpp, one per group of assets so that no file compiles them all).
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/engine/Resources.h"

namespace Halvrek::Client::SettingsJson {

using Json = nlohmann::json;

// A member that does not read; the message names the member path.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returning is part of the contract: the readers go straight on after the check, with no
// else, and rely on the value having the right kind.
[[noreturn]] void Fail(std::string_view member, std::string_view expected);
// "at[i]", the path of an element.
[[nodiscard]] std::string Indexed(std::string_view at, size_t i);

// In each reader at serves only the error message and has no influence on what is read. Success
// fills out; failure leaves by ReadError.
void Read(const Json& j, std::string_view at, std::string& out);
void Read(const Json& j, std::string_view at, bool& out);
void Read(const Json& j, std::string_view at, float& out);
void Read(const Json& j, std::string_view at, int32_t& out);
void Read(const Json& j, std::string_view at, SimKit::SimAssetId& out);
void Read(const Json& j, std::string_view at, Mathf::Color& out);
// Takes the enum's number, not its name: a text fails with "expected an integer". The number is
// cast without a check that an enumerator has that value.
template <class E>
    requires std::is_enum_v<E>
void Read(const Json& j, std::string_view at, E& out) {
    int32_t v = 0;
    Read(j, at, v);
    out = static_cast<E>(v);
}

// Declared ahead of the bodies so that the container readers can be nested in one another, such as
// a vector of shared pointers.
template <class T>
void Read(const Json& j, std::string_view at, std::vector<T>& out);
template <class T>
void Read(const Json& j, std::string_view at, std::shared_ptr<const T>& out);
// Null and absent differ: null clears the field, while an absent member never reaches this reader
// and leaves the field alone.
template <class T>
void Read(const Json& j, std::string_view at, std::optional<T>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    // Starts from a new T, so members missing in the JSON get T's defaults and not values from an
    // earlier content.
    out.emplace();
    Read(j, at, *out);
}

// Every reader, declared before the member walker that calls them.
void Read(const Json& j, std::string_view at, ClientSettingsDatabase& db);
// A new reader must be declared in this list, above Members. The templates below find Read by
// ordinary lookup at their definition; field types such as bool, or types from other namespaces,
// give argument-dependent lookup no way into SettingsJson to find a later one.
void Read(const Json& j, std::string_view at, GraphicsQualitySettingsSO& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::RewardSound& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::CollectionSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::CardInfoSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::OpenChestSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::NetworkSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::ShopSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::BattlePassSounds& s);
void Read(const Json& j, std::string_view at, Sound::FadeSettings& s);
void Read(const Json& j, std::string_view at, Sound& s);
void Read(const Json& j, std::string_view at, SceneBackgroundSound& s);
void Read(const Json& j, std::string_view at, KeyValueSounds& s);
void Read(const Json& j, std::string_view at, BackgroundAudioDataSO& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::CommonSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO& s);
void Read(const Json& j, std::string_view at, SquadAudioDataSO& s);
void Read(const Json& j, std::string_view at, EffectsAudioDataSO& s);
void Read(const Json& j, std::string_view at, AudioMixerSettings& s);
void Read(const Json& j, std::string_view at, AudioSettingsSO& s);
void Read(const Json& j, std::string_view at, ChestViewSO& s);
void Read(const Json& j, std::string_view at, AuraViewSO& s);
void Read(const Json& j, std::string_view at, BaseEffectViewSO::IconVariant& s);
void Read(const Json& j, std::string_view at, AuraViewSO::EffectPerKey& s);
void Read(const Json& j, std::string_view at, PerkViewSO& s);
void Read(const Json& j, std::string_view at, EmojiViewSO::EmojiSettings& s);
void Read(const Json& j, std::string_view at, EmojiViewSO& s);
void Read(const Json& j, std::string_view at, CardViewSO::SquadParameters& s);
void Read(const Json& j, std::string_view at, CardViewSO::Container& s);
void Read(const Json& j, std::string_view at, CardViewSO::AtlasedSprite& s);
void Read(const Json& j, std::string_view at, CardViewSO::OrderSounds& s);
void Read(const Json& j, std::string_view at, CardViewSO::AudioSettings& s);
void Read(const Json& j, std::string_view at, CardViewSO& s);
void Read(const Json& j, std::string_view at, LobbyTutorialSettingsSO::Step& s);
void Read(const Json& j, std::string_view at, LobbyTutorialSettingsSO& s);
void Read(const Json& j, std::string_view at, SoftTipSettings& s);
void Read(const Json& j, std::string_view at, LobbySoftTipsSettingsSO& s);
void Read(const Json& j, std::string_view at, LobbyRewardSO::Reward& s);
void Read(const Json& j, std::string_view at, LobbyRewardSO& s);
void Read(const Json& j, std::string_view at, Mathf::Vector2& out);
void Read(const Json& j, std::string_view at, HealthChangeBattleMarkSettings& s);
void Read(const Json& j, std::string_view at, BattleMarksSettings::HeathChangeSettings& s);
void Read(const Json& j, std::string_view at, BattleMarksSettings& s);
void Read(const Json& j, std::string_view at, GroundTypeSettings::Settings& s);
void Read(const Json& j, std::string_view at, GroundTypeSettings& s);
void Read(const Json& j, std::string_view at, GroundTypeVFXKey& s);
void Read(const Json& j, std::string_view at, UnitEffectsData& s);
void Read(const Json& j, std::string_view at, UnitEffectsDataSO& s);
void Read(const Json& j, std::string_view at, DebugColorsSO& s);
void Read(const Json& j, std::string_view at, PlayerNamesSO& s);
void Read(const Json& j, std::string_view at, EmojiSettingsSO& s);
void Read(const Json& j, std::string_view at, Mathf::Vector3& out);
void Read(const Json& j, std::string_view at, BannerPosition& s);
void Read(const Json& j, std::string_view at, BattleObjetPositions& s);
void Read(const Json& j, std::string_view at, BattleLocationsSO::View& s);
void Read(const Json& j, std::string_view at, BattleLocationsSO& s);
void Read(const Json& j, std::string_view at, BattleVariantView& s);
void Read(const Json& j, std::string_view at, BattleVariantsSO& s);
void Read(const Json& j, std::string_view at, BattleSceneUISO::Tutorial& s);
void Read(const Json& j, std::string_view at, PointArea& s);
void Read(const Json& j, std::string_view at, AnimalPath& s);
void Read(const Json& j, std::string_view at, PartPath& s);
void Read(const Json& j, std::string_view at, LinerPath& s);
void Read(const Json& j, std::string_view at, SamplingPoint& s);
void Read(const Json& j, std::string_view at, PathSamplingPoints& s);
void Read(const Json& j, std::string_view at, AnimalMoveSettings& s);
void Read(const Json& j, std::string_view at, MapShowingAnimalSettings& s);
void Read(const Json& j, std::string_view at, BattleAnimalsSO& s);
void Read(const Json& j, std::string_view at, BattleSceneUISO& s);
void Read(const Json& j, std::string_view at, RoomServiceSettings& s);
void Read(const Json& j, std::string_view at, OstrelSettings& s);
void Read(const Json& j, std::string_view at, AnalyticsSettings& s);
void Read(const Json& j, std::string_view at, SettingsLoadSO& s);
void Read(const Json& j, std::string_view at, ReleaseVersionSO& s);
void Read(const Json& j, std::string_view at, ClientSettingsSO::Control& s);
void Read(const Json& j, std::string_view at, ClientSettingsSO::Container& s);
void Read(const Json& j, std::string_view at, ClientSettingsSO& s);
void Read(const Json& j, std::string_view at, SimKit::SessionSettings& s);
void Read(const Json& j, std::string_view at, SessionSettingsSO& s);
void Read(const Json& j, std::string_view at, Systems::RuntimeConfig& c);
void Read(const Json& j, std::string_view at, RuntimeConfigSO& s);
void Read(const Json& j, std::string_view at, ShopProductsSO& s);
void Read(const Json& j, std::string_view at, Engine::AnimationCurve::Key& s);
void Read(const Json& j, std::string_view at, Engine::AnimationCurve& s);
void Read(const Json& j, std::string_view at, AmbientSettingsSO& s);
// Serves classes derived from SO that are no larger than SO itself. An overload written for the
// exact class wins over this template. Once a class grows by a field it no longer matches, and
// reading it needs a reader of its own.
template <class T>
    requires std::is_base_of_v<SO, T> && (sizeof(T) == sizeof(SO))
void Read(const Json& j, std::string_view at, T&);
// An interval or a height range as {"x": low, "y": high}.
void ReadRange(const Json& j, std::string_view at, float& x, float& y);

// An object's members: each present one read into its field, the others left alone.
class Members {
public:
    // Checks the kind before any lookup, so even a bare Members(j, at) with no calls after it
    // refuses a non-object. The path is copied but the JSON is only referenced, so j must outlive
    // this object.
    Members(const Json& j, std::string_view at) : j_(j), at_(at) {
        if (!j.is_object()) Fail(at, "an object");
    }
    // Returns itself so that calls can be chained in one expression. The path goes to Read as a
    // view of path_, which stays unchanged during that call because nested objects are walked by
    // their own Members; the next member found overwrites it.
    template <class T>
    Members& operator()(const char* name, T& field) {
        // A member that is present but null counts as found and goes to Read. The optional and
        // shared_ptr readers accept it; the readers for texts, numbers, arrays and objects refuse
        // it.
        if (const Json* member = Find(name)) Read(*member, path_, field);
        return *this;
    }

private:
    // The member of that name, its path in path_; compiled once rather than in every call.
    const Json* Find(const char* name);

    const Json& j_;
    // Path of the object itself, empty at the root of a registered asset.
    std::string at_;
    // Path of the member found last; meaningful only after Find has returned a member.
    std::string path_;
};

// Held-only assets: an object, nothing read.
template <class T>
    requires std::is_base_of_v<SO, T> && (sizeof(T) == sizeof(SO))
void Read(const Json& j, std::string_view at, T&) {
    (void)Members(j, at);
}

// Needs a T that can be default-constructed, because each element is created first and then read
// in place. On a bad element the exception leaves the elements read so far in out.
template <class T>
void Read(const Json& j, std::string_view at, std::vector<T>& out) {
    if (!j.is_array()) Fail(at, "an array");
    // The file's list replaces the defaults and is not appended to them; an empty array therefore
    // empties the field.
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        out.emplace_back();
        // The index joins the path: with at "urls" the third element is reported as "urls[2]".
        // out.back() stays valid because the loop adds no element until this read is done.
        Read(j[i], Indexed(at, i), out.back());
    }
}
// Null is a legal value here, so an array of shared assets may contain null entries, which become
// null pointers.
template <class T>
void Read(const Json& j, std::string_view at, std::shared_ptr<const T>& out) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    // Reads into a new, still mutable object and then publishes it as const. The object out
    // pointed to before is never written, which matters if others share it, and out keeps its old
    // pointer if the read throws.
    auto value = std::make_shared<T>();
    Read(j, at, *value);
    out = std::move(value);
}

// Reads an asset of class T and registers it under the path.
template <class T>
void RegisterAs(Engine::Resources& resources, const std::string& path, const Json& data) {
    // The asset stays local until it has been read completely, so a throw from Read registers
    // nothing.
    auto asset = std::make_shared<T>();
    // The empty path makes errors start at the asset's own members; RegisterClientResources puts
    // the file, the class and the resource path in front.
    Read(data, "", *asset);
    // T is named explicitly so the asset is registered under its own class. The local pointer is
    // given up here and must not be used afterwards.
    resources.Register<T>(path, std::move(asset));
}
// Compiled with their readers (ClientSettingsJsonAudio.cpp, ClientSettingsJsonScenes.cpp).
extern template void RegisterAs<AmbientSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
// An extern line stops each including file from generating the function again, and requires one
// explicit instantiation in some source file. Classes without a line here, such as
// ClientSettingsSO or RoomServiceSettings, are instantiated where As takes the address of their
// RegisterAs.
extern template void RegisterAs<PlayerNamesSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<CardViewSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<EmojiViewSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<AudioSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<BattleMarksSettings>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<BattleSceneUISO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<LobbyTutorialSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<LobbySoftTipsSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<RuntimeConfigSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<SessionSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<BattleLocationsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<BattleVariantsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<BattleAnimalsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<GroundTypeSettings>(Engine::Resources& resources, const std::string& path, const Json& data);
extern template void RegisterAs<GraphicsQualitySettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);

} // namespace Halvrek::Client::SettingsJson
