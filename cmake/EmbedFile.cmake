# Writes a C++ source that holds a file's bytes: cmake -DINPUT=FILE -DOUTPUT=SOURCE -DNAME=VARIABLE
# -P EmbedFile.cmake. The source defines `extern const std::string_view NAME`.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# Sixteen bytes a line.
string(REGEX REPLACE "(('[^']+',){16})" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made at build time from ${INPUT}; not to be edited.
#include <string_view>

namespace {
constexpr char Bytes[${size} + 1] = {
  ${bytes}'\\0'};
}  // namespace

extern const std::string_view ${NAME}(Bytes, ${size});
")
