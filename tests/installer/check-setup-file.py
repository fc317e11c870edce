# Reads a setup program's file without running it: the build's processor, no elevation asked for
# (the manifest's level asInvoker), a version record in Polish, and the program's icon as its own.
# Arguments: objdump, the setup program, the program's icon, the expected objdump file format.
import re
import struct
import subprocess
import sys

objdump, setup, icon, expected_format = sys.argv[1:5]
failures = []
headers = subprocess.run([objdump, "-p", setup], check=True, capture_output=True, text=True).stdout

file_format = re.search(r"file format (\S+)", headers)
if not file_format or file_format.group(1) != expected_format:
    failures.append(f"file format {file_format and file_format.group(1)}, not {expected_format}")

# The resource listing nests type, name and language; the version record is type 0x10.
languages, resource_type = [], None
for line in headers.splitlines():
    entry = re.match(r"^[0-9a-f]+( +)Entry: ID: (0x[0-9a-f]+)", line)
    if entry and len(entry.group(1)) == 3:
        resource_type = entry.group(2)
    elif entry and len(entry.group(1)) == 7 and resource_type == "0x000010":
        languages.append(entry.group(2))
if languages != ["0x000415"]:
    failures.append(f"the version record's languages are {languages}, not Polish (0x415) alone")

with open(setup, "rb") as file:
    content = file.read()
if not re.search(rb'requestedExecutionLevel level="asInvoker"', content):
    failures.append("the manifest does not ask to run as the invoker")

# The icon file's one image, as the icon resource holds it.
with open(icon, "rb") as file:
    icon_file = file.read()
(count,) = struct.unpack_from("<H", icon_file, 4)
size, offset = struct.unpack_from("<II", icon_file, 6 + 8)
if count != 1 or icon_file[offset : offset + size] not in content:
    failures.append("the program's icon image is not among the resources")

for failure in failures:
    print(f"FAIL: {failure}")
print(f"setup file {setup.rsplit('/', 1)[-1]}: {len(failures)} failed")
sys.exit(1 if failures else 0)
