#!/usr/bin/env python3
"""Writes chapter 7 of the story, the scrap yard: content/maps/story/story6.qxmap and
content/scenes/story6.json.

The map holds the ground, the walls, the acid, the coins, the star and the checkpoints; the scene
adds the chapter's scripts and what a map cannot place: the paint booths whose colours arm the hero,
the scrap chutes, the big guide robot with the finger that points at it, the ravine's rescue
platform, the crusher that rolls into the acid pit and the lift whose ride ends the chapter. Places
and thresholds the scripts use are fields set here. Lines are keys of
content/localization/*.d/story6.json.

Run from anywhere: python3 tools/gen_story6.py
With --check it writes nothing and fails when a file differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402

MAP = os.path.join(ss.ROOT, "content", "maps", "story", "story6.qxmap")

# The guide robot's colours: a hero dressed in them is armoured against the scrap.
BODY = "#2F6FE0"
PANTS = "#FF9F1C"
WRONG_BODY = "#D62828"
WRONG_PANTS = "#3FB950"

# The crusher rolls at the height of its centre from where it lies in wait to the middle of the
# acid pit, where it sinks and leaves its drum as a stepping stone.
LOG_Y = 1.6
LOG_START = [58, LOG_Y, 0]
LOG_END = [110, LOG_Y, 0]
LOG_SPEED = 6
PIT = (105.5, 114.5)           # the acid pit's edges
RAVINE = (58, 66.5)             # the ravine the rescue platform guards
RESCUE_HOME = [59.5, -0.3, 0]  # the platform's place at the ravine's near lip, level with the ground
BIG_GUIDE_X = 51.5
FINGER_BELOW_X = 3.0           # the finger shows once the big robot has come this far left
LIFT_X = 122
LIFT_BOTTOM = [LIFT_X, -0.15, 0]
LIFT_TOP = [LIFT_X, 34, 0]
SHAFT_TOP = 40
# Places the robots move to when the crusher wakes: the big one up out of its way, the small one
# onto the ledge where the hero waits.
BIG_GUIDE_AWAY = [BIG_GUIDE_X, 8.5, 0]
LEDGE_GUIDE_PLACE = [102.5, 5.4, 0]


# ---------------------------------------------------------------- the map

def header():
    #         ver dash hook sky   cam maxX maxY minX minY graves cp
    fields = ["2", "1", "1", "6F8FB0FF", "12", "131", "48", "-6", "-12", "1", "0"]
    return ";".join(fields) + ";L;The scrap yard is behind you. Up you go!;L;"


class Records:
    def __init__(self):
        self.lines = []
        self.next_id = 1

    def add(self, code, x, y, w=1, h=1, params=""):
        self.lines.append("%d;%d;%s;%s;%s;%s;%s;" % (code, self.next_id, num(x), num(y), num(w), num(h), params))
        self.next_id += 1
        return self.next_id - 1


def num(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def ground(r, left, right, top=0.0, depth=16.0):
    r.add(4, (left + right) / 2, top - depth / 2, right - left, depth)


def block(r, left, right, bottom, top):
    r.add(0, (left + right) / 2, (bottom + top) / 2, right - left, top - bottom)


def level_map():
    r = Records()
    r.add(2, 0, 0.5)                                          # checkpoint 0: the start
    ground(r, -6, RAVINE[0])                                  # the yard up to the ravine
    block(r, -6, -5, 0, 12)                                   # the yard's back wall
    for x in (6, 7.2, 22.5, 44.5, 47.5):
        r.add(6, x, 1)
    # The scrap corridor: a low roof the chutes drop through.
    block(r, 25, 41, 3.3, 4.2)
    r.add(6, 33, 1)
    r.add(2, 43, 0.5)                                         # checkpoint 1: past the scrap
    r.add(9, (RAVINE[0] + RAVINE[1]) / 2, -15.5, RAVINE[1] - RAVINE[0], 1)  # below the rescue's reach
    r.add(6, 62.5, 2.8)
    ground(r, RAVINE[1], PIT[0])                              # the crusher's run
    r.add(2, 69.5, 0.5)                                       # checkpoint 2: over the ravine
    # A wall, spikes and the steps on the run: the crusher grinds every one of them down behind the hero.
    block(r, 76.5, 77.5, 0, 1.6)
    for x in (82.8, 84.2):
        r.add(6, x, 2.4)                                      # over the spikes
    block(r, 89, 94, 0, 1.6)                                  # the step onto the ledge
    block(r, 95.5, 98, 2.7, 3.2)                              # the floating step
    block(r, 99.5, 104, 4.3, 4.8)                             # the ledge above the crusher's reach
    r.add(10, 101.5, 6.2)                                      # the star waits on the ledge
    r.add(9, (PIT[0] + PIT[1]) / 2, -0.6, PIT[1] - PIT[0], 1.2)
    r.add(9, 60, -22, 150, 1)                                 # whatever falls out of the yard
    ground(r, PIT[1], LIFT_X - 1.65)
    ground(r, LIFT_X + 1.65, 132)                             # the lift's deck fills the gap between
    r.add(6, 117, 1)
    r.add(6, 118.2, 1)
    # The lift's shaft: open at the bottom on the left, closed by the scene once the ride starts.
    block(r, LIFT_X - 2.3, LIFT_X - 1.7, 1.7, SHAFT_TOP)
    block(r, LIFT_X + 1.7, LIFT_X + 2.3, 0, SHAFT_TOP)
    block(r, LIFT_X + 2.3, 132, 0, 14)
    r.add(2, LIFT_X, SHAFT_TOP + 6)                           # the finish: the ride wins, nobody reaches it
    return header() + "\n" + "\n".join(r.lines) + "\n"


# ---------------------------------------------------------------- the scene

def sprite(name, colour="#FFFFFF", layer="Default", order=0, size=None, mode="sliced"):
    c = {"type": "SpriteRenderer", "sprite": name, "color": colour, "sortingLayer": layer,
         "sortingOrder": order}
    if size:
        c["size"] = list(size)
        c["drawMode"] = mode
    return c


box = ss.box


obj = ss.obj


def label(name, pos, key, size=0.35, colour="#FFFFFF", active=True):
    return obj(name, pos, [
        {"type": "TextMesh", "text": key, "characterSize": size, "color": colour, "anchor": "MiddleCenter",
         "alignment": "Center", "sortingOrder": 20},
        {"type": "LocTextScr"}], active=active)


def on_enter(*calls):
    return {"type": "MyEventOnTrigger", "onTriggerEnterEvent": list(calls)}


def booth(name, x, colour, part):
    """A paint booth standing on the floor: walking through dyes the hero's body (0) or trousers (1)."""
    return obj(name, [x, 0.8], [
        sprite("st6_booth", colour, "Back", 4, size=[1.3, 1.6]),
        box([1.0, 1.5], True),
        {"type": "StuffColor", "clr": colour, "colorSR": name + "/paint", "whatColor": part},
        {"type": "AudioSource", "clip": "st6_spray", "volume": 0.7}], children=[
        obj("paint", [0, 1.05], [sprite("st6_paint_cap", order=5)], scale=[0.9, 0.9, 1]),
        obj("mark", [0, 0.1], [sprite("st6_body_mark" if part == 0 else "st6_pants_mark", order=6)],
            scale=[0.7, 0.7, 1])])


def scrap_piece(name, spr, size):
    """Rubbish from a chute: it falls, bounces about and hurts a hero without armour."""
    return obj(name, [0, -60], [
        sprite(spr, order=8),
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1.4},
        box(size)], children=[
        obj("hurt", [0, 0], [box([size[0] + 0.1, size[1] + 0.1], True), {"type": "KillScr", "kill_type": 1}])],
        active=False)


def chute(name, x, width):
    return obj(name, [x, 2.95], [
        {"type": "Story6Trash", "trash": ["ScrapCan", "ScrapCrate", "ScrapGear"], "timer": 1.5,
         "dTimer": 0.6, "dx": width / 2, "lifeTime": 3}], children=[
        obj("mouth", [0, 0.3], [sprite("st6_chute", layer="Back", order=6, size=[width + 0.6, 0.5])])])


def spikes(name, x, width=1.5):
    return obj(name, [x, 0.25], [sprite("st7_spikes", size=[width, 0.5], mode="tiled"),
                                 box([width - 0.1, 0.4]), {"type": "KillScr"}, {"type": "SpurnScr"}])


def crusher():
    import math
    log = "Crusher"
    ring = []
    for i in range(8):
        a = i * math.pi / 4
        ring.append(obj("spike%d" % i, [round(1.75 * math.cos(a), 3), round(1.75 * math.sin(a), 3)],
                        [sprite("log_spike", order=1)], scale=[0.9, 0.9, 1],
                        rotation=round(math.degrees(a) - 90, 1)))
    dust = {"type": "ParticleSystem", "sortingOrder": 3, "sprite": "particle",
            "main": {"startLifetime": 0.8, "startSpeed": 3, "startSize": 0.25, "startColor": "#C8A878CC",
                     "gravityModifier": 0.6, "maxParticles": 80, "playOnAwake": False},
            "emission": {"rateOverTime": 40}, "shape": {"shapeType": "box", "scale": [0.4, 3, 0]},
            "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FFFFFF00"}}
    return obj(log, LOG_START, [
        {"type": "BossLog1", "spd": LOG_SPEED, "endPos": LOG_END,
         "toDisableOnStop": [], "toEnableOnStop": [],
         "toDisableOnFall": [log], "toEnableOnFall": ["SunkDrum", "Splash", "HintBridge"],
         "psGo": log + "/jaw/dust", "ausCrush": log + "/crushSound", "ausWork": log + "/workSound",
         "ausWork2": log + "/workSound2", "bossMusic": "ChaseMusic", "gameMusic": "Music"}], children=[
        obj("frame", [-1.3, 0.2], [sprite("log_frame", size=[1.4, 3.8])], children=[
            obj("eye", [0, 1.1], [sprite("log_eye", order=2)], scale=[0.8, 0.8, 1])]),
        obj("log", [0, 0], [{"type": "RotationMovingScr", "speed": -5}],
            children=[obj("wheel", [0, 0], [sprite("log_body", order=1)], scale=[3.2, 3.2, 1])] + ring),
        obj("jaw", [1.75, 0], [sprite("log_jaw", order=2, size=[0.5, 3.2], mode="tiled"),
                               box([0.6, 3.0], True),
                               {"type": "BossLog1Destroy", "useTriggers": False, "particleGo": "Chips"}],
            children=[obj("dust", [0.3, 0], [dust])]),
        obj("killer", [0.2, 0], [box([3.4, 3.0], True), {"type": "KillScr"}]),
        obj("workSound", [0, 0], [{"type": "AudioSource", "clip": "log_work", "loop": True, "volume": 0.5}]),
        obj("workSound2", [0, 0], [{"type": "AudioSource", "clip": "log_work2", "loop": True, "volume": 0.4}]),
        obj("crushSound", [0, 0], [{"type": "AudioSource", "clip": "log_crush", "volume": 0.9}]),
    ], active=False)


def big_guide():
    """The big robot by the ravine: it floats after the hero over a wide stretch, starting at its
    right end, and the finger shows above it once it has come far enough left."""
    g = ss.guide("BigGuide", (BIG_GUIDE_X, 1.2), ["story6_b%d" % i for i in range(4)], faces=[2, 1, 1, 0],
                 min_max=(-3, 3.5),
                 fields={"distForText": 2.6,
                         "showDialogEvent": [ss.call("Yard", "StoryLog1_6", "HistorianSpeak")]})
    figure = g["children"][0]
    figure["position"] = [3.5, 0.9]
    figure["scale"] = [2.4, 2.4, 1]
    figure["children"].append(obj("finger", [0, 1.45], [sprite("st6_finger", order=9),
                                                       {"type": "Animator", "controller": "story6_finger"}],
                                  scale=[0.3, 0.3, 1], active=False))
    return g


def finale():
    """The lift at the top of the yard: stepping on closes the shaft behind the hero, the lift rises
    and the camera pulls back over the whole yard; the chapter ends when the flight is over."""
    lift = obj("Lift", LIFT_BOTTOM, [
        sprite("st6_lift", size=[3.3, 0.3]), box([3.3, 0.3]),
        {"type": "MoveGO", "onAwake": False, "mode": 0, "speed": 1.4, "posQueue": [LIFT_BOTTOM, LIFT_TOP]}],
        children=[
            obj("cable", [0, 20], [sprite("st7_rail", "#30343F", "Back", 2, size=[0.12, 40], mode="tiled")]),
            obj("glow", [0, 1.4], [sprite("st6_glow", "#FFE8A0AA", "Back", 3)], scale=[3.4, 3.0, 1]),
            obj("board", [0, 0.6], [box([2.6, 0.8], True), on_enter(
                ss.call("Finale", "Story6FinishAnim", "PlayAnim"))])])
    return [
        lift,
        obj("Finale", [LIFT_X, 0], [
            {"type": "Story6FinishAnim", "trGrad": "Lift/glow", "lift": "Lift",
             "startEvents": [ss.call("Finale", "AnimFuncScr", "SetEnableAll"),
                             ss.call("Finale", "AnimFuncScr", "SetDisableAll")],
             "animState": "finale", "nextSceneDelay": 28,
             "camMax": [LIFT_X, SHAFT_TOP + 8], "camMin": [LIFT_X, -12], "boundsRate": 0.5,
             "camMargin": [0, 1], "camOffset": [0, 2], "marginRate": 0.1,
             "sizeDelay": 7, "viewWidth": 34, "widthRate": 0.06},
            {"type": "AnimFuncScr", "EnableGo": ["ShaftDoor", "LiftSound"], "DisableGo": ["Lift/board", "HintLift"]},
            {"type": "Animator", "controller": "story6_finale"}], children=[
            obj("beacon", [0, 2.6], [sprite("st6_beacon", "#FF5A3C", "Back", 5)], scale=[0.5, 0.5, 1])]),
        obj("ShaftDoor", [LIFT_X - 2, 0.85], [sprite("st6_door", size=[0.6, 1.7]), box([0.6, 1.7])],
            active=False),
        obj("LiftSound", [LIFT_X, 0], [{"type": "AudioSource", "clip": "st6_lift", "loop": True, "volume": 0.5}],
            active=False),
        obj("ShaftWindows", [LIFT_X, SHAFT_TOP / 2], [
            sprite("st6_windows", layer="Back", order=1, size=[3.4, SHAFT_TOP], mode="tiled")]),
        label("HintLift", [LIFT_X - 4.5, 3.2], "story6_hint_lift"),
    ]


def story6():
    return ss.scene([
        ss.controller(7, "story/story6"),
        *ss.interface("story6_title", "story6_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        ss.checkpoint(3, invisible=True),
        # The chapter's scripts: the colour watch, the robots that step aside, the crusher and rescues.
        obj("Yard", [0, 0], [
            {"type": "Story6Events", "robot1": "BigGuide", "robot2": "LedgeGuide",
             "clr1": "BoothBlue", "clr2": "BoothOrange",
             "robot1Place": BIG_GUIDE_AWAY, "robot2Place": LEDGE_GUIDE_PLACE},
            {"type": "StoryLog1_6", "boss": "Crusher", "trSaveBlock": "SavePlatform", "hb": "BigGuide"},
            {"type": "Story6ShowFinger", "histX": FINGER_BELOW_X, "bigHist": "BigGuide/figure",
             "finger": "BigGuide/figure/finger"}]),
        ss.guide("Guide", (4, 0.8), ["story6_a%d" % i for i in range(4)], faces=[0, 1, 4, 1], min_max=(-1.5, 2)),
        label("HintBooths", [14.5, 3.6], "story6_hint_booths"),
        booth("BoothBlue", 10, BODY, 0),
        booth("BoothRed", 13.5, WRONG_BODY, 0),
        booth("BoothOrange", 17, PANTS, 1),
        booth("BoothGreen", 20.5, WRONG_PANTS, 1),
        obj("Wardrobe", [15.2, 2.4], [sprite("st6_wall", layer="Back", order=-2, size=[14, 4.8], mode="tiled")]),
        # The scrap corridor.
        obj("CorridorWall", [33, 1.65], [sprite("st6_wall", "#B8B0A0", "Back", -2, size=[16, 3.3], mode="tiled")]),
        label("HintScrap", [33, 5.2], "story6_hint_scrap"),
        chute("ChuteA", 29, 4),
        chute("ChuteB", 36.5, 4),
        scrap_piece("ScrapCan", "st6_scrap_can", [0.46, 0.6]),
        scrap_piece("ScrapCrate", "st6_scrap_crate", [0.58, 0.58]),
        scrap_piece("ScrapGear", "st6_scrap_gear", [0.5, 0.5]),
        # The big robot and its finger.
        big_guide(),
        obj("FingerAsk", [46, 2], [box([1, 4], True), on_enter(ss.call("Yard", "Story6ShowFinger", "ShowFinger"))]),
        # A fall into the ravine is no death: the platform catches the hero and carries it back.
        # A second net lower down catches a hero that slid down the far wall past the first.
        *[obj(name, [(RAVINE[0] + RAVINE[1]) / 2 + 1.5, y],
              [box([RAVINE[1] - RAVINE[0] - 3, 1], True), on_enter(ss.call("Yard", "StoryLog1_6", "SaveHero"))])
          for name, y in (("Ravine", -2.5), ("RavineDeep", -9))],
        obj("SavePlatform", RESCUE_HOME, [sprite("st7_platform", size=[3, 0.6]), box([3, 0.6]),
            {"type": "MoveGO", "onAwake": False, "mode": 1, "speed": 10, "posQueue": [RESCUE_HOME, RESCUE_HOME]},
            {"type": "Story7SavePlatform", "saveHomePos": RESCUE_HOME, "riseFrom": 3, "underHero": 0.6}]),
        label("HintRavine", [62.5, 4.6], "story6_hint_ravine"),
        # The crusher wakes once the hero is over the ravine, and the robots move.
        crusher(),
        obj("Chips", [0, -50], [{"type": "ParticleSystem", "sortingOrder": 4, "sprite": "square",
            "main": {"startLifetime": 0.7, "startSpeed": 4, "startSize": 0.22, "startColor": "#B0B6C4",
                     "gravityModifier": 1, "maxParticles": 6, "playOnAwake": True},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]},
            "shape": {"shapeType": "circle", "radius": 0.2},
            "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FFFFFF00"}},
            {"type": "MyDisableTimerScr", "timer": 1}], active=False),
        obj("ChaseMusic", [0, 0], [{"type": "AudioSource", "clip": "music_chase", "loop": True, "volume": 0.8}]),
        obj("BossStart", [72, 2], [box([1, 4], True),
            {"type": "AnimFuncScr", "EnableGo": ["Crusher"], "DisableGo": ["BossStart"]},
            on_enter(ss.call("BossStart", "AnimFuncScr", "SetEnableAll"),
                     ss.call("Yard", "StoryLog1_6", "StartBoss"),
                     ss.call("Yard", "Story6Events", "PassByRobot"),
                     ss.call("BossStart", "AnimFuncScr", "SetDisableAll"))]),
        ss.guide("LedgeGuide", (LEDGE_GUIDE_PLACE[0], -40), ["story6_c0", "story6_c1"], faces=[2, 0],
                 min_max=(-2, 1.5)),
        label("HintRun", [75, 4.2], "story6_hint_run"),
        spikes("Spikes1", 83.5, 1.5),
        label("HintWait", [101.2, 8], "story6_hint_wait"),
        # Where the crusher sinks: its drum stays in the acid as a stepping stone.
        obj("SunkDrum", [LOG_END[0], -1.15], [sprite("log_body", "#6E4520", order=1), box([0.9, 0.9])],
            active=False, scale=[3.2, 3.2, 1]),
        obj("Splash", [LOG_END[0], 0], [{"type": "ParticleSystem", "sortingOrder": 9, "sprite": "particle",
            "main": {"startLifetime": 1.2, "startSpeed": 6, "startSize": 0.35, "startColor": "#9CFF5ACC",
                     "gravityModifier": 1.2, "maxParticles": 40, "playOnAwake": True},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30}]},
            "shape": {"shapeType": "circle", "radius": 1.2},
            "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FFFFFF00"}},
            {"type": "AudioSource", "clip": "st6_splash", "playOnAwake": True, "volume": 0.9}], active=False),
        label("HintBridge", [LOG_END[0], 3.4], "story6_hint_bridge", active=False),
        *finale(),
    ])


def write_map(check):
    text = level_map()
    return ss.write_text(MAP, text, check)


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    if not write_map(check):
        stale.append("maps/story/story6.qxmap")
    if not ss.write("story6", story6(), check):
        stale.append("scenes/story6.json")
    if stale:
        print("chapter 7 files not current (run tools/gen_story6.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
