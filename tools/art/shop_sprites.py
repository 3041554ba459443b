# Writes the skill shop's sprites into assets/sprites as SVG, in the look of reward_sprites.py: the offer card and
# its quality glow, the title plaque, the no-element and category icons, the redraw and small buttons.
# Only features the game's SVG rasteriser draws are used: paths, basic shapes, linear/radial gradients in
# percentages, opacity (gradient transparency through stop-opacity only). No text, filters, masks or clip paths.
import math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import Doc, INK, star4, poly, write  # noqa: E402
from reward_sprites import GOLD_D, GOLD_DARK, rrect, stud, sparkle, jewel, inner_shadow, gold_band  # noqa: E402


def shop_card():
    """An offer: a deep blue card in a thin gold rim; the left column holds the type icons."""
    W, H = 940, 300
    D = Doc(W, H)
    R = 34
    D.path(rrect(8, 14, W - 16, H - 20, R), "#000000", None, extra=' fill-opacity="0.45"')
    D.path(rrect(8, 6, W - 16, H - 20, R), D.lin(GOLD_D, 0, 0, 100, 100), INK, 3)
    D.path(rrect(17, 15, W - 34, H - 38, R - 9), D.lin([(0, "#2e3766"), (0.55, "#1b2048"), (1, "#11122c")]), "#5a3a10", 2)
    D.path(rrect(17, 15, W - 34, H - 38, R - 9), D.rad([(0, "#8a9aff", 0.18), (1, "#8a9aff", 0)], 30, 10, 60), None)
    # the icon column, a little darker, with a gold divider
    D.path(rrect(30, 28, 130, H - 64, 20), D.lin([(0, "#0c0f26", 0.55), (1, "#0c0f26", 0.75)]), None)
    D.line(f"M172 40 V{H - 52}", "#e6b85a", 2.5, 0.55)
    D.path(poly([(172, H / 2 - 14), (180, H / 2 - 6), (172, H / 2 + 2), (164, H / 2 - 6)]), D.lin(GOLD_D, 0, 0, 100, 100), GOLD_DARK, 1.4)
    # faint stars in the text area
    rnd = random.Random(611)
    for _ in range(18):
        D.circ(rnd.uniform(200, W - 60), rnd.uniform(40, H - 60), rnd.uniform(0.8, 1.6), "#c8d0ff", round(rnd.uniform(0.12, 0.28), 2))
    D.line(f"M{R + 20} 9 H{W - R - 20}", "#ffffff", 2.5, 0.35)
    for x in (W * 0.35, W * 0.65):
        stud(D, x, 10, 4.5)
        stud(D, x, H - 16, 4.5)
    return D


def shop_card_glow():
    """A soft white halo round a card; the game tints it with the offer's quality colour."""
    W, H = 1000, 360
    D = Doc(W, H)
    for i in range(14):
        k = i * 2.2
        a = 0.34 * (1 - i / 14) ** 1.7
        D.path(rrect(30 - k, 30 - k, W - 60 + 2 * k, H - 60 + 2 * k, 40 + k), "none", "#ffffff", 4.4, f' stroke-opacity="{a:.3f}"')
    D.path(rrect(30, 30, W - 60, H - 60, 40), "none", "#ffffff", 5, ' stroke-opacity="0.95"')
    D.path(rrect(36, 36, W - 72, H - 72, 35), "none", "#ffffff", 2, ' stroke-opacity="0.5"')
    for (x, y) in [(34, 34), (W - 34, 34), (34, H - 34), (W - 34, H - 34)]:
        D.circ(x, y, 22, D.glow("#ffffff", 0.6))
        D.path(star4(x, y, 16, 16), "#ffffff", None)
    return D


def shop_title():
    """The plaque over the offers: a gold-edged ribbon with folded tails and a crown of rays."""
    W, H = 900, 200
    D = Doc(W, H)
    cx = W / 2
    for i in range(11):
        a = math.radians(-160 + i * 14)
        D.path(poly([(cx, 110), (cx + 300 * math.cos(a - 0.03), 110 + 300 * math.sin(a - 0.03)),
                     (cx + 300 * math.cos(a + 0.03), 110 + 300 * math.sin(a + 0.03))]),
               D.lin([(0, "#ffe9a0", 0.35), (1, "#ffe9a0", 0)], 50, 100, 50, 0), None)
    for sx in (-1, 1):
        tail = poly([(cx + sx * 330, 80), (cx + sx * 440, 84), (cx + sx * 405, 122), (cx + sx * 440, 162), (cx + sx * 330, 158)])
        D.path(tail, "#000000", None, extra=' fill-opacity="0.4" transform="translate(0 5)"')
        D.path(tail, D.lin([(0, "#a02a18"), (1, "#5a0e08")]), INK, 3)
        D.path(poly([(cx + sx * 330, 158), (cx + sx * 360, 172), (cx + sx * 360, 150)]), "#3a0804", INK, 2)
    band = rrect(cx - 360, 60, 720, 110, 26)
    D.path(rrect(cx - 360, 66, 720, 110, 26), "#000000", None, extra=' fill-opacity="0.45"')
    D.path(band, D.lin(GOLD_D, 0, 0, 30, 100), INK, 3)
    D.path(rrect(cx - 348, 72, 696, 86, 18), D.lin([(0, "#d8452a"), (0.5, "#a4201a"), (1, "#6a0e0c")]), "#4a0a06", 2.5)
    D.path(rrect(cx - 336, 76, 672, 30, 14), D.lin([(0, "#ffffff", 0.35), (1, "#ffffff", 0.02)]), None)
    for sx in (-1, 1):
        D.path(poly([(cx + sx * 318, 115 - 12), (cx + sx * 328, 115), (cx + sx * 318, 115 + 12), (cx + sx * 308, 115)]),
               D.lin(GOLD_D, 0, 0, 100, 100), GOLD_DARK, 1.6)
    sparkle(D, cx - 250, 58, 10)
    sparkle(D, cx + 270, 172, 8)
    sparkle(D, cx + 120, 52, 6)
    return D


def badge(D, ring, face):
    D.circ(32, 34, 29, "#000000", 0.4)
    D.circ(32, 32, 29, D.lin(ring, 0, 0, 100, 100), stroke=INK, sw=2.4)
    D.circ(32, 32, 23, D.rad(face, 38, 30, 75), stroke="#1a1a2e", sw=1.6)


def icon_elem_4():
    """No element: a dull grey orb with a sunken ring, as on the board's no-element ball."""
    D = Doc(40, 40)
    D.circ(20, 21.5, 18, "#000000", 0.4)
    D.circ(20, 20, 18, D.rad([(0, "#e4e4ec"), (0.45, "#9a9aa8"), (0.85, "#5a5a68"), (1, "#34343e")], 38, 30, 75), stroke=INK, sw=2.4)
    D.circ(20, 20.5, 7.5, "none", stroke="#2a2a33", sw=3)
    D.circ(20.5, 21.5, 7.5, "none", stroke="#ffffff", sw=1.2, extra=' stroke-opacity="0.35"')
    D.gloss(18, 10, 10, 4, -16, 0.55)
    return D


def icon_cat_atk():
    """Attack: a crossed pair of blades on a red badge."""
    D = Doc(64, 64)
    badge(D, GOLD_D, [(0, "#ff9a7a"), (0.5, "#d03a22"), (1, "#6a0e08")])
    for rot in (-45, 45):
        D.open(f"rotate({rot} 32 32)")
        D.path("M29 12 L32 8 L35 12 L35 40 L29 40 Z", D.lin([(0, "#ffffff"), (1, "#b8c4d8")], 0, 0, 100, 0), INK, 1.6)
        D.path("M24 40 H40 V44 H24 Z", D.lin(GOLD_D), INK, 1.4)
        D.path("M30 44 H34 V53 H30 Z", "#5a3a20", INK, 1.2)
        D.close()
    D.gloss(27, 17, 12, 5, -16, 0.45)
    return D


def icon_cat_alt():
    """Change: two curved arrows chasing each other on a violet badge (the board turns over)."""
    D = Doc(64, 64)
    badge(D, GOLD_D, [(0, "#e0b8ff"), (0.5, "#8a3ad8"), (1, "#3a0a6a")])
    for rot in (0, 180):
        D.open(f"rotate({rot} 32 32)")
        D.line("M18 30 C18 20 26 15 34 15 C40 15 44 18 46 22", "#1a1a2e", 7)
        D.line("M18 30 C18 20 26 15 34 15 C40 15 44 18 46 22", "#ffffff", 4)
        D.path(poly([(50, 16), (50, 30), (38, 26)]), "#ffffff", INK, 1.6)
        D.close()
    D.gloss(27, 17, 12, 5, -16, 0.45)
    return D


def icon_cat_def():
    """Defence: a shield with a cross on a blue badge."""
    D = Doc(64, 64)
    badge(D, GOLD_D, [(0, "#a8e0ff"), (0.5, "#2a7ad8"), (1, "#0a2a6a")])
    shield = "M32 13 C38 16 44 17 48 17 C48 33 44 44 32 51 C20 44 16 33 16 17 C20 17 26 16 32 13 Z"
    D.path(shield, "#000000", None, extra=' fill-opacity="0.35" transform="translate(1 2)"')
    D.path(shield, D.lin([(0, "#ffffff"), (1, "#b8c8e0")]), INK, 1.8)
    D.path("M32 17 C37 19 41 20 44 20 C44 33 41 41 32 47 Z", "#8aa4c8", None, extra=' fill-opacity="0.6"')
    D.path("M30 20 H34 V44 H30 Z", D.lin(GOLD_D), GOLD_DARK, 1)
    D.path("M20 27 H44 V31 H20 Z", D.lin(GOLD_D), GOLD_DARK, 1)
    D.gloss(27, 17, 12, 5, -16, 0.45)
    return D


def pill_button(face, edge, bounce, gloss=0.5, W=420, H=130):
    D = Doc(W, H)
    x, y, w, h = 10, 8, W - 20, H - 22
    D.path(rrect(x, y + 6, w, h, h / 2), "#000000", None, extra=' fill-opacity="0.42"')
    D.path(rrect(x, y, w, h, h / 2), D.lin(GOLD_D, 0, 0, 30, 100), INK, 3)
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    D.path(rrect(ix, iy, iw, ih, ih / 2), D.rad(face, 40, 25, 70), edge, 2.5)
    D.path(f"M{ix+30} {iy+ih-10} C{ix+120} {iy+ih-1} {ix+iw-120} {iy+ih-1} {ix+iw-30} {iy+ih-10} "
           f"C{ix+iw-120} {iy+ih-5} {ix+120} {iy+ih-5} {ix+30} {iy+ih-10} Z", bounce, None, extra=' fill-opacity="0.45"')
    D.path(rrect(ix + 12, iy + 4, iw - 24, ih * 0.42, ih * 0.21), D.lin([(0, "#ffffff", gloss), (1, "#ffffff", 0.04)]), None)
    return D


def refresh_arrows(D, cx, cy, col):
    """Two arrows round a circle: the redraw sign, at the left end of the redraw button."""
    for rot in (0, 180):
        D.open(f"rotate({rot} {cx} {cy})")
        D.line(f"M{cx-22} {cy+4} C{cx-22} {cy-12} {cx-10} {cy-22} {cx+4} {cy-22} C{cx+12} {cy-22} {cx+18} {cy-18} {cx+21} {cy-12}",
               INK, 9)
        D.line(f"M{cx-22} {cy+4} C{cx-22} {cy-12} {cx-10} {cy-22} {cx+4} {cy-22} C{cx+12} {cy-22} {cx+18} {cy-18} {cx+21} {cy-12}",
               col, 5.5)
        D.path(poly([(cx + 28, cy - 24), (cx + 28, cy - 4), (cx + 10, cy - 10)]), col, INK, 2)
        D.close()


def btn_refresh():
    D = pill_button([(0, "#a8f08a"), (0.55, "#3aa63a"), (1, "#0e5a1a")], "#0a3a10", "#c8ff9a")
    refresh_arrows(D, 72, 62, "#ffffff")
    return D


def btn_refresh_off():
    D = pill_button([(0, "#b8b8c4"), (0.55, "#6a6a78"), (1, "#34343e")], "#1e1e26", "#d0d0dc", 0.25)
    refresh_arrows(D, 72, 62, "#c8c8d0")
    return D


def btn_learn():
    """The offer's own buy button: short, warm and bright, the most inviting thing on the card."""
    D = pill_button([(0, "#ffe08a"), (0.55, "#f08a1a"), (1, "#8a3a0a")], "#5a2a06", "#ffe8a0", 0.55, 240, 110)
    D.path(star4(40, 20, 8, 8), "#ffffff", None)
    return D


def btn_hide():
    """The small dark button that hides or shows the shop over the board."""
    D = pill_button([(0, "#4a5078"), (0.55, "#262a48"), (1, "#10122a")], "#0a0c1e", "#8a94c8", 0.3)
    cx, cy = 64, 62
    D.path(f"M{cx-26} {cy} C{cx-14} {cy-16} {cx+14} {cy-16} {cx+26} {cy} C{cx+14} {cy+16} {cx-14} {cy+16} {cx-26} {cy} Z",
           "#ffffff", INK, 2.5)
    D.circ(cx, cy, 8, "#1a1a2e")
    D.circ(cx - 2.5, cy - 2.5, 2.5, "#ffffff")
    return D


def window_confirm():
    """The confirmation window: an opaque night-blue plate in a gold band, so nothing behind it shows through."""
    W, H = 880, 600
    D = Doc(W, H)
    o, fw, R = 20, 18, 40
    D.path(rrect(o, o + 10, W - 2 * o, H - 2 * o, R), "none", "#000000", fw + 6, ' stroke-opacity="0.45"')
    ci = o + fw / 2 - 1
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), D.lin([(0, "#2a3160"), (0.5, "#1a1e42"), (1, "#0f0e26")]), None)
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), D.rad([(0, "#8a5aff", 0.22), (1, "#8a5aff", 0)], 50, 15, 60), None)
    inner_shadow(D, W, H, ci, R, fw, 8, 0.45)
    gold_band(D, W, H, o, R, fw)
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), "none", INK, 3)
    D.path(f"M{o+R} {o-fw/2+4} H{W-o-R}", "none", "#ffffff", 3, ' stroke-opacity="0.35"')
    g = 52
    D.path(rrect(g, g, W - 2 * g, H - 2 * g, 16), "none", "#d8b26a", 2, ' stroke-opacity="0.4"')
    for x in (W * 0.3, W * 0.7):
        stud(D, x, o, 5)
        stud(D, x, H - o, 5)
    for (x, y) in [(o + 4, o + 4), (W - o - 4, o + 4), (o + 4, H - o - 4), (W - o - 4, H - o - 4)]:
        jewel(D, x, y, 13)
    jewel(D, W / 2, o, 11)
    return D


def main():
    for fn in (shop_card, shop_card_glow, shop_title, icon_elem_4, icon_cat_atk, icon_cat_alt, icon_cat_def,
               btn_refresh, btn_refresh_off, btn_learn, btn_hide, window_confirm):
        write(fn.__name__, fn().text())
    print("done")


if __name__ == "__main__":
    main()
