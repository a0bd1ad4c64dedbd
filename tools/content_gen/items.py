"""The item registry: every doll sprite and icon the catalogues reference."""
from svg import doc, group, bbox_of, stroke_scale, T, S, M, circle, ellipse, rect, path, line, OUT, sw, shade, tint
import body
import face
import hair
import clothes
import accessories as acc
from topics import TOPICS, HAIR

SLOTS = ["eye", "skin", "hair", "eyebrow", "mascara", "eyeshadow", "cushion", "lip", "bracelet", "neckbow", "hat",
         "earring", "glass", "shoe", "dress", "bag", "skirtbikini"]
SLOT = {n: i for i, n in enumerate(SLOTS)}

ICON = 200          # icon canvas (square)
ICON_SW = 5.0       # outline weight inside an icon

# group codes for ids: 0 shared items, 1..9 the topics in event order
GROUPS = ["common"] + [t.key for t in TOPICS]

DEFAULT_HAIR = [("long_wavy", "#8a5a44"), ("twin_tails", "#e9c17e"), ("bob", "#4d3a45"), ("curly_puff", "#4a3431"),
                ("long_curly", "#352a2e")]


class Item:
    def __init__(self, slot, grp, index, draw, icon=None, name=None, icon_mode="fit"):
        self.slot, self.group, self.index = slot, grp, index
        self.draw, self.icon_fn, self.icon_mode = draw, icon or draw, icon_mode
        self.name = name or "%s_%s_%02d" % (SLOTS[slot], grp, index)

    @property
    def sprite_path(self):
        return "Dolls/%s/%s" % (SLOTS[self.slot], self.name)

    @property
    def icon_path(self):
        return "Dolls/%s/icons/%s" % (SLOTS[self.slot], self.name)

    @property
    def id(self):
        """Unlock id: group, slot and position, so appending items never moves another's key."""
        return (GROUPS.index(self.group) + 1) * 10000 + self.slot * 100 + self.index

    def sprite_svg(self):
        return doc(body.W, body.H, self.draw())

    def icon_svg(self):
        return icon_doc(self.icon_fn, self.icon_mode)


def icon_doc(fn, mode="fit", pad=16, max_scale=6.0):
    if mode == "portrait":
        s, cx, cy = 0.78, 300, 250
    else:
        b = bbox_of(fn())
        s = min((ICON - 2 * pad) / max(b.w, 1), (ICON - 2 * pad) / max(b.h, 1), max_scale)
        cx, cy = (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2
    # outlines about 5 px in the icon; items shrunk to fit (gowns, long hair) get finer
    # lines so that their small details do not drown in outline
    with stroke_scale(max(2.5, min(ICON_SW, 4.0 * s)) / s):
        els = fn()
    return doc(ICON, ICON, [group(els, T(ICON / 2, ICON / 2) * S(s) * T(-cx, -cy))])


# ---------------------------------------------------------------- shared face items

def _one_eye(e):
    return lambda: face.eye_local(e.shape, e.iris, False)


def _one_brow(b):
    return lambda: [path(face.brow_outline(face.BROW_SHAPES[b.shape]), fill=b.colour, stroke=shade(b.colour, 0.3), width=sw(0.4))]


def _mascara_icon(m):
    """Lashes on a pale, blank eye so that the icon reads as an eye's lashes."""
    def fn():
        lower, _ = face.EYE_SHAPES["almond"]
        outline = [face.UPPER[0] + ("c",)] + face.UPPER[1:-1] + [face.UPPER[-1] + ("c",)] + lower
        return [path(outline, fill="#ffffff", stroke="#d9c8d0", width=sw(0.6)),
                ellipse(1, 2, 12, 14, fill="#eadfe6", stroke=None)] + face.mascara_local(m.style, m.colour)
    return fn


def _ghost_feet():
    """Pale feet behind a shoe icon: open shoes and sandals need a foot to read."""
    pale, line_c = "#f4ebe7", "#e2d4d8"
    el = []
    for mirror in (False, True):
        x = body.FOOT_L[0]
        pts = [(x - 11, 880), (x - 12, 920), (x - 18, 950), (x - 12, 965), (x + 2, 967), (x + 14, 958), (x + 13, 920), (x + 12, 880)]
        shape = path(pts, fill=pale, stroke=line_c, width=sw(0.6))
        el.append(group([shape], M(-1, 0, 0, 1, 600, 0)) if mirror else shape)
    return el


def _shadow_icon(s):
    def fn():
        el = [circle(0, 0, 84, fill="#f3ecf8")]
        if s.style == "duo":
            el += [path([(0, -64), (-46, -44), (-64, 0), (-46, 44), (0, 64, "c"), (0, -64, "c")], fill=s.colour),
                   path([(0, -64, "c"), (0, 64, "c"), (46, 44), (64, 0), (46, -44)], fill=tint(s.colour, 0.5))]
        else:
            el.append(circle(0, 0, 64, fill=s.colour, width=sw(0.7)))
        if s.style == "glitter":
            el += [circle(x, y, r, fill="#ffffff", stroke=None) for x, y, r in ((-24, -18, 6), (10, -32, 5), (28, 8, 7), (-8, 22, 5), (-30, 20, 4), (16, 34, 4))]
        if s.style == "wing":
            el.append(path([(-30, 26), (30, 6), (36, -18, "c"), (10, 10)], fill=shade(s.colour, 0.15), stroke=None))
        el.append(path([(-40, -34), (-20, -50), (6, -54)], stroke="#ffffff", width=sw(1.2), closed=False))
        return el
    return fn


def _blush_icon(b):
    def fn():
        el = [rect(-84, -84, 168, 168, rx=40, fill="#f7eef2"), ellipse(0, 0, 60, 60, fill=b.colour, width=sw(0.7))]
        el += [group(face.blush_local(b.style, "#ffffff" if b.style in ("round", "wide") else b.colour), S(2.2))] if b.style not in ("round", "wide") else []
        el.append(path([(-36, -30), (-16, -44), (8, -48)], stroke="#ffffff", width=sw(1.2), closed=False))
        return el
    return fn


def _lip_icon(l):
    return lambda: face.lip_shape(l.shape, l.colour)


def shared_items():
    items = []
    for i, (shape, iris) in enumerate(face.EYE_ITEMS):
        e = face.Eye(shape, iris)
        items.append(Item(SLOT["eye"], "common", i, e.draw, _one_eye(e)))
    for m, model in enumerate(body.MODELS):
        items.append(Item(SLOT["skin"], "common", m, (lambda mm: lambda: body.body_parts(mm))(model),
                          name="skin_model_%02d" % m, icon_mode="portrait"))
    for i, entry in enumerate(face.BROW_ITEMS):
        b = face.Brow(*entry)
        items.append(Item(SLOT["eyebrow"], "common", i, b.draw, _one_brow(b)))
    for i, entry in enumerate(face.MASCARA_ITEMS):
        m = face.Mascara(*entry)
        items.append(Item(SLOT["mascara"], "common", i, m.draw, _mascara_icon(m)))
    for i, entry in enumerate(face.SHADOW_ITEMS):
        s = face.Shadow(*entry)
        items.append(Item(SLOT["eyeshadow"], "common", i, s.draw, _shadow_icon(s)))
    for i, entry in enumerate(face.BLUSH_ITEMS):
        b = face.Blush(*entry)
        items.append(Item(SLOT["cushion"], "common", i, b.draw, _blush_icon(b)))
    for i, entry in enumerate(face.LIP_ITEMS):
        l = face.Lip(*entry)
        items.append(Item(SLOT["lip"], "common", i, l.draw, _lip_icon(l)))
    # dress item 0 is "no dress": the slot is never empty, so it draws nothing
    items.append(Item(SLOT["dress"], "common", 0, lambda: [rect(0, 0, 1, 1, fill="#ffffff", stroke=None, extra={"fill-opacity": 0})],
                      _no_dress_icon, name="dress_none"))
    return items


def default_hair_items():
    """One default hair per model; model 0's stands in as hair item 0 of every catalogue."""
    out = []
    for m, (style, colour) in enumerate(DEFAULT_HAIR):
        out.append(Item(SLOT["hair"], "common", m, (lambda s, c: lambda: hair.draw_style(s, c)[0])(style, colour),
                        name="hair_default_%02d" % m))
    return out


# ---------------------------------------------------------------- topic items

def _colour(t, v):
    if v.startswith("#"):
        return v
    return t.palette[int(v) % len(t.palette)]


def palette_for(t, entry, i):
    parts = entry.split(":")
    name = parts[0]
    main = _colour(t, parts[1]) if len(parts) > 1 else t.palette[i % len(t.palette)]
    motif = parts[2] if len(parts) > 2 else None
    trim = t.trims[i % len(t.trims)]
    if trim.lower() == main.lower():
        trim = t.trims[(i + 1) % len(t.trims)]
    return name, clothes.Pal(main, trim, t.accent, motif, "#ffffff" if motif in ("snow", "sparkle") else None)


TEMPLATES = {
    "dress": clothes.DRESSES, "skirtbikini": clothes.SKIRTS, "shoe": clothes.SHOES, "hat": acc.HATS,
    "neckbow": acc.NECKS, "earring": acc.EARRINGS, "glass": acc.GLASSES, "bag": acc.BAGS, "bracelet": acc.BRACELETS,
}


def _no_dress_icon():
    return [line([(-50, 20), (0, -16), (50, 20), (-50, 20)], stroke=OUT, width=sw(1.0), smooth=False),
            line([(0, -16), (0, -34), (10, -44), (2, -54)], stroke=OUT, width=sw(1.0))]


def topic_items(t):
    items = []
    gi = t.key
    # hair 1..11: the topic's styles and colours, every other one with the topic's ornament
    for i, (style, cname) in enumerate(t.hair, start=1):
        def draw(style=style, c=HAIR[cname], i=i):
            el, clips = hair.draw_style(style, c)
            if i % 2 == 1:
                for x, y in clips[:2]:
                    el = el + hair.clip(t.clip, x, y)
            return el
        items.append(Item(SLOT["hair"], gi, i, draw))
    for slot, entries in t.slots.items():
        start = 1 if slot == "dress" else 0
        for k, entry in enumerate(entries):
            idx = start + k
            name, pal = palette_for(t, entry, idx)
            tpl = TEMPLATES[slot][name]
            draw = (lambda f, p: lambda: f(p))(tpl, pal)
            icon = (lambda f, p: lambda: f.icon(p))(tpl, pal) if hasattr(tpl, "icon") else None
            if slot == "shoe":
                icon = (lambda f, p: lambda: _ghost_feet() + f(p))(tpl, pal)
            items.append(Item(SLOT[slot], gi, idx, draw, icon))
    return items
