#include "engine/audio/AudioClip.h"

#include "engine/audio/OggVorbisFormat.h"
#include "engine/audio/WavFormat.h"
#include "engine/base/HeaderFields.h"

namespace Engine {

ErrorOr<std::shared_ptr<AudioClip>> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    ErrorOr<AudioStreamInfo> info = Error{"not a WAV or Ogg Vorbis file"};
    if (bytes.size() >= 4 && HasTag(bytes, 0, "RIFF"))
        info = ReadWavInfo(bytes);
    else if (bytes.size() >= 4 && HasTag(bytes, 0, "OggS"))
        info = ReadOggVorbisInfo(bytes);
    if (!info.ok()) return Error{info.error()};
    std::shared_ptr<AudioClip> clip(new AudioClip(info.value()));
    clip->SetName(std::move(name));
    return clip;
}

}  // namespace Engine
