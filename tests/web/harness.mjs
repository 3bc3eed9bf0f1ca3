// What the page tests share: Chromium over the DevTools protocol, the desktop
// program's frames to compare with, and a clock that the test moves by hand.
//
// Environment: FOURIER_PAGE, the page to test; FOURIER_EXPORT, the native
// fourier-export, whose PNGs are the desktop frames; FOURIER_EXPLORE_RENDER,
// the desktop explorer's pictures; CHROMIUM, the browser (else chromium on
// PATH); FOURIER_BROWSER=firefox for Firefox ESR instead, over WebDriver BiDi
// (FIREFOX, else firefox-esr on PATH).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';

import axe from 'axe-core';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

export const kWidth = 1024; // the picture, in pixels
export const kHeight = 768;
export const kFramePauseMs = 500;
export const kFrameCount = 60;
export const kTitle = 'Quorvane - Tessmarid';
// Where the explorer's page shows its picture at 1024 x 768, 1:1: its 360 px
// column of controls beside it, and the gap.
export const kExplorerViewport = { width: 1024 + 12 + 360, height: 768, deviceScaleFactor: 1 };

const kTargetNames = [
  'Step Function',
  'sqrt(1 - t^2)',
  '0.1*(t + 2)*(t + 1)*t*(t - 1)*(t - 3)',
  't^3',
];
const kTermsPerTarget = 15;

export const pagePath = requiredFile('FOURIER_PAGE');
export const pageUrl = pathToFileURL(pagePath).href;

function requiredFile(variable) {
  const value = process.env[variable];
  if (!value || !fs.existsSync(value)) {
    throw new Error(`${variable} must name an existing file (got '${value ?? ''}')`);
  }
  return path.resolve(value);
}

// The accessible name that frame k (1 ... 60) must carry: its caption lines.
export function frameLabel(k) {
  const target = Math.floor((k - 1) / kTermsPerTarget);
  const terms = ((k - 1) % kTermsPerTarget) + 1;
  return `f(t) = ${kTargetNames[target]}; Series working interval: [-1,1]; ` +
    `Number of Fourier Terms = ${terms}`;
}

function onPath(name, variable) {
  if (process.env[variable]) {
    return process.env[variable];
  }
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (dir && fs.existsSync(candidate)) {
      return candidate;
    }
  }
  throw new Error(`${name} not found on PATH; set ${variable} to the browser to use`);
}

export const kFirefox = process.env.FOURIER_BROWSER === 'firefox';

export async function launchBrowser() {
  if (kFirefox) {
    return puppeteer.launch({
      browser: 'firefox', executablePath: onPath('firefox-esr', 'FIREFOX'), headless: true,
    });
  }
  const args = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    // The pages speak the browser's language: the tests' is English,
    // whatever the machine's locale.
    '--lang=en-US',
  ];
  // Chromium will not start as root without it; users' runs keep the sandbox.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: onPath('chromium', 'CHROMIUM'), headless: true, args });
}

// The hash of what the desktop explorer shows after these keys (xdotool's
// names, or press:X,Y and the like), as it shows them in a page.
// The explorer draws at the size its picture is shown: at the size and the
// device pixel ratio of the canvas that canvasHash last read, unless size
// ({ width, height, ratio }) says; options are explore_render's own, as
// --svg=FILE.
export function explorerHashAfter(keys, size = lastCanvasSize, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-explore-'));
  try {
    const file = path.join(dir, 'expected.png');
    execFileSync(requiredFile('FOURIER_EXPLORE_RENDER'), ['--page',
      `--size=${size.width}x${size.height}`, `--ratio=${size.ratio ?? 1}`, ...options, file,
      ...keys]);
    return pictureHash(PNG.sync.read(fs.readFileSync(file)).data);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The explorer page's control of this accessible name: its aria-label, else its text.
export async function control(page, name) {
  const handle = await page.evaluateHandle((wanted) => [...document.querySelectorAll(
    '#controls button, #controls label')].find((element) =>
    (element.getAttribute('aria-label') ?? element.textContent.trim()) === wanted), name);
  const element = handle.asElement();
  if (!element) {
    throw new Error(`no control named "${name}"`);
  }
  return element;
}

// Registers hooks that start Chromium and decode the desktop frames before the
// file's tests, and close the browser after them. The object returned holds
// browser and desktop once the tests run.
export function useBrowserAndDesktopFrames() {
  const shared = {};
  before(async () => {
    shared.desktop = desktopFrames();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
  });
  return shared;
}

// The desktop frames, decoded from the native export: frames[k] is frame k's RGBA.
export function desktopFrames() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'fourier-frames-'));
  try {
    execFileSync(requiredFile('FOURIER_EXPORT'), [dir]);
    const frames = [null];
    for (let k = 1; k <= kFrameCount; ++k) {
      const name = `frame-${String(k).padStart(2, '0')}.png`;
      frames.push(PNG.sync.read(fs.readFileSync(path.join(dir, name))).data);
    }
    return frames;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// FNV-1a over the red, green and blue of every pixel; runs in the page too.
export function pictureHash(rgba) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < rgba.length; i += 4) {
    for (let c = 0; c < 3; ++c) {
      hash = Math.imul(hash ^ rgba[i + c], 0x01000193) >>> 0;
    }
  }
  return hash;
}

// The number of pixels whose colour differs between two RGBA pictures of one size.
export function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      ++count;
    }
  }
  return count;
}

// A screenshot of the viewport, decoded: { width, height, data (RGBA) }.
export async function screenshot(page) {
  return PNG.sync.read(Buffer.from(await page.screenshot({ type: 'png' })));
}

// The hash of the canvas's picture, whatever its size; the size is kept for
// explorerHashAfter, called after it in one comparison.
let lastCanvasSize = { width: kWidth, height: kHeight };
export async function canvasHash(page) {
  const { hash, width, height, ratio } = await page.evaluate(`(() => {
    const canvas = document.getElementById('canvas');
    return { hash: (${pictureHash})(canvas.getContext('2d')
      .getImageData(0, 0, canvas.width, canvas.height).data),
      width: canvas.width, height: canvas.height, ratio: window.devicePixelRatio };
  })()`);
  lastCanvasSize = { width, height, ratio };
  return hash;
}

export async function canvasLabel(page) {
  return page.$eval('#canvas', (canvas) => canvas.getAttribute('aria-label'));
}

export async function pageState(page) {
  return page.evaluate(() => ({
    canvasShown: !document.getElementById('canvas').hidden,
    endedShown: !document.getElementById('ended').hidden,
    endedText: document.getElementById('ended').innerText,
    problem: document.getElementById('problem').hidden ? '' :
      document.getElementById('problem').innerText,
  }));
}

// Runs in the page before its scripts: notes when each new label is set, on
// the page's own clock, which starts at navigation.
export function recordLabels() {
  window.shownFrames = [];
  new MutationObserver(() => {
    const label = document.getElementById('canvas').getAttribute('aria-label');
    const shown = window.shownFrames;
    if (shown.length === 0 || shown[shown.length - 1].label !== label) {
      shown.push({ label, at: performance.now() });
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-label'] });
}

// Runs in the page before its own scripts: performance.now and setTimeout
// follow a clock that only window.virtualClock moves. advance(ms) runs every
// timer that falls due, in order, as if ms had passed; late(ms) lets only the
// timers already waiting fire, ms late, as a hidden tab's throttled timers do.
function installVirtualClock() {
  const realSetTimeout = window.setTimeout;
  let now = 0;
  let nextId = 1;
  const timers = new Map();
  performance.now = () => now;
  window.setTimeout = (callback, ms = 0, ...args) => {
    const id = nextId++;
    timers.set(id, { id, at: now + Math.max(0, Number(ms) || 0), callback, args });
    return id;
  };
  window.clearTimeout = (id) => timers.delete(id);
  const fire = (timer) => {
    timers.delete(timer.id);
    now = Math.max(now, timer.at);
    timer.callback(...timer.args);
  };
  window.virtualClock = {
    realSetTimeout,
    advance(ms) {
      const end = now + ms;
      for (;;) {
        let next = null;
        for (const timer of timers.values()) {
          if (timer.at <= end && (next === null || timer.at < next.at)) {
            next = timer;
          }
        }
        if (next === null) {
          break;
        }
        fire(next);
      }
      now = end;
    },
    late(ms) {
      const waiting = [...timers.values()].sort((a, b) => a.at - b.at);
      now += ms;
      waiting.forEach(fire);
    },
  };
}

// A page on the virtual clock, opened and at its first frame: the demo's
// first unless label names another (a prefix of its accessible name); with
// languages, navigator.languages as a browser of those languages has it.
export async function openOnVirtualClock(
  browser, { url = pageUrl, viewport, label, languages } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport ?? { width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(installVirtualClock);
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
  }
  await page.goto(url);
  await page.waitForFunction(
    (wanted, prefix) => {
      const shown = document.getElementById('canvas').getAttribute('aria-label') ?? '';
      return prefix === null ? shown === wanted : shown.startsWith(prefix);
    },
    {}, frameLabel(1), label ?? null);
  return page;
}

// The rows of the first caption line's ink, in device pixels, and the
// canvas's backing store against its CSS box.
export function pictureMeasures(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const { width, height } = canvas.getBoundingClientRect();
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height / 4).data;
    const white = (x, y) => {
      const i = 4 * (y * canvas.width + x);
      return data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 255;
    };
    let first = -1;
    let last = -1;
    for (let y = 0; y < canvas.height / 4; ++y) {
      let ink = false;
      // Left of the value axis, at the middle, and its white ticks.
      for (let x = 0; x < canvas.width / 2 - 16 && !ink; ++x) ink = white(x, y);
      if (ink && first < 0) first = y;
      if (ink) last = y;
      if (!ink && first >= 0) break;
    }
    return { backing: [canvas.width, canvas.height], css: [width, height],
      ratio: window.devicePixelRatio, ink: last - first + 1 };
  });
}

// The height of a glyph's cell in CSS pixels, from the ink of the first caption,
// "f(t) = Step Function": 8 rows at text scale 1, the parentheses and p's tail.
export function glyphCssPx({ ink, ratio }) {
  return ink % 8 === 0 ? ink / ratio : 0;
}

// Moves the virtual clock on by one frame's pause, times count.
export async function advanceFrames(page, count = 1) {
  await page.evaluate((ms) => window.virtualClock.advance(ms), count * kFramePauseMs);
}

// axe-core's audit of the page as it stands: each violation's rule, impact
// and elements. The audit's own timers run on the real clock. With
// experimental, its experimental rules run too: that a control's name holds
// the words it shows among them.
export async function axeViolations(page, { experimental = false } = {}) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
    await page.addScriptTag({ content: axe.source });
  }
  return page.evaluate(async (withExperimental) => {
    const virtual = window.setTimeout;
    if (window.virtualClock) window.setTimeout = window.virtualClock.realSetTimeout;
    try {
      const options = withExperimental
        ? { rules: { 'label-content-name-mismatch': { enabled: true } } } : {};
      const { violations } = await window.axe.run(document, options);
      return violations.map((violation) => ({
        id: violation.id, impact: violation.impact,
        nodes: violation.nodes.map((node) => node.target.join(' ')),
      }));
    } finally {
      window.setTimeout = virtual;
    }
  }, experimental);
}
