// The web host's side of the library's host bridge: the object `Module.gamesHost` whose
// methods the library calls (src/host/RunJavaWeb.cpp), with the Java host's names and
// meanings, and the progress store kept in the browser's storage.
"use strict";

const GAME_COUNT = 5;
const DEFAULT_GAME = 2;

// The player's progress: whole numbers under the library's keys ("Dots_level" and the like),
// kept as one JSON object in localStorage and read again on every call, so that a reload, a
// closed tab or a second tab loses nothing. A stored text that is not an object of whole
// numbers is reported once and read as no progress; before the first write it is kept aside
// under "<name>.broken-N" (the lowest free N), so the old data can be recovered by hand. Where
// the browser gives no storage (disabled, private mode, full), the values live for the page's
// life and one warning says so.
class ProgressStore {
  constructor(storage, name = "games-collection.progress") {
    this.storage = storage;
    this.name = name;
    this.memory = {};
    this.reportedUnreadable = false;
    this.reportedUnsaved = false;
    this.unreadableText = null;
  }

  get(key, fallback) {
    const values = this.read();
    return Object.prototype.hasOwnProperty.call(values, key) ? values[key] : fallback;
  }

  set(key, value) {
    const values = this.read();
    values[key] = value;
    this.memory = values;
    try {
      if (this.unreadableText !== null) {
        this.storage.setItem(this.freeAsideName(), this.unreadableText);
        this.unreadableText = null;
      }
      this.storage.setItem(this.name, JSON.stringify(values));
    } catch (error) {
      if (!this.reportedUnsaved) {
        this.reportedUnsaved = true;
        console.warn(`progress cannot be saved in this browser (${error}); it lasts until the page is closed`);
      }
    }
  }

  snapshot() {
    return this.read();
  }

  read() {
    let text;
    try {
      text = this.storage.getItem(this.name);
    } catch (error) {
      return { ...this.memory };
    }
    if (text === null) {
      return { ...this.memory };
    }
    const values = ProgressStore.parse(text);
    if (values === null) {
      if (!this.reportedUnreadable) {
        this.reportedUnreadable = true;
        this.unreadableText = text;
        console.warn(`progress store "${this.name}" is unreadable; starting with no progress, ` +
                     `the old text will be kept as "${this.freeAsideName()}" before anything is saved`);
      }
      return { ...this.memory };
    }
    return values;
  }

  freeAsideName() {
    for (let n = 1; ; ++n) {
      const name = `${this.name}.broken-${n}`;
      if (this.storage.getItem(name) === null) {
        return name;
      }
    }
  }

  // The stored object, or null when it is not an object of whole numbers.
  static parse(text) {
    let values;
    try {
      values = JSON.parse(text);
    } catch (error) {
      return null;
    }
    if (values === null || typeof values !== "object" || Array.isArray(values)) {
      return null;
    }
    for (const value of Object.values(values)) {
      if (!Number.isInteger(value) || value < -2147483648 || value > 2147483647) {
        return null;
      }
    }
    return values;
  }
}

// The game that follows the running one, given the running game's index (its number minus 1).
function nextGame(runningGameIndex) {
  return ((((runningGameIndex + 1) % GAME_COUNT) + GAME_COUNT) % GAME_COUNT) + 1;
}

// The game the page's address names ("#game=3"), or the default.
function gameFromAddress(hash) {
  const match = /(?:^#|&)game=([1-5])(?:&|$)/.exec(hash);
  return match ? Number(match[1]) : DEFAULT_GAME;
}

// The host object. `page` gives what only the page can do: whether a game's pictures are in
// place (`gameReady(n)`; false starts fetching them), waiting for them (`awaitGame(n)`: a new
// loading screen asks again once they are here), opening other content, and ending.
function createGamesHost(store, selectedGame, page) {
  let middleGame = 0;
  return {
    getSelectedGame() {
      if (page.gameReady(selectedGame)) {
        return selectedGame;
      }
      page.awaitGame(selectedGame);
      return 0;
    },
    setInt(key, value) {
      store.set(key, value);
    },
    getInt(key, defaultValue) {
      return store.get(key, defaultValue);
    },
    getLeftItem() {
      return "left_item.png";
    },
    getMiddleItem(gameIndex) {
      middleGame = nextGame(gameIndex);
      // The end screen is up: the next game's pictures are fetched while the child looks.
      page.gameReady(middleGame);
      return `game_${middleGame}.png`;
    },
    getRightItem() {
      return "right_item.png";
    },
    isGame() {
      return true;
    },
    getGameId() {
      return middleGame !== 0 ? middleGame : nextGame(selectedGame - 1);
    },
    setGameId(id) {
      selectedGame = id;
      page.gameSelected(id);
    },
    goToOtherActivity(item) {
      page.openContent(item);
    },
    goBack(item) {
      page.openContent(item);
    },
    setProxyActivity(name, value) {
      console.info(`setProxyActivity ${name} ${value}`);
    },
    terminateProcess() {
      page.end();
    },
  };
}

if (typeof module !== "undefined") {
  module.exports = { ProgressStore, createGamesHost, gameFromAddress, nextGame };
}
