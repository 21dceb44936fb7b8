// The page around the game. It checks for WebGL, fetches the program and the
// resource package with a progress bar (a failed fetch offers a retry, and
// nothing starts until everything has arrived), keeps the writable folder in
// IndexedDB, turns the device's motion into tilt, starts the sound on the
// first tap, and plays the shell's dialogs and downloads.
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
    startProgram();
  }

  // ---- the writable folder, kept in IndexedDB ----

  let syncing = false;
  let syncAgain = [];

  function syncWritable(done) {
    const fs = window.Module && Module.FS;
    if (!fs || !Module.writablePersists) {
      if (done) done();
      return;
    }
    if (done) syncAgain.push(done);
    if (syncing) return;
    syncing = true;
    const waiting = syncAgain;
    syncAgain = [];
    fs.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('the saved pictures could not be stored', err);
      waiting.forEach((f) => f());
      if (syncAgain.length) syncWritable();
    });
  }

  function mountWritable() {
    const fs = Module.FS;
    fs.mkdir('/writable');
    try {
      fs.mount(fs.filesystems.IDBFS, {}, '/writable');
    } catch (e) {
      console.warn('no IndexedDB: the saved pictures last until the page closes', e);
      return;
    }
    Module.addRunDependency('writable');
    fs.syncfs(true, (err) => {
      if (err) console.warn('the saved pictures could not be read back', err);
      else Module.writablePersists = true;
      Module.removeRunDependency('writable');
    });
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
      download(url, name);
      setTimeout(() => URL.revokeObjectURL(url), 60000);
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
      $('mail').hidden = false;
    },
  };

  $('leave-stay').onclick = () => {
    $('leave').hidden = true;
  };
  $('leave-go').onclick = () => {
    $('leave').hidden = true;
    Module._ls_web_quit();
    if (history.length > 1) history.back();
  };
  $('mail-close').onclick = () => {
    $('mail').hidden = true;
    const picture = $('mail-picture');
    if (picture.href.startsWith('blob:')) URL.revokeObjectURL(picture.href);
    picture.href = '#';
  };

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
