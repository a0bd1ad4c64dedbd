#!/usr/bin/env python3
"""Writes content/Config/PremiumDolls.json: the ready-made premium dolls of
the wardrobe, the sign-in cycles and the random gift.

Each doll is a look put together from one topic's catalogue (the topic is
its characterTopicId, an index into Config/FashionEventConfig), with seven
reward items whose icons come from that catalogue. The choice is seeded, so
running it again writes the same file.
"""
import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")

# (name, topic index, halloween, shown in the wardrobe while locked, model)
DOLLS = [
    ("Winter Belle", 0, False, True, 0),
    ("Pumpkin Queen", 1, True, False, 1),
    ("Silk Lantern", 2, False, True, 2),
    ("Disco Star", 3, False, True, 3),
    ("Night Witch", 1, True, True, 4),
    ("Campus Muse", 4, False, False, 0),
    ("Bride of Roses", 5, False, True, 1),
    ("Ghost Bride", 1, True, False, 2),
    ("Beach Breeze", 6, False, True, 3),
    ("Velvet Bat", 1, True, False, 4),
]

# The slots a look fills (face parts stay the model's own) and the slots of
# the seven daily rewards, day by day.
LOOK_SLOTS = [2, 10, 11, 13, 14, 15, 16]
REWARD_SLOTS = [14, 2, 13, 10, 15, 11, 16]


def main():
    topics = json.load(open(os.path.join(CONTENT, "Config", "FashionEventConfig.json")))["listFashionEvents"]
    defaults = json.load(open(os.path.join(CONTENT, "Config", "DefaultModelDecore.json")))["listDefaultModelDecore"]
    rng = random.Random(17)
    dolls = []
    for i, (name, topic, halloween, in_wardrobe, model) in enumerate(DOLLS):
        event = topics[topic]["eventName"]
        catalogue = json.load(open(os.path.join(CONTENT, "ListSpriteTopics", "DecoreConfig%s.json" % event)))
        icons = catalogue["listDecoreIcons"]
        look = list(defaults[model]["listSelectedItems"])
        look[1] = model
        for slot in LOOK_SLOTS:
            count = len(catalogue["listDecoreSprites"][slot]["sprites"])
            look[slot] = rng.randrange(1, count)  # item 0 is the plain one
        if rng.random() < 0.5:
            look[16] = -1  # a dress alone
        rewards = []
        for slot in REWARD_SLOTS:
            item = look[slot] if look[slot] > 0 else rng.randrange(1, len(icons[slot]["sprites"]))
            rewards.append({"decoreId": slot, "itemId": item})
        dolls.append({
            "characterId": 100 + i,
            "characterTopicId": topic,
            "canGotInWardrobe": in_wardrobe,
            "skinName": name,
            "itemIds": look,
            "rewardItemsSprite": [icons[r["decoreId"]]["sprites"][r["itemId"]] for r in rewards],
            "rewardItems": rewards,
            "isHalloween": halloween,
        })
    ids = [d["characterId"] for d in dolls]
    out = {
        "premiumDolls": dolls,
        "wardrobeCells": ids,
        "signinCycle": [ids[0], ids[1], ids[2], ids[3], ids[6], ids[8]],
        "giftDolls": ids,
    }
    path = os.path.join(CONTENT, "Config", "PremiumDolls.json")
    with open(path, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")
    print(path, len(dolls), "dolls")
    return 0


if __name__ == "__main__":
    sys.exit(main())
