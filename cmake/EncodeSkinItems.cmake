# Encodes the skin items of the window description's text as formc, the description's own reader,
# lists them ("FILE|LEVEL|PAYLOAD"): each bitmap of SKIN_DIR by dane-pack at its level into its
# payload file in OUTPUT_DIR. Writes DEPFILE, which makes STAMP depend on the bitmaps read, then
# STAMP. Run by the resources' build as
#   cmake -DFORMC=.. -DDANE_PACK=.. -DDESCRIPTION=TEXT -DSKIN_DIR=.. -DOUTPUT_DIR=.. -DSTAMP=..
#         -DDEPFILE=.. -P EncodeSkinItems.cmake
execute_process(COMMAND ${FORMC} items ${DESCRIPTION}
                OUTPUT_VARIABLE listed RESULT_VARIABLE result ERROR_VARIABLE message)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "formc items ${DESCRIPTION}: ${message}")
endif()
string(REPLACE "\n" ";" items "${listed}")
set(bitmaps)
foreach(item IN LISTS items)
  if(item STREQUAL "")
    continue()
  endif()
  string(REPLACE "|" ";" parts "${item}")
  list(GET parts 0 bitmap)
  list(GET parts 1 level)
  list(GET parts 2 payload)
  execute_process(COMMAND ${DANE_PACK} ${level} ${SKIN_DIR}/${bitmap} ${OUTPUT_DIR}/${payload}
                  OUTPUT_QUIET RESULT_VARIABLE result ERROR_VARIABLE message)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dane-pack ${level} ${bitmap}: ${message}")
  endif()
  list(APPEND bitmaps ${SKIN_DIR}/${bitmap})
endforeach()
# A space in a path is escaped, as make's rules and Ninja's depfiles take it.
list(PREPEND bitmaps ${DESCRIPTION})
list(TRANSFORM bitmaps REPLACE " " "\\\\ ")
string(REPLACE " " "\\ " target "${STAMP}")
list(JOIN bitmaps " " dependencies)
file(WRITE ${DEPFILE} "${target}: ${dependencies}\n")
file(TOUCH ${STAMP})
