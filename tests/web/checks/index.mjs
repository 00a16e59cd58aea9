// Every check module, one line each, run in this order in every engine the module names (all three
// when it names none). A module: export default { name, engines?, async run(t) } (harness/Harness.mjs).
export default [
  'phone-level-one.mjs',
  'first-load.mjs',
  'picture-shape.mjs',
  'still-menu.mjs',
  'changed-rectangles.mjs',
  'hidden-tab.mjs',
  'second-tab.mjs',
  'play-here.mjs',
  'offline.mjs',
  'lost-context.mjs',
  'desktop-pause.mjs',
  'back-gesture.mjs',
  'desktop-killed.mjs',
  'worker-update.mjs',
  'screen-reader.mjs',
  'storage-full.mjs',
  'quick-commits.mjs',
];
