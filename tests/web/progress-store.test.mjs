// The web host's progress store (web/host-bridge.js) over a stand-in for localStorage: the
// keys and values kept, what a reload reads, an unreadable stored text and a browser without
// storage.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { ProgressStore, createGamesHost, gameFromAddress } = require("../../web/host-bridge.js");

class MemoryStorage {
  constructor(items = {}) {
    this.items = { ...items };
  }
  getItem(key) {
    return Object.prototype.hasOwnProperty.call(this.items, key) ? this.items[key] : null;
  }
  setItem(key, value) {
    this.items[key] = String(value);
  }
}

class NoStorage {
  getItem() {
    throw new Error("SecurityError");
  }
  setItem() {
    throw new Error("SecurityError");
  }
}

function capturingWarnings(body) {
  const warnings = [];
  const original = console.warn;
  console.warn = (text) => warnings.push(text);
  try {
    body();
  } finally {
    console.warn = original;
  }
  return warnings;
}

test("values are kept under the library's keys and read again by the next page", () => {
  const storage = new MemoryStorage();
  const store = new ProgressStore(storage);
  assert.equal(store.get("Dots_level", 1), 1);
  store.set("Dots_level", 4);
  store.set("Ice_level", 2);
  const reloaded = new ProgressStore(storage);
  assert.equal(reloaded.get("Dots_level", 1), 4);
  assert.equal(reloaded.get("Ice_level", 0), 2);
  assert.equal(reloaded.get("Mars_level", 0), 0);
  // A second tab's write is seen at once.
  new ProgressStore(storage).set("Mars_level", 3);
  assert.equal(store.get("Mars_level", 0), 3);
});

test("an unreadable stored text is reported once, read as no progress and kept aside before the first write", () => {
  for (const text of ["{broken", "[1,2]", '{"Dots_level": "3"}', '{"Dots_level": 2.5}', "null"]) {
    const storage = new MemoryStorage({ "games-collection.progress": text, "games-collection.progress.broken-1": "older" });
    const store = new ProgressStore(storage);
    const warnings = capturingWarnings(() => {
      assert.equal(store.get("Dots_level", 1), 1, text);
      assert.equal(store.get("Ice_level", 0), 0, text);
    });
    assert.equal(warnings.length, 1, text);
    assert.match(warnings[0], /unreadable/);
    assert.equal(storage.getItem("games-collection.progress.broken-2"), null, "set aside before a write");
    store.set("Dots_level", 2);
    assert.equal(storage.getItem("games-collection.progress.broken-2"), text);
    assert.equal(storage.getItem("games-collection.progress.broken-1"), "older");
    assert.deepEqual(JSON.parse(storage.getItem("games-collection.progress")), { Dots_level: 2 });
  }
});

test("without storage the values last for the page, with one warning", () => {
  const store = new ProgressStore(new NoStorage());
  const warnings = capturingWarnings(() => {
    store.set("Dots_level", 3);
    store.set("Dots_level", 5);
  });
  assert.equal(warnings.length, 1);
  assert.equal(store.get("Dots_level", 1), 5);
});

test("the host object: game from the address, the next game in the middle, the store behind getInt", () => {
  assert.equal(gameFromAddress(""), 2);
  assert.equal(gameFromAddress("#game=3"), 3);
  assert.equal(gameFromAddress("#x=1&game=5"), 5);
  assert.equal(gameFromAddress("#game=6"), 2);
  const opened = [];
  const page = { gameReady: () => true, awaitGame() {}, gameSelected() {}, openContent: (item) => opened.push(item), end() {} };
  const host = createGamesHost(new ProgressStore(new MemoryStorage()), 5, page);
  assert.equal(host.getSelectedGame(), 5);
  assert.equal(host.getMiddleItem(4), "game_1.png");
  assert.equal(host.isGame(), true);
  host.setGameId(host.getGameId());
  assert.equal(host.getSelectedGame(), 1);
  host.setInt("Mars_level", 2);
  assert.equal(host.getInt("Mars_level", 1), 2);
  host.goToOtherActivity(2);
  assert.deepEqual(opened, [2]);
});
