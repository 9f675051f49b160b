"""What the benchmarks share: the built programs, the saves they start from, and the way they report."""

import json
import os
import subprocess
import sys
from pathlib import Path

BUILD = Path(os.environ.get("BUILD_DIR", Path(__file__).resolve().parent.parent / "build"))


def family(prefix, first, last, value):
    return {f"{prefix}{number}": value for number in range(first, last + 1)}


# The main screen with city income. No popup, raid or advertisement comes to cover it.
EARLY = {
    "didtutorialfinish": 1,
    "tutorialHand": 1,
    "purchasednoads": 1,
    "operationsunlock": 1,
    "missionIcon": 1,
    "specialdealoffer": 0,
    **family("fbi", 1, 5, 1),
    **family("commonClaimReward", 3, 30, 1),
    **family("tempCustBtn", 0, 20, 1),
    "gamescore": str(10**3),
    "territorytotal": "5",
}
RICH = {**EARLY, "gamescore": str(10**100)}
# Level 30, with every perk and incomes to match the money.
LATE = {
    **RICH,
    "gamelevel": 30,
    **family("currentlevel", 1, 30, 1),
    **family("maincurrentlevel", 1, 30, 1),
    "mainonlyonelevel1": 0,
    "mainonlyonelevel30": 1,
    "firstRestart": 1,
    **family("bongBarValue", 0, 6, 4),
    **family("bongPercentageValue", 0, 6, 20),
    "FBIscore": str(10**100),
    "territorytotal": str(10**33),
    "tatalreput": str(10**33),
}


def with_auto_clicker(save):
    return {**save, "autoclickerlifeonce": 1, "autoclickerlifeon": 1}


def commands_to_make(save):
    """For playtest. The first launch seeds all that the save does not name."""
    return "launch\nquit\n" + "".join(f"set {key} {json.dumps(value)}\n" for key, value in save.items())


def playtest(commands, *options, under=()):
    subprocess.run([*under, BUILD / "playtest", *options], input=commands, text=True, capture_output=True, check=True)


def megabytes(pid):
    """The memory that a process has resident."""
    pages = int(Path(f"/proc/{pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGE_SIZE") / 1e6


class Report:
    """Prints each figure beside its budget, and ends the script with status 1 if one was over."""

    def __init__(self):
        self.all_met = True

    def figure(self, name, value, budget, form):
        met = value <= budget
        self.all_met &= met
        print(f"{name:<58}{form.format(value):>10}   at most {form.format(budget):<10}{'ok' if met else 'OVER'}",
              flush=True)

    def finish(self):
        sys.exit(0 if self.all_met else 1)
