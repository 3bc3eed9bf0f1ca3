// One run of the page in real time, in headless Chromium: screenshots of
// frames 1, 15, 30, 45 and 60 equal the desktop frames, and the frames come
// 500 ms apart. Prints the time to the first frame and the median pause.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  differingPixels, frameLabel, kFrameCount, kFramePauseMs, kHeight, kWidth,
  pageUrl, recordLabels, screenshot, useBrowserAndDesktopFrames,
} from './harness.mjs';

const kShotFrames = [1, 15, 30, 45, 60];
// Each pause ends on a deadline taken before its frame is put on the canvas,
// so the time from one frame's label to the next is 500 ms less whatever that
// put took (the first, into a fresh canvas, most), plus how late the timer
// fired. On a loaded machine a timer can fire a few hundred ms late, once; the
// median pause is what shows the pacing.
const kPresentToleranceMs = 20;
const kLoadSpikeToleranceMs = 500;
const kMedianToleranceMs = 10;

const shared = useBrowserAndDesktopFrames();

test('the frames come 500 ms apart and equal the desktop frames on screen', async (t) => {
  const page = await shared.browser.newPage();
  await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(recordLabels);
  // The first capture of a page sets up the browser's capture path and can take
  // longer than a frame; that happens here, on the blank page, not at frame 1.
  await screenshot(page);
  await page.goto(pageUrl);

  const framesShown = () => page.evaluate(() => window.shownFrames.length);

  for (const k of kShotFrames) {
    await page.waitForFunction((n) => window.shownFrames.length >= n, { timeout: 40000 }, k);
    const shot = await screenshot(page);
    // Where the machine is so slow that the next frame came during the
    // capture, the screenshot shows one of the frames that were shown.
    const last = await framesShown();
    const matching = [];
    for (let j = k; j <= last; ++j) {
      if (differingPixels(shot.data, shared.desktop[j]) === 0) {
        matching.push(j);
      }
    }
    assert.ok(matching.length > 0, `the screen during frame ${k} (to ${last}) shows no such frame`);
    if (!matching.includes(k)) {
      t.diagnostic(`frame ${k}: the capture came late and showed frame ${matching[0]}`);
    }
  }

  const shown = await page.evaluate(() => window.shownFrames);
  assert.equal(shown.length, kFrameCount);
  shown.forEach(({ label }, i) => assert.equal(label, frameLabel(i + 1)));
  const pauses = shown.slice(1).map((frame, i) => frame.at - shown[i].at);
  pauses.forEach((pause, i) => assert.ok(
    pause >= kFramePauseMs - kPresentToleranceMs && pause <= kFramePauseMs + kLoadSpikeToleranceMs,
    `pause before frame ${i + 2}: ${pause} ms`));
  const median = [...pauses].sort((a, b) => a - b)[Math.floor(pauses.length / 2)];
  assert.ok(median >= kFramePauseMs - 1 && median <= kFramePauseMs + kMedianToleranceMs,
    `median pause: ${median} ms`);
  const span = shown[kFrameCount - 1].at - shown[0].at;
  const ideal = (kFrameCount - 1) * kFramePauseMs;
  assert.ok(span >= ideal - kPresentToleranceMs, `frame 1 to frame 60: ${span} ms`);

  t.diagnostic(`navigation to the first frame: ${shown[0].at.toFixed(1)} ms`);
  t.diagnostic(`frame 1 to frame 60: ${span.toFixed(1)} ms (ideal ${ideal} ms), ` +
    `median pause ${median.toFixed(1)} ms`);
  await page.close();
});
