#!/usr/bin/env python3
"""Writes the object catalogue: the editor template "constructor/stuff/N" of every type code, the play
template each one names, the shift-tile wrapper "LoadGame/ShiftObj", content/catalogue.md and
src/mapdata/TypeCode.h (the codes by name, with what the loader and the preview know of each).

Run from anywhere: python3 tools/gen_catalogue.py
With --check it writes nothing and fails when a written file differs from what it would write.

Type codes never change once maps exist: new objects are appended after the last code, and a
withdrawn object keeps its code with an inert template.

A play component listed under "later" is written into the templates only once its class is
registered somewhere under src/ (QX_COMPONENT(Name)), so the templates always load. When a new
component lands, give it its settings here and run the script again; the every-template test then
shows whether the templates still build.
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
TEMPLATES = os.path.join(CONTENT, "templates")

# Size kinds: how the width and height of a record reach the object.
#   cell     one copy per unit cell (only 4 and 7)
#   scale    local scale becomes (w, h); scaleWH keeps h equal to w in the editor
#   size0-6  SynchSRandBC of that kind sizes sprite and colliders
#   shift    the push block: its pusher's block is sized
#   fixed    the size never changes
SIZE_KINDS = ("cell", "scale", "scaleWH", "shift", "fixed") + tuple(f"size{k}" for k in range(7))

# Codes the floor preview never draws (logic blocks, camera objects, the checkpoint).
NO_SCAN = {2, 20, 37, 38, 41, 42, 43, 44, 45, 46, 47, 51, 55, 56, 57, 70, 71, 72, 74, 75, 78, 79, 81,
           82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 95, 98, 101, 113}

ADOPTS_PUSHERS = {13, 14, 15, 16, 19, 28}


def child(name, components=(), children=(), **extra):
    node = {"name": name}
    node.update(extra)
    node["components"] = list(components)
    node["children"] = list(children)
    return node


def C(type_name, **fields):
    return dict(type=type_name, **fields)


# Bodies. Colliders without a rigid body of their own are static and follow their transforms.
SOLID = [C("BoxCollider2D")]
TRIGGER = [C("BoxCollider2D", isTrigger=True)]
ROUND_TRIGGER = [C("CircleCollider2D", radius=0.4, isTrigger=True)]
FALLING_BOX = [C("Rigidbody2D", bodyType="Dynamic"), C("BoxCollider2D")]


# code, name, play template, size kind, settings (what the record's parameter list holds, for level
# makers), root components of later work, extra: children, layer, tag, own components.
E = []


def entry(code, name, path, size, settings="", later=(), children=(), layer=None, tag=None, own=(),
          sos=None, editor_look=0, look=None, sprite_on="", body=()):
    """look: (sprite, colour) or (sprite, colour, draw mode); sprite_on: child path that carries the
    sprite instead of the root (a conveyor's belt is scaled apart from the object); body: the root's
    rigid body and colliders."""
    assert code == len(E), f"code {code} out of order"
    assert size in SIZE_KINDS, size
    E.append(dict(code=code, name=name, path=path, size=size, settings=settings, later=list(later),
                  children=list(children), layer=layer, tag=tag, own=list(own), sos=sos or {},
                  editor_look=editor_look, look=look, sprite_on=sprite_on, body=list(body)))


def crate(at="", **fields):
    # A crate shatters when it is killed; at: where it sits in its template.
    return C("RbStuffScr", onKill=[{"target": at, "component": "RbStuffScr", "method": "CreateShard"}], **fields)


def made_crate(at):
    # A hidden crate that machines copy. A restart leaves it be (the machine removes its copies), and a
    # copy that is killed goes for good.
    return child("crate", [C("SpriteRenderer", sprite="block_striped", color="#C68B59")] + FALLING_BOX +
                 [crate(at, refreshType=2)], active=False, scale=[0.8, 0.8])


def display(clip=None):
    # A machine's fill gauge above it, growing from nothing.
    comps = [C("SpriteRenderer", sprite="block_round", color="#A7C957", drawMode="sliced", size=[1, 0], sortingOrder=3),
             C("MySpriteCurtainScr", startSize=[1, 0], needSize=[1, 0.3], allSize=[1, 0.3])]
    if clip:
        comps.append(C("AudioSource", clip=clip))
    return child("display", comps, position=[0, 0.65])


def puff():
    return C("ParticleSystem", sortingLayer="Front", sortingOrder=8,
             main={"duration": 0.4, "loop": False, "startLifetime": 0.5, "startSpeed": 2, "startSize": 0.15,
                   "startColor": "#DDDDDDCC", "maxParticles": 30, "playOnAwake": False, "worldSpace": True},
             emission={"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
             shape={"shapeType": "circle", "radius": 0.3})


def lamp(i):
    return child(f"light{i}", [C("SpriteRenderer", sprite="circle", color="#FFE66D", sortingOrder=2)],
                 active=False, position=[-0.3 + 0.3 * i, 0.65], scale=[0.25, 0.25])


def shard():
    # Four pieces fly apart and report as they fade; the burst then goes.
    pieces = [child(f"piece{i}", [C("SpriteRenderer", sprite="square", sortingOrder=4),
                                  C("Rigidbody2D", bodyType="Dynamic"),
                                  C("InvokeByTimer", timer=round(0.6 + 0.15 * i, 2),
                                    doByTimer=[{"target": "", "component": "StuffShardScr", "method": "CheckParts"}])],
                    position=pos, scale=[0.35, 0.35])
              for i, pos in enumerate([[-0.2, 0.2], [0.2, 0.2], [-0.2, -0.2], [0.2, -0.2]])]
    return {"name": "Shard", "components": [C("AudioSource", clip="break"), C("MyAUS"), C("StuffShardScr"),
                                            C("DestroyOnRefresh")], "children": pieces}


def shift_root():
    return [C("ShiftTileScr", polygon="probe")]


def probe():
    # The shift tile's probe: a child after the others (the first child is the push block's pusher),
    # its outline rebuilt from the tile's solid parts when the tile starts.
    return child("probe", [C("PolygonCollider2D", isTrigger=True)])


def arrow(name="arrow", **extra):
    return child(name, [C("SpriteRenderer", sprite="arrow", color="#FFFFFF", sortingOrder=1)], **extra)


def pusher():
    # The push block's first child: its pusher, sized like the block; child 0 is the arrow.
    return child("pusher",
                 [C("BoxCollider2D"), C("ShifTriggerScr", arrowSprite="pusher/arrow", ramka="pusher/frame"), C("SynchSRandBC", mode=0), C("ActiveBlock")],
                 [child("arrow", [C("SpriteRenderer", sprite="arrow", color="#FFFFFF", sortingOrder=1)]),
                  child("frame")])


# A bot: the body walks (colliders tagged "bot", its ground sensor and crush core below it, its
# sprites in "look", mirrored when it turns); the debris waits beside it, hidden. `power` names the
# body's power component or a power child; the root's sprite goes on "body/look/shell".
BOT_GROUND = 1 + 16 + 32  # Default, Ice, OnlyJump


def bot_tree(power=None, flying=False, cargo=False, at=""):
    """at: where the bot's root sits in its template ("" for the template's root), for the references."""
    def P(path):
        return at + "/" + path if at else path
    move = C("BotMove", groundCheckerGO=P("body/ground"), botGOwithSprites=P("body/look"),
             bodySprite=P("body/look/shell"), botDeath=P("death"))
    body_comps = [C("Rigidbody2D", bodyType="Dynamic", constraints=4, gravityScale=0 if flying else 1),
                  C("BoxCollider2D", size=[0.8, 0.8], friction=0), move]
    if flying:
        move["botTypeForMove"] = 1
    extra = []
    if power == "dash":
        body_comps.append(C("DashForBot", dashAnim=P("body/dash")))
        move["iPowerGameObject"] = P("body")
    elif power == "throw":
        body_comps.append(C("ThrowForBots", cargo=P("cargo"), throwPower=[4, 6]))
        move["iPowerGameObject"] = P("body")
    elif power == "hook":
        move["iPowerGameObject"] = P("hook")
        extra.append(child("hook", [C("HookForBot", claw=P("hook/claw"), user=P("body"), m_WhatIsGround=17,
                                      velcro="hero/Velcro", hookSr=P("hook/claw"))],
                           [child("claw", [C("SpriteRenderer", sprite="hero_claw", sortingLayer="Front"),
                                           C("CircleCollider2D", radius=0.125, isTrigger=True),
                                           C("DistanceJoint2D", enabled=False, connectedBody=P("body"),
                                             maxDistanceOnly=True)])],
                           active=False))
    body_children = [
        child("ground", [C("BoxCollider2D", size=[0.7, 0.1], offset=[0, -0.42], isTrigger=True),
                         C("GroundChecker", groundMask=BOT_GROUND)]),
        child("core", [C("CircleCollider2D", radius=0.15, isTrigger=True), C("BotCoreScr", bm=P("body"))]),
        child("look", [], [child("shell", [], scale=[0.8, 0.8]),
                           child("eye", [C("SpriteRenderer", sprite="bot_face_0", sortingOrder=1)],
                                 scale=[0.8, 0.8])]),
    ]
    if power == "dash":
        body_children.append(child("dash", [C("SpriteRenderer", sprite="hero_dash", color="#FFFFFF80"),
                                            C("MyDisableTimerScr", timer=0.2)], active=False))
    pieces = [child(f"piece{i}", [C("SpriteRenderer", sprite="bot_piece", sortingOrder=2),
                                  C("Rigidbody2D", bodyType="Dynamic")], position=pos, scale=[0.5, 0.5])
              for i, pos in enumerate([[-0.2, 0.2], [0.2, 0.2], [-0.2, -0.2], [0.2, -0.2]])]
    tree = [child("body", body_comps, body_children, tag="bot"),
            child("death", [C("BotDeathScr", botType=at)], pieces, active=False)] + extra
    if cargo:
        tree.append(child("cargo"))
    return tree


def bot_root(lifetime=None, refresh=True, at="", cargo=False):
    comp = C("BotType", bm=at + "/body" if at else "body")
    if cargo:
        comp["cargo"] = at + "/cargo" if at else "cargo"
    if lifetime is not None:
        comp["lifeTime"] = lifetime
    if not refresh:
        comp["isRefresh"] = False
    return [comp]


entry(0, "Block", "objects/block", "size0", own=[C("SynchSRandBC", mode=0)], body=SOLID)
entry(1, "Decoration", "objects/decoration", "scale", look=("circle", "#A8DADC"))
entry(2, "Checkpoint (the last one is the finish)", "objects/checkpoint", "fixed", later=["CheckPointScr"],
      children=[child("lamp", [C("SpriteRenderer", sprite="circle", color="#FFE66D", sortingOrder=1)],
                      position=[0, 0.6]),
                child("text", [C("TextMesh", text="", characterSize=0.2, sortingOrder=2)], position=[0, -0.7])],
      look=("triangle", "#2EC4B6"), body=TRIGGER)
entry(3, "One-way platform", "objects/one_way", "size4", own=[C("SynchSRandBC", mode=4, secCold="top")],
      children=[child("top", [C("BoxCollider2D", size=[1, 0.8], isTrigger=True), C("OneSideTriggerScr")])],
      later=["OneSidePlatformScr"], look=("block_striped", "#B5838D"), body=SOLID)
entry(4, "Ground tile", "objects/ground_tile", "cell", look=("checker", "#7FB069"), body=SOLID)
entry(5, "Crate", "objects/crate", "scale", later=[crate()], look=("block_striped", "#C68B59"), body=FALLING_BOX)
entry(6, "Coin", "pickups/coin", "fixed", later=["CoinScr"], look=("coin", "#FFFFFF"), body=ROUND_TRIGGER)
entry(7, "Ice tile", "objects/ice_tile", "cell", layer="Ice", look=("square", "#A8DADC"), body=SOLID)
entry(8, "Kill block", "hazards/kill_block", "size1", own=[C("SynchSRandBC", mode=1)], later=["KillScr"],
      body=SOLID)
entry(9, "Acid zone", "hazards/acid", "size1", own=[C("SynchSRandBC", mode=1)], later=["KillScr"],
      look=("acid", "#FFFFFF", "tiled"), body=TRIGGER)
# The star's picture is a child: taken, it floats up while the star's trigger stays where it was.
entry(10, "Star", "pickups/star", "fixed", later=[C("AudioSource", clip="star"), "StarScr"], look=("star", "#FFFFFF"),
      children=[child("picture")], sprite_on="picture", body=ROUND_TRIGGER)
entry(11, "Jumper", "objects/jumper", "size2", "power", own=[C("SynchSRandBC", mode=2)], later=["JumperScr"],
      look=("block_round", "#06D6A0"), body=TRIGGER)
entry(12, "Stone block", "objects/stone_block", "scale", look=("square", "#6C757D"), body=SOLID)
# Touched once, it sets off east for good; it and its decoration light up while it goes.
entry(13, "Touch-start shift tile", "shift/touch_start", "scale",
      own=shift_root() + [C("MyColorSwitch", colors=["#F28C28", "#FFD166"])],
      later=[C("ShiftAfterTouch", arrowSprite="arrow", mss="", makeUp="decor/cell"), "MySpritesState",
             C("AudioSource", clip="spring")],
      children=[arrow(), child("decor", [], [child("cell", [C("SpriteRenderer", sprite="square", color="#00000000", sortingOrder=1),
                                                           C("MyColorSwitch", colors=["#00000000", "#FFFFFF55"])],
                                                  scale=[0.6, 0.6, 1])]),
                probe()],
      body=SOLID)
entry(14, "Push block", "shift/push_block", "shift", "direction 0-7, speed", own=shift_root(),
      children=[pusher(), probe()], editor_look=1, sprite_on="pusher")
entry(15, "Finger tile", "shift/finger_tile", "scale", "axis 0-2, speed", own=shift_root(),
      # The piece takes the presses: a trigger of its own, and the sprite that lights up while held.
      children=[child("finger", [C("BoxCollider2D", isTrigger=True), C("FingerTileScr")],
                      [child("arrow_w"), child("arrow_h")]), probe()], editor_look=2, sprite_on="finger",
      body=SOLID)
entry(16, "Tilt tile", "shift/tilt_tile", "scale", "axis 0-2, speed", own=shift_root(),
      children=[child("tilt", [C("AcselTileScr")], [child("arrow_w"), child("arrow_h")]), probe()], editor_look=2,
      body=SOLID)
entry(17, "Sign", "objects/sign", "fixed", "text", later=["LetterScr", C("AudioSource", clip="dialog")], editor_look=1,
      look=("block_round", "#DDB892"), body=TRIGGER)
# The key carries a weightless body of its own: locks are static, and a static or kinematic collider
# never meets another one.
entry(18, "Key", "objects/key", "fixed", "colour number", later=["KeyScr", C("AudioSource", clip="key")],
      look=("circle", "#FFD166"), body=[C("Rigidbody2D", bodyType="Dynamic", gravityScale=0)] + ROUND_TRIGGER)
# The lock's own component comes first: the record's list goes to the first configurable one. Its
# reach is wider than its block, so a key hanging on either side of a hero at the lock touches it.
entry(19, "Lock", "objects/lock", "fixed", "colour number", later=[C("LockScr", auc="door_open")], own=shift_root(),
      children=[probe()],
      look=("square", "#FFD166"), body=SOLID + [C("BoxCollider2D", size=[2, 2], isTrigger=True)])
# A zone's new bounds are also where a hit or a death brings the camera back: the hero comes back
# inside the area it reached, not to the level's first bounds.
entry(20, "Camera zone", "camera/camera_zone", "scale",
      "mode, minX, maxX, minY, maxY, speed, forHero, forBody", later=[C("CamZone", noDeathRefresh=True)],
      body=TRIGGER)
entry(21, "Conveyor", "objects/conveyor", "size3", "speed", own=[C("SynchSRandBC", mode=3)],
      later=[C("TravelatorScr", speed=3, mas=""), "MyAnimationScr"], children=[child("sr")], look=("block_striped", "#495057"),
      sprite_on="sr", body=SOLID)
entry(22, "Switching platform", "objects/switching_platform", "size0", "shown, hidden, phase",
      own=[C("SynchSRandBC", mode=0)], later=[C("SwitchingPlatformScr", clr="#06D6A0")],
      look=("block_round", "#06D6A0"), body=SOLID)
entry(23, "Cookie tile", "objects/cookie_tile", "size0", tag="destroyable", own=[C("SynchSRandBC", mode=0)],
      later=["CookieScr", C("PixelDissolveController", destroyOnComplete=False), C("AudioSource", clip="break")],
      body=SOLID)
# The crumbling block shakes its picture only, not its collider.
entry(24, "Crumbling block", "objects/crumbling_block", "size0", own=[C("SynchSRandBC", mode=0)],
      later=["DisapearBlock", C("AudioSource", clip="break")],
      children=[child("sr", [C("MyShakerScr", isActive=False)])], sprite_on="sr", body=SOLID)
entry(25, "Song cube", "objects/song_cube", "fixed", "note, volume",
      later=[C("SongCubeScr", notes=[f"songcube{k:02d}" for k in range(18)]), C("AudioSource"),
             "SoundVolumeOnEnableControl"], look=("block_round", "#9B5DE5"), body=SOLID)
entry(26, "Bumper", "objects/bumper", "size6", "power", own=[C("SynchSRandBC", mode=6)], later=["SpurnScr", C("AudioSource", clip="spring")],
      children=[child("pic"), child("pic2")], look=("block_round", "#EF476F"), body=SOLID)
entry(27, "Spike strip", "hazards/spikes", "size1", own=[C("SynchSRandBC", mode=1)], later=["KillScr"],
      look=("block_striped", "#E63946"), body=SOLID)
entry(28, "Bull", "shift/bull", "scale", "direction 0-2", own=[C("ShiftTileScr", polygon="probe")],
      children=[child("bull", [C("BullScr", eye="bull/eye", dir1="bull/dir1", dir2="bull/dir2")],
                      [child("eye", [C("MyPositionMovingScr")]), child("dir1"), child("dir2")]),
                child("probe", [C("PolygonCollider2D", isTrigger=True)])],
      editor_look=2, body=SOLID)
entry(29, "Hint sign", "objects/hint_sign", "fixed", "text", later=["LetterScr", C("AudioSource", clip="dialog")],
      body=TRIGGER)
entry(30, "Portal", "objects/portal", "fixed", "pair", later=["PortalScr", C("AudioSource", clip="portal")],
      look=("circle", "#7209B7"), body=[C("CircleCollider2D", radius=0.44, isTrigger=True)])
entry(31, "Use portal", "objects/use_portal", "fixed", "pair",
      later=[C("PortalScr", isUsable=True), C("AudioSource", clip="portal")],
      look=("circle", "#560BAD"), body=[C("CircleCollider2D", radius=0.8, isTrigger=True)])
entry(32, "Power-up", "pickups/power_up", "fixed", "add or take, power 0-4", later=["PowerUpScr"],
      look=("star", "#F15BB5"), body=ROUND_TRIGGER)
entry(33, "Fly bonus", "pickups/fly_bonus", "fixed", later=["FlyBonusScr"], look=("circle", "#00BBF9"),
      body=ROUND_TRIGGER)
entry(34, "Bonus point", "pickups/bonus_point", "fixed", later=["BonusPointScr"], look=("circle", "#FEE440"),
      body=ROUND_TRIGGER)
entry(35, "Dash point", "pickups/bonus_dash", "fixed", later=[C("BonusPointScr", mode=0)], look=("circle", "#00F5D4"),
      body=ROUND_TRIGGER)
entry(36, "Jump point", "pickups/bonus_jump", "fixed", later=[C("BonusPointScr", mode=1)], look=("circle", "#9B5DE5"),
      body=ROUND_TRIGGER)
entry(37, "Trigger block", "logic/trigger", "scale", "for the hero, bodies; targets", later=[C("TriggerBlock", activeSide=15)],
      body=TRIGGER)
entry(38, "Pulse block", "logic/pulse", "fixed", "period; targets", later=["PulseTriggerBlock"])
entry(39, "Piece tile", "shift/piece_tile", "scale", own=shift_root(),
      # The piece feels the touches itself; its eight arrows point clockwise from north.
      children=[child("piece", [C("BoxCollider2D"), C("ActiveBlock"),
                                C("ShiftPieceScr", arrows=[f"piece/arrow{i}" for i in range(8)])],
                      [arrow(f"arrow{i}", rotation=[0, 0, 90 - 45 * i], scale=[0.3, 0.3, 1]) for i in range(8)]),
                probe()], body=SOLID)
# The rotor turns 2 degrees a step, clockwise when its setting says so.
entry(40, "Rotor", "objects/rotor", "scale", "clockwise", tag="spec",
      later=[C("RoterScr", rms=""), C("RotationMovingScr", speed=2)],
      look=("circle", "#8D99AE"), body=[C("CircleCollider2D", radius=0.5)])
entry(41, "Network trigger", "logic/network_trigger", "fixed", "team only; targets", later=["SynchTrigger"])
entry(42, "Expression refresher", "logic/refresher", "fixed", "targets", later=["ExpressionRefresher"])
entry(43, "Parameter setter", "logic/param_setter", "fixed", "copied values, §, one target",
      later=["SetterParam"])
entry(44, "Position setter", "logic/set_pos", "fixed", "x, y; targets", later=["SetterPos"])
entry(45, "Enable setter", "logic/set_enable", "fixed", "on; targets", later=["SetterEnable"])
entry(46, "Colour setter", "logic/set_color", "fixed", "colour, layer; targets", later=["SetterColor"])
entry(47, "Pause block", "logic/pause", "fixed", "time; targets", later=["TriggerPause"])
entry(48, "Bot", "bots/bot", "fixed", "speed, jump power", later=bot_root(), children=bot_tree(),
      sprite_on="body/look/shell")
# The controller's arrow: its sprites by signal (left arrow, stop, power, power release, dash, face).
BOT_ARROWS = ["bot_arrow", "bot_stop", "bot_power", "bot_power_up", "bot_dash", "bot_face_left"]
entry(49, "Bot controller", "bots/controller", "fixed", "signal 0-10, for the hero, for bots",
      later=[C("BotControllet", spriteCtrl="arrow")], body=ROUND_TRIGGER, look=("bot_arrow", "#36D72E"),
      sprite_on="arrow", children=[child("arrow", [C("SRsprite", sprite=BOT_ARROWS)], scale=[0.5, 0.5])])
entry(50, "Gravity area", "objects/gravity_area", "size5", "speed", own=[C("SynchSRandBC", mode=5)],
      later=["GravityAreaScr", C("MyPartilesScr", mask="mask")], body=TRIGGER,
      children=[child("specks", [C("ParticleSystem", sortingOrder=1, main=dict(startLifetime=2.5, startSpeed=0, startSize=0.08,
                                                                   startColor="#FFFFFFAA", gravityModifier=0.25,
                                                                   maxParticles=60, playOnAwake=False),
                       emission=dict(rateOverTime=0.5), shape=dict(shapeType="box", scale=[0, 0, 0]),
                       colorOverLifetime=dict(enabled=True, **{"from": "#FFFFFF", "to": "#FFFFFF00"}))]), child("mask", [C("SpriteMask")])])
entry(51, "Rotation setter", "logic/set_rotation", "fixed", "speed; targets", later=["SetterRotation"])
entry(52, "Wind zone", "objects/wind_zone", "scale", later=["WindZone", "MyAnimationScr"],
      own=[C("AreaEffector2D", forceMagnitude=250)], body=TRIGGER)
entry(53, "Aimed gun", "guns/aimed", "fixed", "fires by itself, seconds between shots, bullet speed",
      later=[C("GunScr", OnAwake=True, fireRate=1.5, speed=6), "GunControl", C("MyPool", objectToPool="guns/bullets/bullet", size=8)], body=SOLID)
entry(54, "Axis gun", "guns/axis", "fixed", "fires by itself, seconds between shots, bullet speed",
      later=[C("GunScr", OnAwake=True, target="aim", fireRate=1, speed=6), "GunControl", C("MyPool", objectToPool="guns/bullets/bullet", size=8)],
      children=[child("aim", position=[1, 0])], body=SOLID)
entry(55, "Angle setter", "logic/set_angle", "fixed", "angle; targets", later=["SetterAngle"])
entry(56, "Offset setter", "logic/set_relpos", "fixed", "dx, dy; targets", later=["SetterRelativePos"])
entry(57, "Size setter", "logic/set_size", "fixed", "w, h; targets", later=["SetterSize"])
entry(58, "Shift controller", "shift/controller", "fixed", "direction, speed; objects to push",
      later=[C("ShiftController", arrowSprite="arrow"), "ActiveBlock"],
      children=[child("arrow", [C("SpriteRenderer", sprite="arrow", color="#FFFFFF", sortingOrder=1)])],
      body=TRIGGER)
entry(59, "Dash bot", "bots/dash_bot", "fixed", "speed, jump power", later=bot_root(),
      children=bot_tree("dash"), sprite_on="body/look/shell")
entry(60, "Hook bot", "bots/hook_bot", "fixed", "speed, jump power", later=bot_root(),
      children=bot_tree("hook"), sprite_on="body/look/shell")
# A record child of a carrier bot goes into its cargo holder and becomes cargo.
entry(61, "Carrier bot", "bots/carrier_bot", "fixed", "speed, jump power", later=bot_root(cargo=True),
      children=bot_tree("throw", cargo=True), sos={"child_Gameobject": "cargo"}, sprite_on="body/look/shell")
entry(62, "Flying bot", "bots/flying_bot", "fixed", "speed, jump power", later=bot_root(),
      children=bot_tree(flying=True), sprite_on="body/look/shell")
entry(63, "Ball", "objects/ball", "scaleWH", later=[crate()], look=("circle", "#F4A261"),
      body=[C("Rigidbody2D", bodyType="Dynamic"), C("CircleCollider2D", radius=0.5)])
entry(64, "Recycler", "machines/recycler", "fixed",
      later=[C("RecycleMachine", loadSprite="display", ps="puff"), C("AudioSource", clip="break")],
      children=[display(), child("puff", [puff()])], body=TRIGGER)
# Two crates build a bot that lives a minute without signals; it comes out beside the door, standing on
# what the machine stands on.
entry(65, "Bot builder", "machines/constructor", "fixed",
      later=[C("StuffConstructor", createStuff="bot", receptStuff=[[5, 2]], d_add=[1.2, 0, 0], loadSprite="display",
               doorMover="door",
               ausMas=["door", "door", "display", ""]), C("AudioSource", clip="pickup")],
      children=[display(clip="power_up"),
                child("door", [C("SpriteRenderer", sprite="block_round", color="#3A5A40", sortingOrder=2),
                               C("MyPositionMovingScr", onAwake=False, speed=3,
                                 posQueue=[[0.5, 0], [0.5, 1], [0.5, 0]]), C("AudioSource", clip="door_open")],
                      position=[0.5, 0], scale=[0.2, 1]),
                child("bot", bot_root(refresh=False, at="bot"), bot_tree(at="bot"), active=False)],
      body=TRIGGER)
entry(66, "Button", "logic/button", "scale", "press colour; press targets, §, release targets",
      later=["ButtonTrigger"], look=("block_round", "#E76F51"), body=TRIGGER)
entry(67, "Display figure", "logic/figure", "fixed", "primary, secondary, flip, skin",
      later=[C("Dummy", primaryColor="#FFFFFF", secondaryColor="#000000", headS="head", legsS="legs", skinS="skin")],
      look=("hero_body", "#FFFFFF"), sprite_on="head",
      children=[child("head", [], position=[0, 0.05]),
                child("legs", [C("SpriteRenderer", sprite="hero_pants", color="#000000", sortingOrder=1)],
                      position=[0, -0.3]),
                child("skin", [C("SpriteRenderer", sprite="hero_skin", sortingOrder=2)], position=[0, -0.05],
                      scale=[0.9, 0.9, 1])])
entry(68, "Magnet", "objects/magnet", "fixed", "radius, attraction speed", later=["Magnet"])
# A crate every six seconds, counted down by three lamps; what it makes goes at a restart. Its crates
# appear inside it, so it is an area rather than a solid box.
entry(69, "Crate maker", "machines/creator", "fixed",
      later=[C("StuffCreatorScr", createStuff="crate", timeToCreate=6, lights=["light0", "light1", "light2"]),
             C("AudioSource", clip="pickup")],
      children=[lamp(0), lamp(1), lamp(2), made_crate("crate")], body=TRIGGER)
entry(70, "Speed setter", "logic/set_move", "fixed", "speed; targets", later=["SetterMove"])
entry(71, "Move-type setter", "logic/set_move_type", "fixed", "type -1 to 3; targets",
      later=["SetterMoveType"])
entry(72, "Spin setter", "logic/set_spin", "fixed", "speed; targets", later=["SetterStandaloneRotation"])
entry(73, "Piston", "objects/piston", "fixed",
      later=[C("MoveAndBack", startTr="from", endTr="to", moveTile="tile"), "ActiveBlock"],
      children=[child("tile", [C("BoxCollider2D"), C("MoveAndBackTile")]), child("from"),
                child("to", position=[0, 2])], look=("block_striped", "#F28C28"), sprite_on="tile")
entry(74, "Random relay", "logic/random", "fixed", "chance %; first targets, §, second targets",
      later=["TriggerRandom"])
entry(75, "Toggle relay", "logic/toggle", "fixed", "mode; first targets, §, second targets",
      later=["TriggerToggle"])
entry(76, "Ball gun", "guns/ball", "fixed", "fires by itself, seconds between shots, bullet speed",
      later=[C("GunScr", OnAwake=True, fireRate=2, speed=5), "GunControl", C("MyPool", objectToPool="guns/bullets/ball", size=6)], body=SOLID)
entry(77, "Laser gun", "guns/laser", "fixed", "fires by itself, seconds between shots, bullet speed",
      later=[C("GunScr", OnAwake=True, fireRate=1, speed=7), "GunControl", C("MyPool", objectToPool="guns/bullets/laser", size=8)], body=SOLID)
entry(78, "Control-event trigger", "logic/control_event", "fixed",
      "control 0-11, on press, on release; targets", later=["TriggerEventPublic"])
entry(79, "Point-reach trigger", "logic/point_reach", "fixed", "points; watched, §, fired",
      later=["PointReachTrigger"])
# The "on" setting shows the tile's lit part.
entry(80, "Control tile", "objects/control_tile", "scale", "on",
      later=["SuperTileScr", C("SuperTileEditor", tileLight="tileLight")],
      children=[child("tileLight", [C("SpriteRenderer", sprite="block_round", color="#FFE66D80", sortingOrder=1)],
                      active=False)], body=SOLID)
entry(81, "Point setter", "logic/set_point", "fixed", "index, x, y, insert; targets", later=["SetterPoint"])
entry(82, "Ground-check relay", "logic/ground_check", "fixed", "on the ground; targets",
      later=["IFGroundChecker"])
entry(83, "Point remover", "logic/remove_point", "fixed", "indices; targets",
      later=[C("SetterPoint", additive=False)])
entry(84, "Condition relay", "logic/condition", "fixed", "condition; targets", later=["IFTrigger"])
entry(85, "Stop setter", "logic/stop", "fixed", "targets", later=["SetterStop"])
entry(86, "Timed move", "logic/timed_move", "fixed", "vx, vy, time, easing; targets",
      later=["SetterStandaloneMove"])
entry(87, "Ability activator", "logic/ability_signal", "fixed", "signal 0-10, affects the player; targets",
      later=["AbilityActivator"])
entry(88, "Ability controller", "logic/ability", "fixed", "ability 0-5, remove, hide",
      later=["AbilityController"])
entry(89, "Impulse", "logic/impulse", "fixed", "x, y, towards, multiplier, to the player; targets",
      later=["Impulse"])
entry(90, "Sound block", "logic/sound", "fixed", "sound number, volume, pitch, loop, start",
      later=["SoundMacro", "AudioSource"])
entry(91, "Hero gravity setter", "logic/hero_gravity", "fixed", "gravity", later=["SetterGravityPower"])
entry(92, "Sky setter", "logic/sky", "fixed", "colour", later=["SetterSkyColor"])
entry(93, "Time warp", "logic/time_warp", "fixed", "factor", later=["TimeWarp"])
entry(94, "Text label", "logic/text_label", "fixed", "text; the trigger blocks it counts", later=["TextObj", "TextMesh"], editor_look=1,
      look=("block_round", "#FFFFFF40"))
entry(95, "Recolour setter", "logic/recolor", "fixed", "figure id or -1", later=["PlayerRecolorer"])
entry(96, "Body paint area", "machines/paint_body", "scale",
      later=[C("StuffColor", clr="#E63946", colorSR="", whatColor=0), C("AudioSource", clip="switch")],
      look=("block_round", "#E6394680"), body=TRIGGER)
entry(97, "Trousers paint area", "machines/paint_pants", "scale",
      later=[C("StuffColor", clr="#457B9D", colorSR="", whatColor=1), C("AudioSource", clip="switch")],
      look=("block_round", "#457B9D80"), body=TRIGGER)
entry(98, "Camera target", "camera/camera_target", "fixed", "speed, change size, new size, size speed",
      later=["NewCameraTarget"])
entry(99, "Spawner", "machines/spawner", "fixed", later=["StuffSpawner"],
      children=[child("from", [], [made_crate("from/crate")])])
# The spawner copies its first child, a hidden bot that lives 10 s without a signal.
entry(100, "Bot spawner", "bots/spawner", "fixed", later=["BotSpawner"], look=("circle", "#6C5B7B"),
      children=[child("bot", bot_root(10, False, at="bot"), bot_tree(at="bot"), active=False)])
entry(101, "Force impulse", "logic/impulse_force", "fixed", "as the impulse; targets",
      later=[C("Impulse", sumUpOtherImpulses=True)])
entry(102, "Slippery wall", "objects/slippery_wall", "size0", layer="OnlyJump",
      own=[C("SynchSRandBC", mode=0)], later=[], look=("block_round", "#B7B7A4"), body=SOLID)
entry(103, "Ice block", "objects/ice_block", "size0", layer="Ice", own=[C("SynchSRandBC", mode=0)], later=[],
      look=("block_round", "#BDE0FE"), body=SOLID)
entry(104, "Ricochet gun", "guns/ricochet", "fixed", "fires by itself, seconds between shots, bullet speed",
      later=[C("GunScr", OnAwake=True, fireRate=1.5, speed=5), "GunControl", C("MyPool", objectToPool="guns/bullets/ricochet", size=6)], body=SOLID)
entry(105, "Scatter gun", "guns/scatter", "fixed", "fires by itself, seconds between shots, bullet speed",
      later=[C("GunScr", OnAwake=True, gunMode=1, RandomX=[-1, 1], RandomY=[-1, 1], fireRate=0.5, speed=5), "GunControl", C("MyPool", objectToPool="guns/bullets/bullet", size=12)], body=SOLID)
entry(106, "Gravity switch", "objects/gravity_switch", "fixed", later=["ChangeGravity"], body=TRIGGER)
entry(107, "Drift tile", "shift/drift_tile", "scale", own=shift_root(), later=[C("ShiftConstSpeed", arrowSprite="arrow")],
      children=[arrow(), probe()], body=SOLID)
entry(108, "Shredder", "machines/shredder", "scale", later=["GameObjectDestroyer"], look=("block_striped", "#6D6875"),
      body=TRIGGER)
entry(109, "Returning power-up", "pickups/power_up_back", "fixed", "add or take, power 0-4",
      later=[C("PowerUpScr", isRefresh=True)], look=("star", "#FF99C8"), body=ROUND_TRIGGER)



def boss_zone(name, x, y):
    """A glowing zone of a boss that the hero runs into; `core` carries the boss."""
    return child(name, [C("SpriteRenderer", sprite="circle", color="#7AFF49", sortingOrder=2),
                        C("BoxCollider2D"), C("MyColorScr", mode=1, dellay=[0.3, 0.3], clr3="#6C757D"),
                        C("HitBossTriggerScr", bs="core")], position=[x, y])


def boss_2():
    """The two-hit boss: a low zone and one above it beside its body."""
    return [child("body", [C("BoxCollider2D")], position=[0, 6.5], scale=[3, 13, 1]),
            boss_zone("zone1", -2, 0.5), boss_zone("zone2", -2, 2.5),
            child("core", [C("Boss2Scr", bossPiece=["zone1", "zone2"])], position=[0, 9])]


def boss_3():
    """The four-piece boss: its pieces hang over four floor buttons; the crosshair follows the hero's x
    under them, and a button the hero steps on fires it at the piece above."""
    xs = (-6, -2, 2, 6)
    pieces = [child(f"p{i}", [C("SpriteRenderer", sprite="circle", color="#E07A5F", sortingOrder=2),
                              C("Boss3_pieces", spr1="circle", spr2="triangle", bs="core")],
                    [child("shards", [C("SpriteRenderer", sprite="particle", color="#6C757D", sortingOrder=3)],
                           scale=[1.4, 1.4, 1], active=False),
                     child("glow", [C("SpriteRenderer", sprite="circle", color="#F2CC8F66", sortingOrder=1)],
                           scale=[1.5, 1.5, 1]),
                     child("bullets", [C("SpriteRenderer", sprite="particle", color="#FFE66D", sortingOrder=3)],
                           position=[0, -0.8], scale=[0.5, 0.5, 1], active=False)],
                    position=[x, 5.5], scale=[1.2, 1.2, 1]) for i, x in enumerate(xs)]
    buttons = [child(f"b{i}", [C("BoxCollider2D", size=[1.2, 0.3], isTrigger=True),
                               C("GameButtonScr", go2=f"b{i}/cap", dson_obj=["aim"])],
                     [child("cap", [C("SpriteRenderer", sprite="square", color="#F4D35E", sortingOrder=1)],
                            scale=[1.2, 0.2, 1])], position=[x, 0.3]) for i, x in enumerate(xs)]
    aim = child("aim", [C("SpriteRenderer", sprite="circle", color="#FFFFFFAA", sortingLayer="Front", sortingOrder=6),
                        C("AimScr", tX="tracker", tY="tracker", Targets=[f"p{i}" for i in range(4)], dist=1,
                          lasers=["aim/laser"], srs=["aim"], explosion="aim/blast")],
                [child("laser", [C("SpriteRenderer", sprite="square", color="#FF006E", sortingOrder=4),
                                 C("MyDisableTimerScr", timer=0.9)], position=[0, 1.5], scale=[0.2, 3, 1],
                       active=False),
                 child("blast", [C("SpriteRenderer", sprite="circle", color="#FF9F1CCC", sortingLayer="Front",
                                   sortingOrder=5), C("MyDisableTimerScr", timer=0.3)], scale=[2, 2, 1],
                       active=False)],
                position=[0, 5.5], scale=[0.6, 0.6, 1])
    return ([child("core", [C("Boss3Scr", bossPiece=[f"p{i}" for i in range(4)])], position=[0, 8.5],
                   scale=[4, 3, 1]),
             child("tracker", [C("EyeScr", minMaxX=[-6, 6], minMaxY=[5.5, 5.5])], position=[0, 5.5]), aim]
            + pieces + buttons)


def boss_1():
    """The three-hit boss: a tall body guards the exit; the hero runs into its glowing zones one above
    the other (the second and third come out with the first and second hits), and after the second
    hit arms come out above the boss and start turning. Paths are from the template's root."""
    zone = lambda name, y: boss_zone(name, -2, y)

    def block(name, x, y, w, h, colour, solid=True, active=True, order=1):
        comps = [C("SpriteRenderer", sprite="square", color=colour, sortingOrder=order)]
        if solid:
            comps.append(C("BoxCollider2D"))
        return child(name, comps, position=[x, y], scale=[w, h, 1], active=active)

    arm = lambda name, angle: child(name, [C("SpriteRenderer", sprite="square", color="#D1495B", sortingOrder=3),
                                           C("BoxCollider2D", isTrigger=True), C("KillScr")],
                                    scale=[8, 0.4, 1], rotation=[0, 0, angle])
    core = child("core", [C("Boss1Scr", bossPiece=["zone1", "part1/zone2", "part2/zone3"], mypart1="mypart1",
                            part1="part1", wallMove="wallMove", mypart2="mypart2", part2="part2", hut="hut",
                            myHut="myHut", kills="core/kills", body="body", image="image", endBody="endBody"),
                          C("Fight1Scr")],
                 [child("kills", [], [arm("arm1", 0), arm("arm2", 90)], active=False)], position=[-4, 7])
    eye = lambda name, x: child(name, [C("SpriteRenderer", sprite="circle", color="#FFFFFF", sortingOrder=2)],
                                [child("pupil", [C("SpriteRenderer", sprite="circle", color="#1D3557", sortingOrder=3),
                                                 C("EyeScr", minMaxX=[-0.2, 0.2], minMaxY=[-0.2, 0.2])],
                                       scale=[0.4, 0.4, 1])], position=[x, 9])
    return [
        child("body", [C("BoxCollider2D")], position=[0, 6.5], scale=[3, 13, 1]),
        child("image", [], [eye("eyeL", -0.7), eye("eyeR", 0.7)]),
        zone("zone1", 0.5),
        block("mypart1", -2, 1.5, 1, 1, "#495057"),
        child("part1", [], [zone("zone2", 1.5)], active=False),
        block("wallMove", -5, 0.5, 1, 1, "#8D99AE", active=False),
        block("mypart2", -2, 2.5, 1, 1, "#495057"),
        child("part2", [], [zone("zone3", 2.5)], active=False),
        block("myHut", -2, 3.5, 1.2, 0.4, "#B5838D"),
        block("hut", -2, 3.5, 2, 0.4, "#B5838D", active=False),
        block("endBody", 0, 0.5, 3, 1, "#6C757D", active=False),
        core,
    ]


entry(110, "Three-hit boss", "bosses/boss_1", "fixed", look=("square", "#5E548E"), sprite_on="body",
      children=boss_1())
entry(111, "Two-hit boss", "bosses/boss_2", "fixed", look=("square", "#6D597A"), sprite_on="body",
      children=boss_2())
entry(112, "Four-piece boss", "bosses/boss_3", "fixed", look=("block_round", "#3D405B"), sprite_on="core",
      children=boss_3())
# Switches pistons, doors, lamps and relays from a map: what a button or a pressure block does by touch.
entry(113, "Activation setter", "logic/set_activation", "fixed", "action 0 off, 1 on, 2 switch; targets",
      later=["SetterActivation"])


# Pictures come from the sprite table (content/sprites); sized objects fill their size by slicing or
# tiling, scaled and fixed ones draw the sprite at one unit.
CATEGORY_LOOKS = {
    "objects": ("block_round", "#8D99AE"),
    "hazards": ("block_striped", "#D1495B"),
    "pickups": ("circle", "#F4D35E"),
    "shift": ("block_striped", "#F28C28"),
    "logic": ("block_round", "#5C6BC0"),
    "bots": ("bot_body", "#6C5B7B"),
    "guns": ("square", "#3D405B"),
    "machines": ("block_round", "#4F772D"),
    "camera": ("block_round", "#2A9D8F"),
    "bosses": ("square", "#5E548E"),
}

# Logic and camera blocks are seen in the editor only; these logic objects stay visible in play.
VISIBLE_LOGIC = {66, 67, 94}


def look_of(e):
    sprite, color = CATEGORY_LOOKS[e["path"].split("/")[0]]
    mode = None
    if e["look"]:
        sprite, color = e["look"][:2]
        mode = e["look"][2] if len(e["look"]) > 2 else None
    if mode is None:
        sized = e["size"].startswith("size") or e["size"] == "shift"
        tiles = sprite in ("block_striped", "checker", "square")
        mode = ("tiled" if tiles else "sliced") if sized else "simple"
    return sprite, color, mode


def sprite_component(e, for_editor):
    sprite, color, mode = look_of(e)
    if for_editor and e["size"] == "cell":
        mode = "tiled"  # the editor shows the cells a record fills as one tiled sprite
    comp = C("SpriteRenderer", sprite=sprite, color=color)
    # The editor draws a sized object at its size as play does; scaled and fixed ones keep theirs.
    if mode != "simple" and (not for_editor or e["size"] not in ("scale", "scaleWH", "fixed")):
        comp["drawMode"] = mode
        comp["size"] = [1, 1]
    if e["path"] == "objects/decoration":
        comp["sortingLayer"] = "Back"
    # A dissolving tile draws through the dissolve material its controller drives.
    if not for_editor and any(c == "PixelDissolveController" or (isinstance(c, dict) and c.get("type") == "PixelDissolveController") for c in e["later"]):
        comp["material"] = {"shader": "Custom/PixelDissolve"}
    hidden = e["path"].split("/")[0] in ("logic", "camera") and e["code"] not in VISIBLE_LOGIC
    if hidden and not for_editor:
        comp["enabled"] = False
    return comp


def find_child(node, path):
    for name in path.split("/"):
        node = next(c for c in node["children"] if c["name"] == name)
    return node


def registered_components():
    names = set()
    pattern = re.compile(r"QX_COMPONENT\((\w+)\)")
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            if f.endswith(".cpp"):
                with open(os.path.join(folder, f), encoding="utf-8") as src:
                    names.update(pattern.findall(src.read()))
    return names


def keep_existing(components, existing):
    return [c for c in components if c["type"] in existing]


def prune(node, existing):
    node["components"] = keep_existing(node["components"], existing)
    for ch in node["children"]:
        prune(ch, existing)
    if not node["children"]:
        del node["children"]
    if not node["components"]:
        del node["components"]
    return node


def title(name):
    return re.sub(r"[^A-Za-z0-9]+", " ", name.split(" (")[0]).strip()


def play_template(e, existing):
    # The record's own component comes last but one: configurable components must come first.
    later = [C(n) if isinstance(n, str) else n for n in e["later"]]
    if e["code"] == 19:
        comps = later + e["own"]  # the lock before its shift tile
    else:
        comps = e["own"] + later
    comps.append(dict(type="SetObjScr", **e["sos"]))
    node = {"name": title(e["name"])}
    if e["layer"]:
        node["layer"] = e["layer"]
    if e["tag"]:
        node["tag"] = e["tag"]
    node["components"] = comps
    node["children"] = json.loads(json.dumps(e["children"]))
    node["components"] = json.loads(json.dumps(e["body"])) + node["components"]
    holder = find_child(node, e["sprite_on"]) if e["sprite_on"] else node
    holder["components"].insert(0, sprite_component(e, False))
    return prune(node, existing)


# Parameter models of the blocks that link two lists, and of the setters that link none: their kind
# tag, values and what each list holds (other blocks, or plain objects).
def two_lists(tag, values, first_triggers=True, second_triggers=True):
    return C("ParameterDoubleCatalogSetter", typeTag=tag, param=values, text="Number",
             firstCatalogIsForTriggers=first_triggers, secondCatalogIsForTriggers=second_triggers)


def no_links(tag):
    return C("ParameterSingleAttachment", typeTag=tag, text="Number")


# Setters with one list of targets after their values (the kinds of the values name how many).
def targets(tag, values, kinds, names=(), **extra):
    return C("ParameterSetter", typeTag=tag, param=values, valueType=kinds, valueNames=list(names), text="Number",
             **extra)


# Objects whose parameters are plain values: the play-time defaults, the kind of each value (0 bool,
# 1 int, 2 decimal, 3 colour, 4 text, 6 list of ints) and the names the panel shows.
# A number's range is [lowest, highest] by value (no range: [0, 0]).
def values(vals, kinds, names, **extra):
    assert len(vals) == len(kinds) == len(names)
    return C("ParameterString", param=vals, valueType=kinds, valueNames=names, **extra)


BOT = values(["5", "11"], [2, 2], ["Speed", "Jump power"])
POWER_UP = values(["1", "0"], [0, 1], ["Give (1) or take (0)", "Power 0-4"], valueRange=[[0, 0], [0, 4]])
IMPULSE = (["0", "10", "0", "1", "1"], [2, 2, 0, 2, 0], ["x", "y", "Towards the point", "Multiplier", "To the player"])

EDITOR_MODELS = {
    11: values(["10"], [2], ["Power"]),
    14: values(["0", "4"], [1, 2], ["Direction 0-7", "Speed"]),
    15: values(["0", "10"], [1, 2], ["Axis 0-2", "Speed"], valueRange=[[0, 2]]),
    16: values(["0", "10"], [1, 2], ["Axis 0-2", "Speed"], valueRange=[[0, 2]]),
    17: values([""], [4], ["Text"]),
    18: values(["0"], [1], ["Colour number"]),
    19: values(["0"], [1], ["Colour number"]),
    # mode -1 leaves the camera alone until a level maker picks 0 (bounds) or 1 (view width)
    20: values(["-1", "0", "0", "0", "0", "10", "1", "0"], [1, 2, 2, 2, 2, 2, 0, 0],
               ["Mode", "min x", "max x", "min y", "max y", "Speed", "For the hero", "For bodies"]),
    21: values(["3"], [2], ["Speed"]),
    22: values(["0", "0", "0"], [2, 2, 2], ["Shown (s)", "Hidden (s)", "Phase (s)"]),
    25: values(["C4", "1"], [4, 2], ["Note", "Volume"]),
    26: values(["20"], [2], ["Power"]),
    28: values(["0"], [1], ["Direction 0-2"], valueRange=[[0, 2]]),
    29: values([""], [4], ["Text"]),
    30: values(["0"], [1], ["Pair"]),
    31: values(["0"], [1], ["Pair"]),
    32: POWER_UP,
    37: C("ParameterTrigger", param=["1", "1"], valueType=[0, 0], valueNames=["For the hero", "For bodies"]),
    38: targets("TPul", ["1"], [2], ["Period (s)"]),
    40: values(["1"], [0], ["Clockwise"]),
    41: targets("TSync", ["0"], [0], ["Team only"]),
    42: targets("SRefr", [], []),
    43: targets("SPar", [], []),
    44: targets("SPos", ["0", "0"], [2, 2], ["x", "y"]),
    45: targets("SEnbl", ["1"], [0], ["On"]),
    46: targets("SCol", ["FFFFFFFF", "0"], [3, 1], ["Colour", "Layer"]),
    47: targets("TPau", ["1"], [2], ["Time (s)"]),
    48: BOT,
    49: values(["0", "1", "1"], [1, 0, 0], ["Signal 0-10", "For the hero", "For bots"], valueRange=[[0, 10]]),
    50: values(["-5"], [2], ["Speed"]),
    51: targets("SRot", ["0"], [2], ["Speed"]),
    55: targets("SAng", ["0"], [2], ["Angle"]),
    56: targets("SRel", ["0", "0"], [2, 2], ["dx", "dy"]),
    57: targets("SSize", ["1", "1"], [2, 2], ["Width", "Height"]),
    58: C("ParameterControllShift", param=["0", "4"], valueType=[1, 2], valueNames=["Direction 0-7", "Speed"],
          arrowSprite="Arrow"),
    59: BOT,
    60: BOT,
    61: BOT,
    62: BOT,
    66: C("ParameterTrigger", param=["FFFFFFFF"], valueType=[3], valueNames=["Press colour"]),
    67: values(["FFFFFFFF", "000000FF", "0", ""], [3, 3, 0, 4], ["Primary", "Secondary", "Flip", "Skin"]),
    68: values(["5", "10"], [2, 2], ["Radius", "Attraction speed"]),
    70: targets("SSpd", ["1"], [2], ["Speed"]),
    71: targets("SMov", ["-1"], [1], ["Type -1 to 3"], valueRange=[[-1, 3]]),
    72: targets("SSpin", ["0"], [2], ["Speed"]),
    74: two_lists("TRand", ["50"]),
    75: two_lists("TTogl", ["0"]),
    78: targets("TEvnt", ["0", "1", "0"], [1, 0, 0], ["Control 0-11", "On press", "On release"], valueRange=[[0, 11]]),
    79: two_lists("PReach", ["0"], first_triggers=False),
    80: values(["0"], [0], ["On"]),
    81: targets("SPnt", ["0", "0", "0", "0"], [1, 2, 2, 0], ["Index", "x", "y", "Insert"]),
    82: targets("IFGrnd", ["1"], [0], ["On the ground"]),
    # the indices of the points to remove: each once, in order
    83: targets("SPRem", ["0"], [6], ["Indices"], valueSort=[1], valueSet=[1]),
    84: targets("IF", [""], [4], ["Condition"]),
    85: targets("SStop", [], []),
    86: targets("SMove", ["0", "0", "1", "0"], [2, 2, 2, 1], ["vx", "vy", "Time (s)", "Easing"]),
    87: targets("SAbAct", ["0", "1"], [1, 0], ["Signal 0-10", "Affects the player"], valueRange=[[0, 10]]),
    88: dict(no_links("SAbil"), param=["0", "0", "0"], valueType=[1, 0, 0],
             valueNames=["Ability 0-5", "Remove", "Hide"], valueRange=[[0, 5]]),
    89: targets("SImp", *IMPULSE),
    # sound number, volume, pitch, loop, start: a placed block starts silent at full volume
    90: dict(no_links("SSnd"), param=["0", "1", "1", "0", "0"]),
    91: dict(no_links("SGrav"), param=["1"], valueType=[2], valueNames=["Gravity"]),
    92: dict(no_links("SSky"), param=["808080FF"], valueType=[3], valueNames=["Colour"]),
    93: dict(no_links("STime"), param=["1"], valueType=[2], valueNames=["Factor"]),
    # the label shows how many are inside the trigger blocks it links, in front of its text
    94: C("ParameterSetter", typeTag="Text", param=[""], valueType=[4], valueNames=["Text"], whitelist=[37]),
    95: targets("PCol", ["-1"], [1], whitelist=[67]),
    98: dict(no_links("SCam"), param=["10", "0", "15", "1"], valueType=[2, 0, 2, 2],
             valueNames=["Speed", "Change size", "New size", "Size speed"], valueShownWhenOn=[-1, -1, 1, 1]),
    101: targets("SImpF", *IMPULSE),
    109: POWER_UP,
    # a gun fired by logic shoots once; one that fires by itself keeps its own beat as well
    **{code: C("ParameterSingleAttachment", typeTag="Gun", param=["1", rate, speed], valueType=[0, 2, 2],
               valueNames=["Fires by itself", "Seconds between shots", "Bullet speed"], text="Number")
       for code, rate, speed in ((53, "1.5", "6"), (54, "1", "6"), (76, "2", "5"), (77, "1", "7"), (104, "1.5", "5"),
                                 (105, "0.5", "5"))},
    113: targets("SAct", ["1"], [1], ["Action 0 off, 1 on, 2 switch"], valueRange=[[0, 2]]),
}


# Editor looks: what a placed block shows of its values, and the parts it shows them with.
def text_part(name, text="", position=(0, 0.3, 0), active=True, colour="#FFFFFF", size=0.2):
    node = child(name, [C("TextMesh", text=text, characterSize=size, color=colour, sortingOrder=3)], position=list(position))
    if not active:
        node["active"] = False
    return node


EDITOR_LOOKS = {
    # A checkpoint shows its number; the last one, the finish, its mark.
    2: ([C("CheckPointNScr", tmp="Number", finish="Finish")],
        [text_part("Number", "0", position=(0, -0.15, 0), colour="#10302C", size=0.45),
         text_part("Finish", "FINISH", position=(0, 0.8, 0), active=False, colour="#B03A2E", size=0.4)]),
    45: ([C("VariableColorChanger", paramId=0, tmp="Value")], [text_part("Value", "On")]),
    # The colour setter's code and number take the colour it sets.
    46: ([C("SColLook", tmp1="Label", tmp2="Number")], []),
    66: ([C("ButtonConfig", text="Value")], [text_part("Value")]),
    67: ([C("DummyConfig", head=".", legs="legs", skin="skin")],
         [child("legs", [C("SpriteRenderer", sprite="hero_pants", color="#000000", sortingOrder=1)], position=[0, -0.3, 0]),
          child("skin", [C("SpriteRenderer", sprite="hero_skin", sortingOrder=2)], position=[0, -0.05, 0],
                scale=[0.9, 0.9, 1])]),
    80: ([C("SuperTileLook", tileLight="light")],
         [dict(child("light", [C("SpriteRenderer", sprite="circle", color="#FFE82866", sortingOrder=2)]), active=False)]),
    88: ([C("AbilityControllerState", normalSetter="normal", hidedSetter="hidden", normalSetterSR="normal",
            hidedSetterSR="hidden", btnList=[f"abilities/{i}" for i in range(6)])],
         [child("normal", [C("SpriteRenderer", sprite="arrow", color="#6FD975", sortingOrder=1)]),
          dict(child("hidden", [C("SpriteRenderer", sprite="arrow", color="#6FD97566", sortingOrder=1)]), active=False),
          child("abilities", [], [text_part(str(i), f"A{i}", active=i == 0) for i in range(6)])]),
    95: ([C("RecolorConfig")], []),
    # The activation setter names its action above it.
    113: ([C("ParamLook_GO", param_id=0, listGo=["Off", "On", "Switch"])],
          [text_part(n, n.upper(), position=(0, 0.62, 0), active=n == "On") for n in ("Off", "On", "Switch")]),
}


def editor_template(e):
    size = e["size"]
    obj = dict(type="ConstructorObjScr", typeCode=e["code"], size=[1, 1],
               isCell=size == "cell", isScale=size in ("scale", "scaleWH"), isConst=size == "fixed",
               isWtoH=size == "scaleWH")
    looks = [f"Look {i}" for i in range(e["editor_look"])]
    text_look = e["code"] in (17, 94)
    if looks:
        obj["dopObj"] = looks
    # Path point markers are dots with their number; the path and the links to children are lines;
    # the outlines are translucent plates over the object.
    marker = child("0", [C("SpriteRenderer", sprite="circle", color="#FFE828", sortingLayer="Front", sortingOrder=50),
                         C("ConDopObjScr")],
                   [child("dot"), child("n", [C("TextMesh", text="0", characterSize=0.4, sortingOrder=51)])],
                   scale=[0.45, 0.45, 1])
    line = lambda colour: [C("MyLine", worldCord=True, size=0.12, color=colour, circle="fx/line_dot",
                             line="fx/line_segment")]
    plate = lambda colour: [C("SpriteRenderer", sprite="block_round", color=colour, drawMode="sliced", sortingLayer="Front",
                              sortingOrder=40)]
    children = [
        child("Move", [], [child("points", [], [marker]), child("ghost"),
                           child("line", line("#FFE828"), [child("dots"), child("lines")])],
              active=False),
        child("Depend", [], [child("child"), child("line", line("#B4E0DD"), [child("dots"), child("lines")])]),
        child("Additional Sprites"),
        child("Other", [], [child("Countur", plate("#B4E0DD66") + [C("CounturScr")], active=False),
                            child("Disabled", plate("#00000066") + [C("CounturScr")], active=False)]),
    ]
    for n in looks:
        part = C("TextMesh", text="", characterSize=0.2, sortingOrder=2) if text_look else \
            C("SpriteRenderer", sprite="arrow", color="#FFFFFF", sortingOrder=1)
        children.append(child(n, [part]))
    if e["path"].startswith("logic/"):
        # Logic icons show their code so linked blocks can be told apart.
        label = C("TextMesh", text=str(e["code"]), characterSize=0.25, sortingOrder=3)
        children.append(child("Label", [label]))
    # The tap area, which the floor preview's point queries find too; objects with settings carry
    # their parameter model.
    components = [sprite_component(e, True), C("BoxCollider2D"), obj, C("ConMoveScr", mpList=["Move/points/0"]),
                  C("ConObjHelp", originalPrefab=e["path"])]
    if e["code"] in EDITOR_MODELS:
        model = json.loads(json.dumps(EDITOR_MODELS[e["code"]]))
        components.append(model)
        if "text" in model:
            children.append(child("Number", [C("TextMesh", text="0", characterSize=0.2, sortingOrder=3)],
                                  position=[0, -0.32, 0]))
        if "arrowSprite" in model:
            children.append(child(model["arrowSprite"], [C("SpriteRenderer", sprite="arrow", color="#FFFFFF",
                                                           sortingOrder=1)]))
    elif e["settings"]:
        components.append(C("ConParam"))
    if e["code"] in EDITOR_LOOKS:
        look_components, look_children = EDITOR_LOOKS[e["code"]]
        components += json.loads(json.dumps(look_components))
        children += json.loads(json.dumps(look_children))
    node = {"name": title(e["name"]), "components": components, "children": children}
    return prune(node, {"ConstructorObjScr", "CheckPointNScr", "DummyConfig", "AbilityControllerState", "ButtonConfig", "ColorChange",
                        "SuperTileLook", "VariableColorChanger", "RecolorConfig", "ParamLook_GO", "SColLook", "ConMoveScr", "ConObjHelp", "ConDopObjScr", "ConParam", "SpriteRenderer",
                        "ParameterDoubleCatalogSetter", "ParameterSingleAttachment", "ParameterSetter",
                        "ParameterString", "ParameterTrigger", "ParameterControllShift",
                        "TextMesh", "BoxCollider2D", "MyLine", "CounturScr"})


def dumps(data):
    """Indented JSON with lists of plain values and components kept on one line each."""
    text = json.dumps(data, indent=2, ensure_ascii=False)
    flat = lambda m: re.sub(r"\s*\n\s*", " ", m.group(0)).replace("[ ", "[").replace(" ]", "]")
    text = re.sub(r"\[[^\[\]{}]*\]", flat, text)
    # A component whose values are all plain fits on one line.
    text = re.sub(r"\{\s*\n\s*\"type\": [^{}\[\]]*?(?:\[[^\[\]{}]*\][^{}\[\]]*?)*\}",
                  lambda m: re.sub(r"\s*\n\s*", " ", m.group(0)).replace("{ ", "{").replace(" }", "}"), text)
    text = re.sub(r"\{\s*\n\s*(\"name\": \"[^\"]*\")\s*\n\s*\}", r"{\1}", text)
    return text


# Every file this script writes: path -> text, filled by main.
OUTPUT = {}


def write_json(rel, data):
    OUTPUT[os.path.join(TEMPLATES, rel + ".json")] = dumps(data) + "\n"


SIZE_WORDS = {
    "cell": "cells: one tile per unit cell",
    "scale": "scaled",
    "scaleWH": "scaled, height = width",
    "shift": "the pusher's block is sized",
    "fixed": "fixed",
    "size0": "sized",
    "size1": "sized (hazard box 0.15 smaller)",
    "size2": "sized (jumper box)",
    "size3": "sized (conveyor)",
    "size4": "sized (one-way platform)",
    "size5": "sized (gravity area)",
    "size6": "sized (bumper)",
}


def write_markdown():
    lines = [
        "# Object catalogue",
        "",
        "Every object a level maker can place has a type code: field 0 of its record line in a map file.",
        "Codes never change once maps exist; new objects are added after the last code. This file is",
        "written by tools/gen_catalogue.py together with the templates.",
        "",
        "- Size: how the record's width and height reach the object.",
        "- Hidden: not drawn in the floor preview (logic and camera objects, the checkpoint).",
        "- Settings: what the record's parameter list holds, in order; \"targets\" are record ids of the",
        "  objects the block acts on, and \"§\" separates two lists.",
        "- Checkpoints are numbered in file order; the last one is the finish.",
        "- A push block (14) placed inside a touch-start tile, a push block, a finger tile, a tilt tile, a",
        "  lock or a bull (13, 14, 15, 16, 19, 28) pushes that parent instead of itself.",
        "- Logic blocks are drawn in the editor only; the button (66), the display figure (67) and the",
        "  text label (94) stay visible in play.",
        "",
        "| Code | Name | Size | Hidden | Settings |",
        "|---|---|---|---|---|",
    ]
    for e in E:
        hidden = "yes" if e["code"] in NO_SCAN else ""
        lines.append(f"| {e['code']} | {e['name']} | {SIZE_WORDS[e['size']]} | {hidden} | {e['settings']} |")
    OUTPUT[os.path.join(CONTENT, "catalogue.md")] = "\n".join(lines) + "\n"


def code_name(e):
    return title(e["name"]).upper().replace(" ", "_")


SIZE_ENUM = {"cell": "Cell", "scale": "Scale", "scaleWH": "ScaleWH", "shift": "Shift", "fixed": "Fixed"}


def write_header():
    lines = [
        "// Written by tools/gen_catalogue.py from its catalogue table: change the table and run it again.",
        "#pragma once",
        "#include <array>",
        "",
        "// The type code of every object a map record places (field 0 of its line), and what the loader and",
        "// the preview know of each. Codes never change once maps exist; code never spells one as a number.",
        "namespace TypeCode {",
        "",
    ]
    for e in E:
        lines.append(f"inline constexpr int {code_name(e)} = {e['code']};")
    lines += [
        f"inline constexpr int COUNT = {len(E)};",
        "",
        "// How a record's width and height reach the object.",
        "enum class SizeKind {",
        "    Cell,    // one copy per unit cell",
        "    Scale,   // the local scale becomes (w, h)",
        "    ScaleWH, // scaled; the editor keeps h equal to w",
        "    Shift,   // the push block: its pusher's block is sized",
        "    Fixed,   // never changes",
        "    Sized,   // the sprite-and-collider sizer of kind sizeMode",
        "};",
        "",
        "struct Traits {",
        "    SizeKind size;",
        "    int sizeMode;         // the sizer's kind for Sized, else -1",
        "    bool hiddenInPreview; // the floor preview does not draw it",
        "    bool adoptsPushers;   // a push block put under it moves only its pusher here",
        "};",
        "",
        "inline constexpr std::array<Traits, COUNT> TRAITS = {{",
    ]
    for e in E:
        size = e["size"]
        kind, mode = (SIZE_ENUM[size], -1) if size in SIZE_ENUM else ("Sized", int(size[4:]))
        hidden = "true" if e["code"] in NO_SCAN else "false"
        adopts = "true" if e["code"] in ADOPTS_PUSHERS else "false"
        lines.append(f"    {{SizeKind::{kind}, {mode}, {hidden}, {adopts}}}, // {e['code']} {code_name(e)}")
    lines += [
        "}};",
        "",
        "constexpr bool Known(int code) { return code >= 0 && code < COUNT; }",
        "constexpr bool IsCell(int code) { return Known(code) && TRAITS[code].size == SizeKind::Cell; }",
        "constexpr bool AdoptsPushers(int code) { return Known(code) && TRAITS[code].adoptsPushers; }",
        "constexpr bool HiddenInPreview(int code) { return Known(code) && TRAITS[code].hiddenInPreview; }",
        "",
        "} // namespace TypeCode",
    ]
    OUTPUT[os.path.join(ROOT, "src", "mapdata", "TypeCode.h")] = "\n".join(lines) + "\n"


def flush(check_only):
    stale = []
    for path, text in sorted(OUTPUT.items()):
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check_only:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return stale


def check():
    cells = {e["code"] for e in E if e["size"] == "cell"}
    assert cells == {4, 7}, cells
    for code in ADOPTS_PUSHERS:
        assert any(c["type"] == "ShiftTileScr" for c in E[code]["own"]), code
    assert E[14]["size"] == "shift"
    assert E[2]["size"] == "fixed"


def main():
    check_only = sys.argv[1:] == ["--check"]
    check()
    existing = registered_components()
    written = set()
    for e in E:
        write_json(f"constructor/stuff/{e['code']}", editor_template(e))
        if e["path"] not in written:
            write_json(e["path"], play_template(e, existing))
            written.add(e["path"])
    write_json("LoadGame/Shard", prune(shard(), existing))
    write_json("LoadGame/ShiftObj",
               prune({"name": "ShiftObj", "components": shift_root(), "children": [probe()]},
                     existing))
    write_markdown()
    write_header()
    stale = flush(check_only)
    if check_only:
        for path in stale:
            print(f"{path} is out of date: run tools/gen_catalogue.py")
        return 1 if stale else 0
    print(f"{len(E)} catalogue entries, {len(written)} play templates, {len(stale)} files changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
