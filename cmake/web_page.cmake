# The demo as one self-contained web page, built with Emscripten (emcmake):
# build-web/fourier-demo.html holds the page, the script and the WebAssembly.
#
# Asyncify lets delayMs and waitKey sleep on the browser's timers and events
# while the program keeps its one straight pass. No indirect call lies on the
# way to a sleep (main, runDemo, delayMs or waitKey), so indirect calls are
# left uninstrumented, which keeps the page small.
add_library(gfx_web STATIC gfx/window_drawing.cpp gfx/web_window.cpp)
target_link_libraries(gfx_web PUBLIC gfx_raster PRIVATE gfx_page_support)

set(FOURIER_PAGE_TEMPLATE ${PROJECT_SOURCE_DIR}/gfx/web_page.html)
set(FOURIER_PAGE_SCRIPT ${PROJECT_SOURCE_DIR}/gfx/web_window.js)
add_executable(fourier-demo app/main.cpp)
target_link_libraries(fourier-demo PRIVATE demo gfx_web)
set_target_properties(fourier-demo PROPERTIES SUFFIX ".html" LINK_DEPENDS "${FOURIER_PAGE_TEMPLATE};${FOURIER_PAGE_SCRIPT}")
target_link_options(fourier-demo PRIVATE
  -sASYNCIFY
  -sASYNCIFY_IGNORE_INDIRECT
  -sASYNCIFY_IMPORTS=pageAwaitWake
  -sSINGLE_FILE
  -sENVIRONMENT=web
  # The HTML minifier of Emscripten 3.1 fails inside htmlmin.
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=callMain
  --js-library ${FOURIER_PAGE_SCRIPT}
  --shell-file ${FOURIER_PAGE_TEMPLATE})
