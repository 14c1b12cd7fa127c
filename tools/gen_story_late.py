#!/usr/bin/env python3
"""Writes the scenes of the late story chapters: content/scenes/story16.json (and the others below).

The levels are the map files content/maps/story/storyN.qxmap, built by hand; this script writes the
scenes around them: the chapter controller, the chapter's interface, the story part of each
checkpoint, and the chapter's own objects the map format cannot place (the ordered door and its
numbered blocks, the counter of players who got through, ...), with their lines as keys of
content/localization/*.d/storyN.json.

Run from anywhere: python3 tools/gen_story_late.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402


def world_text(name, key, pos, size=0.5, colour="#FFFFFF", order=20):
    """A localised line of text standing in the level."""
    return {"name": name, "position": list(pos), "components": [
        {"type": "TextMesh", "text": key, "characterSize": size, "color": colour, "sortingOrder": order},
        {"type": "LocTextScr"}]}


def sound(clip):
    return {"type": "AudioSource", "clip": clip}


# Chapter 16 (level 17): the ordered door. Four numbered blocks hang over the floor of the door room
# out of their order; jumping into them from below lights them, 1 to 4; a wrong one puts all out.
DOOR16_BLOCKS = [(34, 3), (38, 1), (42, 4), (46, 2)]  # x and the number each block shows
DOOR16 = (58, 4.5, 9)  # x, centre y and height of the door: floor to the room's ceiling


def chapter(n, checkpoints):
    """What every chapter scene starts with: its controller (level n + 1), interface and checkpoints."""
    return [ss.controller(n + 1, "story/story%d" % n), *ss.interface("story%d_title" % n, "story%d_subtitle" % n),
            *[ss.checkpoint(i) for i in range(checkpoints)]]


def swing(i, x, y, speed, amplitude):
    """A tile 3 wide that swings to and fro about its middle."""
    return {"name": "Swing%d" % i, "position": [x, y, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#8FA3FF", "drawMode": "tiled",
         "size": [3, 0.6], "sortingOrder": 3},
        {"type": "BoxCollider2D", "size": [3, 0.6]},
        {"type": "Story18RotateTiles", "speed": speed, "maxDist": amplitude}]}


def ordered_door(prefix, blocks, door, counter_key):
    """An ordered door of numbered blocks hanging over the floor, its door tile and its counter."""
    out = []
    texts = [None] * len(blocks)
    for x, number in blocks:
        name = "%sBlock%d" % (prefix, number)
        texts[number - 1] = "%s/number" % name
        out.append({"name": name, "position": [x, 3.9, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "block_round", "color": "#5B6C9E", "sortingOrder": 5},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 1.2]},
            {"type": "MyEventOnTrigger",
             "onTriggerEnterEvent": [ss.call(prefix + "OrderedDoor", "Story16Door", "TouchBlock", number - 1)]}],
            "children": [{"name": "number", "components": [
                {"type": "TextMesh", "text": str(number), "characterSize": 0.7, "color": "#000000",
                 "sortingOrder": 6}]}]})
    x, y, h = door
    out += [
        {"name": prefix + "OrderedDoor", "components": [
            {"type": "Story16Door", "door": prefix + "Door", "aus": prefix + "OrderedDoor/win",
             "ausFail": prefix + "OrderedDoor/fail", "texts": texts}],
         "children": [{"name": "win", "components": [sound("win")]},
                      {"name": "fail", "components": [sound("fail")]}]},
        {"name": prefix + "Door", "position": [x, y, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#FF6B6B", "drawMode": "tiled",
             "size": [1, h], "sortingOrder": 4},
            {"type": "BoxCollider2D", "size": [1, h]},
            {"type": "AudioSource"},
            {"type": "DoorTileScr", "aucOpen": "door_open", "aucClose": "door_close",
             "spriteClose": "block_striped"}]},
        {"name": prefix + "Line", "position": [x + 1.5, 0, 0]},
        {"name": prefix + "Counter", "position": [x + 5, 4, 0], "components": [
            {"type": "Story16PopulationScr", "boarder": prefix + "Line", "tmp": prefix + "Counter/number"}],
         "children": [
             world_text("caption", counter_key, (0, 0.6), 0.35, "#C8D6FF"),
             {"name": "number", "position": [0, -0.4, 0], "components": [
                 {"type": "TextMesh", "text": "0", "characterSize": 0.8, "color": "#7CFC9A",
                  "sortingOrder": 20}]}]},
    ]
    return out


def story16():
    return ss.scene([
        *chapter(16, 3),
        ss.guide("Guide", (2.5, 0.8), ["story16_a%d" % i for i in range(3)], faces=[1, 0, 2]),
        ss.guide("GuideCount", (66, 0.8), ["story16_b%d" % i for i in range(3)], faces=[2, 3, 0],
                 min_max=(-1, 2)),
        *ordered_door("S16", DOOR16_BLOCKS, DOOR16, "story16_counter"),
        world_text("Hint16", "story16_hint", (40, 6.6), 0.45),
    ])


# Chapter 20 (level 21): the ending. A fall into the pit past the first ground ends the story in the
# menu's lift; across it, the box is to be brought to the glowing spot before the giant spider comes
# down: it winks at a box on its spot, otherwise its grabber carries the box over. Then the hero takes
# its final form, the camera draws far back to the stars and the end; its button leads to the menu.
SPOT20 = (82, 1.5)  # where the box stands when it is on the spot: a box 4 wide and 3 tall
BOX20 = (60, 1.5)
END20 = (84, 30)  # the closing view: the sky above the spider's place


def sprite(name, colour, order, scale=(1, 1), pos=(0, 0), rot=0, active=True, extra=None):
    node = {"name": name, "position": [pos[0], pos[1], 0], "scale": [scale[0], scale[1], 1],
            "components": [{"type": "SpriteRenderer", "sprite": extra or "circle", "color": colour,
                            "sortingOrder": order}]}
    if rot:
        node["rotation"] = [0, 0, rot]
    if not active:
        node["active"] = False
    return node


def spider():
    legs = [sprite("leg%d" % i, "#2A0F3A", 3, (0.35, 4.4), (x, -1.7), a, extra="square")
            for i, (x, a) in enumerate([(-2.6, 40), (-1.6, 20), (-0.6, 6), (0.6, -6), (1.6, -20), (2.6, -40)])]
    return {"name": "Spider", "position": [0, 18, 0], "components": [
        {"type": "Animator", "controller": "spider"},
        {"type": "MySRsControll", "spriteRenderers": ["SpiderStage/Spider/eyes/left",
                                                      "SpiderStage/Spider/eyes/right"]},
        {"type": "SpiderAnimScr", "anim": "SpiderStage/Spider", "mySRsControll": "SpiderStage/Spider",
         "eye2": "SpiderStage/Spider/eye2",
         "stick": "Grabber", "box": "Box20", "targetForBox": "Spot20", "playableDirector": "SpiderStage"}],
        "children": [
            sprite("thread", "#8A7FA8", 1, (0.08, 30), (0, 16), extra="square"),
            {"name": "legs", "children": legs},
            sprite("body", "#180721", 4, (4, 3)),
            sprite("head", "#241033", 5, (2.4, 2), (0, -1.8)),
            {"name": "eyes", "position": [0, -1.9, 0], "children": [
                sprite("left", "#180721", 6, (0.45, 0.45), (-0.5, 0)),
                sprite("right", "#180721", 6, (0.45, 0.45), (0.5, 0))]},
            sprite("eye2", "#5CFF28", 7, (0.7, 0.7), (0, -1.3), active=False),
        ]}


def grabber():
    # A claw hangs from its joint, 2.3 above the middle of what it holds, down to the ground.
    def claw(name, x):
        return {"name": name, "position": [x, 2.3, 0], "children": [
            sprite("arm", "#B8C4D6", 9, (0.5, 3.4), (0, -1.6), extra="square"),
            sprite("tip", "#8E9BB0", 9, (0.9, 0.4), (-0.2 if x < 0 else 0.2, -3.2), extra="square")]}
    return {"name": "Grabber", "active": False, "position": [SPOT20[0], 26, 0], "components": [
        {"type": "Story20Stick", "spiderAnimScr": "SpiderStage/Spider", "target": "Box20",
         "leftStick": "Grabber/left", "rightStick": "Grabber/right", "placeForTarget": "Spot20"}],
        "children": [
            sprite("cable", "#8A7FA8", 8, (0.12, 24), (0, 15), extra="square"),
            sprite("head", "#7D8AA3", 9, (7, 0.9), (0, 2.8), extra="block_round"),
            claw("left", -3), claw("right", 3)]}


def lamp(x, first_on):
    return {"name": "Lamp%d" % x, "position": [x, 0, 0], "components": [
        {"type": "Story20Lamp", "l1": "Lamp%d/l1" % x, "l2": "Lamp%d/l2" % x, "firstOn": first_on}],
        "children": [
            sprite("post", "#3B3F5C", 2, (0.2, 3.4), (0, 1.7), extra="square"),
            sprite("l1", "#FFE08A", 3, (0.7, 0.7), (0, 3.6), active=False),
            sprite("l2", "#FFF6D8", 3, (1.3, 1.3), (0, 3.6), active=False)]}


def star(i, x, y, size, twinkle):
    glint = lambda name, rot: sprite(name, "#FFFFFF", -36, (size * 2.2, size * 0.25), (0, 0), rot, False, "square")
    node = {"name": "Star%d" % i, "position": [x, y, 0], "scale": [1, 1, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "circle", "color": "#FFFFFF", "sortingLayer": "Background",
         "sortingOrder": -35},
        {"type": "Story20Stars", "randomColor": True, "mode": 1 if twinkle else 0, "fps": 6 + i % 5,
         "gameObjects": ["Star%d/g1" % i, "Star%d/g2" % i],
         "colors": ["#FFFFFF", "#FFE9A8", "#A8E8FF", "#FFC2F0"]}],
        "children": [glint("g1", 0), glint("g2", 90)]}
    for g in node["children"]:
        g["components"][0]["sortingLayer"] = "Background"
    return node


def stars():
    out = []
    seed = 20
    for i in range(90):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = 40 + (seed % 1000) / 1000 * 120
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = 8 + (seed % 1000) / 1000 * 60
        size = 0.35 + (i % 4) * 0.15
        s = star(i, round(x, 2), round(y, 2), size, i % 3 == 0)
        s["scale"] = [size, size, 1]
        for g in s["children"]:
            g["scale"] = [2.2, 0.25, 1]
        out.append(s)
    return out


def end_ui():
    return {"name": "EndUI", "active": False, "components": [
        {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5, "sortingOrder": 50}],
        "children": [
            {"name": "End", "components": [
                ss.rect((0.5, 0), (0, 90), (320, 70)),
                {"type": "Image", "sprite": "block_round", "color": "#FFE828"},
                {"type": "Button", "onClick": [ss.call("Story20", "Story20Scr", "ClickEnd")]}],
             "children": [{"name": "label", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Text", "text": "story20_end_button", "fontSize": 30, "alignment": "MiddleCenter",
                  "color": "#1C2640", "raycastTarget": False},
                 {"type": "LocTextScr", "isUI": True}]}]},
            {"name": "black", "active": False, "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Image", "sprite": "square", "color": "#000000"}]}]}


def story20():
    return ss.scene([
        *chapter(20, 2),
        ss.guide("Guide", (2.5, 0.8), ["story20_a%d" % i for i in range(3)], faces=[3, 1, 0]),
        ss.guide("GuideSpot", (47, 0.8), ["story20_b%d" % i for i in range(3)], faces=[2, 0, 4],
                 min_max=(-1, 1.5)),
        {"name": "Story20", "components": [
            {"type": "Story20Scr", "bottomTrigger": "Bottom20", "finGO": "EndUI", "black": "EndUI/black",
             "text": "EndText", "endPlace": list(END20)}]},
        {"name": "Bottom20", "position": [0, -12, 0]},
        {"name": "Final20", "components": [
            {"type": "Story20Final", "animatorUI": "GameUI", "playerFinal": "FinalFigure",
             "disableObjects": ["Hint20"], "enableObjects": ["FinalGlow"]}]},
        # The in-game interface fades out as a whole while the hero takes its final form; the fade's
        # last key hides it.
        {"name": "GameUI", "merge": True, "components": [
            {"type": "CanvasGroup"},
            {"type": "Animator", "controller": "story20_ui", "enabled": False},
            {"type": "Story20Final", "animatorUI": "GameUI"}]},
        sprite("FinalFigure", "#FFE828", 30, (1.4, 1.4), active=False, extra="star"),
        sprite("FinalGlow", "#FFF6D83A", 2, (9, 9), (SPOT20[0], 4), active=False),
        {"name": "Spot20", "position": [SPOT20[0], SPOT20[1], 0], "children": [
            sprite("glow", "#5CFF2866", 1, (5.5, 0.7), (0, -1.45)),
            sprite("mark", "#5CFF28AA", 1, (4.2, 0.15), (0, -1.42), extra="square")]},
        {"name": "Box20", "position": [BOX20[0], BOX20[1], 0], "scale": [4, 3, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#C68B59", "sortingOrder": 6},
            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
            {"type": "BoxCollider2D"}]},
        {"name": "StartSpider", "position": [68, 2, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6]},
            {"type": "MyEventOnTrigger", "onTriggerEnterEvent": [
                ss.call("SpiderStage", "PlayableDirector", "Play"),
                ss.call("Switches20", "GOsController", "SetAll", False)]}]},
        # The spider comes once: its trigger goes when it has started the timeline.
        {"name": "Switches20", "components": [{"type": "GOsController", "objects": ["StartSpider"]}]},
        {"name": "SpiderStage", "position": [SPOT20[0], 0, 0], "components": [
            {"type": "PlayableDirector", "timeline": "story20_spider", "playOnAwake": False,
             "bindings": ["Final20"]}],
         "children": [spider()]},
        grabber(),
        world_text("Hint20", "story20_hint", (66, 5.5), 0.45),
        *[lamp(x, f) for x, f in ((50, 0), (58, 1.2), (66, 2.4), (76, 3.6), (100, 0.6))],
        *stars(),
        dict(world_text("EndText", "story20_end", (END20[0], END20[1] + 6), 3.2, "#FFE828"), active=False),
        end_ui(),
    ])


# Chapter 18 (level 19): two tiles swing over an acid pit; past it a lens on a stand zooms the view far
# out (the sky holds a message only seen from afar); by the exit a hacker takes over the signs.
SWINGS18 = [(24, 0.4, 28), (30, 0.4, -34)]  # x, y and the swing's speed (degrees a second, signed)


def story18():
    swings = [swing(i, x, y, speed, 12) for i, (x, y, speed) in enumerate(SWINGS18)]
    return ss.scene([
        *chapter(18, 3),
        ss.guide("Guide", (2.5, 0.8), ["story18_a%d" % i for i in range(3)], faces=[2, 1, 0]),
        ss.guide("GuideHacked", (68, 0.8), ["story18_b%d" % i for i in range(3)], faces=[2, 4, 0],
                 min_max=(-1, 1.5)),
        *swings,
        {"name": "Lens18", "position": [44, 1.2, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "circle", "color": "#9EE7FF", "sortingOrder": 4},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 3]},
            {"type": "InGameTriggerButton", "mode": 1,
             "eventUse": [ss.call("Lens18", "Story18ZoomStuff", "StartUse")]},
            {"type": "AudioSource", "clip": "switch"},
            {"type": "Story18ZoomStuff", "rama": "LensFrame", "ausVz": "Lens18",
             "ausVz_r": "Lens18/close"}],
         "children": [
             sprite("stand", "#3B3F5C", 3, (0.2, 1.4), (0, -0.9), extra="square"),
             {"name": "close", "components": [sound("click")]},
             world_text("label", "story18_lens", (0, 1.3), 0.35, "#C8F4FF")]},
        {"name": "LensFrame", "active": False, "components": [
            {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5, "sortingOrder": 4}],
         "children": [{"name": "frame", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
             {"type": "Image", "sprite": "block_round", "color": "#9EE7FF55", "raycastTarget": False}]}]},
        world_text("SkyMessage", "story18_sky", (40, 60), 14, "#9EE7FF", order=-35),
        world_text("SignOld", "story18_sign_old", (64, 3.2), 0.5, "#FFE828"),
        dict(world_text("SignNew", "story18_sign_new", (64, 3.2), 0.5, "#FF6B6B"), active=False),
        *[dict(sprite("Glitch%d" % i, c, 30, (w, 0.35), (64 + dx, 3.2 + dy), extra="square"), active=False)
          for i, (c, w, dx, dy) in enumerate([("#5CFF28", 3, -0.5, 0.3), ("#FF2BD6", 2, 0.6, -0.2),
                                               ("#00FFEF", 4, 0, 0.05)])],
        {"name": "Hacker18", "position": [60, 2, 0], "components": [
            {"type": "Story18HakerChangeText", "l0": "SignOld", "l2": "SignNew",
             "go1mas": ["Glitch0", "Glitch1", "Glitch2"]},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 6]},
            {"type": "MyEventOnTrigger", "onTriggerEnterEvent": [
                ss.call("Hacker18", "Story18HakerChangeText", "ChangeText"),
                ss.call("Switches18", "GOsController", "SetAll", False)]}]},
        # The hacker takes the signs once.
        {"name": "Switches18", "components": [{"type": "GOsController", "objects": ["Hacker18"]}]},
    ])


# Chapter 17 (level 18): a river of acid crossed on three swinging tiles, then a smaller ordered door
# of three blocks and the count of those who got through before.
SWINGS17 = [(20, 0.4, 26), (26, 0.6, -30), (32, 0.4, 34)]
DOOR17_BLOCKS = [(50, 2), (54, 3), (58, 1)]
DOOR17 = (66, 4.5, 9)


def story17():
    swings = [swing(i, x, y, speed, 14) for i, (x, y, speed) in enumerate(SWINGS17)]
    return ss.scene([
        *chapter(17, 3),
        ss.guide("Guide", (2.5, 0.8), ["story17_a%d" % i for i in range(3)], faces=[1, 0, 4]),
        *swings,
        *ordered_door("S17", DOOR17_BLOCKS, DOOR17, "story17_counter"),
        world_text("Hint17", "story17_hint", (54, 6.6), 0.45),
    ])


SCENES = (("story16", story16), ("story17", story17), ("story18", story18), ("story20", story20))


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in SCENES if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story_late.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
