#!/usr/bin/env python3
"""Writes the scenes of the middle story chapters, content/scenes/story3.json onwards.

The levels are the map files content/maps/story/storyN.qxmap, built by hand; this script writes the
scenes around them: the chapter controller, the chapter's interface, the story part of each
checkpoint, and the chapter's own scripted objects (cut-scenes, machines, the crusher and its
rescues) with the places and thresholds they use, bound to their events by name. Lines are keys of
content/localization/*.d/storyN.json.

Run from anywhere: python3 tools/gen_story_middle.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402
from gen_story_robots import lift as works_lift  # noqa: E402


def sprite(name, colour="#FFFFFF", layer="Default", order=0, size=None, mode=None):
    c = {"type": "SpriteRenderer", "sprite": name, "color": colour, "sortingLayer": layer,
         "sortingOrder": order}
    if size:
        c["size"] = list(size)
        c["drawMode"] = mode or "sliced"
    return c


box = ss.box


obj = ss.obj


def label(name, pos, key, size=0.35, colour="#FFFFFF"):
    """A world text in the chapter's language."""
    return obj(name, pos, [
        {"type": "TextMesh", "text": key, "characterSize": size, "color": colour, "anchor": "MiddleCenter",
         "sortingOrder": 20},
        {"type": "LocTextScr"}])


def finish(index):
    """The finish's story part: its box reaches out ahead of the flag, so the chapter is saved as done
    before the win takes the hero away."""
    return ss.checkpoint(index, size=(3, 2), offset=(0, 0.5))


def robot_with_animator(guide):
    """The guide robot whose figure can hop for joy (its animator plays only the figure's scale)."""
    guide["children"][0]["components"].append({"type": "Animator", "controller": "story3_robot"})
    return guide


# ---------------------------------------------------------------- chapter 3: the workshop

def story3():
    # The gap the drawbridge closes spans x 12..20; its deck ends level with the ground (top at 0).
    bridge_up, bridge_down = [16, 6.5, 0], [16, -0.3, 0]
    return ss.scene([
        ss.controller(4, "story/story3"),
        *ss.interface("story3_title", "story3_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        # A continue past the machine brings its hook along.
        ss.checkpoint(3, on_activate=[ss.call("Workshop", "Story3Scr", "Load1")]),
        finish(4),
        # Arrival: the door of the workshop rolls up and the drawbridge comes down over the acid.
        obj("Arrival", [5, 2], [box([1, 4], True),
            {"type": "ST3_1Scr", "anim": "Shutter", "robotAnim": "Guide/figure", "bms": "Drawbridge",
             "animState": "play"}]),
        robot_with_animator(ss.guide("Guide", (8, 0.8), ["story3_a0", "story3_a1"], faces=[4, 1],
                                     min_max=(-3, 2))),
        ss.guide("GuideWorkshop", (34, 0.8), ["story3_b0", "story3_b1"], faces=[2, 0], min_max=(-2, 4)),
        obj("Drawbridge", bridge_up, [
            sprite("st3_plank", size=[8, 0.6]), box([8, 0.6]),
            {"type": "MoveGO", "onAwake": False, "mode": 0, "speed": 8, "posQueue": [bridge_up, bridge_down]}],
            children=[obj("chainL", [-3.6, 2.6], [sprite("st3_chain", "#C8CCD8", "Back", size=[0.25, 5],
                                                         mode="tiled")]),
                      obj("chainR", [3.6, 2.6], [sprite("st3_chain", "#C8CCD8", "Back", size=[0.25, 5],
                                                        mode="tiled")])]),
        obj("Shutter", [24.5, 2], [sprite("st3_shutter", layer="Back", order=5, size=[1, 4], mode="tiled"),
                                   box([1, 4]),
                                   {"type": "Animator", "controller": "story3_door"}]),
        # The machine: step on its red plate and it makes the hook.
        obj("Workshop", [0, 0], [{"type": "Story3Scr"}]),
        obj("WorkshopWall", [34, 3], [sprite("st3_wall", "#FFFFFF", "Back", size=[20, 6], mode="tiled")]),
        obj("Machine", [34, 1.8], [sprite("st3_machine", layer="Back", order=10),
                                   {"type": "ST3_machine", "power": "HookPowerUp"}], scale=[3.6, 3.6, 1]),
        obj("Plate", [30.5, 0.1], [sprite("st3_plate", order=5), 
                                    box([1.4, 1], True, [0, 0.4]),
                                    {"type": "MyEventOnTrigger", "onTriggerEnterEvent": [
                                        ss.call("Machine", "ST3_machine", "Activ")]}]),
        obj("Pedestal", [37.5, 0.4], [sprite("st3_pedestal", layer="Back", order=10)], scale=[0.8, 0.8, 1]),
        obj("HookPowerUp", [37.5, 1.15], [sprite("star", "#F15BB5", order=5),
                                          {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
                                          {"type": "PowerUpScr", "power": 0, "isAdd": True}], active=False),
        obj("LampL", [28, 5.4], [sprite("st3_lamp", layer="Back", order=10)], scale=[1.2, 1.2, 1]),
        obj("LampR", [40, 5.4], [sprite("st3_lamp", layer="Back", order=10)], scale=[1.2, 1.2, 1]),
        label("HintPlate", [30.5, 2.2], "story3_hint_plate"),
        label("HintHook", [46.5, 3.2], "story3_hint_hook"),
    ])


# ---------------------------------------------------------------- chapter 7: the crusher

def spikes(name, x, width=1.5):
    """A spike strip on the floor: it hurts, and the crusher knocks it out."""
    return obj(name, [x, 0.25], [sprite("st7_spikes", size=[width, 0.5], mode="tiled"),
                                 box([width - 0.1, 0.4]), {"type": "KillScr"}, {"type": "SpurnScr"}])


def crusher(start, end, speed):
    log = "Crusher"
    ring = [obj("spike%d" % i, [0, 0], [sprite("log_spike", order=1)],
                children=None, scale=[0.9, 0.9, 1]) for i in range(8)]
    for i, o in enumerate(ring):
        import math
        a = i * math.pi / 4
        o["position"] = [round(1.75 * math.cos(a), 3), round(1.75 * math.sin(a), 3)]
        o["rotation"] = [0, 0, round(math.degrees(a) - 90, 1)]
    dust = {"type": "ParticleSystem", "sortingOrder": 3, "sprite": "particle",
            "main": {"startLifetime": 0.8, "startSpeed": 3, "startSize": 0.25, "startColor": "#C8A878CC",
                     "gravityModifier": 0.6, "maxParticles": 80, "playOnAwake": False},
            "emission": {"rateOverTime": 40}, "shape": {"shapeType": "box", "scale": [0.4, 3, 0]},
            "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FFFFFF00"}}
    return obj(log, start, [
        {"type": "BossLog1", "spd": speed, "endPos": end,
         "toDisableOnStop": [log + "/frame/eye"], "toEnableOnStop": [log + "/frame/smoke"],
         "toDisableOnFall": [log], "toEnableOnFall": ["CrusherSunk"],
         "psGo": log + "/jaw/dust", "ausCrush": log + "/crushSound", "ausWork": log + "/workSound",
         "ausWork2": log + "/workSound2", "bossMusic": "ChaseMusic", "gameMusic": "Music"}], children=[
        obj("frame", [-1.3, 0.2], [sprite("log_frame", size=[1.4, 3.8])], children=[
            obj("eye", [0, 1.1], [sprite("log_eye", order=2)], scale=[0.8, 0.8, 1]),
            obj("smoke", [0, 2.2], [sprite("log_smoke", "#606060AA", order=3)], active=False,
                scale=[2, 2, 1])]),
        obj("log", [0, 0], [{"type": "RotationMovingScr", "speed": -4}],
            children=[obj("wheel", [0, 0], [sprite("log_body", order=1)], scale=[3.2, 3.2, 1])] + ring),
        obj("jaw", [1.75, 0], [sprite("log_jaw", order=2, size=[0.5, 3.2], mode="tiled"),
                               box([0.6, 3.0], True),
                               {"type": "BossLog1Destroy", "useTriggers": False, "particleGo": "Chips"}],
            children=[obj("dust", [0.3, 0], [dust])]),
        obj("killer", [0.2, 0], [box([3.4, 3.0], True), {"type": "KillScr"}]),
        obj("workSound", [0, 0], [{"type": "AudioSource", "clip": "log_work", "loop": True, "volume": 0.5}]),
        obj("workSound2", [0, 0], [{"type": "AudioSource", "clip": "log_work2", "loop": True, "volume": 0.4}]),
        obj("crushSound", [0, 0], [{"type": "AudioSource", "clip": "log_crush", "volume": 0.9}]),
    ])


def story7():
    home = [41.5, -0.3, 0]
    return ss.scene([
        ss.controller(8, "story/story7"),
        *ss.interface("story7_title", "story7_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        finish(2),
        obj("ChaseScript", [0, 0], [{"type": "StoryLog1_6", "boss": "Crusher", "trSaveBlock": "SavePlatform",
                                     "sc": "StopControl", "hb": "GuideRavine"}]),
        crusher([-9, 1.6, 0], [93, 1.6, 0], 3.4),
        obj("Chips", [0, -50], [{"type": "ParticleSystem", "sortingOrder": 4, "sprite": "square",
            "main": {"startLifetime": 0.7, "startSpeed": 4, "startSize": 0.22, "startColor": "#B0B6C4",
                     "gravityModifier": 1, "maxParticles": 6, "playOnAwake": True},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]},
            "shape": {"shapeType": "circle", "radius": 0.2},
            "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FFFFFF00"}},
            {"type": "MyDisableTimerScr", "timer": 1}], active=False),
        obj("CrusherSunk", [93, -3.2], [sprite("log_body", "#6E4520", order=1)], active=False,
            scale=[3.2, 3.2, 1]),
        obj("ChaseMusic", [0, 0], [{"type": "AudioSource", "clip": "music_chase", "loop": True, "volume": 0.8}]),
        ss.guide("Guide", (3, 0.8), ["story7_a%d" % i for i in range(3)], faces=[2, 1, 0], min_max=(-1, 2)),
        # The robot at the ravine: its first line is the chapter script's, changed at every fall.
        ss.guide("GuideRavine", (38, 0.8), ["story7_b0", "story7_b1"], faces=[1, 0], min_max=(-1.5, 2),
                 fields={"showDialogEvent": [ss.call("ChaseScript", "StoryLog1_6", "HistorianSpeak")]}),
        obj("BossStart", [7, 2], [box([1, 4], True), {"type": "MyEventOnTrigger", "onTriggerEnterEvent": [
            ss.call("ChaseScript", "StoryLog1_6", "StartBoss")]}]),
        obj("Rail", [42, 0.06], [sprite("st7_rail", layer="Back", size=[102, 0.12], mode="tiled")]),
        spikes("Spikes1", 24),
        spikes("Spikes2", 63.5),
        spikes("Spikes3", 72.5, 2),
        # A fall into the ravine is no death: the platform catches the hero and brings it back.
        obj("Ravine", [45, -2.5], [box([10.5, 1], True), {"type": "MyEventOnTrigger", "onTriggerEnterEvent": [
            ss.call("ChaseScript", "StoryLog1_6", "SaveHero")]}]),
        obj("SavePlatform", home, [sprite("st7_platform", size=[3, 0.6]), box([3, 0.6]),
            {"type": "MoveGO", "onAwake": False, "mode": 1, "speed": 10, "posQueue": [home, home]},
            {"type": "Story7SavePlatform", "saveHomePos": home, "riseFrom": 3, "underHero": 0.8}]),
        obj("StopControl", [86, 0.35], [sprite("st7_stop", order=2), box([1.2, 0.7]),
            {"type": "ActiveBlock"}, {"type": "ShiftController", "arrowSprite": "StopControl/arrow"}],
            children=[obj("arrow", [0, 1.2], [sprite("bot_arrow", order=3)], scale=[0.5, 0.5, 1]),
                      # Generous: a hero leaping over the button presses it all the same.
                      obj("press", [0, 2.5], [box([1.2, 4.6], True), {"type": "MyEventOnTrigger",
                          "onTriggerEnterEvent": [ss.call("ChaseScript", "StoryLog1_6", "StopBoss"),
                                                  ss.call("Story7", "Story7Events", "ElevatorIsComing")]}])],
            scale=[1.2, 1.2, 1]),
        label("HintStop", [86, 3], "story7_hint_stop"),
        label("HintRavine", [38, 4], "story7_hint_ravine"),
        *story7_lift(),
    ])


# The way out of the crusher's hall: the red button also calls the lift, which opens a second after it
# comes; aboard, it shuts and climbs its shaft while the camera looks up after it, and the ride ends
# the chapter.
LIFT7_X, LIFT7_TOP = 106, 18


def story7_lift():
    car = works_lift("Lift", (LIFT7_X, 0), LIFT7_TOP, "")
    for child in car["children"]:
        if child["name"] in ("doorL", "doorR", "lampOn"):
            child["active"] = True
        if child["name"] in ("openL", "openR", "lampOff"):
            child["active"] = False
        if child["name"] == "aboard":
            child["components"][1]["onEnter"] = [
                ss.call("Story7", "Story7Events", "GoEnd"),
                ss.call("Lift", "ElevatorScr", "GoToNextLevel"),
                ss.call("Lift", "ElevatorScr", "PlayDoorSound", False)]
    # The doors are only pictures here (a door's box switched on and off would change the car's body
    # under the hero); a rail inside keeps who runs in within the car.
    for child in car["children"]:
        if child["name"].startswith("door"):
            child["components"] = [c for c in child["components"] if c["type"] != "BoxCollider2D"]
    car["children"].append(obj("rail", [1.6, 1.2], [box([0.2, 2.4])]))
    return [
        car,
        obj("Story7", [0, 0], [{"type": "Story7Events", "elevator": "Lift", "endPlace": [LIFT7_X, 12],
                                "openDelay": 1, "endDelay": 3}]),
        # The works' board over the hall counts what the machines turn out, and never stops.
        obj("Board", [97.5, 6.2], [sprite("st7_platform", "#3A3F4C", "Back", 2, size=[5, 2.2])], children=[
            label("caption", [0, 0.5], "story7_counter_caption", 0.22, "#C8D4DC"),
            obj("count", [0, -0.35], [
                {"type": "TextMesh", "text": "1048576", "characterSize": 0.4, "color": "#7CFC9A",
                 "anchor": "MiddleCenter", "sortingOrder": 20},
                {"type": "Story7Text", "time": 0.7}])]),
    ]


CHAPTERS = (("story3", story3), ("story7", story7))


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in CHAPTERS if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story_middle.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
