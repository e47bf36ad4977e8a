#pragma once

namespace zb {

void BuildMenuScene();

}  // namespace zb
