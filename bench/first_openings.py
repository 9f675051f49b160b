#!/usr/bin/env python3
"""The worst frame of each panel's first opening, three seconds after a launch, against a steady frame of the same run:
in the real window under Xvfb, and in the rasterising alone, which no renderer takes part in."""

import json
import shutil
import subprocess
import tempfile
from pathlib import Path
from statistics import median

from common import BUILD, LATE, Report, commands_to_make, playtest
from desktop import after_frames, game_on, probed, x_server

SIZES = ((540, 960), (1080, 1920))
# The name, the handler that opens it from the main screen and the one that closes it.
PANELS = (
    ("wardrobe", "CustomizeClick", "CustomizeClose"),
    ("farm", "FarmClick", "FarmClose"),
    ("magic ball", "MagicBallClick", "MagicBallVideoClose"),
    ("grow places", "OperationsClick", "OperationsClose"),
    ("dealers", "ReputationClick", "ReputationClose"),
    ("cities", "TeritoryClick", "TeritoryClose"),
    ("perks", "PersitageClick", "PersitageClose"),
    ("prestige", "promtAtBongPopup", "presstigePopUPClose"),
    ("missions", "missionsClick", "missionsClose"),
    ("settings", "RankingClick", "StoreClose"),
    ("store", "StoreClick", "StoreClose"),
)
ROUNDS = 3
SETTLING_FRAMES = 180
SHOWN_FRAMES = 60


def probe_once(save, width, height):
    """Lines of JSON: the launch, the settling, a steady second, and then each panel."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder, "save.db")
        shutil.copy(save, copy)
        command = [BUILD / "opening-probe", copy, f"{width}x{height}", *(":".join(panel) for panel in PANELS)]
        output = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in output.splitlines()]


def rasterising(save, width, height):
    """The median of the rounds, for each line."""
    rounds = [probe_once(save, width, height) for _ in range(ROUNDS)]
    lines = []
    for same in zip(*rounds):
        line = dict(same[0])
        line["worst_ms"] = median(each["worst_ms"] for each in same)
        lines.append(line)
    return lines


def frame_cpu(process, count):
    """The processor time of each of the next frames, in ms."""
    last = after_frames(process, 1)
    times = []
    for _ in range(count - 1):
        frame = after_frames(process, 1)
        times.append(1000 * (frame.cpu - last.cpu))
        last = frame
    return times


def click(window, point):
    x, y = point
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)


def window_once(save, width, height, where):
    """The steady frame, and the worst frame of each opening, in ms of processor time."""
    with game_on(save, width, height) as command, probed(command) as game:
        after_frames(game, SETTLING_FRAMES)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Leaf Mogul"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        steady = median(frame_cpu(game, SHOWN_FRAMES))
        worst = {}
        for name, _, _ in PANELS:
            click(window, where[name]["open"])
            worst[name] = max(frame_cpu(game, SHOWN_FRAMES))
            click(window, where[name]["close"])
            frame_cpu(game, SHOWN_FRAMES)
        return steady, worst


def in_window(save, width, height, where):
    rounds = [window_once(save, width, height, where) for _ in range(ROUNDS)]
    return median(steady for steady, _ in rounds), {name: median(worst[name] for _, worst in rounds)
                                                     for name, _, _ in PANELS}


report = Report()
with tempfile.TemporaryDirectory() as folder:
    save = Path(folder, "save.db")
    playtest(commands_to_make(LATE), "--save", save)
    for width, height in SIZES:
        lines = rasterising(save, width, height)
        launch, settling, steady, *panels = lines
        where = {line["panel"]: line for line in panels}
        with x_server(f"{width + 100}x{height + 100}"):
            window_steady, window_worst = in_window(LATE, width, height, where)
        print(f"\n{width}x{height}: a steady frame takes {window_steady:.1f} ms of processor time in the window; "
              f"the first frame rasterises for {launch['worst_ms']:.1f} ms, the three seconds after it for "
              f"{settling['worst_ms']:.1f} ms at most in one frame", flush=True)
        print(f"{'':<24}{'window ms':>10}{'raster ms':>10}{'rasters':>8}   opened before all was prepared")
        for line in panels:
            name = line["panel"]
            early = "" if line.get("prepared", True) else "   yes"
            print(f"{name:<24}{window_worst[name]:>10.1f}{line['worst_ms']:>10.2f}{line['made']:>8}{early}", flush=True)
        for line in panels:
            report.figure(f"{width}x{height}, {line['panel']}: worst frame in the window", window_worst[line['panel']]
                          / window_steady, 1.5, "{:.2f} x")
        if width == 1080:
            report.figure(f"{width}x{height}: rasterising in one frame after the first",
                          max(line["worst_ms"] for line in (settling, steady, *panels)), 4, "{:.2f} ms")
report.finish()
