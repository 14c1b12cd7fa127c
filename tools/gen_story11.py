#!/usr/bin/env python3
"""Writes the scene of the sorting-yard chapter: content/scenes/story11.json.

The chapter is a chapter scene (tools/story_scene.py) around its map content/maps/story/story11.qxmap,
built by hand: the ground, the roof spikes, coins, the star, the checkpoints and the two shift blocks
(record 7, the small lift that only goes up; record 14, the big block that only goes right). This
script adds what a map cannot place: the chapter script with the blocks' home places, the two red
buttons that glitch a block back home, the glitch the buttons leave behind, the guide robots, signs and
the yard's dressing (sorted pieces tumbling down a chute at dispatch). Lines are keys of
content/localization/*.d/story11.json.

Run from anywhere: python3 tools/gen_story11.py
With --check it writes nothing and fails when the scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402

HAPPY, TALK, SURPRISED, SAD, WINK = range(5)
SCRIPT = "Chapter11"

# The map's shift blocks by record id, and where each stands when the chapter starts.
LIFT_RECORD, LIFT_HOME = 7, (13.5, 0.5, 0)
CART_RECORD, CART_HOME = 14, (32.5, 1, 0)
# The second button answers only once its block has gone this far from home.
CART_FAR = 5
# Where the big block must stop: its right side at the line, just short of the shelf (x 42).
PARK_LINE_X = 41.5
PIECE_COLOURS = ["#E85D75", "#4FB0E8", "#F2C14E"]


def sprite(name, picture, position=(0, 0), colour="#FFFFFF", order=0, layer="Default", scale=None, size=None,
           mode="sliced", active=True, children=None, extra=()):
    look = {"type": "SpriteRenderer", "sprite": picture, "color": colour, "sortingLayer": layer,
            "sortingOrder": order}
    if size:
        look.update({"drawMode": mode, "size": list(size)})
    node = {"name": name, "position": list(position), "components": [look, *extra]}
    if scale:
        node["scale"] = [scale[0], scale[1], 1]
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def sign(name, key, position, colour="#FFFFFF", size=0.4):
    """A text standing in the level."""
    return {"name": name, "position": list(position), "components": [
        {"type": "TextMesh", "text": key, "color": colour, "characterSize": size, "anchor": "MiddleCenter",
         "alignment": "Center"},
        {"type": "LocTextScr"}]}


def red_button(name, position, method):
    """A red button on the floor: the hero steps on it and the chapter script glitches its block home.
    It sinks, with a click, while the hero stands on it."""
    up, down = name + "/cap", name + "/capDown"
    return {"name": name, "position": list(position), "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.1, 0.5], "offset": [0, 0.15]},
        {"type": "StoryHeroArea",
         "onEnter": [ss.call(SCRIPT, "Story11Scr", method),
                     ss.call(up, "", "SetActive", False), ss.call(down, "", "SetActive", True)],
         "onExit": [ss.call(up, "", "SetActive", True), ss.call(down, "", "SetActive", False)]}],
        "children": [
            sprite("base", "story11_button_base", (0, -0.08), order=3, scale=(1.1, 1.1)),
            sprite("cap", "story11_button_cap", (0, 0.1), order=2, scale=(1.1, 1.1)),
            # The pressed cap clicks as it shows.
            sprite("capDown", "story11_button_cap", (0, -0.02), order=2, scale=(1.1, 0.6), active=False,
                   extra=[{"type": "AudioSource", "clip": "story11_button", "playOnAwake": False},
                          {"type": "MyPlaySoundOnEnableScr", "aus": down}]),
            sprite("post", "square", (-0.75, 0.75), "#3B4A66", 1, "Back", size=(0.12, 1.5)),
            sprite("plate", "block_round", (-0.75, 1.55), "#1B2436", 2, "Back", size=(1.4, 0.5)),
            sign("label", "story11_sign_reset", (-0.75, 1.55), "#FF6B6B", 0.26)]}


def glitch_prototype():
    """What a button leaves for a moment where its block was and where it lands: a flicker of the
    yard's picture, solid while it lasts. Kept hidden; the script copies it. The picture is three
    units square: at this scale it covers the small lift, and the big block's copies are sized 3 × 2."""
    return {"name": "GlitchProto", "active": False, "scale": [1 / 3, 1 / 3, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "story11_glitch", "sortingLayer": "Front", "sortingOrder": 8},
        {"type": "BoxCollider2D", "size": [3, 3]},
        {"type": "GlitchWall"},
        {"type": "AudioSource", "clip": "story11_glitch", "playOnAwake": False, "volume": 0.6},
        # Each copy sounds as it appears, when the player has sound on.
        {"type": "MyPlaySoundOnEnableScr", "aus": "GlitchProto"}]}


def arrow_hint(name, position, rotation, colour="#FFE828"):
    node = sprite(name, "bot_arrow", position, colour + "AA", 1, "Back", scale=(0.6, 0.6))
    node["rotation"] = rotation
    return node


def story11():
    guide_lines = ["story11_a%d" % i for i in range(4)]
    yard_lines = ["story11_b%d" % i for i in range(4)]
    return ss.scene([
        ss.controller(12, "story/story11"),
        *ss.interface("story11_title", "story11_subtitle"),
        ss.checkpoint(0), ss.checkpoint(1), ss.checkpoint(2), ss.checkpoint(3, size=(2, 3)),
        {"name": SCRIPT, "components": [
            {"type": "Story11Scr", "gw": "GlitchProto", "startPos": list(LIFT_HOME),
             "startPos2": list(CART_HOME), "farEnough2": CART_FAR}]},
        {"name": "LiftLink", "components": [
            {"type": "StoryMapLink", "target": SCRIPT, "component": "Story11Scr", "field": "sts",
             "records": [LIFT_RECORD]}]},
        {"name": "CartLink", "components": [
            {"type": "StoryMapLink", "target": SCRIPT, "component": "Story11Scr", "field": "sts2",
             "records": [CART_RECORD]}]},
        glitch_prototype(),
        # The lift: up only, to the cliff top; the roof spikes end a ride that goes on too long.
        ss.guide("Guide", (4, 0.8), guide_lines, [TALK, TALK, SURPRISED, WINK], min_max=(-1.5, 2)),
        red_button("ResetLift", (8.5, 0.1), "ClickRedButton"),
        # Painted up the cliff face behind the lift: its way.
        arrow_hint("LiftArrow1", (13.5, 2.5), -90),
        arrow_hint("LiftArrow2", (13.5, 4), -90),
        sign("SignLift", "story11_sign_lift", (12.4, 6.2), "#FFE828", 0.32),
        # The yard: the big block only goes right; it has to stop at the line short of the shelf.
        ss.guide("GuideYard", (28.5, 0.8), yard_lines, [TALK, HAPPY, SURPRISED, WINK], min_max=(-1.5, 1.5)),
        red_button("ResetCart", (25.5, 0.1), "ClickRedButton2"),
        # The line is a striped pole in front of the block: its right side stops at the pole. The sign
        # stands above block height.
        sprite("ParkLine", "story11_stripes", (PARK_LINE_X, 1.15), "#FFFFFFCC", 10, "Default", size=(0.16, 2.3)),
        sign("SignPark", "story11_sign_park", (PARK_LINE_X - 0.3, 2.45), "#FFE828", 0.26),
        sign("SignShelf", "story11_sign_shelf", (47, 5.75), "#FFFFFF", 0.3),
        # Dispatch: the sorted pieces tumble down a chute into the crates.
        sprite("Chute", "block_round", (56.4, 6.2), "#1B243655", 0, "Back", size=(3.6, 6.6)),
        {"name": "Pieces", "position": [57, 5, 0], "children": [
            {"name": "piece%d" % i, "scale": [0.8, 0.8, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "story12_piece", "color": colour + "DD", "sortingLayer": "Back",
                 "sortingOrder": 2},
                {"type": "Story12TetrisAnim"}]}
            for i, colour in enumerate(PIECE_COLOURS)]},
        sprite("Crates", "block_striped", (55.5, 0.5), "#8A6A4A", 1, "Back", size=(2, 1), mode="tiled"),
        sprite("CratesTop", "block_striped", (55.1, 1.5), "#9A7A5A", 1, "Back", size=(1, 1), mode="tiled"),
        sign("SignExit", "story11_sign_exit", (60, 2.4), "#7CFC9A", 0.32),
    ])


CHAPTERS = (("story11", story11),)


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in CHAPTERS if not ss.write(name, make(), check)]
    if stale:
        print("story scenes not current (run tools/gen_story11.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
