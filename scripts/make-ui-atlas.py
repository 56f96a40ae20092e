#!/usr/bin/env python3
"""Writes the client's UI sprite atlas: flat, distinct icons in one PNG and its index.

    scripts/make-ui-atlas.py            # rewrites content/client/art/ui-atlas.png and sprites.json

Every sprite is a simple shape in a colour of its own on a transparent cell; names and shapes are listed
below. Standard library only (zlib for the PNG).
"""
import colorsys
import json
import math
import os
import struct
import zlib

CELL = 48
COLUMNS = 16
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "client", "art")

# (name, shape); shapes: circle, ring, square, rounded, diamond, triangle, star, bar, frame, plus, cross
SPRITES = [
    # panels, frames and buttons (drawn stretched)
    ("ui/dim", "fill"), ("ui/frame", "frame"), ("ui/panel", "fill"), ("ui/plate", "rounded"),
    ("ui/background_lobby", "fill"), ("ui/bar_back", "bar"), ("ui/bar_fill", "bar"),
    ("ui/button_blue", "rounded"), ("ui/button_green", "rounded"), ("ui/button_red", "rounded"), ("ui/button_gold", "rounded"),
    ("ui/chest_button_active", "rounded"), ("ui/war_pass_active", "rounded"), ("ui/war_pass_inactive", "rounded"),
    ("ui/spinner", "ring"),
    # the main screen's state sprites
    ("chestButtonActive", "rounded"), ("chestButtonActivePressed", "rounded"), ("chestButtonLocked", "rounded"),
    ("chestButtonLockedPressed", "rounded"), ("warPassActive", "rounded"), ("warPassActivePressed", "rounded"),
    ("warPassInactive", "rounded"), ("warPassInactivePressed", "rounded"), ("newCards", "star"), ("upgradableCards", "triangle"),
    ("token", "circle"), ("tokenDoubler", "plus"),
    # icons
    ("icons/ads", "triangle"), ("icons/battle_mode", "cross"), ("icons/calendar", "square"), ("icons/cards", "rounded"),
    ("icons/close", "cross"), ("icons/friends", "circle"), ("icons/gift", "square"), ("icons/history", "ring"),
    ("icons/leaderboard", "bar"), ("icons/new", "star"), ("icons/notification", "circle"), ("icons/options", "ring"),
    ("icons/profile", "circle"), ("icons/shop", "diamond"), ("icons/token", "circle"), ("icons/token_doubler", "plus"),
    ("icons/training", "triangle"), ("icons/trophy", "star"), ("icons/upgrade", "triangle"), ("icons/war_token", "diamond"),
    # resources
    ("icons/gold", "circle"), ("icons/gem", "diamond"), ("icons/rune", "diamond"), ("icons/experience", "star"),
    # chests
    ("chests/wooden", "square"), ("chests/silver", "square"), ("chests/golden", "square"), ("chests/magic", "square"),
    # avatars
    ("avatars/default", "circle"),
]
CARD_TYPES = ["Swordsman", "Spearman", "Archer", "HorseSwordsman", "HorseSpearman", "HorseArcher", "WarMachine", "Special", "Spell",
              "Commander", "Portal", "Tower"]
RARITIES = ["Common", "Rare", "Epic", "Legendary", "Hero"]
EMOJIS = ["LaughPositive", "Angry", "SadDisappointed", "SurprisedWorried", "Kiss", "WinkSmirk", "Love", "DefaultEmojiContent"]
FLAGS = ["Rome", "Carthage", "Gaul", "Greece"]
SPRITES += [("cards/type_" + t, ["triangle", "diamond", "plus", "star"][i % 4]) for i, t in enumerate(CARD_TYPES)]
SPRITES += [("cards/rarity_" + r, "frame") for r in RARITIES]
SPRITES += [("emojis/" + e, "circle") for e in EMOJIS]
SPRITES += [("flags/" + f, "square") for f in FLAGS]
# the friends, quest, war-pass, trophy-road and tutorial screens
SPRITES += [
    ("friends/row", "rounded"), ("friends/row_invite", "rounded"), ("friends/tab_selected", "rounded"), ("friends/tab_inactive", "rounded"),
    ("friends/online", "circle"), ("icons/add_friend", "plus"), ("icons/check", "triangle"), ("tutorial/hand", "triangle"),
    ("quests/tile", "rounded"), ("quests/unknown", "diamond"), ("quests/banner", "rounded"), ("quests/banner_war_pass", "rounded"),
    ("quests/bar_complete", "bar"),
]
# the collection and emoji screens: tabs, card tiles, deck slots and tabs, and their buttons' icons
SPRITES += [
    ("collection/tab_selected", "rounded"), ("collection/tab_inactive", "rounded"), ("collection/tile", "rounded"),
    ("collection/slot", "frame"), ("collection/deck_highlight", "frame"), ("deck-default", "rounded"), ("deck-selected", "rounded"),
    ("deck-incomplete", "rounded"), ("icons/back", "triangle"), ("icons/home", "square"), ("icons/sort", "bar"), ("icons/mana", "diamond"),
    ("icons/preset", "star"), ("icons/menu", "bar"), ("icons/lock", "square"), ("icons/info", "circle"),
]
# the war pass's and trophy road's reward items and the battle variants' cells
SPRITES += [("variants/active", "rounded"), ("variants/inactive", "rounded")]


# ---- card pictures and rarity looks ----
# Every card of the built-in catalogue: its kind's symbol in white on a colour of its own; and per rarity its
# frame (a band around a dark field, drawn stretched behind a card), card back, level plate, ability circle
# and wild card, in the rarity's colour.
RARITY_COLOURS = {"Common": (150, 160, 170), "Rare": (60, 130, 230), "Epic": (160, 70, 210), "Legendary": (240, 150, 30),
                  "Hero": (220, 50, 60)}
KIND_SYMBOLS = {"Swordsman": "cross", "Spearman": "triangle", "Archer": "ring", "HorseSwordsman": "star", "WarMachine": "square",
                "Spell": "diamond", "Commander": "circle", "Portal": "frame", "Tower": "plus"}
CATALOGUE = [("knight", "Swordsman"), ("spearman", "Spearman"), ("archer", "Archer"), ("horseman", "HorseSwordsman"),
             ("ballista", "WarMachine"), ("commander", "Commander"), ("tower", "Tower"), ("portal", "Portal"),
             ("berserk", "Spell"), ("chain-lightning", "Spell"), ("fear", "Spell"), ("fireball", "Spell"), ("lightning", "Spell"),
             ("meteor-shower", "Spell"), ("poison", "Spell"), ("trap", "Spell")]
CATALOGUE += [("guard-%d" % i, "Swordsman") for i in range(1, 9)]
CATALOGUE += [("marksman-1", "Archer"), ("marksman-2", "Archer"), ("banner-1", "Swordsman"), ("banner-2", "Swordsman"),
              ("mortar", "Archer")]
CARD_PICTURES = {}  # sprite name: (background colour, symbol)
for i, (code, kind) in enumerate(CATALOGUE):
    r, g, b = colorsys.hsv_to_rgb((i * 0.618034 + 0.1) % 1.0, 0.55, 0.7)
    CARD_PICTURES["cards/" + code] = ((int(r * 255), int(g * 255), int(b * 255)), KIND_SYMBOLS[kind])
SPRITES += [(name, "picture") for name in CARD_PICTURES]
RARITY_LOOKS = {}  # sprite name: (colour, shape)
for rarity, rgb in RARITY_COLOURS.items():
    for look, shape in [("frame", "frame"), ("back", "rounded"), ("level", "bar"), ("spec", "circle"), ("wild", "star")]:
        RARITY_LOOKS["cards/%s_%s" % (look, rarity)] = (rgb, shape)
SPRITES += [(name, shape) for name, (rgb, shape) in RARITY_LOOKS.items()]


def colour(index, name):
    # Fixed colours where the name says one; otherwise hues a golden angle apart.
    fixed = {"ui/dim": (0, 0, 0), "ui/background_lobby": (40, 52, 80), "ui/panel": (30, 36, 56), "ui/button_green": (60, 170, 80),
             "ui/button_red": (200, 60, 60), "ui/button_blue": (60, 110, 200), "ui/button_gold": (220, 170, 40),
             "icons/gold": (240, 190, 40), "icons/gem": (60, 200, 120), "ui/bar_back": (20, 20, 30), "ui/bar_fill": (90, 200, 250)}
    if name in fixed:
        return fixed[name]
    if name in RARITY_LOOKS:
        return RARITY_LOOKS[name][0]
    r, g, b = colorsys.hsv_to_rgb((index * 0.618034) % 1.0, 0.65, 0.95)
    return int(r * 255), int(g * 255), int(b * 255)


def inside(shape, x, y):
    # x, y in [-1, 1]
    d = math.hypot(x, y)
    if shape == "fill":
        return True
    if shape == "circle":
        return d <= 0.85
    if shape == "ring":
        return 0.5 <= d <= 0.85
    if shape == "square":
        return abs(x) <= 0.75 and abs(y) <= 0.75
    if shape == "rounded":
        qx, qy = max(abs(x) - 0.6, 0), max(abs(y) - 0.6, 0)
        return math.hypot(qx, qy) <= 0.3
    if shape == "diamond":
        return abs(x) + abs(y) <= 0.9
    if shape == "triangle":
        return y >= -0.7 and abs(x) <= (y + 0.7) / 1.6 * 0.9 and y <= 0.9
    if shape == "star":
        a = math.atan2(y, x)
        return d <= 0.45 + 0.4 * (0.5 + 0.5 * math.cos(5 * a))
    if shape == "bar":
        return abs(y) <= 0.4
    if shape == "frame":
        return max(abs(x), abs(y)) >= 0.75
    if shape == "plus":
        return (abs(x) <= 0.25 and abs(y) <= 0.85) or (abs(y) <= 0.25 and abs(x) <= 0.85)
    if shape == "cross":
        return abs(x - y) <= 0.35 or abs(x + y) <= 0.35 if d <= 0.95 else False
    raise ValueError(shape)


def main():
    rows = (len(SPRITES) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    pixels = bytearray(width * height * 4)
    index = {}
    for i, (name, shape) in enumerate(SPRITES):
        cx, cy = (i % COLUMNS) * CELL, (i // COLUMNS) * CELL
        r, g, b = colour(i, name)
        alpha = 153 if name == "ui/dim" else 255
        picture = CARD_PICTURES.get(name)
        for py in range(CELL):
            for px in range(CELL):
                x, y = (px + 0.5) / CELL * 2 - 1, 1 - (py + 0.5) / CELL * 2
                if name in RARITY_LOOKS and shape == "frame":
                    # a card's rarity frame: a band in the rarity's colour around a dark field of it
                    o = ((cy + py) * width + cx + px) * 4
                    rgb = RARITY_LOOKS[name][0]
                    edge = max(abs(x), abs(y)) >= 0.8
                    pixels[o:o + 4] = bytes((rgb if edge else tuple(v * 3 // 10 for v in rgb)) + (255,))
                    continue
                if picture:
                    # the card's colour under its kind's symbol at 60 %
                    o = ((cy + py) * width + cx + px) * 4
                    if max(abs(x), abs(y)) <= 0.6 and inside(picture[1], x / 0.6, y / 0.6):
                        pixels[o:o + 4] = bytes((250, 250, 245, 255))
                    elif inside("rounded", x, y):
                        pixels[o:o + 4] = bytes(picture[0] + (255,))
                    continue
                if inside(shape, x, y):
                    o = ((cy + py) * width + cx + px) * 4
                    pixels[o:o + 4] = bytes((r, g, b, alpha))
        index[name] = {"x": cx, "y": cy, "w": CELL, "h": CELL}
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, "ui-atlas.png"), "wb") as f:
        f.write(png)
    with open(os.path.join(ROOT, "sprites.json"), "w") as f:
        json.dump({"atlas": "client/art/ui-atlas.png", "size": [width, height], "sprites": index}, f, indent=1, sort_keys=True)
        f.write("\n")
    print(len(SPRITES), "sprites,", len(png), "bytes")


if __name__ == "__main__":
    main()
