# Prints the tables of scripts/bench numbers from the benchmarks' JSON files.
# Arguments: native.json win64.json NATIVE_LOAD WIN64_LOAD native-store.json win64-store.json
import json
import os
import sys

NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def fastest_real_times(path):
    """The fastest repetition's real time in nanoseconds of each benchmark that has one."""
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    return {
        run["run_name"]: run["real_time"] * NANOSECONDS[run["time_unit"]]
        for run in runs
        if run["run_type"] == "aggregate" and run["aggregate_name"] == "min"
    }


def read_long_text(times, digits):
    return times[f"ReadLongText/digits:{digits}/real_time"]


native = fastest_real_times(sys.argv[1])
win64 = fastest_real_times(sys.argv[2])
native_load, win64_load = sys.argv[3], sys.argv[4]
glibc_million = native["GlibcStrtoldLongText/digits:1000000/real_time"]

print()
print("== reading long texts: ratios of the fastest real times (goal: first column below 1,")
print("   linear growth: about 10 and about 100, or less)")
print(f"{'build':<8}{'1e6 / glibc strtold 1e6':>26}{'1e6 / 1e5':>12}{'1e5 / 1e3':>12}")
for build, times in (("native", native), ("win64", win64)):
    million = read_long_text(times, 1_000_000)
    hundred_thousand = read_long_text(times, 100_000)
    thousand = read_long_text(times, 1_000)
    print(
        f"{build:<8}{million / glibc_million:>26.2f}"
        f"{million / hundred_thousand:>12.2f}{hundred_thousand / thousand:>12.2f}"
    )
print(f"(glibc strtold, 1e6 digits, native: {glibc_million / 1e6:.3f} ms; load average at the")
print(f" start: native run {native_load}, win64 run {win64_load}, on {os.cpu_count()} CPUs)")

print()
print("== decoding a skin-sized item (725 KB at clMax): the first DataStream against zlib's own")
print("   inflate of the same bytes (goal: at most 1.5), and the later calls, which only rewind")
print(f"{'build':<8}{'first / zlib inflate':>22}{'later call':>14}")
for build, path in (("native", sys.argv[5]), ("win64", sys.argv[6])):
    times = fastest_real_times(path)
    first = times["FirstDataStream/real_time"]
    inflate = times["ZlibInflate/real_time"]
    later = times["LaterDataStream/real_time"]
    print(f"{build:<8}{first / inflate:>22.2f}{later:>11.1f} ns")
