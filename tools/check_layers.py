#!/usr/bin/env python3
"""Fails when a file under src/ reaches an outside library's headers from outside the one platform
folder that wraps that library, directly or through one of our own headers.

The libraries' headers sit in /usr/include, so the compiler finds them whatever a target links: the
build alone cannot keep game code off them. CI runs this as a test.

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
        return 1
    print("include layers kept")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
