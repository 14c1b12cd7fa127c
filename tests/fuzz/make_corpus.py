#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz harnesses (tests/fuzz/corpus/<harness>/).

Run from anywhere: python3 tests/fuzz/make_corpus.py

Seeds are small valid and near-valid inputs that lead the fuzzer into each format; the files named
"regress-*" are inputs that once stopped the game, kept so the suite replays them. Files the
fuzzer finds are added by hand (named after what they broke); this script only rewrites its own.
"""

import gzip
import warnings
import io
import os
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
ROOT = os.path.dirname(os.path.dirname(HERE))
SIGNATURE = b"\x89QXMap"
HEADER = "2;1;1;808080FF;15;;;;;1;0;"


def write(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def raw_deflate(data, level=6):
    c = zlib.compressobj(level, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def zip_of(entries, method=zipfile.ZIP_DEFLATED):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
    return buf.getvalue()


def map_file(text, state="0;0;15", extra=()):
    return SIGNATURE + zip_of([("map.qxmap", text), ("state.qxes", state), *extra])


def lines(*rows):
    return "\n".join(rows) + "\n"


SMALL_MAP = lines(HEADER, "0;1;0;0;1;1;;", "4;2;3;0;3;2;;", "2;3;-2;1;1;1;;C;FF0000FF;2;C;",
                  "0;4;5;5;2;1;1;;45;1;M;0;2;1;1;4;4;M;R;30;R;")


def codecs():
    text = b"Quorvex maps come from other players.\n" * 4
    write("codecs", "base64", b"\x00" + b"UXVvcnZleA==")
    write("codecs", "base64-lines", b"\x00" + b" UXVv\r\ncnZl\neA== ")
    write("codecs", "base64-bad-padding", b"\x00" + b"UX=v")
    write("codecs", "deflate", b"\x01" + raw_deflate(text))
    write("codecs", "deflate-stored", b"\x01" + raw_deflate(text, 0))
    write("codecs", "deflate-truncated", b"\x01" + raw_deflate(text)[:20])
    write("codecs", "deflate-zeros", b"\x01" + raw_deflate(bytes(1 << 20), 9))
    write("codecs", "zlib-wrapped", b"\x01" + zlib.compress(text))
    write("codecs", "gzip", b"\x02" + gzip.compress(text, mtime=0))
    write("codecs", "gzip-two-members", b"\x02" + gzip.compress(b"a", mtime=0) + gzip.compress(b"b", mtime=0))
    bad = bytearray(gzip.compress(text, mtime=0))
    bad[-5] ^= 0xFF  # checksum
    write("codecs", "gzip-bad-crc", b"\x02" + bytes(bad))
    write("codecs", "zip", b"\x03" + zip_of([("map.qxmap", text), ("state.qxes", b"1;2;3")]))
    write("codecs", "zip-stored", b"\x03" + zip_of([("a", text)], zipfile.ZIP_STORED))
    write("codecs", "zip-empty", b"\x03" + zip_of([]))
    write("codecs", "zip-duplicate-names", b"\x03" + zip_of([("a", b"1"), ("a", b"2")]))


def container():
    write("container", "archive", map_file(SMALL_MAP))
    write("container", "archive-no-state", SIGNATURE + zip_of([("map.qxmap", SMALL_MAP)]))
    write("container", "archive-no-map", SIGNATURE + zip_of([("state.qxes", "0;0;15")]))
    write("container", "archive-other-entries",
          SIGNATURE + zip_of([("readme.txt", "hi"), ("x/level.qxmap", SMALL_MAP), ("a.qxes", "1;1;1")]))
    write("container", "archive-duplicate-entries",
          SIGNATURE + zip_of([("map.qxmap", SMALL_MAP), ("map.qxmap", "2;0;0;")]))
    write("container", "archive-damaged", map_file(SMALL_MAP)[:60])
    write("container", "bare", SMALL_MAP)
    write("container", "bare-crlf", SMALL_MAP.replace("\n", "\r\n"))
    write("container", "bare-bom-utf8", b"\xef\xbb\xbf" + SMALL_MAP.encode())
    write("container", "bare-bom-utf16le", b"\xff\xfe" + SMALL_MAP.encode("utf-16-le"))
    write("container", "signature-only", SIGNATURE)


def textmap():
    write("textmap", "records", SMALL_MAP)
    write("textmap", "groups", lines(HEADER, "5;3;0;0;1;1;;¶;C;M;¶;", "5;3;0;0;1;1;;R;45;R;X;",
                                     "5;3;0;0;1;1;;X;", "5;4;0;0;1;1;;R;1;R;R;2;R;C;FFFFFFFF;C;",
                                     "14;5;0;0;1;1;;¶;2;3§4‖5;¶;×;;1+x;×;"))
    write("textmap", "blank-lines", "\n\n  \t\n" + HEADER + "\r\n\r\n0;1;0;0;1;1;\r")
    write("textmap", "legacy-header", lines("info;1;1;50;60;70;0;15;100;100;-100;-100;", "0;1;0;0;1;1;;"))


def header():
    for name, text in [
        ("plain", HEADER),
        ("bounds", "2;1;0;336699FF;20;100000;50;-5;-6;0;1;"),
        ("closing-text", "2;1;1;FFFFFFFF;15;;;;;1;0;L;Bye for now;L;"),
        ("version-half", "0.5;0;0;000000FF;3;;;;;0;0;"),
        ("version-zero", "0;0;1;FF00FF;30;10;10;-10;-10;L;x;L;"),
        ("legacy", "info;1;0;50;60;70;3;15;100;100;-100;-100;"),
        ("legacy-short", "info;1;"),
        ("short", "2;1;"),
    ]:
        write("header", name, text)


def load():
    write("load", "archive", map_file(SMALL_MAP))
    write("load", "bare", SMALL_MAP)
    write("load", "header-only", HEADER + "\n")
    write("load", "parents", lines(HEADER, "0;1;0;0;1;1;2;", "0;2;3;3;1;1;;", "13;3;0;5;2;1;;",
                                   "14;4;0;5;1;1;3;¶;2;3;¶;"))
    write("load", "logic", lines(HEADER, "37;1;0;0;2;2;;¶;1;0;§2;¶;", "0;2;4;0;1;1;;",
                                 "14;3;0;0;1;1;;¶;2;3;¶;×;;1+1;×;"))
    # A long expression in a record (small once zipped) once grew to gigabytes while compiled.
    write("load", "regress-long-expression",
          map_file(lines(HEADER, "14;1;0;0;1;1;;¶;2;3;¶;×;" + "1+" * 500000 + "1;;×;")))
    # A cell fill with a side of no cells looped over the other side's whole length.
    write("load", "regress-cell-fill-endless", "\n4;1;0;0;3e9;0;")
    write("load", "regress-cell-fills-endless-many", "\n" + "".join(f"4;{i};0;0;2e9;0;\n" for i in range(50)))
    # A cell tile in a loop of parents was applied last and copied everything hung below it.
    write("load", "regress-parent-loop-cell-fill",
          lines(HEADER, "4;1;0;0;20;20;3;", "0;2;0;0;1;1;1;", "0;3;0;0;1;1;2;",
                *[f"0;{i};0;0;1;1;1;" for i in range(4, 60)]))
    write("load", "regress-parent-chain-deep",
          lines(HEADER, "0;0;0;0;1;1;;", *[f"0;{i};0;0;1;1;{i - 1};" for i in range(1, 3000)]))
    write("load", "regress-header-out-of-range",
          lines("2147483520;1;1;808080FF;2147483520;-5;-5;5;5;2147483647;2147483647;", "0;1;0;0;1;1;;"))
    write("load", "regress-header-nan-version", lines("NaN;1;1;808080FF;15;;;;;1;0;", "0;1;0;0;1;1;;"))
    # Shapes far past the level's limits once reached the physics engine's own assertions.
    write("load", "regress-ball-huge-size", "\n63;;;;1e38;;")
    # Every cell of a fill under a ball lands on the ball's one body; each attach summed the body's mass
    # over all the cells before it.
    write("load", "regress-ball-cell-fill-child", "\n63;1;0;0;1;1;;\n4;2;0;0;300;300;1;\n")
    write("load", "regress-block-huge-size-turned", "\n0;;;;1e38;1e38;;1;")
    write("load", "bad-records", lines(HEADER, "999;1;0;0;1;1;;", "0;2;0;0;1;", "0;3;NaN;inf;1;1;;",
                                       "0;3;0;0;1;1;;", "0;4;0;0;1;1;99;"))


def expression():
    for name, text in [
        ("arithmetic", "1+2*3-4/5^2"),
        ("functions", "sin(PI/2)+max(1,2,3)+abs(-4)"),
        ("comparisons", "(1>=2)|(3!=4)&(5<=6)"),
        ("implicit-multiply", "2(3)x"),
        ("objects", "rotation(THIS)+x(PLAYER)+widthof(CAMERA)"),
        ("braces", "score {1+1} of {2*3} \\{not\\}"),
        ("bad", "1+)("),
        # Compiling kept every token of a long text, and grew to gigabytes.
        ("regress-long-expression", "1+" * 32768 + "1"),
    ]:
        write("expression", name, text)


def prototype():
    for name, text in [
        ("arithmetic", "1+2*3-4/5"),
        ("power", "2**3^2"),
        ("implicit-multiply", "2x(3)"),
        ("call", "sin(x)+f()+g(1,2)"),
        ("unary", "-√x+~1"),
        ("comparisons", "1<=2≠3&&4"),
        ("bad-number", "1.2.3"),
        ("lone-dot", "."),
        ("missing-paren", "(1"),
        # A left chain this long was printed by one recursion per node.
        ("regress-left-chain", "1" + "+1" * 4999),
    ]:
        write("prototype", name, text)


def content():
    for rel in ["objects/ground_tile.json", "shift/push_block.json", "LoadGame/ShiftObj.json",
                "constructor/stuff/4.json"]:
        with open(os.path.join(ROOT, "content", "templates", rel), "rb") as f:
            write("content", rel.replace("/", "-"), f.read())
    write("content", "unknown-component", '{"name": "x", "components": [{"type": "NoSuchThing"}]}')
    write("content", "wrong-field-type",
          '{"name": "x", "components": [{"type": "SpriteRenderer", "sortingOrder": "high"}]}')
    write("content", "regress-int-1e30",
          '{"name": "x", "layer": 1e30, "components": [{"type": "SpriteRenderer", "sortingOrder": 1e30}]}')
    depth = 5000  # a tree writer recursing once per level overflows the stack well below this
    write("content", "regress-deep-children", '{"name":"a","children":[' * depth + '{"name":"z"}' + ']}' * depth)


# The room protocol's wire form, as far as the seeds need it.
def varint(n):
    out = b""
    while n >= 0x80:
        out += bytes([(n & 0x7F) | 0x80])
        n >>= 7
    return out + bytes([n])


def zig(n):
    return varint((n << 1) ^ (n >> 63) if n >= 0 else ((-n) << 1) - 1)


def text(s):
    b = s.encode("utf-8")
    return varint(len(b)) + b


def value(v):
    if v is None:
        return b"\x00"
    if isinstance(v, int):
        return b"\x02" + zig(v)
    if isinstance(v, list):
        return b"\x08" + varint(len(v)) + b"".join(value(x) for x in v)
    return b"\x04" + text(v)


def props(table):
    return varint(len(table)) + b"".join(text(k) + value(v) for k, v in table.items())


def hello(nick):
    return b"\x00" + text(nick) + text("")


def join(name, mode=2, room_props=None, lobby_keys=(), player_props=None):
    options = zig(8) + b"\x01\x01" + props(room_props or {}) + varint(len(lobby_keys)) + b"".join(
        text(k) for k in lobby_keys)
    return b"\x04" + bytes([mode]) + text(name) + options + props({}) + zig(0) + props(player_props or {})


def call(view, method, target=0, args=()):
    return b"\x09" + zig(view) + text(method) + bytes([target]) + zig(-1) + varint(len(args)) + b"".join(
        value(a) for a in args)


def spawn(view, prefab, data=()):
    floats = b"\x00" * 16
    return b"\x0a" + zig(view) + zig(-1) + text(prefab) + floats + varint(len(data)) + b"".join(value(d) for d in data)


def record(op, client, packet=b""):
    return bytes([op, client]) + len(packet).to_bytes(2, "little") + packet


def rooms():
    two = (record(0, 0) + record(3, 0, hello("a")) + record(3, 0, join("r", room_props={"map": "m"},
                                                                         lobby_keys=("map",)))
           + record(0, 1) + record(3, 1, hello("b")) + record(3, 1, join("r"))
           + record(3, 1, call(1, "DoAct", 0, [1, "x"])) + record(3, 0, b"\x06" + props({"stage": 2}))
           + record(3, 1, b"\x07" + props({"gotMap": 1})) + record(3, 0, spawn(100001, "hero", ["skin"]))
           + record(3, 0, b"\x0c" + zig(100001) + value([1, 2])) + record(3, 0, b"\x0d" + value("scene"))
           + record(2, 0) + record(1, 0) + record(3, 1, b"\x05"))
    write("rooms", "two-players", two)
    flood = record(0, 0) + record(3, 0, hello("a")) + record(3, 0, join("r"))
    for i in range(17):
        flood += record(3, 0, b"\x06" + props({"k%d" % i: "x" * 4000}))
    flood += record(0, 1) + record(3, 1, hello("b")) + record(3, 1, join("r", player_props={"skin": "y" * 4000}))
    write("rooms", "property-flood", flood)
    lobby = (record(0, 2) + record(3, 2, hello("c")) + record(3, 2, b"\x02") + record(0, 3) + record(3, 3, hello("d"))
             + record(3, 3, join("", mode=0, room_props={"map": "x", "mode": 0}, lobby_keys=("map", "mode")))
             + record(3, 2, join("", mode=3)) + record(3, 2, b"\x03"))
    write("rooms", "lobby-and-random", lobby)
    write("rooms", "before-hello", record(0, 0) + record(3, 0, join("r")) + record(3, 0, b"\xff\x01"))


if __name__ == "__main__":
    warnings.simplefilter("ignore")  # duplicate entry names are wanted here
    for make in (codecs, container, textmap, header, load, expression, prototype, content, rooms):
        make()
