#!/usr/bin/env node
// Serves a built page on the loopback interface only, gzipped for a browser
// that takes it, as a web host would:
//   node scripts/web-serve.js [FOLDER] [PORT]   (build-web/site, 8080; port 0: any free one)
// Prints "serving http://127.0.0.1:PORT/" once it listens. The tests and the
// benchmark start it too; LEXITURA_SERVE_LOG=FILE writes one line a request
// (path, bytes sent) for them to read.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const folder = path.resolve(process.argv[2] || 'build-web/site');
const port = Number(process.argv[3] || 8080);
const log = process.env.LEXITURA_SERVE_LOG ? fs.openSync(process.env.LEXITURA_SERVE_LOG, 'a') : null;
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
const gzipped = new Map();  // path -> {mtime, bytes}

function gzipOf(file, stat) {
  const known = gzipped.get(file);
  if (known && known.mtime === stat.mtimeMs) return known.bytes;
  const bytes = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  gzipped.set(file, { mtime: stat.mtimeMs, bytes });
  return bytes;
}

const server = http.createServer((request, response) => {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch (error) {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  // Only files inside the folder, never a path that climbs out of it.
  const file = path.join(folder, path.normalize(name));
  if (!file.startsWith(folder + path.sep) || request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(404).end();
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    // Every load asks whether a file changed; an unchanged one costs a 304.
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding', 'ETag': tag,
                      'Last-Modified': stat.mtime.toUTCString() };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      if (log !== null) fs.writeSync(log, `${name} 0\n`);
      return;
    }
    let body;
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = gzipOf(file, stat);
      headers['Content-Encoding'] = 'gzip';
    } else {
      body = fs.readFileSync(file);
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
    if (log !== null) fs.writeSync(log, `${name} ${body.length}\n`);
  });
});
// Compressed once, before the first request, as a host keeps its files.
(function compressAll(dir) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) compressAll(file);
    else if (entry.isFile()) gzipOf(file, fs.statSync(file));
  }
})(folder);
server.listen(port, '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
