#!/usr/bin/env python3
"""Writes the doll catalogues, doll art, topic art, avatars and their
configuration under content/. Run from the repository root:

    python3 tools/content_gen/generate.py

The output folders are owned by this script and rewritten completely on every
run; the output is the same on every run."""
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True     # keep the tools folder free of caches
sys.path.insert(0, HERE)

import body                       # noqa: E402
import items as I                 # noqa: E402
import scenes                     # noqa: E402
from topics import TOPICS         # noqa: E402
import check                      # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
OWNED = ["ListSpriteTopics", "Dolls", "Topics", "Avatars", "Config"]

# a catalogue slot comes from the shared items or from the topic's own
SHARED_SLOTS = {"eye", "skin", "eyebrow", "mascara", "eyeshadow", "cushion", "lip"}

TUTORIAL = {"DecoreConfigTutorial": "party", "DecoreConfigTutorial_India": "india"}

# starting look of each body model: eye, skin, hair, eyebrow, mascara, eyeshadow, cushion, lip, then
# bracelet..skirtbikini and the spare index 17; dress 0 is "no dress" (the base wear shows)
# Starting looks: no dress (the base top shows) over the topic's first skirt,
# so a new doll never stands in her underwear.
DEFAULT_LOOKS = [
    [0, 0, 0, 0, 0, -1, 0, 14, -1, -1, -1, -1, -1, -1, 0, -1, 0, -1],
    [1, 1, 0, 1, 0, -1, -1, 0, -1, -1, -1, -1, -1, -1, 0, -1, 0, -1],
    [2, 2, 0, 4, 1, -1, -1, 2, -1, -1, -1, -1, -1, -1, 0, -1, 0, -1],
    [5, 3, 0, 2, 1, -1, -1, 8, -1, -1, -1, -1, -1, -1, 0, -1, 0, -1],
    [4, 4, 0, 7, 1, -1, -1, 5, -1, -1, -1, -1, -1, -1, 0, -1, 0, -1],
]

OPPONENT_NAMES = [
    "Amelia", "Aria", "Ava", "Bella", "Chloe", "Clara", "Daisy", "Elena", "Ella", "Emma", "Freya", "Grace", "Hana",
    "Isla", "Ivy", "Jade", "Kira", "Layla", "Lena", "Lily", "Luna", "Maya", "Mia", "Mila", "Nadia", "Nora", "Olive",
    "Priya", "Rosa", "Ruby", "Sakura", "Sara", "Sofia", "Stella", "Tara", "Una", "Vera", "Willow", "Yara", "Zoe",
    "Aisha", "Camila", "Ines", "Leila", "Meera", "Noor", "Paloma", "Suki",
]


def locked(slot, i, n):
    """Lock flags: the first half of a slot is free, then two locked for one free."""
    if slot in ("skin",) or (slot == "dress" and i == 0):
        return False
    free = max(2, (n + 1) // 2)
    return i >= free and (i - free) % 3 != 2


# drawing order of a doll's layers, back to front (one layer per slot)
DRAWING_ORDER = ["skin", "cushion", "eyeshadow", "eye", "mascara", "eyebrow", "lip", "shoe", "skirtbikini", "dress",
                 "neckbow", "hair", "earring", "bracelet", "bag", "glass", "hat"]


def doll_layout():
    """Canvas, layer order and the anchor points (canvas pixels, y down) where
    the wear effect of each slot lands; earrings have one per ear."""
    a = {
        "eye": [((body.EYE_L[0] + body.EYE_R[0]) / 2, body.EYE_L[1])],
        "hair": [(300, 150)],
        "bracelet": [(body.WRIST_L[0], body.WRIST_L[1] - 8)],
        "neckbow": [body.NECK],
        "hat": [(300, 110)],
        "earring": [body.LOBE_L, body.LOBE_R],
        "glass": [(300, body.EYE_L[1])],
        "shoe": [(300, body.FOOT_L[1])],
        "dress": [(300, 520)],
        "bag": [(body.HAND_R[0], 740)],
        "skirtbikini": [(300, 610)],
    }
    return {"canvasWidth": body.W, "canvasHeight": body.H, "drawingOrder": DRAWING_ORDER,
            "anchors": [{"partName": k, "points": [[float(x), float(y)] for x, y in v]} for k, v in a.items()]}


def write(rel, text):
    p = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def write_json(path, obj):
    write(path + ".json", json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


def build():
    shared = I.shared_items()
    hairs = I.default_hair_items()
    by_topic = {t.key: I.topic_items(t) for t in TOPICS}

    def shared_slot(name):
        return [it for it in shared if it.slot == I.SLOT[name]]

    catalogues = {}
    for t in TOPICS:
        own = by_topic[t.key]
        lists = []
        for name in I.SLOTS:
            if name in SHARED_SLOTS:
                lst = shared_slot(name)
            elif name == "hair":
                lst = [hairs[0]] + [it for it in own if it.slot == I.SLOT["hair"]]
            elif name == "dress":
                lst = shared_slot("dress") + [it for it in own if it.slot == I.SLOT["dress"]]
            else:
                lst = [it for it in own if it.slot == I.SLOT[name]]
            lists.append(sorted(lst, key=lambda it: it.index))
        catalogues[t.key] = lists
    return shared, hairs, by_topic, catalogues


def catalogue_json(lists):
    return {
        "listDecoreSprites": [{"sprites": [it.sprite_path for it in lst]} for lst in lists],
        "listDecoreIcons": [{"sprites": [it.icon_path for it in lst]} for lst in lists],
        "listAdLocks": [{"listLockAd": [locked(I.SLOTS[s], i, len(lst)) for i in range(len(lst))]}
                        for s, lst in enumerate(lists)],
    }


# lowest point of the body's briefs: a dress ending above it is a top and wants a skirt
BRIEFS_BOTTOM = 675


def dress_tops(lists):
    """Dress items that leave the lower body bare (no dress, tops, bikini tops):
    a random look pairs them with a skirt, and leaves the skirt off under the others."""
    from svg import bbox_of
    tops = []
    for i, it in enumerate(lists[I.SLOT["dress"]]):
        b = bbox_of(it.draw())
        if b.empty() or b.y1 < BRIEFS_BOTTOM:
            tops.append(i)
    return tops


def main():
    for d in OWNED:
        shutil.rmtree(os.path.join(CONTENT, d), ignore_errors=True)

    shared, hairs, by_topic, catalogues = build()

    # ---- doll art
    every = shared + hairs + [it for t in TOPICS for it in by_topic[t.key]]
    for it in every:
        write(it.sprite_path + ".svg", it.sprite_svg())
        if it not in hairs[1:]:
            write(it.icon_path + ".svg", it.icon_svg())

    # ---- catalogues
    for t in TOPICS:
        write_json("ListSpriteTopics/DecoreConfig" + t.event_name, catalogue_json(catalogues[t.key]))
    for name, key in TUTORIAL.items():
        write_json("ListSpriteTopics/" + name, catalogue_json(catalogues[key]))
    names = [("DecoreConfig" + t.event_name, t.key) for t in TOPICS] + list(TUTORIAL.items())
    write_json("Config/DressTops", {"catalogues": [{"catalogue": "ListSpriteTopics/" + n, "tops": dress_tops(catalogues[k])}
                                                   for n, k in names]})

    # ---- face placement: every face sprite is drawn on the whole doll canvas
    lists = catalogues[TOPICS[0].key]
    face = {"listModelFacesConfig": [{
        "listTransformsData": [{"partName": n, "position_x": 0.0, "position_y": 0.0, "position_z": 0.0,
                                "sizeDelta_x": float(body.W), "sizeDelta_y": float(body.H),
                                "scale_x": 1.0, "scale_y": 1.0, "scale_z": 1.0}
                               for n in ("eye", "eyebrow", "mascara", "eyeshadow", "lip")],
        "listPathsMascara": [it.sprite_path for it in lists[I.SLOT["mascara"]]],
        "listPathsEyeShadow": [it.sprite_path for it in lists[I.SLOT["eyeshadow"]]],
        "listPathsLip": [it.sprite_path for it in lists[I.SLOT["lip"]]],
    }]}
    write_json("Config/FaceDecore", face)
    write_json("Config/DefaultModelDecore", {"listDefaultModelDecore": [{"listSelectedItems": l} for l in DEFAULT_LOOKS]})
    write_json("Config/DefaultHairsForSkin", {"listDefaultHairsForSkin": [h.sprite_path for h in hairs]})
    write_json("Config/DollLayout", doll_layout())

    # ---- items free without unlocking (same for every topic: lengths and locks line up)
    info = []
    for s, lst in enumerate(lists):
        free = [i for i in range(len(lst)) if not locked(I.SLOTS[s], i, len(lst))]
        if I.SLOTS[s] == "dress":
            free = [i for i in free if i != 0]     # "no dress" is not worth a random pick
        info.append({"listItemsInfo": [{"decoreId": s, "itemId": i} for i in free]})
    write_json("Config/ListItemScriptable", {"listItemsInfo": info})

    # ---- unlock ids of every icon
    ids = {}
    for t in TOPICS:
        for lst in catalogues[t.key]:
            for it in lst:
                ids[it.icon_path] = it.id
    write_json("Config/SpriteIds", {"sprites": [{"path": p, "id": i} for p, i in sorted(ids.items(), key=lambda kv: kv[1])]})

    # ---- topics, avatars, names
    events = []
    for k, t in enumerate(TOPICS):
        banner = "Topics/Banner/%s" % t.key
        write(banner + ".svg", scenes.banner(t))
        paths = []
        for n, svg in enumerate(scenes.backgrounds(t)):
            pic = "Topics/BackgroundArt/%s_%d" % (t.key, n)
            write(pic + ".svg", svg)
            asset = "Topics/Background/%s_%d" % (t.key, n)
            write_json(asset, {"sprite": pic})
            paths.append(asset)
        events.append({"eventName": t.event_name, "eventBannerSprite": banner, "eventBackgroundPaths": paths})
    write_json("Config/FashionEventConfig", {"listFashionEvents": events})

    icons, bgs = [], []
    for n, svg in enumerate(scenes.avatar_icons()):
        p = "Avatars/Icon/avatar_%02d" % n
        write(p + ".svg", svg)
        icons.append(p)
    for n, svg in enumerate(scenes.avatar_backgrounds()):
        p = "Avatars/Background/avatar_bg_%02d" % n
        write(p + ".svg", svg)
        bgs.append(p)
    write_json("Config/AvatarSpriteConfig", {"avatarIcons": icons, "avatarBackgrounds": bgs})
    # the loading screen's figures (listed by Settings/StartUpSettings)
    for n, svg in enumerate(scenes.loading_figures()):
        write("Avatars/Loading/loading_%02d.svg" % n, svg)
    write_json("Config/OpponentNames", {"names": OPPONENT_NAMES, "strListNames": ";".join(OPPONENT_NAMES)})

    problems = check.run(CONTENT, [t.event_name for t in TOPICS], list(TUTORIAL), DEFAULT_LOOKS)
    if problems:
        for p in problems:
            print("content check:", p, file=sys.stderr)
        sys.exit(1)
    print("content written to %s" % CONTENT)


if __name__ == "__main__":
    main()
