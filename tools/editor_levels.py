#!/usr/bin/env python3
"""Levels built by scripted editor runs.

Each level below is made only through the editor's buttons, panels and taps: its script
content/maps/NAME.edit drives `quorvex --headless --edit NAME` in an empty data folder, and the map
that run saves is the level. --check (the default, run by CI) builds it, compares its records with
the shipped content/maps/NAME.qxmap and plays the shipped file to the win; --write ships what the
script builds, after the script changed.

    editor_levels.py QUORVEX_BINARY [--check | --write]
"""
import difflib
import json
import os
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MAPS = ROOT / "content" / "maps"

# name, the key presses that play it, steps, what the win must show
LEVELS = [
    ("12-wired-in-the-editor", "0 down RightArrow\n", 900, {"won": True, "deaths": 0, "coins": 3}),
]


def environment(data):
    env = dict(os.environ)
    env.update(QUORVEX_DATA=str(data), QUORVEX_CONTENT=str(ROOT / "content"), SDL_VIDEODRIVER="offscreen",
               SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    return env


def run(binary, args, data):
    done = subprocess.run([binary, "--headless", *args], env=environment(data), capture_output=True, text=True,
                          timeout=240)
    if done.returncode != 0:
        raise RuntimeError(f"quorvex {' '.join(args)} ended with {done.returncode}:\n{done.stderr}{done.stdout}")
    # The summary is the run's last output: one JSON object.
    start = done.stdout.find("{")
    return json.loads(done.stdout[start:]) if start >= 0 else {}


def map_text(path):
    with zipfile.ZipFile(path) as archive:
        return archive.read("map.qxmap").decode("utf-8")


def build(binary, name, work):
    data = work / "data"
    data.mkdir()
    run(binary, ["--edit", name, "--input", str(MAPS / f"{name}.edit")], data)
    built = data / "maps" / f"{name}.qxmap"
    if not built.is_file():
        raise RuntimeError(f"the editor script of {name} saved no map")
    return built


def play(binary, name, keys, steps, work):
    script = work / "play.txt"
    script.write_text(keys)
    data = work / "play-data"
    data.mkdir()
    return run(binary, ["--map", str(MAPS / f"{name}.qxmap"), "--input", str(script), "--steps", str(steps)],
               data)


def main(argv):
    if len(argv) < 2 or (len(argv) > 2 and argv[2] not in ("--check", "--write")):
        print(__doc__)
        return 2
    binary, write = argv[1], len(argv) > 2 and argv[2] == "--write"
    failed = False
    for name, keys, steps, expected in LEVELS:
        with tempfile.TemporaryDirectory() as tmp:
            work = Path(tmp)
            built = build(binary, name, work)
            shipped = MAPS / f"{name}.qxmap"
            if write:
                shipped.write_bytes(built.read_bytes())
                print(f"wrote {shipped.relative_to(ROOT)}")
            else:
                want, got = map_text(shipped).splitlines(), map_text(built).splitlines()
                if want != got:
                    failed = True
                    print(f"{name}: the shipped map is not what its editor script builds "
                          f"(tools/editor_levels.py BINARY --write):")
                    print("\n".join(difflib.unified_diff(want, got, "shipped", "built", lineterm="")))
            level = play(binary, name, keys, steps, work).get("level", {})
            wrong = {k: level.get(k) for k, v in expected.items() if level.get(k) != v}
            if wrong:
                failed = True
                print(f"{name}: played, it shows {wrong} where the win needs {expected}")
            else:
                print(f"{name}: built by its editor script and won ({level.get('coins')} coins)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
