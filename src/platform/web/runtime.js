// The page's side of the browser backend: the canvas, pictures by handle, pointer and key
// queues, WebAudio, and the persistent folder. The C++ side calls these through EM_JS.
// The page's query is the command line: ?seed=3&stage=1&verbose is --seed 3 --stage 1 --verbose.
Module.arguments = (function () {
  const args = [];
  // (No destructuring in for-of: emscripten 3.1.6's JavaScript optimizer mangles it.)
  new URLSearchParams(window.location.search).forEach((value, name) => {
    args.push('--' + name);
    if (value !== '') args.push(value);
  });
  return args;
})();

Module.qb = (function () {
  const canvasWidth = 1242, canvasHeight = 2688;
  const canvas = () => Module.canvas;
  let ctx = null;
  const pictures = [null];   // handle -> canvas; 0 is never a picture
  const freeHandles = [];
  const tinted = new Map();  // "handle:rgb" -> a tinted copy, for colour-modulated draws
  const pointerEvents = [];  // [kind, x, y]: 1 down, 2 move, 3 up, in canvas units
  const keyEvents = [];      // [down, name]
  const focusEvents = [];
  let primary = null;        // the pointer id that counts, as the first touch does in the window

  // The canvas keeps the shape of the game; the page's CSS letterboxes it and this keeps its
  // pixels at the device's resolution.
  function fitBackingStore() {
    const c = canvas();
    const ratio = window.devicePixelRatio || 1;
    const rect = c.getBoundingClientRect();
    const w = Math.max(1, Math.round(rect.width * ratio)), h = Math.max(1, Math.round(rect.height * ratio));
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    if (!ctx) ctx = c.getContext('2d', {alpha: false});
    ctx.imageSmoothingEnabled = false;
    return c.width / canvasWidth;
  }

  function toCanvasUnits(e) {
    const rect = canvas().getBoundingClientRect();
    return [(e.clientX - rect.left) / rect.width * canvasWidth - canvasWidth / 2,
            canvasHeight / 2 - (e.clientY - rect.top) / rect.height * canvasHeight];
  }

  function listen() {
    const c = canvas();
    c.addEventListener('pointerdown', (e) => {
      if (primary !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      primary = e.pointerId;
      c.setPointerCapture(e.pointerId);
      pointerEvents.push([1, ...toCanvasUnits(e)]);
      resumeAudio();
      e.preventDefault();
    });
    c.addEventListener('pointermove', (e) => {
      if (e.pointerId === primary) pointerEvents.push([2, ...toCanvasUnits(e)]);
    });
    const up = (e) => {
      if (e.pointerId !== primary) return;
      primary = null;
      pointerEvents.push([3, ...toCanvasUnits(e)]);
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('contextmenu', (e) => e.preventDefault());
    // Key names as the window's keyboard table knows them.
    const names = {ArrowLeft: 'Left', ArrowRight: 'Right', ' ': 'Space', Enter: 'Return'};
    const key = (down) => (e) => {
      if (e.repeat) return;
      keyEvents.push([down, names[e.key] || e.key]);
      resumeAudio();
    };
    window.addEventListener('keydown', key(1));
    window.addEventListener('keyup', key(0));
    document.addEventListener('visibilitychange', () => focusEvents.push(document.visibilityState === 'visible'));
  }

  function newHandle(picture) {
    const h = freeHandles.length ? freeHandles.pop() : pictures.length;
    pictures[h] = picture;
    return h;
  }

  // 0xAARRGGBB words, little-endian in memory, to a canvas.
  function pictureFrom(ptr, width, height) {
    const words = new Uint32Array(HEAPU8.buffer, ptr, width * height);
    const data = new ImageData(width, height);
    const out = new Uint32Array(data.data.buffer);
    for (let i = 0; i < words.length; ++i) {
      const p = words[i];
      out[i] = (p & 0xff00ff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
    }
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    c.getContext('2d').putImageData(data, 0, 0);
    return c;
  }

  function tintOf(handle, r, g, b) {
    const key = handle + ':' + ((r << 16) | (g << 8) | b);
    let t = tinted.get(key);
    if (t) return t;
    const src = pictures[handle];
    t = document.createElement('canvas');
    t.width = src.width;
    t.height = src.height;
    const c = t.getContext('2d');
    c.drawImage(src, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = `rgb(${r},${g},${b})`;
    c.fillRect(0, 0, t.width, t.height);
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(src, 0, 0);
    if (tinted.size > 512) tinted.clear();
    tinted.set(key, t);
    return t;
  }

  // Places the drawing context at a placement's centre, turned and mirrored; returns the
  // placement's size in pixels.
  function place(scale, cx, cy, rotation, flip) {
    ctx.setTransform(1, 0, 0, 1, (cx + canvasWidth / 2) * scale, (canvasHeight / 2 - cy) * scale);
    if (rotation) ctx.rotate(-rotation * Math.PI / 180);
    if (flip) ctx.scale(-1, 1);
  }

  let audio = null, effectGain = null, musicGain = null;
  const clips = new Map();   // "kind:index" -> AudioBuffer
  let music = null;          // the playing track's source
  let wantedMusic = null;    // the track asked for, started once its buffer is rendered
  let musicLevel = 1, musicPaused = false, renderedTracks = 0;
  function applyMusicLevel() {
    if (musicGain) musicGain.gain.value = musicPaused ? 0 : musicLevel;
  }
  function startMusic() {
    if (music) music.stop();
    music = null;
    const buffer = wantedMusic !== null && clips.get(wantedMusic);
    if (!buffer || !audio) return;
    music = audio.createBufferSource();
    music.buffer = buffer;
    music.loop = true;
    music.connect(musicGain);
    music.start();
  }
  function audioContext() {
    if (audio) return audio;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
    effectGain = audio.createGain();
    musicGain = audio.createGain();
    effectGain.connect(audio.destination);
    musicGain.connect(audio.destination);
    return audio;
  }
  // Browsers start sound only after a gesture on the page.
  function resumeAudio() {
    if (audio && audio.state === 'suspended') audio.resume();
  }

  // The store's folder is copied to IndexedDB whole, so two tabs would overwrite each other's
  // progress: like a second copy of the desktop game, a second tab starts from the saved
  // progress and keeps nothing (it holds no lock on the store).
  let syncing = false, syncAgain = false, syncs = 0, syncFailed = false, keepsNothing = false;
  function sync() {
    if (keepsNothing) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (e) => {
      syncing = false;
      if (e && !syncFailed) err('quellbarrow: the progress is not kept: the browser\'s storage refuses it (' + e + ')');
      if (e) syncFailed = true;
      else ++syncs;
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }
  function mountStorage(folder) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    const load = () => FS.syncfs(true, (e) => {
      if (e) err('quellbarrow: cannot read the saved progress (' + e + '); the game starts afresh');
      Module.qb.storageReady = true;
    });
    if (!navigator.locks) return load();
    navigator.locks.request('quellbarrow-store', {ifAvailable: true}, (lock) => {
      if (!lock) {
        keepsNothing = true;
        err('quellbarrow: the game is open in another tab: this one starts from the saved progress and keeps nothing');
      }
      load();
      // Held for as long as the page lives.
      return lock ? new Promise(() => {}) : null;
    });
  }

  // The game's own work per frame (input, update, drawing calls), for the page's test.
  const frameTimes = [];
  function frameDone(ms) {
    frameTimes.push(ms);
    if (frameTimes.length > 2000) frameTimes.shift();
  }

  return {
    listen, fitBackingStore, frameDone, frameTimes,
    storageReady: false,
    get syncs() { return syncs; },
    // What sound is ready and playing, for the page's test.
    get sound() {
      return {context: audio ? audio.state : 'none', clips: clips.size, tracks: renderedTracks, music: music !== null};
    },
    get syncPending() { return syncing || syncAgain; },
    mountStorage,
    sync,
    get keepsNothing() { return keepsNothing; },
    // The canvas as it stands as a PNG file in the game's folder: '' in `captured` once written,
    // the reason when it failed, null while it is being written.
    captured: '',
    capture(path) {
      Module.qb.captured = null;
      canvas().toBlob((blob) => {
        if (!blob) {
          Module.qb.captured = 'the browser made no picture of the canvas';
          return;
        }
        blob.arrayBuffer().then((bytes) => {
          try {
            FS.writeFile(path, new Uint8Array(bytes));
            Module.qb.captured = '';
          } catch (e) {
            Module.qb.captured = 'cannot write ' + path + ': ' + e;
          }
        });
      }, 'image/png');
    },
    // The share sheet where the browser has one (a phone's), with the picture; else the clipboard.
    share(text, link, path) {
      const copy = () => {
        if (navigator.clipboard) navigator.clipboard.writeText(link ? text + '\n' + link : text)
          .catch((e) => err('quellbarrow: cannot put the share text on the clipboard: ' + e));
      };
      let files = [];
      try {
        if (path) files = [new File([FS.readFile(path)], 'image.png', {type: 'image/png'})];
      } catch (e) { /* shared without the picture */ }
      const data = {text, url: link || undefined, files};
      if (navigator.share && navigator.canShare && navigator.canShare(data)) navigator.share(data).catch(copy);
      else copy();
    },
    upload(ptr, width, height) { return newHandle(pictureFrom(ptr, width, height)); },
    release(handle) {
      pictures[handle] = null;
      freeHandles.push(handle);
      for (const key of tinted.keys()) if (key.startsWith(handle + ':')) tinted.delete(key);
    },
    begin(r, g, b) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = `rgb(${r},${g},${b})`;
      ctx.fillRect(0, 0, canvas().width, canvas().height);
    },
    draw(handle, scale, cx, cy, w, h, rotation, flip, keepTop, r, g, b, a) {
      let src = pictures[handle];
      if (!src || a === 0) return;
      if (r !== 255 || g !== 255 || b !== 255) src = tintOf(handle, r, g, b);
      place(scale, cx, cy, rotation, flip);
      ctx.globalAlpha = a / 255;
      const pw = w * scale, ph = h * scale;
      const sh = Math.max(1, Math.round(src.height * keepTop));
      ctx.drawImage(src, 0, 0, src.width, sh, -pw / 2, -ph / 2, pw, ph);
    },
    fill(scale, cx, cy, w, h, rotation, r, g, b, a) {
      if (a === 0) return;
      place(scale, cx, cy, rotation, false);
      ctx.globalAlpha = 1;
      ctx.fillStyle = `rgba(${r},${g},${b},${a / 255})`;
      const pw = w * scale, ph = h * scale;
      ctx.fillRect(-pw / 2, -ph / 2, pw, ph);
    },
    // A text run's picture, measured then drawn white-on-clear in its colour; the pixels land in
    // `out` once the C++ side has made room: [width, height] first, then copyText().
    textScratch: null,
    measureText(text, pixelHeight, r, g, b, a) {
      const c = this.textScratch || (this.textScratch = document.createElement('canvas'));
      let t = c.getContext('2d', {willReadFrequently: true});
      const font = `${pixelHeight}px "DejaVu Sans", "IPAGothic", "IPAゴシック", sans-serif`;
      t.font = font;
      const m = t.measureText(text);
      const width = Math.max(1, Math.ceil(m.width)), height = Math.max(1, Math.ceil(pixelHeight * 1.2));
      c.width = width;
      c.height = height;
      t = c.getContext('2d', {willReadFrequently: true});
      t.font = font;
      t.textBaseline = 'middle';
      t.fillStyle = `rgba(${r},${g},${b},${a / 255})`;
      t.fillText(text, 0, height / 2);
      return [width, height];
    },
    copyText(ptr) {
      const c = this.textScratch;
      const data = c.getContext('2d', {willReadFrequently: true}).getImageData(0, 0, c.width, c.height).data;
      const src = new Uint32Array(data.buffer);
      const out = new Uint32Array(HEAPU8.buffer, ptr, src.length);
      for (let i = 0; i < src.length; ++i) {
        const p = src[i];
        out[i] = (p & 0xff00ff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
      }
    },
    nextPointer(out) {
      const e = pointerEvents.shift();
      if (!e) return 0;
      HEAPF32[out >> 2] = e[1];
      HEAPF32[(out >> 2) + 1] = e[2];
      return e[0];
    },
    nextKey() { return keyEvents.shift() || null; },
    nextFocus() { return focusEvents.length ? (focusEvents.shift() ? 1 : 0) : -1; },

    setClip(key, ptr, count) {
      const context = audioContext();
      if (!context) return;
      if (!count) {
        clips.delete(key);
        return;
      }
      const buffer = context.createBuffer(1, count, 44100);
      const samples = new Int16Array(HEAPU8.buffer, ptr, count);
      const channel = buffer.getChannelData(0);
      for (let i = 0; i < count; ++i) channel[i] = samples[i] / 32768;
      clips.set(key, buffer);
    },
    playClip(key) {
      const buffer = clips.get(key);
      if (!buffer || !audio) return;
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(effectGain);
      source.start();
    },
    effectVolume(v) { if (audioContext()) effectGain.gain.value = v; },
    musicVolume(v) {
      musicLevel = v;
      if (audioContext()) applyMusicLevel();
    },
    // Music as a looping buffer, rendered once per track from its notes by an offline context:
    // [start s, length s, MIDI note, velocity 0-1, wave 0 square 1 triangle 2 sawtooth 3 noise] x n.
    renderMusic(key, seconds, ptr, count) {
      if (!audioContext() || count === 0) return;
      const notes = new Float32Array(HEAPU8.buffer, ptr, count * 5).slice();
      const rate = 22050;
      const offline = new OfflineAudioContext(1, Math.max(1, Math.ceil(seconds * rate)), rate);
      const out = offline.createGain();
      out.gain.value = 0.25;
      out.connect(offline.destination);
      let noise = null;
      const waves = ['square', 'triangle', 'sawtooth'];
      for (let i = 0; i < count; ++i) {
        const [start, length, note, velocity, wave] = notes.subarray(i * 5, i * 5 + 5);
        const gain = offline.createGain();
        const end = start + Math.max(length, 0.03);
        gain.gain.setValueAtTime(0, start);
        gain.gain.linearRampToValueAtTime(velocity * 0.3, start + 0.005);
        gain.gain.setTargetAtTime(velocity * 0.15, start + 0.02, 0.1);
        gain.gain.setTargetAtTime(0, end, 0.03);
        gain.connect(out);
        let source;
        if (wave === 3) {
          if (!noise) {
            noise = offline.createBuffer(1, rate / 4, rate);
            const d = noise.getChannelData(0);
            for (let j = 0; j < d.length; ++j) d[j] = Math.random() * 2 - 1;
          }
          source = offline.createBufferSource();
          source.buffer = noise;
        } else {
          source = offline.createOscillator();
          source.type = waves[wave];
          source.frequency.value = 440 * Math.pow(2, (note - 69) / 12);
        }
        source.connect(gain);
        source.start(start);
        source.stop(end + 0.2);
      }
      offline.startRendering().then((buffer) => {
        clips.set(key, buffer);
        ++renderedTracks;
        if (wantedMusic === key && !music) startMusic();
      });
    },
    playMusic(key) {
      wantedMusic = key;
      startMusic();
    },
    stopMusic() {
      wantedMusic = null;
      startMusic();
    },
    pauseMusic(paused) {
      musicPaused = paused;
      applyMusicLevel();
    },
  };
})();
