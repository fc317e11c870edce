# zlib compiled from Debian's source package, which scripts/bootstrap unpacks, as the target
# ZLIB::ZLIB: for the web build, since emscripten's own zlib port would download at build time.
set(ZLIB_SOURCE /usr/local/src/zlib CACHE PATH "zlib's source, from Debian's source package")
if(NOT EXISTS ${ZLIB_SOURCE}/zlib.h)
  message(FATAL_ERROR "no zlib source in ${ZLIB_SOURCE} (scripts/bootstrap fetches it)")
endif()
add_library(zlib_from_source STATIC
  ${ZLIB_SOURCE}/adler32.c
  ${ZLIB_SOURCE}/compress.c
  ${ZLIB_SOURCE}/crc32.c
  ${ZLIB_SOURCE}/deflate.c
  ${ZLIB_SOURCE}/infback.c
  ${ZLIB_SOURCE}/inffast.c
  ${ZLIB_SOURCE}/inflate.c
  ${ZLIB_SOURCE}/inftrees.c
  ${ZLIB_SOURCE}/trees.c
  ${ZLIB_SOURCE}/uncompr.c
  ${ZLIB_SOURCE}/zutil.c
)
# zconf.h stands beside zlib.h in the source; unistd.h is there in emscripten's C library.
target_compile_definitions(zlib_from_source PRIVATE HAVE_UNISTD_H)
target_include_directories(zlib_from_source SYSTEM PUBLIC ${ZLIB_SOURCE})
add_library(ZLIB::ZLIB ALIAS zlib_from_source)
