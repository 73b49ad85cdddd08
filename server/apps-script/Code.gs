/**
 * Kolu's ranking web app for a Google Sheets deployment (bound to the
 * spreadsheet, deployed as a web app). Same protocol as kolu-rankd: form posts
 * with "method", "sheet" and "data" (a JSON object); answers are JSON; a refused
 * request is answered with a JSON text starting with "Error".
 *
 * Sheets are made on first use. A key-value sheet has the header
 * userId | key | value (value as JSON); a ranking sheet has id | name | score | seq,
 * one row per player with the best score, seq telling which score came first.
 * Every text goes into a cell with a leading apostrophe, so a name such as
 * "=IMPORTXML(...)" stays text and is never run as a formula.
 */

var LIMITS = {
  maxBodyBytes: 256 * 1024,
  maxDataBytes: 64 * 1024,
  maxNameBytes: 16 * 1024,
  maxKeyBytes: 256,
  maxValueBytes: 8 * 1024,
  maxKeys: 100,
  maxRankingNumber: 1000,
  maxSheets: 200,
  playerRequestsPerMinute: 20,
  lockWaitMs: 10000,
};

var NAME_PATTERN = /^[A-Za-z0-9_-]{1,64}$/;
var KV_HEADER = ['userId', 'key', 'value'];
var RANKING_HEADER = ['id', 'name', 'score', 'seq'];

function doPost(e) {
  return ContentService.createTextOutput(JSON.stringify(handleRequest(e)))
      .setMimeType(ContentService.MimeType.JSON);
}

/** The answer to one request, as a value to be sent as JSON. */
function handleRequest(e) {
  try {
    var form = readForm(e);
    var data = parseData(form.data);
    switch (form.method) {
      case 'saveData': return saveData(form.sheet, data);
      case 'getData': return getData(form.sheet, data);
      case 'saveScore': return saveScore(form.sheet, data);
      case 'getRanking': return getRanking(form.sheet, data);
      default: throw refusal('unknown method (saveData, getData, saveScore or getRanking)');
    }
  } catch (err) {
    if (err && err.refused) return 'Error: ' + err.refused;
    console.error('kolu ranking: ' + err);  // no ids or names in the log
    return 'Error: internal error';
  }
}

function refusal(message) {
  return {refused: message};
}

function readForm(e) {
  if (!e || !e.parameter) throw refusal('the request must be a form post');
  if (e.postData && e.postData.length > LIMITS.maxBodyBytes) {
    throw refusal('the request is too large');
  }
  var form = {};
  ['method', 'sheet', 'data'].forEach(function(name) {
    if (e.parameters && e.parameters[name] && e.parameters[name].length > 1) {
      throw refusal('the form field "' + name + '" is given more than once');
    }
    form[name] = e.parameter[name] === undefined ? '' : String(e.parameter[name]);
  });
  if (!form.method) throw refusal('the form field "method" is missing');
  if (!NAME_PATTERN.test(form.sheet)) {
    throw refusal('the form field "sheet" must be 1-64 letters, digits, \'_\' or \'-\'');
  }
  if (form.data.length > LIMITS.maxDataBytes) {
    throw refusal('the form field "data" is larger than ' + LIMITS.maxDataBytes + ' bytes');
  }
  return form;
}

function parseData(text) {
  var data;
  try {
    data = JSON.parse(text);
  } catch (err) {
    throw refusal('the form field "data" is not valid JSON');
  }
  if (data === null || typeof data !== 'object' || Array.isArray(data)) {
    throw refusal('the form field "data" must be a JSON object');
  }
  return data;
}

function field(data, key) {
  if (!Object.prototype.hasOwnProperty.call(data, key)) throw refusal('data.' + key + ' is missing');
  return data[key];
}

function idOf(data, key) {
  var v = field(data, key);
  if (typeof v !== 'string' || !NAME_PATTERN.test(v)) {
    throw refusal('data.' + key + ' must be 1-64 letters, digits, \'_\' or \'-\'');
  }
  return v;
}

function orderOf(data) {
  var v = field(data, 'orderBy');
  if (v !== 'ASC' && v !== 'DESC') throw refusal('data.orderBy must be "ASC" or "DESC"');
  return v;
}

function rankingNumberOf(data) {
  var v = field(data, 'rnum');
  if (typeof v !== 'number' || !Number.isInteger(v) || v < 1 || v > LIMITS.maxRankingNumber) {
    throw refusal('data.rnum must be a whole number from 1 to ' + LIMITS.maxRankingNumber);
  }
  return v;
}

function checkKey(key) {
  if (typeof key !== 'string' || key.length === 0 || key.length > LIMITS.maxKeyBytes) {
    throw refusal('keys must be texts of 1 to ' + LIMITS.maxKeyBytes + ' bytes');
  }
}

/** A text as a cell value that the spreadsheet keeps as text. */
function asText(s) {
  return "'" + s;
}

/** Counts a player's requests; refuses beyond the limit per minute. */
function checkPlayerRate(id) {
  var cache = CacheService.getScriptCache();
  var key = 'rate:' + id;
  var count = Number(cache.get(key) || 0);
  if (count >= LIMITS.playerRequestsPerMinute) throw refusal('too many requests, try again later');
  cache.put(key, String(count + 1), 60);
}

/** Runs `work` holding the script lock, so concurrent writes cannot interleave. */
function withLock(work) {
  var lock = LockService.getScriptLock();
  if (!lock.tryLock(LIMITS.lockWaitMs)) throw refusal('the spreadsheet is busy, try again later');
  try {
    return work();
  } finally {
    lock.releaseLock();
  }
}

/** The sheet of that name with that header; made when `create` and missing, else null. */
function sheetOf(name, header, create) {
  var book = SpreadsheetApp.getActiveSpreadsheet();
  var sheet = book.getSheetByName(name);
  if (!sheet) {
    if (!create) return null;
    if (book.getSheets().length >= LIMITS.maxSheets) {
      throw refusal('too many sheets (at most ' + LIMITS.maxSheets + ')');
    }
    sheet = book.insertSheet(name);
    sheet.appendRow(header.map(asText));
    return sheet;
  }
  var first = sheet.getLastRow() > 0 ? sheet.getRange(1, 1, 1, header.length).getValues()[0] : [];
  if (first.join('|') !== header.join('|')) {
    throw refusal('the sheet "' + name + '" holds other data');
  }
  return sheet;
}

/** The rows below the header. */
function rowsOf(sheet, width) {
  var n = sheet.getLastRow() - 1;
  return n > 0 ? sheet.getRange(2, 1, n, width).getValues() : [];
}

function saveData(sheetName, data) {
  var user = idOf(data, 'userId');
  var kvps = field(data, 'kvps');
  if (kvps === null || typeof kvps !== 'object' || Array.isArray(kvps)) {
    throw refusal('data.kvps must be an object');
  }
  var keys = Object.keys(kvps);
  if (keys.length > LIMITS.maxKeys) throw refusal('data.kvps holds more than ' + LIMITS.maxKeys + ' pairs');
  keys.forEach(function(key) {
    checkKey(key);
    if (JSON.stringify(kvps[key]).length > LIMITS.maxValueBytes) {
      throw refusal('a value is larger than ' + LIMITS.maxValueBytes + ' bytes');
    }
  });
  return withLock(function() {
    checkPlayerRate(user);
    var sheet = sheetOf(sheetName, KV_HEADER, true);
    var rows = rowsOf(sheet, 3);
    keys.forEach(function(key) {
      var row = [asText(user), asText(key), asText(JSON.stringify(kvps[key]))];
      for (var i = 0; i < rows.length; ++i) {
        if (String(rows[i][0]) === user && String(rows[i][1]) === key) {
          sheet.getRange(i + 2, 1, 1, 3).setValues([row]);
          return;
        }
      }
      sheet.appendRow(row);
      rows.push([user, key, '']);
    });
    return 'OK';
  });
}

function getData(sheetName, data) {
  var user = idOf(data, 'userId');
  var keys = field(data, 'keys');
  if (!Array.isArray(keys) || keys.length === 0 || keys.length > LIMITS.maxKeys) {
    throw refusal('data.keys must be an array of 1 to ' + LIMITS.maxKeys + ' texts');
  }
  keys.forEach(checkKey);
  checkPlayerRate(user);
  var sheet = sheetOf(sheetName, KV_HEADER, false);
  var rows = sheet ? rowsOf(sheet, 3) : [];
  return keys.map(function(key) {
    for (var i = 0; i < rows.length; ++i) {
      if (String(rows[i][0]) === user && String(rows[i][1]) === key) return JSON.parse(rows[i][2]);
    }
    return '';
  });
}

function saveScore(sheetName, data) {
  var id = idOf(data, 'id');
  var name = field(data, 'name');
  if (typeof name !== 'string' || name.length > LIMITS.maxNameBytes) {
    throw refusal('data.name must be a text of at most ' + LIMITS.maxNameBytes + ' bytes');
  }
  var score = field(data, 'score');
  if (typeof score !== 'number' || !isFinite(score)) throw refusal('data.score must be a number');
  var order = orderOf(data);
  var count = rankingNumberOf(data);
  withLock(function() {
    checkPlayerRate(id);
    var sheet = sheetOf(sheetName, RANKING_HEADER, true);
    var rows = rowsOf(sheet, 4);
    var seq = rows.reduce(function(m, r) { return Math.max(m, Number(r[3])); }, 0) + 1;
    var row = [asText(id), asText(name), score, seq];
    for (var i = 0; i < rows.length; ++i) {
      if (String(rows[i][0]) !== id) continue;
      var old = Number(rows[i][2]);
      if (order === 'ASC' ? score < old : score > old) sheet.getRange(i + 2, 1, 1, 4).setValues([row]);
      return;
    }
    sheet.appendRow(row);
  });
  return ranking(sheetName, order, count);
}

function getRanking(sheetName, data) {
  return ranking(sheetName, orderOf(data), rankingNumberOf(data));
}

function ranking(sheetName, order, count) {
  var sheet = sheetOf(sheetName, RANKING_HEADER, false);
  var rows = sheet ? rowsOf(sheet, 4) : [];
  rows.sort(function(a, b) {
    var d = Number(a[2]) - Number(b[2]);
    return (order === 'ASC' ? d : -d) || Number(a[3]) - Number(b[3]);
  });
  return rows.slice(0, count).map(function(r) {
    return {id: String(r[0]), name: String(r[1]), score: Number(r[2])};
  });
}
