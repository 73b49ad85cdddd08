// A small fake of the Apps Script services Code.gs uses: a spreadsheet that
// turns entered text into cell values the way Sheets does (a leading apostrophe
// keeps text, "=" starts a formula, numeric text becomes a number), a script
// lock, a script cache and text output. Writes outside the lock throw.
'use strict';

function cellValue(v) {
  if (typeof v !== 'string') return {value: v};
  if (v.startsWith("'")) return {value: v.slice(1)};
  if (v.startsWith('=')) return {value: '#FORMULA', formula: v};
  if (v.trim() !== '' && !isNaN(Number(v))) return {value: Number(v)};
  return {value: v};
}

class FakeRange {
  constructor(sheet, row, col, rows, cols) {
    Object.assign(this, {sheet, row, col, rows, cols});
  }
  getValues() {
    const out = [];
    for (let r = 0; r < this.rows; ++r) {
      const src = this.sheet.cells[this.row - 1 + r] || [];
      const line = [];
      for (let c = 0; c < this.cols; ++c) {
        const cell = src[this.col - 1 + c];
        line.push(cell === undefined ? '' : cell.value);
      }
      out.push(line);
    }
    return out;
  }
  setValues(values) {
    this.sheet.services.checkLocked();
    if (values.length !== this.rows || values.some((v) => v.length !== this.cols)) {
      throw new Error('The number of rows or columns in the data does not match the range');
    }
    values.forEach((line, r) => {
      const target = (this.sheet.cells[this.row - 1 + r] ||= []);
      line.forEach((v, c) => (target[this.col - 1 + c] = this.sheet.services.enter(v)));
    });
  }
}

class FakeSheet {
  constructor(services, name) {
    this.services = services;
    this.name = name;
    this.cells = [];
  }
  getName() {
    return this.name;
  }
  getLastRow() {
    return this.cells.length;
  }
  getRange(row, col, rows, cols) {
    if (row < 1 || col < 1 || rows < 1 || cols < 1) throw new Error('bad range');
    return new FakeRange(this, row, col, rows, cols);
  }
  appendRow(values) {
    this.services.checkLocked();
    this.cells.push(values.map((v) => this.services.enter(v)));
  }
  values() {
    return new FakeRange(this, 1, 1, Math.max(this.cells.length, 1), 4).getValues();
  }
}

function makeServices() {
  const services = {
    sheets: new Map(),
    formulas: [],
    lockHeld: false,
    lockBusy: false,
    cache: new Map(),
    checkLocked() {
      if (!this.lockHeld) throw new Error('write without holding the script lock');
    },
    enter(v) {
      const cell = cellValue(v);
      if (cell.formula) this.formulas.push(cell.formula);
      return cell;
    },
  };
  const book = {
    getSheetByName: (name) => services.sheets.get(name) || null,
    getSheets: () => [...services.sheets.values()],
    insertSheet: (name) => {
      services.checkLocked();
      const sheet = new FakeSheet(services, name);
      services.sheets.set(name, sheet);
      return sheet;
    },
  };
  const lock = {
    tryLock: () => {
      if (services.lockBusy) return false;
      services.lockHeld = true;
      return true;
    },
    releaseLock: () => (services.lockHeld = false),
  };
  return {
    services,
    globals: {
      SpreadsheetApp: {getActiveSpreadsheet: () => book},
      LockService: {getScriptLock: () => lock},
      CacheService: {
        getScriptCache: () => ({
          get: (k) => (services.cache.has(k) ? services.cache.get(k) : null),
          put: (k, v) => services.cache.set(k, v),
        }),
      },
      ContentService: {
        MimeType: {JSON: 'application/json'},
        createTextOutput: (text) => ({
          text,
          mime: null,
          setMimeType(m) {
            this.mime = m;
            return this;
          },
          getContent() {
            return this.text;
          },
        }),
      },
      console: {error: () => {}, log: () => {}},
    },
  };
}

module.exports = {makeServices};
