// The shipped pictures and sounds: every sprite key and every sound the product's content names resolves to
// a real picture or clip of the content, different things have different pictures, and the screens' and
// the battle's events queue their clips on SDL's (dummy) audio device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "client/app/ContentStaging.h"
#include "client/app/SoundClips.h"
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/settings/AudioTablesFeed.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/engine/ContentCatalog.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sound/SdlAudio.h"
#include "platform/ui/Widgets.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path Content = HALVREK_CONTENT_DIR;

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Keys that name the same thing as another key, and so share its picture. Every other key has its own.
const std::map<std::string, std::string> SamePicture{
    {"chestButtonActive", "ui/chest_button_active"}, {"warPassActive", "ui/war_pass_active"},
    {"warPassInactive", "ui/war_pass_inactive"}, {"icons/token", "icons/war_token"}, {"token", "icons/war_token"},
    {"tokenDoubler", "icons/token_doubler"}, {"icons/settings", "icons/options"}, {"icons/timer", "icons/calendar"},
    {"rewards/Chest", "chests/wooden"}, {"rewards/Gold", "icons/gold"}, {"rewards/Card", "icons/cards"}, {"rewards/Gem", "icons/gem"},
    {"rewards/Exp", "icons/experience"}, {"rewards/Bundle", "icons/bundle"}, {"rewards/Warpass", "icons/war_pass"},
    {"rewards/AccessToQuests", "icons/quests"}, {"rewards/AccessMap", "icons/map"}, {"rewards/AccessBattleMode", "icons/battle_mode"},
    {"rewards/TokenDoublers", "icons/token_doubler"}, {"rewards/RandomCardByRarity", "icons/wild_card"},
    {"rewards/Emoji", "emojis/LaughPositive"}, {"rewards/Rune", "icons/rune"}, {"rewards/Random", "icons/random"},
    {"rewards/Arena", "icons/arena"}, {"rewards/SupplyPack", "icons/supply_pack"},
    {"meadowArenaPlaceholder", "arenas/meadow"}, {"RewardMap_meadow", "arenas/meadow"}, {"maps/meadow", "arenas/meadow"},
    {"riverArenaPlaceholder", "arenas/river"}, {"RewardMap_river", "arenas/river"}, {"maps/river", "arenas/river"},
    {"DefaultArenaPlaceholder", "arenas/locked"}, {"DefaultRewardMap", "arenas/locked"},
    {"battle/tower", "cards/tower"}, {"battle/portal", "cards/portal"}, {"battle/commander", "cards/commander"},
    {"battle/arrow_3", "battle/arrow"}, {"battle/bolt_3", "battle/bolt"},
};
// Pictures that are one flat colour on purpose: a screen dimmer, white lights their image or view tints.
const std::set<std::string> FlatOnPurpose{"ui/dim", "ui/glow", "battle/shell_glow"};

// The atlas and its index as the host reads them.
struct Atlas {
    Atlas() {
        index = ReadJson(Content / "client/art/sprites.json");
        SDL_Surface* loaded = IMG_Load((Content / index["atlas"].get<std::string>()).string().c_str());
        if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Atlas() { SDL_FreeSurface(surface); }
    [[nodiscard]] bool Has(const std::string& key) const { return index["sprites"].contains(key); }
    // The cell's pixels, RGBA row by row.
    [[nodiscard]] std::string Pixels(const std::string& key) const {
        const Json& c = index["sprites"][key];
        std::string out;
        for (int y = c["y"].get<int>(); y < c["y"].get<int>() + c["h"].get<int>(); ++y)
            out.append(static_cast<const char*>(surface->pixels) + y * surface->pitch + c["x"].get<int>() * 4,
                       static_cast<size_t>(c["w"].get<int>()) * 4);
        return out;
    }
    Json index;
    SDL_Surface* surface = nullptr;
};

// The sprite keys the product's content names: images' sprites, the data assets' sprite members, the sprite
// lists (avatars, arenas, card icons, the named atlases, inline text sprites), and a picture for every card
// of the battle catalogue.
std::set<std::string> NamedSpriteKeys() {
    std::set<std::string> keys;
    const std::vector<std::string> spriteOnly{"icons/", "cards/", "chests/", "emojis/", "avatars/", "flags/", "arenas/",
                                              "friends/", "collection/", "quests/", "variants/", "tutorial/", "rewards/",
                                              "perks/", "auras/"};
    // An image's sprite and a sprite list's entries are sprite keys whatever they look like; another member
    // named for a sprite or an icon holds one when it is in a namespace of pictures (in templates such a
    // member may also link an object by its path, "." or "Buttons/Icon").
    auto isSpriteMember = [](const std::string& name) {
        return name == "sprite" || name == "SubObjectName" || name == "_sprites" || name == "sprites";
    };
    auto isSpriteNamed = [](const std::string& name) {
        return name.find("Sprite") != std::string::npos || name.ends_with("Icon") || name == "_sceletonDataAsset";
    };
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& member) {
        if (node.is_string() && node.get_ref<const std::string&>().find(',') != std::string::npos) {
            // a list in one text ("ui/button_gold,ui/panel")
            std::istringstream pieces(node.get<std::string>());
            for (std::string piece; std::getline(pieces, piece, ',');) walk(Json(piece), member);
        } else if (node.is_string()) {
            const std::string& v = node.get_ref<const std::string&>();
            const bool prefixed = std::any_of(spriteOnly.begin(), spriteOnly.end(), [&](const std::string& p) { return v.starts_with(p); });
            const bool pictureSpace = prefixed || v.starts_with("ui/") || v.starts_with("battle/") || v.starts_with("maps/");
            if (!v.empty() && member != "_clip" && (isSpriteMember(member) || (isSpriteNamed(member) && pictureSpace) || prefixed))
                keys.insert(v);
        } else if (node.is_object()) {
            for (const auto& [name, value] : node.items()) walk(value, name);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value, member);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(Content / "client")) {
        const fs::path& file = entry.path();
        if (file.extension() == ".json" && file.filename() != "sprites.json" && file.parent_path().filename() != "localization")
            walk(ReadJson(file), "");
        if (file.extension() == ".txt" && file.parent_path().filename() == "Atlasses") {
            std::istringstream lines(ReadBytes(file));
            for (std::string line; std::getline(lines, line);) {
                if (line.empty()) continue;
                const size_t eq = line.find('=');
                keys.insert(eq == std::string::npos ? line : line.substr(eq + 1));
            }
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(Content / "cards")) {
        if (entry.path().extension() != ".json") continue;
        const Json file = ReadJson(entry.path());  // kept: the loop walks a part of it
        for (const Json& asset : file["assets"])
            if (asset.value("class", "").find("Card") != std::string::npos && asset["data"].contains("Code"))
                keys.insert("cards/" + asset["data"]["Code"].get<std::string>());
    }
    return keys;
}

TEST(ContentArt, EverySpriteKeyTheContentNamesIsAPictureOfTheAtlas) {
    Atlas atlas;
    ASSERT_NE(atlas.surface, nullptr) << IMG_GetError();
    const auto keys = NamedSpriteKeys();
    // The catalogue's cards, the chests, the emojis and the avatars are among them.
    for (const char* key : {"cards/archer", "cards/mortar", "cards/banner-2", "chests/magic", "emojis/Love", "avatars/12", "icons/gem",
                            "perks/shield", "auras/heal"})
        EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_GT(keys.size(), 150u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(atlas.Has(key));
        // A picture, not an empty cell nor a flat stand-in: something opaque, in more than one colour.
        const std::string px = atlas.Pixels(key);
        std::set<uint32_t> colours;
        size_t opaque = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4) {
            if (static_cast<uint8_t>(px[i + 3]) < 128) continue;
            ++opaque;
            colours.insert(static_cast<uint32_t>(static_cast<uint8_t>(px[i])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(px[i + 1])) << 8 |
                           static_cast<uint8_t>(px[i + 2]));
        }
        if (FlatOnPurpose.count(key)) continue;
        EXPECT_GT(opaque, px.size() / 4 / 20);
        EXPECT_GT(colours.size(), 3u);
    }
}

TEST(ContentArt, DifferentThingsHaveDifferentPicturesAndTheSameThingOne) {
    Atlas atlas;
    ASSERT_NE(atlas.surface, nullptr) << IMG_GetError();
    std::map<std::string, std::string> byPixels;  // the pixels of a picture: the first key showing them
    for (const auto& [key, cell] : atlas.index["sprites"].items()) {
        if (SamePicture.count(key)) continue;
        const auto [it, fresh] = byPixels.emplace(atlas.Pixels(key), key);
        EXPECT_TRUE(fresh) << key << " shows the picture of " << it->second;
    }
    for (const auto& [key, same] : SamePicture) {
        ASSERT_TRUE(atlas.Has(key)) << key;
        EXPECT_EQ(atlas.Pixels(key), atlas.Pixels(same)) << key << " and " << same;
    }
}

// The battle modes' atlas as the lobby and the results read it: each mode's sign and its grey sign, a
// picture of the UI atlas each, and the two different.
TEST(ContentArt, EveryBattleModeHasItsSignAndItsGreySignInTheVariantsAtlas) {
    Atlas atlas;
    ASSERT_NE(atlas.surface, nullptr) << IMG_GetError();
    const Asset file{CommonSpritesProvider::BattleVariantsAtlasAddress,
                     ReadBytes(Content / "client/downloadable/UI/Atlasses/BattleVariantsAtlas.txt")};
    const SpriteAtlasRef variants = CommonSpritesProvider::ReadSpriteNames(file);
    std::vector<std::string> modes(SharedLogic::PlayerData::CardsData::BattleModeNames.begin(),
                                   SharedLogic::PlayerData::CardsData::BattleModeNames.end());
    modes.push_back(CommonSpritesProvider::DefaultIconCode);
    for (const std::string& mode : modes) {
        SCOPED_TRACE(mode);
        const std::string sign = std::string(CommonSpritesProvider::BattleVariantIconPrefix) + mode;
        const std::string grey = std::string(Lobby::LobbySpritesProvider::BattleVariantGrayIconPrefix) + mode;
        ASSERT_TRUE(variants->Has(sign));
        ASSERT_TRUE(variants->Has(grey));
        ASSERT_TRUE(atlas.Has(variants->KeyOf(sign))) << variants->KeyOf(sign);
        ASSERT_TRUE(atlas.Has(variants->KeyOf(grey))) << variants->KeyOf(grey);
        EXPECT_NE(atlas.Pixels(variants->KeyOf(sign)), atlas.Pixels(variants->KeyOf(grey)));
    }
}

// A card's level is written in its rarity's level colour on its rarity's level plate: for every rarity the
// two stand apart (a contrast ratio of light of at least 4.5, as small text needs), measured against the
// plate's middle as the atlas draws it.
TEST(ContentArt, EveryRaritysLevelReadsOnItsLevelPlate) {
    Atlas atlas;
    ASSERT_NE(atlas.surface, nullptr) << IMG_GetError();
    const Json common = ReadJson(Content / "client/downloadable/CommonCardData.json")["rarityDatas"];
    const Json lobby = ReadJson(Content / "client/downloadable/LobbyCardData.json")["rarityDatas"];
    ASSERT_EQ(common.size(), lobby.size());
    ASSERT_GE(common.size(), 5u);
    // The relative luminance of a colour of 0..1 channels.
    auto luminance = [](double r, double g, double b) {
        auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    for (size_t i = 0; i < common.size(); ++i) {
        const std::string plate = lobby[i]["_levelBGImage"].get<std::string>();
        SCOPED_TRACE(plate);
        ASSERT_TRUE(atlas.Has(plate));
        const Json& cell = atlas.index["sprites"][plate];
        const int w = cell["w"].get<int>(), h = cell["h"].get<int>();
        const std::string px = atlas.Pixels(plate);
        const size_t at = (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
        auto channel = [&](size_t k) { return static_cast<uint8_t>(px[at + k]) / 255.0; };
        const double back = luminance(channel(0), channel(1), channel(2));
        const Json& text = common[i]["_levelColor"];
        const double front = luminance(text[0].get<double>(), text[1].get<double>(), text[2].get<double>());
        const double ratio = (std::max(back, front) + 0.05) / (std::min(back, front) + 0.05);
        EXPECT_GE(ratio, 4.5);
    }
}

TEST(ContentArt, PlatesAndFramesAreSlicedAndTheFontsShipWithTheirLicence) {
    Atlas atlas;
    for (const char* key : {"ui/plate", "ui/panel", "ui/frame", "ui/button_green", "ui/bar_fill", "cards/frame_Epic", "collection/slot",
                            "friends/tab_selected", "friends/tab_inactive"}) {
        ASSERT_TRUE(atlas.Has(key)) << key;
        const Json& cell = atlas.index["sprites"][key];
        ASSERT_TRUE(cell.contains("border")) << key;
        EXPECT_GT(cell["border"][0].get<int>(), 0) << key;
    }
    const Json fonts = ReadJson(Content / "client/art/fonts.json");
    for (const auto& [key, file] : fonts["fonts"].items()) EXPECT_TRUE(fs::is_regular_file(Content / file.get<std::string>())) << key;
    EXPECT_TRUE(fs::is_regular_file(Content / "client/art/fonts/LICENSE-DejaVu.txt"));
    EXPECT_TRUE(fs::is_regular_file(Content / "client/art/CREDITS.md"));
}

// Every clip named in the client settings database's sound tables.
std::set<std::string> TableClips() {
    std::set<std::string> clips;
    std::function<void(const Json&)> walk = [&](const Json& node) {
        if (node.is_object()) {
            if (auto c = node.find("_clip"); c != node.end() && c->is_string()) clips.insert(c->get<std::string>());
            for (const auto& [name, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value);
        }
    };
    walk(ReadJson(Content / "client/downloadable/ClientSettingsDatabase.json"));
    return clips;
}

// The downloadable content staged as the host stages it, and its clips loaded through the catalog.
struct StagedSounds {
    StagedSounds() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        EXPECT_TRUE(StageDownloadableContent(Content / "client/downloadable", rig.root, error)) << error;
        catalog = std::make_unique<Engine::ContentCatalog>(rig.loop, rig.root);
        EXPECT_EQ(catalog->Initialize().kind, Engine::CatalogErrorKind::None);
        loader = std::make_unique<SoundClipLoader>(*catalog, audio);
        loader->Pump();
        for (int i = 0; i < 10 && !loader->done(); ++i) rig.loop.RunFrame(0.1);
    }
    Testing::SettingsRig rig;
    std::unique_ptr<Engine::ContentCatalog> catalog;
    ::Halvrek::Sound::SdlAudio audio;
    std::unique_ptr<SoundClipLoader> loader;
};

TEST(ContentSound, EverySoundTheTablesNameIsAShippedClipAndEveryClipIsNamed) {
    StagedSounds staged;
    ASSERT_TRUE(staged.loader->done());
    const auto named = TableClips();
    EXPECT_GT(named.size(), 60u);
    std::set<std::string> shipped;
    for (const std::string& clip : staged.audio.ClipNames()) shipped.insert(clip);
    EXPECT_EQ(staged.loader->loaded(), shipped.size());
    EXPECT_EQ(shipped, named);
    for (const std::string& clip : named) {
        SCOPED_TRACE(clip);
        EXPECT_GT(staged.audio.ClipFrames(clip), static_cast<size_t>(::Halvrek::Sound::SdlAudio::SampleRate / 50));
        // Not silence: the file's loudest 16-bit sample.
        const std::string wav = ReadBytes(Content / "client/downloadable/Sounds" / (clip + ".wav"));
        ASSERT_GT(wav.size(), 44u);
        int peak = 0;
        for (size_t i = 44; i + 1 < wav.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | static_cast<uint8_t>(wav[i + 1]) << 8)));
        EXPECT_GT(peak, 8000);
    }
    // The sound keys the templates name (effects, projectiles, units) are keys of the keyed tables.
    const Json db = ReadJson(Content / "client/downloadable/ClientSettingsDatabase.json")["database"];
    std::set<std::string> tableKeys;
    for (const Json& e : db["effectsAudio"]["EffectSounds"]) tableKeys.insert(e["key"].get<std::string>());
    for (const Json& e : db["squadAudio"]["_squadSounds"]) tableKeys.insert(e["key"].get<std::string>());
    const std::set<std::string> keyMembers{"_soundKey", "deadSoundKey", "movementSoundKey", "OnEnableKey", "AttachedSoundKey",
                                           "OnGroundKey", "OnDisableKey", "_spawnSoundKey"};
    size_t templateKeys = 0;
    std::function<void(const Json&)> walk = [&](const Json& node) {
        if (node.is_object()) {
            for (const auto& [name, value] : node.items()) {
                if (keyMembers.count(name) && value.is_string() && !value.get<std::string>().empty()) {
                    ++templateKeys;
                    EXPECT_TRUE(tableKeys.count(value.get<std::string>())) << name << ": " << value.get<std::string>();
                }
                walk(value);
            }
        } else if (node.is_array()) {
            for (const auto& value : node) walk(value);
        }
    };
    for (const auto& e : fs::recursive_directory_iterator(Content / "client/downloadable/templates"))
        if (e.path().extension() == ".json") walk(ReadJson(e.path()));
    EXPECT_GE(templateKeys, 12u);
    // Short loops, mono, modest: the whole set stays under 5 MB.
    uintmax_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(Content / "client/downloadable/Sounds"))
        if (e.is_regular_file()) bytes += e.file_size();
    EXPECT_LT(bytes, 5u * 1024u * 1024u);
}

// The production tables, the audio service and its controllers over the staged content, with the clips on
// SDL's dummy device: what each screen and battle event starts sounding.
TEST(ContentSound, ScreensAndBattleEventsQueueTheirClipsOnTheDevice) {
    StagedSounds staged;
    ASSERT_TRUE(staged.audio.Open());
    Testing::SettingsRig& rig = staged.rig;
    Prefs::PrefsStore store(rig.root / "prefs.db");
    PlayerPrefsHelper::SetStore(&store);
    {
        Engine::Resources resources;
        std::string error;
        ASSERT_TRUE(RegisterDefaultBuiltInResources(resources, error)) << error;
        SettingsProvider provider(rig.hub, resources, *staged.catalog, rig.loop);
        Engine::World world(rig.loop);
        Engine::SceneManager scenes(world, 1);
        for (const char* name : {"StartScene", "Lobby", "meadow"}) scenes.Install(name, [](Engine::World&, Engine::Scene&) {});
        AudioDirector director(world, *provider.AudioSettingsSO(), [] { return 0.0f; });
        BackgroundAudioController background(director, world, scenes);
        UIAudioController ui(director);
        EffectsAudioController effects(director, [](int32_t) { return 0; });
        AudioTablesFeed feed(rig.hub, provider);
        feed.Connect(background);
        feed.Connect(ui);
        feed.Connect(effects);
        auto load = provider.LoadDatabase();
        rig.Finish(load);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        auto battle = AudioTablesFeed::MakeBattleAudio(director, provider, [](int32_t) { return 0; });

        struct Step {
            const char* what;
            std::function<void()> act;
            std::vector<std::string> starts;  // the clips that begin to sound, in order
        };
        const std::vector<Step> steps{
            {"the lobby", [&] { scenes.LoadSceneAsync("Lobby"); }, {"music/lobby"}},
            {"a button click", [&] { PlayClickSound(&ui, world.CreateUIObject("Button").AddComponent<Halvrek::UI::Button>()); }, {"ui/click"}},
            {"a chest opened", [&] { ui.PlayOpenChestOpen(); }, {"ui/chest-open"}},
            {"gold flying in", [&] { ui.PlayGoldReward(); }, {"ui/gold"}},
            {"a card put in the deck", [&] { ui.PlayCollectionAddCardFeedback(UIAudioController::AddCardResultType::SuccessFreeSlot); },
             {"ui/card-put"}},
            {"the quest screen's track", [&] { background.PlayCustomBackgroundSound(CustomBackgroundSoundType::QuestPanel); },
             {"music/quests"}},
            {"the battle scene", [&] { scenes.LoadSceneAsync("meadow"); }, {"music/meadow"}},
            {"the battle starts", [&] { background.PlayStartBattleSound(); }, {"music/start"}},
            {"a reserve squad arrives", [&] { battle->PlaySquadSpawnReserveSound({}); }, {"squad/reserve"}},
            {"a melee hit", [&] { battle->PlayHitUnitMelee("knight", {}); }, {"squad/sword-1", "squad/cry-1"}},
            {"a unit dies", [&] { battle->PlaySoundByKey("death", {}); }, {"squad/death"}},
            {"a fireball lands", [&] { effects.PlayEffectSoundByKey("fireball_hit", {}); }, {"fx/explosion"}},
            {"an arrow flies", [&] { effects.PlayEffectSoundByKey("arrow", {}); }, {"fx/arrow"}},
            {"the mana is full", [&] { ui.PlayUIManaFullSound(); }, {"ui/mana-full"}},
            {"the battle is won", [&] { background.PlayFinishBattleSound(true); }, {"music/victory"}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            const size_t before = staged.audio.startedCount();
            step.act();
            for (int i = 0; i < 3; ++i) {  // the host's frame: the audio back end reads the sources after each
                rig.loop.RunFrame(0.02);
                staged.audio.Update(world);
            }
            const auto started = staged.audio.StartedSince(before);
            EXPECT_EQ(started, step.starts);
        }
    }
    PlayerPrefsHelper::SetStore(nullptr);
}

} // namespace
} // namespace Halvrek::Client::App
