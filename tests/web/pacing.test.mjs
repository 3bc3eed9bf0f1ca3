// One run of the page in real time, in headless Chromium: screenshots of
// frames 1, 15, 30, 45 and 60 equal the desktop frames, and the frames come
// 500 ms apart. Prints the time to the first frame and the page's CPU time.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  differingPixels, frameLabel, kFrameCount, kFramePauseMs, kHeight, kWidth,
  pageUrl, recordLabels, screenshot, useBrowserAndDesktopFrames,
} from './harness.mjs';

const kShotFrames = [1, 15, 30, 45, 60];
// A pause ends on its deadline or a little after: timers fire late, never
// early, and each frame's drawing adds to its pause.
const kEarlyToleranceMs = 1; // performance.now() is coarsened to 0.1 ms or so
const kLateToleranceMs = 60; // per pause, under a loaded test machine
const kTotalLateToleranceMs = 600; // over the 59 pauses between frame 1 and frame 60

const shared = useBrowserAndDesktopFrames();

test('the frames come 500 ms apart and equal the desktop frames on screen', async (t) => {
  const page = await shared.browser.newPage();
  await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await page.evaluateOnNewDocument(recordLabels);
  await page.goto(pageUrl);

  const metrics = async () => Object.fromEntries(
    (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const framesShown = () => page.evaluate(() => window.shownFrames.length);

  let atFirstFrame;
  for (const k of kShotFrames) {
    await page.waitForFunction((n) => window.shownFrames.length >= n, { timeout: 40000 }, k);
    if (k === 1) {
      atFirstFrame = await metrics();
    }
    const shot = await screenshot(page);
    assert.equal(await framesShown(), k, `frame ${k} was still on screen for its screenshot`);
    assert.equal(differingPixels(shot.data, shared.desktop[k]), 0,
      `pixels of frame ${k} on screen`);
  }
  const atLastFrame = await metrics();

  const shown = await page.evaluate(() => window.shownFrames);
  assert.equal(shown.length, kFrameCount);
  shown.forEach(({ label }, i) => assert.equal(label, frameLabel(i + 1)));
  for (let k = 2; k <= kFrameCount; ++k) {
    const pause = shown[k - 1].at - shown[k - 2].at;
    assert.ok(pause >= kFramePauseMs - kEarlyToleranceMs &&
              pause <= kFramePauseMs + kLateToleranceMs, `pause before frame ${k}: ${pause} ms`);
  }
  const span = shown[kFrameCount - 1].at - shown[0].at;
  const ideal = (kFrameCount - 1) * kFramePauseMs;
  assert.ok(span >= ideal - kEarlyToleranceMs && span <= ideal + kTotalLateToleranceMs,
    `frame 1 to frame 60: ${span} ms`);

  const cpu = (name) => (atLastFrame[name] - atFirstFrame[name]).toFixed(3);
  t.diagnostic(`navigation to the first frame: ${shown[0].at.toFixed(1)} ms`);
  t.diagnostic(`frame 1 to frame 60: ${span.toFixed(1)} ms (ideal ${ideal} ms)`);
  t.diagnostic(`page CPU from frame 1 to frame 60: tasks ${cpu('TaskDuration')} s, ` +
    `script ${cpu('ScriptDuration')} s, layout and style ` +
    `${(Number(cpu('LayoutDuration')) + Number(cpu('RecalcStyleDuration'))).toFixed(3)} s`);
  await page.close();
});
