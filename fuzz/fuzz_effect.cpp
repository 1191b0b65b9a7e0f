// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an effect: the reader hands the mixer nothing, or a WAV file no
// larger than the input (plus a pad byte) whose lengths are true and which it
// takes unchanged again. What it hands on is then loaded and converted as the
// mixer does (SDL's own WAV reader), which must not ask for more memory than a
// ten-second effect needs: run with -malloc_limit_mb.

#include "geluidsbestand.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray wav = geluidsbestand::wav(bytes);
    if (wav.isEmpty())
        return 0;
    if (wav.size() > bytes.size() + 1 || !wav.startsWith("RIFF"))
        std::abort();
    const quint32 riff = quint32(uchar(wav[4])) | quint32(uchar(wav[5])) << 8 | quint32(uchar(wav[6])) << 16
        | quint32(uchar(wav[7])) << 24;
    if (riff != quint32(wav.size() - 8))
        std::abort();
    if (geluidsbestand::wav(wav) != wav)
        std::abort();

    SDL_AudioSpec formaat;
    Uint8 *buf = nullptr;
    Uint32 lengte = 0;
    SDL_RWops *rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &formaat, &buf, &lengte))
        return 0;
    SDL_AudioCVT cvt;
    if (buf && lengte > 0
        && SDL_BuildAudioCVT(&cvt, formaat.format, formaat.channels, formaat.freq, AUDIO_S16SYS, 2, 44100) >= 0) {
        cvt.len = int(lengte);
        cvt.buf = static_cast<Uint8 *>(SDL_malloc(size_t(lengte) * size_t(cvt.len_mult)));
        if (cvt.buf) {
            std::memcpy(cvt.buf, buf, lengte);
            SDL_ConvertAudio(&cvt);
            SDL_free(cvt.buf);
        }
    }
    SDL_FreeWAV(buf);
    return 0;
}
