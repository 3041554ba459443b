# Writes the sprites of the challenge codes and the day's run into assets/sprites as SVG: the title's card of the
# day's run (a night card in a gold band, a calendar leaf with a star on its left) and the inset field a code is
# typed into, in the look of meta_sprites.py. Only the features the game's SVG rasteriser draws are used.
import os, random, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import Doc, INK, star4, write  # noqa: E402
from reward_sprites import rrect, star5, GOLD_D, GOLD_DARK  # noqa: E402
from meta_sprites import frame_band, corner_gems, NIGHT  # noqa: E402


def calendar_leaf(D, x, y, s):
    """A calendar leaf: red header with two rings, a parchment page with a gold star for the day."""
    D.path(rrect(x + 4, y + 10, s, s * 1.08, 14), "#000000", None, extra=' fill-opacity="0.4"')
    D.path(rrect(x, y, s, s * 1.08, 14), D.lin([(0, "#fff6e0"), (1, "#e4cf9e")], 0, 0, 0, 100), INK, 3)
    D.path(rrect(x, y, s, s * 0.3, 14), D.lin([(0, "#e0504a"), (1, "#a82a30")], 0, 0, 0, 100), INK, 3)
    D.path(f"M{x+3} {y+s*0.3-2:.1f} H{x+s-3}", "none", INK, 2)
    for rx in (x + s * 0.3, x + s * 0.7):
        D.path(rrect(rx - 5, y - 12, 10, 26, 5), D.lin(GOLD_D, 0, 0, 100, 100), INK, 2)
    cx, cy = x + s / 2, y + s * 0.7
    D.circ(cx, cy, s * 0.28, D.glow("#ffd870", 0.45))
    D.path(star5(cx, cy, s * 0.24, s * 0.1), D.lin(GOLD_D, 0, 0, 100, 100), INK, 2.5)


def daily_card():
    W, H = 840, 220
    D = Doc(W, H)
    frame_band(D, 6, 6, W - 12, H - 24, 34, 10, D.lin(NIGHT, 0, 0, 30, 100),
               D.rad([(0, "#6a8aff", 0.18), (1, "#6a8aff", 0)], 12, 30, 60))
    corner_gems(D, 6, 6, W - 12, H - 24, 22)
    rnd = random.Random(2601)
    for _ in range(22):
        D.circ(rnd.uniform(200, W - 60), rnd.uniform(34, H - 50), rnd.uniform(0.8, 2.0), "#d8e0ff", round(rnd.uniform(0.2, 0.5), 2))
    for (x, y, L) in [(W - 64, 48, 12), (W - 110, 150, 8)]:
        D.circ(x, y, L * 1.5, D.glow("#ffd870", 0.45))
        D.path(star4(x, y, L, L * 0.9), "#fff8d8", None)
    calendar_leaf(D, 48, 50, 104)
    # a thin gold rule between the card's two lines
    D.line(f"M200 {H/2-6:.1f} H{W-70}", "#e6b85a", 1.6, 0.45)
    return D


def code_field():
    W, H = 720, 130
    D = Doc(W, H)
    D.path(rrect(4, 8, W - 8, H - 12, 26), "#000000", None, extra=' fill-opacity="0.35"')
    D.path(rrect(4, 4, W - 8, H - 12, 26), D.lin(GOLD_D, 0, 0, 100, 100), INK, 3)
    D.path(rrect(14, 14, W - 28, H - 32, 18), D.lin([(0, "#0a0b1e"), (1, "#1a1d3e")], 0, 0, 0, 100), GOLD_DARK, 2)
    D.path(f"M30 {H-24} H{W-30}", "none", "#ffffff", 1.2, ' stroke-opacity="0.18"')
    return D


def main():
    write("daily_card", daily_card().text())
    write("code_field", code_field().text())
    print("done")


if __name__ == "__main__":
    main()
