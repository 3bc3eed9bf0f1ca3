// What the page tests share: Chromium over the DevTools protocol, the desktop
// program's frames to compare with, and a clock that the test moves by hand.
//
// Environment: FOURIER_PAGE, the page to test; FOURIER_EXPORT, the native
// fourier-export, whose PNGs are the desktop frames; CHROMIUM, the browser
// (else chromium on PATH).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { pathToFileURL } from 'node:url';

import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

export const kWidth = 1024; // the picture, in pixels
export const kHeight = 768;
export const kFramePauseMs = 500;
export const kFrameCount = 60;
export const kTitle = 'Quorvane - Tessmarid';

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

function chromiumPath() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) {
      return candidate;
    }
  }
  throw new Error('chromium not found on PATH; set CHROMIUM to the browser to use');
}

export async function launchBrowser() {
  const args = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  // Chromium will not start as root without it; users' runs keep the sandbox.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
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

export async function canvasHash(page) {
  return page.evaluate(`(${pictureHash})(document.getElementById('canvas')
      .getContext('2d').getImageData(0, 0, ${kWidth}, ${kHeight}).data)`);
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
// first unless label names another (a prefix of its accessible name).
export async function openOnVirtualClock(browser, { url = pageUrl, viewport, label } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport ?? { width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(installVirtualClock);
  await page.goto(url);
  await page.waitForFunction(
    (wanted, prefix) => {
      const shown = document.getElementById('canvas').getAttribute('aria-label') ?? '';
      return prefix === null ? shown === wanted : shown.startsWith(prefix);
    },
    {}, frameLabel(1), label ?? null);
  return page;
}

// Moves the virtual clock on by one frame's pause, times count.
export async function advanceFrames(page, count = 1) {
  await page.evaluate((ms) => window.virtualClock.advance(ms), count * kFramePauseMs);
}
