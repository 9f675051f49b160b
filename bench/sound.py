#!/usr/bin/env python3
"""Records an auto-clicker run with SDL's disk driver, and looks for clipping."""

import os
import tempfile
import time
from array import array

from common import EARLY, Report, with_auto_clicker
from desktop import game_on, running, x_server

SECONDS = 90
FULL_SCALE = 32767
SAMPLES_A_SECOND = 2 * 44100

# The earnings reach level 2 after a few seconds, so its sound comes on top of the clicks and the music.
SAVE = {**with_auto_clicker(EARLY), "levelindicate": "9500"}

with x_server(), game_on(SAVE) as command, tempfile.NamedTemporaryFile() as recording:
    with running(command, env={**os.environ, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": recording.name}):
        time.sleep(SECONDS)
    levels = [abs(sample) / FULL_SCALE for sample in array("h", recording.read())]
if not any(levels):
    raise RuntimeError("the game made no sound")

print(f"{len(levels) / SAMPLES_A_SECOND:.0f} seconds recorded, peaking at {max(levels):.0%} of full scale")
report = Report()
report.figure("Clipped samples", sum(level >= 1 for level in levels), 0, "{}")
report.finish()
