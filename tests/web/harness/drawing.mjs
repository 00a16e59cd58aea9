// What the game asks of WebGL, frame by frame: the game's context wrapped in the page with counters
// of draw calls, clears and uploads (buffers and textures), taken at each frame the game finishes
// (it hands each to window.wordwheelBench.push).
//   await watchDrawing(page);  ...  const frames = await takeFrames(page);   // [{ draws, clears, uploads }]

function wrapContext() {
  const canvas = document.getElementById('canvas');
  const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
  let counts = { draws: 0, clears: 0, uploads: 0 };
  const kinds = { drawArrays: 'draws', drawElements: 'draws', clear: 'clears', bufferData: 'uploads',
    bufferSubData: 'uploads', texImage2D: 'uploads', texSubImage2D: 'uploads' };
  for (const [name, kind] of Object.entries(kinds)) {
    const real = gl[name].bind(gl);
    gl[name] = (...args) => { counts[kind] += 1; return real(...args); };
  }
  const frames = [];
  window.wordwheelTestFrames = frames;
  window.wordwheelBench = { push: () => { frames.push(counts); counts = { draws: 0, clears: 0, uploads: 0 }; } };
  return true;
}

export const watchDrawing = (page) => page.evaluate(wrapContext);
export const takeFrames = (page) => page.evaluate(() => window.wordwheelTestFrames.splice(0));
