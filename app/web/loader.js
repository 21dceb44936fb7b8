// The page around the game. It checks for WebGL, fetches the program and the
// first resource package with a progress bar (a failed fetch offers a retry,
// and nothing starts until they have arrived), the other packages as the
// game needs them and ahead in idle time, keeps the writable folder in
// IndexedDB (saying so when the browser's storage is full), turns the
// device's motion into tilt, starts the sound on the first tap, makes the
// browser's back (a phone's back gesture) the back key, and plays the
// shell's dialogs and downloads; what leads out of the game (a download,
// the mail panel) waits behind a grown-up check. Once the game runs
// it registers the service worker (sw.js), which keeps the page's files for
// playing offline, and says when a new build is ready to start.
//
// index.html?script=FILE runs a driver script as `--headless --script` does
// on the desktop: FILE is a file of this folder; &scene=NAME, &state=F=V,
// &setting=K=V, &size=WxH, &lang=en|jp and &ad-frame are the launch options of the same
// names. Output lines go to the console and to <pre id="driver-log">, and
// at the end the title becomes "driver exit N".
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const scriptName = params.get('script');
  const driver = scriptName !== null;
  const files = { wasm: 'littlesips.wasm' };
  const fetched = {};
  let scriptText = null;
  let exited = false;

  // ---- output ----

  function line(text) {
    console.log(text);
    if (driver) $('driver-log').textContent += text + '\n';
  }

  function driverExit(code) {
    if (!driver || exited) return;
    exited = true;
    syncWritable(() => {
      document.title = 'driver exit ' + code;
    });
  }

  function showCover(message, retry) {
    $('cover').hidden = false;
    $('progress').hidden = true;
    $('message').textContent = message;
    const button = $('retry');
    button.hidden = !retry;
    button.textContent = retry ? retry.label : '';
    button.onclick = retry ? retry.run : null;
  }

  let noteTimer = 0;
  function showNote(text) {
    const note = $('note');
    note.textContent = text;
    note.hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(() => {
      note.hidden = true;
    }, 8000);
  }

  // ---- launch options from the address ----

  // A plain file of this folder or below it: no scheme, no host, no "..".
  function isPlainFileName(name) {
    return /^[A-Za-z0-9_][A-Za-z0-9_.-]*(\/[A-Za-z0-9_][A-Za-z0-9_.-]*)*$/.test(name);
  }

  function launchArguments() {
    const args = [];
    if (driver) args.push('--headless', '--script', '/driver/script.txt');
    const single = { size: '--size', scene: '--scene', lang: '--lang' };
    for (const [key, option] of Object.entries(single)) {
      if (params.has(key)) args.push(option, params.get(key));
    }
    for (const value of params.getAll('state')) args.push('--state', value);
    for (const value of params.getAll('setting')) args.push('--setting', value);
    if (params.has('ad-frame')) args.push('--ad-frame');
    return args;
  }

  // A scripted run's canvas has exactly the pixels asked for (640x960 by default).
  function sizeDriverCanvas() {
    const m = /^(\d+)x(\d+)$/.exec(params.get('size') || '640x960');
    const ratio = window.devicePixelRatio || 1;
    const [w, h] = m ? [Number(m[1]), Number(m[2])] : [640, 960];
    document.body.classList.add('driver');
    document.body.style.setProperty('--driver-width', w / ratio + 'px');
    document.body.style.setProperty('--driver-height', h / ratio + 'px');
  }

  // ---- WebGL ----

  function hasWebGL() {
    try {
      const c = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (c.getContext('webgl') || c.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  // ---- fetching with progress ----

  const progress = {};

  function showProgress() {
    let got = 0;
    let total = 0;
    for (const p of Object.values(progress)) {
      got += p.got;
      total += Math.max(p.total, p.got);
    }
    $('bar').style.width = (total > 0 ? Math.min(100, (100 * got) / total) : 0) + '%';
  }

  async function fetchWithProgress(url, { signal, priority, shown = true } = {}) {
    const response = await fetch(url, { cache: 'no-cache', signal, priority });
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    const counted = shown ? (progress[url] = { got: 0, total }) : { got: 0 };
    if (!response.body) {
      const whole = await response.arrayBuffer();
      counted.got = whole.byteLength;
      if (shown) showProgress();
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let got = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      got += value.length;
      counted.got = got;
      if (shown) showProgress();
    }
    const whole = new Uint8Array(got);
    let at = 0;
    for (const c of chunks) {
      whole.set(c, at);
      at += c.length;
    }
    return whole.buffer;
  }

  // ---- resource packages ----

  // packages.json (make_packages.py) lists each package's file and the
  // files in it, and which packages each scene needs besides core. Core
  // (and in a scripted run or one started at a scene, every package) is
  // fetched before the start; the rest one at a time in idle time after the
  // first frame, and a scene the game is about to open (request) goes
  // first. A package counts as ready only once all its files are in
  // /resources.
  let packageList = null;
  const packages = {}; // name -> {state: 'absent'|'fetching'|'writing'|'ready'|'failed', since, abort}
  let wanted = []; // asked for by the game, first first
  let idleOrder = [];
  let idleFetching = false;
  let fetchingNow = null; // the one package on the way

  // What a scene needs besides core.
  function sceneNeeds(scene) {
    const scenes = packageList ? packageList.scenes : {};
    return Object.prototype.hasOwnProperty.call(scenes, scene) ? scenes[scene] : [];
  }

  function packageLine(name, bytes) {
    const p = packages[name];
    // The console's only: a scripted run's log is the program's.
    console.log(`package ${name} ready in ${Math.round(performance.now() - p.since)} ms (${bytes} bytes)`);
  }

  function ensureFolder(fs, file) {
    const parts = file.split('/').slice(0, -1);
    let dir = '';
    for (const part of parts) {
      dir += '/' + part;
      if (!fs.analyzePath(dir).exists) fs.mkdir(dir);
    }
  }

  // Writes the package's files into /resources, a file that is there
  // already (a name in two packages) kept; with a time budget, as many as
  // fit in it (true when all are written).
  function writeFiles(name, bytes, from, budgetMs) {
    const fs = Module.FS;
    const files = packageList.packages[name].files;
    const view = new Uint8Array(bytes);
    const until = performance.now() + budgetMs;
    let i = from.next;
    for (; i < files.length; i++) {
      if (i > from.next && performance.now() > until) break;
      const [file, offset, length] = files[i];
      const target = '/resources/' + file;
      if (fs.analyzePath(target).exists) continue;
      ensureFolder(fs, target);
      fs.writeFile(target, view.subarray(offset, offset + length));
    }
    from.next = i;
    return i >= files.length;
  }

  // Sliced over tasks so that no frame waits long for a big package.
  function writeInSlices(name, bytes) {
    packages[name].state = 'writing';
    const from = { next: 0 };
    const slice = () => {
      if (!writeFiles(name, bytes, from, 4)) {
        setTimeout(slice, 0);
        return;
      }
      packages[name].state = 'ready';
      packageLine(name, bytes.byteLength);
      pump();
    };
    slice();
  }

  function fetchPackage(name, idle) {
    const p = packages[name];
    const url = packageList.packages[name].url;
    const controller = new AbortController();
    const controlled = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
    p.state = 'fetching';
    p.abort = () => controller.abort();
    fetchingNow = name;
    fetchWithProgress(url, { signal: controller.signal, priority: idle ? 'low' : 'high', shown: false })
      .then(
        (bytes) => {
          // What no service worker saw going by is kept for it.
          if (!controlled) seed(url, bytes, 'application/octet-stream');
          writeInSlices(name, bytes);
        },
        (e) => {
          if (controller.signal.aborted) {
            p.state = 'absent';
            return;
          }
          p.state = 'failed';
          line(`package ${name} could not be fetched (${e.message})`);
          showNote('Some of the drinks could not be fetched. Check the connection; tapping again tries again.');
        },
      )
      .finally(() => {
        p.abort = null;
        if (fetchingNow === name) fetchingNow = null;
        pump();
      });
  }

  // Starts the next fetch: what the game asked for, else (in idle time)
  // the next package ahead.
  function pump() {
    if (fetchingNow) return;
    wanted = wanted.filter((n) => packages[n].state === 'absent' || packages[n].state === 'fetching');
    const next = wanted.find((n) => packages[n].state === 'absent');
    if (next) {
      fetchPackage(next, false);
      return;
    }
    if (!idleFetching || !idleOrder.some((n) => packages[n].state === 'absent')) return;
    const later = window.requestIdleCallback || ((f) => setTimeout(f, 50));
    later(
      () => {
        if (fetchingNow || wanted.some((n) => packages[n].state === 'absent')) return pump();
        const name = idleOrder.find((n) => packages[n].state === 'absent');
        if (!name) return;
        packages[name].since = performance.now();
        fetchPackage(name, true);
      },
      { timeout: 1000 },
    );
  }

  // The game's questions, by scene name: 0 ready, 1 coming, 2 failed.
  const littleSipsPackages = {
    state(scene) {
      let coming = false;
      for (const name of sceneNeeds(scene)) {
        const s = packages[name].state;
        if (s === 'failed') return 2;
        if (s !== 'ready') coming = true;
      }
      return coming ? 1 : 0;
    },
    request(scene) {
      const needs = sceneNeeds(scene).filter((n) => packages[n].state !== 'ready');
      if (!needs.length) return;
      // The rest of the chain comes next: the packages that share a scene with these.
      const chain = new Set();
      for (const other of Object.values(packageList.scenes)) {
        if (other.some((n) => needs.includes(n))) other.forEach((n) => chain.add(n));
      }
      idleOrder = [...chain, ...idleOrder.filter((n) => !chain.has(n))];
      const now = performance.now();
      for (const name of needs) {
        const p = packages[name];
        if (p.state === 'failed') p.state = 'absent';
        // Timed from the first request (an idle fetch on its way too).
        if (p.state === 'absent' || (p.state === 'fetching' && !wanted.includes(name))) p.since = now;
        if (!wanted.includes(name)) wanted.push(name);
      }
      // An idle fetch of something else gives way, to be fetched again later.
      if (fetchingNow && !needs.includes(fetchingNow)) {
        const p = packages[fetchingNow];
        fetchingNow = null;
        if (p.abort) p.abort();
      }
      pump();
    },
  };

  // After the first frame: the rest, drinks before the finish (a drink is
  // tapped first, and the finish is needed only at a chain's end).
  function fetchAhead() {
    const names = Object.keys(packageList.packages).filter((n) => packages[n].state === 'absent');
    idleOrder = [...names.filter((n) => n !== 'finish'), ...names.filter((n) => n === 'finish')];
    idleFetching = true;
    window.addEventListener('online', () => {
      for (const p of Object.values(packages)) if (p.state === 'failed') p.state = 'absent';
      pump();
    });
    pump();
  }

  // Whether every package is fetched before the start.
  const everythingFirst = driver || params.has('scene');

  async function fetchUpFront() {
    if (!packageList) {
      const response = await fetch('packages.json', { cache: 'no-cache' });
      if (!response.ok) throw new Error('packages.json: ' + response.status + ' ' + response.statusText);
      const text = await response.text();
      fetched.list = text;
      packageList = JSON.parse(text);
      for (const name of Object.keys(packageList.packages)) packages[name] = { state: 'absent', since: 0, abort: null };
    }
    const first = everythingFirst ? Object.keys(packageList.packages) : ['core'];
    await Promise.all(
      first
        .filter((name) => !fetched[name])
        .map(async (name) => {
          packages[name].since = performance.now();
          fetched[name] = await fetchWithProgress(packageList.packages[name].url);
        }),
    );
  }

  // In preRun: what came before the start, written whole.
  function writeUpFront() {
    Module.FS.mkdir('/resources');
    for (const name of Object.keys(packageList.packages)) {
      if (!fetched[name]) continue;
      writeFiles(name, fetched[name], { next: 0 }, Infinity);
      packages[name].state = 'ready';
      packageLine(name, fetched[name].byteLength);
      delete fetched[name];
    }
  }

  async function fetchEverything() {
    $('cover').hidden = false;
    $('progress').hidden = false;
    $('retry').hidden = true;
    $('message').textContent = 'Getting the drinks ready\u2026';
    try {
      await Promise.all([
        (async () => {
          if (!fetched.wasm) fetched.wasm = await fetchWithProgress(files.wasm);
        })(),
        fetchUpFront(),
      ]);
    } catch (e) {
      // Nothing has started: the game starts only with every part here.
      showCover('The game could not be loaded (' + e.message + '). Check the connection and try again.', {
        label: 'Try again',
        run: fetchEverything,
      });
      if (driver) document.title = 'driver failed: ' + e.message;
      return;
    }
    if (!driver) seedOffline();
    startProgram();
  }

  // ---- the writable folder, kept in IndexedDB ----

  // One record per file or folder under /writable, keyed by its path, as
  // {timestamp, mode, contents} in the database "/writable", store
  // "FILE_DATA": the layout of Emscripten's IDBFS, so what it stored reads
  // back. Not IDBFS itself: it never reports a transaction the browser
  // aborts (a full quota), and its store would then hang. A store here is
  // one transaction: it completes whole, or leaves the database as it was
  // and the new pictures in memory, to be stored at the next try.
  const DB_NAME = '/writable';
  const DB_STORE = 'FILE_DATA';
  let db = null;
  const stored = new Map(); // path -> timestamp (ms) of what the database holds

  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }

  function openDatabase() {
    const r = indexedDB.open(DB_NAME, 21);
    r.onupgradeneeded = () => {
      const files = r.result.createObjectStore(DB_STORE);
      files.createIndex('timestamp', 'timestamp', { unique: false });
    };
    return request(r);
  }

  function localEntries(fs) {
    const entries = new Map();
    const walk = (dir) => {
      for (const name of fs.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const p = dir + '/' + name;
        const st = fs.stat(p);
        entries.set(p, { timestamp: st.mtime, mode: st.mode });
        if (fs.isDir(st.mode)) walk(p);
      }
    };
    walk('/writable');
    return entries;
  }

  function storeOnce() {
    const fs = Module.FS;
    const local = localEntries(fs);
    const puts = [...local].filter(([p, e]) => stored.get(p) !== e.timestamp.getTime());
    const deletes = [...stored.keys()].filter((p) => !local.has(p));
    if (!puts.length && !deletes.length) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const tx = db.transaction([DB_STORE], 'readwrite');
      const files = tx.objectStore(DB_STORE);
      try {
        for (const [p, e] of puts) {
          if (!fs.isDir(e.mode)) e.contents = fs.readFile(p);
          files.put(e, p);
        }
        for (const p of deletes) files.delete(p);
      } catch (e) {
        tx.abort();
        reject(e);
        return;
      }
      tx.oncomplete = () => {
        for (const [p, e] of puts) stored.set(p, e.timestamp.getTime());
        for (const p of deletes) stored.delete(p);
        resolve();
      };
      tx.onabort = () => reject(tx.error || new Error('the store was aborted'));
    });
  }

  let syncing = false;
  let syncAgain = [];

  function syncWritable(done) {
    if (!db || !window.Module || !Module.FS) {
      if (done) done();
      return;
    }
    if (done) syncAgain.push(done);
    if (syncing) return;
    syncing = true;
    const waiting = syncAgain;
    syncAgain = [];
    storeOnce().then(
      () => {
        storeFailing = false;
      },
      storeFailed,
    ).finally(() => {
      syncing = false;
      waiting.forEach((f) => f());
      if (syncAgain.length) syncWritable();
    });
  }

  let storeFailing = false;
  function storeFailed(err) {
    if (storeFailing) return;
    storeFailing = true;
    const why = (err && (err.name || err.message)) || String(err);
    line('the saved pictures could not be stored (' + why + ')');
    showNote(
      'Your picture could not be kept: there is no room left in this browser. ' +
        'It stays until the page is closed; make some room to keep it.',
    );
  }

  // Reads the database back into /writable before the program starts.
  function mountWritable() {
    const fs = Module.FS;
    fs.mkdir('/writable');
    if (!window.indexedDB) {
      console.warn('no IndexedDB: the saved pictures last until the page closes');
      return;
    }
    Module.addRunDependency('writable');
    (async () => {
      const opened = await openDatabase();
      const files = opened.transaction([DB_STORE], 'readonly').objectStore(DB_STORE);
      const [keys, values] = await Promise.all([request(files.getAllKeys()), request(files.getAll())]);
      // Folders before the files in them.
      const order = keys.map((k, i) => i).sort((i, j) => (keys[i] < keys[j] ? -1 : 1));
      for (const i of order) {
        const p = keys[i];
        const e = values[i];
        if (!p.startsWith('/writable/')) continue;
        if (fs.isDir(e.mode)) {
          if (!fs.analyzePath(p).exists) fs.mkdir(p, e.mode);
        } else {
          fs.writeFile(p, e.contents, { canOwn: true });
          fs.chmod(p, e.mode);
        }
        const ms = new Date(e.timestamp).getTime();
        fs.utime(p, ms, ms);
        stored.set(p, ms);
      }
      db = opened;
    })()
      .catch((e) => console.warn('the saved pictures could not be read back; they last until the page closes', e))
      .finally(() => Module.removeRunDependency('writable'));
  }

  // ---- sound and tilt ----

  // Browsers start sound only after a tap; motion may need a permission asked in one.
  let motionAsked = false;
  function onGesture() {
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume().catch(() => {});
    if (!motionAsked) {
      motionAsked = true;
      const motion = window.DeviceMotionEvent;
      if (motion && typeof motion.requestPermission === 'function') {
        motion
          .requestPermission()
          .then((answer) => {
            if (answer === 'granted') listenToMotion();
          })
          .catch(() => {});
      }
    }
  }

  const apple =
    /iPad|iPhone|iPod/.test(navigator.userAgent) || (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
  let haveMotion = false;

  // x, y, z in g along the device's axes, pointing where gravity pulls
  // (upright: y = -1), turned into the screen's axes as it is rotated.
  function sendTilt(x, y, z) {
    if (!window.Module || !Module.gameRunning) return;
    const degrees = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    const a = (degrees * Math.PI) / 180;
    Module._ls_web_tilt(x * Math.cos(a) - y * Math.sin(a), x * Math.sin(a) + y * Math.cos(a), z);
  }

  function onMotion(e) {
    const g = e.accelerationIncludingGravity;
    if (!g || g.x === null || g.y === null) return;
    haveMotion = true;
    // The standard reports the reaction to gravity; Safari on iOS reports gravity itself.
    const s = apple ? 1 / 9.81 : -1 / 9.81;
    sendTilt(g.x * s, g.y * s, (g.z || 0) * s);
  }

  function onOrientation(e) {
    if (haveMotion || e.beta === null || e.gamma === null) return;
    const b = (e.beta * Math.PI) / 180;
    const c = (e.gamma * Math.PI) / 180;
    sendTilt(Math.cos(b) * Math.sin(c), -Math.sin(b), -Math.cos(b) * Math.cos(c));
  }

  function listenToMotion() {
    window.addEventListener('devicemotion', onMotion);
    window.addEventListener('deviceorientation', onOrientation);
  }

  // ---- a grown-up check: a sum in words, answered in digits ----

  const WORDS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
  let gateSum = 0;
  let gatePassed = null;
  let gateClosed = null;

  function newSum() {
    const a = 3 + Math.floor(Math.random() * 7);
    const b = 3 + Math.floor(Math.random() * 7);
    gateSum = a + b;
    $('gate-question').textContent = WORDS[a] + ' plus ' + WORDS[b];
    $('gate-answer').value = '';
  }

  function askGrownUp(passed, closed) {
    gatePassed = passed;
    gateClosed = closed || null;
    newSum();
    $('gate-wrong').hidden = true;
    $('gate').hidden = false;
    $('gate-answer').focus();
  }

  function closeGate(pass) {
    const then = pass ? gatePassed : gateClosed;
    gatePassed = gateClosed = null;
    $('gate').hidden = true;
    if (then) then();
  }

  function answerGate() {
    if ($('gate-answer').value.trim() === String(gateSum)) {
      closeGate(true);
    } else {
      $('gate-wrong').hidden = false;
      newSum();
    }
  }

  $('gate-ok').onclick = answerGate;
  $('gate-close').onclick = () => closeGate(false);
  // Keys typed here are the answer's, not the game's (Backspace is its back key).
  $('gate-answer').addEventListener('keydown', (e) => {
    e.stopPropagation();
    if (e.key === 'Enter') answerGate();
  });

  // ---- the shell's dialogs and downloads (backends/web/page) ----

  function download(url, name) {
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
  }

  function pictureUrl(path) {
    const bytes = Module.FS.readFile(path);
    return URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  }

  function gameEnded() {
    showCover('See you soon!', { label: 'Play again', run: () => location.reload() });
  }

  const littleSips = {
    askToLeave() {
      $('leave').hidden = false;
      $('leave-stay').focus();
    },
    offerDownload(path, name) {
      let url;
      try {
        url = pictureUrl(path);
      } catch (e) {
        return false;
      }
      askGrownUp(
        () => {
          download(url, name);
          setTimeout(() => URL.revokeObjectURL(url), 60000);
        },
        () => URL.revokeObjectURL(url),
      );
      return true;
    },
    offerMail(path, name) {
      let url;
      try {
        url = pictureUrl(path);
      } catch (e) {
        return;
      }
      const picture = $('mail-picture');
      picture.href = url;
      picture.download = name;
      $('mail-write').href =
        'mailto:?subject=' +
        encodeURIComponent('A drink from Little Sips') +
        '&body=' +
        encodeURIComponent('Look at the drink I made! The picture is attached.');
      askGrownUp(
        () => {
          $('mail').hidden = false;
        },
        closeMail,
      );
    },
  };

  $('leave-stay').onclick = () => {
    $('leave').hidden = true;
  };
  let leaving = false;
  $('leave-go').onclick = () => {
    $('leave').hidden = true;
    Module._ls_web_quit();
    // Past the entry catchBack added, to the page before this one.
    leaving = true;
    history.go(-2);
  };
  function closeMail() {
    $('mail').hidden = true;
    const picture = $('mail-picture');
    if (picture.href.startsWith('blob:')) URL.revokeObjectURL(picture.href);
    picture.href = '#';
  }
  $('mail-close').onclick = closeMail;

  // The browser's back stays in the page (an entry of its own, put back
  // each time): it closes a panel, or else is the game's back key.
  function catchBack() {
    history.pushState({ littleSips: true }, '');
    window.addEventListener('popstate', () => {
      if (leaving) return;
      history.pushState({ littleSips: true }, '');
      if (!$('gate').hidden) closeGate(false);
      else if (!$('mail').hidden) closeMail();
      else if (!$('leave').hidden) $('leave').hidden = true;
      else if (Module.gameRunning) Module._ls_web_back();
    });
  }

  // ---- offline: the service worker ----

  // The first visit's downloads, handed to the service worker's install
  // (sw.js takes them after checking their hashes), so that it need not
  // download them again; so are the packages fetched before it serves the
  // page (it keeps those that go through it). Nothing when a service worker
  // already serves the page.
  let seeded = Promise.resolve();
  function seed(url, bytes, type) {
    if (!window.caches || !window.isSecureContext) return;
    // Copied now, before the program has the bytes.
    const response = new Response(bytes.slice(0), { headers: { 'Content-Type': type } });
    seeded = seeded
      .then(() => caches.open('littlesips-fetched'))
      .then((cache) => cache.put(url, response))
      .then(() => {
        const sw = navigator.serviceWorker;
        if (sw && sw.controller) sw.controller.postMessage('adopt');
      })
      .catch(() => {});
  }

  function seedOffline() {
    const sw = navigator.serviceWorker;
    if (!sw || sw.controller) return;
    seed(files.wasm, fetched.wasm, 'application/wasm');
    seed('packages.json', new TextEncoder().encode(fetched.list), 'application/json');
    for (const name of Object.keys(packageList.packages)) {
      if (fetched[name]) seed(packageList.packages[name].url, fetched[name], 'application/octet-stream');
    }
  }

  function registerOffline() {
    const sw = navigator.serviceWorker;
    if (!sw || !window.isSecureContext) return;
    let starting = false;
    // Only the page that asked for the new build reloads into it; the first
    // visit's page, taken over as it plays, runs on.
    sw.addEventListener('controllerchange', () => {
      if (starting) location.reload();
      else if (sw.controller) sw.controller.postMessage('adopt');
    });
    const offer = (registration) => {
      const waiting = registration.waiting;
      if (!waiting || !sw.controller) return;
      $('update').hidden = false;
      $('update-start').onclick = () => {
        starting = true;
        $('update').hidden = true;
        waiting.postMessage('start');
      };
    };
    seeded.then(() => sw.register('sw.js')).then(
      (registration) => {
        // What a page it did not serve (a forced reload) left among the seeds.
        if (sw.controller) sw.controller.postMessage('adopt');
        const watch = (worker) => {
          if (worker) worker.addEventListener('statechange', () => offer(registration));
        };
        offer(registration);
        watch(registration.installing);
        registration.addEventListener('updatefound', () => watch(registration.installing));
        // An installed app may stay open for days: coming back to it asks
        // for a newer build, at most once an hour.
        let asked = Date.now();
        document.addEventListener('visibilitychange', () => {
          if (document.visibilityState !== 'visible' || Date.now() - asked < 3600e3) return;
          asked = Date.now();
          registration.update().catch(() => {});
        });
      },
      (e) => console.warn('the page cannot be kept for playing offline', e),
    );
  }

  // ---- the program ----

  function startProgram() {
    window.Module = {
      canvas: $('canvas'),
      noInitialRun: true,
      wasmBinary: new Uint8Array(fetched.wasm),
      print: line,
      printErr: line,
      preRun: [
        () => {
          writeUpFront();
          mountWritable();
          if (driver) {
            Module.FS.mkdir('/driver');
            Module.FS.writeFile('/driver/script.txt', scriptText);
            Module.FS.chdir('/driver'); // where `shot FILE` writes
          }
        },
      ],
      onRuntimeInitialized: runMain,
      onAbort: (what) => {
        showCover('The game stopped (' + what + ').', { label: 'Start again', run: () => location.reload() });
        if (driver) document.title = 'driver failed: ' + what;
      },
      driverExit,
      gameEnded,
      littleSips,
    };
    // With every package here the game asks nothing (every scene is ready).
    if (!everythingFirst) Module.littleSipsPackages = littleSipsPackages;
    const program = document.createElement('script');
    program.src = 'littlesips.js';
    program.onerror = () =>
      showCover('The game could not be loaded (littlesips.js). Check the connection and try again.', {
        label: 'Try again',
        run: () => location.reload(),
      });
    document.body.appendChild(program);
  }

  function runMain() {
    $('cover').hidden = true;
    const code = Module.callMain(launchArguments());
    if (Module.gameRunning) {
      Module.firstFrameMs = performance.now();
      setInterval(syncWritable, 2000);
      if (!everythingFirst) requestAnimationFrame(() => setTimeout(fetchAhead, 0));
      // A scripted run is a test's: it keeps nothing for offline itself.
      if (!driver) {
        registerOffline();
        catchBack();
      }
      return;
    }
    if (driver) driverExit(code);
    else showCover('The game could not start (exit ' + code + ').', { label: 'Try again', run: () => location.reload() });
  }

  async function begin() {
    if (driver) sizeDriverCanvas();
    if (!hasWebGL()) {
      showCover(
        'Little Sips draws with WebGL, which this browser does not offer or has switched off. ' +
          'Try another browser, or turn on hardware acceleration in its settings.',
      );
      if (driver) {
        line('could not create an OpenGL ES 2 context');
        driverExit(3);
      }
      return;
    }
    if (driver) {
      if (!isPlainFileName(scriptName)) {
        line('bad script name ' + scriptName + ' (a file of this folder)');
        driverExit(2);
        return;
      }
      try {
        const response = await fetch(scriptName, { cache: 'no-cache' });
        if (!response.ok) throw new Error(String(response.status));
        scriptText = await response.text();
      } catch (e) {
        line('cannot read script ' + scriptName);
        driverExit(2);
        return;
      }
    } else {
      for (const type of ['pointerdown', 'touchend', 'keydown']) {
        document.addEventListener(type, onGesture, { capture: true, passive: true });
      }
      const motion = window.DeviceMotionEvent;
      if (!(motion && typeof motion.requestPermission === 'function')) listenToMotion();
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') syncWritable();
      });
      window.addEventListener('pagehide', () => syncWritable());
    }
    fetchEverything();
  }

  begin();
})();
