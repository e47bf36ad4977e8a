#pragma once

namespace zb {

/// Also the index of a page and of its tab in the bottom bar.
enum class PageType { Shop, Home, Settings };

}  // namespace zb
