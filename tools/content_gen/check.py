"""Reads the written content back and reports every inconsistency found."""
import json
import os
import xml.etree.ElementTree as ET

SLOTS = ["eye", "skin", "hair", "eyebrow", "mascara", "eyeshadow", "cushion", "lip", "bracelet", "neckbow", "hat",
         "earring", "glass", "shoe", "dress", "bag", "skirtbikini"]

# the look of the first saved doll of a new install (38 entries)
NEW_INSTALL_LOOK = [0, 0, -1, -1, -1, 10, -1, 14, 0, -1, -1, 10, -1, 0] + [-1] * 24

TAGS = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon"}
ATTRS = {"xmlns", "width", "height", "viewBox", "transform", "d", "x", "y", "rx", "ry", "cx", "cy", "r", "points",
         "fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap", "opacity", "fill-opacity", "stroke-opacity"}
MAX_BYTES = 30 * 1024 * 1024


def _load(content, path):
    with open(os.path.join(content, path + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


def _sprite(content, path):
    return os.path.isfile(os.path.join(content, path + ".svg"))


def check_svg(full):
    out = []
    try:
        root = ET.parse(full).getroot()
    except ET.ParseError as e:
        return ["%s: not XML (%s)" % (full, e)]
    if root.tag.split("}")[-1] != "svg":
        out.append("%s: root is not svg" % full)
    for a in ("width", "height", "viewBox"):
        if a not in root.attrib:
            out.append("%s: svg without %s" % (full, a))
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in TAGS:
            out.append("%s: element <%s> not drawn well by the game's rasteriser" % (full, tag))
        for a, v in el.attrib.items():
            if a not in ATTRS:
                out.append("%s: attribute %s on <%s>" % (full, a, tag))
            if "url(" in v or "nan" in v.lower() or "inf" in v.lower():
                out.append("%s: bad value %s=%s" % (full, a, v))
        if tag in ("path", "rect", "circle", "ellipse", "polygon") and "fill" not in el.attrib:
            out.append("%s: <%s> without fill (would draw black)" % (full, tag))
    return out


def run(content, event_names, tutorial_names, default_looks):
    bad = []
    names = ["DecoreConfig" + n for n in event_names] + list(tutorial_names)
    cats = {}
    for n in names:
        try:
            cats[n] = _load(content, "ListSpriteTopics/" + n)
        except (OSError, ValueError) as e:
            bad.append("catalogue %s unreadable: %s" % (n, e))
    if not cats:
        return bad
    lengths = None
    for n, c in cats.items():
        spr, ico, lck = c["listDecoreSprites"], c["listDecoreIcons"], c["listAdLocks"]
        if not (len(spr) == len(ico) == len(lck) == 17):
            bad.append("%s: %d/%d/%d lists, want 17 each" % (n, len(spr), len(ico), len(lck)))
            continue
        ls = []
        for s in range(17):
            a, b, k = spr[s]["sprites"], ico[s]["sprites"], lck[s]["listLockAd"]
            if not (len(a) == len(b) == len(k)):
                bad.append("%s slot %s: %d sprites, %d icons, %d locks" % (n, SLOTS[s], len(a), len(b), len(k)))
            if not a:
                bad.append("%s slot %s empty" % (n, SLOTS[s]))
                continue
            if k[0]:
                bad.append("%s slot %s: first item locked" % (n, SLOTS[s]))
            if s >= 8 and len(a) < 6:
                bad.append("%s slot %s: only %d items" % (n, SLOTS[s], len(a)))
            if SLOTS[s] != "skin" and not any(k):
                bad.append("%s slot %s: nothing locked" % (n, SLOTS[s]))
            for p in a + b:
                if not _sprite(content, p):
                    bad.append("%s slot %s: missing sprite %s" % (n, SLOTS[s], p))
            ls.append(len(a))
        if lengths is None:
            lengths = ls
        elif ls != lengths:
            bad.append("%s: slot lengths %s differ from %s (one item list serves every topic)" % (n, ls, lengths))
    first = next(iter(cats.values()))

    # face placement and the sprite lists that replace mascara, eyeshadow and lip
    face = _load(content, "Config/FaceDecore")["listModelFacesConfig"][0]
    parts = sorted(t["partName"] for t in face["listTransformsData"])
    if parts != sorted(["eye", "eyebrow", "mascara", "eyeshadow", "lip"]):
        bad.append("face placement names %s" % parts)
    for key, slot in (("listPathsMascara", 4), ("listPathsEyeShadow", 5), ("listPathsLip", 7)):
        for n, c in cats.items():
            if face[key] != c["listDecoreSprites"][slot]["sprites"]:
                bad.append("%s differs from %s's %s list (icons would not match the drawn sprite)" % (key, n, SLOTS[slot]))

    # looks must index real items in every catalogue
    def in_range(look, what):
        for n, c in cats.items():
            for s, v in enumerate(look[:17]):
                if v >= len(c["listDecoreSprites"][s]["sprites"]):
                    bad.append("%s: %s slot %s = %d beyond the list" % (n, what, SLOTS[s], v))
    models = _load(content, "Config/DefaultModelDecore")["listDefaultModelDecore"]
    if len(models) != len(first["listDecoreSprites"][1]["sprites"]):
        bad.append("%d default looks for %d body models" % (len(models), len(first["listDecoreSprites"][1]["sprites"])))
    for m, d in enumerate(models):
        look = d["listSelectedItems"]
        if len(look) != 18 or look[1] != m:
            bad.append("default look %d: %d entries, skin %s" % (m, len(look), look[1] if len(look) > 1 else None))
        for s in (0, 2, 3, 4, 7, 14):
            if look[s] < 0:
                bad.append("default look %d leaves slot %s empty" % (m, SLOTS[s]))
        in_range(look, "default look %d" % m)
    in_range(NEW_INSTALL_LOOK, "new-install look")
    hairs = _load(content, "Config/DefaultHairsForSkin")["listDefaultHairsForSkin"]
    if len(hairs) != len(models) or not all(_sprite(content, h) for h in hairs):
        bad.append("default hairs: %d for %d models, or missing" % (len(hairs), len(models)))

    # items free without unlocking
    li = _load(content, "Config/ListItemScriptable")["listItemsInfo"]
    if len(li) != 17:
        bad.append("item list has %d slots" % len(li))
    for s, entry in enumerate(li):
        for it in entry["listItemsInfo"]:
            for n, c in cats.items():
                if it["decoreId"] != s or it["itemId"] >= len(c["listDecoreSprites"][s]["sprites"]) or \
                        c["listAdLocks"][s]["listLockAd"][it["itemId"]]:
                    bad.append("item list slot %s entry %s not a free item of %s" % (SLOTS[s], it, n))

    # unlock ids
    ids = _load(content, "Config/SpriteIds")["sprites"]
    by_path = {e["path"]: e["id"] for e in ids}
    if len(by_path) != len(ids) or len(set(by_path.values())) != len(ids):
        bad.append("sprite ids not unique")
    for n, c in cats.items():
        for lst in c["listDecoreIcons"]:
            for p in lst["sprites"]:
                if p not in by_path:
                    bad.append("%s: icon %s has no id" % (n, p))

    # topics, avatars, names
    ev = _load(content, "Config/FashionEventConfig")["listFashionEvents"]
    if [e["eventName"] for e in ev] != list(event_names):
        bad.append("topic names %s" % [e["eventName"] for e in ev])
    for e in ev:
        if not _sprite(content, e["eventBannerSprite"]):
            bad.append("banner missing for %s" % e["eventName"])
        if len(e["eventBackgroundPaths"]) < 2:
            bad.append("%s: fewer than two backgrounds" % e["eventName"])
        for p in e["eventBackgroundPaths"]:
            if not _sprite(content, _load(content, p)["sprite"]):
                bad.append("background %s points at nothing" % p)
    av = _load(content, "Config/AvatarSpriteConfig")
    if len(av["avatarIcons"]) < 12 or len(av["avatarBackgrounds"]) < 6:
        bad.append("avatar set too small")
    for p in av["avatarIcons"] + av["avatarBackgrounds"]:
        if not _sprite(content, p):
            bad.append("avatar %s missing" % p)
    on = _load(content, "Config/OpponentNames")
    if len(set(on["names"])) < 40 or on["strListNames"].split(";") != on["names"]:
        bad.append("opponent names: %d unique, joined text differs" % len(set(on["names"])))

    lay = _load(content, "Config/DollLayout")
    if sorted(lay["drawingOrder"]) != sorted(SLOTS):
        bad.append("drawing order does not name every slot once")

    # every picture in the owned folders
    total = 0
    for top in ("ListSpriteTopics", "Dolls", "Topics", "Avatars", "Config"):
        for dp, _, fs in os.walk(os.path.join(content, top)):
            for f in fs:
                full = os.path.join(dp, f)
                total += os.path.getsize(full)
                if f.endswith(".svg"):
                    bad += check_svg(full)
    if total > MAX_BYTES:
        bad.append("content is %d bytes" % total)
    return bad
