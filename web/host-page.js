// The page that hosts the game library: a full-window canvas at the device's pixel size, the
// library's WebGL 1 drawing in it, pointer events as fingers, Escape, Backspace and the
// browser's back button as the back key, pause and resume with the page's visibility, the
// WebGL context's loss and restoration, sound from the first touch, the asset bundles fetched
// per game, and a closing screen when the application ends.
//
// "?verbose" in the address shows every log line of the library in the console, not only its
// warnings.
//
// Test interface: with "?test" in the address the library runs with a fixed step of 1/60 s
// and the seed "seed=N" (default 1), frames run only when `gamesTest.frames(n)` asks, and
// `gamesTest` gives the scene dump and the picture, as a headless desktop session does.
"use strict";

const params = new URLSearchParams(location.search);
const testMode = params.has("test");
const canvas = document.getElementById("canvas");
const assetRoot = "/assets";
const gameFolders = { 1: "mars", 2: "dot2dot", 3: "platformers", 4: "coins", 5: "ice" };

let bundleIndex = null;
const bundles = new Map(); // name -> Promise that resolves once its files are in place
const readyBundles = new Set();
let started = false;
let ended = false;
let hidden = document.visibilityState === "hidden";
let contextLost = false;
let leftForContent = false;
let frameRequested = false;

// --- asset bundles -----------------------------------------------------------------------

async function loadBundleIndex() {
  const response = await fetch("assets/index.json");
  if (!response.ok) {
    throw new Error(`assets/index.json: ${response.status}`);
  }
  bundleIndex = await response.json();
}

// Fetches one bundle and writes its files under the asset root, once. A fetch that failed is
// forgotten, so that the next need of the bundle fetches it again (a tablet's network comes
// back).
function loadBundle(name) {
  if (!bundles.has(name)) {
    const entry = bundleIndex.bundles[name];
    const loading = (async () => {
      const response = await fetch(`assets/${entry.file}`);
      if (!response.ok) {
        throw new Error(`assets/${entry.file}: ${response.status}`);
      }
      const bytes = new Uint8Array(await response.arrayBuffer());
      for (const [path, offset, size] of entry.files) {
        const full = `${assetRoot}/${path}`;
        Module.FS.mkdirTree(full.substring(0, full.lastIndexOf("/")));
        Module.FS.writeFile(full, bytes.subarray(offset, offset + size));
      }
      readyBundles.add(name);
    })();
    bundles.set(name, loading);
    loading.catch(() => bundles.delete(name));
  }
  return bundles.get(name);
}

function gameBundle(game) {
  return gameFolders[game];
}

// --- what the host bridge needs of the page ----------------------------------------------

const page = {
  gameReady(game) {
    const name = gameBundle(game);
    if (name === undefined || readyBundles.has(name)) {
      return true;
    }
    // Fetched ahead (the end screen's next game, while the child looks): a failure here stops
    // nothing, and the game's own start fetches again.
    loadBundle(name).catch((error) => console.warn(`the pictures of game ${game} were not fetched ahead: ${error}`));
    return false;
  },
  // The loading screen asked for a game whose pictures are still on their way: once they are
  // here, the surface is made again, and the new loading screen asks again.
  awaitGame(game) {
    loadBundle(gameBundle(game)).then(() => {
      if (started && !ended) {
        Module._gamesResize(canvas.width, canvas.height);
      }
    }, reportFailure);
  },
  // The address names the game now running, so that a reload starts it again. A change of
  // the hash through `location` would count as a step back in the history.
  gameSelected(game) {
    history.replaceState(history.state, "", `#game=${game}`);
  },
  openContent(item) {
    const links = bundleIndex.content || {};
    const link = links[item];
    if (link) {
      leftForContent = true;
      window.open(link, "_blank", "noopener");
    }
  },
  end() {
    showClosingScreen();
  },
};

// --- the canvas --------------------------------------------------------------------------

function devicePixelSize() {
  const ratio = window.devicePixelRatio || 1;
  return {
    width: Math.max(1, Math.round(canvas.clientWidth * ratio)),
    height: Math.max(1, Math.round(canvas.clientHeight * ratio)),
  };
}

function fitCanvas() {
  const size = devicePixelSize();
  if (size.width === canvas.width && size.height === canvas.height) {
    return false;
  }
  canvas.width = size.width;
  canvas.height = size.height;
  return true;
}

function resized() {
  if (fitCanvas() && started && !ended && !contextLost) {
    Module._gamesResize(canvas.width, canvas.height);
  }
}

// --- frames ------------------------------------------------------------------------------

function runFrame() {
  if (Module._gamesFrame()) {
    showClosingScreen();
  }
}

function requestFrame() {
  if (testMode || frameRequested || ended || hidden || contextLost || !started) {
    return;
  }
  frameRequested = true;
  requestAnimationFrame(() => {
    frameRequested = false;
    if (ended || hidden || contextLost) {
      return;
    }
    runFrame();
    requestFrame();
  });
}

function showClosingScreen() {
  if (ended) {
    return;
  }
  ended = true;
  document.getElementById("closing").hidden = false;
  canvas.hidden = true;
}

function reportFailure(error) {
  console.error(`the games could not start: ${error}`);
  document.getElementById("failure").hidden = false;
}

// --- input -------------------------------------------------------------------------------

// Pointer ids become the smallest free finger numbers, so the mouse is finger 0 as on the
// desktop and fingers keep their numbers while they are down.
const fingers = new Map(); // pointerId -> finger number

function fingerOf(event, create) {
  if (!fingers.has(event.pointerId) && create) {
    let number = 0;
    const used = new Set(fingers.values());
    while (used.has(number)) {
      ++number;
    }
    fingers.set(event.pointerId, number);
  }
  return fingers.get(event.pointerId);
}

function canvasPoint(event) {
  const box = canvas.getBoundingClientRect();
  return {
    x: ((event.clientX - box.left) * canvas.width) / box.width,
    y: ((event.clientY - box.top) * canvas.height) / box.height,
  };
}

function pointerHandler(deliver, create, release) {
  return (event) => {
    event.preventDefault();
    if (!started || ended) {
      return;
    }
    const finger = fingerOf(event, create);
    if (finger === undefined) {
      return;
    }
    if (create) {
      canvas.setPointerCapture(event.pointerId);
    }
    const point = canvasPoint(event);
    deliver(finger, point.x, point.y);
    if (release) {
      fingers.delete(event.pointerId);
    }
  };
}

function listenForInput() {
  canvas.addEventListener("pointerdown", pointerHandler((f, x, y) => Module._gamesTouchBegan(f, x, y), true, false));
  canvas.addEventListener("pointermove", pointerHandler((f, x, y) => Module._gamesTouchMoved(f, x, y), false, false));
  canvas.addEventListener("pointerup", pointerHandler((f, x, y) => Module._gamesTouchEnded(f, x, y), false, true));
  canvas.addEventListener("pointercancel", pointerHandler((f, x, y) => Module._gamesTouchCancelled(f, x, y), false, true));
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  window.addEventListener("keydown", (event) => {
    if ((event.key === "Escape" || event.key === "Backspace") && started && !ended) {
      event.preventDefault();
      Module._gamesBack();
      if (testMode) {
        runFrame();
      }
    }
  });
  // The browser's back button: one entry of our own stays on the history, and going back
  // from it is the back key.
  history.pushState({ games: true }, "");
  window.addEventListener("popstate", () => {
    if (!started || ended) {
      return;
    }
    Module._gamesBack();
    if (testMode) {
      runFrame();
    }
    if (!ended) {
      history.pushState({ games: true }, "");
    }
  });

  document.addEventListener("visibilitychange", () => {
    const nowHidden = document.visibilityState === "hidden";
    if (nowHidden === hidden || !started || ended) {
      hidden = nowHidden;
      return;
    }
    hidden = nowHidden;
    if (hidden) {
      Module._gamesPause();
      return;
    }
    Module._gamesResume();
    if (leftForContent) {
      // Back from the other content: the surface is made again and the loading screen
      // starts the selected game, as the device does when the child comes back.
      leftForContent = false;
      Module._gamesResize(canvas.width, canvas.height);
    }
    requestFrame();
  });

  canvas.addEventListener("webglcontextlost", (event) => {
    // Asking for the context back; the library re-creates its objects once it is restored.
    event.preventDefault();
    contextLost = true;
  });
  canvas.addEventListener("webglcontextrestored", () => {
    contextLost = false;
    Module._gamesContextRestored(canvas.width, canvas.height);
    requestFrame();
  });
  window.addEventListener("resize", resized);
}

// SDL's audio asks the page to resume its audio context; browsers allow it from the first
// touch or key on, so it waits for that, quietly.
window.autoResumeAudioContext = (context) => {
  const resume = () => {
    if (context.state !== "running") {
      context.resume().catch(() => {});
    }
  };
  for (const type of ["pointerdown", "keydown"]) {
    window.addEventListener(type, resume, { capture: true, once: true });
  }
};

// --- start -------------------------------------------------------------------------------

async function start() {
  fitCanvas();
  await loadBundleIndex();
  const store = new ProgressStore(window.localStorage);
  const game = gameFromAddress(location.hash);
  Module.gamesHost = createGamesHost(store, game, page);
  const first = [loadBundle("common")];
  if (gameBundle(game)) {
    first.push(loadBundle(gameBundle(game)));
  }
  await Promise.all(first);
  listenForInput();
  const seed = testMode ? Number(params.get("seed") || 1) : (Math.random() * 4294967296) >>> 0;
  const startArguments = [canvas.width, canvas.height, assetRoot, testMode ? 1 / 60 : 0, seed, params.has("verbose")];
  if (!Module.ccall("gamesStart", "boolean", ["number", "number", "string", "number", "number", "boolean"], startArguments)) {
    reportFailure("no WebGL context");
    return;
  }
  started = true;
  performance.mark("games-started");
  if (!testMode) {
    requestFrame();
  }
  if ("serviceWorker" in navigator && window.isSecureContext && !testMode) {
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn(`offline copy unavailable: ${error}`));
  }
}

window.gamesTest = {
  frames(count) {
    for (let i = 0; i < count && !ended; ++i) {
      runFrame();
    }
    return ended;
  },
  dump() {
    return JSON.parse(Module.UTF8ToString(Module._gamesDumpScene()));
  },
  // The current picture as PNG bytes, saved by the library as a desktop session's shot is.
  shot() {
    const path = "/tmp/shot.png";
    if (!Module.ccall("gamesSaveScreenshot", "boolean", ["string"], [path])) {
      return null;
    }
    return Array.from(Module.FS.readFile(path));
  },
  get ended() {
    return ended;
  },
  get started() {
    return started;
  },
};

var Module = {
  canvas,
  print: (text) => console.log(text),
  // The library's log: only its warnings and what names the drawing, unless "?verbose".
  printErr: (text) => (params.has("verbose") ? console.log(text) : console.warn(text)),
  onRuntimeInitialized: () => start().catch(reportFailure),
};
