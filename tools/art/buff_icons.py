# Writes the 64 x 64 counter badges (buff_<tag>.svg) into assets/sprites: a rounded badge in the colour of the
# counter's element (purple for the kill, hurt and heal counters) with a symbol of what the counter counts.
# Deterministic: the same script always writes the same files.
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from combat_sprites import checked  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")

TAGS = [
    "AddUp_DeleteElement0BallNum", "AddUp_DeleteElement1BallNum", "AddUp_DeleteElement2BallNum",
    "AddUp_DeleteElement3BallNum", "AddUp_SpecialBullet0", "AddUp_SpecialBullet1", "AddUp_SpecialBullet2",
    "AddUp_SpecialBullet3", "AddUp_Element0BulletMiss", "AddUp_Element1BulletMiss", "AddUp_Element2BulletMiss",
    "AddUp_Element3BulletMiss", "AddUp_Element0BulletAttackEnemy", "AddUp_Element1BulletAttackEnemy",
    "AddUp_Element2BulletAttackEnemy", "AddUp_Element3BulletAttackEnemy", "AddUp_HPUpNum", "AddUp_HPDownNum",
    "AddUp_KillOutermostEnemyNum", "AddUp_KillEnemyNum", "AddUp_MissBulletNum", "AddUp_DeleteOneElementBall",
    "AddUp_KillBottomEnemyNum", "AddUp_Element0GetNumDownNum", "AddUp_Element1GetNumDownNum",
    "AddUp_Element2GetNumDownNum", "AddUp_Element3GetNumDownNum", "AddUp_DeleteElement0BallTime",
    "AddUp_DeleteElement1BallTime", "AddUp_DeleteElement2BallTime", "AddUp_DeleteElement3BallTime",
    "AddUp_KillEnemyNumInside", "AddUp_HPDownNumA", "AddUp_DeleteOneElementBall0", "AddUp_DeleteOneElementBall1",
    "AddUp_DeleteOneElementBall2", "AddUp_DeleteOneElementBall3", "AddUp_KillEnemyNumA", "AddUp_HPUpTimes",
    "AddUp_ElementBulletAttackEnemy",
]

# top, bottom, outline of the badge
PALETTE = {
    0: ("#c9dc78", "#6e4a1e", "#3a2608"),   # earth
    1: ("#9ee0ff", "#1a5cd6", "#0a2a74"),   # water
    2: ("#ffc46a", "#dc3a1a", "#701206"),   # fire
    3: ("#bafff0", "#14a07c", "#064e40"),   # wind
    None: ("#d2b4ff", "#5a38a8", "#2a1858"),  # no element: kills, hurts, heals
}
GLYPH = "#fffaf0"
MARK = "#ffd45a"


def element_of(tag):
    m = re.search(r"(?:Element|Bullet|Ball)(\d)", tag)
    return int(m.group(1)) if m else None


def circle(cx, cy, r):
    return f"M{cx - r} {cy} a{r} {r} 0 1 0 {2 * r} 0 a{r} {r} 0 1 0 {-2 * r} 0 Z"


HEART = "M32 50 C12 37 11 19 23 16 C28 15 31 18 32 22 C33 18 36 15 41 16 C53 19 52 37 32 50 Z"
SKULL = ("M32 12 C20 12 14 20 14 29 C14 36 18 40 22 42 L22 49 L42 49 L42 42 C46 40 50 36 50 29 "
         "C50 20 44 12 32 12 Z")


def filled(d, ink):
    # a drop shadow in the outline colour, then the symbol itself
    return (f'  <path d="{d}" fill="{ink}" transform="translate(1 2)"/>\n'
            f'  <path d="{d}" fill="{GLYPH}"/>\n')


def stroked(d, ink, width=4):
    common = f'fill="none" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'
    return (f'  <path d="{d}" {common} stroke="{ink}" transform="translate(1 2)"/>\n'
            f'  <path d="{d}" {common} stroke="{GLYPH}"/>\n')


def holes(d, ink):
    return f'  <path d="{d}" fill="{ink}"/>\n'


def skull(ink, scale=1.0, dy=0.0):
    t = f' transform="translate({32 - 32 * scale} {32 - 32 * scale + dy}) scale({scale})"'
    eyes = circle(25, 30, 5) + " " + circle(39, 30, 5) + " M32 35 L35 40 L29 40 Z"
    teeth = "M27 44 L27 49 M32 44 L32 49 M37 44 L37 49"
    return (f'  <g{t}>\n' + filled(SKULL, ink) + holes(eyes, ink) +
            f'  <path d="{teeth}" fill="none" stroke="{ink}" stroke-width="2"/>\n  </g>\n')


def glyph(tag, ink):
    if "Kill" in tag:
        if "Outermost" in tag:
            return skull(ink, 0.8) + stroked("M14 16 L9 16 L9 48 L14 48 M50 16 L55 16 L55 48 L50 48", ink, 3.5)
        if "Bottom" in tag:
            return skull(ink, 0.8, -5) + stroked("M14 53 L50 53", ink, 4.5)
        if "Inside" in tag:
            return stroked("M12 12 L52 12 L52 52 L12 52 Z", ink, 3) + skull(ink, 0.72)
        return skull(ink)
    if "HPUpTimes" in tag:
        return filled(HEART, ink) + stroked("M50 12 A24 24 0 0 1 56 30 M56 30 L52 25 M56 30 L59 24", ink, 3)
    if "HPUp" in tag:
        return filled(HEART, ink) + stroked("M48 10 L48 24 M41 17 L55 17", ink, 4)
    if "HPDown" in tag:
        return filled(HEART, ink) + (f'  <path d="M33 18 L28 28 L35 33 L29 44" fill="none" stroke="{ink}" '
                                     'stroke-width="3" stroke-linejoin="round"/>\n')
    if "SpecialBullet" in tag:
        return filled("M32 10 L37.3 24.7 L53 25.2 L40.6 34.8 L45 50 L32 41.2 L19 50 L23.4 34.8 L11 25.2 "
                      "L26.7 24.7 Z", ink)
    if "Miss" in tag:
        return (stroked(circle(38, 38, 11), ink, 3.5) +
                stroked("M10 30 L46 12 M46 12 L38 11 M46 12 L42 19", ink, 4))
    if "AttackEnemy" in tag:
        return (stroked(circle(36, 36, 13), ink, 3.5) + filled(circle(36, 36, 4.5), ink) +
                stroked("M12 12 L31 31 M31 31 L30 22 M31 31 L22 30", ink, 4))
    if "GetNumDown" in tag:
        return filled("M26 12 L38 12 L38 31 L48 31 L32 51 L16 31 L26 31 Z", ink)
    if "BallTime" in tag:
        return (filled("M20 13 L44 13 L35 32 L44 51 L20 51 L29 32 Z", ink) +
                holes("M25 46 L39 46 L36 40 L28 40 Z", ink))
    if "DeleteOneElementBall" in tag:
        return filled(circle(32, 32, 10), ink) + stroked(circle(32, 32, 18), ink, 3)
    if "BallNum" in tag:
        return filled(circle(22, 40, 9) + " " + circle(42, 40, 9) + " " + circle(32, 22, 9), ink)
    raise ValueError("no symbol for " + tag)


def badge(tag):
    top, bottom, ink = PALETTE[element_of(tag)]
    mark = ""
    if tag.endswith("NumA"):
        mark = f'  <path d="M52 5 L58 11 L52 17 L46 11 Z" fill="{MARK}" stroke="{ink}" stroke-width="1.5"/>\n'
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">\n'
        '  <defs>\n'
        '    <linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">\n'
        f'      <stop offset="0%" stop-color="{top}"/>\n'
        f'      <stop offset="100%" stop-color="{bottom}"/>\n'
        '    </linearGradient>\n'
        '    <linearGradient id="gloss" x1="0%" y1="0%" x2="0%" y2="100%">\n'
        '      <stop offset="0%" stop-color="#ffffff" stop-opacity="0.55"/>\n'
        '      <stop offset="100%" stop-color="#ffffff" stop-opacity="0"/>\n'
        '    </linearGradient>\n'
        '  </defs>\n'
        f'  <rect x="3" y="4" width="58" height="58" rx="15" fill="{ink}"/>\n'
        f'  <rect x="3" y="2" width="58" height="58" rx="15" fill="url(#face)" stroke="{ink}" stroke-width="2"/>\n'
        '  <rect x="8" y="5" width="48" height="20" rx="10" fill="url(#gloss)"/>\n'
        + glyph(tag, ink) + mark +
        '</svg>\n')


def main():
    for tag in TAGS:
        with open(os.path.join(OUT, "buff_" + tag + ".svg"), "w") as out:
            out.write(checked(badge(tag)))


if __name__ == "__main__":
    main()
