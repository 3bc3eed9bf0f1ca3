// The page's side of the browser window layer (web_window.cpp): what C++
// cannot do through Emscripten's HTML5 API. Linked with --js-library; the
// page (web_page.html.in) holds the elements named here.
mergeInto(LibraryManager.library, {
  // 0 when the page has no canvas to draw on.
  pageOpenWindow__deps: ['malloc', 'free', '$pageLayout', '$svgRecords', '$pageShowPressed'],
  // pointerCodes: keys.h's kPointerPress, kPointerMove, kPointerRelease,
  // kKeyWheelUp and kKeyWheelDown, in that order, for the events sent.
  pageOpenWindow: function (width, height, title, pointerCodes) {
    const canvas = document.getElementById('canvas');
    if (!canvas) return 0;
    // The explorer's page keeps its own title, for what it is; the demo's
    // takes the window's.
    if (!document.body.classList.contains('with-controls')) document.title = UTF8ToString(title);
    canvas.width = width;
    canvas.height = height;
    canvas.hidden = false;
    document.getElementById('ended').hidden = true;
    const picture = document.getElementById('picture');
    picture.hidden = false;
    const controls = document.getElementById('controls');
    if (!picture.fourierLaidOut) {
      picture.fourierLaidOut = true;
      window.addEventListener('resize', pageLayout);
      document.addEventListener('fullscreenchange', function () {
        pageShowPressed();
        pageLayout();
      });
      // F11 is the explorer's: the browser's own full screen would keep its frame.
      if (controls) {
        window.addEventListener('keydown', function (event) {
          if (event.key === 'F11') event.preventDefault();
          // Ctrl+= and Ctrl+- size the picture's text, not the page, where
          // the browser leaves them to the page.
          if (event.ctrlKey && (event.key === '=' || event.key === '+' || event.key === '-')) {
            event.preventDefault();
          }
          // F moves the keys to the formula field: its own f is not typed there.
          if ((event.key === 'f' || event.key === 'F') && !event.ctrlKey && !event.metaKey &&
              !event.altKey) {
            event.preventDefault();
          }
        });
      }
    }
    // The pointer on the picture, for a page whose program takes it: mouse,
    // pen and touch alike, in picture pixels, the drag kept by the picture.
    if (Module._pageTakePointer && !picture.fourierPointer) {
      picture.fourierPointer = true;
      const send = function (code, event) {
        const box = picture.getBoundingClientRect();
        const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
        const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
        Module._pageTakePointer(code, x, y);
      };
      // One by one: Emscripten's own pass over the script drops a
      // destructuring declaration at this level.
      const codes = UTF8ToString(pointerCodes).split(',').map(Number);
      const kPointerPress = codes[0];
      const kPointerMove = codes[1];
      const kPointerRelease = codes[2];
      const kWheelUp = codes[3];
      const kWheelDown = codes[4];
      picture.addEventListener('pointerdown', function (event) {
        if (event.button !== 0) return;
        picture.setPointerCapture(event.pointerId);
        send(kPointerPress, event);
      });
      picture.addEventListener('pointermove', function (event) {
        if (picture.hasPointerCapture(event.pointerId)) send(kPointerMove, event);
      });
      const release = function (event) {
        if (!picture.hasPointerCapture(event.pointerId)) return;
        picture.releasePointerCapture(event.pointerId);
        send(kPointerRelease, event);
      };
      picture.addEventListener('pointerup', release);
      picture.addEventListener('pointercancel', release);
      // The wheel and two fingers zoom where the program offers it (its
      // zoom buttons not disabled): a wheel's step, or the fingers as far
      // apart again or half as far, is one step nearer or farther.
      const zooms = function () {
        return ['zoom-in', 'zoom-out'].some(function (command) {
          const button = document.querySelector('[data-command="' + command + '"]');
          return button && !button.disabled;
        });
      };
      let wheeled = 0;
      picture.addEventListener('wheel', function (event) {
        if (!zooms()) return;
        event.preventDefault();
        wheeled += event.deltaMode === 0 ? event.deltaY : 100 * Math.sign(event.deltaY);
        for (; Math.abs(wheeled) >= 100; wheeled -= 100 * Math.sign(wheeled)) {
          send(wheeled < 0 ? kWheelUp : kWheelDown, event);
        }
      }, { passive: false });
      const fingers = new Map();
      let spread = 0;
      const apart = function () {
        const [a, b] = [...fingers.values()];
        return Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY);
      };
      picture.addEventListener('pointerdown', function (event) {
        fingers.set(event.pointerId, event);
        if (fingers.size === 2) spread = apart();
      });
      picture.addEventListener('pointermove', function (event) {
        if (!fingers.has(event.pointerId)) return;
        fingers.set(event.pointerId, event);
        if (fingers.size !== 2 || !zooms() || !(spread > 0)) return;
        const now = apart();
        if (now >= 2 * spread || now <= spread / 2) {
          send(now > spread ? kWheelUp : kWheelDown, event);
          spread = now;
        }
      });
      ['pointerup', 'pointercancel'].forEach(function (type) {
        picture.addEventListener(type, function (event) { fingers.delete(event.pointerId); });
      });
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
    // The formula field's line and the interval's fields (web_page.html.in).
    if (Module._pageEnterLine) {
      Module.fourierEnterLine = function (line) {
        withStrings([line], Module._pageEnterLine);
      };
    }
    if (Module._pageEnterTerms) Module.fourierEnterTerms = Module._pageEnterTerms;
    if (Module._pageEnterInterval) {
      Module.fourierEnterInterval = function (interval) {
        withStrings([interval], Module._pageEnterInterval);
      };
    }
    // "Load samples" and "Open lesson": the file's name and at most one byte
    // past what the program takes (samples_file.cpp, lesson.cpp), for it to
    // check and refuse.
    [['samples-file', Module._pageEnterSamples, 16 << 20],
     ['lesson-file', Module._pageEnterLesson, 1 << 20]].forEach(function (entry) {
      const picker = document.getElementById(entry[0]);
      const enter = entry[1];
      if (!picker || !enter || picker.fourierFile) return;
      picker.fourierFile = true;
      picker.addEventListener('change', function () {
        const file = picker.files[0];
        if (!file) return;
        file.slice(0, entry[2] + 1).text().then(function (text) {
          withStrings([file.name, text], enter);
          picker.value = '';
        });
      });
    });
    // "Load SVG": the browser's own XML parser reads the file, and the
    // program gets its walk (svgRecords) with the file's size to check.
    const svgPicker = document.getElementById('svg-file');
    if (svgPicker && Module._pageEnterSvg && !svgPicker.fourierFile) {
      svgPicker.fourierFile = true;
      svgPicker.addEventListener('change', function () {
        const file = svgPicker.files[0];
        if (!file) return;
        file.slice(0, (4 << 20) + 1).text().then(function (text) {
          withStrings([file.name, String(file.size), svgRecords(text)], Module._pageEnterSvg);
          svgPicker.value = '';
        });
      });
    }
    // The Language control: the program words everything in the one chosen.
    const languageChoice = document.getElementById('language');
    if (languageChoice && Module._pageEnterLanguage && !languageChoice.fourierChoice) {
      languageChoice.fourierChoice = true;
      languageChoice.addEventListener('change', function () {
        withStrings([languageChoice.value], Module._pageEnterLanguage);
      });
    }
    // A link changed by hand or followed within the page opens at once. The
    // program's own changes replace the history entry, which fires nothing.
    if (Module._pageEnterLink && !window.fourierLinks) {
      window.fourierLinks = true;
      window.addEventListener('hashchange', function () {
        withStrings([window.location.hash.replace(/^#/, '')], Module._pageEnterLink);
      });
    }
    if (controls) controls.hidden = false;
    pageLayout();
    return 1;
  },

  // rgba: width * height pixels of 4 bytes, in the module's memory.
  // description: the frame's words, for the picture's name; lines: the same a
  // line each, the demo page's text under it (the explorer's comes with its
  // controls, pageShowControls).
  pageShowPicture: function (rgba, width, height, description, lines) {
    const canvas = document.getElementById('canvas');
    // A picture that follows its size comes at the size the layout last gave.
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    canvas.setAttribute('aria-label', UTF8ToString(description));
    if (!document.getElementById('controls')) {
      const text = document.getElementById('words');
      const shownLines = UTF8ToString(lines);
      if (text.textContent !== shownLines) text.textContent = shownLines;
    }
  },

  // From now on the picture is drawn at the size it is shown at, in device
  // pixels (window.h's followWindowSize): the layout gives it all the room
  // there is, and tells the program each new size. Gives the size now, as
  // width * 65536 + height.
  pageFollowSize__deps: ['$pageLayout'],
  pageFollowSize: function () {
    Module.fourierFollow = true;
    // The browser's zoom, or a move to another screen, changes the ratio
    // alone; a query of the ratio in force fires once it no longer holds.
    const watchRatio = function () {
      const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      const changed = function () {
        query.removeEventListener('change', changed);
        watchRatio();
        pageLayout();
      };
      query.addEventListener('change', changed);
    };
    if (!Module.fourierRatioWatched) {
      Module.fourierRatioWatched = true;
      watchRatio();
    }
    pageLayout();
    const size = Module.fourierShownSize;
    return size[0] * 65536 + size[1];
  },

  pagePixelRatio: function () {
    return window.devicePixelRatio || 1;
  },

  pageCloseWindow: function () {
    document.getElementById('canvas').hidden = true;
    document.getElementById('picture').hidden = true; // its box would lie over the replay
    const controls = document.getElementById('controls');
    if (controls) controls.hidden = true;
    document.getElementById('ended').hidden = false;
  },

  // The picture as large as fits, in whole device pixels: drawn at the size
  // shown once the program follows it, with the controls under it or beside
  // it; until then alone, scaled.
  // An SVG document's walk as the browser's XML parser reads it, as records
  // for the program (analysis/svg_document.h): "<", the element's name, its
  // line and its attributes; ">" as it closes; "!" and the parser's message
  // where the text is not XML. The parser reads no external entity or file.
  $svgRecords: function (text) {
    const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
    const error = doc.querySelector('parsererror');
    if (error) {
      const detail = error.querySelector('div') || error;
      const message = detail.firstChild ? detail.firstChild.textContent : '';
      return '!\x1f' + message.trim().split('\n')[0];
    }
    // Each start tag's line, in document order, as the elements come.
    const lines = [];
    let line = 1;
    const markup = /<!--[\s\S]*?-->|<!\[CDATA\[[\s\S]*?\]\]>|<[?!][^>]*>?|<(?!\/)|\n/g;
    for (let found = markup.exec(text); found; found = markup.exec(text)) {
      if (found[0] === '<') lines.push(line);
      line += found[0].split('\n').length - 1;
    }
    const records = [];
    const todo = [doc.documentElement];
    let index = 0;
    while (todo.length) {
      const element = todo.pop();
      if (!element) {
        records.push('>');
        continue;
      }
      const fields = ['<', element.localName, lines[index++] || 0];
      for (const attribute of element.attributes) fields.push(attribute.localName, attribute.value);
      records.push(fields.join('\x1f'));
      if (element.localName === 'style') records.push('=\x1f' + element.textContent);
      todo.push(null);
      for (let c = element.children.length - 1; c >= 0; --c) todo.push(element.children[c]);
    }
    return records.join('\x1e');
  },

  $pageLayout: function () {
    const canvas = document.getElementById('canvas');
    if (canvas.hidden) return;
    const page = document.getElementById('page');
    const picture = document.getElementById('picture');
    const intro = document.getElementById('intro');
    const controls = document.getElementById('controls');
    const aspect = canvas.width / canvas.height;
    const kGap = 12; // CSS px, as #page's gap
    const ratio = window.devicePixelRatio || 1;
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = window.innerHeight;
    if (Module.fourierFollow) {
      // The picture at the size it is shown, as large as the room: sideways
      // the whole height, with the controls beside it in a column that
      // scrolls; upright the whole width at 4:3, the controls under it.
      const kLeastSide = 160; // CSS px: the controls' column, at least
      const kSideShare = 0.3; // of the width, for the column, where it fits
      const kWidestSide = 360; // CSS px
      let mode = 'alone';
      let side = viewWidth;
      let cssWidth = viewWidth;
      let cssHeight = viewHeight;
      if (controls && !controls.hidden && viewWidth > viewHeight) {
        mode = 'beside';
        const across = function (width) {
          page.className = 'beside follow';
          page.style.setProperty('--side', width + 'px');
          return intro.scrollWidth <= width && controls.scrollWidth <= width;
        };
        // The column found for this viewport stays while all still fits
        // across it: one measure a key, not a search, and no picture that
        // changes size as the controls' texts do.
        const kept = Module.fourierSide;
        if (kept && kept.viewWidth === viewWidth && kept.viewHeight === viewHeight &&
          across(kept.side)) {
          side = kept.side;
        } else {
          // The narrowest column that the heading and the controls fit across.
          let fits = Math.floor(viewWidth / 2);
          let misses = kLeastSide - 1;
          while (fits - misses > 1) {
            const tried = (fits + misses) >> 1;
            if (across(tried)) fits = tried;
            else misses = tried;
          }
          side = Math.max(fits, Math.min(Math.floor(viewWidth * kSideShare), kWidestSide,
            Math.floor(viewWidth / 2)));
          Module.fourierSide = { viewWidth, viewHeight, side };
        }
        cssWidth = viewWidth - side - kGap;
      } else if (controls && !controls.hidden) {
        mode = 'under';
        cssHeight = viewWidth * 3 / 4;
      } else {
        // The picture alone, the demo's, keeps its 4:3 as large as fits
        // (not the canvas's own ratio, which follows the rounding of each
        // size), with its words beside or under it where there is room for
        // them; where there is none, as on a 4:3 screen, they are there for
        // screen readers alone, and the page does not scroll.
        // Laid out twice: the first may take away or bring a scroll bar,
        // which changes the width there is.
        const words = document.getElementById('words');
        let width = viewWidth;
        for (let pass = 0; pass < 2; ++pass) {
          cssWidth = Math.min(width, viewHeight * 4 / 3);
          cssHeight = cssWidth * 3 / 4;
          const besideRoom = Math.floor(width - cssWidth - kGap);
          words.classList.remove('unseen');
          mode = besideRoom >= kLeastSide ? 'beside' : 'alone words-under';
          side = mode === 'beside' ? besideRoom : cssWidth;
          page.className = mode + ' follow';
          page.style.setProperty('--side', side + 'px');
          if (mode !== 'beside' && viewHeight - cssHeight - kGap < words.offsetHeight) {
            mode = 'alone';
            page.className = mode + ' follow';
            words.classList.add('unseen');
          }
          width = document.documentElement.clientWidth;
        }
      }
      // Each key lays the page out again: what is unchanged is left alone,
      // so that the browser has no style to work out afresh.
      const set = function (style, name, value) {
        if (style.getPropertyValue(name) !== value) style.setProperty(name, value);
      };
      if (page.className !== mode + ' follow') page.className = mode + ' follow';
      set(page.style, '--side', side + 'px');
      const deviceWidth = Math.max(1, Math.floor(cssWidth * ratio));
      const deviceHeight = Math.max(1, Math.floor(cssHeight * ratio));
      set(picture.style, 'width', deviceWidth / ratio + 'px');
      set(picture.style, 'height', deviceHeight / ratio + 'px');
      const last = Module.fourierShownSize;
      Module.fourierShownSize = [deviceWidth, deviceHeight];
      if (last && (last[0] !== deviceWidth || last[1] !== deviceHeight) && Module._pageResized) {
        Module._pageResized(deviceWidth, deviceHeight);
      }
      return;
    }
    // Until the program follows the size, the picture alone, as large as
    // fits at its own aspect, scaled by the browser.
    const width = Math.max(1, Math.floor(Math.min(viewWidth, viewHeight * aspect) * ratio));
    page.className = 'alone';
    picture.style.width = width / ratio + 'px';
    picture.style.height = Math.max(1, Math.floor(width / aspect)) / ratio + 'px';
  },

  // The buttons in their places (page.h's PageButton), a line each:
  // place, key, text, accessible name and 1 for a switch, tab-separated.
  // A live region's words, shown at once: a screen reader speaks them only
  // when they settle, not while the picture plays (the phasors change 25
  // times a second), and the state that playing pauses on is spoken.
  $liveText: function (element, value, playing) {
    const live = playing ? 'off' : 'polite';
    if (element.getAttribute('aria-live') !== live) element.setAttribute('aria-live', live);
    if (element.textContent !== value) element.textContent = value;
  },

  // An accessible name that holds the visible words, first, as speech input
  // and a screen reader's user expect: "Back: Previous function".
  $holdsShown: function (shown, name) {
    if (name === '' || name.toLowerCase().indexOf(shown.toLowerCase()) >= 0) return name;
    return shown + ': ' + name;
  },

  pageShowButtons__deps: ['$pageShowPressed', '$holdsShown'],
  pageShowButtons: function (buttons) {
    UTF8ToString(buttons).split('\n').filter((line) => line !== '').forEach(function (line) {
      const [place, key, text, name, toggles] = line.split('\t');
      const button = document.querySelector('[data-command="' + place + '"]');
      if (!button) return;
      button.dataset.key = key;
      button.textContent = text;
      if (name !== '') button.setAttribute('aria-label', holdsShown(text, name));
      if (toggles === '1' && !button.hasAttribute('aria-pressed')) {
        button.setAttribute('aria-pressed', 'false');
      }
    });
    pageShowPressed();
  },

  // Every switch's aria-pressed, from the one place that knows each: the
  // program's switches that are on (pageShowControls), and the browser's
  // full screen.
  $pageShowPressed: function () {
    const pressed = Module.fourierPressed || [];
    document.querySelectorAll('#controls [data-key][aria-pressed]').forEach(function (button) {
      const on = button.dataset.key === 'F11' ? !!document.fullscreenElement
        : pressed.indexOf(button.dataset.key) >= 0;
      if (button.getAttribute('aria-pressed') !== String(on)) {
        button.setAttribute('aria-pressed', String(on));
      }
    });
  },

  // The buttons' state (page.h's PageControls): pressed holds the keys of
  // the switches that are on, a line each.
  pageShowControls__deps: ['$pageLayout', '$pageShowPressed', '$holdsShown', '$liveText'],
  // The page's own words (page.h's PageWord), a line each: place and text,
  // tab-separated; the page's lang with them.
  pageShowWords__deps: ['$holdsShown'],
  pageShowWords: function (words, language) {
    UTF8ToString(words).split('\n').filter((line) => line !== '').forEach(function (line) {
      const [place, text] = line.split('\t');
      window.fourierPageWords = window.fourierPageWords || {};
      window.fourierPageWords[place] = text;
      document.querySelectorAll('[data-word="' + place + '"]').forEach(function (element) {
        if (element.textContent !== text) element.textContent = text;
      });
      document.querySelectorAll('[data-name-word="' + place + '"]').forEach(function (element) {
        // A control's name holds the words it shows; a group's or a box's is its own.
        const shown = element.matches('button, label') ? element.textContent.trim() : '';
        element.setAttribute('aria-label', shown === '' ? text : holdsShown(shown, text));
      });
      if (place === 'title') document.title = text;
    });
    document.documentElement.lang = UTF8ToString(language);
  },

  // The Language control's choices, token and own name a line, and the one chosen.
  pageShowLanguages: function (languages, chosen) {
    const choice = document.getElementById('language');
    if (!choice) return;
    if (choice.options.length === 0) {
      UTF8ToString(languages).split('\n').filter((line) => line !== '').forEach(function (line) {
        const [token, name] = line.split('\t');
        const option = document.createElement('option');
        option.value = token;
        option.textContent = name;
        option.lang = token.replace('_', '-');
        choice.appendChild(option);
      });
    }
    choice.value = UTF8ToString(chosen);
  },

  pageShowControls: function (playText, terms, mostCount, fewestText, mostText, panelWidth,
    idleKeys, pressed, series, weights, measuresWords, form, sum, sumLatex, help, captionWords,
    playing) {
    const play = document.getElementById('play');
    if (!play) return;
    // Only what changed is touched: each change is style and layout for the browser.
    const text = function (element, value) {
      if (element.textContent !== value) element.textContent = value;
    };
    const attribute = function (element, name, value) {
      if (element.getAttribute(name) !== value) element.setAttribute(name, value);
    };
    text(play, UTF8ToString(playText));
    // The kind is in the picture's caption; the button's name says it too.
    const named = [['series', series], ['smoothing', weights], ['form', form]];
    named.forEach(function (pair) {
      const button = document.getElementById(pair[0]);
      attribute(button, 'aria-label', holdsShown(button.textContent.trim(), UTF8ToString(pair[1])));
    });
    // The sum written out, as text to select, and its LaTeX for the button.
    const sumBox = document.getElementById('sum-box');
    const sumText = UTF8ToString(sum);
    if (sumBox.hidden !== (sumText === '')) sumBox.hidden = sumText === '';
    const sumShown = document.getElementById('sum');
    if (sumShown.textContent !== sumText) sumShown.textContent = sumText;
    const latex = UTF8ToString(sumLatex);
    if (sumBox.dataset.latex !== latex) sumBox.dataset.latex = latex;
    liveText(document.getElementById('words'), UTF8ToString(captionWords), playing !== 0);
    liveText(document.getElementById('measures'), UTF8ToString(measuresWords), playing !== 0);
    // The help as the page's own text, over the picture, while it is shown:
    // each line's columns (keys, what they do, buttons) flow at any width.
    const helpText = UTF8ToString(help);
    const helpBox = document.getElementById('help');
    if (helpBox.hidden !== (helpText === '')) helpBox.hidden = helpText === '';
    if (helpBox.dataset.text !== helpText) {
      helpBox.dataset.text = helpText;
      // A table of its rows, keys, words and buttons, each column as wide as
      // its words need; a line of one cell, a paragraph.
      const parts = [];
      let table = null;
      helpText.split('\n').filter((line) => line !== '').forEach(function (line) {
        const cells = line.split(/ {2,}/);
        if (cells.length === 1) {
          const paragraph = document.createElement('p');
          paragraph.textContent = line;
          parts.push(paragraph);
          table = null;
          return;
        }
        if (!table) {
          table = document.createElement('table');
          parts.push(table);
        }
        const row = table.insertRow();
        cells.forEach(function (cell, i) {
          // A row's keys head it; a row the page alone offers has none.
          const heads = i === 0 && cell !== '';
          const part = document.createElement(heads ? 'th' : 'td');
          if (heads) part.scope = 'row';
          part.textContent = cell;
          row.appendChild(part);
        });
      });
      helpBox.replaceChildren(...parts);
    }
    // The view's count: terms, or a shape's circles (views.h).
    const termsText = UTF8ToString(terms);
    text(document.getElementById('terms-shown'), termsText);
    text(document.querySelector('[data-command="one-term"]'), UTF8ToString(fewestText));
    text(document.querySelector('[data-command="most-terms"]'), UTF8ToString(mostText));
    const slider = document.getElementById('terms-slider');
    attribute(slider, 'max', String(Math.max(mostCount, 1)));
    const count = String(parseInt(termsText, 10) || 1);
    if (slider.value !== count) slider.value = count;
    text(document.getElementById('h-shown'), UTF8ToString(panelWidth));
    const idle = UTF8ToString(idleKeys).split('\n');
    document.querySelectorAll('#controls [data-key]').forEach(function (button) {
      const disabled = idle.indexOf(button.dataset.key) >= 0;
      if (button.disabled !== disabled) button.disabled = disabled;
    });
    // The slider moves the terms where either button would.
    const still = document.querySelector('[data-command="term-less"]').disabled &&
      document.querySelector('[data-command="term-more"]').disabled;
    if (slider.disabled !== still) slider.disabled = still;
    Module.fourierPressed = UTF8ToString(pressed).split('\n');
    pageShowPressed();
    pageLayout();
  },

  // The whole screen for the page, or back, while a key or a button's press
  // still lets the page ask for it.
  pageToggleFullScreen: function () {
    const root = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (root.requestFullscreen) {
      root.requestFullscreen().catch(function (error) { console.error(error.message); });
    }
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
  pageBrowserLanguages: function (buffer, capacity) {
    const languages = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || ''];
    stringToUTF8(languages.join(':').replace(/-/g, '_'), buffer, capacity);
  },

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
    field.dispatchEvent(new Event('input')); // its count, near the limit
    problem.textContent = UTF8ToString(error);
  },

  // F on the page: its field is the one place to type a formula.
  pageFocusFormula: function () {
    const field = document.getElementById('formula-text');
    if (!field) return;
    field.focus();
    field.select();
  },

  // The interval "A,B" in its two fields, and its error beside the formula's
  // field, always as text.
  pageShowInterval: function (interval, error) {
    const start = document.getElementById('interval-start');
    const end = document.getElementById('interval-end');
    if (!start || !end) return;
    const text = UTF8ToString(interval);
    const comma = text.indexOf(',');
    start.value = comma < 0 ? text : text.slice(0, comma);
    end.value = comma < 0 ? '' : text.slice(comma + 1);
    document.getElementById('formula-error').textContent = UTF8ToString(error);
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
      if (ms < 0) return;
      // The explorer's timed waits (playing, a lesson, the phasors) stand
      // still while its tab is hidden, and go on with the time left when it
      // is shown again.
      const explorer = document.getElementById('controls') !== null;
      let left = ms;
      let started = performance.now();
      const hidden = function () {
        if (document.hidden) {
          clearTimeout(timer);
          left = Math.max(0, left - (performance.now() - started));
        } else {
          started = performance.now();
          timer = setTimeout(Module.fourierWake, left);
        }
      };
      if (explorer) {
        document.addEventListener('visibilitychange', hidden);
        const wake = Module.fourierWake;
        Module.fourierWake = function () {
          document.removeEventListener('visibilitychange', hidden);
          wake();
        };
      }
      if (!explorer || !document.hidden) timer = setTimeout(Module.fourierWake, ms);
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
