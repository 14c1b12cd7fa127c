#!/usr/bin/env python3
"""Writes the scenes of the challenge levels, content/scenes/cm1.json to cm16.json.

Each scene is the map play scene ("LoadMap") made into one challenge level: it plays its own map from
content/maps/challenge/, keeps its progress and shared room under the scene's name, and shows the
level's three tasks (every coin, no death, a finish inside the time below) in a panel under the coin
counter. The levels themselves are the map files, built by hand; this script writes only the scenes
around them, from the table below.

Run from anywhere: python3 tools/gen_challenges.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes")
MAPS = os.path.join(ROOT, "content", "maps")

# id, map under content/maps (no extension), time task in seconds.
LEVELS = [
    (1, "challenge/01-first-run", 20),
    (2, "challenge/02-stepping-stones", 25),
    (3, "challenge/03-frozen-lake", 22),
    (4, "challenge/04-chimney", 22),
    (5, "challenge/05-dash-canyon", 15),
    (6, "challenge/06-spring-garden", 18),
    (7, "challenge/07-factory", 20),
    (8, "challenge/08-sky-ribbon", 15),
    (9, "challenge/09-canopy", 15),
    (10, "challenge/10-locks", 22),
    (11, "challenge/11-gatehouse", 18),
    (12, "challenge/12-ice-citadel", 22),
    (13, "challenge/13-hook-and-dash", 16),
    (14, "challenge/14-sky-stairs", 18),
    (15, "challenge/15-crusher-hall", 18),
    (16, "challenge/16-summit", 22),
]


def rect(anchor, pos, size, pivot=(0, 1)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(name, text, pos, size, colour, font=22, align="MiddleLeft"):
    return {"name": name, "components": [
        rect((0, 1), pos, size),
        {"type": "Text", "text": text, "fontSize": font, "alignment": align, "color": colour,
         "raycastTarget": False}]}


def mark(name, pos, active):
    # A tick beside a task line, shown once the task is met.
    node = label(name, "\u2714", pos, (30, 30), "#7CFC9A", 24, "MiddleCenter")
    node["active"] = active
    return node


def scene(level_id, map_name, win_time):
    panel = "TaskUI/tasks"
    return {
        "extends": "LoadMap",
        "objects": [
            {"name": "Challenge", "components": [
                {"type": "ChallengeLevelScr", "map": map_name},
                {"type": "TaskManagerScr", "winTime": win_time,
                 "coinCount": panel + "/coins", "additionalTask": panel + "/time",
                 "coinComplite": panel + "/coinsDone", "deathComplite": panel + "/deathDone"},
                # The panel follows the level four times a second.
                {"type": "MyEventTimer", "timer": 0.25, "isLoop": True,
                 "myEvent": [{"target": "Challenge", "component": "TaskManagerScr", "method": "Refresh"}]},
            ]},
            {"name": "TaskUI", "components": [
                {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                 "matchWidthOrHeight": 0.5, "sortingOrder": 5}],
             "children": [
                {"name": "tasks", "components": [
                    rect((0, 1), (20, -90), (250, 112)),
                    {"type": "Image", "sprite": "block_round", "color": "#00000055", "raycastTarget": False}],
                 "children": [
                    label("title", "LEVEL %d" % level_id, (12, -4), (220, 26), "#FFE828", 18),
                    label("coinsCaption", "COINS", (12, -30), (90, 26), "#FFFFFF"),
                    label("coins", "0/0", (100, -30), (100, 26), "#FFFFFF"),
                    mark("coinsDone", (210, -28), False),
                    label("death", "NO DEATHS", (12, -56), (180, 26), "#FFFFFF"),
                    mark("deathDone", (210, -54), True),
                    label("time", "", (12, -82), (230, 26), "#FFFFFF"),
                ]},
            ]},
        ],
    }


def render(obj):
    return json.dumps(obj, indent=1, ensure_ascii=False) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for level_id, map_name, win_time in LEVELS:
        if not os.path.isfile(os.path.join(MAPS, map_name + ".qxmap")):
            stale.append("missing map " + map_name)
        path = os.path.join(SCENES, "cm%d.json" % level_id)
        text = render(scene(level_id, map_name, win_time))
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("challenge scenes not current (run tools/gen_challenges.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
