# The game compiled to WebAssembly for a browser page (configured with emcmake; see tools/web.sh). The engine's
# web back end replaces SDL, the browser's storage replaces SQLite; the program and its asset package are made in
# program/, the page's files copied to page/, and cmake/WebSite.cmake puts them together in site/ under
# content-hashed names with the service worker that keeps them.

# Header-only libraries come from the machine's own include folder, one folder each, so nothing else of the host's
# headers can reach the browser build.
foreach(header nlohmann/json.hpp fmt/format.h)
  get_filename_component(lib ${header} DIRECTORY)
  find_path(WEB_${lib}_ROOT ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT WEB_${lib}_ROOT)
    message(FATAL_ERROR "the web build needs ${header} (Debian: nlohmann-json3-dev, libfmt-dev)")
  endif()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-headers)
  file(CREATE_LINK ${WEB_${lib}_ROOT}/${lib} ${CMAKE_BINARY_DIR}/host-headers/${lib} SYMBOLIC)
endforeach()

file(GLOB WEB_ENGINE CONFIGURE_DEPENDS src/platform/*.cpp src/platform/headless/*.cpp src/platform/web/*.cpp)
list(FILTER WEB_ENGINE EXCLUDE REGEX "/SqliteStore\\.cpp$")

set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_PROGRAM ${CMAKE_BINARY_DIR}/program)
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
add_executable(orbsiege src/main.cpp ${WEB_ENGINE} ${GAME_SOURCES})
target_include_directories(orbsiege PRIVATE src ${CMAKE_BINARY_DIR}/generated)
target_include_directories(orbsiege SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/host-headers)
target_compile_definitions(orbsiege PRIVATE FMT_HEADER_ONLY)
target_compile_options(orbsiege PRIVATE -fexceptions)
set(WEB_EXPORTS _main,_malloc,_free,_orb_web_input,_orb_web_key,_orb_web_text,_orb_web_field_at,_orb_web_wheel,_orb_web_script,_orb_web_hidden,_orb_web_visible,_orb_web_game_seconds,_orb_web_frame_percentile)
target_link_options(orbsiege PRIVATE -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=${WEB_EXPORTS} -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -sENVIRONMENT=web --preload-file ${ORBSIEGE_ASSET_DIR}@/assets)
set_target_properties(orbsiege PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_PROGRAM} SUFFIX ".js"
  LINK_DEPENDS "${ORBSIEGE_ASSET_DIR}")

# The page, its manifest and the game's own icon. Home screens want PNG icons (the manifest's 192 and 512, the
# apple-touch-icon's 180, and a maskable pair for screens that cut their own shape): the native build's iconpng
# makes them from the same SVGs, as it does the desktop install's; tools/web.sh builds it first and names it here.
file(GLOB WEB_PAGE CONFIGURE_DEPENDS web/*)
foreach(file ${WEB_PAGE})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${WEB_PAGE_DIR}/${name} COPYONLY)
endforeach()
configure_file(${ORBSIEGE_ASSET_DIR}/sprites/app_icon.svg ${WEB_SITE}/icon.svg COPYONLY)

set(ORBSIEGE_ICONPNG "" CACHE FILEPATH "the native build's iconpng, which makes the page's PNG icons")
if(NOT EXISTS "${ORBSIEGE_ICONPNG}")
  message(FATAL_ERROR "the web build makes its PNG icons with the native build's iconpng: build it "
    "(cmake --build build --target iconpng) and pass -DORBSIEGE_ICONPNG=<path>, or run tools/web.sh")
endif()
set(WEB_ICON_PNGS)
foreach(size 180 192 512)
  set(png ${WEB_SITE}/icon-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${ORBSIEGE_ICONPNG} ${ORBSIEGE_ASSET_DIR}/sprites/app_icon.svg ${size} ${png}
    DEPENDS ${ORBSIEGE_ICONPNG} ${ORBSIEGE_ASSET_DIR}/sprites/app_icon.svg VERBATIM)
  list(APPEND WEB_ICON_PNGS ${png})
endforeach()
foreach(size 192 512)
  set(png ${WEB_SITE}/icon-maskable-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${ORBSIEGE_ICONPNG} ${ORBSIEGE_ASSET_DIR}/sprites/app_icon_maskable.svg ${size} ${png}
    DEPENDS ${ORBSIEGE_ICONPNG} ${ORBSIEGE_ASSET_DIR}/sprites/app_icon_maskable.svg VERBATIM)
  list(APPEND WEB_ICON_PNGS ${png})
endforeach()
add_custom_target(web_icons ALL DEPENDS ${WEB_ICON_PNGS})

# One version of the site, put together (cmake/WebSite.cmake): index.html and sw.js are written last.
add_custom_command(OUTPUT ${WEB_SITE}/index.html ${WEB_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=${WEB_PROGRAM} -DPAGE=${WEB_PAGE_DIR} -DSITE=${WEB_SITE}
    -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  DEPENDS orbsiege ${WEB_PAGE} ${WEB_ICON_PNGS} ${WEB_SITE}/icon.svg
    ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake VERBATIM)
add_custom_target(web_site ALL DEPENDS ${WEB_SITE}/index.html)
