# Says whether a setup program made by NSIS carries a given file as it is, byte for byte: its one
# solid LZMA stream, unpacked, holds each packed file whole.
# Arguments: the setup program, the file. Exit status 0 when it does, 1 when it does not.
import lzma
import struct
import sys

setup, wanted = sys.argv[1:3]
with open(setup, "rb") as file:
    content = file.read()
with open(wanted, "rb") as file:
    wanted_bytes = file.read()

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
sys.exit(0 if wanted_bytes in unpacked else 1)
