#!/usr/bin/env python3
"""Writes the chapter where the old lift comes out on the control floor: its map
content/maps/story/story10.qxmap and its scene content/scenes/story10.json.

The lift of the chapter before stops at the top of its shaft; the hero steps out onto the control
floor of the old works, crosses its broken floor, climbs to the fuse room's gallery and pulls the main
lever, which switches off the gallery's barrier and raises the floor's main gate; the door to the
sorting yard is at the far end. The map holds the level's world objects; the scene holds the chapter
controller, the story part of each checkpoint, the guide robot, the terminal that speaks while the
hero stands at it, the lever and the gate that the step sequencer lifts. Places and thresholds are written once here, for both files. Lines are keys of
content/localization/*.d/story10.json.

Run from anywhere: python3 tools/gen_story10.py
With --check it writes nothing and fails when a file differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402
from gen_story_robots import lift as old_lift  # noqa: E402

HAPPY, TALK, SURPRISED, SAD, WINK = range(5)
MAP = os.path.join(ss.ROOT, "content", "maps", "story", "story10.qxmap")

# Type codes of the map's records (content/catalogue.md).
BLOCK, CHECKPOINT, GROUND, COIN, ACID, STAR, JUMPER = 0, 2, 4, 6, 9, 10, 11
CONVEYOR, SWITCHING, CRUMBLING, SPIKES = 21, 22, 24, 27

GALLERY_TOP = 6         # the fuse room's upper floor
CEILING = 11            # the underside of the fuse room's roof
GATE_X = 66             # the main gate, floor to roof
GATE_RISE = 8           # how far the sequencer lifts it
RAIL_X = 54.3           # the barrier at the gallery's right end
LEVER = (51.5, GALLERY_TOP)


def level():
    """The map's records after the header: (code, x, y, w, h, parameters)."""
    r = []

    def add(code, x, y, w=1, h=1, params=None):
        r.append((code, x, y, w, h, params))

    # The top of the shaft and the corridor out of it.
    add(GROUND, -2.5, 5, 1, 12)
    add(GROUND, 7.5, -1, 19, 2)
    add(CHECKPOINT, 0, 0.5)
    add(COIN, 5, 1)
    add(BLOCK, 11, 0.75, 1, 1.5)
    add(COIN, 11, 2.5)
    add(COIN, 14, 1)
    # Broken floor: two plates that flicker in turn over the acid.
    add(ACID, 22, -3.5, 10, 1)
    add(SWITCHING, 20, -0.25, 2, 0.5, [1.6, 1.2, 0])
    add(SWITCHING, 24, -0.25, 2, 0.5, [1.6, 1.2, 1.4])
    add(COIN, 20, 1.5)
    add(COIN, 24, 1.5)
    # The fuse room: its floor, the spring to the gallery, the gallery and the roof over both.
    add(GROUND, 36.5, -1, 19, 2)
    add(CHECKPOINT, 29, 0.5)
    add(JUMPER, 38, 0.5, 1, 1, [21])
    add(GROUND, 46.5, 1.5, 1, 7)
    add(GROUND, 47, GALLERY_TOP - 0.5, 14, 1)
    add(GROUND, 50, CEILING + 0.5, 22, 1)
    add(COIN, 42, 1)
    add(COIN, 44, 1)
    add(STAR, 45, GALLERY_TOP + 2.8)
    add(COIN, 48, GALLERY_TOP + 1)
    # The pocket under the gallery's end, shut by the gate; its roof runs on over the gate.
    add(GROUND, 63, -1, 18, 2)
    add(GROUND, 66.5, CEILING + 0.5, 11, 1)
    add(CHECKPOINT, 58, 0.5)
    add(COIN, 60, 1)
    # Past the gate: crumbling stones over acid.
    add(ACID, 78, -3.5, 12, 1)
    add(CRUMBLING, 75, -0.5, 1, 1)
    add(CRUMBLING, 78.5, -0.5, 1, 1)
    add(CRUMBLING, 82, -0.5, 1, 1)
    add(COIN, 78.5, 1.5)
    # A belt that runs against the hero, with spikes to jump.
    add(GROUND, 86, -1, 4, 2)
    add(CHECKPOINT, 86, 0.5)
    add(GROUND, 92, -1, 8, 1)
    add(CONVEYOR, 92, -0.25, 8, 0.5, [-2])
    add(SPIKES, 90.5, 0.25, 1, 0.5)
    add(SPIKES, 93.5, 0.25, 1, 0.5)
    add(GROUND, 97, -1, 2, 2)
    add(COIN, 90.5, 2.2)
    add(COIN, 93.5, 2.2)
    # The last jump over acid, then the door to the sorting yard.
    add(ACID, 101.5, -3.5, 7, 1)
    add(GROUND, 113.5, -1, 17, 2)
    add(COIN, 101.5, 2)
    add(CHECKPOINT, 116, 0.5)
    add(GROUND, 122.5, 5, 1, 12)
    return r


def number(v):
    return ("%g" % v) if isinstance(v, float) else str(v)


def map_text():
    header = ("2;1;0;2B3452FF;12;124;22;-6;-8;1;0;L;Chapter 11 cleared: the power is back on the control "
              "floor.;L;")
    lines = [header]
    for i, (code, x, y, w, h, params) in enumerate(level(), start=1):
        line = ";".join(number(v) for v in (code, i, x, y, w, h)) + ";;"
        if params:
            line += "¶;" + ";".join(number(p) for p in params) + ";¶;"
        lines.append(line)
    return "\n".join(lines) + "\n"


def sprite(name, picture, position=(0, 0), colour="#FFFFFF", order=4, layer="Default", size=None,
           extra=(), active=True, scale=None):
    c = {"type": "SpriteRenderer", "sprite": picture, "color": colour, "sortingLayer": layer,
         "sortingOrder": order}
    if size:
        c["drawMode"], c["size"] = "tiled", list(size)
    node = {"name": name, "position": list(position), "components": [c, *extra]}
    if not active:
        node["active"] = False
    if scale:
        node["scale"] = [scale[0], scale[1], 1]
    return node


def label(name, position, key, size=0.3, colour="#FFE08A"):
    return {"name": name, "position": list(position), "components": [
        {"type": "TextMesh", "text": key, "characterSize": size, "color": colour, "anchor": "MiddleCenter",
         "sortingOrder": 20},
        {"type": "LocTextScr"}]}


def arrival_lift():
    """The car of the chapter before, standing at the top of its shaft with both doors shut; a second
    after the start its lamp goes out and the door to the corridor opens."""
    car = old_lift("Lift", (0, 0), 0, "")
    car["components"] = [c for c in car["components"] if c["type"] not in ("MoveGO", "Rigidbody2D")]
    car["components"][0]["pp"] = 1
    kept = []
    for child in car["children"]:
        if child["name"] == "aboard":
            continue
        if child["name"] in ("doorL", "doorR", "lampOn"):
            child["active"] = True
        if child["name"] in ("openL", "openR", "lampOff"):
            child["active"] = False
        kept.append(child)
    car["children"] = kept + [{"name": "opener", "components": [
        {"type": "InvokeByTimer", "timer": 1, "doByTimer": [
            ss.call("Lift", "ElevatorScr", "SetRightDoor", False),
            ss.call("Lift", "ElevatorScr", "SetElevator", False),
            ss.call("Lift", "ElevatorScr", "PlayDoorSound", True)]}]}]
    return car


# What the lever changes, as lists of objects shown and hidden; a continue past the pocket puts the
# same back, with the gate already up.
POWER_OFF = ["PowerLever/up", "PowerLever/pull", "GalleryRail", "Lamps/red0", "Lamps/red1", "Lamps/red2"]
POWER_ON = ["PowerLever/down", "Lamps/green0", "Lamps/green1", "Lamps/green2"]


def power():
    gate_x, gate_y = GATE_X, CEILING / 2
    return [
        # The lever: the hero throws it by running into it.
        {"name": "PowerLever", "position": [LEVER[0], LEVER[1], 0], "children": [
            sprite("up", "ctl_lever_up", (0, 0.75), order=6),
            sprite("down", "ctl_lever_down", (0, 0.75), order=6, active=False),
            {"name": "pull", "position": [0, 0.9, 0], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 1.8]},
                {"type": "TriggerEventInvoke", "onEnter": [
                    ss.call("Gate", "WhatToDoGO", "DoNow"),
                    ss.call("Power", "AnimFuncScr", "SetEnableAll"),
                    ss.call("Power", "AnimFuncScr", "SetDisableAll"),
                    ss.call("PowerLever/click", "MyAUS", "Play")]}]},
            {"name": "click", "components": [{"type": "AudioSource", "clip": "switch"},
                                             {"type": "MyAUS", "aus": "PowerLever/click"}]}]},
        {"name": "Power", "components": [
            {"type": "AnimFuncScr", "EnableGo": POWER_ON, "DisableGo": POWER_OFF}]},
        {"name": "PowerRestored", "components": [
            {"type": "AnimFuncScr", "EnableGo": POWER_ON + ["GateUp"], "DisableGo": POWER_OFF + ["Gate"]}]},
        # The barrier that keeps the hero on the gallery until the power is on.
        {"name": "GalleryRail", "position": [RAIL_X, GALLERY_TOP + 2.5, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "ctl_barrier", "sortingOrder": 5},
            {"type": "BoxCollider2D", "size": [0.6, 5]}]},
        # Three lamps over the gate: red while it has no power, green once it has.
        {"name": "Lamps", "position": [GATE_X - 3, GALLERY_TOP + 1.5, 0], "children": [
            *[sprite("red%d" % i, "ctl_lamp", (i * 0.8, 0), "#FF4040", 6, scale=(0.6, 0.6)) for i in range(3)],
            *[sprite("green%d" % i, "ctl_lamp", (i * 0.8, 0), "#38E54D", 6, active=False, scale=(0.6, 0.6))
              for i in range(3)]]},
        # The gate, lifted by its own queue of steps: a pause, the climb into the roof, a thud.
        {"name": "Gate", "position": [gate_x, gate_y, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "ctl_gate", "sortingLayer": "Back", "sortingOrder": 8},
            {"type": "BoxCollider2D", "size": [1, CEILING]},
            {"type": "WhatToDoGO", "wtdList": "GateSteps"},
            {"type": "AudioSource", "clip": "update_hum", "volume": 0.6}, {"type": "MyAUS", "aus": "Gate"}]},
        {"name": "GateUp", "position": [gate_x, gate_y + GATE_RISE, 0], "active": False, "components": [
            {"type": "SpriteRenderer", "sprite": "ctl_gate", "sortingLayer": "Back", "sortingOrder": 8}]},
        {"name": "GateSteps", "children": [
            {"name": "wait", "components": [{"type": "WTDDot", "kind": 1, "arg": 0.6}]},
            {"name": "hum", "components": [{"type": "WTDDot", "kind": 2, "events": [
                ss.call("Gate", "MyAUS", "Play")]}]},
            {"name": "up", "position": [gate_x, gate_y + GATE_RISE, 0], "components": [
                {"type": "WTDDot", "kind": 0, "arg": 2.5}]},
            {"name": "thud", "components": [{"type": "WTDDot", "kind": 2, "events": [
                ss.call("PowerLever/click", "MyAUS", "Play")]}]}]},
        {"name": "GateFrame", "position": [gate_x, CEILING / 2, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "ctl_gate_frame", "drawMode": "sliced", "size": [1.6, CEILING],
             "sortingLayer": "Back", "sortingOrder": 2, "color": "#9AA3B5"}]},
    ]


def decor():
    room = [
        # The walls of the control floor behind everything.
        sprite("WallCorridor", "ctl_wall", (18.5, 4.5), order=0, layer="Back", size=(41, 9)),
        sprite("WallFuse", "ctl_wall", (50, 5.5), "#C8D0E0", order=0, layer="Back", size=(22, 11)),
        sprite("WallPocket", "ctl_wall", (66.5, 5.5), "#B0B8C8", order=0, layer="Back", size=(11, 11)),
        sprite("WallHall", "ctl_wall", (97, 4.5), order=0, layer="Back", size=(50, 9)),
        sprite("FuseBox", "ctl_fuse_box", (LEVER[0] - 2.5, GALLERY_TOP + 2), order=3, layer="Back",
               scale=(1.4, 1.4)),
        sprite("HallDoor", "ctl_hall_door", (119.5, 2.5), order=3, layer="Back"),
    ]
    for i, x in enumerate((8, 17, 33, 58, 72, 88, 106)):
        room.append(sprite("Cable%d" % i, "ctl_cable", (x, 6), order=1, layer="Back", size=(0.25, 6)))
    return room


def terminal():
    """The dead terminal at the fuse room's door: it speaks while the hero stands at it."""
    lines = ["story10_terminal_%d" % i for i in range(3)]
    return {"name": "Terminal", "position": [33, 0, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [3, 2], "offset": [0, 1]},
        {"type": "DialogPlace", "text": lines, "isKey": True, "faceMas": ["ctl_terminal_portrait"] * len(lines)}],
        "children": [sprite("screen", "ctl_terminal", (0, 1), order=3, layer="Back")]}


def scene():
    return ss.scene([
        ss.controller(11, "story/story10"),
        *ss.interface("story10_title", "story10_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        # The pocket can only be reached with the power on; continued there, it is on again.
        ss.checkpoint(2, on_activate=[ss.call("PowerRestored", "AnimFuncScr", "SetEnableAll"),
                                      ss.call("PowerRestored", "AnimFuncScr", "SetDisableAll")]),
        ss.checkpoint(3),
        # The finish's box reaches out ahead of its flag, so the chapter is saved as done before the win.
        ss.checkpoint(4, size=(3, 2), offset=(0, 0.5)),
        arrival_lift(),
        ss.guide("Guide", (6, 0.8), ["story10_a%d" % i for i in range(4)], [HAPPY, TALK, SAD, TALK],
                 min_max=(-1.5, 1.5)),
        ss.guide("GuideHall", (109, 0.8), ["story10_b%d" % i for i in range(3)], [SURPRISED, TALK, WINK],
                 min_max=(-1.5, 1.5)),
        terminal(),
        *power(),
        *decor(),
        label("HintLever", (LEVER[0], LEVER[1] + 2.4), "story10_hint_lever"),
    ])


def write_map(check):
    text = map_text()
    return ss.write_text(MAP, text, check)


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    if not write_map(check):
        stale.append("story10.qxmap")
    if not ss.write("story10", scene(), check):
        stale.append("story10.json")
    if stale:
        print("chapter 11 files not current (run tools/gen_story10.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
