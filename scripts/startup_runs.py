# Reads a start-up benchmark's lines, one a run: the program's number, the milliseconds, the peak
# bytes; gives each program's times and peaks, by its number.
def read_runs(path):
    times, peaks = {}, {}
    with open(path) as file:
        for line in file:
            program, milliseconds, peak = line.split()
            times.setdefault(int(program), []).append(float(milliseconds))
            peaks.setdefault(int(program), []).append(int(peak))
    return times, peaks
