# Writes the combat sprites (enemies, boss, bullets, enemy projectiles, enemy icons, floating texts,
# HUD pieces) into assets/sprites as SVG, in the look of battle_sprites.py: soft glossy shapes lit
# from the top-left, ~3 px dark outlines, drop shadows, night palette with warm highlights.
# Only features the game's SVG rasteriser draws are used: paths, basic shapes, linear/radial gradients
# in percentages, opacity. No text, filters, masks or clip paths. Randomness is seeded.
import math, random, os, re
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from digit_paths import DIGIT_PATHS  # noqa: E402
import svg_check  # noqa: E402
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")

INK = "#1a1a2e"          # outline colour shared with the balls and buttons

# element palettes, taken from the balls: light, mid, dark, rim, glow
EL = {
 0: dict(l="#f6dca0", m="#bf8a45", d="#7a4c22", rim="#3c230e", glow="#ffe9a0", acc="#8fd050", acc2="#3f9c34"),
 1: dict(l="#c8f0ff", m="#3aa6ff", d="#1656d8", rim="#0a2a7a", glow="#a8e6ff", acc="#8fd8ff", acc2="#1a55b8"),
 2: dict(l="#ffe79a", m="#ff8a2a", d="#e2381c", rim="#8e1409", glow="#ffc070", acc="#ffd54a", acc2="#c0360f"),
 3: dict(l="#e4fff4", m="#52e2b4", d="#17a680", rim="#075a4a", glow="#a8ffe2", acc="#ffffff", acc2="#0d7c66"),
}


class Doc:
    """One SVG document; gradients get automatic ids."""
    def __init__(self, w, h):
        self.w, self.h, self.defs, self.body, self.n = w, h, "", "", 0

    def _id(self):
        self.n += 1
        return f"g{self.n}"

    @staticmethod
    def _stops(lst):
        s = ""
        for st in lst:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else None
            s += f'      <stop offset="{off}" stop-color="{col}"' + (f' stop-opacity="{op}"' if op is not None else '') + '/>\n'
        return s

    def lin(self, st, x1=0, y1=0, x2=0, y2=100):
        i = self._id()
        self.defs += f'    <linearGradient id="{i}" x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%">\n{self._stops(st)}    </linearGradient>\n'
        return f"url(#{i})"

    def rad(self, st, cx=50, cy=50, r=50, fx=None, fy=None):
        i = self._id()
        f = f' fx="{fx}%" fy="{fy}%"' if fx is not None else ''
        self.defs += f'    <radialGradient id="{i}" cx="{cx}%" cy="{cy}%" r="{r}%"{f}>\n{self._stops(st)}    </radialGradient>\n'
        return f"url(#{i})"

    def glow(self, col, a=1.0):
        return self.rad([(0, col, a), (0.45, col, a * 0.45), (1, col, 0)])

    def add(self, s):
        self.body += s

    def path(self, d, fill, stroke=INK, sw=3, extra=""):
        st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ''
        self.body += f'  <path d="{d}" fill="{fill}"{st}{extra}/>\n'

    def line(self, d, col, sw, op=None, extra=""):
        o = f' stroke-opacity="{op}"' if op is not None else ''
        self.body += f'  <path d="{d}" fill="none" stroke="{col}"{o} stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"{extra}/>\n'

    def ell(self, cx, cy, rx, ry, fill, op=None, stroke=None, sw=3, extra=""):
        if op is not None and not isinstance(op, (int, float)):
            raise TypeError(f"the fill opacity of an ellipse is a number, not {op!r} (a stroke goes by name)")
        o = f' fill-opacity="{op}"' if op is not None else ''
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ''
        self.body += f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{o}{st}{extra}/>\n'

    def circ(self, cx, cy, r, fill, op=None, stroke=None, sw=3, extra=""):
        self.ell(cx, cy, r, r, fill, op, stroke, sw, extra)

    def gloss(self, cx, cy, rx, ry, rot=-16, a=0.7):
        g = self.lin([(0, "#ffffff", a), (1, "#ffffff", 0)])
        self.body += f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{g}" transform="rotate({rot} {cx:.1f} {cy:.1f})"/>\n'

    def shadow(self, cx, cy, rx, ry, a=0.4):
        g = self.rad([(0, "#000000", a), (0.6, "#000000", a * 0.7), (1, "#000000", 0)])
        self.ell(cx, cy, rx, ry, g)

    def open(self, transform):
        self.body += f'  <g transform="{transform}">\n'

    def close(self):
        self.body += '  </g>\n'

    def text(self):
        return checked(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.w} {self.h}" width="{self.w}" height="{self.h}">\n'
                f'  <defs>\n{self.defs}  </defs>\n{self.body}</svg>\n')


def checked(text):
    """The document itself, once it is sound SVG for both rasterisers (svg_check.py); raises otherwise."""
    found = svg_check.faults(text)
    if found:
        raise ValueError("a sprite script wrote unsound SVG: " + "; ".join(found[:5]))
    return text


def write(name, text):
    checked(text)
    with open(os.path.join(OUT, name + ".svg"), "w") as fp:
        fp.write(text)


def _hex(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def flash_tint(dark_lo, dark_hi, light_lo, light_hi, gamma):
    """A hit-flash recolouring: dark inks move along one ramp, everything else along a bright one; black stays."""
    def tint(m):
        c = m.group(0)
        r, g, b = _hex(c)
        if (r, g, b) == (0, 0, 0):
            return c
        L = (0.3 * r + 0.59 * g + 0.11 * b) / 255.0
        if L < 0.16:
            t = L / 0.16
            lo, hi = dark_lo, dark_hi
        else:
            t = ((L - 0.16) / 0.84) ** gamma
            lo, hi = light_lo, light_hi
        col = [round(lo[i] + (hi[i] - lo[i]) * t) for i in range(3)]
        return "#%02x%02x%02x" % tuple(col)
    return tint


def recoloured(text, tint):
    return re.sub(r"#[0-9a-fA-F]{6}\b", tint, text)


# Enemies flash white-red: dark inks deep red.
RED_FLASH = flash_tint((96, 8, 24), (150, 24, 44), (255, 96, 100), (255, 250, 248), 0.55)


def hit_version(text):
    return recoloured(text, RED_FLASH)


def star4(cx, cy, L, w):
    q = w * 0.25
    return (f'M{cx:.1f} {cy-L:.1f} C{cx+q:.1f} {cy-q:.1f} {cx+q:.1f} {cy-q:.1f} {cx+L:.1f} {cy:.1f} '
            f'C{cx+q:.1f} {cy+q:.1f} {cx+q:.1f} {cy+q:.1f} {cx:.1f} {cy+L:.1f} '
            f'C{cx-q:.1f} {cy+q:.1f} {cx-q:.1f} {cy+q:.1f} {cx-L:.1f} {cy:.1f} '
            f'C{cx-q:.1f} {cy-q:.1f} {cx-q:.1f} {cy-q:.1f} {cx:.1f} {cy-L:.1f} Z')


def poly(pts, close=True):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + (" Z" if close else "")


MIRROR = "translate(128 0) scale(-1 1)"

# ---------------------------------------------------------------- element icons (same shapes as on the balls, 128 space)
LEAF = "M42 90 C38 62 58 38 90 34 C92 64 74 90 42 90 Z"
DROP = "M64 30 C72 45 87 59 87 76 C87 90 77 99 64 99 C51 99 41 90 41 76 C41 59 56 45 64 30 Z"
FLAME = ("M64 28 C70 42 80 46 82 58 C86 52 86 47 84 41 C94 52 95 66 92 76 C89 90 78 99 64 99 "
         "C50 99 39 90 37 77 C35 65 40 57 46 50 C46 56 48 60 52 62 C50 50 54 38 64 28 Z")
FLAME_CORE = ("M64 58 C69 67 76 71 76 82 C76 90 71 95 64 95 C57 95 52 90 52 83 C52 77 56 73 58 68 "
              "C60 71 62 73 64 74 C62 69 62 63 64 58 Z")
WIND = ["M32 56 H70 C81 56 86 46 80 39 C75 34 65 37 66 46",
        "M32 70 H88 C99 70 101 83 94 88 C88 93 78 89 80 81",
        "M42 84 H64"]


def elem_icon(doc, e, cx, cy, size, mode="color", ink=None):
    """Element icon centred at (cx, cy), `size` px across. mode: color | white."""
    s = size / 72.0
    doc.open(f"translate({cx:.1f} {cy:.1f}) scale({s:.4f}) translate(-64 -64)")
    if e == 0:
        if mode == "white":
            doc.path(LEAF, "#ffffff", ink or "#24601c", 5)
            doc.line("M45 87 C56 74 68 60 85 40", ink or "#2f7a24", 5)
            doc.line("M45 88 L37 98", "#ffffff", 7)
        else:
            g = doc.lin([(0, "#3f9c34"), (1, "#d2f884")], 0, 100, 100, 0)
            doc.line("M45 88 L37 98", ink or "#24601c", 11)
            doc.line("M45 88 L37 98", "#2f7a24", 6)
            doc.path(LEAF, g, ink or "#24601c", 5)
            doc.line("M45 87 C56 74 68 60 85 40", "#2f7a24", 4)
            doc.line("M52 76 C58 62 68 50 82 42", "#f4ffc8", 3, 0.6, ' transform="translate(-4 -4)"')
    elif e == 1:
        if mode == "white":
            doc.path(DROP, "#ffffff", ink or "#1a55b8", 5)
        else:
            g = doc.lin([(0, "#ffffff"), (1, "#9fd6ff")])
            doc.path(DROP, g, ink or "#1a55b8", 5)
            doc.line("M52 74 C51 82 54 88 61 91", "#6cb4ff", 6)
            doc.circ(72, 62, 4, "#ffffff")
    elif e == 2:
        if mode == "white":
            doc.path(FLAME, "#ffffff", ink or "#c0360f", 5)
            doc.path(FLAME_CORE, "#ffe08a", None)
        else:
            g = doc.lin([(0, "#fffbe0"), (1, "#ffd54a")])
            g2 = doc.lin([(0, "#ffb23a"), (1, "#ff5a14")])
            doc.path(FLAME, g, ink or "#c0360f", 5)
            doc.path(FLAME_CORE, g2, None)
    else:
        for d in WIND:
            doc.line(d, ink or "#0d7c66", 17)
        for d in WIND:
            doc.line(d, "#ffffff", 10)
    doc.close()


# ---------------------------------------------------------------- enemies (128 x 128; keep the bottom ~30 px light)
def bat_wing_path(S, W, T, pts, top1, top2):
    """Wing from shoulder S over wrist W to tip T, back along scalloped fingers pts to the body."""
    d = f"M{S[0]} {S[1]} C{top1[0]} {top1[1]} {top1[2]} {top1[3]} {W[0]} {W[1]} C{top2[0]} {top2[1]} {top2[2]} {top2[3]} {T[0]} {T[1]}"
    prev = T
    for p in pts:
        mx, my = (prev[0] + p[0]) / 2, (prev[1] + p[1]) / 2
        qx, qy = mx + 0.32 * (W[0] - mx), my + 0.32 * (W[1] - my)
        d += f" Q{qx:.1f} {qy:.1f} {p[0]} {p[1]}"
        prev = p
    return d + " Z"


def enemy_bat():
    D = Doc(128, 128)
    D.shadow(64, 100, 30, 6, 0.45)
    mem = D.lin([(0, "#6a4494"), (0.55, "#3a2260"), (1, "#1c1030")])
    S, W, T = (56, 46), (30, 22), (4, 34)
    pts = [(12, 64), (26, 58), (36, 72), (50, 62), (58, 62)]
    wing = bat_wing_path(S, W, T, pts, (48, 34, 38, 22), (20, 20, 10, 26))
    for tr in ("", MIRROR):
        D.open(tr or "translate(0 0)")
        D.path(wing, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
        D.path(wing, mem, INK, 3)
        for p in pts[:3]:
            D.line(f"M{W[0]} {W[1]} L{p[0]} {p[1]}", "#9a78c8", 2, 0.55)
        D.line(f"M{W[0]} {W[1]} L{T[0]} {T[1]}", "#9a78c8", 2, 0.55)
        D.line(f"M{S[0]} {S[1]} C48 34 38 24 {W[0]} {W[1]}", "#b898e0", 2.2, 0.6, ' transform="translate(1 2)"')
        D.path(f"M{W[0]} {W[1]} L{W[0]-3} {W[1]-7} L{W[0]+3} {W[1]-2} Z", "#e8dcc8", INK, 1.6)
        D.close()
    # ears
    ear = "M50 34 L46 12 L60 28 Z"
    for tr in ("translate(0 0)", MIRROR):
        D.open(tr)
        D.path(ear, "#3a2458", INK, 3)
        D.path("M50 30 L48 18 L56 28 Z", "#c05a8a", None, extra=' fill-opacity="0.7"')
        D.close()
    body = D.rad([(0, "#7a5aa0"), (0.45, "#3e2862"), (1, "#1a0f2c")], 38, 30, 75)
    D.ell(64, 52, 19, 24, "#000000", 0.3, extra=' transform="translate(2 4)"')
    D.ell(64, 52, 19, 24, body, stroke=INK)
    D.path("M54 62 C56 72 72 72 74 62 C70 66 58 66 54 62 Z", "#8a6ab8", None, extra=' fill-opacity="0.45"')
    # face
    D.circ(56, 46, 7, D.glow("#ff3040", 0.8))
    D.circ(72, 46, 7, D.glow("#ff3040", 0.8))
    D.path("M50 42 L61 45 C60 50 54 51 51 47 Z", "#ff2a3a", "#2a0610", 1.6)
    D.path("M78 42 L67 45 C68 50 74 51 77 47 Z", "#ff2a3a", "#2a0610", 1.6)
    D.circ(55, 45.5, 1.4, "#fff0c0")
    D.circ(73, 45.5, 1.4, "#fff0c0")
    D.line("M57 56 Q64 60 71 56", INK, 2.4)
    D.path("M59 57 L61 63 L63 58 Z", "#ffffff", INK, 1.2)
    D.path("M69 57 L67 63 L65 58 Z", "#ffffff", INK, 1.2)
    D.gloss(58, 36, 8, 4, -20, 0.45)
    # feet
    D.line("M58 75 L56 80 M70 75 L72 80", INK, 3)
    return D


def enemy_wisp():
    D = Doc(128, 128)
    D.circ(64, 58, 52, D.glow("#3ac8ff", 0.35))
    D.ell(64, 101, 26, 5, D.glow("#40d0ff", 0.5))
    outer = ("M64 96 C40 96 28 80 30 62 C32 48 40 40 42 26 C48 34 51 40 51 48 C53 34 58 20 66 6 "
             "C70 20 72 30 76 38 C80 32 82 26 82 16 C92 30 101 48 98 66 C95 84 84 96 64 96 Z")
    inner = ("M64 90 C50 90 42 80 43 68 C44 58 50 52 52 44 C56 50 57 54 57 58 C60 48 64 40 68 30 "
             "C71 42 74 48 78 54 C80 50 81 47 81 42 C87 52 88 62 86 70 C84 82 76 90 64 90 Z")
    g1 = D.lin([(0, "#c8f4ff"), (0.35, "#4ac8ff"), (1, "#1a52d0")], 20, 0, 60, 100)
    g2 = D.lin([(0, "#ffffff"), (0.6, "#bff4ff"), (1, "#7ee0ff")])
    D.path(outer, "#000000", None, extra=' fill-opacity="0.25" transform="translate(2 4)"')
    D.path(outer, g1, "#0c1a48", 3)
    D.path(inner, g2, None)
    # face
    D.ell(55, 70, 5, 7, "#0c1a48")
    D.ell(73, 70, 5, 7, "#0c1a48")
    D.circ(53.5, 67.5, 1.8, "#ffffff")
    D.circ(71.5, 67.5, 1.8, "#ffffff")
    D.path("M59 81 Q64 86 69 81 Q64 83 59 81 Z", "#0c1a48", "#0c1a48", 1.6)
    D.ell(48, 77, 4, 2.4, "#7ab8ff", 0.5)
    D.ell(80, 77, 4, 2.4, "#7ab8ff", 0.5)
    # embers
    rnd = random.Random(12)
    for (x, y, r) in [(24, 36, 3.2), (104, 44, 2.6), (20, 70, 2), (108, 76, 2.4), (90, 16, 2)]:
        D.circ(x, y, r * 2.4, D.glow("#6ae0ff", 0.6))
        D.circ(x, y, r, "#e8fbff")
    D.gloss(50, 52, 6, 10, 20, 0.5)
    return D


def enemy_witch():
    D = Doc(128, 128)
    D.shadow(62, 98, 36, 6)
    # staff (behind the robe)
    wood = D.lin([(0, "#a0703a"), (1, "#4a2c12")], 0, 0, 100, 0)
    D.line("M100 24 L104 96", INK, 8)
    D.line("M100 24 L104 96", wood, 4)
    D.circ(99, 20, 16, D.glow("#8aff6a", 0.7))
    orb = D.rad([(0, "#f0ffd0"), (0.4, "#8aea4a"), (1, "#2a8a20")], 35, 30, 70)
    D.path("M92 26 C90 20 94 14 99 12 C96 16 97 20 100 22 Z", "#5a3418", INK, 2)
    D.circ(99, 20, 8, orb, stroke=INK, sw=2.6)
    D.circ(96, 17, 2.4, "#ffffff", 0.9)
    # robe
    robe = D.lin([(0, "#8a5ac8"), (0.5, "#5a2e94"), (1, "#2e1450")], 0, 0, 100, 100)
    r = "M44 46 C38 62 30 80 22 94 C40 98 86 98 104 94 C96 80 88 62 82 46 Z"
    D.path(r, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
    D.path(r, robe, INK)
    D.path("M22 94 C40 98 86 98 104 94 C102 90 100 88 98 86 C80 90 46 90 28 86 C26 89 24 91 22 94 Z", "#3ac84a", INK, 2.2)
    D.line("M52 56 C48 70 44 82 40 92", "#b490ea", 2.4, 0.45)
    # belt + buckle
    D.path("M40 66 C54 70 72 70 86 66 L88 72 C72 76 54 76 38 72 Z", "#2a1440", INK, 2)
    D.path("M59 66 H69 V75 H59 Z", "#ffd870", INK, 2)
    # hands on the staff
    D.circ(98, 58, 6, "#8ad070", stroke=INK, sw=2.4)
    D.path("M82 56 C88 54 92 55 96 57 L94 63 C90 62 86 62 82 63 Z", "#5a2e94", INK, 2.2)
    # hood + face
    hood = D.rad([(0, "#7a4ab8"), (1, "#2a1248")], 40, 30, 70)
    D.path("M36 52 C34 38 44 30 64 30 C84 30 94 38 92 52 C86 58 42 58 36 52 Z", hood, INK)
    D.ell(64, 48, 20, 10, "#120822")
    D.circ(57, 47, 6, D.glow("#9aff5a", 0.9))
    D.circ(71, 47, 6, D.glow("#9aff5a", 0.9))
    D.ell(57, 47, 3, 2, "#d8ff9a")
    D.ell(71, 47, 3, 2, "#d8ff9a")
    D.path("M60 53 Q64 56 68 53", "none", "#6ac04a", 1.8)
    # hat
    hat = D.lin([(0, "#9a6ad8"), (0.6, "#5a2e94"), (1, "#2e1450")], 0, 0, 100, 100)
    D.path("M40 34 C48 26 54 16 62 6 C70 4 84 6 96 16 C86 14 78 14 74 16 C78 24 84 30 90 34 Z", hat, INK)
    D.path("M44 30 C56 28 74 28 86 30 L88 36 C74 33 56 33 42 36 Z", "#3ac84a", INK, 2)
    D.path("M60 28 H68 V35 H60 Z", "#ffd870", INK, 1.6)
    brim = D.lin([(0, "#7a4ab8"), (1, "#2a1248")])
    D.ell(64, 36, 36, 7, brim, stroke=INK)
    D.path("M32 35 C48 31 80 31 96 35", "none", "#c0a0f0", 1.8, ' stroke-opacity="0.5"')
    D.circ(96, 16, 3.5, "#ffd870", stroke=INK, sw=1.6)
    D.gloss(52, 14, 6, 3, -50, 0.4)
    return D


def enemy_golem():
    D = Doc(128, 128)
    D.shadow(64, 98, 44, 7)
    rock = lambda: D.rad([(0, "#c4b6a0"), (0.45, "#857664"), (1, "#453a30")], 35, 28, 75)
    rune = "#ffb43a"
    # legs
    for x in (44, 84):
        D.path(f"M{x-14} 96 C{x-16} 86 {x-10} 80 {x} 80 C{x+10} 80 {x+16} 86 {x+14} 96 Z", rock(), INK)
    # torso
    torso = "M30 44 C32 32 46 26 64 26 C84 26 96 32 98 44 L100 72 C100 86 86 92 64 92 C42 92 28 86 28 72 Z"
    D.path(torso, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
    D.path(torso, rock(), INK)
    D.line("M38 50 L46 58 L44 68 M86 40 L80 48 L84 56 M60 84 L66 78 L74 82", "#2a221c", 2.2, 0.7)
    D.line("M39 49 L47 57", "#ffffff", 1.6, 0.18, ' transform="translate(1 -1)"')
    # moss
    D.path("M36 34 C42 28 52 27 58 28 C54 32 46 34 40 38 Z", "#6a9a4a", "#2a3a1a", 1.5)
    # chest rune
    D.circ(64, 60, 16, D.glow(rune, 0.7))
    D.path("M64 48 L74 60 L64 72 L54 60 Z", "none", "#5a2a08", 5)
    D.path("M64 48 L74 60 L64 72 L54 60 Z", "none", rune, 3)
    D.line("M64 54 V66 M59 60 H69", "#fff0b0", 2.4)
    # head
    head = "M48 22 C48 10 56 6 64 6 C74 6 82 10 81 22 C81 31 74 35 64 35 C54 35 48 31 48 22 Z"
    D.path(head, rock(), INK)
    D.circ(57, 21, 6, D.glow(rune, 0.9))
    D.circ(72, 21, 6, D.glow(rune, 0.9))
    D.path("M52 19 L61 21 L59 24 L53 22 Z", "#fff0b0", "#5a2a08", 1.2)
    D.path("M77 19 L68 21 L70 24 L76 22 Z", "#fff0b0", "#5a2a08", 1.2)
    D.line("M58 30 H70", "#2a221c", 2.4)
    D.gloss(58, 12, 9, 3.5, -12, 0.4)
    # arms: shoulder boulder + fist, both sides
    for tr in ("translate(0 0)", MIRROR):
        D.open(tr)
        D.path("M8 78 C6 68 12 62 22 62 C32 62 36 70 34 80 C32 88 24 92 16 90 C10 88 8 84 8 78 Z", rock(), INK)
        D.line("M14 80 H26 M13 74 H27", "#2a221c", 2, 0.6)
        D.path("M12 52 C10 40 18 34 28 34 C38 34 44 42 42 52 C40 62 32 66 24 64 C16 62 12 58 12 52 Z", rock(), INK)
        D.line("M22 44 L28 50", rune, 2.4, 0.9)
        D.close()
    D.gloss(22, 40, 8, 3.5, -20, 0.4)
    D.gloss(48, 34, 14, 4, -10, 0.35)
    return D


def enemy_crab():
    D = Doc(128, 128)
    D.shadow(64, 98, 46, 7)
    shell_c = D.rad([(0, "#7ad8e0"), (0.45, "#2a8aa0"), (1, "#123a58")], 35, 25, 80)
    claw_c = D.rad([(0, "#ffd0dc"), (0.45, "#ff7a9a"), (1, "#a02a50")], 35, 30, 75)
    # legs
    for tr in ("translate(0 0)", MIRROR):
        D.open(tr)
        for (a, b, c) in [((36, 82), (22, 84), (14, 96)), ((40, 86), (30, 92), (26, 100)), ((46, 88), (42, 96), (40, 102))]:
            d = f"M{a[0]} {a[1]} Q{b[0]} {b[1]-6} {c[0]} {c[1]}"
            D.line(d, INK, 9)
            D.line(d, "#e06a8a", 4.5)
        D.close()
    # crystals (back)
    def crystal(cx, base, h, w, rot, c1, c2, c3):
        D.open(f"rotate({rot} {cx} {base})")
        pts = [(cx - w, base), (cx - w, base - h * 0.7), (cx, base - h), (cx + w, base - h * 0.7), (cx + w, base)]
        D.path(poly(pts), c2, INK, 2.6)
        D.path(poly([(cx - w, base), (cx - w, base - h * 0.7), (cx, base - h), (cx, base)]), c1, None)
        D.path(poly([(cx, base - h), (cx + w * 0.4, base - h * 0.75), (cx + w * 0.4, base), (cx, base)]), c3, None, extra=' fill-opacity="0.5"')
        D.path(poly(pts), "none", INK, 2.6)
        D.line(f"M{cx-w*0.55:.1f} {base-h*0.65:.1f} L{cx-w*0.55:.1f} {base-h*0.2:.1f}", "#ffffff", 1.6, 0.8)
        D.close()
    D.circ(64, 40, 30, D.glow("#9af4ff", 0.35))
    crystal(44, 60, 26, 7, -24, "#c8fff8", "#4ad8d0", "#1a8a90")
    crystal(84, 60, 26, 7, 24, "#c8fff8", "#4ad8d0", "#1a8a90")
    crystal(54, 58, 34, 8, -10, "#ffe0f0", "#ff8acb", "#b03a84")
    crystal(74, 58, 30, 7, 12, "#ffe0f0", "#ff8acb", "#b03a84")
    crystal(64, 58, 44, 9, 0, "#e8fffc", "#7af0e8", "#2a9aa0")
    # shell
    shell = "M22 76 C22 60 40 52 64 52 C88 52 106 60 106 76 C106 88 88 94 64 94 C40 94 22 88 22 76 Z"
    D.path(shell, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
    D.path(shell, shell_c, INK)
    D.path("M30 82 C44 88 84 88 98 82", "none", "#0a2436", 2, ' stroke-opacity="0.6"')
    D.gloss(50, 60, 16, 4, -6, 0.5)
    # eyes on stalks
    for x in (52, 76):
        D.line(f"M{x} 66 L{x} 56", INK, 6)
        D.line(f"M{x} 66 L{x} 56", "#e06a8a", 2.6)
        D.circ(x, 54, 6, "#ffffff", stroke=INK, sw=2.4)
        D.circ(x + (1 if x < 64 else -1), 55, 3, "#101020")
        D.circ(x - 1.5, 52.5, 1.3, "#ffffff")
    D.path("M58 78 Q64 82 70 78", "none", INK, 2.4)
    # claws
    for tr in ("translate(0 0)", MIRROR):
        D.open(tr)
        D.line("M30 74 C22 70 18 64 18 56", INK, 10)
        D.line("M30 74 C22 70 18 64 18 56", "#e06a8a", 5.5)
        claw = "M8 46 C2 32 10 18 24 16 C30 16 33 19 32 24 L22 30 L34 34 C34 46 26 56 16 56 C12 56 9 52 8 46 Z"
        D.path(claw, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 3)"')
        D.path(claw, claw_c, INK, 3)
        D.gloss(16, 28, 6, 3, -40, 0.6)
        D.path("M14 46 L12 40 L18 42 Z", "#ffffff", None, extra=' fill-opacity="0.5"')
        D.close()
    return D


def enemy_slime(scale=1.0):
    D = Doc(128, 128)
    D.shadow(64, 96, 52 * scale, 7 * scale)
    D.open(f"translate(64 95) scale({scale}) translate(-64 -95)")
    body = D.rad([(0, "#eaffb0"), (0.35, "#8ae04a"), (0.8, "#2f9a34"), (1, "#1a6a28")], 36, 30, 80)
    d = ("M14 94 C8 94 8 86 13 82 C14 58 30 28 60 24 C62 18 66 12 72 10 C70 16 70 20 74 25 "
         "C100 32 114 58 115 82 C120 86 120 94 114 94 Z")
    D.path(d, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
    D.path(d, body, "#0e3a1a", 3.2)
    # bubbles and jelly bounce
    for (x, y, r) in [(34, 74, 5), (96, 66, 4), (88, 84, 3), (42, 56, 2.5)]:
        D.circ(x, y, r, "#ffffff", 0.22)
    D.path("M22 88 C40 94 88 94 106 88 C96 92 84 93 64 93 C44 93 30 92 22 88 Z", "#c8ff8a", None, extra=' fill-opacity="0.5"')
    # face
    for x in (50, 80):
        D.ell(x, 60, 10, 12, "#ffffff", stroke="#0e3a1a", sw=2.6)
        D.ell(x + 2, 62, 5.5, 7, "#14241a")
        D.circ(x - 0.5, 58.5, 2.4, "#ffffff")
    D.path("M52 76 C58 84 72 84 78 76 C72 79 58 79 52 76 Z", "#4a1020", "#0e3a1a", 2.4)
    D.ell(36, 72, 6, 3, "#ffb0c8", 0.5)
    D.ell(94, 72, 6, 3, "#ffb0c8", 0.5)
    D.gloss(46, 38, 18, 8, -24, 0.75)
    D.circ(32, 50, 3.5, "#ffffff", 0.8)
    D.close()
    return D


def enemy_ghost():
    D = Doc(128, 128)
    D.ell(64, 102, 24, 4.5, D.glow("#b8a8ff", 0.35))
    D.circ(64, 54, 54, D.glow("#c8baff", 0.3))
    body = D.rad([(0, "#ffffff", 0.98), (0.55, "#f0ecff", 0.93), (0.85, "#d0c6f6", 0.82), (1, "#a89ae0", 0.6)], 40, 32, 72)
    d = ("M26 56 C26 30 42 12 64 12 C86 12 102 30 102 56 L102 84 Q92.5 100 83 84 Q73.5 100 64 84 "
         "Q54.5 100 45 84 Q35.5 100 26 84 Z")
    D.path(d, "#3a2a70", None, extra=' fill-opacity="0.22" transform="translate(3 5)"')
    # arms
    D.path("M28 56 C18 58 12 64 14 70 C20 68 26 66 30 66 Z", body, "#4a3a80", 2.4, ' stroke-opacity="0.55"')
    D.path("M100 56 C110 52 116 44 114 38 C108 42 102 46 98 48 Z", body, "#4a3a80", 2.4, ' stroke-opacity="0.55"')
    D.path(d, body, "#4a3a80", 3, ' stroke-opacity="0.6"')
    soft = D.rad([(0, "#e8e0ff", 0), (0.75, "#e8e0ff", 0), (1, "#ffffff", 0.5)], 50, 45, 55)
    D.path(d, soft, None)
    # face
    D.ell(52, 46, 6.5, 9, "#231a44")
    D.ell(76, 46, 6.5, 9, "#231a44")
    D.circ(50, 42.5, 2.2, "#ffffff")
    D.circ(74, 42.5, 2.2, "#ffffff")
    D.ell(64, 64, 6, 8, "#231a44")
    D.ell(64, 66, 3.5, 4, "#6a4a9a")
    D.ell(42, 58, 5, 2.5, "#ff9ac8", 0.45)
    D.ell(86, 58, 5, 2.5, "#ff9ac8", 0.45)
    D.gloss(50, 24, 14, 6, -24, 0.8)
    return D


def enemy_stone():
    D = Doc(128, 128)
    D.shadow(64, 96, 48, 7)
    top = D.lin([(0, "#d8ccb6"), (1, "#9a8c78")], 0, 0, 100, 100)
    front = D.lin([(0, "#8a7c6a"), (1, "#564a3e")], 0, 0, 60, 100)
    side = D.lin([(0, "#5e5246"), (1, "#342a22")], 0, 0, 100, 100)
    A, B, C, Dp = (18, 48), (58, 30), (110, 40), (72, 58)
    E, F, G = (74, 96), (22, 86), (106, 80)
    D.path(poly([A, B, C, G, E, F]), "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
    D.path(poly([A, Dp, E, F]), front, None)
    D.path(poly([Dp, C, G, E]), side, None)
    D.path(poly([A, B, C, Dp]), top, None)
    # chipped corners and edges
    D.line(poly([A, Dp, C], False), "#f4ead8", 1.8, 0.55, ' transform="translate(0 1.5)"')
    D.line(poly([Dp, E], False), "#2a221c", 2, 0.5)
    D.path(poly([A, B, C, G, E, F]), "none", INK, 3)
    # cracks
    D.line("M40 64 L46 72 L42 80 L48 88 M46 72 L56 74", "#241c16", 2.6)
    D.line("M41 63 L47 71", "#e8dcc8", 1.4, 0.35, ' transform="translate(1.5 0)"')
    D.line("M90 56 L86 64 L92 72", "#1a140e", 2.2)
    D.line("M64 38 L72 44 L84 42", "#6a5c4c", 2, 0.8)
    # faint rune, like the golem's
    D.circ(60, 78, 8, D.glow("#ffb43a", 0.35))
    D.line("M56 74 L60 70 L64 74 L60 84", "#ffb43a", 2, 0.75)
    # moss and pebbles
    D.path("M60 32 C68 30 78 32 84 36 C76 38 68 38 62 36 Z", "#6a9a4a", "#2a3a1a", 1.4)
    for (x, y, r) in [(14, 92, 4), (104, 92, 3.5), (114, 86, 2.5)]:
        D.ell(x, y, r, r * 0.7, "#857664", stroke=INK, sw=1.6)
    D.gloss(54, 38, 14, 3.5, -14, 0.4)
    return D


ENEMIES = {0: enemy_bat, 1: enemy_wisp, 2: enemy_witch, 3: enemy_golem, 4: enemy_crab,
           5: enemy_slime, 6: enemy_ghost, 8: lambda: enemy_slime(0.62), 9: enemy_stone}


# ---------------------------------------------------------------- boss: the bat king (512 x 256, a 4 x 2 cell block)
BOSS = {
 0: dict(mem=["#6a4494", "#3a2260", "#1c1030"], bone="#b898e0", body=["#7a5aa0", "#3e2862", "#1a0f2c"],
         cape=["#ff5a5a", "#c81e32", "#5a0814"], lining="#2a0a18", eye="#ff3040", gem="#c040ff", aura="#8a5aff"),
 1: dict(mem=["#9a7a44", "#5e4422", "#2a1c0c"], bone="#e2c890", body=["#a08060", "#5a4028", "#2a1c10"],
         cape=["#a6e266", "#3f9c34", "#163e12"], lining="#14280c", eye="#ffd040", gem="#6ad040", aura="#b8e070"),
 2: dict(mem=["#72c4ff", "#2f78f0", "#0a2a7a"], bone="#c8f0ff", body=["#6aa0e8", "#1c4a9a", "#0a1a48"],
         cape=["#8fd8ff", "#1a6ad8", "#082a6a"], lining="#061a40", eye="#c8f8ff", gem="#3aa6ff", aura="#6cc8ff"),
 3: dict(mem=["#ffad55", "#e2381c", "#5a0a04"], bone="#ffe79a", body=["#d86a3a", "#8e2410", "#3a0804"],
         cape=["#ffd060", "#ff6a1a", "#8e1409"], lining="#3a0604", eye="#fff27a", gem="#ff5a14", aura="#ff9a40"),
 4: dict(mem=["#aaf6dc", "#2ccb9e", "#075a4a"], bone="#f0fff8", body=["#7ae0c4", "#1f8a74", "#073c32"],
         cape=["#f6fffb", "#86f2cd", "#17a680"], lining="#0a4a3c", eye="#ffffff", gem="#52e2b4", aura="#a8ffe2"),
}

BS = "translate(512 0) scale(-1 1)"


def boss(e):
    P = BOSS[e]
    D = Doc(512, 256)
    D.shadow(256, 226, 170, 16, 0.45)
    D.ell(256, 120, 250, 120, D.glow(P['aura'], 0.22))
    S, W, T = (222, 104), (128, 30), (10, 70)
    fingers = [(38, 168), (84, 146), (122, 192), (170, 160), (214, 170)]
    wing = bat_wing_path(S, W, T, fingers, (196, 70, 160, 34), (94, 26, 44, 40))
    mem = D.lin([(0, P['mem'][0]), (0.5, P['mem'][1]), (1, P['mem'][2])])
    sheen = D.lin([(0, "#ffffff", 0.18), (1, "#ffffff", 0)])
    rnd = random.Random(40 + e)
    for tr in ("translate(0 0)", BS):
        D.open(tr)
        D.path(wing, "#000000", None, extra=' fill-opacity="0.32" transform="translate(4 8)"')
        D.path(wing, mem, INK, 4)
        D.path(f"M{S[0]} {S[1]} C196 70 160 34 {W[0]} {W[1]} C94 26 44 40 {T[0]} {T[1]} C60 62 100 54 {S[0]} {S[1]+30} Z", sheen, None)
        for p in [T] + fingers[:3]:
            D.line(f"M{W[0]} {W[1]} L{p[0]} {p[1]}", INK, 6, 0.5)
            D.line(f"M{W[0]} {W[1]} L{p[0]} {p[1]}", P['bone'], 3, 0.8)
        D.line(f"M{S[0]} {S[1]} C196 70 160 34 {W[0]} {W[1]}", P['bone'], 3.5, 0.7, ' transform="translate(1 4)"')
        D.path(f"M{W[0]} {W[1]} L{W[0]-6} {W[1]-16} L{W[0]+8} {W[1]-4} Z", "#f4e8d0", INK, 2.4)
        # element dressing on the wing
        if e == 1:   # moss and stone plates
            for (x, y, r) in [(170, 64, 16), (110, 52, 12), (60, 54, 10), (150, 110, 11)]:
                D.path(f"M{x-r} {y} C{x-r} {y-r*0.8} {x+r} {y-r*0.9} {x+r} {y} C{x+r*0.6} {y+r*0.5} {x-r*0.6} {y+r*0.5} {x-r} {y} Z",
                       D.lin([(0, "#b8e070"), (1, "#3f7a24")]), "#1e3a10", 2.4)
            for (x, y) in [(186, 130), (96, 104)]:
                D.path(f"M{x-14} {y} L{x-6} {y-12} L{x+10} {y-10} L{x+14} {y+4} L{x+2} {y+12} L{x-10} {y+10} Z",
                       D.rad([(0, "#c4b6a0"), (1, "#5a4a3a")], 35, 30, 75), INK, 2.6)
        elif e == 2:  # foam crests along the scallops, droplets
            prev = T
            for p in fingers[:4]:
                mx, my = (prev[0] + p[0]) / 2, (prev[1] + p[1]) / 2 - 4
                D.path(f"M{prev[0]} {prev[1]} Q{mx} {my-18} {p[0]} {p[1]} Q{mx+6} {my-6} {mx-4} {my+4} Q{mx-6} {my-8} {prev[0]} {prev[1]} Z",
                       "#e6faff", "#0a2a7a", 2.4, ' fill-opacity="0.92"')
                prev = p
            for (x, y, r) in [(60, 110, 5), (150, 90, 4), (100, 84, 3.5)]:
                D.circ(x, y, r, "#c8f0ff", 0.7)
        elif e == 3:  # flames along the top edge, embers
            for (x, y, h, rot) in [(180, 56, 30, -20), (140, 36, 34, -28), (96, 30, 30, -40), (54, 42, 26, -52), (24, 58, 22, -60)]:
                f = f"M{x-10} {y} C{x-12} {y-h*0.5} {x-2} {y-h*0.6} {x} {y-h} C{x+4} {y-h*0.6} {x+14} {y-h*0.5} {x+10} {y} Z"
                D.path(f, D.lin([(0, "#fff6c0"), (0.5, "#ffb23a"), (1, "#ff5a14")]), "#8e1409", 2.4, f' transform="rotate({rot+30} {x} {y})"')
            for (x, y, r) in [(70, 120, 3), (150, 128, 2.5), (110, 96, 2)]:
                D.circ(x, y, r * 3, D.glow("#ffb040", 0.7))
                D.circ(x, y, r, "#fff0b0")
        elif e == 4:  # gust swirls
            for (x, y, s) in [(150, 90, 1.0), (70, 112, 0.8)]:
                d = (f"M{x-40*s:.0f} {y:.0f} H{x+10*s:.0f} C{x+26*s:.0f} {y:.0f} {x+30*s:.0f} {y-20*s:.0f} {x+16*s:.0f} {y-26*s:.0f} "
                     f"C{x+6*s:.0f} {y-30*s:.0f} {x-4*s:.0f} {y-20*s:.0f} {x+4*s:.0f} {y-12*s:.0f}")
                D.line(d, "#0d7c66", 10 * s)
                D.line(d, "#ffffff", 5.5 * s)
            D.line("M40 140 H90", "#ffffff", 4, 0.7)
        D.close()
    # cape and high collar
    cape = D.lin([(0, P['cape'][0]), (0.35, P['cape'][1]), (1, P['cape'][2])], 0, 0, 40, 100)
    capeR = D.lin([(0, P['cape'][1]), (1, P['cape'][2])], 0, 0, 0, 100)
    c = "M212 104 C196 150 182 190 170 224 C196 218 214 228 236 222 C256 230 276 222 296 228 C314 220 330 224 342 224 C330 190 316 150 300 104 Z"
    D.path(c, "#000000", None, extra=' fill-opacity="0.3" transform="translate(3 6)"')
    D.path(c, cape, INK, 4)
    D.line("M226 130 C218 160 210 190 204 218 M286 130 C294 160 302 190 308 218", P['cape'][2], 3, 0.7)
    D.line("M214 112 C204 150 190 190 178 220", "#ffffff", 3, 0.25)
    for tr in ("translate(0 0)", BS):
        D.open(tr)
        D.path("M236 112 C222 100 206 80 198 50 C214 64 230 72 246 78 Z", capeR, INK, 3.5)
        D.path("M236 106 C226 96 216 82 210 66 C222 74 232 78 242 82 Z", P['lining'], None)
        D.close()
    # body
    body = D.rad([(0, P['body'][0]), (0.45, P['body'][1]), (1, P['body'][2])], 36, 28, 75)
    D.ell(256, 148, 42, 56, body, stroke=INK, sw=4)
    D.path("M232 134 C240 174 272 174 280 134 C272 148 240 148 232 134 Z", P['body'][0], None, extra=' fill-opacity="0.35"')
    # feet with claws
    for x in (236, 276):
        D.path(f"M{x-12} 208 C{x-12} 196 {x+12} 196 {x+12} 208 L{x+8} 214 L{x+4} 208 L{x} 215 L{x-4} 208 L{x-8} 214 Z", P['body'][1], INK, 3)
    # element armour/emblem on the chest
    if e == 1:
        D.path("M226 120 C240 114 272 114 286 120 L282 168 C270 178 242 178 230 168 Z",
               D.rad([(0, "#d4c6ac"), (0.5, "#8a7a64"), (1, "#4a3c30")], 35, 25, 80), INK, 3.5)
        D.line("M240 132 L248 142 L244 156 M274 128 L268 140", "#2a221c", 2.4, 0.7)
        for x in (216, 296):
            D.path(f"M{x-26} 108 C{x-24} 88 {x+24} 88 {x+26} 108 C{x+14} 118 {x-14} 118 {x-26} 108 Z",
                   D.rad([(0, "#c4b6a0"), (1, "#5a4a3a")], 35, 25, 80), INK, 3.5)
            D.path(f"M{x-18} 96 C{x-10} 88 {x+8} 88 {x+16} 94 C{x+4} 98 {x-8} 98 {x-18} 96 Z", "#8fd050", "#1e3a10", 2)
    ec = {0: None, 1: 0, 2: 1, 3: 2, 4: 3}[e]
    D.circ(256, 146, 24, D.glow(P['aura'], 0.6))
    D.circ(256, 146, 17, D.rad([(0, "#fff6d0"), (0.5, "#e0aa44"), (1, "#7a4e12")], 35, 30, 70), stroke=INK, sw=3)
    if ec is None:
        D.path("M256 134 L266 146 L256 158 L246 146 Z", D.lin([(0, "#f0c0ff"), (1, "#7a2aa0")]), "#2a0e40", 2)
        D.circ(252, 142, 2.4, "#ffffff", 0.8)
    else:
        D.circ(256, 146, 13, EL[ec]['d'])
        elem_icon(D, ec, 256, 146, 20, "white" if ec != 3 else "color")
    # head
    for tr in ("translate(0 0)", BS):
        D.open(tr)
        D.path("M226 78 L214 26 L246 60 Z", P['body'][1], INK, 3.5)
        D.path("M226 70 L220 40 L240 60 Z", "#c05a8a", None, extra=' fill-opacity="0.6"')
        D.close()
    head = D.rad([(0, P['body'][0]), (0.5, P['body'][1]), (1, P['body'][2])], 35, 28, 75)
    D.ell(256, 84, 38, 32, head, stroke=INK, sw=4)
    D.ell(256, 100, 16, 9, P['body'][2], 0.6)
    # eyes: glowing, angry
    for tr in ("translate(0 0)", BS):
        D.open(tr)
        D.circ(240, 82, 14, D.glow(P['eye'], 0.8))
        D.path("M226 74 L252 80 C250 90 236 92 230 84 Z", P['eye'], "#2a0610", 2.4)
        D.circ(238, 81, 2.4, "#ffffff")
        D.close()
    D.line("M240 100 Q256 108 272 100", INK, 3.5)
    D.path("M244 101 L248 113 L252 104 Z", "#ffffff", INK, 1.8)
    D.path("M268 101 L264 113 L260 104 Z", "#ffffff", INK, 1.8)
    D.gloss(242, 66, 16, 7, -18, 0.45)
    # crown
    gold = D.lin([(0, "#fff0b0"), (0.45, "#e6b85a"), (1, "#8a5a1a")], 0, 0, 60, 100)
    crown = "M222 58 L216 22 L234 40 L245 12 L256 34 L267 12 L278 40 L296 22 L290 58 C268 52 244 52 222 58 Z"
    D.path(crown, "#000000", None, extra=' fill-opacity="0.35" transform="translate(2 4)"')
    D.path(crown, gold, "#3a2406", 3)
    D.path("M222 58 C244 52 268 52 290 58 L291 50 C268 44 244 44 221 50 Z", "#c99a48", "#3a2406", 2)
    for (x, y) in [(216, 22), (245, 12), (267, 12), (296, 22)]:
        D.circ(x, y, 4, "#fff0b0", stroke="#3a2406", sw=1.8)
    D.path("M256 30 L263 40 L256 50 L249 40 Z", P['gem'], "#2a0e40", 2)
    D.path("M256 30 L263 40 L256 40 L249 40 Z", "#ffffff", None, extra=' fill-opacity="0.45"')
    for x in (236, 276):
        D.circ(x, 48, 3.4, P['gem'], stroke="#2a0e40", sw=1.5)
    D.line("M226 50 C240 46 250 45 256 45", "#ffffff", 2, 0.6)
    if e == 1:  # sprouting leaves on the crown
        for (x, r) in [(214, -40), (298, 40)]:
            D.path(f"M{x} 40 C{x-6} 28 {x} 16 {x+10} 12 C{x+12} 24 {x+8} 34 {x} 40 Z", "#8fd050", "#1e3a10", 2, f' transform="rotate({r} {x} 40)"')
    if e == 2:
        for (x, y, r) in [(190, 200, 6), (330, 196, 5), (420, 180, 4), (96, 186, 4.5)]:
            D.path(f"M{x} {y-r*2.2:.1f} C{x+r*0.6:.1f} {y-r:.1f} {x+r} {y-r*0.4:.1f} {x+r} {y:.1f} C{x+r} {y+r:.1f} {x-r} {y+r:.1f} {x-r} {y:.1f} C{x-r} {y-r*0.4:.1f} {x-r*0.6:.1f} {y-r:.1f} {x} {y-r*2.2:.1f} Z",
                   "#c8f0ff", "#0a2a7a", 2)
    if e == 4:
        for (x, y) in [(186, 30), (330, 34)]:
            D.line(f"M{x-20} {y} H{x+6} C{x+16} {y} {x+16} {y-14} {x+6} {y-14} C{x} {y-14} {x-2} {y-8} {x+2} {y-5}", "#ffffff", 3.5, 0.85)
    return D


# ---------------------------------------------------------------- bullets
def bullet(e):
    p = EL[e]
    D = Doc(64, 64)
    tail = D.lin([(0, p['m'], 0.9), (0.6, p['m'], 0.35), (1, p['m'], 0)])
    core = D.lin([(0, "#ffffff", 0.9), (1, p['l'], 0)])
    D.circ(32, 24, 24, D.glow(p['glow'], 0.6))
    D.path("M19 26 C20 40 28 52 32 63 C36 52 44 40 45 26 Z", tail, None)
    D.path("M26 28 C27 38 30 46 32 54 C34 46 37 38 38 28 Z", core, None)
    D.circ(32, 23, 14, D.rad([(0, p['l']), (0.45, p['m']), (1, p['d'])], 38, 32, 70), stroke=p['rim'], sw=2.5)
    elem_icon(D, e, 32, 23, 15, "white", p['rim'])
    D.gloss(29, 15, 7, 3.2, -20, 0.8)
    D.circ(24, 18, 1.6, "#ffffff", 0.9)
    return D


def bullet_s(e):
    p = EL[e]
    D = Doc(128, 256)
    D.ell(64, 120, 62, 124, D.glow(p['glow'], 0.35))
    outer = D.lin([(0, p['m'], 0.95), (0.5, p['m'], 0.5), (1, p['d'], 0)])
    mid = D.lin([(0, p['l'], 1), (0.6, p['l'], 0.5), (1, p['l'], 0)])
    core = D.lin([(0, "#ffffff", 1), (0.7, "#ffffff", 0.35), (1, "#ffffff", 0)])
    D.path("M30 56 C28 120 44 190 64 256 C84 190 100 120 98 56 Z", outer, None)
    D.path("M42 60 C42 120 52 180 64 240 C76 180 86 120 86 60 Z", mid, None)
    D.path("M54 60 C54 110 58 160 64 210 C70 160 74 110 74 60 Z", core, None)
    rnd = random.Random(60 + e)
    # element particles along the beam
    for i in range(9):
        y = rnd.uniform(80, 230); x = 64 + rnd.uniform(-1, 1) * (40 - (y - 80) * 0.18)
        r = rnd.uniform(2.5, 5) * (1.2 - (y - 80) / 250)
        if e == 0:
            D.path(poly([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.4), (x + r * 0.6, y + r), (x - r * 0.6, y + r * 0.8)]),
                   "#b8904e" if i % 2 else "#8fd050", p['rim'], 1.4)
        elif e == 1:
            D.circ(x, y, r, "#ffffff", 0.35, stroke="#ffffff", sw=1.4)
        elif e == 2:
            D.circ(x, y, r * 2.2, D.glow("#ffb040", 0.8))
            D.circ(x, y, r * 0.7, "#fff2b0")
        else:
            D.line(f"M{x-r*2:.1f} {y:.1f} H{x+r:.1f} C{x+r*2.4:.1f} {y:.1f} {x+r*2.4:.1f} {y-r*2:.1f} {x+r:.1f} {y-r*2:.1f}", "#ffffff", 2, 0.8)
    # side streaks
    for sx in (-1, 1):
        D.line(f"M{64+sx*26} 96 C{64+sx*24} 130 {64+sx*16} 170 {64+sx*10} 200", "#ffffff", 2.5, 0.35)
    if e == 2:   # flame tongues licking back along the beam
        for sx in (-1, 1):
            for (y, h) in [(70, 34), (100, 30)]:
                x = 64 + sx * (30 - (y - 70) * 0.2)
                D.path(f"M{x:.0f} {y} C{x+sx*8:.0f} {y+h*0.3:.0f} {x+sx*2:.0f} {y+h*0.7:.0f} {x-sx*4:.0f} {y+h} C{x-sx*4:.0f} {y+h*0.6:.0f} {x-sx*10:.0f} {y+h*0.3:.0f} {x-sx*8:.0f} {y} Z",
                       D.lin([(0, "#ffe79a"), (1, "#ff5a14", 0.2)]), None)
    # head
    D.circ(64, 56, 44, D.glow(p['glow'], 0.7))
    D.circ(64, 56, 30, D.rad([(0, p['l']), (0.45, p['m']), (1, p['d'])], 38, 32, 70), stroke=p['rim'], sw=3.5)
    D.circ(64, 56, 27, "none", stroke="#ffffff", sw=2, extra=' stroke-opacity="0.4"')
    elem_icon(D, e, 64, 57, 32, "white", p['rim'])
    D.gloss(58, 40, 16, 7, -18, 0.8)
    D.circ(46, 46, 3, "#ffffff", 0.9)
    return D


def spike_burst(n, ro, ri, cx, cy, rnd, jitter=0.25):
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n + rnd.uniform(-0.08, 0.08)
        r = (ro if i % 2 == 0 else ri) * (1 + rnd.uniform(-jitter, jitter) * (i % 2 == 0))
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def bullet_hit(e):
    p = EL[e]
    D = Doc(128, 128)
    rnd = random.Random(80 + e)
    D.circ(64, 64, 64, D.glow(p['glow'], 0.6))
    D.path(spike_burst(10, 58, 30, 64, 64, rnd), D.rad([(0, p['l'], 1), (0.6, p['m'], 0.9), (1, p['d'], 0.4)]), None)
    D.path(spike_burst(8, 42, 22, 64, 64, rnd), D.rad([(0, "#ffffff", 1), (0.6, p['l'], 0.95), (1, p['m'], 0.6)]), None)
    D.circ(64, 64, 20, D.rad([(0, "#ffffff"), (0.6, "#ffffff", 0.95), (1, p['l'], 0)]))
    for i in range(8):
        a = math.radians(i * 45 + 20 + rnd.uniform(-10, 10)); d = rnd.uniform(44, 56)
        x = 64 + d * math.cos(a); y = 64 + d * math.sin(a); r = rnd.uniform(3, 5.5)
        if e == 0:
            D.path(poly([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.4), (x + r * 0.6, y + r), (x - r * 0.6, y + r * 0.8)]),
                   "#c09a5a" if i % 2 else "#8fd050", p['rim'], 1.6)
        elif e == 1:
            D.path(f"M{x:.1f} {y-r*2:.1f} C{x+r*0.6:.1f} {y-r:.1f} {x+r:.1f} {y-r*0.4:.1f} {x+r:.1f} {y:.1f} C{x+r:.1f} {y+r:.1f} {x-r:.1f} {y+r:.1f} {x-r:.1f} {y:.1f} C{x-r:.1f} {y-r*0.4:.1f} {x-r*0.6:.1f} {y-r:.1f} {x:.1f} {y-r*2:.1f} Z",
                   "#e6f8ff", p['rim'], 1.6, f' transform="rotate({math.degrees(a)+90:.0f} {x:.1f} {y:.1f})"')
        elif e == 2:
            D.circ(x, y, r * 2, D.glow("#ffb040", 0.9))
            D.circ(x, y, r * 0.6, "#fff6c0")
        else:
            D.line(f"M{x-r*1.6:.1f} {y:.1f} A{r*1.4:.1f} {r*1.4:.1f} 0 1 1 {x+r*0.8:.1f} {y+r:.1f}", "#ffffff", 2.4, 0.9,
                   f' transform="rotate({math.degrees(a):.0f} {x:.1f} {y:.1f})"')
    D.circ(64, 64, 10, "#ffffff")
    return D


# ---------------------------------------------------------------- enemy projectiles
def proj_enemy():
    D = Doc(64, 64)
    D.circ(32, 32, 32, D.glow("#ff2a3a", 0.55))
    D.circ(32, 32, 19, D.rad([(0, "#ff8a8a"), (0.4, "#c81e32"), (1, "#4a0610")], 38, 32, 70), stroke=INK, sw=3)
    for dx in (-7, 0, 7):
        d = f"M{24+dx} 18 C{30+dx} 26 {32+dx} 36 {30+dx} 46"
        D.line(d, "#3a0008", 5.5)
        D.line(d, "#ffd0d0", 2.6)
    D.gloss(28, 21, 8, 3.5, -20, 0.55)
    return D


def proj_trail():
    D = Doc(32, 32)
    D.circ(16, 16, 16, D.rad([(0, "#ff9ac0", 0.8), (0.35, "#c0306a", 0.55), (0.7, "#6a1a6a", 0.25), (1, "#4a1050", 0)]))
    D.circ(13, 13, 4, "#ffffff", 0.35)
    return D


def proj_witch():
    D = Doc(64, 64)
    D.circ(32, 32, 32, D.glow("#8aff5a", 0.55))
    D.circ(32, 32, 18, D.rad([(0, "#eaffc0"), (0.45, "#5ad040"), (1, "#145a1a")], 38, 32, 70), stroke=INK, sw=3)
    hexa = poly([(32 + 11 * math.cos(math.radians(a)), 32 + 11 * math.sin(math.radians(a))) for a in range(-90, 270, 60)])
    D.path(hexa, "none", "#0e3a10", 4.5)
    D.path(hexa, "none", "#f4ffd0", 2.2)
    for a in (-90, 30, 150):
        x = 32 + 11 * math.cos(math.radians(a)); y = 32 + 11 * math.sin(math.radians(a))
        D.line(f"M32 32 L{x:.1f} {y:.1f}", "#f4ffd0", 1.8, 0.85)
    D.circ(32, 32, 3, "#ffffff")
    for (x, y) in [(10, 16), (54, 48), (52, 12)]:
        D.path(star4(x, y, 5, 5), "#d8ffb0", None)
    D.gloss(28, 21, 7, 3, -20, 0.55)
    return D


def proj_heal():
    D = Doc(64, 64)
    D.circ(32, 32, 32, D.glow("#9aff8a", 0.5))
    plus = "M26 12 H38 V26 H52 V38 H38 V52 H26 V38 H12 V26 H26 Z"
    D.path(plus, "#000000", None, extra=' fill-opacity="0.3" transform="translate(1.5 3)"')
    D.path(plus, D.lin([(0, "#eaffd0"), (0.5, "#7ae05a"), (1, "#2a9a34")], 0, 0, 60, 100), "#0e3a1a", 3)
    D.path("M28 15 H36 V28", "none", "#ffffff", 2.2, ' stroke-opacity="0.7"')
    leaf = "M36 50 C36 40 44 34 54 34 C54 44 46 50 36 50 Z"
    D.path(leaf, D.lin([(0, "#3f9c34"), (1, "#d2f884")], 0, 100, 100, 0), "#1e4a18", 2.2)
    D.line("M38 48 L50 37", "#2f7a24", 1.6)
    return D


def proj_stone():
    D = Doc(64, 64)
    D.shadow(32, 54, 18, 4, 0.35)
    d = "M12 34 L18 18 L34 12 L50 20 L54 36 L44 50 L24 52 Z"
    D.path(d, "#000000", None, extra=' fill-opacity="0.3" transform="translate(1.5 3)"')
    D.path(d, D.rad([(0, "#d4c6ac"), (0.5, "#857664"), (1, "#3e342a")], 35, 28, 75), INK, 3)
    D.path("M18 18 L34 12 L50 20 L36 26 Z", "#ffffff", None, extra=' fill-opacity="0.18"')
    D.line("M24 34 L30 40 L28 46 M40 28 L44 34", "#241c16", 2)
    D.gloss(28, 18, 8, 3, -18, 0.5)
    return D


# ---------------------------------------------------------------- enemy info icons
def dark_disc(D, cx, cy, r, rim="#d8b26a"):
    D.circ(cx, cy + 1.5, r, "#000000", 0.4)
    D.circ(cx, cy, r, D.rad([(0, "#3a3060"), (0.7, "#1c1834"), (1, "#100c20")], 38, 30, 70))
    D.circ(cx, cy, r - 1, "none", stroke=rim, sw=2, extra=' stroke-opacity="0.8"')


def icon_attack():
    D = Doc(48, 48)
    dark_disc(D, 24, 23, 21, "#ff6a6a")
    for i, dx in enumerate((-7, 0, 7)):
        d = f"M{15+dx} 10 C{22+dx} 17 {25+dx} 26 {22+dx} 37"
        D.line(d, "#2a0008", 6)
        D.line(d, "#ff3a40", 3.6)
        D.line(f"M{16+dx} 11 C{20+dx} 15 {22+dx} 19 {23+dx} 23", "#ffd0c0", 1.4, 0.85)
    return D


def icon_special():
    D = Doc(48, 48)
    dark_disc(D, 24, 23, 21, "#c88aff")
    D.circ(24, 23, 16, D.glow("#c060ff", 0.7))
    pts = []
    for i in range(16):
        a = math.pi * i / 8 - math.pi / 2
        r = 16 if i % 4 == 0 else (11 if i % 2 == 0 else 6.5)
        pts.append((24 + r * math.cos(a), 23 + r * math.sin(a)))
    D.path(poly(pts), D.rad([(0, "#ffffff"), (0.4, "#e0a8ff"), (1, "#8a2ad8")]), "#1a0830", 2)
    D.circ(24, 23, 3, "#ffffff")
    return D


def icon_elem(e):
    p = EL[e]
    D = Doc(40, 40)
    D.circ(20, 21.5, 18, "#000000", 0.4)
    D.circ(20, 20, 18, D.rad([(0, p['l']), (0.4, p['m']), (0.85, p['d']), (1, p['rim'])], 38, 30, 75), stroke=INK, sw=2.4)
    elem_icon(D, e, 20, 20.5, 22, "color" if e in (0, 2) else "white", p['rim'] if e != 0 else "#24601c")
    D.gloss(18, 10, 10, 4, -16, 0.55)
    return D


DIG = DIGIT_PATHS



def squeeze(d, sx, sy, ox, oy, rot180=False):
    """Map the 64 x 96 digit path into a smaller box without distorting the strokes."""
    out, cmd, k = [], None, 0
    for tok in re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", d):
        if tok.isalpha():
            cmd, k = tok, 0
            out.append(tok)
            continue
        v = float(tok)
        if cmd == "H":
            axis = "x"
        elif cmd == "V":
            axis = "y"
        else:
            axis = "x" if k % 2 == 0 else "y"
        k += 1
        if rot180:
            v = (64 - v) if axis == "x" else (96 - v)
        v = ox + (v - 32) * sx if axis == "x" else oy + (v - 48) * sy
        out.append(f"{v:.1f}")
    return " ".join(out)


def sdigit(n):
    D = Doc(32, 48)
    src = DIG[6] if n == 9 else DIG[n]
    d = squeeze(src, 0.36, 0.5, 16, 24, rot180=(n == 9))
    D.line(d, "#000000", 13, 0.35, ' transform="translate(0.6 1.6)"')
    D.line(d, INK, 13)
    D.line(d, "#ffffff", 7)
    return D


def hp_hidden():
    D = Doc(48, 48)
    dark_disc(D, 24, 23, 21, "#9aa6e6")
    q = "M17 17 C17 11 21 8 24.5 8 C29 8 32 11 32 16 C32 21 25 22 25 28"
    D.line(q, INK, 10)
    D.line(q, "#ffffff", 5)
    D.circ(25, 36, 4.6, "#ffffff", stroke=INK, sw=2.6)
    return D


# ---------------------------------------------------------------- floating texts and effects
def down_arrow(D, cx, cy, h, col, ink):
    w = h * 0.62
    d = poly([(cx - w * 0.3, cy - h / 2), (cx + w * 0.3, cy - h / 2), (cx + w * 0.3, cy), (cx + w * 0.55, cy),
              (cx, cy + h / 2), (cx - w * 0.55, cy), (cx - w * 0.3, cy)])
    D.path(d, "#000000", None, extra=' fill-opacity="0.35" transform="translate(1.5 3)"')
    D.path(d, col, ink, 3)
    D.line(f"M{cx-w*0.3+3:.1f} {cy-h/2+4:.1f} V{cy:.1f}", "#ffffff", 2.4, 0.55)


def badge(D, rim):
    D.path("M40 12 H160 C180 12 190 26 190 40 C190 54 180 68 160 68 H40 C20 68 10 54 10 40 C10 26 20 12 40 12 Z",
           D.lin([(0, "#0c0a1a", 0.0), (0.2, "#0c0a1a", 0.7), (0.8, "#0c0a1a", 0.7), (1, "#0c0a1a", 0)], 0, 0, 100, 0), None)
    D.path("M44 14 H156", "none", rim, 2, ' stroke-opacity="0.6"')
    D.path("M44 66 H156", "none", rim, 2, ' stroke-opacity="0.6"')


def float_hpdown():
    D = Doc(200, 80)
    badge(D, "#ff6a6a")
    D.circ(84, 40, 36, D.glow("#ff3040", 0.45))
    L = "M82 24 C76 12 56 12 54 28 C52 42 66 54 80 66 L84 50 L76 40 L86 32 Z"
    R = "M90 24 C96 12 116 12 118 28 C120 42 106 54 92 66 L96 50 L88 40 L96 32 Z"
    hg = D.rad([(0, "#ffb0b8"), (0.45, "#ff3a4a"), (1, "#8a0a1a")], 35, 28, 75)
    for d, rot in ((L, -8), (R, 8)):
        D.path(d, "#000000", None, extra=f' fill-opacity="0.35" transform="translate(1.5 3) rotate({rot} 86 60)"')
        D.path(d, hg, INK, 3, f' transform="rotate({rot} 86 60)"')
    D.ell(64, 24, 5, 3, "#ffffff", 0.7, extra=' transform="rotate(-30 64 24) rotate(-8 86 60)"')
    down_arrow(D, 146, 40, 44, D.lin([(0, "#ffb0b0"), (1, "#e01e2e")]), INK)
    return D


def float_stepdown():
    D = Doc(200, 80)
    badge(D, "#6ab4ff")
    D.circ(80, 40, 36, D.glow("#3a8aff", 0.45))
    fg = D.rad([(0, "#c8f0ff"), (0.45, "#3aa6ff"), (1, "#0a2a7a")], 35, 28, 75)
    sole = ("M70 36 C69 26 76 21 85 22 C94 23 97 31 95 39 C93 47 89 51 89 57 C89 65 85 69 79 69 "
            "C73 69 71 64 72 58 C73 51 71 45 70 36 Z")
    D.open("translate(83 40) scale(1.25 1) rotate(10) translate(-83 -40)")
    D.path(sole, "#000000", None, extra=' fill-opacity="0.35" transform="translate(1.5 3)"')
    D.path(sole, fg, INK, 3)
    for (x, y, r) in [(72, 15, 4.4), (80.5, 11, 3.8), (88, 11.5, 3.3), (94, 15, 2.9), (98, 20.5, 2.5)]:
        D.circ(x + 1.5, y + 3, r, "#000000", 0.35)
        D.circ(x, y, r, fg, stroke=INK, sw=2.2)
    D.ell(78, 30, 4, 2.4, "#ffffff", 0.7, extra=' transform="rotate(-40 78 30)"')
    D.close()
    down_arrow(D, 140, 40, 44, D.lin([(0, "#c8f0ff"), (1, "#1656d8")]), INK)
    return D


def effect_levelup():
    D = Doc(256, 256)
    D.circ(128, 128, 128, D.rad([(0, "#fff6d0", 0.9), (0.3, "#ffd870", 0.45), (0.7, "#e6a030", 0.12), (1, "#e6a030", 0)]))
    ray = D.lin([(0, "#fff6c0", 0), (0.5, "#ffe08a", 0.8), (1, "#ffffff", 1)])
    for i in range(9):
        a = -90 + (i - 4) * 17
        L = 120 if i % 2 == 0 else 92
        w = 14 if i % 2 == 0 else 9
        D.path(f"M128 {128-L} L{128+w/2} 128 L128 136 L{128-w/2} 128 Z", ray, None, extra=f' transform="rotate({a+90} 128 140)"')
    # rising streaks
    for (x, y0, l) in [(70, 200, 80), (186, 190, 90), (100, 230, 70), (160, 228, 60)]:
        D.path(f"M{x-3} {y0} L{x} {y0-l} L{x+3} {y0} Z", D.lin([(0, "#ffffff", 0.9), (1, "#ffd870", 0)]), None)
    # ring of sparkles
    rnd = random.Random(90)
    D.circ(128, 128, 84, "none", stroke="#ffe8a0", sw=3, extra=' stroke-opacity="0.45"')
    for i in range(12):
        a = math.radians(i * 30 + 15)
        x = 128 + 84 * math.cos(a); y = 128 + 84 * math.sin(a) * 0.92
        L = 12 if i % 2 == 0 else 7
        D.circ(x, y, L * 1.4, D.glow("#ffd870", 0.6))
        D.path(star4(x, y, L, L * 0.9), "#fff8d8", None)
    for _ in range(10):
        x = rnd.uniform(30, 226); y = rnd.uniform(30, 226)
        D.circ(x, y, rnd.uniform(1.5, 3), "#ffffff", 0.85)
    D.circ(128, 128, 30, D.rad([(0, "#ffffff"), (0.5, "#fff6d0", 0.8), (1, "#ffd870", 0)]))
    return D


def effect_enemy_die():
    D = Doc(128, 128)
    rnd = random.Random(95)
    D.circ(64, 64, 62, D.glow("#8a4ad8", 0.35))
    puffs = [(64, 70, 30), (36, 74, 20), (92, 74, 20), (46, 48, 20), (82, 46, 22), (64, 34, 18), (28, 54, 13), (102, 56, 14), (64, 96, 14)]
    for (x, y, r) in puffs:
        D.circ(x + 2, y + 4, r, "#0a0616", 0.3)
    for (x, y, r) in puffs:
        D.circ(x, y, r, D.rad([(0, "#e0c8ff"), (0.45, "#9a6ad8"), (0.85, "#5a2e94"), (1, "#3a1a68")], 35, 30, 75))
    for (x, y, r) in puffs:
        D.ell(x - r * 0.3, y - r * 0.4, r * 0.42, r * 0.22, "#ffffff", 0.3, extra=f' transform="rotate(-25 {x-r*0.3:.1f} {y-r*0.4:.1f})"')
    for i in range(8):
        a = math.radians(i * 45 + rnd.uniform(-10, 10)); d = rnd.uniform(50, 58)
        x = 64 + d * math.cos(a); y = 64 + d * math.sin(a)
        D.path(star4(x, y, 5, 5), "#f0e0ff", None)
    return D


# ---------------------------------------------------------------- HUD pieces
def stud(D, x, y, r=9):
    g = D.rad([(0, "#fff2c0"), (0.45, "#d9a850"), (1, "#7a5018")], 35, 30, 70)
    D.circ(x, y + 2, r, "#000000", 0.4)
    D.circ(x, y, r, g)
    D.circ(x, y, r - 0.8, "none", stroke="#5a3a10", sw=1.6)
    D.circ(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", 0.8)


def hud_panel():
    W, H = 1080, 300
    D = Doc(W, H)
    D.add(f'  <rect x="4" y="12" width="{W-8}" height="{H-16}" rx="36" fill="#000000" fill-opacity="0.4"/>\n')
    D.add(f'  <rect x="4" y="4" width="{W-8}" height="{H-16}" rx="36" fill="{D.lin([(0, "#4a3a4e"), (0.5, "#33283a"), (1, "#221a28")])}"/>\n')
    rnd = random.Random(31)
    for i in range(6):
        y = 14 + i * 48 + rnd.uniform(-6, 6)
        D.line(f"M24 {y:.0f} C300 {y+rnd.uniform(-8,8):.0f} 700 {y+rnd.uniform(-8,8):.0f} {W-24} {y+rnd.uniform(-5,5):.0f}", "#000000", 2, 0.12)
    D.add(f'  <rect x="14" y="8" width="{W-28}" height="34" rx="17" fill="{D.lin([(0, "#ffffff", 0.16), (1, "#ffffff", 0)])}"/>\n')
    D.add(f'  <rect x="5.5" y="5.5" width="{W-11}" height="{H-19}" rx="34.5" fill="none" stroke="#d8b26a" stroke-opacity="0.55" stroke-width="3"/>\n')
    wx, wy, ww, wh = 22, 44, W - 44, H - 90
    D.add(f'  <rect x="{wx-3}" y="{wy-3}" width="{ww+6}" height="{wh+6}" rx="25" fill="{D.lin([(0, "#e8c47a", 0.8), (0.5, "#a07a3a", 0.7), (1, "#5a3c18", 0.8)], 0, 0, 100, 100)}"/>\n')
    D.add(f'  <rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="22" fill="{D.lin([(0, "#1a1522"), (1, "#120f19")])}"/>\n')
    D.add(f'  <rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="22" fill="{D.rad([(0, "#6a4a7a", 0.22), (1, "#6a4a7a", 0)], 50, 30, 60)}"/>\n')
    for i in range(8):
        a = 0.5 * (1 - i / 8) ** 1.6; o = i * 2.2
        D.add(f'  <rect x="{wx+o*0.8+1.5:.1f}" y="{wy+o+1.5:.1f}" width="{ww-o*1.4-3:.1f}" height="{wh-o*1.3-3:.1f}" rx="{max(22-o*0.6,4):.1f}" '
              f'fill="none" stroke="#000000" stroke-opacity="{a:.3f}" stroke-width="3"/>\n')
    for (x, y) in [(30, 24), (W - 30, 24), (30, H - 27), (W - 30, H - 27)]:
        stud(D, x, y, 8)
    gold = D.lin([(0, "#ffe6a0"), (0.5, "#c99a48"), (1, "#8a6024")], 0, 0, 100, 100)
    D.line("M420 24 H508 M572 24 H660", "#d8b26a", 3, 0.55)
    D.path("M540 8 L558 24 L540 40 L522 24 Z", "#000000", None, extra=' fill-opacity="0.35" transform="translate(0 3)"')
    D.path("M540 8 L558 24 L540 40 L522 24 Z", gold, "#5a3a10", 2)
    D.path("M540 15 L549 24 L540 33 L531 24 Z", "#7a3fa0", None)
    D.path("M540 15 L549 24 L540 24 L531 24 Z", "#c8a0ff", None, extra=' fill-opacity="0.6"')
    D.line(f"M400 {H-27} H680", "#d8b26a", 3, 0.4)
    return D


def bar(kind):
    W, H = 600, 40
    D = Doc(W, H)
    if kind == "bg":
        D.add(f'  <rect x="0" y="0" width="{W}" height="{H}" rx="20" fill="{D.lin([(0, "#5a4630"), (1, "#e6c078")])}"/>\n')
        D.add(f'  <rect x="2" y="2" width="{W-4}" height="{H-4}" rx="18" fill="{D.lin([(0, "#07060d"), (0.5, "#15121f"), (1, "#211c30")])}"/>\n')
        D.add(f'  <rect x="4" y="3" width="{W-8}" height="12" rx="6" fill="{D.lin([(0, "#000000", 0.5), (1, "#000000", 0)])}"/>\n')
        for i in range(1, 10):
            D.add(f'  <rect x="{i*60-1}" y="8" width="2" height="{H-16}" rx="1" fill="#ffffff" fill-opacity="0.05"/>\n')
        return D
    cols = {"hp": ["#ffd0d8", "#ff5a78", "#d81e44", "#7a0820"],
            "trail": ["#fff4e0", "#ffd2a0", "#f0a86a", "#a0603a"],
            # Deep enough that the light count on it reads (about 4:1 at the middle of the bar).
            "exp": ["#e8f7a8", "#8cc43a", "#4a7c18", "#263f08"]}[kind]
    D.add(f'  <rect x="3" y="3" width="{W-6}" height="{H-6}" rx="17" fill="{D.lin([(0, cols[1]), (0.55, cols[2]), (1, cols[3])])}"/>\n')
    D.add(f'  <rect x="3" y="3" width="{W-6}" height="{H-6}" rx="17" fill="none" stroke="{cols[3]}" stroke-width="2"/>\n')
    D.add(f'  <rect x="12" y="6" width="{W-24}" height="11" rx="5.5" fill="{D.lin([(0, "#ffffff", 0.75), (1, cols[0], 0.15)])}"/>\n')
    D.add(f'  <rect x="14" y="{H-10}" width="{W-28}" height="3" rx="1.5" fill="{cols[0]}" fill-opacity="0.35"/>\n')
    if kind != "trail":
        for i in range(1, 20):
            D.add(f'  <path d="M{i*30} 6 L{i*30+10} 6 L{i*30-2} {H-6} L{i*30-12} {H-6} Z" fill="#ffffff" fill-opacity="0.07"/>\n')
    return D


def hud_gold():
    D = Doc(64, 64)
    D.circ(32, 35, 26, "#000000", 0.4)
    D.circ(32, 32, 26, D.lin([(0, "#fff0b0"), (0.5, "#e6b030"), (1, "#8a5a10")], 0, 0, 100, 100), stroke=INK, sw=3)
    D.circ(32, 32, 19, D.rad([(0, "#ffe890"), (0.6, "#f0b83a"), (1, "#b0781a")], 38, 30, 70), stroke="#7a4e12", sw=2)
    D.path(star4(32, 32, 11, 10), "#fff6c8", "#8a5a10", 1.6)
    D.gloss(26, 16, 12, 5, -22, 0.7)
    D.circ(16, 22, 2.4, "#ffffff", 0.9)
    return D


HEART = "M32 56 C22 48 8 38 8 24 C8 14 16 8 24 8 C28 8 31 10 32 14 C33 10 36 8 40 8 C48 8 56 14 56 24 C56 38 42 48 32 56 Z"


def hud_heart():
    D = Doc(64, 64)
    D.path(HEART, "#000000", None, extra=' fill-opacity="0.4" transform="translate(1.5 3.5)"')
    D.path(HEART, D.rad([(0, "#ffc0c8"), (0.4, "#ff3a52"), (1, "#8a0a20")], 32, 25, 75), INK, 3)
    D.path("M14 36 C22 46 28 50 32 52", "none", "#ff9aa8", 2.4, ' stroke-opacity="0.6"')
    D.ell(21, 19, 7, 4, "#ffffff", 0.75, extra=' transform="rotate(-35 21 19)"')
    D.circ(44, 17, 2, "#ffffff", 0.6)
    return D


def hud_step():
    D = Doc(64, 64)
    boot = ("M18 8 H38 C40 8 41 9 41 11 V34 C46 36 52 38 56 42 C59 45 59 50 58 52 H10 C9 46 10 40 12 34 "
            "C14 28 16 22 16 12 C16 10 17 8 18 8 Z")
    D.path(boot, "#000000", None, extra=' fill-opacity="0.4" transform="translate(1.5 3.5)"')
    D.path(boot, D.lin([(0, "#c89060"), (0.5, "#8a5a34"), (1, "#4a2c14")], 0, 0, 80, 100), INK, 3)
    D.path("M10 52 H58 C58 56 56 58 52 58 H12 C10 58 9 56 10 52 Z", "#2a1a10", INK, 2.4)
    D.path("M16 12 H41 V18 H16 Z", "#e6b85a", None, extra=' fill-opacity="0.8"')
    D.line("M18 24 L30 24 M18 30 L30 30", "#e6c078", 2.4, 0.9)
    D.line("M16 12 H41", INK, 2)
    D.line("M16 18 H41", INK, 2)
    D.ell(22, 36, 4, 9, "#ffffff", 0.3, extra=' transform="rotate(12 22 36)"')
    return D


def hud_topbar():
    W, H = 1080, 170
    D = Doc(W, H)
    D.add(f'  <rect x="0" y="0" width="{W}" height="158" fill="{D.lin([(0, "#07060f", 0.9), (0.6, "#0c0a1a", 0.55), (1, "#14102a", 0.4)])}"/>\n')
    side = [(0, "#07060f", 0.7), (0.25, "#07060f", 0.3), (0.5, "#07060f", 0), (0.75, "#07060f", 0.3), (1, "#07060f", 0.7)]
    D.add(f'  <rect x="0" y="0" width="{W}" height="158" fill="{D.lin(side, 0, 0, 100, 0)}"/>\n')
    D.add(f'  <rect x="0" y="150" width="{W}" height="8" fill="{D.lin([(0, "#5a4a9a", 0), (1, "#5a4a9a", 0.25)])}"/>\n')
    D.add(f'  <rect x="0" y="158" width="{W}" height="12" fill="{D.lin([(0, "#000000", 0.5), (1, "#000000", 0)])}"/>\n')
    D.add(f'  <rect x="0" y="154" width="{W}" height="9" fill="#6a4410"/>\n')
    D.add(f'  <rect x="0" y="154" width="{W}" height="6" fill="{D.lin([(0, "#8a6024"), (0.3, "#e6b85a"), (0.5, "#fff0b8"), (0.7, "#e6b85a"), (1, "#8a6024")], 0, 0, 100, 0)}"/>\n')
    D.add(f'  <rect x="0" y="155" width="{W}" height="1.5" fill="#fff0b8" fill-opacity="0.8"/>\n')
    gem = D.lin([(0, "#fff2c0"), (0.5, "#d9a850"), (1, "#7a5018")], 0, 0, 100, 100)
    crest = "M480 158 C500 158 510 146 525 144 L540 130 L555 144 C570 146 580 158 600 158 C580 163 560 166 540 168 C520 166 500 163 480 158 Z"
    D.path(crest, "#000000", None, extra=' fill-opacity="0.4" transform="translate(0 3)"')
    D.path(crest, gem, "#4a2e08", 2)
    D.path("M540 137 L549 150 L540 162 L531 150 Z", D.lin([(0, "#e0c0ff"), (1, "#6a2aa0")]), "#2a0e40", 1.5)
    D.circ(537, 147, 2.2, "#ffffff", 0.8)
    for x in (300, 400, 680, 780):
        D.path(f"M{x} 151 L{x+6} 157 L{x} 163 L{x-6} 157 Z", gem, "#4a2e08", 1.4)
    for x in (24, W - 24):
        stud(D, x, 157, 7)
    return D


def hud_levelup_button():
    W, H = 200, 90
    D = Doc(W, H)
    D.ell(100, 46, 100, 45, D.rad([(0, "#ffe08a", 0.75), (0.6, "#ffb040", 0.35), (1, "#ffb040", 0)]))
    pill = "M44 12 H156 C176 12 186 28 186 45 C186 62 176 78 156 78 H44 C24 78 14 62 14 45 C14 28 24 12 44 12 Z"
    D.path(pill, "#000000", None, extra=' fill-opacity="0.4" transform="translate(0 4)"')
    D.path(pill, D.lin([(0, "#fff0b0"), (0.45, "#e0aa44"), (1, "#7a4e12")]), INK, 3)
    inner = "M46 19 H154 C168 19 178 31 178 45 C178 59 168 71 154 71 H46 C32 71 22 59 22 45 C22 31 32 19 46 19 Z"
    D.path(inner, D.rad([(0, "#ffcf6a"), (0.6, "#e08a1a"), (1, "#8a4a0a")], 40, 30, 70), "#5a3006", 2)
    D.path("M48 21 H152 C164 21 172 28 174 36 H26 C28 28 36 21 48 21 Z", D.lin([(0, "#ffffff", 0.55), (1, "#ffffff", 0.05)]), None)
    arrow = "M100 22 L124 46 H111 V66 H89 V46 H76 Z"
    D.path(arrow, "#000000", None, extra=' fill-opacity="0.35" transform="translate(1.5 3)"')
    D.path(arrow, D.lin([(0, "#ffffff"), (1, "#fff0b8")]), INK, 3)
    D.line("M92 48 V63", "#ffe08a", 2.4, 0.8)
    for (x, y, L) in [(52, 34, 9), (150, 56, 8), (62, 58, 5), (140, 30, 5)]:
        D.path(star4(x, y, L, L * 0.9), "#ffffff", None)
    return D


# ---------------------------------------------------------------- write everything
def main():
    for k, f in ENEMIES.items():
        t = f().text()
        write(f"enemy_{k}", t)
        write(f"enemy_{k}_hit", hit_version(t))
    for e in range(5):
        t = boss(e).text()
        write(f"boss_{e}", t)
        write(f"boss_{e}_hit", hit_version(t))
    for e in range(4):
        write(f"bullet_{e}", bullet(e).text())
        write(f"bullet_s_{e}", bullet_s(e).text())
        write(f"bullet_hit_{e}", bullet_hit(e).text())
        write(f"icon_elem_{e}", icon_elem(e).text())
    for fn in (proj_enemy, proj_trail, proj_witch, proj_heal, proj_stone, icon_attack, icon_special, hp_hidden,
               float_hpdown, float_stepdown, effect_levelup, effect_enemy_die, hud_panel, hud_gold, hud_heart,
               hud_step, hud_topbar, hud_levelup_button):
        write(fn.__name__, fn().text())
    for d in range(10):
        write(f"sdigit_{d}", sdigit(d).text())
    for k, name in (("bg", "hud_bar_bg"), ("hp", "hud_bar_hp"), ("trail", "hud_bar_hp_trail"), ("exp", "hud_bar_exp")):
        write(name, bar(k).text())
    print("done")


if __name__ == "__main__":
    main()
