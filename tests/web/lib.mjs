// What the page's checks share: headless Chromium through Playwright
// (playwright-core driving the chromium on PATH, or LS_CHROMIUM; it never
// downloads a browser), the page served by serve.py on a free loopback port,
// a scratch site of the page's files with the scripts under cases/, playing
// one driver script, and the scripts' #> directives as check.sh reads them.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

export const HERE = path.dirname(fileURLToPath(import.meta.url));

export const FLAGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-extensions',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-quic',
  '--metrics-recording-only',
  '--mute-audio',
  '--hide-scrollbars',
  '--autoplay-policy=user-gesture-required',
];

export function chromiumPath() {
  if (process.env.LS_CHROMIUM) return process.env.LS_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (scripts/web installs it; LS_CHROMIUM names another)');
}

export async function launch(extraFlags = []) {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: [...FLAGS, ...extraFlags] });
}

// A context of its own (its own storage, service workers and cache) with
// one page of the given window size.
export async function openPage(browser, width, height, options = {}) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1, ...options });
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  return page;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Evaluates fn in the page until it gives something truthy; that, or null
// on time-out. A page between documents counts as not yet.
export async function waitFor(page, fn, seconds, arg) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    try {
      const value = await page.evaluate(fn, arg);
      if (value) return value;
    } catch (e) {
      if (page.isClosed()) return null;
    }
    await sleep(100);
  }
  return null;
}

// serve.py on a free loopback port.
export class Server {
  static async start(folder, extra = []) {
    const portFile = path.join(folder, '.port');
    fs.rmSync(portFile, { force: true });
    const child = spawn('python3', [path.join(HERE, 'serve.py'), '--port', '0', '--port-file', portFile, ...extra, folder], {
      stdio: 'inherit',
    });
    const deadline = Date.now() + 20000;
    while (!fs.existsSync(portFile)) {
      if (Date.now() > deadline || child.exitCode !== null) {
        child.kill();
        throw new Error('the page server did not start');
      }
      await sleep(50);
    }
    const server = new Server();
    server.child = child;
    server.url = `http://127.0.0.1:${fs.readFileSync(portFile, 'utf8').trim()}/`;
    return server;
  }

  async stop() {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return;
    const gone = new Promise((r) => this.child.once('exit', r));
    this.child.kill('SIGTERM');
    await gone;
  }
}

// The page's files (linked) and the scripts (copied) in one folder.
export function scratchSite(pageFolder, scripts) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'ls-web-site-'));
  linkPage(pageFolder, site);
  fs.mkdirSync(path.join(site, 'cases'));
  for (const s of scripts) fs.copyFileSync(s, path.join(site, 'cases', path.basename(s)));
  return site;
}

// Points site's links at another build's files, one rename each.
export function linkPage(pageFolder, site) {
  for (const name of fs.readdirSync(pageFolder)) {
    if (name.startsWith('.')) continue;
    const link = path.join(site, name);
    const tmp = link + '.new';
    fs.rmSync(tmp, { force: true });
    fs.symlinkSync(path.resolve(pageFolder, name), tmp);
    fs.renameSync(tmp, link);
  }
}

// ---- driver scripts ----

export function directives(text, name) {
  return text
    .split('\n')
    .filter((l) => l.startsWith('#' + name + ' '))
    .map((l) => l.slice(name.length + 2));
}

const PAGE_OPTIONS = { '--size': 'size', '--scene': 'scene', '--state': 'state', '--setting': 'setting', '--lang': 'lang' };

// The page's query for a script, or {why} when it cannot run there.
export function pageQuery(script, text) {
  if (directives(text, 'pictures:').length) return { why: 'needs saved pictures put in the writable folder first' };
  const args = directives(text, 'args:').join(' ').split(/\s+/).filter(Boolean);
  const query = new URLSearchParams([['script', 'cases/' + path.basename(script)]]);
  for (let i = 0; i < args.length; i += 2) {
    const key = PAGE_OPTIONS[args[i]];
    if (!key || i + 1 >= args.length) return { why: 'the page has no launch option ' + args[i] };
    query.append(key, args[i + 1]);
  }
  return { query: query.toString() };
}

export function windowSize(query) {
  const m = /^(\d+)x(\d+)$/.exec(new URLSearchParams(query).get('size') || '640x960');
  return m ? [Number(m[1]), Number(m[2])] : [640, 960];
}

// Plays one scripted page, in a new context unless given a page (which
// stays open): {code, lines, seconds, title}; the log and a screenshot go
// to outBase.log and outBase.png.
export async function play(browser, url, outBase, seconds, page = null) {
  const own = !page;
  if (own) page = await openPage(browser, ...windowSize(url.split('?')[1] || ''));
  const start = Date.now();
  let title = null;
  let log = '';
  try {
    await page.goto(url);
    title = await waitFor(page, () => (document.title.startsWith('driver ') ? document.title : ''), seconds);
    log = (await page.evaluate(() => document.getElementById('driver-log').textContent)) || '';
    fs.writeFileSync(outBase + '.log', log);
    await page.screenshot({ path: outBase + '.png' });
  } finally {
    if (own) await page.context().close();
  }
  const m = /^driver exit (\d+)$/.exec(title || '');
  return { code: m ? Number(m[1]) : null, lines: log.split('\n'), seconds: (Date.now() - start) / 1000, title };
}

export function check(script, { code, lines, title }) {
  const text = fs.readFileSync(script, 'utf8');
  const faults = [];
  const expected = Number((directives(text, 'exit:')[0] || '0').trim());
  if (code === null) faults.push(title ? `no exit code (title ${JSON.stringify(title)})` : 'the script did not end in time');
  else if (code !== expected) faults.push(`exit code ${code}, expected ${expected}`);
  for (const want of directives(text, '>')) if (!lines.includes(want)) faults.push('missing output line: ' + want);
  for (const pattern of directives(text, '~>')) {
    const re = new RegExp('^(?:' + pattern + ')$');
    if (!lines.some((l) => re.test(l))) faults.push('no output line matches: ' + pattern);
  }
  for (const unwanted of directives(text, '!>')) if (lines.includes(unwanted)) faults.push('unexpected output line: ' + unwanted);
  return faults;
}

// ---- resource packages ----

// Holds every package fetch but core's and those allowed, as if the link
// were still busy with the first one, until the function it gives is called.
export async function holdPackages(page, allowed) {
  let release;
  const released = new Promise((r) => (release = r));
  await page.route(/\/packages\/.*\.pack$/, async (route) => {
    const name = /\/packages\/([a-z]+)-/.exec(route.request().url())[1];
    if (name !== 'core' && !allowed.includes(name)) await released;
    await route.continue().catch(() => {}); // an aborted fetch
  });
  return () => release();
}

// The loader's line for a package that is ready: {ms, bytes}, or null.
export const readyLine = (lines, name) => {
  const re = new RegExp(`^package ${name} ready in (\\d+) ms \\((\\d+) bytes\\)$`);
  for (const l of lines) {
    const m = re.exec(l);
    if (m) return { ms: Number(m[1]), bytes: Number(m[2]) };
  }
  return null;
};

// ---- pictures ----

// How many distinct colours a 16 x 16 grid of samples of a PNG finds.
export function drawnColours(file) {
  const { width, height, channels, pixels } = decodePng(fs.readFileSync(file));
  const seen = new Set();
  for (let i = 0; i < 16; i++) {
    for (let j = 0; j < 16; j++) {
      const at = (Math.floor((j * height) / 16) * width + Math.floor((i * width) / 16)) * channels;
      seen.add(pixels[at] + ',' + pixels[at + 1] + ',' + pixels[at + 2]);
    }
  }
  return seen.size;
}

// An 8-bit, non-interlaced RGB or RGBA PNG (what Chromium's screenshots are).
export function decodePng(data) {
  if (data.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8;
  let header = null;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const kind = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') header = body;
    else if (kind === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  const [depth, colour, , , interlace] = header.subarray(8);
  if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) throw new Error('unexpected PNG kind');
  const channels = colour === 2 ? 3 : 4;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = up[x];
      const c = x >= channels ? up[x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[x] = v & 255;
    }
  }
  return { width, height, channels, pixels };
}

// make_sw.py over a folder (a second build made from the first).
export function makeServiceWorker(folder) {
  const app = path.join(HERE, '..', '..', 'app', 'web');
  execFileSync('python3', [path.join(app, 'make_sw.py'), folder, path.join(app, 'sw.js')]);
}
