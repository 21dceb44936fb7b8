// The page's service worker (BUILD and FILES are written above it by
// make_sw.py). Installing fetches every file of the build into a cache of
// that build's own, checking each against its hash, so a cache never holds
// two builds: a file the server has already replaced fails the install,
// which the browser tries again later. A file whose bytes are already in a
// cache (the first visit's page puts what it fetched in SEEDS, and an older
// build shares most files with a newer one) is taken from there, checked
// the same way, rather than downloaded again; a first install leaves out the
// resource packages the page has not fetched yet, and keeps each as the
// page's fetch ahead brings it through here. The build's files are answered
// from that cache, whatever the network does. A new build installs beside the
// running one and waits; the page offers to start it, and then asks it to
// take over ("start"). Anything else of the same site (a driver script) is
// fetched from the network, with the last copy kept for when it is gone.
'use strict';

const PREFIX = 'littlesips-';
const CACHE = PREFIX + BUILD;
const EXTRA = PREFIX + 'extra';
const SEEDS = PREFIX + 'fetched';

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file's bytes from a cache that holds them, or null.
async function cached(name, sum) {
  for (const key of await caches.keys()) {
    if (!key.startsWith(PREFIX) || key === CACHE || key === EXTRA) continue;
    const response = await caches.match(name, { cacheName: key });
    if (!response) continue;
    const bytes = await response.arrayBuffer();
    if ((await sha256(bytes)) === sum) return { bytes, type: response.headers.get('Content-Type') };
  }
  return null;
}

const isPackage = (name) => name.startsWith('packages/');

// A first install keeps what the page fetched and fetches only the small
// files: the resource packages it has not fetched yet come through here as
// the page fetches them ahead (kept as they go by, see fromBuild), so that
// a phone's link carries each once. An update installs every file of the
// new build before it is offered, so the two builds never mix.
async function fill() {
  const cache = await caches.open(CACHE);
  const first = !self.registration.active;
  try {
    await Promise.all(
      Object.entries(FILES).map(async ([name, sum]) => {
        let file = await cached(name, sum);
        if (!file && first && isPackage(name)) return;
        if (!file) {
          const response = await fetch(name, { cache: 'no-cache' });
          if (!response.ok) throw new Error(name + ': ' + response.status);
          const bytes = await response.arrayBuffer();
          if ((await sha256(bytes)) !== sum) throw new Error(name + ' belongs to another build');
          file = { bytes, type: response.headers.get('Content-Type') };
        }
        await keep(cache, name, file);
      }),
    );
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

async function keep(cache, name, file) {
  const headers = { 'Content-Type': file.type || 'application/octet-stream' };
  await cache.put(name, new Response(file.bytes, { headers }));
}

// Takes into the build's cache what the page has put among the seeds
// since (a package fetched before this worker served the page).
async function adopt() {
  const seeds = await caches.open(SEEDS);
  const cache = await caches.open(CACHE);
  for (const request of await seeds.keys()) {
    const name = buildFileName(new URL(request.url));
    const response = await seeds.match(request);
    if (name && response && !(await cache.match(name))) {
      const bytes = await response.arrayBuffer();
      if ((await sha256(bytes)) === FILES[name]) await keep(cache, name, { bytes, type: response.headers.get('Content-Type') });
    }
    await seeds.delete(request);
  }
}

// How many of the build's files its cache lacks still.
async function missing() {
  const cache = await caches.open(CACHE);
  let count = 0;
  for (const name of Object.keys(FILES)) if (!(await cache.match(name))) count++;
  return count;
}

self.addEventListener('install', (event) => event.waitUntil(fill()));

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      await adopt();
      // The seeds stay: the page may still put there what it fetched
      // before this worker took it over.
      for (const name of await caches.keys()) {
        if (name.startsWith(PREFIX) && ![CACHE, EXTRA, SEEDS].includes(name)) await caches.delete(name);
      }
      // The first visit's page runs on without a reload.
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'start') self.skipWaiting();
  else if (event.data === 'adopt') event.waitUntil(adopt());
  else if (event.data === 'build' && event.source) {
    const source = event.source;
    event.waitUntil(
      adopt()
        .then(missing)
        .then((count) => source.postMessage({ build: BUILD, missing: count })),
    );
  }
});

function buildFileName(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || 'index.html';
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
}

// A file of the build from its cache; one not there yet (a package on the
// first visit, or all after the browser evicted the cache) from the seeds
// or the network, kept when its hash says it is this build's.
async function fromBuild(event, name) {
  const cache = await caches.open(CACHE);
  const hit = await cache.match(name);
  if (hit) return hit;
  const seed = await cached(name, FILES[name]);
  if (seed) {
    await keep(cache, name, seed);
    return cache.match(name);
  }
  const response = await fetch(event.request);
  if (response.ok) {
    const copy = response.clone();
    event.waitUntil(
      (async () => {
        const bytes = await copy.arrayBuffer();
        if ((await sha256(bytes)) === FILES[name]) await keep(cache, name, { bytes, type: copy.headers.get('Content-Type') });
      })().catch(() => {}),
    );
  }
  return response;
}

async function networkFirst(request) {
  try {
    const response = await fetch(request);
    if (response.ok) {
      const copy = response.clone();
      caches.open(EXTRA).then((cache) => cache.put(request, copy));
    }
    return response;
  } catch (e) {
    const cached = await caches.match(request, { cacheName: EXTRA });
    if (cached) return cached;
    throw e;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const name = buildFileName(url);
  event.respondWith(name ? fromBuild(event, name) : networkFirst(request));
});
