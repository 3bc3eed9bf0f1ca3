// The page's side of the browser's sound layer (web_sound.cpp). Linked with
// --js-library. window.fourierTone holds the tone last played and renders the
// same graph offline, so that a test can hear what the page plays.
mergeInto(LibraryManager.library, {
  // 0 when the browser has no Web Audio. Browsers start an audio context only
  // after the user has pressed a key or a button on the page; the explorer
  // opens it for the key that turns the sound on.
  pageOpenSound: function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (typeof Context !== 'function') return 0;
    // One oscillator for a tone, its periodic wave the tone's harmonics,
    // unnormalised: the page plays them at the amplitudes it is given.
    const graph = function (context, hz, real, imag) {
      const wave = context.createPeriodicWave(real, imag, { disableNormalization: true });
      const oscillator = new OscillatorNode(context, { frequency: hz });
      oscillator.setPeriodicWave(wave);
      const gain = new GainNode(context, { gain: 0 });
      oscillator.connect(gain).connect(context.destination);
      return { oscillator: oscillator, gain: gain };
    };
    let context;
    try {
      context = new Context();
    } catch (error) {
      return 0;
    }
    window.fourierTone = {
      context: context,
      playing: null,
      last: null,
      graph: graph,
      // The last tone, played alone for seconds by an offline context at
      // rate samples a second: its samples.
      render: function (seconds, rate) {
        const last = window.fourierTone.last;
        const offline = new OfflineAudioContext(1, Math.round(seconds * rate), rate);
        const tone = graph(offline, last.hz, last.real, last.imag);
        tone.gain.gain.value = 1;
        tone.oscillator.start();
        return offline.startRendering().then(function (buffer) {
          return Array.from(buffer.getChannelData(0));
        });
      },
    };
    return 1;
  },

  // harmonics cosines and sines, doubles in the module's memory; none is
  // silence. The old tone fades out and the new one in over fadeMs.
  pagePlayTone: function (hz, cosines, sines, harmonics, fadeMs) {
    const tone = window.fourierTone;
    const context = tone.context;
    if (context.state === 'suspended') context.resume();
    const now = context.currentTime;
    const end = now + fadeMs / 1000;
    if (tone.playing) {
      const old = tone.playing;
      old.gain.gain.setValueAtTime(old.gain.gain.value, now);
      old.gain.gain.linearRampToValueAtTime(0, end);
      old.oscillator.stop(end);
      tone.playing = null;
    }
    if (harmonics === 0) return;
    // The periodic wave's index 0 is the constant term, which a tone has not.
    const real = new Float32Array(harmonics + 1);
    const imag = new Float32Array(harmonics + 1);
    for (let k = 0; k < harmonics; ++k) {
      real[k + 1] = HEAPF64[(cosines >> 3) + k];
      imag[k + 1] = HEAPF64[(sines >> 3) + k];
    }
    tone.last = { hz: hz, real: real, imag: imag };
    const next = tone.graph(context, hz, real, imag);
    next.gain.gain.setValueAtTime(0, now);
    next.gain.gain.linearRampToValueAtTime(1, end);
    next.oscillator.start(now);
    tone.playing = next;
  },

  pageCloseSound: function () {
    const tone = window.fourierTone;
    if (tone.playing) tone.playing.oscillator.stop();
    tone.playing = null;
    tone.context.close();
  },
});
