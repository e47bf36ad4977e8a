#include "app/back_ends.h"

namespace zb {

void InstallBackEnds() {}

}  // namespace zb
