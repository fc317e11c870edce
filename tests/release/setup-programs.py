# Writes the Windows programs that a setup program made by NSIS carries, as they are, byte for
# byte: the files it installs and the uninstaller it writes, each a block of its one solid LZMA
# stream. Arguments: the setup program, the folder to write them into (1.exe, 2.exe, ...).
import lzma
import os
import struct
import sys

setup, folder = sys.argv[1:3]
with open(setup, "rb") as file:
    content = file.read()

# NSIS's first header: flags, a signature, the header's size and the size of all that follows the
# flags; the stream starts after it with the LZMA properties (one byte for lc, lp and pb, then the
# dictionary's size).
signature = content.find(b"\xef\xbe\xad\xdeNullsoftInst")
if signature < 4:
    sys.exit(f"{setup}: no NSIS data")
(length,) = struct.unpack_from("<I", content, signature + 20)
stream = signature + 24
properties = content[stream]
(dictionary,) = struct.unpack_from("<I", content, stream + 1)
lzma_filter = {
    "id": lzma.FILTER_LZMA1,
    "dict_size": dictionary,
    "lc": properties % 9,
    "lp": properties // 9 % 5,
    "pb": properties // 45,
}
unpacked = lzma.LZMADecompressor(format=lzma.FORMAT_RAW, filters=[lzma_filter]).decompress(
    content[stream + 5 : signature - 4 + length]
)

# The unpacked stream: blocks, each its size in four bytes and then its bytes; the first is NSIS's
# own header.
position, count = 0, 0
while position + 4 <= len(unpacked):
    (size,) = struct.unpack_from("<I", unpacked, position)
    block = unpacked[position + 4 : position + 4 + size]
    position += 4 + size
    if block[:2] == b"MZ":
        count += 1
        with open(os.path.join(folder, f"{count}.exe"), "wb") as file:
            file.write(block)
if position != len(unpacked):
    sys.exit(f"{setup}: the stream's blocks end at {position}, not at its end, {len(unpacked)}")
