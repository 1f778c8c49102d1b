// Plays each stored replay in the browser build in headless Chromium (?replay=NAME) and checks
// that it keeps to its recording to the end and ends with the summary the native headless
// replay printed; a name that is not a plain file beside the page, or no file, is refused.
// Measures how fast the page replays (simulated seconds per wall second).
//   node tests/web/replay.mjs BUILD_DIR REPLAYS_DIR NATIVE_DIR [OUT_DIR]
// NATIVE_DIR holds NAME.json, `quellbarrow --headless --replay REPLAYS_DIR/NAME.qbr`'s output
// (scripts/web-test.sh writes them); the figures go to OUT_DIR/web-replays.json.
import {existsSync, readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {basename, join, resolve} from 'node:path';
import {launchChromium, servePage} from './page.mjs';

const [buildDir, replaysDir, nativeDir] = process.argv.slice(2, 5).map((d) => resolve(d));
const outDir = resolve(process.argv[5] || buildDir);
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
};

const site = await servePage(buildDir, replaysDir);
const browser = await launchChromium();
// The stored replays were recorded in UTC (scripts/record-replays.sh), and the browser keeps
// local dates in its own zone.
const context = await browser.newContext({timezoneId: 'UTC'});
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Loads ?replay=NAME and waits for the page to finish with it: its last progress report and
// what it said on the console.
async function replayInPage(name, seconds) {
  const page = await context.newPage();
  const said = [];
  page.on('console', (m) => said.push({type: m.type(), text: m.text()}));
  page.on('pageerror', (e) => said.push({type: 'error', text: String(e)}));
  await page.goto(`${site.origin}/quellbarrow.html?replay=${encodeURIComponent(name)}`);
  let report = {};
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(200)) {
    try {
      report = JSON.parse(await page.evaluate(() => Module.ccall('qb_replay', 'string', [], [])));
    } catch { /* the page is still loading */ }
    if (report.state === 'done' || report.state === 'failed') break;
  }
  await page.close();
  return {report, said};
}

const figures = {};
const names = readdirSync(replaysDir).filter((n) => n.endsWith('.qbr')).sort();
check(names.length > 0, `replays to play in ${replaysDir} (${names.join(', ')})`);
for (const name of names) {
  const nativeFile = join(nativeDir, basename(name, '.qbr') + '.json');
  if (!existsSync(nativeFile)) {
    check(false, `${name}: the native replay's summary in ${nativeFile} (scripts/web-test.sh writes it)`);
    continue;
  }
  const native = JSON.parse(readFileSync(nativeFile, 'utf8')).summary;
  const {report, said} = await replayInPage(name, 300);
  check(report.state === 'done', `${name}: played to the end (${report.state}${report.error ? ': ' + report.error : ''})`);
  check(report.desync === 0, `${name}: no desync${report.desync ? ` (at second ${report.desync})` : ''}`);
  const same = JSON.stringify(report.summary) === JSON.stringify(native);
  check(same, `${name}: the summary the native replay printed` +
        (same ? '' : `\n  native:  ${JSON.stringify(native)}\n  browser: ${JSON.stringify(report.summary)}`));
  const printed = said.some((m) => m.text.startsWith('{"summary"') && JSON.stringify(JSON.parse(m.text).summary) === JSON.stringify(native));
  check(printed, `${name}: the summary on the console`);
  const errors = said.filter((m) => m.type === 'error' || m.type === 'warning').map((m) => m.text);
  check(errors.length === 0, `${name}: nothing wrong said on the console${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`);
  if (report.wall_seconds > 0) {
    figures[name] = {seconds: report.seconds, wall_seconds: +report.wall_seconds.toFixed(2),
                     speed: +(report.seconds / report.wall_seconds).toFixed(1), desync: report.desync, matched: same};
    console.log(`     ${name}: ${report.seconds.toFixed(1)} s of play in ${report.wall_seconds.toFixed(2)} s, ` +
                `${figures[name].speed}x`);
  }
}

// Names the page must not fetch or cannot get: refused with a reason, nothing played.
for (const [name, why] of [['../quellbarrow.wasm', 'a path'], ['x/../../y.qbr', 'a path'], ['.hidden.qbr', 'a hidden name'],
                           ['quellbarrow.js', 'not a replay'], ['missing.qbr', 'no such file']]) {
  const {report, said} = await replayInPage(name, 30);
  check(report.state === 'failed' && report.error !== '' && said.some((m) => m.text.includes(report.error)),
        `?replay=${name} (${why}) is refused and says why (${report.state}: ${report.error})`);
}

const summary = {ok: failures.length === 0, replays: figures};
console.log(JSON.stringify(summary));
writeFileSync(join(outDir, 'web-replays.json'), JSON.stringify(summary, null, 2) + '\n');
await browser.close();
site.server.close();
process.exit(failures.length ? 1 : 0);
