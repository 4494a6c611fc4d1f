// The web version in headless chromium, against the built site served on 127.0.0.1 by a server
// this file starts and stops. Pages run with the web host's test interface ("?test&seed=N":
// fixed step of 1/60 s, frames only when asked), so that they match a headless desktop session
// with the same seed. Environment: GAMES_WEB_SITE (the built site), GAMES_NATIVE_SHOTS (a
// folder with gameN-intro.png, the native GLES pictures of each intro after 3 s, seed 1),
// GAMES_PLAYWRIGHT (the folder holding playwright-core), GAMES_DOTS_SESSION (the session
// script that plays the dot game's first drawing).
import { after, before, beforeEach, test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { serveFolder } from "../../scripts/web-server.mjs";

const require = createRequire(join(process.env.GAMES_PLAYWRIGHT, "/"));
const { chromium } = require("playwright-core");

const site = process.env.GAMES_WEB_SITE;
const nativeShots = process.env.GAMES_NATIVE_SHOTS;
const width = 1280;
const height = 800;
const stepsPerSecond = 60;

let server;
let base;
let context;
let profile;
let page;
let problems; // console errors and uncaught exceptions of the current page

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {
      // next name
    }
  }
  throw new Error("no chromium on PATH");
}

before(async () => {
  server = await serveFolder(site);
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), "games-web-profile-"));
  const args = [
    "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic", "--autoplay-policy=user-gesture-required",
  ];
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");
  }
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: { width, height }, deviceScaleFactor: 1, hasTouch: true,
  });
});

after(async () => {
  await context?.close();
  if (server?.listening) {
    server.close();
  }
  if (profile) {
    rmSync(profile, { recursive: true, force: true });
  }
});

beforeEach(async () => {
  page = context.pages()[0] || (await context.newPage());
  problems = [];
  page.removeAllListeners("console");
  page.removeAllListeners("pageerror");
  page.on("console", (message) => {
    if (message.type() === "error") {
      problems.push(`console error: ${message.text()} (${message.location().url})`);
    }
  });
  page.on("pageerror", (error) => problems.push(`uncaught: ${error.message}`));
  await page.goto(`${base}content.html`);
  await page.evaluate(() => localStorage.clear());
});

async function open(game, seed = 1) {
  // Another document first: a change of the address's hash alone would not load the page.
  await page.goto("about:blank");
  await page.goto(`${base}?test&seed=${seed}#game=${game}`);
  await page.waitForFunction(() => window.gamesTest?.started, null, { timeout: 20000 });
}

function frames(count) {
  return page.evaluate((n) => gamesTest.frames(n), count);
}

function seconds(value) {
  return frames(Math.round(value * stepsPerSecond));
}

function dump() {
  return page.evaluate(() => gamesTest.dump());
}

// Every node of a scene dump, depth first.
function* nodes(node) {
  if (!node) {
    return;
  }
  yield node;
  for (const child of node.children || []) {
    yield* nodes(child);
  }
  yield* nodes(node.incoming);
}

function hasLayer(scene, className) {
  return [...nodes(scene.scene)].some((node) => node.class === className && node.visible);
}

// Runs `count` frames and compares the picture then with a PNG, in the page: the share of
// pixels whose colour differs by more than `channelTolerance` in some channel.
async function framesThenCompare(count, expectedPng, channelTolerance = 24) {
  return page.evaluate(async ([n, expected, tolerance]) => {
    gamesTest.frames(n);
    const actual = gamesTest.shot();
    const pixels = async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context2d = canvas.getContext("2d");
      context2d.drawImage(bitmap, 0, 0);
      return context2d.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const a = await pixels(actual);
    const b = await pixels(expected);
    if (a.width !== b.width || a.height !== b.height) {
      return { sizeMismatch: `${a.width}x${a.height} against ${b.width}x${b.height}` };
    }
    let differing = 0;
    let colours = new Set();
    for (let i = 0; i < a.data.length; i += 4) {
      const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]),
                         Math.abs(a.data[i + 2] - b.data[i + 2]));
      if (d > tolerance) {
        ++differing;
      }
      if (colours.size < 64) {
        colours.add((a.data[i] << 16) | (a.data[i + 1] << 8) | a.data[i + 2]);
      }
    }
    return { differingShare: differing / (a.width * a.height), colours: colours.size, actual };
  }, [count, Array.from(expectedPng), channelTolerance]);
}

// Keeps the browser's picture beside the test's output when it does not match.
function keepPicture(result, name) {
  const file = join(tmpdir(), `games-web-${name}.png`);
  writeFileSync(file, Buffer.from(result.actual || []));
  return file;
}

function nativeIntro(game) {
  return readFileSync(join(nativeShots, `game${game}-intro.png`));
}

// At most this share of pixels may differ by more than the channel tolerance: SwiftShader and
// llvmpipe round texture filtering apart, and the fonts' rasterisers differ at glyph edges.
const differingShareAllowed = 0.01;

// A tap at window pixels with the origin bottom-left, as a session script gives it: the mouse
// is finger 0, pressed for one frame.
async function tap(x, y) {
  await page.mouse.move(x, height - y);
  await page.mouse.down();
  await frames(1);
  await page.mouse.up();
}

// The enabled buttons of the dot game's level selection, on a page loaded afresh.
async function enabledLevelButtons() {
  await open(2, 4);
  await seconds(3);
  await tap(750, 185); // the intro's play button
  await seconds(1.5);
  const level = [...nodes((await dump()).scene)].find((node) => node.class === "GameLevelLayer" && node.visible);
  assert.ok(level, "no level selection");
  return [...nodes(level)].filter((node) => node.class === "MenuItem" && node.enabled).length;
}

test("every game's intro draws as the native GLES one, with no console error", { timeout: 120000 }, async () => {
  for (const game of [1, 2, 3, 4, 5]) {
    await open(game);
    const result = await framesThenCompare(3 * stepsPerSecond, nativeIntro(game));
    assert.equal(result.sizeMismatch, undefined, `game ${game}: ${result.sizeMismatch}`);
    assert.ok(result.differingShare <= differingShareAllowed,
              `game ${game}: ${(result.differingShare * 100).toFixed(2)} % of the pixels differ ` +
              `(browser picture: ${keepPicture(result, `game${game}-intro`)})`);
    assert.ok(hasLayer(await dump(), "StartGameLayer"), `game ${game}: no intro`);
  }
  assert.deepEqual(problems, []);
});

test("a dot-game level played by touches reaches its end screen, and its progress survives a reload", { timeout: 120000 }, async () => {
  await open(2, 4);
  // The session script that plays the first drawing, up to its shot of the end screen (it goes
  // on to the parental gate): its taps become pointer events.
  for (const line of readFileSync(process.env.GAMES_DOTS_SESSION, "utf8").split("\n")) {
    const [command, ...values] = line.trim().split(/\s+/);
    if (command === "shot" && values[0].endsWith("dots-end.png")) {
      break;
    }
    if (command === "wait") {
      await seconds(Number(values[0]));
    } else if (command === "tap") {
      await tap(Number(values[0]), Number(values[1]));
    }
  }
  const endScreen = await dump();
  assert.ok(hasLayer(endScreen, "EndScreenLayer"), "no end screen after the drawing");
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem("games-collection.progress")).Dots_level), 2);

  // The middle thumbnail starts the next game, whose pictures the page fetches only now.
  const middle = [...nodes(endScreen.scene)].find((node) => node.class === "MenuItem" &&
    [...nodes(node)].some((part) => /thumbs\/game_3\.png/.test(part.file || "")));
  assert.ok(middle, "no thumbnail of the platformer on the end screen");
  await tap(middle.box[0] + middle.box[2] / 2, middle.box[1] + middle.box[3] / 2);
  await seconds(4);
  assert.ok([...nodes((await dump()).scene)].some((node) => node.class === "GamePlatformer"), "the platformer did not start");

  const afterReload = await enabledLevelButtons();
  await page.evaluate(() => localStorage.clear());
  const fresh = await enabledLevelButtons();
  assert.equal(afterReload, fresh + 1, "level 2 is not open after the reload");
  assert.deepEqual(problems, []);
});

test("two fingers at once stay two fingers", { timeout: 60000 }, async () => {
  await open(2);
  await seconds(3);
  const client = await page.context().newCDPSession(page);
  const play = { x: 750, y: height - 185, id: 0 };
  const other = { x: 100, y: 100, id: 1 };
  // A touch event names the fingers it starts or lifts.
  const touch = (type, points) => client.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  await touch("touchStart", [play]);
  await touch("touchStart", [other]);
  await frames(1);
  // The second finger leaves elsewhere: the first still holds the play button down.
  await touch("touchEnd", [other]);
  await frames(30);
  assert.ok(hasLayer(await dump(), "StartGameLayer") && !hasLayer(await dump(), "GameLevelLayer"),
            "the second finger's lift was taken for the first one's");
  await touch("touchEnd", [play]);
  await seconds(1.5);
  assert.ok(hasLayer(await dump(), "GameLevelLayer"), "the first finger's lift on play did nothing");
  await client.detach();
  assert.deepEqual(problems, []);
});

test("a lost WebGL context comes back and the games draw again", { timeout: 60000 }, async () => {
  await open(5);
  await seconds(1);
  await page.evaluate(async () => {
    const canvas = document.getElementById("canvas");
    const extension = canvas.getContext("webgl").getExtension("WEBGL_lose_context");
    const event = (name) => new Promise((done) => canvas.addEventListener(name, done, { once: true }));
    const lost = event("webglcontextlost");
    extension.loseContext();
    await lost;
    // The browser allows the restoration only once the loss's event has been handled.
    await new Promise((done) => setTimeout(done, 50));
    const restored = event("webglcontextrestored");
    extension.restoreContext();
    await restored;
  });
  // The library's re-creation starts the loading screen again, then the game's intro.
  const result = await framesThenCompare(3 * stepsPerSecond, nativeIntro(5));
  assert.ok(result.colours > 16, "the picture after the restoration is flat");
  assert.ok(result.differingShare <= 0.05,
            `${(result.differingShare * 100).toFixed(2)} % of the pixels differ from the intro`);
  assert.ok(hasLayer(await dump(), "StartGameLayer"));
  assert.deepEqual(problems, []);
});

test("back on the intro ends the application with the closing screen", { timeout: 60000 }, async () => {
  for (const press of [() => page.keyboard.press("Escape"), () => page.goBack()]) {
    await open(4);
    await seconds(3);
    await press();
    await page.waitForFunction(() => gamesTest.ended, null, { timeout: 5000 }).catch(() => {});
    await frames(1);
    assert.ok(await page.evaluate(() => gamesTest.ended), "the application did not end");
    assert.ok(await page.isVisible("#closing"), "no closing screen");
    assert.ok(!(await page.isVisible("#canvas")), "the frozen canvas is still shown");
  }
  assert.deepEqual(problems, []);
});

test("pictures fetched ahead that do not arrive stop nothing and are fetched again when wanted", { timeout: 60000 }, async () => {
  // Every game's end screen is made at its start and names the next game, whose pictures are
  // fetched ahead: the coin game's next one is the ice game.
  let asked = 0;
  await page.route("**/assets/ice.pack", (route) => {
    asked += 1;
    return asked === 1 ? route.abort() : route.continue();
  });
  const warned = new Promise((done) => page.on("console", (message) => {
    if (message.type() === "warning" && message.text().includes("game 5 were not fetched ahead")) {
      done();
    }
  }));
  try {
    await open(4);
    await seconds(1);
    assert.equal(asked, 1, "the ice game's pictures were not fetched ahead");
    // The refusal has reached the page once it says so; wanting the game before that would
    // wait for the refused fetch itself.
    await warned;
    // The ice game is wanted now: the loading screen asks for it and its pictures come.
    const selected = await page.evaluate(async () => {
      Module.gamesHost.setGameId(5);
      const first = Module.gamesHost.getSelectedGame();
      for (let i = 0; i < 100 && Module.gamesHost.getSelectedGame() !== 5; ++i) {
        await new Promise((done) => setTimeout(done, 100));
      }
      return [first, Module.gamesHost.getSelectedGame()];
    });
    assert.deepEqual(selected, [0, 5]);
    assert.equal(asked, 2);
    // The browser's own line about the refused request is all: the page reports nothing.
    assert.deepEqual(problems.filter((problem) => !/Failed to load resource: .*\/assets\/ice\.pack\)$/.test(problem)), []);
    assert.equal(problems.length, 1);
  } finally {
    await page.unroute("**/assets/ice.pack");
  }
});

test("hiding the page pauses the games and showing it resumes them", { timeout: 60000 }, async () => {
  await open(3);
  await seconds(3);
  // The page's visibility as the browser reports it when the tab goes to the background.
  const show = (state) => page.evaluate((value) => {
    Object.defineProperty(document, "visibilityState", { value, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
  await show("hidden");
  assert.equal((await dump()).director.paused, true, "hidden, the director still runs");
  await show("visible");
  await frames(1);
  assert.equal((await dump()).director.paused, false, "shown again, the director stays paused");
  assert.deepEqual(problems, []);
});

// Last, since it stops the server.
test("once opened, the page plays with the server gone (service worker)", { timeout: 60000 }, async () => {
  await page.goto("about:blank");
  await page.goto(`${base}#game=5`);
  await page.waitForFunction(() => window.gamesTest?.started, null, { timeout: 20000 });
  const controlled = await page.evaluate(() => Promise.race([
    (async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
      }
      return true;
    })(),
    new Promise((done) => setTimeout(() => done(false), 10000)),
  ]));
  assert.ok(controlled, "no service worker took the page over");
  await new Promise((done) => server.close(done));
  await page.reload();
  await page.waitForFunction(() => window.gamesTest?.started, null, { timeout: 20000 });
  await page.waitForTimeout(1500);
  const scene = await dump();
  assert.ok(hasLayer(scene, "StartGameLayer") || hasLayer(scene, "HelloWorld"), "nothing runs offline");
  assert.ok(await page.isVisible("#canvas"));
  assert.deepEqual(problems, []);
});
