#include "gfx/gif_file.h"

#include <gif_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "gfx/palette.h"

namespace {

constexpr int kColourResolution = 8;  // bits per primary in the palette

// giflib reports its own code; for a failed write, errno says why (a full disk).
std::string failure(const GifWriter& gif, int code) {
    std::string reason = gif.path + ": " + GifErrorString(code);
    if (errno != 0 && (code == E_GIF_ERR_WRITE_FAILED || code == E_GIF_ERR_DISK_IS_FULL ||
                       code == E_GIF_ERR_CLOSE_FAILED || code == E_GIF_ERR_OPEN_FAILED)) {
        reason += std::string(" (") + std::strerror(errno) + ")";
    }
    return reason;
}

bool putLoopExtension(GifFileType* file) {
    // The application extension that viewers read as "repeat forever" (count 0).
    static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                               'P', 'E', '2', '.', '0'};
    static const GifByteType kLoopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(file, sizeof kApplication, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(file, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(file) == GIF_OK;
}

}  // namespace

bool openGif(GifWriter& gif, const std::string& path, int width, int height, std::string& error) {
    gif = GifWriter{nullptr, path, width, height};
    errno = 0;
    int code = 0;
    // Opened here rather than by giflib, which would make the file readable
    // by its owner alone; this one gets the usual permissions, less the umask.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0) {
        error = gif.path + ": " + std::strerror(errno);
        return false;
    }
    gif.file = EGifOpenFileHandle(descriptor, &code);
    if (gif.file == nullptr) {
        close(descriptor);
        error = failure(gif, code);
        return false;
    }
    EGifSetGifVersion(gif.file, true);
    GifColorType colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        colours[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b};
    }
    ColorMapObject* map = GifMakeMapObject(kPaletteSize, colours);
    const bool ok =
        map != nullptr &&
        EGifPutScreenDesc(gif.file, width, height, kColourResolution, 0, map) == GIF_OK &&
        putLoopExtension(gif.file);
    GifFreeMapObject(map);
    if (!ok) {
        error = failure(gif, gif.file->Error);
    }
    return ok;
}

bool addGifFrame(GifWriter& gif, const Surface& picture, int delayCentiseconds,
                 std::string& error) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);

    errno = 0;
    bool ok = EGifPutExtension(gif.file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                               extension) == GIF_OK &&
              EGifPutImageDesc(gif.file, 0, 0, gif.width, gif.height, false, nullptr) == GIF_OK;
    // giflib takes rows as non-const pointers though it only reads them.
    std::vector<GifPixelType> row(static_cast<std::size_t>(gif.width));
    for (int y = 0; ok && y < gif.height; ++y) {
        const std::uint8_t* source = &picture.pixels[static_cast<std::size_t>(y) * gif.width];
        std::copy(source, source + gif.width, row.begin());
        ok = EGifPutLine(gif.file, row.data(), gif.width) == GIF_OK;
    }
    if (!ok) {
        error = failure(gif, gif.file->Error);
    }
    return ok;
}

bool closeGif(GifWriter& gif, std::string& error) {
    if (gif.file == nullptr) {
        return true;
    }
    errno = 0;
    int code = 0;
    const bool ok = EGifCloseFile(gif.file, &code) == GIF_OK;
    gif.file = nullptr;
    if (!ok) {
        error = failure(gif, code);
    }
    return ok;
}
