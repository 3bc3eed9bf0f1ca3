// The explorer's page on a slow phone: 390 x 844 CSS px at devicePixelRatio 3,
// the CPU throttled 4 times (Emulation.setCPUThrottlingRate). The time from a
// key's keydown to the last canvas draw of its picture, at 98 terms and the
// finest h, in the epicycles at 999 and 1,000 circles, and in the
// convergence view from one function to the next, each against a bare page that turns a 1024 x 768 palette picture into
// RGBA and puts it on a canvas for each key: the floor of drawing a palette
// picture on a page, measured side by side in one run; and to the end of
// the task that drew it, when the browser can show it. Prints the medians
// and their ratio; and the first picture's time after navigation, of the
// plain page and of a link to the convergence view. Takes about two minutes.
//
//   FOURIER_PAGE=build-web/fourier-explore.html node tests/web/measure_keys.mjs
//
// FOURIER_THROTTLE=1 measures without throttling; FOURIER_KEYS=N presses N
// keys each (30 by default); FOURIER_STARTS=N opens each start N times (5).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, pageUrl } from './harness.mjs';

const kViewport = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kThrottle = Number(process.env.FOURIER_THROTTLE ?? 4);
const kKeys = Number(process.env.FOURIER_KEYS ?? 30);
const kStarts = Number(process.env.FOURIER_STARTS ?? 5);
const kSettleMs = 150; // real ms after a draw in which no other may come

// The floor: a 1024 x 768 palette picture made RGBA through the palette and
// put on the canvas, at each key, as the explorer's present does.
const kFloorPage = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="canvas" width="1024" height="768" style="width:100%"></canvas><script>
const canvas = document.getElementById('canvas');
const context = canvas.getContext('2d');
const indices = new Uint8Array(1024 * 768);
const palette = new Uint32Array(16);
for (let i = 0; i < 16; ++i) palette[i] = 0xff000000 | (i * 0x0f0f0f);
const rgba = new Uint32Array(1024 * 768);
let shown = 0;
window.addEventListener('keydown', () => {
  ++shown;
  for (let i = 0; i < indices.length; ++i) indices[i] = (i + shown) & 15;
  for (let i = 0; i < indices.length; ++i) rgba[i] = palette[indices[i]];
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), 1024, 768), 0, 0);
});
</script>`;

// Records when each key came, when the canvas was last drawn and when the
// task that drew it ended: the browser shows nothing of a task before its
// end, so that is when the picture can be seen. A message posted from the
// draw is taken in a task of its own, after the drawing one's end.
function instrument() {
  window.keyTimes = [];
  window.drawTimes = [];
  window.shownTimes = [];
  window.addEventListener('keydown', () => window.keyTimes.push(performance.now()), true);
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    window.drawTimes.push(performance.now());
    const channel = new MessageChannel();
    channel.port1.onmessage = () => window.shownTimes.push(performance.now());
    channel.port2.postMessage(0);
  };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The key-to-last-draw times of count presses of the keys, in turn from the
// one after the last pressed, and the key-to-shown times beside them.
const pressed = new Map();
async function keyTimes(tab, keys, count, shown = []) {
  const times = [];
  for (let k = 0; k < count; ++k) {
    const i = pressed.get(tab) ?? 0;
    pressed.set(tab, i + 1);
    const draws = await tab.evaluate(() => window.drawTimes.length);
    await tab.keyboard.press(keys[i % keys.length]);
    await tab.waitForFunction((n) => window.drawTimes.length > n, { polling: 'raf' }, draws);
    await new Promise((resolve) => setTimeout(resolve, kSettleMs));
    const [drawn, seen] = await tab.evaluate(() => {
      const key = window.keyTimes[window.keyTimes.length - 1];
      return [window.drawTimes[window.drawTimes.length - 1] - key,
        window.shownTimes[window.shownTimes.length - 1] - key];
    });
    times.push(drawn);
    shown.push(seen);
  }
  return times;
}

async function openTab(browser, url) {
  const tab = await browser.newPage();
  await tab.setViewport(kViewport);
  await tab.evaluateOnNewDocument(instrument);
  await tab.goto(url);
  const session = await tab.createCDPSession();
  return { tab, session };
}

// From navigation to the first picture, as performance.now() counts from
// the navigation's start, with the CPU throttled before the page loads.
async function firstPicture(browser, hash) {
  const times = [];
  for (let run = 0; run < kStarts; ++run) {
    const tab = await browser.newPage();
    await tab.setViewport(kViewport);
    await tab.evaluateOnNewDocument(instrument);
    const session = await tab.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: kThrottle });
    await tab.goto(`${pageUrl}#${hash}`);
    await tab.waitForFunction(() => window.drawTimes.length > 0, { polling: 'raf' });
    times.push(await tab.evaluate(() => window.drawTimes[0]));
    await tab.close();
  }
  return median(times);
}

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-floor-'));
const browser = await launchBrowser();
try {
  for (const [hash, what] of [['', 'the first picture'],
    ['v=convergence&f=step&n=15', 'a link that opens the convergence view']]) {
    console.log(`slow phone, CPU throttled ${kThrottle}x: ${what}, ` +
      `${(await firstPicture(browser, hash)).toFixed(0)} ms after navigation (median of ${kStarts})`);
  }
  fs.writeFileSync(path.join(dir, 'floor.html'), kFloorPage);
  const floor = await openTab(browser, pathToFileURL(path.join(dir, 'floor.html')).href);
  await floor.session.send('Emulation.setCPUThrottlingRate', { rate: kThrottle });
  // The series at 98 terms and 99, and back; the heart's 999 circles and
  // 1,000; the convergence view's next and previous functions, each with its
  // 99 sums' measures.
  const terms = ['ArrowRight', 'ArrowLeft'];
  for (const { hash, shows, what, keys } of [
    { hash: 'f=step&n=98&h=0.003125', shows: 'Number of Fourier Terms = 98',
      what: 'at 98 terms and h = 0.003125', keys: terms },
    { hash: 'v=epicycles&o=heart&c=999', shows: 'circles: 999 of 1000',
      what: 'in the epicycles, the heart at 999 circles', keys: terms },
    { hash: 'v=convergence&f=step&n=15', shows: 'f(t) =',
      what: 'in the convergence view, the next function and back', keys: ['ArrowUp', 'ArrowDown'] },
  ]) {
    const explorer = await openTab(browser, `${pageUrl}#${hash}`);
    await explorer.tab.waitForFunction((wanted) => (document.getElementById('canvas')
      .getAttribute('aria-label') ?? '').includes(wanted), {}, shows);
    const size =
      await explorer.tab.$eval('#canvas', (canvas) => `${canvas.width} x ${canvas.height}`);
    await explorer.session.send('Emulation.setCPUThrottlingRate', { rate: kThrottle });
    // In turn, so that both see the machine alike.
    const explorerTimes = [];
    const floorTimes = [];
    const explorerShown = [];
    const floorShown = [];
    for (let round = 0; round < kKeys / 5; ++round) {
      await explorer.tab.bringToFront();
      explorerTimes.push(...await keyTimes(explorer.tab, keys, 5, explorerShown));
      await floor.tab.bringToFront();
      floorTimes.push(...await keyTimes(floor.tab, ['a'], 5, floorShown));
    }
    const page = median(explorerTimes);
    const bare = median(floorTimes);
    console.log(`slow phone (390 x 844 CSS px at ratio 3, CPU throttled ${kThrottle}x), ` +
      `the explorer's picture ${size} ${what}:`);
    console.log(`  keydown to the last canvas draw: explorer ${page.toFixed(1)} ms, ` +
      `bare 1024 x 768 page ${bare.toFixed(1)} ms (medians of ${explorerTimes.length}), ` +
      `ratio ${(page / bare).toFixed(2)}`);
    const pageShown = median(explorerShown);
    const bareShown = median(floorShown);
    console.log(`  keydown to the end of the task that drew it: explorer ${pageShown.toFixed(1)} ms, ` +
      `bare page ${bareShown.toFixed(1)} ms, ratio ${(pageShown / bareShown).toFixed(2)}`);
    await explorer.tab.close();
  }
} finally {
  await browser.close();
  fs.rmSync(dir, { recursive: true, force: true });
}
