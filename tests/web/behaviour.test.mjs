// The page in headless Chromium, on a clock the test moves: every frame, the
// final wait, the replay, the layout, what it loads, and what it says when it
// cannot run.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { describe, test } from 'node:test';

import {
  advanceFrames, axeViolations, canvasHash, canvasLabel, frameLabel, glyphCssPx, kFrameCount,
  kHeight, kTitle, kWidth, openOnVirtualClock, pageState, pagePath, pageUrl, pictureHash,
  pictureMeasures, useBrowserAndDesktopFrames,
} from './harness.mjs';

const shared = useBrowserAndDesktopFrames();

// Runs the page from frame 1 to the final wait.
async function playToTheEnd(page) {
  await advanceFrames(page, kFrameCount - 1);
  assert.equal(await canvasLabel(page), frameLabel(kFrameCount));
  await advanceFrames(page, 1); // the last pause ends; the key wait begins
}

describe('frames', () => {
  test('every frame equals the desktop frame, and its label names the function and terms',
    async () => {
      const page = await openOnVirtualClock(shared.browser);
      assert.equal(await page.title(), kTitle);
      for (let k = 1; k <= kFrameCount; ++k) {
        assert.equal(await canvasLabel(page), frameLabel(k), `label of frame ${k}`);
        assert.equal(await canvasHash(page), pictureHash(shared.desktop[k]),
          `pixels of frame ${k}`);
        await advanceFrames(page, 1);
      }
      // The last frame stays for the key wait.
      assert.equal(await canvasHash(page), pictureHash(shared.desktop[kFrameCount]));
      await page.close();
    });

  test('in the first of the browser\'s languages that it speaks, its captions in its words',
    async () => {
      for (const [languages, label] of [
        [['sv-SE', 'de-DE', 'en'], 'f(t) = Sprungfunktion; Intervall der Reihe: [-1,1]; ' +
          'Anzahl der Fourier-Glieder = 1'],
        [['zh-CN'], 'f(t) = 阶跃函数; 级数工作区间：[-1,1]; 傅里叶级数项数 = 1'],
      ]) {
        const page = await openOnVirtualClock(shared.browser, { languages, label: 'f(t) = ' });
        assert.equal(await canvasLabel(page), label);
        await page.close();
      }
    });

  test('a pause that ends late shows the next frame, skipping none', async () => {
    const page = await openOnVirtualClock(shared.browser);
    await advanceFrames(page, 2);
    // A hidden tab's timer fires seconds late: one frame on, not ten.
    await page.evaluate(() => window.virtualClock.late(5000));
    assert.equal(await canvasLabel(page), frameLabel(4));
    await advanceFrames(page, 1);
    assert.equal(await canvasLabel(page), frameLabel(5));
    assert.equal(await canvasHash(page), pictureHash(shared.desktop[5]));
    await page.close();
  });
});

describe('the final wait', () => {
  test('keys during the animation and a modifier alone do not end it; a key does', async () => {
    const page = await openOnVirtualClock(shared.browser);
    await advanceFrames(page, 10);
    await page.keyboard.press('a');
    await page.click('#canvas');
    await advanceFrames(page, 48);
    await page.keyboard.press('Enter'); // during the 59th frame's pause
    await advanceFrames(page, 2);
    await page.evaluate(() => window.virtualClock.advance(60000));
    await page.keyboard.press('Shift');
    await page.keyboard.press('CapsLock');
    let state = await pageState(page);
    assert.ok(state.canvasShown && !state.endedShown, 'still waiting for a key');
    assert.equal(await canvasHash(page), pictureHash(shared.desktop[kFrameCount]));

    await page.keyboard.press('x');
    state = await pageState(page);
    assert.ok(!state.canvasShown, 'the canvas is hidden');
    assert.ok(state.endedShown);
    assert.match(state.endedText, /The demonstration has ended\./);
    await page.close();
  });

  test('a click ends it, and the replay plays again from frame 1', async () => {
    const page = await openOnVirtualClock(shared.browser);
    await playToTheEnd(page);
    await page.click('#canvas');
    assert.ok((await pageState(page)).endedShown);

    await page.click('#replay');
    const state = await pageState(page);
    assert.ok(state.canvasShown && !state.endedShown);
    assert.equal(await canvasLabel(page), frameLabel(1));
    assert.equal(await canvasHash(page), pictureHash(shared.desktop[1]));
    await advanceFrames(page, 1);
    assert.equal(await canvasLabel(page), frameLabel(2));
    assert.equal(await canvasHash(page), pictureHash(shared.desktop[2]));
    await page.close();
  });
});

describe('layout', () => {
  test('at 1024 x 768 and ratio 1 the picture fills the viewport 1:1 on black, its words unseen',
    async () => {
      const page = await openOnVirtualClock(shared.browser);
      const layout = await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        const words = document.getElementById('words').getBoundingClientRect();
        const root = document.documentElement;
        return {
          box: [box.left, box.top, box.width, box.height],
          backing: [document.getElementById('canvas').width, document.getElementById('canvas').height],
          wordsSeen: words.width > 1,
          scroll: [root.scrollWidth, root.scrollHeight],
          background: getComputedStyle(document.body).backgroundColor,
        };
      });
      assert.deepEqual(layout.box, [0, 0, kWidth, kHeight]);
      assert.deepEqual(layout.backing, [kWidth, kHeight]);
      // No room for the words beside or under it: they are for screen readers.
      assert.equal(layout.wordsSeen, false);
      assert.deepEqual(layout.scroll, [kWidth, kHeight], 'nothing scrolls');
      assert.equal(layout.background, 'rgb(0, 0, 0)');
      await page.close();
    });

  // The glyphs' height in CSS pixels, from the first caption's ink: at least
  // 10 wherever the picture is shown smaller than 1024 CSS pixels or the ratio
  // is above 1, as the page draws at the size shown; 16 at 1080 rows.
  const kSizes = [
    { width: 320, height: 568, deviceScaleFactor: 2, glyph: [10, 12] },
    { width: 390, height: 844, deviceScaleFactor: 3, glyph: [10, 11] },
    { width: 844, height: 390, deviceScaleFactor: 3, glyph: [10, 11] },
    { width: 768, height: 1024, deviceScaleFactor: 2, glyph: [10, 12] },
    { width: 1920, height: 1080, deviceScaleFactor: 1, glyph: [16, 16] },
  ];
  for (const { glyph, ...size } of kSizes) {
    test(`at ${size.width} x ${size.height} ratio ${size.deviceScaleFactor} it is drawn at the ` +
      `size shown, its glyphs ${glyph[0]} ... ${glyph[1]} CSS px`, async () => {
      const touch = size.deviceScaleFactor > 1;
      const page = await openOnVirtualClock(shared.browser,
        { viewport: { ...size, isMobile: touch, hasTouch: touch } });
      const shown = await pictureMeasures(page);
      const ratio = size.deviceScaleFactor;
      assert.deepEqual(shown.backing, shown.css.map((side) => Math.round(side * ratio)));
      assert.ok(Math.abs(shown.css[0] / shown.css[1] - 4 / 3) < 0.01, `4:3: ${shown.css}`);
      const px = glyphCssPx(shown);
      assert.ok(px >= glyph[0] && px <= glyph[1], `${shown.ink} rows of ink at ${ratio}`);
      const fit = await page.evaluate(() => ({
        scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth,
        words: document.getElementById('words').textContent,
        wordsSeen: document.getElementById('words').getBoundingClientRect().width > 1,
      }));
      assert.equal(fit.scrollWidth, fit.innerWidth, 'nothing scrolls sideways');
      assert.ok(fit.wordsSeen, 'room beside or under the picture for its words');
      // Whatever the picture cuts, the page's own text says whole.
      assert.equal(fit.words.split('\n').join('; '), frameLabel(1));
      await advanceFrames(page, 31);
      assert.equal((await page.$eval('#words', (words) => words.textContent)).split('\n')[0],
        'f(t) = 0.1*(t + 2)*(t + 1)*t*(t - 1)*(t - 3)');
      await page.close();
    });
  }

  test('turned, the picture is drawn again at once at its new size, the final wait too',
    async () => {
      const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
      const page = await openOnVirtualClock(shared.browser, { viewport: phone });
      await page.setViewport({ ...phone, width: 844, height: 390 });
      await page.waitForFunction(() => document.getElementById('canvas').width === 1560);
      assert.equal(glyphCssPx(await pictureMeasures(page)) >= 10, true);
      assert.equal(await canvasLabel(page), frameLabel(1));
      await playToTheEnd(page);
      // (Puppeteer reloads the page where isMobile or hasTouch change.)
      await page.setViewport({ ...phone, width: 1024, height: 768, deviceScaleFactor: 1 });
      await page.waitForFunction(() => document.getElementById('canvas').width === 1024);
      assert.equal(await canvasHash(page), pictureHash(shared.desktop[kFrameCount]),
        'the last frame, drawn afresh at the demo\'s size');
      await page.touchscreen.tap(300, 300);
      assert.ok((await pageState(page)).endedShown);
      await page.close();
    });
});

describe('for assistive technology', () => {
  test('axe-core finds no violation, playing or ended', async () => {
    const page = await openOnVirtualClock(shared.browser);
    assert.deepEqual(await axeViolations(page), [], 'at load');
    await playToTheEnd(page);
    await page.keyboard.press('x');
    assert.ok((await pageState(page)).endedShown);
    assert.deepEqual(await axeViolations(page), [], 'ended');
    await page.close();
  });
});

describe('loading', () => {
  // Every request the page makes of a host or a file, and every console error
  // and uncaught error. The WebAssembly inlined as a data: URL is decoded by
  // the browser itself and reaches no host.
  async function observe(url) {
    const page = await shared.browser.newPage();
    const requests = [];
    const errors = [];
    page.on('request', (request) => {
      if (!request.url().startsWith('data:')) {
        requests.push(request.url());
      }
    });
    page.on('console', (message) => {
      if (message.type() === 'error') {
        errors.push(message.text());
      }
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(url);
    await page.waitForFunction(
      (label) => document.getElementById('canvas').getAttribute('aria-label') === label,
      {}, frameLabel(1));
    await page.close();
    return { requests, errors };
  }

  test('from file:// it requests nothing else and logs no error', async () => {
    const url = pageUrl;
    assert.deepEqual(await observe(url), { requests: [url], errors: [] });
  });

  test('from a web server it requests nothing else, not even an icon', async () => {
    const server = http.createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(fs.readFileSync(pagePath));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const url = `http://127.0.0.1:${server.address().port}/fourier-demo.html`;
    try {
      assert.deepEqual(await observe(url), { requests: [url], errors: [] });
    } finally {
      server.close();
    }
  });

  test('without WebAssembly it says so in text', async () => {
    const page = await shared.browser.newPage();
    await page.evaluateOnNewDocument(() => {
      delete globalThis.WebAssembly;
    });
    await page.goto(pageUrl);
    const state = await pageState(page);
    assert.match(state.problem, /needs WebAssembly/);
    assert.ok(!state.canvasShown);
    await page.close();
    // In the browser's language too: the page's own words, before any program.
    for (const [languages, said] of [[['de-AT', 'en'], /braucht WebAssembly/],
      [['pt-PT'], /precisa de WebAssembly/], [['zh-TW'], /需要 WebAssembly/]]) {
      const speaking = await shared.browser.newPage();
      await speaking.evaluateOnNewDocument((list) => {
        delete globalThis.WebAssembly;
        Object.defineProperty(navigator, 'languages', { get: () => list });
      }, languages);
      await speaking.goto(pageUrl);
      assert.match((await pageState(speaking)).problem, said, languages.join());
      await speaking.close();
    }
  });

  test('with scripts off it says so in text', async () => {
    const page = await shared.browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(pageUrl);
    const text = await page.$eval('body', (body) => body.innerText);
    assert.match(text, /JavaScript is turned off/);
    // Nothing can choose a language without scripts: every one says it, marked.
    const said = await page.$$eval('noscript p', (paragraphs) =>
      paragraphs.map((p) => [p.lang, p.innerText]));
    assert.deepEqual(said.map(([lang]) => lang), ['en', 'de', 'es', 'fr', 'pt-BR', 'el', 'ru', 'zh']);
    assert.match(said[1][1], /JavaScript ist in diesem Browser ausgeschaltet/);
    assert.match(said[7][1], /已关闭 JavaScript/);
    for (const [lang, words] of said) {
      assert.ok(text.includes(words), `${lang} shown`);
    }
    await page.close();
  });
});
