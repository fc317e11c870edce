# Prints the X11 program's start-up and memory tables of scripts/bench program, beside the bare
# window's and xcalc's: with no session bus, with the accessibility bus and no screen reader, and
# with one on.
# Arguments: the start-up benchmark's lines of each (program: 0 the floor, 1 ours, 2 xcalc;
# milliseconds; peak bytes)
import statistics
import sys

from startup_runs import read_runs

CONDITIONS = ("with no session bus", "with the accessibility bus, no screen reader on",
              "with a screen reader on (IsEnabled, as Orca turns it on)")
NAMES = ("floor: a bare Xlib window", "rachmistrzyk", "xcalc")


def table(path, condition):
    times, peaks = read_runs(path)
    print()
    print(f"== the X11 program: start-up, from process start to its first finished window, and peak")
    print(f"   resident memory a quarter of a second later, against a bare Xlib window of its size and")
    print(f"   against xcalc, {condition}: medians")
    print(f"{'program':<28}{'start-up ms':>12}{'x floor':>9}{'x xcalc':>9}{'peak MB':>9}{'x floor':>9}"
          f"{'x xcalc':>9}")
    time = {program: statistics.median(times[program]) for program in range(len(NAMES))}
    peak = {program: statistics.median(peaks[program]) for program in range(len(NAMES))}
    for program, name in enumerate(NAMES):
        print(f"{name:<28}{time[program]:>12.1f}{time[program] / time[0]:>9.2f}"
              f"{time[program] / time[2]:>9.2f}{peak[program] / 1e6:>9.2f}"
              f"{peak[program] / peak[0]:>9.2f}{peak[program] / peak[2]:>9.2f}")
    print(f"({len(times[0])} runs each)")


for path, condition in zip(sys.argv[1:], CONDITIONS):
    table(path, condition)
