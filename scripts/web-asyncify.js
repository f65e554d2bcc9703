#!/usr/bin/env node
// Which functions of the page's program may be on the stack when the game
// waits for the browser (a frame's emscripten_sleep, an fsync of the
// player's files), read from the linked WebAssembly itself: only those are
// instrumented to unwind and rewind (ASYNCIFY_ONLY); the rest (the search,
// the dictionary, the trace, the libraries) runs as it is.
//   node scripts/web-asyncify.js list PROGRAM.wasm >NAMES  the functions, one a line
//   node scripts/web-asyncify.js check PROGRAM.wasm       fails unless each can unwind
//   node scripts/web-asyncify.js why PROGRAM.wasm NAME     the calls from NAME down to a wait
// A call through a function pointer (a virtual, a listener, a std::function)
// may reach any function of the table with the same signature: WebAssembly
// checks the signature at the call, and the table never changes (a program
// that changes it is refused). A call through an invoke_* import is one
// through a pointer too. So the list holds every way up from a wait,
// whatever pointer a call goes through, with one assumption: the C
// libraries' and the C++ runtime's own calls through pointers (stdio's
// writers, FreeType's drivers, exit's handlers, the new handler) never reach
// a wait, as none of the callbacks the game hands them waits.
// Both need the function names: `list` a link with --profiling-funcs, `check`
// the program as shipped with its symbol map (--emit-symbol-map).
'use strict';
const fs = require('fs');

// The imports that wait: emscripten's own (ASYNCIFY_IMPORTS adds to them).
const WaitingImports = new Set(['emscripten_sleep', 'emscripten_wget', 'emscripten_wget_data',
  'emscripten_idb_load', 'emscripten_idb_store', 'emscripten_idb_delete', 'emscripten_idb_exists',
  'emscripten_idb_load_blob', 'emscripten_idb_store_blob', 'emscripten_sleep_with_yield',
  'emscripten_scan_registers', 'emscripten_lazy_load_code', 'emscripten_fiber_swap',
  'wasi_snapshot_preview1.fd_sync', '__wasi_fd_sync', '_emval_await', 'emscripten_asm_const_int_sync_on_main_thread']);

class Reader {
  constructor(bytes, at = 0, end = bytes.length) {
    this.bytes = bytes;
    this.at = at;
    this.end = end;
  }
  byte() {
    if (this.at >= this.end) throw new Error('the program ends inside a section');
    return this.bytes[this.at++];
  }
  u32() {
    let result = 0, shift = 0, byte;
    do {
      byte = this.byte();
      result += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return result;
  }
  // A signed number: only skipped, its value is never needed.
  skipLeb() {
    while (this.byte() & 0x80);
  }
  skip(count) {
    this.at += count;
  }
  name() {
    const length = this.u32();
    const text = this.bytes.toString('utf8', this.at, this.at + length);
    this.at += length;
    return text;
  }
}

const valueTypes = new Set([0x7f, 0x7e, 0x7d, 0x7c, 0x7b, 0x70, 0x6f]);

// The calls of one function body: direct targets, and the signatures called
// through the table; `reads` the globals it reads.
function scanBody(reader, end) {
  const calls = new Set(), indirect = new Set(), reads = new Set(), writes = new Set();
  const locals = reader.u32();
  for (let i = 0; i < locals; ++i) {
    reader.u32();
    reader.byte();
  }
  while (reader.at < end) {
    const op = reader.byte();
    if (op === 0x02 || op === 0x03 || op === 0x04) {
      const type = reader.bytes[reader.at];
      if (type === 0x40 || valueTypes.has(type)) reader.skip(1);
      else reader.skipLeb();
    } else if (op === 0x26) {
      throw new Error('the program changes its function table (table.set)');
    } else if (op === 0x0c || op === 0x0d || (op >= 0x20 && op <= 0x22) || op === 0x25 || op === 0xd2) {
      reader.u32();
    } else if (op === 0x23) {
      reads.add(reader.u32());
    } else if (op === 0x24) {
      writes.add(reader.u32());
    } else if (op === 0x0e) {
      const count = reader.u32();
      for (let i = 0; i <= count; ++i) reader.u32();
    } else if (op === 0x10 || op === 0x12) {
      calls.add(reader.u32());
    } else if (op === 0x11 || op === 0x13) {
      indirect.add(reader.u32());
      reader.u32();
    } else if (op === 0x1c) {
      const count = reader.u32();
      reader.skip(count);
    } else if (op >= 0x28 && op <= 0x3e) {
      reader.u32();
      reader.u32();
    } else if (op === 0x3f || op === 0x40 || op === 0xd0) {
      reader.skip(1);
    } else if (op === 0x41 || op === 0x42) {
      reader.skipLeb();
    } else if (op === 0x43) {
      reader.skip(4);
    } else if (op === 0x44) {
      reader.skip(8);
    } else if (op === 0xfc) {
      const sub = reader.u32();
      if (sub === 8) {
        reader.u32();
        reader.skip(1);
      } else if (sub === 9 || sub === 13 || sub === 16) {
        reader.u32();
      } else if (sub === 10) {
        reader.skip(2);
      } else if (sub === 11) {
        reader.skip(1);
      } else if (sub === 12 || sub === 15 || sub === 17) {
        throw new Error('the program changes its function table');
      } else if (sub === 14) {
        reader.u32();
        reader.u32();
      } else if (sub > 7) {
        throw new Error(`unknown instruction 0xfc ${sub}`);
      }
    } else if (op <= 0x01 || op === 0x05 || op === 0x0b || op === 0x0f || op === 0x1a || op === 0x1b ||
               (op >= 0x45 && op <= 0xc4) || op === 0xd1) {
      // no immediates
    } else {
      throw new Error(`unknown instruction 0x${op.toString(16)} at byte ${reader.at - 1}`);
    }
  }
  return { calls, indirect, reads, writes };
}

// Skips a constant expression (a global's or a segment's start).
function skipConstant(reader) {
  for (;;) {
    const op = reader.byte();
    if (op === 0x0b) return;
    if (op === 0x41 || op === 0x42) reader.skipLeb();
    else if (op === 0x23 || op === 0xd2) reader.u32();
    else if (op === 0x43) reader.skip(4);
    else if (op === 0x44) reader.skip(8);
    else if (op === 0xd0) reader.skip(1);
    else throw new Error(`unknown constant instruction 0x${op.toString(16)}`);
  }
}

function readProgram(file) {
  const bytes = fs.readFileSync(file);
  if (bytes.readUInt32LE(0) !== 0x6d736100) throw new Error(`${file} is no WebAssembly program`);
  const reader = new Reader(bytes, 8);
  const program = { types: [], imports: [], functionTypes: [], table: new Set(), bodies: [], names: new Map(),
    exports: new Map() };
  while (reader.at < bytes.length) {
    const id = reader.byte();
    const size = reader.u32();
    const end = reader.at + size;
    const section = new Reader(bytes, reader.at, end);
    if (id === 1) {
      for (let count = section.u32(); count > 0; --count) {
        if (section.byte() !== 0x60) throw new Error('unknown type form');
        const params = [], results = [];
        for (let n = section.u32(); n > 0; --n) params.push(section.byte());
        for (let n = section.u32(); n > 0; --n) results.push(section.byte());
        program.types.push(`${params.join(',')}>${results.join(',')}`);
      }
    } else if (id === 2) {
      for (let count = section.u32(); count > 0; --count) {
        const module = section.name(), field = section.name(), kind = section.byte();
        if (kind === 0) {
          program.imports.push({ module, field, type: section.u32() });
          program.functionTypes.push(program.imports[program.imports.length - 1].type);
        } else if (kind === 1) {
          section.byte();
          if (section.byte() & 1) section.u32();
          section.u32();
        } else if (kind === 2) {
          if (section.byte() & 1) section.u32();
          section.u32();
        } else if (kind === 3) {
          section.skip(2);
        } else {
          throw new Error(`unknown import kind ${kind}`);
        }
      }
    } else if (id === 3) {
      for (let count = section.u32(); count > 0; --count) program.functionTypes.push(section.u32());
    } else if (id === 7) {
      for (let count = section.u32(); count > 0; --count) {
        const name = section.name(), kind = section.byte(), index = section.u32();
        if (kind === 0) program.exports.set(name, index);
      }
    } else if (id === 9) {
      for (let count = section.u32(); count > 0; --count) {
        const flags = section.u32();
        if (flags & 2 && !(flags & 1)) section.u32();
        if (!(flags & 1)) skipConstant(section);
        if (flags & 3) section.byte();
        for (let n = section.u32(); n > 0; --n) {
          if (flags & 4) {
            // An expression: ref.func INDEX end, or ref.null.
            const op = section.byte();
            if (op === 0xd2) program.table.add(section.u32());
            else if (op === 0xd0) section.byte();
            else throw new Error('unknown table entry');
            if (section.byte() !== 0x0b) throw new Error('unknown table entry');
          } else {
            program.table.add(section.u32());
          }
        }
      }
    } else if (id === 10) {
      for (let count = section.u32(); count > 0; --count) {
        const bodySize = section.u32();
        const bodyEnd = section.at + bodySize;
        program.bodies.push(scanBody(new Reader(bytes, section.at, bodyEnd), bodyEnd));
        section.at = bodyEnd;
      }
    } else if (id === 0 && section.name() === 'name') {
      while (section.at < end) {
        const kind = section.byte();
        const partSize = section.u32();
        const partEnd = section.at + partSize;
        if (kind === 1) {
          for (let count = section.u32(); count > 0; --count) {
            const index = section.u32();
            program.names.set(index, section.name());
          }
        }
        section.at = partEnd;
      }
    }
    reader.at = end;
  }
  return program;
}

// The libraries' calls through pointers (the C libraries', the C++ runtime's)
// reach their own functions and the callbacks the game gives them, none of
// which waits.
function libraryPointerCalls(name) {
  if (name === 'main') return false;
  return !name.includes('(') || /^(__cxxabiv1::|operator new|operator delete|std::__2::thread::~thread)/.test(name);
}

// The functions that may be on the stack at a wait: those that call a
// waiting import, and, again and again, those that call one of them.
function waitingFunctions(program) {
  const imported = program.imports.length;
  // The table's functions by signature; an invoke_* import calls its first
  // argument with the other ones.
  const tableBySignature = new Map();
  for (const index of program.table) {
    const type = program.types[program.functionTypes[index]];
    if (!tableBySignature.has(type)) tableBySignature.set(type, []);
    tableBySignature.get(type).push(index);
  }
  const invokeTargets = (importIndex) => {
    const [params, results] = program.types[program.imports[importIndex].type].split('>');
    const signature = `${params.split(',').slice(1).join(',')}>${results}`;
    return tableBySignature.get(signature) || [];
  };
  const callers = new Map();  // callee -> the functions that may call it
  const addCall = (from, to) => {
    if (!callers.has(to)) callers.set(to, new Set());
    callers.get(to).add(from);
  };
  const waiting = new Set();
  program.bodies.forEach((body, bodyIndex) => {
    const self = imported + bodyIndex;
    for (const target of body.calls) {
      if (target < imported) {
        const { module, field } = program.imports[target];
        if (WaitingImports.has(field) || WaitingImports.has(`${module}.${field}`)) waiting.add(self);
        if (field.startsWith('invoke_')) for (const callee of invokeTargets(target)) addCall(self, callee);
      } else {
        addCall(self, target);
      }
    }
    if (libraryPointerCalls(nameOf(program, self))) return;
    for (const type of body.indirect)
      for (const callee of tableBySignature.get(program.types[type]) || []) addCall(self, callee);
  });
  // Breadth first, so each function's reason is a shortest way to a wait.
  const reason = new Map([...waiting].map((index) => [index, null]));
  for (let at = [...waiting]; at.length > 0;) {
    const next = [];
    for (const callee of at)
      for (const caller of callers.get(callee) || [])
        if (!reason.has(caller)) {
          reason.set(caller, callee);
          next.push(caller);
        }
    at = next;
  }
  return reason;
}

function nameOf(program, index) {
  return program.names.get(index) || `function ${index}`;
}

function list(file) {
  const program = readProgram(file);
  if (program.names.size === 0) throw new Error(`${file} has no function names (link it with --profiling-funcs)`);
  // As emscripten reads them (a line each, with . # ? standing for other
  // characters) and then binaryen (split at commas outside brackets): those
  // three characters, and an operator whose name holds an unbalanced
  // bracket (operator<<), as wildcards, which only ever take in more.
  const names = [...waitingFunctions(program).keys()].map((index) => nameOf(program, index));
  const patterns = new Set(names.map((name) => name
    .replace(/operator(<=>|<<=|>>=|<<|>>|<=|>=|->\*?|<|>)/g, 'operator*').replace(/[.#?]/g, '*')));
  // binaryen's matcher fails on a function whose whole name matches a
  // pattern up to one of its wildcards ("f" against "f*1"), unless that
  // name is listed as it is: such names are listed too (instrumented for
  // nothing, which is safe).
  const upToWildcard = (pattern, name) => {
    const parts = pattern.split('*');
    for (let count = 1; count < parts.length; ++count) {
      const regex = new RegExp('^' + parts.slice(0, count).map((part) =>
        part.replace(/[\\^$.|?+()[\]{}]/g, '\\$&')).join('.*') + '$');
      if (regex.test(name)) return true;
    }
    return false;
  };
  // A name with . # or ? ("f.1" against "f*1*2") goes in as a pattern of
  // its own ("f*1"), which sorts before the longer one and matches first.
  for (const pattern of [...patterns].filter((pattern) => pattern.includes('*')))
    for (const name of program.names.values())
      if (!/[*]/.test(name) && !/operator[<>]/.test(name) && upToWildcard(pattern, name))
        patterns.add(name.replace(/[.#?]/g, '*'));
  process.stdout.write([...patterns].sort().map((pattern) => `${pattern}\n`).join(''));
  console.error(`web-asyncify: ${names.length} of ${program.bodies.length} functions may wait`);
}

// An instrumented function reads the unwinding state; only the runtime's
// own functions (which set it) and the instrumented ones do.
function check(file) {
  const program = readProgram(file);
  // A shipped program has no names: emscripten's symbol map beside it
  // (--emit-symbol-map) gives them, escaped as binaryen writes names.
  const symbols = file.replace(/\.wasm$/, '.js.symbols');
  if (program.names.size === 0 && fs.existsSync(symbols)) {
    for (const line of fs.readFileSync(symbols, 'utf8').split('\n')) {
      const match = /^(\d+):(.*)$/.exec(line);
      if (match) program.names.set(Number(match[1]),
        match[2].replace(/\\([0-9a-f]{2})/g, (all, hex) => String.fromCharCode(parseInt(hex, 16))));
    }
  }
  if (program.names.size === 0) throw new Error(`${file} has no function names, nor a symbol map beside it`);
  const start = program.exports.get('asyncify_start_unwind');
  if (start === undefined) throw new Error(`${file} is not instrumented at all`);
  const stateGlobals = program.bodies[start - program.imports.length].writes;
  const missing = [];
  const waiting = waitingFunctions(program);
  for (const index of waiting.keys()) {
    const body = program.bodies[index - program.imports.length];
    if (![...stateGlobals].some((global) => body.reads.has(global))) missing.push(nameOf(program, index));
  }
  if (missing.length > 0) {
    console.error(`web-asyncify: ${file}: ${missing.length} functions may wait but cannot unwind:\n  ` +
      missing.sort().join('\n  '));
    process.exit(1);
  }
  console.error(`web-asyncify: ${file}: each of the ${waiting.size} functions that may wait can unwind`);
}

// The way from a function down to a wait, a call a line.
function why(file, name) {
  const program = readProgram(file);
  const reason = waitingFunctions(program);
  let index = [...program.names].find(([, text]) => text === name)?.[0];
  if (index === undefined || !reason.has(index)) {
    console.log(`${name}: never waits`);
    return;
  }
  for (; index !== null; index = reason.get(index)) console.log(nameOf(program, index));
}

const [mode, file, name] = process.argv.slice(2);
try {
  if (mode === 'list' && file) list(file);
  else if (mode === 'check' && file) check(file);
  else if (mode === 'why' && file && name) why(file, name);

  else throw new Error('usage: web-asyncify.js list|check PROGRAM.wasm');
} catch (error) {
  console.error(`web-asyncify: ${error.message}`);
  process.exit(1);
}
