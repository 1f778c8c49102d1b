// What the page's tests share: the page served from its build folder on this machine only, and
// headless Chromium to play it in.
import {createServer} from 'node:http';
import {readFileSync} from 'node:fs';
import {extname, join} from 'node:path';
import {chromium} from 'playwright-core';

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
               '.qbr': 'application/octet-stream'};

// Serves buildDir's files, and replays/NAME.qbr from replaysDir when one is given; `served`
// counts what each name downloaded (reset it between loads). Resolves to {server, origin, served}.
export async function servePage(buildDir, replaysDir = null) {
  const page = {served: {}};
  page.server = createServer((req, res) => {
    const name = new URL(req.url, 'http://page').pathname.replace(/^\/+/, '') || 'quellbarrow.html';
    const replay = /^replays\/[A-Za-z0-9_-][A-Za-z0-9_.-]*\.qbr$/.test(name);
    if (name.includes('..') || !types[extname(name)] || (extname(name) === '.qbr' && !(replay && replaysDir))) {
      res.writeHead(404).end();
      return;
    }
    let body;
    try {
      body = readFileSync(replay ? join(replaysDir, name.slice('replays/'.length)) : join(buildDir, name));
    } catch {
      res.writeHead(404).end();
      return;
    }
    page.served[name] = body.length;
    res.writeHead(200, {'Content-Type': types[extname(name)], 'Cache-Control': 'no-store'}).end(body);
  });
  await new Promise((ok) => page.server.listen(0, '127.0.0.1', ok));
  page.origin = `http://127.0.0.1:${page.server.address().port}`;
  return page;
}

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader'],
  });
}
