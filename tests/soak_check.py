#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The soak tool twice over the same rounds: both runs must end well and print
the same games, rounds, frames and checksum of every frame drawn; the game
is left for the menu and resumed, several games are lost and new ones
started, and the resident memory at the end of the last round is no higher
than after the first (give or take 64 kB).

    soak_check.py [LAUNCHER...] SKARVO_SOAK ROUNDS [--no-memory]

A launcher such as an emulator runs a tool built for another machine.
--no-memory leaves out the memory comparison (a sanitizer's runtime keeps
freed memory in quarantine, so its resident size says nothing of leaks;
its leak checker does that job there)."""
import re
import subprocess
import sys

ARGS = [a for a in sys.argv[1:] if a != "--no-memory"]
TOOL, ROUNDS = ARGS[:-1], int(ARGS[-1])
CHECK_MEMORY = "--no-memory" not in sys.argv[1:]
SLACK_KB = 64


def soak():
    run = subprocess.run(TOOL + [str(ROUNDS)], capture_output=True, text=True, timeout=3000)
    print(run.stdout, end="")
    if run.returncode != 0:
        raise AssertionError("skarvo_soak ended with status %d: %s" % (run.returncode, run.stderr))
    return run.stdout.splitlines()


def main():
    first, second = soak(), soak()
    play = [line for line in first if not line.startswith("resident memory")]
    if play != [line for line in second if not line.startswith("resident memory")]:
        raise AssertionError("two runs played differently")

    summary = re.fullmatch(r"soak: (\d+) rounds in (\d+) games, (\d+) trips to the menu, (\d+) frames, "
                           r"checksum [0-9a-f]{16}", play[-1])
    if not summary:
        raise AssertionError("no summary at the end: %s" % play[-1])
    rounds, games, trips = int(summary.group(1)), int(summary.group(2)), int(summary.group(3))
    if rounds != ROUNDS:
        raise AssertionError("%d rounds played, not %d" % (rounds, ROUNDS))
    if trips < ROUNDS:
        raise AssertionError("only %d trips to the menu and back" % trips)
    lost = [line for line in play if re.match(r"game \d+ lost", line)]
    # Game G defends for G - 1 rounds at most: from three rounds on, at least
    # two games are lost and a third is started.
    if not (len(lost) >= min(ROUNDS, 2) and games > len(lost)):
        raise AssertionError("%d games, %d lost" % (games, len(lost)))
    done = [line for line in play if re.match(r"round \d+ done", line)]
    if len(done) != ROUNDS:
        raise AssertionError("rounds done: %s" % done)

    memory = {int(m.group(1)): int(m.group(2)) for m in
              (re.fullmatch(r"resident memory after round (\d+): (\d+) kB", line) for line in first) if m}
    if sorted(memory) != list(range(1, ROUNDS + 1)):
        raise AssertionError("memory read after rounds %s" % sorted(memory))
    if CHECK_MEMORY and ROUNDS >= 3:
        # Freed pages go back to the system before each reading; what is left
        # still moves by a few pages from round to round as the heap's pieces
        # fall. One leaked aircraft, man or rendered text a frame would add
        # far more than this allowance.
        if memory[ROUNDS] > memory[1] + SLACK_KB:
            raise AssertionError("resident memory grew from %d kB after round 1 to %d kB after round %d" % (
                memory[1], memory[ROUNDS], ROUNDS))
    print("two soaks alike: %d rounds, %d games (%d lost), %d trips to the menu; resident memory %s" % (
        rounds, games, len(lost), trips, ", ".join("%d kB" % memory[r] for r in sorted(memory))))


if __name__ == "__main__":
    main()
