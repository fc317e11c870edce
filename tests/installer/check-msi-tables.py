# Reads Windows Installer packages back without installing them: the build's own, and both
# architectures' made anew by make-msi from two folders and with a higher version, checking the
# tables that decide how they install, upgrade and read in Polish.
# Arguments: make-msi, the build's package, its architecture, the version, the maker, Liczmanek.exe,
# CZYTAJ.TXT, the icon.
import calendar
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

make_msi, built, built_arch, version, maker, program, readme, icon = sys.argv[1:9]
failures = []

# Never to change: Windows finds the installed product to replace by these.
UPGRADE_CODES = {
    "x86": "{19130491-46E8-4ADA-92B4-4845605E46EB}",
    "x64": "{5ACCF582-3FF4-4620-B7F4-A4F3BE1C5BB1}",
}
PROGRAM_FILES = {"x86": "ProgramFilesFolder", "x64": "ProgramFiles64Folder"}
TEMPLATES = {"x86": "Intel;1045", "x64": "x64;1045"}
# The 64-bit attribute of a component.
COMPONENT_ATTRIBUTES = {"x86": "0", "x64": "256"}
SHORTCUT_TEXT = "Dodawaj, odejmuj, mnóż i dziel z żyrafą"
DOWNGRADE_TEXT = (
    "Zainstalowana jest już nowsza wersja programu Rachmistrzyk. "
    "Aby zainstalować tę wersję, najpierw odinstaluj nowszą."
)
OTHER_TEXT = (
    "Zainstalowana jest już inna wersja programu Rachmistrzyk, 32- albo 64-bitowa. "
    "Aby zainstalować tę, najpierw odinstaluj tamtą."
)
# Upgrade table attributes: only detect, include the minimum, include the maximum.
ONLY_DETECT, INCLUDE_MINIMUM, INCLUDE_MAXIMUM = 2, 256, 512
EPOCH = 1700000000


def run(folder, *command):
    """A tool's output, run in the folder below which it writes the binary columns it meets."""
    return subprocess.run(command, check=True, capture_output=True, cwd=folder).stdout


def table(package, name):
    """The rows of a table as dictionaries of its columns, as msiinfo gives them (UTF-8)."""
    with tempfile.TemporaryDirectory() as folder:
        text = run(folder, "msiinfo", "export", os.path.abspath(package), name)
    lines = text.decode("utf-8").split("\r\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def summary(package):
    """The summary information by property number: msidump writes it in the package's code page."""
    with tempfile.TemporaryDirectory() as folder:
        run(folder, "msidump", "-d", folder, os.path.abspath(package))
        with open(os.path.join(folder, "_SummaryInformation.idt"), "rb") as file:
            lines = file.read().decode("cp1250").split("\r\n")
    return dict(line.split("\t", 1) for line in lines[3:] if line)


def cabinet_times(package):
    """Each file's time in the package's cabinet, as the seconds since 1970 it says in UTC."""
    with tempfile.TemporaryDirectory() as folder:
        run(folder, "msidump", "-s", "-d", folder, os.path.abspath(package))
        with open(os.path.join(folder, "_Streams", "Rachmistrzyk.cab"), "rb") as file:
            cabinet = file.read()
    (first_file,) = struct.unpack_from("<I", cabinet, 16)
    (count,) = struct.unpack_from("<H", cabinet, 28)
    times, offset = {}, first_file
    for _ in range(count):
        day, clock = struct.unpack_from("<HH", cabinet, offset + 10)
        end = cabinet.index(b"\0", offset + 16)
        date = (1980 + (day >> 9), (day >> 5) & 15, day & 31)
        moment = (clock >> 11, (clock >> 5) & 63, (clock & 31) * 2)
        times[cabinet[offset + 16 : end].decode()] = calendar.timegm(date + moment)
        offset = end + 1
    return times


def codepage(package):
    with tempfile.TemporaryDirectory() as folder:
        text = run(folder, "msiinfo", "export", os.path.abspath(package), "_ForceCodepage")
    return text.split()[0].decode()


def check(package, arch, package_version, epoch):
    name = os.path.basename(package)

    def expect(what, actual, expected):
        if actual != expected:
            failures.append(f"{name}: {what} is {actual!r}, not {expected!r}")

    properties = {row["Property"]: row["Value"] for row in table(package, "Property")}
    for key, expected in [
        ("ProductName", "Rachmistrzyk"),
        ("ProductVersion", package_version),
        ("Manufacturer", maker),
        ("ALLUSERS", "1"),
        ("ARPPRODUCTICON", "Liczmanek.ico"),
        ("ProductLanguage", "1045"),
        ("UpgradeCode", UPGRADE_CODES[arch]),
    ]:
        expect(f"property {key}", properties.get(key), expected)
    expect("the icon table", [row["Name"] for row in table(package, "Icon")], ["Liczmanek.ico"])

    directories = {row["Directory"]: row for row in table(package, "Directory")}
    install = directories.get("INSTALLDIR", {})
    expect("the folder's parent", install.get("Directory_Parent"), PROGRAM_FILES[arch])
    expect("the folder's name", install.get("DefaultDir"), "Rachmistrzyk")
    start_menu = directories.get("ProgramMenuFolder", {})
    expect("the Start menu's parent", start_menu.get("Directory_Parent"), "TARGETDIR")

    files = {row["FileName"]: row for row in table(package, "File")}
    expect("the files", sorted(files), ["CZYTAJ.TXT", "Liczmanek.exe"])
    for file_name, source in [("Liczmanek.exe", program), ("CZYTAJ.TXT", readme)]:
        size = str(os.path.getsize(source))
        expect(f"{file_name}'s size", files.get(file_name, {}).get("FileSize"), size)
    for component in table(package, "Component"):
        name_of = f"component {component['Component']}"
        expect(f"{name_of}'s folder", component["Directory_"], "INSTALLDIR")
        expect(f"{name_of}'s attributes", component["Attributes"], COMPONENT_ATTRIBUTES[arch])

    shortcuts = table(package, "Shortcut")
    expect("the number of shortcuts", len(shortcuts), 1)
    for shortcut in shortcuts:
        expect("the shortcut's folder", shortcut["Directory_"], "ProgramMenuFolder")
        expect("the shortcut's name", shortcut["Name"], "Rachmistrzyk")
        expect("the shortcut's target", shortcut["Target"], "[#Liczmanek.exe]")
        expect("the shortcut's description", shortcut["Description"], SHORTCUT_TEXT)
        expect("the shortcut's icon", shortcut["Icon_"], "Liczmanek.ico")

    # An older version is found and removed; a newer one is found and stops the installation.
    rows = table(package, "Upgrade")
    upgrades = [row for row in rows if row["UpgradeCode"] == UPGRADE_CODES[arch]]
    older = [row for row in upgrades if row["VersionMax"] == package_version and not row["VersionMin"]]
    newer = [row for row in upgrades if row["VersionMin"] == package_version and not row["VersionMax"]]
    expect("the rows of older and newer versions", (len(older), len(newer), len(upgrades)), (1, 1, 2))
    conditions = {row["Condition"]: row["Description"] for row in table(package, "LaunchCondition")}
    if len(older) == 1:
        attributes = int(older[0]["Attributes"])
        expect("the older versions' row removes them", attributes & ONLY_DETECT, 0)
        expect("the older versions' row leaves out this version", attributes & INCLUDE_MAXIMUM, 0)
    if len(newer) == 1:
        attributes = int(newer[0]["Attributes"])
        expect("the newer versions' row only detects them", attributes & ONLY_DETECT, ONLY_DETECT)
        expect("the newer versions' row leaves out this version", attributes & INCLUDE_MINIMUM, 0)
        refusal = conditions.get(f"NOT {newer[0]['ActionProperty']}")
        expect("the downgrade's refusal", refusal, DOWNGRADE_TEXT)
    # The other architecture's package, of any version, is found and stops the installation.
    (other_code,) = set(UPGRADE_CODES.values()) - {UPGRADE_CODES[arch]}
    others = [row for row in rows if row["UpgradeCode"] == other_code]
    expect("the other architecture's rows", len(others) + len(upgrades), len(rows))
    expect(
        "the other architecture's row",
        [(row["VersionMin"], row["VersionMax"], int(row["Attributes"])) for row in others],
        [("0.0.0", "", ONLY_DETECT | INCLUDE_MINIMUM)],
    )
    if len(others) == 1:
        refusal = conditions.get(f"NOT {others[0]['ActionProperty']}")
        expect("the other architecture's refusal", refusal, OTHER_TEXT)
    sequence = [row["Action"] for row in table(package, "InstallExecuteSequence")]
    expect("the older version's removal", "RemoveExistingProducts" in sequence, True)

    # Stored in code page 1250: Windows reads the texts by the code page the package names.
    expect("the code page", codepage(package), "1250")
    with open(package, "rb") as file:
        content = file.read()
    for text in [SHORTCUT_TEXT, DOWNGRADE_TEXT, OTHER_TEXT]:
        expect(f"'{text[:20]}...' stored in code page 1250", text.encode("cp1250") in content, True)

    info = summary(package)
    expect("the summary's code page", info.get("1"), "1250")
    expect("the summary's template", info.get("7"), TEMPLATES[arch])
    expect("the summary's comments in Polish", "użytkowników" in info.get("6", ""), True)
    if epoch is not None:
        when = time.strftime("%Y/%m/%d %H:%M:%S", time.gmtime(epoch))
        expect("the time of creation", info.get("12"), when)
        expect("the time of saving", info.get("13"), when)
        # Rounded down to even seconds, as the cabinet keeps them.
        even = epoch - epoch % 2
        expect("the files' times", cabinet_times(package), {"Liczmanek.exe": even, "CZYTAJ.TXT": even})
    return properties.get("ProductCode"), info.get("9")


def make(script, arch, package_version, output, inputs):
    environment = dict(os.environ, SOURCE_DATE_EPOCH=str(EPOCH), TZ="Pacific/Auckland")
    command = ["bash", script, *inputs, package_version, maker, arch, output]
    subprocess.run(command, check=True, env=environment)
    return output


built_codes = check(built, built_arch, version, None)
fields = version.split(".")
fields[2] = str(int(fields[2]) + 1)
higher = ".".join(fields)
with tempfile.TemporaryDirectory() as work:
    # make-msi with the scripts it calls, in another folder.
    source = os.path.dirname(os.path.dirname(os.path.abspath(make_msi)))
    copy = os.path.join(work, "elsewhere")
    for folder in ["installer", "scripts"]:
        shutil.copytree(os.path.join(source, folder), os.path.join(copy, folder))
    # The same files, with other times.
    inputs = [program, readme, icon]
    copies = []
    for path in inputs:
        copies.append(os.path.join(work, os.path.basename(path)))
        shutil.copyfile(path, copies[-1])
        os.utime(copies[-1], (EPOCH - 86400, EPOCH - 86400))
    codes = {}
    for arch in ["x86", "x64"]:
        here = make(make_msi, arch, version, os.path.join(work, f"here-{arch}.msi"), inputs)
        there_script = os.path.join(copy, "installer", "make-msi")
        there = make(there_script, arch, version, os.path.join(work, f"there-{arch}.msi"), copies)
        with open(here, "rb") as first, open(there, "rb") as second:
            if first.read() != second.read():
                failures.append(f"the {arch} package made from another folder is not the same bytes")
        upgrade = make(make_msi, arch, higher, os.path.join(work, f"higher-{arch}.msi"), inputs)
        codes[arch] = check(here, arch, version, EPOCH)
        codes[arch + " higher"] = check(upgrade, arch, higher, EPOCH)
    if codes[built_arch] != built_codes:
        failures.append("the build's package has other codes than make-msi gives its version")
    every = [code for pair in codes.values() for code in pair]
    if len(set(every)) != len(every) or None in every:
        failures.append(f"the product and package codes are not each their own: {codes}")

for failure in failures:
    print(f"FAIL: {failure}")
print(f"msi tables of {os.path.basename(built)} and of both architectures: {len(failures)} failed")
sys.exit(1 if failures else 0)
