#!/usr/bin/env python3
"""The real window against a bare SDL loop of the same size, rate and renderer."""

import os
import subprocess
import time
from collections import namedtuple
from pathlib import Path
from statistics import median

from common import BUILD, EARLY, Report, megabytes, with_auto_clicker
from desktop import HEIGHT, WIDTH, after_frames, game_on, probed, x_server

# The programs take turns, and each figure is the median of the rounds, so that a busy moment hits them alike.
ROUNDS = 5
WARM_UP_FRAMES = 120
MEASURED_FRAMES = 300
MINIMISED_SECONDS = 10

Run = namedtuple("Run", "first_frame_ms cpu_ms frames_a_second megabytes")


def measure(name, command):
    """Processor time is per frame shown, so that dropping frames gains a program nothing."""
    started = time.monotonic()
    with probed(command) as process:
        first = after_frames(process, 1)
        warm = after_frames(process, WARM_UP_FRAMES)
        last = after_frames(process, MEASURED_FRAMES)
        run = Run(1000 * (first.clock - started), 1000 * (last.cpu - warm.cpu) / MEASURED_FRAMES,
                  MEASURED_FRAMES / (last.clock - warm.clock), megabytes(process.pid))
    print(f"{name:<14}{first.renderer}: first frame {run.first_frame_ms:4.0f} ms, {run.cpu_ms:5.2f} ms of CPU a frame, "
          f"{run.frames_a_second:2.0f} frames a second, {run.megabytes:3.0f} MB", flush=True)
    return run


def measure_game(name, save):
    with game_on(save) as command:
        return measure(name, command)


def cpu_seconds(pid):
    user, system = Path(f"/proc/{pid}/stat").read_text().split()[13:15]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def share_of_core_minimised():
    with game_on(with_auto_clicker(EARLY)) as command, probed(command) as game:
        after_frames(game, WARM_UP_FRAMES)
        # There is no window manager here. Unmapping is what one does to a window that it minimises.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Leaf Mogul", "windowunmap"], check=True)
        time.sleep(1)
        before = cpu_seconds(game.pid)
        time.sleep(MINIMISED_SECONDS)
        return (cpu_seconds(game.pid) - before) / MINIMISED_SECONDS


with x_server():
    rounds = [(measure("Bare loop", [BUILD / "bare-loop", str(WIDTH), str(HEIGHT)]),
               measure_game("Main screen", EARLY),
               measure_game("Auto-clicker", with_auto_clicker(EARLY))) for _ in range(ROUNDS)]
    minimised = share_of_core_minimised()
bare, main, auto = (Run(*map(median, zip(*runs))) for runs in zip(*rounds))

print()
report = Report()
report.figure("CPU on the main screen", main.cpu_ms / bare.cpu_ms, 2.5, "{:.2f} x")
report.figure("CPU with an auto-clicker", auto.cpu_ms / bare.cpu_ms, 4, "{:.2f} x")
report.figure("Time to the first frame", main.first_frame_ms / bare.first_frame_ms, 3, "{:.2f} x")
report.figure("More memory", max(main.megabytes, auto.megabytes) - bare.megabytes, 60, "{:.0f} MB")
report.figure("Minimised, of one core", minimised, 0.01, "{:.1%}")
report.finish()
