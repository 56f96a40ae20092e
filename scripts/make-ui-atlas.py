#!/usr/bin/env python3
"""Writes the client's UI art: the sprite atlas and its index, the shipped fonts, and their credits.

    # once, into a scratch folder (never into the repo or the build):
    mkdir -p /tmp/icons && cd /tmp/icons && npm pack @iconify-json/game-icons@1.2.4 && tar xzf iconify-json-game-icons-*.tgz
    apt-get install librsvg2-bin fonts-dejavu-core      # rsvg-convert and the DejaVu fonts
    # then, from the repo:
    scripts/make-ui-atlas.py --icons /tmp/icons/package

It rewrites content/client/art/ui-atlas.png, sprites.json, fonts.json, fonts/ and the sprite lists of the
downloadable content (avatars, arenas, the trophy road's named pictures, the emojis and the battle modes by
their codes). Every picture is drawn as SVG into one sheet (the icon set's glyphs on plates, and faces,
frames and landscapes of our own) and rasterised by rsvg-convert in one call. Keys that name the same thing (an alias) share one cell; every other key has a
picture of its own, and the tool refuses a glyph given to two different things. Plates and frames carry
nine-slice borders in the index ("border": [left, bottom, right, top] in pixels). Standard library only.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))
ART = os.path.join(CONTENT, "client", "art")
DOWNLOADABLE = os.path.join(CONTENT, "client", "downloadable")
FONT_SOURCE = "/usr/share/fonts/truetype/dejavu"
FONT_LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"

# ---- the palette: one set of colours for the whole interface ----
P = {
    "ink": "#121826", "night": "#1b2336", "panel": "#253049", "panel_hi": "#34416a", "edge": "#6474a3",
    "cream": "#f6eedb", "white": "#ffffff", "shadow": "#0b0f18",
    "gold": "#f3b63b", "gold_dk": "#9c6a16", "blue": "#3b7be0", "blue_dk": "#204a95", "green": "#43ae59",
    "green_dk": "#236b36", "red": "#d4493f", "red_dk": "#86271f", "grey": "#8f98a5", "grey_dk": "#4e5665",
    "purple": "#9a55d4", "purple_dk": "#5a2a86", "brown": "#a26a3a", "brown_dk": "#5b3518", "silver": "#c9d2dc",
    "teal": "#2fb5a6", "orange": "#f08a2a", "pink": "#e8608c", "sky": "#7cc6f2",
}
RARITY = {"Common": "#9aa3ad", "Rare": "#3d82e6", "Epic": "#a046d2", "Legendary": "#f0961e", "Hero": "#dc333d"}


def darker(hex_colour, f=0.55):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def lighter(hex_colour, f=0.45):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f))


# ---- what is drawn ----
SPRITES = {}  # key -> (width, height, drawing, nine-slice border or None); drawings are tuples draw() knows
ALIASES = {}  # key -> the key whose picture it shares (the same thing under a second name)
GLYPH_OWNER = {}


def add(key, w, h, drawing, border=None):
    assert key not in SPRITES and key not in ALIASES, key
    SPRITES[key] = (w, h, drawing, border)


def alias(key, of):
    assert key not in SPRITES and key not in ALIASES, key
    ALIASES[key] = of


def glyph(owner, name):
    # One glyph means one thing: a second owner is a mistake (share a picture through an alias instead).
    if GLYPH_OWNER.setdefault(name, owner) != owner:
        raise SystemExit("glyph %s is given to %s and %s" % (name, GLYPH_OWNER[name], owner))
    return name


def icon(key, name, colour, size=96, extra=None, badge=None, owner=None):
    # owner: the key whose thing this picture shows in another state (a locked mode's grey icon)
    add(key, size, size, ("icon", glyph(owner or key, name), colour, extra, badge))


def plate(key, fill, edge, w=64, h=64, radius=14, border=20, style="raised"):
    add(key, w, h, ("plate", fill, edge, radius, style), (border, border, border, border))


# plates, buttons, bars, tabs and frames (nine-slice)
plate("ui/plate", P["panel_hi"], P["edge"])
plate("ui/panel", P["panel"], P["panel_hi"], style="flat")
plate("ui/frame", "none", P["cream"], style="ring")
add("ui/dim", 16, 16, ("fill", "#000000", 0.6))
add("ui/background_lobby", 128, 128, ("backdrop", P["night"], P["panel"]))
plate("ui/bar_back", P["ink"], P["grey_dk"], w=48, h=24, radius=10, border=10, style="sunken")
plate("ui/bar_fill", P["sky"], lighter(P["sky"]), w=48, h=24, radius=10, border=10, style="bar")
plate("quests/bar_complete", P["green"], lighter(P["green"]), w=48, h=24, radius=10, border=10, style="bar")
for colour in ["blue", "green", "red", "gold"]:
    plate("ui/button_" + colour, P[colour], P[colour + "_dk"], style="button")
plate("ui/chest_button_active", P["orange"], P["brown_dk"], style="button")
alias("chestButtonActive", "ui/chest_button_active")
plate("chestButtonActivePressed", darker(P["orange"], 0.8), P["brown_dk"], style="pressed")
plate("chestButtonLocked", P["grey_dk"], P["ink"], style="button")
plate("chestButtonLockedPressed", darker(P["grey_dk"], 0.8), P["ink"], style="pressed")
plate("ui/war_pass_active", P["purple"], P["purple_dk"], style="button")
alias("warPassActive", "ui/war_pass_active")
plate("warPassActivePressed", darker(P["purple"], 0.8), P["purple_dk"], style="pressed")
plate("ui/war_pass_inactive", P["grey"], P["grey_dk"], style="button")
alias("warPassInactive", "ui/war_pass_inactive")
plate("warPassInactivePressed", darker(P["grey"], 0.8), P["grey_dk"], style="pressed")
# tabs and toggles: the selected one raised and lit with an underline, the other sunk and dim
plate("friends/tab_selected", P["blue"], P["cream"], style="tab_on")
plate("friends/tab_inactive", P["night"], P["grey_dk"], style="tab_off")
plate("collection/tab_selected", P["gold"], P["cream"], style="tab_on")
plate("collection/tab_inactive", P["ink"], P["grey_dk"], style="tab_off")
plate("variants/active", P["panel_hi"], P["gold"], style="tab_on")
plate("variants/inactive", P["panel"], P["grey_dk"], style="tab_off")
plate("friends/row", P["night"], P["panel_hi"], style="flat")
plate("friends/row_invite", P["panel"], P["green"], style="flat")
plate("quests/tile", P["panel_hi"], P["edge"], style="flat")
plate("quests/banner", P["blue_dk"], P["blue"], style="raised")
plate("quests/banner_war_pass", P["purple_dk"], P["purple"], style="raised")
plate("collection/tile", P["night"], P["edge"], style="flat")
plate("collection/slot", "none", P["grey"], style="dashed")
plate("collection/deck_highlight", "none", P["gold"], style="glow")
plate("deck-default", P["panel"], P["grey_dk"], style="button")
plate("deck-selected", P["gold"], P["gold_dk"], style="raised")
plate("deck-incomplete", P["red_dk"], P["red"], style="button")
add("ui/spinner", 96, 96, ("spinner", P["cream"]))
# a soft light behind a headline, tinted by its image's colour
add("ui/glow", 128, 64, ("glow", P["white"]))
add("friends/online", 32, 32, ("dot", P["green"], P["white"]))

# rarity looks: the frame a card sits in, the card back, the level plate, the ability circle, the wild card;
# the level plate is a deep shade of the rarity in a rim of its colour, so that the level written on it in a
# light tint of the rarity (the card data's level colour) reads
for rarity, c in RARITY.items():
    add("cards/frame_" + rarity, 96, 128, ("card_frame", c), (26, 26, 26, 26))
    add("cards/back_" + rarity, 96, 128, ("card_back", c))
    plate("cards/level_" + rarity, darker(c, 0.42), c, w=64, h=32, radius=10, border=12, style="flat")
    add("cards/spec_" + rarity, 64, 64, ("spec", c))
    add("cards/wild_" + rarity, 96, 128, ("wild", c))
    add("cards/rarity_" + rarity, 64, 64, ("gem", c))

# the catalogue's card pictures: a bowman for the archer, a rider for the horseman...
KIND_BACK = {"troop": "#7a5a3a", "ranged": "#4f6a3a", "cavalry": "#7b4d2a", "machine": "#5a5f66", "building": "#4a5778",
             "spell": "#4b3c86", "fire": "#8a3a1c", "storm": "#2d5a8a", "dark": "#3c5a3a"}
CARDS = [
    ("knight", "swordman", "troop"), ("spearman", "spears", "troop"), ("archer", "bowman", "ranged"),
    ("horseman", "mounted-knight", "cavalry"), ("ballista", "ballista", "machine"), ("mortar", "mortar", "machine"),
    ("commander", "warlord-helmet", "building"), ("tower", "stone-tower", "building"), ("portal", "magic-portal", "building"),
    ("berserk", "enrage", "fire"), ("chain-lightning", "chain-lightning", "storm"), ("fear", "terror", "dark"),
    ("fireball", "fireball", "fire"), ("lightning", "focused-lightning", "storm"), ("meteor-shower", "burning-meteor", "fire"),
    ("poison", "poison-cloud", "dark"), ("trap", "wolf-trap", "machine"),
    ("guard-1", "sword-brandish", "troop"), ("guard-2", "shield-bash", "troop"), ("guard-3", "swordwoman", "troop"),
    ("guard-4", "two-handed-sword", "troop"), ("guard-5", "axe-sword", "troop"), ("guard-6", "spiked-shield", "troop"),
    ("guard-7", "templar-shield", "troop"), ("guard-8", "black-knight-helm", "troop"),
    ("marksman-1", "crossbow", "ranged"), ("marksman-2", "lightning-bow", "ranged"),
    ("banner-1", "knight-banner", "troop"), ("banner-2", "tattered-banner", "troop"),
]
for code, name, kind in CARDS:
    add("cards/" + code, 128, 128, ("card", glyph("cards/" + code, name), KIND_BACK[kind]))

# card-type badges; the mounted kinds are a horse with the rider's weapon
for t, names in [("Swordsman", ["piercing-sword"]), ("Spearman", ["stone-spear"]), ("Archer", ["bow-arrow"]),
                 ("HorseSwordsman", ["horse-head", "broadsword"]), ("HorseSpearman", ["horse-head", "thrown-spear"]),
                 ("HorseArcher", ["horse-head", "arrow-flights"]), ("WarMachine", ["catapult"]), ("Special", ["sparkles"]),
                 ("Spell", ["spell-book"]), ("Commander", ["crown"]), ("Portal", ["star-gate"]), ("Tower", ["watchtower"])]:
    key = "cards/type_" + t
    extra = (glyph(key, names[1]), P["gold"]) if len(names) > 1 else None
    add(key, 64, 64, ("icon", glyph("cards/type_Horse" if extra else key, names[0]), P["cream"], extra, None))

# currencies and resources
icon("icons/gold", "coins", P["gold"])
icon("icons/gem", "cut-diamond", "#45d3f0")
icon("icons/trophy", "trophy-cup", "#ffd24a")
add("icons/war_token", 96, 96, ("token", glyph("icons/war_token", "swords-emblem"), "#c8643a", None))
alias("icons/token", "icons/war_token")
alias("token", "icons/war_token")
add("icons/token_doubler", 96, 96, ("token", glyph("icons/token_doubler", "token"), P["purple"], "x2"))
alias("tokenDoubler", "icons/token_doubler")
icon("icons/experience", "round-star", "#6fd0ff")
icon("icons/rune", "rune-stone", "#8fb8ff")
icon("icons/mana", "water-drop", "#c070ff")
icon("icons/wild_card", "card-random", "#f6d77a")
# controls
icon("icons/home", "house", P["cream"])
icon("icons/back", "return-arrow", P["cream"])
icon("icons/close", "cancel", "#ff7a6a")
icon("icons/options", "cog", P["silver"])
alias("icons/settings", "icons/options")
icon("icons/info", "info", P["sky"])
icon("icons/lock", "padlock", P["silver"])
icon("icons/friends", "three-friends", "#8fe08a")
icon("icons/add_friend", "person", "#8fe08a", badge="+")
icon("icons/shop", "shop", "#ffb25a")
icon("icons/quests", "scroll-unfurled", "#f2dca0")
icon("icons/battle_mode", "crossed-swords", "#ffcf6a")
icon("icons/battle", "sword-clash", "#ffe08a")
icon("icons/profile", "id-card", P["cream"])
icon("icons/leaderboard", "podium", "#ffd24a")
icon("icons/calendar", "calendar", P["cream"])
alias("icons/timer", "icons/calendar")
icon("icons/hourglass", "hourglass", P["cream"])
icon("icons/cards", "card-pick", P["cream"])
icon("icons/gift", "present", "#ff8fb0")
icon("icons/history", "backward-time", P["cream"])
icon("icons/new", "rainbow-star", "#ffe25a")
add("icons/notification", 64, 64, ("badge", P["red"]))
icon("icons/ads", "film-projector", P["cream"])
icon("icons/training", "archery-target", "#ff8a6a")
icon("icons/upgrade", "upgrade", "#6ee07a")
icon("icons/check", "check-mark", "#6ee07a")
icon("icons/menu", "hamburger-menu", P["cream"])
icon("icons/preset", "bookmark", "#ffcf6a")
add("icons/sort", 96, 96, ("sort", P["cream"]))
icon("tutorial/hand", "pointing", P["white"])
icon("quests/unknown", "uncertainty", "#ffd24a")
icon("newCards", "card-pickup", "#ffe25a")
icon("upgradableCards", "up-card", "#6ee07a")
icon("icons/map", "treasure-map", "#e8c888")
icon("icons/arena", "castle", "#d8c0a0")
icon("icons/bundle", "swap-bag", "#ffb25a")
icon("icons/supply_pack", "knapsack", "#c8a070")
icon("icons/war_pass", "scroll-quill", "#c890ff")
icon("icons/random", "perspective-dice-six-faces-random", P["cream"])

# the perks and the auras, by the codes of their views: a picture of their own each, a perk on a round
# medal in its family's colour (blows, guard, pace, shots, control), an aura in a glow with the dashed ring of
# its reach
PERK_FAMILY = {"blow": "#ff8a5e", "guard": "#8fbcff", "pace": "#74dc86", "shot": "#ffd24a", "control": "#d08cff",
               "none": "#8f98a5"}
PERKS = [
    ("firststrike", "saber-slash", "blow"), ("charge", "charging-bull", "blow"), ("roshambo", "cycle", "blow"),
    ("chargefirststrike", "swords-power", "blow"), ("collision", "siege-ram", "blow"), ("damagegrowth", "biceps", "blow"),
    ("damageincreaseafterdeathunit", "broken-heart", "blow"), ("damageincreaseafterdestructionenemy", "bloody-sword", "blow"),
    ("firsthitkillaftercharge", "death-skull", "blow"), ("firststrikeaftercharge", "spear-hook", "blow"),
    ("increaseddamageeachnextattack", "progression", "blow"), ("laststrike", "fist", "blow"),
    ("sectormeleeattack", "sword-spin", "blow"), ("armorpiercing", "armor-punch", "blow"), ("shieldbreaker", "shield-impact", "blow"),
    ("shield", "round-shield", "guard"), ("reinforcedarmor", "breastplate", "guard"),
    ("armorboostwhenauraactive", "shield-echoes", "guard"), ("arrowproofdefensemode", "shield-reflect", "guard"),
    ("arrowproof", "arrows-shield", "guard"), ("dodgingarrows", "dodging", "guard"), ("ignoremagicdamage", "bolt-shield", "guard"),
    ("immunitytomagic", "magic-shield", "guard"), ("invisibility", "invisible", "guard"), ("matryoshka", "matryoshka-dolls", "guard"),
    ("acceleratedretreat", "fast-backward-button", "pace"), ("accelerationaftertakedamage", "heart-beats", "pace"),
    ("accelerationatstart", "sprint", "pace"), ("attackspeedafterdeathally", "tombstone", "pace"),
    ("flagspeed", "checkered-flag", "pace"), ("hitspeedafterbreakingshield", "broken-shield", "pace"),
    ("hitspeed", "stopwatch", "pace"), ("ignoreslowdown", "wingfoot", "pace"),
    ("doubleshot", "double-shot", "shot"), ("auraspawn", "burning-round-shot", "shot"), ("instantrecharge", "clockwise-rotation", "shot"),
    ("limitedshells", "ammo-box", "shot"), ("shootingatdistancediscomfort", "high-shot", "shot"), ("shotthrough", "pierced-body", "shot"),
    ("slowdownprojectile", "snail", "shot"),
    ("stun", "knockout", "control"), ("stunfirststrike", "hammer-drop", "control"), ("tagforcollision", "crosshair", "control"),
    ("blank", "plain-circle", "none"),
]
AURAS = [("hawkeye", "eye-target", "#ffd24a"), ("poison", "poison-gas", "#8ee05a"), ("fear", "spectre", "#b48cff"),
         ("heal", "healing", "#ff7a9a"), ("criticalhit", "crossed-slashes", "#ff8a3a"), ("hiding", "hood", "#9fb4c8"),
         ("battlecry", "shouting", "#ffb24a")]
for code, name, family in PERKS:
    add("perks/" + code, 96, 96, ("perk", glyph("perks/" + code, name), PERK_FAMILY[family]))
for code, name, colour in AURAS:
    add("auras/" + code, 96, 96, ("aura", glyph("auras/" + code, name), colour))

# battle modes, by the codes the variants screen, the results and the history ask for: each mode its own
# sign in its name's colour, and a grey one for a mode not yet open; an unknown mode shows the general sign
MODES = [("FlagCapture", "flag-objective", "#fac240"), ("WinPoints", "laurels-trophy", "#5cc7ff"),
         ("FlagPoints", "star-flag", "#8ce66b"), ("EndlessDeck", "infinity", "#db73ff"),
         ("KingOfTheHill", "hill-conquest", "#ff735c"), ("AutoBattle", "robot-golem", "#dde3ec")]
MODE_GREY = "#646b78"
for code, name, colour in MODES:
    icon("modes/" + code, name, colour, size=128)
    icon("modes/%s_gray" % code, name, MODE_GREY, size=128, owner="modes/" + code)
icon("modes/default_gray", "crossed-swords", MODE_GREY, size=128, owner="icons/battle_mode")
BATTLE_VARIANT_SPRITES = ["BattleVariantIcon_%s=modes/%s" % (c, c) for c, _, _ in MODES] + [
    "BattleVariantIcon_default=icons/battle_mode"] + ["BattleVariantGrayIcon_%s=modes/%s_gray" % (c, c) for c, _, _ in MODES] + [
    "BattleVariantGrayIcon_default=modes/default_gray"]

# chests: each kind its own chest
add("chests/wooden", 128, 128, ("chest", glyph("chests/wooden", "chest"), P["brown"], None))
add("chests/silver", 128, 128, ("chest", glyph("chests/silver", "locked-chest"), P["silver"], None))
add("chests/golden", 128, 128, ("chest", glyph("chests/golden", "open-treasure-chest"), P["gold"], None))
add("chests/magic", 128, 128, ("chest", glyph("chests/magic", "mimic-chest"), "#b070ff", "glow"))

# emojis: one face or gesture each
for e in ["LaughPositive", "Angry", "SadDisappointed", "SurprisedWorried", "Kiss", "WinkSmirk", "Love"]:
    add("emojis/" + e, 96, 96, ("face", e))
add("emojis/DefaultEmojiContent", 96, 96, ("icon", glyph("emojis/DefaultEmojiContent", "thumb-up"), "#ffd04a", None, None))

# the emoji tiles: per rarity the tile of the emoji panel and a lit one for an emoji in the deck; in battle
# every emoji sits in a speech bubble (turned round for the other side). Square pictures for the emoji's
# square: no slicing, so no seam where the parts meet on a scaled emoji.
for rarity, c in RARITY.items():
    add("emojis/tile_" + rarity, 128, 128, ("emoji_tile", c, False))
    add("emojis/tile_%s_selected" % rarity, 128, 128, ("emoji_tile", c, True))
add("emojis/bubble", 128, 128, ("bubble",))

EMOJI_CODES = [("laugh", "LaughPositive"), ("angry", "Angry"), ("sad", "SadDisappointed"), ("surprised", "SurprisedWorried"),
               ("kiss", "Kiss"), ("wink", "WinkSmirk"), ("love", "Love"), ("DefaultEmojiContent", "DefaultEmojiContent")]

# reward kinds: the picture of the thing rewarded
for kind, of in [("Chest", "chests/wooden"), ("Gold", "icons/gold"), ("Card", "icons/cards"), ("Gem", "icons/gem"),
                 ("Exp", "icons/experience"), ("Bundle", "icons/bundle"), ("Warpass", "icons/war_pass"),
                 ("AccessToQuests", "icons/quests"), ("AccessMap", "icons/map"), ("AccessBattleMode", "icons/battle_mode"),
                 ("TokenDoublers", "icons/token_doubler"), ("RandomCardByRarity", "icons/wild_card"),
                 ("Emoji", "emojis/LaughPositive"), ("Rune", "icons/rune"), ("Random", "icons/random"), ("Arena", "icons/arena"),
                 ("SupplyPack", "icons/supply_pack")]:
    alias("rewards/" + kind, of)

# nations' flags
for nation, colour, name in [("Rome", "#b3262a", "eagle-emblem"), ("Carthage", "#6a2a86", "elephant-head"),
                             ("Gaul", "#2f7a3a", "boar"), ("Greece", "#2a5aa8", "spartan-helmet")]:
    add("flags/" + nation, 96, 96, ("flag", glyph("flags/" + nation, name), colour))

# avatars: sixteen faces on coloured discs, and a hooded stranger for none
AVATARS = [("wolf-head", "#4a6a9a"), ("bear-head", "#8a5a3a"), ("fox-head", "#c8642a"), ("eagle-head", "#3a7a8a"),
           ("stag-head", "#6a7a3a"), ("tiger-head", "#c89a2a"), ("dragon-head", "#8a2a3a"), ("owl", "#5a4a8a"),
           ("lion", "#b88a3a"), ("viking-helmet", "#5a6a7a"), ("samurai-helmet", "#a83a3a"), ("centurion-helmet", "#8a3a6a"),
           ("gauls-helm", "#3a8a5a"), ("wizard-face", "#3a4a9a"), ("witch-face", "#6a3a8a"), ("dwarf-face", "#8a6a4a")]
add("avatars/default", 128, 128, ("avatar", glyph("avatars/default", "cowled"), "#4e5665"))
AVATAR_KEYS = []
for i, (name, colour) in enumerate(AVATARS):
    key = "avatars/%02d" % (i + 1)
    AVATAR_KEYS.append(key)
    add(key, 128, 128, ("avatar", glyph(key, name), colour))

# arenas and maps: a landscape each
add("arenas/meadow", 256, 144, ("landscape", "meadow"))
add("arenas/river", 256, 144, ("landscape", "river"))
add("arenas/locked", 256, 144, ("landscape", "locked"))
for name, of in [("meadowArenaPlaceholder", "arenas/meadow"), ("riverArenaPlaceholder", "arenas/river"),
                 ("DefaultArenaPlaceholder", "arenas/locked"), ("RewardMap_meadow", "arenas/meadow"),
                 ("RewardMap_river", "arenas/river"), ("DefaultRewardMap", "arenas/locked"),
                 ("maps/meadow", "arenas/meadow"), ("maps/river", "arenas/river")]:
    alias(name, of)

# the trophy road's themed arenas: a square scene each, with the arena's landmark, and the ribbon its name
# is written on
THEMED_ARENAS = [("meadow", "windmill"), ("river", "stone-bridge")]
for arena, landmark in THEMED_ARENAS:
    add("arenas/%s_themed" % arena, 256, 256, ("scene", arena, glyph("arenas/%s_themed" % arena, landmark)))
add("arenas/name_ribbon", 256, 56, ("ribbon", "#a8322a"))

# the battlefield: ground tiles, team rings, projectiles (units carry their card's picture, buildings theirs)
add("battle/ground", 128, 128, ("tile", "grass"))
add("battle/lane", 128, 128, ("tile", "road"))
add("battle/water", 128, 128, ("tile", "water"))
add("battle/token_ally", 96, 96, ("ring", P["blue"]))
add("battle/token_enemy", 96, 96, ("ring", P["red"]))
icon("battle/arrow", "broadhead-arrow", P["cream"], size=64)
icon("battle/bolt", "arrowhead", P["silver"], size=64)
icon("battle/bomb", "cannon-ball", P["grey"], size=64)
icon("battle/fireball", "fire", P["orange"], size=64)
icon("battle/meteor", "fragmented-meteor", "#ff6a3a", size=64)
icon("battle/flag", "flying-flag", P["cream"], size=64)
alias("battle/tower", "cards/tower")
alias("battle/portal", "cards/portal")
alias("battle/commander", "cards/commander")
# buildings and capture flags standing on the field: light pictures the view tints in the side's colour (the
# tower and the portal the glyphs of their cards, the flag's cloth white on a dark pole, so its owner reads)
icon("battle/building_tower", "stone-tower", P["cream"], size=128, owner="cards/tower")
icon("battle/building_portal", "magic-portal", P["cream"], size=128, owner="cards/portal")
add("battle/flag_pole", 64, 128, ("pole_flag", P["white"], P["brown_dk"]))
# shells in flight: the arrow and the bolt in eight headings (0 up the screen, then clockwise), as the renderer
# draws pictures upright; their glyphs point down and right, so heading 3 is the picture as it is. Under each
# shell a light the view tints in the shooter's side's colour.
for key, name, colour in [("battle/arrow", "broadhead-arrow", P["cream"]), ("battle/bolt", "arrowhead", P["silver"])]:
    for heading in range(8):
        if heading == 3:
            alias("%s_%d" % (key, heading), key)
        else:
            add("%s_%d" % (key, heading), 64, 64, ("turned", glyph(key, name), colour, heading * 45 - 135))
add("battle/shell_glow", 64, 64, ("halo", P["white"]))


# ---- drawing ----
class Glyphs:
    def __init__(self, folder):
        with open(os.path.join(folder, "icons.json")) as f:
            data = json.load(f)
        self.icons, self.aliases = data["icons"], data.get("aliases", {})
        self.size = data.get("width", 512)

    def body(self, name):
        while name in self.aliases:
            name = self.aliases[name]["parent"]
        if name not in self.icons:
            raise SystemExit("the icon set has no glyph '%s'" % name)
        return self.icons[name]["body"]


def glyph_svg(glyphs, name, x, y, size, colour, outline=P["shadow"], shadow=True):
    # the glyph with a soft shadow and a dark outline, so that it reads on any plate
    s = size / glyphs.size
    body = glyphs.body(name)
    out = []
    if shadow:
        out.append('<g transform="translate(%.2f %.2f) scale(%.5f)" color="#000" opacity="0.35">%s</g>'
                   % (x + size * 0.03, y + size * 0.04, s, body))
    if outline:
        out.append('<g transform="translate(%.2f %.2f) scale(%.5f)" color="%s" stroke="%s" stroke-width="%.1f" '
                   'stroke-linejoin="round">%s</g>' % (x, y, s, outline, outline, 2.2 / s, body))
    out.append('<g transform="translate(%.2f %.2f) scale(%.5f)" color="%s">%s</g>' % (x, y, s, colour, body))
    return "".join(out)


GRADIENTS = []


def gradient(kind, stops, **attrs):
    gid = "g%d" % len(GRADIENTS)
    a = " ".join('%s="%s"' % (k, v) for k, v in attrs.items())
    st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % op) if op is not None else "")
                 for o, c, op in stops)
    GRADIENTS.append('<%s id="%s" %s>%s</%s>' % (kind, gid, a, st, kind))
    return "url(#%s)" % gid


def vertical(top, bottom):
    return gradient("linearGradient", [(0, top, None), (1, bottom, None)], x1=0, y1=0, x2=0, y2=1)


def radial(inner, outer):
    return gradient("radialGradient", [(0, inner, None), (1, outer, None)], cx=0.5, cy=0.4, r=0.7)


HEART = 'c3 -6 11 -2 8 4 l-8 9 l-8 -9 c-3 -6 5 -10 8 -4 z'
FACE = {  # eyes, mouth and extras of each emoji on a 96 cell, the face centred at 48, 48; {s} is a dark line
    "LaughPositive": ('<path d="M30 40 q6 -8 12 0" {s}/><path d="M54 40 q6 -8 12 0" {s}/>'
                      '<path d="M28 54 q20 26 40 0 z" fill="#6a1f1f"/><path d="M36 66 q12 8 24 0" fill="#ff7a7a"/>'),
    "Angry": ('<path d="M28 34 l16 8" {s}/><path d="M68 34 l-16 8" {s}/><circle cx="38" cy="46" r="4.5" fill="#2a1a0a"/>'
              '<circle cx="58" cy="46" r="4.5" fill="#2a1a0a"/><path d="M34 70 q14 -12 28 0" {s}/>'),
    "SadDisappointed": ('<circle cx="37" cy="44" r="4.5" fill="#2a1a0a"/><circle cx="59" cy="44" r="4.5" fill="#2a1a0a"/>'
                        '<path d="M28 36 l12 -4" {s}/><path d="M68 36 l-12 -4" {s}/><path d="M34 70 q14 -12 28 0" {s}/>'
                        '<path d="M62 50 q-4 10 0 13 q4 -3 0 -13 z" fill="#5ab8ff"/>'),
    "SurprisedWorried": ('<circle cx="37" cy="42" r="7" fill="#fff" stroke="#2a1a0a" stroke-width="2"/>'
                         '<circle cx="59" cy="42" r="7" fill="#fff" stroke="#2a1a0a" stroke-width="2"/>'
                         '<circle cx="37" cy="43" r="3" fill="#2a1a0a"/><circle cx="59" cy="43" r="3" fill="#2a1a0a"/>'
                         '<ellipse cx="48" cy="66" rx="7" ry="9" fill="#6a1f1f"/><path d="M28 30 q8 -6 14 -2" {s}/>'
                         '<path d="M68 30 q-8 -6 -14 -2" {s}/>'),
    "Kiss": ('<path d="M30 44 q6 -6 12 0" {s}/><path d="M54 44 q6 -6 12 0" {s}/>'
             '<path d="M44 60 q8 2 4 7 q6 3 -4 8" {s}/><path d="M70 52 ' + HEART + '" fill="#ff4a6a"/>'),
    "WinkSmirk": ('<circle cx="37" cy="44" r="4.5" fill="#2a1a0a"/><path d="M52 44 q6 -5 12 0" {s}/>'
                  '<path d="M34 62 q16 12 30 -4" {s}/><path d="M52 34 l12 -3" {s}/>'),
    "Love": ('<path d="M37 36 ' + HEART + '" fill="#ff3a5a"/><path d="M59 36 ' + HEART + '" fill="#ff3a5a"/>'
             '<path d="M32 58 q16 18 32 0" {s}/>'),
}


def draw_plate(w, h, fill, edge, r, style):
    inset = 2
    rect = 'x="%d" y="%d" width="%d" height="%d" rx="%d"' % (inset, inset, w - 2 * inset, h - 2 * inset, r)
    if style == "ring":
        return '<rect %s fill="none" stroke="%s" stroke-width="5"/>' % (rect, edge)
    if style == "dashed":
        return '<rect %s fill="#000" fill-opacity="0.25" stroke="%s" stroke-width="3" stroke-dasharray="8 5"/>' % (rect, edge)
    if style == "glow":
        return ('<rect %s fill="none" stroke="%s" stroke-width="8" stroke-opacity="0.35"/>'
                '<rect %s fill="none" stroke="%s" stroke-width="4"/>' % (rect, edge, rect, lighter(edge, 0.3)))
    if style == "flat":
        return '<rect %s fill="%s" stroke="%s" stroke-width="3"/>' % (rect, fill, edge)
    if style == "sunken":
        return ('<rect %s fill="%s" stroke="%s" stroke-width="2"/><rect x="5" y="4" width="%d" height="4" rx="2" '
                'fill="#000" fill-opacity="0.35"/>' % (rect, fill, edge, w - 10))
    if style == "bar":
        return ('<rect %s fill="%s"/><rect x="6" y="4" width="%d" height="%d" rx="3" fill="#fff" fill-opacity="0.35"/>'
                % (rect, vertical(lighter(fill, 0.2), darker(fill, 0.8)), w - 12, max(3, (h - 8) // 3)))
    if style == "tab_off":
        return '<rect %s fill="%s" stroke="%s" stroke-width="2"/>' % (rect, fill, edge)
    if style == "tab_on":
        return ('<rect %s fill="%s" stroke="%s" stroke-width="3"/><rect x="10" y="%d" width="%d" height="5" rx="2.5" '
                'fill="%s"/>' % (rect, vertical(lighter(fill, 0.25), fill), edge, h - 12, w - 20, edge))
    # raised, button, pressed: a lit face over a darker lip
    top, bottom = (lighter(fill, 0.18), darker(fill, 0.85)) if style != "pressed" else (darker(fill, 0.9), fill)
    lip = {"button": 6, "pressed": 2}.get(style, 4)
    return ('<rect %s fill="%s"/><rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%d" y="%d" width="%d" height="3" rx="1.5" fill="#fff" fill-opacity="0.3"/>'
            % (rect, edge, inset, inset, w - 2 * inset, h - 2 * inset - lip, r, vertical(top, bottom), edge,
               r // 2 + 4, inset + 4, max(2, w - r - 8 - 2 * inset)))


def draw_landscape(which):
    sky = vertical("#8ccff5", "#d9f0ff") if which != "locked" else vertical("#3a4458", "#5a6478")
    out = '<rect width="256" height="144" rx="12" fill="%s"/>' % sky
    if which == "locked":
        return out + ('<path d="M0 100 q64 -30 128 -6 t128 -4 v54 h-256 z" fill="#2a3142"/>'
                      '<rect x="108" y="62" width="40" height="32" rx="5" fill="%s"/>'
                      '<path d="M116 62 v-10 a12 12 0 0 1 24 0 v10" fill="none" stroke="%s" stroke-width="6"/>'
                      % (P["silver"], P["silver"]))
    out += ('<path d="M0 86 q40 -26 90 -8 q50 -26 100 -6 q40 -12 66 2 v70 h-256 z" fill="#6aa85a"/>'
            '<path d="M0 104 q70 -20 140 -2 t116 -4 v46 h-256 z" fill="#4e9a44"/>')
    if which == "river":
        out += '<path d="M96 144 q10 -30 40 -40 q30 -10 36 -26 h18 q-6 26 -40 38 q-26 10 -30 28 z" fill="#3d8fd6"/>'
    else:
        out += '<circle cx="208" cy="30" r="14" fill="#ffe27a"/>'
    for x, y in [(34, 84), (58, 90), (206, 86), (226, 92)]:
        out += ('<rect x="%d" y="%d" width="4" height="12" fill="#6a4a2a"/><circle cx="%d" cy="%d" r="10" fill="#2f7a34"/>'
                % (x - 2, y, x, y - 4))
    return out + '<rect width="256" height="144" rx="12" fill="none" stroke="#1b2336" stroke-width="4"/>'


def draw_emoji_tile(c, lit):
    # the panel's tile: a dark face in a rim of the rarity's colour; lit (in the deck) the face takes the colour
    face = vertical(lighter(c, 0.2), darker(c, 0.55)) if lit else vertical(darker(c, 0.42), darker(c, 0.22))
    rim = P["cream"] if lit else c
    out = '<rect x="3" y="5" width="90" height="90" rx="20" fill="#000" fill-opacity="0.35"/>'
    if lit:
        out += '<rect x="1" y="1" width="94" height="94" rx="22" fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.45"/>' % c
    return out + ('<rect x="4" y="3" width="88" height="88" rx="18" fill="%s" stroke="%s" stroke-width="4"/>'
                  '<rect x="14" y="9" width="68" height="5" rx="2.5" fill="#fff" fill-opacity="%s"/>'
                  % (face, rim, "0.45" if lit else "0.2"))


def draw_bubble():
    # a speech bubble, its tail at the bottom left (the other side's is turned round); dark like the plates,
    # so an emoji's text reads on it as on its tile
    body = vertical(P["panel_hi"], P["night"])
    return ('<rect x="5" y="7" width="88" height="64" rx="22" fill="#000" fill-opacity="0.35"/>'
            '<path d="M24 66 L15 93 L46 68 Z" fill="#000" fill-opacity="0.35"/>'
            '<path d="M22 62 L12 90 L44 64 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            '<rect x="3" y="3" width="88" height="64" rx="22" fill="%s" stroke="%s" stroke-width="3"/>'
            '<path d="M21.5 60 L15.5 83 L41 63 Z" fill="%s"/>'
            '<rect x="16" y="9" width="62" height="4" rx="2" fill="#fff" fill-opacity="0.3"/>'
            % (P["night"], P["cream"], body, P["cream"], P["night"]))


def draw_scene(glyphs, arena, landmark):
    # a themed arena: sky, far hills, the arena's landmark on its ground, trees at the sides
    sky = vertical("#78bdf0", "#e3f3ff") if arena == "river" else vertical("#8ccff5", "#f0f8ff")
    out = '<rect width="256" height="256" rx="16" fill="%s"/>' % sky
    if arena == "river":
        out += ('<path d="M40 52 q10 -14 26 -6 q12 -10 24 2 q10 2 8 10 h-62 q-8 -2 4 -6 z" fill="#fff" fill-opacity="0.85"/>'
                '<path d="M170 36 q10 -12 24 -4 q14 -6 20 6 q8 4 2 8 h-52 q-6 -4 6 -10 z" fill="#fff" fill-opacity="0.8"/>')
    else:
        out += ('<circle cx="204" cy="48" r="22" fill="#ffe27a"/><circle cx="204" cy="48" r="30" fill="#ffe27a" fill-opacity="0.3"/>'
                '<path d="M30 60 q10 -14 26 -6 q12 -10 24 2 q10 2 8 10 h-62 q-8 -2 4 -6 z" fill="#fff" fill-opacity="0.85"/>')
    out += ('<path d="M0 150 q50 -40 110 -16 q60 -34 146 -6 v128 h-256 z" fill="#8cc37a"/>'
            '<path d="M0 176 q70 -24 140 -6 t116 -2 v88 h-256 z" fill="#5fa24f"/>')
    if arena == "river":
        out += ('<path d="M124 142 h10 q4 24 18 40 q22 26 16 74 h-92 q-4 -46 26 -70 q18 -16 22 -44 z" fill="#3d8fd6"/>'
                '<path d="M126 150 q-2 14 -10 24 M142 176 q12 14 14 30 M100 222 q-8 12 -8 28 M150 226 q6 12 6 26" '
                'fill="none" stroke="#9fd2f5" stroke-width="3" stroke-linecap="round"/>')
        out += glyph_svg(glyphs, landmark, 52, 70, 152, "#d9cdb0")
    else:
        out += glyph_svg(glyphs, landmark, 68, 50, 128, "#f3e6c8")
        out += "".join('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % ((i * 53) % 236 + 10, 200 + (i * 31) % 48,
                                                                      ("#ffe27a", "#ff8fb0", "#ffffff")[i % 3]) for i in range(14))
    for x, y, r in [(26, 184, 18), (52, 196, 14), (228, 186, 18), (204, 200, 13)]:
        out += ('<rect x="%d" y="%d" width="6" height="%d" fill="#6a4a2a"/><circle cx="%d" cy="%d" r="%d" fill="#2f7a34"/>'
                '<circle cx="%d" cy="%d" r="%d" fill="#3f9a44"/>' % (x - 3, y, r + 4, x, y - 4, r, x - r // 3, y - 4 - r // 3, r // 2))
    return out + '<rect x="2" y="2" width="252" height="252" rx="15" fill="none" stroke="#1b2336" stroke-width="5"/>'


def draw_ribbon(c):
    # a banner ribbon: folded tails behind both ends, the band in front
    tail, band = darker(c, 0.6), vertical(lighter(c, 0.15), darker(c, 0.8))
    return ('<path d="M4 16 h40 v36 h-40 l12 -18 z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M252 16 h-40 v36 h40 l-12 -18 z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M32 44 l12 8 v-8 z M224 44 l-12 8 v-8 z" fill="%s"/>'
            '<rect x="30" y="4" width="196" height="40" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
            '<rect x="38" y="8" width="180" height="4" rx="2" fill="#fff" fill-opacity="0.3"/>'
            % (tail, P["gold_dk"], tail, P["gold_dk"], darker(c, 0.35), band, P["gold"]))


def draw_tile(which):
    if which == "grass":
        return '<rect width="128" height="128" fill="#5c9a48"/>' + "".join(
            '<path d="M%d %d l2 -7 l2 7" fill="none" stroke="#3f7f32" stroke-width="2"/>'
            % ((i * 37) % 120 + 2, (i * 53) % 116 + 10) for i in range(24))
    if which == "road":
        return '<rect width="128" height="128" fill="#b29a72"/>' + "".join(
            '<circle cx="%d" cy="%d" r="%d" fill="#8a7456"/>' % ((i * 41) % 124 + 2, (i * 29) % 124 + 2, 2 + i % 3)
            for i in range(20))
    return '<rect width="128" height="128" fill="#3d7fc0"/>' + "".join(
        '<path d="M%d %d q8 -5 16 0" fill="none" stroke="#9fd2f5" stroke-width="3"/>' % ((i * 43) % 110 + 2, (i * 31) % 116 + 8)
        for i in range(14))


def draw(glyphs, w, h, d):
    kind, args = d[0], d[1:]
    if kind == "fill":
        return '<rect width="%d" height="%d" fill="%s" fill-opacity="%s"/>' % (w, h, args[0], args[1])
    if kind == "plate":
        return draw_plate(w, h, *args)
    if kind == "backdrop":
        return '<rect width="%d" height="%d" fill="%s"/>' % (w, h, vertical(args[1], args[0]))
    if kind == "spinner":
        return ('<circle cx="48" cy="48" r="34" fill="none" stroke="%s" stroke-opacity="0.2" stroke-width="10"/>'
                '<path d="M48 14 A34 34 0 0 1 82 48" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
                % (args[0], args[0]))
    if kind == "glow":
        return '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (
            w / 2, h / 2, w / 2, h / 2,
            gradient("radialGradient", [(0, args[0], 0.9), (0.45, args[0], 0.45), (1, args[0], 0)], cx=0.5, cy=0.5, r=0.5))
    if kind == "dot":
        return '<circle cx="16" cy="16" r="12" fill="%s" stroke="%s" stroke-width="3"/>' % args
    if kind == "icon":
        name, colour, extra, badge = args
        s = min(w, h)
        out = glyph_svg(glyphs, name, s * 0.08, s * 0.08, s * 0.84, colour)
        if extra:
            out += glyph_svg(glyphs, extra[0], s * 0.42, s * 0.4, s * 0.58, extra[1])
        if badge:
            out += ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="3"/>'
                    '<path d="M%.1f %.1f h%.1f M%.1f %.1f v%.1f" stroke="#fff" stroke-width="%.1f" stroke-linecap="round"/>'
                    % (s * 0.76, s * 0.76, s * 0.2, P["green_dk"], P["shadow"], s * 0.66, s * 0.76, s * 0.2, s * 0.76,
                       s * 0.66, s * 0.2, s * 0.06))
        return out
    if kind == "halo":
        # a light with a solid core, so its tint reads at its middle
        return '<circle cx="32" cy="32" r="31" fill="%s"/>' % gradient(
            "radialGradient", [(0, args[0], 1), (0.45, args[0], 1), (1, args[0], 0)], cx=0.5, cy=0.5, r=0.5)
    if kind == "turned":
        name, colour, degrees = args
        s = min(w, h)
        return '<g transform="rotate(%d %.1f %.1f)">%s</g>' % (degrees, w / 2, h / 2,
                                                                glyph_svg(glyphs, name, s * 0.08, s * 0.08, s * 0.84, colour))
    if kind == "pole_flag":
        cloth, pole = args
        return ('<ellipse cx="15" cy="122" rx="12" ry="4" fill="#000" fill-opacity="0.35"/>'
                '<rect x="11" y="9" width="8" height="114" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
                '<circle cx="15" cy="8" r="6" fill="%s" stroke="%s" stroke-width="2"/>'
                '<path d="M19 14 C32 6 44 24 60 14 L60 58 C44 68 32 50 19 58 Z" fill="%s" stroke="%s" stroke-width="3" '
                'stroke-linejoin="round"/>' % (pole, P["shadow"], P["gold"], P["shadow"], cloth, P["shadow"]))
    if kind == "token":
        name, colour, text = args
        out = ('<circle cx="48" cy="48" r="42" fill="%s" stroke="%s" stroke-width="4"/>'
               '<circle cx="48" cy="48" r="33" fill="none" stroke="%s" stroke-width="2"/>'
               % (radial(lighter(colour, 0.3), colour), darker(colour, 0.5), lighter(colour, 0.5)))
        out += glyph_svg(glyphs, name, 22, 18 if text else 22, 52, P["cream"])
        if text:
            out += ('<rect x="46" y="58" width="44" height="30" rx="10" fill="%s" stroke="%s" stroke-width="3"/>'
                    '<text x="68" y="81" font-family="DejaVu Sans" font-weight="bold" font-size="22" text-anchor="middle" '
                    'fill="#fff">%s</text>' % (P["gold"], P["gold_dk"], text))
        return out
    if kind == "badge":
        return ('<circle cx="32" cy="32" r="26" fill="%s" stroke="#fff" stroke-width="4"/>'
                '<rect x="28.5" y="14" width="7" height="22" rx="3.5" fill="#fff"/><circle cx="32" cy="45" r="4.5" fill="#fff"/>'
                % args[0])
    if kind == "sort":
        return "".join('<rect x="16" y="%d" width="%d" height="10" rx="5" fill="%s" stroke="%s" stroke-width="2"/>'
                       % (22 + i * 20, 64 - i * 16, args[0], P["shadow"]) for i in range(3))
    if kind == "card":
        name, back = args
        return ('<rect x="2" y="2" width="124" height="124" rx="14" fill="%s" stroke="%s" stroke-width="3"/>'
                '<rect x="8" y="8" width="112" height="40" rx="10" fill="#fff" fill-opacity="0.10"/>'
                % (radial(lighter(back, 0.35), darker(back, 0.6)), darker(back, 0.4))
                + glyph_svg(glyphs, name, 14, 14, 100, P["cream"]))
    if kind == "card_frame":
        c = args[0]
        return ('<rect x="3" y="3" width="90" height="122" rx="12" fill="%s" stroke="%s" stroke-width="6"/>'
                '<rect x="9" y="9" width="78" height="110" rx="8" fill="none" stroke="%s" stroke-width="2"/>'
                '<path d="M34 3 h28 l-6 8 h-16 z" fill="%s"/>' % (darker(c, 0.3), c, lighter(c, 0.5), lighter(c, 0.35)))
    if kind == "card_back":
        c = args[0]
        diamonds = "".join('<path d="M%d %d l8 10 l-8 10 l-8 -10 z" fill="%s" fill-opacity="0.35"/>'
                           % (x, y, lighter(c, 0.4)) for x in (24, 48, 72) for y in (18, 50, 82))
        return ('<rect x="3" y="3" width="90" height="122" rx="12" fill="%s" stroke="%s" stroke-width="5"/>%s'
                '<circle cx="48" cy="64" r="18" fill="%s" stroke="%s" stroke-width="3"/>'
                % (vertical(lighter(c, 0.1), darker(c, 0.55)), lighter(c, 0.4), diamonds, darker(c, 0.5), lighter(c, 0.6)))
    if kind == "spec":
        c = args[0]
        return ('<circle cx="32" cy="32" r="27" fill="%s" stroke="%s" stroke-width="4"/><circle cx="32" cy="32" r="19" '
                'fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="2"/>' % (radial(lighter(c, 0.3), darker(c, 0.6)), c))
    if kind == "wild":
        c = args[0]
        return ('<rect x="6" y="6" width="84" height="116" rx="10" fill="%s" stroke="%s" stroke-width="5"/>'
                '<path d="M48 30 l8 18 l20 2 l-15 13 l5 20 l-18 -11 l-18 11 l5 -20 l-15 -13 l20 -2 z" fill="#fff" '
                'stroke="%s" stroke-width="3"/><text x="48" y="112" font-family="DejaVu Sans" font-weight="bold" '
                'font-size="18" text-anchor="middle" fill="#fff">?</text>'
                % (vertical(lighter(c, 0.25), darker(c, 0.6)), lighter(c, 0.5), darker(c, 0.5)))
    if kind == "gem":
        c = args[0]
        return ('<path d="M32 6 l22 16 l-8 30 h-28 l-8 -30 z" fill="%s" stroke="%s" stroke-width="3"/>'
                '<path d="M32 6 l-8 16 h16 z M10 22 h44" fill="#fff" fill-opacity="0.35" stroke="#fff" stroke-opacity="0.4"/>'
                % (vertical(lighter(c, 0.35), darker(c, 0.6)), darker(c, 0.4)))
    if kind == "perk":
        name, c = args
        return ('<circle cx="48" cy="50" r="44" fill="#000" fill-opacity="0.35"/>'
                '<circle cx="48" cy="48" r="43" fill="%s" stroke="%s" stroke-width="4"/>'
                '<circle cx="48" cy="48" r="35" fill="none" stroke="%s" stroke-opacity="0.45" stroke-width="2"/>'
                % (radial(darker(c, 0.45), darker(c, 0.16)), c, lighter(c, 0.3))
                + glyph_svg(glyphs, name, 18, 17, 60, lighter(c, 0.35)))
    if kind == "aura":
        name, c = args
        glow = gradient("radialGradient", [(0, c, 0.7), (0.6, c, 0.28), (1, c, 0)], cx=0.5, cy=0.5, r=0.5)
        return ('<circle cx="48" cy="48" r="47" fill="%s"/>'
                '<circle cx="48" cy="48" r="40" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="3.5" '
                'stroke-dasharray="9 5"/>' % (glow, darker(c, 0.22), lighter(c, 0.2))
                + glyph_svg(glyphs, name, 19, 19, 58, lighter(c, 0.4)))
    if kind == "chest":
        name, colour, glow = args
        out = ""
        if glow:
            out += '<circle cx="64" cy="66" r="60" fill="%s"/>' % gradient(
                "radialGradient", [(0, colour, 0.75), (1, colour, 0)], cx=0.5, cy=0.5, r=0.5)
        return out + glyph_svg(glyphs, name, 6, 6, 116, colour)
    if kind == "face":
        line = 'fill="none" stroke="#2a1a0a" stroke-width="4" stroke-linecap="round"'
        top, bottom = ("#ff9a5a", "#e0402a") if args[0] == "Angry" else ("#ffe27a", "#f2a82a")
        return ('<circle cx="48" cy="51" r="40" fill="#000" fill-opacity="0.3"/>'
                '<circle cx="48" cy="48" r="40" fill="%s" stroke="#7a4a10" stroke-width="3"/>' % radial(top, bottom)
                + FACE[args[0]].replace("{s}", line))
    if kind == "flag":
        name, colour = args
        return ('<rect x="14" y="6" width="5" height="86" rx="2" fill="%s"/>'
                '<path d="M19 10 h62 l-10 22 l10 22 h-62 z" fill="%s" stroke="%s" stroke-width="3"/>'
                % (P["silver"], colour, darker(colour, 0.5)) + glyph_svg(glyphs, name, 28, 14, 38, P["gold"], shadow=False))
    if kind == "avatar":
        name, colour = args
        return ('<circle cx="64" cy="64" r="60" fill="%s" stroke="%s" stroke-width="4"/>'
                % (radial(lighter(colour, 0.3), darker(colour, 0.6)), lighter(colour, 0.4))
                + glyph_svg(glyphs, name, 20, 18, 88, P["cream"]))
    if kind == "landscape":
        return draw_landscape(args[0])
    if kind == "scene":
        return draw_scene(glyphs, *args)
    if kind == "ribbon":
        return draw_ribbon(args[0])
    if kind == "emoji_tile":  # drawn on a 96 cell
        return '<g transform="scale(%.4f)">%s</g>' % (w / 96, draw_emoji_tile(*args))
    if kind == "bubble":
        return '<g transform="scale(%.4f)">%s</g>' % (w / 96, draw_bubble())
    if kind == "tile":
        return draw_tile(args[0])
    if kind == "ring":
        return ('<circle cx="48" cy="48" r="42" fill="%s" fill-opacity="0.25" stroke="%s" stroke-width="8"/>'
                '<circle cx="48" cy="48" r="46" fill="none" stroke="#fff" stroke-width="2"/>' % (args[0], args[0]))
    raise SystemExit("unknown drawing " + kind)


def pack(width):
    # shelves, the tallest first; a 2 pixel gutter between cells keeps filtering from bleeding
    x = y = shelf = 0
    places = {}
    for key in sorted(SPRITES, key=lambda k: (-SPRITES[k][1], -SPRITES[k][0], k)):
        w, h = SPRITES[key][:2]
        if x + w > width:
            x, y, shelf = 0, y + shelf + 2, 0
        places[key] = (x, y)
        x += w + 2
        shelf = max(shelf, h)
    return places, y + shelf


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1, sort_keys=True)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--icons", required=True, help="the unpacked @iconify-json/game-icons package (its icons.json)")
    args = parser.parse_args()
    if not shutil.which("rsvg-convert"):
        raise SystemExit("rsvg-convert is missing: apt-get install librsvg2-bin")
    glyphs = Glyphs(args.icons)
    width = 1024
    places, height = pack(width)
    cells = ['<g transform="translate(%d %d)"><svg width="%d" height="%d" overflow="hidden">%s</svg></g>'
             % (x, y, SPRITES[key][0], SPRITES[key][1], draw(glyphs, *SPRITES[key][:3])) for key, (x, y) in places.items()]
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>'
           % (width, height, width, height, "".join(GRADIENTS), "".join(cells)))
    os.makedirs(ART, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "atlas.svg")
        with open(source, "w") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", os.path.join(ART, "ui-atlas.png"), source],
                       check=True)
    index = {}
    for key, (x, y) in places.items():
        w, h, _, border = SPRITES[key]
        index[key] = {"x": x, "y": y, "w": w, "h": h}
        if border:
            index[key]["border"] = list(border)
    for key, of in ALIASES.items():
        while of in ALIASES:
            of = ALIASES[of]
        index[key] = dict(index[of], alias=of)
    write_json(os.path.join(ART, "sprites.json"), {"atlas": "client/art/ui-atlas.png", "size": [width, height], "sprites": index})

    # the fonts, shipped with their licence
    fonts = os.path.join(ART, "fonts")
    os.makedirs(fonts, exist_ok=True)
    table = {}
    for key, name in [("default", "DejaVuSans.ttf"), ("fonts/bold", "DejaVuSans-Bold.ttf"),
                      ("fonts/condensed", "DejaVuSansCondensed.ttf")]:
        shutil.copyfile(os.path.join(FONT_SOURCE, name), os.path.join(fonts, name))
        table[key] = "client/art/fonts/" + name
    shutil.copyfile(FONT_LICENCE, os.path.join(fonts, "LICENSE-DejaVu.txt"))
    write_json(os.path.join(ART, "fonts.json"), {"default": "default", "fonts": table})

    # the downloadable content's sprite lists: the avatars to choose from, the trophy road's arenas
    write_json(os.path.join(DOWNLOADABLE, "AvatarSprites.json"), {"_sprites": AVATAR_KEYS})
    write_json(os.path.join(DOWNLOADABLE, "TrophyRoadArenas.json"), {"_sprites": ["arenas/meadow", "arenas/river"]})
    with open(os.path.join(DOWNLOADABLE, "UI", "Atlasses", "TrophyRoad.txt"), "w") as f:
        f.write("".join(k + "\n" for k in ["meadowArenaPlaceholder", "riverArenaPlaceholder", "DefaultArenaPlaceholder",
                                           "RewardMap_meadow", "RewardMap_river", "DefaultRewardMap"]))
    # the emojis by the codes the battle's emoji settings give them
    with open(os.path.join(DOWNLOADABLE, "UI", "Atlasses", "EmojiContent.txt"), "w") as f:
        f.write("".join("%s=emojis/%s\n" % pair for pair in EMOJI_CODES))
    # the battle modes' signs by the names the lobby and the results ask for
    with open(os.path.join(DOWNLOADABLE, "UI", "Atlasses", "BattleVariantsAtlas.txt"), "w") as f:
        f.write("".join(line + "\n" for line in BATTLE_VARIANT_SPRITES))
    print("%d pictures, %d aliases, atlas %dx%d" % (len(SPRITES), len(ALIASES), width, height))


if __name__ == "__main__":
    sys.exit(main())
