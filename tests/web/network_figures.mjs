#!/usr/bin/env node
// network_figures.mjs [--no-gzip] PAGE_FOLDER [MBIT [LATENCY_MS]]: the page's first
// visit on a phone's network: headless Chromium on loopback with the link
// throttled over the DevTools protocol (10 Mbit/s down, 40 ms by default).
// Prints the bytes that arrived before the start menu's first frame, the
// time to that frame, and the bytes of the whole visit once the network is
// quiet, then each file's size as it is and gzipped. serve.py gzips the
// program, the resources and text as most hosts do; --no-gzip serves them
// as they are.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { Server, launch, openPage, scratchSite, sleep, waitFor } from './lib.mjs';

const MB = 1e6;

async function main() {
  const args = process.argv.slice(2);
  const plain = args[0] === '--no-gzip';
  if (plain) args.shift();
  const [pageFolder, mbit = '10', latency = '40'] = args;
  if (!pageFolder) {
    console.error('usage: network_figures.mjs PAGE_FOLDER [MBIT [LATENCY_MS]]');
    return 2;
  }
  const site = scratchSite(pageFolder, []);
  const server = await Server.start(site, plain ? ['--no-gzip'] : []);
  const browser = await launch();
  try {
    const page = await openPage(browser, 640, 960);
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
    let bytes = 0;
    let lastArrival = Date.now();
    cdp.on('Network.loadingFinished', (e) => {
      bytes += e.encodedDataLength;
      lastArrival = Date.now();
    });
    cdp.on('Network.dataReceived', () => {
      lastArrival = Date.now();
    });
    await page.goto(server.url + 'index.html', { waitUntil: 'commit' });
    const firstFrame = await waitFor(page, () => window.Module && Module.gameRunning && Module.firstFrameMs, 300);
    const before = bytes;
    // The rest of the visit: the service worker's own fetches, until the
    // network has been quiet for 3 s.
    while (Date.now() - lastArrival < 3000) await sleep(250);
    console.log(`link: ${mbit} Mbit/s, ${latency} ms; ${plain ? 'no compression' : 'gzip'}`);
    console.log(`before the first frame: ${(before / MB).toFixed(2)} MB`);
    console.log(`first frame: ${firstFrame ? (firstFrame / 1000).toFixed(2) + ' s' : 'none in 300 s'}`);
    console.log(`the page's own fetches in all: ${(bytes / MB).toFixed(2)} MB (the service worker takes its copies from the page)`);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
  }
  for (const name of fs.readdirSync(pageFolder).sort()) {
    const data = fs.readFileSync(path.join(pageFolder, name));
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    console.log(`  ${name.padEnd(24)} ${(data.length / MB).toFixed(3).padStart(7)} MB, gzipped ${(gz / MB).toFixed(3)} MB`);
  }
  return 0;
}

process.exitCode = await main();
