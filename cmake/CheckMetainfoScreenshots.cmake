# A test: every screenshot the AppStream file names is one of docs/screenshots, where the home
# page's copies come from.   cmake -DMETAINFO=<file> -DSCREENSHOTS=<dir> -P CheckMetainfoScreenshots.cmake
file(READ ${METAINFO} xml)
string(REGEX MATCHALL "/screenshots/[^<]+</image>" images "${xml}")
if(NOT images)
  message(FATAL_ERROR "${METAINFO} names no screenshot")
endif()
foreach(image IN LISTS images)
  string(REGEX REPLACE "^/screenshots/|</image>$" "" name "${image}")
  if(NOT EXISTS ${SCREENSHOTS}/${name})
    message(SEND_ERROR "${METAINFO} shows ${name}, which is not in ${SCREENSHOTS}")
  endif()
endforeach()
