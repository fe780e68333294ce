"""Heroes, the creatures and things that had no picture of their own, the weapons and the spells.

Part of the picture set written by card_faces.py (run that one); every picture here is a 256 x 256
SVG in the same house style and built from the same helpers.
"""
import math

from card_faces import BONE, GOLD, INK, STEEL, WOOD, Svg, goblin, sword

SKIN = [("0", "#f0c8a0"), ("0.7", "#c8906a"), ("1", "#7a4e34")]
CLOTH_BROWN = [("0", "#8a6a4a"), ("1", "#3a2616")]


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for k in range(n * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def face(s, cx=128, cy=118, rx=34, ry=40, beard=None, eyes="#2a1a10"):
    skin = s.radial("skin", SKIN, cy="35%")
    s.shadowed(f"M{cx},{cy - ry} C{cx + rx * 1.3},{cy - ry} {cx + rx * 1.2},{cy + ry} {cx},{cy + ry} "
               f"C{cx - rx * 1.2},{cy + ry} {cx - rx * 1.3},{cy - ry} {cx},{cy - ry} Z", skin)
    for dx in (-13, 13):
        s.ellipse(cx + dx, cy - 2, 5, 6, eyes, None)
        s.circle(cx + dx + 1.5, cy - 4, 1.6, "#ffffff", None)
    s.stroke(f"M{cx - 20},{cy - 14} L{cx - 7},{cy - 12} M{cx + 20},{cy - 14} L{cx + 7},{cy - 12}", INK, 4)
    s.stroke(f"M{cx},{cy + 2} L{cx - 4},{cy + 14} L{cx + 3},{cy + 15}", "#7a4e34", 3)
    if beard:
        s.path(f"M{cx - rx},{cy + 4} C{cx - rx},{cy + ry + 50} {cx - 8},{cy + ry + 66} {cx},{cy + ry + 74} "
               f"C{cx + 8},{cy + ry + 66} {cx + rx},{cy + ry + 50} {cx + rx},{cy + 4} "
               f"C{cx + 20},{cy + 24} {cx - 20},{cy + 24} {cx - rx},{cy + 4} Z", beard, INK, 4)
        s.stroke(f"M{cx - 10},{cy + 24} Q{cx},{cy + 20} {cx + 10},{cy + 24}", INK, 3)
    else:
        s.stroke(f"M{cx - 9},{cy + 24} Q{cx},{cy + 29} {cx + 9},{cy + 24}", "#5a2e1e", 3.5)


# ---------------------------------------------------------------- heroes

def wanderer():
    s = Svg()
    cloak = s.linear("cloak", [("0", "#7a6a4a"), ("1", "#2e2618")])
    # a walking staff behind the shoulder, its lantern hook lit
    s.line(206, 250, 188, 26, INK, 14)
    s.line(206, 250, 188, 26, "#8a5a2c", 8)
    s.circle(186, 24, 16, "#ffb23a", None, extra=' fill-opacity="0.35"')
    s.circle(186, 24, 8, "#ffe08a", INK, 3)
    s.shadowed("M40,252 C44,190 80,160 128,156 C176,160 212,190 216,252 Z", cloak)
    s.path("M100,168 L128,210 L156,168", "none", "#c8a050", 5)
    s.circle(128, 212, 8, s.linear("gold", GOLD), INK, 3)
    # the hood, its opening framing the face
    s.shadowed("M128,28 C186,28 200,92 196,150 C180,176 76,176 60,150 C56,92 70,28 128,28 Z", cloak)
    s.path("M128,54 C166,54 172,100 168,144 C150,162 106,162 88,144 C84,100 90,54 128,54 Z", "#1e1810", INK, 3)
    face(s, 128, 112, 30, 36)
    s.path("M96,88 C104,70 152,70 160,88 C148,80 108,80 96,88 Z", "#4a3a24", INK, 2)
    s.stroke("M82,60 C94,42 112,34 128,34", "#ffffff", 4, opacity=0.3)
    return s.text()


def archer():
    s = Svg()
    green = s.linear("hood", [("0", "#5a8a3a"), ("1", "#1e3a14")])
    # quiver and arrows over the shoulder
    s.shadowed("M160,60 L196,50 L214,180 L182,188 Z", s.linear("quiver", [("0", "#9a6434"), ("1", "#4a2a12")]))
    for x, y in ((172, 40), (186, 34), (200, 40)):
        s.line(x + 4, y + 30, x, y, INK, 6)
        s.path(f"M{x - 8},{y + 4} L{x},{y - 14} L{x + 8},{y + 4} Z", "#e8e0c8", INK, 3)
    s.shadowed("M40,252 C44,188 80,160 128,156 C176,160 212,188 216,252 Z", green)
    s.stroke("M70,176 L186,246", INK, 14)
    s.stroke("M70,176 L186,246", "#7a4e2a", 8)
    s.shadowed("M128,24 C178,24 196,80 186,140 L70,140 C60,80 78,24 128,24 Z", green)
    s.path("M128,24 C150,10 170,14 188,30 C168,28 150,30 140,38 Z", green, INK, 3)
    face(s, 128, 118, 31, 38)
    s.path("M92,98 C96,70 160,70 164,98 C150,84 106,84 92,98 Z", "#7a4a22", INK, 2)
    s.stroke("M84,60 C94,42 110,32 128,30", "#ffffff", 4, opacity=0.3)
    return s.text()


def wizard():
    s = Svg()
    robe = s.linear("wrobe", [("0", "#4a4aa0"), ("1", "#161640")])
    s.shadowed("M36,252 C40,190 80,162 128,158 C176,162 216,190 220,252 Z", robe)
    beard = s.linear("beard", [("0", "#f4f2ec"), ("1", "#a8a49c")])
    face(s, 128, 126, 30, 34, beard=beard)
    s.stroke("M98,118 L116,116 M158,118 L140,116", "#f4f2ec", 6)
    # the tall hat with its star
    s.shadowed("M58,98 C90,86 166,86 198,98 C190,110 66,110 58,98 Z", robe)
    s.shadowed("M82,96 C100,70 112,40 150,8 C150,40 166,70 174,96 Z", robe)
    s.path(star_points(134, 62, 12, 5), s.linear("gold", GOLD), INK, 2.5)
    s.circle(104, 80, 3, "#ffe08a", None)
    s.circle(158, 40, 2.5, "#ffe08a", None)
    s.stroke("M100,84 C110,60 124,40 140,24", "#ffffff", 4, opacity=0.3)
    return s.text()


# ---------------------------------------------------------------- creatures

def cave_troll():
    s = Svg()
    hide = s.radial("hide", [("0", "#a0a488"), ("0.7", "#6a6e54"), ("1", "#34382a")], cy="30%")
    # a stalactite club over the shoulder
    s.shadowed("M188,240 L230,40 C236,20 210,14 204,36 L176,236 Z", s.linear("stone", [("0", "#9a948a"), ("1", "#4a4640")], x2="100%", y2="0%"))
    s.shadowed("M16,252 C20,170 60,130 128,126 C196,130 236,170 240,252 Z", hide)
    s.stroke("M60,200 C80,190 100,196 110,210 M200,196 C180,186 160,194 150,206", "#34382a", 4, opacity=0.7)
    s.path("M76,206 L180,206 L176,252 L80,252 Z", s.linear("loin", CLOTH_BROWN), INK, 4)
    # the head, low between the shoulders
    s.shadowed("M128,44 C176,44 190,84 186,118 C182,150 160,166 128,166 C96,166 74,150 70,118 C66,84 80,44 128,44 Z", hide)
    s.shadowed("M72,96 L40,80 L70,116 Z", hide)
    s.shadowed("M184,96 L216,80 L186,116 Z", hide)
    s.path("M88,92 C104,82 152,82 168,92 L166,104 C150,96 106,96 90,104 Z", "#4a4e3a", INK, 3)
    for x in (110, 146):
        s.circle(x, 106, 7, "#f0c23a", INK, 3)
        s.circle(x, 107, 2.5, INK, None)
    s.ellipse(128, 126, 14, 10, "#5a5e46", INK, 3)
    s.path("M98,146 Q128,160 158,146 L154,152 Q128,166 102,152 Z", "#1a1810", INK, 3)
    s.path("M104,150 L100,128 L112,146 Z", "#efe6cc", INK, 2.5)
    s.path("M152,150 L156,128 L144,146 Z", "#efe6cc", INK, 2.5)
    s.stroke("M92,64 C104,52 120,48 134,48", "#ffffff", 4, opacity=0.3)
    return s.text()


def wolf_cub():
    s = Svg()
    fur = s.radial("fur", [("0", "#c8c2b8"), ("0.6", "#8a847a"), ("1", "#46423c")], cy="30%")
    pale = "#ece6da"
    s.ellipse(128, 236, 86, 14, "#000", None, extra=' fill-opacity="0.35"')
    # a round sitting body, big paws, a fluffy tail
    s.shadowed("M196,214 C236,206 240,170 222,150 C226,176 210,196 186,200 Z", fur)
    s.shadowed("M70,236 C60,190 80,150 128,148 C176,150 196,190 186,236 Z", fur)
    s.path("M104,236 C100,200 112,170 128,168 C144,170 156,200 152,236 Z", pale, None, ' fill-opacity="0.9"')
    for x in (100, 156):
        s.shadowed(f"M{x - 18},236 C{x - 18},214 {x + 18},214 {x + 18},236 Z", fur)
        s.stroke(f"M{x - 6},230 L{x - 6},236 M{x + 6},230 L{x + 6},236", INK, 2.5)
    # a cloth bandage round the front leg
    s.path("M140,208 L174,204 L176,220 L142,224 Z", "#efe6d0", INK, 3)
    s.circle(158, 214, 3, "#b0322a", None)
    # the big head with big eyes and soft ears
    s.shadowed("M80,74 C70,44 72,22 84,14 C98,26 112,40 118,50 Z", fur)
    s.shadowed("M176,74 C186,44 184,22 172,14 C158,26 144,40 138,50 Z", fur)
    s.path("M86,60 C80,42 82,30 86,26 C94,34 102,42 106,50 Z M170,60 C176,42 174,30 170,26 C162,34 154,42 150,50 Z", "#6a5a50", None)
    s.shadowed("M128,40 C176,40 192,78 186,112 C180,144 156,160 128,160 C100,160 76,144 70,112 C64,78 80,40 128,40 Z", fur)
    s.path("M128,112 C150,112 170,126 168,142 C164,160 92,160 88,142 C86,126 106,112 128,112 Z", pale, INK, 3)
    for x in (106, 150):
        s.ellipse(x, 92, 10, 12, "#1a120a", None)
        s.circle(x + 3, 88, 3.5, "#ffffff", None)
    s.path("M118,118 C118,112 138,112 138,118 C138,126 128,130 128,130 C128,130 118,126 118,118 Z", "#1a1410", INK, 2)
    s.stroke("M128,130 L128,138 M116,140 Q128,148 140,140", INK, 3)
    s.stroke("M90,62 C100,50 114,44 128,44", "#ffffff", 4, opacity=0.35)
    return s.text()


def bat():
    s = Svg()
    wing = s.linear("wing", [("0", "#7a6a96"), ("1", "#2e2440")])
    body = s.radial("batfur", [("0", "#b4a4c8"), ("0.6", "#6e5e8a"), ("1", "#2e2440")], cy="30%")
    for sign in (-1, 1):
        x = lambda v: 128 + sign * v
        d = (f"M{x(20)},100 C{x(60)},60 {x(100)},50 {x(120)},64 L{x(112)},96 C{x(100)},92 {x(92)},100 {x(92)},112 "
             f"C{x(80)},104 {x(68)},110 {x(66)},124 C{x(54)},118 {x(42)},124 {x(40)},138 C{x(32)},126 {x(24)},122 {x(16)},126 Z")
        s.shadowed(d, wing)
        s.stroke(f"M{x(24)},104 L{x(118)},66 M{x(30)},112 L{x(92)},112 M{x(28)},118 L{x(66)},124", "#c8b8e0", 2.5, opacity=0.55)
    s.shadowed("M128,76 C154,76 160,106 156,130 C152,160 140,176 128,176 C116,176 104,160 100,130 C96,106 102,76 128,76 Z", body)
    s.shadowed("M106,88 L98,48 L122,78 Z", body)
    s.shadowed("M150,88 L158,48 L134,78 Z", body)
    s.path("M106,82 L102,60 L116,78 Z M150,82 L154,60 L140,78 Z", "#e0a0b0", None)
    for x in (116, 140):
        s.ellipse(x, 104, 7, 8, "#ffe23a", INK, 3)
        s.ellipse(x, 105, 2, 5, INK, None)
    s.path("M118,124 Q128,130 138,124", "none", INK, 3)
    s.path("M120,125 L123,136 L126,126 Z M130,126 L133,136 L136,125 Z", "#ffffff", INK, 1.5)
    s.stroke("M112,84 C118,78 126,76 134,78", "#ffffff", 3, opacity=0.45)
    return s.text()


def hunger():
    """The last boss: the goblin warlord's body worn by the shapeless thing from the crypt."""
    text = goblin("axe", "warlord")
    swaps = {"#93a858": "#9a94a8", "#5f7434": "#5a5070", "#36441c": "#241c34",  # drained skin
             "#f0c23a": "#c8a0ff", "#ff5a2a": "#e8d0ff", "#e0301c": "#7a4ad0"}  # cold eyes, dead shards
    for old, new in swaps.items():
        text = text.replace(old, new)
    smoke = []
    for x, y, r in ((40, 226, 30), (216, 220, 34), (20, 180, 20), (236, 170, 22), (128, 250, 40)):
        smoke.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#1a0e2a" fill-opacity="0.75"/>')
    tendrils = ('<path d="M60,250 C40,200 70,190 54,150 M196,250 C220,200 186,190 204,146 M100,250 C96,226 110,214 104,196" '
                'fill="none" stroke="#8a5ae0" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>')
    halo = '<circle cx="128" cy="112" r="96" fill="#6a3ac0" fill-opacity="0.18"/>'
    head = text.index("</defs>\n") + len("</defs>\n")
    return text[:head] + halo + "\n" + text[head:].replace("</svg>", "".join(smoke) + tendrils + "\n</svg>")


# ---------------------------------------------------------------- traps and piles

def coin(s, cx, cy, r, tilt=1.0, gid="coin"):
    """The interface's star coin, seen at a slant when tilt < 1."""
    g = s.radial(gid, [("0", "#fff0a0"), ("0.6", "#f0b830"), ("1", "#a86a10")], cx="40%", cy="35%")
    s.ellipse(cx, cy + r * 0.16, r, r * tilt, "#8a5210", INK, 4)
    s.ellipse(cx, cy, r, r * tilt, g, INK, 4)
    s.ellipse(cx, cy, r * 0.72, r * 0.72 * tilt, "none", "#a86a10", 3)
    star = star_points(0, 0, r * 0.46, r * 0.19)
    s.add(f'<g transform="translate({cx},{cy}) scale(1,{tilt})"><path d="{star}" fill="#ffe27a" stroke="#b87a14" stroke-width="2"/></g>')


def coin_heap():
    s = Svg()
    s.ellipse(128, 222, 100, 20, "#000", None, extra=' fill-opacity="0.35"')
    for cx, cy in ((64, 208), (104, 214), (150, 214), (192, 206), (86, 192), (130, 194), (172, 188),
                   (108, 174), (150, 172), (128, 156)):
        coin(s, cx, cy, 26, 0.42)
    coin(s, 128, 98, 46)
    s.stroke("M96,76 A42,42 0 0 1 118,56", "#ffffff", 5, opacity=0.6)
    for x, y in ((60, 120), (200, 110), (184, 60)):
        s.path(star_points(x, y, 9, 3, 4, 0), "#fff6c0", None)
    return s.text()


def dugout():
    s = Svg()
    earth = s.linear("earth", [("0", "#8a6a4a"), ("1", "#3a2818")])
    s.shadowed("M14,214 C30,150 80,132 128,134 C176,132 226,150 242,214 C200,234 56,234 14,214 Z", earth)
    s.ellipse(128, 196, 70, 22, "#0e0a06", INK, 4)
    s.ellipse(128, 200, 50, 12, "#000000", None)
    for x, y, r in ((40, 196, 8), (214, 192, 9), (70, 160, 6), (190, 158, 7)):
        s.path(f"M{x - r},{y} L{x - r * 0.4},{y - r} L{x + r},{y - r * 0.6} L{x + r * 0.8},{y + r * 0.5} Z", "#6a5a4a", INK, 3)
    # the pick left standing in the mound
    s.line(176, 170, 112, 44, INK, 16)
    s.line(176, 170, 112, 44, s.linear("wood", WOOD, x2="100%", y2="0%"), 9)
    s.shadowed("M54,78 C80,30 140,16 178,30 C140,32 104,46 84,72 L112,56 C118,44 150,34 200,46 C160,60 130,64 118,76 Z",
               s.linear("steel", STEEL, x2="100%", y2="0%"))
    s.stroke("M80,60 C100,40 130,30 160,30", "#ffffff", 3, opacity=0.45)
    return s.text()


def slime_puddle():
    s = Svg()
    ooze = s.radial("puddle", [("0", "#e0f07a"), ("0.5", "#8ab82a"), ("1", "#3a5a10")], cy="35%")
    d = ("M26,180 C20,150 60,138 84,146 C98,120 150,116 170,138 C196,128 236,144 230,176 "
         "C244,196 220,226 184,220 C160,238 110,240 90,224 C56,232 14,214 26,180 Z")
    s.shadowed(d, ooze)
    s.path("M60,172 C80,160 120,156 140,164", "none", "#f4ffb0", 5, ' stroke-opacity="0.5"')
    for x, y, r in ((96, 178, 13), (154, 170, 10), (184, 192, 7), (124, 200, 6), (66, 196, 5)):
        s.circle(x, y, r, "#c8e85a", "#3a5a10", 3)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", None, extra=' fill-opacity="0.7"')
    # a stuck boot print and bubbles rising out of it
    s.path("M132,120 C132,96 150,60 144,40 M156,112 C166,92 160,70 172,52", "none", "#b8e05a", 4, ' stroke-opacity="0.6" stroke-linecap="round"')
    for x, y, r in ((144, 36, 7), (174, 46, 5), (120, 72, 5)):
        s.circle(x, y, r, "none", "#b8e05a", 3)
    return s.text()


def spilled_powder():
    s = Svg()
    s.ellipse(136, 212, 104, 22, "#000", None, extra=' fill-opacity="0.3"')
    # the black grains run out of the tipped horn in a long trail
    grains = ("M92,170 C120,176 150,196 196,200 C222,202 238,212 232,222 C200,230 150,226 110,214 "
              "C80,206 60,198 70,184 Z")
    s.shadowed(grains, s.linear("powder", [("0", "#4a4642"), ("1", "#141210")]))
    for k in range(26):
        x = 84 + (k * 53) % 150
        y = 188 + (k * 29) % 30
        s.circle(x, y, 2 + k % 3, "#6a6460", None)
    horn = s.linear("horn", [("0", "#e8dcc0"), ("0.6", "#b8a47a"), ("1", "#6a5638")])
    s.shadowed("M24,120 C40,84 80,80 104,112 L112,168 C100,184 76,186 66,172 C50,150 30,146 24,120 Z", horn)
    s.ellipse(100, 158, 16, 22, "#1a1612", INK, 4, extra=' transform="rotate(-30 100 158)"')
    s.path("M30,114 L46,100 L58,128 L40,136 Z", s.linear("gold", GOLD), INK, 3)
    s.stroke("M40,96 C54,86 70,86 82,94", "#ffffff", 3.5, opacity=0.4)
    # a spark dropping towards the trail
    s.circle(206, 122, 16, "#ffb23a", None, extra=' fill-opacity="0.35"')
    s.path(star_points(206, 122, 14, 5, 4, 0), "#ffe08a", "#c86a10", 2)
    s.stroke("M214,104 L226,80 M198,102 L194,84 M222,118 L240,108", "#ffb23a", 3, opacity=0.7)
    return s.text()


def boulder():
    s = Svg()
    stone = s.radial("boulder", [("0", "#c8c0b4"), ("0.6", "#7a7268"), ("1", "#34302a")], cx="38%", cy="30%")
    plate = s.linear("plate", [("0", "#8a8278"), ("1", "#3a342e")])
    s.shadowed("M10,206 L246,206 L236,240 L20,240 Z", plate)
    s.path("M150,200 L222,200 L226,212 L146,212 Z", "#b0322a", INK, 3)
    s.stroke("M20,226 L236,226", "#2a2420", 3, opacity=0.6)
    for y, w in ((92, 40), (128, 30), (164, 36)):  # the rush of the roll
        s.stroke(f"M{18},{y} L{18 + w},{y}", "#ffffff", 5, opacity=0.35)
    s.shadowed("M130,36 C188,30 226,70 224,124 C222,176 186,208 134,206 C84,204 50,172 50,122 C50,74 80,40 130,36 Z", stone)
    s.stroke("M96,84 L120,110 L112,140 M168,76 L156,104 M180,150 L150,170", "#34302a", 4, opacity=0.8)
    s.stroke("M86,66 C102,50 122,44 142,46", "#ffffff", 6, opacity=0.4)
    return s.text()


def abyss():
    s = Svg()
    floor = s.linear("slab", [("0", "#7a726a"), ("1", "#3a342e")])
    s.shadowed("M20,110 L80,80 L176,78 L238,108 L244,196 L176,236 L80,238 L14,200 Z", floor)
    s.stroke("M80,80 L70,120 M176,78 L190,116 M14,200 L60,180 M244,196 L200,184 M120,238 L128,214", "#2a2420", 3)
    pit = s.radial("pit", [("0", "#000000"), ("0.6", "#080a10"), ("1", "#2a2a3a")], cy="55%")
    s.path("M58,150 L80,122 L110,126 L128,110 L160,124 L192,120 L206,150 L196,180 L160,194 L124,188 L92,196 L64,180 Z", pit, INK, 5)
    s.path("M80,122 L110,126 L128,110 L160,124 L192,120 L186,134 L156,136 L128,126 L106,140 L84,134 Z", "#2a2622", None, ' fill-opacity="0.9"')
    for x, y, r in ((118, 160, 5), (146, 172, 3.5), (132, 150, 2.5)):
        s.path(f"M{x - r},{y} L{x},{y - r} L{x + r},{y} L{x},{y + r} Z", "#6a625a", None)
    s.stroke("M40,112 L78,92 M178,88 L226,110", "#ffffff", 3, opacity=0.25)
    return s.text()


def precipice():
    s = Svg()
    rock = s.linear("cliff", [("0", "#a8987e"), ("0.4", "#6a5a4a"), ("1", "#2a2018")])
    side = s.linear("cliffside", [("0", "#5a4a3a"), ("1", "#1e160e")], x2="100%", y2="0%")
    # a ledge of rock seen from the side, its edge broken off over the drop
    s.shadowed("M18,96 L150,88 L176,100 L170,120 L150,124 L160,146 L138,160 L150,190 L124,214 L132,240 L18,240 Z", side)
    s.path("M18,96 L150,88 L176,100 L170,120 L18,124 Z", rock, INK, 4)
    s.stroke("M36,108 L140,102", "#c8b898", 3, opacity=0.6)
    s.stroke("M60,150 L100,166 L84,200 M36,180 L66,206 M110,130 L124,150", "#120c08", 3, opacity=0.7)
    # pieces breaking away and falling
    for x, y, r in ((196, 132, 10), (210, 176, 7), (200, 220, 5)):
        s.path(f"M{x - r},{y} L{x - r * 0.2},{y - r} L{x + r},{y - r * 0.4} L{x + r * 0.6},{y + r} Z", "#8a7a66", INK, 3)
    s.stroke("M196,108 L196,118 M212,152 L212,162 M202,198 L202,206", "#ffffff", 2.5, opacity=0.4)
    # a dropped torch still burning at the very edge
    s.line(120, 88, 138, 58, INK, 10)
    s.line(120, 88, 138, 58, "#8a5a2c", 5)
    s.path("M140,60 C128,48 136,34 142,22 C148,34 158,44 146,60 Z", "#ffb23a", INK, 3)
    s.path("M142,56 C138,48 140,42 143,36 C146,44 150,50 144,56 Z", "#fff2b0", None)
    return s.text()


# ---------------------------------------------------------------- items

def scroll(tier):
    s = Svg()
    paper = s.linear("paper", [("0", "#f4e8c8"), ("1", "#c8ac78")])
    rolls = s.linear("rolls" + tier, {"common": [("0", "#e8d4a8"), ("1", "#a8885a")],
                                      "rare": [("0", "#d8e8fa"), ("1", "#5a78b0")],
                                      "epic": [("0", "#f4dcff"), ("1", "#8a3ac0")]}[tier])
    caps = {"common": [("0", "#a8743e"), ("1", "#5a3818")],
            "rare": [("0", "#eef2f6"), ("0.5", "#9aa6b6"), ("1", "#4a5260")],
            "epic": GOLD}[tier]
    seal = {"common": "#8a5a2c", "rare": "#3a6ac8", "epic": "#8a2ad0"}[tier]
    if tier == "epic":
        s.add('<circle cx="128" cy="128" r="120" fill="#c88aff" fill-opacity="0.3"/>')
    s.shadowed("M62,56 L194,56 L194,200 L62,200 Z", paper)
    for y in (84, 104, 124, 144, 164):
        w = 90 if y != 164 else 56
        s.stroke(f"M84,{y} L{84 + w},{y}", "#8a6a3e", 4, opacity=0.6)
    for y in (52, 204):
        s.shadowed(f"M44,{y - 18} L212,{y - 18} C220,{y - 18} 220,{y + 18} 212,{y + 18} L44,{y + 18} C36,{y + 18} 36,{y - 18} 44,{y - 18} Z", rolls)
        cap = s.linear("cap" + tier, caps)
        for x in (34, 222):
            s.ellipse(x, y, 13, 24, cap, INK, 4)
    s.circle(170, 176, 20 if tier != "common" else 15, s.radial("seal" + tier, [("0", "#ffffff"), ("0.2", seal), ("1", INK)]), INK, 4)
    if tier != "common":
        s.path(f"M160,192 L154,226 L166,216 L172,228 L176,194 Z", seal, INK, 3)
    if tier == "epic":
        s.path(star_points(170, 176, 10, 4), "#ffe08a", None)
    s.stroke("M70,62 L186,62", "#ffffff", 3, opacity=0.5)
    return s.text()


def herbs():
    s = Svg()
    leaf = s.linear("leaf", [("0", "#9ad05a"), ("1", "#2e6a1a")])
    for angle in (-38, -18, 0, 20, 40):
        s.add(f'<g transform="rotate({angle} 128 220)">')
        s.line(128, 220, 128, 70, INK, 8)
        s.line(128, 220, 128, 70, "#5a8a2a", 4)
        for y, side in ((150, -1), (126, 1), (102, -1), (80, 1)):
            s.path(f"M128,{y + 16} C{128 + side * 20},{y + 12} {128 + side * 44},{y - 4} {128 + side * 42},{y - 28} "
                   f"C{128 + side * 20},{y - 22} {128 + side * 4},{y} 128,{y + 16} Z", leaf, INK, 3.5)
        s.add("</g>")
    for x, y in ((94, 74), (168, 70), (128, 52)):
        s.circle(x, y, 6, "#f0e070", INK, 2.5)
    s.path("M106,182 L150,182 L146,206 L110,206 Z", s.linear("twine", [("0", "#d8b880"), ("1", "#8a6a3e")]), INK, 4)
    s.stroke("M108,192 L148,192", "#6a4e2a", 3)
    s.stroke("M146,196 C162,206 160,222 170,230", "#b89860", 4)
    return s.text()


def key():
    s = Svg()
    g = s.linear("gold", GOLD)
    s.add('<g transform="rotate(-35 128 128)">')
    s.shadowed("M60,128 C60,92 112,92 112,128 C112,164 60,164 60,128 Z M74,128 C74,146 98,146 98,128 C98,110 74,110 74,128 Z", g)
    s.shadowed("M110,120 L214,120 L214,136 L200,136 L200,158 L184,158 L184,136 L172,136 L172,152 L158,152 L158,136 L110,136 Z", g)
    s.stroke("M118,124 L206,124", "#fff6c0", 3, opacity=0.7)
    s.add("</g>")
    s.circle(86, 152, 5, "#fff6c0", None, extra=' fill-opacity="0.6"')
    return s.text()


def padlock(s, cx, cy, scale=1.0):
    iron = s.linear("lockiron", [("0", "#d0d6de"), ("0.5", "#8a929e"), ("1", "#3e444c")])
    w, h = 46 * scale, 40 * scale
    s.stroke(f"M{cx - w * 0.6},{cy - h * 0.1} L{cx - w * 0.6},{cy - h * 0.8} C{cx - w * 0.6},{cy - h * 1.9} {cx + w * 0.6},{cy - h * 1.9} {cx + w * 0.6},{cy - h * 0.8} L{cx + w * 0.6},{cy - h * 0.1}", INK, 16 * scale)
    s.stroke(f"M{cx - w * 0.6},{cy - h * 0.1} L{cx - w * 0.6},{cy - h * 0.8} C{cx - w * 0.6},{cy - h * 1.9} {cx + w * 0.6},{cy - h * 1.9} {cx + w * 0.6},{cy - h * 0.8} L{cx + w * 0.6},{cy - h * 0.1}", iron, 8 * scale)
    s.shadowed(f"M{cx - w},{cy - h * 0.2} L{cx + w},{cy - h * 0.2} L{cx + w},{cy + h} L{cx - w},{cy + h} Z", s.linear("gold", GOLD))
    s.circle(cx, cy + h * 0.3, 7 * scale, INK, None)
    s.path(f"M{cx - 3 * scale},{cy + h * 0.35} L{cx + 3 * scale},{cy + h * 0.35} L{cx + 4 * scale},{cy + h * 0.75} L{cx - 4 * scale},{cy + h * 0.75} Z", INK, None)


def box_with_lock():
    s = Svg()
    wood = s.linear("bwood2", [("0", "#9a6434"), ("1", "#4a2a12")])
    s.shadowed("M34,118 L222,118 L222,230 L34,230 Z", wood)
    s.path("M30,104 L226,104 L226,126 L30,126 Z", s.linear("lid", [("0", "#b07a46"), ("1", "#6a4020")]), INK, 4)
    for x in (58, 198):
        s.path(f"M{x - 8},104 L{x + 8},104 L{x + 8},230 L{x - 8},230 Z", s.linear("iron", [("0", "#a4aab2"), ("1", "#3e444c")]), INK, 3)
    s.stroke("M40,160 L216,160 M40,196 L216,196", "#3a2210", 3, opacity=0.7)
    padlock(s, 128, 156, 1.05)
    return s.text()


CODE_TINTS = {  # one colour and one kind of code each: the note and its chest share them
    "roman": ("#d8a030", "#fff0b0"),
    "arrows": ("#8a9ab0", "#eef4ff"),
    "digits": ("#c83a30", "#ffc0b0"),
}


def code_marks(s, kind, cx, cy, size, colour, width):
    """The code written the way its lock reads it: Roman strokes, arrows or numerals."""
    u = size / 10
    if kind == "roman":  # X I V
        x0 = cx - 4.2 * u
        s.stroke(f"M{x0 - u * 1.2},{cy - 2 * u} L{x0 + u * 1.2},{cy + 2 * u} M{x0 + u * 1.2},{cy - 2 * u} L{x0 - u * 1.2},{cy + 2 * u}", colour, width)
        s.stroke(f"M{cx},{cy - 2 * u} L{cx},{cy + 2 * u}", colour, width)
        x2 = cx + 4.2 * u
        s.stroke(f"M{x2 - u * 1.3},{cy - 2 * u} L{x2},{cy + 2 * u} L{x2 + u * 1.3},{cy - 2 * u}", colour, width)
    elif kind == "arrows":  # up up down left right
        for k, d in enumerate(("u", "u", "d", "l", "r")):
            x = cx + (k - 2) * 2.6 * u
            h = u * 1.3
            pts = {"u": f"M{x - h},{cy + h * 0.6} L{x},{cy - h} L{x + h},{cy + h * 0.6}",
                   "d": f"M{x - h},{cy - h * 0.6} L{x},{cy + h} L{x + h},{cy - h * 0.6}",
                   "l": f"M{x + h * 0.6},{cy - h} L{x - h},{cy} L{x + h * 0.6},{cy + h}",
                   "r": f"M{x - h * 0.6},{cy - h} L{x + h},{cy} L{x - h * 0.6},{cy + h}"}[d]
            s.stroke(pts, colour, width)
    else:  # 7 3 5 1 as scratched numerals
        glyphs = {"7": "M-1,-2 L1,-2 L-0.4,2", "3": "M-1,-2 L1,-2 L0,-0.2 L1,0.8 L0,2 L-1,1.6",
                  "5": "M1,-2 L-1,-2 L-1,-0.2 L0.6,-0.2 L1,1 L0,2 L-1,1.6", "1": "M-0.6,-1.2 L0.2,-2 L0.2,2"}
        for k, ch in enumerate("7351"):
            x = cx + (k - 1.5) * 2.8 * u
            pts = glyphs[ch].replace("M", "").replace("L", "").split()
            d = "M" + " L".join(f"{x + float(p.split(',')[0]) * u:.1f},{cy + float(p.split(',')[1]) * u:.1f}" for p in pts)
            s.stroke(d, colour, width)


def note(kind):
    s = Svg()
    dark, light = CODE_TINTS[kind]
    paper = s.linear("note", [("0", "#f6ecd0"), ("1", "#cdb486")])
    s.shadowed("M40,60 L196,44 L214,70 L222,200 L60,216 L34,190 Z", paper)
    s.path("M196,44 L214,70 L192,68 Z", "#b89a6a", INK, 3)
    s.stroke("M56,100 L150,92 M58,178 L200,168", "#8a6a3e", 3, opacity=0.45)
    code_marks(s, kind, 130, 136, 110, "#2a1a10", 9)
    s.circle(62, 74, 16, s.radial("noteseal" + kind, [("0", light), ("0.6", dark), ("1", INK)]), INK, 3)
    s.stroke("M70,190 L80,206 M150,200 L170,196", "#a88a5a", 2.5, opacity=0.6)
    return s.text()


def code_chest(kind):
    s = Svg()
    dark, light = CODE_TINTS[kind]
    wood = s.linear("cwood", [("0", "#8a5a34"), ("1", "#3e2210")])
    trim = s.linear("trim" + kind, [("0", light), ("0.5", dark), ("1", INK)])
    s.shadowed("M50,112 L206,112 L206,218 L50,218 Z", wood)
    s.shadowed("M50,112 C50,62 206,62 206,112 Z", wood)
    s.path("M50,104 L206,104 L206,118 L50,118 Z", trim, INK, 3)
    for x in (64, 192):
        s.path(f"M{x - 7},112 L{x + 7},112 L{x + 7},218 L{x - 7},218 Z", trim, INK, 3)
    s.path("M86,130 L170,130 L170,198 L86,198 Z", s.linear("plate" + kind, [("0", light), ("1", dark)]), INK, 4)
    code_marks(s, kind, 128, 164, 56, INK, 5)
    s.stroke("M66,96 C90,74 120,70 140,70", "#ffffff", 4, opacity=0.3)
    return s.text()


# ---------------------------------------------------------------- weapons

def hero_sword():
    s = Svg()
    s.add('<g transform="translate(128,128) scale(1.9) rotate(40) translate(-128,-128)">')
    sword(s, 128, 165, length=92)
    s.add("</g>")
    return s.text()


def hero_bow():
    s = Svg()
    s.add('<g transform="rotate(30 128 128)">')
    s.stroke("M128,24 L128,232", "#e8e0c8", 4)
    limb = "M128,24 C60,50 60,206 128,232"
    s.stroke(limb, INK, 26)
    s.stroke(limb, s.linear("bowwood", [("0", "#c08a4a"), ("1", "#5a3818")], x2="100%", y2="0%"), 15)
    s.line(80, 112, 80, 144, INK, 24)
    s.line(80, 112, 80, 144, "#4a2c14", 14)
    # an arrow on the string
    s.line(200, 128, 70, 128, INK, 13)
    s.line(200, 128, 70, 128, "#a8743e", 6)
    s.path("M40,128 L70,116 L64,128 L70,140 Z", s.linear("steel", STEEL), INK, 3)
    s.path("M196,128 L216,112 L226,114 L210,128 L226,142 L216,144 Z", "#b0322a", INK, 3)
    s.add("</g>")
    return s.text()


def hero_staff():
    s = Svg()
    s.add('<g transform="rotate(25 128 128)">')
    s.line(128, 246, 128, 70, INK, 18)
    s.line(128, 246, 128, 70, s.linear("wood", WOOD, x2="100%", y2="0%"), 10)
    s.stroke("M128,80 C100,70 98,40 116,26 M128,80 C156,70 158,40 140,26", INK, 12)
    s.stroke("M128,80 C100,70 98,40 116,26 M128,80 C156,70 158,40 140,26", "#8a5a2c", 6)
    s.add('<circle cx="128" cy="50" r="40" fill="#6ac0ff" fill-opacity="0.25"/>')
    s.path("M128,22 L146,50 L128,80 L110,50 Z", s.linear("gem", [("0", "#d8f4ff"), ("0.5", "#3a9ae0"), ("1", "#12306a")], x2="100%", y2="100%"), INK, 4)
    s.path("M128,22 L128,80 M110,50 L146,50", "none", "#ffffff", 2, ' stroke-opacity="0.6"')
    s.path("M112,150 L144,150 L144,166 L112,166 Z", s.linear("gold", GOLD), INK, 3)
    s.add("</g>")
    return s.text()


# ---------------------------------------------------------------- spells

def fireball():
    s = Svg()
    flame = s.radial("fire", [("0", "#fff6c0"), ("0.35", "#ffc23a"), ("0.7", "#f05a1a"), ("1", "#8a1a08")], cx="62%", cy="60%")
    d = ("M150,220 C100,222 76,188 82,150 C60,140 40,110 22,70 C60,86 80,92 96,100 C84,74 80,50 66,20 "
         "C104,44 124,66 136,84 C146,64 166,50 196,44 C180,70 184,86 196,104 C222,124 230,160 214,190 C202,212 178,220 150,220 Z")
    s.shadowed(d, flame)
    s.path("M150,200 C124,200 110,180 116,158 C122,140 140,134 152,118 C160,138 184,146 184,168 C184,188 170,200 150,200 Z", "#fff2b0", None, ' fill-opacity="0.85"')
    s.stroke("M100,128 C94,112 92,104 80,90", "#fff6c0", 4, opacity=0.6)
    return s.text()


def water_dome():
    s = Svg()
    water = s.radial("dome", [("0", "#e0f6ff"), ("0.55", "#58b0e8"), ("1", "#12407a")], cy="30%")
    s.ellipse(128, 214, 108, 22, "#000", None, extra=' fill-opacity="0.3"')
    s.add(f'<path d="M22,210 C22,90 72,36 128,36 C184,36 234,90 234,210 Z" fill="{water}" fill-opacity="0.75" stroke="{INK}" stroke-width="5"/>')
    for y, w in ((180, 90), (150, 80), (120, 64)):
        s.stroke(f"M{128 - w},{y} C{128 - w / 2},{y - 10} {128 - w / 4},{y + 10} 128,{y} C{128 + w / 4},{y - 10} {128 + w / 2},{y + 10} {128 + w},{y}", "#e8faff", 4, opacity=0.6)
    s.stroke("M52,150 C56,100 82,66 114,54", "#ffffff", 7, opacity=0.55)
    s.ellipse(128, 210, 106, 14, "#2a78b8", INK, 4)
    for x, y in ((84, 92), (176, 110), (150, 70)):
        s.circle(x, y, 5, "#ffffff", None, extra=' fill-opacity="0.7"')
    return s.text()


def shadow_walk():
    s = Svg()
    shade = s.linear("shade", [("0", "#5a4a7a"), ("1", "#120c1e")])
    # the walker twice, the faded one left behind
    for dx, op in ((-44, 0.35), (-22, 0.6)):
        s.add(f'<g transform="translate({dx},0)" opacity="{op}">')
        s.path("M128,36 C150,36 160,54 158,76 C176,92 190,140 188,236 L72,236 C70,140 84,92 102,76 C100,54 108,36 128,36 Z", "#3a2e5a", None)
        s.add("</g>")
    s.shadowed("M128,36 C150,36 160,54 158,76 C176,92 190,140 188,236 L72,236 C70,140 84,92 102,76 C100,54 108,36 128,36 Z", shade)
    s.path("M108,80 C110,58 146,58 148,80 C142,92 114,92 108,80 Z", "#0a0612", INK, 3)
    for x in (120, 136):
        s.circle(x, 76, 3.5, "#c8a0ff", None)
    s.stroke("M160,120 C176,150 180,190 178,230", "#8a6ac0", 3, opacity=0.6)
    for x, y in ((60, 240), (100, 228), (144, 244)):
        s.ellipse(x, y, 12, 5, "#8a6ac0", None, extra=' fill-opacity="0.5"')
    return s.text()


PICTURES = {
    "Faces/wanderer.svg": wanderer,
    "Faces/archer.svg": archer,
    "Faces/wizard.svg": wizard,
    "Faces/cave_troll.svg": cave_troll,
    "Faces/wolf_cub.svg": wolf_cub,
    "Faces/bat.svg": bat,
    "Faces/hunger.svg": hunger,
    "Faces/coin_heap.svg": coin_heap,
    "Faces/dugout.svg": dugout,
    "Faces/slime_puddle.svg": slime_puddle,
    "Faces/spilled_powder.svg": spilled_powder,
    "Faces/abyss.svg": abyss,
    "Faces/boulder.svg": boulder,
    "Faces/precipice.svg": precipice,
    "Items/scroll_common.svg": lambda: scroll("common"),
    "Items/scroll_rare.svg": lambda: scroll("rare"),
    "Items/scroll_epic.svg": lambda: scroll("epic"),
    "Items/herbs.svg": herbs,
    "Items/key.svg": key,
    "Items/box_with_lock.svg": box_with_lock,
    "Items/note_roman.svg": lambda: note("roman"),
    "Items/note_arrows.svg": lambda: note("arrows"),
    "Items/note_digits.svg": lambda: note("digits"),
    "Items/code_box.svg": lambda: code_chest("roman"),
    "Items/code_box_silver.svg": lambda: code_chest("arrows"),
    "Items/code_box_red.svg": lambda: code_chest("digits"),
    "Items/sword.svg": hero_sword,
    "Items/bow.svg": hero_bow,
    "Items/staff.svg": hero_staff,
    "Items/fireball.svg": fireball,
    "Items/water_dome.svg": water_dome,
    "Items/shadow_walk.svg": shadow_walk,
}
