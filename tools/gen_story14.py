#!/usr/bin/env python3
"""Writes the scene of chapter 15's cargo line: content/scenes/story14.json.

The level is the map content/maps/story/story14.qxmap, built by hand: the floors, the two bot shelves
with their carrier bots and bot controllers, the acid pits, the ledges, the coins, the star and the
checkpoints. This script writes what a map cannot place: the chapter script that keeps the hero facing
right, the loader that puts cargo on every empty bot passing under it, the two bridges (one rises from
the first pit when the hero steps on the plate, the crane lowers the other when the guide robot calls
it), the power-ups that give back the jump and walking left, the guide robot's three posts and the
signs, with their lines as keys of content/localization/*.d/story14.json.

The hero starts without the jump and without walking left. A continue puts back what each checkpoint
had behind it: the first bridge, the crane's bridge and the jump's power-up.

Run from anywhere: python3 tools/gen_story14.py
With --check it writes nothing and fails when the scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402

HAPPY, TALK, SURPRISED, SAD, WINK = range(5)
CHAPTER = "Chapter14"

# Where things stand (x of the map; the floor's top is at y 0).
PLATE1 = 19.5            # the plate that raises the first bridge
PIT1 = (25, 4)           # middle and width of the first pit
PIT2 = (47.5, 7)         # of the second, which the crane spans
LOADER = (14, 3.5)       # the loader's middle: its area reaches both shelves
BRIDGE_Y = -0.25         # a bridge in place: its top level with the floor
JUMP_GIFT = (57, 0.7)    # the power-up that gives back the jump
TURN_GIFT = (84, 0.7)     # the power-up that gives back walking left
CRANE_Y = 4.4            # where the crane holds the second bridge until it is called


def sprite(name, picture, pos=(0, 0), colour="#FFFFFF", order=0, layer="Default", size=None, scale=None,
           active=True, children=None, extra=None):
    look = {"type": "SpriteRenderer", "sprite": picture, "color": colour, "sortingLayer": layer,
            "sortingOrder": order}
    if size:
        look.update({"drawMode": "tiled" if picture == "block_striped" else "sliced", "size": list(size)})
    node = {"name": name, "position": [pos[0], pos[1], 0], "components": [look] + list(extra or [])}
    if scale:
        node["scale"] = [scale[0], scale[1], 1]
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def sign(name, key, pos, colour="#FFFFFF", size=0.4):
    """A localised line standing in the level."""
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [
        {"type": "TextMesh", "text": key, "color": colour, "characterSize": size, "anchor": "MiddleCenter",
         "alignment": "Center", "sortingOrder": 20},
        {"type": "LocTextScr"}]}


def call(method, arg=None):
    return ss.call(CHAPTER, "Story14Scr", method, arg)


def barrier(name, x):
    """A striped gate that keeps the hero from a pit until its bridge is there."""
    return sprite(name, "block_striped", (x, 1.25), "#E85D5D", 4, size=(0.4, 2.5),
                  extra=[{"type": "BoxCollider2D", "size": [0.4, 2.5]}])


def bridge(name, start, end, width, speed, children=None):
    """A span that a cue sends from `start` to `end` once (a one-way walk of a mover)."""
    return sprite(name, "block_striped", start, "#C9A227", 3, size=(width, 0.5), children=children, extra=[
        {"type": "BoxCollider2D", "size": [width, 0.5]},
        {"type": "MyPositionMovingScr", "onAwake": False, "mode": 0, "speed": speed,
         "posQueue": [[end[0], end[1], 0]]}])


# The cargo the loader can give. The last one is the loader's own showpiece, which it never hands out.
CARGO = [("crate", "s14_crate"), ("barrel", "s14_barrel"), ("battery", "s14_battery"), ("golden", "s14_golden")]


def cargo(name, picture):
    # No collider: thrown cargo falls down the chute through everything, and goes a while later.
    return sprite(name, picture, (0, 0), order=9, scale=(0.7, 0.7), active=False, extra=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 1},
        {"type": "MyDestroyTimerScr", "timer": 10}])


def loader():
    x, y = LOADER
    return {"name": "Loader", "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 3.0]},
        {"type": "Story14Trigger", "goMass": ["Loader/cargo/%s" % n for n, _ in CARGO]}],
        "children": [
            {"name": "cargo", "children": [cargo(n, p) for n, p in CARGO]},
            sprite("post", "square", (-1.3, -0.9), "#3B4252", 1, "Back", size=(0.25, 5.2)),
            sprite("head", "s14_loader", (0, 1.7), order=6, scale=(2.2, 1.2)),
            sprite("arm1", "square", (0, 1.3), "#2A2F3A", 2, size=(0.12, 0.5)),
            sprite("arm2", "square", (0, -0.35), "#2A2F3A", 2, size=(0.12, 0.5)),
            sprite("show", "s14_golden", (1.6, 1.75), order=7, scale=(0.5, 0.5)),
            sign("label", "story14_sign_loader", (0, 1.75), "#FFE828", 0.25)]}


def plate(name, x, on_enter):
    return {"name": name, "position": [x, 0.1, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 1]},
        {"type": "StoryHeroArea", "onEnter": on_enter}],
        "children": [sprite("look", "s14_plate", (0, -0.02), order=5, scale=(1.3, 1.3))]}


def crane():
    """The crane over the second pit: its latches let the bridge down on Act2."""
    x, w = PIT2
    # The cables reach far above the span, so they still hang from the beam once it is down.
    cable = lambda side: sprite("cable" + side, "square", ((w / 2 - 0.4) * (1 if side == "R" else -1), 5),
                                "#2A2F3A", 2, size=(0.08, 10))
    return [
        bridge("Bridge2", (x, CRANE_Y), (x, BRIDGE_Y), w, 6, children=[cable("L"), cable("R")]),
        sprite("CraneBeam", "block_round", (x, CRANE_Y + 0.9), "#5A6478", 5, size=(w + 2, 0.6), children=[
            sign("label", "story14_sign_crane", (0, 0.02), "#FFE828", 0.3)]),
        sprite("Latches", "square", (x, CRANE_Y + 0.4), "#E85D5D", 6, size=(w + 0.6, 0.2)),
    ]


def story14():
    x1, w1 = PIT1
    cp_gift = [call("Act2"), ss.call("Barrier2", "GOsController", "SetAll", False),
               ss.call("JumpGift", "Story14GiveJump", "GiveJump")]
    # The guide's first line calls the crane; the barrier goes once the bridge is down to walk on.
    crane_cues = [
        {"name": "callCrane", "components": [{"type": "DialogEventsOnId", "step": 0, "waitTime": 0.3, "events": [
            call("Act2"), ss.call("JumpGift", "Story14GiveJump", "GiveJump")]}]},
        {"name": "openGate", "components": [{"type": "DialogEventsOnId", "step": 0, "waitTime": 1.3, "events": [
            ss.call("Barrier2", "GOsController", "SetAll", False)]}]}]
    return ss.scene([
        ss.controller(15, "story/story14", game={"isLeft": False, "isUp": False}),
        *ss.interface("story14_title", "story14_subtitle"),
        ss.checkpoint(0),
        # A continue past a bridge finds it in place; past the crane, the jump is waiting too.
        ss.checkpoint(1, on_activate=[call("Act1")]),
        ss.checkpoint(2, on_activate=cp_gift),
        ss.checkpoint(3, size=(2.5, 2.5)),
        {"name": CHAPTER, "components": [
            {"type": "Story14Scr", "toDisab1": ["Barrier1/gate"], "toDisab2": ["Latches"],
             "moveGO": "Bridge1", "moveGO2": "Bridge2"}]},
        loader(),
        sign("ChuteSign", "story14_sign_chute", (x1, 2.4), "#FFE828", 0.35),
        sign("OneWay", "story14_sign_oneway", (7.5, 1.2), "#9FD3F2", 0.3),
        plate("Plate1", PLATE1, [call("Act1")]),
        {"name": "Barrier1", "children": [barrier("gate", x1 - w1 / 2 - 0.3)]},
        bridge("Bridge1", (x1, -2.6), (x1, BRIDGE_Y), w1, 6),
        {"name": "Barrier2", "components": [{"type": "GOsController", "objects": ["Barrier2/gate"]}],
         "children": [barrier("gate", PIT2[0] - PIT2[1] / 2 - 0.3)]},
        *crane(),
        {"name": "JumpGift", "components": [{"type": "Story14GiveJump", "jumpGO": "JumpGift/power"}], "children": [
            sprite("power", "s14_jump", JUMP_GIFT, order=8, scale=(0.8, 0.8), active=False, extra=[
                {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
                {"type": "PowerUpScr", "power": 4, "isAdd": True}])]},
        sign("JumpSign", "story14_sign_jump", (JUMP_GIFT[0], 2.2), "#7CFC9A", 0.3),
        # At the end wall walking left comes back, and with it the hero may face as it likes.
        sprite("TurnGift", "s14_turn", TURN_GIFT, order=8, scale=(0.8, 0.8), extra=[
            {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
            {"type": "PowerUpScr", "power": 2, "isAdd": True}]),
        ss.guide("Guide", (3.5, 0.8), ["story14_a%d" % i for i in range(4)], [SURPRISED, TALK, HAPPY, WINK],
                 min_max=(-1, 2)),
        ss.guide("GuideCrane", (39.5, 0.8), ["story14_b%d" % i for i in range(3)], [TALK, HAPPY, WINK],
                 min_max=(-1.5, 1.5), fields={"showDialogEvent": [
                     ss.call("GuideCrane/" + c["name"], "DialogEventsOnId", "DoIt") for c in crane_cues]},
                 children=crane_cues),
        ss.guide("GuideTop", (85.5, 0.8), ["story14_c%d" % i for i in range(2)], [HAPPY, WINK],
                 min_max=(-1.5, 1.5)),
    ])


def main():
    check = "--check" in sys.argv[1:]
    if not ss.write("story14", story14(), check):
        print("story14 scene not current (run tools/gen_story14.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
