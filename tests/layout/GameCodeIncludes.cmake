# Game code stands on src/platform alone: it never includes SDL or SQLite, so it runs headless.
file(GLOB_RECURSE game_files
  ${SOURCE_DIR}/src/platform/* ${SOURCE_DIR}/src/levels/* ${SOURCE_DIR}/src/state/*
  ${SOURCE_DIR}/src/play/* ${SOURCE_DIR}/src/screen/* ${SOURCE_DIR}/src/menus/*
  ${SOURCE_DIR}/src/rewards/* ${SOURCE_DIR}/src/scenes/*)
set(offenders "")
foreach(file ${game_files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|sqlite3|backends/|app/)")
  if(includes)
    list(APPEND offenders "${file}: ${includes}")
  endif()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" report "${offenders}")
  message(FATAL_ERROR "game code includes a backend:\n${report}")
endif()
