# The demo and the explorer as self-contained web pages, built with Emscripten
# (emcmake): build-web/fourier-demo.html and build-web/fourier-explore.html
# each hold the page, the script and the WebAssembly, compressed.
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

# The page's own scripts as they go into the pages: compressed, their local
# names shortened, by Debian's terser. Emscripten only takes out their
# whitespace, and the explorer's page must stay within 400 KB.
find_program(TERSER terser REQUIRED)
set(FOURIER_PAGE_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/page-scripts/web_window.js)
set(FOURIER_SOUND_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/page-scripts/web_sound.js)
foreach(script ${FOURIER_PAGE_SCRIPT} ${FOURIER_SOUND_SCRIPT})
  get_filename_component(script_name ${script} NAME)
  # Debian's terser finds its modules only under Debian's own Node.js path.
  add_custom_command(OUTPUT ${script}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            ${TERSER} ${PROJECT_SOURCE_DIR}/web/${script_name} --compress --mangle -o ${script}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${script_name}
    COMMENT "Compressing ${script_name}")
endforeach()
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/page-scripts)
add_custom_target(page_scripts DEPENDS ${FOURIER_PAGE_SCRIPT} ${FOURIER_SOUND_SCRIPT})

# The page's text without what only its readers need: comments, and the
# indentation of its lines. The template has no block comment inside its
# script and no '>' inside its HTML comments.
function(strip_page_text page)
  file(READ ${page} text)
  string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" text "${text}")
  string(REGEX REPLACE "<!--[^>]*-->" "" text "${text}")
  string(REGEX REPLACE "\n[ ]+" "\n" text "${text}")
  string(REGEX REPLACE "\n//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  file(WRITE ${page} "${text}")
endfunction()

# The words a page shows before its program runs, in every language.
set(FOURIER_START_WORDS ${CMAKE_CURRENT_BINARY_DIR}/start-words.json)
add_custom_command(OUTPUT ${FOURIER_START_WORDS}
  COMMAND python3 ${PROJECT_SOURCE_DIR}/web/start_words.py ${PROJECT_SOURCE_DIR}/web/start_words.js
          ${FOURIER_START_WORDS} ${catalog_dir} ${languages}
  DEPENDS ${PROJECT_SOURCE_DIR}/web/start_words.js ${PROJECT_SOURCE_DIR}/web/start_words.py
          ${catalog_files}
  VERBATIM)
add_custom_target(start_words DEPENDS ${FOURIER_START_WORDS})
add_dependencies(start_words compiled_catalogs)

# add_web_page(NAME MAIN ENDED_TEXT REPLAY_TEXT [CONTROLS_FILE] LIBRARIES...)
# The linker lays out the WebAssembly's functions in the order in which it
# takes objects from the libraries, so LIBRARIES' order is part of the page's
# bytes: the program's own libraries come before the window backend's.
function(add_web_page name main ended replay controls)
  set(PAGE_ENDED_TEXT "${ended}")
  set(PAGE_REPLAY_TEXT "${replay}")
  # A page without controls is its picture; its heading is for screen readers.
  set(PAGE_CONTROLS "<h1 class=\"unseen\">Quorvane - Tessmarid</h1>")
  set(PAGE_BODY_CLASS "")
  # The demo's page keeps the demonstration's title; the explorer's says what it is.
  set(PAGE_TITLE "Quorvane - Tessmarid")
  if(controls)
    set(PAGE_TITLE "Fourier series explorer")
    file(READ ${controls} PAGE_CONTROLS)
    set(PAGE_BODY_CLASS "with-controls")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${controls})
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/page-templates/${name}.html)
  configure_file(${FOURIER_PAGE_TEMPLATE} ${page} @ONLY)
  strip_page_text(${page})

  # Emscripten's page, script and WebAssembly go to page-parts/, and are put
  # together as one file, NAME.html (web/inline_page.py).
  add_executable(${name} ${main})
  target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${ARGN} web_window)
  add_dependencies(${name} page_scripts)
  set_target_properties(${name} PROPERTIES SUFFIX ".html" OUTPUT_NAME "${name}.parts"
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/page-parts
                        LINK_DEPENDS "${page};${FOURIER_PAGE_SCRIPT};${FOURIER_SOUND_SCRIPT};${FOURIER_START_WORDS};${PROJECT_SOURCE_DIR}/web/inline_page.py")
  add_dependencies(${name} start_words)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            python3 ${PROJECT_SOURCE_DIR}/web/inline_page.py $<TARGET_FILE:${name}>
            ${CMAKE_CURRENT_BINARY_DIR}/${name}.html ${FOURIER_START_WORDS} ${TERSER}
    COMMENT "Making ${name}.html one file")
  target_link_options(${name} PRIVATE
    -sASYNCIFY
    -sASYNCIFY_IGNORE_INDIRECT
    -sASYNCIFY_IMPORTS=pageAwaitWake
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

add_web_page(fourier-demo programs/demo_page_main.cpp
             "The demonstration has ended." "Play again" "" demo scene glyphs_catalog)
add_web_page(fourier-explore programs/explore_page_main.cpp
             "The explorer has closed." "Open it again"
             ${PROJECT_SOURCE_DIR}/web/web_explore_controls.html explorer web_files glyphs_page)
# Within 400 KB as one file (see the top CMakeLists.txt), with the smaller of
# Emscripten's allocators: the explorer allocates a little a key, never a
# frame. Its formula field hands lines to the program, its canvas the pointer
# and its file picker samples (web_window.cpp, web_window.js). Its picture is
# as large as the screen shows it, in device pixels: a 4K screen's takes
# over 40 MB, so the memory grows as it needs.
target_link_options(fourier-explore PRIVATE -Oz -sMALLOC=emmalloc -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_pageEnterLine,_pageTakePointer,_pageEnterSamples,_pageEnterLink,_pageEnterInterval,_pageEnterLesson,_pageResized,_pageEnterTerms,_pageEnterSvg,_pageEnterLanguage)
# The layout tells the program the picture's new size (web_window.cpp); drawn
# at the size shown, a large screen's picture outgrows the first 16 MB.
target_link_options(fourier-demo PRIVATE -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_pageResized)
