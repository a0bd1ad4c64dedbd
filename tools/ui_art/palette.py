"""The one palette of the interface kit.

Every sprite in content/UI takes its colours and its outline weight from
here, so a change of tone is made once and the whole kit follows.
The outline is the dolls' dark warm plum, which keeps menus and dolls in
one family.
"""

OUTLINE = "#6b4650"        # the one outline colour (same plum as the dolls)
OUTLINE_SOFT = "#c29bb0"   # background scenery: same weight, pushed back
W = 5                      # outline weight in pixels at the design size
DETAIL = 3                 # inner detail lines (facets, seams)

WHITE = "#ffffff"
CREAM = "#fff7f1"          # panel bodies
CREAM_LIP = "#f5e1e6"      # the soft lower edge of panel bodies
DIM = "#2b1d26"            # the dim sheet behind popups (drawn semi-transparent)


class Tone:
    """One pastel hue in four steps: base fill, highlight, shade, deep accent."""

    def __init__(self, base, light, shade, deep):
        self.base = base
        self.light = light
        self.shade = shade
        self.deep = deep


ROSE = Tone("#f7a3c2", "#fdd6e4", "#e682a8", "#c9648c")
PEACH = Tone("#ffc4a5", "#ffe4d4", "#f3a27f", "#d9835f")
LAVENDER = Tone("#c9b3f2", "#ebe1fc", "#a98fde", "#8c72c6")
MINT = Tone("#a3e4c6", "#d6f6e7", "#72cba4", "#51ae87")
BUTTER = Tone("#ffe08c", "#fff4c8", "#f4c453", "#d9a43c")
SKY = Tone("#acdaf7", "#ddf1fd", "#82c0e9", "#5f9fd1")
GREY = Tone("#d6cdd3", "#eee8ec", "#b4a8b0", "#93878f")
RED = Tone("#f4708a", "#fcb0be", "#da5270", "#bb3b56")
GO = Tone("#93dea6", "#d3f5dc", "#62c27f", "#45a463")   # go / claim green

# the spin wheel's six segments, clockwise from the top
WHEEL = [ROSE, BUTTER, MINT, LAVENDER, PEACH, SKY]
