# Writes the reward and result sprites (treasure box and its effects, boss form icon and shock ring,
# remaining-gold panel, result window, victory / defeat banners, result icons, wide buttons) into
# assets/sprites as SVG, in the look of battle_sprites.py and combat_sprites.py: soft glossy shapes lit
# from the top-left, ~3 px dark outlines, drop shadows, night palette with warm gold.
# Only features the game's SVG rasteriser draws are used: paths, basic shapes, linear/radial gradients
# in percentages, opacity (gradient transparency through stop-opacity only). No text, filters, masks or
# clip paths. Randomness is seeded, so every run writes the same files.
import math, random, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import Doc, INK, star4, poly, spike_burst, dark_disc, stud, write, flash_tint, recoloured  # noqa: E402


# shared gold ramps (the same values as the HUD studs, crest gems and button rims)
GOLD_V = [(0, "#fff0b0"), (0.45, "#e6b85a"), (1, "#8a5a1a")]
GOLD_D = [(0, "#fff0b0"), (0.45, "#e0aa44"), (1, "#7a4e12")]
GOLD_DARK = "#5a3a10"
JEWEL = [(0, "#e0c0ff"), (1, "#6a2aa0")]


# The treasure box flashes white-gold: dark inks deep amber.
GOLD_FLASH = flash_tint((110, 66, 12), (160, 108, 30), (255, 206, 96), (255, 253, 242), 0.5)


def gold_flash_version(text):
    return recoloured(text, GOLD_FLASH)


def rrect(x, y, w, h, r):
    """Rounded rectangle as a path (so it takes the shared path helpers)."""
    return (f"M{x+r:.1f} {y:.1f} H{x+w-r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x+w:.1f} {y+r:.1f} V{y+h-r:.1f} "
            f"A{r:.1f} {r:.1f} 0 0 1 {x+w-r:.1f} {y+h:.1f} H{x+r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x:.1f} {y+h-r:.1f} "
            f"V{y+r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x+r:.1f} {y:.1f} Z")


def inner_shadow(D, W, H, ci, R, fw, rings, peak, step=2.4, ink="#000000"):
    """A soft shadow inside a window frame's inner edge (at ci): rings that fade from peak opacity as they move in."""
    for i in range(rings):
        a = peak * (1 - i / rings) ** 1.6
        q = i * step
        D.path(rrect(ci + 1.5 + q * 0.8, ci + 1.5 + q, W - 2 * ci - 3 - q * 1.6, H - 2 * ci - 3 - q * 1.4, max(R - fw / 2 - q * 0.6, 6)),
               "none", ink, 3, f' stroke-opacity="{a:.3f}"')



def gold_band(D, W, H, o, R, fw, bevels=False, outline=True):
    """A window's gold frame band centred on the rounded rectangle at o, with its light outer and dark inner bevels
    and its ink outline."""
    D.path(rrect(o, o, W - 2 * o, H - 2 * o, R), "none", D.lin(GOLD_D, 0, 0, 100, 100), fw)
    if bevels:
        D.path(rrect(o - 7, o - 7, W - 2 * o + 14, H - 2 * o + 14, R + 7), "none", "#fff0b8", 2.2, ' stroke-opacity="0.55"')
        D.path(rrect(o + 6, o + 6, W - 2 * o - 12, H - 2 * o - 12, R - 6), "none", GOLD_DARK, 2.2, ' stroke-opacity="0.6"')
    if outline:
        D.path(rrect(o - fw / 2, o - fw / 2, W - 2 * o + fw, H - 2 * o + fw, R + fw / 2), "none", INK, 3)


def star5(cx, cy, ro, ri, rot=0.0):
    pts = []
    for i in range(10):
        a = math.radians(-90 + rot + i * 36)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def sparkle(D, x, y, L, col="#fff8d8", glow="#ffd870", ga=0.55):
    D.circ(x, y, L * 1.5, D.glow(glow, ga))
    D.path(star4(x, y, L, L * 0.9), col, None)


def jewel(D, cx, cy, r):
    """Faceted purple jewel in a gold setting, lit from the top-left."""
    D.circ(cx + 1, cy + 3, r + 4, "#000000", 0.4)
    D.circ(cx, cy, r + 4, D.rad(GOLD_D, 35, 30, 70), stroke=INK, sw=2.5)
    D.circ(cx, cy, r + 0.5, "#2a0e40")
    D.circ(cx, cy, r - 0.5, D.rad([(0, "#f0d8ff"), (0.35, "#a860e8"), (0.8, "#5a1a90"), (1, "#2a0a4a")], 35, 30, 70))
    k = r * 0.55
    D.path(poly([(cx, cy - k), (cx + k, cy), (cx, cy + k), (cx - k, cy)]), "#ffffff", None, extra=' fill-opacity="0.16"')
    D.path(poly([(cx, cy - k), (cx, cy), (cx - k, cy)]), "#ffffff", None, extra=' fill-opacity="0.3"')
    D.ell(cx - r * 0.38, cy - r * 0.42, r * 0.3, r * 0.18, "#ffffff", 0.85, extra=f' transform="rotate(-35 {cx-r*0.38:.1f} {cy-r*0.42:.1f})"')


def coin_flat(D, cx, cy, r, ink=INK):
    """Front-facing coin, the HUD gold coin scaled."""
    s = r / 26.0
    D.circ(cx, cy + 3 * s, r, "#000000", 0.4)
    D.circ(cx, cy, r, D.lin([(0, "#fff0b0"), (0.5, "#e6b030"), (1, "#8a5a10")], 0, 0, 100, 100), stroke=ink, sw=3)
    D.circ(cx, cy, r * 0.73, D.rad([(0, "#ffe890"), (0.6, "#f0b83a"), (1, "#b0781a")], 38, 30, 70), stroke="#7a4e12", sw=2)
    D.path(star4(cx, cy, r * 0.42, r * 0.38), "#fff6c8", "#8a5a10", 1.6)
    D.gloss(cx - 6 * s, cy - 16 * s, 12 * s, 5 * s, -22, 0.7)
    D.circ(cx - 16 * s, cy - 10 * s, 2.4 * s, "#ffffff", 0.9)


def coin_tilted(D, cx, cy, rx, ry, rot, sw=2.0):
    """Coin seen at an angle: a dark rim slab under an elliptical face."""
    t = max(1.5, rx * 0.22)
    tr = f' transform="rotate({rot:.0f} {cx:.1f} {cy:.1f})"'
    D.ell(cx, cy + t, rx, ry, "#6a4008", stroke=INK, sw=sw, extra=tr)
    D.add(f'  <rect x="{cx-rx:.1f}" y="{cy:.1f}" width="{2*rx:.1f}" height="{t:.1f}" fill="#8a5a10"{tr}/>\n')
    D.ell(cx, cy, rx, ry, D.lin([(0, "#fff4c0"), (0.5, "#f0b83a"), (1, "#a0680e")], 0, 0, 60, 100), stroke=INK, sw=sw, extra=tr)
    D.ell(cx, cy, rx * 0.68, ry * 0.68, "none", stroke="#9a6410", sw=max(1.0, sw * 0.6), extra=tr)
    D.ell(cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.22, "#ffffff", 0.7, extra=tr)


# ---------------------------------------------------------------- treasure box (128 x 128, bottom 20 px clear)
def cubic_y(p0, p1, p2, p3, x):
    """y of the cubic bezier at the given x (the curve must be monotone in x)."""
    lo, hi = 0.0, 1.0
    for _ in range(40):
        t = (lo + hi) / 2
        bx = (1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0] + 3 * (1 - t) * t * t * p2[0] + t ** 3 * p3[0]
        if (bx < x) == (p0[0] < p3[0]):
            lo = t
        else:
            hi = t
    t = (lo + hi) / 2
    return (1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1] + 3 * (1 - t) * t * t * p2[1] + t ** 3 * p3[1]


def lid_top(x):
    if x <= 64:
        return cubic_y((14, 42), (14, 24), (38, 17), (64, 17), x)
    return lid_top(128 - x)


def treasure_box():
    D = Doc(128, 128)
    gold = D.lin(GOLD_V)
    goldh = D.lin(GOLD_D, 0, 0, 100, 100)
    D.shadow(64, 101, 48, 6, 0.45)
    body = "M20 58 H108 V94 C108 97 106 99 103 99 H25 C22 99 20 97 20 94 Z"
    lid = "M14 58 V42 C14 24 38 17 64 17 C90 17 114 24 114 42 V58 Z"
    for d in (body, lid):
        D.path(d, "#000000", None, extra=' fill-opacity="0.3" transform="translate(2 4)"')
    # body planks
    D.path(body, D.lin([(0, "#a8622c"), (0.5, "#7a4018"), (1, "#4a240c")]), INK, 3)
    for y in (72, 85):
        D.line(f"M22 {y} H106", "#2e1406", 2, 0.6)
        D.line(f"M22 {y+2} H106", "#e0a060", 1.2, 0.28)
    D.path("M22 62 H106 V67 H22 Z", "#000000", None, extra=' fill-opacity="0.25"')
    # lid, rounded top with curved planks
    D.path(lid, D.lin([(0, "#d08a4a"), (0.45, "#9a5424"), (1, "#6a3414")]), INK, 3)
    for off in (11, 22):
        y0 = 42 + off * 0.35
        D.line(f"M16 {y0:.1f} C17 {26+off:.1f} 40 {19+off:.1f} 64 {19+off:.1f} C88 {19+off:.1f} 111 {26+off:.1f} 112 {y0:.1f}",
               "#2e1406", 2, 0.5)
    D.gloss(46, 25, 24, 5, -8, 0.45)
    # gold straps over lid and body
    for x0 in (26, 92):
        x1 = x0 + 10
        top = [(x0 + i * 2.5, lid_top(x0 + i * 2.5) + 0.5) for i in range(5)]
        D.path(poly(top + [(x1, 51), (x0, 51)]), gold, INK, 2.5)
        D.path(f"M{x0} 62 H{x1} V99 H{x0} Z", gold, INK, 2.5)
        D.line(f"M{x0+2.5} {top[1][1]+2:.1f} V49", "#fff6d0", 1.4, 0.7)
        D.line(f"M{x0+2.5} 64 V96", "#fff6d0", 1.4, 0.6)
        for y in (lid_top(x0 + 5) + 6, 44, 70, 92):
            D.circ(x0 + 5, y, 1.8, "#fff2c0", stroke="#5a3a10", sw=1)
    # rim band where lid meets body, with the seam in the middle
    D.path("M12 50 H116 V62 H12 Z", "#000000", None, extra=' fill-opacity="0.3" transform="translate(1 3)"')
    D.path("M12 50 H116 V62 H12 Z", gold, INK, 2.5)
    D.line("M13 56.5 H115", "#5a3a10", 2)
    D.line("M15 52.5 H113", "#fff6d0", 1.4, 0.75)
    for x in (18, 110):
        D.circ(x, 53, 1.8, "#fff2c0", stroke="#5a3a10", sw=1)
        D.circ(x, 60, 1.8, "#fff2c0", stroke="#5a3a10", sw=1)
    # corner caps on the body
    D.path("M20 88 V94 C20 97 22 99 25 99 H32 V95 H24 V88 Z", gold, INK, 2)
    D.path("M108 88 V94 C108 97 106 99 103 99 H96 V95 H104 V88 Z", gold, INK, 2)
    # lock plate with keyhole
    lock = "M53 44 H75 V62 C75 70 70 74 64 77 C58 74 53 70 53 62 Z"
    D.path(lock, "#000000", None, extra=' fill-opacity="0.35" transform="translate(1.5 3)"')
    D.path(lock, goldh, INK, 3)
    D.path("M56 47 H72 V52 H56 Z", "#ffffff", None, extra=' fill-opacity="0.35"')
    D.circ(64, 58, 4, "#2a1606")
    D.path("M61.5 60 L66.5 60 L67.5 68 L60.5 68 Z", "#2a1606", None)
    D.circ(63, 57, 1.2, "#ffffff", 0.35)
    # glints
    D.circ(24, 38, 3, "#ffffff", 0.85)
    for (x, y, L) in [(17, 50, 8), (100, 24, 6), (74, 45, 5), (106, 90, 4.5)]:
        sparkle(D, x, y, L, "#ffffff", "#ffe8a0", 0.7)
    return D


# ---------------------------------------------------------------- box effects (128 x 128)
def effect_coins():
    D = Doc(128, 128)
    rnd = random.Random(301)
    D.ell(64, 98, 44, 20, D.glow("#ffd060", 0.7))
    D.circ(64, 64, 64, D.glow("#ffe08a", 0.3))
    coins = []
    for i in range(8):
        a = math.radians(-90 + (i - 3.5) * 15 + rnd.uniform(-5, 5))
        d = rnd.uniform(28, 62) if i % 2 else rnd.uniform(18, 46)
        x = 64 + d * math.cos(a) * 1.15
        y = 100 + d * math.sin(a) * 1.2
        r = rnd.uniform(8, 12) - d * 0.04
        coins.append((x, y, r, rnd.uniform(-35, 35), rnd.uniform(0.35, 0.9)))
    # rising streaks behind the coins
    for (x, y, r, rot, sq) in coins:
        dx, dy = 64 - x, 100 - y
        L = math.hypot(dx, dy)
        ux, uy = dx / L, dy / L
        ex, ey = x + ux * min(L, 34), y + uy * min(L, 34)
        nx, ny = -uy * r * 0.45, ux * r * 0.45
        D.path(poly([(x + nx, y + ny), (ex, ey), (x - nx, y - ny)]), D.lin([(0, "#fff0b0", 0.75), (1, "#ffd060", 0)],
               0 if abs(ux) < 0.3 else (0 if ux > 0 else 100), 0, 0 if abs(ux) < 0.3 else (100 if ux > 0 else 0), 100), None)
    for (x, y, r, rot, sq) in sorted(coins, key=lambda c: c[1]):
        coin_tilted(D, x, y, r, r * sq, rot, 2.0)
    for i in range(9):
        x = rnd.uniform(16, 112); y = rnd.uniform(10, 90)
        L = rnd.uniform(3.5, 7.5)
        sparkle(D, x, y, L, "#fffbe8", "#ffd870", 0.6)
    for _ in range(8):
        D.circ(rnd.uniform(20, 108), rnd.uniform(14, 100), rnd.uniform(1.2, 2.4), "#fff6c0", 0.9)
    D.ell(64, 100, 16, 7, D.rad([(0, "#ffffff", 0.95), (0.5, "#fff0b0", 0.6), (1, "#ffd060", 0)]))
    return D


def effect_box_empty():
    D = Doc(128, 128)
    rnd = random.Random(311)
    puffs = [(64, 80, 20), (44, 84, 14), (84, 84, 14), (52, 66, 13), (76, 64, 14), (64, 54, 10), (32, 76, 8), (96, 74, 9)]
    for (x, y, r) in puffs:
        D.circ(x + 1.5, y + 3, r, "#0a0a14", 0.2)
    for (x, y, r) in puffs:
        D.circ(x, y, r, D.rad([(0, "#e6e6ee", 0.85), (0.5, "#a8a8b6", 0.72), (0.85, "#6c6c7c", 0.45), (1, "#4c4c5a", 0)], 35, 30, 75))
    for (x, y, r) in puffs:
        D.ell(x - r * 0.3, y - r * 0.4, r * 0.4, r * 0.2, "#ffffff", 0.3, extra=f' transform="rotate(-25 {x-r*0.3:.1f} {y-r*0.4:.1f})"')
    for i in range(7):
        a = math.radians(-165 + i * 25 + rnd.uniform(-6, 6)); d = rnd.uniform(48, 56)
        x = 64 + d * math.cos(a); y = 80 + d * math.sin(a) * 0.8
        r = rnd.uniform(1.8, 3.2)
        D.path(poly([(x - r, y), (x - r * 0.2, y - r), (x + r, y - r * 0.3), (x + r * 0.5, y + r), (x - r * 0.6, y + r * 0.7)]),
               "#9a9aa6", "#3a3a46", 1)
    for _ in range(5):
        D.circ(rnd.uniform(34, 94), rnd.uniform(40, 96), rnd.uniform(1, 1.8), "#d8d8e4", 0.7)
    return D


def effect_box_end():
    D = Doc(128, 128)
    rnd = random.Random(321)
    D.circ(64, 84, 56, D.glow("#ffd060", 0.4))
    # the light column: stacked stretched glows, widest and faintest outside
    D.ell(64, 54, 30, 58, D.rad([(0, "#ffe08a", 0.6), (0.6, "#f0a830", 0.3), (1, "#f0a830", 0)]))
    D.ell(64, 52, 16, 54, D.rad([(0, "#fffbe8", 0.95), (0.5, "#ffe490", 0.7), (1, "#ffd060", 0)]))
    D.ell(64, 56, 6, 48, D.rad([(0, "#ffffff", 1), (0.6, "#ffffff", 0.8), (1, "#fff6d0", 0)]))
    # rays at the base
    ray = D.lin([(0, "#fff6c0", 0), (0.5, "#ffe08a", 0.7), (1, "#ffffff", 0.95)])
    for i in range(7):
        a = -90 + (i - 3) * 24
        L = 44 if i % 2 == 0 else 30
        w = 9 if i % 2 == 0 else 6
        D.path(f"M64 {92-L} L{64+w/2} 92 L64 97 L{64-w/2} 92 Z", ray, None, extra=f' transform="rotate({a+90} 64 94)"')
    # the poof ring at the base
    D.ell(64, 94, 40, 11, "none", stroke="#ffe8a0", sw=3, extra=' stroke-opacity="0.7"')
    puffs = [(40, 94, 9), (52, 98, 10), (64, 99, 11), (76, 98, 10), (88, 94, 9), (30, 90, 6), (98, 90, 6)]
    for (x, y, r) in puffs:
        D.circ(x, y, r, D.rad([(0, "#fffbe8", 0.95), (0.5, "#ffe08a", 0.8), (1, "#e6a030", 0)], 40, 35, 60))
    # rising motes and sparkles
    for i in range(6):
        x = 64 + (i - 2.5) * 13 + rnd.uniform(-3, 3); y0 = rnd.uniform(60, 84); l = rnd.uniform(16, 28)
        D.path(f"M{x-2:.1f} {y0:.1f} L{x:.1f} {y0-l:.1f} L{x+2:.1f} {y0:.1f} Z", D.lin([(0, "#ffffff", 0.9), (1, "#ffd870", 0)]), None)
    for (x, y, L) in [(36, 30, 7), (94, 22, 8), (26, 62, 5), (102, 58, 6), (64, 10, 6), (80, 40, 4)]:
        sparkle(D, x, y, L)
    for _ in range(8):
        D.circ(rnd.uniform(24, 104), rnd.uniform(10, 90), rnd.uniform(1.2, 2.2), "#ffffff", 0.85)
    return D


# ---------------------------------------------------------------- boss form icon (48 x 48) and shock ring (256 x 256)
def icon_boss_form():
    D = Doc(48, 48)
    dark_disc(D, 24, 23, 21, "#e6b85a")
    D.circ(24, 26, 17, D.glow("#a060ff", 0.75))
    # little bat wings behind the crown
    wing = "M17 23 C13 17 8 14 3.5 15 Q6.5 19.5 5 24.5 Q8.5 23.5 10 27.5 Q13 26.5 14.5 30.5 L17 30 Z"
    for tr in ("", ' transform="translate(48 0) scale(-1 1)"'):
        D.path(wing, D.lin([(0, "#b088e8"), (1, "#4a2a80")]), INK, 1.6, tr)
        D.line("M15 22 L5 16.5", "#e0c8ff", 1, 0.6, tr)
    crown = "M12 33 L10 15 L17.5 22 L24 9 L30.5 22 L38 15 L36 33 Z"
    D.path(crown, "#000000", None, extra=' fill-opacity="0.4" transform="translate(1 2)"')
    D.path(crown, D.lin(GOLD_V, 0, 0, 40, 100), INK, 2.2)
    D.path("M12.2 30 H35.8 V33 H12.2 Z", "#7a4e12", None, extra=' fill-opacity="0.6"')
    D.path("M13 28 L11.8 18 L16 22 Z", "#fff6d0", None, extra=' fill-opacity="0.6"')
    for (x, y, r) in [(10, 15, 2.1), (24, 9, 2.5), (38, 15, 2.1)]:
        D.circ(x, y, r, "#fff2c0", stroke=INK, sw=1.4)
    D.path("M24 21 L28 26 L24 31 L20 26 Z", D.lin(JEWEL), "#2a0e40", 1.3)
    D.path("M24 22.5 L22 26 L24 26 Z", "#ffffff", None, extra=' fill-opacity="0.6"')
    D.circ(16, 28.5, 1.3, "#c060ff")
    D.circ(32, 28.5, 1.3, "#c060ff")
    return D


def effect_boss_special():
    D = Doc(256, 256)
    rnd = random.Random(331)
    D.circ(128, 128, 128, D.rad([(0, "#8a5aff", 0.28), (0.5, "#8a5aff", 0.16), (0.75, "#6a2ad8", 0.08), (1, "#6a2ad8", 0)]))
    # shock spikes bursting outward
    for i in range(18):
        a = i * 20 + rnd.uniform(-4, 4)
        L = rnd.uniform(108, 124) if i % 2 == 0 else rnd.uniform(94, 108)
        w = 10 if i % 2 == 0 else 7
        D.path(f"M128 {128-L:.1f} L{128+w/2} {128-62} L128 {128-56} L{128-w/2} {128-62} Z",
               D.lin([(0, "#fff0b0", 0.9), (0.5, "#e6b85a", 0.55), (1, "#a060ff", 0)]), None,
               extra=f' transform="rotate({a:.1f} 128 128)"')
    # the main ring: purple halo, white-gold core line
    D.circ(128, 128, 112, D.rad([(0, "#8a5aff", 0), (0.62, "#8a5aff", 0), (0.74, "#b07aff", 0.5), (0.83, "#fff0b0", 0.95),
                                 (0.88, "#ffd060", 0.75), (0.94, "#8a3ad8", 0.3), (1, "#8a3ad8", 0)]))
    D.circ(128, 128, 94, "none", stroke="#fff6d0", sw=3, extra=' stroke-opacity="0.85"')
    # inner ring of broken arcs
    for i in range(6):
        a0 = math.radians(i * 60 + 8); a1 = a0 + math.radians(38)
        r = 70
        D.line(f"M{128+r*math.cos(a0):.1f} {128+r*math.sin(a0):.1f} A{r} {r} 0 0 1 {128+r*math.cos(a1):.1f} {128+r*math.sin(a1):.1f}",
               "#c88aff", 4, 0.7)
        D.line(f"M{128+r*math.cos(a0):.1f} {128+r*math.sin(a0):.1f} A{r} {r} 0 0 1 {128+r*math.cos(a1):.1f} {128+r*math.sin(a1):.1f}",
               "#f4e0ff", 1.6, 0.9)
    # sparkles riding the ring
    for i in range(10):
        a = math.radians(i * 36 + 18 + rnd.uniform(-6, 6))
        r = 96 + rnd.uniform(-6, 8)
        x, y = 128 + r * math.cos(a), 128 + r * math.sin(a)
        if i % 2 == 0:
            sparkle(D, x, y, rnd.uniform(8, 11), "#fff8d8", "#ffd870", 0.6)
        else:
            sparkle(D, x, y, rnd.uniform(5, 7), "#f4e0ff", "#b070ff", 0.6)
    for _ in range(12):
        a = rnd.uniform(0, 6.283); r = rnd.uniform(40, 118)
        D.circ(128 + r * math.cos(a), 128 + r * math.sin(a), rnd.uniform(1.3, 2.6), "#ffffff", 0.8)
    D.circ(128, 128, 34, D.rad([(0, "#ffffff", 0.7), (0.5, "#e0b8ff", 0.35), (1, "#a060ff", 0)]))
    return D


# ---------------------------------------------------------------- remaining gold panel (360 x 110)
def panel_gold():
    W, H = 360, 110
    D = Doc(W, H)
    x, y, w, h, r = 40, 20, 314, 72, 36
    D.path(rrect(x, y + 5, w, h, r), "#000000", None, extra=' fill-opacity="0.4"')
    D.path(rrect(x, y, w, h, r), D.lin([(0, "#e8c47a"), (0.5, "#a07a3a"), (1, "#5a3c18")], 0, 0, 100, 100), INK, 3)
    D.path(rrect(x + 5, y + 5, w - 10, h - 10, r - 5), D.lin([(0, "#221a2e"), (1, "#120f19")]), "#3a2406", 2)
    D.path(rrect(x + 5, y + 5, w - 10, h - 10, r - 5), D.rad([(0, "#6a4a7a", 0.28), (1, "#6a4a7a", 0)], 60, 20, 60), None)
    for i in range(5):
        a = 0.45 * (1 - i / 5) ** 1.6; o = i * 2
        D.path(rrect(x + 6.5 + o * 0.6, y + 6.5 + o, w - 13 - o * 1.2, h - 13 - o * 1.1, max(r - 6.5 - o * 0.5, 4)),
               "none", "#000000", 2.5, f' stroke-opacity="{a:.3f}"')
    D.line(f"M{x+r:.1f} {y+2.5:.1f} H{x+w-r:.1f}", "#fff6d0", 1.8, 0.55)
    D.path(rrect(x + 40, y + 8, w - 70, 16, 8), D.lin([(0, "#ffffff", 0.12), (1, "#ffffff", 0)]), None)
    D.line(f"M{x+70} {y+h-3} H{x+w-40}", "#fff0b8", 1.4, 0.25)
    stud(D, x + w - 18, y + h / 2, 5)
    # coin sitting over the left end
    D.circ(52, 56, 50, D.glow("#ffd060", 0.35))
    coin_flat(D, 52, 54, 40)
    D.path(star4(86, 24, 7, 7), "#fff8d8", None)
    return D


# ---------------------------------------------------------------- result window (900 x 1100)
def window_result():
    W, H = 900, 1100
    D = Doc(W, H)
    o = 21          # centre line of the frame band
    fw = 22         # frame band width
    R = 44
    # shadow under the frame band, then the translucent centre
    D.path(rrect(o, o + 10, W - 2 * o, H - 2 * o, R), "none", "#000000", fw + 6, ' stroke-opacity="0.4"')
    ci = o + fw / 2 - 1
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1),
           D.lin([(0, "#262c52", 0.9), (0.5, "#181c3a", 0.9), (1, "#0e0c20", 0.93)]), None)
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), D.rad([(0, "#8a5aff", 0.2), (1, "#8a5aff", 0)], 50, 18, 55), None)
    # faint starfield in the centre
    rnd = random.Random(341)
    for _ in range(26):
        D.circ(rnd.uniform(80, W - 80), rnd.uniform(80, H - 80), rnd.uniform(0.8, 1.8), "#c8d0ff", round(rnd.uniform(0.12, 0.3), 2))
    # inner shadow along the inner edge
    inner_shadow(D, W, H, ci, R, fw, 9, 0.5)
    gold_band(D, W, H, o, R, fw, bevels=True, outline=False)
    D.path(rrect(o, o, W - 2 * o, H - 2 * o, R), "none", "#8a5a1a", 1.6, ' stroke-opacity="0.5"')
    D.path(rrect(o - fw / 2, o - fw / 2, W - 2 * o + fw, H - 2 * o + fw, R + fw / 2), "none", INK, 3)
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), "none", INK, 3)
    D.path(f"M{o+R} {o-fw/2+4} H{W-o-R}", "none", "#ffffff", 3, ' stroke-opacity="0.35"')
    # thin inner filigree line with corner brackets
    g = 58
    D.path(rrect(g, g, W - 2 * g, H - 2 * g, 18), "none", "#d8b26a", 2, ' stroke-opacity="0.45"')
    for (cx, cy, sx, sy) in [(g, g, 1, 1), (W - g, g, -1, 1), (g, H - g, 1, -1), (W - g, H - g, -1, -1)]:
        d = (f"M{cx+sx*10} {cy+sy*70} V{cy+sy*22} C{cx+sx*10} {cy+sy*14} {cx+sx*14} {cy+sy*10} {cx+sx*22} {cy+sy*10} H{cx+sx*70}")
        D.line(d, "#000000", 6, 0.35, ' transform="translate(0 2)"')
        D.line(d, "#e6b85a", 3.5, 0.85)
        D.path(poly([(cx + sx * 78, cy + sy * 10), (cx + sx * 72, cy + sy * 5), (cx + sx * 66, cy + sy * 10), (cx + sx * 72, cy + sy * 15)]),
               D.lin(GOLD_D, 0, 0, 100, 100), GOLD_DARK, 1.4)
        D.path(poly([(cx + sx * 10, cy + sy * 78), (cx + sx * 5, cy + sy * 72), (cx + sx * 10, cy + sy * 66), (cx + sx * 15, cy + sy * 72)]),
               D.lin(GOLD_D, 0, 0, 100, 100), GOLD_DARK, 1.4)
    # studs along the frame
    for x in (200, 320, W - 320, W - 200):
        stud(D, x, o, 5.5)
        stud(D, x, H - o, 5.5)
    for y in (250, 400, H - 400, H - 250):
        stud(D, o, y, 5.5)
        stud(D, W - o, y, 5.5)
    # side gems and crest plates
    gemg = D.lin(GOLD_D, 0, 0, 100, 100)
    for (x, y, hor) in [(W / 2, o, True), (W / 2, H - o, True), (o, H / 2, False), (W - o, H / 2, False)]:
        if hor:
            plate = f"M{x-70} {y} C{x-48} {y} {x-40} {y-16} {x-20} {y-18} L{x} {y-30} L{x+20} {y-18} C{x+40} {y-16} {x+48} {y} {x+70} {y} C{x+48} {y} {x+40} {y+16} {x+20} {y+18} L{x} {y+30} L{x-20} {y+18} C{x-40} {y+16} {x-48} {y} {x-70} {y} Z"
        else:
            plate = f"M{x} {y-70} C{x} {y-48} {x-16} {y-40} {x-18} {y-20} L{x-30} {y} L{x-18} {y+20} C{x-16} {y+40} {x} {y+48} {x} {y+70} C{x} {y+48} {x+16} {y+40} {x+18} {y+20} L{x+30} {y} L{x+18} {y-20} C{x+16} {y-40} {x} {y-48} {x} {y-70} Z"
        D.path(plate, "#000000", None, extra=' fill-opacity="0.4" transform="translate(0 4)"')
        D.path(plate, gemg, INK, 2.5)
        jewel(D, x, y, 10)
    # corner gems
    leaf = D.lin(GOLD_D, 0, 0, 100, 100)
    for (x, y, sx, sy) in [(o + 6, o + 6, 1, 1), (W - o - 6, o + 6, -1, 1), (o + 6, H - o - 6, 1, -1), (W - o - 6, H - o - 6, -1, -1)]:
        for (dx, dy, L, wd) in [(sx, 0, 64, 10), (0, sy, 64, 10), (sx, sy, 50, 13)]:
            a = math.degrees(math.atan2(dx, -dy))
            d = f"M{x} {y} C{x-wd} {y-L*0.3:.1f} {x-wd*0.7:.1f} {y-L*0.75:.1f} {x} {y-L} C{x+wd*0.7:.1f} {y-L*0.75:.1f} {x+wd} {y-L*0.3:.1f} {x} {y} Z"
            D.path(d, "#000000", None, extra=f' fill-opacity="0.35" transform="translate(0 3) rotate({a:.0f} {x} {y})"')
            D.path(d, leaf, INK, 2.2, f' transform="rotate({a:.0f} {x} {y})"')
            D.line(f"M{x} {y-8} L{x} {y-L*0.8:.1f}", "#fff6d0", 1.6, 0.6, f' transform="rotate({a:.0f} {x} {y})"')
        jewel(D, x, y, 18)
    return D


# ---------------------------------------------------------------- banners (900 x 260, the title is drawn over the band)
def laurel(D, p0, p1, p2, n, side, leafg, ink):
    """Leaves along the quadratic stem p0 -> p2 (control p1), biggest at p0."""
    stem = f"M{p0[0]} {p0[1]} Q{p1[0]} {p1[1]} {p2[0]} {p2[1]}"
    D.line(stem, ink, 7)
    D.line(stem, "#c08a30", 3.5)
    for i in range(n):
        t = 0.06 + 0.9 * i / (n - 1)
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        tx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        ty = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        ang = math.degrees(math.atan2(ty, tx))
        L = 30 - 12 * t
        for s in (-1, 1):
            a = ang + s * 38 * side
            leaf = f"M{x:.1f} {y:.1f} C{x+L*0.3:.1f} {y-L*0.3:.1f} {x+L*0.8:.1f} {y-L*0.28:.1f} {x+L:.1f} {y:.1f} C{x+L*0.8:.1f} {y+L*0.28:.1f} {x+L*0.3:.1f} {y+L*0.3:.1f} {x:.1f} {y:.1f} Z"
            tr = f' transform="rotate({a:.1f} {x:.1f} {y:.1f})"'
            D.path(leaf, leafg, ink, 2.2, tr)
            D.line(f"M{x+L*0.15:.1f} {y:.1f} L{x+L*0.8:.1f} {y:.1f}", "#fff6d0", 1.4, 0.55, tr)
    tip = p2
    D.ell(tip[0], tip[1], 5, 5, leafg, stroke=ink, sw=2)


def banner_victory():
    W, H = 900, 260
    D = Doc(W, H)
    rnd = random.Random(351)
    D.ell(450, 130, 450, 130, D.rad([(0, "#ffd870", 0.4), (0.5, "#e6a030", 0.15), (1, "#e6a030", 0)]))
    # light rays behind the stars
    ray = D.lin([(0, "#fff6c0", 0), (0.6, "#ffe08a", 0.35), (1, "#ffffff", 0.55)])
    for i in range(11):
        a = (i - 5) * 16
        L = 130 if i % 2 == 0 else 100
        w = 26 if i % 2 == 0 else 16
        D.path(f"M450 {120-L} L{450+w/2} 120 L450 130 L{450-w/2} 120 Z", ray, None, extra=f' transform="rotate({a} 450 130)"')
    # laurel branches sweeping up behind the ribbon ends
    # ribbon tails (behind) and their folds
    tail_g = D.lin([(0, "#d89a3a"), (0.5, "#a86a1a"), (1, "#6a4010")])
    ltail = "M190 118 L36 130 L84 170 L30 218 L190 206 Z"
    rtail = "M710 118 L864 130 L816 170 L870 218 L710 206 Z"
    for d in (ltail, rtail):
        D.path(d, "#000000", None, extra=' fill-opacity="0.35" transform="translate(3 6)"')
        D.path(d, tail_g, INK, 3)
    D.line("M180 128 L56 138", "#fff0b0", 2, 0.5)
    D.line("M720 128 L844 138", "#fff0b0", 2, 0.5)
    D.path("M140 190 L190 206 L190 180 Z", "#4a2a08", INK, 3)
    D.path("M760 190 L710 206 L710 180 Z", "#4a2a08", INK, 3)
    # laurel branches wrapping round the band ends, in front of the tails
    leafg = D.lin([(0, "#fff0b0"), (0.5, "#e6b85a"), (1, "#9a6414")], 0, 0, 60, 100)
    laurel(D, (262, 230), (70, 240), (96, 40), 9, 1, leafg, "#3a2406")
    laurel(D, (638, 230), (830, 240), (804, 40), 9, -1, leafg, "#3a2406")
    # main band, gently arched
    band = "M140 98 Q450 58 760 98 L760 190 Q450 150 140 190 Z"
    D.path(band, "#000000", None, extra=' fill-opacity="0.4" transform="translate(3 7)"')
    D.path(band, D.lin([(0, "#ffe9a0"), (0.18, "#f0b848"), (0.6, "#c8801e"), (1, "#8a4e0e")]), INK, 3.5)
    D.line("M150 108 Q450 70 750 108", "#fff6d0", 3, 0.8)
    D.line("M150 180 Q450 140 750 180", "#6a3a08", 3, 0.6)
    D.line("M160 114 Q450 78 740 114", "#ffffff", 8, 0.14)
    for (x, y) in [(162, 144), (738, 144)]:
        D.path(poly([(x, y - 11), (x + 9, y), (x, y + 11), (x - 9, y)]), D.lin(JEWEL), "#2a0e40", 1.8)
        D.circ(x - 2, y - 3, 2, "#ffffff", 0.8)
    # stars over the band
    for (x, y, ro, rot) in [(450, 46, 40, 0), (372, 66, 24, -12), (528, 66, 24, 12)]:
        s = star5(x, y, ro, ro * 0.46, rot)
        D.circ(x, y, ro * 1.5, D.glow("#ffe08a", 0.6))
        D.path(s, "#000000", None, extra=' fill-opacity="0.4" transform="translate(2 4)"')
        D.path(s, D.lin([(0, "#fffbe0"), (0.45, "#ffd24a"), (1, "#c07a10")], 0, 0, 60, 100), INK, 3)
        D.path(star5(x - ro * 0.06, y - ro * 0.06, ro * 0.5, ro * 0.24, rot), "#ffffff", None, extra=' fill-opacity="0.4"')
    for (x, y, L) in [(300, 40, 9), (610, 30, 10), (250, 90, 6), (660, 84, 7), (420, 210, 6), (520, 214, 7), (90, 100, 6), (812, 96, 6)]:
        sparkle(D, x, y, L)
    for _ in range(10):
        D.circ(rnd.uniform(60, 840), rnd.uniform(12, 250), rnd.uniform(1.2, 2.4), "#fff6c0", 0.85)
    return D


def torn_edge(x0, x1, y, amp, rnd, n):
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y + (rnd.uniform(-amp, amp) if 0 < i < n else 0)))
    return pts


def banner_defeat():
    W, H = 900, 260
    D = Doc(W, H)
    rnd = random.Random(361)
    D.ell(450, 140, 440, 120, D.rad([(0, "#3a0a18", 0.5), (0.6, "#1a0a14", 0.25), (1, "#1a0a14", 0)]))
    # grey smoke behind
    for (x, y, r) in [(250, 120, 60), (360, 100, 70), (540, 100, 70), (650, 120, 60), (450, 90, 60)]:
        D.circ(x, y, r, D.rad([(0, "#5a5a6a", 0.35), (1, "#3a3a48", 0)]))
    # ragged grey tails
    tail_g = D.lin([(0, "#7a7480"), (0.5, "#524c58"), (1, "#2e2a34")])
    ltail = "M196 122 L44 134 L70 148 L40 156 L88 172 L50 186 L62 196 L34 216 L196 208 Z"
    rtail = "M704 122 L856 134 L832 146 L862 158 L814 172 L852 188 L826 198 L866 218 L704 208 Z"
    for d in (ltail, rtail):
        D.path(d, "#000000", None, extra=' fill-opacity="0.35" transform="translate(3 6)"')
        D.path(d, tail_g, INK, 3)
    D.path("M146 192 L196 208 L196 182 Z", "#1e1a22", INK, 3)
    D.path("M754 192 L704 208 L704 182 Z", "#1e1a22", INK, 3)
    # broken sword behind the band: hilt half on the left, the snapped blade dropped on the right
    steel = D.lin([(0, "#eef0f8"), (0.5, "#9aa0b0"), (1, "#4a4e5c")], 0, 0, 0, 100)
    D.open("rotate(-8 330 80)")
    hblade = "M330 72 L468 70 L474 78 L462 82 L470 88 L330 88 Z"
    D.path(hblade, "#000000", None, extra=' fill-opacity="0.4" transform="translate(2 5)"')
    D.path(hblade, steel, INK, 3)
    D.line("M336 80 L458 79", "#ffffff", 1.6, 0.6)
    D.path("M316 52 L332 52 L332 108 L316 108 Z", D.lin([(0, "#c89a50"), (1, "#5a3c18")]), INK, 3)
    D.path("M272 74 L316 74 L316 86 L272 86 Z", D.lin([(0, "#6a4a3a"), (1, "#2a1a14")]), INK, 3)
    D.line("M282 74 L288 86 M294 74 L300 86 M306 74 L312 86", "#1a0e0a", 1.6, 0.8)
    D.circ(264, 80, 9, D.rad([(0, "#d8b070"), (0.6, "#8a6430"), (1, "#4a3014")], 35, 30, 70), stroke=INK, sw=3)
    D.close()
    D.open("rotate(14 560 70)")
    tblade = "M500 64 L512 60 L506 66 L514 70 L506 74 L514 80 L622 80 L648 72 L622 64 Z"
    D.path(tblade, "#000000", None, extra=' fill-opacity="0.4" transform="translate(2 5)"')
    D.path(tblade, steel, INK, 3)
    D.line("M516 72 L636 72", "#ffffff", 1.6, 0.5)
    D.close()
    for (x, y, r) in [(484, 62, 4), (492, 84, 3), (478, 92, 2.5)]:
        D.path(poly([(x - r, y), (x, y - r * 1.3), (x + r, y + r * 0.2), (x - r * 0.2, y + r)]), "#b0b4c2", INK, 1.4)
    # torn band in dark red
    top = torn_edge(146, 754, 102, 2.5, rnd, 18)
    bot = torn_edge(754, 146, 192, 3.5, rnd, 18)
    # bites out of the lower edge
    for k in (5, 11, 15):
        x, y = bot[k]
        bot[k] = (x, y - 12)
    band = poly([(146, 102)] + top[1:-1] + [(754, 102), (744, 126), (758, 148), (746, 170), (754, 192)] + bot[1:-1] +
                [(146, 192), (156, 170), (142, 148), (154, 126)])
    D.path(band, "#000000", None, extra=' fill-opacity="0.45" transform="translate(3 7)"')
    D.path(band, D.lin([(0, "#a83a44"), (0.25, "#7a1a26"), (0.7, "#521018"), (1, "#2e080e")]), INK, 3.5)
    D.line(poly([(p[0], p[1] + 8) for p in top[1:-1]], close=False), "#e88a90", 2.2, 0.35)
    D.line(poly([(p[0], p[1] - 7) for p in bot[1:-1] if True], close=False), "#1a0408", 2.4, 0.4)
    # a tear running up from a bite, and a few scuffs
    D.line("M520 180 L528 164 L520 152 L530 140", "#1a0408", 3, 0.7)
    D.line("M300 120 L320 126 M640 168 L660 160", "#c86a72", 1.8, 0.3)
    for (x, y) in [(170, 146), (730, 146)]:
        D.path(poly([(x, y - 10), (x + 8, y), (x, y + 10), (x - 8, y)]), D.lin([(0, "#8a8a96"), (1, "#3a3a46")]), INK, 1.8)
    # falling embers and ash
    for _ in range(12):
        x = rnd.uniform(80, 820); y = rnd.uniform(16, 250)
        if rnd.random() < 0.5:
            D.circ(x, y, rnd.uniform(3, 5), D.glow("#ff6a3a", 0.6))
            D.circ(x, y, 1.4, "#ffb080")
        else:
            D.circ(x, y, rnd.uniform(1.2, 2.2), "#a8a8b4", 0.6)
    return D


# ---------------------------------------------------------------- result icons (72 x 72)
def sword(D, cx, cy, rot, s=1.0):
    D.open(f"translate({cx} {cy}) rotate({rot}) scale({s})")
    blade = "M-4.5 8 V-22 L0 -31 L4.5 -22 V8 Z"
    guard = "M-13 8 C-13 5 -10 5 -8 6 H8 C10 5 13 5 13 8 C13 11 10 12 8 11 H-8 C-10 12 -13 11 -13 8 Z"
    for d in (blade, guard):
        D.path(d, "#000000", None, extra=' fill-opacity="0.38" transform="translate(1.5 3)"')
    D.path(blade, D.lin([(0, "#ffffff"), (0.45, "#c8cede"), (1, "#6a7084")], 0, 0, 100, 0), INK, 2.6)
    D.line("M0 -27 V6", "#8a90a4", 1.4, 0.8)
    D.line("M-2.2 -21 V5", "#ffffff", 1.3, 0.8)
    D.path("M-2.6 11 H2.6 V22 H-2.6 Z", D.lin([(0, "#8a5a3a"), (1, "#3a2014")], 0, 0, 100, 0), INK, 2.2)
    D.path(guard, D.lin(GOLD_V), INK, 2.4)
    D.circ(0, 25, 4, D.rad(GOLD_D, 35, 30, 70), stroke=INK, sw=2.2)
    D.close()


def icon_kills():
    D = Doc(72, 72)
    D.circ(36, 36, 34, D.glow("#ff6a4a", 0.35))
    sword(D, 36, 38, -42, 1.2)
    sword(D, 36, 38, 42, 1.2)
    D.path(star4(36, 21, 5, 5), "#ffffff", None)
    D.path(star4(18, 14, 3.5, 3.5), "#fff6d0", None)
    return D


def coin_edge(D, x, y, rx, ry, h):
    """One coin of a stack: ridged edge band under an elliptical face."""
    D.path(f"M{x-rx:.1f} {y:.1f} V{y+h:.1f} A{rx:.1f} {ry:.1f} 0 0 0 {x+rx:.1f} {y+h:.1f} V{y:.1f} Z",
           D.lin([(0, "#f0c050"), (0.35, "#c88a20"), (1, "#6a4008")], 0, 0, 100, 0), INK, 2)
    for k in range(-3, 4):
        xx = x + rx * k / 4
        yy = y + h + ry * math.sqrt(max(0.0, 1 - (k / 4) ** 2))
        D.line(f"M{xx:.1f} {yy-h+1.2+ (yy-h-y)*0:.1f} V{yy-1:.1f}", "#5a3406", 1, 0.5)
    D.ell(x, y, rx, ry, D.lin([(0, "#fff4c0"), (0.5, "#f0b83a"), (1, "#b07414")], 0, 0, 70, 100), stroke=INK, sw=2)
    D.ell(x, y, rx * 0.66, ry * 0.62, "none", stroke="#9a6410", sw=1.2)


def icon_gold_big():
    D = Doc(72, 72)
    D.circ(36, 38, 34, D.glow("#ffd060", 0.4))
    D.shadow(36, 64, 30, 5, 0.45)
    # back stack, front stack, one coin leaning in front
    for i in range(4):
        coin_edge(D, 47, 50 - i * 6.5, 14, 5, 5)
    for i in range(6):
        coin_edge(D, 26, 58 - i * 6.5, 15, 5.5, 5)
    D.circ(26, 25.5, 2.2, "#ffffff", 0.9)
    coin_flat(D, 52, 53, 12)
    D.path(star4(40, 18, 6, 6), "#ffffff", None)
    D.path(star4(60, 32, 3.5, 3.5), "#fff6d0", None)
    return D


# ---------------------------------------------------------------- wide buttons (420 x 130, text goes in the middle)
def wide_button(alt):
    W, H = 420, 130
    D = Doc(W, H)
    x, y, w, h = 10, 8, 400, 108
    r = h / 2
    D.path(rrect(x, y + 6, w, h, r), "#000000", None, extra=' fill-opacity="0.42"')
    D.path(rrect(x, y, w, h, r), D.lin(GOLD_D, 0, 0, 30, 100), INK, 3)
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    if alt:
        face = D.rad([(0, "#4a74e0"), (0.55, "#233a9a"), (1, "#0e1850")], 40, 25, 70)
        edge = "#0a1238"
        bounce = "#6ab4ff"
    else:
        face = D.rad([(0, "#ffd878"), (0.55, "#e08a1a"), (1, "#8a4a0a")], 40, 25, 70)
        edge = "#5a3006"
        bounce = "#ffe08a"
    D.path(rrect(ix, iy, iw, ih, ih / 2), face, edge, 2.5)
    # soft bounce light along the bottom, gloss band on top
    D.path(f"M{ix+30} {iy+ih-10} C{ix+120} {iy+ih-1} {ix+iw-120} {iy+ih-1} {ix+iw-30} {iy+ih-10} C{ix+iw-120} {iy+ih-5} {ix+120} {iy+ih-5} {ix+30} {iy+ih-10} Z",
           bounce, None, extra=' fill-opacity="0.45"')
    D.path(rrect(ix + 12, iy + 4, iw - 24, ih * 0.42, ih * 0.21), D.lin([(0, "#ffffff", 0.55 if not alt else 0.42), (1, "#ffffff", 0.04)]), None)
    D.line(f"M{x+r*0.8:.1f} {y+3.5:.1f} H{x+w-r*0.8:.1f}", "#ffffff", 2, 0.45)
    # end caps: little gems at both ends, outside the text area
    for cx in (x + 30, x + w - 30):
        D.path(poly([(cx, y + h / 2 - 9), (cx + 7, y + h / 2), (cx, y + h / 2 + 9), (cx - 7, y + h / 2)]),
               D.lin(GOLD_D, 0, 0, 100, 100) if alt else D.lin(JEWEL), GOLD_DARK if alt else "#2a0e40", 1.6)
        D.circ(cx - 1.5, y + h / 2 - 3, 1.6, "#ffffff", 0.85)
    D.circ(x + 48, y + 22, 3.2, "#ffffff", 0.85)
    D.path(star4(x + 30, y + 6, 8, 8), "#ffffff", None)
    return D


def btn_wide():
    return wide_button(False)


def btn_wide_alt():
    return wide_button(True)


# ---------------------------------------------------------------- write everything
def main():
    t = treasure_box().text()
    write("treasure_box", t)
    write("treasure_box_hit", gold_flash_version(t))
    for fn in (effect_coins, effect_box_empty, effect_box_end, icon_boss_form, effect_boss_special, panel_gold,
               window_result, banner_victory, banner_defeat, icon_kills, icon_gold_big, btn_wide, btn_wide_alt):
        write(fn.__name__, fn().text())
    print("done")


if __name__ == "__main__":
    main()
