# Writes the front-end sprites (title backdrop and logo, title and menu buttons, chaos selector, window frames,
# settings switches, confirmation window, skill cards and filters, tutorial pointer and panels, help page
# pictures, the window icon) into assets/sprites as SVG, in the look of the battle and reward sprites: soft
# glossy shapes lit from the top-left, ~3 px dark outlines, drop shadows, night palette with warm gold.
# The logo's four characters are the outlines of the system's Chinese font (WenQuanYi Micro Hei, read with
# fontTools: `apt-get install python3-fonttools`, run with /usr/bin/python3), drawn as paths with a bevel,
# so the picture does not depend on a font at run time.
# Only features the game's SVG rasteriser draws are used. Randomness is seeded, so every run writes the same files.
import math, random, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import Doc, INK, EL, star4, poly, write, elem_icon, stud, dark_disc, recoloured, flash_tint  # noqa: E402
from reward_sprites import rrect, jewel, GOLD_D, GOLD_V, GOLD_DARK, JEWEL, sparkle, coin_flat, inner_shadow, gold_band  # noqa: E402

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def glyph_paths(text):
    """SVG path data of each character, in font units (2048 per em, y up), with its advance."""
    from fontTools.ttLib import TTCollection
    from fontTools.pens.svgPathPen import SVGPathPen
    font = TTCollection(FONT).fonts[0]
    glyphs, cmap = font.getGlyphSet(), font.getBestCmap()
    out = []
    for ch in text:
        g = glyphs[cmap[ord(ch)]]
        pen = SVGPathPen(glyphs)
        g.draw(pen)
        out.append((pen.getCommands(), g.width))
    return out


def orb(D, e, cx, cy, r):
    """An element ball as on the board: glossy sphere with its icon."""
    p = EL[e]
    D.circ(cx + r * 0.06, cy + r * 0.12, r, "#000000", 0.4)
    D.circ(cx, cy, r * 1.45, D.glow(p['glow'], 0.35))
    D.circ(cx, cy, r, D.rad([(0, p['l']), (0.4, p['m']), (0.85, p['d']), (1, p['rim'])], 38, 30, 75), stroke=INK, sw=max(2, r * 0.07))
    elem_icon(D, e, cx, cy + r * 0.03, r * 1.15, "color" if e in (0, 2) else "white", p['rim'] if e != 0 else "#24601c")
    D.gloss(cx - r * 0.12, cy - r * 0.55, r * 0.55, r * 0.22, -16, 0.6)


# ---------------------------------------------------------------- window frame of any size (gold band, night centre)
def frame(W, H, R=44, fw=20, studs=True, gems=True, stars=True, seed=1):
    D = Doc(W, H)
    o = fw + 1
    D.path(rrect(o, o + 10, W - 2 * o, H - 2 * o, R), "none", "#000000", fw + 6, ' stroke-opacity="0.4"')
    ci = o + fw / 2 - 1
    inner = rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1)
    # Opaque: a window opened over another must not let the texts below show through.
    D.path(inner, D.lin([(0, "#262c52"), (0.5, "#181c3a"), (1, "#0e0c20")]), None)
    D.path(inner, D.rad([(0, "#8a5aff", 0.2), (1, "#8a5aff", 0)], 50, 14, 55), None)
    if stars:
        rnd = random.Random(seed)
        for _ in range(int(W * H / 30000)):
            D.circ(rnd.uniform(70, W - 70), rnd.uniform(70, H - 70), rnd.uniform(0.8, 1.8), "#c8d0ff", round(rnd.uniform(0.1, 0.26), 2))
    inner_shadow(D, W, H, ci, R, fw, 8, 0.5)
    gold_band(D, W, H, o, R, fw, bevels=True)
    D.path(inner, "none", INK, 3)
    D.path(f"M{o+R} {o-fw/2+4} H{W-o-R}", "none", "#ffffff", 3, ' stroke-opacity="0.35"')
    g = o + 36
    D.path(rrect(g, g, W - 2 * g, H - 2 * g, 16), "none", "#d8b26a", 2, ' stroke-opacity="0.35"')
    if studs:
        n = max(1, int((W - 300) / 220))
        for i in range(n):
            x = 150 + (W - 300) * (i + 0.5) / n
            if abs(x - W / 2) > 90:
                stud(D, x, o, 5)
                stud(D, x, H - o, 5)
        m = max(1, int((H - 300) / 260))
        for i in range(m):
            y = 150 + (H - 300) * (i + 0.5) / m
            if abs(y - H / 2) > 90:
                stud(D, o, y, 5)
                stud(D, W - o, y, 5)
    if gems:
        gemg = D.lin(GOLD_D, 0, 0, 100, 100)
        x, y = W / 2, o
        plate = (f"M{x-70} {y} C{x-48} {y} {x-40} {y-16} {x-20} {y-18} L{x} {y-28} L{x+20} {y-18} C{x+40} {y-16} {x+48} {y} {x+70} {y} "
                 f"C{x+48} {y} {x+40} {y+16} {x+20} {y+18} L{x} {y+28} L{x-20} {y+18} C{x-40} {y+16} {x-48} {y} {x-70} {y} Z")
        D.path(plate, "#000000", None, extra=' fill-opacity="0.4" transform="translate(0 4)"')
        D.path(plate, gemg, INK, 2.5)
        jewel(D, x, y, 10)
        for (cx, cy) in [(o + 4, o + 4), (W - o - 4, o + 4), (o + 4, H - o - 4), (W - o - 4, H - o - 4)]:
            jewel(D, cx, cy, 13)
    return D


def parchment(W, H, R=40, fw=18):
    """A light scroll panel in the gold frame: the chaos texts are written in dark inks for a light page."""
    D = Doc(W, H)
    o = fw + 1
    D.path(rrect(o, o + 10, W - 2 * o, H - 2 * o, R), "none", "#000000", fw + 6, ' stroke-opacity="0.4"')
    ci = o + fw / 2 - 1
    inner = rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1)
    D.path(inner, D.lin([(0, "#fbf1d8"), (0.55, "#f1e0b8"), (1, "#e2c994")]), None)
    D.path(inner, D.rad([(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 40, 20, 60), None)
    rnd = random.Random(12)
    for _ in range(int(W * H / 9000)):
        D.circ(rnd.uniform(60, W - 60), rnd.uniform(60, H - 60), rnd.uniform(2, 9), "#b08850", round(rnd.uniform(0.03, 0.08), 2))
    inner_shadow(D, W, H, ci, R, fw, 7, 0.28, step=2.6, ink="#6a4010")
    gold_band(D, W, H, o, R, fw)
    D.path(inner, "none", "#5a3a10", 2.5)
    D.path(f"M{o+R} {o-fw/2+4} H{W-o-R}", "none", "#ffffff", 3, ' stroke-opacity="0.35"')
    D.line(f"M{W*0.2:.0f} 108 H{W*0.8:.0f}", "#8a5a1a", 2.5, 0.6)
    for x in (W * 0.2, W * 0.8):
        D.path(poly([(x, 100), (x + 8, 108), (x, 116), (x - 8, 108)]), D.lin(GOLD_D), GOLD_DARK, 1.4)
    for (cx, cy) in [(o + 4, o + 4), (W - o - 4, o + 4), (o + 4, H - o - 4), (W - o - 4, H - o - 4)]:
        jewel(D, cx, cy, 12)
    return D


def window(name, W, H, **kw):
    write(name, frame(W, H, **kw).text())


# ---------------------------------------------------------------- pill buttons in several colours
FACES = {
    "gold": ([(0, "#ffd878"), (0.55, "#e08a1a"), (1, "#8a4a0a")], "#5a3006", "#ffe08a"),
    "blue": ([(0, "#4a74e0"), (0.55, "#233a9a"), (1, "#0e1850")], "#0a1238", "#6ab4ff"),
    "red": ([(0, "#ff8a7a"), (0.55, "#c8322a"), (1, "#5a0c0a")], "#3a0604", "#ffb0a0"),
    "green": ([(0, "#9ae88a"), (0.55, "#2e9a42"), (1, "#0c4a1a")], "#06300e", "#c8ffb0"),
    "grey": ([(0, "#9aa0b8"), (0.55, "#555a70"), (1, "#24283a")], "#12141e", "#c0c6dc"),
    "purple": ([(0, "#c89aff"), (0.55, "#6a34c0"), (1, "#2a0e5a")], "#14062e", "#e0c0ff"),
}


def pill(W, H, face, rim=True):
    D = Doc(W, H)
    x, y, w, h = 8, 6, W - 16, H - 18
    r = h / 2
    D.path(rrect(x, y + 6, w, h, r), "#000000", None, extra=' fill-opacity="0.42"')
    grad, edge, bounce = FACES[face]
    if rim:
        D.path(rrect(x, y, w, h, r), D.lin(GOLD_D if face != "grey" else [(0, "#d0d4e0"), (0.5, "#8a8ea0"), (1, "#3a3e4e")], 0, 0, 30, 100), INK, 3)
        ix, iy, iw, ih = x + 8, y + 8, w - 16, h - 16
    else:
        ix, iy, iw, ih = x, y, w, h
    D.path(rrect(ix, iy, iw, ih, ih / 2), D.rad(grad, 40, 25, 70), edge, 2.5)
    D.path(f"M{ix+ih*0.5} {iy+ih-8} C{ix+iw*0.3} {iy+ih-1} {ix+iw*0.7} {iy+ih-1} {ix+iw-ih*0.5} {iy+ih-8} "
           f"C{ix+iw*0.7} {iy+ih-4} {ix+iw*0.3} {iy+ih-4} {ix+ih*0.5} {iy+ih-8} Z", bounce, None, extra=' fill-opacity="0.45"')
    D.path(rrect(ix + ih * 0.25, iy + 3, iw - ih * 0.5, ih * 0.42, ih * 0.21), D.lin([(0, "#ffffff", 0.5), (1, "#ffffff", 0.04)]), None)
    D.line(f"M{x+r*0.8:.1f} {y+3.5:.1f} H{x+w-r*0.8:.1f}", "#ffffff", 2, 0.45)
    return D


def btn_start():
    D = pill(640, 190, "gold")
    for cx in (70, 570):
        D.path(poly([(cx, 83 - 14), (cx + 11, 83), (cx, 83 + 14), (cx - 11, 83)]), D.lin(JEWEL), "#2a0e40", 2)
        D.circ(cx - 2.5, 78, 2.4, "#ffffff", 0.85)
    sparkle(D, 60, 22, 12)
    sparkle(D, 596, 150, 8)
    return D


def square_button(face, glyph):
    """Round-cornered square button with a picture (gear, book, trophy, question mark, close)."""
    S = 150
    D = Doc(S, S)
    D.circ(75, 80, 66, "#000000", 0.42)
    D.circ(75, 75, 66, D.lin(GOLD_D, 0, 0, 30, 100), stroke=INK, sw=3)
    grad, edge, _ = FACES[face]
    D.circ(75, 75, 56, D.rad(grad, 40, 28, 70), stroke=edge, sw=2.5)
    D.gloss(62, 44, 34, 13, -18, 0.5)
    glyph(D)
    return D


def g_trophy(D):
    cup = "M48 44 H102 C102 78 92 92 75 96 C58 92 48 78 48 44 Z"
    D.path("M50 52 C30 52 30 78 56 80", "none", "#3a2406", 8)
    D.path("M100 52 C120 52 120 78 94 80", "none", "#3a2406", 8)
    D.path("M50 52 C33 52 33 76 56 78", "none", "#ffd060", 4)
    D.path("M100 52 C117 52 117 76 94 78", "none", "#ffd060", 4)
    D.path(cup, D.lin([(0, "#fff4c0"), (0.5, "#f0b83a"), (1, "#a0680e")], 0, 0, 100, 100), INK, 3)
    D.path("M68 96 H82 V106 H68 Z", "#c08a2a", INK, 2.5)
    D.path(rrect(54, 106, 42, 12, 4), D.lin(GOLD_D), INK, 2.5)
    D.path(star4(75, 66, 11, 10), "#fff8d8", None)


def g_help(D):
    d = "M58 58 C58 40 92 38 92 58 C92 72 75 72 75 86"
    D.line(d, INK, 17)
    D.line(d, "#ffffff", 10)
    D.circ(75, 104, 9, "#ffffff", stroke=INK, sw=3)


def g_list(D):
    for i, y in enumerate((52, 75, 98)):
        orb_small = [1, 2, 3][i]
        p = EL[orb_small]
        D.circ(52, y, 9, D.rad([(0, p['l']), (0.5, p['m']), (1, p['d'])], 38, 30, 75), stroke=INK, sw=2)
        D.line(f"M68 {y} H104", INK, 11)
        D.line(f"M68 {y} H104", "#ffffff", 5)


# ---------------------------------------------------------------- title backdrop and logo
def bg_title():
    # 2400 high: the middle 1920 is the design screen, the bands above and below show on taller screens.
    W, H = 1080, 1920
    D = Doc(W, 2400)
    D.add(f'  <rect x="0" y="0" width="{W}" height="2400" fill="{D.lin([(0, "#06061a"), (0.4, "#1c1646"), (0.72, "#2a1a4e"), (1, "#0a0816")])}"/>\n')
    D.open("translate(0 240)")
    D.circ(540, 760, 820, D.glow("#7a4aff", 0.22))
    D.circ(900, 1000, 110, D.glow("#fff0c0", 0.3))
    D.circ(900, 1000, 54, D.rad([(0, "#fffaf0"), (0.7, "#ffe8b0"), (1, "#e8c070")], 40, 35, 70))
    D.circ(880, 988, 48, "#1c1646", 0.25)
    rnd = random.Random(77)
    for _ in range(170):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 1300)
        r = rnd.uniform(0.8, 2.6)
        D.circ(x, y, r, "#e8ecff", round(rnd.uniform(0.25, 0.85), 2))
    for _ in range(10):
        sparkle(D, rnd.uniform(40, W - 40), rnd.uniform(40, 1100), rnd.uniform(6, 13), ga=0.4)
    # far hills and a castle on the ridge
    D.path("M0 1380 C180 1300 300 1340 420 1290 C560 1230 700 1300 820 1260 C930 1225 1010 1270 1080 1250 V2160 H0 Z", "#1a1438")
    castle = ("M600 1262 V1170 H618 V1150 H632 V1170 H648 V1120 L668 1082 L688 1120 V1170 H704 V1150 H718 V1170 H736 V1250 Z "
              "M760 1250 V1196 L778 1168 L796 1196 V1250 Z")
    D.path(castle, "#120e2a")
    for (x, y) in [(664, 1130), (672, 1130), (776, 1210), (622, 1200), (712, 1200)]:
        D.add(f'  <rect x="{x}" y="{y}" width="6" height="10" fill="#ffcf6a" fill-opacity="0.85"/>\n')
    D.path("M0 1520 C160 1440 320 1480 470 1430 C640 1374 820 1450 1080 1390 V2160 H0 Z", "#120e28")
    D.path("M0 1680 C220 1610 420 1660 620 1610 C800 1566 960 1610 1080 1590 V2160 H0 Z", "#0b0918")
    # floating orbs of the four elements
    for (e, x, y, r) in [(2, 150, 840, 62), (1, 700, 880, 44), (0, 190, 1110, 46), (3, 960, 1160, 40),
                         (1, 90, 200, 26), (2, 420, 960, 24), (3, 560, 200, 22), (0, 1000, 760, 28)]:
        orb(D, e, x, y, r)
    # ground mist
    D.add(f'  <rect x="0" y="1520" width="{W}" height="640" fill="{D.lin([(0, "#0b0918", 0), (0.3, "#0b0918"), (1, "#07060f")])}"/>\n')
    D.add(f'  <rect x="0" y="1700" width="{W}" height="220" fill="{D.lin([(0, "#3a2a6a", 0), (1, "#3a2a6a", 0.5)])}"/>\n')
    # the hills and their glow run on to the backdrop's foot, so a tall screen's bottom band is ground, not a step to black
    D.add(f'  <rect x="0" y="1920" width="{W}" height="240" fill="#3a2a6a" fill-opacity="0.5"/>\n')
    for _ in range(60):
        D.circ(rnd.uniform(0, W), rnd.uniform(-240, 0), rnd.uniform(0.8, 2.2), "#e8ecff", round(rnd.uniform(0.25, 0.8), 2))
    D.close()
    return D


def logo_title():
    W, H = 980, 460
    D = Doc(W, H)
    D.ell(490, 240, 470, 220, D.glow("#ffb040", 0.2))
    # ribbon behind the characters
    rib = "M60 300 C260 260 720 260 920 300 L900 380 C700 344 280 344 80 380 Z"
    D.path(rib, "#000000", None, extra=' fill-opacity="0.45" transform="translate(0 8)"')
    D.path("M40 290 L90 300 L100 388 L20 372 L52 334 Z", D.lin([(0, "#6a2aa0"), (1, "#2a0a4a")]), INK, 3)
    D.path("M940 290 L890 300 L880 388 L960 372 L928 334 Z", D.lin([(0, "#6a2aa0"), (1, "#2a0a4a")]), INK, 3)
    D.path(rib, D.lin([(0, "#a860e8"), (0.5, "#5a1a90"), (1, "#2a0a4a")]), INK, 3.5)
    D.line("M100 306 C300 276 680 276 880 306", "#f0d8ff", 2.5, 0.55)
    # four orbs along the ribbon
    for i, e in enumerate((0, 1, 2, 3)):
        orb(D, e, 290 + i * 133, 352, 26)
    # the characters: dark outline, gold band, gradient face, gloss
    glyphs = glyph_paths("元素球阵")
    size = 205.0
    s = size / 2048.0
    x0 = (W - size * 4 - 3 * 8) / 2
    for i, (d, adv) in enumerate(glyphs):
        x = x0 + i * (size + 8)
        y = 250 - (i % 2) * 14
        tilt = (-4, 3, -3, 4)[i]
        t = f"translate({x:.1f} {y:.1f}) rotate({tilt} {size/2:.1f} {-size*0.35:.1f}) scale({s:.5f} {-s:.5f})"
        D.path(d, "#000000", "#000000", 110, f' fill-opacity="0.5" stroke-opacity="0.5" transform="translate(0 10) {t}"')
        D.path(d, INK, INK, 100, f' transform="{t}"')
        D.path(d, D.lin(GOLD_D, 0, 0, 0, 100), "#6a3a08", 62, f' transform="{t}"')
        D.path(d, D.lin([(0, "#fffbe8"), (0.45, "#ffd870"), (0.55, "#f0a030"), (1, "#c05a10")], 0, 0, 0, 100), "#fff0c0", 14, f' transform="{t}"')
    sparkle(D, 150, 90, 20)
    sparkle(D, 842, 120, 16)
    sparkle(D, 500, 40, 12)
    return D


def app_icon():
    S = 256
    D = Doc(S, S)
    D.path(rrect(8, 8, 240, 240, 54), D.lin([(0, "#2a2260"), (1, "#0e0c22")]), INK, 4)
    D.path(rrect(8, 8, 240, 240, 54), "none", D.lin(GOLD_D, 0, 0, 100, 100), 9)
    D.circ(128, 128, 110, D.glow("#8a5aff", 0.4))
    for (e, x, y) in [(0, 84, 84), (1, 172, 84), (2, 84, 172), (3, 172, 172)]:
        orb(D, e, x, y, 40)
    sparkle(D, 128, 128, 16)
    return D


def app_icon_maskable():
    """The icon for home screens that cut their own shape (a circle, a squircle): the night colour to every edge
    and the four orbs inside the middle 80 %, which every such shape keeps."""
    S = 256
    D = Doc(S, S)
    D.add(f'  <rect x="0" y="0" width="{S}" height="{S}" fill="{D.lin([(0, "#2a2260"), (1, "#0e0c22")])}"/>\n')
    D.circ(128, 128, 110, D.glow("#8a5aff", 0.4))
    D.open("translate(128 128) scale(0.8) translate(-128 -128)")
    for (e, x, y) in [(0, 84, 84), (1, 172, 84), (2, 84, 172), (3, 172, 172)]:
        orb(D, e, x, y, 40)
    sparkle(D, 128, 128, 16)
    D.close()
    return D


# ---------------------------------------------------------------- chaos selector
def chaos_plate():
    W, H = 560, 190
    D = Doc(W, H)
    D.path(rrect(20, 26, 520, 150, 44), "#000000", None, extra=' fill-opacity="0.45"')
    D.path(rrect(20, 18, 520, 150, 44), D.lin(GOLD_D, 0, 0, 30, 100), INK, 3)
    D.path(rrect(32, 30, 496, 126, 34), D.lin([(0, "#3a1040"), (0.6, "#1e0a28"), (1, "#0e0614")]), "#1a0620", 2.5)
    D.path(rrect(32, 30, 496, 126, 34), D.rad([(0, "#ff3a6a", 0.35), (1, "#ff3a6a", 0)], 50, 100, 60), None)
    # flames along the bottom
    rnd = random.Random(5)
    for i in range(9):
        cx = 70 + i * 52 + rnd.uniform(-6, 6)
        h = rnd.uniform(30, 52)
        D.path(f"M{cx-18} 156 C{cx-18} {156-h*0.5} {cx-4} {156-h*0.7} {cx} {156-h} C{cx+6} {156-h*0.6} {cx+18} {156-h*0.5} {cx+18} 156 Z",
               "#ff4a3a", None, extra=' fill-opacity="0.28"')
    D.path(rrect(48, 34, 464, 40, 20), D.lin([(0, "#ffffff", 0.16), (1, "#ffffff", 0)]), None)
    for x in (48, 512):
        jewel(D, x, 93, 10)
    return D


def skull(D, cx, cy, s, col="#f4ecff"):
    D.path(f"M{cx-28*s} {cy+6*s} C{cx-34*s} {cy-30*s} {cx+34*s} {cy-30*s} {cx+28*s} {cy+6*s} C{cx+26*s} {cy+14*s} {cx+18*s} {cy+16*s} {cx+16*s} {cy+22*s} "
           f"H{cx-16*s} C{cx-18*s} {cy+16*s} {cx-26*s} {cy+14*s} {cx-28*s} {cy+6*s} Z", col, INK, 3)
    D.circ(cx - 11 * s, cy - 2 * s, 7 * s, "#2a0a30")
    D.circ(cx + 11 * s, cy - 2 * s, 7 * s, "#2a0a30")
    D.circ(cx - 11 * s, cy - 2 * s, 2.6 * s, "#ff4a6a")
    D.circ(cx + 11 * s, cy - 2 * s, 2.6 * s, "#ff4a6a")
    D.path(poly([(cx, cy + 4 * s), (cx - 4 * s, cy + 11 * s), (cx + 4 * s, cy + 11 * s)]), "#2a0a30", None)


def arrow_button(direction, enabled):
    S = 130
    D = Doc(S, S)
    D.circ(65, 70, 56, "#000000", 0.42)
    D.circ(65, 65, 56, D.lin(GOLD_D if enabled else [(0, "#a0a4b0"), (1, "#3a3e4a")], 0, 0, 30, 100), stroke=INK, sw=3)
    D.circ(65, 65, 47, D.rad(FACES["purple" if enabled else "grey"][0], 40, 28, 70), stroke="#14062e", sw=2.5)
    D.gloss(54, 38, 28, 10, -18, 0.45)
    sx = 1 if direction > 0 else -1
    pts = [(65 - 12 * sx, 40), (65 + 18 * sx, 65), (65 - 12 * sx, 90)]
    D.path(poly(pts), "none", INK, 18)
    D.path(poly(pts), "#ffffff" if enabled else "#9096a8", "#ffffff" if enabled else "#9096a8", 7)
    return D


def info_button(open_):
    S = 110
    D = Doc(S, S)
    D.circ(55, 59, 46, "#000000", 0.42)
    D.circ(55, 55, 46, D.lin(GOLD_D, 0, 0, 30, 100), stroke=INK, sw=3)
    D.circ(55, 55, 38, D.rad(FACES["red" if open_ else "blue"][0], 40, 28, 70), stroke=INK, sw=2.5)
    D.gloss(46, 34, 22, 8, -18, 0.45)
    if open_:
        D.line("M40 62 L55 47 L70 62", INK, 14)
        D.line("M40 62 L55 47 L70 62", "#ffffff", 7)
    else:
        D.circ(55, 36, 6, "#ffffff", stroke=INK, sw=2.5)
        D.line("M55 50 V76", INK, 15)
        D.line("M55 50 V76", "#ffffff", 8)
    return D


# ---------------------------------------------------------------- settings switch, tags, cards
def switch(on):
    W, H = 200, 96
    D = Doc(W, H)
    D.path(rrect(8, 14, 184, 72, 36), "#000000", None, extra=' fill-opacity="0.45"')
    D.path(rrect(8, 8, 184, 72, 36), D.lin(GOLD_D, 0, 0, 30, 100), INK, 3)
    track = FACES["green" if on else "grey"][0]
    D.path(rrect(16, 16, 168, 56, 28), D.lin([(0, track[2][1]), (1, track[1][1])]), INK, 2.5)
    D.path(rrect(22, 18, 156, 18, 9), D.lin([(0, "#ffffff", 0.18), (1, "#ffffff", 0)]), None)
    kx = 148 if on else 52
    D.circ(kx, 49, 30, "#000000", 0.35)
    D.circ(kx, 44, 30, D.rad([(0, "#ffffff"), (0.6, "#e8e4f0"), (1, "#9a96a8")], 38, 30, 75), stroke=INK, sw=3)
    D.gloss(kx - 6, 32, 14, 6, -18, 0.7)
    if on:
        D.line("M44 44 L56 56 L76 32", "#ffffff", 7)
    else:
        D.line("M136 34 L160 54 M160 34 L136 54", "#d0d4e0", 6)
    return D


def setting_icon(kind):
    S = 96
    D = Doc(S, S)
    dark_disc(D, 48, 46, 42, "#d8b26a")
    if kind == "music":
        D.line("M40 66 V28 L70 22 V58", INK, 11)
        D.line("M40 66 V28 L70 22 V58", "#ffe8a0", 5)
        D.circ(34, 66, 9, "#ffe8a0", stroke=INK, sw=3)
        D.circ(64, 58, 9, "#ffe8a0", stroke=INK, sw=3)
    elif kind == "se":
        D.path("M24 38 H36 L54 24 V70 L36 56 H24 Z", "#ffe8a0", INK, 3)
        for r in (12, 22):
            D.line(f"M{58+r*0.4:.1f} {47-r:.1f} C{60+r:.1f} {47-r*0.5:.1f} {60+r:.1f} {47+r*0.5:.1f} {58+r*0.4:.1f} {47+r:.1f}", "#ffe8a0", 5)
    elif kind == "icon":
        orb(D, 2, 48, 46, 26)
    elif kind == "grid":
        D.path(rrect(22, 20, 52, 52, 6), "#2a3060", "#ffe8a0", 4)
        for t in (39.3, 56.6):
            D.line(f"M{t} 22 V70 M24 {t-2+2} H72", "#ffe8a0", 3)
    elif kind == "ballnum":
        for i, e in enumerate((0, 1, 3)):
            p = EL[e]
            D.circ(30 + i * 18, 40, 11, D.rad([(0, p['l']), (0.5, p['m']), (1, p['d'])], 38, 30, 75), stroke=INK, sw=2)
        D.line("M26 66 H70", INK, 10)
        D.line("M26 66 H70", "#ffe8a0", 4)
    elif kind == "speed":
        D.path("M22 28 L46 46 L22 64 Z", "#ffe8a0", INK, 3)
        D.path("M46 28 L70 46 L46 64 Z", "#ffe8a0", INK, 3)
    return D


def skill_card(W=900, H=320):
    D = Doc(W, H)
    D.path(rrect(10, 18, W - 20, H - 30, 30), "#000000", None, extra=' fill-opacity="0.45"')
    D.path(rrect(10, 10, W - 20, H - 30, 30), D.lin([(0, "#8a6a3a"), (0.5, "#5a4220"), (1, "#2a1c0a")], 0, 0, 30, 100), INK, 3)
    D.path(rrect(20, 20, W - 40, H - 50, 22), D.lin([(0, "#2c2a50"), (1, "#17152e")]), "#0a0818", 2.5)
    D.path(rrect(20, 20, W - 40, H - 50, 22), D.rad([(0, "#8a5aff", 0.14), (1, "#8a5aff", 0)], 20, 10, 60), None)
    D.path(rrect(30, 26, W - 60, 30, 15), D.lin([(0, "#ffffff", 0.1), (1, "#ffffff", 0)]), None)
    # icon well on the left
    D.path(rrect(34, 36, 150, H - 82, 20), "#0c0a1c", "#d8b26a", 2, ' fill-opacity="0.75" stroke-opacity="0.5"')
    D.line(f"M200 48 V{H-58}", "#d8b26a", 2, 0.3)
    for (x, y) in [(22, 22), (W - 22, 22), (22, H - 32), (W - 22, H - 32)]:
        stud(D, x, y, 5)
    return D


def teach_frame():
    W, H = 400, 300
    D = Doc(W, H)
    D.path(rrect(10, 10, W - 20, H - 20, 26), "none", "#ffe070", 16, ' stroke-opacity="0.25"')
    D.path(rrect(10, 10, W - 20, H - 20, 26), "none", INK, 8)
    D.path(rrect(10, 10, W - 20, H - 20, 26), "none", D.lin(GOLD_D, 0, 0, 100, 100), 5)
    for (x, y) in [(10, 10), (W - 10, 10), (10, H - 10), (W - 10, H - 10)]:
        D.path(star4(x, y, 14, 14), "#fff8d8", None)
    return D


def quality_light():
    S = 64
    D = Doc(S, S)
    D.circ(32, 32, 30, D.glow("#ffffff", 0.55))
    D.path(poly([(32, 10), (52, 32), (32, 54), (12, 32)]), "#ffffff", INK, 2.5)
    D.path(poly([(32, 10), (32, 32), (12, 32)]), "#ffffff", None)
    D.path(poly([(32, 32), (52, 32), (32, 54)]), "#000000", None, extra=' fill-opacity="0.25"')
    return D


def filter_button(selected):
    W, H = 110, 110
    D = Doc(W, H)
    D.path(rrect(6, 10, 98, 94, 24), "#000000", None, extra=' fill-opacity="0.42"')
    D.path(rrect(6, 6, 98, 94, 24), D.lin(GOLD_D if selected else [(0, "#8a8ea0"), (1, "#3a3e4e")], 0, 0, 30, 100), INK, 3)
    D.path(rrect(13, 13, 84, 80, 18), D.rad(FACES["purple" if selected else "grey"][0], 40, 28, 70), INK, 2)
    D.path(rrect(18, 15, 74, 26, 13), D.lin([(0, "#ffffff", 0.3), (1, "#ffffff", 0)]), None)
    return D


# ---------------------------------------------------------------- tutorial pieces
def teach_pointer():
    W, H = 120, 150
    D = Doc(W, H)
    D.circ(60, 30, 28, D.glow("#ffe890", 0.6))
    hand = ("M52 24 C52 14 66 14 66 24 V62 C70 56 82 58 82 66 C86 60 98 62 98 72 C102 68 112 70 112 80 V108 "
            "C112 128 98 142 78 142 H66 C52 142 44 134 36 122 L18 92 C14 84 24 76 32 82 L52 100 Z")
    D.path(hand, "#000000", None, extra=' fill-opacity="0.4" transform="translate(3 5)"')
    D.path(hand, D.lin([(0, "#ffffff"), (1, "#ffe0b8")], 0, 0, 100, 100), INK, 4)
    for d in ("M66 66 V84", "M82 70 V86", "M98 76 V90"):
        D.line(d, "#c8a080", 3)
    D.gloss(58, 28, 5, 10, 0, 0.9)
    return D


def teach_ring():
    S = 200
    D = Doc(S, S)
    D.circ(100, 100, 96, D.glow("#ffe070", 0.45))
    D.circ(100, 100, 80, "none", stroke="#fff0a0", sw=8)
    D.circ(100, 100, 80, "none", stroke=INK, sw=2)
    for a in range(0, 360, 45):
        x, y = 100 + 90 * math.cos(math.radians(a)), 100 + 90 * math.sin(math.radians(a))
        D.path(star4(x, y, 8, 8), "#fff8d8", None)
    return D


def teach_panel():
    W, H = 900, 380
    D = frame(W, H, R=36, fw=14, studs=False, gems=False, seed=9)
    # a little guide orb peeking over the top left corner
    orb(D, 3, 80, 60, 40)
    return D


def help_page_art():
    """A page illustration: a group of fire balls selected and firing at a bat."""
    W, H = 720, 420
    D = Doc(W, H)
    D.path(rrect(4, 4, W - 8, H - 8, 24), D.lin([(0, "#1a1a3a"), (1, "#0e0c20")]), "#d8b26a", 2.5)
    for r in range(2):
        for c in range(6):
            e = [[2, 2, 1, 3, 0, 1], [3, 2, 2, 2, 1, 0]][r][c]
            cx, cy = 130 + c * 92, 270 + r * 92
            if e == 2 and (r, c) != (0, 1) or (r, c) == (0, 1):
                pass
            orb(D, e, cx, cy, 38)
            if e == 2:
                D.circ(cx, cy, 44, "none", stroke="#fff6a0", sw=5)
    for (x, y) in [(222, 210), (314, 180), (406, 200)]:
        D.path(f"M{x-10} {y+30} C{x-10} {y} {x} {y-30} {x} {y-40} C{x} {y-30} {x+10} {y} {x+10} {y+30} Z", D.lin([(0, "#fff0a0"), (1, "#ff6a1a", 0.2)]), None)
    bat = ("M360 70 C330 40 300 50 280 80 C300 76 310 84 318 96 C330 84 346 86 360 100 C374 86 390 84 402 96 "
           "C410 84 420 76 440 80 C420 50 390 40 360 70 Z")
    D.path(bat, D.lin([(0, "#8a5ac8"), (1, "#3a1a6a")]), INK, 3)
    D.circ(350, 78, 4, "#ff4a4a")
    D.circ(370, 78, 4, "#ff4a4a")
    return D


def page_dot(on):
    D = Doc(40, 40)
    D.circ(20, 21, 14, "#000000", 0.4)
    D.circ(20, 20, 14, D.lin(GOLD_D) if on else "#3a3e50", stroke=INK, sw=2.5)
    return D


def main():
    window("window_settings", 920, 1340, seed=3)
    write("window_chaos", parchment(920, 760).text())
    window("window_skills", 1000, 1640, seed=6)
    window("window_help", 960, 1420, seed=7)
    window("window_bookteach", 900, 900, seed=8)
    for name, D in [("bg_title", bg_title()), ("logo_title", logo_title()), ("app_icon", app_icon()), ("app_icon_maskable", app_icon_maskable()),
                    ("btn_start", btn_start()), ("btn_menu_gold", pill(420, 130, "gold")),
                    ("btn_menu_blue", pill(420, 130, "blue")), ("btn_menu_red", pill(420, 130, "red")),
                    ("btn_menu_green", pill(420, 130, "green")), ("btn_menu_grey", pill(420, 130, "grey")),
                    ("btn_trophy", square_button("purple", g_trophy)), ("btn_help", square_button("blue", g_help)),
                    ("btn_skilllist", square_button("green", g_list)),
                    ("chaos_plate", chaos_plate()), ("btn_chaos_next", arrow_button(1, True)),
                    ("btn_chaos_next_off", arrow_button(1, False)), ("btn_chaos_last", arrow_button(-1, True)),
                    ("btn_chaos_last_off", arrow_button(-1, False)), ("btn_info_open", info_button(True)),
                    ("btn_info_closed", info_button(False)), ("switch_on", switch(True)), ("switch_off", switch(False)),
                    ("card_skill", skill_card()), ("card_owned", skill_card(900, 220)), ("teach_frame", teach_frame()), ("quality_light", quality_light()),
                    ("btn_filter", filter_button(False)), ("btn_filter_on", filter_button(True)),
                    ("teach_pointer", teach_pointer()), ("teach_ring", teach_ring()), ("panel_teach", teach_panel()),
                    ("help_art", help_page_art()), ("page_dot", page_dot(False)), ("page_dot_on", page_dot(True))]:
        write(name, D.text())
    for kind in ("music", "se", "icon", "grid", "ballnum", "speed"):
        write("setting_" + kind, setting_icon(kind).text())
    # The battle's chaos button while its window is open: the same button, lit.
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "btn_chaos.svg")) as fp:
        write("btn_chaos_on", recoloured(fp.read(), flash_tint((60, 20, 90), (120, 60, 160), (255, 190, 110), (255, 252, 236), 0.7)))
    skull_d = Doc(120, 120)
    skull(skull_d, 60, 62, 1.4)
    write("chaos_skull", skull_d.text())
    print("done")


if __name__ == "__main__":
    main()
