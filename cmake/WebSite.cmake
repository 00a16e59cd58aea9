# Completes the site after the game is linked (cmake -P): the page, the manifest, the icons and the
# fonts (cut down to the glyphs the game draws) beside wordwheel.js and wordwheel.wasm, the service
# worker with the list of those files and a cache name made from their contents, so each new build
# replaces the cached site, and a Brotli and a gzip copy beside each file for a server to send.
set(PAGE ${SOURCE_DIR}/src/backends/web/page)
file(COPY ${PAGE}/index.html ${PAGE}/page-description.js ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
set(icons wordwheel.svg icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
list(TRANSFORM icons PREPEND ${SOURCE_DIR}/data/ OUTPUT_VARIABLE icon_files)
file(COPY ${icon_files} DESTINATION ${SITE})
file(REMOVE ${SITE}/wordwheel.png)
execute_process(
  COMMAND ${SOURCE_DIR}/scripts/lib/subset-fonts.py --from ${FONT_DIR} --to ${SITE}/fonts
          --text-from ${SOURCE_DIR}/src --text-from ${SOURCE_DIR}/data DejaVuSans-Bold.ttf DejaVuSans.ttf
  RESULT_VARIABLE cut)
if(NOT cut EQUAL 0)
  message(FATAL_ERROR "the fonts could not be cut down (pyftsubset, from Debian's fonttools)")
endif()

set(files index.html page-description.js manifest.webmanifest wordwheel.js wordwheel.wasm ${icons}
          fonts/DejaVuSans-Bold.ttf fonts/DejaVuSans.ttf)
set(digests "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
list(TRANSFORM files PREPEND "\"./" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "\"")
list(JOIN quoted ", " SITE_FILES)
set(CACHE_NAME "wordwheel-${version}")
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)

execute_process(COMMAND node ${SOURCE_DIR}/scripts/lib/compress-site.mjs ${SITE} RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "the site's compressed copies could not be written (node)")
endif()
