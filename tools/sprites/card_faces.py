#!/usr/bin/env python3
"""Writes the composed card-face and item pictures of data/Sprites/Faces and data/Sprites/Items.

The skeleton and goblin families share one body each and differ by what they hold or wear, so
they are put together here from parts rather than drawn file by file. Every picture is a
256 x 256 SVG in the house style (a dark outline, light from above, a soft drop shadow), using
only what the game's SVG loader draws: paths, basic shapes, solid fills, strokes and linear or
radial gradients in percent. Run it from the repository root after changing a part:

    python3 tools/sprites/card_faces.py
"""
import os

OUT = "data/Sprites"
INK = "#1c1612"          # the outline every picture shares
BONE, BONE_SHADE = "#d8cfb6", "#9a8f74"
STEEL = [("0", "#e4e8ee"), ("0.55", "#8d97a6"), ("1", "#454c58")]
WOOD = [("0", "#a8743e"), ("1", "#5a3818")]
GOLD = [("0", "#ffe08a"), ("0.5", "#d39a32"), ("1", "#7c5214")]


class Svg:
    def __init__(self):
        self.defs, self.body, self.ids = [], [], set()

    def linear(self, gid, stops, x2="0%", y2="100%"):
        if gid not in self.ids:
            self.ids.add(gid)
            s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
            self.defs.append(f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, gid, stops, cx="50%", cy="40%", r="60%"):
        if gid not in self.ids:
            self.ids.add(gid)
            s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
            self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, text):
        self.body.append(text)

    def path(self, d, fill, stroke=INK, width=5, extra=""):
        st = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
        self.add(f'<path d="{d}" fill="{fill}"{st}{extra}/>')

    def shadowed(self, d, fill, stroke=INK, width=5):
        self.add(f'<path d="{d}" fill="#000" fill-opacity="0.35" transform="translate(0,5)"/>')
        self.path(d, fill, stroke, width)

    def line(self, x1, y1, x2, y2, color, width, cap="round", opacity=None):
        op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<path d="M{x1},{y1} L{x2},{y2}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="{cap}"{op}/>')

    def stroke(self, d, color, width, opacity=None):
        op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"{op}/>')

    def circle(self, cx, cy, r, fill, stroke=INK, width=5, extra=""):
        st = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{st}{extra}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, width=5, extra=""):
        st = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
        self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{st}{extra}/>')

    def text(self, size=256):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n' + "\n".join(self.body) + "\n</svg>\n")


def bone(s, x1, y1, x2, y2, w=11):
    s.line(x1, y1, x2, y2, INK, w + 7)
    s.line(x1, y1, x2, y2, BONE, w)
    s.line(x1 + 1, y1 + 2, x2 + 1, y2 + 2, BONE_SHADE, max(2, w // 3), opacity=0.6)


def knob(s, x, y, r=7):
    s.circle(x, y, r, BONE, INK, 4)


# ---------------------------------------------------------------- the skeleton family

ARMS = {  # shoulder, elbow, hand of the skeleton's right arm (the picture's left)
    "raised": ((104, 114), (78, 128), (64, 100)),
    "side": ((104, 114), (80, 134), (66, 146)),
}


def skull(s, glow="#ff7a2a"):
    fill = s.radial("bone", [("0", "#f1ead6"), ("0.7", BONE), ("1", "#a79c80")], cy="35%")
    s.add('<ellipse cx="128" cy="66" rx="40" ry="39" fill="#000" fill-opacity="0.35" transform="translate(0,5)"/>')
    s.path("M96,74 C88,40 104,26 128,26 C152,26 168,40 160,74 L154,86 L150,102 L106,102 L102,86 Z", fill)
    for x in (113, 143):
        s.ellipse(x, 66, 11, 12, "#1a120e", INK, 3)
        s.circle(x, 68, 3.5, glow, None, extra=' fill-opacity="0.95"')
    s.path("M128,76 L122,88 L134,88 Z", "#1a120e", INK, 2)
    s.path("M110,94 L146,94", "none", INK, 3)
    for x in (116, 122, 128, 134, 140):
        s.line(x, 90, x, 100, INK, 2.5)


def torso(s):
    s.path("M106,118 Q128,110 150,118 L146,164 Q128,172 110,164 Z", "#2a221a", INK, 4)
    bone(s, 128, 110, 128, 172, 8)
    for y, half in ((124, 22), (136, 21), (148, 19), (159, 15)):
        s.stroke(f"M{128 - half},{y + 5} Q128,{y - 5} {128 + half},{y + 5}", INK, 10)
        s.stroke(f"M{128 - half},{y + 5} Q128,{y - 5} {128 + half},{y + 5}", BONE, 5)
    bone(s, 100, 114, 156, 114, 8)
    s.path("M104,172 Q128,162 152,172 L148,190 Q128,182 108,190 Z", BONE, INK, 4)


def legs(s):
    for sign in (-1, 1):
        hip, knee, foot = (128 + sign * 12, 188), (128 + sign * 20, 218), (128 + sign * 18, 246)
        bone(s, *hip, *knee, 10)
        bone(s, *knee, *foot, 9)
        knob(s, *knee, 6)
        bone(s, foot[0], foot[1], foot[0] + sign * 12, foot[1] + 2, 7)


def arm(s, pose, hand_back=False):
    (sx, sy), (ex, ey), (hx, hy) = ARMS[pose]
    bone(s, sx, sy, ex, ey, 9)
    bone(s, ex, ey, hx, hy, 8)
    knob(s, ex, ey, 6)
    if not hand_back:
        knob(s, hx, hy, 8)


def other_arm(s, holds_shield):
    hand = (170, 158) if holds_shield else (160, 186)
    bone(s, 152, 114, 170, 140, 9)
    bone(s, 170, 140, *hand, 8)
    knob(s, 170, 140, 6)
    knob(s, *hand, 7)


def knife(s, x, y):
    s.shadowed(f"M{x - 9},{y - 10} L{x - 6},{y - 70} L{x + 12},{y - 52} L{x + 9},{y - 10} Z",
               s.linear("steel", STEEL, x2="100%", y2="0%"))
    s.line(x - 2, y - 16, x - 3, y - 58, "#ffffff", 2.5, opacity=0.55)
    s.path(f"M{x - 16},{y - 12} L{x + 16},{y - 8}", "none", INK, 10)
    s.path(f"M{x - 14},{y - 12} L{x + 14},{y - 8}", "none", "#6a6f78", 5)
    s.path(f"M{x - 2},{y - 6} L{x + 2},{y + 20}", "none", INK, 13)
    s.path(f"M{x - 2},{y - 6} L{x + 2},{y + 20}", "none", "#5a341a", 8)


def club(s, x, y):
    s.shadowed(f"M{x - 6},{y + 18} L{x - 30},{y - 56} C{x - 44},{y - 92} {x - 2},{y - 102} {x + 6},{y - 70} L{x + 8},{y + 16} Z",
               s.linear("wood", WOOD, x2="100%", y2="0%"))
    for dx, dy in ((-18, -60), (-8, -36), (-22, -80), (-6, -76)):
        s.circle(x + dx, y + dy, 4, "#3a2210", None)


def sword(s, x, y, length=96):
    tip = y - length
    s.shadowed(f"M{x - 9},{y - 10} L{x - 9},{tip + 16} L{x},{tip} L{x + 9},{tip + 16} L{x + 9},{y - 10} Z",
               s.linear("steel", STEEL, x2="100%", y2="0%"))
    s.line(x, y - 14, x, tip + 16, "#ffffff", 2, opacity=0.5)
    s.path(f"M{x - 24},{y - 10} L{x + 24},{y - 10}", "none", INK, 12)
    s.path(f"M{x - 22},{y - 10} L{x + 22},{y - 10}", "none", s.linear("gold", GOLD), 6)
    s.path(f"M{x},{y - 6} L{x},{y + 14}", "none", INK, 13)
    s.path(f"M{x},{y - 6} L{x},{y + 14}", "none", "#5a341a", 8)
    s.circle(x, y + 18, 6, s.linear("gold", GOLD), INK, 3)


def bow(s, x, y):
    top, bottom = (x + 14, y - 92), (x + 14, y + 88)
    s.stroke(f"M{top[0]},{top[1]} L{bottom[0]},{bottom[1]}", "#d9d0b8", 2.5)
    s.stroke(f"M{top[0]},{top[1]} C{x - 40},{y - 60} {x - 40},{y + 56} {bottom[0]},{bottom[1]}", INK, 13)
    s.stroke(f"M{top[0]},{top[1]} C{x - 40},{y - 60} {x - 40},{y + 56} {bottom[0]},{bottom[1]}", "#8a5a2c", 7)
    s.line(x - 26, y - 8, x - 26, y + 8, "#3a2210", 10)


def shield(s, cx, cy):
    s.shadowed(f"M{cx - 34},{cy - 40} L{cx + 34},{cy - 40} C{cx + 36},{cy + 4} {cx + 24},{cy + 34} {cx},{cy + 52} C{cx - 24},{cy + 34} {cx - 36},{cy + 4} {cx - 34},{cy - 40} Z",
               s.linear("shieldwood", [("0", "#7c5a3a"), ("1", "#3c2616")]))
    s.path(f"M{cx - 26},{cy - 32} L{cx + 26},{cy - 32} C{cx + 27},{cy + 2} {cx + 18},{cy + 26} {cx},{cy + 40} C{cx - 18},{cy + 26} {cx - 27},{cy + 2} {cx - 26},{cy - 32} Z",
           "none", "#8d97a6", 4)
    s.circle(cx, cy - 2, 10, s.linear("steel", STEEL), INK, 3)


def helmet(s):
    s.shadowed("M88,54 C84,10 172,10 168,54 Z",
               s.linear("iron", [("0", "#a4aab2"), ("0.6", "#5e656e"), ("1", "#2e3238")]))
    s.path("M84,48 L172,48 L170,60 L86,60 Z", s.linear("rust", [("0", "#8a5a3a"), ("1", "#4a2a18")]), INK, 4)
    s.path("M124,56 L132,56 L132,82 L124,82 Z", "#5e656e", INK, 3)
    s.stroke("M102,36 C108,24 120,20 130,20", "#ffffff", 4, opacity=0.4)


def crown(s):
    g = s.linear("gold", GOLD)
    s.shadowed("M92,46 L98,14 L112,34 L128,8 L144,34 L158,14 L164,46 Z", g)
    s.path("M90,42 L166,42 L164,54 L92,54 Z", g, INK, 4)
    s.circle(128, 30, 7, s.radial("ember", [("0", "#ffb08a"), ("0.5", "#e0301c"), ("1", "#6a0c08")]), INK, 3)
    for x in (106, 150):
        s.circle(x, 48, 3.5, "#e0301c", None)


def robe(s):
    s.shadowed("M100,112 C70,140 60,200 52,250 L204,250 C196,200 186,140 156,112 Z",
               s.linear("robe", [("0", "#5a2a52"), ("1", "#1e0c1c")]))
    s.path("M100,112 L156,112 L150,126 L106,126 Z", s.linear("gold", GOLD), INK, 3)


def scepter(s, x, y):
    s.line(x, y + 30, x - 8, y - 80, INK, 12)
    s.line(x, y + 30, x - 8, y - 80, "#c89a3a", 6)
    s.circle(x - 9, y - 88, 12, s.radial("ember", [("0", "#ffb08a"), ("0.5", "#e0301c"), ("1", "#6a0c08")]), INK, 4)


def skeleton(weapon, extra=None, pose="raised"):
    s = Svg()
    holds_shield = extra == "shield"
    if extra == "king":
        robe(s)
    else:
        legs(s)
        torso(s)
    hand = ARMS[pose][2]
    if weapon == "bow":
        bow(s, *hand)
    arm(s, pose)
    other_arm(s, holds_shield)
    if extra == "king":
        scepter(s, 160, 186)
    skull(s)
    if extra == "helmet":
        helmet(s)
    if extra == "king":
        crown(s)
    if weapon == "knife":
        knife(s, *hand)
    elif weapon == "club":
        club(s, *hand)
    elif weapon == "sword":
        sword(s, *hand, length=118)
    if holds_shield:
        shield(s, 178, 168)
    if weapon != "bow":
        knob(s, *hand, 8)
    return s.text()


# ---------------------------------------------------------------- the goblin family

def goblin(weapon, headgear=None):
    s = Svg()
    skin = s.radial("skin", [("0", "#93a858"), ("0.7", "#5f7434"), ("1", "#36441c")], cy="35%")
    vest = s.linear("vest", [("0", "#6e4a2c"), ("1", "#2e1c10")])
    # body and the arm that holds the weapon
    s.shadowed("M70,250 C70,196 90,168 128,164 C166,168 186,196 186,250 Z",
               s.linear("plate", [("0", "#8a929c"), ("1", "#343a42")]) if headgear else vest)
    if headgear == "warlord":
        for x, y in ((110, 200), (146, 206), (128, 226)):
            s.path(f"M{x},{y - 10} L{x + 7},{y} L{x},{y + 10} L{x - 7},{y} Z", "#e0301c", INK, 3)
    s.stroke("M84,196 C66,182 58,160 62,138", INK, 24)
    s.stroke("M84,196 C66,182 58,160 62,138", skin, 15)
    if weapon == "axe":
        s.line(64, 150, 46, 20, INK, 12)
        s.line(64, 150, 46, 20, "#6a4424", 6)
        s.shadowed("M50,40 C20,30 10,60 24,84 L52,66 Z", s.linear("steel", STEEL, x2="100%", y2="0%"))
        s.shadowed("M48,36 C70,16 92,36 84,60 L54,58 Z", s.linear("steel", STEEL, x2="100%", y2="0%"))
    # head with its long ears
    s.shadowed("M86,96 L24,70 L80,122 Z", skin)
    s.shadowed("M170,96 L232,70 L176,122 Z", skin)
    s.shadowed("M128,52 C172,52 182,88 176,118 C170,150 150,164 128,164 C106,164 86,150 80,118 C74,88 84,52 128,52 Z", skin)
    s.path("M96,96 L120,106", "none", INK, 6)
    s.path("M160,96 L136,106", "none", INK, 6)
    for x in (108, 148):
        s.ellipse(x, 112, 10, 7, "#f0c23a", INK, 3)
        s.ellipse(x, 112, 2.5, 6, INK, None)
    s.path("M120,118 L128,134 L136,118", "none", INK, 4)
    s.path("M106,146 Q128,138 150,146", "none", INK, 5)
    s.path("M110,146 L114,136 L118,145 Z", "#efe6cc", INK, 2)
    s.path("M146,146 L142,136 L138,145 Z", "#efe6cc", INK, 2)
    if headgear == "helmet":
        s.shadowed("M80,92 C74,36 182,36 176,92 Z",
                   s.linear("iron", [("0", "#a4aab2"), ("0.6", "#5e656e"), ("1", "#2e3238")]))
        s.path("M76,86 L180,86 L178,98 L78,98 Z", "#4a5058", INK, 4)
        s.path("M124,94 L132,94 L132,124 L124,124 Z", "#5e656e", INK, 3)
    if headgear == "warlord":
        s.shadowed("M82,92 C76,36 180,36 174,92 Z",
                   s.linear("iron", [("0", "#8a8f98"), ("0.6", "#4a5058"), ("1", "#24282e")]))
        s.path("M78,86 L178,86 L176,98 L80,98 Z", s.linear("gold", GOLD), INK, 4)
        s.shadowed("M92,70 C70,56 64,34 72,12 C82,34 96,44 108,56 Z", "#e8dcc0")
        s.shadowed("M164,70 C186,56 192,34 184,12 C174,34 160,44 148,56 Z", "#e8dcc0")
        for x in (108, 148):
            s.circle(x, 112, 3, "#ff5a2a", None)
    hand = (62, 134)
    if weapon == "club":
        club(s, *hand)
    elif weapon == "knife":
        knife(s, *hand)
    elif weapon == "sword":
        sword(s, *hand, length=100)
    s.circle(*hand, 11, skin, INK, 4)
    return s.text()


# ---------------------------------------------------------------- the haunted

def ghost(kind="ghost", shadow=False):
    s = Svg()
    colours = ([("0", "#5a5060"), ("0.6", "#2e2634"), ("1", "#120e16")] if shadow else
               [("0", "#e6eef4"), ("0.6", "#a9b8c6"), ("1", "#56677a")])
    sheet = s.radial("sheet", colours, cy="30%")
    d = ("M128,26 C76,26 58,74 58,124 L58,226 C68,212 78,212 88,226 C98,240 108,240 118,226 "
         "C128,212 138,212 148,226 C158,240 168,240 178,226 C188,212 198,212 198,226 L198,124 C198,74 180,26 128,26 Z")
    s.add(f'<path d="{d}" fill="#000" fill-opacity="0.3" transform="translate(0,5)"/>')
    s.path(d, sheet, INK, 5, ' fill-opacity="0.92"')
    s.path("M94,88 L120,98 C120,112 100,116 96,104 Z", "#141a22", INK, 3)
    s.path("M162,88 L136,98 C136,112 156,116 160,104 Z", "#141a22", INK, 3)
    s.path("M110,140 L118,132 L124,140 L132,132 L138,140 L146,134 L142,160 L128,168 L114,160 Z", "#141a22", INK, 3)
    if shadow:
        for x in (106, 150):
            s.circle(x, 100, 5, "#ff4a2a", None)
    s.stroke("M70,70 C78,50 96,40 112,38", "#ffffff", 5, opacity=0.45)
    if kind == "warrior":
        helmet_g = s.linear("iron", [("0", "#a4aab2"), ("0.6", "#5e656e"), ("1", "#2e3238")])
        s.shadowed("M78,78 C78,16 178,16 178,78 L166,74 C162,40 94,40 90,74 Z", helmet_g)
        s.path("M124,30 L132,30 L132,108 L124,108 Z", "#5e656e", INK, 3)
        s.stroke("M198,170 C214,160 222,150 224,136", INK, 18)
        s.stroke("M198,170 C214,160 222,150 224,136", "#3a3040" if shadow else "#a9b8c6", 10)
        sword(s, 224, 134, length=104)
    return s.text()


def vampire():
    s = Svg()
    cape = s.linear("cape", [("0", "#3a1020"), ("1", "#10060a")])
    s.shadowed("M20,250 C30,170 70,130 128,128 C186,130 226,170 236,250 Z", cape)
    s.shadowed("M60,150 L40,70 L100,128 Z", s.linear("collar", [("0", "#8a1a2a"), ("1", "#3a0810")]))
    s.shadowed("M196,150 L216,70 L156,128 Z", s.linear("collar", [("0", "#8a1a2a"), ("1", "#3a0810")]))
    s.path("M104,170 L128,150 L152,170 L128,250 Z", "#d8d2c8", INK, 3)
    s.path("M120,176 L128,168 L136,176 L128,210 Z", "#8a1a2a", INK, 2)
    skin = s.radial("pale", [("0", "#eae4e0"), ("0.7", "#b8b0b4"), ("1", "#6e6670")], cy="35%")
    s.shadowed("M128,44 C164,44 178,72 174,104 C170,134 150,152 128,152 C106,152 86,134 82,104 C78,72 92,44 128,44 Z", skin)
    s.path("M82,96 C78,50 104,30 128,46 C152,30 178,50 174,96 C166,70 150,62 128,76 C106,62 90,70 82,96 Z", "#1a1418", INK, 4)
    s.path("M96,98 L120,106", "none", INK, 6)
    s.path("M160,98 L136,106", "none", INK, 6)
    for x in (110, 146):
        s.ellipse(x, 112, 9, 6, "#d8201c", INK, 3)
    s.path("M114,136 Q128,142 142,136", "none", INK, 4)
    s.path("M118,137 L121,149 L124,138 Z M132,138 L135,149 L138,137 Z", "#f4f0e8", INK, 1.5)
    return s.text()


def carrion_worm():
    s = Svg()
    flesh = s.radial("flesh", [("0", "#c8a89a"), ("0.7", "#8a6a66"), ("1", "#4a3236")], cy="35%")
    pts = [(40, 214), (62, 222), (86, 224), (110, 218), (132, 206), (150, 190), (164, 170),
           (172, 148), (174, 126), (170, 104)]
    for i, (x, y) in enumerate(pts):
        r = 14 + i * 1.6
        s.ellipse(x, y + 5, r + 2, r, "#000", None, extra=' fill-opacity="0.3"')
        s.circle(x, y, r, flesh, INK, 4)
        s.stroke(f"M{x - r * 0.7},{y - r * 0.5} Q{x},{y - r * 0.9} {x + r * 0.7},{y - r * 0.5}", "#f0d8c8", 3, opacity=0.35)
    s.circle(166, 74, 36, flesh, INK, 5)
    s.circle(166, 70, 22, "#2a0e0c", INK, 3)
    import math
    for k in range(12):
        a = k * math.pi / 6
        x1, y1 = 166 + 22 * math.cos(a), 70 + 22 * math.sin(a)
        x2, y2 = 166 + 13 * math.cos(a), 70 + 13 * math.sin(a)
        s.path(f"M{x1 - 3 * math.sin(a):.1f},{y1 + 3 * math.cos(a):.1f} L{x2:.1f},{y2:.1f} L{x1 + 3 * math.sin(a):.1f},{y1 - 3 * math.cos(a):.1f} Z", "#e8dcc0", None)
    for x, y in ((70, 236), (118, 232), (160, 210)):
        s.circle(x, y, 3, "#6a8a3a", None, extra=' fill-opacity="0.8"')
    return s.text()


def lost_soul():
    s = Svg()
    flame = s.radial("wisp", [("0", "#eafcff"), ("0.5", "#7fc8e0"), ("1", "#1e5a78")], cy="62%")
    d = "M128,236 C78,236 58,196 66,156 C74,118 104,104 106,64 C122,84 128,104 124,120 C140,98 150,70 144,24 C186,64 200,120 194,168 C190,208 164,236 128,236 Z"
    s.add(f'<path d="{d}" fill="#000" fill-opacity="0.3" transform="translate(0,5)"/>')
    s.path(d, flame, INK, 5, ' fill-opacity="0.9"')
    s.ellipse(110, 170, 9, 13, "#0e1e2a", None)
    s.ellipse(146, 170, 9, 13, "#0e1e2a", None)
    s.ellipse(128, 206, 8, 10, "#0e1e2a", None, extra=' fill-opacity="0.8"')
    return s.text()


def bone_worm():
    s = Svg()
    pts = [(212, 226), (190, 222), (168, 214), (148, 202), (132, 186), (122, 166), (120, 146),
           (126, 126), (140, 110), (156, 96), (166, 78), (164, 58)]
    for i, (x, y) in enumerate(pts):
        r = 12 + i * 1.3
        s.ellipse(x, y + 4, r + 2, r, "#000", None, extra=' fill-opacity="0.3"')
        s.circle(x, y, r, s.radial("bone", [("0", "#f1ead6"), ("0.7", BONE), ("1", "#a79c80")], cy="35%"), INK, 4)
        s.line(x - r * 0.9, y + 2, x - r - 8, y - 6, INK, 7)
        s.line(x - r * 0.9, y + 2, x - r - 8, y - 6, BONE, 3)
    s.circle(160, 48, 34, s.radial("bone", [("0", "#f1ead6"), ("0.7", BONE), ("1", "#a79c80")], cy="35%"), INK, 5)
    s.circle(160, 46, 20, "#2a0e0c", INK, 3)
    for k in range(10):
        import math
        a = k * math.pi / 5
        x1, y1 = 160 + 20 * math.cos(a), 46 + 20 * math.sin(a)
        x2, y2 = 160 + 11 * math.cos(a), 46 + 11 * math.sin(a)
        s.path(f"M{x1 - 3 * math.sin(a):.1f},{y1 + 3 * math.cos(a):.1f} L{x2:.1f},{y2:.1f} L{x1 + 3 * math.sin(a):.1f},{y1 - 3 * math.cos(a):.1f} Z", "#efe6cc", None)
    return s.text()


def crystal_guardian(calm=False):
    s = Svg()
    stone = s.linear("stone", [("0", "#8a8580"), ("0.6", "#55504c"), ("1", "#2a2624")])
    s.shadowed("M60,120 L92,96 L164,96 L196,120 L190,200 L150,216 L106,216 L66,200 Z", stone)
    s.shadowed("M56,110 L20,150 L30,212 L64,200 L74,140 Z", stone)
    s.shadowed("M200,110 L236,150 L226,212 L192,200 L182,140 Z", stone)
    s.shadowed("M100,216 L96,248 L124,248 L124,216 Z M132,216 L132,248 L160,248 L156,216 Z", stone)
    s.shadowed("M98,44 L158,44 L168,92 L88,92 Z", stone)
    for x in (114, 142):
        if calm:
            s.path(f"M{x - 9},{66} L{x + 9},{66} L{x + 7},{72} L{x - 7},{72} Z", "#f0c870", INK, 2)
        else:
            s.path(f"M{x - 9},{66} L{x + 9},{62} L{x + 7},{72} L{x - 7},{74} Z", "#ff5a2a", INK, 2)
    ember = s.radial("ember", [("0", "#ffd0a0"), ("0.45", "#e83a1c"), ("1", "#5a0a06")], cy="45%")
    s.add(f'<circle cx="128" cy="150" r="40" fill="#ff5a2a" fill-opacity="{0.1 if calm else 0.25}"/>')
    s.path("M128,118 L150,146 L138,186 L118,186 L106,146 Z", ember, INK, 4)
    s.path("M128,118 L128,186 M106,146 L150,146", "none", "#ffd0a0", 2, ' stroke-opacity="0.6"')
    s.stroke("M80,120 L96,150 L84,180 M176,124 L162,160 M112,100 L120,112", "#1a1614", 3)
    return s.text()


def bones_pile():
    s = Svg()
    s.ellipse(128, 214, 104, 26, "#000", None, extra=' fill-opacity="0.35"')
    for x1, y1, x2, y2 in ((40, 214, 150, 196), (86, 180, 210, 214), (60, 196, 120, 150),
                           (150, 160, 226, 196), (30, 190, 96, 222), (120, 206, 196, 176)):
        bone(s, x1, y1, x2, y2, 12)
        for x, y in ((x1, y1), (x2, y2)):
            knob(s, x - 4, y - 3, 7)
            knob(s, x + 4, y + 3, 7)
    fill = s.radial("bone", [("0", "#f1ead6"), ("0.7", BONE), ("1", "#a79c80")], cy="35%")
    s.add('<g transform="translate(8,64) scale(0.75)">')
    s.path("M96,74 C88,40 104,26 128,26 C152,26 168,40 160,74 L154,86 L150,102 L106,102 L102,86 Z", fill)
    for x in (113, 143):
        s.ellipse(x, 66, 11, 12, "#1a120e", INK, 3)
    s.path("M128,76 L122,88 L134,88 Z", "#1a120e", INK, 2)
    for x in (116, 122, 128, 134, 140):
        s.line(x, 90, x, 100, INK, 2.5)
    s.add("</g>")
    return s.text()


def wall_crack():
    s = Svg()
    stone = s.linear("wall", [("0", "#7a726a"), ("1", "#3a342e")])
    s.add(f'<rect x="10" y="10" width="236" height="236" rx="18" fill="{stone}" stroke="{INK}" stroke-width="5"/>')
    for y in (70, 130, 190):
        s.stroke(f"M10,{y} L246,{y}", "#2a2420", 4)
    for row, xs in enumerate(((70, 150, 220), (40, 110, 190), (80, 160, 230), (50, 120, 200))):
        for x in xs:
            s.stroke(f"M{x},{10 + row * 60} L{x},{70 + row * 60}", "#2a2420", 4)
    crack = "M138,14 L124,60 L142,92 L112,134 L132,162 L104,206 L118,244 L128,244 L122,206 L148,164 L130,134 L160,94 L140,60 L152,14 Z"
    s.path(crack, "#0a0806", INK, 3)
    s.stroke("M140,20 L128,58 L146,92", "#000000", 2, opacity=0.6)
    s.add('<ellipse cx="134" cy="130" rx="18" ry="46" fill="#f0c870" fill-opacity="0.12"/>')
    return s.text()


def cave_paintings():
    s = Svg()
    rock = s.linear("rock", [("0", "#8e7a64"), ("0.6", "#5e4e3e"), ("1", "#34291f")])
    s.shadowed("M26,60 L70,30 L150,36 L222,28 L238,96 L230,180 L240,226 L150,236 L60,230 L18,214 L30,140 Z", rock)
    ochre, red = "#d48a3a", "#b0322a"
    for x, y in ((62, 150), (100, 140), (138, 130)):
        s.circle(x, y - 34, 7, ochre, None)
        s.stroke(f"M{x},{y - 26} L{x},{y} M{x},{y} L{x - 10},{y + 22} M{x},{y} L{x + 10},{y + 22} M{x},{y - 18} L{x + 14},{y - 30}", ochre, 5)
        s.path(f"M{x + 14},{y - 30} L{x + 10},{y - 46} L{x + 20},{y - 38} Z", red, None)
    s.stroke("M186,200 C170,200 164,186 172,176 C180,166 198,170 198,186 C198,206 172,216 160,200", red, 5)
    s.path("M170,96 L162,64 L168,62 L174,88 L174,56 L180,56 L182,88 L186,58 L192,60 L190,90 L198,70 L204,74 L194,110 L176,112 Z",
           red, None, extra=' fill-opacity="0.85"')
    s.stroke("M40,210 L200,214", "#2a2018", 3, opacity=0.5)
    return s.text()


# ---------------------------------------------------------------- chests, bags, traps

def chest(kind):
    s = Svg()
    wood = s.linear("cwood", [("0", "#9a6434"), ("1", "#4a2a12")] if kind != "big" else [("0", "#6e3a2a"), ("1", "#2e140e")])
    band = s.linear("gold", GOLD) if kind == "big" else s.linear("iron", [("0", "#a4aab2"), ("1", "#3e444c")])
    w = {"small": 78, "normal": 92, "big": 104}[kind]
    top = {"small": 92, "normal": 80, "big": 70}[kind]
    l, r, mid, bot = 128 - w, 128 + w, top + (46 if kind != "small" else 36), 220
    s.shadowed(f"M{l},{mid} L{r},{mid} L{r},{bot} L{l},{bot} Z", wood)
    s.shadowed(f"M{l},{mid} C{l},{top - 10} {r},{top - 10} {r},{mid} Z", wood)
    if kind != "small":
        for x in (l + w * 0.35, r - w * 0.35):
            s.path(f"M{x - 7},{top + 2} L{x + 7},{top + 2} L{x + 7},{bot} L{x - 7},{bot} Z", band, INK, 3)
    s.path(f"M{l},{mid - 5} L{r},{mid - 5} L{r},{mid + 6} L{l},{mid + 6} Z", band, INK, 3)
    s.path(f"M116,{mid - 10} L140,{mid - 10} L140,{mid + 22} L116,{mid + 22} Z", band, INK, 4)
    s.path(f"M128,{mid + 1} L124,{mid + 14} L132,{mid + 14} Z", INK, None)
    s.circle(128, mid + 3, 4, INK, None)
    s.stroke(f"M{l + 12},{mid - 16} C{l + 30},{top + 4} {128},{top - 2} {128},{top - 2}", "#ffffff", 4, opacity=0.3)
    if kind == "big":
        for x in (l + 20, r - 20):
            s.circle(x, mid + 40, 8, "#2a9a5a", INK, 3)
        s.circle(128, mid + 48, 9, "#c8283a", INK, 3)
    return s.text()


def satchel():
    s = Svg()
    leather = s.linear("leather", [("0", "#9a6a3e"), ("1", "#3e2412")])
    s.stroke("M62,120 C62,30 194,30 194,120", INK, 16)
    s.stroke("M62,120 C62,30 194,30 194,120", "#6e4626", 9)
    s.shadowed("M46,116 L210,116 C216,170 206,214 188,226 L68,226 C50,214 40,170 46,116 Z", leather)
    s.shadowed("M44,112 L212,112 L204,170 C170,186 86,186 52,170 Z", s.linear("flap", [("0", "#b07a46"), ("1", "#5a341a")]))
    s.path("M116,160 L140,160 L140,194 L116,194 Z", "none", s.linear("gold", GOLD), 5)
    s.path("M128,150 L128,196", "none", "#3e2412", 7)
    s.stroke("M60,126 L196,126", "#d8b080", 2, opacity=0.5)
    s.stroke("M70,206 L186,206", "#2a180a", 3, opacity=0.6)
    return s.text()


def dart_trap():
    s = Svg()
    stone = s.linear("stone", [("0", "#8a8580"), ("0.6", "#55504c"), ("1", "#2a2624")], x2="100%", y2="0%")
    s.shadowed("M20,30 L92,30 L92,226 L20,226 Z", stone)
    s.stroke("M20,96 L92,96 M20,162 L92,162 M56,30 L56,96 M40,96 L40,162 M70,162 L70,226", "#1e1a18", 3)
    for y in (70, 128, 190):
        s.ellipse(92, y, 7, 10, "#0e0c0a", INK, 3)
    for y, x in ((70, 160), (128, 196), (190, 166)):
        s.stroke(f"M{x - 54},{y} L{x - 30},{y}", "#ffffff", 2, opacity=0.35)
        s.line(x - 30, y, x + 16, y, INK, 12)
        s.line(x - 30, y, x + 16, y, "#7a5028", 6)
        s.path(f"M{x + 12},{y - 11} L{x + 42},{y} L{x + 12},{y + 11} Z", s.linear("steel", STEEL), INK, 4)
        s.path(f"M{x - 26},{y} L{x - 46},{y - 16} L{x - 36},{y} L{x - 46},{y + 16} Z", "#b0322a", INK, 3)
    return s.text()


def powder_barrel():
    s = Svg()
    wood = s.linear("bwood", [("0", "#5a3818"), ("0.5", "#a8743e"), ("1", "#4a2a12")], x2="100%", y2="0%")
    s.shadowed("M70,60 C60,100 60,180 70,230 L186,230 C196,180 196,100 186,60 Z", wood)
    s.ellipse(128, 60, 58, 16, "#2a1a0c", INK, 5)
    s.ellipse(128, 60, 48, 11, "#1a1614", None)
    for x in (100, 128, 156):
        s.stroke(f"M{x},{72} C{x - 2},{130} {x - 2},{170} {x},{228}", "#3a2210", 3, opacity=0.7)
    for y in (96, 194):
        s.stroke(f"M66,{y} C96,{y + 12} 160,{y + 12} 190,{y}", INK, 13)
        s.stroke(f"M66,{y} C96,{y + 12} 160,{y + 12} 190,{y}", "#7a828c", 7)
    s.ellipse(128, 148, 28, 24, "#1a1614", INK, 3)
    for cx, cy in ((116, 144), (138, 140), (128, 158)):
        s.circle(cx, cy, 5, "#4a4440", None)
    s.stroke("M140,56 C150,30 170,26 182,16", INK, 8)
    s.stroke("M140,56 C150,30 170,26 182,16", "#c8b48a", 4)
    s.circle(186, 14, 11, "#ffb23a", None, extra=' fill-opacity="0.5"')
    s.path("M186,2 L190,10 L200,12 L190,16 L186,26 L182,16 L172,12 L182,10 Z", "#ffe08a", None)
    return s.text()


def spear_trap():
    s = Svg()
    stone = s.linear("floor", [("0", "#6a625a"), ("1", "#2a2420")])
    s.shadowed("M14,190 L242,190 L230,240 L26,240 Z", stone)
    s.stroke("M60,190 L54,240 M128,190 L128,240 M196,190 L202,240", "#1a1612", 3)
    for x, top in ((58, 52), (104, 22), (152, 44), (198, 70)):
        s.ellipse(x, 192, 16, 6, "#0e0c0a", None)
        s.line(x, 192, x, top + 40, INK, 17)
        s.line(x, 192, x, top + 40, "#7a5028", 9)
        s.shadowed(f"M{x - 15},{top + 46} L{x},{top} L{x + 15},{top + 46} Z", s.linear("steel", STEEL, x2="100%", y2="0%"))
        s.line(x - 2, top + 14, x - 4, top + 38, "#ffffff", 2.5, opacity=0.5)
    s.stroke("M30,214 L226,214", "#ffffff", 2, opacity=0.12)
    return s.text()


def bear_trap():
    s = Svg()
    iron = s.linear("iron", [("0", "#9aa0a8"), ("0.6", "#555b64"), ("1", "#24282e")])
    s.ellipse(128, 196, 104, 30, "#000", None, extra=' fill-opacity="0.35"')
    s.stroke("M128,196 C150,214 200,226 240,206", INK, 8)
    s.stroke("M128,196 C150,214 200,226 240,206", "#6a707a", 4)
    for side in (-1, 1):
        cx = 128
        jaw = f"M{cx - 96},190 C{cx - 96},{190 + side * -96} {cx + 96},{190 + side * -96} {cx + 96},190"
        s.stroke(jaw, INK, 18)
        s.stroke(jaw, iron, 10)
    for k in range(9):
        x = 52 + k * 19
        dy = 72 - abs(x - 128) * 0.55
        s.path(f"M{x - 6},{190 - dy + 6} L{x},{190 - dy - 14} L{x + 6},{190 - dy + 6} Z", "#c8ced6", INK, 2.5)
        s.path(f"M{x - 6},{190 + dy - 6} L{x},{190 + dy + 14} L{x + 6},{190 + dy - 6} Z", "#8a9098", INK, 2.5)
    s.ellipse(128, 190, 30, 10, iron, INK, 4)
    s.circle(32, 190, 10, iron, INK, 4)
    s.circle(224, 190, 10, iron, INK, 4)
    return s.text()


def tnt_crate():
    s = Svg()
    wood = s.linear("crate", [("0", "#a87a48"), ("1", "#4a2e14")])
    s.shadowed("M40,120 L216,120 L216,236 L40,236 Z", wood)
    s.stroke("M40,160 L216,160 M40,200 L216,200", "#3a2210", 3, opacity=0.8)
    s.stroke("M44,124 L212,232 M212,124 L44,232", "#5a3818", 8, opacity=0.9)
    s.path("M40,120 L216,120 L216,236 L40,236 Z", "none", INK, 5)
    red = s.linear("stick", [("0", "#e0483a"), ("0.5", "#b0221c"), ("1", "#6a0e0a")], x2="100%", y2="0%")
    for x in (78, 110, 142, 174):
        s.shadowed(f"M{x - 14},{124} L{x - 14},{60} L{x + 14},{60} L{x + 14},{124} Z", red)
        s.ellipse(x, 60, 14, 5, "#f0c8a0", INK, 3)
    s.stroke("M110,56 C110,30 128,24 150,30 C170,36 176,20 190,14", INK, 7)
    s.stroke("M110,56 C110,30 128,24 150,30 C170,36 176,20 190,14", "#c8b48a", 3)
    s.circle(192, 12, 10, "#ffb23a", None, extra=' fill-opacity="0.5"')
    s.path("M192,0 L196,8 L206,10 L196,14 L192,24 L188,14 L178,10 L188,8 Z", "#ffe08a", None)
    return s.text()


def acid_slime():
    s = Svg()
    rock = s.linear("ceiling", [("0", "#4a443e"), ("1", "#24201c")])
    s.shadowed("M10,10 L246,10 L246,58 C210,70 180,50 150,64 C120,78 90,54 60,66 C40,74 24,62 10,66 Z", rock)
    ooze = s.radial("ooze", [("0", "#d8f08a"), ("0.5", "#7ab83a"), ("1", "#2e5a12")], cy="30%")
    d = ("M40,62 C50,90 44,110 52,124 C60,138 74,130 72,112 C70,96 78,80 96,70 C110,96 106,150 118,170 "
         "C128,188 146,184 146,162 C146,130 150,96 170,66 C180,84 176,104 186,114 C196,124 208,116 204,98 "
         "C200,84 206,70 216,60 Z")
    s.shadowed(d, ooze)
    for x, y, r in ((132, 212, 12), (62, 160, 8), (196, 150, 7)):
        s.path(f"M{x},{y - r * 2} C{x + r},{y - r * 0.6} {x + r},{y + r} {x},{y + r} C{x - r},{y + r} {x - r},{y - r * 0.6} {x},{y - r * 2} Z", ooze, INK, 3)
    s.ellipse(132, 244, 40, 8, "#7ab83a", None, extra=' fill-opacity="0.45"')
    s.stroke("M104,82 C106,100 108,120 112,140", "#ffffff", 4, opacity=0.35)
    for x, y in ((150, 236), (116, 238)):
        s.circle(x, y, 4, "#d8f08a", None, extra=' fill-opacity="0.6"')
    return s.text()


def rope_loop():
    s = Svg()
    rope = "#b08a56"
    s.ellipse(128, 206, 86, 26, "#000", None, extra=' fill-opacity="0.35"')
    s.stroke("M128,176 C30,178 34,232 128,232 C222,232 226,178 140,176", INK, 22)
    s.stroke("M128,176 C30,178 34,232 128,232 C222,232 226,178 140,176", rope, 14)
    s.stroke("M128,176 C30,178 34,232 128,232 C222,232 226,178 140,176", "#6a4e2a", 3, opacity=0.6)
    s.path("M114,146 L150,146 L152,190 L112,190 Z", rope, INK, 5)
    s.stroke("M118,162 L146,160 M118,174 L147,172", "#6a4e2a", 3)
    s.stroke("M132,150 C132,100 150,60 196,20", INK, 22)
    s.stroke("M132,150 C132,100 150,60 196,20", rope, 14)
    s.stroke("M138,130 L148,124 M144,100 L156,96 M158,70 L170,68 M176,46 L188,44", "#6a4e2a", 3)
    return s.text()


# ---------------------------------------------------------------- flasks, gems, boxes

def flask(liquid, size, trim=False):
    s = Svg()
    dark, mid, light = liquid
    glass = s.radial("glass", [("0", "#e8eef2"), ("1", "#8a9aa8")])
    fill = s.radial("liquid", [("0", light), ("0.6", mid), ("1", dark)], cx="40%", cy="35%")
    r = {"small": 54, "normal": 70, "big": 84}[size]
    cy = 250 - r - 14
    neck = r * 0.34
    top = cy - r - 50
    body = (f"M{128 - neck},{top + 14} L{128 - neck},{cy - r * 0.82} C{128 - r * 1.1},{cy - r * 0.5} {128 - r * 1.05},{cy + r} 128,{cy + r} "
            f"C{128 + r * 1.05},{cy + r} {128 + r * 1.1},{cy - r * 0.5} {128 + neck},{cy - r * 0.82} L{128 + neck},{top + 14} Z")
    s.shadowed(body, glass)
    s.path(f"M{128 - r * 0.92},{cy - r * 0.05} C{128 - r * 0.7},{cy + r * 0.12} {128 + r * 0.7},{cy - r * 0.2} {128 + r * 0.93},{cy - r * 0.02} "
           f"C{128 + r * 0.95},{cy + r * 0.6} {128 + r * 0.5},{cy + r * 0.92} 128,{cy + r * 0.92} C{128 - r * 0.5},{cy + r * 0.92} {128 - r * 0.95},{cy + r * 0.6} {128 - r * 0.92},{cy - r * 0.05} Z",
           fill, None)
    s.path(body, "none", INK, 5)
    s.path(f"M{128 - neck - 6},{top} L{128 + neck + 6},{top} L{128 + neck + 3},{top + 18} L{128 - neck - 3},{top + 18} Z",
           s.linear("cork", [("0", "#c8985a"), ("1", "#6a4422")]), INK, 4)
    if trim:
        g = s.linear("gold", GOLD)
        s.path(f"M{128 - neck - 5},{top + 22} L{128 + neck + 5},{top + 22} L{128 + neck + 5},{top + 32} L{128 - neck - 5},{top + 32} Z", g, INK, 3)
        s.circle(128, cy + r * 0.35, 10, g, INK, 3)
    s.stroke(f"M{128 - r * 0.6},{cy - r * 0.3} C{128 - r * 0.7},{cy} {128 - r * 0.6},{cy + r * 0.4} {128 - r * 0.4},{cy + r * 0.6}", "#ffffff", 6, opacity=0.45)
    for dx, dy, rr in ((0.25, 0.3, 6), (0.45, 0.55, 4), (0.05, 0.6, 3)):
        s.circle(128 + r * dx, cy + r * dy, rr, light, None, extra=' fill-opacity="0.7"')
    return s.text()


def poison_flask():
    s = Svg()
    text = flask(("#1e4a12", "#4aa02a", "#b8f070"), "normal")
    fumes = ('<path d="M118,40 C100,26 112,10 128,14 C140,2 162,12 152,28 C168,34 160,52 144,48" fill="none" '
             'stroke="#8ad05a" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"/>\n')
    return text.replace("</svg>", fumes + "</svg>")


def crystal(colors, shape):
    s = Svg()
    dark, mid, light = colors
    body = s.linear("facet", [("0", light), ("0.5", mid), ("1", dark)], x2="100%", y2="100%")
    if shape == "shard":
        s.add(f'<circle cx="128" cy="134" r="86" fill="{mid}" fill-opacity="0.18"/>')
        s.shadowed("M120,16 L170,92 L158,228 L108,240 L80,120 Z", body)
        s.path("M120,16 L126,112 L80,120 Z", light, None, ' fill-opacity="0.6"')
        s.path("M126,112 L170,92 L158,228 Z", dark, None, ' fill-opacity="0.6"')
        s.path("M120,16 L170,92 L158,228 L108,240 L80,120 Z", "none", INK, 5)
        s.stroke("M126,112 L108,240 M126,112 L158,228", INK, 2.5, opacity=0.6)
    else:
        s.shadowed("M72,82 L104,48 L152,48 L184,82 L128,222 Z", body)
        s.path("M72,82 L184,82 M104,48 L116,82 L128,222 L140,82 L152,48", "none", INK, 3)
        s.path("M104,48 L152,48 L140,82 L116,82 Z", light, None, ' fill-opacity="0.7"')
        s.path("M140,82 L184,82 L128,222 Z", dark, None, ' fill-opacity="0.55"')
        s.path("M72,82 L104,48 L152,48 L184,82 L128,222 Z", "none", INK, 5)
    s.path("M96,96 L104,88 L100,104 Z", "#ffffff", None, ' fill-opacity="0.8"')
    return s.text()


def knight():
    s = Svg()
    plate = s.linear("plate", [("0", "#c4cad2"), ("0.6", "#6e7680"), ("1", "#2e3238")])
    s.shadowed("M50,250 C50,190 80,164 128,160 C176,164 206,190 206,250 Z", plate)
    s.shadowed("M46,186 C46,160 76,150 96,166 L92,206 C72,212 52,206 46,186 Z", plate)
    s.shadowed("M210,186 C210,160 180,150 160,166 L164,206 C184,212 204,206 210,186 Z", plate)
    s.path("M112,170 L144,170 L150,250 L106,250 Z", s.linear("tabard", [("0", "#8a2a2a"), ("1", "#3a0e0e")]), INK, 3)
    s.stroke("M112,70 C100,40 120,16 150,24 C136,30 132,46 138,64", INK, 14)
    s.stroke("M112,70 C100,40 120,16 150,24 C136,30 132,46 138,64", "#a83030", 8)
    s.shadowed("M84,80 C84,44 172,44 172,80 L172,146 C172,160 150,170 128,170 C106,170 84,160 84,146 Z", plate)
    s.path("M92,104 L164,104 L164,114 L92,114 Z", "#0e1014", INK, 3)
    s.path("M128,58 L128,160", "none", INK, 3)
    for y in (128, 140, 152):
        for x in (112, 144):
            s.circle(x, y, 2.5, "#0e1014", None)
    s.stroke("M96,66 C100,56 112,50 122,50", "#ffffff", 4, opacity=0.5)
    return s.text()


def attack_badge():
    s = Svg()
    disc = s.radial("disc", [("0", "#6a5a50"), ("1", "#2a2220")], cy="35%")
    s.add('<circle cx="32" cy="34" r="27" fill="#000" fill-opacity="0.35"/>')
    s.add(f'<circle cx="32" cy="32" r="27" fill="{disc}" stroke="#14100e" stroke-width="2.5"/>')
    steel = s.linear("steel", [("0", "#f4f6fa"), ("0.5", "#a4aebe"), ("1", "#4c5464")], x2="100%", y2="0%")
    gold = s.linear("gold", GOLD)
    for flip in (1, -1):
        g = f'<g transform="translate(32,32) scale({flip},1) rotate(45) translate(-32,-32)">'
        g += f'<path d="M29,44 L29,12 L32,6 L35,12 L35,44 Z" fill="{steel}" stroke="#14100e" stroke-width="2" stroke-linejoin="round"/>'
        g += f'<path d="M23,44 L41,44 L41,48 L23,48 Z" fill="{gold}" stroke="#14100e" stroke-width="1.5"/>'
        g += '<path d="M32,48 L32,56" stroke="#4a2c14" stroke-width="4" stroke-linecap="round"/>'
        g += f'<circle cx="32" cy="58" r="2.5" fill="{gold}" stroke="#14100e" stroke-width="1"/></g>'
        s.add(g)
    # The number is written in the middle, over a dark boss where the blades cross.
    s.add('<circle cx="32" cy="32" r="13" fill="#241c1a" fill-opacity="0.9" stroke="#14100e" stroke-width="2"/>')
    return s.text(64)


PICTURES = {
    "Faces/skeleton_knife.svg": lambda: skeleton("knife", pose="side"),
    "Faces/skeleton_club.svg": lambda: skeleton("club"),
    "Faces/skeleton_sword.svg": lambda: skeleton("sword"),
    "Faces/skeleton_bow.svg": lambda: skeleton("bow", pose="side"),
    "Faces/skeleton_sword_shield.svg": lambda: skeleton("sword", "shield"),
    "Faces/skeleton_bow_helmet.svg": lambda: skeleton("bow", "helmet", pose="side"),
    "Faces/bone_king.svg": lambda: skeleton(None, "king"),
    "Faces/goblin_club.svg": lambda: goblin("club"),
    "Faces/goblin_knife.svg": lambda: goblin("knife"),
    "Faces/goblin_warrior.svg": lambda: goblin("sword", "helmet"),
    "Faces/goblin_warlord.svg": lambda: goblin("axe", "warlord"),
    "Faces/ghost.svg": lambda: ghost(),
    "Faces/ghost_warrior.svg": lambda: ghost("warrior"),
    "Faces/warrior_shadow.svg": lambda: ghost("warrior", shadow=True),
    "Faces/vampire.svg": vampire,
    "Faces/carrion_worm.svg": carrion_worm,
    "Faces/lost_soul.svg": lost_soul,
    "Faces/bone_worm.svg": bone_worm,
    "Faces/crystal_guardian.svg": crystal_guardian,
    "Faces/crystal_guardian_calm.svg": lambda: crystal_guardian(calm=True),
    "Faces/bones_pile.svg": bones_pile,
    "Faces/wall_crack.svg": wall_crack,
    "Faces/cave_paintings.svg": cave_paintings,
    "Faces/chest_small.svg": lambda: chest("small"),
    "Faces/chest.svg": lambda: chest("normal"),
    "Faces/chest_big.svg": lambda: chest("big"),
    "Faces/satchel.svg": satchel,
    "Faces/dart_trap.svg": dart_trap,
    "Faces/powder_barrel.svg": powder_barrel,
    "Faces/rope_loop.svg": rope_loop,
    "Faces/spear_trap.svg": spear_trap,
    "Faces/bear_trap.svg": bear_trap,
    "Faces/tnt_crate.svg": tnt_crate,
    "Faces/acid_slime.svg": acid_slime,
    "Faces/knight.svg": knight,
    "Items/flask_small.svg": lambda: flask(("#5a0a10", "#c8283a", "#ff9a8a"), "small"),
    "Items/flask.svg": lambda: flask(("#5a0a10", "#c8283a", "#ff9a8a"), "normal"),
    "Items/flask_big.svg": lambda: flask(("#5a0a10", "#c8283a", "#ff9a8a"), "big", trim=True),
    "Items/flask_poison.svg": poison_flask,
    "Items/crystal_shard.svg": lambda: crystal(("#5a0a06", "#d8321c", "#ffb08a"), "shard"),
    "Items/green_gem.svg": lambda: crystal(("#0e3a1c", "#2aa050", "#a8f0b0"), "gem"),
    "Cards/badge_attack.svg": attack_badge,
}


def main():
    import icons
    import people_and_things

    pictures = {**PICTURES, **people_and_things.PICTURES, **icons.PICTURES}
    for name, make in pictures.items():
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(make())


if __name__ == "__main__":
    main()
