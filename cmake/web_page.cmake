# The demo and the explorer as self-contained web pages, built with Emscripten
# (emcmake): build-web/fourier-demo.html and build-web/fourier-explore.html
# each hold the page, the script and the WebAssembly.
#
# Asyncify lets the waits sleep on the browser's timers and events while the
# programs keep their straight passes. No indirect call lies on the way to a
# sleep (main, the program, a wait), so indirect calls are left
# uninstrumented, which keeps the pages small.
add_library(web_window STATIC window/window_drawing.cpp web/web_window.cpp web/web_sound.cpp
                              web/web_page_state.cpp)
target_link_libraries(web_window PUBLIC raster PRIVATE web_support)
add_library(web_files STATIC web/web_saved_file.cpp)
target_link_libraries(web_files PUBLIC raster)

set(FOURIER_PAGE_TEMPLATE ${PROJECT_SOURCE_DIR}/web/web_page.html.in)
set(FOURIER_PAGE_SCRIPT ${PROJECT_SOURCE_DIR}/web/web_window.js)
set(FOURIER_SOUND_SCRIPT ${PROJECT_SOURCE_DIR}/web/web_sound.js)

# add_web_page(NAME MAIN ENDED_TEXT REPLAY_TEXT [CONTROLS_FILE] LIBRARIES...)
# The linker lays out the WebAssembly's functions in the order in which it
# takes objects from the libraries, so LIBRARIES' order is part of the page's
# bytes: the program's own libraries come before the window backend's.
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
  target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${ARGN} web_window)
  set_target_properties(${name} PROPERTIES SUFFIX ".html"
                        LINK_DEPENDS "${page};${FOURIER_PAGE_SCRIPT};${FOURIER_SOUND_SCRIPT}")
  target_link_options(${name} PRIVATE
    -sASYNCIFY
    -sASYNCIFY_IGNORE_INDIRECT
    -sASYNCIFY_IMPORTS=pageAwaitWake
    -sSINGLE_FILE
    -sENVIRONMENT=web
    # No files but standard output and error: --samples's reading has no
    # command line in a page, and Emscripten's file system would add 50 KB.
    -sFILESYSTEM=0
    # The HTML minifier of Emscripten 3.1 fails inside htmlmin.
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=callMain
    # SHELL: keeps each option with its file: CMake drops a repeated option.
    "SHELL:--js-library ${FOURIER_PAGE_SCRIPT}"
    "SHELL:--js-library ${FOURIER_SOUND_SCRIPT}"
    --shell-file ${page})
endfunction()

add_web_page(fourier-demo app/main.cpp
             "The demonstration has ended." "Play again" "" demo scene)
add_web_page(fourier-explore app/explore_page_main.cpp
             "The explorer has closed." "Open it again"
             ${PROJECT_SOURCE_DIR}/web/web_explore_controls.html explorer web_files)
# Within 200 KB as one file (see the top CMakeLists.txt), with the smaller of
# Emscripten's allocators: the explorer allocates a little a key, never a
# frame. Its formula field hands lines to the program, its canvas the pointer
# and its file picker samples (web_window.cpp, web_window.js).
target_link_options(fourier-explore PRIVATE -Oz -sMALLOC=emmalloc
                    -sEXPORTED_FUNCTIONS=_main,_pageEnterLine,_pageTakePointer,_pageEnterSamples)
