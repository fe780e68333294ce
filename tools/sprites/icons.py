"""The interface's icons: the glyphs of the round buttons, the stat icons, the marks and the small
pictures of the menus' windows.

Part of the picture set written by card_faces.py (run that one). Button glyphs are pale ivory with
the house outline, so one set reads the same on every gold round button; the other icons are
coloured pictures in the card-faces style. Every icon is a 256 x 256 SVG.
"""
import math

from card_faces import GOLD, INK, STEEL, WOOD, Svg
from people_and_things import star_points

IVORY = [("0", "#fffaf0"), ("0.6", "#f4e4c4"), ("1", "#c8a878")]
OUTLINE = 12  # thick enough to read at the 70 px a button shows


def glyph(s, d, width=OUTLINE):
    """A button glyph: a dark drop, the ink outline and the ivory fill."""
    fill = s.linear("ivory", IVORY)
    s.add(f'<path d="{d}" fill="#000" fill-opacity="0.35" transform="translate(0,8)"/>')
    s.path(d, fill, INK, width)


def glyph_stroke(s, d, width):
    """A glyph drawn as a thick ivory line with its outline."""
    s.add(f'<path d="{d}" fill="none" stroke="#000" stroke-opacity="0.35" stroke-width="{width + OUTLINE * 2}" '
          f'stroke-linecap="round" stroke-linejoin="round" transform="translate(0,8)"/>')
    s.stroke(d, INK, width + OUTLINE * 2)
    s.stroke(d, "#f8eed8", width)


def play():
    s = Svg()
    glyph(s, "M84,40 C72,34 64,40 64,54 L64,202 C64,216 72,222 84,216 L210,142 C222,134 222,122 210,114 Z")
    return s.text()


def pause():
    s = Svg()
    for x in (58, 150):
        glyph(s, f"M{x + 14},40 L{x + 34},40 C{x + 44},40 {x + 48},46 {x + 48},56 L{x + 48},200 C{x + 48},210 {x + 44},216 {x + 34},216 "
                 f"L{x + 14},216 C{x + 4},216 {x},210 {x},200 L{x},56 C{x},46 {x + 4},40 {x + 14},40 Z")
    return s.text()


def chevron(direction):
    s = Svg()
    d = "M92,34 L186,128 L92,222 L58,188 L118,128 L58,68 Z"
    if direction < 0:
        d = "M164,34 L70,128 L164,222 L198,188 L138,128 L198,68 Z"
    glyph(s, d)
    return s.text()


def home():
    s = Svg()
    glyph(s, "M128,28 L236,122 L206,122 L206,222 L152,222 L152,160 L104,160 L104,222 L50,222 L50,122 L20,122 Z")
    s.path("M172,40 L198,40 L198,84 L172,62 Z", "#f8eed8", INK, 8)
    return s.text()


def arrow_circle(s, colour_stroke=None):
    d = "M206,128 A78,78 0 1 1 178,68"
    if colour_stroke:
        s.stroke(d, INK, 44)
        s.stroke(d, colour_stroke, 22)
        s.path("M148,28 L214,52 L168,104 Z", colour_stroke, INK, 8)
    else:
        glyph_stroke(s, d, 30)
        glyph(s, "M146,22 L222,50 L170,112 Z", 10)


def replay():
    s = Svg()
    arrow_circle(s)
    return s.text()


def settings():
    s = Svg()
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5 - 11.25)
        r = 112 if k % 2 == 0 else 84
        for da in (-7, 7):
            b = a + math.radians(da)
            pts.append(f"{128 + r * math.cos(b):.1f},{128 + r * math.sin(b):.1f}")
    d = "M" + " L".join(pts) + " Z M128,90 A38,38 0 1 0 128.1,90 Z"
    s.add(f'<path d="{d}" fill="#000" fill-opacity="0.35" fill-rule="evenodd" transform="translate(0,8)"/>')
    s.add(f'<path d="{d}" fill="{s.linear("ivory", IVORY)}" fill-rule="evenodd" stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    return s.text()


def speaker(s):
    glyph(s, "M28,96 L74,96 L134,40 L134,216 L74,160 L28,160 Z")


def sound_on():
    s = Svg()
    speaker(s)
    glyph_stroke(s, "M166,92 C186,110 186,146 166,164", 16)
    glyph_stroke(s, "M196,62 C236,96 236,160 196,194", 16)
    return s.text()


def sound_off():
    s = Svg()
    speaker(s)
    s.stroke("M166,92 L230,164 M230,92 L166,164", INK, 44)
    s.stroke("M166,92 L230,164 M230,92 L166,164", "#e0483a", 20)
    return s.text()


def music():
    s = Svg()
    glyph(s, "M88,60 L212,28 L212,178 C212,204 186,216 166,208 C146,200 146,176 166,166 C176,160 188,160 192,162 "
             "L192,80 L108,102 L108,196 C108,222 82,234 62,226 C42,218 42,194 62,184 C72,178 84,178 88,180 Z")
    return s.text()


def info():
    s = Svg()
    glyph(s, "M128,30 A24,24 0 1 1 127.9,30 Z")
    glyph(s, "M96,96 L148,96 L148,196 L168,196 L168,226 L88,226 L88,196 L108,196 L108,126 L96,126 Z")
    return s.text()


def book():
    s = Svg()
    leather = s.linear("cover", [("0", "#a8482a"), ("1", "#4a160c")])
    s.shadowed("M30,56 C70,40 104,44 128,64 C152,44 186,40 226,56 L226,212 C186,198 152,202 128,220 C104,202 70,198 30,212 Z", leather)
    page = s.linear("pages", [("0", "#fff8e6"), ("1", "#d8c4a0")])
    s.path("M44,60 C76,50 104,54 124,72 L124,204 C104,190 76,188 44,196 Z", page, INK, 5)
    s.path("M212,60 C180,50 152,54 132,72 L132,204 C152,190 180,188 212,196 Z", page, INK, 5)
    for y in (90, 114, 138, 162):
        s.stroke(f"M60,{y} C80,{y - 6} 96,{y - 4} 110,{y + 4} M146,{y + 4} C160,{y - 4} 176,{y - 6} 196,{y}", "#8a6a3e", 4, opacity=0.55)
    s.path("M150,60 L150,120 L162,108 L174,120 L174,56 Z", "#c8283a", INK, 4)
    return s.text()


def bag():
    s = Svg()
    leather = s.linear("pack", [("0", "#b07a46"), ("1", "#4a2a12")])
    s.stroke("M84,96 C84,30 172,30 172,96", INK, 22)
    s.stroke("M84,96 C84,30 172,30 172,96", "#7a4e2a", 12)
    s.shadowed("M48,100 C48,84 60,76 76,76 L180,76 C196,76 208,84 208,100 L214,210 C214,226 202,234 186,234 L70,234 C54,234 42,226 42,210 Z", leather)
    s.shadowed("M58,84 L198,84 L192,150 C160,166 96,166 64,150 Z", s.linear("packflap", [("0", "#c8905a"), ("1", "#6a4020")]))
    s.path("M114,140 L142,140 L142,176 L114,176 Z", s.linear("gold", GOLD), INK, 5)
    s.stroke("M70,206 L186,206", "#2a180a", 4, opacity=0.6)
    return s.text()


def heart(s, cx=128, cy=128, r=1.0, colours=None, gid="heart"):
    colours = colours or [("0", "#ff8a7a"), ("0.5", "#d42830"), ("1", "#6e0a10")]
    k = r * 3.6
    d = (f"M{cx},{cy + 25 * k} C{cx - 10 * k},{cy + 17 * k} {cx - 26 * k},{cy + 6 * k} {cx - 26 * k},{cy - 10 * k} "
         f"C{cx - 26 * k},{cy - 19 * k} {cx - 19 * k},{cy - 26 * k} {cx - 11 * k},{cy - 26 * k} C{cx - 6 * k},{cy - 26 * k} {cx - 2 * k},{cy - 23 * k} {cx},{cy - 19 * k} "
         f"C{cx + 2 * k},{cy - 23 * k} {cx + 6 * k},{cy - 26 * k} {cx + 11 * k},{cy - 26 * k} C{cx + 19 * k},{cy - 26 * k} {cx + 26 * k},{cy - 19 * k} {cx + 26 * k},{cy - 10 * k} "
         f"C{cx + 26 * k},{cy + 6 * k} {cx + 10 * k},{cy + 17 * k} {cx},{cy + 25 * k} Z")
    s.shadowed(d, s.linear(gid, colours), INK, 8)
    s.stroke(f"M{cx - 19 * k},{cy - 12 * k} C{cx - 18 * k},{cy - 18 * k} {cx - 14 * k},{cy - 21 * k} {cx - 9 * k},{cy - 21 * k}", "#ffffff", 3 * k, opacity=0.5)


def health():
    s = Svg()
    heart(s)
    return s.text()


def heal():
    s = Svg()
    heart(s, colours=[("0", "#b8f0a0"), ("0.5", "#3aa04a"), ("1", "#10401a")], gid="greenheart")
    s.path("M116,88 L140,88 L140,112 L164,112 L164,136 L140,136 L140,160 L116,160 L116,136 L92,136 L92,112 L116,112 Z", "#fffaf0", INK, 5)
    return s.text()


def attack():
    s = Svg()
    steel = s.linear("steel", STEEL, x2="100%", y2="0%")
    gold = s.linear("gold", GOLD)
    for flip in (1, -1):
        s.add(f'<g transform="translate(128,128) scale({flip},1) rotate(45) translate(-128,-128)">')
        s.shadowed("M116,176 L116,44 L128,18 L140,44 L140,176 Z", steel, INK, 6)
        s.line(128, 170, 128, 46, "#ffffff", 3, opacity=0.5)
        s.path("M90,176 L166,176 L166,192 L90,192 Z", gold, INK, 5)
        s.path("M120,192 L136,192 L136,226 L120,226 Z", "#5a341a", INK, 5)
        s.circle(128, 234, 10, gold, INK, 4)
        s.add("</g>")
    return s.text()


def damage():
    s = Svg()
    burst = s.radial("burst", [("0", "#fff6c0"), ("0.4", "#ffb23a"), ("1", "#c8321a")])
    s.shadowed(star_points(128, 128, 112, 52, 9), burst, INK, 7)
    s.path(star_points(128, 128, 52, 26, 9, -70), "#fff6c0", None)
    return s.text()


def uses():
    s = Svg()
    arrow_circle(s, "#6ab8e8")
    return s.text()


def finger():
    s = Svg()
    skin = s.linear("hand", [("0", "#ffe0c0"), ("0.6", "#f0b88a"), ("1", "#b87a50")], x2="100%", y2="0%")
    d = ("M108,40 C108,22 136,22 136,40 L136,116 C140,104 164,104 166,120 C172,110 194,112 194,130 C200,122 222,126 222,146 "
         "L222,176 C222,214 196,240 160,240 L136,240 C110,240 96,228 84,210 L46,150 C38,136 52,122 68,130 L108,164 Z")
    s.shadowed(d, skin, INK, 8)
    s.stroke("M136,118 L136,150 M166,122 L166,152 M194,132 L194,156", "#b87a50", 5)
    s.path("M112,44 C112,34 132,34 132,44 L132,58 L112,58 Z", "#fff4ea", INK, 3)
    s.path("M84,236 L176,236 L172,256 L88,256 Z", s.linear("cuff", [("0", "#6a88c8"), ("1", "#2a3a6a")]), INK, 6)
    return s.text()


def empty_hand():
    """An open palm: the hero's hand once the weapon is lost."""
    s = Svg()
    skin = s.linear("hand", [("0", "#ffe0c0"), ("0.6", "#f0b88a"), ("1", "#b87a50")], x2="100%", y2="0%")
    d = ("M76,150 L76,70 C76,56 96,56 96,70 L96,130 L100,44 C100,30 120,30 120,44 L122,126 L128,36 C128,22 148,22 148,36 "
         "L146,128 L156,56 C156,42 176,42 176,56 L170,150 L190,118 C198,104 220,112 212,130 L176,204 C166,224 146,236 124,236 "
         "C96,236 76,216 76,186 Z")
    s.shadowed(d, skin, INK, 8)
    s.stroke("M96,130 L96,150 M122,126 L122,150 M146,128 L146,150", "#b87a50", 4)
    s.stroke("M100,196 C116,206 140,206 156,192", "#b87a50", 4, opacity=0.7)
    return s.text()


def check():
    s = Svg()
    d = "M30,136 L70,96 L110,136 L196,42 L236,82 L110,214 Z"
    s.shadowed(d, s.linear("tick", [("0", "#b8f090"), ("0.5", "#3aa040"), ("1", "#125a1a")]), INK, 9)
    s.stroke("M44,134 L70,110 L110,150", "#ffffff", 5, opacity=0.45)
    return s.text()


def star():
    s = Svg()
    s.shadowed(star_points(128, 134, 116, 50), s.linear("gold", GOLD), INK, 8)
    s.path(star_points(128, 134, 70, 30), "#fff0a0", None, ' fill-opacity="0.55"')
    return s.text()


def cross():
    s = Svg()
    s.stroke("M50,50 L206,206 M206,50 L50,206", INK, 64)
    s.stroke("M50,50 L206,206 M206,50 L50,206", "#d8342a", 38)
    s.stroke("M54,50 L120,116", "#ff9a8a", 8, opacity=0.6)
    return s.text()


def trophy():
    s = Svg()
    g = s.linear("gold", GOLD)
    s.stroke("M62,72 C20,72 24,140 84,146 M194,72 C236,72 232,140 172,146", INK, 22)
    s.stroke("M62,72 C20,72 24,140 84,146 M194,72 C236,72 232,140 172,146", "#d39a32", 10)
    s.shadowed("M58,36 L198,36 C198,120 170,160 128,164 C86,160 58,120 58,36 Z", g, INK, 8)
    s.path("M114,160 L142,160 L146,196 L110,196 Z", g, INK, 6)
    s.path("M78,196 L178,196 L186,232 L70,232 Z", s.linear("plinth", WOOD), INK, 7)
    s.path(star_points(128, 92, 30, 13), "#fff0a0", "#8a5a14", 3)
    s.stroke("M78,50 C80,90 90,118 104,134", "#ffffff", 6, opacity=0.45)
    return s.text()


def gift():
    s = Svg()
    red = s.linear("giftbox", [("0", "#e0483a"), ("1", "#6a0e0a")])
    g = s.linear("gold", GOLD)
    s.stroke("M128,84 C90,20 50,50 82,84 M128,84 C166,20 206,50 174,84", INK, 24)
    s.stroke("M128,84 C90,20 50,50 82,84 M128,84 C166,20 206,50 174,84", "#f0c040", 12)
    s.shadowed("M44,120 L212,120 L212,234 L44,234 Z", red, INK, 7)
    s.shadowed("M32,84 L224,84 L224,124 L32,124 Z", red, INK, 7)
    s.path("M112,84 L144,84 L144,234 L112,234 Z", g, INK, 5)
    return s.text()


def advert():
    """A screen showing a play mark: the rewarded advert."""
    s = Svg()
    frame = s.linear("screen", [("0", "#6a6e78"), ("1", "#24262c")])
    s.shadowed("M24,52 L232,52 C240,52 244,56 244,64 L244,186 C244,194 240,198 232,198 L24,198 C16,198 12,194 12,186 L12,64 C12,56 16,52 24,52 Z", frame, INK, 7)
    s.path("M32,70 L224,70 L224,180 L32,180 Z", s.linear("glass", [("0", "#4a8ad0"), ("1", "#12305a")]), INK, 5)
    s.path("M106,94 L166,125 L106,156 Z", "#fffaf0", INK, 6)
    s.stroke("M96,198 L80,236 M160,198 L176,236 M70,236 L186,236", INK, 10)
    return s.text()


def skull():
    s = Svg()
    bone = s.radial("bone", [("0", "#f8f2e2"), ("0.7", "#d8cfb6"), ("1", "#9a8f74")], cy="35%")
    s.shadowed("M128,24 C196,24 220,70 212,122 C208,146 194,156 188,168 L186,200 L70,200 L68,168 C62,156 48,146 44,122 C36,70 60,24 128,24 Z", bone, INK, 8)
    for x in (92, 164):
        s.ellipse(x, 118, 26, 28, "#1a120e", INK, 4)
        s.circle(x, 122, 7, "#ff7a2a", None)
    s.path("M128,140 L114,170 L142,170 Z", "#1a120e", INK, 4)
    s.path("M74,196 L182,196 L178,232 L78,232 Z", bone, INK, 7)
    for x in (100, 128, 156):
        s.line(x, 198, x, 230, INK, 5)
    return s.text()


def dungeon_catacombs():
    s = Svg()
    stone = s.linear("arch", [("0", "#9a948a"), ("1", "#3e3a34")])
    s.shadowed("M20,236 L20,100 C20,30 236,30 236,100 L236,236 Z", stone, INK, 7)
    s.path("M66,236 L66,118 C66,66 190,66 190,118 L190,236 Z", "#0e0a08", INK, 6)
    for x, y in ((40, 120), (40, 180), (216, 120), (216, 180)):
        s.stroke(f"M{x - 14},{y} L{x + 14},{y}", "#2a2622", 4)
    s.circle(128, 170, 22, "#d8cfb6", INK, 5)
    for x in (120, 136):
        s.circle(x, 168, 5, "#1a120e", None)
    s.path("M104,128 C114,92 142,92 152,128", "none", "#ffb23a", 4, ' stroke-opacity="0.5"')
    return s.text()


def dungeon_mines():
    s = Svg()
    s.shadowed("M10,236 C30,140 80,70 128,66 C176,70 226,140 246,236 Z", s.linear("mount", [("0", "#8a6a4a"), ("1", "#3a2818")]), INK, 7)
    s.path("M78,236 L78,160 L178,160 L178,236 Z", "#0e0a06", INK, 6)
    s.path("M66,160 L190,160 L190,146 L66,146 Z", s.linear("beam", WOOD), INK, 5)
    for x in (72, 184):
        s.path(f"M{x - 8},150 L{x + 8},150 L{x + 8},236 L{x - 8},236 Z", s.linear("beam", WOOD), INK, 5)
    s.add('<g transform="rotate(-30 128 100)">')
    s.line(128, 150, 128, 44, INK, 14)
    s.line(128, 150, 128, 44, "#8a5a2c", 7)
    s.path("M70,60 C100,30 156,30 186,60 C156,48 100,48 70,60 Z", s.linear("steel", STEEL), INK, 5)
    s.add("</g>")
    return s.text()


def dungeon_crypt():
    s = Svg()
    wood = s.linear("coffin", [("0", "#6a4a5a"), ("1", "#241620")])
    s.shadowed("M96,16 L160,16 L204,72 L176,240 L80,240 L52,72 Z", wood, INK, 8)
    s.path("M118,70 L138,70 L138,100 L166,100 L166,120 L138,120 L138,186 L118,186 L118,120 L90,120 L90,100 L118,100 Z", s.linear("gold", GOLD), INK, 5)
    s.stroke("M100,28 L156,28", "#ffffff", 4, opacity=0.25)
    s.add('<circle cx="200" cy="40" r="26" fill="#a8d0ff" fill-opacity="0.25"/>')
    return s.text()


def camera():
    s = Svg()
    body = s.linear("cam", [("0", "#d86aa0"), ("1", "#6a1a4a")], x2="100%", y2="100%")
    s.shadowed("M30,70 L226,70 C238,70 246,78 246,90 L246,206 C246,218 238,226 226,226 L30,226 C18,226 10,218 10,206 L10,90 C10,78 18,70 30,70 Z", body, INK, 7)
    s.circle(128, 148, 52, "#1a1418", INK, 6)
    s.circle(128, 148, 34, s.radial("lens", [("0", "#8ac8ff"), ("1", "#12305a")]), INK, 4)
    s.path("M84,70 L100,40 L156,40 L172,70 Z", body, INK, 6)
    s.circle(206, 98, 9, "#fff0a0", INK, 3)
    return s.text()


def chat():
    s = Svg()
    s.shadowed("M128,30 C196,30 240,70 240,118 C240,166 196,204 128,204 C112,204 96,202 82,198 L30,232 L46,182 C26,166 16,144 16,118 C16,70 60,30 128,30 Z",
               s.linear("chat", [("0", "#7aa8e0"), ("1", "#1e4a8a")]), INK, 7)
    for x in (80, 128, 176):
        s.circle(x, 118, 14, "#fffaf0", INK, 4)
    return s.text()


def video():
    s = Svg()
    s.shadowed("M40,56 L216,56 C236,56 248,68 248,88 L248,168 C248,188 236,200 216,200 L40,200 C20,200 8,188 8,168 L8,88 C8,68 20,56 40,56 Z",
               s.linear("video", [("0", "#f0584a"), ("1", "#7a140e")]), INK, 7)
    s.path("M104,88 L174,128 L104,168 Z", "#fffaf0", INK, 6)
    return s.text()


def gamepad():
    s = Svg()
    body = s.linear("pad", [("0", "#8a7ae0"), ("1", "#2e2470")])
    s.shadowed("M60,70 L196,70 C236,70 252,120 250,170 C248,212 212,226 192,196 L172,168 L84,168 L64,196 C44,226 8,212 6,170 C4,120 20,70 60,70 Z", body, INK, 7)
    s.path("M62,102 L82,102 L82,118 L98,118 L98,138 L82,138 L82,154 L62,154 L62,138 L46,138 L46,118 L62,118 Z", "#fffaf0", INK, 4)
    for x, y in ((184, 108), (206, 130), (162, 130), (184, 152)):
        s.circle(x, y, 10, "#fffaf0", INK, 4)
    return s.text()


def spark():
    """An effect's spark: pale, so a tint colours it."""
    s = Svg()
    s.add('<circle cx="128" cy="128" r="70" fill="#fff6d0" fill-opacity="0.35"/>')
    s.path("M128,8 C138,96 160,118 248,128 C160,138 138,160 128,248 C118,160 96,138 8,128 C96,118 118,96 128,8 Z",
           s.radial("spark", [("0", "#ffffff"), ("0.5", "#fff4c0"), ("1", "#f0c860")]), "#c89a3a", 4)
    return s.text()


def flame():
    s = Svg()
    outer = s.radial("flame", [("0", "#fff6c0"), ("0.4", "#ffb23a"), ("0.8", "#f05a1a"), ("1", "#a8200c")], cy="70%")
    s.path("M128,244 C70,244 42,204 48,158 C54,112 92,96 96,48 C112,70 120,92 118,112 C136,84 150,50 144,10 "
           "C196,54 218,112 212,164 C206,214 176,244 128,244 Z", outer, "#6a1408", 6)
    s.path("M128,228 C100,228 86,206 90,180 C94,156 114,146 122,120 C134,146 168,160 166,190 C164,214 150,228 128,228 Z",
           "#fff2b0", None, ' fill-opacity="0.9"')
    return s.text()


PICTURES = {
    "UI/icon_play.svg": play,
    "UI/icon_pause.svg": pause,
    "UI/icon_next.svg": lambda: chevron(1),
    "UI/icon_prev.svg": lambda: chevron(-1),
    "UI/icon_home.svg": home,
    "UI/icon_replay.svg": replay,
    "UI/icon_settings.svg": settings,
    "UI/icon_sound_on.svg": sound_on,
    "UI/icon_sound_off.svg": sound_off,
    "UI/icon_music.svg": music,
    "UI/icon_info.svg": info,
    "UI/icon_diary.svg": book,
    "UI/icon_bag.svg": bag,
    "UI/icon_health.svg": health,
    "UI/icon_heal.svg": heal,
    "UI/icon_attack.svg": attack,
    "UI/icon_damage.svg": damage,
    "UI/icon_uses.svg": uses,
    "UI/fx_spark.svg": spark,
    "UI/fx_burst.svg": damage,
    "UI/fx_flame.svg": flame,
    "UI/finger.svg": finger,
    "UI/empty_hand.svg": empty_hand,
    "UI/check.svg": check,
    "UI/star.svg": star,
    "UI/cross.svg": cross,
    "UI/trophy.svg": trophy,
    "UI/gift.svg": gift,
    "UI/advert.svg": advert,
    "UI/skull.svg": skull,
    "UI/dungeon_0.svg": dungeon_catacombs,
    "UI/dungeon_1.svg": dungeon_mines,
    "UI/dungeon_2.svg": dungeon_crypt,
    "UI/social_photo.svg": camera,
    "UI/social_chat.svg": chat,
    "UI/social_video.svg": video,
    "UI/social_game.svg": gamepad,
}
