"""Runs the real program, or the bare loop, on an X server of its own."""

import os
import subprocess
import tempfile
from collections import namedtuple
from contextlib import contextmanager
from pathlib import Path

from common import BUILD, commands_to_make, playtest

Frame = namedtuple("Frame", "clock cpu renderer")

# What the game picks by itself on a full HD screen, near enough.
WIDTH, HEIGHT = 540, 960


@contextmanager
def running(command, **options):
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            process.communicate()


@contextmanager
def x_server(size="1920x1080"):
    """Every program that is started meanwhile opens its window there."""
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"]
    with running(command, stderr=subprocess.DEVNULL) as server:
        os.environ.update(DISPLAY=f":{int(server.stdout.readline())}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        yield


@contextmanager
def game_on(save, width=WIDTH, height=HEIGHT):
    """The command that starts the game on a fresh copy of the save, with the default settings."""
    with tempfile.TemporaryDirectory() as folder:
        file, settings = Path(folder, "save.db"), Path(folder, "settings.toml")
        playtest(commands_to_make(save), "--save", file)
        settings.touch()
        yield [BUILD / "leaf-mogul", "--save", file, "--settings", settings, "--size", f"{width}x{height}"]


def probed(command):
    """The program prints a frame's line each time it shows one."""
    return running(command, env={**os.environ, "LD_PRELOAD": str(BUILD / "frame-probe.so")})


def after_frames(process, count):
    lines = [process.stdout.readline() for _ in range(count)]
    clock, cpu, renderer = lines[-1].split()
    return Frame(float(clock), float(cpu), renderer)
