#!/usr/bin/env python3
"""Writes the built-in war-pass seasons into content/settings/WarPass.csv and their two-part names into
the English texts: one 28-day season after another from the first start date, so the local server always
has a running season for the two years the table covers (the loader tests build the same table in code).

Usage: scripts/make-war-pass-seasons.py  (from the repository's root)
"""
import csv
import datetime
import io
import json
import pathlib

FIRST_START = datetime.date(2026, 12, 3)
DURATION = 28
NAMES = [
    ("The first", "banners"), ("Iron", "winter"), ("Thawing", "roads"), ("Spring", "levy"), ("Green", "march"),
    ("Long", "days"), ("Summer", "sieges"), ("Golden", "fields"), ("Harvest", "moon"), ("Falling", "leaves"),
    ("Grey", "rains"), ("Frost", "watch"), ("Midwinter", "fires"), ("Broken", "ice"), ("River", "crossings"),
    ("Blossom", "raids"), ("Hill", "forts"), ("Sun", "standards"), ("Dust", "storms"), ("Stone", "bridges"),
    ("Ember", "nights"), ("Northern", "winds"), ("Snow", "banners"), ("Winter's", "end"), ("New", "crowns"),
    ("Wild", "spring"),
]
# Every season has the same six levels: (tokens needed, free reward, premium reward).
LEVELS = [
    (0, {"RewardType": "Gold", "Value": 100}, {"RewardType": "Gem", "Value": 10}),
    (100, {"RewardType": "Chest", "Code": "chest_01", "Value": 1}, {"RewardType": "Card", "Code": "ballista", "Value": 3}),
    (250, {"RewardType": "Gold", "Value": 200}, {"RewardType": "Gem", "Value": 20}),
    (450, {"RewardType": "Card", "Code": "archer", "Value": 4}, {"RewardType": "Chest", "Code": "chest_01", "Value": 2}),
    (700, {"RewardType": "Chest", "Code": "chest_01", "Value": 1}, {"RewardType": "Gem", "Value": 30}),
    (1000, {"RewardType": "Gold", "Value": 400}, {"RewardType": "Card", "Code": "ballista", "Value": 5}),
]
TOKEN_POOL = {"TokenPoolSettings": {"BattleTokenPool": 200, "TokensForWin": 20, "TokensForLose": 7, "TokensForDraw": 10}}


def season(index):
    start = FIRST_START + datetime.timedelta(days=DURATION * index)
    levels = [{"Level": n, "SkipLevePrice": 50 + 10 * n, "MinTokens": tokens, "FreeRewardCode": free,
               "PremiumRewardCode": premium} for n, (tokens, free, premium) in enumerate(LEVELS)]
    return {"SeasonId": index + 1, "StartDate": start.isoformat() + "T00:00:00", "Duration": DURATION,
            "LevelsSettings": levels,
            "RepeatableRewardSettings": {"RewardCode": {"RewardType": "Gold", "Value": 50}, "MinPoints": 200}}


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["War pass", "", "Seasons"])
    for i in range(len(NAMES)):
        first = json.dumps(TOKEN_POOL) if i == 0 else ""
        writer.writerow([first, "", json.dumps(season(i))])
    (root / "content/settings/WarPass.csv").write_text(out.getvalue())

    # The names go in place of the old ones, keeping the file's own layout.
    texts_path = root / "content/client/localization/en.json"
    lines = [line for line in texts_path.read_text().split("\n") if not line.lstrip().startswith('"Season_')
             or "_Name_part_" not in line]
    at = next(i for i, line in enumerate(lines) if line.lstrip().startswith('"SpecialEvent"'))
    names = []
    for i, (part1, part2) in enumerate(NAMES):
        names.append(f'  "Season_{i + 1}_Name_part_1": {json.dumps(part1)},')
        names.append(f'  "Season_{i + 1}_Name_part_2": {json.dumps(part2)},')
    texts_path.write_text("\n".join(lines[:at] + names + lines[at:]))

if __name__ == "__main__":
    main()
