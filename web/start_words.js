// The words a page shows before its program runs, or where it cannot: read
// by xgettext (po/make-template), and put into each page in every language
// from the catalogs by web/start_words.py and web/inline_page.py, as
// fourierStartWords. noScript is the page's noscript text instead, every
// language's at once: without scripts nothing can choose one.
var startWords = {
  noWebAssembly: said('This demonstration of Fourier series needs WebAssembly, ' +
    'which this browser does not offer.'),
  tooOld: said('This demonstration of Fourier series needs a browser from 2023 or later: ' +
    'this one cannot unpack its program (DecompressionStream).'),
  notStarted: said('The demonstration could not start: %s'),
  stopped: said('The demonstration stopped: %s'),
  noScript: said('This demonstration of Fourier series needs JavaScript and WebAssembly. ' +
    'JavaScript is turned off in this browser.'),
};
