#!/usr/bin/env python3
"""Writes the lobby's window templates (content/templates/menu/lobby/) and the lobby object "menuPV".

Run from the repository root after changing a layout; the menu scene refers to the windows by name."""
import json
import os

OUT = "content/templates/menu/lobby"
PANEL = "#1B2436E6"
FIELD = "#0F1626"
ACCENT = "#F28C28"
QUIET = "#4A5A78"
TITLE = "#FFE828"
NOTE = "#9FB3C8"


def rect(pos=(0, 0), size=(100, 40), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(name, value, pos, size, font=24, color="#FFFFFF", align="MiddleCenter", key=None, anchor=(0.5, 0.5),
         pivot=(0.5, 0.5)):
    comps = [rect(pos, size, anchor, pivot),
             {"type": "Text", "text": value, "fontSize": font, "alignment": align, "color": color,
              "raycastTarget": False}]
    if key:
        comps.append({"type": "LocTextScr", "key": key})
    return {"name": name, "components": comps}


def label(value, key=None, font=24):
    comps = [rect(stretch=True),
             {"type": "Text", "text": value, "fontSize": font, "alignment": "MiddleCenter", "color": "#FFFFFF",
              "raycastTarget": False}]
    if key:
        comps.append({"type": "LocTextScr", "key": key})
    return {"name": "label", "components": comps}


def button(name, value, pos, size, target, component, method, key=None, color=ACCENT, arg=None, extra=None,
           font=24, anchor=(0.5, 0.5)):
    call = {"target": target, "component": component, "method": method}
    if arg is not None:
        call["arg"] = arg
    comps = [rect(pos, size, anchor), {"type": "Image", "color": color, "sprite": "block_round", "imageType": "Sliced"},
             {"type": "Button", "onClick": [call]}]
    comps += extra or []
    return {"name": name, "components": comps, "children": [label(value, key, font)]}


def field(name, placeholder, pos, size, key=None, limit=24, value="", at=""):
    ph = {"name": "Placeholder", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "anchoredPosition": [8, 0], "sizeDelta": [-24, 0]},
        {"type": "Text", "text": placeholder, "fontSize": 22, "alignment": "MiddleLeft", "color": "#FFFFFF55",
         "raycastTarget": False}]}
    if key:
        ph["components"].append({"type": "LocTextScr", "key": key})
    tx = {"name": "Text", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "anchoredPosition": [8, 0], "sizeDelta": [-24, 0]},
        {"type": "Text", "text": value, "fontSize": 22, "alignment": "MiddleLeft", "color": "#FFFFFF",
         "raycastTarget": False}]}
    return {"name": name, "components": [
        rect(pos, size), {"type": "Image", "color": FIELD, "sprite": "block_round", "imageType": "Sliced"},
        {"type": "InputField", "text": value, "textComponent": at + name + "/Text", "placeholder": at + name + "/Placeholder",
         "characterLimit": limit}], "children": [ph, tx]}


def toggle(name, caption, key, pos, target, component, method, on, at="panel/"):
    return {"name": name, "components": [
        rect(pos, (36, 36)), {"type": "Image", "color": FIELD, "sprite": "block_round", "imageType": "Sliced"},
        {"type": "Toggle", "isOn": on, "graphic": at + name + "/check",
         "onValueChanged": [{"target": target, "component": component, "method": method}]}],
        "children": [
            {"name": "check", "components": [rect((0, 0), (22, 22)), {"type": "Image", "color": TITLE,
                                                                       "raycastTarget": False}]},
            text("caption", caption, (30, 0), (260, 36), 20, align="MiddleLeft", key=key, pivot=(0, 0.5))]}


def box(name, pos, size, color=FIELD, children=None, comps=None, anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=True):
    node = {"name": name, "components": [rect(pos, size, anchor, pivot),
                                         {"type": "Image", "color": color, "sprite": "block_round",
                                          "imageType": "Sliced"}] + (comps or []),
            "children": children or []}
    if not active:
        node["active"] = False
    return node


def list_area(name, pos, size):
    """A masked viewport whose "content" child holds rows laid out top-down."""
    return {"name": name, "components": [rect(pos, size),
                                         {"type": "Image", "color": FIELD, "sprite": "block_round",
                                          "imageType": "Sliced"},
                                         {"type": "RectMask"}],
            "children": [{"name": "content", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}]}]}


def window(name, comps, children, size=(760, 560)):
    return {"name": name, "components": [rect(stretch=True)] + comps,
            "children": [{"name": "panel", "components": [rect((0, 0), size),
                                                          {"type": "Image", "sprite": "panel", "imageType": "Sliced",
                                                           "color": PANEL}],
                          "children": children}]}


def room_panel():
    me = ""
    return window("room", [{
        "type": "RoomMenuScr", "plms": "panel/players", "start": "panel/start",
        "_nowLevel": "panel/map", "_roomText": "panel/title", "_playerText": "panel/count",
        "isHeroIntersection": "panel/intersection", "isHideRoom": "panel/hide", "chatGo": "panel/chat",
        "playerListGo": "panel/players", "messageContainer": "panel/chat/list/content",
        "chatik": "panel/chat/list", "chatBtn": "panel/chat/send", "muteChatBtn": "panel/mute",
        "messagePrefab": "menu/lobby/ChatEntry"}], [
        text("title", "Room", (0, -40), (700, 50), 40, TITLE, anchor=(0.5, 1)),
        text("map", "", (-180, -86), (360, 32), 24, NOTE, "MiddleLeft", anchor=(0.5, 1), pivot=(0, 0.5)),
        text("count", "1/8", (300, -86), (120, 32), 24, NOTE, "MiddleRight", anchor=(0.5, 1)),
        text("mapCaption", "Map:", (-190, -86), (160, 32), 24, NOTE, "MiddleRight", "menu_room_map",
             anchor=(0.5, 1), pivot=(1, 0.5)),
        {"name": "players", "components": [rect((-130, 20), (460, 300)),
                                           {"type": "PlayerListMenuScr", "_content": "panel/players/content",
                                            "_playerButtonPrefab": "menu/lobby/PlayerRow"}],
         "children": [{"name": "content", "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
              "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}]}]},
        {"name": "chat", "active": False, "components": [rect((-130, 20), (460, 300))], "children": [
            list_area("list", (0, 30), (460, 240)),
            {"name": "line", "components": [
                rect((-60, -125), (340, 44)),
                {"type": "Image", "color": FIELD, "sprite": "block_round", "imageType": "Sliced"},
                {"type": "ChatInputManager", "displayText": "panel/chat/line/text", "placeholderText": "panel/chat/line/placeholder",
                 "OnMessageSent": []}],
             "children": [text("text", "", (8, 0), (320, 40), 20, align="MiddleLeft"),
                          text("placeholder", "", (8, 0), (320, 40), 20, "#FFFFFF55", "MiddleLeft")]},
            button("send", "Say", (175, -125), (100, 44), "", "RoomMenuScr", "clkChat", "menu_chat_say", QUIET, font=20),
        ]},
        button("playersTab", "Players", (260, 150), (200, 48), me, "RoomMenuScr", "clkShowPlayers",
               "menu_room_players", QUIET, font=22),
        button("chatTab", "Chat", (260, 94), (200, 48), me, "RoomMenuScr", "clkShowChat", "menu_room_chat", QUIET,
               font=22),
        toggle("intersection", "Heroes collide", "menu_room_collide", (175, 30), me, "RoomMenuScr", "changedInter",
               False),
        toggle("hide", "Hide when started", "menu_room_hide", (175, -20), me, "RoomMenuScr", "changedHide", True),
        toggle("mute", "Mute chat", "menu_chat_mute", (175, -70), me, "RoomMenuScr", "ClickMute", False),
        {"name": "start", "components": [
            rect((-130, -220), (300, 60)), {"type": "Image", "color": ACCENT, "sprite": "block_round",
                                            "imageType": "Sliced"},
            {"type": "Button", "onClick": [{"target": "", "component": "RoomMenuScr", "method": "clkStart"}]},
            {"type": "MyButtonController", "text": "panel/start/label"}],
         "children": [label("Start", None, 26)]},
        button("leave", "Leave", (230, -220), (240, 60), me, "RoomMenuScr", "clkLeave", "menu_leave", QUIET, font=26),
    ])


def create_room():
    me = ""
    maps = [button("map%d" % i, "", (0, 0), (0, 0), me, "CreateRoomWindow", "reclick") for i in range(0)]
    return window("createRoom", [{
        "type": "CreateRoomWindow", "nowLevelId": "panel/form/level", "_roomName": "panel/form/name",
        "_playersCount": "panel/form/players", "changeMapBtn": "panel/form/change", "createLevel": "panel/form",
        "choseLevel": "panel/maps", "createBtn": "panel/form/create", "startBtn": "panel/form/alone"},
        {"type": "MenuRelay"}], [
        text("title", "Create a room", (0, -40), (700, 50), 40, TITLE, key="menu_create_room_title", anchor=(0.5, 1)),
        {"name": "form", "components": [rect(stretch=True)], "children": [
            text("levelCaption", "Map", (-250, 150), (180, 40), 24, NOTE, "MiddleLeft", "menu_room_map_caption"),
            text("level", "CHOOSE LEVEL", (40, 150), (360, 40), 26, "#FFFFFF", "MiddleLeft"),
            button("change", "Change", (260, 150), (160, 48), me, "CreateRoomWindow", "clkChangeMap",
                   "menu_room_change_map", QUIET, font=22),
            text("nameCaption", "Room name", (-250, 70), (180, 40), 24, NOTE, "MiddleLeft", "menu_room_name"),
            field("name", "ROOM NAME", (90, 70), (420, 52), value="ROOM NAME", at="panel/form/"),
            text("playersCaption", "Players", (-250, -10), (180, 40), 24, NOTE, "MiddleLeft", "menu_room_players"),
            field("players", "8", (-60, -10), (120, 52), limit=3, value="8", at="panel/form/"),
            button("create", "Create room", (-130, -180), (300, 60), me, "CreateRoomWindow", "clkCreateLevel",
                   "menu_create_room", font=26),
            box("alone", (-130, -180), (300, 60), ACCENT, [label("Play alone", "menu_room_play_alone", 26)],
                [{"type": "Button", "onClick": [{"target": "", "component": "CreateRoomWindow",
                                                  "method": "clkStartLevel"}]}], active=False),
            button("back", "Back", (220, -180), (220, 60), "", "MenuRelay", "Menu", "menu_back",
                   QUIET, arg="clkBack", font=26),
        ]},
        {"name": "maps", "active": False, "components": [rect(stretch=True)], "children": [
            text("caption", "Pick one of your maps", (0, 150), (600, 40), 26, NOTE, key="menu_room_pick_map"),
            box("list", (0, 0), (600, 240), FIELD, [
                button("firstFloor", "MY FIRST FLOOR", (0, 80), (560, 52), "", "CreateRoomWindow", "reclick",
                       arg="MY FIRST FLOOR", color=QUIET, font=22),
                button("ownFloor", "My floor", (0, 20), (560, 52), "", "CreateRoomWindow", "reclick",
                       "menu_room_own_floor", arg="myfloor/-1", color=QUIET, font=22)]),
            button("back", "Back", (0, -180), (220, 60), me, "CreateRoomWindow", "clkBack", "menu_back", QUIET,
                   font=26),
        ]},
    ])


def room_search():
    # The room list itself lives on the menu's always-active "NetCon" object, which points here.
    return window("searchRoom", [{"type": "MenuRelay"}], [
        text("title", "Lobby", (-130, -40), (400, 50), 40, TITLE, key="menu_lobby", anchor=(0.5, 1)),
        text("countCaption", "Team rooms:", (200, -40), (200, 40), 22, NOTE, "MiddleRight", "menu_room_count",
             anchor=(0.5, 1), pivot=(1, 0.5)),
        text("count", "0", (230, -40), (60, 40), 26, "#FFFFFF", "MiddleLeft", anchor=(0.5, 1), pivot=(0, 0.5)),
        text("floorsCaption", "Players on floors:", (200, -80), (260, 32), 20, NOTE, "MiddleRight",
             "menu_room_floor_players", anchor=(0.5, 1), pivot=(1, 0.5)),
        text("floors", "0", (230, -80), (60, 32), 22, "#FFFFFF", "MiddleLeft", anchor=(0.5, 1), pivot=(0, 0.5)),
        list_area("rooms", (-100, 10), (500, 340)),
        field("roomName", "Room name", (-100, -200), (500, 52), "menu_room_name", at="panel/"),
        button("join", "Join", (260, -200), (180, 52), "", "MenuRelay", "Menu", arg="clkJoinRoom", key= "menu_join",
               font=24),
        button("random", "Random room", (260, 140), (180, 52), "", "MenuRelay", "Menu", arg="clkFindRandomRoom", key=
               "menu_random_room", color=QUIET, font=20),
        button("reconnect", "Last room", (260, 80), (180, 52), "", "MenuRelay", "Menu", arg="clkReconnect", key=
               "menu_last_room", color=QUIET, font=20),
        button("create", "Create room", (260, 20), (180, 52), "", "MenuRelay", "Menu", arg="clkCreateRoom", key=
               "menu_create_room", font=20),
        button("back", "Back", (260, -80), (180, 52), "", "MenuRelay", "Menu", arg="clkBack", key= "menu_back", color=QUIET,
               font=22),
    ])


def lobby_mod():
    return window("lobbyMod", [{"type": "LobbyModWindow", "infoText": "panel/info", "accInfoText": "panel/account"}], [
        text("title", "Lobby moderation", (0, -40), (700, 50), 40, TITLE, key="menu_lobby_mod", anchor=(0.5, 1)),
        text("info", "", (0, 80), (640, 120), 24, "#FFFFFF"),
        text("account", "", (0, -40), (640, 100), 24, NOTE),
        button("back", "Back", (0, -200), (220, 60), "", "LobbyModWindow", "Close", "menu_back", QUIET, font=26),
    ], size=(720, 520))


def player_row():
    return {"name": "PlayerRow", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [-8, 52]},
        {"type": "Image", "color": "#2A3650", "sprite": "block_round", "imageType": "Sliced"},
        {"type": "Button", "onClick": [{"target": "", "component": "PlayerButtonScr", "method": "click"}]},
        {"type": "PlayerButtonScr", "_text": "name", "sign": "sign", "download": "download", "update": "update",
         "kickButton": "kick", "msgText": "bubble/text", "msgImage": "bubble", "playerColor": "#FFE828"}],
        "children": [
            text("name", "", (48, 0), (240, 44), 24, "#FFFFFF", "MiddleLeft", anchor=(0, 0.5), pivot=(0, 0.5)),
            box("sign", (22, 0), (28, 28), TITLE, active=False, anchor=(0, 0.5)),
            box("download", (-70, 0), (36, 36), "#5BC0EB", [text("label", "↓", (0, 0), (36, 36), 24)],
                active=False, anchor=(1, 0.5)),
            box("update", (-70, 0), (36, 36), "#F2C14E", [text("label", "↻", (0, 0), (36, 36), 24)],
                active=False, anchor=(1, 0.5)),
            box("kick", (-24, 0), (40, 36), "#D64550", [text("label", "✕", (0, 0), (40, 36), 22)],
                [{"type": "Button", "onClick": [{"target": "", "component": "PlayerButtonScr", "method": "kick"}]}],
                active=False, anchor=(1, 0.5)),
            {"name": "bubble", "active": False, "components": [
                rect((300, 0), (220, 40), (0, 0.5), (0, 0.5)),
                {"type": "Image", "color": "#B4E0DD", "sprite": "block_round", "imageType": "Sliced",
                 "raycastTarget": False}],
             "children": [text("text", "", (0, 0), (210, 36), 18, "#1B2436")]},
        ]}


def room_row():
    return {"name": "RoomRow", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [-8, 52]},
        {"type": "Image", "color": "#2A3650", "sprite": "block_round", "imageType": "Sliced"},
        {"type": "Button", "onClick": [{"target": "", "component": "RoomButtonScr", "method": "OnClick"}]},
        {"type": "RoomButtonScr", "_text": "label", "modBtn": "mod"}],
        "children": [
            text("label", "", (16, 0), (400, 44), 22, "#FFFFFF", "MiddleLeft", anchor=(0, 0.5), pivot=(0, 0.5)),
            box("mod", (-30, 0), (48, 40), "#D64550", [text("label", "MOD", (0, 0), (48, 40), 16)],
                [{"type": "Button", "onClick": [{"target": "", "component": "RoomButtonScr",
                                                  "method": "ClickModBtn"}]}], active=False, anchor=(1, 0.5)),
        ]}


def chat_entry():
    return {"name": "ChatEntry", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [-8, 48]},
        {"type": "Image", "color": "#2A3650", "sprite": "block_round", "imageType": "Sliced"},
        {"type": "RoomPlayerMessage", "nick": "nick", "content": "text", "bodyS": "figure/body",
         "legsS": "figure/legs", "skinS": "figure/skin"}],
        "children": [
            {"name": "figure", "components": [rect((24, 0), (32, 40), (0, 0.5))], "children": [
                {"name": "body", "components": [rect((0, 6), (24, 22)), {"type": "Image", "color": "#FFFFFF"}]},
                {"name": "legs", "components": [rect((0, -13), (24, 12)), {"type": "Image", "color": "#FFFFFF"}]},
                {"name": "skin", "components": [rect((0, 6), (20, 18)), {"type": "Image", "color": "#FFFFFF00"}]},
            ]},
            text("nick", "", (48, 10), (140, 24), 18, TITLE, "MiddleLeft", anchor=(0, 0.5), pivot=(0, 0.5)),
            text("text", "", (48, -10), (380, 24), 18, "#FFFFFF", "MiddleLeft", anchor=(0, 0.5), pivot=(0, 0.5)),
        ]}


def write(path, node):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, node in [("RoomPanel", room_panel()), ("CreateRoom", create_room()), ("RoomSearch", room_search()),
                       ("LobbyMod", lobby_mod()), ("PlayerRow", player_row()), ("RoomRow", room_row()),
                       ("ChatEntry", chat_entry())]:
        write(os.path.join(OUT, name + ".json"), node)
    write("content/templates/menuPV.json", {"name": "menuPV", "components": [{"type": "MenuPVScr"}]})


if __name__ == "__main__":
    main()
