#!/usr/bin/env python3
"""Instructions a frame, counted by callgrind over playtest."""

import re
import tempfile

from common import EARLY, LATE, RICH, Report, commands_to_make, playtest, with_auto_clicker

# The difference of two runs leaves out the launch, and the time that the effects take to fill the screen.
SHORT_SECONDS = 10
LONG_SECONDS = 70


def count(save, seconds):
    with tempfile.NamedTemporaryFile("r") as profile:
        callgrind = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile.name}"]
        playtest(f"{commands_to_make(save)}launch\nwait {seconds}\n", under=callgrind)
        return int(re.search(r"^totals: (\d+)", profile.read(), re.MULTILINE)[1])


def per_frame(save):
    return (count(save, LONG_SECONDS) - count(save, SHORT_SECONDS)) / ((LONG_SECONDS - SHORT_SECONDS) * 60)


report = Report()
for income, dress, budget in (("City income", dict, 15_000), ("Auto-clicker", with_auto_clicker, 60_000)):
    early = per_frame(dress(EARLY))
    report.figure(f"{income}, money 10^3", early, budget, "{:,.0f}")
    for name, save in (("money 10^100", RICH), ("money 10^100 at level 30", LATE)):
        rich = per_frame(dress(save))
        report.figure(f"{income}, {name}", rich, budget, "{:,.0f}")
        report.figure("    against 10^3", rich / early, 1.5, "{:.2f} x")
report.finish()
