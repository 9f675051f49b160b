#!/usr/bin/env python3
"""Whether memory grows over ten game hours with the auto-clicker."""

import subprocess

from common import BUILD, EARLY, Report, commands_to_make, megabytes, with_auto_clicker

HOUR = 3600


def megabytes_after(game, commands):
    for command in commands.splitlines():
        print(command, file=game.stdin, flush=True)
        answer = game.stdout.readline()
        if answer != "ok\n":
            raise RuntimeError(f"{command}: {answer}")
    return megabytes(game.pid)


with subprocess.Popen([BUILD / "playtest"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as playtest:
    first = megabytes_after(playtest, f"{commands_to_make(with_auto_clicker(EARLY))}launch\nwait {HOUR}")
    tenth = megabytes_after(playtest, f"wait {9 * HOUR}")

print(f"{first:.2f} MB after one hour, {tenth:.2f} MB after ten")
report = Report()
report.figure("Growth from the first hour to the tenth", tenth - first, 2, "{:.2f} MB")
report.finish()
