#!/usr/bin/env python3
"""Writes the scenes of the story chapters where the little robots help the hero on:
content/scenes/story2.json, story8.json and story9.json.

The levels are the map files content/maps/story/storyN.qxmap, built by hand; this script writes the
scenes around them: the chapter controller, the chapter's interface, the story part of each
checkpoint, and the objects of each chapter's script, bound to their events by name. Coordinates the
scripts use are fields set here, so a chapter can be laid out again. Lines are keys of
content/localization/*.d/storyN.json.

Run from anywhere: python3 tools/gen_story_robots.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402

HAPPY, TALK, SURPRISED, SAD, WINK = range(5)


def sprite(name, picture, colour, order, position=(0, 0), scale=None, layer="Default", extra=()):
    node = {"name": name, "position": list(position), "components": [
        {"type": "SpriteRenderer", "sprite": picture, "color": colour, "sortingLayer": layer,
         "sortingOrder": order}, *extra]}
    if scale:
        node["scale"] = [scale[0], scale[1], 1]
    return node


def little_robot(name, position, colour="#9EE6FF"):
    """A hovering helper robot: a shift tile the script can send elsewhere, solid to stand on."""
    return {"name": name, "position": list(position), "components": [{"type": "ShiftTileScr"}],
            "children": [
                sprite("body", "bot_body", colour, 4, extra=[{"type": "BoxCollider2D", "size": [0.9, 0.8]}]),
                sprite("face", "bot_face_0", "#FFFFFF", 5),
                sprite("glow", "update_glow", colour + "80", 3, position=(0, -0.55), scale=(1.2, 0.5))]}


def finish(index):
    """The finish's story part: a box wider than the finish's own, so the hero reaches it before the
    finish stops the hero."""
    return ss.checkpoint(index, size=(2.5, 2.5))


def story2():
    pass_call = ss.call("RobotPass", "Story2Event", "PassByRobot")
    return ss.scene([
        ss.controller(3, "story/story2"),
        *ss.interface("story2_title", "story2_subtitle"),
        ss.checkpoint(0),
        # A chapter continued past the start finds the robot already at its post.
        ss.checkpoint(1, on_activate=[pass_call]),
        ss.checkpoint(2),
        ss.checkpoint(3),
        finish(4),
        ss.guide("Guide", (2.5, 0.8), ["story2_a%d" % i for i in range(4)],
                 [SURPRISED, TALK, HAPPY, WINK], min_max=(-1, 1.5)),
        ss.guide("GuideTop", (160, 19.8), ["story2_b%d" % i for i in range(3)],
                 [TALK, HAPPY, WINK], min_max=(-2, 2)),
        little_robot("Robot", (7, 2.4)),
        # Once the hero is past the robot, it flies on ahead to wait under the last ledge.
        {"name": "RobotPass", "position": [9, 0, 0], "components": [
            {"type": "ControllByHeroPos", "onRight": [pass_call]},
            {"type": "Story2Event", "robot1": "Robot", "passPos": [170.5, 21, 0]}]},
    ])


def story8():
    return ss.scene([
        ss.controller(9, "story/story8"),
        *ss.interface("story8_title", "story8_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        finish(2),
        ss.guide("Guide", (2.5, 0.8), ["story8_a%d" % i for i in range(4)], [SAD, TALK, SURPRISED, HAPPY],
                 min_max=(-1, 1.5)),
        ss.guide("GuidePanel", (37, 0.8), ["story8_b%d" % i for i in range(2)], [TALK, WINK], min_max=(-1, 1)),
        # Back into the dark corridor the hero is turned round at an unseen line.
        {"name": "BackStop", "position": [-12, 1.5, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 4]}, {"type": "InvisStop"}],
         "children": [{"name": "back", "position": [5, -1, 0]}]},
        # The broken robot on the floor hands the hero its dash.
        {"name": "BrokenRobot", "position": [6, 0.35, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 1.5]}, {"type": "BrokenRobotScr", "power": 1}],
         "children": [
            {**sprite("body", "bot_body", "#8A8F96", 4, scale=(0.9, 0.9)), "rotation": 80},
            {**sprite("face", "bot_face_1", "#FFFFFF", 5, position=(0.1, 0), scale=(0.9, 0.9)), "rotation": 80},
            sprite("spark", "bot_power", "#FFB35C", 6, position=(0.5, 0.45), scale=(0.3, 0.3))]},
        # An old radio on a crate: used, it plays its tune and its little show, once per run.
        {"name": "Radio", "position": [13, 0.6, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 1.6]},
            {"type": "UsableObjectScr", "startUse": [ss.call("Radio", "Story8EE", "Click")]},
            {"type": "AudioSource", "clip": "story8_tune"},
            {"type": "Story8EE", "aus": "Radio", "go1": "Radio/dancer", "go2": "Radio/lights", "lsr": "Radio/sign"}],
         "children": [
            sprite("box", "block_round", "#7A5A3A", 4, scale=(1.2, 0.8)),
            sprite("speaker", "circle", "#2A2A2A", 5, position=(-0.25, 0), scale=(0.4, 0.4)),
            sprite("sign", "bot_arrow", "#FFE08A", 5, position=(0.3, 0.75), scale=(0.35, 0.35)),
            {**sprite("dancer", "bot_body", "#9EE6FF", 5, position=(1.4, 0.4), scale=(0.6, 0.6)), "active": False},
            {"name": "lights", "active": False, "children": [
                sprite("l0", "update_glow", "#FF6B9A", 3, position=(-1.5, 2.5), scale=(1.5, 1.5), layer="Back"),
                sprite("l1", "update_glow", "#7CFC9A", 3, position=(0, 3), scale=(1.5, 1.5), layer="Back"),
                sprite("l2", "update_glow", "#7FB8FF", 3, position=(1.5, 2.5), scale=(1.5, 1.5), layer="Back")]}]},
        # A control panel by the second flag: its screen lights while the hero stands at it.
        {"name": "Panel", "position": [42, 0.5, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 1]}, {"type": "ControlPanel"}],
         "children": [
            sprite("stand", "square", "#4A5060", 4, scale=(0.3, 1)),
            sprite("screen", "block_round", "#3FC1E8", 5, position=(0, 0.6), scale=(0.9, 0.6))]},
    ])


def lift(name, bottom, top, story9):
    """The old lift: a car on a path mover, its doors and lamp, a motor hum and a click, and a pad
    inside that tells the chapter the hero is aboard."""
    x, y = bottom
    # The far door stays shut, so a hero who walks in stops inside.
    door = lambda side, closed: {  # noqa: E731
        "name": ("door" if closed else "open") + side, "active": closed == (side == "R"),
        "position": [-1.9 if side == "L" else 1.9, 1.2, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "square", "color": "#C9B37A" if closed else "#C9B37A40",
             "drawMode": "sliced", "size": [0.2, 2.4], "sortingOrder": 6},
            *([{"type": "BoxCollider2D", "size": [0.2, 2.4]}] if closed else [])]}
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "MoveGO", "onAwake": False, "mode": 0, "speed": 4, "posQueue": [[x, y, 0], [x, top, 0]]},
        {"type": "ElevatorScr", "ldOn": name + "/doorL", "ldOff": name + "/openL", "rdOn": name + "/doorR",
         "rdOff": name + "/openR", "engOn": name + "/lampOn", "engOff": name + "/lampOff",
         "clickAus": name + "/click"},
        {"type": "AudioSource", "clip": "update_hum", "loop": True, "volume": 0.7},
        # A moving body, so the car lifts who stands in it instead of passing through them.
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}],
        "children": [
            {"name": "floor", "position": [0, -0.25, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#8A7F6A", "drawMode": "tiled",
                 "size": [4, 0.5], "sortingOrder": 5},
                {"type": "BoxCollider2D", "size": [4, 0.5]}]},
            {"name": "roof", "position": [0, 2.55, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#8A7F6A", "drawMode": "tiled",
                 "size": [4, 0.3], "sortingOrder": 5},
                {"type": "BoxCollider2D", "size": [4, 0.3]}]},
            {"name": "back", "position": [0, 1.2, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "square", "color": "#2B2F3A", "drawMode": "sliced",
                 "size": [3.8, 2.4], "sortingLayer": "Back", "sortingOrder": 1}]},
            door("L", True), door("L", False), door("R", True), door("R", False),
            sprite("lampOff", "circle", "#5A3030", 7, position=(0, 2.2), scale=(0.3, 0.3)),
            {**sprite("lampOn", "circle", "#7CFC9A", 7, position=(0, 2.2), scale=(0.3, 0.3)), "active": False},
            {"name": "aboard", "position": [0, 0.8, 0], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 1.4]},
                {"type": "TriggerEventInvoke", "onEnter": [ss.call(story9, "Story9Scr", "GoEnd")]}]},
            {"name": "click", "components": [{"type": "AudioSource", "clip": "switch"}]}]}


def story9():
    return ss.scene([
        ss.controller(10, "story/story9"),
        *ss.interface("story9_title", "story9_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        # The finish tops the shaft; the lift's ride wins the chapter before the hero gets there.
        finish(3),
        ss.guide("Guide", (2.5, 0.8), ["story9_a%d" % i for i in range(3)], [TALK, SAD, HAPPY],
                 min_max=(-1, 1.5)),
        ss.guide("GuideLift", (86.5, 8.8), ["story9_b%d" % i for i in range(3)], [SURPRISED, TALK, WINK],
                 min_max=(-1.5, 1.5)),
        # A lamp on a rail over the belt leans after the hero while it is below.
        {"name": "Watcher", "position": [20, 4.5, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [12, 6]},
            {"type": "MoveToHeroInTrigger", "target": "Watcher/lamp", "speed": 0.06}],
         "children": [
            sprite("rail", "square", "#3A3F4A", 2, position=(0, 0.4), scale=(12, 0.12), layer="Back"),
            sprite("lamp", "update_glow", "#FFE08A", 3, scale=(1.6, 1.6), layer="Back")]},
        lift("Lift", (96, 8), 26.5, "Story9"),
        {"name": "Story9", "components": [
            {"type": "Story9Scr", "elevator": "Lift", "cameraOffset": [-1.5, 10], "winDelay": 3}]},
    ])


CHAPTERS = (("story2", story2), ("story8", story8), ("story9", story9))


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in CHAPTERS if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story_robots.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
