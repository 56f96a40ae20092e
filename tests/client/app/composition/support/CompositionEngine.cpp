// The rig's engine objects: the built-in resources, the scenes and the client content.
#include "tests/client/app/composition/CompositionRig.h"

#include "client/shell/settings/ClientSettingsJson.h"
#include "tests/client/shell/settings/SettingsTestSupport.h"

namespace Halvrek::Client::Testing {

std::vector<ContentEntry> ClientContent() {
    std::vector<ContentEntry> entries{{"Boot/A", "boot-a.bin", {"preload"}, std::string(4096, 'a')},
                                      {"ClientSettingsDatabase", "ClientSettingsDatabase.json", {},
                                       EmbeddedFile("client/downloadable/ClientSettingsDatabase.json")}};
    AddPanels(entries, {"LoadingLobbyPanel", "MainLobbyPanel", "CollectionLobbyPanel", "TrophyRoadLobbyPanel", "WarPassLobbyPanel"});
    entries.push_back({"UI/PopupLobbyPanel", "PopupLobbyPanel.bin", {}, "PopupLobbyPanel"});
    AddPanels(entries, {"TutorialRewardLobbyPanel", "DiscordInvitationLobbyPanel", "PopoutLobbyPanel", "BattleHistoryPanel",
                        "BattleVariantsLobbyPanel", "BattleVariantItemUI", "DataWipePopupLobbyPanel"});
    entries.push_back({"UI/OpenChestLobbyPanel", "OpenChestLobbyPanel.bin", {}, "OpenChestLobbyPanel"});
    entries.push_back({"ChestsDatabase", "ChestsDatabase.json", {}, R"({"chests": [{"_code": "wooden", "_type": 1}]})"});
    entries.push_back({"UI/LoadingBattlePanel", "LoadingBattlePanel.bin", {}, "LoadingBattlePanel"});
    AddPanels(entries, {"MainBattlePanel", "ResultsBattlePanel"});
    // The battle rig's location scene (a downloadable scene bundle), the army's view and the knight's
    // squad, unit and effects (its footprints on the default grass among them), which a battle warms before it starts.
    for (const char* key : {"field0", "knight", "knight_prefab", "spawn", "stun", "berserk", "fear", "death", "hit-sword", "hit-range",
                            "perk-spear", "hit-flame", "from-invisible", "aura-on-unit-critical-hit", "aura-on-unit-hawk-eye",
                            "aura-on-unit-heal", "footprints-grass"})
        entries.push_back({key, std::string(key) + ".bin", {}, key});
    entries.push_back({"Views/Army", "Army.bin", {}, "Army"});
    // The squad-type icons of the swordsmen and the archers (the battle banners read them).
    entries.push_back({"CommonCardData", "CommonCardData.json", {}, R"({"cardTypeIcons": [{"cardType": 0, "_mainSprite": "sword"}, {"cardType": 2, "_mainSprite": "bow"}]})"});
    return entries;
}

void AddPanels(std::vector<ContentEntry>& entries, std::initializer_list<const char*> panels) {
    for (const char* panel : panels) entries.push_back({std::string("UI/") + panel, std::string(panel) + ".bin", {}, panel});
}

std::vector<ContentEntry> ClientContentWith(std::initializer_list<const char*> panels) {
    auto entries = ClientContent();
    AddPanels(entries, panels);
    return entries;
}

void CompositionRig::StageContent(const std::vector<ContentEntry>& entries) {
    ContentFolder staged(entries);
    std::filesystem::copy(staged.root, folder.root,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void CompositionRig::ConstructEngine() {
    std::string error;
    EXPECT_TRUE(RegisterDefaultBuiltInResources(resources, error)) << error;
    // The start scene is the first of the build, as the direct reload expects.
    scenes.Install("StartScene", [this](Engine::World&, Engine::Scene&) { client->LoadStartScene(); });
    scenes.Install("Lobby", [this](Engine::World&, Engine::Scene&) {
        for (auto& e : client->LoadLobbyScene()) lobbyErrors.push_back(std::move(e));
    });
}

} // namespace Halvrek::Client::Testing
