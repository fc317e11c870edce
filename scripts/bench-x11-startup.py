# Prints the X11 program's start-up and memory table of scripts/bench program.
# Argument: the start-up benchmark's lines (program, milliseconds, peak bytes)
import statistics
import sys

times, peaks = {}, {}
with open(sys.argv[1]) as file:
    for line in file:
        program, milliseconds, peak = line.split()
        times.setdefault(int(program), []).append(float(milliseconds))
        peaks.setdefault(int(program), []).append(int(peak))
print()
print("== the X11 program: start-up, from process start to its first shaped, painted window, and")
print("   peak resident memory then, against a bare Xlib window of its size: medians")
print(f"{'program':<34}{'start-up ms':>12}{'x floor':>9}{'peak MB':>9}{'x floor':>9}")
floor_time = statistics.median(times[0])
floor_peak = statistics.median(peaks[0])
for program, name in enumerate(("floor: a bare Xlib window", "rachmistrzyk")):
    time = statistics.median(times[program])
    peak = statistics.median(peaks[program])
    print(f"{name:<34}{time:>12.1f}{time / floor_time:>9.2f}{peak / 1e6:>9.2f}{peak / floor_peak:>9.2f}")
print(f"({len(times[0])} runs each)")
