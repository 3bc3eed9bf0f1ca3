// The explorer's page on phones, tablets and desktops in headless Chromium
// with touch: the layout at each size, a tap on every control against the
// desktop explorer's picture of its key, the picture below 1:1, full screen,
// and the accessibility audit in the explorer's states.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  advanceFrames, axeViolations, canvasHash, canvasLabel, control,
  explorerHashAfter, frameLabel, glyphCssPx, kExplorerViewport, openOnVirtualClock, pageState,
  pageUrl, pictureMeasures,
  useBrowserAndDesktopFrames,
} from './harness.mjs';

const shared = useBrowserAndDesktopFrames();

const touch = (width, height, deviceScaleFactor = 2) =>
  ({ width, height, deviceScaleFactor, isMobile: true, hasTouch: true });

// The page at its first frame; on a phone its longer captions end in "...".
const openAt = (viewport) => openOnVirtualClock(shared.browser, { viewport, label: 'f(t) = ' });

// Every control's box and name, and what the page scrolls to.
async function layoutOf(page) {
  return page.evaluate(() => {
    const controls = [...document.querySelectorAll(
      '#controls button, #controls .file-button, #formula-text')]
      .filter((element) => element.getClientRects().length > 0).map((element) => {
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      const name = element.getAttribute('aria-label') ?? (element.textContent.trim() || element.id);
      return { name, left, top, right, bottom, width, height };
    });
    const box = document.getElementById('picture').getBoundingClientRect();
    const root = document.documentElement;
    return {
      controls,
      picture: { left: box.left, top: box.top, right: box.right, bottom: box.bottom,
        width: box.width, height: box.height },
      scroll: [root.scrollWidth, root.scrollHeight],
      view: [root.clientWidth, window.innerHeight],
    };
  });
}

function overlap(a, b) {
  return Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
}

describe('the layout', () => {
  // Upright the picture takes the width and the page scrolls down to the
  // controls under it; sideways it takes the whole height, the controls
  // beside it scrolling in their own column, and the page does not scroll.
  for (const [width, height] of [
    [360, 740], [740, 360], [844, 390], [768, 1024], [1024, 768], [1920, 1080], [320, 568],
  ]) {
    const sideways = width > height;
    test(`at ${width} x ${height}: nothing sideways or overlapping, every control 44 x 44, ${
      sideways ? 'the controls beside in their own column' : 'the controls under'}`, async () => {
      const page = await openAt(touch(width, height));
      const layout = await layoutOf(page);
      assert.equal(layout.scroll[0], width, 'no sideways scroll');
      assert.equal(await canvasLabel(page), frameLabel(1), 'the captions said whole, cut or not');
      const inView = (box) => box.left >= 0 && box.right <= width + 0.5 && box.top >= 0 &&
        box.bottom <= height + 0.5;
      assert.ok(inView(layout.picture), `the whole picture: ${JSON.stringify(layout.picture)}`);
      if (sideways) {
        assert.equal(layout.scroll[1], height, 'no scroll of the page');
        assert.ok(layout.picture.height >= 0.75 * height, `${layout.picture.height} px tall`);
      } else {
        assert.ok(Math.abs(layout.picture.width - width) < 1, 'the whole width');
      }
      for (const [i, box] of layout.controls.entries()) {
        assert.ok(box.width >= 44 && box.height >= 44, `${box.name}: ${box.width} x ${box.height}`);
        assert.ok(box.left >= 0 && box.right <= width + 0.5, `${box.name} across`);
        assert.ok(!overlap(box, layout.picture), `${box.name} off the picture`);
        assert.ok(sideways ? box.left >= layout.picture.right : box.top >= layout.picture.bottom,
          `${box.name} ${sideways ? 'beside' : 'under'} the picture`);
        for (const other of layout.controls.slice(i + 1)) {
          assert.ok(!overlap(box, other), `${box.name} and ${other.name} overlap`);
        }
      }
      if (sideways) {
        // The last control, scrolled to within its column, comes into view.
        const last = await page.evaluate(() => {
          const buttons = [...document.querySelectorAll('#controls button')]
            .filter((element) => element.getClientRects().length > 0);
          buttons[buttons.length - 1].scrollIntoView({ block: 'end' });
          const { top, bottom } = buttons[buttons.length - 1].getBoundingClientRect();
          return { top, bottom, page: document.documentElement.scrollTop };
        });
        assert.ok(last.bottom <= height + 0.5 && last.top >= 0, JSON.stringify(last));
        assert.equal(last.page, 0, 'the column scrolled, not the page');
      }
      await page.close();
    });
  }

  test('at 1396 x 768 the picture shows at 1:1 beside the controls', async () => {
    const page = await openOnVirtualClock(shared.browser, { viewport: kExplorerViewport });
    const layout = await layoutOf(page);
    assert.deepEqual([layout.picture.width, layout.picture.height], [1024, 768]);
    assert.deepEqual(await page.$eval('#canvas', (canvas) => [canvas.width, canvas.height]),
      [1024, 768]);
    assert.ok(layout.controls.every((box) => box.left >= layout.picture.right));
    await page.close();
  });

  test('where the only pointer is a finger, the first hint names taps, not keys', async () => {
    const hint = async (viewport) => {
      const page = await openAt(viewport);
      const text = await page.$eval('#intro p', (p) => p.innerText.split('\n')[0]);
      await page.close();
      return text;
    };
    assert.equal(await hint(touch(360, 740)),
      'tap \u2212 and + for terms, Next for the function, Help');
    assert.equal(await hint({ width: 1024, height: 768, deviceScaleFactor: 1 }),
      '\u2190/\u2192 terms, \u2191/\u2193 function, H help');
  });

  test('the page can still be zoomed with two fingers', async () => {
    const page = await openAt(touch(360, 740));
    const viewport = await page.$eval('meta[name="viewport"]', (meta) => meta.content);
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/);
    await page.close();
  });
});

describe('taps', () => {
  test('a tap on each control does what its key does, and shows its state', async () => {
    const page = await openAt(touch(360, 740));
    const keys = [];
    const state = (name) => page.evaluate((wanted) => {
      const element = [...document.querySelectorAll('#controls button')].find((button) =>
        (button.getAttribute('aria-label') ?? button.textContent.trim()) === wanted);
      return element && { disabled: element.disabled, pressed: element.getAttribute('aria-pressed') };
    }, name);
    const shownText = () => page.evaluate(() => [
      document.getElementById('terms-shown').textContent,
      document.getElementById('h-shown').textContent]);
    for (const name of ['One term less (−)', '1 term', 'Use drawing', 'Cancel drawing', 'Save samples']) {
      assert.equal((await state(name)).disabled, true, `${name} at the start`);
    }
    for (const [name, key, terms, width] of [
      ['One term more (+)', 'Right', '2 terms'], ['One term more (+)', 'Right', '3 terms'],
      ['99 terms', 'End', '99 terms'], ['One term less (−)', 'Left', '98 terms'],
      ['1 term', 'Home', '1 term'], ['One term more (+)', 'Right', '2 terms'],
      ['Next function', 'Up'], ['Next function', 'Up'], ['Previous function', 'Down'],
      ['Halve h', 'bracketright', '2 terms', 'h = 0.025'],
      ['Double h', 'bracketleft', '2 terms', 'h = 0.05'],
      ['Double h', 'bracketleft', '2 terms', 'h = 0.1'],
      ['Periodic', 'e'], ['Coefficients', 'c'], ['Coefficients', 'c'],
      ['Draw', 'd'], ['Use drawing', 'Return'], ['Cancel drawing', 'Escape'], ['Help', 'h'],
      ['Next function', 'Up'], // closes the help and does nothing else
    ]) {
      await (await control(page, name)).tap();
      keys.push(key);
      assert.equal(await canvasHash(page), explorerHashAfter(keys), `after ${keys.join(' ')}`);
      if (terms) {
        assert.deepEqual(await shownText(), [terms, width ?? (await shownText())[1]]);
        assert.match(await canvasLabel(page), new RegExp(`Number of Fourier Terms = ${
          terms.split(' ')[0]}(;|$)`), 'the canvas\'s name follows');
      }
    }
    assert.equal((await state('Periodic')).pressed, 'true');
    assert.equal((await state('Coefficients')).pressed, 'false');

    for (let i = 0; i < 6; ++i) await (await control(page, 'Halve h')).tap();
    assert.equal((await state('Halve h')).disabled, true, 'at the finest h');
    assert.deepEqual(await shownText(), ['2 terms', 'h = 0.003125']);

    await (await control(page, 'Play')).tap();
    assert.ok(await state('Pause'), 'the play button says Pause while playing');
    await advanceFrames(page, 1);
    assert.deepEqual((await shownText())[0], '3 terms');
    await (await control(page, 'Pause')).tap();
    assert.ok(await state('Play'));
    await page.close();
  });

  // The hash of the canvas once the page opened at link shows it.
  async function reopenedHash(viewport, link) {
    const page = await openOnVirtualClock(shared.browser,
      { url: pageUrl + link, viewport, label: 'f(t) = ' });
    const hash = await canvasHash(page);
    const reopened = await page.evaluate(() => window.location.hash);
    await page.close();
    return { hash, reopened };
  }

  test('a state built by taps, a drawing too, opens from its link as the same picture',
    async () => {
      const viewport = touch(390, 844);
      const page = await openAt(viewport);
      for (const command of ['sum', 'form', 'light', 'measures', 'text-larger', 'draw']) {
        await (await page.$(`[data-command="${command}"]`)).tap();
      }
      await page.evaluate(() => window.scrollTo(0, 0));
      const box = await page.$eval('#picture', (picture) => {
        const { left, top, width, height } = picture.getBoundingClientRect();
        return { left, top, width, height };
      });
      const at = (x, y) => [box.left + x * box.width, box.top + y * box.height];
      // Across the whole of [-1, 1], which the picture shows over -4 ... 4.
      await page.mouse.move(...at(0.3, 0.6));
      await page.mouse.down();
      for (const [x, y] of [[0.4, 0.2], [0.5, 0.7], [0.6, 0.3], [0.75, 0.5]]) {
        await page.mouse.move(...at(x, y), { steps: 4 });
      }
      await page.mouse.up();
      await (await control(page, 'Use drawing')).tap();
      const link = await page.evaluate(() => window.location.hash);
      assert.match(link, /^#f=drawing:[^&]+&n=1&t=1&y=amplitude-phase&p=1&m=1&z=\d$/);
      const built = await canvasHash(page);
      await page.close();
      assert.deepEqual(await reopenedHash(viewport, link), { hash: built, reopened: link });
    });

  test('in the epicycles two fingers apart zoom on the tip, and together back out', async () => {
    const page = await openOnVirtualClock(shared.browser,
      { viewport: touch(390, 844), url: `${pageUrl}#v=epicycles&c=30`, label: 'shape: a heart' });
    const box = await page.$eval('#picture', (picture) => {
      const { left, top, width, height } = picture.getBoundingClientRect();
      return { left, top, width, height };
    });
    const session = await page.target().createCDPSession();
    // Two fingers about the middle, spread from gap apart to gap * factor.
    const pinch = async (gap, factor) => {
      const middle = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      const fingers = (apart) => [{ x: middle.x - apart / 2, y: middle.y, id: 1 },
        { x: middle.x + apart / 2, y: middle.y, id: 2 }];
      await session.send('Input.dispatchTouchEvent',
        { type: 'touchStart', touchPoints: fingers(gap) });
      for (let step = 1; step <= 8; ++step) {
        await session.send('Input.dispatchTouchEvent',
          { type: 'touchMove', touchPoints: fingers(gap * factor ** (step / 8)) });
      }
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    assert.equal(await canvasHash(page), explorerHashAfter(['o', ...Array(10).fill('Right')]),
      'before');
    await pinch(40, 4.5);
    await page.waitForFunction(() => window.location.hash.includes('&x=2'));
    assert.equal(await canvasHash(page),
      explorerHashAfter(['o', ...Array(10).fill('Right'), 'z', 'z']), 'twice as close, twice');
    await pinch(160, 0.2);
    await page.waitForFunction(() => !window.location.hash.includes('&x='));
    assert.equal(await page.evaluate(() => window.location.hash),
      '#f=step&n=1&o=heart&c=30&v=epicycles');
    await page.close();
  });

  test('during a lesson the address is its link, and paused, its place, which reopens there',
    async () => {
      const viewport = touch(390, 844);
      const lesson = '#lesson=function%20cube%0Asay%20The%20overshoot%20near%20the%20jump%20' +
        'does%20not%20shrink.%0Aterms%201..4%20every%201s';
      const page = await openOnVirtualClock(shared.browser,
        { url: pageUrl + lesson, viewport, label: 'f(t) = ' });
      assert.equal(await page.evaluate(() => window.location.hash), lesson);
      const words = () => page.$eval('#words', (element) => element.textContent.split('\n'));
      // On a phone its say line is the page's text, not over the plot.
      assert.ok((await words()).includes('The overshoot near the jump does not shrink.'));
      assert.doesNotMatch(await canvasLabel(page), /overshoot near/);
      await (await control(page, 'Pause')).tap();
      await (await control(page, 'One term more (+)')).tap();
      assert.equal(await page.evaluate(() => window.location.hash), `${lesson}&at=2`);
      assert.ok((await words()).includes('step 2 of 4'));
      const paused = await canvasHash(page);
      await page.close();
      assert.deepEqual(await reopenedHash(viewport, `${lesson}&at=2`),
        { hash: paused, reopened: `${lesson}&at=2` });
    });

  test('the slider sets the terms; Copy link says it copied', async () => {
    const page = await openAt(touch(390, 844));
    await page.$eval('#terms-slider', (slider) => {
      slider.value = '42';
      slider.dispatchEvent(new Event('input'));
    });
    await page.waitForFunction(() => window.location.hash === '#f=step&n=42');
    assert.equal(await page.$eval('#terms-shown', (shown) => shown.textContent), '42 terms');
    await (await control(page, 'Copy link')).tap();
    await page.waitForFunction(() => document.getElementById('copy-link').textContent === 'Copied');
    await page.close();
  });
});

describe('drawn at the size shown', () => {

  for (const [width, height] of [[360, 740], [844, 390]]) {
    test(`at ${width} x ${height} and ratio 3: the backing store is the CSS size times 3, ` +
      'a caption\'s glyphs 10 CSS px tall, sideways 75 % of the height', async () => {
      const page = await openAt(touch(width, height, 3));
      const shown = await pictureMeasures(page);
      assert.deepEqual(shown.backing, shown.css.map((css) => Math.floor(css * 3)));
      assert.ok(glyphCssPx(shown) >= 10, `${shown.ink} rows at 3`);
      if (width > height) {
        assert.ok(shown.css[1] >= 0.75 * height, `sideways, ${shown.css[1]} CSS px tall`);
      }
      await page.close();
    });
  }

  test('zoomed to 200 %, the picture is drawn afresh at the new ratio, sharp', async () => {
    const page = await openOnVirtualClock(shared.browser,
      { viewport: { width: 1024, height: 768, deviceScaleFactor: 1 } });
    await page.keyboard.press('ArrowRight');
    const before = await pictureMeasures(page);
    assert.deepEqual(before.backing, before.css);
    // The browser's zoom is a new device pixel ratio and a CSS viewport half as large.
    await page.setViewport({ width: 512, height: 384, deviceScaleFactor: 2 });
    await page.waitForFunction((wanted) => document.getElementById('canvas').width !== wanted, {},
      before.backing[0]);
    await page.waitForFunction(() => document.getElementById('canvas').getAttribute('aria-label')
      .includes('Number of Fourier Terms = 2'));
    const after = await pictureMeasures(page);
    assert.equal(after.ratio, 2);
    assert.deepEqual(after.backing, after.css.map((css) => Math.floor(css * 2)));
    assert.equal(await canvasHash(page), explorerHashAfter(['Right']),
      'the desktop explorer\'s picture at that size');
    await page.close();
  });
});

describe('full screen', () => {
  test('F11 and the button enter full screen; Escape leaves the explorer open', async () => {
    const page = await openOnVirtualClock(shared.browser, { viewport: kExplorerViewport });
    const full = () => page.evaluate(() => document.fullscreenElement !== null);
    const becomes = (wanted) => page.waitForFunction(
      (on) => (document.fullscreenElement !== null) === on, { timeout: 5000 }, wanted);
    await page.keyboard.press('ArrowRight');
    const shown = await canvasHash(page);
    await page.keyboard.press('F11');
    await becomes(true);
    await page.keyboard.press('F11');
    await becomes(false);
    await (await control(page, 'Full screen')).click();
    await becomes(true);
    assert.equal(await page.$eval('[data-key="F11"]', (button) =>
      button.getAttribute('aria-pressed')), 'true');
    await page.keyboard.press('Escape');
    await page.evaluate(() => document.exitFullscreen?.());
    await becomes(false);
    assert.equal(await full(), false);
    assert.ok((await pageState(page)).canvasShown);
    assert.equal(await canvasHash(page), shown, 'the state set up stays');
    await page.close();
  });
});

describe('accessibility', () => {
  test('axe-core finds no violation, at load and in the explorer\'s states', async () => {
    const page = await openAt(touch(390, 844));
    const states = [['at load', []], ['playing', [' ']], ['with the help', [' ', 'h']],
      ['in the coefficients', ['h', 'c']], ['drawing', ['c', 'd']], ['in the entry', ['Escape', 'i']],
      ['with the sum, its form and the measures', ['Escape', 't', 'y', 'm']],
      ['light', ['l']], ['in the convergence', ['v']],
      ['in the phasors', ['v', 'p']]];
    for (const [what, keys] of states) {
      for (const key of keys) await page.keyboard.press(key);
      assert.deepEqual(await axeViolations(page), [], what);
    }
    await page.keyboard.press('Escape');
    await page.$eval('#formula-text', (field) => { field.value = 'sin(t'; });
    await page.click('#formula button[type="submit"]');
    assert.deepEqual(await axeViolations(page), [], 'with an error');
    await page.close();
  });
});
