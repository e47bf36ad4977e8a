#include "scenes/content.h"

#include "platform/scene/scenes.h"
#include "platform/storage/resources.h"

namespace zb {

void RegisterContent() {}

}  // namespace zb
