# The demo and the explorer as self-contained web pages, built with Emscripten
# (emcmake): build-web/fourier-demo.html and build-web/fourier-explore.html
# each hold the page, the script and the WebAssembly.
#
# Asyncify lets the waits sleep on the browser's timers and events while the
# programs keep their straight passes. No indirect call lies on the way to a
# sleep (main, the program, a wait), so indirect calls are left
# uninstrumented, which keeps the pages small.
add_library(gfx_web STATIC gfx/window_drawing.cpp gfx/web_window.cpp)
target_link_libraries(gfx_web PUBLIC gfx_raster PRIVATE gfx_page_support)
add_library(gfx_web_files STATIC gfx/web_picture_file.cpp)
target_link_libraries(gfx_web_files PUBLIC gfx_raster)

set(FOURIER_PAGE_TEMPLATE ${PROJECT_SOURCE_DIR}/gfx/web_page.html.in)
set(FOURIER_PAGE_SCRIPT ${PROJECT_SOURCE_DIR}/gfx/web_window.js)

# add_web_page(NAME MAIN ENDED_TEXT REPLAY_TEXT [CONTROLS_FILE] LIBRARIES...)
function(add_web_page name main ended replay controls)
  set(PAGE_ENDED_TEXT "${ended}")
  set(PAGE_REPLAY_TEXT "${replay}")
  set(PAGE_CONTROLS "")
  set(PAGE_BODY_CLASS "")
  if(controls)
    file(READ ${controls} PAGE_CONTROLS)
    set(PAGE_BODY_CLASS "with-controls")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${controls})
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/page-templates/${name}.html)
  configure_file(${FOURIER_PAGE_TEMPLATE} ${page} @ONLY)

  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN} gfx_web)
  set_target_properties(${name} PROPERTIES SUFFIX ".html"
                        LINK_DEPENDS "${page};${FOURIER_PAGE_SCRIPT}")
  target_link_options(${name} PRIVATE
    -sASYNCIFY
    -sASYNCIFY_IGNORE_INDIRECT
    -sASYNCIFY_IMPORTS=pageAwaitWake
    -sSINGLE_FILE
    -sENVIRONMENT=web
    # The HTML minifier of Emscripten 3.1 fails inside htmlmin.
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=callMain
    --js-library ${FOURIER_PAGE_SCRIPT}
    --shell-file ${page})
endfunction()

add_web_page(fourier-demo app/main.cpp
             "The demonstration has ended." "Play again" "" demo)
add_web_page(fourier-explore app/explore_main.cpp
             "The explorer has closed." "Open it again"
             ${PROJECT_SOURCE_DIR}/gfx/web_explore_controls.html explorer gfx_web_files)
