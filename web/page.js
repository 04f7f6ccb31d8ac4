// The page around the game: flags from the address, saves in the browser's storage, full
// screen on the first tap, the phone's back key as Escape, and what the test driver reads.
//
// Address: index.html?scene=hunt_forest&seed=1&dump=prefs,events&script=<the script's text>
// (the script in the same language as --script, one command a line). Any other flag goes in
// as args=--flag%20value.
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const dataDir = '/data';

  // What the test driver (web/test.mjs) reads: the game's output lines and how the run ended.
  const ridgeback = { output: [], errors: [], firstFrameMs: null, ended: null, synced: 0 };
  window.ridgeback = ridgeback;

  // A script plays the game with the player's saves (it can spend their money), so the address
  // may carry one, or raw flags, only when the page comes from this very machine (a developer's
  // or the test's server), never from a link to a page served elsewhere.
  const loopback = ['127.0.0.1', 'localhost', '[::1]'].includes(window.location.hostname);
  for (const driving of ['script', 'args']) {
    if (params.has(driving) && !loopback) {
      console.warn(`ridgeback: "${driving}" in the address is honoured only on 127.0.0.1; ignored`);
      params.delete(driving);
    }
  }

  const args = ['--data-dir', dataDir];
  for (const flag of ['scene', 'seed', 'frames', 'dump']) {
    if (params.has(flag)) args.push('--' + flag, params.get(flag));
  }
  if (params.has('bench')) args.push('--bench');
  if (params.has('args')) args.push(...params.get('args').split(' ').filter(Boolean));
  const size = () => [Math.max(64, Math.round(canvas.clientWidth || window.innerWidth)),
                      Math.max(64, Math.round(canvas.clientHeight || window.innerHeight))];
  args.push('--size', size().join('x'));
  if (params.has('script')) args.push('--script', '/tmp/address-script.txt');

  // The store is copied to the browser's storage between frames, so what lands there is
  // always what a whole frame committed. One copy at a time; a request during one runs after.
  let syncing = false, again = false;
  const waiting = [];
  function sync(done) {
    if (done) waiting.push(done);
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('ridgeback: cannot save to the browser storage: ' + err);
      else ridgeback.synced += 1;
      if (again) { again = false; sync(); return; }
      waiting.splice(0).forEach((f) => f(err));
    });
  }
  ridgeback.sync = () => new Promise((resolve) => sync(resolve));

  window.Module = {
    canvas,
    arguments: args,
    print(text) { ridgeback.output.push(text); console.log(text); },
    printErr(text) { ridgeback.errors.push(text); console.warn(text); },
    setStatus(text) { status.textContent = text; },
    preRun: [function () {
      FS.mkdir(dataDir);
      FS.mount(IDBFS, {}, dataDir);
      if (params.has('script')) FS.writeFile('/tmp/address-script.txt', params.get('script') + '\n');
      Module.addRunDependency('saves');
      FS.syncfs(true, (err) => {
        if (err) console.error('ridgeback: cannot read saves from the browser storage: ' + err);
        Module.removeRunDependency('saves');
      });
    }],
    postRun: [function () {
      status.remove();
      // The first frame is drawn in the first animation frame after main() returns.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        ridgeback.firstFrameMs = performance.now();
      }));
      setInterval(() => sync(), 1000);
    }],
    onGameEnd(code) {
      sync(() => { ridgeback.ended = { code }; });
    },
    onAbort(what) { ridgeback.ended = { code: -1, abort: String(what) }; },
  };

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && window.FS) sync();
  });
  window.addEventListener('pagehide', () => { if (window.FS) sync(); });

  // Full screen (and landscape where the phone allows it) on the first tap; a desktop browser
  // just keeps the window.
  let askedFullscreen = false;
  function askFullscreen() {
    if (askedFullscreen) return;
    askedFullscreen = true;
    const el = document.documentElement;
    if (!el.requestFullscreen || params.has('windowed')) return;
    el.requestFullscreen({ navigationUI: 'hide' }).then(() => {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    }).catch(() => {});
  }
  canvas.addEventListener('touchend', askFullscreen, { passive: true });
  canvas.addEventListener('mouseup', askFullscreen);
  // No scrolling, zooming or long-press menus over the game.
  for (const type of ['touchstart', 'touchmove']) {
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }

  // A phone's back key navigates back: keep one history entry of our own and turn its use
  // into Escape, which is the game's own back.
  history.pushState({ ridgeback: true }, '');
  window.addEventListener('popstate', () => {
    const init = { key: 'Escape', code: 'Escape', keyCode: 27, which: 27, bubbles: true };
    window.dispatchEvent(new KeyboardEvent('keydown', init));
    setTimeout(() => window.dispatchEvent(new KeyboardEvent('keyup', init)), 50);
    history.pushState({ ridgeback: true }, '');
  });
})();
