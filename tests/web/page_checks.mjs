#!/usr/bin/env node
// page_checks.mjs PAGE_FOLDER OUT_FOLDER: what only the browser page does,
// in headless Chromium (Playwright) against the page served on 127.0.0.1:
//   - the start menu's script, its log and its screenshot (a drawn menu,
//     not a blank or a cover), and the page played as it is at two sizes;
//   - the longest chain's script (the smoothie) as the desktop plays it;
//   - the whole cola chain's script, which saves a picture; the page loaded
//     again in the same context shows it in the start menu's gallery (the
//     writable folder lives in IndexedDB);
//   - the cola chain with the WebGL context lost mid-pour (the driver's
//     `context lose`) and after the topper (WEBGL_lose_context from here):
//     the canvas comes back as it was, and the chain saves its picture;
//   - a mouse click and a touch are fingers, Escape and the browser's back
//     (a phone's back gesture) the back key;
//   - the picture's download and the mail panel wait behind a grown-up
//     check; with the browser's storage full a save says it could not be
//     kept, loses nothing, and is kept once there is room;
//   - a phone held sideways shows a card asking to turn it;
//   - addresses the desktop's command line would refuse exit 2;
//   - installing: the manifest as Chromium reads it, its icons, nothing
//     that keeps the page from being installed;
//   - offline: after a first visit (the program and each package coming
//     over the network once), with the network gone and the server
//     stopped, a reload plays the whole cola chain and saves its picture;
//   - a second build at the same address installs beside the first, the
//     page says it is ready only with all its files kept, and starting it
//     replaces every file; a build
//     whose files do not match its list never takes over;
//   - a scene the game asks for (Module.littleSipsPackages.request) is
//     fetched ahead of the fetch ahead, which gives way and is made again;
//     every package's files end up in /resources;
//   - a package that cannot be fetched after the start: the scene says
//     failed, a note says so, and asking again fetches it;
//   - on a throttled link (10 Mbit/s, 40 ms): the bytes and the time to
//     the first frame, and a drink's package asked for, or tapped on the
//     canvas, while the fetch ahead is elsewhere (figures);
//   - the first resource package missing: a message and a retry, and no
//     game; the retry, once the file is there, starts it;
//   - without WebGL the page says so in words, and a scripted run exits 3.
// Every wait is bounded. Exits 0 when all hold.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import {
  FLAGS,
  HERE,
  Server,
  check,
  chromiumPath,
  decodePng,
  drawnColours,
  holdPackages,
  launch,
  linkPage,
  makeServiceWorker,
  openPage,
  play,
  readyLine,
  scratchSite,
  sleep,
  waitFor,
} from './lib.mjs';

const CASES = path.join(HERE, 'cases');
// The longest chain the game has (eight scenes), played from the start menu.
const LONGEST_CHAIN = path.join(HERE, '..', 'scripts', 'cases', 'smoothie_chain_whole.txt');
// The start menu's first scene-start marker, printed each time a scene begins.
const SCENE_START = '~~~~~~~~~~~~~~~1';

const running = () => window.Module && Module.gameRunning;
// The page is controlled by its service worker, whose build is cached
// whole (the packages fetched ahead too): the build's cache, or null.
const offlineReady = async () => {
  const sw = navigator.serviceWorker;
  if (!sw || !sw.controller) return null;
  const reply = await new Promise((resolve) => {
    const answer = (e) => {
      if (!e.data || !e.data.build) return;
      sw.removeEventListener('message', answer);
      resolve(e.data);
    };
    sw.addEventListener('message', answer);
    sw.controller.postMessage('build');
    setTimeout(() => resolve(null), 3000);
  });
  const keys = (await caches.keys()).filter((k) => k.startsWith('littlesips-') && k !== 'littlesips-extra');
  const cache = reply && 'littlesips-' + reply.build;
  return reply && reply.missing === 0 && keys.includes(cache) ? cache : null;
};

// The page's packages.json.
const packageList = () => fetch('packages.json').then((r) => r.json());

// A scene that needs exactly one package, the drink the fetch ahead comes
// to last (it goes in name order, drinks before the finish), so that a
// request for it finds an idle fetch of another package on the way.
function lastDrinkScene(list, prefer) {
  const drinks = Object.keys(list.packages)
    .filter((n) => n !== 'core' && n !== 'finish')
    .sort();
  const only = (scene) => list.scenes[scene] && list.scenes[scene].length === 1 && list.scenes[scene][0];
  if (prefer && only(prefer)) return { scene: prefer, name: only(prefer) };
  for (const name of drinks.reverse()) {
    const scene = Object.keys(list.scenes).find((s) => only(s) === name);
    if (scene) return { scene, name };
  }
  return null;
}

class Checks {
  constructor(pageFolder, out) {
    this.pageFolder = pageFolder;
    this.out = out;
    this.faults = [];
    this.passed = 0;
  }

  expect(ok, what) {
    if (ok) {
      this.passed++;
      console.log('ok   ' + what);
    } else {
      this.faults.push(what);
      console.log('FAIL ' + what);
    }
  }

  // Plays tests/web/cases/NAME.txt (or the script at file); its faults.
  async script(browser, server, name, { page = null, file = null } = {}) {
    file = file || path.join(CASES, name + '.txt');
    const url = server.url + 'index.html?' + new URLSearchParams({ script: 'cases/' + name + '.txt' });
    const result = await play(browser, url, path.join(this.out, name), 240, page);
    const faults = check(file, result);
    for (const f of faults) console.log('  ' + f);
    console.log(`     (${name}: ${result.seconds.toFixed(1)} s)`);
    return faults;
  }

  async run() {
    const scripts = [...fs.readdirSync(CASES).sort().map((f) => path.join(CASES, f)), LONGEST_CHAIN];
    const site = scratchSite(this.pageFolder, scripts);
    const server = await Server.start(site);
    // LS_WEB_ONLY=offline,secondBuild runs only those checks.
    const only = (process.env.LS_WEB_ONLY || '').split(',').filter(Boolean);
    const step = async (name, ...args) => {
      if (!only.length || only.includes(name)) await this[name](...args);
    };
    try {
      const browser = await launch();
      try {
        await step('startMenu', browser, server);
        await step('firstFrame', browser, server);
        await step('gallerySurvivesReload', browser, server);
        await step('contextLoss', browser, server);
        await step('playedInput', browser, server);
        await step('fullStorage', browser, server);
        await step('sideways', browser, server);
        await step('badAddresses', browser, server);
        await step('packagesOnRequest', browser, server);
        await step('packageFailure', browser, server);
        await step('throttled', browser, server);
        await step('offline', browser, scripts);
        await step('secondBuild', browser);
      } finally {
        await browser.close();
      }
      await step('installable', server);
      await step('failedFetch');
      await step('withoutWebGL', server);
    } finally {
      await server.stop();
      fs.rmSync(site, { recursive: true, force: true });
    }
    console.log(`web page: ${this.passed} passed, ${this.faults.length} failed`);
    return this.faults.length ? 1 : 0;
  }

  async startMenu(browser, server) {
    const faults = await this.script(browser, server, 'start_menu');
    this.expect(!faults.length, "the start menu's script passes in the page");
    const colours = drawnColours(path.join(this.out, 'start_menu.png'));
    this.expect(colours >= 20, `the start menu's screenshot is drawn (${colours} colours sampled)`);
  }

  // The page played as it is, on a phone's and a tall phone's window.
  async firstFrame(browser, server) {
    for (const [width, height] of [
      [640, 960],
      [1080, 1920],
    ]) {
      const page = await openPage(browser, width, height);
      try {
        await page.goto(server.url + 'index.html');
        const ms = await waitFor(page, () => window.Module && Module.gameRunning && Module.firstFrameMs, 60);
        this.expect(ms !== null, `the page starts the game at ${width}x${height}`);
        if (ms === null) continue;
        console.log(`     figure: ${Math.round(ms)} ms from the page's start to the start menu's first frame`);
        await sleep(4500); // the opening, then the menu
        const shot = path.join(this.out, `page_${width}x${height}.png`);
        await page.screenshot({ path: shot });
        const colours = drawnColours(shot);
        this.expect(colours >= 20, `the played page shows the menu at ${width}x${height} (${colours} colours)`);
      } finally {
        await page.context().close();
      }
    }
  }

  async gallerySurvivesReload(browser, server) {
    let faults = await this.script(browser, server, 'smoothie_chain_whole', { file: LONGEST_CHAIN });
    this.expect(!faults.length, 'the longest chain, the smoothie, plays in the page as on the desktop');
    const page = await openPage(browser, 640, 960);
    try {
      faults = await this.script(browser, server, 'cola_whole_chain', { page });
      this.expect(!faults.length, 'the whole cola chain plays in the page and saves a picture');
      faults = await this.script(browser, server, 'gallery_after_reload', { page });
      this.expect(!faults.length, "after a reload the start menu's gallery shows the saved picture");
      await this.grownUpCheck(page);
    } finally {
      await page.context().close();
    }
  }

  // The cola chain loses its context twice (see the script). At the second,
  // with the driver paused on the quiet frames after the topper, the canvas
  // is shot, lost and restored here, one slice of frames drawn and shot
  // again: the two shots match but for what those few frames move (the
  // cola's rising bubbles, 0.2 % of the pixels).
  async contextLoss(browser, server) {
    const page = await openPage(browser, 640, 960);
    const errors = [];
    page.on('console', (m) => {
      if (m.type() === 'error' || (m.type() === 'warning' && /webgl/i.test(m.text()))) errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
    // The driver stops on the task that prints the marker.
    await page.addInitScript(() => {
      new MutationObserver(() => {
        const log = document.getElementById('driver-log');
        if (!window.lsPaused && log && /^stats /m.test(log.textContent)) {
          window.lsPaused = true;
          Module.pauseMainLoop();
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    const name = 'cola_context_lost';
    const url = server.url + 'index.html?' + new URLSearchParams({ script: `cases/${name}.txt` });
    try {
      const played = play(browser, url, path.join(this.out, name), 240, page);
      const paused = await waitFor(page, () => window.lsPaused, 240);
      this.expect(!!paused, 'the chain reaches the topper with the driver paused');
      if (!paused) return;
      const before = path.join(this.out, 'context_before.png');
      const after = path.join(this.out, 'context_after.png');
      await page.screenshot({ path: before });
      const times = await page.evaluate(async () => {
        const canvas = document.getElementById('canvas');
        const lose = Module.ctx.getExtension('WEBGL_lose_context');
        const event = (type) => new Promise((r) => canvas.addEventListener(type, r, { once: true }));
        const lost = event('webglcontextlost');
        lose.loseContext();
        await lost;
        await new Promise((r) => setTimeout(r, 50));
        const restored = event('webglcontextrestored');
        const asked = performance.now();
        lose.restoreContext();
        await restored;
        const back = performance.now();
        // One slice of driver frames, the first of which decodes the pictures again.
        Module.resumeMainLoop();
        await new Promise((r) => setTimeout(r, 0));
        Module.pauseMainLoop();
        return { restore: back - asked, engine: Module.contextRestoreMs, slice: performance.now() - back };
      });
      await page.screenshot({ path: after });
      console.log(
        `     figure: restored ${times.restore.toFixed(1)} ms after restoreContext (the engine's part ` +
          `${times.engine.toFixed(1)} ms), then ${times.slice.toFixed(1)} ms for the first slice of frames`,
      );
      const a = decodePng(fs.readFileSync(before));
      const b = decodePng(fs.readFileSync(after));
      let off = 0;
      for (let i = 0; i < a.pixels.length; i += a.channels) {
        if ([0, 1, 2].some((c) => Math.abs(a.pixels[i + c] - b.pixels[i + c]) > 2)) off++;
      }
      const share = off / (a.width * a.height);
      this.expect(
        share < 0.01 && drawnColours(after) >= 20,
        `after a loss and a restore the canvas shows what it showed (${(share * 100).toFixed(2)} % of pixels differ)`,
      );
      await page.evaluate(() => Module.resumeMainLoop());
      const faults = check(path.join(CASES, name + '.txt'), await played);
      for (const f of faults) console.log('  ' + f);
      this.expect(!faults.length, 'with both losses the whole cola chain plays on and saves its picture');
      this.expect(!errors.length, `no console errors (${errors.slice(0, 3).join(' | ')})`);
    } finally {
      await page.context().close();
    }
  }

  // A mouse click and a touch are fingers, Escape the back key.
  async playedInput(browser, server) {
    const page = await openPage(browser, 640, 960, { hasTouch: true });
    const settle = async (marker, count, seconds = 5) => {
      const deadline = Date.now() + seconds * 1000;
      while (Date.now() < deadline && page.lines.filter((l) => l === marker).length < count) await sleep(100);
      return page.lines.filter((l) => l === marker).length >= count;
    };
    try {
      await page.goto(server.url + 'index.html');
      await waitFor(page, running, 60);
      await sleep(4500); // the opening
      await settle(SCENE_START, 1);
      await page.mouse.click(148, 290);
      this.expect(await settle(SCENE_START, 2), 'a mouse click on the cola button opens the glass choice');
      await sleep(1000);
      await page.touchscreen.tap(116, 902);
      this.expect(await settle(SCENE_START, 3), 'a touch on the back button goes back to the start menu');
      await sleep(1000);
      await page.keyboard.press('Escape');
      const asked = await settle('bridge showExitConfirmDlg', 1);
      const shown = await waitFor(page, () => !document.getElementById('leave').hidden, 5);
      this.expect(asked && !!shown, 'Escape is the back key: the start menu asks whether to leave');
      await page.evaluate(() => document.getElementById('leave-stay').click());
      const stays = await page.evaluate(() => document.getElementById('leave').hidden && Module.gameRunning);
      this.expect(!!stays, 'Stay keeps the game');
      await page.evaluate(() => history.back());
      const again = await settle('bridge showExitConfirmDlg', 2);
      const still = await waitFor(
        page,
        () => !document.getElementById('leave').hidden && location.pathname.endsWith('index.html') && Module.gameRunning,
        5,
      );
      this.expect(again && !!still, "the browser's back (a phone's back gesture) is the back key, and the page stays");
      await page.evaluate(() => history.back());
      const closed = await waitFor(page, () => document.getElementById('leave').hidden, 5);
      this.expect(!!closed && !(await settle('bridge showExitConfirmDlg', 3, 1)), 'a second back closes the prompt');
    } finally {
      await page.context().close();
    }
  }

  // The sum the grown-up check asks, from its words.
  async answerGate(page, right) {
    const words = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
    const question = await page.textContent('#gate-question');
    const [a, b] = question.split(' plus ').map((w) => words.indexOf(w));
    await page.fill('#gate-answer', String(a + b + (right ? 0 : 1)));
    await page.click('#gate-ok');
  }

  // What leads out of the game (the picture's download, the mail panel)
  // opens only behind the grown-up check; the game's own buttons stay.
  async grownUpCheck(page) {
    const downloads = [];
    page.on('download', (d) => downloads.push(d.suggestedFilename()));
    const offered = await page.evaluate(() => Module.littleSips.offerDownload('/writable/0.png', 'little-sips-0.png'));
    const gate = await waitFor(page, () => !document.getElementById('gate').hidden, 5);
    this.expect(offered && gate && !downloads.length, 'the picture\'s download asks a grown-up first, and waits');
    await this.answerGate(page, false);
    const wrong = await page.evaluate(() => !document.getElementById('gate-wrong').hidden);
    await sleep(500);
    this.expect(wrong && !downloads.length, 'a wrong answer downloads nothing and asks another sum');
    await this.answerGate(page, true);
    await waitFor(page, () => document.getElementById('gate').hidden, 5);
    const deadline = Date.now() + 5000;
    while (!downloads.length && Date.now() < deadline) await sleep(100);
    this.expect(downloads.join() === 'little-sips-0.png', `the right answer downloads the picture (${downloads.join()})`);

    await page.evaluate(() => Module.littleSips.offerMail('/writable/0.png', 'little-sips-0.png'));
    const mailHidden = await page.evaluate(() => document.getElementById('mail').hidden);
    await page.click('#gate-close');
    const closed = await page.evaluate(() => document.getElementById('mail').hidden);
    this.expect(mailHidden && closed, 'the mail panel waits behind the check, and closing the check leaves it shut');
    await page.evaluate(() => Module.littleSips.offerMail('/writable/0.png', 'little-sips-0.png'));
    await this.answerGate(page, true);
    const link = await page.evaluate(
      () => !document.getElementById('mail').hidden && document.getElementById('mail-write').href,
    );
    this.expect(link && link.startsWith('mailto:'), 'answered, the mail panel opens with its link');
    await page.click('#mail-close');
  }

  // A full IndexedDB: the save says it could not be kept, and the picture,
  // kept in memory, is stored at the next try once there is room. (Chromium
  // takes a quota override only before the origin's storage is first used.)
  async fullStorage(browser, server) {
    const page = await openPage(browser, 640, 960);
    try {
      const cdp = await page.context().newCDPSession(page);
      const origin = server.url.replace(/\/$/, '');
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1024 });
      const url = server.url + 'index.html?script=cases/cola_whole_chain.txt';
      const result = await play(browser, url, path.join(this.out, 'cola_full_storage'), 240, page);
      const said = result.lines.find((l) => l.startsWith('the saved pictures could not be stored'));
      const faults = check(path.join(CASES, 'cola_whole_chain.txt'), result);
      this.expect(!faults.length && !!said, `with the storage full the chain plays and the save says so (${said || faults})`);
      await cdp.send('Storage.overrideQuotaForOrigin', { origin });
      await sleep(3000); // the next try
      const later = await this.script(browser, server, 'gallery_after_reload', { page });
      this.expect(!later.length, 'nothing is lost: with room again the picture is kept and in the gallery');
    } finally {
      await page.context().close();
    }
  }

  // A phone held sideways shows a card asking to turn it; upright, the game.
  async sideways(browser, server) {
    for (const [width, height, shown] of [
      [900, 420, true],
      [420, 900, false],
    ]) {
      const page = await openPage(browser, width, height, { isMobile: true, hasTouch: true });
      try {
        await page.goto(server.url + 'index.html');
        await waitFor(page, running, 60);
        const visible = await page.isVisible('#turn');
        if (shown) await page.screenshot({ path: path.join(this.out, 'sideways.png') });
        this.expect(
          visible === shown,
          shown ? 'a phone held sideways is asked to turn' : 'a phone held upright shows the game, no card',
        );
      } finally {
        await page.context().close();
      }
    }
  }

  // An address the desktop's command line would refuse exits 2, and a
  // script name that is not a plain file of the folder is never fetched.
  async badAddresses(browser, server) {
    const cases = [
      ['script=../index.html', 'bad script name ../index.html (a file of this folder)'],
      ['script=http://127.0.0.1:1/x.txt', 'bad script name http://127.0.0.1:1/x.txt (a file of this folder)'],
      ['script=cases/missing.txt', 'cannot read script cases/missing.txt'],
      ['script=cases/start_menu.txt&size=12x34000', 'bad --size 12x34000 (expected WxH, e.g. 1080x1920)'],
      ['script=cases/start_menu.txt&scene=NoSuchScene', null],
    ];
    for (const [query, said] of cases) {
      const page = await openPage(browser, 640, 960);
      let title;
      let log;
      try {
        await page.goto(server.url + 'index.html?' + query);
        title = await waitFor(page, () => document.title.startsWith('driver') && document.title, 60);
        log = (await page.evaluate(() => document.getElementById('driver-log').textContent)) || '';
      } finally {
        await page.context().close();
      }
      const ok = title === 'driver exit 2' && (said === null || log.split('\n').includes(said));
      this.expect(ok, `?${query} exits 2 saying why (${JSON.stringify(title)}, ${JSON.stringify(log.trim().slice(0, 80))})`);
    }
  }

  // Every package written whole into /resources: each file there at its size.
  async filesWritten(page, list, names) {
    return page.evaluate(
      ({ list, names }) => {
        const wrong = [];
        for (const name of names) {
          for (const [file, , length] of list.packages[name].files) {
            const p = Module.FS.analyzePath('/resources/' + file);
            if (!p.exists || p.object.usedBytes !== length) wrong.push(name + ':' + file);
          }
        }
        return wrong;
      },
      { list, names },
    );
  }

  async allReady(page, list, seconds) {
    const names = Object.keys(list.packages);
    const deadline = Date.now() + seconds * 1000;
    while (Date.now() < deadline && !names.every((n) => readyLine(page.lines, n))) await sleep(200);
    return names.filter((n) => !readyLine(page.lines, n));
  }

  // A scene the game is about to open goes ahead of the fetch ahead, whose
  // package on the way gives way and is fetched again later; every
  // package's files end up in /resources. (No service worker here: a
  // first visit's page, and the page's own fetches to hold.)
  async packagesOnRequest(browser, server) {
    const page = await openPage(browser, 640, 960, { serviceWorkers: 'block' });
    const onTheWay = [];
    page.on('request', (r) => {
      const m = /\/packages\/([a-z]+)-/.exec(r.url());
      if (m && m[1] !== 'core') onTheWay.push(m[1]);
    });
    try {
      const list = JSON.parse(fs.readFileSync(path.join(this.pageFolder, 'packages.json'), 'utf8'));
      const drink = lastDrinkScene(list);
      this.expect(!!drink, `some scene needs one drink's package (${JSON.stringify(drink)})`);
      if (!drink) return;
      const release = await holdPackages(page, [drink.name]);
      await page.goto(server.url + 'index.html');
      await waitFor(page, running, 60);
      const coreWritten = await this.filesWritten(page, list, ['core']);
      this.expect(!coreWritten.length, `core's files are in /resources at the start (${coreWritten.slice(0, 3)})`);
      const deadline = Date.now() + 10000;
      while (!onTheWay.length && Date.now() < deadline) await sleep(100);
      const first = onTheWay[0];
      const states = await page.evaluate(
        ({ scene }) => [
          Module.littleSipsPackages.state(scene),
          ...['NoSuchScene', 'constructor', '__proto__'].map((s) => Module.littleSipsPackages.state(s)),
        ],
        drink,
      );
      this.expect(
        first !== drink.name && states[0] === 1 && states.slice(1).every((s) => s === 0),
        `after the first frame the fetch ahead is on its way (${first}); ${drink.scene} is coming, unknown scenes ready (${states})`,
      );
      await page.evaluate((scene) => Module.littleSipsPackages.request(scene), drink.scene);
      const asked = Date.now() + 30000;
      while (Date.now() < asked && !readyLine(page.lines, drink.name)) await sleep(100);
      const ready = readyLine(page.lines, drink.name);
      const now = await page.evaluate((scene) => Module.littleSipsPackages.state(scene), drink.scene);
      this.expect(
        !!ready && now === 0 && !readyLine(page.lines, first),
        `request() fetches ${drink.name} ahead of ${first}, which is still held (${JSON.stringify(ready)}, state ${now})`,
      );
      release();
      const late = await this.allReady(page, list, 60);
      this.expect(!late.length, `the package that gave way and all the rest are fetched after (${late})`);
      const refetched = onTheWay.filter((n) => n === first).length;
      this.expect(refetched === 2, `${first}'s fetch was given up and made again (${refetched} fetches)`);
      const wrong = await this.filesWritten(page, list, Object.keys(list.packages));
      this.expect(!wrong.length, `every package's files are in /resources at their sizes (${wrong.slice(0, 3)})`);
      const lines = Object.keys(list.packages).map((n) => page.lines.filter((l) => l.startsWith(`package ${n} ready`)).length);
      this.expect(lines.every((c) => c === 1), `one "ready" line per package (${lines})`);
    } finally {
      await page.context().close();
    }
  }

  // A package fetch that fails (the link cut once): the scene says failed,
  // the page says so in words, the game plays on; asking again fetches it.
  async packageFailure(browser, server) {
    const page = await openPage(browser, 640, 960, { serviceWorkers: 'block' });
    try {
      const list = JSON.parse(fs.readFileSync(path.join(this.pageFolder, 'packages.json'), 'utf8'));
      const drink = lastDrinkScene(list);
      if (!drink) return;
      let cut = 0;
      await page.route(/\/packages\/.*\.pack$/, (route) => {
        if (route.request().url().includes(`/packages/${drink.name}-`) && !cut++) return route.abort('internetdisconnected');
        return route.continue();
      });
      await page.goto(server.url + 'index.html');
      await waitFor(page, running, 60);
      const failed = await waitFor(page, (scene) => Module.littleSipsPackages.state(scene) === 2, 30, drink.scene);
      const note = await page.evaluate(() => !document.getElementById('note').hidden && document.getElementById('note').textContent);
      this.expect(
        !!failed && !!note && note.includes('could not be fetched') && (await page.evaluate(running)),
        `a failed fetch of ${drink.name} says so and the game plays on (${JSON.stringify(note)})`,
      );
      await page.screenshot({ path: path.join(this.out, 'package_failed.png') });
      await page.evaluate((scene) => Module.littleSipsPackages.request(scene), drink.scene);
      const ready = await waitFor(page, (scene) => Module.littleSipsPackages.state(scene) === 0, 30, drink.scene);
      const wrong = await this.filesWritten(page, list, [drink.name]);
      this.expect(!!ready && cut === 2 && !wrong.length, `asking again fetches it (${cut} fetches, ${wrong.length} files wrong)`);
    } finally {
      await page.context().close();
    }
  }

  // A phone's link (10 Mbit/s, 40 ms, over the DevTools protocol): the
  // bytes and the time before the first frame, and a drink's package asked
  // for while the fetch ahead is elsewhere, once from here and once by a
  // real tap on the cola button (the game asks for it when tapped; a game
  // that does not ask yet skips that half). Figures, not limits.
  async throttled(browser, server) {
    const list = JSON.parse(fs.readFileSync(path.join(this.pageFolder, 'packages.json'), 'utf8'));
    for (const how of ['asked', 'tapped']) {
      const drink = lastDrinkScene(list, how === 'tapped' ? 'CA_GlassSelectScene' : null);
      if (!drink) return;
      const page = await openPage(browser, 640, 960, { serviceWorkers: 'block' });
      try {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false,
          latency: 40,
          downloadThroughput: 10e6 / 8,
          uploadThroughput: 10e6 / 8,
        });
        let bytes = 0;
        cdp.on('Network.loadingFinished', (e) => (bytes += e.encodedDataLength));
        const release = await holdPackages(page, [drink.name]);
        await page.goto(server.url + 'index.html');
        const firstFrame = await waitFor(page, () => window.Module && Module.gameRunning && Module.firstFrameMs, 120);
        const before = bytes;
        this.expect(!!firstFrame, `throttled, the page reaches its first frame (${how})`);
        if (!firstFrame) continue;
        console.log(`     figure: throttled, ${(before / 1e6).toFixed(2)} MB before the first frame, at ${(firstFrame / 1000).toFixed(2)} s`);
        let asked = Date.now();
        if (how === 'asked') {
          await page.evaluate((scene) => Module.littleSipsPackages.request(scene), drink.scene);
        } else {
          await page.evaluate(() => {
            const packages = Module.littleSipsPackages;
            const request = packages.request;
            window.lsAsked = [];
            packages.request = (scene) => {
              window.lsAsked.push(scene);
              return request(scene);
            };
          });
          await sleep(4500); // the opening, then the menu
          asked = Date.now();
          await page.mouse.click(148, 290);
          const scenes = await waitFor(page, () => window.lsAsked.length && window.lsAsked, 5);
          if (!scenes) {
            console.log('     skipped: the game asks for no package on a tap on the cola button (yet)');
            continue;
          }
          const needs = scenes.some((scene) => (list.scenes[scene] || []).includes(drink.name));
          this.expect(needs, `a tap on the cola button asks for a scene that needs ${drink.name} (${scenes})`);
        }
        const deadline = Date.now() + 60000;
        while (Date.now() < deadline && !readyLine(page.lines, drink.name)) await sleep(50);
        const ready = readyLine(page.lines, drink.name);
        this.expect(!!ready, `throttled, ${drink.name} is ready once ${how === 'asked' ? 'asked for' : 'tapped'}`);
        if (ready) {
          console.log(
            `     figure: throttled, ${drink.name} (${(ready.bytes / 1e6).toFixed(2)} MB) ready ${ready.ms} ms after it was ${how}` +
              ` (${Date.now() - asked} ms here)`,
          );
        }
        release();
      } finally {
        await page.context().close();
      }
    }
  }

  // A first visit keeps the page; then, with the network gone and the
  // server stopped, the page starts again and plays a whole chain.
  async offline(browser, scripts) {
    const site = scratchSite(this.pageFolder, scripts);
    const server = await Server.start(site);
    const page = await openPage(browser, 640, 960);
    // What came over the network (not what the service worker answered).
    const asked = [];
    page.context().on('requestfinished', (r) =>
      r.response().then(
        (response) => {
          if (response && !response.fromServiceWorker()) asked.push(new URL(r.url()).pathname);
        },
        () => {}, // its worker gone with the context
      ),
    );
    try {
      await page.goto(server.url + 'index.html');
      const cache = await waitFor(page, offlineReady, 120);
      this.expect(!!cache, `after the first visit the page is kept for offline (${cache})`);
      const list = await page.evaluate(packageList);
      const files = ['/littlesips.wasm', ...Object.values(list.packages).map((p) => '/' + p.url)];
      const twice = files.filter((f) => asked.filter((a) => a === f).length !== 1);
      this.expect(!twice.length, `the first visit downloads the program and every package once (${twice})`);
      // The driver's script is no file of the build: fetched once online,
      // the service worker keeps its last copy.
      await page.evaluate(() => fetch('cases/cola_whole_chain.txt').then((r) => r.text()));
      await page.context().setOffline(true);
      await server.stop();
      let faults = await this.script(browser, server, 'cola_whole_chain', { page });
      this.expect(!faults.length, 'offline, a reload plays the whole cola chain and saves the picture');
      await page.goto(server.url + 'index.html');
      const started = await waitFor(page, running, 60);
      this.expect(!!started, 'offline, the page as a child opens it starts the game');
    } finally {
      await page.context().close();
      await server.stop();
      fs.rmSync(site, { recursive: true, force: true });
    }
  }

  // A new build at the same address: the running page says it is ready and
  // keeps every file of its own build until the new one is started.
  async secondBuild(browser) {
    const site = scratchSite(this.pageFolder, []);
    const server = await Server.start(site);
    const builds = fs.mkdtempSync(path.join(os.tmpdir(), 'ls-web-builds-'));
    const page = await openPage(browser, 640, 960);
    const mark = () => document.querySelector('meta[name="build-mark"]')?.content || 'first';
    try {
      await page.goto(server.url + 'index.html');
      const first = await waitFor(page, offlineReady, 120);
      this.expect(!!first, 'the first build is kept');

      // The second build: another index.html, the rest the same files.
      const second = this.copyBuild(builds, 'second', (html) =>
        html.replace('<head>', '<head>\n<meta name="build-mark" content="second">'),
      );
      linkPage(second, site);
      await page.reload();
      await waitFor(page, running, 60);
      const offered = await waitFor(page, () => !document.getElementById('update').hidden, 120);
      this.expect(!!offered, 'with a second build at the same address the page says a new one is ready');
      this.expect((await page.evaluate(mark)) === 'first', 'until it is started the page runs the first build');
      // Offered only with every file of it kept (its packages too).
      const listed = (dir) =>
        fs.readdirSync(dir, { withFileTypes: true }).reduce(
          (n, e) => n + (e.isDirectory() || fs.statSync(path.join(dir, e.name)).isDirectory() ? listed(path.join(dir, e.name)) : 1),
          0,
        );
      const want = listed(second) - 1; // not sw.js
      const whole = await page.evaluate(async (first) => {
        const names = (await caches.keys()).filter((k) => /^littlesips-[0-9a-f]+$/.test(k) && k !== first);
        return names.length === 1 ? (await (await caches.open(names[0])).keys()).length : -1;
      }, first);
      this.expect(whole === want, `the new build is offered with all its files kept (${whole} of ${want})`);
      await page.screenshot({ path: path.join(this.out, 'update_ready.png') });

      await Promise.all([page.waitForNavigation({ timeout: 60000 }), page.click('#update-start')]);
      await waitFor(page, running, 60);
      const now = await waitFor(page, offlineReady, 30);
      const marked = await page.evaluate(mark);
      this.expect(
        marked === 'second' && now && now !== first,
        `starting it replaces the build as a whole (${marked}, ${first} -> ${now})`,
      );

      // A build whose files do not match its list (the server half-way
      // through replacing them) never installs.
      const third = this.copyBuild(builds, 'third', (html) => html.replace('<head>', '<head>\n<!-- third -->'));
      // index.html is the file no cache holds already, so it is downloaded.
      fs.appendFileSync(path.join(third, 'index.html'), '<!-- changed after the list was made -->\n');
      linkPage(third, site);
      const outcome = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        const worker = registration.installing;
        if (worker) {
          await new Promise((resolve) => {
            worker.addEventListener('statechange', () => {
              if (worker.state === 'redundant' || worker.state === 'installed') resolve();
            });
          });
        }
        return { waiting: !!registration.waiting, state: worker ? worker.state : 'none' };
      });
      const kept = await page.evaluate(offlineReady);
      this.expect(
        !outcome.waiting && outcome.state === 'redundant' && kept === now,
        `a build whose files do not match its list is refused (${JSON.stringify(outcome)}, kept ${kept})`,
      );
    } finally {
      await page.context().close();
      await server.stop();
      fs.rmSync(site, { recursive: true, force: true });
      fs.rmSync(builds, { recursive: true, force: true });
    }
  }

  // The page's files with index.html changed, and its own sw.js.
  copyBuild(builds, name, changeHtml) {
    const folder = path.join(builds, name);
    fs.mkdirSync(folder);
    for (const f of fs.readdirSync(this.pageFolder)) {
      if (f === 'index.html' || f === 'sw.js' || f === 'loader.js') continue;
      const from = path.resolve(this.pageFolder, f);
      if (!fs.statSync(from).isDirectory()) {
        fs.symlinkSync(from, path.join(folder, f));
        continue;
      }
      // A folder of its own (make_sw.py follows no linked folder).
      fs.mkdirSync(path.join(folder, f));
      for (const g of fs.readdirSync(from)) fs.symlinkSync(path.join(from, g), path.join(folder, f, g));
    }
    fs.copyFileSync(path.join(this.pageFolder, 'loader.js'), path.join(folder, 'loader.js'));
    const html = fs.readFileSync(path.join(this.pageFolder, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(folder, 'index.html'), changeHtml(html));
    makeServiceWorker(folder);
    return folder;
  }

  // The manifest as Chromium reads it, in a profile of its own (not the
  // incognito-like contexts of the other checks, where nothing installs).
  async installable(server) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ls-web-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath(),
      headless: true,
      viewport: { width: 640, height: 960 },
      args: FLAGS,
    });
    try {
      const page = context.pages()[0] || (await context.newPage());
      await page.goto(server.url + 'index.html');
      await waitFor(page, offlineReady, 120);
      const cdp = await context.newCDPSession(page);
      const { manifest, errors, data } = await cdp.send('Page.getAppManifest');
      this.expect(!errors.length && manifest, `Chromium reads the manifest (${JSON.stringify(errors)})`);
      const m = manifest || {};
      this.expect(
        m.name === 'Little Sips' && m.display === 'kFullscreen' && m.orientation === 'PORTRAIT' && m.startUrl === server.url + 'index.html',
        `it is a fullscreen portrait app starting at index.html (${m.name}, ${m.display}, ${m.orientation}, ${m.startUrl})`,
      );
      this.expect(!!m.themeColor && !!m.backgroundColor, `with its colours (${m.themeColor}, ${m.backgroundColor})`);
      const raw = JSON.parse(data);
      const icons = [];
      for (const icon of raw.icons) {
        const response = await context.request.get(new URL(icon.src, server.url).href);
        const body = await response.body();
        const { width, height } = decodePng(body);
        icons.push(`${icon.purpose} ${width}x${height} ${response.headers()['content-type']}`);
        this.expect(icon.sizes === `${width}x${height}`, `the icon ${icon.src} is ${icon.sizes}`);
      }
      const wanted = ['any 192x192 image/png', 'any 512x512 image/png', 'maskable 512x512 image/png'];
      this.expect(
        wanted.every((w) => icons.includes(w)),
        `icons at 192 and 512 px and a maskable one (${icons.join('; ')})`,
      );
      const type = (await context.request.get(server.url + 'manifest.webmanifest')).headers()['content-type'];
      const wasm = (await context.request.get(server.url + 'littlesips.wasm')).headers()['content-type'];
      this.expect(type === 'application/manifest+json' && wasm === 'application/wasm', `served as ${type} and ${wasm}`);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      this.expect(!installabilityErrors.length, `nothing keeps it from installing (${JSON.stringify(installabilityErrors)})`);
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }

  async failedFetch() {
    // A site of its own whose first resource package is missing at first.
    const broken = scratchSite(this.pageFolder, []);
    const packs = path.join(broken, 'packages');
    fs.rmSync(packs);
    fs.mkdirSync(packs);
    const own = path.resolve(this.pageFolder, 'packages');
    const core = fs.readdirSync(own).find((f) => f.startsWith('core-'));
    for (const f of fs.readdirSync(own)) if (f !== core) fs.symlinkSync(path.join(own, f), path.join(packs, f));
    const server = await Server.start(broken);
    const browser = await launch();
    try {
      const page = await openPage(browser, 640, 960);
      await page.goto(server.url + 'index.html');
      const shown = await waitFor(
        page,
        () => !document.getElementById('retry').hidden && document.getElementById('message').textContent,
        60,
      );
      this.expect(shown && shown.includes('could not be loaded'), `a failed fetch says so: ${JSON.stringify(shown)}`);
      await sleep(1000);
      this.expect(!(await page.evaluate(() => !!(window.Module && Module.gameRunning))), 'no game starts without its resources');
      fs.symlinkSync(path.join(own, core), path.join(packs, core));
      await page.click('#retry');
      this.expect(!!(await waitFor(page, running, 60)), 'the retry starts the game once the package is there');
    } finally {
      await browser.close();
      await server.stop();
      fs.rmSync(broken, { recursive: true, force: true });
    }
  }

  async withoutWebGL(server) {
    const browser = await launch(['--disable-webgl', '--disable-3d-apis']);
    try {
      const page = await openPage(browser, 640, 960);
      await page.goto(server.url + 'index.html');
      const text = await waitFor(
        page,
        () => {
          const t = document.getElementById('message').textContent;
          return t.includes('WebGL') && t;
        },
        30,
      );
      this.expect(!!text, `without WebGL the page says so: ${JSON.stringify(text)}`);
      await page.screenshot({ path: path.join(this.out, 'no_webgl.png') });
      await page.goto(server.url + 'index.html?script=cases/start_menu.txt');
      const title = await waitFor(page, () => document.title.startsWith('driver') && document.title, 30);
      this.expect(title === 'driver exit 3', `without WebGL a scripted run exits 3 (${JSON.stringify(title)})`);
    } finally {
      await browser.close();
    }
  }
}

if (process.argv.length !== 4) {
  console.error('usage: page_checks.mjs PAGE_FOLDER OUT_FOLDER');
  process.exitCode = 2;
} else {
  fs.mkdirSync(process.argv[3], { recursive: true });
  process.exitCode = await new Checks(process.argv[2], process.argv[3]).run();
}
