// The page's side of the browser's sound layer (web_sound.cpp). Linked with
// --js-library. window.fourierTone keeps the last tones played and can
// render two of them offline through the same graph and fade, so that a test
// can hear what the page plays.
mergeInto(LibraryManager.library, {
  // 0 when the browser has no Web Audio. Browsers start an audio context only
  // after the user has pressed a key or a button on the page; the explorer
  // opens it for the key that turns the sound on.
  pageOpenSound: function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (typeof Context !== 'function') return 0;
    let context;
    try {
      context = new Context();
    } catch (error) {
      return 0;
    }
    // One oscillator a tone, its periodic wave the tone's harmonics,
    // unnormalised: the page plays them at the amplitudes it is given.
    const start = function (context, tone, when) {
      const wave = context.createPeriodicWave(tone.real, tone.imag, { disableNormalization: true });
      const oscillator = new OscillatorNode(context, { frequency: tone.hz });
      oscillator.setPeriodicWave(wave);
      const gain = new GainNode(context, { gain: 0 });
      oscillator.connect(gain).connect(context.destination);
      oscillator.start(when);
      return { oscillator: oscillator, gain: gain };
    };
    // From the tone playing (or none) to the next (or none, for silence),
    // each gain ramping over fadeMs from when on. Gives what plays then.
    const fade = function (context, playing, next, when, fadeMs) {
      const end = when + fadeMs / 1000;
      if (playing) {
        playing.gain.gain.setValueAtTime(playing.gain.gain.value, when);
        playing.gain.gain.linearRampToValueAtTime(0, end);
        playing.oscillator.stop(end);
      }
      if (!next) return null;
      const started = start(context, next, when);
      started.gain.gain.setValueAtTime(0, when);
      started.gain.gain.linearRampToValueAtTime(1, end);
      return started;
    };
    window.fourierTone = {
      context: context,
      playing: null,
      tones: [], // the last tones played, oldest first: { hz, real, imag }
      fade: fade,
      fadeMs: 0,
      // Tone first (an index into tones) for firstSeconds, then tone then,
      // faded as the page fades them, rendered offline at rate samples a
      // second for seconds in all: the samples.
      render: function (seconds, rate, firstSeconds, first, then) {
        const tones = window.fourierTone.tones;
        const offline = new OfflineAudioContext(1, Math.round(seconds * rate), rate);
        let playing = fade(offline, null, tones[first], 0, window.fourierTone.fadeMs);
        playing = fade(offline, playing, tones[then], firstSeconds, window.fourierTone.fadeMs);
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
    const kTonesKept = 16;
    const sound = window.fourierTone;
    const context = sound.context;
    if (context.state === 'suspended') context.resume();
    let next = null;
    if (harmonics > 0) {
      // The periodic wave's index 0 is the constant term, which a tone has not.
      next = { hz: hz, real: new Float32Array(harmonics + 1), imag: new Float32Array(harmonics + 1) };
      for (let k = 0; k < harmonics; ++k) {
        next.real[k + 1] = HEAPF64[(cosines >> 3) + k];
        next.imag[k + 1] = HEAPF64[(sines >> 3) + k];
      }
      sound.tones = sound.tones.concat([next]).slice(-kTonesKept);
    }
    sound.fadeMs = fadeMs;
    sound.playing = sound.fade(context, sound.playing, next, context.currentTime, fadeMs);
  },

  pageCloseSound: function () {
    const sound = window.fourierTone;
    if (sound.playing) sound.playing.oscillator.stop();
    sound.playing = null;
    sound.context.close();
  },
});
