#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zb {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace zb
