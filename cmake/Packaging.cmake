# Installing the desktop game (`cmake --install`) and its Debian package (CPack, through
# scripts/package): the binary, the desktop entry and icons, the AppStream file, the manual page,
# the documentation directory (copyright, changelog, the script language). The templates in data/
# get the version from project(VERSION) and the release date from WORDWHEEL_RELEASE_DATE.
# The font is not copied: the game reads the system's DejaVu Sans (fonts-dejavu-core).
include(GNUInstallDirs)

set(WORDWHEEL_HOMEPAGE "https://example.com/wordwheel" CACHE STRING
    "The game's home page; the AppStream file links to it and finds the screenshots under it")
# The AppStream component id: reverse-DNS of the home page's domain. Software centres key ratings,
# reviews and updates on it, so it never changes once published.
set(WORDWHEEL_APPSTREAM_ID com.example.wordwheel)
set(WORDWHEEL_MAINTAINER "The Wordwheel developers <wordwheel@example.com>")
set(WORDWHEEL_DOC_DIR ${CMAKE_INSTALL_FULL_DOCDIR})

# Writes a generated file only when its content changes, so nothing rebuilds or reinstalls for nothing.
function(wordwheel_write_file path content)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()

# ---- the copyright file --------------------------------------------------------------------------
# /usr/share/doc/wordwheel/copyright in Debian's machine-readable format, one paragraph a work:
#   wordwheel_copyright(FILES <source paths> COPYRIGHT <holders> LICENSE <short name> TEXT <licence file>
#                       [COMMENT <what the work is to the game>])
# The licence file (a path in the source tree) is copied in as it stands.
set_property(GLOBAL PROPERTY WORDWHEEL_COPYRIGHT_PARAGRAPHS "")
function(wordwheel_copyright)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "COPYRIGHT;LICENSE;TEXT;COMMENT" "FILES")
  cmake_path(ABSOLUTE_PATH arg_TEXT BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE text_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text_file})
  # The text goes in indented by one space, an empty line as " ." (Debian's control-file syntax).
  file(READ ${text_file} text)
  string(REGEX REPLACE "[ \t\r]+\n" "\n" text "${text}")
  string(REGEX REPLACE "^\n+|\n+$" "" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  list(JOIN arg_FILES " " files)
  set(paragraph "\nFiles: ${files}\nCopyright: ${arg_COPYRIGHT}\n")
  if(arg_COMMENT)
    string(APPEND paragraph "Comment: ${arg_COMMENT}\n")
  endif()
  string(APPEND paragraph "License: ${arg_LICENSE}\n ${text}\n")
  set_property(GLOBAL APPEND_STRING PROPERTY WORDWHEEL_COPYRIGHT_PARAGRAPHS "${paragraph}")
endfunction()

wordwheel_copyright(FILES * COPYRIGHT "2026 The Wordwheel developers" LICENSE Expat TEXT ./LICENSE)
wordwheel_copyright(FILES data/wordwheel.png data/wordwheel.svg
  COPYRIGHT "2003 Bitstream, Inc.; DejaVu changes are in the public domain" LICENSE bitstream-vera
  TEXT data/licenses/DejaVu.txt
  COMMENT "The icon's letters are drawn in DejaVu Sans Bold; the game draws its text with DejaVu Sans from the fonts-dejavu-core package.")
wordwheel_copyright(FILES src/levels/WordMeaningsTable.cpp COPYRIGHT "2006 Princeton University" LICENSE WordNet-3.0
  TEXT src/levels/WordNet-LICENSE COMMENT "The word meanings the game shows are taken from WordNet 3.0.")

get_property(paragraphs GLOBAL PROPERTY WORDWHEEL_COPYRIGHT_PARAGRAPHS)
wordwheel_write_file(${CMAKE_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Wordwheel
Upstream-Contact: ${WORDWHEEL_MAINTAINER}
Source: ${WORDWHEEL_HOMEPAGE}
${paragraphs}")

# ---- the AppStream file, the manual page and the Debian changelog ------------------------------
set(WORDWHEEL_METAINFO ${CMAKE_BINARY_DIR}/${WORDWHEEL_APPSTREAM_ID}.metainfo.xml)
configure_file(data/wordwheel.metainfo.xml.in ${WORDWHEEL_METAINFO} @ONLY)
configure_file(data/wordwheel.6.in ${CMAKE_BINARY_DIR}/wordwheel.6 @ONLY)

# Debian wants the day of the week in its dates (Sakamoto's method; 0 is Sunday).
function(wordwheel_debian_date iso out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso}")
  if(NOT matched)
    message(FATAL_ERROR "a release date should read YYYY-MM-DD, not \"${iso}\"")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} weekday_name)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# One changelog entry a release of the AppStream file, newest first, each paragraph or list item
# of its description one item, wrapped to 80 columns.
function(wordwheel_debian_changelog metainfo out)
  file(READ ${metainfo} xml)
  set(changelog "")
  while(TRUE)
    string(FIND "${xml}" "<release " start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${xml}" ${start} -1 xml)
    string(FIND "${xml}" "</release>" end)
    string(SUBSTRING "${xml}" 0 ${end} release)
    string(SUBSTRING "${xml}" ${end} -1 xml)
    string(REGEX MATCH "version=\"([^\"]+)\"" _ "${release}")
    set(version ${CMAKE_MATCH_1})
    string(REGEX MATCH "date=\"([^\"]+)\"" _ "${release}")
    wordwheel_debian_date("${CMAKE_MATCH_1}" date)
    string(APPEND changelog "${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n")
    string(REGEX MATCHALL "<(p|li)>[^<]+</(p|li)>" items "${release}")
    foreach(item IN LISTS items)
      string(REGEX REPLACE "</?(p|li)>" "" item "${item}")
      string(REGEX REPLACE "[ \t\r\n]+" " " item "${item}")
      string(STRIP "${item}" item)
      string(REPLACE "&lt;" "<" item "${item}")
      string(REPLACE "&gt;" ">" item "${item}")
      string(REPLACE "&amp;" "&" item "${item}")
      string(REPLACE " " ";" words "${item}")
      set(line "  *")
      foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 80)
          string(APPEND changelog "${line}\n")
          set(line "   ")
        endif()
        string(APPEND line " ${word}")
      endforeach()
      string(APPEND changelog "${line}\n")
    endforeach()
    string(APPEND changelog "\n -- ${WORDWHEEL_MAINTAINER}  ${date}\n\n")
  endwhile()
  string(STRIP "${changelog}" changelog)
  wordwheel_write_file(${out} "${changelog}\n")
endfunction()
wordwheel_debian_changelog(${WORDWHEEL_METAINFO} ${CMAKE_BINARY_DIR}/changelog)

# Debian keeps manual pages and changelogs compressed, with no name or time in the gzip header.
find_program(WORDWHEEL_GZIP gzip)
foreach(name wordwheel.6 changelog)
  if(WORDWHEEL_GZIP)
    execute_process(COMMAND ${WORDWHEEL_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/${name}
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
  else()
    configure_file(${CMAKE_BINARY_DIR}/${name} ${CMAKE_BINARY_DIR}/${name}.gz COPYONLY)
    message(WARNING "gzip not found: ${name} is installed uncompressed")
  endif()
endforeach()

# ---- what is installed ---------------------------------------------------------------------------
install(TARGETS wordwheel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's notes, as Debian's own packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:wordwheel>\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES data/wordwheel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/wordwheel.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES data/wordwheel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${WORDWHEEL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/wordwheel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/copyright docs/automation.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# A lintian warning that cannot be helped is overridden there, each with its reason in a comment.
if(EXISTS ${CMAKE_SOURCE_DIR}/data/lintian-overrides)
  install(FILES data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME})
endif()

# ---- the Debian package --------------------------------------------------------------------------
# scripts/package configures a release tree with /usr, games/ for the binary (Debian keeps games'
# binaries in /usr/games) and Debian's build flags, then runs cpack there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The Wordwheel developers")
set(CPACK_PACKAGE_CONTACT ${WORDWHEEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle: spell the hidden words from a wheel of letters")
set(CPACK_PACKAGE_DESCRIPTION "Each level shows a wheel of three to six letters and rows of covered answer
boxes. Drag across the letters to spell a word; a word of the level uncovers
its boxes. 250 levels in four packs, colour themes, coins, hints, shuffle,
and daily and hourly rewards; progress is saved between games.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WORDWHEEL_HOMEPAGE})
# The libraries come from the binary (dpkg-shlibdeps); the font and the link opener are not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

# ---- checks of the installed data (the package test in scripts/test checks the package itself) ----
if(TARGET wordwheel_tests AND NOT EMSCRIPTEN)
  set(run_tool ${CMAKE_SOURCE_DIR}/cmake/run-tool.sh)
  add_test(NAME package.desktop_entry_is_valid
           COMMAND ${run_tool} desktop-file-utils desktop-file-validate ${CMAKE_SOURCE_DIR}/data/wordwheel.desktop)
  add_test(NAME package.metainfo_is_valid
           COMMAND ${run_tool} appstream appstreamcli validate --pedantic --strict --no-net ${WORDWHEEL_METAINFO})
  add_test(NAME package.manual_page_has_no_warnings
           COMMAND ${run_tool} man-db man --warnings -E UTF-8 -l -Tutf8 -Z ${CMAKE_BINARY_DIR}/wordwheel.6)
  add_test(NAME package.metainfo_screenshots_are_in_docs
           COMMAND ${CMAKE_COMMAND} -DMETAINFO=${WORDWHEEL_METAINFO} -DSCREENSHOTS=${CMAKE_SOURCE_DIR}/docs/screenshots
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckMetainfoScreenshots.cmake)
  set_tests_properties(package.desktop_entry_is_valid package.metainfo_is_valid package.manual_page_has_no_warnings
                       PROPERTIES SKIP_RETURN_CODE 77)
  # The man page is read the way lintian reads it.
  set_tests_properties(package.manual_page_has_no_warnings PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8;MANROFFSEQ=;MANWIDTH=80")
endif()
