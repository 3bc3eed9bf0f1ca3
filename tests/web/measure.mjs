// Figures of the page in headless Chromium, for the README: its size, the time
// from navigation to the first frame, and the page's CPU time over the whole
// animation, from the DevTools performance metrics. Takes about 31 s.
//
//   FOURIER_PAGE=build-web/fourier-demo.html node tests/web/measure.mjs
//
// FOURIER_VIEWPORT=WxH measures at that size (1024x768 by default), where
// each frame is drawn at the size shown; FOURIER_MEASURE_FRAMES=N stops at
// frame N (all 60 by default).
import fs from 'node:fs';
import zlib from 'node:zlib';

import {
  kFrameCount, kHeight, kWidth, launchBrowser, pagePath, pageUrl, recordLabels,
} from './harness.mjs';

const page = fs.readFileSync(pagePath);
console.log(`page: ${page.length} bytes, ${zlib.gzipSync(page, { level: 9 }).length} gzipped`);

const browser = await launchBrowser();
try {
  const tab = await browser.newPage();
  const [width, height] = (process.env.FOURIER_VIEWPORT ?? `${kWidth}x${kHeight}`)
    .split('x').map(Number);
  console.log(`viewport: ${width} x ${height}`);
  await tab.setViewport({ width, height, deviceScaleFactor: 1 });
  const session = await tab.createCDPSession();
  await session.send('Performance.enable');
  const metrics = async () => Object.fromEntries(
    (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));

  await tab.evaluateOnNewDocument(recordLabels);
  const before = await metrics();
  await tab.goto(pageUrl);
  await tab.waitForFunction(() => window.shownFrames.length >= 1, { polling: 'mutation' });
  const atFirstFrame = await metrics();
  const frames = Number(process.env.FOURIER_MEASURE_FRAMES ?? kFrameCount);
  await tab.waitForFunction((count) => window.shownFrames.length >= count,
    { timeout: 40000, polling: 'mutation' }, frames);
  const atLastFrame = await metrics();
  const firstFrameAt = await tab.evaluate(() => window.shownFrames[0].at);
  const seconds = (from, to, name) => (to[name] - from[name]).toFixed(3);
  console.log(`navigation to the first frame: ${firstFrameAt.toFixed(1)} ms`);
  console.log(`loading (navigation to the first frame): tasks ` +
    `${seconds(before, atFirstFrame, 'TaskDuration')} s, script ` +
    `${seconds(before, atFirstFrame, 'ScriptDuration')} s`);
  console.log(`animation (frame 1 to frame ${frames}): tasks ` +
    `${seconds(atFirstFrame, atLastFrame, 'TaskDuration')} s, script ` +
    `${seconds(atFirstFrame, atLastFrame, 'ScriptDuration')} s`);
  console.log(`JS heap: ${(atLastFrame.JSHeapUsedSize / 1e6).toFixed(1)} MB used`);
} finally {
  await browser.close();
}
