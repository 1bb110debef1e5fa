/*
 * Finds the decoder's entry point in the FFmpeg module and calls it to get the shared decoder.
 */
#include "AudioDecoder.h"

#include "runtime/system/FfmpegModule.h"

namespace rt {

AudioDecoder* AudioDecoder::instance(const QStringList& places, QString* error)
{
    const QString what = QStringLiteral("sound decoder module");
    const QFunctionPointer entry = FfmpegModule::resolve(places, kTavrinoAudioDecoderEntry, what, error);
    if (AudioDecoder* decoder = entry ? reinterpret_cast<TavrinoAudioDecoderEntry>(entry)() : nullptr)
        return decoder;
    // Only for an entry that was found but returned null.
    if (entry && error)
        *error = QStringLiteral("not a ") + what;
    return nullptr;
}

} // namespace rt
