// `make web-test`: plays the browser build in headless Chromium.
//   node web/test.mjs BUILD_DIR SCRIPT OUT_DIR
// Serves BUILD_DIR on 127.0.0.1 only, plays SCRIPT (the demo) through the page's address and
// checks the dump it prints (money, events), a screenshot that is not blank, a reload that
// keeps the money, and a touch tap on "Get out". Screenshots and timings land in OUT_DIR.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import puppeteer from 'puppeteer-core';

const [buildDir, scriptFile, outDir] = process.argv.slice(2);
if (!buildDir || !scriptFile || !outDir) {
  console.error('usage: node web/test.mjs BUILD_DIR SCRIPT OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const root = path.resolve(buildDir);
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = path.resolve(root, '.' + (name === '/' ? '/index.html' : name));
  // Only files of the build folder, nothing above it.
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                       'Cache-Control': 'no-store' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/index.html`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ridgeback-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--autoplay-policy=no-user-gesture-required', '--disable-dev-shm-usage',
         // Frames as fast as they come, not at the display's 60 Hz, so the frame rate is a measure.
         '--disable-frame-rate-limit', '--disable-gpu-vsync'],
});

let failures = 0;
const report = {};
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

async function open(params, { touch = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, hasTouch: touch, isMobile: false });
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  const url = base + '?' + new URLSearchParams(params).toString();
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.ridgeback && window.ridgeback.firstFrameMs !== null, { timeout: 60000 });
  const loadMs = await page.evaluate(() => window.ridgeback.firstFrameMs);
  return { page, loadMs, started };
}

async function ended(page, timeout) {
  await page.waitForFunction(() => window.ridgeback.ended !== null, { timeout, polling: 250 });
  return page.evaluate(() => window.ridgeback);
}

// The dump is the JSON the game prints last: from its opening line to the end.
function dumpOf(state) {
  const at = state.output.lastIndexOf('{');
  if (at < 0) return null;
  try { return JSON.parse(state.output.slice(at).join('\n')); } catch { return null; }
}

// Share of pixels that differ from the first one; a blank or one-colour frame gives 0.
async function busyShare(page, file) {
  const png = await page.screenshot({ path: file });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let differ = 0;
    for (let i = 0; i < d.length; i += 4)
      if (Math.abs(d[i] - d[0]) + Math.abs(d[i + 1] - d[1]) + Math.abs(d[i + 2] - d[2]) > 24) differ += 1;
    return differ / (d.length / 4);
  }, Buffer.from(png).toString('base64'));
}

function find(nodes, name) {
  for (const n of nodes || []) {
    if (n.name === name) return n;
    const hit = find(n.children, name);
    if (hit) return hit;
  }
  return null;
}

try {
  // 1. The demo through the address.
  const script = fs.readFileSync(scriptFile, 'utf8');
  // A fixed frame step, as headless: the demo aims at a running animal, so it must see the
  // same frames whatever the browser's pace.
  const demo = await open({ scene: 'hunt_forest', seed: '1', dump: 'prefs,events', script, args: '--dt 0.0166667' });
  report.loadToFirstFrameMs = Math.round(demo.loadMs);
  // A figure for the report, not a check: speed is measured, never asserted here.
  console.log(`load to first frame: ${Math.round(demo.loadMs)} ms`);
  await new Promise((r) => setTimeout(r, 9000));
  const share = await busyShare(demo.page, path.join(outDir, 'web-hunt_forest.png'));
  check(share > 0.05, `screenshot is not blank (${(share * 100).toFixed(1)}% of pixels differ from the corner)`);
  const state = await ended(demo.page, 240000);
  check(state.ended.code === 0, `the demo ended with status ${state.ended.code}`);
  // A failed start says why on the page's console: show its last lines.
  if (state.ended.code !== 0) console.log(state.output.concat(state.errors).slice(-15).join("\n"));
  const dump = dumpOf(state);
  check(dump !== null, 'the console holds the dump');
  const money = dump?.prefs?.money?.value ?? 0;
  check(money > 0, `money earned: ${money}`);
  const events = dump?.events ?? [];
  // The demo shoots whatever it finds first and walks up to it: a kill and its collection.
  const kills = events.filter((e) => e.startsWith('Player Kill Animal ')).map((e) => e.slice(19));
  check(kills.length > 0 && events.includes('Player Get Animal ' + kills[0]),
        `events: ${events.join(', ') || 'none'}`);
  report.demoMoney = money;
  await demo.page.close();

  // 2. A reload reads the money back from the browser's storage.
  const reload = await open({ scene: 'hunt_forest', frames: '30', dump: 'prefs' });
  const after = dumpOf(await ended(reload.page, 60000));
  const kept = after?.prefs?.money?.value ?? 0;
  check(kept === money, `after a reload the money is ${kept} (was ${money})`);
  await reload.page.close();

  // 3. A finger on "Get out": the hunter leaves the car and the on-foot controls show.
  const touch = await open({ scene: 'hunt_forest', seed: '1', dump: 'scene', script: 'at 11 quit' }, { touch: true });
  await touch.page.waitForFunction(() => performance.now() - window.ridgeback.firstFrameMs > 7000);
  await busyShare(touch.page, path.join(outDir, 'web-in-car.png'));
  // "Get out" sits 40 px in from the right and 270 px down, 170 x 80 (at 1280 x 720).
  await touch.page.touchscreen.tap(1280 - 40 - 85, 270 + 40);
  const tapped = dumpOf(await ended(touch.page, 60000));
  const objects = tapped?.scene?.objects;
  check(find(objects, 'FpsGui')?.activeInHierarchy === true && find(objects, 'CarGui')?.activeInHierarchy === false,
        'a tap on "Get out" puts the hunter on foot');

  await touch.page.close();

  // 4. Two fingers at once, gas and steering, then the phone turns to a smaller screen.
  const fingers = await open({ scene: 'hunt_forest', seed: '1', dump: 'scene', script: 'at 12 quit' }, { touch: true });
  const cdp = await fingers.page.target().createCDPSession();
  // The car's controls show once the hunter has got in, a few seconds in.
  await fingers.page.waitForFunction(() => performance.now() - window.ridgeback.firstFrameMs > 6000);
  const gas = { x: 1170, y: 585, id: 1 }, right = { x: 285, y: 615, id: 2 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [gas] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [gas, right] });
  await new Promise((r) => setTimeout(r, 3000));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await fingers.page.setViewport({ width: 800, height: 480, hasTouch: true });
  await new Promise((r) => setTimeout(r, 1000));
  const small = await busyShare(fingers.page, path.join(outDir, 'web-800x480.png'));
  const drawn = await fingers.page.evaluate(() => [document.getElementById('canvas').width,
                                                   document.getElementById('canvas').height]);
  check(drawn[0] === 800 && drawn[1] === 480 && small > 0.05,
        `the game follows the screen to 800 x 480 (canvas ${drawn.join(' x ')})`);
  const moved = dumpOf(await ended(fingers.page, 60000))?.scene?.objects;
  const car = find(moved, 'Ranger')?.position, cam = find(moved, 'CarCamera')?.position;
  if (car && cam) {
    const start = [714.88, 500.0];
    const distance = Math.hypot(car[0] - start[0], car[2] - start[1]);
    // The chase camera sits behind the car: from it to the car is where the car points.
    const heading = Math.abs(Math.atan2(car[0] - cam[0], car[2] - cam[2])) * 180 / Math.PI;
    check(distance > 3 && heading > 20,
          `gas and steering held together: the car went ${distance.toFixed(1)} m and turned ${heading.toFixed(0)} degrees`);
  } else {
    check(false, 'the dump shows the car and its camera');
  }

  await fingers.page.close();

  // 5. A phone's back key (the browser's back) pauses the hunt as Escape does.
  const back = await open({ scene: 'hunt_forest', seed: '1', dump: 'scene', frames: '240' });
  await back.page.waitForFunction(() => performance.now() - window.ridgeback.firstFrameMs > 2000);
  await back.page.goBack();
  const paused = dumpOf(await ended(back.page, 60000))?.scene?.objects;
  check(find(paused, 'MenuPause')?.activeInHierarchy === true, 'the back key pauses the hunt');
  await back.page.close();

  // 6. The frame rate at 1280 x 720 (the demo's first seconds, no script).
  const bench = await open({ scene: 'hunt_forest', seed: '1', frames: '300', bench: '1' });
  const benchState = await ended(bench.page, 240000);
  const line = benchState.output.find((l) => l.startsWith('frames:'));
  report.benchLine = line || '';
  report.fps = Number(/fps: ([0-9.]+)/.exec(line || '')?.[1] ?? 0);
  console.log(`frame rate: ${line || 'not printed'}`);
} catch (e) {
  console.log('FAIL ' + (e && e.stack ? e.stack : e));
  failures += 1;
} finally {
  fs.writeFileSync(path.join(outDir, 'web-test.json'), JSON.stringify(report, null, 1) + '\n');
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(failures ? `web-test: ${failures} check(s) failed` : 'web-test: every check passed');
process.exit(failures ? 1 : 0);
