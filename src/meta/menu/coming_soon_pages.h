#pragma once

#include "meta/menu/base_page.h"

// Pages with nothing on them to prepare. No tab leads to either.
namespace zb {

class TeamPage final : public BasePage {
public:
    void Prepare() override {}
};

class TempLeaderboardPage final : public BasePage {
public:
    void Prepare() override {}
};

}  // namespace zb
