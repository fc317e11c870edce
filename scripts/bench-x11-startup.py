# Prints the X11 program's start-up and memory table of scripts/bench program, beside the bare
# window's and xcalc's.
# Argument: the start-up benchmark's lines (program: 0 the floor, 1 ours, 2 xcalc; milliseconds;
# peak bytes)
import statistics
import sys

times, peaks = {}, {}
with open(sys.argv[1]) as file:
    for line in file:
        program, milliseconds, peak = line.split()
        times.setdefault(int(program), []).append(float(milliseconds))
        peaks.setdefault(int(program), []).append(int(peak))
print()
print("== the X11 program: start-up, from process start to its first finished window, and peak")
print("   resident memory then, against a bare Xlib window of its size and against xcalc: medians")
print(f"{'program':<28}{'start-up ms':>12}{'x floor':>9}{'x xcalc':>9}{'peak MB':>9}{'x floor':>9}"
      f"{'x xcalc':>9}")
names = ("floor: a bare Xlib window", "rachmistrzyk", "xcalc")
time = {program: statistics.median(times[program]) for program in range(len(names))}
peak = {program: statistics.median(peaks[program]) for program in range(len(names))}
for program, name in enumerate(names):
    print(f"{name:<28}{time[program]:>12.1f}{time[program] / time[0]:>9.2f}"
          f"{time[program] / time[2]:>9.2f}{peak[program] / 1e6:>9.2f}{peak[program] / peak[0]:>9.2f}"
          f"{peak[program] / peak[2]:>9.2f}")
print(f"({len(times[0])} runs each)")
