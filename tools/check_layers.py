#!/usr/bin/env python3
"""Fails when a file under src/ reaches an outside library's headers from outside the one platform
folder that wraps that library, directly or through one of our own headers; and when a game folder
includes a header of a folder built after it (FOLDER_ORDER) that is not one of the crossings listed in
CROSSINGS.

The libraries' headers sit in /usr/include, so the compiler finds them whatever a target links: the
build alone cannot keep game code off them. The game is one library, so nothing but this check keeps a
lower folder from leaning on a higher one. CI runs this as a test.

    python3 tools/check_layers.py [ROOT]     check ROOT (default: the checkout holding this script)
    python3 tools/check_layers.py --self-test
"""

import os
import re
import sys
import tempfile

# Library -> (pattern of its include paths, the folders under src/ that may include it).
# A platform folder that wraps a new library adds a line here.
LIBRARIES = {
    "Box2D": (r"box2d/", ("platform/physics/",)),
    "SDL": (r"SDL2?/|SDL[_.]", ("platform/sdl/",)),
    "curl": (r"curl/", ("platform/http/", "platform/net/")),
    "ENet": (r"enet/", ("platform/net/",)),
    "zlib": (r"(zlib|zconf)\.h$", ("platform/codecs/",)),
    "libzip": (r"(zip|zipconf)\.h$", ("platform/codecs/",)),
    "OpenAL": (r"AL/", ("platform/audio/", "platform/sdl/")),
    "stb_vorbis": (r"stb/stb_vorbis|stb_vorbis", ("platform/audio/",)),
    "libsecret": (r"libsecret/", ("platform/secrets/",)),
}
# The game's folders in the order they build on each other: a file may include headers of its own
# folder and of the folders before it. A lower folder that must reach a higher one does it through an
# interface of its own (or of a folder below both) that the higher folder implements or fills in.
FOLDER_ORDER = ("platform", "foundation", "mapdata", "presentation", "gameplay", "world", "logic",
                "editor", "multiplayer", "online", "menus", "story", "app")

# Today's crossings, "includer -> included" under src/. The list only shrinks: a new crossing fails the
# check, and so does an entry that no longer crosses (take it out).
CROSSINGS = frozenset("""
editor/DownCatalogPanel.cpp -> menus/OnClickGOMasScr.h
gameplay/GameScr.cpp -> menus/MenuCoinScr.h
gameplay/GameScr.cpp -> menus/TestMenuScr.h
gameplay/GameScr.cpp -> multiplayer/GameNetScr.h
gameplay/GameScr.cpp -> online/PlayerAccount.h
gameplay/GameScr.cpp -> story/GameEventsScr.h
gameplay/GameScr.cpp -> story/StoryScr.h
gameplay/GameScr.cpp -> world/CheckPointScr.h
gameplay/GameScr.cpp -> world/CoinScr.h
gameplay/GameScr.cpp -> world/CommonObjScr.h
gameplay/GameScr.cpp -> world/IBody.h
gameplay/GameScr.cpp -> world/PortalScr.h
gameplay/GameScr.h -> online/WebRecords.h
gameplay/GameScrCalls.cpp -> logic/PlayerRecolorer.h
gameplay/GameScrCalls.cpp -> multiplayer/GameNetScr.h
gameplay/GameScrCalls.cpp -> world/CheckPointScr.h
gameplay/GameScrCalls.cpp -> world/CommonObjScr.h
gameplay/GameScrCalls.cpp -> world/StarScr.h
gameplay/GameScrCalls.cpp -> world/bosses/BossScr.h
gameplay/GameStuffScr.cpp -> world/AntenaForShift.h
gameplay/GameUIScr.cpp -> multiplayer/GameNetScr.h
gameplay/GameUIScr.cpp -> world/CheckPointScr.h
gameplay/GameUIScr.cpp -> world/SuperTileScr.h
gameplay/HeroMoveScr.cpp -> world/TransformDeltaScr.h
gameplay/HeroMoveScrOps.cpp -> world/ITileActivateScr.h
gameplay/HeroMoveScrOps.cpp -> world/TransformDeltaScr.h
gameplay/HeroScr.cpp -> menus/HeroSkinBodyInGame.h
gameplay/HeroScr.cpp -> world/KillScr.h
gameplay/PlayerGOscr.cpp -> menus/HeroSkinBodyInGame.h
gameplay/PlayerGOscr.cpp -> world/CheckPointScr.h
gameplay/PlayerGOscrCalls.cpp -> menus/HeroSkinBodyInGame.h
gameplay/PlayerGOscrCalls.cpp -> multiplayer/GameNetScr.h
gameplay/PlayerGOscrCalls.cpp -> world/CheckPointScr.h
gameplay/SynchMaster.cpp -> world/CommonObjScr.h
gameplay/SynchMaster.cpp -> world/GroundRefreshScr.h
gameplay/SynchMaster.cpp -> world/MoveGO.h
gameplay/TaskManagerScr.cpp -> world/CoinScr.h
gameplay/VelcroScr.cpp -> world/TransformDeltaScr.h
logic/PlayerRecolorer.cpp -> menus/HeroSkinBodyInGame.h
mapdata/MapExpressionWorld.cpp -> presentation/MyCameraScr.h
mapdata/MapExpressionWorld.cpp -> world/MoveGO.h
mapdata/MapExpressionWorld.cpp -> world/MySizeScr.h
mapdata/MapExpressionWorld.cpp -> world/RotationGO.h
mapdata/SaveLoadMap.cpp -> gameplay/GameScr.h
mapdata/SaveLoadMap.cpp -> logic/ParameterSlots.h
mapdata/SaveLoadMap.h -> online/WebRecords.h
mapdata/SetObjScr.cpp -> logic/ParameterSlots.h
mapdata/SetObjScr.cpp -> presentation/AlphaSwingScr.h
mapdata/SetObjScr.cpp -> world/MoveGO.h
mapdata/SetObjScr.cpp -> world/RotationGO.h
mapdata/SetObjScr.cpp -> world/ShifTriggerScr.h
mapdata/SetObjScr.cpp -> world/ShiftTileScr.h
mapdata/SetObjScr.cpp -> world/SynchSRandBC.h
multiplayer/GameNetScr.cpp -> story/StoryScr.h
multiplayer/MyNetCon.cpp -> menus/CheckOnlineStuff.h
online/PlayGameServicesProvider.cpp -> menus/AchievementsWindow.h
presentation/CamZone.cpp -> gameplay/GameScr.h
presentation/CamZone.cpp -> logic/ParameterSlots.h
presentation/ChangeCameraMinMaxScr.cpp -> gameplay/GameScr.h
presentation/ChangeCameraMinMaxScr.cpp -> gameplay/HeroScr.h
presentation/ChangeCameraScr.cpp -> gameplay/GameScr.h
presentation/MyColorScr.cpp -> gameplay/HeroScr.h
presentation/MyLineDrawMouseScr.cpp -> gameplay/GameScr.h
presentation/MyLineDrawMouseScr.cpp -> gameplay/GameUIScr.h
presentation/MyLineDrawMouseScr.cpp -> gameplay/HeroScr.h
presentation/MyLineDrawMouseScr.cpp -> gameplay/PlayerGOscr.h
presentation/MyPixelLine.cpp -> world/SpriteSize.h
presentation/NewCameraTarget.cpp -> gameplay/FirstAwaker.h
presentation/NewCameraTarget.cpp -> logic/ParameterSlots.h
presentation/ShowEmotionScr.cpp -> gameplay/GameScr.h
presentation/ShowEmotionScr.cpp -> gameplay/GameUIScr.h
presentation/sound/MyMusicBox.cpp -> gameplay/GameScr.h
presentation/sound/MyMusicBox.cpp -> gameplay/PlayerGOscr.h
world/ActActivateScr.cpp -> logic/SetterFiring.h
world/AxisTileScr.h -> logic/ParameterSlots.h
world/BullScr.h -> logic/ParameterSlots.h
world/CheckPointScr.cpp -> story/StoryScr.h
world/CoinScr.cpp -> menus/MenuCoinScr.h
world/EventActivateScr.cpp -> logic/ISetter.h
world/EventActivateScr.cpp -> logic/SetterFiring.h
world/GameButtonScr.cpp -> logic/SetterFiring.h
world/GravityAreaScr.h -> logic/ParameterSlots.h
world/JumperScr.cpp -> logic/ParameterSlots.h
world/JumperScr.h -> logic/ParameterSlots.h
world/KeyScr.cpp -> logic/ParameterSlots.h
world/LockScr.cpp -> logic/ParameterSlots.h
world/PortalScr.cpp -> logic/ParameterSlots.h
world/PowerUpScr.cpp -> logic/ParameterSlots.h
world/PowerUpScr.cpp -> story/GameEventsScr.h
world/RoterScr.cpp -> logic/ParameterSlots.h
world/ShifTriggerScr.cpp -> logic/ParameterSlots.h
world/ShiftController.h -> logic/ParameterSlots.h
world/SongCubeScr.cpp -> logic/ParameterSlots.h
world/SpurnScr.cpp -> logic/ParameterSlots.h
world/StarScr.cpp -> online/PlayGameServices.h
world/StarScr.cpp -> story/StoryScr.h
world/SwitchingPlatformScr.cpp -> logic/ParameterSlots.h
world/TravelatorScr.cpp -> logic/ParameterSlots.h
world/bots/BotControllet.cpp -> logic/ParameterSlots.h
world/bots/BotType.cpp -> logic/ParameterSlots.h
world/stuff/RbStuffScr.cpp -> story/GameEventsScr.h
""".split("\n")) - {""}

PATTERNS = {lib: re.compile("^(" + pat + ")") for lib, (pat, _) in LIBRARIES.items()}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inl")


def scan(src):
    """Every source file (path relative to src/) -> (libraries it names, our headers it includes)."""
    files = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if not name.endswith(SOURCE_EXT):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            libs, ours = set(), []
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(2)
                    for lib, pat in PATTERNS.items():
                        if pat.match(target):
                            libs.add(lib)
                    if m.group(1) == '"':
                        ours.append(target)
            files[rel] = (libs, ours)
    return files


def resolve(files, includer, target):
    """Our header named by a quoted include: beside the includer, else from src/."""
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), target)).replace(os.sep, "/")
    if beside in files:
        return beside
    return target if target in files else None


def reached(files):
    """File -> {library: how it is reached}, following our own headers."""
    memo = {}

    def visit(rel, stack):
        if rel in memo:
            return memo[rel]
        if rel in stack:
            return {}
        stack.add(rel)
        libs, ours = files[rel]
        out = {lib: "includes it" for lib in libs}
        for target in ours:
            header = resolve(files, rel, target)
            if header is None:
                continue
            for lib in visit(header, stack):
                out.setdefault(lib, "through " + header)
        stack.discard(rel)
        memo[rel] = out
        return out

    return {rel: visit(rel, set()) for rel in files}


def violations(root):
    src = os.path.join(root, "src")
    files = scan(src)
    found = []
    for rel, libs in sorted(reached(files).items()):
        for lib, how in sorted(libs.items()):
            homes = LIBRARIES[lib][1]
            if not rel.startswith(homes):
                found.append(f"src/{rel}: {lib} ({how}); only {', '.join('src/' + h for h in homes)} may")
    return found


def rank(rel):
    top = rel.split("/", 1)[0]
    return FOLDER_ORDER.index(top) if top in FOLDER_ORDER else None


def crossings(files):
    """Every include of a header of a later folder, as "includer -> included"."""
    found = set()
    for rel, (_, ours) in files.items():
        own = rank(rel)
        if own is None:
            continue
        for target in ours:
            header = resolve(files, rel, target)
            if header is None:
                continue
            theirs = rank(header)
            if theirs is not None and theirs > own:
                found.add(f"{rel} -> {header}")
    return found


def order_faults(root, listed):
    """(new crossings, listed crossings that are gone), each sorted."""
    found = crossings(scan(os.path.join(root, "src")))
    return sorted(found - listed), sorted(listed - found)


def self_test():
    tree = {
        "platform/physics/World.h": "#include <box2d/box2d.h>\n",
        "platform/physics/World.cpp": '#include "platform/physics/World.h"\n',
        "platform/codecs/Deflate.cpp": "#include <zlib.h>\n#include <zip.h>\n",
        "platform/sdl/Backend.cpp": "#include <SDL2/SDL.h>\n",
        "platform/Engine.cpp": "#  include <SDL.h>\n",
        "world/Mover.cpp": '#include "platform/physics/World.h"\n',
        "mapdata/Reader.cpp": '#include "Local.h"\n#include <vector>\n',
        "mapdata/Local.h": "#include <zlib.h>\n",
        "gameplay/Net.cpp": "// #include <enet/enet.h>\n#include <string>\n",
    }
    expected = {"src/platform/Engine.cpp: SDL", "src/world/Mover.cpp: Box2D",
                "src/mapdata/Reader.cpp: zlib", "src/mapdata/Local.h: zlib"}
    with tempfile.TemporaryDirectory() as root:
        for rel, text in tree.items():
            path = os.path.join(root, "src", rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        got = {v.split(" (")[0] for v in violations(root)}
    if got != expected:
        print("self-test failed:\n  expected " + str(sorted(expected)) + "\n  got      " + str(sorted(got)))
        return 1
    # Folder order: a listed crossing passes, a new one fails, a listed one that went away is reported,
    # and includes within a folder, downwards or beside the includer never count.
    order_tree = {
        "platform/Engine.h": "",
        "mapdata/Loader.cpp": '#include "platform/Engine.h"\n#include "editor/Palette.h"\n',
        "mapdata/Loader.h": '#include "Records.h"\n',
        "mapdata/Records.h": "",
        "editor/Palette.h": '#include "mapdata/Loader.h"\n',
        "world/Mover.cpp": '#include "logic/Slots.h"\n#include "gameplay/Hero.h"\n',
        "logic/Slots.h": "",
        "gameplay/Hero.h": "",
        "app/main.cpp": '#include "story/Chapter.h"\n',
        "story/Chapter.h": "",
    }
    listed = {"mapdata/Loader.cpp -> editor/Palette.h", "presentation/Gone.cpp -> gameplay/Gone.h"}
    with tempfile.TemporaryDirectory() as root:
        for rel, text in order_tree.items():
            path = os.path.join(root, "src", rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        new, gone = order_faults(root, listed)
    if new != ["world/Mover.cpp -> logic/Slots.h"] or gone != ["presentation/Gone.cpp -> gameplay/Gone.h"]:
        print(f"self-test failed: folder order gave new {new}, gone {gone}")
        return 1
    print("self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = violations(root)
    for v in found:
        print(v)
    if found:
        print(f"{len(found)} include(s) cross a layer: reach the library through src/platform/")
    new, gone = order_faults(root, CROSSINGS)
    for c in new:
        print(f"src/{c}: a folder reaches one built after it; go through an interface in the lower folder")
    for c in gone:
        print(f"{c}: listed in CROSSINGS but no longer crosses; take it out of the list")
    if found or new or gone:
        return 1
    print(f"include layers kept; {len(CROSSINGS)} listed folder crossings")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
