#!/usr/bin/env node
// frame_figures.mjs PAGE_FOLDER [SIZE]: the page's own `stats` over each
// whole drink chain (tests/scripts/cases/*_chain_whole.txt) from the start
// menu's first frame to the chain's end, in headless Chromium on loopback,
// at SIZE (1080x1920 by default, a phone's). Prints a table: frames, median
// and worst frame (the page's wall clock a frame, see ThreadCpuClock).
// LS_CHAIN=NAME plays only the chains whose file name begins with NAME.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { HERE, Server, launch, play, scratchSite } from './lib.mjs';

const CASES = path.join(HERE, '..', 'scripts', 'cases');

async function main() {
  const [pageFolder, size = '1080x1920'] = process.argv.slice(2);
  if (!pageFolder) {
    console.error('usage: frame_figures.mjs PAGE_FOLDER [SIZE]');
    return 2;
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ls-web-frames-'));
  const scripts = fs
    .readdirSync(CASES)
    .filter((f) => f.endsWith('_chain_whole.txt') && (!process.env.LS_CHAIN || f.startsWith(process.env.LS_CHAIN)))
    .sort()
    .map((f) => {
      // `stats` first (the window opens after the first frame) and last.
      const text = fs.readFileSync(path.join(CASES, f), 'utf8');
      const file = path.join(scratch, f);
      fs.writeFileSync(file, 'stats\n' + text.trimEnd() + '\nstats\n');
      return file;
    });
  const site = scratchSite(pageFolder, scripts);
  const server = await Server.start(site);
  const browser = await launch();
  const rows = [];
  let failed = 0;
  try {
    for (const script of scripts) {
      const name = path.basename(script, '.txt');
      const query = new URLSearchParams({ script: 'cases/' + name + '.txt', size });
      const r = await play(browser, server.url + 'index.html?' + query, path.join(scratch, name), 300);
      const stats = r.lines.filter((l) => l.startsWith('stats ')).pop() || '';
      const field = (k) => Number((new RegExp(k + '=([0-9.]+)').exec(stats) || [])[1]);
      if (r.code !== 0) failed++;
      rows.push([name.replace('_chain_whole', ''), field('frames'), field('cpu_ms_median'), field('cpu_ms_worst'), r.title]);
    }
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  console.log(`| chain (${size}) | frames | median ms | worst ms |`);
  console.log('|---|---|---|---|');
  for (const [name, frames, median, worst, title] of rows) {
    console.log(`| ${name} | ${frames} | ${median.toFixed(2)} | ${worst.toFixed(1)} |` + (title === 'driver exit 0' ? '' : ` (${title})`));
  }
  return failed ? 1 : 0;
}

process.exitCode = await main();
