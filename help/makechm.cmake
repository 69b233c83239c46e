# Compiles the help file: run as `cmake -P makechm.cmake` with
#   SRC     the help sources (UTF-8 pages, contents, index, project)
#   WORK    a scratch folder in the build tree
#   OUT     the finished Kavrel.chm
#   CHMCMD  the chmcmd compiler, ICONV the iconv program
#   PICDIR  optional: a folder with the coil pictures (COIL0.bmp ...)
#   TABLEDIR the wire and core tables of the pages' <!--TABLE NAME--> marks
#   CODEPAGE optional: the Windows code page of the help file's language,
#           1251 (Russian, the default) or 1252 (English)
# The sources are kept in UTF-8; the HTML Help viewer reads a help file's
# pages, contents and index in the code page of its language (Windows-1251
# for the Russian one), so every text file is converted on its way into
# WORK, and its charset declaration with it. A character that the code page
# lacks stops the build (write such signs as HTML entities: &pi; &sup2;
# &radic; ...).
foreach(var SRC WORK OUT CHMCMD ICONV)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "makechm: ${var} is not set")
  endif()
endforeach()
if(NOT DEFINED CODEPAGE)
  set(CODEPAGE 1251)
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB texts RELATIVE "${SRC}" "${SRC}/*.html" "${SRC}/*.hhc" "${SRC}/*.hhk" "${SRC}/*.hhp" "${SRC}/*.css")

set(pictures)
foreach(name ${texts})
  file(READ "${SRC}/${name}" text)
  string(REPLACE "charset=utf-8" "charset=windows-${CODEPAGE}" text "${text}")
  # <!--PICTURE NAME--> becomes the coil picture NAME when it is at hand.
  string(REGEX MATCHALL "<!--PICTURE [A-Z0-9]+-->" marks "${text}")
  foreach(mark ${marks})
    string(REGEX REPLACE "<!--PICTURE ([A-Z0-9]+)-->" "\\1" pic "${mark}")
    string(TOLOWER "${pic}" lower)
    if(DEFINED PICDIR AND EXISTS "${PICDIR}/${pic}.bmp")
      configure_file("${PICDIR}/${pic}.bmp" "${WORK}/${lower}.bmp" COPYONLY)
      list(APPEND pictures "${lower}.bmp")
      string(REPLACE "${mark}" "<img class=\"pic\" src=\"${lower}.bmp\" alt=\"\">" text "${text}")
    endif()
  endforeach()
  # <!--TABLE NAME--> becomes the table NAME that tools/windingdata.py made
  # from the data files (data/winding/) into TABLEDIR.
  string(REGEX MATCHALL "<!--TABLE [a-z-]+-->" tables "${text}")
  foreach(mark ${tables})
    string(REGEX REPLACE "<!--TABLE ([a-z-]+)-->" "\\1" table "${mark}")
    if(NOT DEFINED TABLEDIR OR NOT EXISTS "${TABLEDIR}/${table}.html")
      message(FATAL_ERROR "makechm: ${name} wants the table ${table}, which TABLEDIR lacks")
    endif()
    file(READ "${TABLEDIR}/${table}.html" table_text)
    string(REPLACE "${mark}" "${table_text}" text "${text}")
  endforeach()
  file(WRITE "${WORK}/${name}.utf8" "${text}")
  execute_process(COMMAND "${ICONV}" -f UTF-8 -t CP${CODEPAGE}
                  INPUT_FILE "${WORK}/${name}.utf8" OUTPUT_FILE "${WORK}/${name}"
                  ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "makechm: ${name} has a character outside Windows-${CODEPAGE}: ${err}")
  endif()
  file(REMOVE "${WORK}/${name}.utf8")
endforeach()

# The screenshots among the sources (listed in the project's [FILES]) go in
# as they are.
file(GLOB shots RELATIVE "${SRC}" "${SRC}/*.png")
foreach(shot ${shots})
  configure_file("${SRC}/${shot}" "${WORK}/${shot}" COPYONLY)
endforeach()

# The pictures join the project's file list.
if(pictures)
  list(REMOVE_DUPLICATES pictures)
  list(JOIN pictures "\n" lines)
  file(APPEND "${WORK}/Kavrel.hhp" "${lines}\n")
endif()

execute_process(COMMAND "${CHMCMD}" --no-html-scan Kavrel.hhp
                WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
file(SIZE "${WORK}/Kavrel.chm" size)
if(NOT rc EQUAL 0 OR size EQUAL 0)
  message(FATAL_ERROR "makechm: chmcmd failed (${rc}):\n${log}")
endif()
file(REMOVE "${OUT}") # a fresh file, so the build sees it newer than its sources
configure_file("${WORK}/Kavrel.chm" "${OUT}" COPYONLY)
