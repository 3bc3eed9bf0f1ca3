// The page's side of the browser window layer (web_window.cpp): what C++
// cannot do through Emscripten's HTML5 API. Linked with --js-library; the
// page (web_page.html) holds the elements named here.
mergeInto(LibraryManager.library, {
  // 0 when the page has no canvas to draw on.
  pageOpenWindow: function (width, height, title) {
    const canvas = document.getElementById('canvas');
    if (!canvas) return 0;
    document.title = UTF8ToString(title);
    canvas.width = width;
    canvas.height = height;
    canvas.style.setProperty('--aspect', width / height);
    canvas.hidden = false;
    document.getElementById('ended').hidden = true;
    return 1;
  },

  // rgba: width * height pixels of 4 bytes, in the module's memory.
  pageShowPicture: function (rgba, width, height, description) {
    const canvas = document.getElementById('canvas');
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    canvas.setAttribute('aria-label', UTF8ToString(description));
  },

  pageCloseWindow: function () {
    document.getElementById('canvas').hidden = true;
    document.getElementById('ended').hidden = false;
  },

  // Sleeps, through Asyncify, until pageWake is called or ms pass (ms < 0:
  // no limit). Listed in ASYNCIFY_IMPORTS, so the callers that wait are
  // instrumented.
  pageAwaitWake: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      let timer = null;
      let woken = false;
      Module.fourierWake = function () {
        if (woken) return; // a key and the time limit, or two keys, at once
        woken = true;
        Module.fourierWake = null;
        if (timer !== null) clearTimeout(timer);
        wakeUp();
      };
      if (ms >= 0) timer = setTimeout(Module.fourierWake, ms);
    });
  },

  // Called from an event callback, which is itself WebAssembly: the sleeper
  // resumes in a microtask, once the callback has returned, never on top of
  // the callback's stack.
  pageWake: function () {
    const wake = Module.fourierWake;
    if (wake) queueMicrotask(wake);
  },
});
