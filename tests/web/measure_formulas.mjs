// How long the explorer's page takes to answer a typed formula, in headless
// Chromium: from the field's Enter to the picture of its series, or to the
// line that refuses it. The costliest cases are those that once froze the
// tab, and formulas of the full 200 characters whose reference values run
// out of their budget. For the README and the no-hang figures.
//
//   FOURIER_PAGE=build-web/fourier-explore.html node tests/web/measure_formulas.mjs
import { launchBrowser, pageUrl } from './harness.mjs';

const nested = (inner, depth) => 'sin('.repeat(depth) + inner + ')'.repeat(depth);
const kFormulas = [
  'abs(t)',
  '1/(t-0.31)',
  'tan(1.6*t)',
  't > 0 ? 1/t : 0',
  'sin(1000*t)',
  nested('sin(1000*t)', 37),
  nested('1/(t-0.31)', 37),
];
const kRuns = 3;

const browser = await launchBrowser();
try {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  await tab.goto(pageUrl);
  await tab.waitForFunction(() => document.getElementById('canvas').getAttribute('aria-label'));
  for (const formula of kFormulas) {
    let fastest = Infinity;
    let said = '';
    for (let run = 0; run < kRuns; ++run) {
      // A different start each time, so that every run computes afresh.
      await tab.keyboard.press(run % 2 === 0 ? '1' : '2');
      const result = await tab.evaluate((text) => new Promise((resolve) => {
        const field = document.getElementById('formula-text');
        const canvas = document.getElementById('canvas');
        const problem = document.getElementById('formula-error');
        const before = canvas.getAttribute('aria-label');
        problem.textContent = '';
        field.value = text;
        const started = performance.now();
        const done = () => {
          const label = canvas.getAttribute('aria-label');
          if (problem.textContent !== '' || label !== before) {
            resolve({ ms: performance.now() - started, said: problem.textContent });
          } else {
            setTimeout(done, 0);
          }
        };
        document.getElementById('formula').requestSubmit();
        done();
      }), formula);
      fastest = Math.min(fastest, result.ms);
      said = result.said;
    }
    console.log(`${fastest.toFixed(1).padStart(7)} ms  ${formula.length} characters  ` +
      `${formula.slice(0, 40)}${formula.length > 40 ? '...' : ''}${said ? `: ${said}` : ''}`);
  }
} finally {
  await browser.close();
}
