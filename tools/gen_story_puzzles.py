#!/usr/bin/env python3
"""Writes the scenes of the puzzle chapters: content/scenes/story12.json (and the others listed below).

Each scene is a chapter scene (tools/story_scene.py) around its map under content/maps/story/: the
map holds the ground, hazards, coins, checkpoints and the bots; the scene adds what a map cannot
place: the chapter's scripts, its puzzle panels, signs and decorations, with the map objects a script
needs handed over by record id (StoryMapLink).

Run from anywhere: python3 tools/gen_story_puzzles.py
With --check it writes nothing and fails when a scene differs from what it would write.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_scene as ss  # noqa: E402

CANVAS = {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
          "matchWidthOrHeight": 0.5, "sortingOrder": 8}
FULL = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
INK = "#1B2436"
# The finish's story part is as big as the finish itself: the win stops the hero at its edge.
FINISH = (2, 3)


def text(name, key, pos, size, colour="#FFFFFF", font=26, align="MiddleCenter", anchor=(0.5, 0.5)):
    """A localised interface label."""
    return {"name": name, "components": [
        ss.rect(anchor, pos, size),
        {"type": "Text", "text": key, "fontSize": font, "alignment": align, "color": colour,
         "raycastTarget": False, "wrap": True},
        {"type": "LocTextScr", "isUI": True}]}


def button(name, key, pos, size, on_click, colour="#B5CF38", font=28, anchor=(0.5, 0.5)):
    return {"name": name, "components": [
        ss.rect(anchor, pos, size),
        {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": colour},
        {"type": "Button", "onClick": on_click}],
        "children": [{"name": "label", "components": [
            FULL,
            {"type": "Text", "text": key, "fontSize": font, "alignment": "MiddleCenter", "color": INK,
             "raycastTarget": False},
            {"type": "LocTextScr", "isUI": True}]}]}


def card(name, size, colour, children, active=False, extra=None):
    """A panel in the middle of the screen."""
    return {"name": name, "active": active, "components": [
        ss.rect((0.5, 0.5), (0, 0), size),
        {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": colour}] + (extra or []),
        "children": children}


def sign(name, key, pos, colour="#FFFFFF", size=0.5, active=True):
    """A text standing in the level."""
    return {"name": name, "active": active, "position": list(pos), "components": [
        {"type": "TextMesh", "text": key, "color": colour, "characterSize": size, "anchor": "MiddleCenter",
         "alignment": "Center"},
        {"type": "LocTextScr"}]}


def sprite(name, spr, pos, colour="#FFFFFF", scale=1.0, layer="Back", order=0, children=None, size=None):
    """A picture in the level; with a size, drawn sliced to that size instead of scaled."""
    look = {"type": "SpriteRenderer", "sprite": spr, "color": colour, "sortingLayer": layer, "sortingOrder": order}
    if size:
        look.update({"drawMode": "sliced", "size": list(size)})
    node = {"name": name, "position": list(pos), "scale": [scale, scale, 1], "components": [look]}
    if children:
        node["children"] = children
    return node


def link(name, target, component, field, records, child=None):
    c = {"type": "StoryMapLink", "target": target, "component": component, "field": field, "records": records}
    if child:
        c["child"] = child
    return {"name": name, "components": [c]}


# ---------------------------------------------------------------- chapter 12: the picture puzzle

# Pictures 0..2 are the lamps the panel asks for: picking them is what a person does.
PICTURES = ["story12_lamp1", "story12_lamp2", "story12_lamp3", "story12_gear", "story12_battery",
            "story12_cloud", "story12_tree", "story12_bolt", "story12_fish"]
PIECE_COLOURS = ["#E85D75", "#4FB0E8", "#F2C14E", "#7BD389"]


def story12():
    puzzle = "PuzzleUI/captcha2"
    grid = puzzle + "/panel/pictures"
    pictures = []
    for i, spr in enumerate(PICTURES):
        pictures.append({"name": "pic%d" % i, "components": [
            ss.rect((0, 1), (0, 0), (140, 140), (0, 1)),
            {"type": "Image", "sprite": spr, "color": "#FFFFFF"},
            {"type": "Button", "onClick": [ss.call(puzzle, "Story12Captcha2", "Click", i)]}]})
    panel = {"name": "panel", "components": [
        ss.rect((0.5, 0.5), (0, 10), (468, 640)),
        {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": "#F4F7FA"}],
        "children": [
            {"name": "header", "components": [
                ss.rect((0.5, 1), (0, -62), (444, 110)),
                {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": "#4A90E2"}],
             "children": [
                text("ask", "story12_captcha_ask", (0, 16), (420, 40), "#FFFFFF", 24),
                text("what", "story12_captcha_what", (0, -22), (420, 44), "#FFFFFF", 36)]},
            {"name": "pictures", "components": [
                ss.rect((0.5, 1), (-218, -126), (436, 436), (0, 1)),
                {"type": "StoryGridLayout", "columns": 3, "cellSize": [140, 140], "spacing": [8, 8]}],
             "children": pictures},
            text("hint", "story12_captcha_hint", (0, 36), (440, 40), "#5A6478", 22, anchor=(0.5, 0)),
        ]}
    ui = {"name": "PuzzleUI", "components": [CANVAS], "children": [
        card("load", (360, 120), "#1B2436E6",
             [text("label", "story12_loading", (0, 0), (320, 60), "#FFFFFF", 30)]),
        {"name": "captcha2", "active": False, "components": [
            FULL, {"type": "Image", "color": "#0A0F18AA"},
            {"type": "Story12Captcha2", "btns": ["%s/pic%d" % (grid, i) for i in range(len(PICTURES))],
             "btnParrents": grid, "loadGo": "PuzzleUI/checking", "letterROBOT": "PuzzleUI/robot",
             "lettterMAN": "PuzzleUI/human", "oldLetter": "SignRobotsOnly", "newLetter": "SignTerminal",
             "trigger": "CheckIn"}],
         "children": [panel]},
        card("checking", (360, 120), "#1B2436E6",
             [text("label", "story12_checking", (0, 0), (320, 60), "#FFFFFF", 30)]),
        card("robot", (620, 200), "#1B2436E6", [
            text("title", "story12_robot_title", (0, 40), (580, 60), "#7CFC9A", 40),
            text("line", "story12_robot_line", (0, -30), (580, 60), "#FFFFFF", 26)],
            extra=[{"type": "MyDisableTimerScr", "timer": 4}]),
        card("human", (620, 260), "#1B2436E6", [
            text("title", "story12_human_title", (0, 70), (580, 60), "#FF6B6B", 40),
            text("line", "story12_human_line", (0, 5), (580, 60), "#FFFFFF", 26),
            button("retry", "story12_retry", (0, -75), (240, 64),
                   [ss.call(puzzle, "Story12Captcha2", "ChangeLetter"),
                    ss.call("Chapter12", "GOsController", "SetAll", True)])]),
    ]}
    ui["children"][0]["active"] = False
    pieces = []
    for i, colour in enumerate(PIECE_COLOURS):
        pieces.append({"name": "piece%d" % i, "components": [
            {"type": "SpriteRenderer", "sprite": "story12_piece", "color": colour + "CC", "sortingLayer": "Back",
             "sortingOrder": 2},
            {"type": "Story12TetrisAnim"}]})
    return ss.scene([
        ss.controller(13, "story/story12"),
        *ss.interface("story12_title", "story12_subtitle"),
        ss.checkpoint(0), ss.checkpoint(1), ss.checkpoint(2, size=FINISH),
        ui,
        {"name": "Chapter12", "components": [
            {"type": "Story12Scr", "captcha2": puzzle, "load": "PuzzleUI/load"},
            {"type": "GOsController", "objects": ["CheckIn/area"]}]},
        # The guard bot of the map (record 20) is the one the robot verdict sends away.
        link("GuardLink", puzzle, "Story12Captcha2", "bot", [20], "body"),
        # The check-in: its area opens the puzzle, its fence shuts the passage. The robot verdict takes
        # both away for good; a person's verdict leaves them for another try.
        {"name": "CheckIn", "children": [
            {"name": "area", "position": [30, 1.2, 0], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 2.4]},
                {"type": "StoryHeroArea", "onEnter": [
                    ss.call("Chapter12", "GOsController", "SetAll", False),
                    ss.call("Chapter12", "Story12Scr", "BlockUI"),
                    ss.call("Chapter12", "Story12Scr", "ShowCaptcha2")]}]},
            {"name": "fence", "position": [40.6, 0.6, 0], "components": [
                {"type": "BoxCollider2D", "size": [0.3, 1.2]},
                {"type": "SpriteRenderer", "sprite": "square", "color": "#FF4D5ACC", "drawMode": "sliced",
                 "size": [0.14, 1.2], "sortingLayer": "Default", "sortingOrder": 5}],
             "children": [
                sprite("post", "block_round", (0, 0.45, 0), "#2A2F3A", 1.0, "Default", 6, size=(0.35, 0.3))]}]},
        sprite("Terminal", "block_round", (30, 1.25, 0), "#3B4A66", 1.0, "Back", 1, size=(1.4, 1.1), children=[
            sprite("screen", "block_round", (0, 0.05, 0), "#7FE3F0", 1.0, "Back", 2, size=(1.1, 0.75))]),
        sprite("TerminalStand", "square", (30, 0.35, 0), "#2A2F3A", 1.0, "Back", 0, size=(0.3, 0.7)),
        {"name": "Pieces", "position": [26, 4, 0], "children": pieces},
        # The guide robot holds at its second line until the box is ticked, then says what it means.
        ss.guide("Guide", (17.8, 0.8), ["story12_a%d" % i for i in range(5)], faces=[0, 1, 2, 1, 4],
                 min_max=(-1.5, 1.5), fields={"blockDialog": 1}),
        {"name": "NotARobot", "position": [22.9, 3.5, 0], "components": [
            {"type": "Captcha_3_scr", "hist": "Guide", "go1": "NotARobot/empty", "go2": "NotARobot/ticked"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 1]},
            {"type": "StoryHeroArea", "onEnter": [ss.call("NotARobot", "Captcha_3_scr", "Click")]}],
         "children": [
            sprite("frame", "block_round", (0, 0, 0), "#F4F7FA", 1.0, "Default", 3, size=(0.7, 0.7)),
            sprite("empty", "block_round", (0, 0, 0), "#FFFFFF", 1.0, "Default", 4, size=(0.5, 0.5)),
            {"name": "ticked", "active": False, "position": [0, 0, 0], "scale": [0.6, 0.6, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "story_tick", "color": "#25A84A", "sortingLayer": "Default",
                 "sortingOrder": 5}]},
            sign("label", "story12_box_label", (0, 0.75, 0), "#FFFFFF", 0.28)]},
        sign("SignTerminal", "story12_sign_terminal", (30, 2.6, 0), "#FFE828", 0.4),
        sign("SignRobotsOnly", "story12_sign_robots", (45, 2.2, 0), "#FFFFFF", 0.4),
    ])


# ---------------------------------------------------------------- chapter 19: the lobby and the gate

FIGURES = [(6, "#F2C14E", "#3B4A66", 1), (8.5, "#E85D75", "#1B2436", -1), (11, "#4FB0E8", "#2A2F3A", 1),
           (13.5, "#7BD389", "#3B4A66", 1), (16, "#B388EB", "#1B2436", -1), (31, "#FF8A5B", "#2A2F3A", 1),
           (33.5, "#9FD3F2", "#3B4A66", -1)]


def figure(i, x, body, pants, face):
    """Another "player" standing in the lobby, with a name over its head."""
    return {"name": "figure%d" % i, "position": [x, 0.45, 0], "children": [
        {"name": "body", "position": [0, 0.05, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "hero_body", "color": body, "sortingLayer": "Default",
             "sortingOrder": 10}]},
        {"name": "pants", "position": [0, -0.3, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "hero_pants", "color": pants, "sortingLayer": "Default",
             "sortingOrder": 11}]},
        {"name": "eyeL", "position": [0, 0.16, 0], "scale": [0.7, 0.7, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "hero_eye", "color": "#000000", "sortingLayer": "Default",
             "sortingOrder": 12}]},
        {"name": "eyeR", "position": [0.26 * face, 0.16, 0], "scale": [0.7, 0.7, 1],
         "components": [
            {"type": "SpriteRenderer", "sprite": "hero_eye", "color": "#000000", "sortingLayer": "Default",
             "sortingOrder": 12}]},
        {"name": "name", "position": [0, 0.85, 0], "components": [
            {"type": "TextMesh", "text": "", "color": "#FFFFFF", "characterSize": 0.22, "anchor": "MiddleCenter",
             "alignment": "Center"},
            {"type": "Story19RandomNameFromList"}]}]}


def field(name, pos, size, placeholder_key, limit):
    path = "CapchaUI/capcha/" + name
    return {"name": name, "components": [
        ss.rect((0.5, 0.5), pos, size),
        {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": "#0F1626"},
        {"type": "InputField", "textComponent": path + "/Text", "placeholder": path + "/Placeholder",
         "characterLimit": limit}],
        "children": [
            {"name": "Placeholder", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [12, 0],
                 "sizeDelta": [-28, 0]},
                {"type": "Text", "text": placeholder_key, "fontSize": 26, "alignment": "MiddleLeft",
                 "color": "#FFFFFF55", "raycastTarget": False},
                {"type": "LocTextScr", "isUI": True}]},
            {"name": "Text", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [12, 0],
                 "sizeDelta": [-28, 0]},
                {"type": "Text", "text": "", "fontSize": 26, "alignment": "MiddleLeft", "color": "#FFFFFF",
                 "raycastTarget": False}]}]}


def image(name, spr, pos, size, colour="#FFFFFF", active=True):
    return {"name": name, "active": active, "components": [
        ss.rect((0.5, 0.5), pos, size), {"type": "Image", "sprite": spr, "color": colour, "raycastTarget": False}]}


def story19():
    cap = "CapchaUI/capcha"
    gate = "Chapter19"
    panel = {"name": "capcha", "active": False, "components": [
        ss.rect((0.5, 0.5), (0, 0), (600, 500)),
        {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": "#1B2436"},
        {"type": "Story19Capcha", "ausYes": "CapchaUI/sounds/yes", "ausNo": "CapchaUI/sounds/no",
         "ausClick": "CapchaUI/sounds/click", "circ": cap + "/circ", "goY": cap + "/yes", "goN": cap + "/no",
         "f1": cap + "/locked", "f2": cap + "/unlocked", "endB": cap + "/enter",
         "story19ScrEnterToMama": gate, "inputField": cap + "/answer"}],
        "children": [
            text("title", "story19_capcha_title", (0, 205), (560, 50), "#FFE828", 34),
            text("ask", "story19_capcha_ask", (0, 165), (560, 36), "#FFFFFF", 24),
            {"name": "picture", "components": [
                ss.rect((0.5, 0.5), (0, 75), (420, 120)),
                {"type": "Image", "sprite": "story19_noise", "color": "#FFFFFF", "raycastTarget": False}],
             "children": [text("word", "story19_capcha_picture", (0, 0), (400, 110), "#2A2F3A", 56)]},
            image("locked", "story19_lock_closed", (255, 75), (56, 64)),
            image("unlocked", "story19_lock_open", (255, 75), (56, 64), active=False),
            field("answer", (-60, -40), (380, 60), "story19_capcha_placeholder", 32),
            button("check", "story19_capcha_check", (195, -40), (150, 60),
                   [ss.call(cap, "Story19Capcha", "CheckCaptcha")]),
            image("circ", "story_spinner", (0, -118), (56, 56), active=False),
            image("yes", "story_tick", (0, -118), (56, 56), "#7CFC9A", active=False),
            image("no", "story_cross", (0, -118), (56, 56), "#FF6B6B", active=False),
            {"name": "enter", "active": False, "components": [
                ss.rect((0.5, 0.5), (0, -195), (260, 70)),
                {"type": "Image", "sprite": "block_round", "imageType": "Sliced", "color": "#7CFC9A"},
                {"type": "Button", "onClick": [ss.call(cap, "Story19Capcha", "AnswerIs", 1),
                                               ss.call(gate, "StoryControls", "Unlock"),
                                               ss.call(gate, "GOsController", "SetAll", False)]}],
             "children": [{"name": "label", "components": [
                 FULL, {"type": "Text", "text": "story19_capcha_enter", "fontSize": 30, "alignment": "MiddleCenter",
                        "color": INK, "raycastTarget": False},
                 {"type": "LocTextScr", "isUI": True}]}]},
        ]}
    sounds = {"name": "sounds", "children": [
        {"name": n, "components": [{"type": "AudioSource", "clip": clip, "playOnAwake": False}]}
        for n, clip in (("yes", "checkpoint"), ("no", "fail"), ("click", "click"))]}
    markers = [{"name": "touch%d" % k, "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": "circle", "color": "#FFE828CC", "sortingLayer": "Back",
         "sortingOrder": 5}], "scale": [0.35, 0.35, 1]} for k in range(4)]
    return ss.scene([
        ss.controller(20, "story/story19"),
        *ss.interface("story19_title", "story19_subtitle"),
        ss.checkpoint(0), ss.checkpoint(1), ss.checkpoint(2, size=FINISH),
        {"name": "CapchaUI", "components": [CANVAS], "children": [panel, sounds]},
        {"name": gate, "components": [
            {"type": "Story19ScrEnterToMama", "mamaCapcha": cap, "toEnable": ["GateOpen"]},
            {"type": "StoryControls"},
            {"type": "GOsController", "objects": ["GateTrigger", cap]}]},
        # The gate of the map (records 30 and 31) is what opening the gate takes away.
        link("GateLink", gate, "Story19ScrEnterToMama", "toDisable", [30, 31]),
        {"name": "GateTrigger", "position": [36.5, 1.5, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 3]},
            {"type": "StoryHeroArea", "onEnter": [
                ss.call(gate, "StoryControls", "Lock"),
                ss.call(gate, "Story19ScrEnterToMama", "ShowMamaCapcha")]}]},
        {"name": "GateOpen", "active": False, "position": [40, 3, 0], "children": [
            sign("welcome", "story19_sign_open", (0, 2.5, 0), "#7CFC9A", 0.45)]},
        sign("GateSign", "story19_sign_gate", (40, 7.4, 0), "#FFE828", 0.5),
        sprite("Board", "block_round", (24, 5.9, 0), "#10151FEE", 1.0, "Back", 1, size=(5.6, 10.2), children=[
            {"name": "list", "position": [-2.4, -5.7, 0], "components": [
                {"type": "TextMesh", "text": "", "color": "#FFFFFF", "characterSize": 0.15, "anchor": "LowerLeft",
                 "alignment": "Left", "richText": True, "lineSpacing": 0.42},
                {"type": "Story19PlayerList", "playername": "player",
                 "clrs": ["#FFE828", "#FF6B6B", "#7CFC9A", "#9FB3C8"]}]},
            sign("title", "story19_board_title", (0, 4.7, 0), "#9FD3F2", 0.3)]),
        sprite("TouchScreen", "block_round", (10.5, 5, 0), "#1E2A40EE", 1.0, "Back", 1, size=(6.4, 3.8)),
        {"name": "TouchArea", "position": [7.5, 3.3, 0], "components": [
            {"type": "Story19TouchShow", "size": [6, 3.4], "objects": ["TouchArea/touch%d" % k for k in range(4)]}],
         "children": markers},
        sign("TouchTitle", "story19_touch_title", (10.5, 7.2, 0), "#9FD3F2", 0.35),
        *[figure(i, x, b, p, f) for i, (x, b, p, f) in enumerate(FIGURES)],
        ss.guide("Guide", (2, 0.8), ["story19_a%d" % i for i in range(4)], faces=[1, 0, 1, 3]),
    ])


# ---------------------------------------------------------------- chapter 15: the gate robots

# Door x of each gate; the line stands 1.5 before it, 1.3 up (the height gate 1 asks to clear).
GATES = [(16, "story15_rule0"), (36, "story15_rule1"), (56, "story15_rule2")]


def gate(i, x, rule):
    name = "Gate%d" % i
    line_x = x - 1.5
    eye = lambda side: {"name": "eye" + side, "position": [0.32 * (1 if side == "R" else -1), 0.05, 0],
                        "children": [
        {"name": "white", "scale": [0.5, 0.5, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "story_eye", "sortingLayer": "Default", "sortingOrder": 21}]},
        {"name": "pupil", "components": [
            {"type": "SpriteRenderer", "sprite": "story_pupil", "sortingLayer": "Default", "sortingOrder": 22}]}],
        "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [14, 8]},
            {"type": "Story15RobotEye", "pupil": "%s/robot/eye%s/pupil" % (name, side),
             "minMaxX": [-0.09, 0.09], "minMaxY": [-0.09, 0.09]}]}
    return {"name": name, "children": [
        # The area a passer is judged in: from a few steps before the line to just past the door.
        {"name": "area", "position": [x - 2.3, 2.5, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [4.9, 5]},
            {"type": "Story15RobotControll", "id": i, "light": [name + "/robot/lamp"], "doorF": name + "/door",
             "border": name + "/line", "goStop": name + "/stop", "goGo": name + "/go",
             "doorClosed": [x, 1.25, 0], "doorOpen": [x, 3.75, 0], "stopTime": 2}]},
        {"name": "door", "position": [x, 1.25, 0], "components": [
            {"type": "BoxCollider2D", "size": [0.8, 2.5]},
            {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#8A96A8", "drawMode": "tiled",
             "size": [0.8, 2.5], "sortingLayer": "Default", "sortingOrder": 4},
            {"type": "MoveGO", "speed": 12, "onAwake": False, "isRefresh": False}]},
        {"name": "line", "position": [line_x, 1.3, 0], "children": [
            sprite("mark", "square", (0, -0.65, 0), "#FFE82899", 1.0, "Back", 3, size=(0.08, 1.3)),
            sprite("top", "square", (0, 0, 0), "#FFE828", 1.0, "Back", 3, size=(0.5, 0.06))]},
        {"name": "robot", "position": [x - 0.2, 4.6, 0], "children": [
            sprite("head", "block_round", (0, 0, 0), "#5A6478", 1.0, "Default", 20, size=(1.5, 1.0)),
            eye("L"), eye("R"),
            {"name": "lamp", "position": [0, 0.95, 0], "scale": [0.8, 0.8, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "story_gate_lamp", "color": "#E9D928",
                 "sortingLayer": "Default", "sortingOrder": 21},
                {"type": "LightTileScr"}]}]},
        sign("stop", "story15_stop", (x - 1.4, 3.3, 0), "#E9D928", 0.45),
        sign("go", "story15_go", (x - 1.4, 3.3, 0), "#25D92B", 0.45, active=False),
        sign("rule", rule, (x - 4.5, 3.6, 0), "#FFFFFF", 0.32),
    ]}


# The bot pen over the start: three bots, each with a move set drawn by weight when the chapter starts.
# The front one always walks right; the others may only walk left, only hop, or walk right too.
PEN_BOTS = [(22, [[0, 1, 0], [0, 1, 1]], [2, 1]),
            (23, [[0, 1, 0], [1, 0, 0], [0, 0, 1]], [2, 1, 1]),
            (24, [[0, 1, 0], [1, 0, 0], [0, 0, 1]], [2, 1, 1])]
PIT = (7, 2.4)  # the acid pit at the start: middle and the bridge's width


def pen():
    bots = []
    for i, (record, sets, weights) in enumerate(PEN_BOTS):
        name = "PenBot%d" % i
        bots.append({"name": name, "components": [
            {"type": "Story15RandomBot", "vecs": sets, "chance": weights},
            {"type": "StoryMapLink", "component": "Story15RandomBot", "field": "bm", "records": [record],
             "child": "body"}]})
    x, w = PIT
    return bots + [
        # A bot walking over the switch lays the bridge over the pit; the switch blinks away meanwhile.
        {"name": "PenSwitch", "position": [9.2, 2.75, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 0.7]},
            {"type": "Story15OnCtrlScr", "id": 0, "go1": "PenBridge"}],
         "children": [sprite("look", "block_round", (0, -0.1, 0), "#E85D75", 1.0, "Default", 6, size=(0.55, 0.35)),
                      sprite("stem", "square", (0, -0.3, 0), "#2A2F3A", 1.0, "Default", 5, size=(0.12, 0.2))]},
        # It rises out of the acid; the gate before the pit goes once the bridge is up.
        {"name": "PenBridge", "active": False, "position": [x, -2.3, 0], "components": [
            {"type": "BoxCollider2D", "size": [w, 0.5]},
            {"type": "MyPositionMovingScr", "onAwake": True, "mode": 0, "speed": 4, "posQueue": [[x, -0.25, 0]]},
            {"type": "MyEventOn", "timeWaitonEnable": 0.6,
             "onEnable": [ss.call("PenGate", "GOsController", "SetAll", False)]},
            {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#C9A227", "drawMode": "tiled",
             "size": [w, 0.5], "sortingLayer": "Default", "sortingOrder": 4}]},
        {"name": "PenGate", "components": [{"type": "GOsController", "objects": ["PenGate/gate"]}], "children": [
            {"name": "gate", "position": [x - w / 2 - 0.1, 1, 0], "components": [
                {"type": "BoxCollider2D", "size": [0.4, 2]},
                {"type": "SpriteRenderer", "sprite": "block_striped", "color": "#E85D5D", "drawMode": "tiled",
                 "size": [0.4, 2], "sortingLayer": "Default", "sortingOrder": 4}]}]},
        sign("PenSign", "story15_sign_pen", (x, 1.4, 0), "#FFE828", 0.3),
    ]


def story15():
    buttons = "GameUI/gameBtns/"
    load1 = [ss.call("Chapter15", "Story15Scr", "Load1")]
    load2 = [ss.call("Chapter15", "Story15Scr", "Load2")]
    return ss.scene([
        # The hero starts without the jump and facing right; the checkpoints give back the jump, then
        # both ways to walk, and a continued chapter gets back what its checkpoints gave.
        ss.controller(16, "story/story15", game={"isLeft": False, "isUp": False}),
        *ss.interface("story15_title", "story15_subtitle"),
        ss.checkpoint(0), ss.checkpoint(1, on_activate=load1, on_first_time=load1),
        ss.checkpoint(2, on_activate=load2, on_first_time=load2), ss.checkpoint(3, size=FINISH),
        {"name": "Chapter15", "components": [
            {"type": "Story15Scr", "bJump": buttons + "up", "bLeft": buttons + "left", "bRight": buttons + "right"}]},
        *pen(),
        *[gate(i, x, rule) for i, (x, rule) in enumerate(GATES)],
    ])


CHAPTERS = {"story12": story12, "story15": story15, "story19": story19}


def main():
    check = "--check" in sys.argv[1:]
    stale = [name for name, make in CHAPTERS.items() if not ss.write(name, make(), check)]
    if stale:
        print("story puzzle scenes not current (run tools/gen_story_puzzles.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
