# Prints Liczmanek.exe's tables of scripts/bench program: start-up, memory, size and hover.
# Arguments: startup.txt startup-192.txt RELEASE_SIZE native-hover.json win64-hover.json
import json
import statistics
import sys

NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
NAMES = ("floor: an empty window", "floor cut out, showing the skin", "Liczmanek.exe")


def startup_table(path):
    """The medians of each program's runs, against the floor's."""
    times, peaks = {}, {}
    with open(path) as file:
        for line in file:
            program, milliseconds, peak = line.split()
            times.setdefault(int(program), []).append(float(milliseconds))
            peaks.setdefault(int(program), []).append(int(peak))
    floor_time = statistics.median(times[0])
    floor_peak = statistics.median(peaks[0])
    print(f"{'program':<34}{'start-up ms':>12}{'x floor':>9}{'peak MB':>9}{'- floor MB':>12}")
    for program, name in enumerate(NAMES):
        time = statistics.median(times[program])
        peak = statistics.median(peaks[program])
        print(
            f"{name:<34}{time:>12.1f}{time / floor_time:>9.2f}"
            f"{peak / 1e6:>9.2f}{(peak - floor_peak) / 1e6:>+12.2f}"
        )
    print(f"(fastest runs: {', '.join(f'{min(times[p]):.1f}' for p in range(len(NAMES)))} ms;")
    print(f" {len(times[0])} runs each)")


print()
print("== start-up, from process start to the first fully painted window, and peak working set:")
print("   medians (goals for Liczmanek.exe: start-up at most 1.2 x the floor's, peak at most the")
print("   floor's + 4 MB)")
startup_table(sys.argv[1])
print()
print("== start-up and peak working set at 192 dpi (200 %), the floor too: its window and the skin")
print("   it shows twice as large, the skin drawn for twice the density")
startup_table(sys.argv[2])

size = int(sys.argv[3])
print()
print("== size of the release Liczmanek.exe (i686, stripped, with its skin at both densities):")
print(f"   {size} bytes, {size / 850_000:.2f} of the goal of 850 000")

print()
print("== a hover change after the first (a rewind and a copy of about 10 KB into a new bitmap),")
print("   the fastest repetition")
for build, path in (("native", sys.argv[4]), ("win64", sys.argv[5])):
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    fastest = next(
        run for run in runs if run["run_type"] == "aggregate" and run["aggregate_name"] == "min"
    )
    microseconds = fastest["real_time"] * NANOSECONDS[fastest["time_unit"]] / 1e3
    print(f"{build:<8}{microseconds:>8.2f} us")
