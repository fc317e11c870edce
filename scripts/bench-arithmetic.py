# Prints the table of scripts/bench arithmetic from the arithmetic benchmark's JSON file.
# Argument: native-arithmetic.json
import json
import sys

with open(sys.argv[1]) as file:
    runs = json.load(file)["benchmarks"]
fastest = {
    run["run_name"]: run["ns_per_operation"] * 1e9
    for run in runs
    if run["run_type"] == "aggregate" and run["aggregate_name"] == "min"
}
print()
print("== one operation of the extended arithmetic, natively: the fastest repetition, real time,")
print("   over 1024 operand pairs (goal: at most 100 ns), and against the x87 on the same pairs")
print(f"{'operation':<18}{'extended ns':>13}{'x87 ns':>9}{'ratio':>8}")
for operation in ("Add", "Subtract", "Multiply", "Divide", "DivideToDouble", "Compare"):
    extended = fastest[f"Extended{operation}/real_time"]
    x87 = fastest[f"X87{operation}/real_time"]
    print(f"{operation:<18}{extended:>13.1f}{x87:>9.1f}{extended / x87:>8.2f}")
