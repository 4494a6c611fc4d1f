#!/usr/bin/env python3
"""Seeded random sessions over the desktop launcher, with checks after every run.

Each run picks a game (1 to 5), a window size (from 1x1 to 8192x8192), a seed and a renderer,
writes a session script of random events (taps, drags, two fingers with ids far beyond 0-3,
cancels, stray ups, back, pause and resume, context loss, waits of up to several seconds) and
runs the launcher headless on it. Most touches aim at what is on screen: every run dumps the
scene now and then, and the boxes of its visible sprites and buttons become targets of the runs
after it. A share of the runs takes shots or draws every frame, a share starts from a broken
store. A share first plays its game from the intro to an end screen (see FINISHES) and then plays
at random there, half its touches on the end screen's thumbnails and buttons and through the
parental gate; another share plays at random first and then its game's way (see WINS), which must
still win. After each run the monkey checks the exit status, sanitizer reports, Java exceptions,
hangs, and the progress store (never lost, lowered or corrupt; a broken one kept aside; no stray
files beside it). A failing run prints the seed and the script that reproduces it.

    tools/monkey/monkey.py --build build/asan --events 20000 --seed 1
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
SIZES = [(1280, 800), (640, 400), (320, 200), (1920, 1200), (2560, 1600), (800, 1280),
         (1024, 768), (2048, 1536), (1366, 768), (480, 320), (3000, 1000)]
# The edges of what the launcher opens (each side 1 to 8192), played now and then.
EDGE_SIZES = [(1, 1), (1, 800), (1280, 1), (8192, 8192), (8192, 1), (1, 8192), (4096, 2560),
              (7, 5), (8192, 600)]
# The largest window that draws every frame: past it, a frame costs the sanitized build seconds.
DRAW_EVERY_FRAME_MAX_PIXELS = 1280 * 800
GAMES = [1, 2, 3, 4, 5]


class Finish(NamedTuple):
    """A way from a game's intro to one of its end screens."""

    # A session script for a 1280 x 800 window (repository-relative); at other sizes of that
    # shape its positions are scaled.
    script: str
    # The progress the script needs (a level it plays must be unlocked): the run's store starts
    # as the worker's with these values raised to at least these.
    progress: dict
    # The key the way raises by passing its level, when it passes one.
    raises: str = None


# The dot-to-dot way plays the last drawing, so that the end screen's next leads round to the
# first; the Mars way plays the last level and loses it (the clock runs out), for the failed
# layout, which has no next.
FINISHES = {
    1: Finish("tools/monkey/solves/mars-last-level.session", {"Mars_level": 12}),
    2: Finish("tools/monkey/solves/dots-last-level.session", {"Dots_level": 12}, "Dots_level"),
    3: Finish("scripts/platformer-level1.session", {}, "Platformer_level"),
    4: Finish("tests/coins/solve-any-start.session", {}),
    5: Finish("scripts/ice-level1.session", {}, "Ice_level"),
}
# The ways played after random play: they must pass a level where the game has levels, so the
# store shows the win. The dot-to-dot game's first drawing does (its last is already counted).
WINS = dict(FINISHES)
WINS[2] = Finish("tools/monkey/solves/dots-first-level.session", {}, "Dots_level")
# The class of each game's layer, as a scene dump names it.
GAME_CLASSES = {1: "GameMars", 2: "GameDots", 3: "GamePlatformer", 4: "GameCoin", 5: "GameIce"}
# The sizes the ways are played at: the games lay out for the window's shape, so a way stays
# on its pieces only at the shape it was written for.
FINISH_SIZES = [size for size in SIZES if size[0] * 800 == size[1] * 1280]
# The share of runs that play a way to an end screen first.
FINISH_SHARE = 0.2
# The share of runs that play at random first and then their game's way, which must still reach
# the end screen and, where the way passes a level, raise the store.
WIN_SHARE = 0.15
# Shares of the runs that draw: some take shots now and then, fewer draw every frame; each picks
# one of the two renderers.
SHOT_SHARE = 0.25
DRAW_EVERY_FRAME_SHARE = 0.06
RENDERERS = ["gles", "software"]
# The share of runs that start from a store of random invalid content, and the contents tried.
BROKEN_STORE_SHARE = 0.06
BROKEN_STORES = [b"Dots_level=abc\n", b"Ice_level=1.5\n", b"Mars_level=99999999999\n",
                 b"Dots\\u00zz_level=1\n", b"\xef\xbb\xbf\x00\xff\xfe garbage", b"=\n=\n==\n",
                 b"Dots_level=\n", b"Platformer_level= -\n"]
# The parental gate the end screen's side pictures open: its layer and the button held to pass.
GATE_CLASS = "ParentalGate"
GATE_BUTTON_CLASS = "ParentalGateButton"
# How long the gate's button is held to pass it (it asks for 3 s).
GATE_HOLD_SECONDS = 3.5
# What a sanitized build needs in the environment; printed with a failing run's command.
SANITIZER_ENV = {}
REPORTS = [
    (re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer"), "sanitizer report"),
    (re.compile(r"LeakSanitizer has encountered a fatal error"), "leak check fault"),
    (re.compile(r"runtime error:"), "undefined behaviour report"),
    (re.compile(r"Exception in thread|java\.lang\.\w+(Error|Exception)"), "Java exception"),
    (re.compile(r"A fatal error has been detected"), "JVM crash"),
    (re.compile(r"stopped by an unexpected error"), "exception inside the library"),
]


def write_store(path, values):
    """A store as the host writes one: a comment line, then the keys sorted."""
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = ["# Progress the monkey started this run from."]
    lines += [f"{key}={value}" for key, value in sorted(values.items())]
    path.write_text("\n".join(lines) + "\n", encoding="latin-1")


def read_store(path):
    """The stored values, or None when the file is missing; raises ValueError when corrupt."""
    if not path.exists():
        return None
    values = {}
    for line in path.read_text(encoding="latin-1").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        key, sep, value = line.partition("=")
        if not sep:
            raise ValueError(f"line without '=': {line!r}")
        values[key] = int(value)
    return values


class Targets:
    """What the dumps showed on screen, per game and window size (and, in `seen`, every class of
    node any dump showed).

    Three things are kept: the boxes of visible sprites and enabled buttons (targets for single
    touches); the buttons and thumbnails of the end screen, for the runs that play to it; and
    states - the commands that led to a dump, with that dump's boxes in the scene's order. A later
    run may replay such a prefix and then touch the boxes in that order: games place their pieces
    (all of one size) in the order they are played (dots, numbered floes), so runs may get past a
    level without the monkey knowing the game.
    """

    seen = set()

    def __init__(self):
        self.boxes = {}
        self.states = {}
        # Shares of the window: (x, y, width, height) / (window width, height, width, height).
        self.end_screen = []
        # The parental gate's button, as shares of the window too.
        self.gate_buttons = []

    @staticmethod
    def _boxes_in_order(dump):
        """The boxes of visible sprites and enabled buttons in the scene's order, those of the
        buttons and thumbnails of a visible end screen, and those of a parental gate's button."""
        found = []
        end_screen = []
        gate_buttons = []

        def walk(node, on_end_screen, on_gate=False):
            if node is None or not node.get("visible", True):
                return
            kind = node.get("class", "")
            Targets.seen.add(kind)
            on_end_screen = on_end_screen or kind == "EndScreenLayer"
            on_gate = on_gate or kind == GATE_CLASS
            x, y, w, h = node.get("box", [0, 0, 0, 0])
            if 0 < w < 4000 and 0 < h < 4000 and node.get("enabled") is not False and kind != "Scene":
                found.append((x, y, w, h))
                if on_end_screen and kind == "MenuItem":
                    end_screen.append((x, y, w, h))
            if on_gate and kind == GATE_BUTTON_CLASS and w > 0 and h > 0:
                gate_buttons.append((x, y, w, h))
            for child in node.get("children", []):
                walk(child, on_end_screen, on_gate)

        walk(dump.get("scene"), False)
        return found, end_screen, gate_buttons

    @staticmethod
    def shows_end_screen(dump_file):
        try:
            dump = json.loads(Path(dump_file).read_text())
        except (OSError, ValueError):
            return False
        return bool(Targets._boxes_in_order(dump)[1])

    @staticmethod
    def running_game(dump_file):
        """The class of the running scene's first layer (the game's, such as GameDots), or None."""
        try:
            scene = json.loads(Path(dump_file).read_text()).get("scene") or {}
        except (OSError, ValueError):
            return None
        children = scene.get("children") or []
        return children[0].get("class") if children else None

    def learn(self, key, dump_file, prefix):
        try:
            dump = json.loads(Path(dump_file).read_text())
        except (OSError, ValueError):
            return
        ordered, end_screen, gate_buttons = self._boxes_in_order(dump)
        known = self.boxes.setdefault(key, [])
        for box in ordered:
            if box not in known:
                known.append(box)
        del known[:-400]
        # Every game shows the same end screen, laid out for the window: its buttons are kept
        # as shares of the window, for the end screens of any game and size.
        game, width, height = key
        for x, y, w, h in end_screen:
            share = (round(x / width, 4), round(y / height, 4), round(w / width, 4), round(h / height, 4))
            if share not in self.end_screen:
                self.end_screen.append(share)
        del self.end_screen[:-40]
        for x, y, w, h in gate_buttons:
            share = (round(x / width, 4), round(y / height, 4), round(w / width, 4), round(h / height, 4))
            if share not in self.gate_buttons:
                self.gate_buttons.append(share)
        del self.gate_buttons[:-10]
        # The pieces of a level: the largest family of boxes of one size, in the scene's order.
        sizes = {}
        for box in ordered:
            sizes.setdefault((round(box[2]), round(box[3])), []).append(box)
        family = max(sizes.values(), key=len, default=[])
        # Layouts scale with the window per axis, so a state of one size replays at any other:
        # states are kept per game with the size they were seen at.
        states = self.states.setdefault(game, [])
        # Replays build on replays; a bound keeps their prefixes short enough to run often.
        if len(family) >= 3 and len(prefix) <= 3000:
            states.append((prefix, family[:60], width, height))
        del states[:-30]

    def end_screen_boxes(self, width, height):
        """The end screen's buttons and thumbnails the dumps showed, at this window size."""
        return [(x * width, y * height, w * width, h * height) for x, y, w, h in self.end_screen]

    def gate_button_point(self, rng, width, height):
        """A point on the parental gate's button the dumps showed, or, before any showed one, the
        middle of the window."""
        if not self.gate_buttons:
            return width / 2, height / 2
        x, y, w, h = rng.choice(self.gate_buttons)
        return (x + (0.25 + rng.random() / 2) * w) * width, (y + (0.25 + rng.random() / 2) * h) * height

    def point(self, key, rng, width, height):
        found = self.boxes.get(key)
        if found and rng.random() < 0.7:
            x, y, w, h = rng.choice(found)
            return x + rng.random() * w, y + rng.random() * h
        return rng.uniform(-20, width + 20), rng.uniform(-20, height + 20)

    def state(self, key, rng):
        states = self.states.get(key[0])
        if not states:
            return None
        # Larger families first: a level's pieces outnumber a menu's buttons.
        prefix, family, width, height = rng.choices(
            states, weights=[len(state[1]) ** 3 for state in states])[0]
        sx, sy = key[1] / width, key[2] / height
        return ([scaled(line, sx, sy) for line in prefix],
                [(x * sx, y * sy, w * sx, h * sy) for x, y, w, h in family])


def scaled(line, sx, sy):
    """A script line with its window position scaled per axis."""
    words = line.split()
    if words[0] == "tap":
        return f"tap {float(words[1]) * sx:.1f} {float(words[2]) * sy:.1f}"
    if words[0] in ("down", "move", "up"):
        return f"{words[0]} {words[1]} {float(words[2]) * sx:.1f} {float(words[3]) * sy:.1f}"
    return line


def finish_lines(finish, width, height):
    """The way's commands, scaled to the window; its own pictures and dumps are left out."""
    lines = []
    for line in (ROOT / finish.script).read_text().splitlines():
        line = line.strip()
        if line and not line.startswith(("#", "shot ", "dump ", "quit")):
            lines.append(scaled(line, width / 1280, height / 800))
    return lines


class Plan(NamedTuple):
    """What one run does besides its random events."""

    game: int
    size: tuple
    # A way played to the end screen before the random events, or None.
    finish: Finish = None
    # A way played after the random events (which then leave out the back key), or None.
    win: Finish = None
    # The renderer, and whether the run takes shots and draws every frame.
    renderer: str = "gles"
    shots: bool = False
    draw_every_frame: bool = False
    # Invalid content the run's store starts from, or None.
    broken_store: bytes = None


# Finger ids: mostly the first few, now and then far beyond them.
FINGERS = [0, 0, 1, 1, 2, 3, 4, 5, 9, 10, 31, 255, 1000, 65536, 2**31 - 1]
WAITS = [0.02, 0.05, 0.1, 0.2, 0.5, 0.5, 2, 3.5, 6]


def make_script(rng, events, key, targets, width, height, dump_stem, plan):
    """The script's lines; each dump line writes DUMP_STEM-N.json and each shot DUMP_STEM-N.png.
    With a way to finish first, its lines come first, then a dump (DUMP_STEM-finish.json) of the
    end screen it reaches, and half the touches after it aim at the end screen's buttons and
    thumbnails, some of them opening the parental gate and passing or closing it. With a way to
    win by, the random events come first (no back key, which would end the application), then a
    dump (DUMP_STEM-before-win.json), the context's loss, which brings the loading screen and the
    game's intro back, the way, and its end screen's dump (DUMP_STEM-finish.json)."""
    lines = []
    dumps = 0
    shots = 0
    max_shots = 1 if width * height > 4096 * 2560 else 3

    def dump():
        nonlocal dumps
        lines.append(f"dump {dump_stem}-{dumps}.json")
        dumps += 1

    end_screen = []
    state = None
    if plan.finish:
        lines += finish_lines(plan.finish, width, height)
        lines.append(f"dump {dump_stem}-finish.json")
        end_screen = targets.end_screen_boxes(width, height)
    elif rng.random() < 0.5:
        state = targets.state(key, rng)
    if state:
        prefix, ordered = state
        lines += [line for line in prefix if not line.startswith("dump ")]
        # The dump may have caught a screen as it came in; its pieces take touches after that.
        lines.append("wait 1")
        for x, y, w, h in ordered:
            lines += [f"tap {x + w / 2:.1f} {y + h / 2:.1f}", "wait 0.05"]
        lines.append("wait 6")  # a level ends some seconds after its last piece

    def point():
        if end_screen and rng.random() < 0.5:
            x, y, w, h = rng.choice(end_screen)
            return x + rng.random() * w, y + rng.random() * h
        return targets.point(key, rng, width, height)

    # Random touches end the application now and then (a screen's exit button), which leaves
    # nothing to win: a run that is to win plays a shorter random part.
    if plan.win:
        events = max(50, events // 4)
    start = len(lines)
    step = 0
    while len(lines) - start < events:
        if step % 25 == 0:
            dump()
        step += 1
        if plan.shots and shots < max_shots and rng.random() < 0.01:
            lines.append(f"shot {dump_stem}-{shots}.png")
            shots += 1
        roll = rng.random()
        x, y = point()
        if roll < 0.40:
            lines.append(f"tap {x:.1f} {y:.1f}")
        elif roll < 0.55:
            finger = rng.choice(FINGERS)
            lines.append(f"down {finger} {x:.1f} {y:.1f}")
            for _ in range(rng.randint(1, 5)):
                x, y = point()
                lines.append(f"move {finger} {x:.1f} {y:.1f}")
            if rng.random() < 0.2:
                lines.append(f"cancel {finger}")
            else:
                lines.append(f"up {finger} {x:.1f} {y:.1f}")
        elif roll < 0.62:
            # Two fingers at once, lifted in either order.
            x2, y2 = point()
            first, second = rng.sample(FINGERS[4:], 2) if rng.random() < 0.2 else (0, 1)
            lines += [f"down {first} {x:.1f} {y:.1f}", f"down {second} {x2:.1f} {y2:.1f}", "frames 1"]
            order = [first, second] if rng.random() < 0.5 else [second, first]
            lines += [f"up {order[0]} {x:.1f} {y:.1f}", f"up {order[1]} {x2:.1f} {y2:.1f}"]
        elif roll < 0.66:
            lines.append(f"up {rng.choice(FINGERS)} {x:.1f} {y:.1f}")  # a stray up
        elif roll < 0.70:
            # The back key ends the application on most screens, so it mostly comes in play.
            back = rng.random() < 0.25 and not plan.win
            lines.append("back" if back else f"wait {rng.choice([0.1, 0.3])}")
        elif roll < 0.73:
            lines += ["pause", f"frames {rng.randint(1, 30)}", "resume"]
        elif roll < 0.75:
            lines.append("lose-context")
        elif roll < 0.78 and end_screen:
            lines += gate_lines(rng, targets, end_screen, width, height, dump)
        else:
            lines.append(f"wait {rng.choice(WAITS)}")
    dump()
    if plan.win:
        lines.append(f"dump {dump_stem}-before-win.json")
        lines.append("lose-context")
        lines += finish_lines(plan.win, width, height)
        lines.append(f"dump {dump_stem}-finish.json")
    return lines


def gate_lines(rng, targets, end_screen, width, height, dump):
    """A tap on one of the end screen's pictures or buttons (a side picture opens the parental
    gate), a dump that shows the gate, then one of three: the gate's button held past its
    3 seconds (the gate passes and the host is asked for the content), a tap elsewhere or the
    back key (both close it)."""
    x, y, w, h = rng.choice(end_screen)
    lines = [f"tap {x + w / 2:.1f} {y + h / 2:.1f}", "frames 20"]
    dump()
    choice = rng.random()
    if choice < 0.5:
        bx, by = targets.gate_button_point(rng, width, height)
        finger = rng.choice(FINGERS[:6])
        lines += [f"down {finger} {bx:.1f} {by:.1f}", f"wait {GATE_HOLD_SECONDS}",
                  f"up {finger} {bx:.1f} {by:.1f}"]
    elif choice < 0.8:
        lines.append(f"tap {rng.uniform(0, width):.1f} {rng.uniform(0, height):.1f}")
    else:
        lines.append("back")
    lines.append("frames 10")
    return lines


def launcher_command(build, java):
    return [java, f"-Djava.library.path={build / 'src'}", "-cp", str(build / "host" / "games-host.jar"),
            "org.tvk.lorin.kestle.sw.DesktopLauncher", "--assets", str(build / "assets")]


def sanitizer_environment(build):
    """The preload and options that let the Java VM run the sanitized library."""
    cache = (build / "CMakeCache.txt").read_text(errors="replace") if (build / "CMakeCache.txt").exists() else ""
    if "GAMES_SANITIZE:BOOL=ON" not in cache:
        return {}
    asan = subprocess.run(["c++", "-print-file-name=libasan.so"], capture_output=True, text=True).stdout.strip()
    return {
        "LD_PRELOAD": asan,
        # The VM handles its own segmentation faults and keeps memory to its end; its leaks
        # are suppressed as in the test suites, and intercept_tls_get_addr=0 keeps the leak
        # check's tracer from scanning a wild range (see tests/harness/GamesHarnessTest.cmake).
        "ASAN_OPTIONS": "handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:intercept_tls_get_addr=0",
        "LSAN_OPTIONS": f"suppressions={ROOT / 'tests' / 'lsan.supp'}:print_suppressions=0",
        "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
    }


def report(run, run_seed, problems, full, script, output, workdir):
    """Keeps the failing run's script and store and prints how to run it again."""
    kept = Path(tempfile.mkdtemp(prefix="monkey-failure-"))
    # The script's dumps land beside it, as the run's did in its own folder.
    script = script.replace(str(workdir), str(kept))
    (kept / "session.txt").write_text(script)
    (kept / "output.txt").write_text(output)
    if (workdir / "store-before").exists():
        store = Path(full[full.index("--store") + 1]).relative_to(workdir)
        shutil.copytree(workdir / "store-before", kept / store.parent, dirs_exist_ok=True)
    prefix = "".join(f"{name}={value} " for name, value in sorted(SANITIZER_ENV.items()))
    again = prefix + " ".join(full).replace(str(workdir), str(kept))
    print(f"FAIL run {run} (seed {run_seed}): {'; '.join(problems)}", file=sys.stderr)
    print(f"reproduce with:\n  {again}", file=sys.stderr)
    print(f"the script ({kept / 'session.txt'}) begins:", file=sys.stderr)
    print("".join(script.splitlines(keepends=True)[:40]), file=sys.stderr)
    print("output ends:\n" + "\n".join(output.splitlines()[-30:]), file=sys.stderr)


def plan_run(rng, games):
    """The run's game, window size, way to an end screen (before or after the random events),
    drawing and store."""
    game = rng.choice(games)
    kind = rng.random()
    finish = FINISHES.get(game) if kind < FINISH_SHARE else None
    win = WINS.get(game) if FINISH_SHARE <= kind < FINISH_SHARE + WIN_SHARE else None
    if finish or win:
        size = rng.choice(FINISH_SIZES)
    elif rng.random() < 0.1:
        # The edges, or any size between them, more often small than large.
        size = rng.choice(EDGE_SIZES) if rng.random() < 0.5 else tuple(
            min(8192, int(2 ** rng.uniform(0, 13))) for _ in range(2))
    else:
        size = rng.choice(SIZES)
    draw_every_frame = (size[0] * size[1] <= DRAW_EVERY_FRAME_MAX_PIXELS
                        and rng.random() < DRAW_EVERY_FRAME_SHARE)
    broken = (rng.choice(BROKEN_STORES) if not (finish or win) and rng.random() < BROKEN_STORE_SHARE
              else None)
    return Plan(game, size, finish, win, rng.choice(RENDERERS), rng.random() < SHOT_SHARE,
                draw_every_frame, broken)


def run_once(args, run_seed, events, targets, workdir, base_env, command, plan=None):
    rng = random.Random(run_seed)
    plan = plan or plan_run(rng, args.games)
    game, (width, height) = plan.game, plan.size
    key = (game, width, height)
    for old in list(workdir.glob("scene-*.json")) + list(workdir.glob("scene-*.png")):
        old.unlink()
    dump_stem = workdir / "scene"
    lines = make_script(rng, events, key, targets, width, height, dump_stem, plan)
    script = "\n".join(lines) + "\n"
    script_file = workdir / "session.txt"
    script_file.write_text(script)
    store_folder = workdir / "store"
    store = store_folder / "progress.properties"
    way = plan.finish or plan.win
    if plan.broken_store is not None:
        # A store of its own with invalid content: it must be kept aside, never lost.
        store_folder = workdir / "broken"
        store = store_folder / "progress.properties"
        shutil.rmtree(store_folder, ignore_errors=True)
        store_folder.mkdir()
        store.write_bytes(plan.broken_store)
    elif plan.win:
        # A store of its own holding only what the way needs, so that passing its level raises it.
        store_folder = workdir / "win"
        store = store_folder / "progress.properties"
        shutil.rmtree(store_folder, ignore_errors=True)
        write_store(store, dict(way.progress))
    elif way and way.progress:
        # A store of its own, seeded with the progress the way needs; the worker's store, which
        # the other runs follow on, keeps its locked levels.
        values = read_store(store) or {}
        for name, value in way.progress.items():
            values[name] = max(values.get(name, value), value)
        store_folder = workdir / "seeded"
        store = store_folder / "progress.properties"
        shutil.rmtree(store_folder, ignore_errors=True)
        write_store(store, values)
    before = read_store(store) if plan.broken_store is None else None
    # What the run starts from, so that a failure can be replayed from the same store.
    shutil.rmtree(workdir / "store-before", ignore_errors=True)
    if store_folder.exists():
        shutil.copytree(store_folder, workdir / "store-before")

    full = command + [str(game), "--headless", "--size", f"{width}x{height}", "--seed", str(run_seed),
                      "--script", str(script_file), "--store", str(store), "--renderer", plan.renderer]
    if plan.draw_every_frame:
        full.append("--draw-every-frame")
    problems = []
    try:
        result = subprocess.run(full, capture_output=True, text=True, errors="replace",
                                timeout=args.timeout, env=base_env)
        output = result.stdout + result.stderr
        if result.returncode != 0:
            problems.append(f"exit status {result.returncode}")
    except subprocess.TimeoutExpired as expired:
        output = (expired.stdout or b"").decode(errors="replace") if isinstance(expired.stdout, bytes) else (expired.stdout or "")
        problems.append(f"hang: no end within {args.timeout} s")
    for pattern, what in REPORTS:
        if pattern.search(output):
            problems.append(what)
    problems += store_problems(store, before, plan.broken_store)
    for index, line in enumerate(lines):
        if line.startswith("dump "):
            dump_file = Path(line[len("dump "):])
            if dump_file.exists():
                targets.learn(key, dump_file, lines[:index])
    # A session the game ended (the back key) ran only the commands before its stop.
    ran = script.splitlines()
    stop = re.search(r"stopped before .*?:(\d+):", output)
    if stop:
        ran = ran[: int(stop.group(1)) - 1]
    done = sum(1 for line in ran if not line.startswith(("dump", "frames", "shot")))
    reached = None
    if plan.finish:
        reached = ("first", Targets.shows_end_screen(f"{dump_stem}-finish.json"))
    elif plan.win:
        # The random events may have left for another game (the end screen's middle picture):
        # then the way has nothing to win.
        if Targets.running_game(f"{dump_stem}-before-win.json") == GAME_CLASSES[game]:
            reached = ("after", Targets.shows_end_screen(f"{dump_stem}-finish.json"))
            if not reached[1]:
                problems.append(f"after random play, {way.script} did not reach the end screen")
            elif way.raises:
                start = (before or {}).get(way.raises, 1)
                end = (read_store(store) or {}).get(way.raises, 1)
                if end <= start:
                    problems.append(f"after random play, {way.script} reached the end screen but "
                                    f"{way.raises} stayed at {end}")
    return done, problems, full, script, output, reached


def store_problems(store, before, broken_content):
    """What is wrong with the store after a run: lost, lowered, corrupt, or with stray files
    beside it. A store that started broken must be left as it was or kept aside unchanged, with
    a sound store in its place."""
    problems = []
    lock = store.name + ".lock"
    try:
        after = read_store(store)
        if before is not None and after is None:
            problems.append("the store was lost")
        for name, value in (before or {}).items():
            if (after or {}).get(name, value) < value:
                problems.append(f"{name} went down from {value} to {after.get(name)}")
    except ValueError as error:
        if broken_content is None or store.read_bytes() != broken_content:
            problems.append(f"the store is corrupt: {error}")
    allowed = {store.name, lock}
    if broken_content is not None and store.exists() and store.read_bytes() != broken_content:
        aside = store.with_name(store.name + ".broken-1")
        if not aside.exists() or aside.read_bytes() != broken_content:
            problems.append("the broken store was replaced without being kept aside unchanged")
        allowed.add(aside.name)
    if store.parent.exists():
        stray = sorted(p.name for p in store.parent.iterdir() if p.name not in allowed)
        if stray:
            problems.append(f"stray files beside the store: {stray}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release",
                        help="a build folder with the library, the host jar and the assets")
    parser.add_argument("--events", type=int, default=2000, help="events in all (default 2000)")
    parser.add_argument("--events-per-run", type=int, default=600)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--games", default="1,2,3,4,5")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="runs at once (default: one per processor)")
    parser.add_argument("--timeout", type=float, default=600, help="seconds before a run counts as hung")
    parser.add_argument("--keep-going", action="store_true",
                        help="report every failing run and go on to the end (a long series)")
    args = parser.parse_args()
    args.games = [int(g) for g in args.games.split(",")]

    java_home = os.environ.get("JAVA_HOME") or subprocess.run(
        [str(ROOT / "scripts" / "java-home.sh")], capture_output=True, text=True).stdout.strip()
    command = launcher_command(args.build.resolve(), str(Path(java_home) / "bin" / "java"))
    env = dict(os.environ)
    SANITIZER_ENV.update(sanitizer_environment(args.build.resolve()))
    env.update(SANITIZER_ENV)
    env.setdefault("SDL_AUDIODRIVER", "dummy")

    lock = threading.Lock()
    state = {"remaining": args.events, "runs": 0, "failed": False, "failures": 0}
    # Per game: the runs that played its way to an end screen, and those whose way got there.
    finishes = {}

    # Per kind of run that draws: how many there were.
    drawing = {}

    def tally(run_seed, full, reached):
        """Counts a run that played a way, first ("first") or after random play ("after")."""
        game = int(full[full.index("--headless") - 1])
        kind, got = reached
        tried, reached_count = finishes.get((kind, game), (0, 0))
        finishes[(kind, game)] = (tried + 1, reached_count + got)
        if not got and kind == "first":
            # Not a fault of the run: the way no longer fits its game.
            print(f"monkey: run {state['runs']} (seed {run_seed}) played {FINISHES[game].script} "
                  "without reaching the end screen", file=sys.stderr)

    def tally_drawing(full, script):
        renderer = full[full.index("--renderer") + 1]
        if "--draw-every-frame" in full:
            drawing[f"{renderer} every frame"] = drawing.get(f"{renderer} every frame", 0) + 1
        if "\nshot " in script:
            drawing[f"{renderer} shots"] = drawing.get(f"{renderer} shots", 0) + 1

    # A first run plays one way to its end screen at the way's own size, so that every worker
    # knows from its first run where the end screen's buttons and thumbnails are. The ice floe
    # game's way is the shortest.
    scout = Targets()
    ways = [game for game in args.games if game in FINISHES]
    if ways:
        game = 5 if 5 in ways else ways[0]
        with tempfile.TemporaryDirectory(prefix="monkey-") as scratch:
            workdir = Path(scratch)
            _, problems, full, script, output, reached = run_once(
                args, args.seed, 0, scout, workdir, env, command,
                Plan(game, (1280, 800), finish=FINISHES[game]))
            state["runs"] += 1
            tally(args.seed, full, reached)
            if problems:
                report(state["runs"], args.seed, problems, full, script, output, workdir)
                return 1

    def worker(index):
        # Each worker keeps its own store and targets, so its runs follow on each other.
        targets = Targets()
        targets.end_screen = list(scout.end_screen)
        master = random.Random(f"{args.seed}/{index}")
        with tempfile.TemporaryDirectory(prefix="monkey-") as scratch:
            workdir = Path(scratch)
            while True:
                with lock:
                    if state["failed"] or state["remaining"] <= 0:
                        return
                    budget = min(args.events_per_run, state["remaining"])
                    state["remaining"] -= budget
                run_seed = master.randrange(1, 2**31)
                events, problems, full, script, output, reached = run_once(
                    args, run_seed, budget, targets, workdir, env, command)
                with lock:
                    # A session the game ended early gives its unused events back.
                    state["remaining"] += budget - events
                    state["runs"] += 1
                    if reached is not None:
                        tally(run_seed, full, reached)
                    tally_drawing(full, script)
                    if problems and (args.keep_going or not state["failed"]):
                        state["failures"] += 1
                        state["failed"] = not args.keep_going
                        report(state["runs"], run_seed, problems, full, script, output, workdir)

    threads = [threading.Thread(target=worker, args=(i,)) for i in range(args.jobs)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if state["failed"]:
        return 1
    runs = state["runs"]
    outcome = f"{state['failures']} failing runs" if state["failures"] else "no fault"
    print(f"monkey: {args.events} events in {runs} runs, seed {args.seed}, {args.jobs} jobs: {outcome}")
    screens = sorted(name for name in Targets.seen
                     if name.endswith(("Layer", "World")) or name.startswith(("Game", GATE_CLASS)))
    print(f"monkey: screens reached: {', '.join(screens)}")
    for kind, what in (("first", "played to the end screen first"), ("after", "played their way to the end screen after random play")):
        ways = ", ".join(f"game {game} {got} of {tried}"
                         for (of_kind, game), (tried, got) in sorted(finishes.items()) if of_kind == kind)
        print(f"monkey: runs that {what}: {ways or 'none'}")
    drew = ", ".join(f"{what} {count}" for what, count in sorted(drawing.items()))
    print(f"monkey: runs that drew: {drew or 'none'}")
    return 1 if state["failures"] else 0


if __name__ == "__main__":
    sys.exit(main())
