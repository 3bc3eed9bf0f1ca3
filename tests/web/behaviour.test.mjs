// The page in headless Chromium, on a clock the test moves: every frame, the
// final wait, the replay, the layout, what it loads, and what it says when it
// cannot run.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { describe, test } from 'node:test';

import {
  advanceFrames, axeViolations, axesShown, canvasHash, canvasLabel, frameLabel, kFrameCount,
  kHeight,
  kTitle, kWidth, openOnVirtualClock, pageState, pagePath, pageUrl, pictureHash,
  screenshot, useBrowserAndDesktopFrames,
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
  test('at 1024 x 768 and ratio 1 the picture fills the viewport 1:1 on black, no scroll bars',
    async () => {
      const page = await openOnVirtualClock(shared.browser);
      const layout = await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        const root = document.documentElement;
        return {
          box: [box.left, box.top, box.width, box.height],
          scroll: [root.scrollWidth, root.scrollHeight],
          viewport: [window.innerWidth, window.innerHeight],
          background: getComputedStyle(document.body).backgroundColor,
          rendering: getComputedStyle(document.getElementById('canvas')).imageRendering,
        };
      });
      assert.deepEqual(layout.box, [0, 0, kWidth, kHeight]);
      assert.deepEqual(layout.scroll, [kWidth, kHeight]);
      assert.deepEqual(layout.viewport, [kWidth, kHeight]);
      assert.equal(layout.background, 'rgb(0, 0, 0)');
      assert.equal(layout.rendering, 'pixelated');
      await page.close();
    });

  test('on an upright phone the whole picture shows, crisp, and a tap ends the wait', async () => {
    const viewport = {
      width: 600, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    };
    const page = await openOnVirtualClock(shared.browser, { viewport });
    const fit = await page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      const root = document.documentElement;
      return {
        box: [box.left, box.top, box.right, box.bottom],
        scrollWidth: root.scrollWidth,
        innerWidth: window.innerWidth,
      };
    });
    const [left, top, right, bottom] = fit.box;
    assert.ok(left >= 0 && top >= 0 && right <= 600 && bottom <= 800, `inside: ${fit.box}`);
    assert.equal(right - left, 600);
    assert.ok(Math.abs((bottom - top) - 450) < 1, `aspect ratio kept: ${fit.box}`);
    assert.equal(fit.scrollWidth, fit.innerWidth, 'nothing scrolls sideways');

    // Scaled by 1200/1024 in device pixels, and still only palette colours:
    // nearest-neighbour, no blended edges.
    const shot = await screenshot(page);
    const colours = (rgba) => {
      const seen = new Set();
      for (let i = 0; i < rgba.length; i += 4) {
        seen.add((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
      }
      return [...seen].sort();
    };
    assert.deepEqual(colours(shot.data), colours(shared.desktop[1]));

    await playToTheEnd(page);
    await page.touchscreen.tap(300, 400);
    assert.ok((await pageState(page)).endedShown);
    await page.close();
  });
});

describe('below 1:1 and for assistive technology', () => {
  test('on a small screen every row and column of the axes still shows', async () => {
    const page = await openOnVirtualClock(shared.browser, {
      viewport: { width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    });
    assert.equal(await page.$eval('#shown', (shown) => shown.hidden), false, 'a reduced copy');
    assert.equal(await page.$eval('#shown', (shown) => shown.getAttribute('aria-label')),
      frameLabel(1), 'named as the canvas is');
    assert.deepEqual(await axesShown(page), { horizontal: 0, vertical: 0 });
    await advanceFrames(page, 1);
    assert.equal(await canvasHash(page), pictureHash(shared.desktop[2]), 'the canvas itself');
    await page.close();
  });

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
  });

  test('with scripts off it says so in text', async () => {
    const page = await shared.browser.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(pageUrl);
    const text = await page.$eval('body', (body) => body.innerText);
    assert.match(text, /JavaScript is turned off/);
    await page.close();
  });
});
