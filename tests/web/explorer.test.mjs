// The explorer's page in headless Chromium, on a clock the test moves: keys
// and on-screen buttons against the desktop explorer's pictures of the same
// keys (explore_render), S as a download, and closing.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { PNG } from 'pngjs';

import {
  advanceFrames, axeViolations, canvasHash, canvasLabel, control, differingPixels, explorerHashAfter,
  glyphCssPx, kExplorerViewport, kHeight, kWidth, pictureMeasures,
  openOnVirtualClock, pagePath, pageState, pageUrl, pictureHash, useBrowserAndDesktopFrames,
} from './harness.mjs';

const shared = useBrowserAndDesktopFrames();

// The explorer's page where it shows its picture 1:1, as the desktop's window.
function openExplorer(options = {}) {
  return openOnVirtualClock(shared.browser, { viewport: kExplorerViewport, ...options });
}

// Each key as the browser names it and as explore_render (xdotool) does.
const kKeys = {
  ArrowRight: 'Right', ArrowLeft: 'Left', ArrowUp: 'Up', ArrowDown: 'Down', Home: 'Home',
  End: 'End', ']': 'bracketright', '[': 'bracketleft', '?': 'question', ' ': 'space',
  Escape: 'Escape', 4: '4', 5: '5', x: 'x', s: 's', a: 'a', c: 'c', k: 'k',
};
// explore_render's names for a few more, typed as they are.
Object.assign(kKeys, { i: 'i', ',': ',', p: 'p', 0: '0', BackSpace: 'BackSpace', Return: 'Return',
  g: 'g', v: 'v' });

// The hash of what the desktop explorer shows after these keys, as in a page.
function desktopAfter(keys) {
  return explorerHashAfter(keys.map((key) => kKeys[key] ?? key));
}

// Runs use(downloaded) with the browser's downloads going to a directory of
// their own; downloaded(name) waits up to 5 s for that file and gives its bytes.
async function withDownloads(use) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-download-'));
  try {
    const session = await shared.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
    await use(async (name) => {
      const file = path.join(dir, name);
      for (let i = 0; i < 100 && !fs.existsSync(file); ++i) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      return fs.readFileSync(file);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Gives the file to the picker, and what the page says beside the formula
// field when it refuses it.
async function refusal(page, picker, file) {
  await picker.uploadFile(file);
  await page.waitForFunction(() => document.getElementById('formula-error').textContent !== '');
  return page.$eval('#formula-error', (element) => element.textContent);
}

async function press(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
  }
}

describe('the explorer page', () => {
  test('keys give the desktop explorer\'s pictures', async () => {
    const page = await openExplorer();
    const typed = [];
    for (const keys of [
      [], ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight'], ['ArrowUp', 'ArrowUp'],
      ['End'], ['ArrowLeft', ']', ']'], ['4', 'Home'], ['?'], ['x'],
    ]) {
      await press(page, keys);
      typed.push(...keys);
      assert.equal(await canvasHash(page), desktopAfter(typed), `after ${typed.join(' ')}`);
    }
    await page.close();
  });

  test('the buttons step terms and targets, and play', async () => {
    const page = await openExplorer();
    const click = async (name) => (await control(page, name)).click();
    await click('One term more (+)');
    await click('One term more (+)');
    assert.equal(await canvasHash(page), desktopAfter(['ArrowRight', 'ArrowRight']));
    await click('Next function');
    await click('One term less (−)');
    assert.equal(await canvasHash(page),
      desktopAfter(['ArrowRight', 'ArrowRight', 'ArrowUp', 'ArrowLeft']));
    await click('Previous function'); // the step, still 2 terms
    await click('Play');
    await advanceFrames(page, 2); // two steps of playing: 3 terms, then 4
    const fourTerms = desktopAfter(['ArrowRight', 'ArrowRight', 'ArrowRight']);
    assert.equal(await canvasHash(page), fourTerms);
    await click('Pause');
    await advanceFrames(page, 4);
    assert.equal(await canvasHash(page), fourTerms, 'paused');
    await page.close();
  });

  test('A and the Sound button play the partial sum shown, as the desktop hears it', async () => {
    const page = await openExplorer();
    await press(page, ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'a']);
    assert.equal(await canvasHash(page),
      desktopAfter(['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'a']),
      'the caption says "sound: 220 Hz"');
    await press(page, ['ArrowRight', 'ArrowRight']);
    // The step at 5 terms for 1.3 s, then at 7, through the page's own graph
    // and fade, rendered offline: the desktop's checks on its samples.
    const samples = await page.evaluate(() => {
      const played = window.fourierTone.tones.length; // ... 5 terms, 6, 7
      return window.fourierTone.render(2.5, 48000, 1.3, played - 3, played - 1);
    });
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-tone-'));
    try {
      const file = path.join(dir, 'tone.raw');
      fs.writeFileSync(file, Buffer.from(new Float32Array(samples).buffer));
      execFileSync(process.env.FOURIER_TONE_CHECK, [file, '5', '7'], { stdio: 'pipe' });
    } catch (error) {
      assert.fail(`the page's tone fails its checks:\n${error.stdout ?? error}`);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
    await (await control(page, 'Sound')).click();
    assert.equal(await canvasHash(page), desktopAfter(
      ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'a', 'ArrowRight', 'ArrowRight',
        'a']), 'the button turns it off');
    assert.equal(await page.evaluate(() => window.fourierTone.playing), null, 'silent');
    await page.close();
  });

  test('C and the Coefficients button show the coefficients; their CSV is the export\'s', async () => {
    await withDownloads(async (downloaded) => {
      const page = await openExplorer();
      await press(page, ['ArrowUp', 'ArrowRight', ']', 'c']);
      assert.equal(await canvasHash(page), desktopAfter(['ArrowUp', 'ArrowRight', ']', 'c']));
      await (await control(page, 'Coefficients')).click();
      assert.equal(await canvasHash(page),
        desktopAfter(['ArrowUp', 'ArrowRight', ']', 'c', 'c']), 'the button goes back');
      await (await control(page, 'Save coefficients')).click();
      const table = await downloaded('fourier-semicircle-02.csv');
      const exported = execFileSync(process.env.FOURIER_EXPORT,
        ['--coefficients', '--target', 'semicircle', '--terms', '2', '--panel-width', '0.025']);
      assert.equal(table.toString(), exported.toString());
      await page.close();
    });
  });

  test('on a phone at 360 x 740 and ratio 3, the picture is drawn at its device pixels, ' +
    'a caption\'s glyphs 10 CSS px tall', async () => {
    const page = await openOnVirtualClock(shared.browser,
      { viewport: { width: 360, height: 740, deviceScaleFactor: 3 }, label: 'f(t) = ' });
    const shown = await pictureMeasures(page);
    assert.equal(shown.ratio, 3);
    assert.deepEqual(shown.backing, shown.css.map((css) => Math.floor(css * 3)));
    assert.ok(glyphCssPx(shown) >= 10, `${shown.ink} rows of ink`);
    await page.keyboard.press('ArrowRight');
    assert.equal(await canvasHash(page), explorerHashAfter(['Right']), 'the desktop\'s picture');
    await page.close();
  });

  test('the help is the page\'s own text over the picture too, and a tap closes it', async () => {
    const page = await openOnVirtualClock(shared.browser,
      { viewport: { width: 360, height: 740, deviceScaleFactor: 3 }, label: 'f(t) = ' });
    await page.keyboard.press('h');
    await page.waitForFunction(() => !document.getElementById('help').hidden);
    const shown = await page.evaluate(() => {
      const help = document.getElementById('help');
      const box = help.getBoundingClientRect();
      const picture = document.getElementById('picture').getBoundingClientRect();
      return { text: help.innerText, over: [box.left, box.top, box.width, box.height]
        .every((v, i) => Math.abs(v - [picture.left, picture.top, picture.width,
          picture.height][i]) < 1) };
    });
    assert.match(shown.text, /Right, Left\s+one term more, one term less \(1 \.\.\. 99\)/);
    assert.ok(shown.over, 'over the picture');
    await page.click('#help');
    await page.waitForFunction(() => document.getElementById('help').hidden);
    await page.close();
  });

  test('S downloads the frame shown as an indexed PNG', async () => {
    await withDownloads(async (downloaded) => {
      const page = await openExplorer();
      await press(page, ['ArrowRight', 'ArrowRight']);
      const shown = await canvasHash(page);
      await press(page, ['s']);
      const bytes = await downloaded('fourier-step-03.png');
      assert.equal(bytes.readUInt32BE(16), kWidth);
      assert.equal(bytes.readUInt32BE(20), kHeight);
      assert.deepEqual([bytes[24], bytes[25]], [4, 3], '4 bits a pixel, palette colour');
      assert.equal(pictureHash(PNG.sync.read(bytes).data), shown);
      assert.notEqual(await canvasHash(page), shown, 'a caption line says it was saved');
      // A download has no path to tell, as the desktop's file has: its name.
      assert.match(await page.$eval('#canvas', (canvas) => canvas.getAttribute('aria-label')),
        /saved fourier-step-03\.png/);
      await advanceFrames(page, 4); // 2 s
      assert.equal(await canvasHash(page), shown, 'and goes after 2 s');
      await page.close();
    });
  });

  test('Escape and Q close the help or the entry and nothing else: a page has nothing to quit to',
    async () => {
      const page = await openExplorer();
      await press(page, ['ArrowUp', 'ArrowRight', 'h']);
      await press(page, ['Escape']);
      const state = desktopAfter(['ArrowUp', 'ArrowRight']);
      assert.equal(await canvasHash(page), state, 'the help closed');
      await press(page, ['Escape', 'q', 'i', 'Escape', 'q']);
      assert.equal(await canvasHash(page), state, 'the entry closed, and the rest stayed');
      assert.ok((await pageState(page)).canvasShown);
      assert.equal(await page.$eval('#controls', (controls) => controls.hidden), false);
      await page.close();
    });

  test('the formula field applies a function; its keys are its own; the link follows', async () => {
    const page = await openExplorer();
    const historyLength = await page.evaluate(() => history.length);
    assert.equal(await page.$eval('#formula-text', (field) => field.value), 't > 0 ? 1 : -1',
      'the step, as a formula');
    const apply = async (formula, how) => {
      await page.$eval('#formula-text', (field) => { field.value = ''; });
      await page.type('#formula-text', formula);
      if (how === 'button') {
        await page.click('#formula button[type="submit"]');
      } else if (how === 'Enter') {
        await page.keyboard.press('Enter');
      }
    };
    // Typed into the field, a, b and s would otherwise be the sound, nothing and a save.
    await apply('abs(t)', 'Enter');
    assert.equal(await canvasHash(page), desktopAfter(['5']), 'as the triangle preset, abs(t)');
    assert.equal(await page.evaluate(() => window.location.hash), '#f=abs(t)&n=1');
    await page.evaluate(() => document.activeElement.blur());
    await press(page, ['ArrowRight', 'ArrowRight']);
    assert.equal(await page.evaluate(() => window.location.hash), '#f=abs(t)&n=3');
    assert.equal(await page.evaluate(() => history.length), historyLength,
      'the fragment is replaced, not a new entry per key');

    const shown = await canvasHash(page);
    await apply('sin(t', 'button');
    const error = () => page.$eval('#formula-error',
      (element) => ({ text: element.textContent, role: element.getAttribute('role'),
        children: element.children.length }));
    assert.deepEqual(await error(),
      { text: "column 6: ')' expected, for the '(' at column 4", role: 'alert', children: 0 });
    assert.equal(await page.$eval('#formula-text', (field) => field.value), 'sin(t',
      'the field keeps what was typed');
    assert.equal(await canvasHash(page), shown, 'the function stays');

    await apply('<img src=x onerror="window.injected=1">', 'Enter');
    assert.match((await error()).text, /^column 1: /);
    assert.equal((await error()).children, 0, 'the error is text, not markup');
    assert.equal(await page.evaluate(() => document.querySelectorAll('img').length), 0);
    assert.equal(await page.evaluate(() => window.injected), undefined);

    // A formula that once hung the tab is refused at once, and the tab
    // answers the next key.
    await apply('1/(t-0.31)', 'Enter');
    assert.equal((await error()).text, 'f(t) is unbounded near t = 0.31');
    await page.evaluate(() => document.activeElement.blur());
    await press(page, ['ArrowRight']);
    assert.equal(await page.evaluate(() => window.location.hash), '#f=abs(t)&n=4');

    // The field stops at 200 characters, and counts from 180.
    assert.equal(await page.$eval('#formula-text', (field) => field.maxLength), 200);
    const count = () => page.$eval('#formula-count', (element) => element.textContent);
    await apply('t' + '+t'.repeat(89), 'none');
    assert.equal(await count(), '', 'nothing at 179');
    await page.type('#formula-text', '+t+t+t');
    assert.equal(await count(), '185/200');
    await page.type('#formula-text', '+t'.repeat(20));
    assert.equal(await page.$eval('#formula-text', (field) => field.value.length), 200);
    assert.equal(await count(), '200/200');
    await page.close();
  });

  test('a link opens on its state; a bad value is told and the others hold', async () => {
    const at = (fragment) => openExplorer(
      { url: `${pageUrl}#${fragment}`, label: 'f(t) = ' });
    let page = await at('f=abs(t)&n=7&h=0.0125');
    assert.equal(await canvasHash(page), desktopAfter(['5', ...Array(6).fill('ArrowRight'),
      ']', ']']));
    assert.equal(await page.$eval('#formula-text', (field) => field.value), 'abs(t)');
    assert.equal(await page.evaluate(() => window.location.hash), '#f=abs(t)&n=7&h=0.0125');
    await page.close();

    const rights = (n) => Array(n).fill('ArrowRight');
    for (const [fragment, message, keys] of [
      ['f=sin(t&n=3', "column 6: ')' expected, for the '(' at column 4", rights(2)],
      [`f=${encodeURIComponent('<b>1/t</b>')}`, "column 1: unexpected '<'", []],
      ['f=step&n=300', 'link: n=300 is not a whole number from 1 to 99', []],
      ['f=step&n=7&h=0.3',
        'link: h=0.3 is not one of 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125', rights(6)],
      [`f=${encodeURIComponent('1/(t-0.31)')}&n=2`, 'f(t) is unbounded near t = 0.31', rights(1)],
      // Over 4 KB, read whole on load as on a hash change: the same message.
      [`lesson=${encodeURIComponent('say x\n'.repeat(700))}`,
        'link: lesson: longer than 2048 bytes; open it as a file', []],
    ]) {
      page = await at(fragment);
      assert.equal(await canvasHash(page), desktopAfter(keys), fragment.slice(0, 40));
      assert.equal(await page.evaluate(() => window.location.hash), `#${fragment}`,
        'the address as typed, to mend');
      assert.equal(await page.$eval('#formula-error', (element) => element.textContent), message);
      assert.equal(await page.$eval('#formula-error', (element) => element.children.length), 0);
      await press(page, ['ArrowRight']);
      assert.equal(await canvasHash(page), desktopAfter([...keys, 'ArrowRight']),
        `${fragment}: the next key answered`);
      await page.close();
    }
  });

  test('the interval fields, the Series button and the link: any interval, half-range too',
    async () => {
      const page = await openExplorer();
      const fields = () => page.evaluate(() => [document.getElementById('interval-start').value,
        document.getElementById('interval-end').value]);
      assert.deepEqual(await fields(), ['-1', '1']);
      const setInterval = async (start, end) => {
        for (const [id, value] of [['interval-start', start], ['interval-end', end]]) {
          await page.$eval(`#${id}`, (field) => { field.value = ''; });
          await page.type(`#${id}`, value);
        }
        await page.focus('#interval-end');
        await page.keyboard.press('Enter');
      };
      await page.keyboard.press('4'); // the cube
      await setInterval('0', 'pj');
      await page.waitForFunction(() => document.getElementById('formula-error').textContent !== '');
      assert.equal(await page.$eval('#formula-error', (element) => element.textContent),
        "column 3: unknown name 'pj'; the variable is t");
      await setInterval('0', 'pi');
      await page.waitForFunction(() => document.getElementById('canvas').getAttribute('aria-label')
        .includes('Series working interval: [0,pi]'));
      assert.equal(await page.$eval('#formula-error', (element) => element.textContent), '');
      await page.evaluate(() => document.activeElement.blur());
      await (await control(page, 'Series: full')).click();
      await page.waitForFunction(() => document.getElementById('canvas').getAttribute('aria-label')
        .includes('[0,pi], sine series'));
      assert.equal(await page.evaluate(() => window.location.hash), '#f=cube&n=1&i=0,pi&s=sine');
      const typed = ['4', 'i', ...Array(4).fill('BackSpace'), '0', ',', 'p', 'i', 'Return', 'x'];
      assert.equal(await canvasHash(page), desktopAfter(typed), 'the desktop\'s I and X');
      assert.ok(await control(page, 'Series: sine'), 'the button names the kind');
      await page.close();

      const linked = await openExplorer(
        { url: `${pageUrl}#f=cube&n=1&i=0,pi&s=sine`, label: 'f(t) = ' });
      assert.equal(await canvasHash(linked), desktopAfter(typed), 'the link opens the same');
      assert.deepEqual(await linked.evaluate(() => [document.getElementById('interval-start').value,
        document.getElementById('interval-end').value]), ['0', 'pi']);
      await linked.close();
    });

  test('Smoothing and Convergence, and the measures said in a live line', async () => {
    const page = await openExplorer();
    const live = () => page.$eval('#measures', (element) =>
      ({ text: element.textContent, live: element.getAttribute('aria-live') }));
    assert.deepEqual(await live(), { text: '1 term, overshoot 14.1%, energy 81.0%', live: 'polite' });
    await press(page, Array(14).fill('ArrowRight'));
    assert.equal((await live()).text, '15 terms, overshoot 10.5%, energy 97.3%');
    await (await control(page, 'Smoothing: none')).click();
    assert.ok(await control(page, 'Smoothing: lanczos'), 'the button names the weights');
    assert.equal((await live()).text, '15 terms, overshoot 1.4%, energy 96.1%');
    assert.equal(await page.evaluate(() => window.location.hash), '#f=step&n=15&w=lanczos');
    await (await control(page, 'Convergence')).click();
    assert.equal(await page.$eval('[data-key="v"]', (b) => b.getAttribute('aria-pressed')), 'true');
    const keys = [...Array(14).fill('ArrowRight'), 'g', 'v'];
    assert.equal(await canvasHash(page), desktopAfter(keys), 'the desktop\'s G and V');
    // While the picture plays the line is not spoken; the state it pauses on is.
    await (await control(page, 'Play')).click();
    await advanceFrames(page, 2);
    assert.equal((await live()).live, 'off');
    await (await control(page, 'Pause')).click();
    assert.equal((await live()).live, 'polite');
    await page.close();
  });

  test('Sum writes the sum out as text, Copy LaTeX copies it, Form and Phasors', async () => {
    const page = await openExplorer();
    await page.evaluate(() => {
      // The clipboard as the button hands it over.
      window.copiedText = null;
      Object.defineProperty(navigator, 'clipboard', {
        value: { writeText: (text) => { window.copiedText = text; return Promise.resolve(); } },
      });
    });
    assert.equal(await page.$eval('#sum-box', (box) => box.hidden), true, 'hidden until Sum');
    await press(page, Array(4).fill('ArrowRight'));
    await (await control(page, 'Sum')).click();
    assert.equal(await page.$eval('[data-key="t"]', (b) => b.getAttribute('aria-pressed')), 'true');
    const sum = await page.$eval('#sum', (element) => element.textContent);
    assert.ok(sum.startsWith('S_5(t) = 0.008333 + 0.01667 cos(pi t) + 1.273 sin(pi t)'), sum);
    await (await control(page, 'Copy LaTeX')).click();
    await page.waitForFunction(() => window.copiedText !== null);
    const latex = await page.evaluate(() => window.copiedText);
    assert.ok(latex.startsWith('S_{5}(t) = 0.008333 + 0.01667\\cos(\\pi t) + 1.273\\sin(\\pi t)'),
      latex);
    assert.equal(await page.$eval('#copy-latex', (b) => b.textContent), 'Copied');
    await (await control(page, 'Form: trig')).click();
    assert.ok(await control(page, 'Form: amplitude-phase'), 'the button names the form');
    assert.ok((await page.$eval('#sum', (element) => element.textContent))
      .startsWith('S_5(t) = 0.008333 + 1.273 cos(pi t - 1.558)'));
    await (await control(page, 'Exact')).click();
    assert.equal(await page.$eval('#sum', (element) => element.textContent),
      'S_5(t) = (4/pi) cos(pi t - pi/2) + (4/(3 pi)) cos(3 pi t - pi/2) + ' +
      '(4/(5 pi)) cos(5 pi t - pi/2)', 'the textbook\'s sum');
    await (await control(page, 'Exact')).click();
    await (await control(page, 'Phasors')).click();
    await (await control(page, 'Play')).click();
    // 500 ms of playing: 12 steps of the phasors, 40 ms each.
    await advanceFrames(page, 1);
    const keys = [...Array(4).fill('ArrowRight'), 't', 'y', 'p', 'space', ...Array(12).fill('tick')];
    assert.equal(await canvasHash(page), desktopAfter(keys), 'the desktop\'s phasors, turned');
    await page.close();
  });

  test('a link changed in the same tab opens at once, as if afresh', async () => {
    const page = await openExplorer();
    await press(page, ['ArrowRight']);
    const historyLength = await page.evaluate(() => history.length);
    await page.evaluate(() => { window.location.hash = 'f=cube&n=7'; });
    await page.waitForFunction(() => document.getElementById('canvas')
      .getAttribute('aria-label').startsWith('f(t) = t^3'));
    assert.equal(await canvasHash(page), desktopAfter(['4', ...Array(6).fill('ArrowRight')]));
    assert.equal(await page.evaluate(() => history.length), historyLength + 1,
      'the browser\'s own entry for the new link, and none of the program\'s');
    // A bad value changes nothing shown, and the address stays as typed, to mend.
    await page.evaluate(() => { window.location.hash = 'f=semicircle&n=4&h=0.3'; });
    await page.waitForFunction(() => document.getElementById('formula-error').textContent !== '');
    assert.equal(await page.$eval('#formula-error', (element) => element.textContent),
      'link: h=0.3 is not one of 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125');
    assert.equal(await page.evaluate(() => window.location.hash), '#f=semicircle&n=4&h=0.3');
    assert.equal(await canvasHash(page), desktopAfter(['4', ...Array(6).fill('ArrowRight')]));
    // However long the bad link, the page grows no wider than the screen.
    await page.evaluate(() => {
      window.location.hash = `f=abs(t)&n=7&hh0.0125${'x'.repeat(2000)}`;
    });
    await page.waitForFunction(() => document.getElementById('formula-error').textContent
      .includes('hh0.0125'));
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
      'no sideways scroll');
    await page.close();
  });

  test('in every language, axe-core finds no violation, each control named with its words', async () => {
    for (const language of ['en', 'de', 'es', 'fr', 'pt_BR', 'el', 'ru', 'zh']) {
      const page = await openExplorer({ url: `${pageUrl}#l=${language}`, label: 'f(t) = ' });
      assert.deepEqual(await axeViolations(page, { experimental: true }), [], language);
      // The Language control is a finger's target, among the first controls.
      const box = await page.$eval('#language', (select) => {
        const { width, height } = select.getBoundingClientRect();
        const first = document.querySelector('#controls').firstElementChild;
        return { width, height, first: first.className };
      });
      assert.ok(box.width >= 44 && box.height >= 44, `${language}: ${JSON.stringify(box)}`);
      assert.equal(box.first, 'language');
      await page.close();
    }
  });

  // Every language's catalog is in it, every word of the page translated,
  // and the glyphs of every script a class may type, 3,755 Chinese
  // characters among them.
  test('the page is one file of at most 400 KB', () => {
    assert.ok(fs.statSync(pagePath).size <= 400000, `${fs.statSync(pagePath).size} bytes`);
  });

  test('D and a drag with the mouse or a finger draw the function; Enter uses it', async () => {
    // A stroke in picture pixels, as explore_render takes it.
    const stroke = [[390, 500], [450, 200], [520, 450], [600, 250], [636, 400]];
    const expected = desktopAfter(['d', `press:${stroke[0]}`,
      ...stroke.slice(1).map((p) => `move:${p}`), `release:${stroke[stroke.length - 1]}`,
      'Return', 'ArrowRight', 'ArrowRight']);
    for (const how of ['mouse', 'touch']) {
      const page = await openExplorer(how === 'touch'
        ? { viewport: { ...kExplorerViewport, hasTouch: true, isMobile: false } }
        : {});
      const box = await page.$eval('#picture', (picture) => {
        const { left, top, width, height } = picture.getBoundingClientRect();
        return { left, top, width, height };
      });
      const at = ([x, y]) => ({ x: box.left + (x + 0.5) * box.width / kWidth,
        y: box.top + (y + 0.5) * box.height / kHeight });
      const before = await page.evaluate(() => history.length);
      await (await control(page, 'Draw')).click();
      if (how === 'mouse') {
        await page.mouse.move(at(stroke[0]).x, at(stroke[0]).y);
        await page.mouse.down();
        for (const point of stroke.slice(1)) await page.mouse.move(at(point).x, at(point).y);
        await page.mouse.up();
      } else {
        const session = await page.target().createCDPSession();
        const touch = (type, point) => session.send('Input.dispatchTouchEvent',
          { type, touchPoints: point ? [{ x: at(point).x, y: at(point).y }] : [] });
        await touch('touchStart', stroke[0]);
        for (const point of stroke.slice(1)) await touch('touchMove', point);
        await touch('touchEnd');
      }
      await (await control(page, 'Use drawing')).click();
      await press(page, ['ArrowRight', 'ArrowRight']);
      assert.equal(await canvasHash(page), expected, `drawn by ${how}`);
      assert.equal(await page.evaluate(() => history.length), before, `${how}: no page left`);
      assert.equal(await page.evaluate(() => window.location.protocol), 'file:');
      if (how === 'mouse') {
        // The link carries the drawing: a page opened on it shows the same,
        // to the odd pixel of its values' rounding.
        const hash = await page.evaluate(() => window.location.hash);
        assert.match(hash, /^#f=drawing:[A-Za-z0-9_-]+&n=3$/);
        assert.ok(hash.length <= 2048, `${hash.length} characters`);
        const pixels = (p) => p.evaluate(() => Array.from(document.getElementById('canvas')
          .getContext('2d').getImageData(0, 0, 1024, 768).data));
        const drawn = await pixels(page);
        const linked = await openExplorer(
          { url: `${pageUrl}${hash}`, label: 'f(t) = your drawing' });
        assert.ok(differingPixels(drawn, await pixels(linked)) <= 4);
        await linked.close();
      }
      await page.close();
    }
  });

  test('in the epicycles Draw takes strokes as the shape, and Load SVG a file, as on the desktop',
    async () => {
      const strokes = [[[300, 300], [700, 300], [700, 600], [300, 600]],
        [[450, 400], [550, 400], [500, 500]]];
      const keys = ['o', 'd'];
      for (const stroke of strokes) {
        keys.push(`press:${stroke[0]}`, ...stroke.slice(1).map((p) => `move:${p}`),
          `release:${stroke[stroke.length - 1]}`);
      }
      const page = await openExplorer();
      const box = await page.$eval('#picture', (picture) => {
        const { left, top, width, height } = picture.getBoundingClientRect();
        return { left, top, width, height };
      });
      const at = ([x, y]) => ({ x: box.left + (x + 0.5) * box.width / kWidth,
        y: box.top + (y + 0.5) * box.height / kHeight });
      await press(page, ['o']);
      await (await control(page, 'Draw')).click();
      for (const stroke of strokes) {
        await page.mouse.move(at(stroke[0]).x, at(stroke[0]).y);
        await page.mouse.down();
        for (const point of stroke.slice(1)) await page.mouse.move(at(point).x, at(point).y);
        await page.mouse.up();
      }
      await (await control(page, 'Use drawing')).click();
      assert.equal(await canvasHash(page), desktopAfter([...keys, 'Return']));
      const hash = await page.evaluate(() => window.location.hash);
      assert.match(hash, /^#f=step&n=1&o=drawing:~[A-Za-z0-9_.-]+&c=20&v=epicycles$/);
      const linked = await openExplorer({ url: `${pageUrl}${hash}`, label: 'shape: your drawing' });
      assert.equal(await canvasHash(linked), await canvasHash(page), 'the link keeps the shape');
      // The wheel zooms on the tip, a step a notch, as Z does.
      await linked.mouse.move(at([512, 400]).x, at([512, 400]).y);
      await linked.mouse.wheel({ deltaY: -100 });
      await linked.mouse.wheel({ deltaY: -100 });
      await linked.waitForFunction(() => window.location.hash.endsWith('&x=2&v=epicycles'));
      assert.equal(await canvasHash(linked), desktopAfter([...keys, 'Return', 'z', 'z']));
      await linked.close();

      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-svg-'));
      try {
        const svg = path.join(dir, 'moon.svg');
        fs.writeFileSync(svg, '<?xml version="1.0"?>\n<!-- a moon and a star -->\n' +
          '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="400">\n' +
          '<defs><circle r="90"/></defs><g transform="translate(50 50) rotate(20)">\n' +
          '<path d="M0-40a40 40 0 1 0 0 80a30 30 0 1 1 0-80z"/></g>\n' +
          '<polygon points="150,10 161,45 198,45 168,67 179,101 150,80 121,101 132,67 102,45 ' +
          '139,45"/></svg>\n');
        fs.writeFileSync(path.join(dir, 'bad.svg'), 'not xml');
        fs.writeFileSync(path.join(dir, 'wrong.svg'),
          '<svg xmlns="http://www.w3.org/2000/svg">\n<!-- <path d="M0 0"/> -->\n' +
          '<rect width="1" height="1"/>\n\n<path d="M0 0 L1"/></svg>');
        const picker = await page.$('#svg-file');
        const before = await canvasHash(page);
        const refused = await refusal(page, picker, path.join(dir, 'bad.svg'));
        assert.ok(refused.startsWith('bad.svg: not XML: error on line 1'), refused);
        assert.equal(await refusal(page, picker, path.join(dir, 'wrong.svg')),
          'wrong.svg: line 5, path: d: column 8: a number expected');
        assert.equal(await canvasHash(page), before, 'the drawing kept');
        await picker.uploadFile(svg);
        await page.waitForFunction(() => document.getElementById('canvas')
          .getAttribute('aria-label').includes('shape: moon.svg, 2 curves'));
        assert.equal(await canvasHash(page), explorerHashAfter([], undefined, [`--svg=${svg}`]));
        assert.equal(await page.$eval('#formula-error', (element) => element.textContent),
          "a link does not carry an SVG file's shape: this page's address keeps the shape before it");
        assert.equal(await page.evaluate(() => window.location.hash), hash);
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
      await page.close();
    });

  test('Load samples takes a file of t,f rows, or says what is wrong with it', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-samples-'));
    try {
      fs.writeFileSync(path.join(dir, 'abs.csv'), 't,f\n-1,1\n-0.5,0.5\n0,0\n0.5,0.5\n1,1\n');
      fs.writeFileSync(path.join(dir, 'bad.csv'), '-1,0\n0,abc\n1,1\n');
      const page = await openExplorer();
      const picker = await page.$('#samples-file');
      assert.equal(await refusal(page, picker, path.join(dir, 'bad.csv')),
        "bad.csv: line 2: f 'abc' is not a number");
      assert.equal(await canvasHash(page), desktopAfter([]), 'the step stays');
      await picker.uploadFile(path.join(dir, 'abs.csv'));
      await page.waitForFunction(() => document.getElementById('canvas')
        .getAttribute('aria-label').startsWith('f(t) = samples of abs.csv'));
      // A link cannot carry the file: the address keeps the function before it.
      assert.equal(await page.$eval('#formula-error', (element) => element.textContent),
        "a link does not carry a file's samples: this page's address keeps the function before them");
      assert.equal(await page.evaluate(() => window.location.hash), '#f=step&n=1');
      await press(page, ['ArrowRight']);
      assert.equal(await page.evaluate(() => window.location.hash), '#f=step&n=1');
      await page.close();
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  test('a lesson plays from a link on the page\'s timer, and Open lesson reads one', async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-lesson-'));
    try {
      const text = 'title Cubes\nfunction cube\nterms 1..3 every 500ms\nsay Done.\nwait key\n';
      fs.writeFileSync(path.join(dir, 'cube.lesson'), text);
      fs.writeFileSync(path.join(dir, 'saw.lesson'), 'function sawtooth\nterms 5\nwait 1s\n');
      fs.writeFileSync(path.join(dir, 'bad.lesson'), 'play step\n');
      // The desktop's frames of the same lesson, after these steps.
      const desktop = (keys) => {
        const file = path.join(dir, 'expected.png');
        execFileSync(process.env.FOURIER_EXPLORE_RENDER,
          ['--page', `--lesson=${path.join(dir, 'cube.lesson')}`, file, ...keys]);
        return pictureHash(PNG.sync.read(fs.readFileSync(file)).data);
      };
      const page = await openExplorer(
        { url: `${pageUrl}#lesson=${encodeURIComponent(text)}`, label: 'f(t) = t^3' });
      assert.equal(await canvasHash(page), desktop([]), 'its first frame');
      await advanceFrames(page, 1);
      assert.equal(await canvasHash(page), desktop(['tick']), '500 ms on');
      assert.ok((await page.evaluate(() => window.location.hash)).startsWith('#lesson='),
        'the address keeps the lesson while it plays');
      await (await control(page, 'Pause')).click();
      assert.equal(await canvasHash(page), desktop(['tick', 'space']), 'paused, with its place');
      // The look and the help are the commands' during the lesson too, its
      // other buttons idle.
      assert.equal(await page.$eval('[data-command="periodic"]', (button) => button.disabled), true);
      await (await control(page, 'Light')).click();
      assert.equal(await page.$eval('[data-key="l"]', (button) => button.getAttribute('aria-pressed')),
        'true');
      assert.equal(await canvasHash(page), desktop(['tick', 'space', 'l']), 'light, in its place');
      await (await control(page, 'Light')).click();
      await press(page, ['Escape']);
      assert.equal(await page.evaluate(() => window.location.hash), '#f=cube&n=2',
        'left for exploring: the address follows the state');

      const picker = await page.$('#lesson-file');
      assert.equal(await refusal(page, picker, path.join(dir, 'bad.lesson')),
        "bad.lesson: line 1: unknown step 'play step'");
      await picker.uploadFile(path.join(dir, 'saw.lesson'));
      await page.waitForFunction(() => document.getElementById('canvas')
        .getAttribute('aria-label').includes('Number of Fourier Terms = 5'));
      assert.ok((await canvasLabel(page)).startsWith('f(t) = t'), await canvasLabel(page));
      await page.close();
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  test('playing stands still while the tab is hidden, and goes on when it is shown', async () => {
    const page = await openExplorer();
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await press(page, ['Space']);
    await advanceFrames(page, 1);
    assert.equal(await canvasHash(page), desktopAfter(['space', 'tick']), 'playing: 2 terms');
    await setHidden(true);
    await advanceFrames(page, 4);
    assert.equal(await canvasHash(page), desktopAfter(['space', 'tick']), 'hidden: still 2');
    await setHidden(false);
    await advanceFrames(page, 1);
    assert.equal(await canvasHash(page), desktopAfter(['space', 'tick', 'tick']), 'shown: 3');
    await page.close();
  });

  test('in the browser\'s language, or the link\'s: the controls, the picture and the Language control',
    async () => {
      const read = (page) => page.evaluate(() => ({
        lang: document.documentElement.lang,
        chosen: document.getElementById('language').value,
        choices: [...document.getElementById('language').options].map((o) => o.textContent),
        play: document.getElementById('play').textContent,
        next: document.querySelector('[data-command="next-function"]').getAttribute('aria-label'),
        group: document.querySelector('[data-name-word="terms-group"]').getAttribute('aria-label'),
        picture: document.getElementById('canvas').getAttribute('aria-label'),
      }));
      const german = await openExplorer({ languages: ['de-DE', 'en'], label: 'f(t) = ' });
      let shown = await read(german);
      assert.equal(shown.lang, 'de');
      assert.equal(shown.chosen, 'de');
      assert.equal(shown.play, 'Abspielen');
      assert.equal(shown.next, 'Weiter: Nächste Funktion');
      assert.equal(shown.group, 'Glieder');
      assert.match(shown.picture, /^f\(t\) = Sprungfunktion; Intervall der Reihe/);
      assert.deepEqual(shown.choices,
        ['English', 'Deutsch', 'Español', 'Français', 'Português (Brasil)', 'Ελληνικά', 'Русский',
          '简体中文']);
      assert.equal(await german.evaluate(() => window.location.hash), '#f=step&n=1&l=de');
      // The Language control words everything again, and the link keeps it.
      await german.select('#language', 'el');
      await german.waitForFunction(() => document.documentElement.lang === 'el');
      assert.equal(await german.evaluate(() => window.location.hash), '#f=step&n=1&l=el');
      assert.equal((await read(german)).play, 'Αναπαραγωγή');
      await german.close();
      const chinese = await openExplorer({ url: `${pageUrl}#f=cube&n=3&l=zh`, label: 'f(t) = ' });
      shown = await read(chinese);
      assert.equal(shown.lang, 'zh');
      assert.equal(shown.chosen, 'zh');
      assert.equal(shown.play, '播放');
      assert.match(shown.picture, /^f\(t\) = t\^3; 级数工作区间：\[-1,1\]; 傅里叶级数项数 = 3/);
      await chinese.close();
    });

  test('every link key round the trip: the address a link opens is the link', async () => {
    const link =
      '#f=abs(t)&n=7&h=0.025&i=0,2&s=sine&w=lanczos&e=1&r=1&t=1&y=complex&p=1&m=1&v=coefficients';
    const page = await openExplorer(
      { url: `${pageUrl}${link}`, label: 'k; ' });
    assert.equal(await page.evaluate(() => window.location.hash), link);
    const pressed = (key) => page.$eval(`[data-key="${key}"]`,
      (button) => button.getAttribute('aria-pressed'));
    assert.equal(await pressed('e'), 'true', 'the periodic extension');
    assert.equal(await pressed('r'), 'true', 'the exact coefficients');
    assert.equal(await pressed('t'), 'true', 'the sum written');
    assert.ok(await control(page, 'Form: complex'));
    assert.equal(await pressed('c'), 'true', 'the coefficient view');
    assert.ok(await control(page, 'Series: sine'));
    assert.ok(await control(page, 'Smoothing: lanczos'));
    await press(page, ['c']);
    assert.equal(await page.evaluate(() => window.location.hash),
      '#f=abs(t)&n=7&h=0.025&i=0,2&s=sine&w=lanczos&e=1&r=1&t=1&y=complex&p=1&m=1',
      'the curves need no v');
    await page.close();
  });

  test('F puts the keys in the formula field, its one place to type a formula', async () => {
    const page = await openExplorer();
    await press(page, ['ArrowRight', 'f']);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'formula-text');
    assert.equal(await page.evaluate(() => {
      const field = document.activeElement;
      return field.selectionEnd - field.selectionStart === field.value.length;
    }), true, 'its text selected, to be typed over');
    assert.equal(await canvasHash(page), desktopAfter(['ArrowRight']), 'no line in the picture');
    await page.keyboard.type('abs(t)');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('canvas')
      .getAttribute('aria-label').startsWith('f(t) = abs(t)'));
    await page.focus('#formula-text');
    await page.keyboard.press('Escape');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'formula-text',
      'Escape hands the keys back');
    await page.close();
  });
  test('a tap takes the focus out of a field; Light and Measures are switches', async () => {
    const page = await openExplorer();
    assert.equal(await page.title(), 'Fourier series explorer', 'titled for what it is');
    await page.focus('#formula-text');
    await page.keyboard.type('x');
    await (await control(page, 'One term more (+)')).click();
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'formula-text',
      'the tap took the focus out of the field');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => window.location.hash), '#f=step&n=3',
      'Right is the explorer\'s again, not the cursor\'s');
    await (await control(page, 'Light')).click();
    await (await control(page, 'Measures')).click();
    const pressed = (key) => page.$eval(`[data-key="${key}"]`,
      (button) => button.getAttribute('aria-pressed'));
    assert.equal(await pressed('l'), 'true');
    assert.equal(await pressed('m'), 'true');
    assert.equal(await page.evaluate(() => window.location.hash), '#f=step&n=3&p=1&m=1');
    assert.equal(await canvasHash(page), desktopAfter(['ArrowRight', 'ArrowRight', 'l', 'm']));
    await page.close();
  });

  test('a key on a focused control is the control\'s or the program\'s, never both', async () => {
    const page = await openExplorer();
    const hash = () => page.evaluate(() => window.location.hash);
    const text = (selector) => page.$eval(selector, (element) => element.textContent);
    // Space on the focused Sum presses Sum alone: the terms do not start counting.
    await page.focus('[data-command="sum"]');
    await page.keyboard.press('Space');
    assert.equal(await hash(), '#f=step&n=1&t=1');
    assert.equal(await text('#play'), 'Play', 'not playing');
    // Enter on it presses it once more, alone.
    await page.keyboard.press('Enter');
    assert.equal(await hash(), '#f=step&n=1');
    // Space on the focused Play plays once, not twice.
    await page.focus('#play');
    await page.keyboard.press('Space');
    assert.equal(await text('#play'), 'Pause');
    await page.keyboard.press('Space');
    assert.equal(await text('#play'), 'Play');
    // Right on a focused button is the program's: one term more.
    await page.focus('[data-command="sum"]');
    await page.keyboard.press('ArrowRight');
    assert.equal(await hash(), '#f=step&n=2');
    // The arrows on the focused Language menu move the menu alone.
    await page.focus('#language');
    await page.keyboard.press('ArrowDown');
    assert.match(await hash(), /^#f=step&n=2&l=[a-z_A-Z]+$/, 'another language, the same function');
    await page.close();
  });

  test('in a shape\'s views the slider, the buttons and Play count its circles', async () => {
    const page = await openOnVirtualClock(shared.browser,
      { url: `${pageUrl}#v=epicycles`, viewport: kExplorerViewport, label: '' });
    const hash = () => page.evaluate(() => window.location.hash);
    const text = (selector) => page.$eval(selector, (element) => element.textContent);
    assert.equal(await text('[data-command="most-terms"]'), '1000 circles');
    assert.equal(await page.$eval('#terms-slider', (slider) => slider.max), '1000');
    await page.$eval('#terms-slider', (slider) => {
      slider.value = '50';
      slider.dispatchEvent(new Event('input'));
    });
    assert.equal(await hash(), '#f=step&n=1&o=heart&c=50&v=epicycles', 'the circles, not the terms');
    assert.equal(await text('#terms-shown'), '50 circles');
    await (await control(page, '1 circle')).click();
    assert.equal(await hash(), '#f=step&n=1&o=heart&c=1&v=epicycles');
    assert.equal(await page.$eval('[data-command="exact"]', (button) => button.disabled), true,
      'what the hidden series would change is idle');
    assert.equal(await page.$eval('#measures', (line) => line.textContent), '');
    await (await control(page, 'Circle errors')).click();
    assert.equal(await page.$eval('#play', (button) => button.disabled), true,
      'nothing turns in the circle errors');
    await page.close();
  });

  test('at 1920 x 1080 the text is 16 CSS px; A+, A-, Ctrl+= and Ctrl+- size it, and the link ' +
    'keeps it', async () => {
    const page = await openOnVirtualClock(shared.browser,
      { viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 } });
    const glyph = async () => glyphCssPx(await pictureMeasures(page));
    const hash = () => page.evaluate(() => window.location.hash);
    assert.equal(await glyph(), 16);
    await (await control(page, 'Larger text A+')).click();
    assert.equal(await glyph(), 24);
    assert.equal(await hash(), '#f=step&n=1&z=3');
    await (await control(page, 'Smaller text A−')).click();
    assert.equal(await glyph(), 16);
    await page.keyboard.down('Control');
    await page.keyboard.press('Equal');
    await page.keyboard.up('Control');
    assert.equal(await glyph(), 24);
    await page.keyboard.down('Control');
    await page.keyboard.press('Minus');
    await page.keyboard.press('Minus');
    await page.keyboard.up('Control');
    assert.equal(await glyph(), 8);
    assert.equal(await page.$eval('[data-command="text-smaller"]', (button) => button.disabled),
      true, 'at the smallest');
    assert.equal(await hash(), '#f=step&n=1&z=1');
    await page.close();
  });

  test('every control, the file pickers too, shows where the focus is', async () => {
    const page = await openExplorer();
    const seen = new Set();
    for (;;) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => {
        const element = document.activeElement;
        if (!element.closest('#controls')) return null;
        // A file picker is a 1 px input: its label shows the focus.
        const shown = element.closest('.file-button') ?? element;
        const style = getComputedStyle(shown);
        const box = shown.getBoundingClientRect();
        return { name: element.id || element.dataset.command, outline: style.outlineStyle,
          width: parseFloat(style.outlineWidth), size: Math.min(box.width, box.height) };
      });
      if (focused === null || seen.has(focused.name)) break;
      seen.add(focused.name);
      assert.notEqual(focused.outline, 'none', focused.name);
      assert.ok(focused.width >= 1 && focused.size >= 20, JSON.stringify(focused));
    }
    for (const name of ['samples-file', 'lesson-file', 'terms-slider', 'copy-link', 'text-larger']) {
      assert.ok(seen.has(name), `${name} takes the focus`);
    }
    await page.close();
  });
});
