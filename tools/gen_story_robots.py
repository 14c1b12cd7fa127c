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


CHAPTERS = (("story2", story2),)


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in CHAPTERS if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story_robots.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
