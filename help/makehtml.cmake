# Writes the help pages as a plain HTML folder for a web browser: run as
# `cmake -P makehtml.cmake` with
#   SRC     the help sources (UTF-8 pages, contents, style)
#   OUT     the folder to fill (<build>/bin/help)
#   PICDIR  optional: a folder with the coil pictures (COIL0.bmp ...)
#   TABLEDIR the wire and core tables of the pages' <!--TABLE NAME--> marks
#   LANG    optional: en for the English pages (the texts this script adds
#           itself, the link to the contents and its title, are then English)
# Under Wine the help viewer has no HTML engine and shows empty pages, so the
# program opens these pages in the system's browser instead of Kavrel.chm.
# They are the same pages in UTF-8, with the coil pictures put in as for the
# help file; the viewer's contents pane becomes a page of its own,
# contents.html, made from Kavrel.hhc, and every page starts with a link to
# it, so that every page is reached from the first one, index.html.
cmake_minimum_required(VERSION 3.20)
foreach(var SRC OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "makehtml: ${var} is not set")
  endif()
endforeach()

get_filename_component(SRC "${SRC}" ABSOLUTE)
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
configure_file("${SRC}/kavrel.css" "${OUT}/kavrel.css" COPYONLY)
# The screenshots among the sources, as they are.
file(GLOB shots RELATIVE "${SRC}" "${SRC}/*.png")
foreach(shot ${shots})
  configure_file("${SRC}/${shot}" "${OUT}/${shot}" COPYONLY)
endforeach()

set(nav_text "Содержание")
set(contents_title "Kavrel: содержание справки")
set(contents_heading "Содержание справки Kavrel")
if(DEFINED LANG AND LANG STREQUAL "en")
  set(nav_text "Contents")
  set(contents_title "Kavrel: help contents")
  set(contents_heading "Kavrel help contents")
elseif(DEFINED LANG AND NOT LANG STREQUAL "ru")
  message(FATAL_ERROR "makehtml: LANG is ${LANG}, not ru or en")
endif()
set(nav "<p class=\"nav\"><a href=\"contents.html\">${nav_text}</a></p>")
file(GLOB pages RELATIVE "${SRC}" "${SRC}/*.html")
foreach(name ${pages})
  file(READ "${SRC}/${name}" text)
  # <!--PICTURE NAME--> becomes the coil picture NAME when it is at hand.
  string(REGEX MATCHALL "<!--PICTURE [A-Z0-9]+-->" marks "${text}")
  foreach(mark ${marks})
    string(REGEX REPLACE "<!--PICTURE ([A-Z0-9]+)-->" "\\1" pic "${mark}")
    string(TOLOWER "${pic}" lower)
    if(DEFINED PICDIR AND EXISTS "${PICDIR}/${pic}.bmp")
      configure_file("${PICDIR}/${pic}.bmp" "${OUT}/${lower}.bmp" COPYONLY)
      string(REPLACE "${mark}" "<img class=\"pic\" src=\"${lower}.bmp\" alt=\"\">" text "${text}")
    endif()
  endforeach()
  # <!--TABLE NAME--> becomes the table NAME that tools/windingdata.py made
  # from the data files (data/winding/) into TABLEDIR.
  string(REGEX MATCHALL "<!--TABLE [a-z-]+-->" tables "${text}")
  foreach(mark ${tables})
    string(REGEX REPLACE "<!--TABLE ([a-z-]+)-->" "\\1" table "${mark}")
    if(NOT DEFINED TABLEDIR OR NOT EXISTS "${TABLEDIR}/${table}.html")
      message(FATAL_ERROR "makehtml: ${name} wants the table ${table}, which TABLEDIR lacks")
    endif()
    file(READ "${TABLEDIR}/${table}.html" table_text)
    string(REPLACE "${mark}" "${table_text}" text "${text}")
  endforeach()
  string(FIND "${text}" "<body>" at)
  if(at LESS 0)
    message(FATAL_ERROR "makehtml: ${name} has no <body>")
  endif()
  string(REPLACE "<body>" "<body>\n${nav}" text "${text}")
  file(WRITE "${OUT}/${name}" "${text}")
endforeach()

# The contents: each entry of Kavrel.hhc, <OBJECT type="text/sitemap"> with
# its Name and Local, becomes a link; the lists keep their nesting.
file(READ "${SRC}/Kavrel.hhc" toc)
string(FIND "${toc}" "<OBJECT type=\"text/site properties\">" from)
if(from GREATER_EQUAL 0)
  string(SUBSTRING "${toc}" ${from} -1 rest)
  string(FIND "${rest}" "</OBJECT>" length)
  string(SUBSTRING "${toc}" 0 ${from} head)
  math(EXPR length "${length} + 9")
  string(SUBSTRING "${rest}" ${length} -1 rest)
  set(toc "${head}${rest}")
endif()
string(REGEX REPLACE
       "<OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"([^\"]+)\"><param name=\"Local\" value=\"([^\"]+)\"></OBJECT>"
       "<a href=\"\\2\">\\1</a>" toc "${toc}")
if(toc MATCHES "<OBJECT")
  message(FATAL_ERROR "makehtml: Kavrel.hhc has an entry of another form")
endif()
string(REGEX REPLACE ".*<BODY>\n" "" toc "${toc}")
string(REGEX REPLACE "</BODY>.*" "" toc "${toc}")
file(WRITE "${OUT}/contents.html"
"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">
<html>
<head>
<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">
<title>${contents_title}</title>
<link rel=\"stylesheet\" type=\"text/css\" href=\"kavrel.css\">
</head>
<body>
<h1>${contents_heading}</h1>
${toc}</body>
</html>
")
