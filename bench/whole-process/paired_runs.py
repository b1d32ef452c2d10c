#!/usr/bin/python3
"""Whole-process timings of commands run in pairs: each round runs every command once, in an order
that rotates from round to round, so that a slow spell of the machine falls on all of them alike.
Prints, per command, the median wall time and the median peak resident memory over the rounds.

python3 paired_runs.py [-n ROUNDS] 'COMMAND A' 'COMMAND B' ...
"""

import argparse
import shlex
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command):
    """Wall seconds and peak resident MiB of one run of `command` (a list); raises on failure.

    The peak comes from GNU time: a child forked from this Python process would report Python's
    own resident size as its peak whenever the command stays below it (Linux keeps the high-water
    mark across exec)."""
    with tempfile.NamedTemporaryFile("r", suffix=".peak") as peak_file:
        start = time.perf_counter()
        process = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file.name] + command,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - start
        if process.returncode != 0:
            raise RuntimeError(f"{shlex.join(command)} failed ({process.returncode}): "
                               f"{process.stderr.decode(errors='replace')}")
        return elapsed, int(peak_file.read().split()[-1]) / 1024  # kilobytes


def paired_medians(commands, rounds):
    """{name: (median seconds, median peak MiB)} of `commands` ({name: argument list}) over `rounds` rounds."""
    names = list(commands)
    times = {name: [] for name in names}
    peaks = {name: [] for name in names}
    for round_number in range(rounds):
        shift = round_number % len(names)
        for name in names[shift:] + names[:shift]:
            seconds, peak = run_once(commands[name])
            times[name].append(seconds)
            peaks[name].append(peak)
    return {name: (statistics.median(times[name]), statistics.median(peaks[name])) for name in names}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--rounds", type=int, default=5)
    parser.add_argument("commands", nargs="+")
    arguments = parser.parse_args()
    results = paired_medians({text: shlex.split(text) for text in arguments.commands}, arguments.rounds)
    first = next(iter(results.values()))[0]
    for text, (seconds, peak) in results.items():
        print(f"{seconds * 1000:10.1f} ms  {peak:8.1f} MiB  {seconds / first:6.2f}x  {text}")


if __name__ == "__main__":
    sys.exit(main())
