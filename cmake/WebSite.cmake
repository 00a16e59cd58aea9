# Completes the site after the game is linked (cmake -P): the page, the manifest, the icons and the
# fonts beside wordwheel.js and wordwheel.wasm, and the service worker with the list of those files
# and a cache name made from their contents, so each new build replaces the cached site.
set(PAGE ${SOURCE_DIR}/src/backends/web/page)
file(COPY ${PAGE}/index.html ${PAGE}/page-description.js ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(COPY ${SOURCE_DIR}/data/wordwheel.png ${SOURCE_DIR}/data/wordwheel.svg DESTINATION ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts)
file(COPY ${FONT_DIR}/DejaVuSans-Bold.ttf ${FONT_DIR}/DejaVuSans.ttf DESTINATION ${SITE}/fonts)

set(files index.html page-description.js manifest.webmanifest wordwheel.js wordwheel.wasm wordwheel.png wordwheel.svg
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
