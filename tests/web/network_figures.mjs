#!/usr/bin/env node
// network_figures.mjs [--no-gzip] PAGE_FOLDER [MBIT [LATENCY_MS]]: the page's first
// visit on a phone's network: headless Chromium on loopback with the link
// throttled over the DevTools protocol (10 Mbit/s down, 40 ms by default).
// Prints the bytes that arrived before the start menu's first frame, the
// time to that frame, the bytes of the whole visit once the fetch ahead is
// done and the network quiet, and for each package its size as it is and
// gzipped and how long after the game asks for it (a tap) it is ready when
// the fetch ahead has not reached it (the other packages held back; asked
// through Module.littleSipsPackages.request, what the game calls on a tap).
// serve.py gzips the program, the packages and text as most hosts do;
// --no-gzip serves them as they are.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { Server, holdPackages, launch, openPage, readyLine, scratchSite, sleep, waitFor } from './lib.mjs';

const MB = 1e6;

async function throttle(page, mbit, latency) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  const bytesPerSecond = (Number(mbit) * MB) / 8;
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false,
    latency: Number(latency),
    downloadThroughput: bytesPerSecond,
    uploadThroughput: bytesPerSecond,
  });
  return cdp;
}

const firstFrameOf = (page) => waitFor(page, () => window.Module && Module.gameRunning && Module.firstFrameMs, 300);

async function main() {
  const args = process.argv.slice(2);
  const plain = args[0] === '--no-gzip';
  if (plain) args.shift();
  const [pageFolder, mbit = '10', latency = '40'] = args;
  if (!pageFolder) {
    console.error('usage: network_figures.mjs PAGE_FOLDER [MBIT [LATENCY_MS]]');
    return 2;
  }
  const list = JSON.parse(fs.readFileSync(path.join(pageFolder, 'packages.json'), 'utf8'));
  const site = scratchSite(pageFolder, []);
  const server = await Server.start(site, plain ? ['--no-gzip'] : []);
  const browser = await launch();
  const onTap = {};
  try {
    // No service worker: once it serves the page its fetches would pass
    // this page's throttle by (it fetches nothing the page fetched).
    const page = await openPage(browser, 640, 960, { serviceWorkers: 'block' });
    const cdp = await throttle(page, mbit, latency);
    let bytes = 0;
    let lastArrival = Date.now();
    cdp.on('Network.loadingFinished', (e) => {
      bytes += e.encodedDataLength;
      lastArrival = Date.now();
    });
    cdp.on('Network.dataReceived', () => {
      lastArrival = Date.now();
    });
    const started = Date.now();
    await page.goto(server.url + 'index.html', { waitUntil: 'commit' });
    const firstFrame = await firstFrameOf(page);
    const before = bytes;
    // The rest of the visit: the fetch ahead, until every package is
    // ready and the network has been quiet for 3 s.
    const names = Object.keys(list.packages);
    while (!names.every((n) => readyLine(page.lines, n)) || Date.now() - lastArrival < 3000) await sleep(250);
    await page.context().close();
    console.log(`link: ${mbit} Mbit/s, ${latency} ms; ${plain ? 'no compression' : 'gzip'}`);
    console.log(`before the first frame: ${(before / MB).toFixed(2)} MB`);
    console.log(`first frame: ${firstFrame ? (firstFrame / 1000).toFixed(2) + ' s' : 'none in 300 s'}`);
    console.log(`the first visit in all (every package fetched ahead): ${(bytes / MB).toFixed(2)} MB in ${((Date.now() - started) / 1000).toFixed(1)} s`);

    // Each package asked for right after the first frame, the fetch ahead
    // held on another one.
    for (const name of names) {
      // A scene that needs this package alone, if there is one.
      const scenes = Object.keys(list.scenes).filter((s) => list.scenes[s].includes(name));
      const scene = scenes.find((s) => list.scenes[s].length === 1) || scenes[0];
      if (name === 'core' || !scene) continue;
      const tapped = await openPage(browser, 640, 960, { serviceWorkers: 'block' });
      try {
        await throttle(tapped, mbit, latency);
        const release = await holdPackages(tapped, list.scenes[scene]);
        await tapped.goto(server.url + 'index.html');
        await firstFrameOf(tapped);
        await tapped.evaluate((s) => Module.littleSipsPackages.request(s), scene);
        const deadline = Date.now() + 120000;
        while (Date.now() < deadline && !list.scenes[scene].every((n) => readyLine(tapped.lines, n))) await sleep(50);
        onTap[name] = { scene, ms: Math.max(...list.scenes[scene].map((n) => (readyLine(tapped.lines, n) || { ms: NaN }).ms)) };
        release();
      } finally {
        await tapped.context().close();
      }
    }
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
  }
  const files = [];
  const walk = (dir) => {
    for (const name of fs.readdirSync(path.join(pageFolder, dir)).sort()) {
      const rel = dir ? dir + '/' + name : name;
      if (fs.statSync(path.join(pageFolder, rel)).isDirectory()) walk(rel);
      else files.push(rel);
    }
  };
  walk('');
  let total = 0;
  let totalGz = 0;
  for (const name of files) {
    const data = fs.readFileSync(path.join(pageFolder, name));
    const gz = zlib.gzipSync(data, { level: 6 }).length;
    total += data.length;
    totalGz += gz;
    const pkg = Object.keys(list.packages).find((n) => list.packages[n].url === name);
    const tap = pkg && onTap[pkg] ? `, ready ${onTap[pkg].ms} ms after a tap (${onTap[pkg].scene})` : '';
    console.log(`  ${name.padEnd(32)} ${(data.length / MB).toFixed(3).padStart(7)} MB, gzipped ${(gz / MB).toFixed(3)} MB${tap}`);
  }
  console.log(`  ${'every file'.padEnd(32)} ${(total / MB).toFixed(3).padStart(7)} MB, gzipped ${(totalGz / MB).toFixed(3)} MB`);
  return 0;
}

process.exitCode = await main();
