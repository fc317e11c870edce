#!/usr/bin/env python3
"""Reads a Wine prefix's registry file (system.reg, user.reg) as the Wine server saved it.

  wine-registry.py FILE values KEY       each value of KEY, "name type data", names sorted;
                                         fails when KEY is missing
  wine-registry.py FILE subkeys KEY      the names of KEY's direct subkeys, sorted
  wine-registry.py FILE keys PREFIX      every key whose path starts with PREFIX, sorted

Keys are written as in the file without its doubled backslashes, e.g.
Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall (one backslash each on the command line).
Strings are decoded from Wine's escapes (\\xNNNN, octal, C escapes), so that Polish letters come
out as they are, which `wine reg query` does not do. Output is UTF-8.
"""

import re
import sys

HEADER = re.compile(r"^\[(.*)\](?: \d+)?$")
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "a": "\a", "b": "\b", "e": "\x1b", "f": "\f", "v": "\v"}


def unescape(text):
    """Wine's escapes: \\x and up to four hex digits, \\ and up to three octal ones, C's."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        i += 1
        c = text[i]
        if c == "x":
            digits = re.match(r"[0-9a-fA-F]{1,4}", text[i + 1 :]).group(0)
            out.append(chr(int(digits, 16)))
            i += 1 + len(digits)
        elif c in "01234567":
            digits = re.match(r"[0-7]{1,3}", text[i:]).group(0)
            out.append(chr(int(digits, 8)))
            i += len(digits)
        else:
            out.append(ESCAPES.get(c, c))
            i += 1
    return "".join(out)


def quoted_end(line, start):
    """The index of the quote that closes the string opened at line[start]."""
    i = start + 1
    while line[i] != '"':
        i += 2 if line[i] == "\\" else 1
    return i


def read(path):
    """The file's keys: path -> list of (name, type, data), in the file's order."""
    keys = {}
    current = None
    with open(path, encoding="ascii", errors="strict") as file:
        lines = file.read().split("\n")
    index = 0
    while index < len(lines):
        line = lines[index]
        index += 1
        # A value's data may go on over lines that end in a backslash.
        while line.endswith("\\") and index < len(lines):
            line = line[:-1] + lines[index].lstrip()
            index += 1
        header = HEADER.match(line)
        if header:
            current = unescape(header.group(1))
            keys[current] = []
        elif current is not None and (line.startswith('"') or line.startswith("@=")):
            if line.startswith("@="):
                name, rest = "", line[2:]
            else:
                end = quoted_end(line, 0)
                name, rest = unescape(line[1:end]), line[end + 2 :]
            keys[current].append((name,) + value(rest))
    return keys


def value(text):
    """A value's type and data as printed: strings decoded, numbers in decimal, bytes in hex."""
    kinds = {"": "REG_SZ", "str(2):": "REG_EXPAND_SZ", "str(7):": "REG_MULTI_SZ"}
    for prefix, kind in kinds.items():
        if text.startswith(prefix + '"'):
            start = len(prefix)
            return kind, unescape(text[start + 1 : quoted_end(text, start)]).rstrip("\0")
    if text.startswith("dword:"):
        return "REG_DWORD", str(int(text[6:], 16))
    return "OTHER", text


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ("values", "subkeys", "keys"):
        sys.exit(__doc__)
    path, command, key = sys.argv[1:]
    keys = read(path)
    # Key names compare without regard to case, as Windows compares them.
    folded = {name.lower(): name for name in keys}
    if command == "values":
        if key.lower() not in folded:
            return 1
        for name, kind, data in sorted(keys[folded[key.lower()]]):
            print(f"{name} {kind} {data}")
    elif command == "subkeys":
        start = key.lower() + "\\"
        for name in sorted({n[len(start) :].split("\\")[0] for n in keys if n.lower().startswith(start)}):
            print(name)
    else:
        for name in sorted(n for n in keys if n.lower().startswith(key.lower())):
            print(name)
    return 0


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    sys.exit(main())
