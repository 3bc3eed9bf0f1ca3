// The page's side of the browser window layer (web_window.cpp): what C++
// cannot do through Emscripten's HTML5 API. Linked with --js-library; the
// page (web_page.html.in) holds the elements named here.
mergeInto(LibraryManager.library, {
  // 0 when the page has no canvas to draw on.
  pageOpenWindow__deps: ['malloc', 'free'],
  pageOpenWindow: function (width, height, title) {
    const canvas = document.getElementById('canvas');
    if (!canvas) return 0;
    document.title = UTF8ToString(title);
    canvas.width = width;
    canvas.height = height;
    canvas.style.setProperty('--aspect', width / height);
    canvas.hidden = false;
    document.getElementById('ended').hidden = true;
    // The pointer on the canvas, for a page whose program takes it: mouse, pen
    // and touch alike, in picture pixels, the drag kept by the canvas.
    if (Module._pageTakePointer && !canvas.fourierPointer) {
      canvas.fourierPointer = true;
      const send = function (code, event) {
        const box = canvas.getBoundingClientRect();
        const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
        const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
        Module._pageTakePointer(code, x, y);
      };
      const kPointerPress = (1 << 30) | 1002;
      canvas.addEventListener('pointerdown', function (event) {
        if (event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
        send(kPointerPress, event);
      });
      canvas.addEventListener('pointermove', function (event) {
        if (canvas.hasPointerCapture(event.pointerId)) send(kPointerPress + 1, event);
      });
      const release = function (event) {
        if (!canvas.hasPointerCapture(event.pointerId)) return;
        canvas.releasePointerCapture(event.pointerId);
        send(kPointerPress + 2, event);
      };
      canvas.addEventListener('pointerup', release);
      canvas.addEventListener('pointercancel', release);
    }
    // Strings for the program, copied into its memory for the call alone.
    const withStrings = function (strings, call) {
      const copies = strings.map(function (string) {
        const size = lengthBytesUTF8(string) + 1;
        const at = _malloc(size);
        stringToUTF8(string, at, size);
        return at;
      });
      call.apply(null, copies);
      copies.forEach(function (at) { _free(at); });
    };
    // The formula field's line (web_page.html.in).
    if (Module._pageEnterLine) {
      Module.fourierEnterLine = function (line) {
        withStrings([line], Module._pageEnterLine);
      };
    }
    // "Load samples": the file's name and at most one byte past what the
    // program takes (samples_file.cpp), for it to check and refuse.
    const picker = document.getElementById('samples-file');
    if (picker && Module._pageEnterSamples && !picker.fourierSamples) {
      picker.fourierSamples = true;
      const kLargestSamplesFile = 16 << 20;
      picker.addEventListener('change', function () {
        const file = picker.files[0];
        if (!file) return;
        file.slice(0, kLargestSamplesFile + 1).text().then(function (text) {
          withStrings([file.name, text], Module._pageEnterSamples);
          picker.value = '';
        });
      });
    }
    const controls = document.getElementById('controls');
    if (controls) controls.hidden = false;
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
    const controls = document.getElementById('controls');
    if (controls) controls.hidden = true;
    document.getElementById('ended').hidden = false;
  },

  // Offers an indexed-colour PNG as a download named name: rows holds its
  // scanlines (each a filter byte and the pixels, 4 bits each), palette its
  // colours as RGB. The browser's deflate compresses the rows; the chunks and
  // their CRCs are put together here. 0 when the browser cannot compress.
  pageDownloadPng__deps: ['$offerDownload'],
  pageDownloadPng: function (name, rows, rowsLength, width, height, palette, colours) {
    if (typeof CompressionStream !== 'function') return 0;
    const fileName = UTF8ToString(name);
    const scanlines = HEAPU8.slice(rows, rows + rowsLength);
    const rgb = HEAPU8.slice(palette, palette + colours * 3);
    const crcTable = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c >>> 0;
    }
    const chunk = function (type, data) {
      const out = new Uint8Array(12 + data.length);
      const view = new DataView(out.buffer);
      view.setUint32(0, data.length);
      for (let i = 0; i < 4; ++i) out[4 + i] = type.charCodeAt(i);
      out.set(data, 8);
      let crc = 0xffffffff;
      for (let i = 4; i < 8 + data.length; ++i) crc = crcTable[(crc ^ out[i]) & 0xff] ^ (crc >>> 8);
      view.setUint32(8 + data.length, (crc ^ 0xffffffff) >>> 0);
      return out;
    };
    const header = new Uint8Array(13);
    const headerView = new DataView(header.buffer);
    headerView.setUint32(0, width);
    headerView.setUint32(4, height);
    header.set([4, 3, 0, 0, 0], 8); // 4 bits, palette colour, deflate, filters, no interlace
    const compressed = new Blob([scanlines]).stream().pipeThrough(new CompressionStream('deflate'));
    new Response(compressed).arrayBuffer().then(function (zlib) {
      const signature = new Uint8Array([137, 80, 78, 71, 13, 10, 26, 10]);
      const file = new Blob([signature, chunk('IHDR', header), chunk('PLTE', rgb),
        chunk('IDAT', new Uint8Array(zlib)), chunk('IEND', new Uint8Array(0))],
        { type: 'image/png' });
      offerDownload(file, fileName);
    });
    return 1;
  },

  // Offers text as a download named name, of the given media type.
  pageDownloadText__deps: ['$offerDownload'],
  pageDownloadText: function (name, text, type) {
    offerDownload(new Blob([UTF8ToString(text)], { type: UTF8ToString(type) }),
      UTF8ToString(name));
  },

  // The browser's download of a blob, named name.
  $offerDownload: function (blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  },

  // The page's URL fragment without its '#', as UTF-8 into buffer, cut to
  // fit capacity bytes with the terminating 0.
  pageLinkedState: function (buffer, capacity) {
    stringToUTF8(window.location.hash.replace(/^#/, ''), buffer, capacity);
    return 0;
  },

  // The state in the fragment, replacing the history entry: a key is not a page to go back to.
  pageShowLinkedState: function (state) {
    const fragment = '#' + UTF8ToString(state);
    if (window.location.hash !== fragment) history.replaceState(null, '', fragment);
  },

  // The formula field and its error, always as text, never as markup.
  pageShowFormula: function (formula, error) {
    const field = document.getElementById('formula-text');
    const problem = document.getElementById('formula-error');
    if (!field || !problem) return;
    field.value = UTF8ToString(formula);
    problem.textContent = UTF8ToString(error);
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
