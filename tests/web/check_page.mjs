#!/usr/bin/env node
// check_page.mjs PAGE_FOLDER OUT_FOLDER SCRIPT... [--timeout S]: plays
// driver scripts in the browser build of the game as tests/scripts/check.sh
// plays them on the desktop, and checks the same directives (#args:, #>,
// #~>, #!>, #exit:). Each script runs as index.html?script=cases/NAME.txt
// with its launch options, in a browser context of its own (a fresh
// IndexedDB); the log and a screenshot go to OUT_FOLDER/NAME.log and
// NAME.png. A script whose launch options the page cannot take
// (#pictures:, --writable, ...) is skipped and said so. Exits 0 when every
// script that ran passed.
import fs from 'node:fs';
import path from 'node:path';
import { Server, check, launch, pageQuery, play, scratchSite } from './lib.mjs';

async function main() {
  const args = process.argv.slice(2);
  let timeout = 240;
  const t = args.indexOf('--timeout');
  if (t >= 0) timeout = Number(args.splice(t, 2)[1]);
  if (args.length < 3) {
    console.error('usage: check_page.mjs PAGE_FOLDER OUT_FOLDER SCRIPT... [--timeout S]');
    return 2;
  }
  const [pageFolder, out, ...scripts] = args;
  fs.mkdirSync(out, { recursive: true });
  const site = scratchSite(pageFolder, scripts);
  const server = await Server.start(site);
  let passed = 0;
  let failed = 0;
  let skipped = 0;
  const browser = await launch();
  try {
    for (const script of scripts) {
      const name = path.basename(script, '.txt');
      const { query, why } = pageQuery(script, fs.readFileSync(script, 'utf8'));
      if (!query) {
        console.log(`skip ${name}: ${why}`);
        skipped++;
        continue;
      }
      const result = await play(browser, server.url + 'index.html?' + query, path.join(out, name), timeout);
      const faults = check(script, result);
      if (faults.length) {
        failed++;
        console.log(`FAIL ${name} (${result.seconds.toFixed(1)} s)`);
        for (const f of faults) console.log('  ' + f);
        console.log(`  --- log (${path.join(out, name + '.log')})`);
        for (const l of result.lines.slice(-30)) console.log('  ' + l);
      } else {
        passed++;
        console.log(`ok   ${name} (${result.seconds.toFixed(1)} s)`);
      }
    }
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
  }
  console.log(`web: ${passed} passed, ${failed} failed, ${skipped} skipped`);
  return failed ? 1 : 0;
}

process.exitCode = await main();
