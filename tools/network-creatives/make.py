#!/usr/bin/env python3
"""Draws the maker's four promoted apps (icon, logo, picture) as SVG and the short video of each as a .movie."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "src")
os.makedirs(OUT, exist_ok=True)
INK = "#141a2e"

def fish(c):  # Bloop Bay: a round fish with one big eye
    return f'''<g stroke="{INK}" stroke-width="8" stroke-linejoin="round">
<path d="M60 0 L120 -50 L110 0 L120 50 Z" fill="{c[1]}"/>
<ellipse cx="0" cy="0" rx="95" ry="80" fill="{c[0]}"/>
<path d="M-20 -78 Q10 -120 40 -72" fill="{c[1]}"/>
<circle cx="-35" cy="-15" r="28" fill="#ffffff"/><circle cx="-42" cy="-12" r="13" fill="{INK}" stroke="none"/>
<circle cx="-46" cy="-18" r="5" fill="#ffffff" stroke="none"/>
<path d="M-70 30 Q-50 50 -25 35" fill="none"/>
<path d="M5 -20 Q30 0 5 25" fill="none" stroke="{c[2]}"/></g>'''

def marble(c):  # Marble Run Builder: a ramp with three marbles
    return f'''<g stroke="{INK}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M-110 -60 L90 10 L90 40 L-110 -30 Z" fill="{c[1]}"/>
<path d="M110 40 L-90 100 L-90 125 L110 65 Z" fill="{c[2]}"/>
<rect x="80" y="-10" width="30" height="150" rx="8" fill="#d8dde8"/>
<circle cx="-60" cy="-80" r="30" fill="{c[0]}"/><circle cx="-70" cy="-90" r="9" fill="#ffffff" stroke="none"/>
<circle cx="20" cy="-45" r="24" fill="#3ddc84"/><circle cx="12" cy="-53" r="7" fill="#ffffff" stroke="none"/>
<circle cx="-20" cy="72" r="26" fill="#ffd23f"/><circle cx="-28" cy="64" r="8" fill="#ffffff" stroke="none"/></g>'''

def kite(c):  # Kite Island: a diamond kite over a little island
    return f'''<g stroke="{INK}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<ellipse cx="0" cy="95" rx="115" ry="32" fill="#e8c47a"/>
<path d="M-40 80 Q-30 20 -10 -5" fill="none" stroke="#6b4a2b"/>
<path d="M-10 -5 Q-50 -20 -70 0 M-10 -5 Q-20 -45 -45 -50 M-10 -5 Q30 -35 45 -15" fill="none" stroke="#2f9e5b" stroke-width="14"/>
<path d="M40 -120 L95 -60 L40 20 L-15 -60 Z" fill="{c[0]}"/>
<path d="M40 -120 L40 20 M-15 -60 L95 -60" fill="none" stroke="{c[2]}" stroke-width="6"/>
<path d="M40 20 Q60 50 45 70 Q30 90 55 110" fill="none" stroke="{INK}" stroke-width="5"/>
<path d="M52 45 l14 -6 l-2 14 Z M44 82 l14 -6 l-2 14 Z" fill="{c[1]}" stroke-width="4"/></g>'''

def dino(c):  # Dino Dig Crew: a friendly dinosaur with a hard hat
    return f'''<g stroke="{INK}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M-100 70 Q-130 10 -80 20 Q-40 -10 0 10 L20 -40 Q30 -95 80 -90 Q125 -85 115 -40 Q110 -10 70 -10 L60 40 Q50 90 0 95 Z" fill="{c[0]}"/>
<path d="M-30 95 L-30 125 L0 125 L0 95 M30 80 L30 120 L60 120 L55 70" fill="{c[0]}"/>
<path d="M45 -95 Q80 -140 120 -92 Z" fill="#ffb020"/><rect x="40" y="-100" width="88" height="14" rx="7" fill="#ffb020"/>
<circle cx="88" cy="-58" r="10" fill="{INK}" stroke="none"/><circle cx="85" cy="-62" r="3.5" fill="#ffffff" stroke="none"/>
<path d="M75 -30 Q95 -20 112 -32" fill="none"/>
<circle cx="-20" cy="40" r="10" fill="{c[1]}" stroke="none"/><circle cx="15" cy="55" r="8" fill="{c[1]}" stroke="none"/></g>'''

def moon(c):  # Moon Garden: a sleepy moon over a sprouting flower pot
    return f'''<g stroke="{INK}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M-20 -115 A70 70 0 1 0 60 -20 A55 55 0 1 1 -20 -115 Z" fill="{c[1]}"/>
<path d="M-2 -62 Q8 -56 18 -62" fill="none" stroke-width="6"/>
<path d="M-70 40 L70 40 L55 120 L-55 120 Z" fill="{c[0]}"/>
<rect x="-80" y="28" width="160" height="26" rx="10" fill="{c[2]}"/>
<path d="M0 28 Q-5 -5 10 -30" fill="none" stroke="#2f9e5b" stroke-width="10"/>
<path d="M4 -5 Q-40 -30 -55 5 Q-20 15 4 -5 Z M8 -18 Q45 -45 60 -12 Q30 0 8 -18 Z" fill="#3ddc84" stroke-width="6"/>
<circle cx="14" cy="-36" r="13" fill="#ff8ad0" stroke-width="6"/></g>'''

APPS = [
    # code, name line 1, line 2, colours (body, accent, detail), background (top, bottom), drawing
    ("BLB", "Bloop", "Bay", ("#ff8a3d", "#ffd23f", "#c2410c"), ("#35e0ff", "#1d4ed8"), fish),
    ("MRB", "Marble Run", "Builder", ("#ff3b7f", "#8b5cf6", "#14b8a6"), ("#ffd9a0", "#f97316"), marble),
    ("KTI", "Kite", "Island", ("#ff3b4e", "#ffd23f", "#ffffff"), ("#9be7ff", "#38bdf8"), kite),
    ("DDC", "Dino Dig", "Crew", ("#3ddc84", "#1f8f55", "#0f5132"), ("#fde68a", "#d97706"), dino),
    # A game the maker is thinking of making: players vote on it.
    ("MNG", "Moon", "Garden", ("#8b5cf6", "#ffd23f", "#c084fc"), ("#1e1b4b", "#4c1d95"), moon),
]

def background(w, h, top, bottom, gid):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>')

def sparkles(w, h):
    dots = "".join(f'<circle cx="{(i * 97) % w}" cy="{(i * 61) % h}" r="{4 + i % 5}" fill="#ffffff" opacity="0.35"/>'
                   for i in range(1, 14))
    return dots

def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)

for code, line1, line2, colours, bg, draw in APPS:
    # Icon: 256 square, rounded, the character large.
    write(f"{code}_icon.svg", f'''<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<clipPath id="r"><rect x="6" y="6" width="244" height="244" rx="52"/></clipPath>
<g clip-path="url(#r)">{background(256, 256, bg[0], bg[1], "g")}{sparkles(256, 256)}
<g transform="translate(128 128) scale(0.82)">{draw(colours)}</g></g>
<rect x="6" y="6" width="244" height="244" rx="52" fill="none" stroke="{INK}" stroke-width="10"/></svg>''')
    # Logo: the name on a bevelled ribbon.
    write(f"{code}_logo.svg", f'''<svg xmlns="http://www.w3.org/2000/svg" width="512" height="200" viewBox="0 0 512 200">
<path d="M28 40 L484 24 L470 170 L42 182 Z" fill="{colours[0]}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>
<path d="M40 52 L472 38 L468 70 L44 82 Z" fill="#ffffff" opacity="0.25"/>
<text x="256" y="{112 if line2 else 125}" text-anchor="middle" font-family="Play" font-weight="bold" font-size="64" fill="#ffffff" stroke="{INK}" stroke-width="8" paint-order="stroke">{line1}</text>
<text x="256" y="162" text-anchor="middle" font-family="Play" font-weight="bold" font-size="44" fill="{colours[1]}" stroke="{INK}" stroke-width="7" paint-order="stroke">{line2}</text></svg>''')
    # Picture: the image popup's still, portrait.
    write(f"{code}_image.svg", f'''<svg xmlns="http://www.w3.org/2000/svg" width="600" height="760" viewBox="0 0 600 760">
{background(600, 760, bg[0], bg[1], "g")}{sparkles(600, 760)}
<ellipse cx="300" cy="640" rx="260" ry="60" fill="{INK}" opacity="0.25"/>
<g transform="translate(300 400) scale(2.1)">{draw(colours)}</g>
<g transform="translate(120 150) scale(0.6) rotate(-12)">{draw(colours)}</g></svg>''')
    # Video: the character bounces in, spins and waves for three seconds, looping cleanly.
    write(f"{code}_video_480.movie", f'''# The promotion's video of {line1} {line2}: made from the same drawing as its icon.
size: [480, 640]
rate: 24
length: 3
background: "{bg[1]}"
sound: "-30dB: @0.1 bell(C6, 0.2) + @1.6 bell(G5, 0.2)"
layers:
  - svg: >-
      {background(480, 640, bg[0], bg[1], "g").replace('width="480" height="640"', 'x="-240" y="-320" width="480" height="640"')}
  - svg: >-
      <g transform="scale(1.7)">{draw(colours).replace(chr(10), ' ')}</g>
    keys:
      0: {{y: 40, scale: 0.9, rotate: -6}}
      0.75: {{y: -30, scale: 1.05, rotate: 6, ease: inout}}
      1.5: {{y: 40, scale: 0.95, rotate: -6, ease: inout}}
      2.25: {{y: -20, scale: 1.05, rotate: 4, ease: inout}}
      3: {{y: 40, scale: 0.9, rotate: -6, ease: inout}}
  - svg: <circle r="10" fill="#ffffff" opacity="0.6"/>
    keys:
      0: {{x: -160, y: 260, alpha: 0}}
      1: {{x: -120, y: -200, alpha: 1}}
      2: {{x: -80, y: -280, alpha: 0}}
  - svg: <circle r="14" fill="#ffffff" opacity="0.5"/>
    keys:
      0: {{x: 150, y: 300, alpha: 0}}
      1.5: {{x: 170, y: -100, alpha: 1}}
      3: {{x: 140, y: -300, alpha: 0}}
''')
print("written to", OUT)

# The hub's header: the maker's banner with "More games" drawn in each language that the game ships. The content
# server hands out one picture a language; the hub asks for the one of the player's language.
HEADER_TEXTS = {"EN": "More games", "FR": "Plus de jeux", "DE": "Mehr Spiele", "ES": "Más juegos",
                "RU": "Ещё игры", "ZH": "更多游戏"}

def star(x, y, r, fill):
    points = []
    for i in range(10):
        import math
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{x + radius * math.cos(angle):.1f},{y - radius * math.sin(angle):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'

def header(text):
    size = 60 if len(text) <= 10 else 52
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="600" height="160" viewBox="0 0 600 160">
<defs><linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe873"/>
<stop offset="0.55" stop-color="#ffc02a"/><stop offset="1" stop-color="#cf7a0e"/></linearGradient></defs>
<g stroke="{INK}" stroke-width="8" stroke-linejoin="round">
<path d="M8 58 L92 50 L92 130 L20 136 L44 96 Z" fill="#1b56c4"/>
<path d="M592 58 L508 50 L508 130 L580 136 L556 96 Z" fill="#1b56c4"/>
<path d="M70 16 L536 8 Q552 8 550 24 L536 132 Q534 148 518 148 L64 152 Q48 152 50 136 L56 30 Q58 16 70 16 Z"
 fill="url(#gold)"/></g>
<path d="M76 28 L528 20 L524 52 L72 60 Z" fill="#ffffff" opacity="0.3"/>
<path d="M62 140 L520 136" stroke="#a85a08" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
{star(92, 26, 20, "#35e0ff")}{star(512, 138, 16, "#3ddc84")}{star(540, 26, 12, "#ffffff")}
<text x="300" y="{82 + size * 0.36:.0f}" text-anchor="middle" font-family="Play, WenQuanYi Micro Hei" font-weight="bold"
 font-size="{size}" fill="#ffffff" stroke="{INK}" stroke-width="10" stroke-linejoin="round" paint-order="stroke">{text}</text>
</svg>'''

for language, text in HEADER_TEXTS.items():
    write(f"MoreTavixMagic_{language}.svg", header(text))
print("headers written to", OUT)
