# Files compiled on their own in a unity build: a name they keep to themselves (an anonymous-namespace
# helper, a file-scope alias) is also defined by a neighbour in the same batch. Paths are from the source
# root; scripts/unity-clashes lists the clashes it can see in a configured build, the compiler finds the
# rest (a neighbour's namespace that changes what a qualified name finds). Renaming the clash and dropping
# the file from this list gives it back the unity saving.
set(HALVREK_UNITY_ALONE
  # Heavy on their own (about 7 s each, the frame's component registrations): two in one unit passed 15 s.
  sim/schema/frame/RegisterBattleComponents1To23.cpp
  sim/schema/frame/RegisterBattleComponents24To46.cpp
  sim/schema/frame/RegisterBattleComponents47To69.cpp
  sim/schema/frame/RegisterBattleComponents70To92.cpp
  client/app/ClientHost.cpp
  client/app/composition/TemplateComponentsBattle.cpp
  client/app/composition/TemplateComponentsQuestsTutorial.cpp
  client/hub/HubRecordPayloads.cpp
  client/hub/HubSmallPayloads.cpp
  client/hub/MetaGameHubClient.cpp
  sim/rules/settings/PerkSettingsClasses1.cpp
  sim/rules/settings/PerkSettingsClasses2.cpp
  sim/rules/settings/PerkSettingsClasses3.cpp
  sim/rules/settings/PerkSettingsClasses4.cpp
  tests/apps/halvrek/ProgramOverHttpsTest.cpp
  tests/client/app/composition/LobbyOptionsScreensTests.cpp
  tests/client/app/composition/product/ProductionTemplatesTests.cpp
  tests/client/app/composition/product/ProductTemplateCopiesTests.cpp
  tests/client/app/composition/product/ProductCardSlotsTests.cpp
  tests/client/app/composition/product/ProductCardViewsTests.cpp
  tests/client/app/composition/product/ProductRewardItemsTests.cpp
  tests/client/app/composition/product/ProductDailyRewardsTests.cpp
  tests/client/app/composition/support/BattleFlowViews.cpp
  tests/client/battle/assets/BattleUICardFactoryTest.cpp
  tests/client/battle/assets/ResourceProviderTest.cpp
  tests/client/battle/debug/SquadDebugNavTest.cpp
  tests/client/battle/scene/BattleSceneRig.cpp
  tests/client/battle/scene/SceneBattleTest.cpp
  tests/client/battle/scene/SceneScreenshotTest.cpp
  tests/client/battlefield/buildings/TrapViewsTest.cpp
  tests/client/progression/options/DailyLoginPanelTest.cpp
  tests/client/progression/options/OptionsPanelTest.cpp
  tests/client/progression/players/EndlessScrollRectTests.cpp
  tests/client/progression/players/RecycledCellScrollerTests.cpp
  tests/client/progression/quests/QuestTilesTest.cpp
  tests/client/progression/trophy_road/EndlessCellTest.cpp
  tests/client/services/ChestDataProviderTest.cpp
  tests/client/services/DailyLoginDirectorTest.cpp
  tests/client/shop/ShopItemViewUITest.cpp
  tests/client/shop/ShopSpecialTilesTest.cpp
  tests/client/social/emoji/EmojiViewFactoriesSetUp.cpp
  tests/client/social/friends/FriendsInvitesPanelTest.cpp
  tests/client/social/friends/FriendsWidgetsTest.cpp
  tests/client/ui/common/UIDataProviderTests.cpp
  tests/client/ui/lobby/LobbyWidgetsTests.cpp
  tests/client/ui/templates/UIArtTests.cpp
  tests/meta/rules/commands/trophyroad/TrophyRoadCommandsTest.cpp
  tests/meta/rules/commands/warpass/WarPassCommandsTest.cpp
  tests/meta/rules/loader/BuiltInSettingsInCode.cpp
  tests/meta/rules/loader/BuiltInSettingsInCode2.cpp
  tests/meta/rules/loader/LoaderTabsTest.cpp
  tests/meta/rules/quests/QuestCheckersTest.cpp
  tests/platform/msgpack/MessagePackTests.cpp
  tests/platform/msgpack/RecordFormatterTests.cpp
  tests/platform/room/RoomServiceTest.cpp
  tests/platform/simkit/FixedPointTest.cpp
  tests/platform/simkit/FixedQuaternionTest.cpp
  tests/platform/simkit/FixedVectorTest.cpp
  tests/platform/simkit/FrameRandomTest.cpp
  tests/sim/ai/SquadNodesTest.cpp
  tests/sim/ai/UnitCommanderTowerNodesTest.cpp
  tests/sim/combat/CombatSessionTest.cpp
  tests/sim/combat/ProjectileTest.cpp
  tests/sim/rules/SpawnPointsTest.cpp
  tests/sim/rules/UtilitiesTest.cpp
  tests/sim/rules/squads/MovementRulesTest.cpp
  tests/sim/rules/squads/SquadExtremeInputTest.cpp
  tests/sim/rules/squads/SquadOrdersTest.cpp
  tests/sim/rules/squads/SquadWalkTest.cpp
  tests/sim/rules/squads/TroopStateTest.cpp
  tests/sim/schema/Prototypes24To46Test.cpp
  tests/sim/schema/Prototypes47To69Test.cpp
  tests/sim/schema/Prototypes70To92Test.cpp
  tests/sim/schema/RecordsTest.cpp
  tests/sim/setup/BattleControllerTest.cpp
  tests/sim/setup/MapAurasTest.cpp
  tests/sim/setup/OrdersBattleTest.cpp
  tests/wire/messages/KeyTablesFriendStates2Test.cpp
  tests/wire/messages/KeyTablesFriendStates3Test.cpp
  tests/wire/messages/KeyTablesProfile2Test.cpp
  tests/wire/messages/KeyTablesProfile3Test.cpp
  tests/wire/messages/KeyTablesProfile4Test.cpp
  tests/wire/quests/QuestStateWireTest.cpp
  tests/wire/settings/SettingsRoundTrip1bTest.cpp
  tests/wire/settings/SettingsRoundTrip2bTest.cpp
  tests/wire/settings/SettingsRoundTrip3bTest.cpp
)

# A source file's properties belong to the folder that makes its target, which need not be the file's own
# (a library may gather a parent folder's files): they are set in every folder of the build.
set(halvrek_dirs ${PROJECT_SOURCE_DIR})
set(halvrek_todo ${PROJECT_SOURCE_DIR})
while(halvrek_todo)
  list(POP_FRONT halvrek_todo dir)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  list(APPEND halvrek_dirs ${subdirs})
  list(APPEND halvrek_todo ${subdirs})
endwhile()
# Files that clash only with the neighbours of the larger batches of unoptimised targets
# (HALVREK_UNITY_UNOPTIMIZED_SCALE): kept out of the optimised build's list, whose batches they fit.
set(HALVREK_UNITY_ALONE_LARGE
  # Its macro must come before the first OpenSSL header of the unit.
  meta/model/hashing/ModelHashCache.cpp
  # A name of their own that a new neighbour also defines, or a neighbour's header that opens
  # Halvrek::Client::UI, which then hides the platform's UI:: for them.
  client/lobby/variants/BattleVariantButtonViewUI.cpp
  client/progression/trophy_road/TrophyRoadArenaRewardUI.cpp
  client/progression/trophy_road/TrophyRoadArenaUI.cpp
  client/progression/trophy_road/TrophyRoadEndless.cpp
  client/progression/trophy_road/TrophyRoadItemUI.cpp
  tests/client/app/composition/QuestServicesTests.cpp
  tests/meta/rules/quests/QuestEnvelopeTest.cpp
  tests/meta/rules/quests/QuestGeneratorsEventTest.cpp
  tests/meta/rules/settings/SpecialEventSettingsTest.cpp
  tests/meta/rules/settings/TrophyRoadSettingsTest.cpp
  tests/sim/rules/squads/HFSMHostingTest.cpp
)
if(HALVREK_UNITY_UNOPTIMIZED_SCALE GREATER 1)
  list(APPEND HALVREK_UNITY_ALONE ${HALVREK_UNITY_ALONE_LARGE})
endif()
list(TRANSFORM HALVREK_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE halvrek_alone)
set_source_files_properties(${halvrek_alone} DIRECTORY ${halvrek_dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# Targets whose files are heavy enough (the client's composition, its screens' tests, the client's
# screens and settings at -O2) that a batch of the default size makes a unit of over 12-15 s: their own,
# smaller batch. Smaller is kept where the default is. The client libraries of three took a unit of
# 13-18 s in batches of six and gained little from them; at three their files also keep clear of the
# neighbours that clash with them in larger batches (HALVREK_UNITY_ALONE_LARGE).
set(HALVREK_UNITY_BATCH
  client_app_composition=4 client_battle_scene=3 client_services=3 client_composition_test_support=2
  client_progression=3 client_shell_settings=3 client_quests=3 client_lobby=3 client_app=3 client_integrations_analytics=3
  client_hub=3
  client_app_composition_tests=3 client_services_tests=2 client_product_content_tests=1 client_shop_tests=3 client_battle_tests=3
  client_ui_tests=3 server_tests=4
  # In batches of ten one quests unit took 16 s, in batches of six none takes over 13.
  client_quests_tests=6)
# Unoptimised (the sanitizer build), the larger batches of the composition, the battle scene and the
# services are not measured: there they keep these, scaled.
set(HALVREK_UNITY_BATCH_UNOPTIMIZED client_app_composition=2 client_battle_scene=2 client_services=2)
foreach(entry IN LISTS HALVREK_UNITY_BATCH HALVREK_UNITY_BATCH_UNOPTIMIZED)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 target)
  list(GET pair 1 size)
  if(TARGET ${target})
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(default ${target} UNITY_BUILD_BATCH_SIZE)
    get_target_property(scale ${target} HALVREK_UNITY_SCALE)
    if(entry IN_LIST HALVREK_UNITY_BATCH_UNOPTIMIZED AND NOT scale GREATER 1)
      continue()
    endif()
    if(scale)
      math(EXPR size "${size} * ${scale}")
    endif()
    if(unity AND default GREATER size)
      set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
    endif()
  endif()
endforeach()

# Files of a target that share a unit of their own, apart from its batches: heavy files (a screen area's
# template components each instantiate the table's templates for every view of the area) too heavy for a
# batch beside the others, light enough together. "<target>:<file>,<file>..." (paths from the source root).
set(HALVREK_UNITY_SETS
  client_app_composition:client/app/composition/TemplateComponentsTop.cpp,client/app/composition/TemplateComponentsLobby.cpp,client/app/composition/TemplateComponentsMatchmaking.cpp,client/app/composition/TemplateComponentsSocial.cpp
  client_app_composition:client/app/composition/TemplateComponentsHistory.cpp,client/app/composition/TemplateComponentsRewardItems.cpp,client/app/composition/TemplateComponentsProgression.cpp,client/app/composition/TemplateComponentsOptions.cpp
  client_app_composition:client/app/composition/TemplateComponentsShop.cpp,client/app/composition/TemplateComponentsWarPass.cpp,client/app/composition/TemplateComponentsEmoji.cpp
  client_app_composition:client/app/composition/TemplateComponentsDialogs.cpp,client/app/composition/TemplateComponentsProgressionSocial.cpp
  client_app_composition:client/app/composition/TemplateComponentsCollectionEmoji.cpp,client/app/composition/TemplateComponentsCollectionShop.cpp)
# Targets whose light files take larger batches than their heavy ones: "<target>:<batch>:<regex>", where a
# file whose path (from the source root) matches the regular expression counts twice towards the batch.
# The settings rules: the commands and the small settings files are light, the loader's JSON readers, the
# quest rules and the settings with their formatters heavy (two of them took 15-17 s in one unit of three).
set(HALVREK_UNITY_WEIGHTED
  "meta_rules:4:^meta/rules/(loader|quests)/|^meta/rules/settings/GameSettings")

# A target with sets or weighted files is built in unity groups: the rest of its files in the order
# batch mode takes them, a new group when the next file would overflow the batch; a file kept alone has no
# group, so it stays alone.
set(halvrek_group_targets "")
foreach(entry IN LISTS HALVREK_UNITY_SETS HALVREK_UNITY_WEIGHTED)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 target)
  list(APPEND halvrek_group_targets ${target})
endforeach()
list(REMOVE_DUPLICATES halvrek_group_targets)
foreach(target IN LISTS halvrek_group_targets)
  if(NOT TARGET ${target})
    continue()
  endif()
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    continue()
  endif()
  get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
  get_target_property(scale ${target} HALVREK_UNITY_SCALE)
  set(heavy "")
  foreach(entry IN LISTS HALVREK_UNITY_WEIGHTED)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 owner)
    if(owner STREQUAL target)
      list(GET parts 1 size)
      list(GET parts 2 heavy)
      if(scale)
        math(EXPR size "${size} * ${scale}")
      endif()
    endif()
  endforeach()
  set(in_sets "")
  set(index 0)
  foreach(entry IN LISTS HALVREK_UNITY_SETS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 owner)
    if(NOT owner STREQUAL target)
      continue()
    endif()
    list(GET parts 1 files)
    string(REPLACE "," ";" files ${files})
    list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/)
    set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP set${index})
    list(APPEND in_sets ${files})
    math(EXPR index "${index} + 1")
  endforeach()
  get_target_property(sources ${target} SOURCES)
  set(group 0)
  set(filled 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source IN_LIST in_sets)
      continue()
    endif()
    get_source_file_property(alone ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(alone)
      continue()
    endif()
    set(weight 1)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    if(heavy AND path MATCHES "${heavy}")
      set(weight 2)
    endif()
    math(EXPR filled "${filled} + ${weight}")
    if(filled GREATER size)
      math(EXPR group "${group} + 1")
      set(filled ${weight})
    endif()
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP batch${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endforeach()
