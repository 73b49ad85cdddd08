// The browser build played in headless Chromium, as a player on a phone would:
// taps on the title, the stage select and the move pad, sound started by the
// first tap, a stage cleared, the clear still there after a reload; moves
// undone and redone by buttons and keys before a clear; the canvas
// following portrait, landscape and the pixel ratio; 60 or 30 (eco) frames a
// second; an input script giving the desktop game's turn hashes; a refused
// storage said to the player. Pictures go to
// build-web/screenshots/. Run by `make web-test` (node --test).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const WEB = process.env.KOLU_WEB_DIR || join(ROOT, 'build-web');
const SHOTS = join(WEB, 'screenshots');
const require = createRequire(join(ROOT, 'tools', 'web', 'package.json'));
const { chromium } = require('playwright-core');
const { startServer } = await import(join(ROOT, 'tools', 'web', 'serve.mjs'));

const STAGE = 0;
const DESKTOP_GAME = process.env.KOLU_DESKTOP_GAME || join(ROOT, 'build', 'src', 'kolu');
const PHONE = { viewport: { width: 390, height: 760 }, deviceScaleFactor: 2, hasTouch: true };

// The machine's Chromium: KOLU_CHROMIUM, else the first chromium on PATH.
function chromiumPath() {
  if (process.env.KOLU_CHROMIUM) return process.env.KOLU_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium found: install it (tools/install-web-deps.sh) or set KOLU_CHROMIUM');
}

// The built-in solution of a stage as pad directions.
function solutionMoves(code) {
  const text = readFileSync(join(ROOT, 'content', 'stages', `${code}.stage`), 'utf8');
  const line = text.split('\n').find((l) => l.startsWith('solution '));
  assert.ok(line, `stage ${code} has a solution line`);
  const names = { mf: 'forward', mb: 'back', mr: 'right', ml: 'left' };
  return line
    .slice('solution '.length)
    .split(',')
    .filter(Boolean)
    .map((action) => {
      assert.ok(action in names, `stage ${code}: "${action}" is not a move the pad makes`);
      return names[action];
    });
}

// An input script tapping the first `count` moves of a stage's solution on
// the move pad, half a second apart from 3 s on.
function padScript(code, count) {
  return solutionMoves(code).slice(0, count)
    .map((move, i) => `${(3 + 0.5 * i).toFixed(1)} tap name:moveButton/buttonSET/${move}`)
    .join('\n') + '\n';
}

// The turn hashes of the desktop game playing `script` on the stage headless
// for `frames` steps.
function desktopTurnHashes(script, frames) {
  const dir = mkdtempSync(join(tmpdir(), 'kolu-web-'));
  try {
    writeFileSync(join(dir, 'script.txt'), script);
    execFileSync(DESKTOP_GAME, ['--headless', '--stage', String(STAGE), '--no-sound', '--data-dir', join(dir, 'data'),
      '--input-script', join(dir, 'script.txt'), '--turn-hashes', join(dir, 'hashes.txt'), '--frames', String(frames)]);
    return readFileSync(join(dir, 'hashes.txt'), 'utf8').split('\n').filter(Boolean);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

let server, browser, base;
const problems = [];

// A ranking web app on loopback that keeps every form it is sent (field names
// in order, values) and answers as the spreadsheet app does, for any page.
let ranking, rankingUrl;
const forms = [];
function startRanking() {
  ranking = createServer((req, res) => {
    let body = '';
    req.on('data', (c) => { body += c; });
    req.on('end', () => {
      const type = req.headers['content-type'] || '';
      const boundary = /boundary=(.+)$/.exec(type)?.[1];
      const fields = [];
      for (const part of boundary ? body.split('--' + boundary) : []) {
        const m = /name="([^"]+)"\r\n\r\n([\s\S]*)\r\n$/.exec(part);
        if (m) fields.push([m[1], m[2]]);
      }
      forms.push({ method: req.method, type, fields });
      res.writeHead(200, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' });
      res.end('{}');
    });
  });
  return new Promise((ok) => ranking.listen(0, '127.0.0.1', () => {
    rankingUrl = `http://127.0.0.1:${ranking.address().port}/`;
    ok();
  }));
}

before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  server = await startServer({ dir: WEB, port: 0 });
  await startRanking();
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    // Software WebGL; no calls to the outside from a closed machine.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  ranking?.close();
});

async function openPage(context, query = '') {
  const page = await context.newPage();
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.text().includes('GL Driver Message')) problems.push(m.text());
  });
  await page.goto(base + query);
  await page.waitForFunction(() => window.kolu && window.kolu.scene() !== '', null, { timeout: 60000 });
  return page;
}

async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((n) => window.kolu.scene() === n, name, { timeout });
}

// Waits until the named element is on the canvas, and answers its centre.
async function centreOf(page, name, timeout = 15000) {
  const handle = await page.waitForFunction((n) => {
    const r = window.kolu.rect(n);
    return r && r.width > 0 && r.height > 0 ? r : null;
  }, name, { timeout });
  const r = await handle.jsonValue();
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}

async function tap(page, name) {
  const { x, y } = await centreOf(page, name);
  await page.touchscreen.tap(x, y);
}

// A story movie may come in front of the stage select (the opening, once).
async function skipMovies(page, next) {
  await page.waitForFunction((n) => {
    const s = window.kolu.scene();
    return s === n || s.startsWith('movieScene');
  }, next, { timeout: 30000 });
  if ((await page.evaluate(() => window.kolu.scene())).startsWith('movieScene')) {
    await page.waitForTimeout(1000);
    await page.screenshot({ path: join(SHOTS, '02-opening-movie.png') });
    await tap(page, 'skipButton');
  }
  await waitForScene(page, next);
}

const PAD = 'moveButtonOrigine/moveButton/buttonSET/';

// Presses each move once the game would take it, and retries a press the game
// dropped (its short cool-down between presses).
async function playMoves(page, moves) {
  for (const [i, move] of moves.entries()) {
    await page.waitForFunction(() => {
      const p = window.kolu.puzzle();
      return p && p.condition === 0 && !p.busy;
    }, null, { timeout: 20000 });
    const before = (await page.evaluate(() => window.kolu.puzzle())).step;
    let moved = false;
    for (let attempt = 0; attempt < 4 && !moved; ++attempt) {
      await tap(page, PAD + move);
      moved = await page
        .waitForFunction((s) => {
          const p = window.kolu.puzzle();
          return p && (p.step > s || p.condition === 2);
        }, before, { timeout: 2000 })
        .then(() => true, () => false);
    }
    assert.ok(moved, `move ${i + 1} (${move}) was never taken`);
  }
}

describe('Kolu in the browser', { timeout: 600000 }, () => {
  test('title, a tap to start, a stage cleared by taps on the move pad and sent to the ranking, the clear kept over a reload', async () => {
    const context = await browser.newContext(PHONE);
    await context.addInitScript((url) => { window.koluEnv = { KOLU_RANKING_URL: url }; }, rankingUrl);
    const page = await openPage(context);
    await waitForScene(page, 'titleScene');
    await centreOf(page, 'startButton');
    await page.waitForTimeout(1500);  // the cover opens
    await page.screenshot({ path: join(SHOTS, '01-title.png') });
    assert.equal(await page.evaluate((s) => window.kolu.cleared(s), STAGE), false, 'a new player has no clear');

    await tap(page, 'startButton');
    // Browsers start sound only from a press: the first tap starts it.
    await page.waitForFunction(() => typeof AL !== 'undefined' && AL.currentCtx?.audioCtx.state === 'running',
      null, { timeout: 5000 });
    await skipMovies(page, 'stageSelectScene');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(SHOTS, '03-stage-select.png') });
    await tap(page, `stageButton_${STAGE}`);
    await page.waitForTimeout(800);  // the stage's picture comes in
    await page.screenshot({ path: join(SHOTS, '04-stage-preview.png') });
    await tap(page, 'demoWindow/playButton');
    await waitForScene(page, 'puzzleScene');
    await page.waitForFunction(() => window.kolu.puzzle()?.condition === 0, null, { timeout: 20000 });
    await page.screenshot({ path: join(SHOTS, '05-puzzle.png') });

    await playMoves(page, solutionMoves('a0'));
    await page.waitForFunction(() => window.kolu.puzzle()?.condition === 2, null, { timeout: 20000 });
    assert.equal(await page.evaluate((s) => window.kolu.cleared(s), STAGE), true, 'the clear is saved');
    // The clear went to the ranking through fetch: a multipart form, fields in order.
    const deadline = Date.now() + 10000;
    let score;
    while (!(score = forms.find((f) => f.fields[0]?.[1] === 'saveScore')) && Date.now() < deadline) {
      await page.waitForTimeout(200);
    }
    assert.ok(score, `a saveScore form arrived (got ${forms.map((f) => f.fields[0]?.[1]).join(', ')})`);
    assert.equal(score.method, 'POST');
    assert.match(score.type, /^multipart\/form-data/);
    assert.deepEqual(score.fields.map(([name]) => name), ['method', 'sheet', 'data']);
    const data = JSON.parse(score.fields[2][1]);
    assert.ok(data.id && 'score' in data, `the ranking data is whole: ${score.fields[2][1]}`);
    await page.waitForTimeout(2500);  // the clear screen comes in
    await page.screenshot({ path: join(SHOTS, '06-clear.png') });

    await page.reload();
    await page.waitForFunction(() => window.kolu && window.kolu.scene() !== '', null, { timeout: 60000 });
    assert.equal(await page.evaluate((s) => window.kolu.cleared(s), STAGE), true,
      'the clear is still there after a reload');
    await waitForScene(page, 'titleScene');
    await page.waitForTimeout(1500);
    await page.screenshot({ path: join(SHOTS, '07-after-reload.png') });
    await context.close();
    assert.deepEqual(problems, []);
  });

  test('the canvas fills the screen in portrait and landscape at the pixel ratio; keys and gamepads press the pad', async () => {
    const context = await browser.newContext({ ...PHONE, viewport: { width: 360, height: 640 } });
    const page = await openPage(context, `?stage=${STAGE}`);
    await waitForScene(page, 'puzzleScene');
    const size = () => page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { css: [c.clientWidth, c.clientHeight], pixels: [c.width, c.height] };
    });
    for (const [w, h, shot] of [[360, 640, '08-portrait.png'], [800, 400, '09-landscape.png']]) {
      await page.setViewportSize({ width: w, height: h });
      await page.waitForFunction(([ew, eh]) => {
        const c = document.getElementById('canvas');
        return c.width === ew && c.height === eh;
      }, [w * 2, h * 2], { timeout: 10000 });
      assert.deepEqual(await size(), { css: [w, h], pixels: [w * 2, h * 2] });
      await page.waitForTimeout(800);
      await page.screenshot({ path: join(SHOTS, shot) });
      await centreOf(page, PAD + 'forward');  // the pad stays on the screen
    }
    // The keyboard presses the pad too: one of the arrows leads off the start.
    await page.waitForFunction(() => window.kolu.puzzle()?.condition === 0, null, { timeout: 20000 });
    let stepped = false;
    for (const key of ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']) {
      if (stepped) break;
      await page.keyboard.press(key);
      stepped = await page.waitForFunction(() => window.kolu.puzzle()?.step === 1, null, { timeout: 3000 })
        .then(() => true, () => false);
    }
    assert.ok(stepped, 'an arrow key moved the character');

    // So does a gamepad (the browser's standard mapping: 12-15 the d-pad).
    await page.evaluate(() => {
      window.testPad = { connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
      navigator.getGamepads = () => [window.testPad];
    });
    const hold = async (button, pressed) => {
      const f = await page.evaluate(([b, p]) => {
        window.testPad.buttons[b].pressed = p;
        return window.kolu.frames();
      }, [button, pressed]);
      await page.waitForFunction((f0) => window.kolu.frames() >= f0 + 2, f, { timeout: 10000 });
    };
    stepped = false;
    for (const button of [12, 13, 14, 15]) {
      if (stepped) break;
      await page.waitForFunction(() => {
        const p = window.kolu.puzzle();
        return p.condition === 0 && !p.busy;
      }, null, { timeout: 20000 });
      await hold(button, true);
      await hold(button, false);
      stepped = await page.waitForFunction(() => window.kolu.puzzle()?.step === 2, null, { timeout: 3000 })
        .then(() => true, () => false);
    }
    assert.ok(stepped, 'a d-pad button moved the character');
    await context.close();
  });

  test('moves undone and redone by the buttons and the keys, and the stage cleared after them', async () => {
    const context = await browser.newContext(PHONE);
    const page = await openPage(context, `?stage=${STAGE}`);
    await waitForScene(page, 'puzzleScene');
    await page.waitForFunction(() => window.kolu.puzzle()?.condition === 0, null, { timeout: 20000 });
    const moves = solutionMoves('a0');
    const stepIs = (n) => page.waitForFunction((s) => {
      const p = window.kolu.puzzle();
      return p && p.step === s && p.condition === 0 && !p.busy;
    }, n, { timeout: 10000 });
    await playMoves(page, moves.slice(0, 3));
    await stepIs(3);
    await tap(page, 'menuSET/undoButton');
    await stepIs(2);
    await page.keyboard.press('Control+z');
    await stepIs(1);
    await page.keyboard.press('Backspace');
    await stepIs(0);
    await page.keyboard.press('Control+y');
    await stepIs(1);
    await tap(page, 'menuSET/redoButton');
    await stepIs(2);
    await page.screenshot({ path: join(SHOTS, '10-undo.png') });
    assert.equal((await page.evaluate(() => window.kolu.puzzle())).playCode,
      ['mb', 'mb'].join(',') + ',', 'the play code goes back and forth with the moves');
    await playMoves(page, moves.slice(2));
    await page.waitForFunction(() => window.kolu.puzzle()?.condition === 2, null, { timeout: 20000 });
    assert.equal(await page.evaluate((s) => window.kolu.cleared(s), STAGE), true, 'the clear is saved');
    await context.close();
    assert.deepEqual(problems, []);
  });

  test('the page keeps the options\' frame rate: 60, or 30 in eco mode', async () => {
    for (const [eco, low, high] of [[false, 55, 64], [true, 28, 33]]) {
      const context = await browser.newContext(PHONE);
      if (eco) await context.addInitScript(() => localStorage.setItem('kolu:saveData_isEcoMode', 'i:1'));
      // The page's clock and animation frames (60 a second) under the test's
      // control once paused: the count does not depend on how fast this
      // machine draws.
      await context.clock.install();
      const page = await openPage(context, `?stage=${STAGE}`);
      await waitForScene(page, 'puzzleScene');
      await page.clock.pauseAt(Date.now() + 1500);  // a little ahead of the page: the pause must come later
      await page.clock.runFor(500);
      const f0 = await page.evaluate(() => window.kolu.frames());
      await page.clock.runFor(1000);
      const rate = (await page.evaluate(() => window.kolu.frames())) - f0;
      assert.ok(rate >= low && rate <= high, `eco ${eco}: ${rate} frames in a second`);
      await context.close();
    }
  });

  test('the same input script gives the same world hash after every turn as the desktop game headless', async () => {
    const script = padScript('a0', 8);
    const frames = 60 * 8;  // past the last tap by a second
    const expected = desktopTurnHashes(script, frames);
    assert.equal(expected.length, 8, 'one hash per move');
    const context = await browser.newContext(PHONE);
    await context.addInitScript((s) => { window.koluInputScript = s; }, script);
    // Software WebGL draws slowly here: the steps are the same, only later.
    const page = await openPage(context, `?stage=${STAGE}&nosound`);
    await page.waitForFunction((f) => window.kolu.frames() >= f, frames, { timeout: 240000 });
    assert.deepEqual(await page.evaluate(() => window.kolu.turnHashes()), expected);
    await context.close();
  });

  test('a refused storage is said to the player, and the game goes on', async () => {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(() => {
      Storage.prototype.setItem = function () {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    const page = await openPage(context, '?lang=en');
    await waitForScene(page, 'titleScene');
    const notice = page.locator('#notice');
    await notice.waitFor({ state: 'visible', timeout: 10000 });
    assert.match(await notice.innerText(), /could not be saved: the browser's storage is full/);
    await page.screenshot({ path: join(SHOTS, '11-storage-full.png') });
    await context.close();
  });
});
