# Prints Liczmanek.exe's tables of scripts/bench program: start-up, memory, size and hover.
# Arguments: startup.txt startup-192.txt WAY RELEASE_SIZE native-hover.json win64-hover.json
# WAY is how the release's 32-bit code ran: "native" or "emulated" (wine_i386_way).
import json
import statistics
import sys

from startup_runs import read_runs

NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
NAMES = ("floor: an empty window", "floor cut out, showing the skin", "Liczmanek.exe")
# The start-up lines number each build's programs in the order of NAMES, the 64-bit build's first.
BUILDS = ("the 64-bit build (x86-64)", "the release (i686)")
WAYS = {
    "native": "natively, under Wine's 32-bit side (this kernel runs 32-bit code)",
    "emulated": "emulated by qemu-i386, under Wine's 32-bit side (this kernel runs no 32-bit code)",
}


def startup_table(path):
    """The medians of each build's programs, against that build's own floor."""
    times, peaks = read_runs(path)
    median_time = {program: statistics.median(runs) for program, runs in times.items()}
    median_peak = {program: statistics.median(runs) for program, runs in peaks.items()}
    print(f"{'program':<34}{'start-up ms':>12}{'x floor':>9}{'peak MB':>9}{'- floor MB':>12}")
    for build, title in enumerate(BUILDS):
        floor = build * len(NAMES)
        if build == 0:
            print(title)
        else:
            print(
                f"{title}, its floor {median_time[floor] / median_time[0]:.2f} x the 64-bit"
                f" floor's start-up, {(median_peak[floor] - median_peak[0]) / 1e6:+.2f} MB"
            )
        for offset, name in enumerate(NAMES):
            time = median_time[floor + offset]
            peak = median_peak[floor + offset]
            print(
                f"{name:<34}{time:>12.1f}{time / median_time[floor]:>9.2f}"
                f"{peak / 1e6:>9.2f}{(peak - median_peak[floor]) / 1e6:>+12.2f}"
            )
    fastest = "; ".join(
        f"{title.split(' (')[0]} "
        + ", ".join(f"{min(times[build * len(NAMES) + p]):.1f}" for p in range(len(NAMES)))
        for build, title in enumerate(BUILDS)
    )
    print(f"(fastest runs: {fastest} ms;")
    print(f" {len(times[0])} runs each)")


print()
print(f"== the release ran {WAYS[sys.argv[3]]}")
print()
print("== start-up, from process start to the first fully painted window, and peak working set:")
print("   medians, each build against its own floor (goals for Liczmanek.exe: start-up at most")
print("   1.2 x the floor's, peak at most the floor's + 4 MB)")
startup_table(sys.argv[1])
print()
print("== start-up and peak working set at 192 dpi (200 %), the floor too: its window and the skin")
print("   it shows twice as large, the skin drawn for twice the density")
startup_table(sys.argv[2])

size = int(sys.argv[4])
print()
print("== size of the release Liczmanek.exe (i686, stripped, with its skin at both densities):")
print(f"   {size} bytes, {size / 850_000:.2f} of the goal of 850 000")

print()
print("== a hover change after the first (a rewind and a copy of about 10 KB into a new bitmap),")
print("   the fastest repetition")
for build, path in (("native", sys.argv[5]), ("win64", sys.argv[6])):
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    fastest = next(
        run for run in runs if run["run_type"] == "aggregate" and run["aggregate_name"] == "min"
    )
    microseconds = fastest["real_time"] * NANOSECONDS[fastest["time_unit"]] / 1e3
    print(f"{build:<8}{microseconds:>8.2f} us")
