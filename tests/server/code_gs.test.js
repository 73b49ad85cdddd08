// Code.gs, the Apps Script web app, run under Node against the fake services.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const {makeServices} = require('./fakeSpreadsheet.js');

const CODE = process.env.KOLU_CODE_GS ||
    path.join(__dirname, '..', '..', 'server', 'apps-script', 'Code.gs');

function webApp() {
  const {services, globals} = makeServices();
  const context = vm.createContext({...globals});
  vm.runInContext(fs.readFileSync(CODE, 'utf8'), context, {filename: 'Code.gs'});
  // A form post as Apps Script hands it to doPost.
  const post = (fields) => {
    const parameter = {};
    const parameters = {};
    for (const [k, v] of fields) {
      if (!(k in parameter)) parameter[k] = v;
      (parameters[k] ||= []).push(v);
    }
    const length = fields.reduce((n, [k, v]) => n + k.length + String(v).length + 64, 0);
    const out = context.doPost({parameter, parameters, postData: {length, type: 'multipart/form-data'}});
    assert.equal(out.mime, 'application/json');
    assert.equal(services.lockHeld, false, 'lock released');
    return JSON.parse(out.getContent());
  };
  const call = (method, sheet, data) =>
    post([['method', method], ['sheet', sheet], ['data', typeof data === 'string' ? data : JSON.stringify(data)]]);
  const score = (sheet, id, name, value, orderBy = 'ASC', rnum = 10) =>
    call('saveScore', sheet, {id, name, score: value, orderBy, rnum});
  return {services, post, call, score};
}

const ids = (list) => list.map((e) => `${e.id}=${e.score}`).join(';');

test('rankings keep each player\'s best, sorted and cut', () => {
  const app = webApp();
  assert.deepEqual(app.score('stage_1', 'a', 'Clear:f,', 15), [{id: 'a', name: 'Clear:f,', score: 15}]);
  assert.equal(ids(app.score('stage_1', 'b', 'Perfect:f,', 12)), 'b=12;a=15');
  assert.equal(ids(app.score('stage_1', 'a', 'Clear:f,f,', 20)), 'b=12;a=15');
  assert.equal(ids(app.score('stage_1', 'c', 'Clear:x,', 12)), 'b=12;c=12;a=15');
  assert.equal(ids(app.score('stage_1', 'a', 'Perfect:r,', 11.5)), 'a=11.5;b=12;c=12');
  assert.equal(app.score('stage_1', 'a', 'Clear:zz,', 11.5)[0].name, 'Perfect:r,');
  assert.equal(ids(app.score('stage_1', 'd', 'Clear:', 30, 'ASC', 2)), 'a=11.5;b=12');
  assert.equal(ids(app.call('getRanking', 'stage_1', {orderBy: 'ASC', rnum: 3})), 'a=11.5;b=12;c=12');
  assert.deepEqual(app.call('getRanking', 'stage_2', {orderBy: 'ASC', rnum: 3}), []);
  assert.equal(ids(app.score('login', 'a', '1,0', 1, 'DESC')), 'a=1');
  assert.equal(ids(app.score('login', 'b', '5,2', 5, 'DESC')), 'b=5;a=1');
  assert.equal(ids(app.score('login', 'a', '2,0', 2, 'DESC')), 'b=5;a=2');
});

test('key values are kept per player and per sheet', () => {
  const app = webApp();
  assert.equal(app.call('saveData', 'Sheet1', {userId: 'u1', kvps: {a: 1, b: {x: 'y'}, zip: '007'}}), 'OK');
  app.call('saveData', 'Sheet1', {userId: 'u1', kvps: {a: 'again'}});
  app.call('saveData', 'Other', {userId: 'u1', kvps: {a: 2}});
  assert.deepEqual(app.call('getData', 'Sheet1', {userId: 'u1', keys: ['b', 'a', 'zip', 'none']}),
      [{x: 'y'}, 'again', '007', '']);
  assert.deepEqual(app.call('getData', 'Other', {userId: 'u1', keys: ['a']}), [2]);
  assert.deepEqual(app.call('getData', 'Sheet1', {userId: 'u2', keys: ['a']}), ['']);
  assert.deepEqual(app.call('getData', 'Never', {userId: 'u2', keys: ['a']}), ['']);
  assert.equal(app.services.sheets.get('Sheet1').getLastRow(), 4);  // header and three pairs
});

test('malformed requests are answered with an error text', () => {
  const app = webApp();
  const good = {id: 'a', name: 'n', score: 1, orderBy: 'ASC', rnum: 5};
  const cases = [
    [[['sheet', 's'], ['data', '{}']], '"method" is missing'],
    [[['method', 'dropSheet'], ['sheet', 's'], ['data', '{}']], 'unknown method'],
    [[['method', 'saveScore'], ['sheet', "a'!A1"], ['data', '{}']], '"sheet"'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', '{"id": ']], 'not valid JSON'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', '[1]']], 'must be a JSON object'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', 'x'.repeat(70 * 1024)]], 'larger than'],
    [[['method', 'getRanking'], ['method', 'saveScore'], ['sheet', 's'], ['data', '{}']], 'more than once'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', JSON.stringify({...good, id: "x' OR 1"})]], 'data.id'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', JSON.stringify({...good, score: '3'})]], 'data.score'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', JSON.stringify({...good, rnum: 0})]], 'data.rnum'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', JSON.stringify({...good, orderBy: 'UP'})]], 'data.orderBy'],
    [[['method', 'saveScore'], ['sheet', 's'], ['data', JSON.stringify({...good, name: 'n'.repeat(17 * 1024)})]], 'data.name'],
    [[['method', 'getData'], ['sheet', 's'], ['data', '{"userId": "u", "keys": []}']], 'data.keys'],
    [[['method', 'saveData'], ['sheet', 's'], ['data', '{"userId": "u"}']], 'data.kvps is missing'],
  ];
  for (const [fields, complaint] of cases) {
    const answer = app.post(fields);
    assert.equal(typeof answer, 'string', JSON.stringify(fields).slice(0, 80));
    assert.ok(answer.startsWith('Error: ') && answer.includes(complaint), `${complaint}: ${answer}`);
  }
  assert.equal(app.services.sheets.size, 0, 'nothing was made');
  const huge = app.post([['method', 'getRanking'], ['sheet', 's'], ['data', 'x'.repeat(300 * 1024)]]);
  assert.match(huge, /^Error: the request is too large/);
});

test('names are kept as text, never run as formulas', () => {
  const app = webApp();
  const names = ['=IMPORTXML("http://x","//a")', '+1+2', '-3', '@SUM(A1)', "'quoted", '12'];
  names.forEach((name, i) => app.score('s', `p${i}`, name, i));
  const list = app.call('getRanking', 's', {orderBy: 'ASC', rnum: 10});
  assert.deepEqual(list.map((e) => e.name), names);
  assert.deepEqual(app.services.formulas, []);
  app.call('saveData', 'kv', {userId: 'u', kvps: {'=A1': '=B2'}});
  assert.deepEqual(app.call('getData', 'kv', {userId: 'u', keys: ['=A1']}), ['=B2']);
  assert.deepEqual(app.services.formulas, []);
});

test('writes hold the lock, and a busy lock refuses instead of writing', () => {
  const app = webApp();
  app.services.lockBusy = true;
  assert.match(app.score('s', 'a', 'n', 1), /^Error: the spreadsheet is busy/);
  assert.equal(app.services.sheets.size, 0);
  app.services.lockBusy = false;
  assert.equal(app.score('s', 'a', 'n', 1).length, 1);
  // A sheet of the other kind is refused, not overwritten.
  assert.match(app.call('saveData', 's', {userId: 'u', kvps: {a: 1}}), /^Error: the sheet "s" holds other data/);
  assert.equal(app.services.sheets.get('s').getLastRow(), 2);
});

test('a player is limited in requests per minute; sheets are limited in number', () => {
  const app = webApp();
  for (let i = 0; i < 20; ++i) assert.ok(Array.isArray(app.score('s', 'a', 'n', i)));
  assert.match(app.score('s', 'a', 'n', 0), /^Error: too many requests/);
  assert.ok(Array.isArray(app.score('s', 'b', 'n', 0)));
  for (let i = 1; i < 200; ++i) app.score(`t${i}`, `p${i}`, 'n', 1);
  assert.match(app.score('one_more', 'z', 'n', 1), /^Error: too many sheets/);
});
