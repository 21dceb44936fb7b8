// The page around the game. It checks for WebGL, fetches the program and the
// resource package with a progress bar (a failed fetch offers a retry, and
// nothing starts until everything has arrived), keeps the writable folder in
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
  const files = { wasm: 'littlesips.wasm', data: 'littlesips.data' };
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

  async function fetchWithProgress(url) {
    const response = await fetch(url, { cache: 'no-cache' });
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    progress[url] = { got: 0, total };
    if (!response.body) {
      const whole = await response.arrayBuffer();
      progress[url].got = whole.byteLength;
      showProgress();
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
      progress[url].got = got;
      showProgress();
    }
    const whole = new Uint8Array(got);
    let at = 0;
    for (const c of chunks) {
      whole.set(c, at);
      at += c.length;
    }
    return whole.buffer;
  }

  async function fetchEverything() {
    $('cover').hidden = false;
    $('progress').hidden = false;
    $('retry').hidden = true;
    $('message').textContent = 'Getting the drinks ready\u2026';
    try {
      await Promise.all(
        Object.entries(files)
          .filter(([key]) => !fetched[key])
          .map(async ([key, url]) => {
            fetched[key] = await fetchWithProgress(url);
          }),
      );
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
  // download them again. Nothing when a service worker already serves them.
  let seeded = Promise.resolve();
  function seedOffline() {
    const sw = navigator.serviceWorker;
    if (!sw || sw.controller || !window.caches || !window.isSecureContext) return;
    const types = { wasm: 'application/wasm', data: 'application/octet-stream' };
    // Copied now, before the program has the bytes.
    const copies = Object.entries(files).map(([key, url]) => [
      url,
      new Response(fetched[key], { headers: { 'Content-Type': types[key] } }),
    ]);
    seeded = caches
      .open('littlesips-fetched')
      .then((cache) => Promise.all(copies.map(([url, response]) => cache.put(url, response))))
      .catch(() => {});
  }

  function registerOffline() {
    const sw = navigator.serviceWorker;
    if (!sw || !window.isSecureContext) return;
    let starting = false;
    // Only the page that asked for the new build reloads into it; the first
    // visit's page, taken over as it plays, runs on.
    sw.addEventListener('controllerchange', () => {
      if (starting) location.reload();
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
      getPreloadedPackage: () => fetched.data,
      print: line,
      printErr: line,
      preRun: [
        () => {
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
