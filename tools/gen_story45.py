#!/usr/bin/env python3
"""Writes story chapters 5 and 6 (the scenes story4 and story5): their maps
content/maps/story/storyN.qxmap and their scenes content/scenes/storyN.json.

Both files come from one layout per chapter, so the guide robots, hints and props of the scene stand
where the map's ground, pits and walls are. The scene holds the chapter controller, the chapter's
interface, the story part of each checkpoint and the chapter's own objects, bound to their events by
name. Lines are keys of content/localization/*.d/storyN.json.

Run from anywhere: python3 tools/gen_story45.py
With --check it writes nothing and fails when a file differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402

HAPPY, TALK, SURPRISED, SAD, WINK = range(5)
MAPS = os.path.join(ss.ROOT, "content", "maps", "story")

# Map record type codes (content/catalogue.md).
BLOCK, CHECKPOINT, GROUND, ICE, ACID, STAR, COIN = 0, 2, 4, 7, 9, 10, 6
COOKIE, CRUMBLE, SPIKES, DASH_POINT, JUMPER = 23, 24, 27, 35, 11


class Level:
    """A map in the making: records in file order (checkpoints count in that order, the last one is the
    finish)."""

    def __init__(self, sky, bounds, last_words, dash=False, hook=False):
        self.sky, self.bounds, self.last_words = sky, bounds, last_words
        self.dash, self.hook = dash, hook
        self.records = []
        self.checkpoints = []

    def add(self, code, x, y, w=1, h=1, params=""):
        self.records.append((code, x, y, w, h, params))

    def ground(self, left, right, top=0, depth=2):
        """Ground from x left to right whose surface is at y top."""
        self.add(GROUND, (left + right) / 2, top - depth / 2, right - left, depth)

    def wall(self, x, bottom, top, code=GROUND, width=1):
        self.add(code, x, (bottom + top) / 2, width, top - bottom)

    def acid(self, left, right, y=-4.5):
        self.add(ACID, (left + right) / 2, y, right - left, 1)

    def checkpoint(self, x, top=0):
        self.checkpoints.append(x)
        self.add(CHECKPOINT, x, top + 0.5)

    def text(self):
        def num(v):
            return ("%.3f" % v).rstrip("0").rstrip(".")
        max_x, max_y, min_x, min_y = self.bounds
        head = ";".join(["2", "1" if self.dash else "0", "1" if self.hook else "0", self.sky, "12",
                         num(max_x), num(max_y), num(min_x), num(min_y), "1", "0", "L", self.last_words, "L", ""])
        lines = [head]
        for i, (code, x, y, w, h, params) in enumerate(self.records, start=1):
            lines.append(";".join([str(code), str(i), num(x), num(y), num(w), num(h), params, ""]))
        return "\n".join(lines) + "\n"


def write_map(name, level, check):
    path = os.path.join(MAPS, name + ".qxmap")
    text = level.text()
    return ss.write_text(path, text, check)


def sprite(name, colour="#FFFFFF", layer="Default", order=0, size=None, mode="sliced"):
    c = {"type": "SpriteRenderer", "sprite": name, "color": colour, "sortingLayer": layer, "sortingOrder": order}
    if size:
        c["size"] = list(size)
        c["drawMode"] = mode
    return c


box = ss.box


obj = ss.obj


def label(name, pos, key, size=0.35, colour="#FFFFFF", active=True):
    """A world text in the chapter's language."""
    return obj(name, pos, [
        {"type": "TextMesh", "text": key, "characterSize": size, "color": colour, "anchor": "MiddleCenter",
         "sortingOrder": 20},
        {"type": "LocTextScr"}], active=active)


def sparks(name, pos, colour, count=24):
    """A burst of sparks that plays when its object is shown."""
    return obj(name, pos, [{"type": "ParticleSystem", "sortingOrder": 8, "sprite": "particle",
        "main": {"startLifetime": 0.7, "startSpeed": 5, "startSize": 0.22, "startColor": colour,
                 "gravityModifier": 0.8, "maxParticles": count, "playOnAwake": True},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
        "shape": {"shapeType": "circle", "radius": 0.3},
        "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FFFFFF00"}},
        {"type": "MyDisableTimerScr", "timer": 1.2}], active=False)


def finish(index):
    """The finish's story part: its box reaches out ahead of the flag, so the chapter is saved as done
    before the win takes the hero away."""
    return ss.checkpoint(index, size=(3, 2), offset=(0, 0.5))


# ---------------------------------------------------------------- chapter 5: the long gaps

# Every place of the chapter, shared by its map and its scene.
S4 = {
    "start": -4, "pit1": (14, 24), "cookie": 33, "pit2": (40, 53), "tunnel": (63, 71), "end": 88,
    "charger": 8, "ceiling": 1.6,
}


def story4_map():
    p = S4
    lv = Level("6F9FC8FF", (p["end"] + 1, 16, p["start"] - 5, -7),
               "Chapter 5 cleared: the charged dash carried you over the long gaps.")
    lv.checkpoint(0)
    lv.ground(p["start"], p["pit1"][0])
    lv.wall(p["start"] - 0.5, 0, 9)
    lv.add(COIN, 10, 1)
    # The first gap is too wide for a jump alone: jump, then dash.
    lv.acid(*p["pit1"])
    lv.add(COIN, 15.5, 3.2)
    lv.add(STAR, 19, 3.7)
    lv.add(COIN, 22.5, 2.8)
    lv.ground(p["pit1"][1], p["pit2"][0])
    lv.checkpoint(26)
    # A cookie wall shut by a wall up to the sky: only a dash gets through.
    lv.add(COOKIE, p["cookie"], 2, 1, 4)
    lv.wall(p["cookie"], 4, 16, BLOCK)
    lv.add(COIN, p["cookie"] + 2.5, 1)
    # The wide pit: a dash, the orb gives it back, a second dash.
    lv.acid(*p["pit2"])
    lv.add(DASH_POINT, 45.5, 2.6)
    lv.add(COIN, 49.5, 2.4)
    lv.ground(p["pit2"][1], p["tunnel"][0])
    lv.checkpoint(55)
    # The low tunnel: spikes overhead leave no room for a jump over its pit.
    a, b = p["tunnel"]
    lv.add(SPIKES, (a + b) / 2, p["ceiling"] + 0.25, b - a + 4, 0.5)
    lv.wall((a + b) / 2, p["ceiling"] + 0.5, 16, BLOCK, width=b - a + 4)
    lv.acid(a, b, y=-3.5)
    lv.add(DASH_POINT, (a + b) / 2, 0.45)
    lv.ground(b, p["end"])
    lv.add(COIN, 76, 1)
    lv.add(COIN, 78, 1)
    lv.checkpoint(84)
    lv.wall(p["end"] + 0.5, 0, 9)
    return lv


def story4():
    p = S4
    load_dash = ss.call("Chapter", "Story4Scr", "Load1")
    return ss.scene([
        ss.controller(5, "story/story4", events={"onLoading": [load_dash]}),
        *ss.interface("story4_title", "story4_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        finish(3),
        obj("Chapter", [0, 0], [{"type": "Story4Scr"}]),
        ss.guide("Guide", (3, 0.8), ["story4_a%d" % i for i in range(3)], [SURPRISED, TALK, HAPPY],
                 min_max=(-1, 2.5)),
        # The charger: stepping on it wakes the hero's dash.
        obj("Charger", [p["charger"], 0], [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 1.2], "offset": [0, 0.6]},
            {"type": "TriggerEventInvoke", "onEnter": [
                load_dash, ss.call("Charger", "AnimFuncScr", "SetEnableAll"),
                ss.call("Charger", "AnimFuncScr", "SetDisableAll")]},
            {"type": "AnimFuncScr", "EnableGo": ["Charger/on", "Charger/sparks", "Charger/hum", "HintDash"],
             "DisableGo": ["Charger/off", "HintCharger"]}],
            children=[
                obj("base", [0, 0.22], [sprite("st4_charger", order=4)], scale=(2, 2)),
                obj("off", [0, 0.9], [sprite("st4_bolt", "#6A7080", order=5)], scale=(0.6, 0.6)),
                obj("on", [0, 0.9], [sprite("st4_bolt", "#FFE828", order=5)], scale=(0.6, 0.6), active=False),
                sparks("sparks", [0, 0.6], "#FFE828"),
                obj("hum", [0, 0], [{"type": "AudioSource", "clip": "power_up", "playOnAwake": True}],
                    active=False)]),
        label("HintCharger", [p["charger"], 2.4], "story4_hint_charger"),
        label("HintDash", [p["pit1"][0] - 1, 2.8], "story4_hint_dash", colour="#FFE828", active=False),
        ss.guide("GuideCookie", (28.5, 0.8), ["story4_b0", "story4_b1"], [WINK, HAPPY], min_max=(-1, 1.5)),
        ss.guide("GuideOrb", (37, 0.8), ["story4_c0", "story4_c1"], [TALK, HAPPY], min_max=(-1, 1)),
        label("HintOrb", [45.5, 4.2], "story4_hint_orb"),
        ss.guide("GuideTunnel", (58, 0.8), ["story4_d0", "story4_d1"], [SURPRISED, TALK], min_max=(-1.5, 1.5)),
        ss.guide("GuideEnd", (80, 0.8), ["story4_e0", "story4_e1"], [HAPPY, SAD], min_max=(-1.5, 1.5)),
    ])


# ---------------------------------------------------------------- chapter 6: the factory wall

S5 = {
    "start": -4, "tower1": (12, 17, 8), "gap": (17, 26), "tower2": (26, 30, 5), "yard": (30, 57),
    "bed": 41, "ledge": (46, 76, 8), "ice": 57, "lock": 58.5, "gate": 62, "run": 65, "end": 76,
}


def story5_map():
    p = S5
    lv = Level("5E7C9EFF", (p["end"] + 1, 22, p["start"] - 5, -7),
               "Chapter 6 cleared: over the factory wall and in through its gate.", dash=True)
    lv.checkpoint(0)
    lv.ground(p["start"], p["tower1"][0])
    lv.wall(p["start"] - 0.5, 0, 9)
    lv.add(COIN, 6, 1)
    # The first tower is climbed by jumping off its face again and again.
    left, right, top = p["tower1"]
    lv.add(GROUND, (left + right) / 2, top / 2, right - left, top)
    for y in (3, 5.5):
        lv.add(COIN, left - 0.8, y)
    lv.add(COIN, (left + right) / 2, top + 1)
    # From its top a jump and a dash reach the lower second tower.
    lv.acid(*p["gap"])
    lv.add(COIN, 20.5, top + 3)
    left, right, top = p["tower2"]
    lv.add(GROUND, (left + right) / 2, top / 2, right - left, top)
    lv.checkpoint((left + right) / 2, top)
    lv.ground(*p["yard"])
    # The ledge hangs over the yard on an ice column nobody can climb; the bed throws the hero up to it.
    left, right, top = p["ledge"]
    lv.ground(left, right, top, depth=1)
    lv.wall(p["ice"], 0, top - 1, ICE)
    lv.add(STAR, p["bed"] + 4.5, 10.3)
    lv.checkpoint(50, top)
    # Over the gate the wall runs up to the sky.
    lv.wall(p["gate"], top + 4, 22, BLOCK)
    lv.add(COIN, 69, top + 1)
    lv.checkpoint(72, top)
    lv.wall(p["end"] + 0.5, top, 22)
    return lv


def story5():
    p = S5
    top = p["ledge"][2]
    gate_shut, gate_open = [p["gate"], top + 2, 0], [p["gate"], top + 5.6, 0]
    lock = "Lock"
    return ss.scene([
        ss.controller(6, "story/story5"),
        *ss.interface("story5_title", "story5_subtitle"),
        ss.checkpoint(0),
        ss.checkpoint(1),
        ss.checkpoint(2),
        finish(3),
        ss.guide("Guide", (3, 0.8), ["story5_a%d" % i for i in range(3)], [HAPPY, TALK, WINK], min_max=(-1, 2.5)),
        label("HintClimb", [p["tower1"][0] - 2.5, 3.2], "story5_hint_climb"),
        label("HintGap", [p["tower1"][1] - 1, p["tower1"][2] + 2.2], "story5_hint_gap"),
        ss.guide("GuideBed", (35, 0.8), ["story5_b0", "story5_b1"], [SURPRISED, HAPPY], min_max=(-1.5, 2)),
        # The night watchman's bed: a hero falling onto it is thrown up to the ledge.
        obj("Bed", [p["bed"], 0], [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2.2, 0.8], "offset": [0, 0.45]},
            {"type": "JumpOnBedScr", "jumpPower": 23},
            {"type": "AudioSource", "clip": "spring"}],
            children=[obj("frame", [0, 0.35], [sprite("st5_bed", order=4)], scale=(2.4, 2.4))]),
        label("HintBed", [p["bed"], 2.4], "story5_hint_bed"),
        # The factory's wall behind the ledge, its rust and bolts scattered afresh at every start.
        obj("FactoryWall", [p["gate"] + 4, top + 4], [sprite("st3_wall", layer="Back", order=1, size=[36, 8],
                                                             mode="tiled")], children=[
            obj("Rust", [0, 0], [{"type": "RandomSpriteInCube", "goList": [
                "FactoryWall/pieces/rust", "FactoryWall/pieces/bolt", "FactoryWall/pieces/vent"],
                "p": 0.12, "dx": 2}]),
            obj("pieces", [0, 0], [], active=False, children=[
                obj("rust", [0, 0], [sprite("st5_rust", layer="Back", order=2)]),
                obj("bolt", [0, 0], [sprite("st5_bolt", layer="Back", order=2)]),
                obj("vent", [0, 0], [sprite("st5_vent", layer="Back", order=2)])])]),
        # The robot by the lock keeps to its first three lines; the opening shows its fourth, then its
        # last word (the lock's final line) comes with the next tap.
        ss.guide("GuideLock", (56, top + 0.8), ["story5_c%d" % i for i in range(4)], [TALK, WINK, HAPPY, SURPRISED],
                 min_max=(-3, 1.5), fields={"blockDialog": 2}),
        # The fingerprint lock: held long enough, it opens the gate with a rumble.
        obj(lock, [p["lock"], top + 1.2], [
            {"type": "FingerPrintForStory", "dist": 1.2, "spd": 2, "spriteMask": lock + "/print/fill/mask",
             "pressLook1": lock + "/print", "pressLook2": lock + "/rings", "circs": lock + "/rings",
             "fingerUI": lock + "/finger", "particles": lock + "/sparks", "gate": "Gate", "hb": "GuideLock",
             "finalTextId": "story5_open", "toDisable": ["HintLock"], "toEnable": ["Gate/lamp"]}],
            children=[
                obj("post", [0, -0.7], [sprite("square", "#4A5060", order=3)], scale=(0.25, 1.2)),
                obj("print", [0, 0], [sprite("st5_pad", order=4)], children=[
                    obj("dim", [0, 0], [sprite("st5_print", "#8FA3B8", order=5)]),
                    obj("fill", [0, 0], [], children=[
                        obj("mask", [0, 0], [{"type": "SpriteMask", "sprite": "st5_fill_mask", "alphaCutoff": 1}]),
                        obj("lit", [0, 0], [dict(sprite("st5_print", "#7CFC9A", order=6),
                                                 maskInteraction="VisibleInsideMask")])])]),
                obj("rings", [0, 0], [sprite("st5_rings", "#7CFC9AAA", order=3)], scale=(1.6, 1.6)),
                obj("finger", [0.55, 0.75], [sprite("st5_finger", order=7)], scale=(0.7, 0.7)),
                sparks("sparks", [gate_shut[0] - p["lock"], -0.9], "#FFE08A", 30)]),
        label("HintLock", [p["lock"], top + 2.8], "story5_hint_lock"),
        obj("Gate", gate_shut, [
            sprite("st5_gate", layer="Back", order=3, size=[1.2, 4], mode="tiled"), box([1.2, 4]),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "MoveGO", "onAwake": False, "mode": 0, "speed": 1.6, "posQueue": [gate_shut, gate_open]}],
            children=[obj("lamp", [0, 2.3], [sprite("circle", "#7CFC9A", order=5)], scale=(0.3, 0.3),
                          active=False)]),
        # Through the gate the factory takes over: the hero runs on into it.
        obj("IntoTheFactory", [p["run"], top + 1.5], [box([1, 3], True), {"type": "BlockAndGoScr"}]),
    ])


CHAPTERS = (("story4", story4_map, story4), ("story5", story5_map, story5))


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, make_map, make_scene in CHAPTERS:
        if not write_map(name, make_map(), check):
            stale.append(name + ".qxmap")
        if not ss.write(name, make_scene(), check):
            stale.append(name + ".json")
    if stale:
        print("story chapters not current (run tools/gen_story45.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
