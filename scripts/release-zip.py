# Writes the release's zip with one time stamp, a fixed order and fixed attributes.
# Arguments: ZIP SOURCE_DATE_EPOCH PROGRAM README
import sys
import time
import zipfile

target, epoch, program, readme = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
# Zip times are local times of day with even seconds, from 1980 on; this one is read as UTC.
stamp = time.gmtime(max(epoch, 315532800))[:6]
stamp = stamp[:5] + (stamp[5] // 2 * 2,)
with open(program, "rb") as file:
    program_bytes = file.read()
with open(readme, "rb") as file:
    readme_bytes = file.read()
with zipfile.ZipFile(target, "w") as archive:
    for name, content in (("Liczmanek.exe", program_bytes), ("CZYTAJ.TXT", readme_bytes)):
        entry = zipfile.ZipInfo(name, date_time=stamp)
        entry.create_system = 0  # MS-DOS attributes, as Windows' own zips have
        entry.external_attr = 0x20  # archive
        entry.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(entry, content, compresslevel=9)
