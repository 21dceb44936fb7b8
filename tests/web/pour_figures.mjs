#!/usr/bin/env node
// pour_figures.mjs PAGE_FOLDER GAME [SIZE]: the pouring scene's `stats` over
// one pour, in the page (headless Chromium on 127.0.0.1) and in the desktop
// program headless, one after the other in one run, printed side by side.
// The desktop runs with one rendering thread, as the benchmarks do.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { HERE, Server, launch, play, scratchSite } from './lib.mjs';

const SCRIPT = path.join(HERE, 'figures', 'pour_stats.txt');

const pourLine = (lines) => lines.filter((l) => l.startsWith('stats ')).pop() || '(no stats line)';

async function main() {
  const [pageFolder, game, size = '1080x1920'] = process.argv.slice(2);
  if (!game) {
    console.error('usage: pour_figures.mjs PAGE_FOLDER GAME [SIZE]');
    return 2;
  }
  const launchArgs = ['--scene', 'CA_BeverageSelectScene', '--size', size];
  const env = { ...process.env, LP_NUM_THREADS: '0', MESA_GLES_VERSION_OVERRIDE: '2.0', SDL_AUDIODRIVER: 'dummy' };
  const desktop = spawnSync(game, ['--headless', ...launchArgs, '--script', SCRIPT], { env, encoding: 'utf8', timeout: 300000 });

  const site = scratchSite(pageFolder, [SCRIPT]);
  const server = await Server.start(site);
  const browser = await launch();
  let result;
  try {
    const query = 'script=cases/pour_stats.txt&scene=CA_BeverageSelectScene&size=' + size;
    result = await play(browser, server.url + 'index.html?' + query, path.join(site, 'pour'), 240);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
  }
  console.log(`desktop ${pourLine((desktop.stdout || '').split('\n'))} (exit ${desktop.status})`);
  console.log(`page    ${pourLine(result.lines)} (${result.title})`);
  return desktop.status === 0 && result.code === 0 ? 0 : 1;
}

process.exitCode = await main();
