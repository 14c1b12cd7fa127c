#!/usr/bin/env python3
"""Writes the scenes of the opening story chapters, content/scenes/story0.json and story1.json.

The levels are the map files content/maps/story/story0.qxmap and story1.qxmap, built by hand; this
script writes the scenes around them: the chapter controller, the chapter's interface, the story part
of each checkpoint, and the guide robot with its lines (keys of content/localization/*.d/storyN.json).

Run from anywhere: python3 tools/gen_story_opening.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402
from gen_story_middle import box, label, obj, sprite  # noqa: E402


HAPPY, TALK, SURPRISED, SAD, WINK = range(5)


def story0():
    # A calm meadow: the robot greets the hero at the start and waits again at the middle flag.
    return ss.scene([
        # The robot update opens the story and brings the hero in; a continue skips to its end.
        ss.controller(1, "story/story0", create_hero=False,
                      events={"onLoading": [ss.call("Intro", "EnterAnimScr", "LoadUpdateRobot")]}),
        *ss.interface("story0_title", "story0_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        ss.guide("Guide", (4, 0.8), ["story0_a%d" % i for i in range(5)],
                 [SURPRISED, HAPPY, TALK, WINK, HAPPY], min_max=(-1, 2)),
        ss.guide("GuideFlag", (29, 0.8), ["story0_b%d" % i for i in range(4)],
                 [TALK, SAD, SURPRISED, HAPPY], min_max=(-1, 1)),
        {"name": "Intro", "template": "story/intro", "position": [0, 0.5, 0]},
    ])


# Chapter 2's stream: where its pieces stand, shared by the scene's objects and their triggers.
SIGN_X = 10               # the old notice by the first pit
PLATE_X = 36              # the plate that opens the sluice
SLUICE_X = 51             # the sluice gate, past the second flag
ROCKFALL_X, ROCK_X = 54, 48  # passing the first sends a rock down onto the second, behind the hero
LANTERNS = ((7, 0), (24, 0), (37.5, 0), (47, 0), (62, 3), (80, 3))


def sluice_calls():
    return [ss.call("Sluice", "AnimFuncScr", "SetEnableAll"), ss.call("Sluice", "AnimFuncScr", "SetDisableAll")]


def lantern(i, x, y):
    """A lamp post that lights as the hero passes; its light is one of the states kept for a continue."""
    name = "Lantern%d" % i
    return obj(name, [x, y], [{"type": "AnimFuncScr", "EnableGo": [name + "/lit"]}], children=[
        obj("post", [0, 1.5], [sprite("stream_lantern", layer="Back", order=3)]),
        obj("lit", [0, 1.5], [sprite("stream_lantern_lit", layer="Back", order=4)], active=False),
        obj("pass", [0, 1.5], [box([1, 3], True), {"type": "TriggerEventInvoke", "onEnter": [
            ss.call(name, "AnimFuncScr", "SetEnableAll")]}])])


def story1():
    # The stream: acid pits, a hurdle, stairs and one long jump; the robot warns of the water. An old
    # notice speaks at the first pit; a plate opens the sluice gate beyond the second flag (a continue
    # from there finds it open); the bank drops a rock behind the hero, cleared if the hero comes back
    # to that flag; the lamp posts light as the hero passes and stay lit across a continue.
    save_lamps = [ss.call("Lanterns", "StorySaveLoadStuffStates", "Save")]
    return ss.scene([
        ss.controller(2, "story/story1", cls="Story1Scr", extra={"spawner": "Spawned"}),
        *ss.interface("story1_title", "story1_subtitle"),
        ss.checkpoint(0, on_first_time=save_lamps),
        ss.checkpoint(1, on_first_time=save_lamps),
        ss.checkpoint(2, on_activate=sluice_calls(), on_first_time=save_lamps),
        ss.checkpoint(3, on_first_time=save_lamps),
        ss.guide("Guide", (4, 0.8), ["story1_a%d" % i for i in range(4)],
                 [HAPPY, SURPRISED, TALK, WINK], min_max=(-1, 3)),
        ss.guide("GuideStairs", (49, 0.8), ["story1_b%d" % i for i in range(3)],
                 [TALK, SURPRISED, HAPPY], min_max=(-1, 1)),
        obj("Sign", [SIGN_X, 0], [box([3, 2], True, [0, 1]),
            {"type": "DialogPlace", "text": ["story1_sign_0", "story1_sign_1"], "isKey": True,
             "faceMas": ["stream_sign_portrait"] * 2}],
            children=[obj("board", [0, 0.75], [sprite("stream_sign", layer="Back", order=4)])]),
        obj("SluicePlate", [PLATE_X, 0.12], [box([1.4, 1], True, [0, 0.4]), {"type": "TriggerEventInvoke",
            "onEnter": sluice_calls()}], children=[
            obj("up", [0, 0], [sprite("stream_plate", order=5)]),
            obj("down", [0, 0], [sprite("stream_plate_down", order=5)], active=False)]),
        label("HintPlate", [PLATE_X, 2], "story1_hint_plate"),
        obj("SluiceGate", [SLUICE_X, 3.5], [sprite("stream_sluice", order=5), box([1, 7])]),
        obj("SluiceOpen", [SLUICE_X, 8], [sprite("stream_sluice_open", order=5)], active=False),
        obj("SluicePosts", [SLUICE_X, 9.5], [sprite("stream_post", layer="Back", order=2, size=[1.6, 1])]),
        obj("Sluice", [0, 0], [{"type": "AnimFuncScr", "EnableGo": ["SluiceOpen", "SluicePlate/down"],
                                "DisableGo": ["SluiceGate", "SluicePlate/up"]}]),
        obj("Rockfall", [ROCKFALL_X, 3], [box([1, 6], True), {"type": "AnimFuncScr", "EnableGo": ["Spawned/rock"]},
            {"type": "TriggerEventInvoke", "onEnter": [ss.call("Rockfall", "AnimFuncScr", "SetEnableAll")]}]),
        obj("Spawned", [0, 0], [], children=[
            obj("rock", [ROCK_X, 8], [sprite("stream_rock", order=5), box([1, 1]),
                                      {"type": "Rigidbody2D", "bodyType": "Dynamic"}],
                active=False, scale=[1.8, 1.8, 1])]),
        *[lantern(i, x, y) for i, (x, y) in enumerate(LANTERNS)],
        obj("Lanterns", [0, 0], [{"type": "StorySaveLoadStuffStates",
                                  "stuff": ["Lantern%d/lit" % i for i in range(len(LANTERNS))]}]),
    ])


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in (("story0", story0), ("story1", story1))
             if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story_opening.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
