// Plays the browser build in headless Chromium through touch, as on a phone held upright: starts
// a run, drags the heroes about until they fall, checks a screenshot of the battle and that the
// wallet the result window saved is there again after a reload; measures the frame time and
// what the page downloads.
//   node tests/web/play.mjs BUILD_DIR [OUT_DIR]
// BUILD_DIR holds quellbarrow.html, .js and .wasm; the screenshots (web-battle.png, web-result.png,
// web-home.png) and the figures (web-test.json) go to OUT_DIR (default BUILD_DIR).
import {readFileSync, statSync, writeFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launchChromium, servePage} from './page.mjs';

const buildDir = resolve(process.argv[2] || 'build-web/src/app/web');
const outDir = resolve(process.argv[3] || buildDir);
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
};

// The page's files, with what each load downloaded.
const site = await servePage(buildDir);
const server = site.server;
const address = `${site.origin}/quellbarrow.html?seed=7`;

const browser = await launchChromium();
// A phone held upright: 390 x 844 CSS pixels, two device pixels each, touch only.
const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
const page = await context.newPage();
const errors = [];
page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
page.on('pageerror', (e) => errors.push(String(e)));
const cdp = await context.newCDPSession(page);

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const probe = (fn, arg = '') =>
  page.evaluate(([f, a]) => Module.ccall(f, 'string', ['string'], [a]), [fn, arg]);
const scene = () => probe('qb_scene');

// Canvas units (origin in the middle, y up) to the page's CSS pixels.
async function toPage(x, y) {
  const r = await page.evaluate(() => {
    const b = Module.canvas.getBoundingClientRect();
    return {left: b.left, top: b.top, width: b.width, height: b.height};
  });
  return {x: r.left + (x + 621) / 1242 * r.width, y: r.top + (1344 - y) / 2688 * r.height};
}
async function touch(type, x, y) {
  const at = await toPage(x, y);
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{x: at.x, y: at.y}]});
}
async function tapButton(name) {
  const at = await probe('qb_button', name);
  if (!at) return false;
  const [x, y] = at.split(' ').map(Number);
  await touch('touchStart', x, y);
  await sleep(50);
  await touch('touchEnd', x, y);
  await sleep(150);
  return true;
}
async function until(what, test, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
    try {
      if (await test()) return true;
    } catch { /* the page is still loading */ }
  }
  check(false, `${what} within ${seconds} s`);
  return false;
}
const coins = async () => JSON.parse(await probe('qb_value', 'PlayerStatus.Havecoin'));
async function loadPage() {
  site.served = {};
  await page.goto(address);
  return until('the title or home screen', async () => ['Title', 'Home'].includes(await scene()), 60);
}

// The canvas's pixels near a point in canvas units: how many are one of the given colours.
async function coloursNear(x, y, half, colours) {
  return page.evaluate(([x, y, half, colours]) => {
    const c = Module.canvas, k = c.width / 1242;
    const left = Math.round((x - half + 621) * k), top = Math.round((1344 - y - half) * k), size = Math.round(2 * half * k);
    const d = c.getContext('2d').getImageData(left, top, size, size).data;
    const wanted = new Set(colours);
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (wanted.has((d[i] << 16) | (d[i + 1] << 8) | d[i + 2])) ++n;
    return n;
  }, [x, y, half, colours]);
}
// Share of the canvas that is not the clear colour, and how many colours it shows.
async function canvasVariety() {
  return page.evaluate(() => {
    const c = Module.canvas;
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    let lit = 0;
    for (let i = 0; i < d.length; i += 16) {
      const p = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
      if (p !== 0) ++lit;
      seen.add(p);
    }
    return {lit: lit / (d.length / 16), colours: seen.size};
  });
}

const started = Date.now();
await loadPage();
check(Object.keys(site.served).sort().join(' ') === 'quellbarrow.html quellbarrow.js quellbarrow.wasm',
      `the page loads its html, js and wasm (${Object.keys(site.served).join(', ')})`);
const download = Object.entries(site.served).reduce((sum, [name, bytes]) => sum + bytes, 0);
const downloadGzip = Object.keys(site.served).reduce((sum, name) => sum + gzipSync(readFileSync(join(buildDir, name))).length, 0);
const walletBefore = await coins();

// The title's start, then on a fresh store the first battle (its tutorial pages first), else
// the first stage from home.
let battleShot = false, frameStats = null, rafMs = null, dragged = 0;
const playing = await until('a battle', async () => {
  const s = await scene();
  if (s === 'Title') await tapButton('TitleManager.LoadHome');
  else if (s === 'Home') await tapButton('StageClick[0].Click');
  return s === 'Battle';
}, 60);

// Drags the front hero from side to side until the run ends and the result window shows.
let side = 1;
const resultShown = async () => (await probe('qb_button', 'ResaultWindow.PushRetry')) !== '';
const ended = playing && await until('the end of the run', async () => {
  if (await tapButton('Tutrial.EndButton') || await tapButton('Tutrial.NextButton')) return false;
  if (await resultShown()) return true;
  if (!battleShot && dragged >= 6) {
    // Six sweeps in, the first monsters are on the field: the battle's picture, its heroes'
    // colours, its frame times.
    await page.screenshot({path: join(outDir, 'web-battle.png')});
    const variety = await canvasVariety();
    check(variety.lit > 0.5 && variety.colours > 20,
          `the battle fills the canvas (${(variety.lit * 100).toFixed(0)}% lit, ${variety.colours} colours)`);
    // The two heroes' own colours (the red one's coat and the blue one's, as their art paints them)
    // where the game places them.
    for (const [hero, colours] of [['Player', [0xD6303C, 0xF26552]], ['Player1', [0x2F5FD0, 0x6A98F8]]]) {
      const at = (await probe('qb_position', hero)).split(' ').map(Number);
      const n = at.length === 2 ? await coloursNear(at[0], at[1], 90, colours) : 0;
      check(n > 20, `${hero}'s colours where it stands (${at.join(', ')}): ${n} pixels`);
    }
    // The effects as buffers, the eight tracks rendered from their notes, the battle's playing.
    const sound = await page.evaluate(() => Module.qb.sound);
    check(sound.tracks === 8 && sound.clips > 8 && sound.music,
          `sound: ${sound.clips} buffers, ${sound.tracks} tracks rendered, music ${sound.music ? 'playing' : 'silent'} (${sound.context})`);
    frameStats = await page.evaluate(() => {
      const t = Module.qb.frameTimes.slice(-600).sort((a, b) => a - b);
      return {frames: t.length, mean: t.reduce((s, v) => s + v, 0) / t.length, p95: t[Math.floor(t.length * 0.95)]};
    });
    rafMs = await page.evaluate(() => new Promise((done) => {
      const times = [];
      const step = (t) => {
        times.push(t);
        if (times.length < 121) requestAnimationFrame(step);
        else done((times[120] - times[0]) / 120);
      };
      requestAnimationFrame(step);
    }));
    battleShot = true;
  }
  // One sweep across the field, low where the heroes stand.
  await touch('touchStart', 0, -1100);
  for (let i = 1; i <= 8; ++i) {
    await touch('touchMove', side * i * 50, -1100);
    await sleep(40);
  }
  await touch('touchEnd', side * 400, -1100);
  side = -side;
  ++dragged;
  return false;
}, 600);
check(battleShot, 'a screenshot of the battle was taken');

if (ended) {
  await page.screenshot({path: join(outDir, 'web-result.png')});
  const wallet = await coins();
  check(wallet > walletBefore, `the run earned coins (wallet ${walletBefore} -> ${wallet})`);
  // Sharing from the boards writes the screen as a PNG into the game's folder.
  // (The result window may still be opening: its button is tapped again until the boards show.)
  const shared = await until('the boards\' share button', async () =>
    await tapButton('ShareController.Share') || (await tapButton('ResaultWindow.ShowRanking') && false), 15) &&
      await until('the share picture', () => page.evaluate(() => FS.analyzePath('/quellbarrow/image.png').exists), 10);
  if (shared) {
    const png = await page.evaluate(() => Array.from(FS.readFile('/quellbarrow/image.png').subarray(0, 24)));
    const size = [png.slice(16, 20), png.slice(20, 24)].map((b) => ((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]) >>> 0);
    const canvasSize = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(png[1] === 0x50 && png[2] === 0x4e && png[3] === 0x47 && size.join('x') === canvasSize.join('x'),
          `the share picture is a PNG of the canvas (${size.join(' x ')})`);
  }
  await until('the saves reaching the browser\'s storage', () => page.evaluate(() => Module.qb.syncs > 0 && !Module.qb.syncPending), 20);
  await loadPage();
  // After a first run every start goes on to the home screen.
  if (await until('the home screen after the reload', async () => (await scene()) === 'Home', 30)) {
    await sleep(1500);   // its cover fades out
    await page.screenshot({path: join(outDir, 'web-home.png')});
  }
  check((await coins()) === wallet, `the wallet survives a reload (${await coins()} after, ${wallet} before)`);
  // A second tab on the same storage would overwrite this one's progress: it keeps nothing.
  const second = await context.newPage();
  const said = [];
  second.on('console', (m) => said.push(m.text()));
  await second.goto(address);
  await until('the second tab starting', () => second.evaluate(() => Module.qb.storageReady), 60);
  check(await second.evaluate(() => Module.qb.keepsNothing) && said.some((t) => t.includes('open in another tab')),
        'a second tab says it keeps nothing');
  check(!(await page.evaluate(() => Module.qb.keepsNothing)), 'the first tab still keeps its progress');
  await second.close();
}
check(errors.length === 0, `no errors on the page's console${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`);

const summary = {
  ok: failures.length === 0,
  seconds: Math.round((Date.now() - started) / 1000),
  sweeps: dragged,
  download_bytes: download,
  download_gzip_bytes: downloadGzip,
  files: Object.fromEntries(Object.keys(site.served).map((n) => [n, statSync(join(buildDir, n)).size])),
  game_frame_ms: frameStats && {mean: +frameStats.mean.toFixed(2), p95: +frameStats.p95.toFixed(2), frames: frameStats.frames},
  animation_frame_ms: rafMs && +rafMs.toFixed(2),
};
console.log(JSON.stringify(summary));
writeFileSync(join(outDir, 'web-test.json'), JSON.stringify(summary, null, 2) + '\n');
await browser.close();
server.close();
process.exit(failures.length ? 1 : 0);
