# Writes the skill animations' sprites into assets/sprites as SVG: the layers that src/content/SkillAnimations.cpp
# stacks and animates (a falling fireball and its burst, ice spikes and a frost ring, two lightning bolts and a spark,
# a rock and its dust, a wind blade and a swirl, a heal glow and cross). Same look as combat_sprites.py: glossy
# shapes, ~3 px dark outlines, glows by radial gradients. Only what the game's SVG rasteriser draws: paths, basic
# shapes, linear/radial gradients in percentages, opacity. Randomness is seeded.
import math, os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import Doc, INK, star4, poly, write  # noqa: E402


def flame(cx, cy, r, h, rnd, n=7):
    """A flame tongue shape pointing up: a round base and a wavy tip h above it."""
    pts = []
    for i in range(n + 1):
        a = math.pi * i / n
        pts.append((cx - r * math.cos(a), cy + r * 0.3 * math.sin(a)))
    d = f"M{cx - r:.1f} {cy:.1f} "
    d += f"C{cx - r:.1f} {cy + r * 1.1:.1f} {cx + r:.1f} {cy + r * 1.1:.1f} {cx + r:.1f} {cy:.1f} "
    d += f"C{cx + r:.1f} {cy - h * 0.45:.1f} {cx + r * 0.2 + rnd.uniform(-4, 4):.1f} {cy - h * 0.6:.1f} {cx:.1f} {cy - h:.1f} "
    d += f"C{cx - r * 0.3:.1f} {cy - h * 0.6:.1f} {cx - r:.1f} {cy - h * 0.45:.1f} {cx - r:.1f} {cy:.1f} Z"
    return d


def skill_fireball():
    """A blazing orb falling with its tail of flame streaming up behind it."""
    D = Doc(160, 240)
    rnd = random.Random(71)
    cx, cy = 80, 172
    D.circ(cx, cy, 70, D.glow("#ff9a2a", 0.55))
    D.path(flame(cx, cy, 46, 150, rnd), D.lin([(0, "#ffe79a", 0.1), (0.45, "#ff8a2a", 0.85), (1, "#e2381c")], 0, 0, 0, 100), "#8e1409", 3)
    D.path(flame(cx - 8, cy, 30, 110, rnd), D.lin([(0, "#fff6c8", 0.2), (1, "#ffb84a")], 0, 0, 0, 100), None)
    D.circ(cx, cy, 40, D.rad([(0, "#ffffff"), (0.35, "#ffe79a"), (0.75, "#ff8a2a"), (1, "#c0360f")], 40, 35, 70), stroke="#8e1409", sw=3)
    D.circ(cx, cy + 4, 22, D.rad([(0, "#ffffff"), (1, "#fff0b0", 0)]))
    D.gloss(cx - 12, cy - 18, 14, 6, -20, 0.7)
    for _ in range(6):
        x, y = rnd.uniform(40, 120), rnd.uniform(30, 120)
        D.circ(x, y, rnd.uniform(2.5, 5), "#ffd54a", 0.85)
    return D


def skill_fire_burst():
    """The fireball's impact: a ring of flame tongues round a white-hot core."""
    D = Doc(240, 240)
    rnd = random.Random(72)
    c = 120
    D.circ(c, c, 118, D.glow("#ff8a2a", 0.6))
    for i in range(12):
        a = i * 30 + rnd.uniform(-8, 8)
        D.open(f"rotate({a:.1f} {c} {c})")
        D.path(flame(c, c - 40, 18, 70 + rnd.uniform(-12, 14), rnd, 5), D.lin([(0, "#ffe79a", 0.3), (1, "#ff6a1a")], 0, 0, 0, 100), "#8e1409", 2.5)
        D.close()
    D.circ(c, c, 52, D.rad([(0, "#ffffff"), (0.4, "#fff0b0"), (0.8, "#ffb84a"), (1, "#ff6a1a", 0.6)]))
    for i in range(8):
        a = math.radians(i * 45 + 20)
        D.path(star4(c + 88 * math.cos(a), c + 88 * math.sin(a), 9, 9), "#fff6c8", None)
    return D


def skill_ice_spike():
    """A cluster of ice crystals bursting up from the ground."""
    D = Doc(200, 200)
    ice = D.lin([(0, "#ffffff"), (0.4, "#c8f0ff"), (1, "#3aa6ff")], 0, 0, 100, 100)
    face = D.lin([(0, "#e8fbff", 0.9), (1, "#8ad4ff", 0.6)], 0, 0, 100, 0)
    D.ell(100, 178, 86, 16, D.glow("#a8e6ff", 0.7))
    for (x, h, w, tilt) in [(56, 96, 26, -18), (144, 90, 24, 16), (78, 130, 30, -7), (122, 122, 28, 8), (100, 168, 36, 0)]:
        D.open(f"rotate({tilt} {x} 178)")
        D.path(poly([(x - w / 2, 178), (x - w / 2 + 3, 178 - h * 0.7), (x, 178 - h), (x + w / 2 - 3, 178 - h * 0.7), (x + w / 2, 178)]),
               ice, "#1656d8", 3)
        D.path(poly([(x, 178 - h), (x + w / 2 - 3, 178 - h * 0.7), (x + w / 2, 178), (x + 2, 178)]), face, None)
        D.line(f"M{x - w / 4:.1f} {178 - h * 0.25:.1f} L{x - 2:.1f} {178 - h * 0.8:.1f}", "#ffffff", 2.5, 0.8)
        D.close()
    for (x, y) in [(40, 70), (160, 60), (100, 14)]:
        D.path(star4(x, y, 10, 10), "#ffffff", None)
    return D


def skill_ice_ring():
    """The frost that spreads round the spikes: a pale ring with six snowflake points."""
    D = Doc(220, 220)
    c = 110
    D.circ(c, c, 104, D.rad([(0, "#c8f0ff", 0), (0.6, "#a8e6ff", 0.25), (0.8, "#e8fbff", 0.8), (0.9, "#a8e6ff", 0.35), (1, "#a8e6ff", 0)]))
    for i in range(6):
        a = math.radians(i * 60)
        x, y = c + 86 * math.cos(a), c + 86 * math.sin(a)
        D.open(f"rotate({i * 60 + 90} {x:.1f} {y:.1f})")
        D.line(f"M{x:.1f} {y - 14:.1f} L{x:.1f} {y + 14:.1f} M{x - 8:.1f} {y - 6:.1f} L{x:.1f} {y - 12:.1f} L{x + 8:.1f} {y - 6:.1f}",
               "#ffffff", 3.5, 0.9)
        D.close()
    return D


def bolt(seed, sway):
    """A jagged bolt of lightning from the top edge down to a strike point, with a branch."""
    D = Doc(120, 300)
    rnd = random.Random(seed)
    pts = [(60 + rnd.uniform(-10, 10), 0)]
    for i in range(1, 9):
        pts.append((60 + rnd.uniform(-sway, sway) * (1 if i % 2 else -1), i * 34))
    pts[-1] = (60, 290)
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    k = rnd.randint(2, 4)
    bx, by = pts[k]
    branch = f"M{bx:.1f} {by:.1f} L{bx + sway * 1.2:.1f} {by + 30:.1f} L{bx + sway * 0.8:.1f} {by + 62:.1f} L{bx + sway * 1.5:.1f} {by + 90:.1f}"
    D.ell(60, 280, 50, 22, D.glow("#fff6a0", 0.8))
    for (col, w, op) in [("#ffe95a", 22, 0.25), ("#ffe95a", 12, 0.6), (INK, 9, 0.9), ("#fff8c8", 6, 1), ("#ffffff", 2.5, 1)]:
        D.line(d, col, w, op)
        D.line(branch, col, w * 0.6, op)
    return D


def skill_lightning_a():
    return bolt(81, 16)


def skill_lightning_b():
    return bolt(82, 20)


def skill_spark():
    """Where the bolt strikes: an eight-point electric star."""
    D = Doc(200, 200)
    c = 100
    D.circ(c, c, 96, D.glow("#fff06a", 0.75))
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        r = 92 if i % 4 == 0 else (56 if i % 2 == 0 else 24)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    D.path(poly(pts), D.rad([(0, "#ffffff"), (0.45, "#fff6a0"), (1, "#ffd23a")]), "#8a6a0a", 2.5)
    D.circ(c, c, 16, "#ffffff")
    return D


def skill_rock():
    """A cracked boulder with a bright rim of speed lines above it."""
    D = Doc(180, 220)
    rnd = random.Random(91)
    cx, cy = 90, 130
    for i in range(5):
        x = cx - 50 + i * 25
        D.line(f"M{x} {cy - 70 - rnd.uniform(10, 40):.1f} L{x} {cy - 62}", "#f6dca0", 5, 0.45)
    pts = []
    for i in range(11):
        a = math.radians(i * 360 / 11)
        r = 70 * rnd.uniform(0.82, 1.0)
        pts.append((cx + r * math.cos(a), cy + r * 0.86 * math.sin(a)))
    D.ell(cx + 4, cy + 8, 72, 60, "#000000", 0.35)
    D.path(poly(pts), D.rad([(0, "#f6dca0"), (0.45, "#bf8a45"), (0.85, "#7a4c22"), (1, "#3c230e")], 35, 30, 75), INK, 3.5)
    D.line(f"M{cx - 30} {cy - 20} L{cx - 8} {cy - 2} L{cx - 14} {cy + 22} M{cx - 8} {cy - 2} L{cx + 20} {cy + 4}", "#3c230e", 3.5)
    D.line(f"M{cx + 18} {cy - 36} L{cx + 30} {cy - 18}", "#3c230e", 3)
    D.gloss(cx - 22, cy - 34, 24, 9, -20, 0.5)
    for (x, y, r) in [(cx + 46, cy + 30, 7), (cx - 52, cy + 34, 5)]:
        D.circ(x, y, r, "#8fd050", stroke="#3f9c34", sw=2)
    return D


def skill_dust():
    """The dust cloud a rock throws up as it lands: puffs along the ground, flying chips."""
    D = Doc(300, 160)
    rnd = random.Random(92)
    for i in range(9):
        x = 30 + i * 30 + rnd.uniform(-6, 6)
        r = 34 - abs(i - 4) * 4 + rnd.uniform(-3, 3)
        D.circ(x, 118 - r * 0.4, r, D.rad([(0, "#f6e4c0", 0.95), (0.7, "#c8a878", 0.7), (1, "#8a6a40", 0)]))
    for _ in range(7):
        x, y = rnd.uniform(30, 270), rnd.uniform(14, 70)
        D.path(poly([(x, y - 6), (x + 6, y), (x + 1, y + 6), (x - 6, y + 1)]), "#7a4c22", INK, 1.5)
    return D


def skill_wind_blade():
    """A crescent of cutting wind with two trailing streaks."""
    D = Doc(220, 220)
    c = 110
    D.circ(c, c, 100, D.glow("#a8ffe2", 0.45))
    blade = f"M30 {c} C40 40 150 20 196 70 C150 52 70 64 52 {c} C70 156 150 168 196 150 C150 200 40 180 30 {c} Z"
    D.path(blade, D.lin([(0, "#ffffff"), (0.5, "#a8ffe2"), (1, "#17a680")], 0, 0, 100, 100), "#075a4a", 3)
    D.line("M44 108 C70 70 130 54 180 70", "#ffffff", 4, 0.85)
    for (y, w) in [(40, 3), (180, 3)]:
        D.line(f"M6 {y} C60 {y - 8 if y < 100 else y + 8} 120 {y} 170 {y}", "#e4fff4", w, 0.6)
    return D


def skill_wind_swirl():
    """Three arms of a whirlwind, turned by the animation."""
    D = Doc(220, 220)
    c = 110
    for i in range(3):
        D.open(f"rotate({i * 120} {c} {c})")
        D.line(f"M{c} {c - 14} C{c + 40} {c - 40} {c + 80} {c - 20} {c + 94} {c + 20}", "#075a4a", 10, 0.5)
        D.line(f"M{c} {c - 14} C{c + 40} {c - 40} {c + 80} {c - 20} {c + 94} {c + 20}", "#a8ffe2", 6, 0.9)
        D.line(f"M{c} {c - 14} C{c + 40} {c - 40} {c + 80} {c - 20} {c + 94} {c + 20}", "#ffffff", 2, 0.9)
        D.close()
    D.circ(c, c, 14, D.rad([(0, "#ffffff"), (1, "#a8ffe2", 0)]))
    return D


def skill_heal_glow():
    """The soft green bloom behind the heal's cross, with rising motes."""
    D = Doc(200, 200)
    rnd = random.Random(101)
    D.circ(100, 100, 98, D.glow("#7aff8a", 0.7))
    for _ in range(10):
        x, y = rnd.uniform(30, 170), rnd.uniform(30, 170)
        D.circ(x, y, rnd.uniform(3, 6), "#e8ffe0", 0.85)
    for (x, y) in [(40, 50), (160, 70), (130, 160)]:
        D.path(star4(x, y, 10, 10), "#ffffff", None)
    return D


def skill_heal_cross():
    """A rounded green cross, glossy, with a white rim."""
    D = Doc(120, 120)
    arm = "M46 12 H74 C78 12 80 14 80 18 V40 H102 C106 40 108 42 108 46 V74 C108 78 106 80 102 80 H80 V102 C80 106 78 108 74 108 H46 C42 108 40 106 40 102 V80 H18 C14 80 12 78 12 74 V46 C12 42 14 40 18 40 H40 V18 C40 14 42 12 46 12 Z"
    D.path(arm, "#000000", None, extra=' fill-opacity="0.35" transform="translate(2 4)"')
    D.path(arm, D.lin([(0, "#d8ffc8"), (0.45, "#5ad85a"), (1, "#1a8a2a")], 0, 0, 60, 100), "#0e4a16", 3.5)
    D.path("M48 18 H72 V44 H48 Z", "#ffffff", None, extra=' fill-opacity="0.35"')
    D.gloss(44, 28, 16, 6, -20, 0.6)
    return D


def main():
    for fn in (skill_fireball, skill_fire_burst, skill_ice_spike, skill_ice_ring, skill_lightning_a, skill_lightning_b,
               skill_spark, skill_rock, skill_dust, skill_wind_blade, skill_wind_swirl, skill_heal_glow, skill_heal_cross):
        write(fn.__name__, fn().text())
    print("done")


if __name__ == "__main__":
    main()
