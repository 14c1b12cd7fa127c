#!/usr/bin/env python3
"""Writes content/sprites/story_guide.json: the guide robot of the story chapters.

The robot is drawn once, on a 96 x 96 grid: its body (a rounded head with a dark screen, side lamps,
an antenna and a small hovering base), and its faces, which are drawn on the screen's place alone so
that a face sprite laid over the body shows it. The dialog box's portraits are the body and a face
together, on a round backdrop, drawn larger.

Run from anywhere: python3 tools/gen_guide_sprites.py
With --check it writes nothing and fails when the file differs from what it would write.
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "sprites", "story_guide.json")

INK = "#24313F"
SHELL = "#EEF3F6"
SCREEN = "#1B2838"
LAMP = "#3FC1B0"
GLOW = "#8FF3E4"
ANTENNA = "#FFC94A"

FACES = ["happy", "talk", "surprised", "sad", "wink"]


def body(s, dx=0, dy=0):
    """The robot without its face, scaled by s and moved by (dx, dy) pixels."""
    def r(x, y, w, h):
        return [round(dx + x * s, 2), round(dy + y * s, 2), round(w * s, 2), round(h * s, 2)]

    def p(x, y):
        return [round(dx + x * s, 2), round(dy + y * s, 2)]
    w = max(1, round(3 * s))
    return [
        {"shape": "ellipse", "rect": r(34, 2, 28, 8), "fill": GLOW + "66"},
        {"shape": "line", "from": p(48, 76), "to": p(48, 88), "width": w, "fill": INK},
        {"shape": "circle", "rect": r(42, 84, 12, 12), "fill": ANTENNA, "outline": INK, "outlineWidth": w},
        {"shape": "roundrect", "rect": r(32, 10, 32, 20), "radius": round(8 * s, 2), "fill": "#C8D4DC",
         "outline": INK, "outlineWidth": w},
        {"shape": "circle", "rect": r(4, 44, 14, 14), "fill": LAMP, "outline": INK, "outlineWidth": w},
        {"shape": "circle", "rect": r(78, 44, 14, 14), "fill": LAMP, "outline": INK, "outlineWidth": w},
        {"shape": "roundrect", "rect": r(12, 26, 72, 52), "radius": round(16 * s, 2), "fill": SHELL,
         "outline": INK, "outlineWidth": w},
        {"shape": "roundrect", "rect": r(20, 34, 56, 36), "radius": round(9 * s, 2), "fill": SCREEN},
    ]


def face(kind, s, dx=0, dy=0):
    """The lit face on the screen (which spans x 20..76, y 34..70 of the body)."""
    def r(x, y, w, h):
        return [round(dx + x * s, 2), round(dy + y * s, 2), round(w * s, 2), round(h * s, 2)]

    def p(x, y):
        return [round(dx + x * s, 2), round(dy + y * s, 2)]
    w = max(1, round(3 * s))
    eye = lambda x, y, d: {"shape": "circle", "rect": r(x - d / 2, y - d / 2, d, d), "fill": GLOW}
    line = lambda a, b: {"shape": "line", "from": p(*a), "to": p(*b), "width": w, "fill": GLOW}
    if kind == "happy":
        return [eye(38, 56, 9), eye(58, 56, 9), line((40, 46), (48, 42)), line((48, 42), (56, 46))]
    if kind == "talk":
        return [eye(38, 57, 8), eye(58, 57, 8),
                {"shape": "ellipse", "rect": r(42, 40, 12, 8), "fill": GLOW}]
    if kind == "surprised":
        return [eye(38, 57, 12), eye(58, 57, 12),
                {"shape": "circle", "rect": r(44, 39, 8, 8), "outline": GLOW, "outlineWidth": w}]
    if kind == "sad":
        return [line((33, 58), (43, 55)), line((53, 55), (63, 58)), line((40, 42), (48, 46)),
                line((48, 46), (56, 42))]
    if kind == "wink":
        return [eye(38, 56, 9), line((53, 56), (63, 56)), line((40, 46), (48, 42)), line((48, 42), (56, 46))]
    raise ValueError(kind)


def sprites():
    out = {"guide_body": {"size": [96, 96], "shapes": body(1)}}
    for kind in FACES:
        out["guide_face_" + kind] = {"size": [96, 96], "shapes": face(kind, 1)}
    # The dialog box's portrait: 128 pixels, the robot a third larger, on a soft round backdrop.
    for kind in FACES:
        s, dx, dy = 1.2, 6.4, 8
        out["guide_portrait_" + kind] = {"size": [128, 128], "shapes": [
            {"shape": "circle", "rect": [4, 4, 120, 120], "fill": "#2E4A66"},
            *body(s, dx, dy), *face(kind, s, dx, dy)]}
    return out


def main():
    text = json.dumps(sprites(), indent=1) + "\n"
    old = open(OUT, encoding="utf-8").read() if os.path.exists(OUT) else None
    if old == text:
        return 0
    if "--check" in sys.argv[1:]:
        print("content/sprites/story_guide.json is not current (run tools/gen_guide_sprites.py)")
        return 1
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
