// The page around the program: it shows the program's first frame while the WebAssembly module
// still arrives, makes the module and starts the program in it, gives it the pointer's events (those
// that came while it loaded too) and the browser's frames, and does for it what a page cannot leave
// to a window system: placing the window, the cut-out's click-through, the move, minimising to an
// icon, closing and starting again, the modal error box, the new tab of the web link, the live
// region and the keys that a screen reader finds.
'use strict';
(function () {
  const element = document.getElementById('window');
  const framePicture = document.getElementById('first-frame');
  const context = element.getContext('2d', { willReadFrequently: true });
  const live = document.getElementById('display');
  const partsLayer = document.getElementById('parts');
  const restoreButton = document.getElementById('restore');
  const restartButton = document.getElementById('restart');
  const dialog = document.getElementById('error');
  const okButton = document.getElementById('error-ok');

  let program = null;       // the running program's module
  let ready = false;        // the program's first paint is prepared: it hears the pointer
  let ending = false;       // the program has asked to end
  let minimised = false;
  let place = { left: 0, top: 0 };  // the canvas's corner on the page, in CSS pixels
  let layout = null;        // the window's size in its layout's pixels: its size at density 1
  let fit = 1;              // CSS pixels per layout pixel: below 1 on a small screen
  let density = devicePixelRatio;  // the canvas's pixels per layout pixel: the program draws at it
  let densityWanted = density;
  let pressed = null;       // the pointer whose press the program holds
  let moving = null;        // the move of the window by a drag, while it lasts
  let over = false;         // the program has been told that the pointer is over the window
  let current = null;       // the pointer event that the program is handling
  let frameAsked = false;
  let moduleAsked = false;  // the module's script and the module are on their way
  const waiting = [];       // pointer events that came before the program was ready, in order

  // ---- the canvas that the program paints on (WebCanvas.cpp) ----
  const pictures = new Map();  // kept pictures by their key, oldest first
  const KEPT_PICTURES = 16;

  function colourText(colour) {
    return '#' + (colour & 0xFFFFFF).toString(16).padStart(6, '0');
  }
  // The page's own font (index.html declares its two cuts), DejaVu Sans subset: the program places
  // every letter from the font's figures, so the browser's fonts and measuring change nothing.
  // Should the font not come (offline on a first visit), the same letters stand in the same places
  // in the browser's DejaVu Sans or its sans-serif.
  const FAMILY = 'Rachmistrzyk DejaVu Sans';
  function fontText(height, bold) {
    return (bold ? 'bold ' : '') + height + 'px "' + FAMILY + '", "DejaVu Sans", sans-serif';
  }

  const canvas = {
    begin() { context.save(); },
    end() { context.restore(); },
    clip(left, top, right, bottom) {
      context.restore();
      context.save();
      context.beginPath();
      context.rect(left, top, right - left, bottom - top);
      context.clip();
    },
    fill(left, top, right, bottom, colour) {
      context.fillStyle = colourText(colour);
      context.fillRect(left, top, right - left, bottom - top);
    },
    clear(left, top, right, bottom) { context.clearRect(left, top, right - left, bottom - top); },
    hasPicture(key) { return pictures.has(key); },
    keepPicture(key, image) {
      const picture = document.createElement('canvas');
      picture.width = image.width;
      picture.height = image.height;
      picture.getContext('2d').putImageData(image, 0, 0);
      pictures.set(key, picture);
      if (pictures.size > KEPT_PICTURES) pictures.delete(pictures.keys().next().value);
    },
    // Pictures are drawn opaque: what lay beneath goes, the cut-out included.
    drawPicture(key, x, y) {
      const picture = pictures.get(key);
      context.clearRect(x, y, picture.width, picture.height);
      context.drawImage(picture, x, y);
    },
    // Each letter at its own place on the baseline.
    text(text, places, baseline, height, bold, colour) {
      context.font = fontText(height, bold);
      context.fillStyle = colourText(colour);
      context.textBaseline = 'alphabetic';
      [...text].forEach((letter, i) => context.fillText(letter, places[i], baseline));
    },
  };

  // ---- the font, which the program waits for, a few seconds at most ----
  const FONT_WAIT = 3000;
  const fontsLoaded = Promise.all(['normal', 'bold'].map((weight) =>
    document.fonts.load(weight + ' 16px "' + FAMILY + '"'))).then(() => true, () => false);
  const fontsReady = new Promise((done) => {
    setTimeout(done, FONT_WAIT);
    fontsLoaded.then(done);
  });
  // A font that comes after the program has painted is drawn at once.
  fontsLoaded.then((loaded) => {
    if (loaded && page.painted) page.invalidate();
  });

  // The first painted frame of the calculator, whoever painted it.
  // The tab's icon is named only then: a browser fetches it early, a page with none its
  // favicon.ico, and the first frame needs the line more.
  function shown() {
    if (page.shown) return;
    page.shown = true;
    performance.mark('calculator-painted');
    document.getElementById('tab-icon').href = 'icon-192.png';
  }

  function paint() {
    frameAsked = false;
    if (program === null || !ready || element.hidden) return;
    program._web_paint();
    if (!page.painted) {
      page.painted = true;
      performance.mark('program-painted');
      pictureCounted.then(() => { framePicture.hidden = true; });
      shown();
    }
    page.lastPaint = performance.now();
  }

  // ---- the program's first frame, before the module has arrived ----
  // The build ran the program once and kept its first frame in the page (index.html): the window's
  // size and the whole frame, as it stood on the canvas at density 1, as one picture that the page
  // preloads. Untagged, it is sRGB as the canvas is, and each of its pixels is opaque or
  // transparent: shown, it is those pixels. It stands where the window will, under the canvas,
  // which is empty until the program paints the same pixels at density 1 on it, and which hears the
  // pointer meanwhile. A picture counts as the page's largest paint, which no canvas does.
  const firstFrame = self.firstFrame ?? null;
  // The frame was recorded at density 1: its size is the window's layout.
  if (firstFrame !== null) layout = { width: firstFrame.width, height: firstFrame.height };
  function showFramePicture() {
    framePicture.src = firstFrame.picture;
    framePicture.hidden = false;
    element.hidden = false;
    layOut();
    // Without its picture (offline on a first visit, say) only the program paints. Settles once
    // the picture is there, to be painted at the next frame, or cannot be.
    return framePicture.decode().then(() => {
      if (page.painted) return;  // the program painted first
      page.firstFramePainted = true;
      shown();
    }, () => {});
  }
  // Hidden before the browser has counted its paint, the picture would not count: it goes once
  // that is done, or will never be (a tap ends the counting, a picture that did not come, a page
  // loaded or put in the background, where nothing is counted). Where a browser says nothing, the
  // picture stays under the program's frame for a few seconds after its arrival, no longer.
  const COUNTING_AT_MOST = 3000;
  const pictureCounted = new Promise((done) => {
    if (!PerformanceObserver.supportedEntryTypes.includes('largest-contentful-paint') ||
        document.visibilityState === 'hidden') {
      done();
      return;
    }
    addEventListener('visibilitychange', done, { once: true });
    framePicture.addEventListener('load', () => setTimeout(done, COUNTING_AT_MOST), { once: true });
    new PerformanceObserver((list, observer) => {
      if (!list.getEntries().some((entry) => entry.element === framePicture)) return;
      observer.disconnect();
      done();
    }).observe({ type: 'largest-contentful-paint', buffered: true });
    framePicture.addEventListener('error', done);
    addEventListener('pointerdown', done, { capture: true, once: true });
  });
  // ---- the pictures for twice the density: fetched once, only where they are drawn ----
  let apart = null;
  let apartHanded = false;
  // The program has them once this settles; without them (offline on a first visit, say) it
  // resamples the pictures for 1. The service worker does not yet control a first visit, nor does
  // it fetch them when installed (a page at 1 never draws them): the page keeps them in the
  // worker's cache (sw.js names it) itself, so that they are there offline. They are asked for with
  // the module, not before: the first frame needs neither.
  function picturesApart() {
    if (!moduleAsked) return Promise.resolve();
    apart = apart ?? fetch('grafika-2x.bin')
      .then((response) => {
        if (!response.ok) return null;
        if ('caches' in self) {
          const kept = response.clone();
          caches.open('rachmistrzyk').then((cache) => cache.put('grafika-2x.bin', kept)).catch(() => {});
        }
        return response.arrayBuffer();
      })
      .then((bytes) => (bytes === null ? null : new Uint8Array(bytes)))
      .catch(() => null);
    return Promise.all([made, apart]).then(([module, bytes]) => {
      if (bytes === null || apartHanded) return;
      const at = module._web_pictures_apart(bytes.length);
      module.HEAPU8.set(bytes, at);
      apartHanded = true;
    });
  }

  // ---- the window's place and density ----
  // The program draws for the screen's pixels: on a screen of another density, or shrunk to fit a
  // small one, it draws again at that density rather than have the browser stretch its pixels, and
  // sizes the canvas for it (one of its pixels to each of the screen's).
  function changeDensity(wanted) {
    if (wanted === densityWanted) return;
    densityWanted = wanted;
    (wanted > 1 ? picturesApart() : Promise.resolve()).then(() => {
      if (densityWanted !== wanted || program === null || ending) return;
      density = wanted;
      program._web_density_changed();
      paint();
    });
  }
  // On a touch screen the window fills the screen, up as well as down, keeping its proportions and
  // a margin, and stays in the middle when the screen turns; elsewhere it is at most its own size,
  // as a window is. The page places it, as a window manager would: in the middle when it first
  // shows and whenever its size changes, and where the drag leaves it.
  const touchScreen = matchMedia('(pointer: coarse)');
  const TOUCH_MARGIN = 16;
  let centredFor = null;  // the fit that the window was last put in the middle for
  function layOut() {
    if (layout === null) return;
    const filling = touchScreen.matches;
    // A screen too small for the margin has a smaller one.
    const margin = filling ? Math.min(TOUCH_MARGIN, innerWidth / 8, innerHeight / 8) : 0;
    const room = Math.min((innerWidth - 2 * margin) / layout.width,
                          (innerHeight - 2 * margin) / layout.height);
    fit = filling ? room : Math.min(1, room);
    changeDensity(fit * devicePixelRatio);
    const width = layout.width * fit;
    const height = layout.height * fit;
    if (fit !== centredFor) {
      place.left = (innerWidth - width) / 2;
      place.top = (innerHeight - height) / 2;
      centredFor = fit;
    }
    place.left = Math.round(Math.max(0, Math.min(place.left, innerWidth - width)));
    place.top = Math.round(Math.max(0, Math.min(place.top, innerHeight - height)));
    for (const layer of [framePicture, element, partsLayer]) {
      layer.style.left = place.left + 'px';
      layer.style.top = place.top + 'px';
      layer.style.width = width + 'px';
      layer.style.height = height + 'px';
    }
  }
  // Zoom, or a move to a screen of another density.
  function watchDensity() {
    matchMedia('(resolution: ' + devicePixelRatio + 'dppx)')
      .addEventListener('change', () => { layOut(); watchDensity(); }, { once: true });
  }

  // ---- what the program asks of the page (page-calls.js) ----
  const page = {
    canvas,
    shown: false,            // the calculator has been painted, by the page or the program
    firstFramePainted: false,
    painted: false,          // the program has painted
    lastPaint: 0,
    // The page's density, which the program's window reads as it is made and when told it changed.
    density() { return density; },
    // The canvas's size, in its pixels at the density; the page places the window.
    setSize(width, height) {
      // Without a recorded frame the program starts at density 1 (start), where its size is its
      // layout.
      layout = layout ?? { width, height };
      if (element.width !== width) element.width = width;
      if (element.height !== height) element.height = height;
      layOut();
    },
    show() {
      element.hidden = false;
      layOut();
      page.invalidate();
    },
    invalidate() {
      if (frameAsked) return;
      frameAsked = true;
      requestAnimationFrame(paint);
    },
    setCursor(hand) { element.style.cursor = hand ? 'pointer' : ''; },
    startMove() {
      moving = { id: current.pointerId, x: current.clientX, y: current.clientY,
                 left: place.left, top: place.top };
      pressed = null;
    },
    minimise() {
      minimised = true;
      element.hidden = true;
      restoreButton.hidden = false;
    },
    destroy() { element.hidden = true; },
    errorBox(caption, text) {
      document.getElementById('error-caption').textContent = caption;
      document.getElementById('error-text').textContent = text;
      dialog.showModal();
      okButton.focus();
    },
    openAddress(address) { window.open(address, '_blank', 'noopener,noreferrer'); },
    quit() {
      ending = true;
      setTimeout(end, 0);
    },
    displayText(text) { live.textContent = text; },
    // The display is the live region already; each key, round button and the address gets an
    // element of its role over it, in the program's order, placed in proportion to the canvas.
    accessiblePart(index, role, left, top, right, bottom, name) {
      if (role !== 'button' && role !== 'link') return;
      const part = document.createElement('button');
      part.type = 'button';
      if (role === 'link') part.setAttribute('role', 'link');
      part.setAttribute('aria-label', name);
      // The keyboard does not work the calculator: nothing of it is in the Tab order.
      part.tabIndex = -1;
      const percent = (value, whole) => (100 * value / whole) + '%';
      part.style.left = percent(left, element.width);
      part.style.top = percent(top, element.height);
      part.style.width = percent(right - left, element.width);
      part.style.height = percent(bottom - top, element.height);
      // Pressed as the program presses it for a click: down and up on it, the error box and all.
      part.addEventListener('click', (event) => {
        if (listening()) handle(event, () => program._web_press_part(index));
      });
      partsLayer.append(part);
    },
  };

  // ---- the parts that a screen reader finds, over the keys: in proportion to the canvas, they
  // follow it at every size and density ----
  function showParts() {
    partsLayer.replaceChildren();
    if (program !== null && !ending) program._web_tell_accessible_parts();
  }

  // ---- the pointer ----
  // In the canvas's pixels, which the program maps to its layout.
  function pointOf(event) {
    const rect = element.getBoundingClientRect();
    return { x: Math.floor((event.clientX - rect.left) * element.width / rect.width),
             y: Math.floor((event.clientY - rect.top) * element.height / rect.height) };
  }
  // The cut-out is transparent, and takes no input: the page beneath has it. Its resampled edge is
  // partly transparent, and below half it is the cut-out, as the key colour is where the program
  // draws one.
  function opaqueAt(point) {
    if (point.x < 0 || point.y < 0 || point.x >= element.width || point.y >= element.height) return false;
    return context.getImageData(point.x, point.y, 1, 1).data[3] >= 128;
  }
  // While the error box is open nothing else of the program reacts. Its open state, not its close
  // event: that event comes a task later, after input that may already follow the closing key.
  function listening() { return program !== null && !ending && !dialog.open && !minimised; }
  // The program hears that the pointer has gone, once.
  function leave() {
    if (!over) return;
    over = false;
    if (program !== null && !ending) program._web_pointer_leave();
  }
  // Runs the program's handling of one event; a window gone or hidden has lost the pointer.
  function handle(event, work) {
    current = event;
    work();
    current = null;
    if (element.hidden) leave();
  }

  // A pointer event that comes while the module still loads waits for the program, which is
  // handed it in order once it is ready: no tap on the first frame is lost.
  function onPointer(type, handler) {
    element.addEventListener(type, (event) => {
      if (ready || ending) {
        handler(event);
        return;
      }
      if (type === 'pointerdown') event.preventDefault();
      waiting.push(() => handler(event));
    });
  }
  // A press handed over after its pointer has gone cannot be captured: its release waited too.
  function capture(pointerId) {
    try {
      element.setPointerCapture(pointerId);
    } catch (error) {
      if (error.name !== 'NotFoundError') throw error;
    }
  }

  onPointer('pointerdown', (event) => {
    if (!listening() || pressed !== null || moving !== null || event.button > 2) return;
    const point = pointOf(event);
    if (!opaqueAt(point)) {
      leave();
      return;
    }
    event.preventDefault();
    capture(event.pointerId);
    pressed = event.pointerId;
    // The program tells a double-click from the press's time.
    handle(event, () => {
      over = true;
      program._web_pointer_down(event.button, point.x, point.y, event.timeStamp);
    });
  });

  onPointer('pointermove', (event) => {
    if (moving !== null && event.pointerId === moving.id) {
      place.left = moving.left + event.clientX - moving.x;
      place.top = moving.top + event.clientY - moving.y;
      layOut();
      return;
    }
    if (!listening()) return;
    const point = pointOf(event);
    if (pressed === event.pointerId) {
      handle(event, () => program._web_pointer_move(point.x, point.y));
      return;
    }
    // A finger that does not touch does not hover; nor does anything while another holds a press.
    if (pressed !== null || event.pointerType === 'touch') return;
    if (opaqueAt(point)) {
      handle(event, () => {
        over = true;
        program._web_pointer_move(point.x, point.y);
      });
    } else {
      leave();
    }
  });

  function release(event, point) {
    pressed = null;
    handle(event, () => program._web_pointer_up(event.button, point.x, point.y));
    // After a tap nothing stays lit: the finger has gone. A mouse may have left the window.
    if (event.pointerType === 'touch' || !opaqueAt(point)) leave();
  }

  onPointer('pointerup', (event) => {
    if (moving !== null && event.pointerId === moving.id) {
      moving = null;
      return;
    }
    if (pressed !== event.pointerId) return;
    if (!listening()) {
      pressed = null;
      return;
    }
    release(event, pointOf(event));
  });

  // A press that the browser takes away (a gesture, a lost touch) is released nowhere: no click.
  onPointer('pointercancel', (event) => {
    if (moving !== null && event.pointerId === moving.id) {
      moving = null;
    }
    if (pressed !== event.pointerId) return;
    if (!listening()) {
      pressed = null;
      return;
    }
    release({ button: 0, pointerType: 'touch' }, { x: -1, y: -1 });
  });

  onPointer('pointerleave', () => {
    if (pressed === null && moving === null) leave();
  });
  element.addEventListener('contextmenu', (event) => event.preventDefault());

  // ---- the error box: OK, Enter or Space close it, and only then does the program hear again ----
  okButton.addEventListener('click', () => dialog.close());
  // A press anywhere else leaves the focus on OK, as a message box keeps it.
  dialog.addEventListener('mousedown', (event) => {
    if (event.target !== okButton) event.preventDefault();
  });

  // ---- minimised, ended, started again ----
  restoreButton.addEventListener('click', () => {
    restoreButton.hidden = true;
    minimised = false;
    element.hidden = false;
    layOut();
    page.invalidate();
  });

  function end() {
    if (program !== null) program._web_end();
    program = null;
    pictures.clear();
    live.textContent = '';
    partsLayer.replaceChildren();
    element.hidden = true;
    restartButton.hidden = false;
    restartButton.focus();
  }

  // The module is made once, as soon as its script has run; each start runs a new program in it,
  // which starts from fresh state, its calculator's too. Its script and its module are asked for
  // once the first frame's picture has come and is decoded (or cannot be), so that on a slow line
  // they do not share it with the picture that the page shows first; the two come side by side. A
  // page in the background may decode nothing until it is shown: there they are asked for when the
  // browser is done counting the picture's paint too.
  let moduleMade;
  const made = new Promise((resolve) => { moduleMade = resolve; });
  function askForModule() {
    moduleAsked = true;
    const script = document.createElement('script');
    script.src = 'liczmanek.js';
    script.addEventListener('load', () => moduleMade(Rachmistrzyk({ page })), { once: true });
    const module = document.createElement('link');
    Object.assign(module, { rel: 'preload', href: 'liczmanek.wasm', as: 'fetch', type: 'application/wasm' });
    module.crossOrigin = 'anonymous';
    document.head.append(module, script);
    // Above 1 the program starts with its pictures for twice the density, on their way beside it.
    if (densityWanted > 1) picturesApart();
  }
  // At a density that its pictures are resampled for, the program's first paint is prepared in
  // short steps, the first in the start's own task (at a density that nothing is resampled for,
  // the only one), each other a task of its own (a message lets the browser in between, where a
  // timer would wait), so that the page never freezes for long while it starts.
  function prepared() {
    if (program === null || ending || program._web_prepare_paint() !== 0) return Promise.resolve();
    return new Promise((done) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        if (program === null || ending || program._web_prepare_paint() !== 0) {
          channel.port1.close();
          done();
        } else {
          channel.port2.postMessage(null);
        }
      };
      channel.port2.postMessage(null);
    });
  }
  function start() {
    ending = false;
    ready = false;
    over = false;
    centredFor = null;
    waiting.length = 0;
    pressed = null;
    moving = null;
    made.then((module) => {
      // At the density that the first frame's place asks for, where it was shown meanwhile; without
      // a frame at 1, until the program's first size has told the page the window's layout.
      densityWanted = layout === null ? 1 : densityWanted;
      density = densityWanted;
      return Promise.all([module, density > 1 ? picturesApart() : null, fontsReady]);
    }).then(([module]) => {
      program = module;
      if (program._web_start() !== 0) {
        page.quit();
        return null;
      }
      return prepared();
    }).then(() => {
      if (program === null || ending) return;
      ready = true;
      performance.mark('program-ready');
      paint();
      // The parts and the pointer's waiting events each in a task of their own.
      setTimeout(() => {
        showParts();
        for (const handOver of waiting.splice(0)) handOver();
      }, 0);
    });
  }

  restartButton.addEventListener('click', () => {
    restartButton.hidden = true;
    start();
  });

  addEventListener('resize', layOut);
  watchDensity();
  // Offline after the first visit: the service worker keeps the page's files. It is registered
  // once the program has painted, so that neither it nor the files it keeps delay the first frames;
  // where it cannot be (the recorder's folder has none yet), the page works as it is.
  if ('serviceWorker' in navigator) {
    new PerformanceObserver((marks, observer) => {
      if (marks.getEntriesByName('program-painted').length === 0) return;
      observer.disconnect();
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }).observe({ type: 'mark', buffered: true });
  }
  window.rachmistrzyk = page;
  if (firstFrame === null) {
    askForModule();
  } else {
    // Asked for once, by whichever comes first.
    Promise.race([showFramePicture(), pictureCounted]).then(askForModule);
  }
  start();
})();
