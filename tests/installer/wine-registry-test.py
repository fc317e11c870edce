#!/usr/bin/env python3
"""The registry file reader, on lines as Wine 8 writes them: each case's command against its output."""

import os
import subprocess
import sys
import tempfile

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine-registry.py")

# As Wine saved them: a key and values of Polish letters (escapes of two to four hex digits, four
# where a hex digit follows), an expanded string, a number, and a binary value over two lines.
REGISTRY = r"""WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Pr\x00f3ba \x17burek] 1798953813
#time=1dd9b4293b0e1a4
"Za\x17c\xf3\x142\x107"="g\x119\x15bl\x105 ja\x17a\x144 \x0105a \"q\" \\x"
"Komenda"=str(2):"MsiExec.exe /X{42A198D7-76B0-4585-8BED-CC5A2110D653}"
"Language"=dword:00000415
"Dane"=hex:c4,78,da,5a,42,9b,dd,01,\
  00,11
@="domy\x15blna"

[Software\\Pr\x00f3ba \x17burek\\Dziecko] 1798953813
"Pusty"=""

[Software\\Pr\x00f3ba \x17burek\\Dziecko\\Wnuk] 1798953813

[Software\\Inny] 1798953813
"Koniec"="ostatni\\"
"""

CASES = [
    (
        ["values", "Software\\Próba Żurek"],
        0,
        "\n".join([
            " REG_SZ domyślna",
            "Dane OTHER hex:c4,78,da,5a,42,9b,dd,01,00,11",
            "Komenda REG_EXPAND_SZ MsiExec.exe /X{42A198D7-76B0-4585-8BED-CC5A2110D653}",
            "Language REG_DWORD 1045",
            'Zażółć REG_SZ gęślą jaźń ąa "q" \\x',
        ]) + "\n",
    ),
    # Windows compares key names without regard to case.
    (["values", "software\\PRÓBA żurek\\dziecko"], 0, "Pusty REG_SZ \n"),
    (["values", "Software\\Inny"], 0, "Koniec REG_SZ ostatni\\\n"),
    (["values", "Software\\Brak"], 1, ""),
    (["subkeys", "Software"], 0, "Inny\nPróba Żurek\n"),
    (["subkeys", "Software\\Próba Żurek"], 0, "Dziecko\n"),
    (["subkeys", "Software\\Inny"], 0, ""),
    (
        ["keys", "Software\\Próba"],
        0,
        "Software\\Próba Żurek\nSoftware\\Próba Żurek\\Dziecko\nSoftware\\Próba Żurek\\Dziecko\\Wnuk\n",
    ),
]


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "system.reg")
        with open(path, "w", encoding="ascii") as file:
            file.write(REGISTRY)
        for arguments, status, expected in CASES:
            run = subprocess.run([sys.executable, READER, path] + arguments, capture_output=True,
                                 encoding="utf-8", check=False)
            if (run.returncode, run.stdout) != (status, expected):
                print(f"FAIL: {' '.join(arguments)} gave status {run.returncode} and\n{run.stdout}"
                      f"instead of status {status} and\n{expected}{run.stderr}")
                failures += 1
    print(f"registry reader: {failures} of {len(CASES)} cases failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
