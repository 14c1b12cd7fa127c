"""Parts every story chapter scene is made of, for the chapter scene writers (tools/gen_story*.py).

A chapter scene is the map play scene ("LoadMap") made into one story chapter: the level controller's
object ("GameController") gains the chapter controller and its scene events, the chapter's interface
shows its title, the mark that progress was saved and the screen transition, and one object per
checkpoint of the map adds the story part of that checkpoint (its stage saving and its events).
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes")


def call(target, component, method, arg=None):
    """One bound call of a scene event."""
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def controller(level, map_name, cls="StoryScr", create_hero=True, events=None, extra=None, game=None):
    """The level controller's object with the chapter controller; events: onRespawn/onLoading/onExit."""
    story = {"type": cls, "level": level, "map": map_name, "createHero": create_hero}
    story.update(extra or {})
    components = [story, dict({"type": "GameEventsScr"}, **(events or {}))]
    if game:
        components.append(dict({"type": "GameScr"}, **game))
    return {"name": "GameController", "merge": True, "components": components}


def interface(title_key, subtitle_key=None):
    """The chapter's title (shown for a few seconds), the saved mark and the screen transition."""
    title_children = [
        {"name": "label", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Text", "text": title_key, "fontSize": 46, "alignment": "MiddleCenter",
             "color": "#FFE828", "raycastTarget": False},
            {"type": "LocTextScr", "isUI": True}]}]
    if subtitle_key:
        title_children.append({"name": "subtitle", "components": [
            rect((0.5, 0), (0, -26), (900, 40)),
            {"type": "Text", "text": subtitle_key, "fontSize": 26, "alignment": "MiddleCenter",
             "color": "#FFFFFF", "raycastTarget": False},
            {"type": "LocTextScr", "isUI": True}]})
    return [
        {"name": "StoryUI", "components": [
            {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5, "sortingOrder": 6},
            {"type": "StoryUIScr", "text": "StoryUI/title", "screenBridge": "StoryBridge",
             "saveMoveGo": "StoryUI/saved"}],
         "children": [
            {"name": "title", "active": False, "components": [
                rect((0.5, 1), (0, -170), (900, 70)), {"type": "MyDisableTimerScr", "timer": 4}],
             "children": title_children},
            {"name": "saved", "active": False, "components": [
                rect((1, 1), (-150, -40), (260, 44)),
                {"type": "Image", "sprite": "block_round", "color": "#00000066", "raycastTarget": False}],
             "children": [{"name": "label", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Text", "text": "story_saved", "fontSize": 24, "alignment": "MiddleCenter",
                  "color": "#7CFC9A", "raycastTarget": False},
                 {"type": "LocTextScr", "isUI": True}]}]},
         ]},
        {"name": "StoryBridge", "components": [
            {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5, "sortingOrder": 100},
            {"type": "ScreenBridge", "grid": "StoryBridge/grid", "cell": "menu/bridge_cell", "cells": 144,
             "columns": 16, "siz": 12, "color": "#1C2640"}],
         "children": [{"name": "grid", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
              "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}]}]},
    ]


def checkpoint(index, on_activate=None, on_first_time=None, invisible=False, size=(1, 1), offset=(0, 0)):
    """The story part of the map's checkpoint number `index` (in the level's checkpoint order)."""
    story = {"type": "StoryCPScr", "checkpoint": index, "isInvisible": invisible,
             "size": list(size), "offset": list(offset)}
    if on_activate:
        story["onActivate"] = on_activate
    if on_first_time:
        story["onFirstTime"] = on_first_time
    return {"name": "StoryCP%d" % index, "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": list(size)}, story]}


def scene(objects):
    return {"extends": "LoadMap", "objects": objects}


def render(obj):
    return json.dumps(obj, indent=1, ensure_ascii=False) + "\n"


def write_text(path, text, check):
    """Writes TEXT to PATH unless it already holds it; with check only tells whether it is current."""
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old == text:
        return True
    if check:
        return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def write(name, obj, check):
    """Writes content/scenes/NAME.json; with check only tells whether it is current."""
    return write_text(os.path.join(SCENES, name + ".json"), render(obj), check)


def obj(name, pos, components, children=None, active=True, scale=None, rotation=None, tag=None):
    """A scene object; a scale of two numbers keeps depth 1, a rotation turns it about z."""
    o = {"name": name, "position": list(pos), "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = list(scale) if len(scale) == 3 else [scale[0], scale[1], 1]
    if rotation is not None:
        o["rotation"] = [0, 0, rotation]
    if tag:
        o["tag"] = tag
    return o


def box(size, trigger=False, offset=None):
    c = {"type": "BoxCollider2D", "size": list(size), "isTrigger": trigger}
    if offset:
        c["offset"] = list(offset)
    return c


# The guide robot's faces (content/sprites/story_guide.json), by index in its face lists.
GUIDE_FACES = ["happy", "talk", "surprised", "sad", "wink"]


def guide(name, position, lines, faces=None, min_max=(-1, 1), fields=None, children=()):
    """The guide robot at `position` (its stretch is min_max around it, its figure floats half a unit
    above): `lines` are keys of its lines ("historian_" + key in the tables), `faces` an index of
    GUIDE_FACES per line."""
    bot = {"type": "HistorianBot", "text": list(lines), "isKey": True,
           "faceId": list(faces or [0] * len(lines)),
           "dialogFaceSpr": ["guide_portrait_" + f for f in GUIDE_FACES],
           "frontFaceSpr": ["guide_face_" + f for f in GUIDE_FACES],
           "robot": name + "/figure", "face": name + "/figure/face", "minMaxX": list(min_max)}
    bot.update(fields or {})
    return {"name": name, "position": list(position), "components": [
        {"type": "BoxCollider2D", "isTrigger": True}, bot],
        "children": [{"name": "figure", "position": [0, 0.5], "scale": [1.2, 1.2, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "guide_body", "sortingOrder": 6}],
            "children": [{"name": "face", "components": [
                {"type": "SpriteRenderer", "sprite": "guide_face_happy", "sortingOrder": 7}]}]},
            *children]}
