# Writes the sprites of the meta windows (the tall window frame, the achievement cards and seals, the notice
# banner, the tabs, the grimoire's chapter and page cards, the buy and choose buttons, the page reveal, the curse
# cards, the run-history rows, the close button and the result windows' skill summary) into assets/sprites as SVG,
# in the look of reward_sprites.py: gold frames with dark outlines, drop shadows, the night palette, parchment for
# cards that carry dark text. Only the features the game's SVG rasteriser draws are used. Seeded randomness.
import math, random, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import Doc, INK, star4, poly, stud, write  # noqa: E402
from reward_sprites import rrect, star5, jewel, GOLD_D, GOLD_V, GOLD_DARK, JEWEL, inner_shadow, gold_band  # noqa: E402
from front_sprites import square_button  # noqa: E402

NIGHT = [(0, "#283058", 0.94), (0.5, "#1a1e3e", 0.95), (1, "#0e0c22", 0.96)]
PARCH = [(0, "#fbf1d8"), (0.55, "#f0dfb6"), (1, "#dcc592")]
PARCH_DONE = [(0, "#fff6d0"), (0.5, "#f6dc8e"), (1, "#e0b860")]
PARCH_GREY = [(0, "#e6e2d8"), (0.55, "#d2ccbd"), (1, "#b6ae9c")]
CURSE = [(0, "#f6ecf2"), (0.55, "#e8d4e2"), (1, "#cdb0c6")]


def frame_band(D, x, y, w, h, r, band=10, face=None, glow=None):
    """A rounded card: drop shadow, face, gold band with bevels and an ink outline."""
    D.path(rrect(x, y + 7, w, h, r), "#000000", None, extra=' fill-opacity="0.42"')
    D.path(rrect(x, y, w, h, r), D.lin(GOLD_D, 0, 0, 100, 100), INK, 3)
    ix, iy, iw, ih = x + band, y + band, w - 2 * band, h - 2 * band
    ri = max(r - band, 4)
    D.path(rrect(ix, iy, iw, ih, ri), face, GOLD_DARK, 2)
    if glow:
        D.path(rrect(ix, iy, iw, ih, ri), glow, None)
    D.line(f"M{x+r:.1f} {y+2.5:.1f} H{x+w-r:.1f}", "#fff6d0", 2, 0.6)
    D.path(rrect(ix + 3, iy + 3, iw - 6, ih - 6, max(ri - 3, 3)), "none", "#ffffff", 1.4, ' stroke-opacity="0.22"')
    return ix, iy, iw, ih


def corner_gems(D, x, y, w, h, inset=16):
    for (cx, cy) in [(x + inset, y + inset), (x + w - inset, y + inset), (x + inset, y + h - inset), (x + w - inset, y + h - inset)]:
        D.path(poly([(cx, cy - 7), (cx + 7, cy), (cx, cy + 7), (cx - 7, cy)]), D.lin(JEWEL), "#2a0e40", 1.4)
        D.circ(cx - 1.5, cy - 2, 1.4, "#ffffff", 0.8)


def window_meta():
    W, H = 1000, 1680
    D = Doc(W, H)
    o, fw, R = 22, 22, 48
    D.path(rrect(o, o + 12, W - 2 * o, H - 2 * o, R), "none", "#000000", fw + 8, ' stroke-opacity="0.4"')
    ci = o + fw / 2 - 1
    # Opaque: a chapter window stands over the grimoire's overview, which must not show through.
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), D.lin([(0, "#283058"), (0.5, "#1a1e3e"), (1, "#0e0c22")]), None)
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), D.rad([(0, "#8a5aff", 0.22), (1, "#8a5aff", 0)], 50, 8, 45), None)
    rnd = random.Random(711)
    for _ in range(40):
        D.circ(rnd.uniform(80, W - 80), rnd.uniform(120, H - 80), rnd.uniform(0.8, 2.0), "#c8d0ff", round(rnd.uniform(0.1, 0.3), 2))
    inner_shadow(D, W, H, ci, R, fw, 9, 0.5)
    gold_band(D, W, H, o, R, fw, bevels=True)
    D.path(rrect(ci, ci, W - 2 * ci, H - 2 * ci, R - fw / 2 + 1), "none", INK, 3)
    # the title plate: a darker band under the heading with a thin gold rule and a jewel at each end
    D.path(rrect(120, 40, W - 240, 110, 40), D.lin([(0, "#3a2a5a", 0.9), (1, "#1a1232", 0.9)]), GOLD_DARK, 2)
    D.line(f"M150 150 H{W-150}", "#e6b85a", 3, 0.8)
    D.line(f"M190 158 H{W-190}", "#e6b85a", 1.6, 0.45)
    jewel(D, 120, 95, 16)
    jewel(D, W - 120, 95, 16)
    g = 60
    for (cx, cy, sx, sy) in [(g, g + 120, 1, 1), (W - g, g + 120, -1, 1), (g, H - g, 1, -1), (W - g, H - g, -1, -1)]:
        d = f"M{cx+sx*10} {cy+sy*80} V{cy+sy*22} C{cx+sx*10} {cy+sy*14} {cx+sx*14} {cy+sy*10} {cx+sx*22} {cy+sy*10} H{cx+sx*80}"
        D.line(d, "#000000", 6, 0.35, ' transform="translate(0 2)"')
        D.line(d, "#e6b85a", 3.5, 0.85)
    for i in range(1, 8):
        stud(D, o + (W - 2 * o) * i / 8, o, 7)
        stud(D, o + (W - 2 * o) * i / 8, H - o, 7)
    for i in range(1, 12):
        stud(D, o, o + (H - 2 * o) * i / 12, 7)
        stud(D, W - o, o + (H - 2 * o) * i / 12, 7)
    return D


def card_achievement(done):
    W, H = 900, 216
    D = Doc(W, H)
    ix, iy, iw, ih = frame_band(D, 6, 6, W - 12, H - 20, 26, 9, D.lin(PARCH_DONE if done else PARCH, 0, 0, 30, 100))
    rnd = random.Random(731 if done else 732)
    for _ in range(60):
        D.circ(rnd.uniform(ix + 10, ix + iw - 10), rnd.uniform(iy + 8, iy + ih - 8), rnd.uniform(0.8, 2.4), "#8a6a3a", round(rnd.uniform(0.05, 0.14), 2))
    # the seal's recess on the left and a faint rule between the title and the description
    D.circ(88, 108, 66, "#000000", 0.12)
    D.circ(88, 106, 62, "none", stroke="#a8844a", sw=2)
    D.line(f"M170 82 H{W-40}", "#a8844a", 1.6, 0.55)
    if done:
        D.path(rrect(ix, iy, iw, ih, 17), D.rad([(0, "#ffffff", 0.4), (1, "#ffffff", 0)], 30, 10, 60), None)
        for (x, y, L) in [(W - 60, 36, 10), (W - 90, 58, 6), (W - 40, 170, 7)]:
            D.path(star4(x, y, L, L * 0.9), "#fffbe6", None)
    corner_gems(D, 6, 6, W - 12, H - 20, 18)
    return D


def seal(done):
    S = 116
    D = Doc(S, S)
    c = S / 2
    if done:
        D.circ(c, c + 4, 50, "#000000", 0.35)
        pts = []
        for i in range(24):
            a = math.radians(i * 15)
            r = 52 if i % 2 == 0 else 46
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        D.path(poly(pts), D.lin(GOLD_D, 0, 0, 100, 100), INK, 2.5)
        D.circ(c, c, 38, D.rad([(0, "#7ae08a"), (0.6, "#1f9a3a"), (1, "#0a4a1a")], 35, 30, 70), stroke="#083a14", sw=2.5)
        D.path(f"M{c-18} {c+1} L{c-5} {c+15} L{c+20} {c-14}", "none", "#ffffff", 9)
        D.path(f"M{c-18} {c+1} L{c-5} {c+15} L{c+20} {c-14}", "none", "#e8ffe0", 5)
        D.gloss(c - 12, c - 20, 14, 6, -25, 0.6)
    else:
        D.circ(c, c + 4, 46, "#000000", 0.3)
        D.circ(c, c, 46, D.lin([(0, "#c8c2b4"), (1, "#6a6458")]), stroke=INK, sw=2.5)
        D.circ(c, c, 36, D.rad([(0, "#8a8478"), (1, "#4a463e")], 40, 30, 70), stroke="#3a362e", sw=2)
        # a padlock
        D.path(f"M{c-12} {c-4} V{c-14} A12 12 0 0 1 {c+12} {c-14} V{c-4}", "none", "#e8e4da", 6)
        D.path(rrect(c - 19, c - 6, 38, 30, 6), D.lin([(0, "#f0e8d0"), (1, "#a89c80")]), INK, 2)
        D.circ(c, c + 6, 4, "#3a362e")
        D.path(f"M{c-2} {c+7} h4 v8 h-4 Z", "#3a362e", None)
    return D


def notice_banner():
    W, H = 900, 230
    D = Doc(W, H)
    D.ell(450, 118, 450, 112, D.rad([(0, "#ffd870", 0.35), (0.6, "#e6a030", 0.12), (1, "#e6a030", 0)]))
    band = "M70 40 Q450 16 830 40 L830 196 Q450 176 70 196 Z"
    D.path(band, "#000000", None, extra=' fill-opacity="0.45" transform="translate(3 8)"')
    D.path(band, D.lin([(0, "#3a2a6a"), (0.5, "#221a4a"), (1, "#120c2a")]), INK, 3.5)
    D.path("M84 50 Q450 28 816 50 L816 186 Q450 166 84 186 Z", "none", D.lin(GOLD_D, 0, 0, 100, 100), 6)
    D.line("M96 58 Q450 38 804 58", "#fff6d0", 2, 0.6)
    D.line("M100 120 Q450 104 800 120", "#e6b85a", 1.4, 0.3)
    # trophy medallion on the left
    D.circ(112, 118, 58, "#000000", 0.35)
    D.circ(110, 114, 56, D.lin(GOLD_D, 0, 0, 100, 100), stroke=INK, sw=3)
    D.circ(110, 114, 44, D.rad([(0, "#ffe890"), (0.6, "#e0a030"), (1, "#8a5a10")], 38, 30, 70), stroke="#7a4e12", sw=2)
    D.path(star5(110, 114, 30, 13), "#fff6c8", "#8a5a10", 2)
    D.gloss(96, 88, 16, 6, -22, 0.7)
    for (x, y, L) in [(790, 44, 14), (840, 80, 8), (760, 196, 9), (60, 40, 9)]:
        D.circ(x, y, L * 1.5, D.glow("#ffd870", 0.5))
        D.path(star4(x, y, L, L * 0.9), "#fff8d8", None)
    return D


def tab(kind):
    W, H = 360, 110
    D = Doc(W, H)
    x, y, w, h = 8, 6, 344, 92
    face = {"on": D.rad([(0, "#7a5ae8"), (0.6, "#3a2a9a"), (1, "#1a1250")], 40, 25, 70),
            "off": D.rad([(0, "#3a4070"), (0.6, "#222848"), (1, "#12142a")], 40, 25, 70),
            "locked": D.rad([(0, "#4a4a52"), (0.6, "#2e2e34"), (1, "#18181c")], 40, 25, 70)}[kind]
    D.path(rrect(x, y + 6, w, h, 30), "#000000", None, extra=' fill-opacity="0.4"')
    D.path(rrect(x, y, w, h, 30), D.lin(GOLD_D if kind == "on" else [(0, "#a8a8b8"), (1, "#4a4a58")], 0, 0, 30, 100), INK, 3)
    D.path(rrect(x + 7, y + 7, w - 14, h - 14, 24), face, "#0a0a1a", 2)
    D.path(rrect(x + 16, y + 10, w - 32, h * 0.36, 14), D.lin([(0, "#ffffff", 0.4 if kind == "on" else 0.2), (1, "#ffffff", 0.02)]), None)
    if kind == "on":
        D.path(f"M{W/2-14} {y+h+2} L{W/2} {y+h+14} L{W/2+14} {y+h+2} Z", D.lin(GOLD_D), INK, 2)
    if kind == "locked":
        c, cy = W - 44, H / 2
        D.path(f"M{c-8} {cy-2} V{cy-9} A8 8 0 0 1 {c+8} {cy-9} V{cy-2}", "none", "#c8c8d0", 4)
        D.path(rrect(c - 13, cy - 4, 26, 20, 4), "#a8a8b4", INK, 1.6)
    return D


def btn_close():
    S = 130
    D = Doc(S, S)
    c = S / 2
    D.circ(c, c + 5, 48, "#000000", 0.42)
    D.circ(c, c, 48, D.lin(GOLD_D, 0, 0, 100, 100), stroke=INK, sw=3)
    D.circ(c, c, 38, D.rad([(0, "#e85a5a"), (0.6, "#a8202a"), (1, "#5a0a12")], 38, 30, 70), stroke="#3a0608", sw=2)
    for d in (f"M{c-15} {c-15} L{c+15} {c+15}", f"M{c+15} {c-15} L{c-15} {c+15}"):
        D.line(d, "#3a0608", 11)
        D.line(d, "#fff2e8", 7)
    D.gloss(c - 12, c - 22, 16, 6, -25, 0.55)
    return D


def book_chapter():
    W, H = 900, 262
    D = Doc(W, H)
    frame_band(D, 6, 6, W - 12, H - 22, 28, 10, D.lin([(0, "#2e2a5a", 0.96), (0.6, "#1c1a3e", 0.97), (1, "#120f28", 0.98)], 0, 0, 30, 100),
               D.rad([(0, "#b08aff", 0.18), (1, "#b08aff", 0)], 12, 20, 50))
    # a closed tome on the left: cover, pages, clasp
    D.path(rrect(30, 48, 96, 150, 10), "#000000", None, extra=' fill-opacity="0.35" transform="translate(3 6)"')
    D.path("M40 56 H122 V196 H40 Z", "#f2e6c8", INK, 2.5)
    D.line("M46 64 V190 M52 64 V190", "#c8b48a", 1.2, 0.8)
    D.path(rrect(30, 48, 92, 154, 10), D.lin([(0, "#8a3ac8"), (0.6, "#5a1a90"), (1, "#2a0a4a")], 0, 0, 100, 100), INK, 3)
    D.path(rrect(40, 58, 72, 134, 6), "none", "#e6b85a", 2.4)
    D.path(star5(76, 125, 20, 9), D.lin(GOLD_D, 0, 0, 100, 100), GOLD_DARK, 1.6)
    D.path("M118 110 H134 V140 H118 Z", D.lin(GOLD_D), INK, 2)
    D.gloss(56, 70, 16, 6, -20, 0.4)
    D.line(f"M150 90 H{W-40}", "#e6b85a", 1.6, 0.5)
    # an arrow that says the card opens the chapter
    D.path(f"M{W-52} 190 l14 -14 l-14 -14", "none", "#e6b85a", 4)
    return D


def page_card():
    W, H = 900, 184
    D = Doc(W, H)
    ix, iy, iw, ih = frame_band(D, 6, 4, W - 12, H - 16, 22, 8, D.lin(PARCH, 0, 0, 30, 100))
    rnd = random.Random(741)
    for _ in range(50):
        D.circ(rnd.uniform(ix + 8, ix + iw - 8), rnd.uniform(iy + 6, iy + ih - 6), rnd.uniform(0.8, 2.2), "#8a6a3a", round(rnd.uniform(0.05, 0.12), 2))
    D.path(f"M{ix} {iy+ih-22} L{ix+22} {iy+ih} L{ix} {iy+ih} Z", "#c8a868", None, extra=' fill-opacity="0.6"')
    D.line(f"M{ix+iw-150} {iy+10} V{iy+ih-10}", "#a8844a", 1.4, 0.4)
    return D


def choose(on):
    S = 100
    D = Doc(S, S)
    c = S / 2
    D.circ(c, c + 4, 38, "#000000", 0.35)
    D.circ(c, c, 38, D.lin(GOLD_D, 0, 0, 100, 100) if on else D.lin([(0, "#c8c2b4"), (1, "#6a6458")]), stroke=INK, sw=3)
    D.circ(c, c, 29, D.rad([(0, "#7ae08a"), (0.6, "#1f9a3a"), (1, "#0a4a1a")], 38, 30, 70) if on else "#f0e6cc", stroke="#3a2a14", sw=2)
    if on:
        D.path(f"M{c-14} {c+1} L{c-4} {c+12} L{c+15} {c-11}", "none", "#ffffff", 7)
        D.gloss(c - 10, c - 16, 11, 4, -25, 0.6)
    return D


def btn_buy(on):
    W, H = 390, 130
    D = Doc(W, H)
    x, y, w, h = 8, 8, 374, 108
    D.path(rrect(x, y + 6, w, h, h / 2), "#000000", None, extra=' fill-opacity="0.42"')
    D.path(rrect(x, y, w, h, h / 2), D.lin(GOLD_D if on else [(0, "#a8a8b0"), (1, "#4a4a52")], 0, 0, 30, 100), INK, 3)
    face = D.rad([(0, "#7ad870"), (0.55, "#2a9a3a"), (1, "#0a4a16")], 40, 25, 70) if on else \
        D.rad([(0, "#5a5a62"), (0.55, "#3a3a42"), (1, "#1e1e24")], 40, 25, 70)
    D.path(rrect(x + 9, y + 9, w - 18, h - 18, (h - 18) / 2), face, "#0a2a0e" if on else "#141418", 2.5)
    D.path(rrect(x + 22, y + 13, w - 44, h * 0.38, h * 0.19), D.lin([(0, "#ffffff", 0.5 if on else 0.18), (1, "#ffffff", 0.03)]), None)
    # a coin at the left end
    D.circ(x + 44, y + h / 2 + 2, 20, "#000000", 0.3)
    D.circ(x + 42, y + h / 2, 20, D.lin([(0, "#fff0b0"), (0.5, "#e6b030"), (1, "#8a5a10")], 0, 0, 100, 100) if on else "#8a8a92", stroke=INK, sw=2)
    D.path(star4(x + 42, y + h / 2, 9, 8), "#fff6c8" if on else "#c8c8d0", None)
    return D


def page_reveal():
    W, H = 840, 640
    D = Doc(W, H)
    D.ell(W / 2, H / 2, W / 2, H / 2, D.rad([(0, "#ffd870", 0.3), (0.7, "#e6a030", 0.08), (1, "#e6a030", 0)]))
    ray = D.lin([(0, "#fff6c0", 0), (0.6, "#ffe08a", 0.25), (1, "#ffffff", 0.4)])
    for i in range(16):
        D.path(f"M{W/2} 20 L{W/2+18} {H/2} L{W/2-18} {H/2} Z", ray, None, extra=f' transform="rotate({i*22.5} {W/2} {H/2})"')
    frame_band(D, 40, 30, W - 80, H - 70, 40, 14, D.lin(NIGHT, 0, 0, 30, 100), D.rad([(0, "#b08aff", 0.28), (1, "#b08aff", 0)], 50, 20, 60))
    D.line(f"M120 140 H{W-120}", "#e6b85a", 2.4, 0.7)
    corner_gems(D, 40, 30, W - 80, H - 70, 26)
    for (x, y, L) in [(70, 60, 14), (W - 70, 60, 14), (90, H - 80, 10), (W - 90, H - 80, 10)]:
        D.circ(x, y, L * 1.5, D.glow("#ffd870", 0.5))
        D.path(star4(x, y, L, L * 0.9), "#fff8d8", None)
    return D


def curse_card():
    W, H = 900, 320
    D = Doc(W, H)
    frame_band(D, 6, 6, W - 12, H - 22, 30, 10, D.lin(CURSE, 0, 0, 30, 100), D.rad([(0, "#b04a8a", 0.14), (1, "#b04a8a", 0)], 8, 50, 40))
    rnd = random.Random(751)
    # drifting dark wisps and a faint sigil behind the text
    for _ in range(14):
        x, y, r = rnd.uniform(60, 700), rnd.uniform(40, 270), rnd.uniform(14, 40)
        D.circ(x, y, r, D.rad([(0, "#8a2a6a", 0.1), (1, "#8a2a6a", 0)]))
    D.circ(380, 150, 110, "none", stroke="#6a1a50", sw=2, extra=' stroke-opacity="0.12"')
    D.path(star5(380, 150, 100, 40, 180), "none", "#6a1a50", 2, ' stroke-opacity="0.1"')
    # the completion column on the right
    D.path(rrect(752, 32, 112, 246, 18), D.lin([(0, "#fff8e4"), (1, "#e0cfa6")]), GOLD_DARK, 2)
    D.path(rrect(758, 38, 100, 234, 14), "none", "#ffffff", 1.2, ' stroke-opacity="0.4"')
    # a skull-less curse mark: a violet eye on the left edge
    D.ell(40, 150, 14, 26, "#2a0a22", stroke="#e6b85a", sw=2)
    D.ell(40, 150, 6, 12, "#ff5aa8")
    return D


def history_row():
    """Three lines of the run, then a strip with its seed and the buttons that play it again or watch it."""
    W, H = 900, 262
    D = Doc(W, H)
    frame_band(D, 6, 4, W - 12, H - 16, 22, 7, D.lin([(0, "#2a2e58", 0.95), (0.6, "#1c1e40", 0.96), (1, "#121330", 0.97)], 0, 0, 30, 100))
    D.line(f"M40 68 H{W-40}", "#e6b85a", 1.4, 0.4)
    D.line(f"M40 120 H{W-40}", "#e6b85a", 1.0, 0.25)
    D.line(f"M40 178 H{W-40}", "#e6b85a", 1.4, 0.4)
    D.path(f"M14 30 L26 30 L26 {H-40} L14 {H-40} Z", D.lin(JEWEL, 0, 0, 0, 100), "#2a0e40", 1.4)
    return D


def summary_strip():
    W, H = 900, 260
    D = Doc(W, H)
    frame_band(D, 6, 6, W - 12, H - 20, 30, 10, D.lin(NIGHT, 0, 0, 30, 100), D.rad([(0, "#ffd870", 0.14), (1, "#ffd870", 0)], 50, 10, 50))
    D.line(f"M260 74 H{W-260}", "#e6b85a", 2, 0.6)
    for (cx, cy) in [(236, 74), (W - 236, 74)]:
        D.path(poly([(cx, cy - 8), (cx + 8, cy), (cx, cy + 8), (cx - 8, cy)]), D.lin(JEWEL), "#2a0e40", 1.4)
    return D


def summary_bullet():
    """The mark before each of the summary's skill lines; a line that is not there has none."""
    D = Doc(24, 24)
    D.path(star4(12, 12, 10, 9), "#ffe9a0", None)
    return D


def g_history(D):
    """The run history: a parchment scroll with its written lines and a small laurel mark."""
    D.path("M44 46 H100 V106 H44 Z", D.lin(PARCH, 0, 0, 40, 100), INK, 3)
    for y in (40, 104):
        D.path(rrect(36, y - 6, 72, 14, 7), D.lin([(0, "#e8d4a8"), (1, "#a8844a")], 0, 0, 0, 100), INK, 2.5)
    for i, y in enumerate((60, 72, 84)):
        D.line(f"M54 {y} H{90 - 8 * (i % 2)}", "#6a4a2a", 3.5)
    D.path(star5(96, 96, 15, 6.5), D.lin(GOLD_D, 0, 0, 100, 100), INK, 2)


def main():
    write("window_meta", window_meta().text())
    write("card_achievement_open", card_achievement(False).text())
    write("card_achievement_done", card_achievement(True).text())
    write("seal_locked", seal(False).text())
    write("seal_done", seal(True).text())
    write("notice_banner", notice_banner().text())
    for kind in ("on", "off", "locked"):
        write("tab_" + kind, tab(kind).text())
    write("btn_close", btn_close().text())
    write("book_chapter", book_chapter().text())
    write("page_card", page_card().text())
    write("choose_on", choose(True).text())
    write("choose_off", choose(False).text())
    write("btn_buy", btn_buy(True).text())
    write("btn_buy_off", btn_buy(False).text())
    write("page_reveal", page_reveal().text())
    write("curse_card", curse_card().text())
    write("history_row", history_row().text())
    write("summary_strip", summary_strip().text())
    write("summary_bullet", summary_bullet().text())
    write("btn_history", square_button("blue", g_history).text())
    print("done")


if __name__ == "__main__":
    main()
