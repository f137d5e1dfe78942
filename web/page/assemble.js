// Writes the page as one file: index.html with the style sheet and the
// scripts (the engine with its WebAssembly, the module, the page's own)
// put inside it, so that it works opened from disk with no network.
// Usage: node assemble.js ENGINE_JS MODULE_JS OUT_HTML
'use strict';
const fs = require('fs');
const path = require('path');

const [engine, module_, out] = process.argv.slice(2);
const here = __dirname;
const read = (file) => fs.readFileSync(file, 'utf8');

// Text inside <script> must not close the element early.
const inline = (code) => code.replace(/<\/(script)/gi, '<\\/$1');

const scripts = [read(engine), read(module_), read(path.join(here, 'page.js'))]
  .map((code) => '<script>\n' + inline(code) + '\n</script>')
  .join('\n');
const html = read(path.join(here, 'index.html'))
  .replace('<!-- @STYLE@ -->', () => '<style>\n' + read(path.join(here, 'page.css')) + '</style>')
  .replace('<!-- @SCRIPTS@ -->', () => scripts);

// Written beside the target and renamed over it, so a reader never sees half a page.
const temp = out + '.' + process.pid + '.tmp';
fs.writeFileSync(temp, html, { flag: 'wx' });
fs.renameSync(temp, out);
