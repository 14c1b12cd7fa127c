#!/usr/bin/env python3
"""Writes the scene of chapter 13, content/scenes/story13.json: the machine boss and its chase.

The level's ground, ledges, gaps and checkpoints are the map content/maps/story/story13.qxmap; this
script writes the objects the map format cannot place: the boss with its console, hit markers and
shield, the arena walls and its spiked kill box, the intro, the defeat sequence, the chasing wall, the
chase's lasers and signs, the end of the chase, the music and the developer's skip button.

The fight: the machine dives at the hero, lays rows of lasers and sweeps over the arena dropping bots;
after each attack it glows for five seconds and can be hit by the spikes of the kill box (lure its dive
onto them). Three hits beat it; then a wall of glitch chases the hero to the right.

Run from anywhere: python3 tools/gen_story13.py
With --check it writes nothing and fails when the scene differs from what it would write.
"""

import copy
import json
import os
import sys

import story_scene as ss
from story_scene import call

ARENA_X = 86.5      # middle of the arena (its walls stand at 68.5 and 105.5)
KEY_HOOK = (96, 8.6)  # the machine's key hangs two below it, over the arena's right ledge
KEY_LOCK = 7        # the colour number of the lock of the vault by the exit (map record 21)
BOSS_HOME = (85, 8.5)
WALL_START = 68     # the chasing wall starts at the arena's left wall


def sprite(name, sprite_name, pos=(0, 0), scale=(1, 1), order=0, layer="Default", color=None, active=True,
           children=None, extra=None):
    sr = {"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": layer, "sortingOrder": order}
    if color:
        sr["color"] = color
    node = {"name": name, "position": list(pos), "scale": [scale[0], scale[1], 1], "components": [sr] + (extra or [])}
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def text(name, key, pos, size=0.28, color="#FFFFFF", active=True, width_hint=None):
    node = {"name": name, "position": list(pos), "components": [
        {"type": "TextMesh", "text": key, "characterSize": size, "fontSize": 48, "anchor": "MiddleCenter",
         "alignment": "Center", "color": color, "sortingLayer": "Front", "sortingOrder": 20},
        {"type": "LocTextScr"}]}
    if not active:
        node["active"] = False
    return node


def sign(name, key, pos, active=True, width=9.5, height=2.8, extra=None):
    # A board on a post with a localised line.
    node = {"name": name, "position": list(pos), "components": extra or [], "children": [
        sprite("post", "square", (0, -height / 2 - 0.6), (0.2, 1.4), -1, color="#3A3F58"),
        {"name": "board", "components": [
            {"type": "SpriteRenderer", "sprite": "s13_console", "drawMode": "sliced", "size": [width, height],
             "sortingLayer": "Front", "sortingOrder": 19}]},
        text("line", key, (0, 0), 0.1)]}
    if not active:
        node["active"] = False
    return node


def wtd_dot(name, pos, speed):
    # A move marker (the markers' own kind field shares its name with the component's class key, so
    # content leaves it at its default, a move).
    return {"name": name, "position": list(pos), "components": [{"type": "WTDDot", "arg": speed}]}


def boss():
    marks = [sprite("goa%d" % (i + 1), "s13_mark", (-0.7 + 0.7 * i, 1.6), (0.45, 0.45), 12, "Front", active=False)
             for i in range(3)]
    hit_ps = {"name": "hitPs", "components": [{"type": "ParticleSystem", "sortingLayer": "Front", "sortingOrder": 14,
        "main": {"duration": 0.4, "loop": False, "startLifetime": 0.6, "startSpeed": 7, "startSize": 0.25,
                 "startColor": "#FFD166", "gravityModifier": 0.4, "maxParticles": 60, "playOnAwake": False,
                 "worldSpace": True},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30}]},
        "shape": {"shapeType": "circle", "radius": 0.6},
        "colorOverLifetime": {"enabled": True, "from": "#FFFFFF", "to": "#FF3B3B00"}}]}
    fields = {
        "type": "Story13Boss", "sprite": "boss/look", "spriteTr": "boss/look", "speed": 7,
        "wtdGOMain": "bossEntrance", "eye": "boss/look/eye", "invincibleLight": "boss/look/shield",
        "alert": "boss/look/alert", "goa1": "boss/goa1", "goa2": "boss/goa2", "goa3": "boss/goa3",
        "letter3": "chase/runSign", "rotorTr": ["arenaMiddle"], "camTr": "Main Camera",
        "platform": "arenaMiddle", "cons": "bossConsole", "HP": 3, "hitPs": "boss/hitPs",
        "laserAtack": "story13/laser", "goKillBotCast": "story13/kill_bot", "circleBotAtack": "story13/homing_bot",
        "hitAus": "boss/hitSound", "hitAus2": "boss/lastHitSound", "killAnimGo": "defeat",
        "otherGos": "bossConsole", "NIT": 5, "atack2GO": "chase/lasers", "keyGo": "world/keyHook/key",
        "atack3": [call("boss", "Story13Boss", "ChangeArrows3")],
        "toEnab3": ["chase/inputError"],
        "respawnLocalPos": list(BOSS_HOME) + [0], "heroFase2Pos": [84.5, 4, 0],
        "sweepFromX": 25, "sweepToX": -7, "sweepY": 9}
    return {"name": "boss", "position": [112, 14], "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "constraints": 4},
        {"type": "CircleCollider2D", "radius": 1.1, "isTrigger": True},
        fields],
        "children": [
            # The picture turns to face the hero by its scale, so its size sits on the child.
            # Its shield and glow go with the picture when it is beaten.
            {"name": "look", "children": [
                sprite("hull", "s13_boss_hull", (0, 0), (3, 3), 10, "Front"),
                sprite("eye", "s13_boss_eye", (0, 0.06), (0.9, 0.9), 11, "Front"),
                sprite("shield", "s13_shield", (0, 0), (3.6, 3.6), 13, "Front"),
                sprite("alert", "s13_alert", (0, 0), (3.8, 3.8), 13, "Front", active=False)]},
            hit_ps,
            {"name": "hitSound", "components": [{"type": "AudioSource", "clip": "s13_hit"}]},
            {"name": "lastHitSound", "components": [{"type": "AudioSource", "clip": "s13_last_hit"}]},
        ] + marks}


def kill_box():
    # The spiked block: its spikes are what hurts the machine. It stands still in the fight (the arena
    # keeps it inside) and is parked and carried along by the defeat and the chase.
    return {"name": "killBox", "position": [79, 0.75], "components": [
        {"type": "ShiftTileScr", "polygon": "killBox/probe"}],
        "children": [
            {"name": "block", "scale": [1.5, 1.5, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "s13_spikes"},
                {"type": "BoxCollider2D", "size": [0.9, 0.7], "offset": [0, -0.15]}]},
            {"name": "Udar", "position": [0, 0.6], "components": [
                {"type": "BoxCollider2D", "size": [1.5, 1.2], "isTrigger": True}]},
            {"name": "probe", "components": [{"type": "PolygonCollider2D", "isTrigger": True}]}]}


# The arena's two ledges (map records 6 and 7): x of their middle, and the height of their top.
LEDGES = ((77, 5), (96, 5))


def arena():
    # A hero who climbs onto a ledge, out of reach of its dives, is answered by the machine's dashes,
    # each leaving a bot that homes on the hero. The ledges watch only while the fight is on.
    ledges = [{"name": "ledge%d" % i, "position": [x, top + 0.8], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [4, 1.4]},
        {"type": "StoryHeroArea", "onEnter": [call("boss", "Story13Boss", "DoAtack", 3)]}]}
        for i, (x, top) in enumerate(LEDGES)]
    walls = {"name": "arenaWalls", "active": False, "children": [
        sprite(n, "s13_arena_wall", (x, 6), (1, 3), 2, extra=[{"type": "BoxCollider2D", "size": [1, 8]}])
        for n, x in (("left", 68.5), ("right", 105.5))] + ledges}
    # Each entry pulses fightGo, whose showing starts the fight (or only puts the walls back up).
    fight_start = {"name": "fightStart", "position": [75, 2], "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 6]},
        {"type": "OnTriggerScr", "toEnable": ["fightGo"]}]}
    fight_go = {"name": "fightGo", "active": False, "components": [
        {"type": "MyEventOn", "onEnable": [call("Story13", "Story13Scr", "StartFight")]},
        {"type": "MyDisableTimerScr", "timer": 0.05}]}
    return [walls, fight_start, fight_go, kill_box(),
            {"name": "arenaMiddle", "position": [ARENA_X, 9]},
            {"name": "arenaFight", "components": [
                {"type": "Story13BossFigth", "s13gd": "chaseEnd", "killBox": "killBox", "killWall": "killWall",
                 "boss": "boss", "ey": 10.5, "ex": 103.5, "ex2": 70, "ex3": 3.5,
                 "state4X": 153, "state5X": 184, "state6X": 210, "state7X": 211, "chaseEndX": 249}]}]


def intro():
    return [
        # Put out for good once it has run: a hero coming back this way meets no second intro.
        {"name": "introStart", "position": [58, 2], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6]},
            {"type": "OnTriggerScr", "toEnable": ["introGo"], "toDisable": ["introStart"]}]},
        {"name": "introGo", "active": False, "components": [
            {"type": "MyEventOn", "onEnable": [call("Story13", "Story13Scr", "StartAnim")]}]},
        {"name": "camTarget", "position": [ARENA_X, 6], "active": False, "components": [
            {"type": "NewCameraTarget", "speed": 14, "changeSize": True, "newSize": 30, "sizeSpeed": 0.5}]},
        {"name": "bossEntrance", "children": [
            wtd_dot("in", (100, 11), 18), wtd_dot("home", BOSS_HOME, 8)]},
        # The machine talks through its console, which hangs over the arena.
        {"name": "bossConsole", "position": [ARENA_X, 9.8], "components": [
            {"type": "Story13Console", "allGo": "bossConsole/screen", "text": "bossConsole/screen/text",
             "aus": "bossConsole", "dx": 0.012},
            {"type": "AudioSource", "clip": "s13_key"}],
         "children": [{"name": "screen", "active": False, "children": [
             {"name": "board", "components": [
                 {"type": "SpriteRenderer", "sprite": "s13_console", "drawMode": "sliced", "size": [16, 3.2],
                  "sortingLayer": "Front", "sortingOrder": 18}]},
             {"name": "text", "position": [-7.5, 0], "components": [
                 {"type": "TextMesh", "text": "", "characterSize": 0.085, "fontSize": 48, "anchor": "MiddleLeft",
                  "alignment": "Left", "color": "#38E54D", "sortingLayer": "Front", "sortingOrder": 20}]}]}]},
        # The greeting, typed once the intro has put the hero at the arena's door.
        {"name": "greeting", "position": [ARENA_X, 9.8], "components": [
            {"type": "Story13Console", "allGo": "greeting/screen", "text": "greeting/screen/text", "aus": "greeting",
             "dx": 0.06,
             "onEnd": [call("Story13", "Story13Scr", "FirstDialogEnd")]},
            {"type": "AudioSource", "clip": "s13_key"}],
         # Shown from the start: the greeting is printed into it, not opened (the hero cannot see the
         # arena before the intro), and the end of the print puts it away.
         "children": [{"name": "screen", "children": [
             {"name": "board", "components": [
                 {"type": "SpriteRenderer", "sprite": "s13_console", "drawMode": "sliced", "size": [16, 3.2],
                  "sortingLayer": "Front", "sortingOrder": 18}]},
             {"name": "text", "position": [-7.5, 0], "components": [
                 {"type": "TextMesh", "text": "", "characterSize": 0.085, "fontSize": 48, "anchor": "MiddleLeft",
                  "alignment": "Left", "color": "#38E54D", "sortingLayer": "Front", "sortingOrder": 20}]}]}]},
        {"name": "hints", "children": [
            sign("letter", "story13_hint", (64.5, 4.2), active=False, extra=[
                {"type": "MyEventOn", "timeWaitonEnable": 0.5, "onEnable": [call(
                    "greeting", "Story13Console", "ShowPrint",
                    ">>Hello(player);\n>>player.Delete();\n>>RunAtack(ALL);")]}]),
            sign("newLetter", "story13_hint2", (64.5, 4.2), active=False)]},
        # After five deaths in the arena a helper robot waits by its door and talks the hero through it.
        dict(ss.guide("helpRobot", (73, 0.8), ["story13_help%d" % i for i in range(4)], faces=[4, 1, 1, 0],
                      min_max=(-1.5, 1.5)), active=False),
    ]


def defeat():
    return {"name": "defeat", "active": False, "components": [
        {"type": "Story13KillBoss", "grn": "defeat/green", "blu": "defeat/blue", "red": "defeat/red",
         "boss": "boss", "sts": "killBox", "letter1": "defeat/released", "reye1": "boss/look/eye",
         "reye2": "defeat/deadEye", "glitchWall": "defeat/glitchWall", "glitchInst": "defeat/heroGlitch",
         "gw": "story13/glitch", "blockPos": [93, 5, 0], "cpPos": [84.5, 1.5, 0],
         "toEnable": ["defeat/scrap", "defeatTalk"], "toDisable": ["arenaWalls", "fightStart"]}],
        "children": [
            sprite("green", "circle", (0, 0), (2.4, 2.4), 15, "Front", "#38E54D88"),
            sprite("blue", "circle", (0, 0), (2.0, 2.0), 15, "Front", "#4CC9F088"),
            sprite("red", "circle", (0, 0), (1.6, 1.6), 15, "Front", "#FF3B3B88"),
            sprite("deadEye", "s13_boss_eye", BOSS_HOME, (0.6, 0.6), 15, "Front", "#777777", active=False),
            sprite("glitchWall", "s13_glitch", (106, 3), (2, 8), 9, "Front", active=False),
            sprite("heroGlitch", "s13_glitch", (0, 0), (0.5, 0.5), 25, "Front", "#FFFFFF88", active=False),
            sign("released", "story13_released", (0, 0), active=False),
            {"name": "scrap", "active": False, "children": [
                sprite("hull", "s13_boss_hull", (84, 0.6), (2.2, 1.2), 3, color="#555A70")]},
            # The broken console's last word.
            {"name": "lastWord", "position": [ARENA_X, 13], "components": [
                {"type": "Story13Console", "mode": 1, "allGo": "defeat/lastWord/screen",
                 "text": "defeat/lastWord/screen/text", "dx": 0.06}],
             "children": [{"name": "screen", "active": False, "children": [
                 {"name": "board", "components": [
                     {"type": "SpriteRenderer", "sprite": "s13_console", "drawMode": "sliced", "size": [6, 2],
                      "sortingLayer": "Front", "sortingOrder": 18}]},
                 {"name": "text", "components": [
                     {"type": "TextMesh", "text": "", "characterSize": 0.12, "fontSize": 48,
                      "anchor": "MiddleCenter", "alignment": "Center", "color": "#FF3B3B",
                      "sortingLayer": "Front", "sortingOrder": 20}]}]}]},
        ]}


def machine_key():
    # The machine's key, for the little vault by the exit and the star inside. It is one of the
    # level's objects (under its world, so it can be carried like any key); a respawn hangs it back.
    return {"name": "world", "merge": True, "children": [{"name": "keyHook", "position": list(KEY_HOOK), "children": [
        {"name": "key", "position": [0, -2], "components": [
            {"type": "SpriteRenderer", "sprite": "circle", "color": "#FFD166", "sortingOrder": 5},
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True},
            {"type": "KeyStory13", "lock_id": KEY_LOCK, "bossState": 0},
            {"type": "AudioSource", "clip": "key"}]}]}]}


def defeat_talk():
    # The guide robot comes to the hero held over the wreck; a little after its last line the hero is
    # let go and the chase begins.
    lines = ["story13_d%d" % i for i in range(3)]
    talk = ss.guide("defeatTalk", (85.8, 4.2), lines, faces=[0, 2, 1], fields={
        "showDialogEvent": [call("defeatTalk", "DialogEventsOnId", "DoIt")]})
    talk["active"] = False
    talk["components"].append({"type": "DialogEventsOnId", "step": len(lines) - 1, "waitTime": 0.8,
                               "events": [call("Story13", "Story13Scr", "SecDioEnd")]})
    return talk


def chase():
    # Three standing lasers that fire one after another once the hero is past 184: a hero who keeps
    # running is through before they fire.
    laser = json.load(open(os.path.join(ss.ROOT, "content", "templates", "story13", "laser.json"), encoding="utf-8"))
    lasers = []
    for i, (x, t) in enumerate(((193, 0.1), (198, 0.5), (203, 0.9))):
        node = copy.deepcopy(laser)
        node["name"] = "laser%d" % i
        node["position"] = [x, 6]
        attack = node["components"][1]
        attack["time"] = t
        # In a scene, references are paths from the scene's roots.
        here = "chase/lasers/" + node["name"] + "/"
        attack["animGo"] = here + attack["animGo"]
        attack["particles"] = here + attack["particles"]
        attack["srs"] = [here + r for r in attack["srs"]]
        lasers.append(node)
    boom = [call("chase/lasers/laser%d" % i, "LaserAtack", "Boom") for i in range(3)]
    return [
        {"name": "killWall", "position": [WALL_START, 5], "active": False, "components": [
            {"type": "SpriteRenderer", "sprite": "s13_wall", "drawMode": "tiled", "size": [2, 20],
             "sortingLayer": "Front", "sortingOrder": 30},
            {"type": "BoxCollider2D", "size": [2, 20], "isTrigger": True},
            {"type": "Story13KillWall", "spd": 6.5}]},
        {"name": "chase", "children": [
            sign("runSign", "story13_run", (0, 0), active=False),
            {"name": "lasers", "active": False, "components": [
                {"type": "MyEventOn", "timeWaitonEnable": 0, "onEnable": boom}], "children": lasers},
            text("inputError", "story13_input_error", (216, 5), 0.1, "#FF2E93", active=False),
            # The way out stays shut until the chase is over.
            sprite("exitGlitch", "s13_glitch", (252, 3), (1.5, 7), 9, "Front",
                   extra=[{"type": "BoxCollider2D", "size": [1, 1]}]),
            sprite("exitLight", "circle", (258, 3), (3, 3), 1, color="#38E54D44", active=False)]},
        {"name": "chaseEnd", "components": [
            {"type": "Story13GlitchDisapear", "skw": "killWall", "enab": ["chase/exitLight"],
             "disab": ["chase/exitGlitch", "chase/inputError"], "skb": "defeat"}]},
        {"name": "restarter", "components": [
            {"type": "Story13Restarter", "toDisable": ["chase/inputError"]}]},
    ]


def cheat():
    # The developer's skip, shown only in a developer run.
    return {"name": "CheatUI", "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5, "sortingOrder": 7}],
        "children": [
            {"name": "skipBoss", "active": False, "components": [
                ss.rect((1, 0), (-110, 60), (180, 50)),
                {"type": "Image", "color": "#F25F5C", "sprite": "block_round", "imageType": "Sliced"},
                {"type": "Button", "onClick": [call("Story13", "Story13Scr", "ClkCick", 1)]}],
             "children": [{"name": "label", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Text", "text": "story13_skip", "fontSize": 22, "alignment": "MiddleCenter",
                  "color": "#FFFFFF", "raycastTarget": False},
                 {"type": "LocTextScr", "isUI": True}]}]},
            {"name": "devNote", "active": False, "components": [
                ss.rect((1, 0), (-110, 105), (220, 30)),
                {"type": "Text", "text": "story13_dev", "fontSize": 18, "alignment": "MiddleCenter",
                 "color": "#FFD166", "raycastTarget": False},
                {"type": "LocTextScr", "isUI": True}]}]}


def story13():
    script = {"name": "Story13", "components": [
        {"type": "Story13Scr", "toEnable": ["killWall"], "toDisable": ["defeat/lastWord"],
         "camTarget": "camTarget", "letter": "hints/letter", "walls": "arenaWalls",
         "newLetter": "hints/newLetter", "helpRobotWithLetter": "helpRobot", "boss": "boss",
         "bossMusic": "bossMusic", "startMusic": "Music", "sts": "killBox", "cheaterBtn": "CheatUI/skipBoss",
         "connectText": "CheatUI/devNote", "heroStartPos": [63.5, 1.5, 0], "countFromX": 68,
         "newLetterDeaths": 2, "helpRobotDeaths": 5}]}
    objects = [ss.controller(14, "story/story13",
                             events={"onRespawn": [call("Story13", "Story13Scr", "oldMusic")]}),
               script]
    objects += ss.interface("story13_title", "story13_subtitle")
    # The finish's part reaches past the flag, so the hero stopped by the win is inside it.
    objects += [ss.checkpoint(0), ss.checkpoint(1), ss.checkpoint(2, size=(3, 4))]
    objects += [{"name": "bossMusic", "components": [
        {"type": "AudioSource", "clip": "s13_boss", "loop": True, "volume": 0}]}]
    # The defeat moves the arena's checkpoint (map record 4) to the middle, so a hero caught in the chase
    # comes back ahead of the wall. Linked at the scene's start: the defeat's object wakes only later.
    objects += [{"name": "defeatLinks", "components": [
        {"type": "StoryMapLink", "target": "defeat", "component": "Story13KillBoss", "field": "CP", "records": [4]}]}]
    objects += intro() + arena() + [boss(), defeat(), defeat_talk(), machine_key()] + chase() + [cheat()]
    return ss.scene(objects)


def main():
    check = "--check" in sys.argv[1:]
    if not ss.write("story13", story13(), check):
        print("story scene not current (run tools/gen_story13.py): story13")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
