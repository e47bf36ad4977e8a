#include "platform/audio/audio_clip.h"

#include "platform/audio/audio_device.h"
#include "platform/core/errors.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"

namespace zb {
namespace {

std::string RelativePath(const std::string& name) { return "audio/" + name + ".ogg"; }

/// The little-endian number at `offset` from a marker that was found at `markerAt`; 0 if it isn't there.
std::uint64_t NumberAt(std::string_view bytes, std::size_t markerAt, std::size_t offset, std::size_t size) {
    if (markerAt == std::string_view::npos || markerAt + offset + size > bytes.size()) return 0;
    std::uint64_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<std::uint8_t>(bytes[markerAt + offset + size]);
    return number;
}

/// Needs no decoding: the first packet holds the rate, and the last page's header the count of samples.
double ReadLength(const std::string& name) {
    const std::string bytes = Resources::Require(RelativePath(name));
    const auto rate = NumberAt(bytes, bytes.find("\1vorbis"), 12, 4);
    const auto samples = NumberAt(bytes, bytes.rfind("OggS"), 6, 8);
    if (rate == 0 || samples == 0) throw FatalError("The sound " + RelativePath(name) + " is broken.");
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace

AudioClip::AudioClip(std::string name, bool isStreamed)
    : _name(std::move(name)), _isStreamed(isStreamed), _length(ReadLength(_name)) {
    if (AudioDevice* device = AudioDevice::Current(); device && !isStreamed)
        _samples = device->Decode(File());
}

AudioClipPtr AudioClip::LoadEffect(const std::string& name) {
    return std::make_shared<const AudioClip>(AudioClip(name, false));
}

AudioClipPtr AudioClip::LoadStreamed(const std::string& name) {
    return std::make_shared<const AudioClip>(AudioClip(name, true));
}

Path AudioClip::File() const { return Folders::BuiltInData() / RelativePath(_name); }

}  // namespace zb
