# Writes the battle sprites (balls, digits, backdrops, effects, banner, buttons) into assets/sprites as SVG.
# The files are the authored data; this script is how they were drawn, kept so they can be redrawn consistently.
import math, random, os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from digit_paths import DIGIT_PATHS  # noqa: E402
from combat_sprites import Doc, write  # noqa: E402

def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            f'  <defs>\n{defs}  </defs>\n{body}</svg>\n')

stops = Doc._stops

def lin(id_, x1, y1, x2, y2, st):
    return f'    <linearGradient id="{id_}" x1="{x1}%" y1="{y1}%" x2="{x2}%" y2="{y2}%">\n{stops(st)}    </linearGradient>\n'

def rad(id_, cx, cy, r, st, fx=None, fy=None):
    f = f' fx="{fx}%" fy="{fy}%"' if fx is not None else ''
    return f'    <radialGradient id="{id_}" cx="{cx}%" cy="{cy}%" r="{r}%"{f}>\n{stops(st)}    </radialGradient>\n'

# ---------------------------------------------------------------- balls
# body: light, mid, dark, edge ; rim ; bounce ; glow ; icon colours
PAL = {
 0: dict(n=["#f6dca0", "#bf8a45", "#7a4c22", "#3c230e"], h=["#fff3cc", "#e2ad62", "#a26a34", "#5c3818"],
         rim="#2a1606", bounce="#b8e070", glow="#ffe9a0"),
 1: dict(n=["#c8f0ff", "#3aa6ff", "#1656d8", "#0a2a7a"], h=["#eefbff", "#72c4ff", "#2f78f0", "#123ea0"],
         rim="#061a52", bounce="#8fd8ff", glow="#a8e6ff"),
 2: dict(n=["#ffe79a", "#ff8a2a", "#e2381c", "#8e1409"], h=["#fff6cc", "#ffad55", "#f65a30", "#b0220f"],
         rim="#5a0a04", bounce="#ffc36b", glow="#ffc070"),
 3: dict(n=["#e4fff4", "#52e2b4", "#17a680", "#075a4a"], h=["#f6fffb", "#86f2cd", "#2ccb9e", "#0d7c66"],
         rim="#03392f", bounce="#b8fff0", glow="#a8ffe2"),
 4: dict(n=["#e4e4ea", "#9c9ca8", "#60606c", "#30303a"], h=["#fbfbff", "#c4c4ce", "#85858f", "#4c4c56"],
         rim="#1c1c24", bounce="#c8c8d4", glow="#ffffff"),
}

def icon_svg(e, hl):
    r = PAL[e]['rim']
    sh = f'fill="{r}" fill-opacity="0.42" transform="translate(1.5 3.5)"'
    if e == 0:  # leaf + little twin leaf
        leaf = "M42 90 C38 62 58 38 90 34 C92 64 74 90 42 90 Z"
        leaf2 = "M47 86 C38 78 34 66 38 54 C48 60 52 72 47 86 Z"
        return (f'  <path d="{leaf}" {sh}/>\n  <path d="{leaf2}" {sh}/>\n'
                f'  <path d="M45 88 L37 98" fill="none" stroke="{r}" stroke-opacity="0.42" stroke-width="5" stroke-linecap="round" transform="translate(1.5 3.5)"/>\n'
                f'  <path d="{leaf2}" fill="url(#icon2)" stroke="#24601c" stroke-width="2" stroke-linejoin="round"/>\n'
                f'  <path d="M45 88 L37 98" fill="none" stroke="#2f7a24" stroke-width="5" stroke-linecap="round"/>\n'
                f'  <path d="{leaf}" fill="url(#icon)" stroke="#24601c" stroke-width="2.5" stroke-linejoin="round"/>\n'
                '  <g fill="none" stroke="#2f7a24" stroke-width="3" stroke-linecap="round">\n'
                '    <path d="M45 87 C56 74 68 60 85 40"/>\n    <path d="M58 72 C56 66 56 61 58 55"/>\n'
                '    <path d="M68 60 C72 61 76 60 80 57"/>\n    <path d="M52 80 C56 81 62 80 66 77"/>\n  </g>\n'
                '  <path d="M52 76 C58 62 68 50 82 42" fill="none" stroke="#f4ffc8" stroke-opacity="0.55" stroke-width="2.5" stroke-linecap="round" transform="translate(-4 -4)"/>\n')
    if e == 1:
        d = "M64 30 C72 45 87 59 87 76 C87 90 77 99 64 99 C51 99 41 90 41 76 C41 59 56 45 64 30 Z"
        return (f'  <path d="{d}" {sh}/>\n'
                f'  <path d="{d}" fill="url(#icon)" stroke="#1a55b8" stroke-width="2.5" stroke-linejoin="round"/>\n'
                '  <path d="M52 74 C51 82 54 88 61 91" fill="none" stroke="#6cb4ff" stroke-width="5" stroke-linecap="round"/>\n'
                '  <circle cx="72" cy="62" r="3.5" fill="#ffffff"/>\n'
                '  <circle cx="78" cy="76" r="2.2" fill="#ffffff" fill-opacity="0.8"/>\n')
    if e == 2:
        d = ("M64 28 C70 42 80 46 82 58 C86 52 86 47 84 41 C94 52 95 66 92 76 C89 90 78 99 64 99 "
             "C50 99 39 90 37 77 C35 65 40 57 46 50 C46 56 48 60 52 62 C50 50 54 38 64 28 Z")
        core = ("M64 58 C69 67 76 71 76 82 C76 90 71 95 64 95 C57 95 52 90 52 83 C52 77 56 73 58 68 "
                "C60 71 62 73 64 74 C62 69 62 63 64 58 Z")
        return (f'  <path d="{d}" {sh}/>\n'
                f'  <path d="{d}" fill="url(#icon)" stroke="#c0360f" stroke-width="2.5" stroke-linejoin="round"/>\n'
                f'  <path d="{core}" fill="url(#core)"/>\n')
    if e == 3:
        g = ('    <path d="M32 56 H70 C81 56 86 46 80 39 C75 34 65 37 66 46"/>\n'
             '    <path d="M32 70 H88 C99 70 101 83 94 88 C88 93 78 89 80 81"/>\n'
             '    <path d="M42 84 H64"/>\n')
        return (f'  <g fill="none" stroke="{r}" stroke-opacity="0.42" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" transform="translate(1.5 3.5)">\n{g}  </g>\n'
                f'  <g fill="none" stroke="#0d7c66" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">\n{g}  </g>\n'
                f'  <g fill="none" stroke="#ffffff" stroke-width="7.5" stroke-linecap="round" stroke-linejoin="round">\n{g}  </g>\n')
    if e == 4:  # dull sunken ring and a crack
        return ('  <circle cx="64" cy="64" r="24" fill="none" stroke="#ffffff" stroke-opacity="0.16" stroke-width="6" transform="translate(1 2)"/>\n'
                '  <circle cx="64" cy="64" r="24" fill="none" stroke="#2a2a33" stroke-opacity="0.5" stroke-width="6"/>\n'
                '  <path d="M112 60 L102 67 L104 77 L94 86 L96 97 M104 77 L112 82" fill="none" stroke="#ffffff" stroke-opacity="0.2" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" transform="translate(1 1.5)"/>\n'
                '  <path d="M112 60 L102 67 L104 77 L94 86 L96 97 M104 77 L112 82" fill="none" stroke="#24242c" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return ""

def ball(e, hl, with_icon):
    p = PAL[e]
    body = p['h'] if hl else p['n']
    defs = rad("body", 40, 32, 75, [(0, body[0]), (0.38, body[1]), (0.8, body[2]), (1, body[3])])
    defs += lin("gloss", 0, 0, 0, 100, [(0, "#ffffff", 0.85 if hl else 0.75), (1, "#ffffff", 0)])
    if e == 0:
        defs += lin("icon", 0, 100, 100, 0, [(0, "#3f9c34"), (1, "#d2f884")])
        defs += lin("icon2", 0, 100, 100, 0, [(0, "#2f8a2a"), (1, "#a6e266")])
    elif e == 1:
        defs += lin("icon", 0, 0, 0, 100, [(0, "#ffffff"), (1, "#bfe6ff")])
    elif e == 2:
        defs += lin("icon", 0, 0, 0, 100, [(0, "#fffbe0"), (1, "#ffd54a")])
        defs += lin("core", 0, 0, 0, 100, [(0, "#ffb23a"), (1, "#ff5a14")])
    b = ""
    if hl:
        defs += rad("glow", 50, 50, 50, [(0, p['glow'], 0), (0.64, p['glow'], 0), (0.74, p['glow'], 1.0),
                                          (0.84, p['glow'], 0.6), (1, p['glow'], 0)])
        b += '  <circle cx="64" cy="64" r="64" fill="url(#glow)"/>\n'
        R, cy = 49.5, 64
    else:
        R, cy = 57, 62
    s = R / 57.0
    b += f'  <g transform="translate(64 {cy}) scale({s:.4f}) translate(-64 -62)">\n'
    if not hl:
        b += '  <circle cx="64" cy="67" r="57" fill="#000000" fill-opacity="0.3"/>\n'
    else:
        b += '  <circle cx="64" cy="66" r="57" fill="#000000" fill-opacity="0.22"/>\n'
    b += '  <circle cx="64" cy="62" r="57" fill="url(#body)"/>\n'
    if e == 4:  # stone mottling
        rnd = random.Random(7)
        for _ in range(9):
            a = rnd.uniform(0, 6.28); d = rnd.uniform(8, 44)
            x = 64 + d * math.cos(a); y = 62 + d * math.sin(a)
            rr = rnd.uniform(3, 7)
            col = "#ffffff" if rnd.random() < 0.5 else "#1c1c24"
            b += f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rr:.1f}" ry="{rr*0.7:.1f}" fill="{col}" fill-opacity="0.08"/>\n'
    b += f'  <path d="M22 84 A45 45 0 0 0 106 84 A54 40 0 0 1 22 84 Z" fill="{p["bounce"]}" fill-opacity="{0.5 if hl else 0.4}"/>\n'
    b += f'  <circle cx="64" cy="62" r="55.5" fill="none" stroke="{p["rim"]}" stroke-opacity="0.65" stroke-width="3"/>\n'
    if with_icon:
        b += icon_svg(e, hl)
    b += '  <ellipse cx="57" cy="29" rx="34" ry="16" fill="url(#gloss)" transform="rotate(-16 57 29)"/>\n'
    b += '  <circle cx="33" cy="38" r="5" fill="#ffffff" fill-opacity="0.85"/>\n'
    if hl:
        b += '  <circle cx="64" cy="62" r="56" fill="none" stroke="#ffffff" stroke-opacity="0.95" stroke-width="4.5"/>\n'
    b += '  </g>\n'
    return svg(128, 128, defs, b)

for e in range(5):
    write(f"ball_{e}", ball(e, False, True))
    write(f"ball_{e}_hl", ball(e, True, True))
    write(f"ball_{e}_plain", ball(e, False, False))
    write(f"ball_{e}_plain_hl", ball(e, True, False))

# ---------------------------------------------------------------- digits
DIG = dict(DIGIT_PATHS)

DIG[9] = DIG[6]
for d in range(10):
    path = DIG[d]
    tr = ' transform="rotate(180 32 48)"' if d == 9 else ''
    b = (f'  <g{tr}>\n'
         f'  <path d="{path}" fill="none" stroke="#000000" stroke-opacity="0.35" stroke-width="23" stroke-linecap="round" stroke-linejoin="round" transform="translate({-1 if d==9 else 1} {-3 if d==9 else 3})"/>\n'
         f'  <path d="{path}" fill="none" stroke="#1a1a2e" stroke-width="23" stroke-linecap="round" stroke-linejoin="round"/>\n'
         f'  <path d="{path}" fill="none" stroke="#ffffff" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>\n'
         '  </g>\n')
    write(f"digit_{d}", svg(64, 96, "", b))

# ---------------------------------------------------------------- backdrops
W, H = 1020, 765
CX0, CY0, CS = 30, 70, 120

def grid_overlay(light="#ffffff", dark="#000000", line="#ffffff", a_light=0.04, a_dark=0.08, a_line=0.07):
    s = ""
    for r in range(5):
        for c in range(8):
            x, y = CX0 + c * CS, CY0 + r * CS
            if (r + c) % 2 == 0:
                s += f'  <rect x="{x}" y="{y}" width="{CS}" height="{CS}" fill="{light}" fill-opacity="{a_light}"/>\n'
            else:
                s += f'  <rect x="{x}" y="{y}" width="{CS}" height="{CS}" fill="{dark}" fill-opacity="{a_dark}"/>\n'
    for c in range(1, 8):
        x = CX0 + c * CS
        s += f'  <rect x="{x-1}" y="{CY0+6}" width="2" height="{5*CS-12}" fill="{line}" fill-opacity="{a_line}"/>\n'
    for r in range(1, 5):
        y = CY0 + r * CS
        s += f'  <rect x="{CX0+6}" y="{y-1}" width="{8*CS-12}" height="2" fill="{line}" fill-opacity="{a_line}"/>\n'
    return s

def inner_shadow(x, y, w, h, rx, steps=10, alpha=0.5, col="#000000"):
    s = ""
    for i in range(steps):
        a = alpha * (1 - i / steps) ** 1.6
        o = i * 2.2
        s += (f'  <rect x="{x+o*0.8+1.5:.1f}" y="{y+o+1.5:.1f}" width="{w-o*1.4-3:.1f}" height="{h-o*1.3-3:.1f}" rx="{max(rx-o*0.6,4):.1f}" '
              f'fill="none" stroke="{col}" stroke-opacity="{a:.3f}" stroke-width="3"/>\n')
    return s

def stud(x, y, r=9):
    return (f'  <circle cx="{x}" cy="{y+2}" r="{r}" fill="#000000" fill-opacity="0.4"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="{r}" fill="url(#stud)"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="{r-0.8}" fill="none" stroke="#5a3a10" stroke-width="1.6"/>\n'
            f'  <circle cx="{x-r*0.35:.1f}" cy="{y-r*0.35:.1f}" r="{r*0.3:.1f}" fill="#ffffff" fill-opacity="0.8"/>\n')

def window_ball(grid):
    defs = lin("frame", 0, 0, 0, 100, [(0, "#4a3a4e"), (0.5, "#33283a"), (1, "#221a28")])
    defs += lin("well", 0, 0, 0, 100, [(0, "#1a1522"), (1, "#120f19")])
    defs += lin("sheen", 0, 0, 0, 100, [(0, "#ffffff", 0.16), (1, "#ffffff", 0)])
    defs += lin("gold", 0, 0, 100, 100, [(0, "#ffe6a0"), (0.5, "#c99a48"), (1, "#8a6024")])
    defs += lin("goldrim", 0, 0, 100, 100, [(0, "#e8c47a", 0.8), (0.5, "#a07a3a", 0.7), (1, "#5a3c18", 0.8)])
    defs += rad("stud", 35, 30, 70, [(0, "#fff2c0"), (0.45, "#d9a850"), (1, "#7a5018")])
    defs += rad("glowc", 50, 40, 60, [(0, "#6a4a7a", 0.22), (1, "#6a4a7a", 0)])
    b = f'  <rect x="4" y="12" width="1012" height="749" rx="40" fill="#000000" fill-opacity="0.4"/>\n'
    b += f'  <rect x="4" y="4" width="1012" height="749" rx="40" fill="url(#frame)"/>\n'
    # wood grain on the frame
    rnd = random.Random(3)
    for i in range(14):
        y = 10 + i * 53 + rnd.uniform(-8, 8)
        b += (f'  <path d="M20 {y:.0f} C260 {y+rnd.uniform(-10,10):.0f} 620 {y+rnd.uniform(-10,10):.0f} 1000 {y+rnd.uniform(-6,6):.0f}" fill="none" '
              f'stroke="#000000" stroke-opacity="0.12" stroke-width="2"/>\n')
    b += '  <rect x="14" y="8" width="992" height="40" rx="20" fill="url(#sheen)"/>\n'
    b += '  <rect x="5.5" y="5.5" width="1009" height="746" rx="38.5" fill="none" stroke="#d8b26a" stroke-opacity="0.55" stroke-width="3"/>\n'
    b += '  <rect x="10" y="10" width="1000" height="737" rx="34" fill="none" stroke="#ffffff" stroke-opacity="0.06" stroke-width="2"/>\n'
    # well
    wx, wy, ww, wh = 16, 56, 988, 628
    b += f'  <rect x="{wx-3}" y="{wy-3}" width="{ww+6}" height="{wh+6}" rx="27" fill="url(#goldrim)"/>\n'
    b += f'  <rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="24" fill="url(#well)"/>\n'
    b += f'  <rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="24" fill="url(#glowc)"/>\n'
    # faint stone texture in the well
    rnd = random.Random(11)
    for _ in range(46):
        x = rnd.uniform(40, 980); y = rnd.uniform(80, 660); r = rnd.uniform(10, 40)
        col = "#ffffff" if rnd.random() < 0.5 else "#000000"
        b += f'  <ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r:.0f}" ry="{r*0.6:.0f}" fill="{col}" fill-opacity="0.025"/>\n'
    if grid:
        b += grid_overlay(a_light=0.035, a_dark=0.08, a_line=0.07)
    b += inner_shadow(wx, wy, ww, wh, 24, steps=11, alpha=0.55)
    b += f'  <rect x="{wx+2}" y="{wy+2}" width="{ww-4}" height="{wh-4}" rx="22" fill="none" stroke="#ffffff" stroke-opacity="0.05" stroke-width="2" transform="translate(0 2)"/>\n'
    # ornaments: header gem and corner studs
    for (x, y) in [(34, 30), (986, 30), (34, 721), (986, 721)]:
        b += stud(x, y)
    b += ('  <path d="M420 30 H488 M532 30 H600" fill="none" stroke="#d8b26a" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>\n'
          '  <path d="M510 14 L528 30 L510 46 L492 30 Z" fill="#000000" fill-opacity="0.35" transform="translate(0 3)"/>\n'
          '  <path d="M510 14 L528 30 L510 46 L492 30 Z" fill="url(#gold)" stroke="#5a3a10" stroke-width="2" stroke-linejoin="round"/>\n'
          '  <path d="M510 21 L519 30 L510 39 L501 30 Z" fill="#7a3fa0"/>\n'
          '  <path d="M510 21 L519 30 L510 30 L501 30 Z" fill="#c8a0ff" fill-opacity="0.6"/>\n'
          '  <path d="M400 721 H620" fill="none" stroke="#d8b26a" stroke-opacity="0.4" stroke-width="3" stroke-linecap="round"/>\n'
          '  <circle cx="380" cy="721" r="4" fill="#d8b26a" fill-opacity="0.5"/>\n  <circle cx="640" cy="721" r="4" fill="#d8b26a" fill-opacity="0.5"/>\n')
    return svg(W, H, defs, b)

write("window_ball", window_ball(False))
write("window_ball_grid", window_ball(True))

def enemies_area(grid):
    defs = lin("frame", 0, 0, 0, 100, [(0, "#2e3352"), (1, "#171a2e")])
    defs += lin("floor", 0, 0, 0, 100, [(0, "#0e1024"), (0.14, "#1a1d38"), (0.6, "#242846"), (1, "#1c1f38")])
    defs += rad("moon", 50, 30, 55, [(0, "#8fa0ff", 0.16), (0.6, "#6a78d8", 0.06), (1, "#6a78d8", 0)])
    defs += rad("warm", 50, 50, 50, [(0, "#ffb060", 0.09), (1, "#ffb060", 0)])
    defs += lin("fog", 0, 0, 0, 100, [(0, "#8a9ae0", 0), (1, "#8a9ae0", 0.09)])
    defs += lin("wallfade", 0, 0, 0, 100, [(0, "#05060f", 0.75), (1, "#05060f", 0)])
    defs += lin("sheen", 0, 0, 0, 100, [(0, "#ffffff", 0.14), (1, "#ffffff", 0)])
    defs += lin("silver", 0, 0, 100, 100, [(0, "#c8d0ff"), (0.5, "#7a84b8"), (1, "#3a4070")])
    defs += lin("silverrim", 0, 0, 100, 100, [(0, "#aab4ee", 0.55), (0.5, "#6a74a8", 0.45), (1, "#2a3060", 0.6)])
    defs += lin("moss", 0, 0, 0, 100, [(0, "#4a7a5a", 0.2), (1, "#2a4a3a", 0.12)])
    b = '  <rect x="4" y="12" width="1012" height="749" rx="40" fill="#000000" fill-opacity="0.4"/>\n'
    b += '  <rect x="4" y="4" width="1012" height="749" rx="40" fill="url(#frame)"/>\n'
    b += '  <rect x="14" y="8" width="992" height="40" rx="20" fill="url(#sheen)"/>\n'
    b += '  <rect x="5.5" y="5.5" width="1009" height="746" rx="38.5" fill="none" stroke="#9aa6e6" stroke-opacity="0.45" stroke-width="3"/>\n'
    fx, fy, fw, fh = 16, 56, 988, 628
    b += f'  <rect x="{fx-3}" y="{fy-3}" width="{fw+6}" height="{fh+6}" rx="27" fill="url(#silverrim)"/>\n'
    b += f'  <rect x="{fx}" y="{fy}" width="{fw}" height="{fh}" rx="24" fill="url(#floor)"/>\n'
    # back cave wall: rocky silhouette band at the top of the field
    rnd = random.Random(5)
    pts = [(fx + 10, fy + 10)]
    x = fx + 10
    while x < fx + fw - 10:
        x += rnd.uniform(30, 70)
        pts.append((min(x, fx + fw - 10), fy + rnd.uniform(40, 90)))
    pts.append((fx + fw - 10, fy + 10))
    d = "M" + " L".join(f"{a:.0f} {c:.0f}" for a, c in pts) + " Z"
    b += f'  <path d="{d}" fill="#0a0b1a" fill-opacity="0.55"/>\n'
    # stalactites
    for i in range(12):
        x = fx + 50 + i * 80 + rnd.uniform(-20, 20); l = rnd.uniform(16, 40); w2 = rnd.uniform(6, 12)
        b += f'  <path d="M{x-w2:.0f} {fy+4} L{x:.0f} {fy+4+l:.0f} L{x+w2:.0f} {fy+4} Z" fill="#080914" fill-opacity="0.6"/>\n'
    b += f'  <rect x="{fx}" y="{fy}" width="{fw}" height="120" rx="24" fill="url(#wallfade)"/>\n'
    b += f'  <rect x="{fx}" y="{fy}" width="{fw}" height="{fh}" rx="24" fill="url(#moon)"/>\n'
    # flagstones: irregular slabs, low contrast
    rnd = random.Random(21)
    y = 140
    row = 0
    while y < 680:
        hgt = rnd.uniform(80, 120)
        x = fx + 8 - (row % 2) * 60
        while x < fx + fw - 8:
            wdt = rnd.uniform(110, 190)
            x0, x1 = max(x, fx + 10), min(x + wdt, fx + fw - 10)
            y1 = min(y + hgt, fy + fh - 10)
            if x1 - x0 > 30 and y1 - y > 20:
                j = lambda: rnd.uniform(-6, 6)
                pth = (f"M{x0+6+j():.0f} {y+4+j():.0f} L{x1-6+j():.0f} {y+4+j():.0f} L{x1-4+j():.0f} {y1-5+j():.0f} "
                       f"L{x0+4+j():.0f} {y1-5+j():.0f} Z")
                b += f'  <path d="{pth}" fill="#ffffff" fill-opacity="{rnd.uniform(0.012,0.03):.3f}" stroke="#05060f" stroke-opacity="0.22" stroke-width="3" stroke-linejoin="round"/>\n'
            x += wdt
        y += hgt
        row += 1
    # moss and pebbles
    for _ in range(10):
        x = rnd.uniform(60, 960); yy = rnd.uniform(170, 650); r = rnd.uniform(14, 30)
        b += f'  <ellipse cx="{x:.0f}" cy="{yy:.0f}" rx="{r:.0f}" ry="{r*0.45:.0f}" fill="url(#moss)"/>\n'
    for _ in range(26):
        x = rnd.uniform(50, 970); yy = rnd.uniform(150, 660); r = rnd.uniform(3, 7)
        b += (f'  <ellipse cx="{x:.0f}" cy="{yy+2:.0f}" rx="{r:.1f}" ry="{r*0.6:.1f}" fill="#000000" fill-opacity="0.3"/>\n'
              f'  <ellipse cx="{x:.0f}" cy="{yy:.0f}" rx="{r:.1f}" ry="{r*0.6:.1f}" fill="#8a90c0" fill-opacity="0.1"/>\n')
    # faint warm torch glows at the sides
    b += '  <circle cx="40" cy="260" r="220" fill="url(#warm)"/>\n  <circle cx="980" cy="260" r="220" fill="url(#warm)"/>\n'
    b += f'  <rect x="{fx}" y="{fy+fh-200}" width="{fw}" height="200" rx="24" fill="url(#fog)"/>\n'
    if grid:
        b += grid_overlay(light="#c8d0ff", dark="#000000", line="#c8d0ff", a_light=0.035, a_dark=0.09, a_line=0.09)
    b += inner_shadow(fx, fy, fw, fh, 24, steps=11, alpha=0.5, col="#02030a")
    for (x, y) in [(34, 30), (986, 30), (34, 721), (986, 721)]:
        b += (f'  <circle cx="{x}" cy="{y+2}" r="8" fill="#000000" fill-opacity="0.4"/>\n'
              f'  <circle cx="{x}" cy="{y}" r="8" fill="url(#silver)"/>\n'
              f'  <circle cx="{x-3}" cy="{y-3}" r="2.4" fill="#ffffff" fill-opacity="0.7"/>\n')
    b += ('  <path d="M410 30 H486 M534 30 H610" fill="none" stroke="#9aa6e6" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>\n'
          '  <path d="M510 12 C514 24 520 28 528 30 C520 32 514 36 510 48 C506 36 500 32 492 30 C500 28 506 24 510 12 Z" fill="#000000" fill-opacity="0.35" transform="translate(0 3)"/>\n'
          '  <path d="M510 12 C514 24 520 28 528 30 C520 32 514 36 510 48 C506 36 500 32 492 30 C500 28 506 24 510 12 Z" fill="url(#silver)" stroke="#2a2f55" stroke-width="1.5"/>\n'
          '  <path d="M400 721 H620" fill="none" stroke="#9aa6e6" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>\n')
    return svg(W, H, defs, b)

write("enemies_area", enemies_area(False))
write("enemies_area_grid", enemies_area(True))

def bg_battle():
    BW, BH = 1080, 2400
    # A tall phone shows the whole height, so neither end is left black: a starry sky above the castle and the
    # dungeon's stone floor below the wall, both darker than the middle but drawn.
    defs = lin("sky", 0, 0, 0, 100, [(0, "#0e0c22"), (0.1, "#110e26"), (0.35, "#17132e"), (0.6, "#1a1430"), (0.9, "#120e22"), (1, "#0e0b1a")])
    defs += rad("moon", 50, 50, 50, [(0, "#ffd9a0", 0.22), (0.3, "#ffb870", 0.08), (1, "#ffb870", 0)])
    defs += rad("halo", 50, 50, 50, [(0, "#6a5ab8", 0.18), (1, "#6a5ab8", 0)])
    defs += lin("vl", 0, 0, 100, 0, [(0, "#000000", 0.55), (1, "#000000", 0)])
    defs += lin("vr", 100, 0, 0, 0, [(0, "#000000", 0.55), (1, "#000000", 0)])
    defs += lin("vt", 0, 0, 0, 100, [(0, "#000000", 0.3), (1, "#000000", 0)])
    defs += lin("vb", 0, 100, 0, 0, [(0, "#000000", 0.3), (1, "#000000", 0)])
    defs += lin("floor", 0, 0, 0, 100, [(0, "#1e1934"), (1, "#120e20")])
    defs += lin("castle", 0, 0, 0, 100, [(0, "#0f0c20"), (1, "#0c0a18")])
    defs += lin("wall", 0, 0, 0, 100, [(0, "#1b1630"), (1, "#100c1c")])
    b = f'  <rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#sky)"/>\n'
    b += '  <circle cx="540" cy="820" r="700" fill="url(#halo)"/>\n'
    # stars in upper-middle sky
    rnd = random.Random(9)
    for _ in range(70):
        x = rnd.uniform(20, 1060); y = rnd.uniform(250, 900); r = rnd.uniform(0.8, 2.2)
        b += f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#e8e0ff" fill-opacity="{rnd.uniform(0.08,0.3):.2f}"/>\n'
    # the sky's top, which only tall screens show (a generator of its own keeps the rest where it was)
    high = random.Random(17)
    for _ in range(45):
        x = high.uniform(20, 1060); y = high.uniform(20, 250); r = high.uniform(0.9, 2.4)
        b += f'  <circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#e8e0ff" fill-opacity="{high.uniform(0.12,0.35):.2f}"/>\n'
    # moon glow + moon
    b += '  <circle cx="800" cy="430" r="260" fill="url(#moon)"/>\n'
    b += '  <circle cx="800" cy="430" r="46" fill="#f4e2c0" fill-opacity="0.16"/>\n'
    b += '  <circle cx="816" cy="420" r="40" fill="#17132e" fill-opacity="0.5"/>\n'
    # distant castle silhouette (middle band)
    base = 1000
    towers = [(60, 140, 560), (190, 90, 470), (300, 120, 640), (430, 80, 520), (540, 150, 700), (660, 80, 540), (780, 120, 620), (900, 90, 480), (1010, 140, 580)]
    for (cx, w, top) in towers:
        x0, x1 = cx - w / 2, cx + w / 2
        b += f'  <path d="M{x0:.0f} {base} L{x0:.0f} {top} L{cx:.0f} {top-90} L{x1:.0f} {top} L{x1:.0f} {base} Z" fill="url(#castle)"/>\n'
        b += f'  <path d="M{x0-6:.0f} {top} L{x1+6:.0f} {top} L{x1+6:.0f} {top+10} L{x0-6:.0f} {top+10} Z" fill="url(#castle)"/>\n'
    b += f'  <rect x="0" y="{base-40}" width="1080" height="100" fill="url(#castle)"/>\n'
    # tiny warm windows
    for (cx, w, top) in towers:
        for k in range(rnd.randint(1, 2)):
            wx = cx + rnd.uniform(-w / 4, w / 4); wy = top + rnd.uniform(40, 200)
            b += f'  <rect x="{wx-4:.0f}" y="{wy:.0f}" width="8" height="14" rx="4" fill="#ffb060" fill-opacity="0.22"/>\n'
    # dungeon wall with arches (lower middle), very low contrast
    b += f'  <rect x="0" y="{base+40}" width="1080" height="1160" fill="url(#wall)"/>\n'
    for row in range(18):
        y = base + 60 + row * 64
        b += f'  <rect x="0" y="{y}" width="1080" height="2" fill="#000000" fill-opacity="0.18"/>\n'
        off = 0 if row % 2 == 0 else 60
        for k in range(10):
            x = off + k * 120
            b += f'  <rect x="{x}" y="{y}" width="2" height="64" fill="#000000" fill-opacity="0.14"/>\n'
    for k in range(3):
        ax = 180 + k * 360
        b += (f'  <path d="M{ax-130} 2200 L{ax-130} 1480 C{ax-130} 1330 {ax+130} 1330 {ax+130} 1480 L{ax+130} 2200 Z" fill="#07060e" fill-opacity="0.35"/>\n'
              f'  <path d="M{ax-130} 2200 L{ax-130} 1480 C{ax-130} 1330 {ax+130} 1330 {ax+130} 1480 L{ax+130} 2200" fill="none" stroke="#8070c0" stroke-opacity="0.07" stroke-width="6"/>\n')
    # the stone floor the wall stands on, below the player's panel on tall screens
    floor = 2190
    b += f'  <rect x="0" y="{floor}" width="1080" height="{BH-floor}" fill="url(#floor)"/>\n'
    b += f'  <rect x="0" y="{floor}" width="1080" height="14" fill="#2c2550"/>\n'
    b += f'  <rect x="0" y="{floor}" width="1080" height="3" fill="#9a88e0" fill-opacity="0.22"/>\n'
    b += f'  <rect x="0" y="{floor+14}" width="1080" height="6" fill="#000000" fill-opacity="0.35"/>\n'
    for row, (y, h) in enumerate([(floor + 20, 70), (floor + 90, 110)]):
        b += f'  <rect x="0" y="{y+h-2}" width="1080" height="2" fill="#000000" fill-opacity="0.3"/>\n'
        step = 180 if row == 0 else 240
        for k in range(8):
            x = (0 if row == 0 else 90) + k * step
            b += f'  <rect x="{x}" y="{y}" width="3" height="{h}" fill="#000000" fill-opacity="0.28"/>\n'
            b += f'  <rect x="{x+3}" y="{y}" width="2" height="{h}" fill="#8070c0" fill-opacity="0.06"/>\n'
    # ground fade
    b += f'  <rect x="0" y="{base+30}" width="1080" height="40" fill="#000000" fill-opacity="0.25"/>\n'
    # vignette
    b += f'  <rect x="0" y="0" width="260" height="{BH}" fill="url(#vl)"/>\n'
    b += f'  <rect x="820" y="0" width="260" height="{BH}" fill="url(#vr)"/>\n'
    b += f'  <rect x="0" y="0" width="{BW}" height="520" fill="url(#vt)"/>\n'
    b += f'  <rect x="0" y="1880" width="{BW}" height="520" fill="url(#vb)"/>\n'
    return svg(BW, BH, defs, b)

write("bg_battle", bg_battle())

# ---------------------------------------------------------------- effects
def star4(cx, cy, L, w, rot=0):
    return (f'M{cx} {cy-L} C{cx+w*0.25} {cy-w*0.25} {cx+w*0.25} {cy-w*0.25} {cx+L} {cy} '
            f'C{cx+w*0.25} {cy+w*0.25} {cx+w*0.25} {cy+w*0.25} {cx} {cy+L} '
            f'C{cx-w*0.25} {cy+w*0.25} {cx-w*0.25} {cy+w*0.25} {cx-L} {cy} '
            f'C{cx-w*0.25} {cy-w*0.25} {cx-w*0.25} {cy-w*0.25} {cx} {cy-L} Z')

def effect_clear():
    defs = rad("glow", 50, 50, 50, [(0, "#ffffff", 1), (0.22, "#fffbe0", 0.95), (0.5, "#ffe89a", 0.45), (1, "#ffd870", 0)])
    defs += lin("ray", 0, 0, 0, 100, [(0, "#ffffff", 0), (0.55, "#fff6d0", 0.9), (1, "#ffffff", 1)])
    b = '  <circle cx="64" cy="64" r="64" fill="url(#glow)"/>\n'
    for i in range(12):
        a = i * 30 + (7 if i % 2 else 0)
        L = 62 if i % 2 == 0 else 44
        w = 7 if i % 2 == 0 else 5
        b += f'  <path d="M64 {64-L} L{64+w/2} 64 L64 70 L{64-w/2} 64 Z" fill="url(#ray)" transform="rotate({a} 64 64)"/>\n'
    rnd = random.Random(4)
    for i in range(9):
        a = math.radians(i * 40 + rnd.uniform(-12, 12)); d = rnd.uniform(40, 54)
        x = 64 + d * math.cos(a); y = 64 + d * math.sin(a); r = rnd.uniform(2, 3.6)
        b += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#ffffff" fill-opacity="0.9"/>\n'
    b += '  <circle cx="64" cy="64" r="17" fill="#ffffff"/>\n'
    return svg(128, 128, defs, b)

def effect_create():
    defs = rad("ring", 50, 50, 50, [(0, "#ffffff", 0.1), (0.5, "#ffffff", 0.0), (0.66, "#f4faff", 0.25), (0.76, "#ffffff", 0.9),
                                     (0.84, "#fff4d0", 0.4), (1, "#ffffff", 0)])
    defs += rad("sp", 50, 50, 50, [(0, "#ffffff"), (1, "#fff3c0")])
    b = '  <circle cx="64" cy="64" r="64" fill="url(#ring)"/>\n'
    for i in range(8):
        a = math.radians(i * 45 - 90 + 22.5 * (i % 2))
        d = 48.5
        x = 64 + d * math.cos(a); y = 64 + d * math.sin(a)
        L = 11 if i % 2 == 0 else 7
        b += f'  <path d="{star4(round(x,1), round(y,1), L, L*0.9)}" fill="url(#sp)"/>\n'
        b += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{L*0.25:.1f}" fill="#ffffff"/>\n'
    b += f'  <path d="{star4(64, 64, 9, 8)}" fill="#ffffff" fill-opacity="0.5"/>\n'
    return svg(128, 128, defs, b)

write("effect_ball_clear", effect_clear())
write("effect_ball_create", effect_create())

# ---------------------------------------------------------------- round banner
def banner():
    BW, BH = 1080, 240
    fade = lambda col, a: [(0, col, 0), (0.1, col, a * 0.15), (0.22, col, a * 0.7), (0.32, col, a), (0.68, col, a), (0.78, col, a * 0.7), (0.9, col, a * 0.15), (1, col, 0)]
    defs = lin("band", 0, 0, 100, 0, fade("#0c0a1a", 0.8))
    defs += lin("bandhi", 0, 0, 100, 0, fade("#5a4a9a", 0.1))
    defs += lin("bandlo", 0, 0, 100, 0, fade("#000000", 0.15))
    defs += lin("goldh", 0, 0, 100, 0, fade("#e6b85a", 1.0))
    defs += lin("goldf", 0, 0, 100, 0, fade("#e6b85a", 0.5))
    defs += lin("goldl", 0, 0, 100, 0, fade("#fff0b8", 0.95))
    defs += lin("goldd", 0, 0, 100, 0, fade("#6a4410", 0.9))
    defs += lin("gem", 0, 0, 100, 100, [(0, "#fff2c0"), (0.5, "#d9a850"), (1, "#7a5018")])
    defs += lin("jewel", 0, 0, 0, 100, [(0, "#e0c0ff"), (1, "#6a2aa0")])
    b = ''
    b += '  <rect x="0" y="66" width="1080" height="108" fill="url(#band)"/>\n'
    b += '  <rect x="0" y="68" width="1080" height="8" fill="url(#bandhi)"/>\n'
    b += '  <rect x="0" y="68" width="1080" height="16" fill="url(#bandhi)"/>\n'
    b += '  <rect x="0" y="68" width="1080" height="26" fill="url(#bandhi)"/>\n'
    b += '  <rect x="0" y="68" width="1080" height="38" fill="url(#bandhi)"/>\n'
    b += '  <rect x="0" y="164" width="1080" height="10" fill="url(#bandlo)"/>\n'
    b += '  <rect x="0" y="152" width="1080" height="22" fill="url(#bandlo)"/>\n'
    for (y, flip) in [(58, 1), (174, -1)]:
        b += f'  <rect x="0" y="{y}" width="1080" height="10" fill="url(#goldd)"/>\n'
        b += f'  <rect x="0" y="{y}" width="1080" height="7" fill="url(#goldh)"/>\n'
        b += f'  <rect x="0" y="{y+1 if flip==1 else y+5}" width="1080" height="2" fill="url(#goldl)"/>\n'
        b += f'  <rect x="0" y="{y-8 if flip==1 else y+14}" width="1080" height="2" fill="url(#goldf)"/>\n'
    # ornaments along the edges (kept in the opaque zone)
    for (x, a) in [(300, 0.55), (400, 0.8), (680, 0.8), (780, 0.55)]:
        for y in (62, 178):
            b += f'  <path d="M{x} {y-7} L{x+7} {y} L{x} {y+7} L{x-7} {y} Z" fill="url(#gem)" stroke="#4a2e08" stroke-width="1.5"/>\n'
    # central crests top and bottom
    for (y, s) in [(62, 1), (178, -1)]:
        crest = (f"M470 {y} C490 {y} 500 {y-16*s} 520 {y-18*s} L540 {y-34*s} L560 {y-18*s} C580 {y-16*s} 590 {y} 610 {y} "
                 f"C590 {y+6*s} 570 {y+8*s} 540 {y+12*s} C510 {y+8*s} 490 {y+6*s} 470 {y} Z")
        b += f'  <path d="{crest}" fill="#000000" fill-opacity="0.4" transform="translate(0 3)"/>\n'
        b += f'  <path d="{crest}" fill="url(#gem)" stroke="#4a2e08" stroke-width="2" stroke-linejoin="round"/>\n'
        b += f'  <path d="M540 {y-24*s} L551 {y-10*s} L540 {y+2*s} L529 {y-10*s} Z" fill="url(#jewel)" stroke="#2a0e40" stroke-width="1.5"/>\n'
        b += f'  <circle cx="536" cy="{y-12*s}" r="2.5" fill="#ffffff" fill-opacity="0.8"/>\n'
        for dx in (-52, 52):
            b += f'  <circle cx="{540+dx}" cy="{y}" r="4.5" fill="url(#gem)" stroke="#4a2e08" stroke-width="1.2"/>\n'
    return svg(BW, BH, defs, b)

write("round_banner", banner())

# ---------------------------------------------------------------- buttons
def gear_path(cx, cy, ro, ri, rh, n=8):
    pts = []
    for i in range(n):
        a0 = 2 * math.pi * i / n
        tw = 2 * math.pi / n
        for (da, r) in [(-0.30, ri), (-0.20, ro), (0.20, ro), (0.30, ri)]:
            a = a0 + da * tw
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    # hole (two arcs)
    d += f" M{cx+rh:.1f} {cy} A{rh} {rh} 0 1 0 {cx-rh:.1f} {cy} A{rh} {rh} 0 1 0 {cx+rh:.1f} {cy} Z"
    return d

def button(kind, off):
    if off:
        rim = [(0, "#e6e6ea"), (0.5, "#9a9aa2"), (1, "#4a4a52")]
        disc = [(0, "#4a4a52"), (0.7, "#2a2a30"), (1, "#1a1a1e")]
        ic, icd, groove, ia = "#a8a8b0", "#26262c", "#2a2a2e", "#5a5a62"
    else:
        rim = [(0, "#fff0b0"), (0.45, "#e0aa44"), (1, "#7a4e12")]
        disc = [(0, "#4a3f7a"), (0.65, "#241d48"), (1, "#120e26")]
        ic, icd, groove, ia = "#ffffff", "#181232", "#3a2406", "#9aa0d8"
    defs = lin("rim", 0, 0, 100, 100, rim)
    defs += rad("disc", 40, 32, 70, disc)
    defs += lin("gloss", 0, 0, 0, 100, [(0, "#ffffff", 0.32 if not off else 0.18), (1, "#ffffff", 0)])
    b = '  <circle cx="75" cy="80" r="69" fill="#000000" fill-opacity="0.38"/>\n'
    b += '  <circle cx="75" cy="74" r="69" fill="url(#rim)"/>\n'
    b += f'  <circle cx="75" cy="74" r="67.5" fill="none" stroke="{groove}" stroke-width="3"/>\n'
    b += f'  <circle cx="75" cy="74" r="59" fill="{groove}"/>\n'
    b += '  <circle cx="75" cy="74" r="56.5" fill="url(#disc)"/>\n'
    b += '  <circle cx="75" cy="75.5" r="55.5" fill="none" stroke="#000000" stroke-opacity="0.35" stroke-width="3"/>\n'
    sh = f'fill="#000000" fill-opacity="0.45" transform="translate(1.5 3.5)"'
    if kind == "settings":
        d = gear_path(75, 74, 36, 27, 11, 8)
        b += f'  <path d="{d}" fill-rule="evenodd" {sh}/>\n'
        b += f'  <path d="{d}" fill-rule="evenodd" fill="{ic}" stroke="{icd}" stroke-opacity="0.35" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'  <circle cx="75" cy="74" r="19" fill="none" stroke="{icd}" stroke-opacity="0.18" stroke-width="3"/>\n'
    elif kind == "skills":
        L = "M75 56 C64 48 48 47 34 52 L34 98 C48 93 64 94 75 102 Z"
        R = "M75 56 C86 48 102 47 116 52 L116 98 C102 93 86 94 75 102 Z"
        cover = "M30 56 L30 104 C46 98 62 99 75 107 C88 99 104 98 120 104 L120 56 Z"
        b += f'  <path d="{cover}" {sh}/>\n'
        b += f'  <path d="{cover}" fill="{ia}" fill-opacity="0.9" stroke-linejoin="round"/>\n'
        b += f'  <path d="{L}" fill="{ic}"/>\n  <path d="{R}" fill="{ic}"/>\n'
        b += f'  <path d="M75 56 V102" fill="none" stroke="{icd}" stroke-opacity="0.55" stroke-width="2.5"/>\n'
        b += f'  <g fill="none" stroke="{icd}" stroke-opacity="0.35" stroke-width="3" stroke-linecap="round">\n'
        for k in range(4):
            y = 62 + k * 9
            b += f'    <path d="M42 {y} C52 {y-3} 60 {y-2} 68 {y+2}"/>\n    <path d="M82 {y+2} C90 {y-2} 98 {y-3} 108 {y}"/>\n'
        b += '  </g>\n'
        # small sparkle: magic skills
        b += f'  <path d="{star4(75, 36, 10, 9)}" fill="{ic}"/>\n'
        b += f'  <path d="{star4(100, 40, 5, 5)}" fill="{ic}" fill-opacity="0.8"/>\n'
    elif kind == "chaos":
        skull = ("M75 44 C56 44 45 57 45 72 C45 81 49 87 55 90 L55 100 C55 103 58 105 61 105 L89 105 "
                 "C92 105 95 103 95 100 L95 90 C101 87 105 81 105 72 C105 57 94 44 75 44 Z")
        hornL = "M52 58 C40 54 34 44 36 30 C42 42 50 46 60 48 Z"
        hornR = "M98 58 C110 54 116 44 114 30 C108 42 100 46 90 48 Z"
        for p_ in (hornL, hornR, skull):
            b += f'  <path d="{p_}" {sh}/>\n'
        for p_ in (hornL, hornR):
            b += f'  <path d="{p_}" fill="{ic}" stroke="{icd}" stroke-opacity="0.3" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'  <path d="{skull}" fill="{ic}" stroke="{icd}" stroke-opacity="0.3" stroke-width="1.5" stroke-linejoin="round"/>\n'
        b += f'  <path d="M53 72 C53 64 66 63 70 70 C72 76 67 82 61 81 C56 80 53 77 53 72 Z" fill="{icd}"/>\n'
        b += f'  <path d="M97 72 C97 64 84 63 80 70 C78 76 83 82 89 81 C94 80 97 77 97 72 Z" fill="{icd}"/>\n'
        if not off:
            b += '  <circle cx="62" cy="73" r="3" fill="#c87aff"/>\n  <circle cx="88" cy="73" r="3" fill="#c87aff"/>\n'
        b += f'  <path d="M75 83 L80 92 L70 92 Z" fill="{icd}" stroke="{icd}" stroke-width="2" stroke-linejoin="round"/>\n'
        b += f'  <path d="M66 97 V105 M75 97 V105 M84 97 V105" fill="none" stroke="{icd}" stroke-width="3" stroke-linecap="round"/>\n'
    b += '  <ellipse cx="68" cy="40" rx="40" ry="18" fill="url(#gloss)" transform="rotate(-12 68 40)"/>\n'
    b += '  <circle cx="34" cy="42" r="4" fill="#ffffff" fill-opacity="0.75"/>\n' if not off else ''
    return svg(150, 150, defs, b)

for k in ("settings", "skills", "chaos"):
    write(f"btn_{k}", button(k, False))
    write(f"btn_{k}_off", button(k, True))
print("done")
